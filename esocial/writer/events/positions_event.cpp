/*
 * Writes the evtTabCargo document from the event's fields, and fills those fields from an INI
 * text. LerArqIni starts with the identification, which yields ModoLancamento, and that mode then
 * decides how much more is read. It ends by calling GerarXML, which applies the same mode to the
 * output. Both directions skip the position's data for an exclusion, and both treat cargoPublico
 * and novaValidade as groups that may be absent.
 */
#include "esocial/writer/events/positions_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabCargo::GerarXML() {
    // The body is a lambda that gerarDocumento receives with the event name, the schema and the
    // employer's NrInsc, so IdeEmpregador must be filled before the call.
    return gerarDocumento(QStringLiteral("evtTabCargo"), schevtTabCargo, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoCargo"));
        GerarModoAbertura(ModoLancamento);
        const TIdeCargo& ide = InfoCargo.IdeCargo;
        Gerador.wGrupo(QStringLiteral("ideCargo"));
        campo(tcStr, QStringLiteral("codCargo"), 1, 30, 1, ide.CodCargo);
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideCargo"));
        // An exclusion is identified by ideCargo alone, so neither the data nor a new validity
        // follows it.
        if (ModoLancamento != mlExclusao) {
            TDadosCargo& dados = InfoCargo.DadosCargo();
            Gerador.wGrupo(QStringLiteral("dadosCargo"));
            campo(tcStr, QStringLiteral("nmCargo"), 1, 100, 1, dados.nmCargo);
            campo(tcStr, QStringLiteral("codCBO"), 1, 6, 1, dados.codCBO);
            // Presence is asked before cargoPublico() is called, because the accessor also serves
            // LerArqIni for filling a group that nothing has set yet.
            if (dados.cargoPublicInst()) {
                const TCargoPublico& pub = dados.cargoPublico();
                Gerador.wGrupo(QStringLiteral("cargoPublico"));
                campo(tcStr, QStringLiteral("acumCargo"), 1, 1, 1, TpAcumCargoToStr(pub.acumCargo));
                campo(tcStr, QStringLiteral("contagemEsp"), 1, 1, 1, TpContagemEspToStr(pub.contagemEsp));
                campo(tcStr, QStringLiteral("dedicExcl"), 1, 1, 1, TpSimNaoToStr(pub.dedicExcl));
                Gerador.wGrupo(QStringLiteral("leiCargo"));
                campo(tcStr, QStringLiteral("nrLei"), 1, 12, 1, pub.leiCargo.nrLei);
                campo(tcDat, QStringLiteral("dtLei"), 10, 10, 1, pub.leiCargo.dtLei);
                campo(tcStr, QStringLiteral("sitCargo"), 1, 1, 1, TpSitCargoToStr(pub.leiCargo.sitCargo));
                Gerador.wGrupo(QStringLiteral("/leiCargo"));
                Gerador.wGrupo(QStringLiteral("/cargoPublico"));
            }
            Gerador.wGrupo(QStringLiteral("/dadosCargo"));
            // A new validity counts only for an alteration; one left in the event during an
            // inclusion is not written.
            if (ModoLancamento == mlAlteracao && InfoCargo.novaValidadeInst())
                GerarIdePeriodo(InfoCargo.NovaValidade(), QStringLiteral("novaValidade"));
        }
        // Takes the same mode as GerarModoAbertura above, so that the group closed is the one
        // opened.
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoCargo"));
    });
}

bool TEvtTabCargo::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // Must come first: the mode it returns steers the branch below.
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabCargo"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("ideCargo");
    InfoCargo.IdeCargo.CodCargo = ini.texto(s, QStringLiteral("codCargo"));
    InfoCargo.IdeCargo.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    InfoCargo.IdeCargo.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    if (ModoLancamento != mlExclusao) {
        TDadosCargo& d = InfoCargo.DadosCargo();
        s = QStringLiteral("dadosCargo");
        d.nmCargo = ini.texto(s, QStringLiteral("nmCargo"));
        d.codCBO = ini.texto(s, QStringLiteral("codCBO"), QStringLiteral("1"));

        s = QStringLiteral("cargoPublico");
        // acumCargo decides whether the group exists. A [cargoPublico] with only dedicExcl filled
        // is passed over, together with [leiCargo].
        if (!ini.texto(s, QStringLiteral("acumCargo")).isEmpty()) {
            TCargoPublico& p = d.cargoPublico();
            p.acumCargo = ini.codigo(StrToTpAcumCargo, s, QStringLiteral("acumCargo"), QStringLiteral("1"));
            p.contagemEsp = ini.codigo(StrToTpContagemEsp, s, QStringLiteral("contagemEsp"), QStringLiteral("1"));
            p.dedicExcl = ini.codigo(StrToTpSimNao, s, QStringLiteral("dedicExcl"), QStringLiteral("S"));
            s = QStringLiteral("leiCargo");
            p.leiCargo.nrLei = ini.texto(s, QStringLiteral("nrLei"));
            p.leiCargo.dtLei = ini.data(s, QStringLiteral("dtLei"));
            p.leiCargo.sitCargo = ini.codigo(StrToTpSitCargo, s, QStringLiteral("sitCargo"), QStringLiteral("1"));
        }

        // The lambda puts off the NovaValidade() call until the reader wants the group. Without
        // the explicit reference return type it would hand back a copy instead of the event's own
        // period.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return InfoCargo.NovaValidade(); });
    }
    GerarXML();
    return true;
}
