/*
 * Turns one worker's remuneration into XML and fills the same records from INI text. LerArqIni
 * reads the identification, the worker and the statements, then calls GerarXML, which can also run
 * alone on records filled by a caller. Both directions walk the same tree: a statement, its
 * establishments for the period reported or its agreements with earlier periods, then
 * registrations and pay items. The flag periodoapurado tells the shared helpers which branch they
 * are on. Optional groups come into being through their accessors, so the reader looks for data
 * first and the writer asks the Inst() test first.
 */
#include "esocial/writer/events/periodic/remuneration_event.h"

namespace s1200 {

namespace {
// Writer and reader share these names, as XML groups and as prefixes of INI sections, so changing
// one alters both forms.
const QString lRemunPerApur = QStringLiteral("remunPerApur");
const QString lRemunPerAnt = QStringLiteral("remunPerAnt");
const QString lIdeEstabLot = QStringLiteral("ideEstabLot");
const QString lItensRemun = QStringLiteral("itensRemun");

// The numbers a list item's section carries after its list's name.
QString numerosde(const QString& secao, const QString& lista) { return secao.mid(lista.size()); }
} // namespace

bool TEvtRemun::GerarXML() {
    // The groups are written inside the callback, so the common frame decides when they run, after
    // the alerts left by the reading.
    return gerarPeriodico(QStringLiteral("evtRemun"), schevtRemun, ideEmpregador.NrInsc, [this] {
        GerarIdeEvento3(ideEvento);
        GerarIdeEmpregador(ideEmpregador);
        gerarIdeTrabalhador();
        for (int i = 0; i < dmDev.Count(); ++i) gerarDmDev(dmDev.Items(i));
        // The count is checked after the loop, and the loop itself has no limit: a 100th statement
        // is still written, and the check receives 100 against 99.
        alertaLista(QStringLiteral("dmDev"), dmDev.Count(), 99, QStringLiteral("Lista de Demostrativo de Valores"));
    });
}

// Writes the worker with the optional groups nested in the order of the calls. Each group is
// tested with its Inst() method before its accessor is used, since the accessor would create an
// empty one.
void TEvtRemun::gerarIdeTrabalhador() {
    TeS1200IdeTrabalhador& t = ideTrabalhador;
    Gerador.wGrupo(QStringLiteral("ideTrabalhador"));
    campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, t.cpfTrab);
    campo(tcStr, QStringLiteral("nisTrab"), 1, 11, 0, t.nisTrab);
    if (t.infoMVInst()) GerarInfoMV(t.infoMV());
    if (t.infoComplemInst()) {
        TInfoComplem& c = t.infoComplem();
        Gerador.wGrupo(QStringLiteral("infoComplem"));
        campo(tcStr, QStringLiteral("nmTrab"), 1, 70, 1, c.nmTrab);
        campo(tcDat, QStringLiteral("dtNascto"), 10, 10, 1, c.dtNascto);
        // In this layout the occupation data belongs to the worker. From 02_04_02 on, gerarDmDev
        // writes the same three fields per statement, in infoComplCont.
        if (VersaoDF == ve02_04_01) {
            campo(tcStr, QStringLiteral("codCBO"), 1, 6, 1, c.codCBO);
            // navNaoInformar means that no activity was given, so the element is left out instead
            // of being written with a code.
            if (c.natAtividade != navNaoInformar)
                campo(tcStr, QStringLiteral("natAtividade"), 1, 1, 0, TpNatAtividadeToStr(c.natAtividade));
            campo(tcInt, QStringLiteral("qtdDiasTrab"), 1, 2, 0, qint64(c.qtdDiasTrab));
        }
        if (c.sucessaoVincInst()) {
            const TSucessaoVinc& s = c.sucessaoVinc();
            Gerador.wGrupo(QStringLiteral("sucessaoVinc"));
            campo(tcStr, QStringLiteral("cnpjEmpregAnt"), 14, 14, 1, s.cnpjEmpregAnt);
            campo(tcStr, QStringLiteral("matricAnt"), 1, 30, 0, s.matricAnt);
            // dtAdm is held as a date and time; the XML takes the date part.
            campo(tcDat, QStringLiteral("dtAdm"), 10, 10, 1, s.dtAdm.date());
            campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, s.observacao);
            Gerador.wGrupo(QStringLiteral("/sucessaoVinc"));
        }
        Gerador.wGrupo(QStringLiteral("/infoComplem"));
    }
    if (t.procJudTrabInst()) GerarProcJudTrab(t.procJudTrab());
    // Both conditions are needed: the group may have been filled while an older layout is
    // selected, and then it is not written.
    if (VersaoDF >= ve02_04_02 && t.infoIntermInst()) {
        Gerador.wGrupo(QStringLiteral("infoInterm"));
        campo(tcInt, QStringLiteral("qtdDiasInterm"), 1, 2, 1, qint64(t.infoInterm().qtdDiasInterm));
        Gerador.wGrupo(QStringLiteral("/infoInterm"));
    }
    Gerador.wGrupo(QStringLiteral("/ideTrabalhador"));
}

