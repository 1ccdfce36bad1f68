/*
 * Writes the admission event as XML and fills the same event from INI text. Both directions meet
 * in the public fields: LerArqIni parses the text, stores worker, bond, regime and contract in
 * them, then calls GerarXML, which reads nothing but those fields. A caller may therefore also set
 * the fields by hand and call GerarXML alone. The shared readers and writers for worker, bond and
 * contract come from the base class, while the sections peculiar to an admission are read here. An
 * optional section is recognised by one key, and when that key is empty the fields behind it are
 * left as they were.
 */
#include "esocial/writer/events/admission_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtAdmissao::GerarXML() {
    return gerarDocumento(QStringLiteral("evtAdmissao"), schevtAdmissao, IdeEmpregador.NrInsc, [this] {
        // The calls below fix the order of the groups in the document: event, employer, worker,
        // bond. Moving one moves its XML group as well.
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        // The contract's category decides whether the NIS may be left out (901, 903, 904).
        GerarTrabalhador(Trabalhador, QStringLiteral("trabalhador"), 2, Vinculo.InfoContrato.CodCateg);
        // The admission passes 2 here and to GerarTrabalhador, whereas the contract change passes
        // 3 to GerarVinculo, so the number has to stay in step with the event.
        GerarVinculo(Vinculo, 2);
    });
}

