/*
 * Checks the component's settings and base services through TVkteSocial, with temporary folders
 * standing for the program's own. Values are set on Configuracoes and read back there or on the
 * SSL object, which has to follow them. Other tests save the settings to an INI file, look up
 * service addresses in the built-in list or in a file beside the program, and store XML and find
 * schemas on disk. Failures are checked both ways: as an exception by default, and as a log line
 * with a normal return once OnGerarLog marks them handled.
 */
#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/core/ini_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/tls1.h>

#include <gtest/gtest.h>

namespace {

// The services list a test puts beside the program.
void escreverServicos(const QTemporaryDir& programa, const QByteArray& texto) {
    // ASSERT_TRUE leaves only this helper when it fails, so the calling test goes on without the
    // file. The text reaches the disk when f closes at the end of the function, before the
    // component is made.
    QFile f(programa.path() + "/VkteSocialServicos.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

// Gives a marker for a file that cannot be opened, so a comparison can tell a missing file from an
// empty one.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

TEST(Configuracao, SerialNumberAndTimeZoneOfTheWebServices) {
    TVkteSocial c(nullptr, "/programa");
    // The setter drops the spaces and raises the letters: " ab 12 cd " becomes AB12CD, and the SSL
    // object gets the same cleaned text.
    c.Configuracoes.Certificados().setNumeroSerie(" ab 12 cd ");
    EXPECT_EQ(c.Configuracoes.Certificados().NumeroSerie(), "AB12CD");
    EXPECT_EQ(c.SSL.NumeroSerie, "AB12CD");
    auto& tz = c.Configuracoes.WebServices().TimeZoneConf;
    EXPECT_EQ(tz.ModoDeteccao(), tzSistema);
    // The mode has to be manual first, because an offset set in system mode is ignored.
    tz.setModoDeteccao(tzManual);
    tz.setTimeZoneStr("-11:30");
    EXPECT_EQ(tz.TimeZoneStr(), "-11:30");
}

// One row of the folder table: the splits that are on and the levels they give. The month makes
// its own level under the year, 2021/03, but without the year split the two numbers join in one
// level, 202103.
struct CasoPasta {
    const char* nome;
    bool cnpj, modelo, ano, mes, dia, literal;
    const char* niveis; // appended to the base
};

// 5 March 2021, inscription "11.222.333/0001-81".
const CasoPasta pastas[] = {
    {"YearAndMonth", false, false, true, true, false, false, "/2021/03"},
    {"MonthAlone", false, false, false, true, false, false, "/202103"},
    {"Day", false, false, true, true, true, false, "/2021/03/05"},
    {"None", false, false, false, false, false, false, ""},
    {"Everything", true, true, true, true, true, true, "/11222333000181/eSocial/2021/03/05/lit"},
};

TEST(Configuracao, GetPathBuildsAndCreatesTheLevels) {
    for (const CasoPasta& p : pastas) {
        // Each row gets an empty folder, so the existence check below proves that this call made
        // the levels and not an earlier row.
        QTemporaryDir programa;
        TVkteSocial c(nullptr, programa.path());
        auto& a = c.Configuracoes.Arquivos();
        a.SepararPorCNPJ = p.cnpj;
        a.SepararPorModelo = p.modelo;
        a.SepararPorAno = p.ano;
        a.setSepararPorMes(p.mes);
        // Order matters: switching the day on also switches the month on. Switching it off after
        // the month was set has to leave the month alone, or the YearAndMonth row would lose its
        // 03.
        a.setSepararPorDia(p.dia);
        a.AdicionarLiteral = p.literal;
        const QString base = programa.path() + "/dados";
        // The inscription is given with its punctuation and the folder name keeps the digits only,
        // 11222333000181. The base folder does not exist yet either, so the whole chain has to be
        // created.
        const QString caminho = a.GetPath(base, "lit", "11.222.333/0001-81", QDate(2021, 3, 5));
        EXPECT_EQ(caminho, base + QString::fromLatin1(p.niveis)) << p.nome;
        EXPECT_TRUE(QDir(caminho).exists()) << p.nome;
        // Compared as std::string, since == on two char pointers would compare addresses.
        if (std::string(p.nome) == "YearAndMonth") {
            // The order of the levels is made once: a CNPJ split set afterwards adds no level, while
            // the date level still follows its flags.
            a.SepararPorCNPJ = true;
            a.SepararPorAno = false;
            // The same component gave 2021/03 a moment ago. With the year off it gives 202103, and
            // the inscription "1" shows up nowhere.
            EXPECT_EQ(a.GetPath(base, "lit", "1", QDate(2021, 3, 5)), base + "/202103");
        }
    }
}

TEST(Configuracao, GetPatheSocialPutsTheInscriptionAndModelBeforeTheDate) {
    QTemporaryDir programa;
    TVkteSocial c(nullptr, programa.path());
    auto& a = c.Configuracoes.Arquivos();
    a.PatheSocial = programa.path() + "/eventos";
    a.SepararPorCNPJ = a.SepararPorModelo = a.SepararPorAno = true;
    // The month is not set by hand: the day brings it along, which is where the 11 in the path
    // comes from.
    a.setSepararPorDia(true);
    const QString caminho = a.GetPatheSocial(QDate(2018, 11, 20), "11222333000181");
    EXPECT_EQ(caminho, programa.path() + "/eventos/11222333000181/eSocial/2018/11/20");
    EXPECT_TRUE(QDir(caminho).exists());
    // With no folder of its own: the data folder beside the program ("Docs").
    TVkteSocial d(nullptr, programa.path());
    // Only the year split is on, so the path ends at 2018 and the empty inscription adds no level.
    d.Configuracoes.Arquivos().SepararPorAno = true;
    EXPECT_EQ(d.Configuracoes.Arquivos().GetPatheSocial(QDate(2018, 11, 20), ""), programa.path() + "/Docs/2018");
}

TEST(Configuracao, IniKeepsTheSettingsButNeverTheSecrets) {
    QTemporaryDir pasta;
    TVkteSocial c(nullptr, pasta.path());
    auto& cf = c.Configuracoes;
    // Three of these values are secrets: the certificate password, the certificate bytes and the
    // proxy password. The rest must survive the trip through the file.
    cf.Certificados().setSenha("segredo-do-pfx");
    cf.Certificados().setDadosPFX("BYTES-DO-PFX");
    cf.Certificados().setArquivoPFX("/certificados/a1.pfx");
    cf.WebServices().setProxyHost("proxy.local");
    cf.WebServices().setProxyPass("senha-do-proxy");
    cf.WebServices().setUF("RJ");
    cf.WebServices().Ambiente = taProducao;
    cf.WebServices().TimeZoneConf.setModoDeteccao(tzManual);
    cf.WebServices().TimeZoneConf.setTimeZoneStr("-02:00");
    cf.Geral().VersaoDF = ve02_04_02;
    cf.Geral().setSSLLib(libOpenSSL);
    cf.Arquivos().setSepararPorDia(true);
    cf.Arquivos().PatheSocial = "/eventos";

    IniDocument ini(pasta.path() + "/conf.ini");
    cf.GravarIni(ini);
    // The document has to be saved before the file is read as raw bytes below and parsed again by
    // the second component.
    ini.save();
    const QByteArray texto = conteudo(pasta.path() + "/conf.ini");
    // Both key names and pieces of the values are searched for, so a secret written in clear under
    // some other key is caught too.
    for (const char* proibido : {"Senha", "FK=", "DadosPFX", "Proxy.Pass", "segredo", "BYTES", "senha-do-proxy"})
        EXPECT_FALSE(texto.contains(proibido)) << proibido << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains("[DFe]"));
    EXPECT_TRUE(texto.contains("[eSocial]"));

    // A new component starts from the defaults, so the values checked below can only have come
    // from the file.
    TVkteSocial d(nullptr, pasta.path());
    d.Configuracoes.LerIni(IniDocument(pasta.path() + "/conf.ini"));
    auto& df = d.Configuracoes;
    EXPECT_EQ(df.Certificados().ArquivoPFX(), "/certificados/a1.pfx");
    EXPECT_EQ(d.SSL.ArquivoPFX, "/certificados/a1.pfx"); // through the setter, to the facade
    EXPECT_TRUE(df.Certificados().Senha().isEmpty());
    EXPECT_EQ(df.WebServices().ProxyHost(), "proxy.local");
    EXPECT_TRUE(df.WebServices().ProxyPass().isEmpty());
    EXPECT_EQ(df.WebServices().UF(), "RJ");
    // The numeric code was never set: it follows from the state, and 33 is the code of RJ.
    EXPECT_EQ(df.WebServices().UFCodigo(), 33);
    EXPECT_EQ(df.WebServices().Ambiente, taProducao);
    // The manual mode has to come back as well, because in system mode the text would read as
    // empty.
    EXPECT_EQ(df.WebServices().TimeZoneConf.TimeZoneStr(), "-02:00");
    EXPECT_EQ(df.Geral().VersaoDF, ve02_04_02);
    EXPECT_EQ(df.Geral().SSLLib(), libOpenSSL);
    // Only the day was switched on before saving; the month came with it.
    EXPECT_TRUE(df.Arquivos().SepararPorMes());
    EXPECT_EQ(df.Arquivos().PatheSocial, "/eventos");
}

TEST(Configuracao, TlsBelowVersion12IsNeverAllowed) {
    TVkteSocial c(nullptr, "/programa");
    // Every choice, the older protocols and LT_all included, has to leave the minimum at TLS 1.2.
    // The printed number tells which one failed.
    for (TSSLType t : {LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_SSHv2}) {
        c.Configuracoes.WebServices().setSSLType(t);
        EXPECT_EQ(c.SSL.VersaoMinimaTLS(), TLS1_2_VERSION) << int(t);
    }
}

TEST(Configuracao, MissingParameterFileIsNamed) {
    TVkteSocial c(nullptr, "/programa");
    try {
        c.Configuracoes.LerParams("/nao/existe.ini");
        // Reached only if LerParams returns normally. An exception of another type is not caught
        // here and fails the test as well.
        FAIL();
    } catch (const EVktDFeException& e) {
        EXPECT_EQ(e.mensagem(), "Arquivo de Parâmetro não encontrado: /nao/existe.ini");
    }
}

TEST(ComponenteBase, EnvironmentChoosesTheSectionOfTheBuiltInList) {
    QTemporaryDir programa; // no services file beside the program
    TVkteSocial c(nullptr, programa.path());
    // The version returned by the lookup comes from this setting: 02_04_02 reads as 2 + 4/100 +
    // 2/10000 = 2.0402.
    c.Configuracoes.Geral().VersaoDF = ve02_04_02;
    double versao = 0;
    QString url;
    c.Configuracoes.WebServices().Ambiente = taHomologacao;
    c.LerServicoDeParams(LayEnvioLoteEventos, versao, url);
    EXPECT_EQ(url, "https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/enviarloteeventos/"
                   "WsEnviarLoteEventos.svc");
    EXPECT_DOUBLE_EQ(versao, 2.0402);
    // The section is chosen on each call, so changing the environment on a living component takes
    // effect at the next lookup.
    c.Configuracoes.WebServices().Ambiente = taProducao;
    c.LerServicoDeParams(LayEnvioLoteEventos, versao, url);
    EXPECT_EQ(url, "https://webservices.envio.esocial.gov.br/servicos/empregador/enviarloteeventos/"
                   "WsEnviarLoteEventos.svc");
    // Sending and querying have different hosts, so one address cannot be derived from the other.
    c.LerServicoDeParams(LayConsultaLoteEventos, versao, url);
    EXPECT_TRUE(url.startsWith("https://webservices.consulta.esocial.gov.br/")) << url.toStdString();
}

TEST(ComponenteBase, AServicesFileBesideTheProgramReplacesTheListWhole) {
    QTemporaryDir programa;
    // Only the _H section is given. The comment line, the CRLF line ends and the second key in
    // capitals are there to be coped with by the reader.
    escreverServicos(programa, "; teste\r\n[eSocial_H]\r\nEnviarLoteEventos=http://127.0.0.1:8123/envio\r\n"
                               "ENVIARLOTEEVENTOS_1.00=http://127.0.0.1:8123/v1\r\n");
    TVkteSocial c(nullptr, programa.path());
    double versao = 0;
    QString url;
    // Ambiente is left at its default, which reads the _H section.
    c.LerServicoDeParams(LayEnvioLoteEventos, versao, url);
    EXPECT_EQ(url, "http://127.0.0.1:8123/envio");
    c.Configuracoes.WebServices().Ambiente = taProducao;
    c.LerServicoDeParams(LayEnvioLoteEventos, versao, url);
    EXPECT_EQ(url, ""); // no production section in the file, and nothing of the built-in list

    // A versioned key wins when asked for a version that reaches it.
    versao = 2.5;
    // The key is matched whatever its letter case. Version 1.00 is not above 2.5, so its address
    // is taken instead of the plain key's, and versao comes back as 1.0, the version found and not
    // the one asked for.
    c.LerServicoChaveDeParams("eSocial_H", "EnviarLoteEventos", versao, url);
    EXPECT_EQ(url, "http://127.0.0.1:8123/v1");
    EXPECT_DOUBLE_EQ(versao, 1.0);
}

TEST(ComponenteBase, GravarWritesUtf8WithItsDeclarationIntoTheRightFolder) {
    QTemporaryDir programa;
    TVkteSocial c(nullptr, programa.path());
    c.Configuracoes.Arquivos().setPathSalvar(programa.path() + "/salvos");
    // A bare file name goes to PathSalvar. The text gets the declaration it lacks, and the "<->"
    // marks are removed.
    EXPECT_TRUE(c.Gravar("lote.xml", "<a><-><->ç</a>"));
    // The ç is stored as the two UTF-8 bytes C3 A7. The hex escape ends at the "<"; a hex digit in
    // that place would be read as part of it.
    EXPECT_EQ(conteudo(programa.path() + "/salvos/lote.xml"),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xA7</a>"));

    // A name with its own path is used as it is, its missing folders are created, and the
    // ISO-8859-1 declaration is replaced, since the bytes written are UTF-8.
    EXPECT_TRUE(c.Gravar(programa.path() + "/outra/pasta/r.xml",
                         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>"));
    EXPECT_EQ(conteudo(programa.path() + "/outra/pasta/r.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>"));
    // The folder in the third argument wins over PathSalvar. A declaration that already says utf-8
    // is kept letter by letter.
    EXPECT_TRUE(c.Gravar("s.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><s/>", programa.path() + "/p"));
    EXPECT_EQ(conteudo(programa.path() + "/p/s.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><s/>"));
}

TEST(ComponenteBase, AFailedSaveLeavesNothingAndGoesThroughTheLog) {
    QTemporaryDir programa;
    // A plain file blocks the creation of a folder of the same name even for a user with full
    // rights, which a read-only folder would not do.
    QFile arquivo(programa.path() + "/ocupado");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly)); // a file where the folder should be
    arquivo.close();
    TVkteSocial c(nullptr, programa.path());
    // With no log handler a failed save is thrown. An empty file name is refused in the same way.
    EXPECT_THROW(c.Gravar(programa.path() + "/ocupado/x.xml", "<x/>"), EVktDFeException);
    EXPECT_THROW(c.Gravar("", "<x/>"), EVktDFeException);

    QStringList log;
    c.OnGerarLog = [&log](const QString& linha, bool& tratado) {
        log << linha;
        // Marking the line as handled turns the exception into a plain false from Gravar.
        tratado = true;
    };
    EXPECT_FALSE(c.Gravar(programa.path() + "/ocupado/x.xml", "<x/>"));
    // ASSERT and not EXPECT, because log[0] must not be read from an empty list. One failed save
    // gives one line.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("ERRO: Erro ao salvar.\r\n")) << log[0].toStdString();
    // Neither x.xml nor a temporary file may remain: the blocking file is still the only entry.
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"ocupado"});
}

TEST(ComponenteBase, GerarExceptionRaisesUnlessTheLogHandlesIt) {
    TVkteSocial c(nullptr, "/programa");
    const std::runtime_error causa("disco cheio");
    try {
        // The text of the cause is put after the message on a line of its own, separated by CR LF.
        c.GerarException("Falhou", &causa);
        FAIL();
    } catch (const EVktDFeException& e) {
        EXPECT_EQ(e.mensagem(), "Falhou\r\ndisco cheio");
    }
    QString linha;
    c.OnGerarLog = [&linha](const QString& l, bool& tratado) {
        linha = l;
        tratado = true;
    };
    // Once handled, GerarException returns to its caller, so code after such a call does run. The
    // log line carries the "ERRO: " prefix, which the exception text above does not have.
    EXPECT_NO_THROW(c.GerarException("Falhou"));
    EXPECT_EQ(linha, "ERRO: Falhou");
    EXPECT_EQ(c.About(), "VkteSocial Ver: 2.4.1");
}

TEST(ComponenteBase, GeneralLookupFollowsUsarAndRefusesLoops) {
    QTemporaryDir programa;
    // The section name is joined from model, state and environment: NFe, SP and homologation give
    // NFe_SP_H. SP points to another section, RJ points to itself, and MG exists but lacks the
    // service asked for.
    escreverServicos(programa, "; teste\n[NFe_SP_H]\nUsar=NFe_SVRS_H\n[NFe_SVRS_H]\nStatus=http://127.0.0.1/status\n"
                               "[NFe_RJ_H]\nUsar=NFe_RJ_H\n[NFe_MG_H]\nOutro=x\n");
    TVkteSocial c(nullptr, programa.path());
    double versao = 0;
    QString url;
    c.LerServicoDeParams("NFe", "SP", taHomologacao, "Status", versao, url);
    EXPECT_EQ(url, "http://127.0.0.1/status");
    // Returns an empty text when nothing is thrown, so an error that fails to appear breaks the
    // comparison too.
    const auto erro = [&](const char* uf) {
        try {
            c.LerServicoDeParams("NFe", uf, taHomologacao, "Status", versao, url);
        } catch (const EVktDFeException& e) {
            return e.mensagem();
        }
        return QString();
    };
    // Following RJ's Usar would come back to the same section without end, so the repeat is
    // detected and reported.
    EXPECT_EQ(erro("RJ"), "Redirecionamento circular detectado: Sessão \"NFe_RJ_H\" no arquivo \"VkteSocialServicos\"");
    EXPECT_EQ(erro("BA"), "Sessão \"NFe_BA_H\", não encontrada no arquivo \"VkteSocialServicos\"");
    EXPECT_EQ(erro("MG"),
              "URL para o serviço \"Status\" não encontrada na sessão \"NFe_MG_H\" no arquivo \"VkteSocialServicos\"");
    EXPECT_EQ(erro(""), "UF não pode ser vazia");
}

TEST(ComponenteBase, SchemaFileOfTheHighestVersionNotAboveTheOneAsked) {
    QTemporaryDir programa;
    QDir().mkpath(programa.path() + "/Schemas");
    TVkteSocial c(nullptr, programa.path());
    double versao = 1.0;
    // An existing folder with no schema in it is an error, unlike a version that is merely too
    // low, which gives an empty name further down.
    EXPECT_THROW(c.LocalizarSchema("envio", versao), EVktDFeException);
    // The temporary QFile creates an empty file and closes it at once: the lookup goes by the
    // names alone.
    for (const char* nome : {"envio_v1.00.xsd", "envio_v1.10.xsd", "envio_v2.00.xsd"})
        ASSERT_TRUE(QFile(programa.path() + "/Schemas/" + nome).open(QIODevice::WriteOnly));
    // Made after the files exist, so the lookups below do not depend on what c saw in the empty
    // folder.
    TVkteSocial d(nullptr, programa.path());
    versao = 1.10;
    EXPECT_EQ(d.LocalizarSchema("envio", versao), programa.path() + "/Schemas/envio_v1.10.xsd");
    // Of 1.00, 1.10 and 2.00 the first two are not above 1.5. The higher one is taken, and versao
    // is changed to 1.10.
    versao = 1.5;
    EXPECT_EQ(d.LocalizarSchema("envio", versao), programa.path() + "/Schemas/envio_v1.10.xsd");
    EXPECT_DOUBLE_EQ(versao, 1.10);
    // No file is at or below 0.5, so the name is empty and versao becomes 0, with no exception.
    versao = 0.5;
    EXPECT_EQ(d.LocalizarSchema("envio", versao), "");
    EXPECT_DOUBLE_EQ(versao, 0);
}

} // namespace