// Writes one statement. The two lambdas come first because the establishment has the same shape
// under the period reported and under an earlier one, and differs only in what periodoapurado
// selects.
void TEvtRemun::gerarDmDev(TDMDevCollectionItem& dm) {
    auto gerarconvocacoes = [this](const TInfoTrabIntermCollection& lista) {
        for (int i = 0; i < lista.Count(); ++i) {
            Gerador.wGrupo(QStringLiteral("infoTrabInterm"));
            campo(tcStr, QStringLiteral("codConv"), 1, 30, 1, lista.Items(i).codConv);
            Gerador.wGrupo(QStringLiteral("/infoTrabInterm"));
        }
        alertaLista(QStringLiteral("infoTrabInterm"), lista.Count(), 99, QStringLiteral("Lista de Informações de Convocação"));
    };
    // With true, the establishment carries qtdDiasAv and the remunPerApur list; with false, it
    // carries the remunPerAnt list and no days, even if those other fields are filled.
    auto gerarlotacao = [this](TIdeEstabLotCollectionItem& l, bool periodoapurado) {
        Gerador.wGrupo(lIdeEstabLot);
        campo(tcInt, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(l.tpInsc));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, l.nrInsc);
        campo(tcStr, QStringLiteral("codLotacao"), 1, 30, 1, l.codLotacao);
        if (periodoapurado) {
            campo(tcInt, QStringLiteral("qtdDiasAv"), 1, 2, 0, qint64(l.qtdDiasAv));
            gerarRemunPer(l.remunPerApur, lRemunPerApur, true);
        } else {
            gerarRemunPer(l.remunPerAnt, lRemunPerAnt, false);
        }
        // A leading slash closes the group, so this gives "/ideEstabLot" and must match the name
        // opened above.
        Gerador.wGrupo(u'/' + lIdeEstabLot);
    };

    Gerador.wGrupo(QStringLiteral("dmDev"));
    campo(tcStr, QStringLiteral("ideDmDev"), 1, 30, 1, dm.ideDmDev);
    campo(tcInt, QStringLiteral("codCateg"), 1, 3, 1, qint64(dm.codCateg));
    if (dm.infoPerApurInst()) {
        TIdeEstabLotCollection& lotacoes = dm.infoPerApur().ideEstabLot;
        Gerador.wGrupo(QStringLiteral("infoPerApur"));
        for (int i = 0; i < lotacoes.Count(); ++i) gerarlotacao(lotacoes.Items(i), true);
        // The limit differs by branch: 500 establishments here, 99 within each earlier period
        // below.
        alertaLista(lIdeEstabLot, lotacoes.Count(), 500, QStringLiteral("Lista de Estabelecimentos/Locação"));
        Gerador.wGrupo(QStringLiteral("/infoPerApur"));
    }
    // A statement may hold both this group and infoPerApur; the two tests are independent.
    if (dm.infoPerAntInst()) {
        TIdeADCCollection& instrumentos = dm.infoPerAnt().ideADC;
        Gerador.wGrupo(QStringLiteral("infoPerAnt"));
        // Three nested levels follow: agreement, period, establishment. Each level's count is
        // checked after its own loop, so the limits of 8, 180 and 99 apply per parent and not to
        // the whole event.
        for (int i = 0; i < instrumentos.Count(); ++i) {
            TIdeADCCollectionItem& a = instrumentos.Items(i);
            Gerador.wGrupo(QStringLiteral("ideADC"));
            campo(tcDat, QStringLiteral("dtAcConv"), 10, 10, 0, a.dtAcConv);
            campo(tcStr, QStringLiteral("tpAcConv"), 1, 1, 1, TpTpAcConvToStr(a.tpAcConv));
            campo(tcStr, QStringLiteral("compAcConv"), 7, 7, 0, a.compAcConv);
            campo(tcDat, QStringLiteral("dtEfAcConv"), 10, 10, 0, a.dtEfAcConv);
            campo(tcStr, QStringLiteral("dsc"), 1, 255, 1, a.dsc);
            campo(tcStr, QStringLiteral("remunSuc"), 1, 1, 1, TpSimNaoToStr(a.remunSuc));
            for (int p = 0; p < a.idePeriodo.Count(); ++p) {
                TIdePeriodoCollectionItem& periodo = a.idePeriodo.Items(p);
                Gerador.wGrupo(QStringLiteral("idePeriodo"));
                campo(tcStr, QStringLiteral("perRef"), 7, 7, 1, periodo.perRef);
                for (int e = 0; e < periodo.ideEstabLot.Count(); ++e) gerarlotacao(periodo.ideEstabLot.Items(e), false);
                alertaLista(lIdeEstabLot, periodo.ideEstabLot.Count(), 99, QStringLiteral("Lista de Estabelecimento/Lotação"));
                Gerador.wGrupo(QStringLiteral("/idePeriodo"));
            }
            alertaLista(QStringLiteral("idePeriodo"), a.idePeriodo.Count(), 180, QStringLiteral("Lista de Periodos"));
            Gerador.wGrupo(QStringLiteral("/ideADC"));
        }
        alertaLista(QStringLiteral("ideADC"), instrumentos.Count(), 8, QStringLiteral("Lista de Identificação de Instrumentos"));
        Gerador.wGrupo(QStringLiteral("/infoPerAnt"));
    }
    // An equality test, not a minimum: from 02_04_02 on the call-ups are written under the
    // registration by gerarRemunPer, from a different list.
    if (VersaoDF == ve02_04_01) gerarconvocacoes(dm.infoTrabInterm);
    if (VersaoDF >= ve02_04_02 && dm.infoComplContInst()) {
        const TInfoComplCont& c = dm.infoComplCont();
        Gerador.wGrupo(QStringLiteral("infoComplCont"));
        campo(tcStr, QStringLiteral("codCBO"), 1, 6, 1, c.codCBO);
        if (c.natAtividade != navNaoInformar)
            campo(tcStr, QStringLiteral("natAtividade"), 1, 1, 0, TpNatAtividadeToStr(c.natAtividade));
        campo(tcInt, QStringLiteral("qtdDiasTrab"), 1, 2, 0, qint64(c.qtdDiasTrab));
        Gerador.wGrupo(QStringLiteral("/infoComplCont"));
    }
    Gerador.wGrupo(QStringLiteral("/dmDev"));
}

