// Workers by cost centre on a real database: establishments 1 and 2 on the two-level plan 5 ("1" GERAL
// above "1.001" PRODUCAO and "1.002" ESCRITORIO); the persons of an account gathered by CPF in each
// connection's own scratch rows.
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "reports/workers/workers_by_centre.h"
#include "reports/workers/workers_by_centre_form.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

class PorCentroTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(dezembro);
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        Establishment(1, 2).name("ACME FILIAL").costCentres(5).insert(db);
        centrosdoplano();
    }
    void trabalhador(int emp, int cod, const QString& nome, const QString& cpf, const QString& salario, int con = 0,
                     const QString& cta = "1.001") {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funcpf, "
                        "funtfu, funsal, funcao, ativo) values (%1, %2, 1, '%3', '%2', '%4', %5, '2020-03-02', '%6', 0, "
                        "%7, 'AUXILIAR', 1)")
                    .arg(emp)
                    .arg(cod)
                    .arg(nome, cta)
                    .arg(con)
                    .arg(cpf, salario));
    }
    OpcoesPorCentro opcoes(bool todas = false) {
        OpcoesPorCentro o;
        o.nivel = 2;
        o.todasasempresas = todas;
        o.condicao = 1;
        o.mes = dezembro;
        return o;
    }
    QStringList textosde(ReportLayout& l) {
        const ReportDocument d = renderReport(l);
        QStringList t;
        for (int p = 0; p < d.pageCount(); ++p)
            for (const DrawOp& op : d.pages[size_t(p)].ops)
                t << d.textOf(op, p);
        return t;
    }
    const QDate dezembro{2026, 12, 1};
};

// Model 1: 1.500,00 + 2.000,00 = 3.500,00 for two workers of the centre.
TEST_F(PorCentroTest, ModeloUmContaESomaOCentro) {
    trabalhador(1, 1, "ANA", "11111111111", "1500");
    trabalhador(1, 2, "BRUNO", "22222222222", "2000");
    Dataset centro(dm->zco);
    abrircentrosporcentro(centro, opcoes(), 5, "ACME");
    ASSERT_TRUE(centro.locate("pccnom", {"PRODUCAO"}));
    const OpcoesPorCentro o = opcoes();
    const QList<CentroImpresso> c = lercentrosdaimpressao(dm->zco, centro, true, [&](Dataset& d, const QString& cta) {
        abrirfuncionariosporcentro(d, o, 1, cta);
    });
    ASSERT_EQ(c.size(), 1);
    Tffrttoma l(c, true, false);
    const QStringList t = textosde(l);
    EXPECT_TRUE(t.contains("QUANTIDADE: 0002")) << t.join("|").toStdString();
    EXPECT_TRUE(t.contains("  3.500,00"));
    EXPECT_TRUE(t.contains("1.500,00"));
}

// "TODAS AS EMPRESAS": one CPF registered in two establishments under one account is one row whose
// salary is both (1.500,00 + 2.000,00 = 3.500,00); with the selected establishment only his own 1.500,00.
TEST_F(PorCentroTest, UmCpfEmDoisEstabelecimentosEhUmaLinha) {
    trabalhador(1, 1, "ANA", "11111111111", "1500");
    trabalhador(2, 7, "ANA", "11111111111", "2000");
    Dataset d(dm->zco);
    abrirfuncionariosporcentro(d, opcoes(true), 1, "1.001");
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.field("funsal").asMoney(), Money::fromInt(3500));
    abrirfuncionariosporcentro(d, opcoes(false), 1, "1.001");
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.field("funsal").asMoney(), Money::fromInt(1500));
}

// The condition texts: 82 and 83 "DESLIGAMENTO", 9 "TRANSF (E)", a condition outside the list empty
// (never the text of the row before it); with "ATIVOS - EM DESLIGAMENTO" 90 and above are left out.
TEST_F(PorCentroTest, TextosDaCondicao) {
    trabalhador(1, 1, "A", "1", "1", 5);
    trabalhador(1, 2, "B", "2", "1", 7);
    trabalhador(1, 3, "C", "3", "1", 82);
    trabalhador(1, 4, "D", "4", "1", 83);
    trabalhador(1, 5, "E", "5", "1", 9);
    trabalhador(1, 6, "F", "6", "1", 99);
    Dataset d(dm->zco);
    abrirfuncionariosporcentro(d, opcoes(), 1, "1.001");
    QStringList textos;
    for (d.first(); !d.eof(); d.next())
        textos << d.field("funnom").asString() + "=" + d.field("ncausa").asString();
    EXPECT_EQ(textos, QStringList({"A=AFASTADO (AD)", "B=", "C=DESLIGAMENTO", "D=DESLIGAMENTO", "E=TRANSF (E)",
                                   "F=DESLIGADO"}));
    OpcoesPorCentro ativos = opcoes();
    ativos.condicao = 0;
    abrirfuncionariosporcentro(d, ativos, 1, "1.001");
    EXPECT_EQ(d.recordCount(), 5);
    EXPECT_FALSE(d.locate("funnom", {"F"}));
}

// The scratch rows are the connection's own: another connection on the same database sees none of them.
TEST_F(PorCentroTest, AsLinhasDeCadaConexaoSaoSuas) {
    trabalhador(1, 1, "ANA", "11111111111", "1500");
    Dataset d(dm->zco);
    abrirfuncionariosporcentro(d, opcoes(), 1, "1.001");
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(db.scalar("select count(*) from fungtt"), "0");
    dm->zco.endRead();
    Dataset outra(dm->zco);
    outra.setSql("select count(*) as n from fungtt");
    outra.open();
    EXPECT_EQ(outra.field("n").asInteger(), 1);
}

// The first level lists the accounts under the establishment's name, bound as a value: "D'AVILA" lists.
TEST_F(PorCentroTest, PrimeiroNivelComONomeDoEstabelecimento) {
    Dataset centro(dm->zco);
    OpcoesPorCentro o = opcoes();
    o.nivel = 1;
    abrircentrosporcentro(centro, o, 5, "D'AVILA");
    ASSERT_EQ(centro.recordCount(), 1);
    EXPECT_EQ(centro.field("pccnom").asString(), "D'AVILA");
    EXPECT_EQ(centro.field("pcccta").asString(), "1");
}

// Model 3 prints every centre with workers and the general totals; a centre without workers prints nothing.
TEST_F(PorCentroTest, ModeloTresTotaisGerais) {
    trabalhador(1, 1, "ANA", "11111111111", "1500");
    trabalhador(1, 2, "BRUNO", "22222222222", "2000", 0, "1.002");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 4, '1.003', 'VAZIO', 2)");
    Dataset centro(dm->zco);
    abrircentrosporcentro(centro, opcoes(), 5, "ACME");
    const OpcoesPorCentro o = opcoes();
    const QList<CentroImpresso> c = lercentrosdaimpressao(dm->zco, centro, false, [&](Dataset& d, const QString& cta) {
        abrirfuncionariosporcentro(d, o, 1, cta);
    });
    ASSERT_EQ(c.size(), 3);
    Tffrttoma2 l(c);
    const QStringList t = textosde(l);
    EXPECT_TRUE(t.contains("Quantidade Geral: 0002"));
    EXPECT_TRUE(t.contains("  3.500,00"));
    EXPECT_FALSE(t.contains("VAZIO"));
    EXPECT_TRUE(t.contains("PRODUCAO"));
    EXPECT_TRUE(t.contains("ESCRITORIO"));
}

} // namespace
