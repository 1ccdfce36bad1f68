/*
 * Writes an entry of the public careers table and loads it from INI text. ModoLancamento steers
 * both directions: an exclusion carries just the career's key, an inclusion adds its data, and a
 * change may also carry a new validity period. LerArqIni therefore obtains the mode first, reads
 * what that mode needs and finishes with GerarXML.
 */
#include "esocial/writer/events/careers_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabCarreira::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTabCarreira"), schevtTabCarreira, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoCarreira"));
        // Opens the group of the current mode; GerarModoFechamento closes it and must receive the
        // same mode.
        GerarModoAbertura(ModoLancamento);
        GerarIdeCarreira();
        if (ModoLancamento != mlExclusao) {
            GerarDadosCarreira();
            // Both conditions count: a new period left in the object during an inclusion is not
            // written.
            if (ModoLancamento == mlAlteracao && InfoCarreira.novaValidadeInst())
                GerarIdePeriodo(InfoCarreira.NovaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoCarreira"));
    });
}

void TEvtTabCarreira::GerarIdeCarreira() {
    const TIdeCarreira& ide = InfoCarreira.ideCarreira;
    Gerador.wGrupo(QStringLiteral("ideCarreira"));
    campo(tcStr, QStringLiteral("codCarreira"), 1, 30, 1, ide.codCarreira);
    // A validity is a year and month, such as 2024-01, hence exactly 7 characters. The end may be
    // left out.
    campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
    campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
    Gerador.wGrupo(QStringLiteral("/ideCarreira"));
}

void TEvtTabCarreira::GerarDadosCarreira() {
    const TDadosCarreira& d = InfoCarreira.dadosCarreira;
    Gerador.wGrupo(QStringLiteral("dadosCarreira"));
    campo(tcStr, QStringLiteral("dscCarreira"), 1, 100, 1, d.dscCarreira);
    campo(tcStr, QStringLiteral("leiCarr"), 1, 12, 0, d.leiCarr);
    campo(tcDat, QStringLiteral("dtLeiCarr"), 10, 10, 1, d.dtLeiCarr);
    campo(tcInt, QStringLiteral("sitCarr"), 1, 1, 1, TpSitCargoToStr(d.sitCarr));
    Gerador.wGrupo(QStringLiteral("/dadosCarreira"));
}

bool TEvtTabCarreira::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabCarreira"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("ideCarreira");
    InfoCarreira.ideCarreira.codCarreira = ini.texto(s, QStringLiteral("codCarreira"));
    InfoCarreira.ideCarreira.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    InfoCarreira.ideCarreira.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    // For an exclusion the data sections are not even read, matching what GerarXML writes.
    if (ModoLancamento != mlExclusao) {
        TDadosCarreira& d = InfoCarreira.dadosCarreira;
        s = QStringLiteral("dadosCarreira");
        d.dscCarreira = ini.texto(s, QStringLiteral("dscCarreira"));
        d.leiCarr = ini.texto(s, QStringLiteral("leiCarr"));
        d.dtLeiCarr = ini.data(s, QStringLiteral("dtleiCarr"));
        d.sitCarr = ini.codigo(StrToTpSitCargo, s, QStringLiteral("sitCarr"), QStringLiteral("1"));
        // Passed as a lambda so that NovaValidade(), which creates the period, runs only if the
        // reader asks for it.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return InfoCarreira.NovaValidade(); });
    }
    GerarXML();
    return true;
}
