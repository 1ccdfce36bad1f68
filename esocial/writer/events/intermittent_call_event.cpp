/*
 * Writes and reads the event that calls an intermittent worker for a period. LerArqIni copies the
 * sections of an INI text into the event's members and then calls GerarXML, which turns the same
 * members into the evtConvInterm document. A caller can also fill the members itself and call
 * GerarXML alone. The members are the one link between the two methods, so a field added to the
 * event needs a line in both.
 */
#include "esocial/writer/events/intermittent_call_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtConvInterm::GerarXML() {
    return gerarDocumento(QStringLiteral("evtConvInterm"), schevtConvInterm, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        GerarIdeVinculo(IdeVinculo);
        const TInfoConvInterm& info = InfoConvInterm;
        // A name opens a group and the same name with a leading slash closes it. The calls have to
        // stay paired, with jornada and localTrab closed before infoConvInterm.
        Gerador.wGrupo(QStringLiteral("infoConvInterm"));
        campo(tcStr, QStringLiteral("codConv"), 1, 30, 1, info.codConv);
        campo(tcDat, QStringLiteral("dtInicio"), 10, 10, 1, info.dtInicio);
        campo(tcDat, QStringLiteral("dtFim"), 10, 10, 1, info.dtFim);
        // The planned payment date belongs to the layout from 02_04_02.
        if (VersaoDF != ve02_04_01) campo(tcDat, QStringLiteral("dtPrevPgto"), 10, 10, 1, info.dtPrevPgto);
        Gerador.wGrupo(QStringLiteral("jornada"));
        campo(tcStr, QStringLiteral("codHorContrat"), 1, 30, 0, info.jornada.codHorContrat);
        campo(tcStr, QStringLiteral("dscJornada"), 1, 999, 0, info.jornada.dscJornada);
        Gerador.wGrupo(QStringLiteral("/jornada"));
        Gerador.wGrupo(QStringLiteral("localTrab"));
        campo(tcStr, QStringLiteral("indLocal"), 1, 1, 1, info.localTrab.indLocal);
        GerarLocalTrabInterm(info.localTrab.localTrabInterm);
        Gerador.wGrupo(QStringLiteral("/localTrab"));
        Gerador.wGrupo(QStringLiteral("/infoConvInterm"));
    });
}

bool TEvtConvInterm::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k) { return ini.texto(s, QString::fromLatin1(k)); };
    LerIdentificacaoEventoIni(ini, QStringLiteral("evtConvInterm"), IdeEvento, IdeEmpregador);
    LerIdeVinculoIni(ini, IdeVinculo);
    QString s;

    TInfoConvInterm& info = InfoConvInterm;
    s = QStringLiteral("infoConvInterm");
    info.codConv = t(s, "codConv");
    info.dtInicio = ini.data(s, QStringLiteral("dtInicio"));
    info.dtFim = ini.data(s, QStringLiteral("dtFim"));
    // Read whatever the layout version; GerarXML decides whether the date is written.
    info.dtPrevPgto = ini.data(s, QStringLiteral("dtPrevPgto"));
    s = QStringLiteral("jornada");
    info.jornada.codHorContrat = t(s, "codHorContrat");
    info.jornada.dscJornada = t(s, "dscJornada");
    info.localTrab.indLocal = t(QStringLiteral("localTrab"), "indLocal");
    s = QStringLiteral("localTrabInterm");
    // tpLograd decides for the whole address: with it empty, a section that has just dscLograd and
    // cep is skipped, and localTrabInterm stays as it was.
    if (!t(s, "tpLograd").isEmpty()) {
        TBrasil& local = info.localTrab.localTrabInterm;
        local.TpLograd = t(s, "tpLograd");
        local.DscLograd = t(s, "dscLograd");
        local.NrLograd = t(s, "nrLograd");
        local.Complemento = t(s, "complem");
        local.Bairro = t(s, "bairro");
        local.Cep = t(s, "cep");
        local.CodMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
        local.UF = ini.codigo(StrToTpuf, s, QStringLiteral("uf"), QStringLiteral("SP"));
    }

    GerarXML();
    return true;
}