// Writes the registrations of one establishment. The tag names the group and also appears in the
// alert, so the same code serves remunPerApur and remunPerAnt.
void TEvtRemun::gerarRemunPer(TRemunPer1200Collection& lista, const QString& tag, bool periodoapurado) {
    for (int i = 0; i < lista.Count(); ++i) {
        TRemunPer1200CollectionItem& r = lista.Items(i);
        Gerador.wGrupo(tag);
        campo(tcStr, QStringLiteral("matricula"), 1, 30, 0, r.matricula);
        // idsNenhum stands for no indicator, and the element is then omitted.
        if (r.indSimples != idsNenhum) campo(tcStr, QStringLiteral("indSimples"), 1, 1, 0, TpIndSimplesToStr(r.indSimples));
        GerarItensRemun(r.itensRemun, lItensRemun);
        // Health plans go with the period reported; for an earlier period the group is skipped
        // even if it exists.
        if (periodoapurado && r.infoSaudeColetInst())
            GerarInfoSaudeColet(r.infoSaudeColet());
        if (r.infoAgNocivoInst()) GerarInfoAgNocivo(r.infoAgNocivo());
        if (VersaoDF >= ve02_04_02) {
            for (int c = 0; c < r.infoTrabInterm.Count(); ++c) {
                Gerador.wGrupo(QStringLiteral("infoTrabInterm"));
                campo(tcStr, QStringLiteral("codConv"), 1, 30, 1, r.infoTrabInterm.Items(c).codConv);
                Gerador.wGrupo(QStringLiteral("/infoTrabInterm"));
            }
            alertaLista(QStringLiteral("infoTrabInterm"), r.infoTrabInterm.Count(), 99,
                        QStringLiteral("Lista de Informações de Convocação"));
        }
        Gerador.wGrupo(u'/' + tag);
    }
    alertaLista(tag, lista.Count(), 8, QStringLiteral("Lista de ") + tag);
}

