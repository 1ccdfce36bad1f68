/*
 * Writes the remuneration of a worker under the RPPS scheme as XML and fills the same records from
 * INI text. GerarXML writes the worker and then the statements; LerArqIni reads in the same order
 * and finishes by calling GerarXML. Each direction has one helper for establishments, used both
 * for the period reported and for the earlier periods listed under a law. Its flag periodoapurado
 * selects the list of registrations and whether health plans take part. Nested INI sections are
 * located by joining the numbers of their parents.
 */
#include "esocial/writer/events/periodic/rpps_remuneration_event.h"

namespace s1202 {

namespace {
// These names serve the XML groups and the INI sections alike, so both directions depend on them.
const QString lIdeEstab = QStringLiteral("ideEstab");
const QString lRemunPerApur = QStringLiteral("remunPerApur");
const QString lRemunPerAnt = QStringLiteral("remunPerAnt");
const QString lItensRemun = QStringLiteral("itensRemun");

// Returns what follows the given prefix: "ideEstab0102" with prefix "ideEstab01" gives "02". The
// section must begin with that prefix, because the cut is made by length and nothing is compared.
QString numerosde(const QString& secao, const QString& lista) { return secao.mid(lista.size()); }
} // namespace

bool TEvtRemunRPPS::GerarXML() {
    return gerarPeriodico(QStringLiteral("evtRmnRPPS"), schevtRmnRPPS, ideEmpregador.NrInsc, [this] {
        GerarIdeEvento3(ideEvento);
        GerarIdeEmpregador(ideEmpregador);
        Gerador.wGrupo(QStringLiteral("ideTrabalhador"));
        campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, ideTrabalhador.cpfTrab);
        campo(tcStr, QStringLiteral("nisTrab"), 1, 11, 0, ideTrabalhador.nisTrab);
        campo(tcInt, QStringLiteral("qtdDepFP"), 1, 2, 0, qint64(ideTrabalhador.qtdDepFP));
        // Tested before the accessor is used, as the accessor would create an empty list of
        // lawsuits.
        if (ideTrabalhador.procJudTrabInst()) GerarProcJudTrab(ideTrabalhador.procJudTrab());
        Gerador.wGrupo(QStringLiteral("/ideTrabalhador"));

        for (int i = 0; i < dmDev.Count(); ++i) {
            TDMDevCollectionItem& dm = dmDev.Items(i);
            Gerador.wGrupo(QStringLiteral("dmDev"));
            campo(tcStr, QStringLiteral("ideDmDev"), 1, 30, 1, dm.ideDmDev);
            // This group and infoPerAnt are tested separately, so a statement can carry either,
            // both or neither.
            if (dm.infoPerApurInst()) {
                Gerador.wGrupo(QStringLiteral("infoPerApur"));
                gerarEstabelecimentos(dm.infoPerApur().ideEstab, true);
                Gerador.wGrupo(QStringLiteral("/infoPerApur"));
            }
            if (dm.infoPerAntInst()) {
                TIdeADCCollection& leis = dm.infoPerAnt().ideADC;
                Gerador.wGrupo(QStringLiteral("infoPerAnt"));
                for (int a = 0; a < leis.Count(); ++a) {
                    TIdeADCCollectionItem& lei = leis.Items(a);
                    Gerador.wGrupo(QStringLiteral("ideADC"));
                    campo(tcDat, QStringLiteral("dtLei"), 10, 10, 1, lei.DtLei);
                    campo(tcStr, QStringLiteral("nrLei"), 1, 12, 1, lei.nrLei);
                    campo(tcDat, QStringLiteral("dtEf"), 10, 10, 0, lei.DtEf);
                    for (int p = 0; p < lei.idePeriodo.Count(); ++p) {
                        TIdePeriodoCollectionItem& periodo = lei.idePeriodo.Items(p);
                        Gerador.wGrupo(QStringLiteral("idePeriodo"));
                        campo(tcStr, QStringLiteral("perRef"), 7, 7, 1, periodo.perRef);
                        gerarEstabelecimentos(periodo.ideEstab, false);
                        Gerador.wGrupo(QStringLiteral("/idePeriodo"));
                    }
                    // Counted per law, after its periods are written; the limit of 200 does not
                    // stop the loop.
                    alertaLista(QStringLiteral("idePeriodo"), lei.idePeriodo.Count(), 200, QStringLiteral("Lista de Periodos"));
                    Gerador.wGrupo(QStringLiteral("/ideADC"));
                }
                alertaLista(QStringLiteral("ideADC"), leis.Count(), 8, QStringLiteral("Lista de Leis"));
                Gerador.wGrupo(QStringLiteral("/infoPerAnt"));
            }
            Gerador.wGrupo(QStringLiteral("/dmDev"));
        }
        alertaLista(QStringLiteral("dmDev"), dmDev.Count(), 99, QStringLiteral("Lista de Identificação de Demostrativos"));
    });
}

