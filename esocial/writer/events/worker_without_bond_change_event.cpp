/*
 * Writes and reads a contract change for a worker without an employment bond. The position, pay
 * and internship are optional, and GerarXML decides from their contents whether the group around
 * them is opened. The writers and readers of those parts are called as functions of the class
 * itself, and LerArqIni ends by calling GerarXML.
 */
#include "esocial/writer/events/worker_without_bond_change_event.h"

#include "esocial/writer/core/esocial_component.h"

namespace s2306 {

bool TEvtTSVAltContr::GerarXML() {
    return gerarDocumento(QStringLiteral("evtTSVAltContr"), schevtTSVAltContr, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeTrabSemVinculo(IdeTrabSemVinc);

        const TinfoTSVAlteracao& a = infoTSVAlteracao;
        Gerador.wGrupo(QStringLiteral("infoTSVAlteracao"));
        campo(tcDat, QStringLiteral("dtAlteracao"), 10, 10, 1, a.dtAlteracao);
        // The nature of the activity needs both a category that has one and a value that was set.
        if (!categoriasemnatureza(IdeTrabSemVinc.codCateg) && a.natAtividade != navNaoInformar)
            campo(tcStr, QStringLiteral("natAtividade"), 1, 1, 0, TpNatAtividadeToStr(a.natAtividade));
        const TinfoComplementares& c = a.infoComplementares;
        // Kept in a variable because pay helps to open the group and also decides whether its own
        // part is written.
        const bool comremuneracao = acimadezero(c.Remuneracao.VrSalFx);
        // Any one of the three is enough, and with none of them no empty group appears. With a
        // blank codCargo, pay of 0 and a valid dtPrevTerm, the group is opened, the pay is skipped
        // and the internship is written.
        if (!c.cargoFuncao.codCargo.trimmed().isEmpty() || comremuneracao ||
            c.infoEstagiario.dtPrevTerm.isValid()) {
            Gerador.wGrupo(QStringLiteral("infoComplementares"));
            gerarCargoFuncao(c.cargoFuncao);
            if (comremuneracao) gerarRemuneracao(c.Remuneracao);
            gerarInfoEstagiario(c.infoEstagiario);
            Gerador.wGrupo(QStringLiteral("/infoComplementares"));
        }
        Gerador.wGrupo(QStringLiteral("/infoTSVAlteracao"));
    });
}

bool TEvtTSVAltContr::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtTSVAltContr"), IdeEvento, IdeEmpregador);
    LerIdeTrabSemVinculoIni(ini, IdeTrabSemVinc);
    QString s = QStringLiteral("infoTSVAlteracao");
    TinfoTSVAlteracao& a = infoTSVAlteracao;
    a.dtAlteracao = ini.data(s, QStringLiteral("dtAlteracao"));
    a.natAtividade = ini.codigo(StrToTpNatAtividade, s, QStringLiteral("natAtividade"), QStringLiteral("1"));
    s = QStringLiteral("infoComplementares");
    // The function is read along with the position: a codFuncao without a codCargo is ignored.
    if (!ini.texto(s, QStringLiteral("codCargo")).isEmpty()) {
        a.infoComplementares.cargoFuncao.codCargo = ini.texto(s, QStringLiteral("codCargo"));
        a.infoComplementares.cargoFuncao.codFuncao = ini.texto(s, QStringLiteral("codFuncao"));
    }
    lerRemuneracaoIni(ini, a.infoComplementares.Remuneracao);
    lerInfoEstagiarioIni(ini, a.infoComplementares.infoEstagiario);
    GerarXML();
    return true;
}

} // namespace s2306
