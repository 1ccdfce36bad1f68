#include "frame/data/dataset.h"
#include "reports/payroll/payments/bank_credit.h"
#include "reports/payroll/payments/net_pay.h"
#include "tests/reports/payroll/provisions/provision_fixture.h"

#include <QFile>

// June 2025: ANA (12345678901) nets 1.234,56 in the monthly payroll and 300,00 in
// the fortnightly advance; BRUNO (12345678902) nets 2.000,00 in the monthly payroll and took vacation
// from 10/06 netting 900,00 + 100,00 of the 13th's advance; CARLA has no CPF.
class PaymentRulesTest : public ProvisionTest {
protected:
    void SetUp() override {
        ProvisionTest::SetUp();
        pessoa(1, "ANA", "12345678901");
        pessoa(2, "BRUNO", "12345678902");
        pessoa(3, "CARLA", "");
        liquido(1, 1, "1234.56");
        liquido(1, 2, "300");
        liquido(2, 1, "2000");
        liquido(3, 1, "500");
        db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, cfrvli, cfrv20) values "
                "(1, 2, '2024-03-01', 1, '2025-06-10', 900, 100)");
    }
    void pessoa(int cod, const QString& nome, const QString& cpf) {
        Worker(1, cod).employer(1).name(nome).admitted(QDate(2024, 3, 1)).cpf(cpf).set("funafp", 1).insert(db);
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funcpf, funadm, functa, funccc, nbanco, "
                        "funcag, funcco, funmat) values (1, %1, '2025-06-01', '%2', '%3', '2024-03-01', '1.001', 1, "
                        "'BANCO', '12345', '999-1', '000%1')")
                    .arg(cod)
                    .arg(nome, limpo(cpf)));
    }
    // A termination on 20/06/2025 netting the amount: its kind-4 net (5014) and the copies of its net pay and
    // of 5014 into the monthly payroll (kind 1, in place of the month's own 9005).
    void rescisao(int cod, const QString& valor) {
        db.exec(QString("update fun set resafa='2025-06-20' where funcod=%1").arg(cod));
        db.exec(QString("update dme set resafa='2025-06-20' where dmecod=%1").arg(cod));
        for (int esp : {4, 1})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values "
                            "(1, %1, '2025-06-01', %2, 5014, %3, '1.001')")
                        .arg(cod)
                        .arg(esp)
                        .arg(valor));
        db.exec(QString("update cal set calval=%2 where calcod=%1 and calesp=1 and calpro=9005").arg(cod).arg(valor));
    }
    static QString limpo(const QString& cpf) { return QString(cpf).remove('.').remove('-'); }
    void liquido(int cod, int esp, const QString& valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values "
                        "(1, %1, '2025-06-01', %2, 9005, %3, '1.001')")
                    .arg(cod)
                    .arg(esp)
                    .arg(valor));
    }
};

TEST_F(PaymentRulesTest, BankListTextsAndCodes) {
    EXPECT_EQ(cpfdocredito("12345678901"), "123.456.789-01");
    EXPECT_EQ(cpfdocredito("123.456.789-01"), "123.456.789-01"); // the punctuation does not shift the cut
    EXPECT_EQ(cpfdocredito("   "), "");
    EXPECT_EQ(matriculadocredito("0000", 17), "17");
    EXPECT_EQ(matriculadocredito("", 17), "17");
    EXPECT_EQ(matriculadocredito("0105", 17), "0105");
    EXPECT_EQ(agenciadocredito("12345"), "1234-5");
    EXPECT_EQ(agenciadocredito("1234"), "1234");
    EXPECT_EQ(quantidadedocredito(7), "0007");
    const QList<int> esp = {1, 2, 5, 6, 4, 3, 7};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(espdocredito(i), esp[i]);
}

TEST_F(PaymentRulesTest, TheMarkIsWrittenForEveryGivenWorker) {
    marcarcredito(tdm.zco, 1, {1, 2}, "S");
    EXPECT_EQ(db.scalar("select list(funcrb||funtat, ',') from (select funcrb, funtat from fun where funcod<3 order by funcod)"),
              "S2,S2");
    EXPECT_EQ(db.scalar("select count(*) from fun where funcod=3 and funcrb='S'"), "0");
    marcarcredito(tdm.zco, 1, {2}, "N");
    EXPECT_EQ(db.scalar("select funcrb from fun where funcod=2"), "N");
}

