/*
 * Exercises the establishment registry: field rules, the saves of its three tabs, deletion, and
 * the pay items, calculation sequence and accounting layout created for an employer. Rule tests
 * build a record in memory and compare the texts or values that come back. Tests on RegistryTest
 * save through dm->zco into a temporary database and read the result with db.scalar. The global dm
 * points at the fixture's own module from SetUp to TearDown. Several expectations join columns
 * with || into one string, so a column that may be null is wrapped in coalesce, as a null would
 * blank the whole result.
 */
#include "registries/employers/establishments_registry.h"
#include "registries/payitems/default_pay_items.h"

#include "frame/app/main_data_module.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QImage>
#include <QBuffer>
#include <gtest/gtest.h>

namespace {

struct RegistryTest : ::testing::Test {
    // Declared before tdm and therefore destroyed after it, so the module holding the open
    // connection goes away before the database does.
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages msgs;

    void SetUp() override {
        // dm has to be set before the next line, which opens the connection through it; derived
        // fixtures call this SetUp first for the same reason.
        dm = &tdm;
        dm->zco.open(db.settings());
        Employer(1).name("ALFA").registration("12345678000195").costCentres(3).insert(db);
        Employer(2).name("BETA").registration("11222333000181").insert(db);
    }
    // tdm dies with the fixture, so the global pointer is cleared here rather than left pointing
    // at a destroyed module.
    void TearDown() override { dm = nullptr; }

    // Gives a record that passes the first tab's rules, with a CNPJ whose check digits are right.
    // empcod is left unset, which makes the save create a row; a test that wants an update assigns
    // empcod itself. empfap is also left at its default, stored as 1.0000.
    DadosEstabelecimento novo(const QString& numero = "12345678000195", int tipo = InscricaoCnpj) {
        DadosEstabelecimento d;
        d.empreg = 1;
        d.empcgc = numero;
        d.emptip = tipo;
        d.empnom = "ALFA MATRIZ";
        d.empcnf = "4711302";
        d.empmes = QDate(2024, 5, 1);
        return d;
    }
};

// Reduces refusals to their texts in the order they were raised, so the comparisons below check
// order as well as content.
QStringList mensagens(const Refusals& r) {
    return messagesOf(r);
}

TEST(EstablishmentRules, StartingNumberIsTheRootOfACnpjEmployer) {
    // Kind 0 keeps the first eight digits, the part shared by a company's establishments; kind 1,
    // on the next line, keeps the whole number of a person and just drops the mask.
    EXPECT_EQ(inscricaoinicial(0, "12.345.678/0001-95"), "12345678");
    EXPECT_EQ(inscricaoinicial(1, "123.456.789-09"), "12345678909");
    // Mask, blanks and the trailing 99 go away, leaving the 14 digits of a CNPJ.
    EXPECT_EQ(numerodainscricao(" 12.345.678/0001-95 99"), "12345678000195");
}

TEST(EstablishmentRules, FirstTabRefusalsByKind) {
    // One row per situation; an empty esperado means the record is accepted. Numbers differing in
    // the last digit, such as 12345678000195 and 12345678000196, separate a right check digit from
    // a wrong one. tpcaepf matters for a CAEPF and obra for a CNO, where 0 means not chosen. The
    // last row shows that a blank name counts as missing and that both refusals come back
    // together.
    struct Caso {
        QString numero;
        int tipo;
        int tpcaepf;
        int obra;
        QString nome;
        QString cnae;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"12345678000195", InscricaoCnpj, 0, 0, "A", "1", {}},
        {"12345678000196", InscricaoCnpj, 0, 0, "A", "1", {"Cnpj ou Caepf Incorreto"}},
        {"12345678", InscricaoCnpj, 0, 0, "A", "1", {"Cnpj ou Caepf Incorreto"}},
        {"", InscricaoCnpj, 0, 0, "A", "1", {"Informe o Nº de Cnpj ou Caepf ou Cno do Estabelecimento"}},
        {"", InscricaoCaepf, 1, 0, "A", "1", {"Informe o Nº de Cnpj ou Caepf ou Cno do Estabelecimento"}},
        {"111222333443", InscricaoCno, 0, 1, "A", "1", {}},
        {"111222333444", InscricaoCno, 0, 1, "A", "1", {"Cei Incorreto"}},
        {"111222333443", InscricaoCno, 0, 0, "A", "1", {"Informe o Tipo de Contribuíção Patronal de Obra"}},
        {"12345678909", InscricaoCaepf, 0, 0, "A", "1", {"Informe o Tipo de CAEPF"}},
        {"12345678909", InscricaoCaepf, 2, 0, "A", "1", {}},
        {"12345678900", InscricaoCaepf, 2, 0, "A", "1", {"Cnpj ou Caepf Incorreto"}},
        {"12345678000195",
         InscricaoCnpj,
         0,
         0,
         " ",
         "",
         {"Nome ou Razão Social é Obrigatório", "Cnae Preponderante é Obrigatório"}},
    };
    for (const Caso& c : casos) {
        DadosEstabelecimento d;
        d.empcgc = c.numero;
        d.emptip = c.tipo;
        d.tpcaepf = c.tpcaepf;
        d.indsubstpatrobra = c.obra;
        d.empnom = c.nome;
        d.empcnf = c.cnae;
        EXPECT_EQ(mensagens(verificarestabelecimento(d)), c.esperado)
            << c.numero.toStdString() << " " << c.tipo;
    }
}

