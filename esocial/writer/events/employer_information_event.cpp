/*
 * Writes the employer's registration event and loads it from INI text. ModoLancamento governs both
 * directions: an exclusion carries just the employer and the validity period, an inclusion adds
 * the registration data, and a change may add a new period. GerarInfoCadastro writes that
 * registration as one long group whose optional parts depend either on an Inst method or on a key
 * field being filled. LerArqIni learns the mode before anything else, creates optional parts only
 * for keys present in the text, and ends by calling GerarXML.
 */
#include "esocial/writer/events/employer_information_event.h"

#include "esocial/writer/core/esocial_component.h"

bool TevtInfoEmpregador::GerarXML() {
    return gerarDocumento(QStringLiteral("evtInfoEmpregador"), schevtInfoEmpregador, ideEmpregador.NrInsc, [this] {
        GerarIdeEvento(ideEvento);
        GerarIdeEmpregador(ideEmpregador);
        Gerador.wGrupo(QStringLiteral("infoEmpregador"));
        // The opening and closing calls must get the same mode, since the mode names the group
        // that encloses everything between them.
        GerarModoAbertura(ModoLancamento);
        // Written ahead of the mode test because an exclusion too must say which period it
        // removes.
        GerarIdePeriodo(infoEmpregador.idePeriodo);
        if (ModoLancamento != mlExclusao) {
            GerarInfoCadastro(infoEmpregador.infoCadastro());
            // A new period is written only for a change and only if it was created. One present
            // during an inclusion is passed over.
            if (ModoLancamento == mlAlteracao && infoEmpregador.novaValidadeInst())
                GerarIdePeriodo(infoEmpregador.novaValidade(), QStringLiteral("novaValidade"));
        }
        GerarModoFechamento(ModoLancamento);
        Gerador.wGrupo(QStringLiteral("/infoEmpregador"));
    });
}

