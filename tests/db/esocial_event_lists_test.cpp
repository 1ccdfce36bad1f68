// The lists of non-periodic and periodic eSocial events, read straight from their procedures on a
// database made from db/.
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList linhas(const TempDatabase& db, const QString& colunas, const QString& origem,
                   const QString& ordem = QString()) {
    const QString todas = db.scalar(QString("select list (linha, '~') from (select %1 as linha from %2 %3)")
                                        .arg(colunas, origem, ordem));
    return todas.isEmpty() ? QStringList() : todas.split('~');
}

class ListasESocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Employer(1).name("ACME").registration("11222333").set("empcgc", "11222333").insert(db);
        Employer(2).name("OUTRA").registration("44555666").set("empcgc", "44555666").insert(db);
        Establishment(1, 10).name("MATRIZ").insert(db);
        Establishment(1, 11).name("FILIAL").insert(db);
        Establishment(2, 20).name("OUTRA MATRIZ").insert(db);
    }
    void trabalhador(int emp, int cod, const QString& nome, const QString& cpf, const QString& cateso,
                     int empreg = 1) const {
        Worker(emp, cod).employer(empreg).name(nome).cpf(cpf).admitted(QDate(2020, 1, 6)).set("cateso", cateso)
            .insert(db);
    }
    TempDatabase db;
};

// ---- non-periodic ----------------------------------------------------------------------------------

QStringList ingressos(const TempDatabase& db, int categoria) {
    return linhas(db, "tabela || ' ' || interno || ' ' || descricao || ' ' || operacao",
                  QString("sp_esocial2200 (1, %1)").arg(categoria), "order by descricao");
}

TEST_F(ListasESocialTest, OIngressoPelaCategoriaESoDeQuemNaoFoiDesligado) {
    trabalhador(10, 1, "ANA", "11111111111", "101");
    trabalhador(10, 2, "BRUNO", "22222222222", "701");
    trabalhador(10, 3, "CARLA", "33333333333", "101");
    db.exec("update fun set funcon=95 where funcod=3"); // dismissed: not a first sending
    trabalhador(11, 4, "DORA", "44444444444", "104");
    db.exec("update fun set funtfu=2 where funcod=4"); // a domestic worker
    trabalhador(10, 5, "EDU", "55555555555", "101");
    db.exec("update fun set funafp=0 where funcod=5"); // outside the payroll
    trabalhador(10, 6, "FABIO", "66666666666", "101");
    db.exec("update fun set enviado=1 where funcod=6"); // already sent
    trabalhador(20, 7, "GIL", "77777777777", "101", 2); // another employer's, already sent
    db.exec("update fun set enviado=1 where funcod=7");

    EXPECT_EQ(ingressos(db, 9), (QStringList{"S2200 1 ANA I", "S2300 2 BRUNO I", "S2200 4 DORA I"}));
    EXPECT_EQ(ingressos(db, 2), QStringList{"S2200 4 DORA I"});

    // A queued change of a worker already sent: listed once, with its own employer's registration.
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, evento) values (1, 'S2200', 1, 6, 1)");
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, evento) values (2, 'S2200', 2, 7, 1)");
    EXPECT_EQ(ingressos(db, 0), (QStringList{"S2200 1 ANA I", "S2300 2 BRUNO I", "S2200 6 FABIO A"}));
    EXPECT_EQ(db.scalar("select list (cnpj) from (select cnpj from sp_esocial2200 (0, 9) where interno in (6, 7) "
                        "order by interno)"),
              "11222333,44555666");
}

TEST_F(ListasESocialTest, UmAfastamentoAntesDeMarcoDe2018NaoEListadoEUmAbertoEInclusao) {
    trabalhador(10, 1, "ANA", "11111111111", "101");
    const char* faf = "insert into faf (empreg, funemp, funcod, afaseq, funafa, funret) values (1, 10, 1, %1, '%2', %3)";
    db.exec(QString(faf).arg(1).arg("2017-10-02").arg("'2018-02-28'")); // back before 01/03/2018
    db.exec(QString(faf).arg(2).arg("2018-02-01").arg("'2018-03-01'")); // back on that day: a change
    db.exec(QString(faf).arg(3).arg("2026-11-03").arg("null"));         // still away: an insertion
    EXPECT_EQ(linhas(db, "afaseq || ' ' || operacao || ' ' || evento || ' ' || cadastro || ' ' || regravar",
                     "sp_esocial2230 (1, 21)", "order by afaseq"),
              (QStringList{"2 A 1 21 1", "3 I 0 21 1"}));

    // A vacation enjoyment gets its number within the worker, the key of its leave.
    db.exec("insert into efer (empreg, fercod, feripa, ferper) values (1, 1, '2025-01-06', 1)");
    db.exec("insert into efer (empreg, fercod, feripa, ferper) values (1, 1, '2025-01-06', 2)");
    EXPECT_EQ(linhas(db, "ferint || ' ' || ferper || ' ' || operacao || ' ' || cadastro || ' ' || regravar",
                     "sp_esocial2230 (1, 22)", "order by ferint"),
              (QStringList{"1 1 I 22 2", "2 2 I 22 2"}));
}