TEST_F(RegistryTest, SavingANewEstablishmentTakesTheGeneratorAndKeepsTheMaskedNumber) {
    const int cod = gravarestabelecimento(dm->zco, novo());
    EXPECT_GT(cod, 0);
    // The save closes its own transaction; the caller has nothing to commit.
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(db.scalar(QString("select empcgm from emp where empcod=%1").arg(cod)), "12.345.678/0001-95");
    // The number is also stored in parts: root 12345678 and branch 0001, without the check digits
    // 95.
    EXPECT_EQ(db.scalar(QString("select empcg1 || empcg2 from emp where empcod=%1").arg(cod)),
              "123456780001");
    EXPECT_EQ(db.scalar(QString("select cast(empfap as varchar(20)) from emp where empcod=%1").arg(cod)),
              "1.0000");
    // Three defaults read as one string: contented 2, ativo 1 and empafp 1. An ativo of 9 would
    // mark the row as deleted.
    EXPECT_EQ(db.scalar(QString("select contented || ativo || empafp from emp where empcod=%1").arg(cod)),
              "211");
    // Saving again updates the same row.
    DadosEstabelecimento d = novo();
    d.empcod = cod;
    d.empnom = "ALFA MATRIZ SA";
    EXPECT_EQ(gravarestabelecimento(dm->zco, d), cod);
    EXPECT_EQ(db.scalar("select count(*) from emp"), "1");
    EXPECT_EQ(db.scalar("select empnom from emp"), "ALFA MATRIZ SA");
}

TEST(EstablishmentRules, FapIsKeptWithinItsBoundsWithFourDecimals) {
    struct Caso {
        // Text as typed, with a decimal comma.
        const char* digitado;
        qint64 esperado; // ten-thousandths
    };
    // Values are rounded to four decimals and held between 0.5 and 2: 1,23456 becomes 1.2346,
    // 0,4999 rises to 0.5000 and 15 falls to 2.0000. Empty or unreadable text gives the neutral
    // 1.0000 and not the lower bound, while -1 is a readable number and goes to 0.5000.
    for (const Caso& c : {Caso{"0,4999", 5000}, Caso{"0,5", 5000}, Caso{"1,2345", 12345},
                          Caso{"1,23456", 12346}, Caso{"2", 20000}, Caso{"2,0001", 20000}, Caso{"15", 20000},
                          Caso{"-1", 5000}, Caso{"", 10000}, Caso{"abc", 10000}})
        EXPECT_EQ(fapdoestabelecimento(c.digitado), Money::fromUnits(c.esperado)) << c.digitado;
}

