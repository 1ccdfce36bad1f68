#include "esocial/writer/events/registration_change_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtAltCadastral::GerarXML() {
    return gerarDocumento(QStringLiteral("evtAltCadastral"), schevtAltCadastral, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeTrabalhador(IdeTrabalhador);
        Gerador.wGrupo(QStringLiteral("alteracao"));
        campo(tcDat, QStringLiteral("dtAlteracao"), 10, 10, 1, dtAlteracao);
        GerarTrabalhador(Trabalhador, QStringLiteral("dadosTrabalhador"), 1);
        Gerador.wGrupo(QStringLiteral("/alteracao"));
    });
}

bool TEvtAltCadastral::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    QString s = QStringLiteral("evtAltCadastral");
    Id = ini.texto(s, QStringLiteral("Id"));
    Sequencial = ini.inteiro(s, QStringLiteral("Sequencial"), 0);

    s = QStringLiteral("ideEvento");
    IdeEvento.indRetif = ini.codigo(StrToTpIndRetificacao, s, QStringLiteral("indRetif"), QStringLiteral("1"));
    IdeEvento.NrRecibo = ini.texto(s, QStringLiteral("nrRecibo"));
    IdeEvento.TpAmb = ini.codigo(StrToTpTpAmb, s, QStringLiteral("tpAmb"), QStringLiteral("1"));
    IdeEvento.ProcEmi = ini.codigo(StrToTpProcEmi, s, QStringLiteral("procEmi"), QStringLiteral("1"));
    IdeEvento.VerProc = ini.texto(s, QStringLiteral("verProc"));

    s = QStringLiteral("ideEmpregador");
    carregarComponenteDoIni(IdeEmpregador);
    IdeEmpregador.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
    IdeEmpregador.NrInsc = ini.texto(s, QStringLiteral("nrInsc"));

    IdeTrabalhador.cpfTrab = ini.texto(QStringLiteral("ideTrabalhador"), QStringLiteral("cpfTrab"));
    dtAlteracao = ini.data(QStringLiteral("alteracao"), QStringLiteral("dtAlteracao"));
    // The CPF and the first-job flag of [dadosTrabalhador] are not read: neither belongs to this event.
    LerTrabalhadorIni(ini, QStringLiteral("dadosTrabalhador"), Trabalhador, false);

    GerarXML();
    return true;
}