TEST_F(PaymentRulesTest, TheImportFileJoinsDigitsAndCents) {
    EXPECT_EQ(linhadeimportacao("123.456.789-01", m("1234,56")), "12345678901123456");
    ImportacaoDoCredito o{1, junho, 0, 9, {}, {}};
    EXPECT_EQ(linhasdeimportacao(tdm.zco, o), QStringList({"12345678901123456", "12345678902200000"}));
    // A worker marked "N" is left out of the printed list, and so of the file: he is paid otherwise.
    db.exec("update fun set funcrb='N' where funcpf like '%02'");
    EXPECT_EQ(linhasdeimportacao(tdm.zco, o), QStringList({"12345678901123456"}));
    db.exec("update fun set funcrb='S' where funcpf like '%02'");
    EXPECT_EQ(linhasdeimportacao(tdm.zco, o).size(), 2);
    o.calculo = 1;
    EXPECT_EQ(linhasdeimportacao(tdm.zco, o), QStringList({"1234567890130000"}));
    // Vacation: the net value and the 13th's advance paid with it, within the period.
    o.calculo = 5;
    o.inicio = QDate(2025, 6, 1);
    o.fim = QDate(2025, 6, 30);
    EXPECT_EQ(linhasdeimportacao(tdm.zco, o), QStringList({"12345678902100000"}));
    o.inicio = QDate(2025, 6, 11);
    EXPECT_TRUE(linhasdeimportacao(tdm.zco, o).isEmpty());
    // BRUNO is dismissed in June: the termination (kind 4) nets 3.000,00 and copies its items, net pay
    // included, into the month's payroll, which the termination's file pays: the monthly file leaves him out.
    o.calculo = 0;
    o.inicio = {};
    o.fim = {};
    rescisao(2, "3000");
    EXPECT_EQ(linhasdeimportacao(tdm.zco, o), QStringList({"12345678901123456"}));
    o.calculo = 4;
    o.inicio = QDate(2025, 6, 1);
    o.fim = QDate(2025, 6, 30);
    EXPECT_EQ(linhasdeimportacao(tdm.zco, o), QStringList({"12345678902300000"}));
    // Every kind's statement runs.
    for (int c = 0; c < 7; ++c) {
        o.calculo = c;
        o.selecao = c % 2 ? 0 : 9;
        EXPECT_NO_THROW(linhasdeimportacao(tdm.zco, o)) << c;
    }
    const QString caminho = gravarimportacao(pasta.path(), {"12345678901123456", "12345678902200000"});
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("12345678901123456\r\n12345678902200000\r\n"));
    EXPECT_TRUE(caminho.endsWith("/IMPORTACAO.TXT"));
}

TEST_F(PaymentRulesTest, ChangeBreaksTheAmountIntoNotesAndCoins) {
    EXPECT_EQ(textodotroco(troco(m("0,99")), false).toStdString(),
              QString::fromUtf8("1 Moeda de Cinquenta Centavos\n1 Moeda de Vinte e Cinco Centavos\n"
                                "2 Moedas de Dez Centavos\n4 Moedas de Um Centavo")
                  .toStdString());
    EXPECT_EQ(textodotroco(troco(m("2,00")), false), QString::fromUtf8("1 Cédula de Dois Reais"));
    EXPECT_EQ(textodotroco(troco(m("1,00")), false), QString::fromUtf8("1 Moeda de Um Real"));
    EXPECT_EQ(textodotroco(troco(m("300,00")), false), QString::fromUtf8("3 Cédulas de Cem Reais"));
    EXPECT_TRUE(troco(Money()).isEmpty());
    // 188,05 = 100 + 50 + 20 + 10 + 5 + 2 + 1 + 0,05.
    EXPECT_EQ(troco(m("188,05")).size(), 8);
    EXPECT_EQ(textodotroco(troco(m("0,05")), true).toStdString(),
              "Quantidade: 1\nDescricao: Cinco Centavos\nTipo: Moeda\nValor: 0,05\n"
              "--------------------------------------------");
}

// Cash is paid envelope by envelope: the list asks for each net's notes and coins, added up. The nets
// 2751,40 (27x100 50 1 0,25 0,10 0,05), 2299,31 (22x100 50 2x20 5 2x2 0,25 0,05 0,01) and 1844,31
// (18x100 2x20 2x2 0,25 0,05 0,01) need three 0,25, one 0,10, three 0,05 and two 0,01 coins; the total's
// 6895,02 alone would ask for two 0,01 coins and none of the others, and fill no envelope.
TEST_F(PaymentRulesTest, TheChangeListAddsUpEachEnvelopesNotesAndCoins) {
    EXPECT_EQ(textodotroco(trocodosenvelopes({m("2751,40"), m("2299,31"), m("1844,31")}), false).toStdString(),
              QString::fromUtf8("67 Cédulas de Cem Reais\n2 Cédulas de Cinquenta Reais\n4 Cédulas de Vinte Reais\n"
                                "1 Cédula de Cinco Reais\n4 Cédulas de Dois Reais\n1 Moeda de Um Real\n"
                                "3 Moedas de Vinte e Cinco Centavos\n1 Moeda de Dez Centavos\n"
                                "3 Moedas de Cinco Centavos\n2 Moedas de Um Centavo")
                  .toStdString());
    EXPECT_TRUE(trocodosenvelopes({}).isEmpty());
    EXPECT_EQ(textodotroco(trocodosenvelopes({m("0,99")}), false), textodotroco(troco(m("0,99")), false));
}