TEST_F(RegistryTest, AFapBeyondItsBoundsIsStoredAtTheNearestBound) {
    DadosEstabelecimento d = novo();
    // Units are ten-thousandths, so 25000 is 2.5. The value is set directly, without passing
    // through fapdoestabelecimento, which shows that the save applies the bounds itself.
    d.empfap = Money::fromUnits(25000);
    const int cod = gravarestabelecimento(dm->zco, d);
    const QString sql = QString("select cast(empfap as varchar(20)) from emp where empcod=%1").arg(cod);
    EXPECT_EQ(db.scalar(sql), "2.0000");
    d.empcod = cod;
    d.empfap = Money::fromUnits(1);
    gravarestabelecimento(dm->zco, d);
    EXPECT_EQ(db.scalar(sql), "0.5000");
    // 0.7531 lies inside the bounds and must be stored unchanged.
    d.empfap = Money::fromUnits(7531);
    gravarestabelecimento(dm->zco, d);
    EXPECT_EQ(db.scalar(sql), "0.7531");
}

TEST_F(RegistryTest, AFailedWriteRollsBackAndLeavesNothing) {
    // A code that belongs to another employer: the insert collides with its key.
    Establishment(2, 50).name("BETA").cnpj("11222333000181").insert(db);
    DadosEstabelecimento d = novo();
    d.empcod = 50;
    // The error reaches the caller, but only after the transaction has been rolled back: none is
    // open afterwards and the row of employer 2 keeps its owner and name.
    EXPECT_THROW(gravarestabelecimento(dm->zco, d), DatabaseError);
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(db.scalar("select empreg || empnom from emp where empcod=50"), "2BETA");
}

TEST_F(RegistryTest, LookUpByNumberSeesOnlyActiveRows) {
    Establishment(2, 50).name("BETA").cnpj("11222333000181").insert(db);
    Establishment(1, 51).name("X").cnpj("12345678000195").set("ativo", 9).insert(db);
    // The search spans employers: it gets no employer code and reports the owner in empreg. Row 51
    // has the other number but ativo 9, so looking for that one finds nothing.
    const auto achado = localizarinscricao(dm->zco, "11222333000181");
    ASSERT_TRUE(achado);
    EXPECT_EQ(achado->empreg, 2);
    EXPECT_EQ(achado->empcod, 50);
    EXPECT_FALSE(localizarinscricao(dm->zco, "12345678000195"));
}

TEST(EstablishmentRules, GpsCode2003ZeroesTheFourRates) {
    RecordValues d;
    d.setAmount("emppte", Money::parse(u"5,8").value());
    d.setAmount("emppat2", Money::fromInt(2));
    d.setAmount("emppfp", Money::fromInt(20));
    d.setAmount("empvpa", Money::parse(u"0,65").value());
    d.setAmount("emppea", Money::fromInt(20));
    d.set("empcpg", "2003");
    // Code 2003 sets empsim to 1 and clears emppte, emppat2, emppfp and empvpa in the record
    // itself. emppea is not among them and keeps its 20.
    aplicarcodigogps(d);
    EXPECT_EQ(d.integer("empsim"), 1);
    EXPECT_TRUE(d.amount("emppte").isZero() && d.amount("emppat2").isZero() && d.amount("emppfp").isZero() &&
                d.amount("empvpa").isZero());
    EXPECT_EQ(d.amount("emppea"), Money::fromInt(20));
    d.set("empcpg", "2100");
    // The rate was cleared above, so it is filled in again to show that code 2100 leaves it alone
    // while empsim returns to 0.
    d.setAmount("emppfp", Money::fromInt(20));
    aplicarcodigogps(d);
    EXPECT_EQ(d.integer("empsim"), 0);
    EXPECT_EQ(d.amount("emppfp"), Money::fromInt(20));
}

