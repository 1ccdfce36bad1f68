#include "files/accounting/accounting_export.h"
#include "files/accounting/conference_listing.h"
#include "files/accounting/ge_export.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The export lines, the fixed record, the merging, the conference totals and the GE lines, on bytes.

namespace {
LancamentoContabil lancamento(int tipo, int cod, const QString& nome, const char* valor, const QString& deb,
                              const QString& cre) {
    LancamentoContabil l;
    l.tipolcto = tipo;
    l.pro_cod = cod;
    l.pro_nom = nome;
    l.cal_val = *Money::parse(QString::fromLatin1(valor));
    l.pro_cde = deb;
    l.pro_ccr = cre;
    return l;
}
CampoDaExportacao campo(int seq, int pin, int tam, int pre = 0, int ctv = 0, int dta = 0) {
    CampoDaExportacao c;
    c.seq = seq;
    c.pin = pin;
    c.tam = tam;
    c.pfi = pin + tam - 1;
    c.pre = pre;
    c.ctv = ctv;
    c.dta = dta;
    c.dsc = "CAMPO " + QString::number(seq);
    return c;
}
OpcoesDaExportacao opcoes() {
    OpcoesDaExportacao o;
    o.empresa = 1;
    o.lancamento = QDate(2026, 6, 30);
    return o;
}
} // namespace

// A credit of 987,65 with the amount at 30-41 (field 1 at 1-3 before it, blanks up to 29).
TEST(AccountingExportLine, TheAmountFieldByItsFillAndDecimals) {
    const LancamentoContabil credito = lancamento(1, 1, "SALARIO", "987.65", "", "2101");
    const struct {
        int pre, ctv;
        const char* esperado;
    } casos[] = {
        {3, 1, "000000987,65"},       // "ZEROS (E)" "VIRGULA"
        {2, 0, "       98765"},       // "BRANCOS (E)" "EXTRAIR": 7 blanks
        {3, 2, "000000987.65"},       // "PONTO"
        {0, 0, "98765       "},       // "BRANCOS (D)"
    };
    for (const auto& k : casos) {
        int contador = 0;
        const QString linha = linhadoleiaute(credito, {campo(1, 1, 3, 3), campo(8, 30, 12, k.pre, k.ctv)}, opcoes(), contador);
        EXPECT_EQ(linha, "001" + QString(26, u' ') + k.esperado) << k.pre << "/" << k.ctv;
    }
    EXPECT_EQ(valordaexportacao(*Money::parse(u"1234.56"), 0), "123456");
    EXPECT_EQ(valordaexportacao(*Money::parse(u"1234.56"), 2), "1234.56");
    EXPECT_EQ(valordaexportacao(*Money::parse(u"-1234.56"), 1), "-1234,56");
}

TEST(AccountingExportLine, DatePartsWithTheirSeparators) {
    const LancamentoContabil l = lancamento(0, 1, "SALARIO", "1", "3101", "");
    OpcoesDaExportacao o = opcoes();
    o.lancamento = QDate(2026, 7, 5);
    const struct {
        CampoDaExportacao c;
        const char* esperado;
    } casos[] = {
        {campo(4, 1, 3, 3, 0, 3), "07."},  // month 7 "COM PONTO", size 3, zeros in front
        {campo(3, 1, 3, 3, 0, 1), "05/"},  // day 5 "COM BARRA"
        {campo(5, 1, 2, 0, 0, 0), "26"},   // year of size 2
        {campo(5, 1, 5, 0, 0, 2), "2026-"},
    };
    for (const auto& k : casos) {
        int contador = 0;
        EXPECT_EQ(linhadoleiaute(l, {k.c}, o, contador), k.esperado);
    }
}

// A line of one side leaves out the other side's fields: entries keep the positions with blanks, merged
// lines move left.
TEST(AccountingExportLine, TheOtherSidesFieldsAddNothing) {
    QList<CampoDaExportacao> campos = {campo(1, 1, 3, 3), campo(6, 4, 10), campo(8, 20, 10, 3, 0)};
    LancamentoContabil credito = lancamento(1, 1, "SALARIO", "1234.56", "", "2101");
    int contador = 0;
    EXPECT_EQ(linhadoleiaute(credito, campos, opcoes(), contador), "001" + QString(16, u' ') + "0000123456");
    credito.unificado = true;
    EXPECT_EQ(linhadoleiaute(credito, campos, opcoes(), contador), "0010000123456");
}

