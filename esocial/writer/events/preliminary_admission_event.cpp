/*
 * Writes the evtAdmPrelim document and fills it from an INI text. LerArqIni reads the
 * identification, then the three fields of [infoRegPrelim], and passes straight on to GerarXML.
 * There is no launch mode and no optional group, so the infoRegPrelim group is written whatever
 * its fields hold.
 */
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
    // Unlike the table events' reader, this one yields no launch mode to branch on.
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtAdmPrelim"), IdeEvento, IdeEmpregador);
    QString s;

    s = QStringLiteral("infoRegPrelim");
    InfoRegPrelim.cpfTrab = ini.texto(s, QStringLiteral("cpfTrab"));
    InfoRegPrelim.dtNascto = ini.data(s, QStringLiteral("dtNascto"));
    InfoRegPrelim.dtAdm = ini.data(s, QStringLiteral("dtAdm"));

    GerarXML();
    return true;
}