// Writes the establishments of one parent with their registrations. The flag picks the group name
// and the matching record list together, so a caller cannot pair one with the other's data.
void TEvtRemunRPPS::gerarEstabelecimentos(TIdeEstabCollection& estabelecimentos, bool periodoapurado) {
    const QString& lista = periodoapurado ? lRemunPerApur : lRemunPerAnt;
    for (int e = 0; e < estabelecimentos.Count(); ++e) {
        TIdeEstabCollectionItem& estab = estabelecimentos.Items(e);
        Gerador.wGrupo(lIdeEstab);
        campo(tcInt, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(estab.tpInsc));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, estab.nrInsc);
        TRemunPer1202Collection& remuneracoes = periodoapurado ? estab.remunPerApur : estab.remunPerAnt;
        for (int r = 0; r < remuneracoes.Count(); ++r) {
            TRemunPer1202CollectionItem& remun = remuneracoes.Items(r);
            Gerador.wGrupo(lista);
            campo(tcStr, QStringLiteral("matricula"), 1, 30, 0, remun.matricula);
            campo(tcInt, QStringLiteral("codCateg"), 1, 3, 1, qint64(remun.codCateg));
            GerarItensRemun(remun.itensRemun, lItensRemun);
            // A health plan held by a registration of an earlier period is not written.
            if (periodoapurado && remun.infoSaudeColetInst()) GerarInfoSaudeColet(remun.infoSaudeColet());
            Gerador.wGrupo(u'/' + lista);
        }
        // Inside the establishment loop, so the limit of 10 registrations applies to each
        // establishment, while the limit of 24 below covers the establishments of one parent.
        alertaLista(lista, remuneracoes.Count(), 10, QStringLiteral("Lista de ") + lista);
        Gerador.wGrupo(u'/' + lIdeEstab);
    }
    // The description names the registration list, as the layout's own check does.
    alertaLista(lIdeEstab, estabelecimentos.Count(), 24, QStringLiteral("Lista de ") + lista);
}