// Reads from the outside in. Nested items are found by section names built from the numbers of all
// their parents, which the callbacks pass down as a growing string of digits.
bool TEvtRemun::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto n = [&ini](const QString& s, const char* k) { return ini.inteiro(s, QString::fromLatin1(k), 0); };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };

    // Has to precede the lists below, since it clears the alerts and theirs must survive until
    // GerarXML.
    LerIdentificacaoPeriodicaIni(ini, QStringLiteral("evtRemun"), ideEvento, ideEmpregador);

    QString s = QStringLiteral("ideTrabalhador");
    ideTrabalhador.cpfTrab = t(s, "cpfTrab");
    ideTrabalhador.nisTrab = t(s, "nisTrab");

    s = QStringLiteral("infoMV");
    // A filled indMV decides whether the group exists. The accessor is called inside the test, so
    // an INI without the section leaves no empty infoMV to be written.
    if (!t(s, "indMV").isEmpty()) {
        TInfoMV& mv = ideTrabalhador.infoMV();
        mv.indMV = ini.codigo(StrToTpIndMV, s, QStringLiteral("indMV"), QStringLiteral("1"));
        // The number 2 is the count of digits in the section name: remunOutrEmpr01, then
        // remunOutrEmpr02. The callback receives the complete name and reads its keys from there.
        listaIni(ini, QStringLiteral("remunOutrEmpr"), QStringLiteral("nrInsc"), 2, [&](const QString& secao) {
            TRemunOutrEmprCollectionItem& r = mv.remunOutrEmpr.Add();
            r.nrInsc = t(secao, "nrInsc");
            r.tpInsc = ini.codigo(StrToTpTpInsc, secao, QStringLiteral("tpInsc"), QStringLiteral("1"));
            r.codCateg = n(secao, "codCateg");
            r.vlrRemunOE = ini.decimal(secao, QStringLiteral("vlrRemunOE"));
        });
    }
    s = QStringLiteral("infoComplem");
    if (!t(s, "nmTrab").isEmpty()) {
        TInfoComplem& c = ideTrabalhador.infoComplem();
        c.nmTrab = t(s, "nmTrab");
        c.dtNascto = d(s, "dtNascto");
        c.codCBO = t(s, "codCBO");
        c.natAtividade = ini.codigo(StrToTpNatAtividade, s, QStringLiteral("natAtividade"), QStringLiteral("1"));
        c.qtdDiasTrab = n(s, "qtdDiasTrab");
    }
    s = QStringLiteral("sucessaoVinc");
    if (!t(s, "cnpjEmpregAnt").isEmpty()) {
        // Going through infoComplem() also creates the enclosing group, so a filled cnpjEmpregAnt
        // is enough for both to be written.
        TSucessaoVinc& v = ideTrabalhador.infoComplem().sucessaoVinc();
        v.cnpjEmpregAnt = t(s, "cnpjEmpregAnt");
        v.matricAnt = t(s, "matricAnt");
        // Midnight completes the date, since the field holds a time that the INI does not give and
        // the XML does not use.
        v.dtAdm = QDateTime(d(s, "dtAdm"), QTime(0, 0));
        v.observacao = t(s, "observacao");
    }
    listaIni(ini, QStringLiteral("procJudTrab"), QStringLiteral("nrProcJud"), 2, [&](const QString& secao) {
        // The list is created with its first item; with no lawsuit in the INI, procJudTrabInst()
        // stays false unless the list existed before.
        TProcJudTrabCollectionItem& p = ideTrabalhador.procJudTrab().Add();
        p.nrProcJud = t(secao, "nrProcJud");
        p.tpTrib = ini.codigo(StrToTpTpTributo, secao, QStringLiteral("tpTrib"), QStringLiteral("1"));
        p.codSusp = n(secao, "codSusp");
    });

    const QString lDmDev = QStringLiteral("dmDev");
    listaIni(ini, lDmDev, QStringLiteral("ideDmDev"), 2, [&](const QString& secao) {
        // For section "dmDev01" this leaves nd = "01". Its establishments then start at
        // "ideEstabLot01001" and its agreements at "ideADC011".
        const QString nd = numerosde(secao, lDmDev);
        TDMDevCollectionItem& dm = dmDev.Add();
        dm.ideDmDev = t(secao, "ideDmDev");
        dm.codCateg = n(secao, "codCateg");
        // The first establishment creates the period reported.
        if (temPrimeiroItem(ini, lIdeEstabLot + nd + QStringLiteral("001"), QStringLiteral("nrInsc")))
            lerEstabelecimentos(ini, nd, dm.infoPerApur().ideEstabLot, lRemunPerApur, true);

        const QString lIdeADC = QStringLiteral("ideADC");
        listaIni(ini, lIdeADC + nd, QStringLiteral("dtAcConv"), 1, [&](const QString& sa) {
            // The prefix removed includes the parent's digits: "ideADC011" without "ideADC01"
            // leaves "1", and na becomes "01" + "1" = "011". Stripping the list name alone and
            // adding nd would repeat the parent's digits.
            const QString na = nd + numerosde(sa, lIdeADC + nd);
            // infoPerAnt comes into being here, with the first agreement, so no separate test for
            // a first item is needed as for infoPerApur.
            TIdeADCCollectionItem& a = dm.infoPerAnt().ideADC.Add();
            a.dtAcConv = d(sa, "dtAcConv");
            a.tpAcConv = ini.codigo(StrToTpTpAcConv, sa, QStringLiteral("tpAcConv"), QStringLiteral("A"));
            a.compAcConv = t(sa, "compAcConv");
            a.dtEfAcConv = d(sa, "dtEfAcConv");
            a.dsc = t(sa, "dsc");
            a.remunSuc = ini.codigo(StrToTpSimNao, sa, QStringLiteral("remunSuc"), QStringLiteral("S"));
            const QString lIdePeriodo = QStringLiteral("idePeriodo");
            listaIni(ini, lIdePeriodo + na, QStringLiteral("perRef"), 3, [&](const QString& sp) {
                // Periods have three digits: "idePeriodo011001" leaves "001", so np is "011001"
                // and the first establishment of that period is "ideEstabLot011001001".
                const QString np = na + numerosde(sp, lIdePeriodo + na);
                TIdePeriodoCollectionItem& p = a.idePeriodo.Add();
                p.perRef = t(sp, "perRef");
                lerEstabelecimentos(ini, np, p.ideEstabLot, lRemunPerAnt, false);
            });
        });
        const QString lConv = QStringLiteral("infoTrabInterm");
        // Call-ups hang directly on the statement, as in "infoTrabInterm0101". They fill the list
        // that gerarDmDev writes in layout 02_04_01.
        listaIni(ini, lConv + nd, QStringLiteral("codConv"), 2, [&](const QString& sc) {
            dm.infoTrabInterm.Add().codConv = t(sc, "codConv");
        });
    });

    // Comes last because it writes from the fields and lists filled above.
    GerarXML();
    return true;
}

