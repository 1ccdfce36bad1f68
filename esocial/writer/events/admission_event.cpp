#include "esocial/writer/events/admission_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TEvtAdmissao::GerarXML() {
    return gerarDocumento(QStringLiteral("evtAdmissao"), schevtAdmissao, IdeEmpregador.NrInsc, [this] {
        GerarIdeEvento2(IdeEvento);
        GerarIdeEmpregador(IdeEmpregador);
        // The contract's category decides whether the NIS may be left out (901, 903, 904).
        GerarTrabalhador(Trabalhador, QStringLiteral("trabalhador"), 2, Vinculo.InfoContrato.CodCateg);
        GerarVinculo(Vinculo, 2);
    });
}

bool TEvtAdmissao::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    auto t = [&ini](const QString& s, const char* k, const QString& padrao = {}) {
        return ini.texto(s, QString::fromLatin1(k), padrao);
    };
    auto d = [&ini](const QString& s, const char* k) { return ini.data(s, QString::fromLatin1(k)); };
    auto sn = [&ini](const QString& s, const char* k, const char* padrao = "S") {
        return ini.codigo(StrToTpSimNao, s, QString::fromLatin1(k), QString::fromLatin1(padrao));
    };
    const QString SP = QStringLiteral("SP");

    QString s = QStringLiteral("evtAdmissao");
    Id = t(s, "Id");
    Sequencial = ini.inteiro(s, QStringLiteral("Sequencial"), 0);

    s = QStringLiteral("ideEvento");
    IdeEvento.indRetif = ini.codigo(StrToTpIndRetificacao, s, QStringLiteral("indRetif"), QStringLiteral("1"));
    IdeEvento.NrRecibo = t(s, "nrRecibo");
    IdeEvento.TpAmb = ini.codigo(StrToTpTpAmb, s, QStringLiteral("tpAmb"), QStringLiteral("1"));
    IdeEvento.ProcEmi = ini.codigo(StrToTpProcEmi, s, QStringLiteral("procEmi"), QStringLiteral("1"));
    IdeEvento.VerProc = t(s, "verProc");

    s = QStringLiteral("ideEmpregador");
    carregarComponenteDoIni(IdeEmpregador);
    IdeEmpregador.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
    IdeEmpregador.NrInsc = t(s, "nrInsc");

    LerTrabalhadorIni(ini, QStringLiteral("trabalhador"), Trabalhador, true);

    TVinculo& v = Vinculo;
    s = QStringLiteral("vinculo");
    v.Matricula = t(s, "matricula");
    v.TpRegTrab = ini.codigo(StrToTpTpRegTrab, s, QStringLiteral("tpRegTrab"), QStringLiteral("1"));
    v.TpRegPrev = ini.codigo(StrToTpTpRegPrev, s, QStringLiteral("tpRegPrev"), QStringLiteral("1"));
    v.NrRecInfPrelim = t(s, "nrRecInfPrelim");
    v.cadIni = sn(s, "cadIni");

    TInfoCeletista& cel = v.InfoRegimeTrab.InfoCeletista;
    s = QStringLiteral("infoCeletista");
    if (!t(s, "dtAdm").isEmpty()) {
        cel.DtAdm = d(s, "dtAdm");
        cel.TpAdmissao = ini.codigo(StrToTpTpAdmissao, s, QStringLiteral("tpAdmissao"), QStringLiteral("1"));
        cel.IndAdmissao = ini.codigo(StrToTpTpIndAdmissao, s, QStringLiteral("indAdmissao"), QStringLiteral("1"));
        cel.TpRegJor = ini.codigo(StrToTpTpRegJor, s, QStringLiteral("tpRegJor"), QStringLiteral("1"));
        cel.NatAtividade = ini.codigo(StrToTpNatAtividade, s, QStringLiteral("natAtividade"), QStringLiteral("1"));
        cel.dtBase = ini.inteiro(s, QStringLiteral("dtBase"), 0);
        cel.cnpjSindCategProf = t(s, "cnpjSindCategProf");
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
    s = QStringLiteral("ideEstabVinc");
    if (!t(s, "tpInsc").isEmpty()) {
        temp.IdeTomadorServ.ideEstabVinc.TpInsc =
            ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
        temp.IdeTomadorServ.ideEstabVinc.NrInsc = t(s, "nrInsc");
    }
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
    if (!t(s, "indProvim").isEmpty()) {
        est.IndProvim = ini.codigo(StrToTpIndProvim, s, QStringLiteral("indProvim"), QStringLiteral("1"));
        est.TpProv = ini.codigo(StrToTpTpProv, s, QStringLiteral("tpProv"), QStringLiteral("1"));
        est.DtNomeacao = d(s, "dtNomeacao");
        est.DtPosse = d(s, "dtPosse");
        est.DtExercicio = d(s, "dtExercicio");
        est.tpPlanRP_ = ini.codigo(StrToTpPlanRP, s, QStringLiteral("tpPlanRP"), QStringLiteral("1"));
        est.infoDecJud.nrProcJud = t(s, "nrProcJud");
    }

    TInfoContrato& ct = v.InfoContrato;
    s = QStringLiteral("infoContrato");
    ct.CodCargo = t(s, "codCargo");
    ct.CodFuncao = t(s, "codFuncao");
    ct.CodCateg = ini.inteiro(s, QStringLiteral("codCateg"), 0);
    ct.codCarreira = t(s, "codCarreira");
    ct.dtIngrCarr = d(s, "dtIngrCarr");
    s = QStringLiteral("remuneracao");
    ct.Remuneracao.VrSalFx = ini.decimal(s, QStringLiteral("vrSalFx"));
    ct.Remuneracao.UndSalFixo = ini.codigo(StrToTpUndSalFixo, s, QStringLiteral("undSalFixo"));
    ct.Remuneracao.DscSalVar = t(s, "dscSalVar");
    s = QStringLiteral("duracao");
    ct.Duracao.TpContr = ini.codigo(StrToTpTpContr, s, QStringLiteral("tpContr"), QStringLiteral("1"));
    ct.Duracao.dtTerm = d(s, "dtTerm");
    ct.Duracao.clauAssec = sn(s, "clauAssec");
    s = QStringLiteral("localTrabGeral");
    if (!t(s, "tpInsc").isEmpty()) {
        ct.LocalTrabalho.LocalTrabGeral.TpInsc = ini.codigo(StrToTpTpInsc, s, QStringLiteral("tpInsc"), QStringLiteral("1"));
        ct.LocalTrabalho.LocalTrabGeral.NrInsc = t(s, "nrInsc");
        ct.LocalTrabalho.LocalTrabGeral.DescComp = t(s, "descComp");
    }
    s = QStringLiteral("localTrabDom");
    if (!t(s, "tpLograd").isEmpty()) {
        TLocalTrabDom& dom = ct.LocalTrabalho.LocalTrabDom;
        dom.TpLograd = t(s, "tpLograd");
        dom.DscLograd = t(s, "dscLograd");
        dom.NrLograd = t(s, "nrLograd");
        dom.Complemento = t(s, "complemento");
        dom.Bairro = t(s, "bairro");
        dom.Cep = t(s, "cep");
        dom.CodMunic = ini.inteiro(s, QStringLiteral("CodMunic"), 0);
        dom.Uf = ini.codigo(StrToTpuf, s, QStringLiteral("uf"), SP);
    }
    s = QStringLiteral("horContratual");
    if (!t(s, "tpJornada").isEmpty()) {
        THorContratual& h = ct.HorContratual;
        h.QtdHrsSem = DecimalExato(qint64(ini.inteiro(s, QStringLiteral("qtdHrsSem"), 0)));
        h.TpJornada = ini.codigo(StrToTpTpJornada, s, QStringLiteral("tpJornada"), QStringLiteral("1"));
        h.DscTpJorn = t(s, "dscTpJorn");
        h.tmpParc = ini.codigo(StrToTpTmpParc, s, QStringLiteral("tmpParc"), QStringLiteral("0"));
        ini.lista(QStringLiteral("horario"), QStringLiteral("dia"), 2, [&](const QString& secao) {
            THorarioCollectionItem& item = h.horario.Add();
            item.Dia = ini.codigo(StrToTpTpDia, secao, QStringLiteral("dia"));
            item.CodHorContrat = t(secao, "codHorContrat");
        });
    }
    ini.lista(QStringLiteral("filiacaoSindical"), QStringLiteral("cnpjSindTrab"), 1, [&](const QString& secao) {
        ct.FiliacaoSindical.Add().CnpjSindTrab = t(secao, "cnpjSindTrab");
    });
    s = QStringLiteral("alvaraJudicial");
    if (!t(s, "nrProcJud").isEmpty()) ct.AlvaraJudicial.NrProcJud = t(s, "nrProcJud");
    ini.lista(QStringLiteral("observacoes"), QStringLiteral("observacao"), 2, [&](const QString& secao) {
        ct.observacoes.Add().observacao = t(secao, "observacao");
    });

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
    if (!t(s, "dtIniAfast").isEmpty()) {
        v.Afastamento.DtIniAfast = d(s, "dtIniAfast");
        v.Afastamento.codMotAfast =
            ini.codigo(StrToTpMotivosAfastamento, s, QStringLiteral("codMotAfast"), QStringLiteral("00"));
    }
    s = QStringLiteral("desligamento");
    if (!t(s, "dtDeslig").isEmpty()) v.Desligamento.DtDeslig = d(s, "dtDeslig");

    GerarXML();
    return true;
}