// Fills the event from the outside in, appending to the lists already held: reading twice into the
// same object gives the statements of both texts.
bool TEvtRemunRPPS::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k) { return ini.texto(s, QString::fromLatin1(k)); };

    // Comes before the lists because it clears the reading alerts, which GerarXML later puts ahead
    // of its own.
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtRmnRPPS"), ideEvento, ideEmpregador);
    QString s = QStringLiteral("ideTrabalhador");
    ideTrabalhador.cpfTrab = t(s, "cpfTrab");
    ideTrabalhador.nisTrab = t(s, "nisTrab");
    ideTrabalhador.qtdDepFP = ini.inteiro(s, QStringLiteral("qtdDepFP"), 0);
    listaIni(ini, QStringLiteral("procJudTrab"), QStringLiteral("nrProcJud"), 2, [&](const QString& secao) {
        TProcJudTrabCollectionItem& p = ideTrabalhador.procJudTrab().Add();
        p.nrProcJud = t(secao, "nrProcJud");
        p.tpTrib = ini.codigo(StrToTpTpTributo, secao, QStringLiteral("tpTrib"), QStringLiteral("1"));
        p.codSusp = ini.inteiro(secao, QStringLiteral("codSusp"), 0);
    });

    const QString lDmDev = QStringLiteral("dmDev");
    listaIni(ini, lDmDev, QStringLiteral("ideDmDev"), 2, [&](const QString& secao) {
        // "dmDev01" gives nd = "01", the start of the section names of everything nested in this
        // statement, such as "ideEstab0101" or "ideADC011".
        const QString nd = numerosde(secao, lDmDev);
        TDMDevCollectionItem& dm = dmDev.Add();
        dm.ideDmDev = t(secao, "ideDmDev");
        // The first establishment creates the period reported.
        if (temPrimeiroItem(ini, lIdeEstab + nd + QStringLiteral("01"), QStringLiteral("nrInsc")))
            lerEstabelecimentos(ini, nd, dm.infoPerApur().ideEstab, true);

        const QString lIdeADC = QStringLiteral("ideADC");
        listaIni(ini, lIdeADC + nd, QStringLiteral("dtLei"), 1, [&](const QString& sa) {
            // Laws have one digit: "ideADC012" leaves "2" and na is "012" for the second law of
            // the first statement.
            const QString na = nd + numerosde(sa, lIdeADC + nd);
            // The accessor creates infoPerAnt with the first law, so a statement without laws gets
            // no such group.
            TIdeADCCollectionItem& lei = dm.infoPerAnt().ideADC.Add();
            lei.DtLei = ini.data(sa, QStringLiteral("dtLei"));
            lei.nrLei = t(sa, "nrLei");
            lei.DtEf = ini.data(sa, QStringLiteral("dtEf"));
            const QString lIdePeriodo = QStringLiteral("idePeriodo");
            listaIni(ini, lIdePeriodo + na, QStringLiteral("perRef"), 3, [&](const QString& sp) {
                // For the first period of law "011", the section is "idePeriodo011001" and np is
                // "011001".
                const QString np = na + numerosde(sp, lIdePeriodo + na);
                TIdePeriodoCollectionItem& periodo = lei.idePeriodo.Add();
                periodo.perRef = t(sp, "perRef");
                lerEstabelecimentos(ini, np, periodo.ideEstab, false);
            });
        });
    });

    GerarXML();
    return true;
}

// Reads the establishments whose parents have the numbers given, and their registrations and pay
// items. `numeros` is "01" for the first statement's period reported, or "011001" for an earlier
// period.
void TEvtRemunRPPS::lerEstabelecimentos(const TLeitorIniEvento& ini, const QString& numeros,
                                        TIdeEstabCollection& estabelecimentos, bool periodoapurado) {
    auto t = [&ini](const QString& s, const char* k) { return ini.texto(s, QString::fromLatin1(k)); };
    const QString& lista = periodoapurado ? lRemunPerApur : lRemunPerAnt;
    listaIni(ini, lIdeEstab + numeros, QStringLiteral("nrInsc"), 2, [&](const QString& se) {
        // Two digits here: after "011001", section "ideEstab01100101" gives ne = "01100101". The
        // width passed to listaIni must match the first section that LerArqIni probes with "01".
        const QString ne = numeros + numerosde(se, lIdeEstab + numeros);
        TIdeEstabCollectionItem& estab = estabelecimentos.Add();
        estab.nrInsc = t(se, "nrInsc");
        estab.tpInsc = ini.codigo(StrToTpTpInsc, se, QStringLiteral("tpInsc"), QStringLiteral("1"));
        TRemunPer1202Collection& remuneracoes = periodoapurado ? estab.remunPerApur : estab.remunPerAnt;
        listaIni(ini, lista + ne, QStringLiteral("matricula"), 2, [&](const QString& sr) {
            // Continuing that example, "remunPerAnt0110010101" gives nr = "0110010101" and the
            // first pay item is in "itensRemun0110010101001".
            const QString nr = ne + numerosde(sr, lista + ne);
            TRemunPer1202CollectionItem& remun = remuneracoes.Add();
            remun.matricula = t(sr, "matricula");
            remun.codCateg = ini.inteiro(sr, QStringLiteral("codCateg"), 0);
            lerRubricasIni(ini, lItensRemun + nr, 3, remun.itensRemun);
            // Leaves the callback for this registration alone; the list goes on with the next one.
            // What follows concerns the period reported.
            if (!periodoapurado) return;
            // The lambda defers the accessor, so the group is created when the reader calls it and
            // not merely by passing it.
            lerInfoSaudeColetIni(ini, nr, [&]() -> TInfoSaudeColet& { return remun.infoSaudeColet(); });
        });
    });
}

} // namespace s1202
