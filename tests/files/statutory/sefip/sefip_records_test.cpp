/*
 * Tests the 360-character records of the SEFIP file, from single lines up to the bytes on disk.
 * Small builders make a responsible, a header and table rows keyed by column name; the tests
 * change a few fields, pass them to the registro functions or assemble them into an ArquivoSefip
 * for registrosdosefip, and compare text at fixed offsets. The last three digits of a numbered
 * column are its position counted from 1, so r30202 is read with mid(201, ...). The last tests
 * cover writing the lines to disk, the competences served and the supplier's number read from an
 * ini file.
 */
#include "files/statutory/sefip/sefip_records.h"

#include "frame/core/file_output.h"
#include "frame/records/record_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString brancos(int n) {
    return QString(n, u' ');
}
QString zeros(int n) {
    return QString(n, u'0');
}

DadosResponsavel responsavel() {
    DadosResponsavel d;
    d.empras = "CONTABIL EXEMPLO LTDA";
    d.empctc = "JOANA";
    d.emptip = 0;
    // Kept with its punctuation: record 00 must carry the 14 digits alone, 11222333000181.
    d.emprcp = "11.222.333/0001-81";
    d.empere = "RUA DAS FLORES";
    d.empnre = "120";
    d.empbre = "CENTRO";
    d.empcer = "20040020";
    d.empcre = "RIO DE JANEIRO";
    d.empufr = "RJ";
    // Area code and number are stored apart and written together in 12 places, the area code
    // filled with zeros to four: 21 and 25551234 give 002125551234.
    d.empdra = "21";
    d.empfra = "25551234";
    d.empemr = "contato@exemplo.com.br";
    return d;
}

CabecalhoSefip cabecalho(bool global, std::optional<DadosResponsavel> unico,
                         const DadosResponsavel& daempresa, int modalidade = 1) {
    // SP and 11222333000181 act as fallbacks in these tests: the state serves when the company has
    // none, the CNPJ when global is true and no single responsible is given.
    CabecalhoSefip c = cabecalhodosefip(global, unico, daempresa, 0, "SP", "11222333000181");
    // These four are not arguments of cabecalhodosefip, so they are set on its result. Each header
    // starts as 01/2024 with code 650; a test that needs another code changes it afterwards.
    c.competencia = QDate(2024, 1, 1);
    c.codigo = 650;
    c.modalidade = modalidade;
    c.fornecedor = "99888777000166";
    return c;
}

// The header as the layout writes it for the responsible above, field by field.
TEST(RegistroDoCabecalho, TheSingleResponsibleByteByByte) {
    // The company carries another name, so OUTRO in the line would show that the single
    // responsible had not been preferred.
    DadosResponsavel daempresa;
    daempresa.empras = "OUTRO";
    const QString linha = registro00(cabecalho(true, responsavel(), daempresa));
    // Street and number share one field of 50 places, joined by a space. Texts are filled with
    // blanks on the right, so each leftJustified width is the width of its field.
    const QString esperado =
        "00" + brancos(51) + "1" + "1" + "11222333000181" +
        QString("CONTABIL EXEMPLO LTDA").leftJustified(30) + QString("JOANA").leftJustified(20) +
        QString("RUA DAS FLORES 120").leftJustified(50) + QString("CENTRO").leftJustified(20) + "20040020" +
        QString("RIO DE JANEIRO").leftJustified(20) + "RJ" + "002125551234" +
        QString("contato@exemplo.com.br").leftJustified(60) + "202401" + "650" + "1" + "1" + brancos(8) +
        "1" + brancos(8) + brancos(7) + "1" + "99888777000166" + brancos(18) + "*";
    // Checks the expected text itself first: a slip in one of its widths would otherwise look like
    // an error of registro00.
    ASSERT_EQ(esperado.size(), 360);
    EXPECT_EQ(linha, esperado);
    EXPECT_EQ(linha.mid(54, 1), "1");
    EXPECT_EQ(linha.mid(55, 14), "11222333000181") << "the punctuation typed is not written";
    EXPECT_EQ(linha.mid(219, 12), "002125551234");
}