TEST_F(ListasESocialTest, AvisoAntesDeMarcoDe2018NaoEListadoEODesligamentoSegueACategoria) {
    trabalhador(10, 1, "ANA", "11111111111", "101");
    trabalhador(10, 2, "BRUNO", "22222222222", "701");
    db.exec("insert into avp (empreg, funemp, funcod, resavp, resafa) values (1, 10, 1, '2018-02-01', '2018-02-28')");
    db.exec("insert into avp (empreg, funemp, funcod, resavp, resafa) values (1, 10, 2, '2026-12-01', '2026-12-31')");
    EXPECT_EQ(linhas(db, "interno || ' ' || descricao", "sp_esocial2250 (1)"), QStringList{"2 BRUNO"});

    db.exec("insert into cres (empreg, funemp, funcod, cateso, mtvdeslig, dtdeslig) values (1, 10, 1, 101, '02', "
            "'2026-12-10')");
    db.exec("insert into cres (empreg, funemp, funcod, cateso, mtvdeslig, dtdeslig) values (1, 10, 2, 701, '02', "
            "'2026-12-10')");
    db.exec("insert into ftr (empreg, ftremp, ftrcod, ftrdtr, resdes, tipodes, cateso) values (1, 10, 1, "
            "'2026-12-15', '05', 0, 101)");
    db.exec("insert into ftr (empreg, ftremp, ftrcod, ftrdtr, resdes, tipodes, cateso) values (1, 10, 2, "
            "'2026-12-15', '05', 1, 701)"); // a transfer that keeps the contract
    EXPECT_EQ(linhas(db, "tabela || ' ' || interno || ' ' || mtvdeslig || ' ' || regravar", "sp_esocial2299 (1)",
                     "order by regravar, interno"),
              (QStringList{"S2299 1 02 1", "S2399 2 02 1", "S2299 1 05 2"}));
}

// Every other group lists its source records live and never sent, and the queue's rows of its code.
TEST_F(ListasESocialTest, CadaGrupoListaSeusRegistrosNuncaEnviadosEAFilaDoSeuCodigo) {
    trabalhador(10, 1, "ANA", "11111111111", "101");
    trabalhador(10, 2, "BRUNO", "22222222222", "101");
    db.exec("update fun set enviado=1, recibo='R2' where funcod=2");
    db.exec("insert into pre (empreg, codigo, nome, cpftrab) values (1, 1, 'CARLA', '33333333333')");
    db.exec("insert into pre (empreg, codigo, nome, cpftrab, enviado) values (1, 2, 'DAVI', '44444444444', 1)");
    db.exec("insert into cti (empreg, meseano, codconv, dtinicio, dtfim) values (1, '2026-12-01', 3, '2026-12-07', "
            "'2026-12-11')");
    db.exec("insert into cpti (empreg, meseano, codconv, funcod) values (1, '2026-12-01', 3, 1)");
    db.exec("insert into cpti (empreg, meseano, codconv, funcod, ativo) values (1, '2026-12-01', 3, 2, 9)");
    db.exec("insert into rei (empreg, reiemp, reicod, tpreint) values (1, 10, 1, 2)");
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, evento) values (1, 'S2205', 1, 2, 1)");
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, evento) values (2, 'S2306', 1, 2, 1)");
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, evento, enviado) values (3, 'S2206', 1, 2, 1, "
            "1)");
    struct Caso {
        const char* lista;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"sp_esocial2190 (1)", {"S2190 1 CARLA I"}},
        {"sp_esocial2260 (1)", {"S2260 1 ANA I"}},
        {"sp_esocial2298 (1)", {"S2298 1 ANA I"}},
        {"sp_esocialalteracoes (1, 'S2205')", {"S2205 2 BRUNO A"}},
        {"sp_esocialalteracoes (1, 'S2206')", {"S2306 2 BRUNO A"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(linhas(db, "tabela || ' ' || interno || ' ' || descricao || ' ' || operacao", c.lista), c.esperado)
            << c.lista;
    EXPECT_EQ(db.scalar("select recibo from sp_esocialalteracoes (1, 'S2205')"), "R2");
}

// ---- periodic -----------------------------------------------------------------------------------

class PeriodicosTest : public ListasESocialTest {
protected:
    void SetUp() override {
        ListasESocialTest::SetUp();
        // ANA has two records (two establishments) under one CPF; BRUNO only a fortnightly advance;
        // CAIO is of a public regime.
        trabalhador(10, 1, "ANA", "11111111111", "101");
        trabalhador(11, 9, "ANA SEGUNDO VINCULO", "11111111111", "101");
        trabalhador(10, 2, "BRUNO", "22222222222", "101");
        trabalhador(10, 3, "CAIO", "33333333333", "301");
        db.exec("update fun set funrpp=1 where funcod=3");
        item(10, 1, "2026-12-01", 1, 9005, "2100.50");
        item(11, 9, "2026-12-01", 1, 9005, "400.00");
        item(10, 2, "2026-12-01", 2, 9003, "900.00");
        item(10, 2, "2026-12-01", 2, 9005, "800.00");
        item(10, 3, "2026-12-01", 1, 9005, "3000.00");
    }
    void item(int emp, int cod, const char* mes, int esp, int pro, const char* valor) const {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, empreg) values "
                        "(%1, %2, '%3', %4, %5, %6, 1)")
                    .arg(emp).arg(cod).arg(mes).arg(esp).arg(pro).arg(valor));
    }
    QStringList remuneracao(int previdencia) const {
        return linhas(db,
                      "tabela || ' ' || descricao || ' ' || mensal || quinzenal || ferias || pparcela || ' ' || "
                      "valor || ' ' || calculado",
                      QString("sp_esocial1200 (1, '2026-12-01', %1, 0, 9)").arg(previdencia));
    }
    QStringList pagamentos() const {
        return linhas(db,
                      "descricao || ' ' || mensal || quinzenal || ferias || pparcela || sparcela || ' ' || valor",
                      "sp_esocial1210 (1, '2026-12-01', 0, 9)");
    }
};