TEST_F(PaymentRulesTest, NetPayFileNamesLinesAndTitles) {
    EXPECT_EQ(nomedoarquivodeliquidos(0, 0, 1, QDate(2018, 1, 1)), "CRE_MEN_FUN_001_01_2018.txt");
    EXPECT_EQ(nomedoarquivodeliquidos(0, 9, 12, QDate(2018, 11, 1)), "CRE_MEN_012_11_2018.txt");
    EXPECT_NE(nomedoarquivodeliquidos(6, 0, 1, junho), nomedoarquivodeliquidos(7, 0, 1, junho));
    EXPECT_EQ(linhadeliquido(1, "12345678901", "ANA", m("1234,56")),
              "001 00012345678901 ANA" + QString(47, ' ') + " 000000000123456");
    EXPECT_EQ(linhadeliquido(1, "", QString(52, 'X'), m("1")), "001 00000000000000 " + QString(52, 'X') + " 000000000000100");
    EXPECT_EQ(linhadeliquido(1, "123.456.789-01", "A", m("1")).mid(4, 14), "123.456.789-01");
    EXPECT_EQ(totaldeliquidos(m("3234,56")), "Total Geral 000000000323456");
    EXPECT_EQ(titulodoliquido(0, false), QString::fromUtf8("RELATÓRIO LÍQUIDOS (MENSAL)"));
    EXPECT_EQ(titulodoliquido(2, true), QString::fromUtf8("RELATÓRIO TROCO (1ª PARCELA 13º SALÁRIO)"));
    EXPECT_TRUE(titulodoliquido(4, false).isEmpty());
}

TEST_F(PaymentRulesTest, EveryNetPayListRuns) {
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE(c);
        OpcoesDoLiquido o{c, 9, 0, false};
        Dataset q(tdm.zco);
        const QString texto = sqlliquidos(o);
        q.setSql(texto);
        for (const char* p : {"emp", "mac", "adm", "cta", "esp", "ini", "fin"}) {
            if (!texto.contains(QString(":") + p)) continue;
            if (QString(p) == "emp") q.setParam(p, 1);
            else if (QString(p) == "cta") q.setParam(p, "1");
            else if (QString(p) == "esp") q.setParam(p, 1);
            else if (QString(p) == "adm" || QString(p) == "fin") q.setParam(p, QDate(2025, 6, 30));
            else q.setParam(p, junho);
        }
        ASSERT_NO_THROW(q.open());
        if (c == 0) {
            ASSERT_EQ(q.recordCount(), 3);
            EXPECT_EQ(q.field("funnom").asString(), "ANA");
            EXPECT_EQ(q.field("calval").asMoney(), m("1234,56"));
        }
        if (c == 5) {
            ASSERT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q.field("calval").asMoney(), m("1000"));
        }
    }
}

TEST_F(PaymentRulesTest, TheMonthlyNetPayListLeavesOutAWorkerDismissedInTheMonth) {
    // BRUNO's termination nets 3.000,00 (kind 4) and its copy replaces his monthly net pay: the monthly list
    // shows ANA 1.234,56 and CARLA 500,00, total 1.734,56; the termination's list shows BRUNO 3.000,00.
    rescisao(2, "3000");
    auto lista = [&](int calculo) {
        OpcoesDoLiquido o{calculo, 9, 0, false};
        Dataset q(tdm.zco);
        q.setSql(sqlliquidos(o));
        q.setParam("emp", 1);
        q.setParam("mac", junho);
        q.setParam("adm", QDate(2025, 6, 30));
        q.setParam("cta", "1");
        if (calculo == 0) q.setParam("esp", 1);
        if (calculo == 4) {
            q.setParam("ini", junho);
            q.setParam("fin", QDate(2025, 6, 30));
        }
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.field("funnom").asString() + " " + q.field("calval").asMoney().format(",0.00");
        return out;
    };
    EXPECT_EQ(lista(0), QStringList({"ANA 1.234,56", "CARLA 500,00"}));
    EXPECT_EQ(lista(4), QStringList({"BRUNO 3.000,00"}));
}
