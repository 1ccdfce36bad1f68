/*
 * Follows an event from its id to its signed and validated XML, and reads events back from XML and
 * INI text. The id is built from employer kind, inscription, moment and sequence; the XML is
 * signed through the component's SSL object and checked against a schema file in the configured
 * folder. TevtInfoEmpregador serves as the sample event, and falhade gives the text of the error a
 * call raises.
 */
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/events/employer_information_event.h"
#include "tests/esocial/writer/event_fixture.h"
#include "tests/esocial/writer/test_ca.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed moment, so the expected ids can be written out: it appears in them as 20210305080910.
const QDateTime emissao(QDate(2021, 3, 5), QTime(8, 9, 10));

TEST(IdDoEvento, WorkedByHand) {
    struct Caso {
        TEmpregador tipo;
        const char* inscricao;
        int sequencial;
        const char* esperado;
    };
    // "ID" + kind (1 CNPJ, 2 CPF) + 14 of inscription + yyyyMMddHHmmss + 5 of sequence.
    for (const Caso& k : {
             // The first id splits into ID, 1, 11444777000000, 20210305080910 and 00123: eight
             // digits of the CNPJ, then zeros. The federal executive row keeps all fourteen
             // digits, the CPF is filled with three zeros on the right, and sequence 123456 keeps
             // its last five digits, 23456.
             Caso{tePessoaJuridica, "11444777000161", 123, "ID1114447770000002021030508091000123"},
             Caso{teOrgaoPublico, "11444777000161", 7, "ID1114447770000002021030508091000007"},
             Caso{tePessoaFisica, "52998224725", 123, "ID2529982247250002021030508091000123"},
             Caso{tePessoaJuridica, "11444777000161", 123456, "ID1114447770000002021030508091023456"},
             Caso{teOrgaoPublicoExecutivoFederal, "11444777000161", 1, "ID1114447770001612021030508091000001"},
             // Punctuation is dropped before the root is cut.
             Caso{tePessoaJuridica, "11.444.777/0001-61", 123, "ID1114447770000002021030508091000123"},
         }) {
        // The employer kind belongs to the component and not to the event, so each row needs its
        // own.
        auto c = componenteteste(k.tipo);
        TevtInfoEmpregador e(*c);
        const QString id = e.GerarChaveEsocial(emissao, QString::fromLatin1(k.inscricao), k.sequencial);
        EXPECT_EQ(id, k.esperado) << k.inscricao << " " << k.sequencial;
        // 2 + 1 + 14 + 14 + 5 characters.
        EXPECT_EQ(id.size(), 36);
    }
}

TEST(IdDoEvento, AnIdOf36CharactersIsKept) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    e.Id = QStringLiteral("ID1999999990000002020010100000000001");
    // The kept id has another inscription and date, which shows that the arguments are not looked
    // at when the length is right.
    EXPECT_EQ(e.GerarChaveEsocial(emissao, QStringLiteral("11444777000161"), 1), e.Id);
    // One character less makes 35, so the id is built anew from the arguments.
    e.Id.chop(1);
    EXPECT_EQ(e.GerarChaveEsocial(emissao, QStringLiteral("11444777000161"), 1),
              "ID1114447770000002021030508091000001");
}

TEST(IdDoEvento, SequenceZeroCountsWithinEachSecond) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    // One second away from the moment used by the other tests, so their ids cannot shift this
    // count.
    const QDateTime outro = emissao.addSecs(1);
    const QString a = e.GerarChaveEsocial(outro, QStringLiteral("11444777000161"), 0);
    const QString b = e.GerarChaveEsocial(outro, QStringLiteral("11444777000161"), 0);
    EXPECT_EQ(a.right(5), "00001");
    EXPECT_EQ(b.right(5), "00002");
    // A new second starts again at 1; the ids still differ because the time in them does.
    EXPECT_EQ(e.GerarChaveEsocial(outro.addSecs(1), QStringLiteral("11444777000161"), 0).right(5), "00001");
}

