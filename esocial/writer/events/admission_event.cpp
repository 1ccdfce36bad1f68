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

    TTrabalhador& tr = Trabalhador;
    s = QStringLiteral("trabalhador");
    tr.CpfTrab = t(s, "cpfTrab");
    tr.NisTrab = t(s, "nisTrab");
    tr.NmTrab = t(s, "nmTrab");
    tr.Sexo = t(s, "sexo");
    tr.RacaCor = ini.inteiro(s, QStringLiteral("racaCor"), 1);
    tr.EstCiv = ini.inteiro(s, QStringLiteral("estCiv"), 1);
    tr.GrauInstr = t(s, "grauInstr", QStringLiteral("01"));
    tr.IndPriEmpr = sn(s, "indPriEmpr");
    tr.nmSoc = t(s, "nmSoc");

    s = QStringLiteral("nascimento");
    tr.Nascimento.dtNascto = d(s, "dtNascto");
    tr.Nascimento.codMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
    tr.Nascimento.UF = t(s, "uf", SP);
    tr.Nascimento.PaisNascto = t(s, "paisNascto");
    tr.Nascimento.PaisNac = t(s, "paisNac");
    tr.Nascimento.NmMae = t(s, "nmMae");
    tr.Nascimento.NmPai = t(s, "nmPai");

    TDocumentos& doc = tr.Documentos;
    s = QStringLiteral("CTPS");
    if (!t(s, "nrCtps").isEmpty()) {
        doc.CTPS.NrCtps = t(s, "nrCtps");
        doc.CTPS.SerieCtps = t(s, "serieCtps");
        doc.CTPS.UfCtps = t(s, "ufCtps", SP);
    }
    s = QStringLiteral("RIC");
    if (!t(s, "nrRic").isEmpty()) {
        doc.RIC.NrRic = t(s, "nrRic");
        doc.RIC.OrgaoEmissor = t(s, "orgaoEmissor");
        doc.RIC.DtExped = d(s, "dtExped");
    }
    s = QStringLiteral("RG");
    if (!t(s, "nrRg").isEmpty()) {
        doc.RG.NrRg = t(s, "nrRg");
        doc.RG.OrgaoEmissor = t(s, "orgaoEmissor");
        doc.RG.DtExped = d(s, "dtExped");
    }
    s = QStringLiteral("RNE");
    if (!t(s, "nrRne").isEmpty()) {
        doc.RNE.NrRne = t(s, "nrRne");
        doc.RNE.OrgaoEmissor = t(s, "orgaoEmissor");
        doc.RNE.DtExped = d(s, "dtExped");
    }
    s = QStringLiteral("OC");
    if (!t(s, "nrOc").isEmpty()) {
        doc.OC.NrOc = t(s, "nrOc");
        doc.OC.OrgaoEmissor = t(s, "orgaoEmissor");
        doc.OC.DtExped = d(s, "dtExped");
        doc.OC.DtValid = d(s, "dtValid");
    }
    s = QStringLiteral("CNH");
    if (!t(s, "nrRegCnh").isEmpty()) {
        doc.CNH.nrRegCnh = t(s, "nrRegCnh");
        doc.CNH.DtExped = d(s, "dtExped");
        doc.CNH.ufCnh = ini.codigo(StrToTpuf, s, QStringLiteral("ufCnh"), SP);
        doc.CNH.DtValid = d(s, "dtValid");
        doc.CNH.dtPriHab = d(s, "dtPriHab");
        doc.CNH.categoriaCnh = ini.codigo(StrToTpCnh, s, QStringLiteral("categoriaCnh"), QStringLiteral("A"));
    }

    s = QStringLiteral("enderecoBrasil");
    if (!t(s, "tpLograd").isEmpty()) {
        TBrasil& b = tr.Endereco.Brasil;
        b.TpLograd = t(s, "tpLograd");
        b.DscLograd = t(s, "dscLograd");
        b.NrLograd = t(s, "nrLograd");
        b.Complemento = t(s, "complemento");
        b.Bairro = t(s, "bairro");
        b.Cep = t(s, "cep");
        b.CodMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
        b.UF = ini.codigo(StrToTpuf, s, QStringLiteral("uf"), SP);
    }
    s = QStringLiteral("enderecoExterior");
    if (!t(s, "paisResid").isEmpty()) {
        TExterior& e = tr.Endereco.Exterior;
        e.PaisResid = t(s, "paisResid");
        e.DscLograd = t(s, "dscLograd");
        e.NrLograd = t(s, "nrLograd");
        e.Complemento = t(s, "complemento");
        e.Bairro = t(s, "bairro");
        e.NmCid = t(s, "nmCid");
        e.CodPostal = t(s, "codPostal");
        // The address read is the one written.
        tr.ExtrangeiroSN = true;
    }

    s = QStringLiteral("trabEstrangeiro");
    if (!t(s, "dtChegada").isEmpty()) {
        tr.TrabEstrangeiro.DtChegada = d(s, "dtChegada");
        tr.TrabEstrangeiro.ClassTrabEstrang =
            ini.codigo(StrToTpClassTrabEstrang, s, QStringLiteral("classTrabEstrang"), QStringLiteral("1"));
        tr.TrabEstrangeiro.CasadoBr = t(s, "casadoBr", QStringLiteral("S"));
        tr.TrabEstrangeiro.FilhosBr = t(s, "filhosBr", QStringLiteral("S"));
    }

    // Disabilities and retirement are declared only as the text states them: a record's defaults
    // would declare every disability and a retirement.
    s = QStringLiteral("infoDeficiencia");
    TInfoDeficiencia& def = tr.InfoDeficiencia;
    if (!t(s, "defFisica").isEmpty()) {
        def.DefFisica = sn(s, "defFisica");
        def.DefVisual = sn(s, "defVisual");
        def.DefAuditiva = sn(s, "defAuditiva");
        def.DefMental = sn(s, "defMental");
        def.DefIntelectual = sn(s, "defIntelectual");
        def.ReabReadap = sn(s, "reabReadap");
        def.infoCota = sn(s, "infoCota");
        def.Observacao = t(s, "observacao");
    } else {
        def.DefFisica = def.DefVisual = def.DefAuditiva = def.DefMental = def.DefIntelectual = def.ReabReadap =
            def.DefMotora = def.infoCota = tpNao;
    }

    ini.lista(QStringLiteral("dependente"), QStringLiteral("tpDep"), 2, [&](const QString& secao) {
        TDependenteCollectionItem& dep = tr.Dependente.Add();
        dep.tpDep = ini.codigo(StrToTpTpDep, secao, QStringLiteral("tpDep"));
        dep.nmDep = t(secao, "nmDep");
        dep.dtNascto = d(secao, "dtNascto");
        dep.cpfDep = t(secao, "cpfDep");
        dep.depIRRF = sn(secao, "depIRRF");
        dep.depSF = sn(secao, "depSF");
        dep.incTrab = sn(secao, "incTrab");
    });

    s = QStringLiteral("aposentadoria");
    tr.Aposentadoria.TrabAposent = t(s, "trabAposent").isEmpty() ? tpNao : sn(s, "trabAposent");

    s = QStringLiteral("contato");
    if (!t(s, "fonePrinc").isEmpty()) {
        tr.Contato.FonePrinc = t(s, "fonePrinc");
        tr.Contato.FoneAlternat = t(s, "foneAlternat");
        tr.Contato.EmailPrinc = t(s, "emailPrinc");
        tr.Contato.EmailAlternat = t(s, "emailAlternat");
    }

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
