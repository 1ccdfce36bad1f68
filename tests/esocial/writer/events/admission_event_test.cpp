/*
 * Builds the admission event along both of its routes, from records filled in code and from ini
 * text, and follows it through writing, schema validation and signing. Fields are searched in the
 * resulting XML, and signatures are checked by an external tool. Where the schema refuses an
 * event, the cases read the generator's text and alerts, which remain available after the
 * exception. Most cases start from one valid admission and change only what they are about.
 */
#include "esocial/writer/events/admission_event.h"
#include "tests/esocial/writer/event_fixture.h"
#include "tests/esocial/writer/test_ca.h"

#include <gtest/gtest.h>

namespace {

// Stops in the middle of the Id attribute, after its letters ID, because the rest differs per
// event. A caller that knows the Id appends it from the third character on.
const QString prefixo = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial "
    "xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v02_04_02\"><evtAdmissao Id=\"ID");

// Fills an admission that passes the schema with the settings of the fixture. Fields left out,
// such as indRetif, rely on the defaults of a new record. Cases change single fields after this
// call and before GerarXML.
void preencher(TEvtAdmissao& e) {
    e.Sequencial = 7;
    e.IdeEvento.TpAmb = TpTpAmb::taProducaoRestrita;
    e.IdeEvento.VerProc = QStringLiteral("Remvara 1.0");
    e.IdeEmpregador.NrInsc = QStringLiteral("11444777000161");
    TTrabalhador& t = e.Trabalhador;
    t.CpfTrab = QStringLiteral("52998224725");
    t.NisTrab = QStringLiteral("12345678919");
    t.NmTrab = QStringLiteral("JOSE DOS SANTOS");
    t.Sexo = QStringLiteral("M");
    t.RacaCor = 1;
    t.EstCiv = 1;
    t.GrauInstr = QStringLiteral("07");
    t.IndPriEmpr = tpNao;
    t.Nascimento.dtNascto = QDate(1990, 5, 17);
    t.Nascimento.codMunic = 3550308;
    t.Nascimento.UF = QStringLiteral("SP");
    t.Nascimento.PaisNascto = QStringLiteral("105");
    t.Nascimento.PaisNac = QStringLiteral("105");
    t.Nascimento.NmMae = QStringLiteral("ANA DOS SANTOS");
    // The values go in by position: number, series, state.
    t.Documentos.CTPS = {QStringLiteral("1234567"), QStringLiteral("00123"), QStringLiteral("SP")};
    t.Endereco.Brasil.TpLograd = QStringLiteral("R");
    t.Endereco.Brasil.DscLograd = QStringLiteral("DAS FLORES");
    t.Endereco.Brasil.NrLograd = QStringLiteral("100");
    t.Endereco.Brasil.Cep = QStringLiteral("01001000");
    t.Endereco.Brasil.CodMunic = 3550308;
    t.Endereco.Brasil.UF = ufSP;
    // Neither disabled nor retired.
    TInfoDeficiencia& d = t.InfoDeficiencia;
    // Needed because a new record declares every disability. With all six set to no, the
    // infoDeficiencia group is left out.
    d.DefFisica = d.DefVisual = d.DefAuditiva = d.DefMental = d.DefIntelectual = d.ReabReadap = tpNao;
    t.Aposentadoria.TrabAposent = tpNao;
    t.Contato.FonePrinc = QStringLiteral("11999998888");

    TVinculo& v = e.Vinculo;
    v.Matricula = QStringLiteral("000123");
    v.cadIni = tpNao;
    TInfoCeletista& c = v.InfoRegimeTrab.InfoCeletista;
    c.DtAdm = QDate(2021, 3, 1);
    c.NatAtividade = navUrbano;
    // A single digit here is written with two, as 05.
    c.dtBase = 5;
    c.cnpjSindCategProf = QStringLiteral("11222333000181");
    c.FGTS.DtOpcFGTS = QDate(2021, 3, 1);
    TInfoContrato& ct = v.InfoContrato;
    ct.CodCargo = QStringLiteral("C001");
    // This category requires the NIS set above; a case that clears the NIS shows the difference.
    ct.CodCateg = 101;
    ct.Remuneracao.VrSalFx = DecimalExato::ler(QStringLiteral("2500")).value();
    ct.Remuneracao.UndSalFixo = sfPorMes;
    ct.LocalTrabalho.LocalTrabGeral.NrInsc = QStringLiteral("11444777000161");
    ct.HorContratual.QtdHrsSem = DecimalExato(qint64(44));
    // Add() returns a reference to the item already in the list, so filling it afterwards changes
    // the list itself.
    THorarioCollectionItem& h = ct.HorContratual.horario.Add();
    h.CodHorContrat = QStringLiteral("H001");
}

