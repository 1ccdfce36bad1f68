/*
 * Writes one function of the employer's table as an XML document and reads it from INI text.
 * ModoLancamento steers both directions: it goes to the calls that open and close the inner group,
 * and an exclusion carries the key alone. Reading sets the mode first, fills the fields and then
 * generates.
 */
#include "esocial/writer/events/functions_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtTabFuncao::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTabFuncao"), schevtTabFuncao, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoFuncao"));
        GerarModoAbertura(ModoLancamento);
        const TIdeFuncao& ide = InfoFuncao.IdeFuncao;
        Gerador.wGrupo(QStringLiteral("ideFuncao"));
        campo(tcStr, QStringLiteral("codFuncao"), 1, 30, 1, ide.codFuncao);
        campo(tcStr, QStringLiteral("iniValid"), 7, 7, 1, ide.iniValid);
        campo(tcStr, QStringLiteral("fimValid"), 7, 7, 0, ide.fimValid);
        Gerador.wGrupo(QStringLiteral("/ideFuncao"));
        // For an exclusion the key above is enough: codFuncao with its validity.
        if (ModoLancamento != mlExclusao) {
            const TDadosFuncao& d = InfoFuncao.DadosFuncao();
            Gerador.wGrupo(QStringLiteral("dadosFuncao"));
            campo(tcStr, QStringLiteral("dscFuncao"), 1, 100, 1, d.dscFuncao);
            campo(tcStr, QStringLiteral("codCBO"), 1, 6, 1, d.codCBO);
            Gerador.wGrupo(QStringLiteral("/dadosFuncao"));
            // Existence is tested before NovaValidade() is called, so an absent group is never
            // asked for. An inclusion writes no novaValidade even if one is held.
            if (ModoLancamento == mlAlteracao && InfoFuncao.novaValidadeInst())
                GerarIdePeriodo(InfoFuncao.NovaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoFuncao"));
    });
}

bool TEvtTabFuncao::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // The mode must be known before the rest is read, since it decides below whether dadosFuncao
    // is looked at.
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtTabFuncao"), IdeEvento, IdeEmpregador);
    QString s = QStringLiteral("ideFuncao");
    InfoFuncao.IdeFuncao.codFuncao = ini.texto(s, QStringLiteral("codFuncao"));
    InfoFuncao.IdeFuncao.iniValid = ini.texto(s, QStringLiteral("iniValid"));
    InfoFuncao.IdeFuncao.fimValid = ini.texto(s, QStringLiteral("fimValid"));

    if (ModoLancamento != mlExclusao) {
        s = QStringLiteral("dadosFuncao");
        InfoFuncao.DadosFuncao().dscFuncao = ini.texto(s, QStringLiteral("dscFuncao"));
        InfoFuncao.DadosFuncao().codCBO = ini.texto(s, QStringLiteral("codCBO"), QStringLiteral("1"));
        // The lambda puts off NovaValidade() until the helper asks for the group; passing it does
        // not touch the group.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return InfoFuncao.NovaValidade(); });
    }
    GerarXML();
    return true;
}
