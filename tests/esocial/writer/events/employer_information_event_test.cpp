/*
 * Exercises the S-1000 employer event from its input, records or INI, through XML generation,
 * signing and schema validation. It covers the form of the identifier and the employer's
 * inscription, the optional groups, the three operations and the composition of error messages. A
 * component supplies the certificate, employer kind and settings, so it is created before the
 * event and configured before generation. After a refusal the event keeps its identifier, alerts
 * and text, and several tests rely on that.
 */
#include "esocial/writer/events/employer_information_event.h"
#include "tests/esocial/writer/event_fixture.h"
#include "tests/esocial/writer/test_ca.h"

#include <gtest/gtest.h>

namespace {

// Stops right after "ID1", whose last digit is the inscription type, so it fits employers
// identified by CNPJ; the CPF test expects "ID2".
const QString prefixo = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial "
    "xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v02_04_02\"><evtInfoEmpregador Id=\"ID1");

// Builds a complete inclusion for a company. Tests change single fields afterwards, so a value set
// here and missing from the XML was withheld by the writer.
void preencher(TevtInfoEmpregador& e) {
    e.Sequencial = 1;
    e.ideEvento.TpAmb = TpTpAmb::taProducaoRestrita;
    e.ideEvento.VerProc = QStringLiteral("Remvara 1.0");
    e.ideEmpregador.TpInsc = tiCNPJ;
    e.ideEmpregador.NrInsc = QStringLiteral("11444777000161");
    e.infoEmpregador.idePeriodo.IniValid = QStringLiteral("2021-03");
    TInfoCadastro& c = e.infoEmpregador.infoCadastro();
    c.NmRazao = QStringLiteral("EMPRESA EXEMPLO LTDA");
    c.ClassTrib = ct99;
    c.NatJurid = QStringLiteral("2062");
    c.IndEntEd = tpNao;
    c.IndEtt = tpNao;
    c.Contato.NmCtt = QStringLiteral("MARIA DA SILVA");
    c.Contato.CpfCtt = QStringLiteral("52998224725");
    c.Contato.FoneFixo = QStringLiteral("1133334444");
    c.Contato.Email = QStringLiteral("maria@exemplo.com.br");
    TSoftwareHouseCollectionItem& s = c.SoftwareHouse.Add();
    s.CnpjSoftHouse = QStringLiteral("11222333000181");
    s.NmRazao = QStringLiteral("SOFTWARE EXEMPLO");
    s.NmCont = QStringLiteral("JOAO");
    s.Telefone = QStringLiteral("1133335555");
}

// Close to the records of preencher, but with [infoComplementares] filled, which makes the
// situacaoPJ group appear. The mode is given as a word on its own line, which tests replace or
// remove.
const QString ini = QStringLiteral(R"([evtInfoEmpregador]
Sequencial=1
ModoLancamento=inclusao
[ideEvento]
tpAmb=2
procEmi=1
verProc=Remvara 1.0
[ideEmpregador]
tpInsc=1
nrInsc=11444777000161
[idePeriodo]
iniValid=2021-03
[infoCadastro]
nmRazao=EMPRESA EXEMPLO LTDA
classTrib=99
natJurid=2062
indCoop=0
indConstr=0
indDesFolha=0
indOptRegEletron=0
indEntEd=N
indEtt=N
[contato]
nmCtt=MARIA DA SILVA
cpfCtt=52998224725
foneFixo=1133334444
[softwareHouse01]
cnpjSoftHouse=11222333000181
nmRazao=SOFTWARE EXEMPLO
nmCont=JOAO
telefone=1133335555
[infoComplementares]
indSitPJ=0
)");