// The same admission as ini text, plus one dependant. Dates are day/month/year and the salary uses
// a decimal comma; both are converted on reading. Repeated groups are numbered sections starting
// at 01. The sections for disability and retirement are absent on purpose, and cases append or
// replace sections to vary the input.
const QString ini = QStringLiteral(R"([evtAdmissao]
Sequencial=7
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
nmTrab=JOSE DOS SANTOS
sexo=M
racaCor=1
estCiv=1
grauInstr=07
indPriEmpr=N
[nascimento]
dtNascto=17/05/1990
codMunic=3550308
uf=SP
paisNascto=105
paisNac=105
nmMae=ANA DOS SANTOS
[CTPS]
nrCtps=1234567
serieCtps=00123
ufCtps=SP
[enderecoBrasil]
tpLograd=R
dscLograd=DAS FLORES
nrLograd=100
cep=01001000
codMunic=3550308
uf=SP
[dependente01]
tpDep=03
nmDep=PEDRO DOS SANTOS
dtNascto=02/02/2015
depIRRF=S
depSF=S
incTrab=N
[contato]
fonePrinc=11999998888
[vinculo]
matricula=000123
tpRegTrab=1
tpRegPrev=1
cadIni=N
[infoCeletista]
dtAdm=01/03/2021
tpAdmissao=1
indAdmissao=1
tpRegJor=1
natAtividade=1
dtBase=5
cnpjSindCategProf=11222333000181
[FGTS]
opcFGTS=1
dtOpcFGTS=01/03/2021
[infoContrato]
codCargo=C001
codCateg=101
[remuneracao]
vrSalFx=2500,00
undSalFixo=5
[duracao]
tpContr=1
[localTrabGeral]
tpInsc=1
nrInsc=11444777000161
[horContratual]
qtdHrsSem=44
tpJornada=1
tmpParc=0
[horario01]
dia=1
codHorContrat=H001
)");