// Mended: one single entry among the lines no longer makes every line single; the D/C field says each
// line's own side.
TEST(AccountingExportLine, EachLineKeepsItsOwnKind) {
    const QList<LancamentoContabil> linhas = {lancamento(0, 1, "SALARIO", "100", "3101", ""),
                                              lancamento(1, 5001, "INSS", "11", "", "2103"),
                                              lancamento(2, 20, "DIARIAS", "5", "3102", "2102")};
    const QList<CampoDaExportacao> campos = {campo(19, 1, 1), campo(6, 2, 4), campo(7, 6, 4)};
    EXPECT_EQ(linhasdaexportacao(linhas, campos, opcoes()), (QStringList{"D3101", "C    2103", "C31022102"}));
}

TEST(AccountingExportLine, TheCounterStartsAtInicioAuto) {
    const QList<LancamentoContabil> linhas = {lancamento(0, 1, "A", "1", "3101", ""), lancamento(0, 2, "B", "1", "3101", "")};
    OpcoesDaExportacao o = opcoes();
    o.valorinicial = 0;
    EXPECT_EQ(linhasdaexportacao(linhas, {campo(15, 1, 2, 3)}, o), (QStringList{"01", "02"}));
    QList<LancamentoContabil> unidas = linhas;
    for (auto& l : unidas) l.unificado = true;
    EXPECT_EQ(linhasdaexportacao(unidas, {campo(15, 1, 2, 3)}, o), (QStringList{"00", "01"}));
    o.valorinicial = 7;
    EXPECT_EQ(linhasdaexportacao(linhas, {campo(15, 1, 2, 3)}, o), (QStringList{"07", "08"}));
}

// Items 1 (2.000,00) and 20 (500,00) with the same accounts and histories: one "UNI" line of 2.500,00
// without code or name; an entry without any account is skipped.
TEST(AccountingMerge, EntriesOfTheSameAccountsBecomeOneLine) {
    LancamentoContabil salario = lancamento(2, 1, "SALARIO", "2000", "3101", "2101");
    LancamentoContabil diarias = lancamento(2, 20, "DIARIAS", "500", "3101", "2101");
    salario.pro_hpd = diarias.pro_hpd = 15;
    salario.pro_dhc = "folha";
    diarias.pro_dhc = "FOLHA";
    const LancamentoContabil inss = lancamento(1, 5001, "INSS", "220", "", "2103");
    const LancamentoContabil semconta = lancamento(2, 30, "X", "9", "", "");
    const QList<LancamentoContabil> r = unificarcontas({salario, inss, diarias, semconta});
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(tipodolancamento(r[0].tipolcto), "UNI");
    EXPECT_EQ(r[0].cal_val.format(",0.00"), "2.500,00");
    EXPECT_EQ(r[0].pro_cod, 0);
    EXPECT_TRUE(r[0].pro_nom.isEmpty());
    EXPECT_EQ(tipodolancamento(r[1].tipolcto), "CRE");
    EXPECT_EQ(r[1].cal_val.format(",0.00"), "220,00");
    // The code and name fields write only their fill.
    int contador = 0;
    EXPECT_EQ(linhadoleiaute(r[0], {campo(9, 1, 4, 3), campo(10, 5, 3), campo(8, 8, 8, 3, 1)}, opcoes(), contador),
              "0000   02500,00");
}

// Mended: a layout without any field marked "SIM" had written an empty file and said it was created.
TEST(AccountingLayoutChecks, RefusedBeforeAnyLine) {
    EXPECT_TRUE(recusadoleiaute({}).has_value());
    EXPECT_EQ(recusadoleiaute({campo(1, 2, 3)}), QString("Favor Ajustar o Lay-Out. Posição Inicial Deve Ser 1 "));
    EXPECT_FALSE(recusadoleiaute({campo(1, 1, 3), campo(8, 10, 5)}).has_value());
    const QStringList perguntas = perguntasdasposicoes({campo(1, 1, 3), campo(8, 10, 5), campo(9, 15, 2)});
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].toStdString(), "Layout Com Sequencia de Posições Desajustadas\r\r   CAMPO 8 POSIÇÃO "
                                          "CADASTRADA: 10\r\r   POSIÇÃO CORRETA (PRESUMÍVEL): 4");
}

