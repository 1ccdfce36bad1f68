/*
 * Writes the evtReintegr document and fills it from an INI text. LerArqIni reads every field
 * whatever the type of return, and GerarXML then picks the ones that fit the type.
 */
#include "esocial/writer/events/reinstatement_event.h"

#include "esocial/writer/core/esocial_component.h"

namespace s2298 {

bool TEvtReintegr::GerarXML() {
    return gerarDocumento(QStringLiteral("evtReintegr"), schevtReintegr, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        const TInfoReintegr& r = InfoReintegr;
        Gerador.wGrupo(QStringLiteral("infoReintegr"));
        // The choice below is made on the code as written in the XML, not on the enum. Code 1 adds
        // nrProcJud, code 2 adds nrLeiAnistia, and a code such as 3 adds neither.
        const QString tipo = TpTpReintToStr(r.tpReint);
        campo(tcStr, QStringLiteral("tpReint"), 1, 1, 1, tipo);
        if (tipo == u"1") campo(tcStr, QStringLiteral("nrProcJud"), 1, 20, 0, r.nrProcJud);
        if (tipo == u"2")
            campo(tcStr, QStringLiteral("nrLeiAnistia"), 1, 13, 0, TpNrLeiAnistiaToStr(r.nrLeiAnistia));
        campo(tcDat, QStringLiteral("dtEfetRetorno"), 10, 10, 1, r.dtEfetRetorno);
        campo(tcDat, QStringLiteral("dtEfeito"), 10, 10, 1, r.dtEfeito);
        campo(tcStr, QStringLiteral("indPagtoJuizo"), 1, 1, 1, TpSimNaoToStr(r.indPagtoJuizo));
        Gerador.wGrupo(QStringLiteral("/infoReintegr"));
    });
}

bool TEvtReintegr::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtReintegr"), IdeEvento, IdeEmpregador);
    LerIdeVinculoIni(ini, IdeVinculo);
    const QString s = QStringLiteral("infoReintegr");
    TInfoReintegr& r = InfoReintegr;
    r.tpReint = ini.codigo(StrToTpTpReint, s, QStringLiteral("tpReint"), QStringLiteral("1"));
    r.nrProcJud = ini.texto(s, QStringLiteral("nrProcJud"));
    // Read for every type, although it matters only for code 2. An enum always holds some value,
    // so nrLeiAnistia cannot show by itself that no law was given; tpReint has to tell.
    r.nrLeiAnistia = ini.codigo(StrToTpNrLeiAnistia, s, QStringLiteral("nrLeiAnistia"));
    r.dtEfetRetorno = ini.data(s, QStringLiteral("dtEfetRetorno"));
    r.dtEfeito = ini.data(s, QStringLiteral("dtEfeito"));
    r.indPagtoJuizo = ini.codigo(StrToTpSimNao, s, QStringLiteral("indPagtoJuizo"), QStringLiteral("S"));
    GerarXML();
    return true;
}

} // namespace s2298