// The single responsible is used when global is true and one is given; the other rows fall back on
// the company. The number of digits tells the kind: 14 give 1, 12 give 2 and 11 give 3. Shorter
// numbers are filled with zeros on the left to 14, so 123.456.789-09 becomes 00012345678909.
TEST(RegistroDoCabecalho, WhoIsTheResponsibleAndOfWhichKind) {
    DadosResponsavel daempresa = responsavel();
    daempresa.empras = "ALFA COMERCIO";
    // Without a state of its own the company gets the SP passed by cabecalho, while the row with
    // the single responsible keeps his RJ.
    daempresa.empufr = "";
    struct Caso {
        const char* nome;
        bool global;
        bool unico;
        QString emprcp;
        QString tipo, inscricao, nome30, uf;
    };
    const Caso casos[] = {
        {"NÃO, CNPJ", false, true, "11222333000181", "1", "11222333000181", "ALFA COMERCIO", "SP"},
        {"NÃO, CEI pelo tamanho", false, true, "123456789012", "2", "00123456789012", "ALFA COMERCIO", "SP"},
        {"NÃO, CPF pelo tamanho", false, true, "123.456.789-09", "3", "00012345678909", "ALFA COMERCIO",
         "SP"},
        {"SIM com rsp", true, true, "", "1", "11222333000181", "CONTABIL EXEMPLO LTDA", "RJ"},
        {"SIM sem rsp: o Cnpj digitado", true, false, "", "1", "11222333000181", "ALFA COMERCIO", "SP"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        daempresa.emprcp = c.emprcp;
        const QString linha =
            registro00(cabecalho(c.global, c.unico ? std::optional(responsavel()) : std::nullopt, daempresa));
        EXPECT_EQ(linha.mid(54, 1), c.tipo);
        EXPECT_EQ(linha.mid(55, 14), c.inscricao);
        EXPECT_EQ(linha.mid(69, 30).trimmed(), c.nome30);
        EXPECT_EQ(linha.mid(217, 2), c.uf);
    }
}

// Position 302 is index 301. A modality of 0 is not written as a digit, so the place must stay
// blank.
TEST(RegistroDoCabecalho, ModalityZeroLeavesPosition302Blank) {
    DadosResponsavel daempresa = responsavel();
    EXPECT_EQ(registro00(cabecalho(false, std::nullopt, daempresa, 0)).mid(301, 1), " ");
    EXPECT_EQ(registro00(cabecalho(false, std::nullopt, daempresa, 1)).mid(301, 1), "1");
}

TEST(RegistroDoCabecalho, APhoneOfNineDigitsIsRefusedByName) {
    DadosResponsavel d = responsavel();
    // One digit more than the field holds. Cutting it would give a valid-looking but different
    // number, so registro00 has to throw.
    d.empfra = "925551234";
    try {
        registro00(cabecalho(true, d, d));
        FAIL() << "a phone of nine digits went into eight places";
    } catch (const SefipError& e) {
        // The message must name the field and the responsible, quote the value and say that no
        // file was made, so that the user can find the entry to correct.
        EXPECT_TRUE(e.message().contains("telefone do responsável CONTABIL EXEMPLO LTDA"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("925551234"));
        EXPECT_TRUE(e.message().contains("o arquivo não foi gerado"));
    }
}

// Builds a whole r30 row from the table's column list: amounts start as a zero Money, texts as
// blanks of the column's own width. The columns a test looks at are then filled in. marca goes to
// r30son, by which registrosdosefip takes or leaves the worker.
LinhaSefip linha30(const QString& nome, int marca, const QString& pis = "12071234567") {
    LinhaSefip r;
    const auto campos = camposdatabela("r30");
    for (const CampoSefip& f : campos)
        r.insert(f.coluna, f.valor ? QVariant::fromValue(Money()) : QVariant(QString(f.largura, u' ')));
    r["r30001"] = "30";
    r["r30003"] = "1";
    r["r30004"] = "11222333000181";
    r["r30033"] = pis;
    r["r30054"] = nome;
    r["r30360"] = "*";
    r["r30son"] = marca;
    return r;
}

// Builds a movement row that already holds a taker, kind 1 and 99999999000191, so a test can tell
// whether registro32 writes it or blanks it.
LinhaSefip linha32(const QString& nome, const QString& codigo) {
    LinhaSefip r;
    for (const CampoSefip& f : camposdatabela("r32"))
        r.insert(f.coluna, QString(f.largura, u' '));
    r["r32001"] = "32";
    r["r32054"] = nome;
    r["r32124"] = codigo;
    r["r32018"] = "1";
    r["r32019"] = "99999999000191";
    r["r32360"] = "*";
    return r;
}

// Builds a row for records 10 and 12, zeros in each column. Column names are made from the table's
// name, so r10 and 001 give r10001.
LinhaSefip linhade(const QString& tabela, const QString& tipo) {
    LinhaSefip r;
    for (const CampoSefip& f : camposdatabela(tabela))
        r.insert(f.coluna, QString(f.largura, u'0'));
    r[tabela + "001"] = tipo;
    r[tabela + "360"] = "*";
    r[tabela + "054"] = "ALFA";
    return r;
}

TEST(RegistroDoTrabalhador, ANegativeAmountRefusesTheFileNamingTheWorkerAndTheField) {
    LinhaSefip r = linha30("MARIA DA SILVA", 1);
    // Money is counted in cents here: -23045 must appear in the message as -230,45.
    r["r30202"] = QVariant::fromValue(Money::fromCents(-23045));
    try {
        registro30(r);
        FAIL() << "a negative amount was written without its sign";
    } catch (const SefipError& e) {
        EXPECT_TRUE(e.message().contains("do trabalhador MARIA DA SILVA")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("valor descontado do segurado"));
        EXPECT_TRUE(e.message().contains("r30202"));
        EXPECT_TRUE(e.message().contains("-230,45"));
    }
    // The same row with the sign changed is accepted, so the sign alone caused the refusal. The
    // 23045 cents are filled with zeros to 15 places, without a separator.
    r["r30202"] = QVariant::fromValue(Money::fromCents(23045));
    EXPECT_EQ(registro30(r).mid(201, 15), "000000000023045");
}

TEST(RegistroDoTrabalhador, AStoredTextWiderThanItsFieldIsRefused) {
    // Twelve digits, one more than the default number of linha30. The text must be refused, not
    // cut to fit.
    LinhaSefip r = linha30("MARIA DA SILVA", 1, "120712345678");
    EXPECT_THROW(registro30(r), SefipError);
}

// The marks work on two levels. A taker with r20son 0 takes its workers out with it, even DORA,
// who is marked herself; a worker with r30son 0 takes his movements out, as with BIA. With code
// 650 no record 20 appears here.
TEST(ArquivoSefip, OnlyMarkedTakersAndWorkersInOrderAndTheHeaderOnce) {
    ArquivoSefip a;
    DadosResponsavel d = responsavel();
    a.cabecalho = cabecalho(true, d, d);
    EstabelecimentoSefip e;
    e.r10 = linhade("r10", "10");
    e.r12 = linhade("r12", "12");
    e.empcdf = 2;
    TomadorSefip marcado, desmarcado;
    marcado.r20["r20son"] = 1;
    desmarcado.r20["r20son"] = 0;
    // ANA has two movements and CARLA none: each record 32 must follow its own worker, in the
    // order of the lists.
    TrabalhadorSefip ana{linha30("ANA", 1), {linha32("ANA", "J "), linha32("ANA", "V3")}};
    TrabalhadorSefip bia{linha30("BIA", 0), {linha32("BIA", "J ")}};
    TrabalhadorSefip carla{linha30("CARLA", 1), {}};
    marcado.trabalhadores = {ana, bia, carla};
    desmarcado.trabalhadores = {TrabalhadorSefip{linha30("DORA", 1), {}}};
    e.tomadores = {marcado, desmarcado};
    a.estabelecimentos = {e};
    const QStringList linhas = registrosdosefip(a);
    QStringList tipos;
    for (const QString& l : linhas) {
        EXPECT_EQ(l.size(), 360);
        EXPECT_EQ(l.right(1), "*");
        // Records 30 and 32 have the name from position 54; the movement code of a record 32 is at
        // position 124. The label becomes, for example, 32:ANAV3, and a record 30 adds nothing
        // because those two places are blank.
        tipos << l.left(2) +
                     (l.startsWith("3") ? ":" + l.mid(53, 10).trimmed() + l.mid(123, 2).trimmed() : "");
    }
    EXPECT_EQ(tipos, QStringList({"00", "10", "12", "30:ANA", "32:ANAJ", "32:ANAV3", "30:CARLA", "90"}));
    // The empcdf of 2 gives n here; the test of record 10 further down passes 0 and gets p.
    EXPECT_EQ(linhas[1].mid(213, 1), "n") << "a centralised establishment";
    EXPECT_EQ(linhas[1].mid(234, 30), zeros(30));
    // The row made by linhade holds ALFA at r12054, yet zeros are expected: this stretch of record
    // 12 does not follow the row.
    EXPECT_EQ(linhas[2].mid(53, 15), zeros(15));
    EXPECT_EQ(linhas[3].mid(17, 15), brancos(15)) << "the worker record never carries the taker";
    EXPECT_EQ(linhas[4].mid(17, 15), "199999999000191") << "code 650 keeps the movement's taker as stored";
    EXPECT_EQ(linhas.last(), "90" + QString(51, u'9') + brancos(306) + "*");
}

TEST(ArquivoSefip, TheMonthsFileHasTheTakersRecordsAndTheMonthsHeaderFields) {
    // The row has no r20001 and no r20360: the record type, the final asterisk and the blocks of
    // zeros and blanks are supplied by registro20.
    LinhaSefip r20{{"r20son", 1},
                   {"r20003", "1"},
                   {"r20004", "11222333000181"},
                   {"r20018", "1"},
                   {"r20019", "44555666000199"},
                   {"r20054", "CLIENTE SA"},
                   {"r20094", "AV PAULISTA 1000"},
                   {"r20144", "BELA VISTA"},
                   {"r20164", "01310100"},
                   {"r20172", "SAO PAULO"},
                   {"r20192", "SP"},
                   {"r20194", "2631"},
                   {"r20243", "000000000045000"},
                   {"r20258", "000000000000000"}};
    const QString esperado20 = "20" "1" "11222333000181" "1" "44555666000199" + zeros(21) +
                               QString("CLIENTE SA").leftJustified(40) +
                               QString("AV PAULISTA 1000").leftJustified(50) +
                               QString("BELA VISTA").leftJustified(20) + "01310100" +
                               QString("SAO PAULO").leftJustified(20) + "SP" + "2631" + zeros(45) +
                               "000000000045000" + zeros(15) + zeros(45) + brancos(42) + "*";
    ASSERT_EQ(esperado20.size(), 360);
    EXPECT_EQ(registro20(r20), esperado20);

    LinhaSefip r21{{"r21003", "1"},         {"r21004", "11222333000181"}, {"r21018", "1"},
                   {"r21019", "44555666000199"}, {"r21054", "000000000012000"}, {"r21069", "202301"},
                   {"r21075", "202302"},    {"r21081", zeros(15)},         {"r21096", zeros(15)}};
    const QString esperado21 = "21" "1" "11222333000181" "1" "44555666000199" + zeros(21) +
                               "000000000012000" "202301" "202302" + zeros(30) + zeros(45) + brancos(204) + "*";
    ASSERT_EQ(esperado21.size(), 360);
    EXPECT_EQ(registro21(r21), esperado21);
    // The 12000 cents of r21054 are the one amount in this row that is not zero, and they are
    // enough.
    EXPECT_TRUE(registro21comvalor(r21));

    ArquivoSefip a;
    DadosResponsavel d = responsavel();
    a.cabecalho = cabecalho(true, d, d);
    a.cabecalho.codigo = 150;
    a.domes = true;
    // The month's own fields win over the header's: 202305 is written although competencia is
    // still 01/2024. The code 150 still comes from codigo, and the empty r00312 is written as
    // eight blanks.
    a.cabecalho.domes = {{"r00292", "202305"}, {"r00301", "2"}, {"r00302", "9"}, {"r00303", "07062023"},
                         {"r00311", "1"},      {"r00312", ""}};
    EstabelecimentoSefip e;
    e.r10 = linhade("r10", "10");
    e.r12 = linhade("r12", "12");
    TomadorSefip t;
    t.r20 = r20;
    LinhaSefip semvalor = r21;
    // Now each amount of the row is zero, so record 21 must be dropped although the periods 202301
    // and 202302 are filled.
    semvalor["r21054"] = zeros(15);
    t.r21 = semvalor;
    LinhaSefip ana = linha30("ANA", 1);
    ana["r30018"] = "1";
    ana["r30019"] = "44555666000199";
    t.trabalhadores = {TrabalhadorSefip{ana, {linha32("ANA", "Q1")}}};
    e.tomadores = {t};
    a.estabelecimentos = {e};
    QStringList linhas = registrosdosefip(a);
    QStringList tipos;
    for (const QString& l : linhas)
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"00", "10", "12", "20", "30", "32", "90"})) << "a record 21 of zeros is left out";
    EXPECT_EQ(linhas[0].mid(291, 6) + linhas[0].mid(297, 3) + linhas[0].mid(300, 11) + linhas[0].mid(311, 8),
              "202305" "150" "2907062023" "1" + brancos(8));
    EXPECT_EQ(linhas[4].mid(17, 15), "144555666000199") << "the month's worker record keeps its taker";

    e.tomadores[0].r21 = r21;
    // The list holds a copy of e taken earlier, so the new r21 counts only after e is assigned
    // again.
    a.estabelecimentos = {e};
    tipos.clear();
    for (const QString& l : registrosdosefip(a))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"00", "10", "12", "20", "21", "30", "32", "90"}));
    // Nothing but the code changes: records 20 and 21 go, while the worker and the movement stay.
    a.cabecalho.codigo = 115;
    tipos.clear();
    for (const QString& l : registrosdosefip(a))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"00", "10", "12", "30", "32", "90"})) << "code 115 has no taker";
}

