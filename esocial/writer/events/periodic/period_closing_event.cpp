#include "esocial/writer/events/periodic/period_closing_event.h"

namespace s1299 {

namespace {
struct Indicador {
    const char* tag;
    tpSimNao TInfoFech::*valor;
};
const Indicador indicadores[] = {
    {"evtRemun", &TInfoFech::evtRemun},         {"evtPgtos", &TInfoFech::evtPgtos},
    {"evtAqProd", &TInfoFech::evtAqProd},       {"evtComProd", &TInfoFech::evtComProd},
    {"evtContratAvNP", &TInfoFech::evtContratAvNP}, {"evtInfoComplPer", &TInfoFech::evtInfoComplPer},
};
} // namespace

bool TInfoFech::todosNao() const {
    for (const Indicador& i : indicadores)
        if (this->*i.valor != tpNao) return false;
    return true;
}

bool TEvtFechaEvPer::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtFechaEvPer"), schevtFechaEvPer, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento3(IdeEvento, false);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeRespInf(IdeRespInf);
        Gerador.wGrupo(QStringLiteral("infoFech"));
        for (const Indicador& i : indicadores)
            campo(tcStr, QString::fromLatin1(i.tag), 1, 1, 1, TpSimNaoToStr(InfoFech.*i.valor));
        // The period without movement goes out only when the indicators are all tpNao; a single
        // tpSim keeps a filled compSemMovto out of the XML.
        if (InfoFech.todosNao()) campo(tcStr, QStringLiteral("compSemMovto"), 1, 7, 0, InfoFech.compSemMovto);
        Gerador.wGrupo(QStringLiteral("/infoFech"));
    });
}

bool TEvtFechaEvPer::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtFechaEvPer"), IdeEvento, IdeEmpregador);
    lerResponsavelIni(ini, IdeRespInf);
    const QString s = QStringLiteral("infoFech");
    for (const Indicador& i : indicadores) {
        const QString tag = QString::fromLatin1(i.tag);
        QString valor = ini.texto(s, tag).trimmed();
        // A missing indicator counts as yes, so a period without movement needs an explicit N for
        // each one. Other invalid text throws before GerarXML is reached.
        if (valor.isEmpty()) valor = QStringLiteral("S");
        bool ok = false;
        const tpSimNao lido = StrToTpSimNao(ok, valor);
        if (!ok)
            throw EVkteSocialException(QStringLiteral("Valor inválido em infoFech/%1: \"%2\" (informe S ou N)")
                                           .arg(tag, valor));
        InfoFech.*i.valor = lido;
    }
    InfoFech.compSemMovto = ini.texto(s, QStringLiteral("compSemMovto"));
    GerarXML();
    return true;
}

} // namespace s1299
