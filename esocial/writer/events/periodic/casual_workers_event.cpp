/*
 * Converts the remuneration bases of casual workers between INI text, a list of items and the
 * evtContratAvNP document. LerArqIni appends an item to remunAvNp for each section it is handed
 * and then calls GerarXML, which writes a remunAvNP group per item in list order. A caller can
 * also fill the list itself and call GerarXML alone.
 */
#include "esocial/writer/events/periodic/casual_workers_event.h"

namespace s1270 {

bool TEvtContratAvNP::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtContratAvNP"), schevtContratAvNP, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento3(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        for (int i = 0; i < remunAvNp.Count(); ++i) {
            const TRemunAvNPItem& r = remunAvNp.Items(i);
            Gerador.wGrupo(QStringLiteral("remunAvNP"));
            campo(tcInt, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(r.tpInsc));
            campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, r.nrInsc);
            campo(tcStr, QStringLiteral("codLotacao"), 1, 30, 1, r.codLotacao);
            campo(tcDe2, QStringLiteral("vrBcCp00"), 1, 14, 1, r.vrBcCp00);
            campo(tcDe2, QStringLiteral("vrBcCp15"), 1, 14, 1, r.vrBcCp15);
            campo(tcDe2, QStringLiteral("vrBcCp20"), 1, 14, 1, r.vrBcCp20);
            campo(tcDe2, QStringLiteral("vrBcCp25"), 1, 14, 1, r.vrBcCp25);
            campo(tcDe2, QStringLiteral("vrBcCp13"), 1, 14, 1, r.vrBcCp13);
            campo(tcDe2, QStringLiteral("vrBcFgts"), 1, 14, 1, r.vrBcFgts);
            campo(tcDe2, QStringLiteral("vrDescCP"), 1, 14, 1, r.vrDescCP);
            Gerador.wGrupo(QStringLiteral("/remunAvNP"));
        }
        // Checked after the loop, so nothing is cut off: a list of 1000 has its 1000 groups
        // written before alertaLista gets the count and the limit of 999.
        alertaLista(QStringLiteral("remunAvNP"), remunAvNp.Count(), 999, QStringLiteral("Lista de Remuneração"));
    });
}

bool TEvtContratAvNP::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtContratAvNP"), IdeEvento, IdeEmpregador);
    // Sections are told by their tpInsc key and numbered with three digits, such as remunAvNP001,
    // which suits the limit of 999.
    listaIni(ini, QStringLiteral("remunAvNP"), QStringLiteral("tpInsc"), 3, [&](const QString& s) {
        // Defined inside the callback because it needs s, the section of the current item.
        auto v = [&](const char* k) { return ini.decimal(s, QString::fromLatin1(k)); };
        TRemunAvNPItem& r = remunAvNp.Add();
        r.tpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"));
        r.nrInsc = ini.texto(s, QStringLiteral("nrInsc"));
        r.codLotacao = ini.texto(s, QStringLiteral("codLotacao"));
        r.vrBcCp00 = v("vrBcCp00");
        r.vrBcCp15 = v("vrBcCp15");
        r.vrBcCp20 = v("vrBcCp20");
        r.vrBcCp25 = v("vrBcCp25");
        r.vrBcCp13 = v("vrBcCp13");
        r.vrBcFgts = v("vrBcFgts");
        r.vrDescCP = v("vrDescCP");
    });
    GerarXML();
    return true;
}

} // namespace s1270
