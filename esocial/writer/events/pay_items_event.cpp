/*
 * Converts an entry of the pay item table between INI text, members and the evtTabRubrica
 * document. ModoLancamento steers both directions: an exclusion carries just the item's
 * identification, an inclusion or change also its data, and a change may add a new validity
 * period. LerArqIni has to read the mode first, then fills the parts the mode calls for and ends
 * with GerarXML, which leaves the data group to GerarDadosRubrica.
 */
#include "esocial/writer/events/pay_items_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabRubrica::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTabRubrica"), schevtTabRubrica, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoRubrica"));
        GerarModoAbertura(ModoLancamento);
        const TIdeRubrica& ide = InfoRubrica.ideRubrica;
        Gerador.wGrupo(QStringLiteral("ideRubrica"));
        campo(tcStr, QStringLiteral("codRubr"), 1, 30, 1, ide.CodRubr);
        if (!ide.ideTabRubr.isEmpty()) campo(tcStr, QStringLiteral("ideTabRubr"), 1, 8, 1, ide.ideTabRubr);
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideRubrica"));
        if (ModoLancamento != mlExclusao) {
            GerarDadosRubrica(InfoRubrica.DadosRubrica());
            // novaValidade needs both the change mode and a period that was set: in an inclusion,
            // a period set by the caller is not written.
            if (ModoLancamento == mlAlteracao && InfoRubrica.novaValidadInst())
                GerarIdePeriodo(InfoRubrica.novaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoRubrica"));
    });
}

// Writes the item's fields, then the processes for CP, IRRF, FGTS and SIND in that order, then
// checks the list sizes. The parameter can't be const, as the accessors of its lists aren't.
void TEvtTabRubrica::GerarDadosRubrica(TDadosRubrica& dados) {
    Gerador.wGrupo(QStringLiteral("dadosRubrica"));
    campo(tcStr, QStringLiteral("dscRubr"), 1, 100, 1, dados.dscRubr);
    campo(tcInt, QStringLiteral("natRubr"), 1, 4, 1, qint64(dados.natRubr));
    campo(tcStr, QStringLiteral("tpRubr"), 1, 1, 1, TpTpRubrToStr(dados.tpRubr));
    campo(tcStr, QStringLiteral("codIncCP"), 2, 2, 1, TpCodIncCPToStr(dados.codIncCP));
    campo(tcStr, QStringLiteral("codIncIRRF"), 2, 2, 1, TpCodIncIRRFToStr(dados.codIncIRRF));
    campo(tcStr, QStringLiteral("codIncFGTS"), 2, 2, 1, TpCodIncFGTSToStr(dados.codIncFGTS));
    campo(tcStr, QStringLiteral("codIncSIND"), 2, 2, 1, TpCodIncSINDToStr(dados.codIncSIND));
    campo(tcStr, QStringLiteral("observacao"), 0, 255, 0, dados.observacao);

    // CP has a loop of its own since its items also carry tpProc and extDecisao. Asking
    // ideProcessoCPInst first avoids calling the accessor for a list that was not filled.
    if (dados.ideProcessoCPInst()) {
        const TIdeProcessoCPCollection& cp = dados.IdeProcessoCP();
        for (int i = 0; i < cp.Count(); ++i) {
            const TIdeProcessoCPCollectionItem& p = cp.Items(i);
            Gerador.wGrupo(QStringLiteral("ideProcessoCP"));
            campo(tcStr, QStringLiteral("tpProc"), 1, 1, 1, TpTpProcToStr(p.tpProc));
            campo(tcStr, QStringLiteral("nrProc"), 1, 20, 1, p.nrProc);
            campo(tcStr, QStringLiteral("extDecisao"), 1, 1, 1, TpExtDecisaoToStr(p.ExtDecisao));
            // A codSusp of blanks counts as none. The trimming serves the test alone; a value that
            // passes is written with any blanks around it handed on.
            if (!p.codSusp.trimmed().isEmpty()) campo(tcStr, QStringLiteral("codSusp"), 1, 14, 1, p.codSusp);
            Gerador.wGrupo(QStringLiteral("/ideProcessoCP"));
        }
    }
    // Pairs each tag with its list so that the writing and the size check below run over the same
    // three in the same order. The accessors return references, so a list without processes counts
    // 0 and writes nothing.
    const std::pair<QString, TProcessoCollection*> listas[] = {
        {QStringLiteral("ideProcessoIRRF"), &dados.IdeProcessoIRRF()},
        {QStringLiteral("ideProcessoFGTS"), &dados.IdeProcessoFGTS()},
        {QStringLiteral("ideProcessoSIND"), &dados.IdeProcessoSIND()},
    };
    for (const auto& [tag, lista] : listas)
        for (int i = 0; i < lista->Count(); ++i) GerarProcesso(lista->Items(i), tag);

    // The checks come after the groups: with 100 processes, the 100 are written first and then
    // alertaLista gets 100 against the limit of 99.
    if (dados.ideProcessoCPInst())
        alertaLista(QStringLiteral("ideProcessoCP"), dados.IdeProcessoCP().Count(), 99,
                    QStringLiteral("Lista de Processos"));
    for (const auto& [tag, lista] : listas)
        alertaLista(tag, lista->Count(), 99, QStringLiteral("Lista de Processos: ") + tag);
    Gerador.wGrupo(QStringLiteral("/dadosRubrica"));
}