// A debit of 987,65 posted on 30/06/2026, lot "12", account "3101", history 15.
TEST(AccountingFixedRecord, TheDebitRecordOf163Characters) {
    LancamentoContabil l = lancamento(0, 1, "SALARIO", "987.65", "3101", "");
    l.pro_hpd = 15;
    OpcoesDaExportacao o = opcoes();
    o.registrofixo = true;
    o.lote = "12";
    QStringList r = linhasdaexportacao({l}, {}, o);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], "20260630" "0012" "0001" "D" "03101" + QString(21, u'0') + "0000000000987.65" "0015" +
                        QString(18, u' ') + "SALARIO" + QString(75, u' '));
    EXPECT_EQ(r[0].size(), 163);
    o.campofixo = "30/06/2026";
    r = linhasdaexportacao({l}, {}, o);
    EXPECT_EQ(r[0].mid(63, 18), "LCTO  001220260630");
    // A single entry gives the debit and the credit record with the same number.
    l.tipolcto = 2;
    l.pro_ccr = "2101";
    l.pro_hpc = 7;
    r = linhasdaexportacao({l, l}, {}, o);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[1].mid(12, 5), "0001C");
    EXPECT_EQ(r[1].mid(17, 5), "02101");
    EXPECT_EQ(r[1].mid(59, 4), "0007");
    EXPECT_EQ(r[2].mid(12, 5), "0002D");
}

TEST(AccountingExportFile, WrittenInCp1252WithCrLf) {
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath("CONTAB.TXT");
    gravararquivocontabil(caminho, {"SALÁRIO", "INSS"});
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("SAL\xC1RIO\r\nINSS\r\n"));
}

// Debit 250,00 and credit 200,00 under one centre; a single entry of 80,00 adds to both totals; a centre of
// the level without lines prints nothing.
TEST(AccountingConferenceListing, TotalsAndDifferencePerCentre) {
    LancamentoContabil d = lancamento(0, 1, "SALARIO", "250", "3101", "");
    LancamentoContabil c = lancamento(1, 5001, "INSS", "200", "", "2103");
    d.lcp_cta = c.lcp_cta = "01.02";
    const QList<LinhaDoRelatorio> r =
        linhasdaconferencia({d, c}, {{"01.01", "ADMINISTRACAO"}, {"01.02", "VENDAS"}}, true);
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r[0].texto, "VENDAS");
    EXPECT_EQ(r[2].valores[0], "DEB");
    EXPECT_EQ(r[4].texto, "Total de Débitos:     250,00");
    EXPECT_EQ(r[5].texto, "Total de Créditos:     200,00");
    EXPECT_EQ(r[6].texto, "Diferença:      50,00");
    // Mended: the lines are matched to a centre by value, never through a text filter, so that a quote in
    // a centre's account is only a character.
    d.lcp_cta = "01'02";
    EXPECT_EQ(linhasdaconferencia({d}, {{"01'02", "APOSTROFO"}}, true).value(0).texto, "APOSTROFO");
    TotaisDaConferencia t;
    t.somar(lancamento(2, 1, "SALARIO", "80", "3101", "2101"));
    EXPECT_EQ(t.debitos.format(",0.00"), "80,00");
    EXPECT_EQ(t.creditos.format(",0.00"), "80,00");
    EXPECT_TRUE(t.diferenca().isZero());
}

// June 2026, "Nº " "3": CT + the registration number + 032026.M06.
TEST(GeExport, NameAndLines) {
    EXPECT_EQ(nomedoarquivoge("/tmp/ge", "11444777000161", "3", QDate(2026, 6, 1)), "/tmp/ge/CT11444777000161032026.M06");
    EXPECT_EQ(nomedoarquivoge("/tmp/ge/", "11444777000161", "", QDate(2019, 3, 1)), "/tmp/ge/CT11444777000161012019.M03");
    EXPECT_EQ(numerodoarquivoge("123"), "12");
    LancamentoContabil pis = lancamento(2, 10011, "PIS SOBRE FOLHA", "20", "", "");
    LancamentoContabil pouco = lancamento(2, 1, "SALARIO", "0.05", "", "");
    pouco.lcp_pcc = 12;
    const QStringList r = linhasdoge("11444777000161", "EMPRESA MODELO LTDA", QDate(2026, 6, 30), QTime(14, 5, 9),
                                     QDate(2026, 6, 1), {pis, pouco});
    EXPECT_EQ(r, (QStringList{"|GECONTABIL|", "|IDE|11444777000161|EMPRESA MODELO LTDA|30/06/2026|14:05:09|",
                              "|DADOS|10011|30/06/2026|20.00||06/2026||||VKT|PIS SOBRE FOLHA|",
                              "|DADOS|1|30/06/2026|.05||06/2026|12|||VKT|SALARIO|"}));
    TotaisDoGe t;
    t.somar(lancamento(2, 5000, "X", "1", "", ""));
    t.somar(lancamento(2, 5001, "Y", "2", "", ""));
    t.somar(lancamento(2, 9005, "Z", "4", "", ""));
    EXPECT_EQ(t.creditos.format(",0.00"), "1,00");
    EXPECT_EQ(t.debitos.format(",0.00"), "2,00");
}