TEST(EventoS1000, FromRecordsValidatesAndItsSignatureVerifies) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    preencher(e);
    ASSERT_TRUE(e.GerarXML());
    const QString xml = e.XML();
    EXPECT_TRUE(xml.startsWith(prefixo)) << xml.left(200).toStdString();
    // Two letters, one type digit and 14 inscription digits leave 19 characters for the rest.
    EXPECT_EQ(e.Id.size(), 36);
    // The root 11444777 has 8 digits and is filled on the right to 14, giving 11444777000000.
    EXPECT_TRUE(xml.startsWith(prefixo + "11444777000000")); // the CNPJ root and six zeros
    EXPECT_FALSE(xml.contains(u'\n'));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</Signature></eSocial>")));
    // The record holds all 14 digits; shortening them to the root is the writer's work.
    EXPECT_EQ(conteudo(xml, QStringLiteral("nrInsc")), "11444777");
    // Written empty; the signed document carries the short form of an empty element.
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<infoComplementares></infoComplementares>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("</softwareHouse><infoComplementares/></infoCadastro>")));
    QString saida;
    EXPECT_TRUE(assinaturaconfere(xml, QStringLiteral("evtInfoEmpregador"), &saida)) << saida.toStdString();
    QString alterado = xml;
    // One letter changes after signing, from LTDA to LTDB. The check has to fail, which also shows
    // that the helper really compares the signed content.
    alterado.replace(QStringLiteral("EMPRESA EXEMPLO LTDA"), QStringLiteral("EMPRESA EXEMPLO LTDB"));
    EXPECT_FALSE(assinaturaconfere(alterado, QStringLiteral("evtInfoEmpregador")));
}

TEST(EventoS1000, FromIniValidatesAndItsSignatureVerifies) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    const QString xml = e.XML();
    EXPECT_TRUE(xml.startsWith(prefixo));
    // The 0 given for indSitPJ is a real value and must be written, not dropped as if the field
    // were empty.
    EXPECT_TRUE(xml.contains(QStringLiteral("<situacaoPJ><indSitPJ>0</indSitPJ></situacaoPJ>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpAmb>2</tpAmb>")));
    EXPECT_TRUE(assinaturaconfere(xml, QStringLiteral("evtInfoEmpregador")));
}

TEST(EventoS1000, CertificateExportedWithLegacySigns) {
    // Takes the same authority's legacy container in place of the default one; the rest of the
    // path is unchanged.
    auto c = componenteteste(tePessoaJuridica, autoridadeteste().pfxLegado);
    TevtInfoEmpregador e(*c);
    preencher(e);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtInfoEmpregador")));
}

TEST(EventoS1000, SchemaRefusalCarriesIdAlertsAndValidatorMessage) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    preencher(e);
    // Ten digits, one short of a CPF. This trips two separate checks: the writer's minimum length,
    // which gives an alert, and the schema, which refuses the event.
    e.infoEmpregador.infoCadastro().Contato.CpfCtt = QStringLiteral("1234567890");
    const QString erro = falhade([&] { e.GerarXML(); });
    // Built after the failed call because generation is what gives the event its Id.
    const QString cabeca = "ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtInfoEmpregador-v02_04_02\r\n";
    ASSERT_TRUE(erro.startsWith(cabeca)) << erro.toStdString();
    // Behind the heading come exactly two lines: first the writer's alert, then the validator's
    // own message.
    const QStringList resto = erro.mid(cabeca.size()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(resto.size(), 2) << erro.toStdString();
    EXPECT_TRUE(resto[0].contains(QStringLiteral("/cpfCtt() - Tamanho menor que o mínimo permitido [1234567890]."))) << resto[0].toStdString();
    EXPECT_TRUE(resto[1].contains(QStringLiteral("cpfCtt"))) << resto[1].toStdString();
    // The complete error is the short one plus the validator's line, so the short form can be
    // shown alone.
    EXPECT_EQ(e.ErroValidacaoCompleto, e.ErroValidacao + "\r\n" + resto[1]);
    // The signed event stays for the user to look at.
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<cpfCtt>1234567890</cpfCtt>")));

    // The setting belongs to the component and takes effect at the next generation, even for an
    // event that already exists.
    c->Configuracoes.Geral().ExibirErroSchema = false;
    const QString curto = falhade([&] { e.GerarXML(); });
    EXPECT_EQ(curto, "ID: " + e.Id + "\r\n " + e.ErroValidacao);
    EXPECT_FALSE(curto.contains(resto[1]));
}