// With no establishment in the list even the header is left out.
TEST(ArquivoSefip, WithoutAContributingEstablishmentOnlyRecord90) {
    ArquivoSefip a;
    EXPECT_EQ(registrosdosefip(a), QStringList({"90" + QString(51, u'9') + brancos(306) + "*"}));
}

TEST(ArquivoSefip, RecordTenByCollectionCode) {
    LinhaSefip r = linhade("r10", "10");
    r["r10226"] = "2950";
    EXPECT_EQ(registro10(r, 0, 650).mid(213, 1), "p");
    EXPECT_EQ(registro10(r, 0, 650).mid(225, 4), "2950");
    // The same stored 2950 that code 650 writes is blanked for code 130.
    EXPECT_EQ(registro10(r, 0, 130).mid(225, 4), "    ");
    LinhaSefip m = linha32("ANA", "J ");
    // The taker stored by linha32 is blanked for code 115, while code 650 kept it in the test of
    // the marked takers.
    EXPECT_EQ(registro32(m, 115).mid(17, 15), brancos(15));
}

TEST(ArquivoSefip, WrittenInCp1252WithCrLfAndAllOrNothing) {
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath("SEFIP.RE");
    gravararquivosefip(caminho, {QString("AÇÃO").leftJustified(359) + "*", registro90()});
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Each line takes 360 bytes and two for CR LF. The count also proves one byte per accented
    // letter, since UTF-8 would need two for each.
    EXPECT_EQ(bytes.size(), 2 * 362);
    EXPECT_EQ(bytes.left(4), QByteArray("A\xC7\xC3O"));
    EXPECT_EQ(bytes.mid(360, 2), QByteArray("\r\n"));
    EXPECT_TRUE(bytes.endsWith("*\r\n"));
    // The directory falta does not exist, so the file cannot be opened for writing; the error must
    // reach the caller and leave nothing behind.
    EXPECT_THROW(gravararquivosefip(QDir(pasta.path()).filePath("falta/SEFIP.RE"), {registro90()}),
                 FileOutputError);
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath("falta/SEFIP.RE")));
}

TEST(ArquivoSefip, TheFileServesTheCompetencesBeforeFgtsDigital) {
    // February 2024 is the last competence served and March 2024 the first refused.
    EXPECT_TRUE(competenciadosefip(QDate(2024, 2, 1)));
    EXPECT_FALSE(competenciadosefip(QDate(2024, 3, 1)));
    EXPECT_FALSE(competenciadosefip(QDate(2026, 7, 1)));
}

TEST(ArquivoSefip, TheSupplierCnpjComesFromTheIniFile) {
    QTemporaryDir pasta;
    const QString ini = QDir(pasta.path()).filePath("remvo7400demo.ini");
    // Asked before the file exists: the answer is then fourteen zeros, as wide as a CNPJ.
    EXPECT_EQ(cnpjdofornecedor(ini), zeros(14));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[sefip]\r\nCnpjFornecedor=99888777000166\r\n");
    // Closing flushes what QFile has buffered, so the second reading finds the key on disk.
    f.close();
    EXPECT_EQ(cnpjdofornecedor(ini), "99888777000166");
}

} // namespace