TEST(EstablishmentRules, SecondTabChecksInOrder) {
    RecordValues d;
    // An empty record with no number and cost centre 0 brings out six refusals in one call; the
    // check does not stop at the first.
    EXPECT_EQ(mensagens(verificarcalculo(d, "", 0)),
              (QStringList{"Informe o Nº de Cnpj ou Caepf ou Cno do Estabelecimento",
                           "Código do Municipio no Ibge é Obrigatório",
                           "Centro de Custos Vinculado é Obrigatório", "Sindicato Patronal é Obrigatório",
                           "Código Gps é Obrigatório", "Código Fpas é Obrigatório"}));
    d.set("empmun", "4106902");
    d.set("empsin", QString::number(1));
    d.set("empcpg", "2100");
    d.set("empcfp", "507");
    EXPECT_TRUE(verificarcalculo(d, "12345678000195", 1).isEmpty());
    // 31 February does not exist, so the date is refused, whereas the call above accepted the
    // record with no date at all.
    d.set("empiat", "31/02/2024");
    EXPECT_EQ(mensagens(verificarcalculo(d, "12345678000195", 1)),
              QStringList{"Data de Início das Atividades Incorreta"});
}

TEST(EstablishmentRules, DatesOfTheFields) {
    // Three outcomes must stay apart: a blank field, masked or not, is a valid answer holding a
    // null date; a real date is returned as such; an impossible one gives no value, which is what
    // callers can refuse.
    EXPECT_EQ(datadocampo("  /  /    "), QDate());
    EXPECT_EQ(datadocampo(""), QDate());
    EXPECT_EQ(datadocampo("05/03/2020"), QDate(2020, 3, 5));
    EXPECT_FALSE(datadocampo("32/01/2020"));
}

TEST_F(RegistryTest, SecondTabStoresNullDatesTheStateTwiceAndZeroPartners) {
    // emppat starts at 2 so that the zero total checked below proves the save overwrote it; the
    // record carries this rate under the key emppat2.
    Establishment(1, 7).name("A").cnpj("12345678000195").set("emppat", 2).insert(db);
    RecordValues d;
    d.set("empmun", "4106902");
    d.set("empcid", "CURITIBA");
    d.set("empest", "PR");
    d.set("empsin", QString::number(1));
    d.set("empcpg", "2003");
    d.set("empcfp", "515");
    d.setAmount("emppat2", Money::fromInt(2));
    d.setAmount("emppfp", Money::fromInt(20));
    d.setAmount("emppea", Money::fromInt(20));
    // Clears the rates and sets empsim in the record before it is stored; the 2 and the 20 put in
    // above would otherwise not be expected to read back as zero.
    aplicarcodigogps(d);
    gravarcalculo(dm->zco, 1, 7, LoadedRecord(), d);
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(db.scalar("select coalesce(empiat, 'nulo') || coalesce(empdrj, 'nulo') from emp"), "nulonulo");
    // Reads as PR in empest, PR again in empnuf, 0 partners in empqts and 1 in empsim.
    EXPECT_EQ(db.scalar("select empest || empnuf || empqts || empsim from emp"), "PRPR01");
    EXPECT_EQ(db.scalar("select cast(emppte + emppat + emppfp + empvpa as varchar(20)) from emp"), "0.0000");
    EXPECT_EQ(db.scalar("select cast(emppea as varchar(20)) from emp"), "20.0000");
}

