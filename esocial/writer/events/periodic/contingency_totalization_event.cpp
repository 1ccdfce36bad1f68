/*
 * Writes the request from three identification groups, with no body of its own, or fills them from
 * INI text first. LerArqIni ends by calling GerarXML and returns true whatever that call gives
 * back.
 */
#include "esocial/writer/events/periodic/contingency_totalization_event.h"

namespace s1295 {

bool TEvtTotConting::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtTotConting"), schevtTotConting, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento3(IdeEvento, false);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeRespInf(IdeRespInf);
    });
}

bool TEvtTotConting::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtTotConting"), IdeEvento, IdeEmpregador);
    lerResponsavelIni(ini, IdeRespInf);
    GerarXML();
    return true;
}

} // namespace s1295
