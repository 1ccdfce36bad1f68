/*
 * Gathers event XML into items and wraps them in one envelope. Text from a string, stream or file
 * is cut up by separareventos, and each piece becomes an item. GerarXML sends the component's
 * events down the same path, after emptying the batch and checking their groups, then builds and
 * validates the envelope.
 */
#include "esocial/writer/transport/event_batch.h"

#include "esocial/writer/core/esocial_component.h"
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/events/event_lists.h"

// Relies on the order of the TTipoEvento enumerators: a type inserted between two bounds joins
// that group.
int grupodoevento(TTipoEvento tipo) {
    if (tipo >= teS1000 && tipo <= teS1080) return 1;
    if (tipo >= teS2190 && tipo <= teS3000) return 2;
    if (tipo >= teS1200 && tipo <= teS1300) return 3;
    return 0;
}

void TItemLoteEventos::setXML(const QString& valor) {
    XML_ = valor;
    Leitor.Arquivo = valor;
}

QString TItemLoteEventos::IDEvento() const {
    const qsizetype p = XML_.indexOf(QStringLiteral("Id="));
    if (p < 0) return {};
    // The 4 steps over Id, the equals sign and the quote. OnlyNumber drops the letters ID too, so
    // they are put back in front.
    return QStringLiteral("ID") + OnlyNumber(XML_.mid(p + 4, 38));
}

bool TLoteEventos::LoadFromString(const QString& AXMLString) {
    for (const QString& peca : separareventos(AXMLString)) Add().setXML(peca);
    return Count() > 0;
}

bool TLoteEventos::LoadFromStream(QIODevice& AStream) {
    AStream.seek(0);
    return LoadFromString(lertextodosbytes(AStream.readAll()));
}

bool TLoteEventos::LoadFromFile(const QString& CaminhoArquivo) {
    LoadFromString(lertextodoarquivo(CaminhoArquivo));
    for (TItemLoteEventos& i : itens_) i.NomeArq = CaminhoArquivo;
    return true;
}

void TLoteEventos::GerarXML(int AGrupo) {
    // Emptied before the group check, so a refusal leaves neither old items nor old XML.
    Clear();
    XML.clear();
    const TEventos& eventos = owner_.Eventos();
    for (const TContainerEventos* c : eventos.containers())
        c->ParaCadaEvento([AGrupo](TTipoEvento tipo, TeSocialEvento&) {
            if (grupodoevento(tipo) != AGrupo)
                throw EVkteSocialException(QString("O Evento %1 Não Pertence ao Grupo %2 do Lote: Envie-o no Lote do "
                                                   "Grupo %3")
                                               .arg(TTipoEventoToStr(tipo))
                                               .arg(AGrupo)
                                               .arg(grupodoevento(tipo)));
        });
    for (const TContainerEventos* c : eventos.containers())
        c->ParaCadaEvento([this](TTipoEvento tipo, TeSocialEvento& evento) {
            // LoadFromString appends, so this event's items start at the old count: with 3 held
            // and 1 added, only index 3 gets the type.
            const int antes = Count();
            LoadFromString(evento.XML());
            for (int i = antes; i < Count(); ++i) itens_[i].TipoEvento = tipo;
        });

    // With raiz, only the first 8 digits go out: 12345678000195 becomes 12345678. The transmitter
    // keeps its full number.
    const auto inscricao = [](const TInscricao& ide, bool raiz) {
        return "<tpInsc>" + QString::number(int(ide.TpInsc) + 1) + "</tpInsc><nrInsc>" +
               (raiz ? ide.NrInsc.left(8) : ide.NrInsc) + "</nrInsc>";
    };
    QString xml = QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\">") +
                  "<envioLoteEventos grupo=\"" + QString::number(AGrupo) + "\">" + "<ideEmpregador>" +
                  inscricao(IdeEmpregador, IdeEmpregador.TpInsc == tiCNPJ) + "</ideEmpregador>" + "<ideTransmissor>" +
                  inscricao(IdeTransmissor, false) + "</ideTransmissor>" + "<eventos>";
    static const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    for (const TItemLoteEventos& item : itens_) {
        QString evento = item.XML();
        const qsizetype p = evento.indexOf(declaracao);
        // An XML declaration may stand only at the start of a document, so it is cut before
        // nesting.
        if (p >= 0) evento.remove(p, declaracao.size());
        xml += "<evento Id=\"" + item.IDEvento() + "\"> " + evento + "</evento>";
    }
    xml += QStringLiteral("</eventos></envioLoteEventos></eSocial>");
    XML = xml;

    QString erro;
    TConfiguracoeseSocial& c = owner_.Configuracoes;
    // Validation runs whatever the setting; ExibirErroSchema only decides whether a failure
    // throws. XML stays filled either way.
    if (!owner_.SSL.Validar(XML, c.Arquivos().PathSchemas() + "EnvioLoteEventos-v1_1_1.xsd", erro) &&
        c.Geral().ExibirErroSchema)
        throw EVkteSocialException("Houve erro na validação do Lote: " + erro);
}