// Checks the layout of the final document, the algorithms named in the signature and the signature
// itself, then shows that altering the signed content breaks it.
TEST(EventoS2200, FromRecordsIsOneLineValidatedAndSigned) {
    auto c = componenteteste();
    TEvtAdmissao e(*c);
    preencher(e);
    ASSERT_TRUE(e.GerarXML());
    const QString xml = e.XML();
    // The Id without its first two letters completes the prefix, so the whole start of the
    // document is fixed up to tpAmb, where taProducaoRestrita is written as 2.
    EXPECT_TRUE(xml.startsWith(prefixo + e.Id.mid(2) + "\"><ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb>"))
        << xml.left(300).toStdString();
    // Neither a line break nor a blank between elements is accepted.
    EXPECT_FALSE(xml.contains(u'\n'));
    EXPECT_FALSE(xml.contains(QStringLiteral("> <")));
    // The signature is the root's last child.
    EXPECT_TRUE(xml.contains(QStringLiteral("</evtAdmissao><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</Signature></eSocial>")));
    for (const char* parte : {"<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
                              "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>",
                              "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>",
                              "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>",
                              "<KeyInfo><X509Data><X509Certificate>"})
        EXPECT_TRUE(xml.contains(QLatin1StringView(parte))) << parte;
    // The signature must point at the Id of this very event, otherwise it would cover nothing that
    // can be found in the document.
    EXPECT_TRUE(xml.contains("<Reference URI=\"#" + e.Id + "\">"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dtBase>05</dtBase>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<infoDeficiencia>")));
    QString saida;
    EXPECT_TRUE(assinaturaconfere(xml, QStringLiteral("evtAdmissao"), &saida)) << saida.toStdString();
    // One letter of the name is changed inside the signed element, leaving the XML well formed, so
    // only the digest can fail.
    QString alterado = xml;
    alterado.replace(QStringLiteral("<nmTrab>JOSE DOS SANTOS<"), QStringLiteral("<nmTrab>JOSE DOS SANTOZ<"));
    // Guards the next check: had the replacement found nothing, the unaltered text would still
    // verify and the cause would be hard to see.
    ASSERT_NE(alterado, xml);
    EXPECT_FALSE(assinaturaconfere(alterado, QStringLiteral("evtAdmissao")));
}

// LerArqIni does the whole job: after it returns true the signed XML is available with no separate
// call to GerarXML.
TEST(EventoS2200, FromIniValidatesAndItsSignatureVerifies) {
    auto c = componenteteste();
    TEvtAdmissao e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    const QString xml = e.XML();
    EXPECT_TRUE(xml.startsWith(prefixo));
    // The ini has 2500,00 with a comma; the XML must have a point.
    EXPECT_TRUE(xml.contains(QStringLiteral("<vrSalFx>2500.00</vrSalFx>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dependente><tpDep>03</tpDep><nmDep>PEDRO DOS SANTOS</nmDep>")));
    // Without [infoDeficiencia] and [aposentadoria] nothing is declared.
    EXPECT_FALSE(xml.contains(QStringLiteral("infoDeficiencia")));
    EXPECT_FALSE(xml.contains(QStringLiteral("aposentadoria")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<endereco><brasil>")));
    EXPECT_TRUE(assinaturaconfere(xml, QStringLiteral("evtAdmissao")));
}

// Appends the sections the base text lacks. Their presence alone makes the groups appear,
// including the answers that are no.
TEST(EventoS2200, IniSectionsDeclareWhatTheyHold) {
    auto c = componenteteste();
    TEvtAdmissao e(*c);
    ASSERT_TRUE(e.LerArqIni(ini + "[infoDeficiencia]\ndefFisica=S\ndefVisual=N\ndefAuditiva=N\ndefMental=N\n"
                                  "defIntelectual=N\nreabReadap=N\ninfoCota=S\n[aposentadoria]\ntrabAposent=S\n"
                                  "[enderecoExterior]\npaisResid=063\ndscLograd=AV CORRIENTES\nnrLograd=1200\n"
                                  "nmCid=BUENOS AIRES\n"));
    const QString xml = e.XML();
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
        "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"
        "<infoCota>S</infoCota></infoDeficiencia>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<aposentadoria><trabAposent>S</trabAposent></aposentadoria>")));
    // Both address sections are now in the text, and the foreign one wins: exterior directly
    // follows the opening of endereco, where the base text gives brasil.
    EXPECT_TRUE(xml.contains(QStringLiteral("<endereco><exterior><paisResid>063</paisResid>")));
}

// Uses the second certificate file of the test authority, in the older format, which opens with
// the same password. The whole path down to the external check must work with it as well.
TEST(EventoS2200, LegacyCertificateSigns) {
    auto c = componenteteste(tePessoaJuridica, autoridadeteste().pfxLegado);
    TEvtAdmissao e(*c);
    preencher(e);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAdmissao")));
}

// The fields whose writing depends on their value; each case validates against the schema.
TEST(EventoS2200, FieldsWrittenByTheirValue) {
    // One component serves both blocks, while each event is new, so no value leaks from one block
    // into the other.
    auto c = componenteteste();
    {
        TEvtAdmissao e(*c);
        preencher(e);
        // Neither estCiv 6 nor dtBase 13 is written, not even as an empty element, and the event
        // still validates.
        e.Trabalhador.EstCiv = 6;
        e.Vinculo.InfoRegimeTrab.InfoCeletista.dtBase = 13;
        ASSERT_TRUE(e.GerarXML());
        EXPECT_FALSE(e.XML().contains(QStringLiteral("<estCiv>")));
        EXPECT_FALSE(e.XML().contains(QStringLiteral("<dtBase>")));
    }
    {
        TEvtAdmissao e(*c);
        preencher(e);
        e.Vinculo.InfoRegimeTrab.InfoCeletista.dtBase = 7;
        // The receipt number is filled but the event is no rectification, so nrRecibo must stay
        // out of the XML.
        e.IdeEvento.NrRecibo = QStringLiteral("1.1.1234567890123456789");
        ASSERT_TRUE(e.GerarXML());
        EXPECT_TRUE(e.XML().contains(QStringLiteral("<dtBase>07</dtBase>")));
        EXPECT_TRUE(e.XML().contains(QStringLiteral("<estCiv>1</estCiv>")));
        EXPECT_FALSE(e.XML().contains(QStringLiteral("nrRecibo")));
    }
}

// Compares two categories with the NIS cleared. In both the schema refuses the event; what differs
// is whether the writer leaves the element out silently or writes it empty with an alert.
TEST(EventoS2200, CategoryWithoutNisWritesNoNisAndNoAlert) {
    auto c = componenteteste();
    TEvtAdmissao e(*c);
    preencher(e);
    e.Trabalhador.NisTrab.clear();
    e.Vinculo.InfoContrato.CodCateg = 901;
    // The admission schema of 02_04_02 still requires the element: it refuses what the writer leaves out.
    const QString erro = falhade([&] { e.GerarXML(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("Falha na validação dos dados do evento: evtAdmissao-v02_04_02")));
    EXPECT_FALSE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("nisTrab")));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.filter(QStringLiteral("nisTrab")).isEmpty());

    // Category 101 requires it: an empty element and its alert.
    TEvtAdmissao f(*c);
    preencher(f);
    f.Trabalhador.NisTrab.clear();
    // The returned message is not needed: the generator's text and alerts are what counts here.
    falhade([&] { f.GerarXML(); });
    EXPECT_TRUE(f.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<nisTrab/>")));
    // Filtering by the field name keeps alerts about other fields from disturbing the count; the
    // size is asserted before index 0 is used.
    ASSERT_EQ(f.Gerador.ListaDeAlertas.filter(QStringLiteral("nisTrab")).size(), 1);
    EXPECT_TRUE(f.Gerador.ListaDeAlertas.filter(QStringLiteral("nisTrab"))[0].contains(QStringLiteral("Nenhum valor informado")));
}