namespace {

TEST(Configuracao, AssignCopiesEverySettingAndTheFacadeFollows) {
    TVkteSocial a(nullptr, "/programa");
    a.Configuracoes.Certificados().setSenha("s3nha");
    a.Configuracoes.Certificados().setArquivoPFX("/c/a1.pfx");
    a.Configuracoes.WebServices().setProxyHost("proxy");
    a.Configuracoes.WebServices().setTimeOut(9000);
    a.Configuracoes.Geral().setSSLLib(libOpenSSL);
    a.Configuracoes.Geral().VersaoDF = ve02_05_00;
    a.Configuracoes.Arquivos().PatheSocial = "/ev";
    a.Configuracoes.Arquivos().setSepararPorDia(true);
    TVkteSocial b(nullptr, "/programa");
    // Unlike the INI file, Assign carries the password too. The checks on b.SSL show that the
    // copied values also reach the SSL object and not just the settings.
    b.Configuracoes.Assign(a.Configuracoes);
    EXPECT_EQ(b.Configuracoes.Certificados().Senha(), "s3nha");
    EXPECT_EQ(b.SSL.ArquivoPFX, "/c/a1.pfx");
    EXPECT_EQ(b.SSL.ProxyHost, "proxy");
    EXPECT_EQ(b.SSL.TimeOut, 9000);
    // Not set by name in this test: with libOpenSSL chosen, the XML signer has to be xsLibXml2.
    EXPECT_EQ(b.SSL.SSLXmlSignLib, xsLibXml2);
    EXPECT_EQ(b.Configuracoes.Geral().SSLLib(), libOpenSSL);
    EXPECT_EQ(b.Configuracoes.Geral().VersaoDF, ve02_05_00);
    EXPECT_EQ(b.Configuracoes.Arquivos().PatheSocial, "/ev");
    EXPECT_TRUE(b.Configuracoes.Arquivos().SepararPorMes());
}

} // namespace
