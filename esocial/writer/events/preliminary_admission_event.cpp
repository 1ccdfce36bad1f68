#include "esocial/writer/events/preliminary_admission_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtAdmPrelim::GerarXML() {
    return gerarDocumento(QStringLiteral("evtAdmPrelim"), schevtAdmPrelim, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        Gerador.wGrupo(QStringLiteral("infoRegPrelim"));
        campo(tcStr, QStringLiteral("cpfTrab"), 11, 11, 1, InfoRegPrelim.cpfTrab);
        campo(tcDat, QStringLiteral("dtNascto"), 10, 10, 1, InfoRegPrelim.dtNascto);
        campo(tcDat, QStringLiteral("dtAdm"), 10, 10, 1, InfoRegPrelim.dtAdm);
        Gerador.wGrupo(QStringLiteral("/infoRegPrelim"));
    });
}

bool TEvtAdmPrelim::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    QString s = QStringLiteral("evtAdmPrelim");
    Id = ini.texto(s, QStringLiteral("Id"));
    Sequencial = ini.inteiro(s, QStringLiteral("Sequencial"), 0);

    // An indRetif given here is not read: the event has none.
    s = QStringLiteral("ideEvento");
    IdeEvento.TpAmb = ini.codigo(StrToTpTpAmb, s, QStringLiteral("tpAmb"), QStringLiteral("1"));
    IdeEvento.ProcEmi = ini.codigo(StrToTpProcEmi, s, QStringLiteral("procEmi"), QStringLiteral("1"));
    IdeEvento.VerProc = ini.texto(s, QStringLiteral("verProc"));

    s = QStringLiteral("ideEmpregador");
    carregarComponenteDoIni(IdeEmpregador);
    IdeEmpregador.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
    IdeEmpregador.NrInsc = ini.texto(s, QStringLiteral("nrInsc"));

    s = QStringLiteral("infoRegPrelim");
    InfoRegPrelim.cpfTrab = ini.texto(s, QStringLiteral("cpfTrab"));
    InfoRegPrelim.dtNascto = ini.data(s, QStringLiteral("dtNascto"));
    InfoRegPrelim.dtAdm = ini.data(s, QStringLiteral("dtAdm"));

    GerarXML();
    return true;
}
