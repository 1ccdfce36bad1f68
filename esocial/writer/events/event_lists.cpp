/*
 * Drives the four event containers as one list: it counts, generates, saves and loads by passing
 * each request to them in a fixed order. Loading XML cuts the text into single documents, offers
 * each to the containers and then saves what they hold. INI text is offered whole.
 */
#include "esocial/writer/events/event_lists.h"

#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"

#include <QFile>
#include <QStringDecoder>

TEventos::TEventos(TVkteSocial& AOwner)
    : Iniciais(AOwner, Gerados), Tabelas(AOwner, Gerados), NaoPeriodicos(AOwner, Gerados),
      Periodicos(AOwner, Gerados), owner_(AOwner) {
    // These point at the object's own members, and their order is the order in which events are
    // generated and saved.
    containers_ = {&Iniciais, &Tabelas, &NaoPeriodicos, &Periodicos};
}

int TEventos::Count() const {
    int total = 0;
    for (const TContainerEventos* c : containers_) total += c->Count();
    return total;
}

void TEventos::Clear() {
    for (TContainerEventos* c : containers_) c->Clear();
    Gerados.Clear();
}

void TEventos::GerarXMLs() {
    TipoEmpregador = owner_.Configuracoes.Geral().TipoEmpregador;
    for (TContainerEventos* c : containers_) c->GerarXMLs();
}

void TEventos::SaveToFiles() {
    // Cleared once here because each container appends its entries. The all-or-none rule covers
    // one container at a time: if the third fails, the files and entries of the first two remain.
    Gerados.Clear();
    for (TContainerEventos* c : containers_) c->SaveToFiles();
}

QStringList separareventos(const QString& texto) {
    static const QString fim = QStringLiteral("</eSocial>");
    QStringList pecas;
    QString resto = texto;
    // Each piece runs through its closing tag, which is 10 characters long: found at 20, it yields
    // the first 30. Text after the last closing tag is dropped, and with no closing tag the list
    // is empty.
    for (qsizetype p = resto.indexOf(fim); p >= 0; p = resto.indexOf(fim)) {
        pecas << resto.left(p + fim.size());
        resto = resto.mid(p + fim.size()).trimmed();
    }
    return pecas;
}

QString lertextodoarquivo(const QString& CaminhoArquivo) {
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::ReadOnly)) throw EVktDFeException("Não foi possível ler o arquivo " + CaminhoArquivo);
    return lertextodosbytes(f.readAll());
}

QString lertextodosbytes(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Storing a QString makes the decoding happen here, before hasError() is asked. A lone byte E9
    // before a plain letter, as Windows-1252 writes é, is invalid UTF-8 and leads to the fallback.
    const QString texto = utf8.decode(bytes);
    return utf8.hasError() ? deWindows1252(bytes) : texto;
}

bool TEventos::LoadFromFile(const QString& CaminhoArquivo, bool ArqXML) {
    const QString texto = lertextodoarquivo(CaminhoArquivo);
    return ArqXML ? LoadFromString(texto) : LoadFromStringINI(texto);
}

bool TEventos::LoadFromString(const QString& AXMLString) {
    const QStringList pecas = separareventos(AXMLString);
    if (pecas.isEmpty()) return false;
    bool algum = false;
    for (const QString& peca : pecas)
        for (TContainerEventos* c : containers_)
            if (c->LoadFromString(peca)) algum = true;
    SaveToFiles();
    return algum;
}

bool TEventos::LoadFromStream(QIODevice& AStream) {
    // Rewinds first, so the whole content is read even if the caller has already consumed part of
    // it.
    AStream.seek(0);
    return LoadFromString(lertextodosbytes(AStream.readAll()));
}

bool TEventos::LoadFromStringINI(const QString& AINIString) {
    bool algum = false;
    for (TContainerEventos* c : containers_)
        if (c->LoadFromIni(AINIString)) algum = true;
    // Runs even when no container recognised the text, and saves again the events held from
    // before.
    SaveToFiles();
    return algum;
}