// Exceeding the limit by one does not cut the list: all 100 are written, and one alert reports the
// limit of 99 instead of one alert per surplus item.
TEST(EventoS2200, HundredDependantsAreWrittenWithOneAlert) {
    auto c = componenteteste();
    TEvtAdmissao e(*c);
    preencher(e);
    for (int i = 0; i < 100; ++i) {
        TDependenteCollectionItem& d = e.Trabalhador.Dependente.Add();
        d.tpDep = tdFilhoOuEnteado;
        // The names run from FILHO 1 to FILHO 100.
        d.nmDep = QStringLiteral("FILHO %1").arg(i + 1);
        d.dtNascto = QDate(2010, 1, 1);
    }
    const QString erro = falhade([&] { e.GerarXML(); });
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML.count(QStringLiteral("<dependente>")), 100);
    const QStringList alertas = e.Gerador.ListaDeAlertas.filter(QStringLiteral("Máximo"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].endsWith(
        QStringLiteral("/dependente(Lista de Dependentes) - Número de ocorrências maior que o máximo permitido - Máximo 99.")))
        << alertas[0].toStdString();
    // The schema takes at most 99: the event is refused, with the alert in the message.
    EXPECT_TRUE(erro.contains(alertas[0]));
}

} // namespace

namespace {

// An item creates its event with the component given to the collection, so the event can be filled
// and generated in place. Items(0) reaches the same event that was filled through the reference
// from Add(); the index starts at 0.
TEST(ColecoesDeEventos, ItemsHoldEventsBoundToTheComponent) {
    auto c = componenteteste();
    TS2200Collection admissoes(*c);
    TS2200CollectionItem& item = admissoes.Add();
    EXPECT_EQ(item.TipoEvento(), teS2200);
    preencher(item.EvtAdmissao());
    ASSERT_TRUE(item.EvtAdmissao().GerarXML());
    EXPECT_EQ(admissoes.Count(), 1);
    // The event reads the component's settings: the layout version it was generated with.
    EXPECT_EQ(admissoes.Items(0).EvtAdmissao().VersaoDF, ve02_04_02);
}

} // namespace

