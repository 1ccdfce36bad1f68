/*
 * Writes the reopening of a period as XML and fills it from INI text, ending the reading by
 * generating the XML.
 */
#include "esocial/writer/events/periodic/period_reopening_event.h"

namespace s1298 {

bool TEvtReabreEvPer::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtReabreEvPer"), schevtReabreEvper, IdeEmpregador.NrInsc, [this] {
        Gerador.wGrupo(QStringLiteral("ideEvento"));
        GerarIdeEvento4(IdeEvento);
        Gerador.wGrupo(QStringLiteral("/ideEvento"));
        GerarIdeEmpregador(IdeEmpregador);
    });
}

bool TEvtReabreEvPer::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // The shared reader fills a TIdeEvento3, so a temporary receives it; the rectification it
    // holds stays behind and five fields are copied.
    TIdeEvento3 lido;
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtReabreEvPer"), lido, IdeEmpregador);
    IdeEvento.IndApuracao = lido.IndApuracao;
    IdeEvento.perApur = lido.perApur;
    IdeEvento.TpAmb = lido.TpAmb;
    IdeEvento.ProcEmi = lido.ProcEmi;
    IdeEvento.VerProc = lido.VerProc;
    GerarXML();
    return true;
}

} // namespace s1298
