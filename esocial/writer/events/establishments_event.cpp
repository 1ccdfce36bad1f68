/*
 * Converts an establishment entry both ways: from its fields to XML, and from INI sections to its
 * fields. The launch mode steers both directions: an exclusion carries just the identification and
 * period, while an inclusion or alteration also carries the establishment's data. LerArqIni fills
 * the same structs that GerarXML and GerarDadosEstab write, then ends by calling GerarXML. An
 * optional part is touched in reading only when its key field has text, and the Inst tests in
 * writing rely on that, so a new optional field needs both halves.
 */
#include "esocial/writer/events/establishments_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabEstab::GerarXML() {
    // The lambda holds the body alone; gerarDocumento gets it together with the event name, the
    // schema and the employer's number. Inside it each wGrupo name has to be closed by the same
    // name with a slash in front, innermost first.
    return gerarDocumento(QStringLiteral("evtTabEstab"), schevtTabEstab, ideEmpregador.NrInsc, [this] {
        GerarIdeEvento(ideEvento);
        GerarIdeEmpregador(ideEmpregador);
        Gerador.wGrupo(QStringLiteral("infoEstab"));
        GerarModoAbertura(ModoLancamento);
        const TIdeEstab& ide = infoEstab.IdeEstab;
        Gerador.wGrupo(QStringLiteral("ideEstab"));
        campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscToStr(ide.tpInsc));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, ide.nrInsc);
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideEstab"));
        // The identification above is all an exclusion writes. In the other modes DadosEstab() is
        // called without asking dadosEstabInst(), so the dadosEstab group is written even when the
        // caller set nothing in it.
        if (ModoLancamento != mlExclusao) {
            GerarDadosEstab(infoEstab.DadosEstab());
            // A new validity filled in on an inclusion is left out of the XML; the mode has to be
            // mlAlteracao too.
            if (ModoLancamento == mlAlteracao && infoEstab.NovaValidadeInst())
                GerarIdePeriodo(infoEstab.NovaValidade(), QStringLiteral("novaValidade"));
        }
        // Closes what GerarModoAbertura opened, so both calls must get the same mode and
        // ModoLancamento must not change in between.
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoEstab"));
    });
}

void TEvtTabEstab::GerarDadosEstab(TDadosEstab& dados) {
    Gerador.wGrupo(QStringLiteral("dadosEstab"));
    campo(tcStr, QStringLiteral("cnaePrep"), 1, 7, 1, dados.cnaePrep);
    GerarAliqGilRat(ideEmpregador, dados.aliqGilrat, QStringLiteral("aliqGilrat"));
    // Asking through the Inst test first matters: the accessor is called only for a part known to
    // be there, and an absent part leaves no empty group behind.
    if (dados.infoCaepfInst()) {
        Gerador.wGrupo(QStringLiteral("infoCaepf"));
        campo(tcStr, QStringLiteral("tpCaepf"), 1, 1, 1, TpCaepfToStr(dados.infoCaepf().tpCaepf));
        Gerador.wGrupo(QStringLiteral("/infoCaepf"));
    }
    if (dados.infoObraInst()) {
        Gerador.wGrupo(QStringLiteral("infoObra"));
        campo(tcStr, QStringLiteral("indSubstPatrObra"), 1, 1, 1,
              TpIndSubstPatronalObraToStr(dados.infoObra().indSubstPatrObra));
        Gerador.wGrupo(QStringLiteral("/infoObra"));
    }
    TInfoTrab& trab = dados.infoTrab;
    Gerador.wGrupo(QStringLiteral("infoTrab"));
    campo(tcInt, QStringLiteral("regPt"), 1, 1, 1, TpRegPtToStr(trab.regPt));
    const TInfoApr& apr = trab.infoApr;
    Gerador.wGrupo(QStringLiteral("infoApr"));
    campo(tcStr, QStringLiteral("contApr"), 1, 1, 1, TpContAprToStr(apr.contApr));
    campo(tcStr, QStringLiteral("nrProcJud"), 1, 20, 0, apr.nrProcJud);
    // With caDispensado the contEntEd field is skipped whatever its value, which keeps its tpSim
    // default out of the XML. The entity list below does not depend on contApr.
    if (apr.contApr != caDispensado) campo(tcStr, QStringLiteral("contEntEd"), 1, 1, 0, TpSimNaoToStr(apr.contEntEd));
    for (int i = 0; i < apr.infoEntEduc.Count(); ++i) {
        Gerador.wGrupo(QStringLiteral("infoEntEduc"));
        campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, apr.infoEntEduc.Items(i).nrInsc);
        Gerador.wGrupo(QStringLiteral("/infoEntEduc"));
    }
    // The loop has no cap of its own: each entity is already written when the count goes to
    // alertaLista with 99.
    alertaLista(QStringLiteral("infoEntEduc"), apr.infoEntEduc.Count(), 99,
                QStringLiteral("Lista de Informações das Entidades Educativas"));
    Gerador.wGrupo(QStringLiteral("/infoApr"));
    if (trab.infoPCDInst()) {
        Gerador.wGrupo(QStringLiteral("infoPCD"));
        campo(tcInt, QStringLiteral("contPCD"), 1, 1, 1, TpContPCDToStr(trab.infoPCD().contPCD));
        campo(tcStr, QStringLiteral("nrProcJud"), 0, 20, 0, trab.infoPCD().nrProcJud);
        Gerador.wGrupo(QStringLiteral("/infoPCD"));
    }
    Gerador.wGrupo(QStringLiteral("/infoTrab"));
    Gerador.wGrupo(QStringLiteral("/dadosEstab"));
}