// The establishments of a statement's period reported, or of an earlier period, with their registrations,
// pay items, health plans (the period reported only) and harmful agents. `numeros`: those of the
// enclosing items.
void TEvtRemun::lerEstabelecimentos(const TLeitorIniEvento& ini, const QString& numeros,
                                    TIdeEstabLotCollection& lotacoes, const QString& listaremun, bool periodoapurado) {
    auto t = [&ini](const QString& s, const char* k) { return ini.texto(s, QString::fromLatin1(k)); };
    listaIni(ini, lIdeEstabLot + numeros, QStringLiteral("nrInsc"), 3, [&](const QString& se) {
        // For the first establishment of statement 01 in the period reported, numeros is "01", the
        // section is "ideEstabLot01001" and ne becomes "01001".
        const QString ne = numeros + numerosde(se, lIdeEstabLot + numeros);
        TIdeEstabLotCollectionItem& l = lotacoes.Add();
        l.nrInsc = t(se, "nrInsc");
        l.tpInsc = ini.codigo(StrToTpTpInsc, se, QStringLiteral("tpInsc"), QStringLiteral("1"));
        l.codLotacao = t(se, "codLotacao");
        if (periodoapurado) l.qtdDiasAv = ini.inteiro(se, QStringLiteral("qtdDiasAv"), 0);
        // Must agree with listaremun: the caller passes the section name and the flag separately,
        // and a mismatched pair would store one kind of registration in the other's list.
        TRemunPer1200Collection& remuneracoes = periodoapurado ? l.remunPerApur : l.remunPerAnt;
        listaIni(ini, listaremun + ne, QStringLiteral("matricula"), 1, [&](const QString& sr) {
            // One digit for the registration: "remunPerApur010011" gives nr = "010011", and its
            // first pay item is in "itensRemun010011001".
            const QString nr = ne + numerosde(sr, listaremun + ne);
            TRemunPer1200CollectionItem& r = remuneracoes.Add();
            r.matricula = t(sr, "matricula");
            r.indSimples = ini.codigo(StrToTpIndSimples, sr, QStringLiteral("indSimples"), QStringLiteral("1"));
            lerRubricasIni(ini, lItensRemun + nr, 3, r.itensRemun);
            if (periodoapurado) {
                // The accessor is passed as a function, so this call does not create the health
                // plan group by itself; it is created if the reader asks for it.
                lerInfoSaudeColetIni(ini, nr, [&]() -> TInfoSaudeColet& { return r.infoSaudeColet(); });
            }
            // A registration has a single such group, so its section takes the registration's
            // numbers with no counter of its own, as in "infoAgNocivo010011".
            const QString agente = QStringLiteral("infoAgNocivo") + nr;
            if (!t(agente, "grauExp").isEmpty())
                r.infoAgNocivo().grauExp = ini.codigo(StrToTpGrauExp, agente, QStringLiteral("grauExp"), QStringLiteral("1"));
        });
    });
}

} // namespace s1200