TEST(AssinaturaXml, SigningNeedsOpenSslAndAnXmlSigner) {
    auto c = componenteteste();
    TevtInfoEmpregador e(*c);
    c->SSL.SSLXmlSignLib = xsMsXml;
    EXPECT_EQ(falhade([&] { e.Assinar(QStringLiteral("<eSocial/>"), QStringLiteral("evtInfoEmpregador")); }),
              "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib.");
    // Both libraries are unsuitable now and the message is about the crypt library, so that one is
    // checked first.
    c->SSL.SSLCryptLib = cryCapicom;
    EXPECT_EQ(falhade([&] { e.Assinar(QStringLiteral("<eSocial/>"), QStringLiteral("evtInfoEmpregador")); }),
              "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib.");
}

TEST(AssinaturaXml, CertificatesMadeByOpensslLoadWithTheirCnpj) {
    // Both PFX files have to load and give the same CNPJ. The path and the password must be set
    // before CarregarCertificado uses them.
    for (const QString& arquivo : {autoridadeteste().pfx, autoridadeteste().pfxLegado}) {
        TDFeSSL ssl;
        ssl.ArquivoPFX = arquivo;
        ssl.setSenha(autoridadeteste().senha);
        ssl.CarregarCertificado();
        EXPECT_EQ(ssl.CertCNPJ(), autoridadeteste().cnpj) << arquivo.toStdString();
        EXPECT_TRUE(ValidarCNPJ(ssl.CertCNPJ()));
    }
}

TEST(AssinaturaXml, FacadeRefusesWhatItCannotSign) {
    auto c = componenteteste();
    // The elements are left open, so the text is not well-formed and is refused before any element
    // is searched for.
    EXPECT_TRUE(falhade([&] { c->SSL.Assinar(QStringLiteral("<eSocial><evt Id=\"A\">"), "eSocial", "evt"); })
                    .startsWith(QStringLiteral("XML inválido para assinatura")));
    // The signature refers to the signed element by its Id, so an element without one cannot be
    // signed.
    EXPECT_EQ(falhade([&] { c->SSL.Assinar(QStringLiteral("<eSocial><evt/></eSocial>"), "eSocial", "evt"); }),
              "Atributo Id do elemento evt não encontrado no XML a assinar");
    EXPECT_EQ(falhade([&] { c->SSL.Assinar(QStringLiteral("<eSocial><evt Id=\"A\"/></eSocial>"), "eSocial", "outro"); }),
              "Elemento outro não encontrado no XML a assinar");
}

TEST(ValidacaoXml, SchemaFileIsFoundWhateverItsLetterCase) {
    QTemporaryDir pasta;
    QFile::copy(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas/xmldsig-core-schema.xsd"),
                pasta.filePath(QStringLiteral("xmldsig-core-schema.xsd")));
    // The whole name is put in capitals, extension included, which a plain open would miss on a
    // file system that tells letter case apart.
    QFile::copy(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas/evtInfoEmpregador-v02_04_02.xsd"),
                pasta.filePath(QStringLiteral("EVTINFOEMPREGADOR-V02_04_02.XSD")));
    auto c = componenteteste();
    c->Configuracoes.Arquivos().setPathSchemas(pasta.path());
    TevtInfoEmpregador e(*c);
    // Set directly, without generating or signing, since Validar works on this text. The root is
    // unknown to the schema, so the validator has to name it.
    e.XMLAssinado = QStringLiteral("<nada/>");
    const QString erro = falhade([&] { e.Validar(schevtInfoEmpregador); });
    // Found and applied: the refusal is the validator's, not a missing file.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na validação dos dados do evento: evtInfoEmpregador-v02_04_02")));
    EXPECT_FALSE(erro.contains(QStringLiteral("não encontrado")));
    EXPECT_TRUE(erro.contains(QStringLiteral("nada"))) << erro.toStdString();
}