bool TEvtTabEstab::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // Has to come first, since the mode it returns decides below whether anything beyond ideEstab
    // is read.
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabEstab"), ideEvento, ideEmpregador);
    QString s = QStringLiteral("ideEstab");
    TIdeEstab& ide = infoEstab.IdeEstab;
    ide.tpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
    ide.nrInsc = ini.texto(s, QStringLiteral("nrInsc"));
    ide.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    ide.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    // Mirrors the test in GerarXML: for an exclusion the remaining sections are ignored even if
    // the text has them, and DadosEstab() is not called.
    if (ModoLancamento != mlExclusao) {
        TDadosEstab& d = infoEstab.DadosEstab();
        d.cnaePrep = ini.texto(QStringLiteral("dadosEstab"), QStringLiteral("cnaePrep"));

        s = QStringLiteral("aliqGilrat");
        d.aliqGilrat.AliqRat = ini.codigo(StrToTpAliqRat, s, QStringLiteral("aliqRat"), QStringLiteral("1"));
        d.aliqGilrat.Fap = ini.decimal(s, QStringLiteral("fap"));
        d.aliqGilrat.AliqRatAjust = ini.decimal(s, QStringLiteral("aliqRatAjust"));

        s = QStringLiteral("procAdmJudRat");
        // tpProc decides whether the process exists. A section with nrProc filled but tpProc empty
        // is passed over whole, and ProcAdmJudRat() is not called.
        if (!ini.texto(s, QStringLiteral("tpProc")).isEmpty()) {
            TProcAdmJudRat& p = d.aliqGilrat.ProcAdmJudRat();
            p.tpProc = ini.codigo(StrToTpTpProc, s, QStringLiteral("tpProc"), QStringLiteral("1"));
            p.nrProc = ini.texto(s, QStringLiteral("nrProc"));
            p.codSusp = ini.texto(s, QStringLiteral("codSusp"));
        }
        s = QStringLiteral("procAdmJudFap");
        if (!ini.texto(s, QStringLiteral("tpProc")).isEmpty()) {
            TProcAdmJudFap& p = d.aliqGilrat.ProcAdmJudFap();
            p.tpProc = ini.codigo(StrToTpTpProc, s, QStringLiteral("tpProc"), QStringLiteral("1"));
            p.nrProc = ini.texto(s, QStringLiteral("nrProc"));
            p.codSusp = ini.texto(s, QStringLiteral("codSusp"));
        }

        s = QStringLiteral("infoCaepf");
        // The raw text is tested before it is converted, because codigo is also given "1" to work
        // with and its result alone would not tell an absent key from a real one.
        if (!ini.texto(s, QStringLiteral("tpCaepf")).isEmpty())
            d.infoCaepf().tpCaepf = ini.codigo(StrToTpCaepf, s, QStringLiteral("tpCaepf"), QStringLiteral("1"));
        s = QStringLiteral("infoObra");
        if (!ini.texto(s, QStringLiteral("indSubstPatrObra")).isEmpty())
            d.infoObra().indSubstPatrObra =
                ini.codigo(StrToTpIndSubstPatronalObra, s, QStringLiteral("indSubstPatrObra"), QStringLiteral("1"));

        TInfoTrab& trab = d.infoTrab;
        trab.regPt = ini.codigo(StrToTpRegPt, QStringLiteral("infoTrab"), QStringLiteral("regPt"), QStringLiteral("0"));
        s = QStringLiteral("infoApr");
        trab.infoApr.contApr = ini.codigo(StrToTpContApr, s, QStringLiteral("contApr"), QStringLiteral("0"));
        trab.infoApr.nrProcJud = ini.texto(s, QStringLiteral("nrProcJud"));
        trab.infoApr.contEntEd = ini.codigo(StrToTpSimNao, s, QStringLiteral("contEntEd"), QStringLiteral("S"));
        // Adds one entity for each section handed to the lambda, after those already in the list,
        // so the event should start out empty, as a newly added item does.
        ini.lista(QStringLiteral("infoEntEduc"), QStringLiteral("nrInsc"), 2, [&](const QString& secao) {
            trab.infoApr.infoEntEduc.Add().nrInsc = ini.texto(secao, QStringLiteral("nrInsc"));
        });
        s = QStringLiteral("infoPCD");
        if (!ini.texto(s, QStringLiteral("contPCD")).isEmpty()) {
            trab.infoPCD().contPCD = ini.codigo(StrToTpContPCD, s, QStringLiteral("contPCD"), QStringLiteral("0"));
            trab.infoPCD().nrProcJud = ini.texto(s, QStringLiteral("nrProcJud"));
        }

        // The accessor travels inside a lambda, so NovaValidade() is called only if the helper
        // asks for it and not merely by passing an argument.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return infoEstab.NovaValidade(); });
    }
    GerarXML();
    return true;
}
