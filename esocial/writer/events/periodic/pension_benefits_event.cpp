/*
 * Writes the benefit statements of one beneficiary as the evtBenPrRP XML, and fills them from INI
 * text. Both directions walk the same two levels, the statements in dmDev and the pay items in
 * each one's itens. LerArqIni adds to the lists the event already holds and ends by calling
 * GerarXML, so reading also writes.
 */
#include "esocial/writer/events/periodic/pension_benefits_event.h"

namespace s1207 {

bool TEvtBenPrRP::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtBenPrRP"), schevtBenPrRP, ideEmpregador.NrInsc, [this] {
        GerarIdeEvento3(ideEvento);
        GerarIdeEmpregador(ideEmpregador);
        Gerador.wGrupo(QStringLiteral("ideBenef"));
        campo(tcStr, QStringLiteral("cpfBenef"), 11, 11, 1, ideBenef.cpfBenef);
        Gerador.wGrupo(QStringLiteral("/ideBenef"));
        // An event without statements gets no dmDev group, and one without items no itens group.
        // The loops do not cap the lists; alertaLista receives each count afterwards with the
        // limit of 99, which is also the highest number two digits can give a section.
        for (int i = 0; i < dmDev.Count(); ++i) {
            const TDMDevCollectionItem& dm = dmDev.Items(i);
            Gerador.wGrupo(QStringLiteral("dmDev"));
            campo(tcInt, QStringLiteral("tpBenef"), 2, 2, 1, qint64(dm.tpBenef));
            campo(tcStr, QStringLiteral("nrBenefic"), 1, 200, 1, dm.nrBenefic);
            campo(tcStr, QStringLiteral("ideDmDev"), 1, 30, 1, dm.ideDmDev);
            for (int j = 0; j < dm.itens.Count(); ++j) {
                const TItensCollectionItem& item = dm.itens.Items(j);
                Gerador.wGrupo(QStringLiteral("itens"));
                campo(tcStr, QStringLiteral("codRubr"), 1, 30, 1, item.codRubr);
                campo(tcStr, QStringLiteral("ideTabRubr"), 1, 8, 1, item.ideTabRubr);
                campo(tcDe2, QStringLiteral("vrRubr"), 1, 14, 1, item.vrRubr);
                Gerador.wGrupo(QStringLiteral("/itens"));
            }
            alertaLista(QStringLiteral("itens"), dm.itens.Count(), 99, QStringLiteral("Lista de Detalhamento de Valores"));
            Gerador.wGrupo(QStringLiteral("/dmDev"));
        }
        alertaLista(QStringLiteral("dmDev"), dmDev.Count(), 99, QStringLiteral("Lista de Demostrativos"));
    });
}

bool TEvtBenPrRP::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtBenPrRP"), ideEvento, ideEmpregador);
    ideBenef.cpfBenef = ini.texto(QStringLiteral("ideBenef"), QStringLiteral("cpfBenef"));
    const QString lDmDev = QStringLiteral("dmDev");
    listaIni(ini, lDmDev, QStringLiteral("nrBenefic"), 2, [&](const QString& secao) {
        TDMDevCollectionItem& dm = dmDev.Add();
        dm.nrBenefic = ini.texto(secao, QStringLiteral("nrBenefic"));
        // A statement without tpBenef gets 0, the same value as the default of the field.
        dm.tpBenef = ini.inteiro(secao, QStringLiteral("tpBenef"), 0);
        dm.ideDmDev = ini.texto(secao, QStringLiteral("ideDmDev"));
        // The items' sections take over the statement's digits: dmDev02 leaves 02, so its items
        // are sought under itens02, the first being itens0201. Changing the width of either list
        // would change which sections belong together.
        listaIni(ini, QStringLiteral("itens") + secao.mid(lDmDev.size()), QStringLiteral("codRubr"), 2,
                 [&](const QString& si) {
                     TItensCollectionItem& item = dm.itens.Add();
                     item.codRubr = ini.texto(si, QStringLiteral("codRubr"));
                     item.ideTabRubr = ini.texto(si, QStringLiteral("ideTabRubr"));
                     item.vrRubr = ini.decimal(si, QStringLiteral("vrRubr"));
                 });
    });
    GerarXML();
    return true;
}

} // namespace s1207