// Calls follow the order of the elements in the document, so a new field has to be inserted at its
// place in the layout, not appended.
void TevtInfoEmpregador::GerarInfoCadastro(TInfoCadastro& info) {
    // Some fields exist only for an employer registered by CNPJ. For any other registration type
    // natJurid, indCoop, indConstr and, further down, indEntEd are left out whatever the object
    // holds.
    const bool cnpj = ideEmpregador.TpInsc == tiCNPJ;
    Gerador.wGrupo(QStringLiteral("infoCadastro"));
    campo(tcStr, QStringLiteral("nmRazao"), 1, 100, 1, info.NmRazao);
    campo(tcStr, QStringLiteral("classTrib"), 2, 2, 1, TpClassTribToStr(info.ClassTrib));
    if (cnpj) {
        campo(tcStr, QStringLiteral("natJurid"), 4, 4, 0, info.NatJurid);
        campo(tcStr, QStringLiteral("indCoop"), 1, 1, 0, TpIndCoopToStr(info.IndCoop));
        campo(tcStr, QStringLiteral("indConstr"), 1, 1, 0, TpIndConstrToStr(info.IndConstr));
    }
    campo(tcStr, QStringLiteral("indDesFolha"), 1, 1, 1, TpIndDesFolhaToStr(info.IndDesFolha));
    campo(tcStr, QStringLiteral("indOptRegEletron"), 1, 1, 1, TpIndOptRegEletronToStr(info.IndOptRegEletron));
    // Kept apart from the CNPJ block above because indDesFolha and indOptRegEletron, written for
    // every employer, come in between.
    if (cnpj) campo(tcStr, QStringLiteral("indEntEd"), 1, 1, 0, TpSimNaoToStr(info.IndEntEd));
    campo(tcStr, QStringLiteral("indEtt"), 1, 1, 1, TpSimNaoToStr(info.IndEtt));
    campo(tcStr, QStringLiteral("nrRegEtt"), 0, 30, 0, info.nrRegEtt);

    // The exemption certificate is written as a whole or not at all, depending on whether the
    // object was ever created.
    if (info.dadosIsencaoInst()) {
        const TDadosIsencao& d = info.DadosIsencao();
        Gerador.wGrupo(QStringLiteral("dadosIsencao"));
        campo(tcStr, QStringLiteral("ideMinLei"), 1, 70, 1, d.IdeMinLei);
        campo(tcStr, QStringLiteral("nrCertif"), 1, 40, 1, d.NrCertif);
        campo(tcDat, QStringLiteral("dtEmisCertif"), 10, 10, 1, d.DtEmisCertif);
        campo(tcDat, QStringLiteral("dtVencCertif"), 10, 10, 1, d.DtVencCertif);
        campo(tcStr, QStringLiteral("nrProtRenov"), 0, 40, 0, d.NrProtRenov);
        // A QDate that was never set is invalid, and the renewal and gazette dates may be missing.
        // The issue and expiry dates above are mandatory and so are written without this test.
        if (d.DtProtRenov.isValid()) campo(tcDat, QStringLiteral("dtProtRenov"), 10, 10, 0, d.DtProtRenov);
        if (d.DtDou.isValid()) campo(tcDat, QStringLiteral("dtDou"), 10, 10, 0, d.DtDou);
        campo(tcStr, QStringLiteral("pagDou"), 1, 5, 0, d.PagDou);
        Gerador.wGrupo(QStringLiteral("/dadosIsencao"));
    }

    // Contact data has no condition: the group appears for each registration, and its name and CPF
    // are mandatory.
    Gerador.wGrupo(QStringLiteral("contato"));
    campo(tcStr, QStringLiteral("nmCtt"), 1, 70, 1, info.Contato.NmCtt);
    campo(tcStr, QStringLiteral("cpfCtt"), 11, 11, 1, info.Contato.CpfCtt);
    campo(tcStr, QStringLiteral("foneFixo"), 1, 13, 0, info.Contato.FoneFixo);
    campo(tcStr, QStringLiteral("foneCel"), 1, 13, 0, info.Contato.FoneCel);
    campo(tcStr, QStringLiteral("email"), 1, 60, 0, info.Contato.Email);
    Gerador.wGrupo(QStringLiteral("/contato"));

    const TInfoOP& op = info.InfoOp;
    // nrSiafi marks a public body and encloses two further groups. When it is empty, infoEFR and
    // infoEnte are dropped as well, even if they hold data.
    if (!op.nrSiafi.isEmpty()) {
        Gerador.wGrupo(QStringLiteral("infoOP"));
        campo(tcStr, QStringLiteral("nrSiafi"), 1, 6, 1, op.nrSiafi);
        if (!op.infoEFR.cnpjEFR.isEmpty()) {
            Gerador.wGrupo(QStringLiteral("infoEFR"));
            campo(tcStr, QStringLiteral("ideEFR"), 1, 1, 1, TpSimNaoToStr(op.infoEFR.ideEFR));
            campo(tcStr, QStringLiteral("cnpjEFR"), 14, 14, 0, op.infoEFR.cnpjEFR);
            Gerador.wGrupo(QStringLiteral("/infoEFR"));
        }
        // The name serves as the test because uf, indRPPS and subteto are codes that hold some
        // value from the start and could not show whether the group was filled.
        if (!op.infoEnte.nmEnte.isEmpty()) {
            const TInfoEnte& e = op.infoEnte;
            Gerador.wGrupo(QStringLiteral("infoEnte"));
            campo(tcStr, QStringLiteral("nmEnte"), 1, 100, 1, e.nmEnte);
            campo(tcStr, QStringLiteral("uf"), 2, 2, 1, TpufToStr(e.uf));
            campo(tcInt, QStringLiteral("codMunic"), 7, 7, 0, qint64(e.codMunic));
            campo(tcStr, QStringLiteral("indRPPS"), 1, 1, 1, TpSimNaoToStr(e.indRPPS));
            campo(tcInt, QStringLiteral("subteto"), 1, 1, 1, TpIdeSubtetoToStr(e.subteto));
            campo(tcDe2, QStringLiteral("vrSubteto"), 1, 14, 1, e.vrSubteto);
            Gerador.wGrupo(QStringLiteral("/infoEnte"));
        }
        Gerador.wGrupo(QStringLiteral("/infoOP"));
    }

    if (info.infoOrgInternacionalInst()) {
        Gerador.wGrupo(QStringLiteral("infoOrgInternacional"));
        campo(tcStr, QStringLiteral("indAcordoIsenMulta"), 1, 1, 1,
              TpIndAcordoIsencaoMultaToStr(info.InfoOrgInternacional().IndAcordoIsenMulta));
        Gerador.wGrupo(QStringLiteral("/infoOrgInternacional"));
    }

    // Writes one group for each software house, in list order; an empty list writes none.
    for (int i = 0; i < info.SoftwareHouse.Count(); ++i) {
        const TSoftwareHouseCollectionItem& s = info.SoftwareHouse.Items(i);
        Gerador.wGrupo(QStringLiteral("softwareHouse"));
        campo(tcStr, QStringLiteral("cnpjSoftHouse"), 14, 14, 1, s.CnpjSoftHouse);
        campo(tcStr, QStringLiteral("nmRazao"), 1, 100, 1, s.NmRazao);
        campo(tcStr, QStringLiteral("nmCont"), 1, 70, 1, s.NmCont);
        campo(tcStr, QStringLiteral("telefone"), 1, 13, 1, s.Telefone);
        campo(tcStr, QStringLiteral("email"), 1, 60, 0, s.email);
        Gerador.wGrupo(QStringLiteral("/softwareHouse"));
    }
    // Runs after the loop, which does not stop at the limit. With 100 entries all 100 groups are
    // written first, and then the count 100 is passed on together with the limit 99.
    alertaLista(QStringLiteral("softwareHouse"), info.SoftwareHouse.Count(), 99, QStringLiteral("Lista de Software House"));

    // The trailing underscore is needed: compl is a reserved word in C++, an alternative spelling
    // of the ~ operator.
    TInfoComplementares& compl_ = info.InfoComplementares;
    // Opened and closed without a condition, so the group is there even if neither situation below
    // was created.
    Gerador.wGrupo(QStringLiteral("infoComplementares"));
    if (compl_.situacaoPJInst()) {
        Gerador.wGrupo(QStringLiteral("situacaoPJ"));
        campo(tcStr, QStringLiteral("indSitPJ"), 1, 1, 1, TpIndSitPJToStr(compl_.SituacaoPJ().IndSitPJ));
        Gerador.wGrupo(QStringLiteral("/situacaoPJ"));
    }
    // Independent of the test for situacaoPJ and of the registration type. If both situations were
    // created, both are written.
    if (compl_.situacaoPFInst()) {
        Gerador.wGrupo(QStringLiteral("situacaoPF"));
        campo(tcStr, QStringLiteral("indSitPF"), 1, 1, 1, TpIndSitPFToStr(compl_.SituacaoPF().IndSitPF));
        Gerador.wGrupo(QStringLiteral("/situacaoPF"));
    }
    Gerador.wGrupo(QStringLiteral("/infoComplementares"));
    Gerador.wGrupo(QStringLiteral("/infoCadastro"));
}

