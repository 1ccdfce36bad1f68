/*
 * Writes and reads the table entry for one work environment, with ModoLancamento steering both
 * directions. The key of the entry, its code and validity, is handled in every mode, while the
 * description and risk factors are skipped for a deletion. A new validity period is written for a
 * change alone. LerArqIni learns the mode first, fills infoAmbiente accordingly and then calls
 * GerarXML.
 */
#include "esocial/writer/events/work_environments_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabAmbiente::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTabAmbiente"), schevtTabAmbiente, ideEmpregador.NrInsc, [this] {
        GerarIdeEvento(ideEvento);
        GerarIdeEmpregador(ideEmpregador);
        Gerador.wGrupo(QStringLiteral("infoAmbiente"));
        // The opening and the closing call wrap the entry according to the mode, so both must be
        // given the same ModoLancamento.
        GerarModoAbertura(ModoLancamento);
        const TIdeAmbiente& ide = infoAmbiente.ideAmbiente;
        Gerador.wGrupo(QStringLiteral("ideAmbiente"));
        campo(tcStr, QStringLiteral("codAmb"), 1, 30, 1, ide.codAmb);
        // Validity is a year and month in seven characters, such as 2018-01.
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideAmbiente"));
        // A deletion needs no more than the key written above. Skipping the block also avoids
        // asking for dadosAmbiente() on an entry that has none.
        if (ModoLancamento != mlExclusao) {
            const TDadosAmbiente& d = infoAmbiente.dadosAmbiente();
            Gerador.wGrupo(QStringLiteral("dadosAmbiente"));
            campo(tcStr, QStringLiteral("dscAmb"), 1, 999, 1, d.dscAmb);
            campo(tcStr, QStringLiteral("localAmb"), 1, 1, 1, TpLocalAmbToStr(d.localAmb));
            campo(tcStr, QStringLiteral("tpInsc"), 1, 1, 1, TpTpInscAmbTabToStr(d.tpInsc));
            campo(tcStr, QStringLiteral("nrInsc"), 1, 15, 1, d.nrInsc);
            for (int i = 0; i < d.fatorRisco.Count(); ++i) {
                Gerador.wGrupo(QStringLiteral("fatorRisco"));
                campo(tcStr, QStringLiteral("codFatRis"), 1, 10, 1, d.fatorRisco.Items(i).codFatRis);
                Gerador.wGrupo(QStringLiteral("/fatorRisco"));
            }
            alertaLista(QStringLiteral("fatorRisco"), d.fatorRisco.Count(), 999, QStringLiteral("Lista de Fator de Risco"));
            Gerador.wGrupo(QStringLiteral("/dadosAmbiente"));
            // Being set is not enough: a new validity left in an entry that is sent as an
            // inclusion is not written.
            if (ModoLancamento == mlAlteracao && infoAmbiente.novaValidadeInst())
                GerarIdePeriodo(infoAmbiente.novaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoAmbiente"));
    });
}

bool TEvtTabAmbiente::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // The mode has to be known before anything else is read, because it decides below whether the
    // details are read.
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabAmbiente"), ideEvento, ideEmpregador);
    QString s = QStringLiteral("ideAmbiente");
    TIdeAmbiente& ide = infoAmbiente.ideAmbiente;
    ide.codAmb = ini.texto(s, QStringLiteral("codAmb"));
    ide.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    ide.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    if (ModoLancamento != mlExclusao) {
        TDadosAmbiente& d = infoAmbiente.dadosAmbiente();
        s = QStringLiteral("dadosAmbiente");
        d.dscAmb = ini.texto(s, QStringLiteral("dscAmb"));
        d.localAmb = ini.codigo(StrToTpLocalAmb, s, QStringLiteral("localAmb"), QStringLiteral("1"));
        d.tpInsc = ini.codigo(StrToTpTpInscAmbTab, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
        d.nrInsc = ini.texto(s, QStringLiteral("nrInsc"));
        // Three digits for the section number go with the limit of 999 risk factors checked in
        // GerarXML.
        ini.lista(QStringLiteral("fatorRisco"), QStringLiteral("codFatRis"), 3, [&](const QString& secao) {
            d.fatorRisco.Add().codFatRis = ini.texto(secao, QStringLiteral("codFatRis"));
        });
        // The period is passed as a function, so novaValidade() is called when LerNovaValidadeIni
        // asks for it. Passing the reference itself would fetch the period in each mode that gets
        // here, and novaValidadeInst() is what GerarXML relies on.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return infoAmbiente.novaValidade(); });
    }
    GerarXML();
    return true;
}