TEST_F(RegistryTest, SecondTabStoresTheLifeInsuranceExactlyAndRollsItBackWithTheTab) {
    Establishment(1, 7).name("A").cnpj("12345678000195").literal("empsvg", "1.5").insert(db);
    RecordValues d;
    d.set("empest", "PR");
    // Four decimals have to survive the save; the row starts at 1.5, so the new figure can only
    // come from this call.
    d.setAmount("empsvg", Money::parse(u"1234,5678").value());
    gravarcalculo(dm->zco, 1, 7, LoadedRecord(), d);
    EXPECT_EQ(db.scalar("select cast(empsvg as varchar(20)) from emp"), "1234.5678");

    // An insurance that cannot be written takes the rest of the tab back with it.
    db.exec("create exception ex_recusa 'recusada'");
    db.exec("create trigger tr_recusa for emp before update as begin "
            "if (new.empsvg = 99) then exception ex_recusa; end");
    // empins changes in the same call as the refused insurance. Its null afterwards, read as
    // 'nada', shows that the other fields were undone too, and 1234.5678 is what the first save
    // left.
    d.set("empins", "123456");
    d.setAmount("empsvg", Money::fromInt(99));
    EXPECT_THROW(gravarcalculo(dm->zco, 1, 7, LoadedRecord(), d), DatabaseError);
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(db.scalar("select cast(empsvg as varchar(20)) || coalesce(empins, 'nada') from emp"),
              "1234.5678nada");
}

TEST(EstablishmentRules, PersonInChargeWarnings) {
    RecordValues d;
    // 30/12/1899 is the zero date that stands for no date, so it is warned about like a missing
    // one.
    d.set("empndr", "30/12/1899");
    // A CPF with its mask and right check digits raises no warning, nor does the blank empcrr; the
    // five warnings come from the other five fields.
    d.set("emprcp", "123.456.789-09");
    d.set("empcpa", "12345678900");
    d.set("empcrr", "");
    d.set("cpfprop", "1");
    d.set("emprpi", "12345678901");
    d.set("empemr", "fulano@");
    EXPECT_EQ(mensagens(avisosresponsavel(d)),
              (QStringList{"Data de Nascimento do Responsável Obrigatória ou Incorreta",
                           "Cpf do Responsável pela Rais é Incorreto",
                           "Cpf do Proprietário Junto a Receita Federal é Incorreto",
                           "Pis do Responsável é Incorreto", "Email Responsável é Incorreto"}));
    d.set("empndr", "01/02/1970");
    d.set("empcpa", "");
    d.set("cpfprop", "");
    d.set("emprpi", "");
    d.set("empemr", "fulano@empresa.com.br");
    EXPECT_TRUE(avisosresponsavel(d).isEmpty());
}

TEST_F(RegistryTest, ThirdTabCutsTheMunicipalityAndKeepsAnInvalidCpf) {
    Establishment(1, 7).name("A").cnpj("12345678000195").insert(db);
    RecordValues d;
    d.set("empras", "MARIA");
    // The check digits are wrong, yet the value is stored: this save does not refuse an invalid
    // CPF.
    d.set("emprcp", "11111111112");
    d.set("empcre", "SAO JOSE DOS QUATRO M"); // 21 characters
    d.set("empemr", "Maria@Empresa.com");
    d.set("empnre", "");
    gravardadosresponsavel(dm->zco, 1, 7, d);
    // The cut falls after 20 characters, so the blank before the M stays at the end of the stored
    // text.
    EXPECT_EQ(db.scalar("select empcre from emp"), "SAO JOSE DOS QUATRO ");
    EXPECT_EQ(db.scalar("select emprcp || empemr from emp"), "11111111112maria@empresa.com");
    // The empty empnre is stored as null and shows as -1; the missing birth date is stored as
    // 1899-12-30. Joined, they read -11899-12-30.
    EXPECT_EQ(db.scalar("select coalesce(empnre, -1) || empndr from emp"), "-11899-12-30");
}

TEST(EstablishmentRules, LogoMustBeAJpeg) {
    EXPECT_TRUE(extensaojpeg("/tmp/logo.jpg"));
    EXPECT_TRUE(extensaojpeg("C:/LOGO.JPEG"));
    EXPECT_FALSE(extensaojpeg("/tmp/logo.png"));
    // The last extension decides, not a .jpg earlier in the name.
    EXPECT_FALSE(extensaojpeg("/tmp/logo.jpg.png"));
    QImage imagem(16, 4, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&b, "JPG"));
    EXPECT_TRUE(conteudojpeg(jpeg));
    // A JPEG's header over anything else is no picture.
    EXPECT_FALSE(conteudojpeg(QByteArray("\xFF\xD8\xFF\xE0rest", 8)));
    // The explicit length 11 keeps the zero bytes inside the header; without it the array would
    // end at the first of them.
    EXPECT_FALSE(conteudojpeg(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(200, 'x')));
    EXPECT_FALSE(conteudojpeg(QByteArray("\x89PNG\r\n\x1a\n", 8)));
}

