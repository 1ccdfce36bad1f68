/*
 * Checks the evtTSVInicio event, from records and from INI text, with the same person behind both
 * routes. Small helpers supply the personal data, and each test adds the category and the sections
 * it is about. The category matters throughout, since it decides whether the nature of the
 * activity is written. The remaining tests settle when optional blocks appear: pay of zero, an
 * internship without an end date, disabilities, contacts and a foreign address. What was read into
 * the object and what is written to the XML are checked apart where they differ.
 */
#include "esocial/writer/events/worker_without_bond_start_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"

namespace {

// A director (category 721) with the personal data, a position, a fixed pay and a planned end.
const QString pessoa = QStringLiteral(R"([evtTSVInicio]
Sequencial=6
[ideEvento]
indRetif=1
tpAmb=2
procEmi=1
verProc=Remvara 1.0
[ideEmpregador]
tpInsc=1
nrInsc=11444777000161
[trabalhador]
cpfTrab=52998224725
nisTrab=12345678919
nmTrab=MARIA DA SILVA
sexo=F
racaCor=1
estCiv=2
grauInstr=09
[nascimento]
dtNascto=17/05/1980
codMunic=3550308
uf=SP
paisNascto=105
paisNac=105
[enderecoBrasil]
tpLograd=R
dscLograd=DAS FLORES
nrLograd=100
cep=01001000
codMunic=3550308
uf=SP
[contato]
fonePrinc=11999998888
)");
// The first argument continues [infoTSVInicio], so it takes key lines such as codCateg=721, each
// with its line break. The second is for whole sections. cadIni is fixed at N here, while the
// record route leaves it unset and gets S.
QString iniInicio(const QString& infoTSVInicio, const QString& resto = {}) {
    return pessoa + QStringLiteral("[infoTSVInicio]\ncadIni=N\ndtInicio=01/03/2021\n") + infoTSVInicio +
           resto;
}

// Sets the person and the start date but no category: the caller must choose codCateg before
// generating. The contact is left empty too.
void preencherPessoa(TEvtTSVInicio& e) {
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    TTrabalhador& t = e.Trabalhador;
    t.CpfTrab = QStringLiteral("52998224725");
    t.NisTrab = QStringLiteral("12345678919");
    t.NmTrab = QStringLiteral("MARIA DA SILVA");
    t.Sexo = QStringLiteral("F");
    t.RacaCor = 1;
    t.GrauInstr = QStringLiteral("09");
    t.Nascimento.dtNascto = QDate(1980, 5, 17);
    t.Nascimento.PaisNascto = t.Nascimento.PaisNac = QStringLiteral("105");
    // Filled by position, so the order of the members counts. The two empty entries keep the
    // places between the street number and the postal code; without them 01001000 would land in
    // the wrong member.
    t.Endereco.Brasil = {QStringLiteral("R"),
                         QStringLiteral("DAS FLORES"),
                         QStringLiteral("100"),
                         {},
                         {},
                         QStringLiteral("01001000"),
                         3550308,
                         ufSP};
    // All six answers are set to no, and the first test then expects no infoDeficiencia at all. A
    // single yes makes the block appear with all six, as a later test shows.
    t.InfoDeficiencia.DefFisica = t.InfoDeficiencia.DefVisual = t.InfoDeficiencia.DefAuditiva =
        t.InfoDeficiencia.DefMental = t.InfoDeficiencia.DefIntelectual = t.InfoDeficiencia.ReabReadap = tpNao;
    e.infoTSVInicio.dtInicio = QDate(2021, 3, 1);
}

TEST(EventoS2300, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtTSVInicio r(*c);
    preencherPessoa(r);
    s2300::TinfoTSVInicio& i = r.infoTSVInicio;
    i.codCateg = 901; // an intern: the NIS may be left out
    // Undoes the value set by preencherPessoa. The check below finds nmTrab straight after
    // cpfTrab, which proves that no empty nisTrab is left between them.
    r.Trabalhador.NisTrab.clear();
    TinfoEstagiario& est = i.infoComplementares.infoEstagiario;
    // The enumerators are written as codes: neNaoObrigatorio as N and nvSuperior as 4.
    est.natEstagio = neNaoObrigatorio;
    est.nivEstagio = nvSuperior;
    est.vlrBolsa = DecimalExato(qint64(1200));
    // The planned end is what lets the internship be written; a later test leaves it out and loses
    // the whole block. It is distinct from termino.dtTerm below, which has its own element even
    // though the dates are equal.
    est.dtPrevTerm = QDate(2022, 2, 28);
    est.instEnsino.cnpjInstEnsino = QStringLiteral("04252011000110");
    est.instEnsino.nmRazao = QStringLiteral("UNIVERSIDADE");
    est.supervisorEstagio = {QStringLiteral("11144477735"), QStringLiteral("JOAO SUPERVISOR")};
    i.termino.dtTerm = QDate(2022, 2, 28);
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtTSVInicio");
    EXPECT_TRUE(r.XML().contains(QStringLiteral("<trabalhador><cpfTrab>52998224725</cpfTrab><nmTrab>")));
    EXPECT_EQ(
        conteudo(r.XML(), QStringLiteral("infoTSVInicio")),
        QStringLiteral(
            "<cadIni>S</cadIni><codCateg>901</codCateg><dtInicio>2021-03-01</dtInicio><infoComplementares>"
            "<infoEstagiario><natEstagio>N</natEstagio><nivEstagio>4</nivEstagio><vlrBolsa>1200.00"
            "</vlrBolsa><dtPrevTerm>2022-02-28</dtPrevTerm><instEnsino><cnpjInstEnsino>04252011000110"
            "</cnpjInstEnsino><nmRazao>UNIVERSIDADE</nmRazao></instEnsino><supervisorEstagio>"
            "<cpfSupervisor>11144477735</cpfSupervisor><nmSuperv>JOAO SUPERVISOR</nmSuperv>"
            "</supervisorEstagio></infoEstagiario></infoComplementares><termino><dtTerm>2022-02-28"
            "</dtTerm></termino>"));
    EXPECT_FALSE(r.XML().contains(QStringLiteral("infoDeficiencia")));

    TS2300Collection eventos(*c);
    TS2300CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2300);
    TEvtTSVInicio& e = item.EvtTSVInicio();
    // Several conversions are checked at once. The decimal comma of 15000,00 becomes a point, the
    // dates turn from day first to year first, and [FGTS] is written as fgts. tpRegTrab is not in
    // the INI and comes out as 1. The position is read from [cargoFuncao], unlike in
    // evtTSVAltContr, which ignores that section.
    ASSERT_TRUE(e.LerArqIni(iniInicio("codCateg=721\n", QStringLiteral(R"([cargoFuncao]
codCargo=DIR01
[remuneracao]
vrSalFx=15000,00
undSalFixo=5
[FGTS]
opcFGTS=1
dtOpcFGTS=01/03/2021
[infoDirigenteSindical]
categOrig=101
dtAdmOrig=01/02/2010
[infoTrabCedido]
categOrig=301
cnpjCednt=04252011000110
matricCed=M77
dtAdmCed=01/01/2015
tpRegPrev=2
infOnus=3
[afastamento]
dtIniAfast=01/06/2021
codMotAfast=15
)"))));
    confereAssinatura(e.XML(), "evtTSVInicio");
    EXPECT_EQ(
        conteudo(e.XML(), QStringLiteral("infoTSVInicio")),
        QStringLiteral(
            "<cadIni>N</cadIni><codCateg>721</codCateg><dtInicio>2021-03-01</dtInicio>"
            "<infoComplementares><cargoFuncao><codCargo>DIR01</codCargo></cargoFuncao><remuneracao>"
            "<vrSalFx>15000.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao><fgts><opcFGTS>1"
            "</opcFGTS><dtOpcFGTS>2021-03-01</dtOpcFGTS></fgts><infoDirigenteSindical><categOrig>101"
            "</categOrig><dtAdmOrig>2010-02-01</dtAdmOrig></infoDirigenteSindical><infoTrabCedido><categOrig>301"
                             "</categOrig><cnpjCednt>04252011000110</cnpjCednt><matricCed>M77</matricCed><dtAdmCed>"
                             "2015-01-01</dtAdmCed><tpRegTrab>1</tpRegTrab><tpRegPrev>2</tpRegPrev><infOnus>3</infOnus>"
                             "</infoTrabCedido></infoComplementares>"
            "<afastamento><dtIniAfast>2021-06-01</dtIniAfast><codMotAfast>15</codMotAfast></afastamento>"))
        << e.XML().toStdString();
}

TEST(EventoS2300, TheCategoryDecidesTheNatureOfTheActivity) {
    // Each row gives the lines added to [infoTSVInicio] and the nature expected in the XML.
    // Categories 771, 721 and 901 suppress it even when the INI states one. Category 701 writes
    // it, by default as 1, but an explicit 0 means none: absent and zero are different cases.
    struct Caso {
        const char* linhas;
        const char* natureza; // nullptr: none written
    } casos[] = {
        {"codCateg=771\nnatAtividade=1\n", nullptr},
        {"codCateg=721\nnatAtividade=2\n", nullptr},
        {"codCateg=901\nnatAtividade=1\n", nullptr},
        {"codCateg=701\nnatAtividade=1\n", "1"},
        {"codCateg=701\n", "1"}, // the INI's default
        {"codCateg=701\nnatAtividade=0\n", nullptr},
    };
    auto c = componenteteste();
    for (const Caso& k : casos) {
        // Names the row in any failure message, since all rows share the same assertions.
        SCOPED_TRACE(k.linhas);
        TEvtTSVInicio e(*c);
        // A new event for each row, so no value read for one category can carry over into the
        // next.
        ASSERT_TRUE(e.LerArqIni(iniInicio(QString::fromLatin1(k.linhas))));
        confereAssinatura(e.XML(), "evtTSVInicio");
        if (k.natureza)
            EXPECT_EQ(conteudo(e.XML(), QStringLiteral("natAtividade")), QString::fromLatin1(k.natureza));
        else
            EXPECT_FALSE(e.XML().contains(QStringLiteral("natAtividade")));
    }
}

TEST(EventoS2300, AnUnpaidStartWritesZeroPayAndAnInternWithoutAnEndNoInternship) {
    auto c = componenteteste();
    TEvtTSVInicio e(*c);
    // Here pay of zero with unit 7 is information and is written as 0.00. In the change event,
    // evtTSVAltContr, the same lines write nothing, so the two events must not share one rule for
    // empty pay.
    ASSERT_TRUE(e.LerArqIni(iniInicio("codCateg=721\n", "[remuneracao]\nvrSalFx=0\nundSalFixo=7\n")));
    confereAssinatura(e.XML(), "evtTSVInicio");
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("infoComplementares")),
              QStringLiteral("<remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>7</undSalFixo></remuneracao>"));

    TEvtTSVInicio estagio(*c);
    // The internship has its nature, level, grant and school, but no dtPrevTerm.
    ASSERT_TRUE(estagio.LerArqIni(iniInicio("codCateg=901\n",
                                            "[infoEstagiario]\nnatEstagio=N\nnivEstagio=4\nvlrBolsa=900\n"
                                            "[instEnsino]\nnmRazao=UNIVERSIDADE\n")));
    confereAssinatura(estagio.XML(), "evtTSVInicio");
    // Shows that the section was read: the school's name is in the object, and the block is
    // dropped only in the writing. infoComplementares goes with it, as nothing else would fill it.
    EXPECT_EQ(estagio.infoTSVInicio.infoComplementares.infoEstagiario.instEnsino.nmRazao,
              QStringLiteral("UNIVERSIDADE"));
    EXPECT_FALSE(estagio.XML().contains(QStringLiteral("infoEstagiario")));
    EXPECT_FALSE(estagio.XML().contains(QStringLiteral("infoComplementares")));
}

TEST(EventoS2300, DisabilitiesAndContactsAreOnlyWhatTheTextStates) {
    // Read by their defaults, an INI without [infoDeficiencia] declared all six disabilities and a
    // contact with one phone gave "S" as the other phone and as both e-mails.
    auto c = componenteteste();
    TEvtTSVInicio e(*c);
    ASSERT_TRUE(e.LerArqIni(iniInicio("codCateg=721\n")));
    confereAssinatura(e.XML(), "evtTSVInicio");
    EXPECT_FALSE(e.XML().contains(QStringLiteral("infoDeficiencia")));
    // The INI gives one phone only, and the contact must hold that one element, with no other
    // phone and no e-mail.
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("contato")),
              QStringLiteral("<fonePrinc>11999998888</fonePrinc>"));
    EXPECT_TRUE(e.Trabalhador.Contato.EmailPrinc.isEmpty());

    TEvtTSVInicio d(*c);
    ASSERT_TRUE(
        d.LerArqIni(iniInicio("codCateg=721\n", "[infoDeficiencia]\ndefFisica=S\ndefVisual=N\ndefAuditiva=N\n"
                                                "defMental=N\ndefIntelectual=N\nreabReadap=N\n")));
    confereAssinatura(d.XML(), "evtTSVInicio");
    EXPECT_EQ(conteudo(d.XML(), QStringLiteral("infoDeficiencia")),
              QStringLiteral(
                  "<defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
                  "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"));
}

TEST(EventoS2300, AForeignAddressGivenIsTheOneWritten) {
    // The INI form has no key for the foreign flag: read as such, the Brazilian address (empty) was
    // written in place of the one given.
    QString texto =
        iniInicio("codCateg=721\n", "[enderecoExterior]\npaisResid=063\ndscLograd=CALLE MAYOR\nnrLograd=5\n"
                                    "nmCid=BUENOS AIRES\n");
    // Renaming the header hides the Brazilian address without deleting its keys. Removing the
    // header alone would leave them under [nascimento], where codMunic and uf would be repeated.
    texto.replace(QStringLiteral("[enderecoBrasil]"), QStringLiteral("[enderecoNenhum]"));
    auto c = componenteteste();
    TEvtTSVInicio e(*c);
    ASSERT_TRUE(e.LerArqIni(texto));
    confereAssinatura(e.XML(), "evtTSVInicio");
    EXPECT_EQ(
        conteudo(e.XML(), QStringLiteral("endereco")),
        QStringLiteral(
            "<exterior><paisResid>063</paisResid><dscLograd>CALLE MAYOR</dscLograd><nrLograd>5</nrLograd>"
            "<nmCid>BUENOS AIRES</nmCid></exterior>"));
}

} // namespace