bool TEvtTabRubrica::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabRubrica"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("ideRubrica");
    TIdeRubrica& ide = InfoRubrica.ideRubrica;
    ide.CodRubr = ini.texto(s, QStringLiteral("codRubr"));
    ide.ideTabRubr = ini.texto(s, QStringLiteral("ideTabRubr"));
    ide.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    ide.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    if (ModoLancamento != mlExclusao) {
        TDadosRubrica& d = InfoRubrica.DadosRubrica();
        s = QStringLiteral("dadosRubrica");
        d.dscRubr = ini.texto(s, QStringLiteral("dscRubr"));
        d.natRubr = ini.inteiro(s, QStringLiteral("natRubr"), 0);
        d.tpRubr = ini.codigo(StrToTpTpRubr, s, QStringLiteral("tpRubr"), QStringLiteral("1"));
        d.codIncCP = ini.codigo(StrToTpCodIncCP, s, QStringLiteral("codIncCP"), QStringLiteral("00"));
        d.codIncIRRF = ini.codigo(StrToTpCodIncIRRF, s, QStringLiteral("codIncIRRF"), QStringLiteral("00"));
        d.codIncFGTS = ini.codigo(StrToTpCodIncFGTS, s, QStringLiteral("codIncFGTS"), QStringLiteral("00"));
        d.codIncSIND = ini.codigo(StrToTpCodIncSIND, s, QStringLiteral("codIncSIND"), QStringLiteral("00"));
        d.observacao = ini.texto(s, QStringLiteral("observacao"));

        // The collection is asked for inside the callback, so it is not touched when no section is
        // found. Two digits in the section number, as in ideProcessoCP01, suit the limit of 99.
        ini.lista(QStringLiteral("ideProcessoCP"), QStringLiteral("tpProc"), 2, [&](const QString& secao) {
            TIdeProcessoCPCollectionItem& p = d.IdeProcessoCP().Add();
            p.tpProc = ini.codigo(StrToTpTpProc, secao, QStringLiteral("tpProc"));
            p.nrProc = ini.texto(secao, QStringLiteral("nrProc"));
            p.ExtDecisao = ini.codigo(StrToTpExtDecisao, secao, QStringLiteral("extDecisao"), QStringLiteral("1"));
            p.codSusp = ini.texto(secao, QStringLiteral("codSusp"));
        });
        ini.lista(QStringLiteral("ideProcessoIRRF"), QStringLiteral("nrProc"), 2, [&](const QString& secao) {
            TProcesso& p = d.IdeProcessoIRRF().Add();
            p.nrProc = ini.texto(secao, QStringLiteral("nrProc"));
            p.codSusp = ini.texto(secao, QStringLiteral("codSusp"));
        });
        // For FGTS and SIND the process number alone is read; codSusp keeps its initial value,
        // unlike for IRRF.
        ini.lista(QStringLiteral("ideProcessoFGTS"), QStringLiteral("nrProc"), 2, [&](const QString& secao) {
            d.IdeProcessoFGTS().Add().nrProc = ini.texto(secao, QStringLiteral("nrProc"));
        });
        ini.lista(QStringLiteral("ideProcessoSIND"), QStringLiteral("nrProc"), 2, [&](const QString& secao) {
            d.IdeProcessoSIND().Add().nrProc = ini.texto(secao, QStringLiteral("nrProc"));
        });

        // The period is passed as a function so that novaValidade() is called when there is one to
        // read. Calling it beforehand would make the period exist, and GerarXML would then write a
        // novaValidade group in a change.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return InfoRubrica.novaValidade(); });
    }
    GerarXML();
    return true;
}