namespace {

// Edits the base ini text in several places at once: a given Id, a rectification, CNH in place of
// CTPS, a gap in the numbering of dependants and too many unions. The event is refused, yet its
// records and its XML can still be inspected.
TEST(EventoS2200, IniListsDefaultsAndKeptId) {
    auto c = componenteteste();
    TEvtAdmissao e(*c);
    QString texto = ini;
    // Sequencial stays 7 in the same section, while this Id ends in 00123. Finding it unchanged
    // later proves that a given Id is not computed anew.
    texto.replace(QStringLiteral("[evtAdmissao]\n"), QStringLiteral("[evtAdmissao]\nId=ID1114447770000002021030508091000123\n"));
    texto.replace(QStringLiteral("indRetif=1"), QStringLiteral("indRetif=2\nnrRecibo=1.2.0000000000000000001"));
    // With the CTPS section gone, CNH is the only document left, so the documentos group can be
    // compared whole.
    texto.remove(QStringLiteral("[CTPS]\nnrCtps=1234567\nserieCtps=00123\nufCtps=SP\n"));
    // The CNH section names neither state nor category; the expected text has SP and A for them.
    texto += "[CNH]\nnrRegCnh=12345678901\ndtValid=01/01/2030\n"
             "[dependente03]\ntpDep=01\nnmDep=NAO LIDO\ndtNascto=01/01/2000\n";
    // These sections are numbered with one digit, 1 to 9, unlike the two digits of the dependants.
    for (int i = 1; i <= 9; ++i)
        texto += QStringLiteral("[filiacaoSindical%1]\ncnpjSindTrab=11222333000181\n").arg(i);
    // Nine unions are read whole; the schema takes two, so the event is refused with the alert.
    const QString erro = falhade([&] { e.LerArqIni(texto); });
    EXPECT_TRUE(erro.contains(QStringLiteral(
        "/filiacaoSindical(Lista de Filiação Sindical) - Número de ocorrências maior que o máximo permitido - Máximo 2.")));
    EXPECT_EQ(e.Id, "ID1114447770000002021030508091000123");
    // The text is still there after the refusal, so the fields can be checked although the event
    // did not pass.
    const QString xml = e.XML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<indRetif>2</indRetif><nrRecibo>1.2.0000000000000000001</nrRecibo>")));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<documentos><CNH><nrRegCnh>12345678901</nrRegCnh><ufCnh>SP</ufCnh><dtValid>2030-01-01</dtValid>"
        "<categoriaCnh>A</categoriaCnh></CNH></documentos>")));
    // Numbered sections are read until the first missing number: 01 is taken, 02 is absent, and 03
    // is never reached.
    EXPECT_EQ(e.Trabalhador.Dependente.Count(), 1); // dependente03 lies after a missing dependente02
    EXPECT_EQ(e.Vinculo.InfoContrato.FiliacaoSindical.Count(), 9);
    EXPECT_TRUE(xml.contains(QStringLiteral("<contato><fonePrinc>11999998888</fonePrinc></contato>")));
    // Nine unions against a limit of two still give a single alert.
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("Máximo 2")).size(), 1);
}

} // namespace