bool TEvtAdmissao::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // These helpers capture ini by reference and take the section first and the key second, so
    // they must not outlive this call.
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };
    // Yes/no keys fall back to S, so a missing cadIni is converted as if the text had said S.
    auto sn = [&ini](const QString& s, const char* k, const char* padrao = "S") {
        return ini.codigo(StrToTpSimNao, s, QString::fromLatin1(k), QString::fromLatin1(padrao));
    };

    LerIdentificacaoEventoIni(ini, QStringLiteral("evtAdmissao"), IdeEvento, IdeEmpregador);
    QString s;

    LerTrabalhadorIni(ini, QStringLiteral("trabalhador"), Trabalhador, true);

    TVinculo& v = Vinculo;
    s = QStringLiteral("vinculo");
    v.Matricula = t(s, "matricula");
    v.TpRegTrab = ini.codigo(StrToTpTpRegTrab, s, QStringLiteral("tpRegTrab"), QStringLiteral("1"));
    v.TpRegPrev = ini.codigo(StrToTpTpRegPrev, s, QStringLiteral("tpRegPrev"), QStringLiteral("1"));
    v.NrRecInfPrelim = t(s, "nrRecInfPrelim");
    v.cadIni = sn(s, "cadIni");

    // cel, and temp further down, are references into Vinculo, so assigning to them fills the
    // event directly and nothing has to be copied back.
    TInfoCeletista& cel = v.InfoRegimeTrab.InfoCeletista;
    s = QStringLiteral("infoCeletista");
    // dtAdm stands for the whole group. Without it neither the other infoCeletista keys nor the
    // FGTS section are looked at.
    if (!t(s, "dtAdm").isEmpty()) {
        cel.DtAdm = d(s, "dtAdm");
        cel.TpAdmissao = ini.codigo(StrToTpTpAdmissao, s, QStringLiteral("tpAdmissao"), QStringLiteral("1"));
        cel.IndAdmissao = ini.codigo(StrToTpTpIndAdmissao, s, QStringLiteral("indAdmissao"), QStringLiteral("1"));
        cel.TpRegJor = ini.codigo(StrToTpTpRegJor, s, QStringLiteral("tpRegJor"), QStringLiteral("1"));
        cel.NatAtividade = ini.codigo(StrToTpNatAtividade, s, QStringLiteral("natAtividade"), QStringLiteral("1"));
        cel.dtBase = ini.inteiro(s, QStringLiteral("dtBase"), 0);
        cel.cnpjSindCategProf = t(s, "cnpjSindCategProf");
        // s moves on to another section in the middle of the block, so a key of infoCeletista
        // added below this line would be looked up in FGTS.
        s = QStringLiteral("FGTS");
        cel.FGTS.OpcFGTS = ini.codigo(StrToTpOpcFGTS, s, QStringLiteral("opcFGTS"), QStringLiteral("1"));
        cel.FGTS.DtOpcFGTS = d(s, "dtOpcFGTS");
    }
    TTrabTemporario& temp = cel.TrabTemporario;
    s = QStringLiteral("trabTemporario");
    if (!t(s, "hipLeg").isEmpty()) {
        temp.hipLeg = ini.inteiro(s, QStringLiteral("hipLeg"), 1);
        temp.justContr = t(s, "justContr");
        temp.tpinclContr = ini.codigo(StrToTpInclContr, s, QStringLiteral("tpInclContr"));
        s = QStringLiteral("ideTomadorServ");
        temp.IdeTomadorServ.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
        temp.IdeTomadorServ.NrInsc = t(s, "nrInsc");
    }
    // Tested on its own, outside the trabTemporario block, so an establishment is stored even when
    // hipLeg is empty.
    s = QStringLiteral("ideEstabVinc");
    if (!t(s, "tpInsc").isEmpty()) {
        temp.IdeTomadorServ.ideEstabVinc.TpInsc =
            ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
        temp.IdeTomadorServ.ideEstabVinc.NrInsc = t(s, "nrInsc");
    }
    // The callback gets the name of one section at a time and appends one replaced worker for it.
    // Two such sections give two entries, in the order in which lista reports them.
    ini.lista(QStringLiteral("ideTrabSubstituido"), QStringLiteral("cpfTrabSubst"), 1, [&](const QString& secao) {
        temp.IdeTrabSubstituido.Add().CpfTrabSubst = t(secao, "cpfTrabSubst");
    });
    s = QStringLiteral("aprend");
    if (!t(s, "tpInsc").isEmpty()) {
        cel.aprend.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
        cel.aprend.NrInsc = t(s, "nrInsc");
    }

    TInfoEstatutario& est = v.InfoRegimeTrab.InfoEstatutario;
    s = QStringLiteral("infoEstatutario");
    // indProvim decides for the statutory regime as dtAdm does for infoCeletista. The two tests
    // are independent, so a text giving both keys fills both groups.
    if (!t(s, "indProvim").isEmpty()) {
        est.IndProvim = ini.codigo(StrToTpIndProvim, s, QStringLiteral("indProvim"), QStringLiteral("1"));
        est.TpProv = ini.codigo(StrToTpTpProv, s, QStringLiteral("tpProv"), QStringLiteral("1"));
        est.DtNomeacao = d(s, "dtNomeacao");
        est.DtPosse = d(s, "dtPosse");
        est.DtExercicio = d(s, "dtExercicio");
        est.tpPlanRP_ = ini.codigo(StrToTpPlanRP, s, QStringLiteral("tpPlanRP"), QStringLiteral("1"));
        est.infoDecJud.nrProcJud = t(s, "nrProcJud");
    }

    // The contract change calls the same reader with false. The flag separates the two events'
    // ways of reading a contract.
    LerInfoContratoIni(ini, v.InfoContrato, true);

    s = QStringLiteral("sucessaoVinc");
    if (!t(s, "cnpjEmpregAnt").isEmpty()) {
        v.SucessaoVinc.cnpjEmpregAnt = t(s, "cnpjEmpregAnt");
        v.SucessaoVinc.MatricAnt = t(s, "matricAnt");
        v.SucessaoVinc.dtTransf = d(s, "dtTransf");
        v.SucessaoVinc.Observacao = t(s, "observacao");
    }
    s = QStringLiteral("transfDom");
    if (!t(s, "cpfSubstituido").isEmpty()) {
        v.transfDom.cpfSubstituido = t(s, "cpfSubstituido");
        v.transfDom.matricAnt = t(s, "matricAnt");
        v.transfDom.dtTransf = d(s, "dtTransf");
    }
    s = QStringLiteral("afastamento");
    // The start date decides, not the reason: a codMotAfast without dtIniAfast is ignored, and a
    // date without a reason takes code 00.
    if (!t(s, "dtIniAfast").isEmpty()) {
        v.Afastamento.DtIniAfast = d(s, "dtIniAfast");
        v.Afastamento.codMotAfast =
            ini.codigo(StrToTpMotivosAfastamento, s, QStringLiteral("codMotAfast"), QStringLiteral("00"));
    }
    s = QStringLiteral("desligamento");
    if (!t(s, "dtDeslig").isEmpty()) v.Desligamento.DtDeslig = d(s, "dtDeslig");

    // Has to come last, since the XML is built from the fields filled above.
    GerarXML();
    return true;
}