TEST(ValidacaoXml, MissingSchemaIsReportedTheSameWay) {
    auto c = componenteteste();
    c->Configuracoes.Arquivos().setPathSchemas(QStringLiteral("/nao/existe"));
    TevtInfoEmpregador e(*c);
    e.XMLAssinado = QStringLiteral("<eSocial/>");
    // A missing file gets the same opening line as a failed validation, with the path it looked
    // for on the lines after it.
    const QString erro = falhade([&] { e.Validar(schevtInfoEmpregador); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na validação dos dados do evento: evtInfoEmpregador-v02_04_02\r\n")));
    EXPECT_TRUE(erro.contains(QStringLiteral("Arquivo de Schema não encontrado: /nao/existe/evtInfoEmpregador-v02_04_02.xsd")));
}

TEST(XmlPronto, UnsignedTextIsSignedValidatedAndItsIdRead) {
    auto c = componenteteste();
    TevtInfoEmpregador gerado(*c);
    gerado.ideEmpregador.NrInsc = QStringLiteral("11444777000161");
    gerado.Sequencial = 3;
    gerado.ideEvento.VerProc = QStringLiteral("1.0");
    gerado.infoEmpregador.idePeriodo.IniValid = QStringLiteral("2021-03");
    gerado.ModoLancamento = mlExclusao;
    // ASSERT, because everything below is cut from or compared with this generated XML.
    ASSERT_TRUE(gerado.GerarXML());
    // XMLOriginal already carries the signature. Cutting at its start also removes the closing
    // root tag, which is put back to keep the text well-formed.
    const QString semassinatura = gerado.XMLOriginal.left(gerado.XMLOriginal.indexOf(QStringLiteral("<Signature"))) + "</eSocial>";

    TevtInfoEmpregador lido(*c);
    // Unsigned text goes the full way inside setXML, so XML() then holds a signature that can be
    // verified.
    lido.setXML(semassinatura);
    EXPECT_EQ(lido.Id, gerado.Id);
    EXPECT_TRUE(assinaturaconfere(lido.XML(), QStringLiteral("evtInfoEmpregador")));

    TevtInfoEmpregador assinado(*c);
    assinado.setXML(gerado.XML());
    EXPECT_EQ(assinado.XML(), gerado.XML());
    EXPECT_TRUE(assinado.XMLAssinado.isEmpty()); // neither signed again nor validated
    EXPECT_EQ(assinado.Id, gerado.Id);            // but its Id is read

    QTemporaryDir pasta;
    // The extension given is replaced: evento.txt is saved as evento.xml, in UTF-8.
    gerado.SaveToFile(pasta.filePath(QStringLiteral("evento.txt")));
    QFile f(pasta.filePath(QStringLiteral("evento.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gerado.XML().toUtf8());
}

TEST(FormaIni, TextNamingAFileReadsTheFile) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("evento.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[IDEEVENTO]\nVerProc=1.0\n[dependente01]\ntpDep=03\n[dependente02]\ntpDep=\n[dependente03]\ntpDep=01\n");
    // Closed first, so that the whole text is on disk when the reader opens the file by its name.
    f.close();
    const TLeitorIniEvento ini(arquivo);
    // Section and key are found whatever their letter case: the file has IDEEVENTO and VerProc.
    EXPECT_EQ(ini.texto(QStringLiteral("ideEvento"), QStringLiteral("verProc")), "1.0");
    QStringList secoes;
    // The sections are numbered with two digits from 01, and the walk ends at the first one whose
    // key is empty. Here that is dependente02, so dependente03 is not visited although it has a
    // value.
    ini.lista(QStringLiteral("dependente"), QStringLiteral("tpDep"), 2, [&](const QString& s) { secoes << s; });
    EXPECT_EQ(secoes, QStringList{QStringLiteral("dependente01")});
    // A missing section or key gives a null date and no error.
    EXPECT_EQ(ini.data(QStringLiteral("x"), QStringLiteral("y")), QDate());
    // Text that names no file is parsed as INI content itself. Dates are day/month/year, the
    // decimal comma is accepted, and a value that is no number gives the default passed in, here
    // 9.
    const TLeitorIniEvento texto(QStringLiteral("[a]\nd=05/03/2021\nn=12,5\ni=x\n"));
    EXPECT_EQ(texto.data(QStringLiteral("a"), QStringLiteral("d")), QDate(2021, 3, 5));
    EXPECT_EQ(texto.decimal(QStringLiteral("a"), QStringLiteral("n")).formatar(2), "12.50");
    EXPECT_EQ(texto.inteiro(QStringLiteral("a"), QStringLiteral("i"), 9), 9);
}

} // namespace