TEST_F(RegistryTest, DeletionMarksOnlyTheRowAndTheFirstCurrentIsInUse) {
    Establishment(1, 3).name("APAGADA").set("ativo", 9).insert(db);
    Establishment(1, 4).name("B").insert(db);
    Establishment(1, 5).name("C").insert(db);
    EXPECT_EQ(primeiroestabelecimento(dm->zco, 1), 4);
    // Deletion sets ativo to 9 and leaves the row in place, so the first current establishment
    // moves from 4 to 5. Employer 2 has none and gets 0.
    excluirestabelecimento(dm->zco, 1, 4);
    EXPECT_EQ(db.scalar("select ativo from emp where empcod=4"), "9");
    EXPECT_EQ(primeiroestabelecimento(dm->zco, 1), 5);
    EXPECT_EQ(primeiroestabelecimento(dm->zco, 2), 0);
}

// The template employer's rows and an employer that has some of them.
struct DefaultPayItemsTest : RegistryTest {
    void SetUp() override {
        RegistryTest::SetUp();
        db.exec("delete from pro where empreg=0"); // a small template of our own instead of the catalogue
        // The codes sit on both sides of the range limits: 1001, 2000, 3000, 4000 and 10000 must
        // stay out, while their neighbours 1000, 2001, 2999, 4001 and 9999 are copied.
        for (int cod : {1, 1000, 1001, 2000, 2001, 2999, 3000, 4000, 4001, 5020, 8000, 9999, 10000})
            db.exec(
                QString("insert into pro (empreg, procod, pronom, propct, proiap) values (0, %1, 'ITEM %1', "
                        "6.5, 1)")
                    .arg(cod));
        // An item of the employer's own under a template code, with another name and percentage,
        // to show that copying does not overwrite it.
        db.exec("insert into pro (empreg, procod, pronom, propct) values (1, 5020, 'MEU VALE', 3)");
        Establishment(1, 7).name("A").insert(db);
    }
};

TEST_F(DefaultPayItemsTest, CopiesOnlyTheMissingItemsOfTheCopiedRanges) {
    criarproventospadrao(1, 7);
    EXPECT_FALSE(dm->zco.inTransaction());
    QStringList codigos;
    Dataset q(dm->zco);
    q.setSql("select procod from pro where empreg=1 order by procod");
    q.open();
    for (q.first(); !q.eof(); q.next())
        codigos << q.field("procod").asString();
    EXPECT_EQ(codigos, (QStringList{"1", "1000", "2001", "2999", "4001", "5020", "8000", "9999"}));
    // The employer's own item is left as it was; a copied one carries the template's columns.
    EXPECT_EQ(db.scalar("select pronom || propct from pro where empreg=1 and procod=5020"), "MEU VALE3.0000");
    EXPECT_EQ(db.scalar("select pronom || propct || proiap from pro where empreg=1 and procod=8000"),
              "ITEM 80006.50001");
    // A second save inserts nothing.
    const QString antes = db.scalar("select count(*) from pro");
    criarproventospadrao(1, 7);
    EXPECT_EQ(db.scalar("select count(*) from pro"), antes);
}

