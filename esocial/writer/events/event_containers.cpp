/*
 * Runs the shared operations of an event container over its table of registered types, whose
 * callbacks hide the concrete collections. Walks follow registration order and then item order,
 * which makes that order visible in generation and in the saved list. Loading goes the other way:
 * the type is detected from the text, looked up in the table, and a new item is added only on a
 * match.
 */
#include "esocial/writer/events/event_containers.h"

#include "esocial/writer/core/conversions.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/core/file_output.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <memory>

int TContainerEventos::Count() const {
    int total = 0;
    for (const Tipo& t : tipos_) total += t.count();
    return total;
}

// Empties the collections but leaves the list of generated files alone, as other containers may
// share it.
void TContainerEventos::Clear() {
    for (const Tipo& t : tipos_) t.clear();
}

void TContainerEventos::GerarXMLs() {
    for (const Tipo& t : tipos_)
        for (int i = 0; i < t.count(); ++i) t.evento(i).GerarXML();
}

void TContainerEventos::SaveToFiles() {
    QString pasta = owner_.Configuracoes.Arquivos()
                        .GetPatheSocial(QDate::currentDate(), owner_.Configuracoes.Geral().IdEmpregador)
                        .trimmed();
    // An empty folder stays empty, which gives relative names instead of paths at the root.
    if (!pasta.isEmpty() && !pasta.endsWith(u'/')) pasta += u'/';

    struct Arquivo {
        TGeradoCollectionItem gerado;
        std::unique_ptr<FileOutput> saida;
    };
    // Every file is written to its temporary first; only when all of them are, they take their names.
    std::vector<Arquivo> arquivos;
    for (const Tipo& t : tipos_)
        for (int i = 0; i < t.count(); ++i) {
            // Saves what XML() returns and does not call GerarXMLs() itself. The index restarts at
            // 0 for each type, so the third event of a type ends in -2, and the type in the name
            // keeps equal indexes apart.
            const TeSocialEvento& evento = t.evento(i);
            Arquivo a;
            a.gerado.TipoEvento = t.tipo;
            a.gerado.idEvento = OnlyNumber(evento.Id);
            a.gerado.PathNome = pasta + a.gerado.idEvento + u'-' + TTipoEventoToStr(t.tipo) + u'-' + QString::number(i);
            a.gerado.XML = evento.XML();
            a.saida = std::make_unique<FileOutput>(a.gerado.PathNome + QStringLiteral(".xml"));
            a.saida->write(a.gerado.XML.toUtf8());
            arquivos.push_back(std::move(a));
        }
    // Counts finished commits, since it advances only after commit() returns. If the third commit
    // throws, it is 2 and the files at 0 and 1 are removed before the exception goes on.
    size_t gravados = 0;
    try {
        for (; gravados < arquivos.size(); ++gravados) arquivos[gravados].saida->commit();
    } catch (...) {
        for (size_t i = 0; i < gravados; ++i) QFile::remove(arquivos[i].saida->path());
        throw;
    }
    // Reached only once each commit has succeeded, so the list never names a file that was rolled
    // back.
    for (Arquivo& a : arquivos) gerados_.Add() = a.gerado;
}

void TContainerEventos::ParaCadaEvento(const std::function<void(TTipoEvento, TeSocialEvento&)>& acao) const {
    for (const Tipo& t : tipos_)
        for (int i = 0; i < t.count(); ++i) acao(t.tipo, t.evento(i));
}

// Returns null for a type this container does not register; the loaders take that as "not mine"
// and add nothing.
const TContainerEventos::Tipo* TContainerEventos::tipoDe(TTipoEvento tipo) const {
    for (const Tipo& t : tipos_)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

bool TContainerEventos::LoadFromString(const QString& AXMLString) {
    bool ok = false;
    const TTipoEvento tipo = StrXmlToTTipoEvento(ok, AXMLString);
    if (const Tipo* t = ok ? tipoDe(tipo) : nullptr) t->adicionar().setXML(AXMLString);
    return Count() > 0;
}

bool TContainerEventos::LoadFromIni(const QString& AIniString) {
    // The type is seen in the text of the file the string names, when it names one.
    QString texto = AIniString;
    const QString nome = AIniString.trimmed();
    if (!nome.isEmpty() && !nome.contains(u'\n') && QFileInfo(nome).isFile()) {
        QFile arquivo(nome);
        if (arquivo.open(QIODevice::ReadOnly)) texto = QString::fromUtf8(arquivo.readAll());
    }
    bool ok = false;
    const TTipoEvento tipo = StrIniToTTipoEvento(ok, texto);
    // Passes on the original string, which may be a file name, because the event's LerArqIni
    // resolves names itself; texto served only to find the type.
    if (const Tipo* t = ok ? tipoDe(tipo) : nullptr) t->lerIni(AIniString);
    return Count() > 0;
}
