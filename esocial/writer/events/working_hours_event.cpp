/*
 * Writes and reads a contractual working-hours entry under one of three launch modes. The mode,
 * taken from the identification when reading, steers both directions: an exclusion carries only
 * the key of the schedule, while the other modes add its data and breaks, and an alteration may
 * add a new validity period. Reading fills the record and then calls the writer, so the mode has
 * to be known before the rest is handled.
 */
#include "esocial/writer/events/working_hours_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabHorTur::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTabHorTur"), schevtTabHorTur, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoHorContratual"));
        // Opens the element of the launch mode; the matching GerarModoFechamento must get the same
        // mode for the tags to pair.
        GerarModoAbertura(ModoLancamento);
        const TideHorContratual& ide = InfoHorContratual.ideHorContratual;
        Gerador.wGrupo(QStringLiteral("ideHorContratual"));
        campo(tcStr, QStringLiteral("codHorContrat"), 1, 30, 1, ide.codHorContrat);
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideHorContratual"));
        // An exclusion names the schedule by code and validity and nothing more.
        if (ModoLancamento != mlExclusao) {
            GerarDadosHorContratual(InfoHorContratual.dadosHorContratual());
            // Inst is asked first, so the new period is only fetched when one is already held.
            if (ModoLancamento == mlAlteracao && InfoHorContratual.novaValidadeInst())
                GerarIdePeriodo(InfoHorContratual.novaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoHorContratual"));
    });
}

void TEvtTabHorTur::GerarDadosHorContratual(const TDadosHorContratual& dados) {
    Gerador.wGrupo(QStringLiteral("dadosHorContratual"));
    campo(tcStr, QStringLiteral("hrEntr"), 4, 4, 1, dados.hrEntr);
    campo(tcStr, QStringLiteral("hrSaida"), 4, 4, 1, dados.hrSaida);
    // Minutes as a plain number without padding: a day of 8 hours, held as 480, is written "480".
    campo(tcStr, QStringLiteral("durJornada"), 1, 4, 1, QString::number(dados.durJornada));
    campo(tcStr, QStringLiteral("perHorFlexivel"), 1, 1, 1, TpSimNaoToStr(dados.perHorFlexivel));
    for (int i = 0; i < dados.horarioIntervalo.Count(); ++i) {
        const THorarioIntervaloCollectionItem& h = dados.horarioIntervalo.Items(i);
        Gerador.wGrupo(QStringLiteral("horarioIntervalo"));
        campo(tcStr, QStringLiteral("tpInterv"), 1, 1, 1, TpTpIntervaloToStr(h.tpInterv));
        campo(tcStr, QStringLiteral("durInterv"), 1, 3, 1, QString::number(h.durInterv));
        // Only a break at fixed hours has a start and an end; for another type the reader may have
        // filled both texts, but they stay out of the XML.
        if (h.tpInterv == tinHorarioFixo) {
            campo(tcStr, QStringLiteral("iniInterv"), 4, 4, 1, h.iniInterv);
            campo(tcStr, QStringLiteral("termInterv"), 4, 4, 1, h.termInterv);
        }
        Gerador.wGrupo(QStringLiteral("/horarioIntervalo"));
    }
    // The check comes after the loop, which has already written every break; the loop itself cuts
    // nothing off.
    alertaLista(QStringLiteral("horarioIntervalo"), dados.horarioIntervalo.Count(), 99,
                QStringLiteral("Lista de Horário de Intervalo"));
    Gerador.wGrupo(QStringLiteral("/dadosHorContratual"));
}

bool TEvtTabHorTur::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabHorTur"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("ideHorContratual");
    TideHorContratual& ide = InfoHorContratual.ideHorContratual;
    ide.codHorContrat = ini.texto(s, QStringLiteral("codHorContrat"));
    ide.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    ide.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    // LerIdentificacaoIni has set the mode by now; for an exclusion the data sections are not
    // read.
    if (ModoLancamento != mlExclusao) {
        TDadosHorContratual& d = InfoHorContratual.dadosHorContratual();
        s = QStringLiteral("dadosHorContratual");
        d.hrEntr = ini.texto(s, QStringLiteral("hrEntr"));
        d.hrSaida = ini.texto(s, QStringLiteral("hrSaida"));
        d.durJornada = ini.inteiro(s, QStringLiteral("durJornada"), 0);
        d.perHorFlexivel = ini.codigo(StrToTpSimNao, s, QStringLiteral("perHorFlexivel"), QStringLiteral("S"));
        ini.lista(QStringLiteral("horarioIntervalo"), QStringLiteral("tpInterv"), 2, [&](const QString& secao) {
            // Appends to the breaks already held, so reading a second text into the same event
            // adds to the list.
            THorarioIntervaloCollectionItem& h = d.horarioIntervalo.Add();
            h.tpInterv = ini.codigo(StrToTpTpIntervalo, secao, QStringLiteral("tpInterv"));
            h.durInterv = ini.inteiro(secao, QStringLiteral("durInterv"), 0);
            h.iniInterv = ini.texto(secao, QStringLiteral("iniInterv"));
            h.termInterv = ini.texto(secao, QStringLiteral("termInterv"));
        });
        // The period is handed over as a function, so it is fetched only if the reader calls it;
        // fetching it here would defeat the Inst test in GerarXML.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return InfoHorContratual.novaValidade(); });
    }
    GerarXML();
    return true;
}