TEST_F(DefaultPayItemsTest, AccountingLayoutIsRebuiltBelow23Rows) {
    // Five rows under establishment code 7, since the layout is keyed by establishment and not by
    // employer. They are fewer than 23, so they are replaced by the full set, numbered 0 to 22.
    for (int i = 0; i < 5; ++i)
        db.exec(
            QString("insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (7, %1, 'X', 'MEU')").arg(i));
    criarproventospadrao(1, 7);
    EXPECT_EQ(db.scalar("select count(*) from lco where lcoemp=7"), "23");
    EXPECT_EQ(db.scalar("select lcocod || ':' || lcodsc from lco where lcoemp=7 and lcoseq=22"),
              "7:CNPJ DA EMPRESA");
    EXPECT_EQ(db.scalar("select lcodsc from lco where lcoemp=7 and lcoseq=0"), "DADOS PRINCIPAIS");
    // A full layout is kept as the user left it.
    db.exec("update lco set lcodsc='MINHA' where lcoemp=7 and lcoseq=3");
    criarproventospadrao(1, 7);
    EXPECT_EQ(db.scalar("select lcodsc from lco where lcoemp=7 and lcoseq=3"), "MINHA");
}

// Without a sequence a new employer's calculation would run no item at all: each copied item takes its
// template place; one that finds its place held by an item of the employer's own goes after the last.
TEST_F(DefaultPayItemsTest, TheCopiedItemsJoinTheEmployersCalculationSequence) {
    db.exec("update pro set proscm=procod where empreg=0 and procod<=1000");
    // Integer division gives 2001 and 2999 the same place, 502, and so forces a collision inside
    // the template; 4001 gets 504, 8000 gets 508 and 9999 gets 509.
    db.exec("update pro set proscm=500+procod/1000 where empreg=0 and procod>1000");
    db.exec("insert into scm (empreg, scmseq, scmcod, scmnom) values (1, 1, 7777, 'MINHA')");
    criarproventospadrao(1, 7);
    QStringList sequencia;
    Dataset q(dm->zco);
    q.setSql("select scmseq, scmcod, scmnom from scm where empreg=1 order by scmseq");
    q.open();
    for (q.first(); !q.eof(); q.next())
        sequencia << q.field("scmseq").asString() + ":" + q.field("scmcod").asString();
    // Taken in place order: item 1 finds place 1 held by 7777 and takes the next after the last (2); 2999
    // finds 502 taken by 2001 and takes 503. 5020 was the employer's own before the copy, with no place.
    EXPECT_EQ(sequencia, (QStringList{"1:7777", "2:1", "502:2001", "503:2999", "504:4001", "508:8000", "509:9999",
                                      "1000:1000"}));
    EXPECT_EQ(db.scalar("select scmnom from scm where empreg=1 and scmcod=4001"), "ITEM 4001");
    // A second save adds nothing.
    criarproventospadrao(1, 7);
    // Seven copied items plus the employer's own 7777.
    EXPECT_EQ(db.scalar("select count(*) from scm where empreg=1"), "8");
}

TEST_F(DefaultPayItemsTest, NoEstablishmentCopiesNothing) {
    // Establishment 0 is what primeiroestabelecimento returns for an employer without one; the
    // single item counted is the 5020 from SetUp.
    criarproventospadrao(1, 0);
    EXPECT_EQ(db.scalar("select count(*) from pro where empreg=1"), "1");
}

} // namespace

namespace {
// The establishment row is too wide for one audit trigger: every column is still audited.
TEST_F(RegistryTest, EveryColumnOfTheEstablishmentIsAudited) {
    Establishment(1, 7).name("A").insert(db);
    // One update changes four columns, and each must leave exactly one audit entry for key 7;
    // entries from the insertion are excluded by the acao condition.
    db.exec("update emp set empnom='B', empras='MARIA', fceeso='999', empsrp=2 where empcod=7");
    for (const char* coluna : {"EMPNOM", "EMPRAS", "FCEESO", "EMPSRP"})
        EXPECT_EQ(db.scalar(QString("select count(*) from auditoria where objeto='EMP' and campo='%1' and "
                                    "chave1='7' and acao<>'INCLUSÃO'")
                                .arg(coluna)),
                  "1")
            << coluna;
}
} // namespace
