/*
 * Writes the evtTabProcesso document and fills it from an INI text. The launch mode read with the
 * identification decides whether the process data is handled at all, in both directions. GerarXML
 * writes the key of the process and leaves dadosProc to GerarDadosProc, which looks back at the
 * key's tpProc and at VersaoDF to choose fields. The court data and the suspensions are written
 * only if they exist in the event, and LerArqIni brings them in only when the text has them.
 */
#include "esocial/writer/events/processes_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabProcesso::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTabProcesso"), schevtTabProcesso, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoProcesso"));
        GerarModoAbertura(ModoLancamento);
        const TIdeProcesso& ide = InfoProcesso.ideProcesso;
        Gerador.wGrupo(QStringLiteral("ideProcesso"));
        campo(tcStr, QStringLiteral("tpProc"), 1, 1, 1, TpTpProcToStr(ide.tpProc));
        campo(tcStr, QStringLiteral("nrProc"), 1, 21, 1, ide.nrProc);
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideProcesso"));
        // For an exclusion the key in ideProcesso is enough, so data already held in the event
        // stays out of the document.
        if (ModoLancamento != mlExclusao) {
            GerarDadosProc(InfoProcesso.dadosProc());
            // Both conditions are needed: the mode rules out a period left over in an inclusion,
            // and the presence test an alteration that keeps its validity.
            if (ModoLancamento == mlAlteracao && InfoProcesso.novaValidadeInst())
                GerarIdePeriodo(InfoProcesso.novaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoProcesso"));
    });
}

// Depends on ideProcesso as well as on its argument, so tpProc must be set before the call.
void TEvtTabProcesso::GerarDadosProc(TDadosProc& dados) {
    Gerador.wGrupo(QStringLiteral("dadosProc"));
    // LerArqIni fills indAutoria for either type of process, so an administrative one holds a
    // value that is held back here.
    if (InfoProcesso.ideProcesso.tpProc == tpJudicial)
        campo(tcInt, QStringLiteral("indAutoria"), 1, 1, 1, TpindAutoriaToStr(dados.indAutoria));
    campo(tcInt, QStringLiteral("indMatProc"), 1, 2, 1, TpIndMatProcToStr(dados.indMatProc));
    // The element is left out for layout ve02_04_01 alone; for any other version it is passed on.
    if (VersaoDF != ve02_04_01) campo(tcStr, QStringLiteral("observacao"), 1, 255, 0, dados.observacao);
    if (dados.dadosProcJudInst()) {
        const TDadosProcJud& jud = dados.DadosProcJud();
        Gerador.wGrupo(QStringLiteral("dadosProcJud"));
        campo(tcStr, QStringLiteral("ufVara"), 2, 2, 1, jud.UfVara);
        // codMunic is kept as a number and turned into text here: 3550308 gives the seven
        // characters the field asks for, while the default 0 gives just one.
        campo(tcStr, QStringLiteral("codMunic"), 7, 7, 1, QString::number(jud.codMunic));
        campo(tcStr, QStringLiteral("idVara"), 1, 4, 1, jud.idVara);
        Gerador.wGrupo(QStringLiteral("/dadosProcJud"));
    }
    if (dados.infoSuspInst()) {
        const TInfoSuspCollection& lista = dados.infoSusp();
        for (int i = 0; i < lista.Count(); ++i) {
            const TInfoSuspCollectionItem& susp = lista.Items(i);
            Gerador.wGrupo(QStringLiteral("infoSusp"));
            campo(tcStr, QStringLiteral("codSusp"), 1, 14, 1, susp.codSusp);
            campo(tcStr, QStringLiteral("indSusp"), 2, 2, 1, TpIndSuspToStr(susp.indSusp));
            campo(tcDat, QStringLiteral("dtDecisao"), 10, 10, 1, susp.dtDecisao);
            campo(tcStr, QStringLiteral("indDeposito"), 1, 1, 1, TpSimNaoToStr(susp.indDeposito));
            Gerador.wGrupo(QStringLiteral("/infoSusp"));
        }
        // Runs after the loop, so a list of 100 suspensions is written in full and then checked
        // against the limit of 99.
        alertaLista(QStringLiteral("infoSusp"), lista.Count(), 99, QStringLiteral("Lista de Informações de Suspensão"));
    }
    Gerador.wGrupo(QStringLiteral("/dadosProc"));
}

bool TEvtTabProcesso::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // The mode has to be known before the test below decides whether [dadosProc] is read.
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabProcesso"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("ideProcesso");
    TIdeProcesso& ide = InfoProcesso.ideProcesso;
    ide.tpProc = ini.codigo(StrToTpTpProc, s, QStringLiteral("tpProc"), QStringLiteral("1"));
    ide.nrProc = ini.texto(s, QStringLiteral("nrProc"));
    ide.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    ide.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    if (ModoLancamento != mlExclusao) {
        TDadosProc& d = InfoProcesso.dadosProc();
        s = QStringLiteral("dadosProc");
        d.indAutoria = ini.codigo(StrToTpindAutoria, s, QStringLiteral("indAutoria"), QStringLiteral("1"));
        d.indMatProc = ini.codigo(StrToTpIndMatProc, s, QStringLiteral("indMatProc"), QStringLiteral("1"));

        s = QStringLiteral("dadosProcJud");
        // UfVara decides whether the court data exists; without it codMunic and idVara are
        // ignored. The INI key starts with a capital, the XML element ufVara does not.
        if (!ini.texto(s, QStringLiteral("UfVara")).isEmpty()) {
            d.DadosProcJud().UfVara = ini.texto(s, QStringLiteral("UfVara"));
            d.DadosProcJud().codMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
            d.DadosProcJud().idVara = ini.texto(s, QStringLiteral("idVara"));
        }
        // The sections carry a two-digit number, such as infoSusp01. The collection is first
        // touched inside the callback, so a text without suspensions leaves the group as it was.
        ini.lista(QStringLiteral("infoSusp"), QStringLiteral("codSusp"), 2, [&](const QString& secao) {
            TInfoSuspCollectionItem& susp = d.infoSusp().Add();
            susp.codSusp = ini.texto(secao, QStringLiteral("codSusp"));
            susp.indSusp = ini.codigo(StrToTpIndSusp, secao, QStringLiteral("indSusp"), QStringLiteral("01"));
            // The text gives only a date but the field is a QDateTime, so midnight completes it.
            // The time is not seen in the output, which is ten characters of date.
            susp.dtDecisao = QDateTime(ini.data(secao, QStringLiteral("dtDecisao")), QTime(0, 0));
            susp.indDeposito = ini.codigo(StrToTpSimNao, secao, QStringLiteral("indDeposito"), QStringLiteral("S"));
        });
        // The accessor is passed as a lambda returning a reference, so the period is obtained only
        // on demand and filled in place.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return InfoProcesso.novaValidade(); });
    }
    GerarXML();
    return true;
}