bool TevtInfoEmpregador::LerArqIni(const QString& AIniString) {
    const TLeitorIniEvento ini(AIniString);
    // Must come first: it yields the mode tested below and fills ideEmpregador, whose TpInsc later
    // decides which fields GerarInfoCadastro writes.
    ModoLancamento = LerIdentificacaoIni(ini, QStringLiteral("evtInfoEmpregador"), ideEvento, ideEmpregador);
    QString s = QStringLiteral("idePeriodo");
    infoEmpregador.idePeriodo.IniValid = ini.texto(s, QStringLiteral("iniValid"));
    infoEmpregador.idePeriodo.FimValid = ini.texto(s, QStringLiteral("fimValid"));

    // For an exclusion the registration sections are skipped even if the text contains them.
    if (ModoLancamento != mlExclusao) {
        TInfoCadastro& c = infoEmpregador.infoCadastro();
        s = QStringLiteral("infoCadastro");
        c.NmRazao = ini.texto(s, QStringLiteral("nmRazao"));
        // The last argument is a code in the layout's own notation, here two digits, and passes
        // through the same converter as a value from the text.
        c.ClassTrib = ini.codigo(StrToTpClassTrib, s, QStringLiteral("classTrib"), QStringLiteral("00"));
        c.NatJurid = ini.texto(s, QStringLiteral("natJurid"));
        c.IndCoop = ini.codigo(StrToTpIndCoop, s, QStringLiteral("indCoop"), QStringLiteral("0"));
        c.IndConstr = ini.codigo(StrToTpIndConstr, s, QStringLiteral("indConstr"), QStringLiteral("0"));
        c.IndDesFolha = ini.codigo(StrToTpIndDesFolha, s, QStringLiteral("indDesFolha"), QStringLiteral("0"));
        c.IndOptRegEletron = ini.codigo(StrToTpIndOptRegEletron, s, QStringLiteral("indOptRegEletron"), QStringLiteral("0"));
        // Read for every registration type. The writer, not the reader, leaves it out when the
        // employer has no CNPJ.
        c.IndEntEd = ini.codigo(StrToTpSimNao, s, QStringLiteral("indEntEd"), QStringLiteral("S"));
        c.IndEtt = ini.codigo(StrToTpSimNao, s, QStringLiteral("indEtt"), QStringLiteral("S"));
        c.nrRegEtt = ini.texto(s, QStringLiteral("nrRegEtt"));

        s = QStringLiteral("dadosIsencao");
        // ideMinLei decides for the section. The DadosIsencao() call stays inside the block so
        // that a text without an exemption does not bring the group into being.
        if (!ini.texto(s, QStringLiteral("ideMinLei")).isEmpty()) {
            TDadosIsencao& d = c.DadosIsencao();
            d.IdeMinLei = ini.texto(s, QStringLiteral("ideMinLei"));
            d.NrCertif = ini.texto(s, QStringLiteral("nrCertif"));
            d.DtEmisCertif = ini.data(s, QStringLiteral("dtEmisCertif"));
            d.DtVencCertif = ini.data(s, QStringLiteral("dtVencCertif"));
            d.NrProtRenov = ini.texto(s, QStringLiteral("nrProtRenov"));
            d.DtProtRenov = ini.data(s, QStringLiteral("dtProtRenov"));
            d.DtDou = ini.data(s, QStringLiteral("dtDou"));
            d.PagDou = ini.texto(s, QStringLiteral("pagDou"));
        }

        s = QStringLiteral("contato");
        c.Contato.NmCtt = ini.texto(s, QStringLiteral("nmCtt"));
        c.Contato.CpfCtt = ini.texto(s, QStringLiteral("cpfCtt"));
        c.Contato.FoneFixo = ini.texto(s, QStringLiteral("foneFixo"));
        c.Contato.FoneCel = ini.texto(s, QStringLiteral("foneCel"));
        c.Contato.Email = ini.texto(s, QStringLiteral("email"));

        // The nesting mirrors the writer: the infoEFR and infoEnte sections are consulted only
        // when infoOP gives nrSiafi.
        s = QStringLiteral("infoOP");
        if (!ini.texto(s, QStringLiteral("nrSiafi")).isEmpty()) {
            c.InfoOp.nrSiafi = ini.texto(s, QStringLiteral("nrSiafi"));
            s = QStringLiteral("infoEFR");
            if (!ini.texto(s, QStringLiteral("ideEFR")).isEmpty()) {
                c.InfoOp.infoEFR.ideEFR = ini.codigo(StrToTpSimNao, s, QStringLiteral("ideEFR"), QStringLiteral("S"));
                c.InfoOp.infoEFR.cnpjEFR = ini.texto(s, QStringLiteral("cnpjEFR"));
            }
            // s already points to infoEFR here and has to be set again before the entity is read.
            s = QStringLiteral("infoEnte");
            if (!ini.texto(s, QStringLiteral("nmEnte")).isEmpty()) {
                TInfoEnte& e = c.InfoOp.infoEnte;
                e.nmEnte = ini.texto(s, QStringLiteral("nmEnte"));
                // Without a uf key the state is taken to be SP, so a text for another state has to
                // name it.
                e.uf = ini.codigo(StrToTpuf, s, QStringLiteral("uf"), QStringLiteral("SP"));
                e.codMunic = ini.inteiro(s, QStringLiteral("codMunic"), 0);
                e.indRPPS = ini.codigo(StrToTpSimNao, s, QStringLiteral("indRPPS"), QStringLiteral("S"));
                e.subteto = ini.codigo(StrToTpIdeSubteto, s, QStringLiteral("subteto"), QStringLiteral("1"));
                e.vrSubteto = ini.decimal(s, QStringLiteral("vrSubteto"));
            }
        }

        s = QStringLiteral("infoOrgInternacional");
        // The key is tested before InfoOrgInternacional() is touched, because the writer takes the
        // existence of the object as the sign to write the group.
        if (!ini.texto(s, QStringLiteral("indAcordoIsenMulta")).isEmpty())
            c.InfoOrgInternacional().IndAcordoIsenMulta = ini.codigo(
                StrToTpIndAcordoIsencaoMulta, s, QStringLiteral("indAcordoIsenMulta"), QStringLiteral("0"));

        // The callback runs for one section at a time and appends one software house for it. The
        // number of entries is not limited here; the writer deals with the limit of 99.
        ini.lista(QStringLiteral("softwareHouse"), QStringLiteral("cnpjSoftHouse"), 2, [&](const QString& secao) {
            TSoftwareHouseCollectionItem& item = c.SoftwareHouse.Add();
            item.CnpjSoftHouse = ini.texto(secao, QStringLiteral("cnpjSoftHouse"));
            item.NmRazao = ini.texto(secao, QStringLiteral("nmRazao"));
            item.NmCont = ini.texto(secao, QStringLiteral("nmCont"));
            item.Telefone = ini.texto(secao, QStringLiteral("telefone"));
            item.email = ini.texto(secao, QStringLiteral("email"));
        });

        s = QStringLiteral("infoComplementares");
        // Both situations come from the same section but have a key each. A text giving only
        // indSitPJ creates the company's situation and leaves the individual's uncreated.
        if (!ini.texto(s, QStringLiteral("indSitPJ")).isEmpty())
            c.InfoComplementares.SituacaoPJ().IndSitPJ =
                ini.codigo(StrToTpIndSitPJ, s, QStringLiteral("indSitPJ"), QStringLiteral("0"));
        if (!ini.texto(s, QStringLiteral("indSitPF")).isEmpty())
            c.InfoComplementares.SituacaoPF().IndSitPF =
                ini.codigo(StrToTpIndSitPF, s, QStringLiteral("indSitPF"), QStringLiteral("0"));

        // The period is handed over as a lambda instead of a reference, so novaValidade() is
        // called only if the reader needs somewhere to store a new validity.
        LerNovaValidadeIni(ini, ModoLancamento, [&]() -> TIdePeriodo& { return infoEmpregador.novaValidade(); });
    }
    // Placed outside the mode test because an exclusion must be written too.
    GerarXML();
    return true;
}