TEST_F(PeriodicosTest, UmaLinhaPorCpfOAdiantamentoSoNaoTemCalculoEORegimeProprioSoNoS1202) {
    // ANA: the first value of item 9005 of her monthly calculations (her first record's, 2100.50).
    // BRUNO: an advance only, "Q" with no monthly calculation: calculado 0 (drawn red), value 0.
    EXPECT_EQ(remuneracao(0), (QStringList{"S1200 ANA M 2100.50 1", "S1200 BRUNO Q 0.00 0"}));
    EXPECT_EQ(remuneracao(1), QStringList{"S1202 CAIO M 3000.00 1"});

    db.exec("insert into e1200 (empreg, funcpf, funmac, enviado, protocolo) values (1, '11111111111', "
            "'2026-12-01', 1, '1.2.3')");
    EXPECT_EQ(db.scalar("select enviado || ' ' || protocolo || ' ' || octet_length (foi) from sp_esocial1200 (1, "
                        "'2026-12-01', 0, 0, 9) where funcpf='11111111111'"),
              "1 1.2.3 1");
    EXPECT_EQ(linhas(db, "tabela || ' ' || descricao || ' ' || foi || ' ' || evento",
                     "sp_esocialexcluir1200 (1, '2026-12-01', 0, 0)"),
              QStringList{"S1200 ANA E 2"});
    // Only the kind chosen: the domestic workers' list has nobody here.
    EXPECT_EQ(db.scalar("select count (*) from sp_esocial1200 (1, '2026-12-01', 0, 0, 2)"), "0");
}

TEST_F(PeriodicosTest, OsPagamentosDoMesPeloCalendarioEAsFeriasSoMarcam) {
    // Paid in December: the monthly payroll of November (on 05/12), the first 13th instalment (on 30/11,
    // not this month, so not counted) and the second (on 18/12).
    item(10, 1, "2026-11-01", 1, 9005, "2000.00");
    item(11, 9, "2026-11-01", 1, 9005, "350.00");
    item(10, 1, "2026-12-01", 6, 9005, "1100.00");
    item(10, 2, "2026-11-01", 1, 9005, "1500.00");
    db.exec("insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-11-01', 0, '2026-12-04')");
    db.exec("insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-11-01', 2, '2026-11-30')");
    db.exec("insert into calend (empreg, meseano, calculo, datapag) values (1, '2026-12-01', 3, '2026-12-18')");
    // ANA's vacation paid on 10/12: "F", and the value gains nothing.
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, cfrpag) values (10, 1, '2025-01-06', 1, "
            "'2026-12-10')");
    // ANA: 2000.00 + 350.00 (November's net of both records) + 1100.00 (second instalment) = 3450.00.
    // BRUNO: 1500.00 (November), and no net of a second instalment: 1500.00 + 0. CAIO (a public regime
    // is paid too) has no November calculation: marked by the calendar, 0.00.
    EXPECT_EQ(pagamentos(), (QStringList{"ANA MF2P 3450.00", "BRUNO M2P 1500.00", "CAIO M2P 0.00"}));

    // The first instalment paid in the month marks "1P" with its net added.
    db.exec("update calend set datapag='2026-12-11' where calculo=2");
    item(10, 2, "2026-11-01", 5, 9005, "700.00");
    // ANA: no first-instalment net, 3450.00 as before; BRUNO: 1500.00 + 700.00 = 2200.00.
    EXPECT_EQ(pagamentos(), (QStringList{"ANA MF1P2P 3450.00", "BRUNO M1P2P 2200.00", "CAIO M1P2P 0.00"}));
}

} // namespace
