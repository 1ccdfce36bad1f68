/*
 * Writes the evtAltCadastral document and fills it from an INI text. The worker is identified by
 * the CPF in ideTrabalhador, and the changed data follows in the alteracao group after its date.
 * Reading and writing the personal data is left to the shared worker routines, under the name
 * dadosTrabalhador in both directions.
 */
#include "esocial/writer/events/registration_change_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtAltCadastral::GerarXML() {
    return gerarDocumento(QStringLiteral("evtAltCadastral"), schevtAltCadastral, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeTrabalhador(IdeTrabalhador);
        Gerador.wGrupo(QStringLiteral("alteracao"));
        campo(tcDat, QStringLiteral("dtAlteracao"), 10, 10, 1, dtAlteracao);
        // Has to stay between the opening and closing of alteracao, since the worker's data is
        // nested in that group.
        GerarTrabalhador(Trabalhador, QStringLiteral("dadosTrabalhador"), 1);
        Gerador.wGrupo(QStringLiteral("/alteracao"));
    });
}

bool TEvtAltCadastral::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtAltCadastral"), IdeEvento, IdeEmpregador);
    QString s;

    IdeTrabalhador.cpfTrab = ini.texto(QStringLiteral("ideTrabalhador"), QStringLiteral("cpfTrab"));
    dtAlteracao = ini.data(QStringLiteral("alteracao"), QStringLiteral("dtAlteracao"));
    // The CPF and the first-job flag of [dadosTrabalhador] are not read: neither belongs to this event.
    LerTrabalhadorIni(ini, QStringLiteral("dadosTrabalhador"), Trabalhador, false);

    GerarXML();
    return true;
}