TEST(EventoS1000, WrongCertificatePasswordGivesTheCertificateMessage) {
    auto c = componenteteste();
    // Changing the password raises nothing here; the failure surfaces once generation needs the
    // certificate.
    c->Configuracoes.Certificados().setSenha("errada-123");
    TevtInfoEmpregador e(*c);
    preencher(e);
    const QString erro = falhade([&] { e.GerarXML(); });
    EXPECT_EQ(erro, "ID: " + e.Id + "\r\n " + mensagenscertificado::senhainvalida);
    // Neither the wrong password nor the right one may leak into a message shown to the user.
    EXPECT_FALSE(erro.contains(QStringLiteral("errada-123")));
    EXPECT_FALSE(erro.contains(QString::fromUtf8(autoridadeteste().senha)));
}

TEST(EventoS1000, ExclusionCarriesOnlyThePeriod) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    preencher(e);
    // The registration data filled by preencher stays in the record, yet an exclusion must write
    // the period alone.
    e.ModoLancamento = mlExclusao;
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("exclusao")),
              "<idePeriodo><iniValid>2021-03</iniValid></idePeriodo>");
}

TEST(EventoS1000, EmployerByCpfWritesNoLegalPersonFields) {
    // The employer kind on the component and the inscription type on the event are set separately,
    // and this test moves both to a natural person.
    auto c = componenteteste(tePessoaFisica);
    TevtInfoEmpregador e(*c);
    preencher(e);
    e.ideEmpregador.TpInsc = tiCPF;
    e.ideEmpregador.NrInsc = QStringLiteral("52998224725");
    e.infoEmpregador.infoCadastro().ClassTrib = ct21;
    ASSERT_TRUE(e.GerarXML());
    const QString xml = e.XML();
    // preencher has set natJurid and indEntEd, so their absence proves that the writer suppresses
    // them for a natural person.
    for (const char* tag : {"<natJurid>", "<indCoop>", "<indConstr>", "<indEntEd>"})
        EXPECT_FALSE(xml.contains(QLatin1StringView(tag))) << tag;
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc>")));
    // The 11 digits of the CPF are kept whole and filled with three zeros to the 14 places of the
    // inscription.
    EXPECT_TRUE(e.Id.startsWith(QStringLiteral("ID252998224725000")));
}

TEST(EventoS1000, InscriptionIsTheRootForLegalPersonsAndPublicBodiesOnly) {
    struct Caso {
        TEmpregador tipo;
        const char* nrInsc;
        const char* esperado;
    };
    // The same CNPJ is cut to 8 digits for a company and an ordinary public body but kept whole
    // for a federal executive one. The last case shows that punctuation is removed before the cut.
    for (const Caso& k : {Caso{tePessoaJuridica, "11444777000161", "11444777"},
                          Caso{teOrgaoPublico, "11444777000161", "11444777"},
                          Caso{teOrgaoPublicoExecutivoFederal, "11444777000161", "11444777000161"},
                          Caso{tePessoaJuridica, "11.444.777/0001-61", "11444777"}}) {
        auto c = componenteteste(k.tipo);
        TevtInfoEmpregador e(*c);
        preencher(e);
        e.ideEmpregador.NrInsc = QString::fromLatin1(k.nrInsc);
        try {
            e.GerarXML();
        } catch (const std::exception&) {
            // 14 digits for a federal body are refused by the schema; the text is still written.
        }
        // Read from the generator's text, which exists whether or not the schema accepted the
        // event.
        EXPECT_EQ(conteudo(e.Gerador.ArquivoFormatoXML, QStringLiteral("nrInsc")), k.esperado) << k.nrInsc;
    }
}

TEST(EventoS1000, AlterationFromIniWithoutNewValidityWritesNone) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    QString texto = ini;
    // If this text did not match the INI, the event would remain an inclusion and the check for
    // alteracao below would fail.
    texto.replace(QStringLiteral("ModoLancamento=inclusao"), QStringLiteral("ModoLancamento=alteracao"));
    ASSERT_TRUE(e.LerArqIni(texto));
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<alteracao><idePeriodo>")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("novaValidade")));

    // The same text with a [novaValidade] section appended, read into a new event so that nothing
    // carries over from the first.
    TevtInfoEmpregador f(*c);
    ASSERT_TRUE(f.LerArqIni(texto + "[novaValidade]\niniValid=2022-01\n"));
    EXPECT_TRUE(f.XML().contains(
        QStringLiteral("</infoCadastro><novaValidade><iniValid>2022-01</iniValid></novaValidade></alteracao>")));
}

