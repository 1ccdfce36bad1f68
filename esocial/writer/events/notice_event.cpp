/*
 * Converts a dismissal notice, or its cancellation, between INI text, members and the evtAvPrevio
 * document. LerArqIni fills the members and ends with GerarXML, which can also be called alone on
 * members set by the caller. The two parts are independent: the date of each, dtAvPrv or
 * dtCancAvPrv, decides whether it takes part, so one document can hold either, both or neither.
 */
#include "esocial/writer/events/notice_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtAvPrevio::GerarXML() {
    return gerarDocumento(QStringLiteral("evtAvPrevio"), schevtAvPrevio, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        Gerador.wGrupo(QStringLiteral("infoAvPrevio"));
        const TDetAvPrevio& det = InfoAvPrevio.DetAvPrevio;
        // An unset QDate is invalid, so a cancellation alone leaves detAvPrevio out. With both
        // dates unset, infoAvPrevio is written with nothing inside.
        if (det.dtAvPrv.isValid()) {
            Gerador.wGrupo(QStringLiteral("detAvPrevio"));
            campo(tcDat, QStringLiteral("dtAvPrv"), 10, 10, 1, det.dtAvPrv);
            campo(tcDat, QStringLiteral("dtPrevDeslig"), 10, 10, 1, det.dtPrevDeslig);
            campo(tcStr, QStringLiteral("tpAvPrevio"), 1, 1, 1, TpTpAvPrevioToStr(det.tpAvPrevio));
            campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, det.observacao);
            Gerador.wGrupo(QStringLiteral("/detAvPrevio"));
        }
        const TCancAvPrevio& canc = InfoAvPrevio.CancAvPrevio;
        if (canc.dtCancAvPrv.isValid()) {
            Gerador.wGrupo(QStringLiteral("cancAvPrevio"));
            campo(tcDat, QStringLiteral("dtCancAvPrv"), 10, 10, 1, canc.dtCancAvPrv);
            campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, canc.observacao);
            campo(tcStr, QStringLiteral("mtvCancAvPrevio"), 1, 1, 1, TpMtvCancAvPrevioToStr(canc.mtvCancAvPrevio));
            Gerador.wGrupo(QStringLiteral("/cancAvPrevio"));
        }
        Gerador.wGrupo(QStringLiteral("/infoAvPrevio"));
    });
}

bool TEvtAvPrevio::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtAvPrevio"), IdeEvento, IdeEmpregador);
    LerIdeVinculoIni(ini, IdeVinculo);
    QString s;

    s = QStringLiteral("detAvPrevio");
    // The reading asks whether the key has text, the writing whether the date is valid. A text
    // that data turns into an invalid date thus fills the members, yet GerarXML leaves the group
    // out.
    if (!ini.texto(s, QStringLiteral("dtAvPrv")).isEmpty()) {
        TDetAvPrevio& det = InfoAvPrevio.DetAvPrevio;
        det.dtAvPrv = ini.data(s, QStringLiteral("dtAvPrv"));
        det.dtPrevDeslig = ini.data(s, QStringLiteral("dtPrevDeslig"));
        det.tpAvPrevio = ini.codigo(StrToTpTpAvPrevio, s, QStringLiteral("tpAvPrevio"), QStringLiteral("1"));
        det.observacao = ini.texto(s, QStringLiteral("observacao"));
    }
    s = QStringLiteral("cancAvPrevio");
    // Both sections have a key observacao; s now names cancAvPrevio, so the two remarks stay
    // apart.
    if (!ini.texto(s, QStringLiteral("dtCancAvPrv")).isEmpty()) {
        TCancAvPrevio& canc = InfoAvPrevio.CancAvPrevio;
        canc.dtCancAvPrv = ini.data(s, QStringLiteral("dtCancAvPrv"));
        canc.observacao = ini.texto(s, QStringLiteral("observacao"));
        canc.mtvCancAvPrevio = ini.codigo(StrToTpMtvCancAvPrevio, s, QStringLiteral("mtvCancAvPrevio"), QStringLiteral("1"));
    }

    GerarXML();
    return true;
}