TEST(EventoS1000, SecondGenerationStartsFromAnEmptyText) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    preencher(e);
    ASSERT_TRUE(e.GerarXML());
    // Kept as a copy, because the second call rewrites the generator's text. Were the text
    // appended to instead, the root element would occur twice.
    const QString primeiro = e.Gerador.ArquivoFormatoXML;
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML, primeiro);
    EXPECT_EQ(e.XML().count(QStringLiteral("<eSocial ")), 1);
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtInfoEmpregador")));
}

} // namespace

namespace {

TEST(EventoS1000, OptionalGroupsFollowTheirKeyFields) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    preencher(e);
    TInfoCadastro& info = e.infoEmpregador.infoCadastro();
    info.InfoOp.infoEnte.nmEnte = QStringLiteral("MUNICIPIO"); // without nrSiafi: no infoOP at all
    // Copies the first record 99 times, for 100 in all, one above the limit of 99.
    for (int i = 1; i < 100; ++i) info.SoftwareHouse.Add() = info.SoftwareHouse.Items(0);
    falhade([&] { e.GerarXML(); });
    const QString& texto = e.Gerador.ArquivoFormatoXML;
    EXPECT_FALSE(texto.contains(QStringLiteral("infoOP")));
    // Going over the limit does not cut the list: all 100 are written, and a single alert covers
    // the whole list rather than the surplus item.
    EXPECT_EQ(texto.count(QStringLiteral("<softwareHouse>")), 100);
    const QStringList alertas = e.Gerador.ListaDeAlertas.filter(QStringLiteral("Máximo 99"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("/softwareHouse(Lista de Software House) - ")));

    TevtInfoEmpregador f(*c);
    preencher(f);
    // With nrSiafi filled the group opens. The ideEFR value S appears although the test never sets
    // it.
    f.infoEmpregador.infoCadastro().InfoOp.nrSiafi = QStringLiteral("123456");
    f.infoEmpregador.infoCadastro().InfoOp.infoEFR.cnpjEFR = QStringLiteral("11222333000181");
    // A refusal is expected here too, so the group is looked for in the generator's text.
    falhade([&] { f.GerarXML(); });
    EXPECT_TRUE(f.Gerador.ArquivoFormatoXML.contains(QStringLiteral(
        "<infoOP><nrSiafi>123456</nrSiafi><infoEFR><ideEFR>S</ideEFR><cnpjEFR>11222333000181</cnpjEFR></infoEFR></infoOP>")));
}

TEST(EventoS1000, IniWithoutModeIsAnInclusionAndAnEmptyExemptionIsNone) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    QString texto = ini;
    texto.remove(QStringLiteral("ModoLancamento=inclusao\n"));
    // Certificate number and issue date are given but ideMinLei is not. That key decides whether
    // the group is created, so the other two are ignored.
    ASSERT_TRUE(e.LerArqIni(texto + "[dadosIsencao]\nnrCertif=123\ndtEmisCertif=01/01/2020\n"));
    EXPECT_EQ(e.ModoLancamento, mlInclusao);
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<infoEmpregador><inclusao>")));
    EXPECT_FALSE(e.infoEmpregador.infoCadastro().dadosIsencaoInst());
    EXPECT_FALSE(e.XML().contains(QStringLiteral("dadosIsencao")));

    TevtInfoEmpregador f(*c);
    // With ideMinLei present the same keys are read, and the dates turn from day/month/year into
    // ISO form, 31/12/2025 becoming 2025-12-31.
    ASSERT_TRUE(f.LerArqIni(texto + "[dadosIsencao]\nideMinLei=MEC\nnrCertif=123\ndtEmisCertif=01/01/2020\n"
                                    "dtVencCertif=31/12/2025\n"));
    EXPECT_TRUE(f.XML().contains(QStringLiteral(
        "<dadosIsencao><ideMinLei>MEC</ideMinLei><nrCertif>123</nrCertif><dtEmisCertif>2020-01-01</dtEmisCertif>"
        "<dtVencCertif>2025-12-31</dtVencCertif></dadosIsencao>")));
}

} // namespace
