/*
 * Calls the functions that save, delete and total rural acquisitions (apr) and commercialisations
 * (cpr) directly, with no screen in between. An indicator is saved first and returns its sequence;
 * producers and then invoices are attached by that sequence, the month and the kind, and the
 * invoice amounts are summed upwards into the producer and the indicator. Deleting marks a row
 * with ativo 9, which is why many checks filter on ativo or print it. Writes go through runWrite
 * on the fixture's own connection, while most results are read through db.
 */
#include "esocial/forms/periodic_data/rural_production.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

const QDate dezembro(2026, 12, 1);
const QDate novembro(2026, 11, 1);
const QString cnpj = "11444777000161";
const QString cpf = "52998224725";
// CAEPF of the CPF root 529.982.247, establishment 001: over 529982247001 the CNPJ weights 5 4 3 2 9 8 7 6
// 5 4 3 2 give 241, 241 mod 11 = 10, first digit 11 - 10 = 1; over 5299822470011 the weights 6 5 4 3 2 9 8
// 7 6 5 4 3 2 give 228, mod 11 = 8, second digit 3; the pair 13 plus 12 is 25.
const QString caepf = "52998224700125";

// The helpers write for employer 1, the one inserted in SetUp, and each call is a transaction of
// its own. c is declared after db, so it is destroyed before the database goes.
class ProducaoRural : public ::testing::Test {
protected:
    TempDatabase db;
    Connection c{"rural"};
    void SetUp() override {
        c.open(db.settings());
        Employer(1).registration(cnpj).insert(db);
    }
    // Joins the rows of a query into one string, separated by spaces. The inner query has to name
    // its column l.
    QString linhas(const QString& sql) const { return db.scalar("select list (l, ' ') from (" + sql + ")"); }
    // The 0 after the month stands for a sequence not yet known; the result is the sequence the
    // indicator got or already had.
    int indicativo(int tipoaq, const QString& numcgc, int tipcgc = 0, const QDate& mes = dezembro) {
        return runWrite(c, [&] { return gravarindicativo(c, 1, {mes, 0, tipoaq, tipcgc, numcgc}); });
    }
    void produtor(const QDate& mes, int tipoaq, int seq, const QString& numcgc, const QString& nome) {
        ProdutorRural p{mes, tipoaq, seq, 1, numcgc, nome, {}, Money::fromCents(500), {}, {}};
        runWrite(c, [&] { gravarprodutor(c, 1, p); });
    }
    // aquisicao selects the tables: true writes an acquisition invoice to aprnf, false a
    // commercialisation one to cprnf. The contribution is fixed at 12,00 whatever the value.
    void nota(const QDate& mes, int tipoaq, int seq, const QString& numcgc, const QString& numero, qint64 centavos,
              bool aquisicao = true) {
        // NotaRural takes the sequence before the kind, while ProdutorRural above takes the kind
        // before the sequence. Both arguments are int, so swapping them would still compile.
        NotaRural n{mes, seq, tipoaq, 1, numcgc, {}, numero, "1", Money::fromCents(centavos), Money::fromCents(1200),
                    {}, {}};
        runWrite(c, [&] { gravarnota(c, 1, n, aquisicao); });
    }
};

TEST_F(ProducaoRural, CaepfHasItsOwnCheckAndTheCpfRuleNoLongerPasses) {
    EXPECT_TRUE(validarcaepf(caepf));
    EXPECT_TRUE(validarcaepf("529.982.247/001-25"));
    EXPECT_FALSE(validarcaepf("52998224700126"));
    EXPECT_FALSE(validarcaepf(cpf)); // a CPF is no CAEPF
    const IndicativoAquisicao comcpf{dezembro, 0, 0, 1, cpf};
    // An empty result means the data passed; a value carries the message of the refusal.
    ASSERT_TRUE(conferirindicativo(comcpf).has_value());
    EXPECT_EQ(conferirindicativo(comcpf)->message, "Cnpj ou Caepf Incorreto");
    EXPECT_FALSE(conferirindicativo({dezembro, 0, 0, 1, caepf}).has_value());
    // A blank is treated as missing, so the message asks for the number instead of calling it
    // incorrect.
    EXPECT_EQ(conferirindicativo({dezembro, 0, 0, 0, " "})->message,
              "Informe o Nº da Inscrição do Adquirente da Produção");
    EXPECT_EQ(conferircomercializacao({dezembro, 0, 0, cpf, {}, {}, {}, {}})->message, "Cnpj ou Caepf Incorreto");
    EXPECT_FALSE(conferircomercializacao({dezembro, 0, 0, caepf, {}, {}, {}, {}}).has_value());
    // A producer is a CNPJ or a CPF.
    EXPECT_FALSE(conferirprodutor({dezembro, 0, 1, 1, cpf, "JOSE", {}, {}, {}, {}}, "x").has_value());
    EXPECT_EQ(conferirprodutor({dezembro, 0, 1, 1, cpf, " ", {}, {}, {}, {}}, "x")->message,
              "Informe o Nome do Produtor Rural");
}

TEST_F(ProducaoRural, ANewIndicatorOfALiveKindAndInscriptionUpdatesThatRow) {
    const int primeiro = indicativo(0, cnpj);
    const int outro = indicativo(1, cnpj);
    EXPECT_NE(primeiro, outro);
    // gen_id with a step of 0 reads the generator without advancing it, so comparing the two
    // readings shows whether a number was used up.
    const QString gerador = db.scalar("select gen_id (GEN_APRSEQ_ID, 0) from rdb$database");
    // The same kind and inscription again: the live row's sequence, no number drawn.
    EXPECT_EQ(indicativo(0, cnpj), primeiro);
    EXPECT_EQ(db.scalar("select gen_id (GEN_APRSEQ_ID, 0) from rdb$database"), gerador);
    EXPECT_EQ(db.scalar("select count(*) from apr where ativo=1"), "2");
    // Deleted, the next one is new.
    runWrite(c, [&] { excluirindicativo(c, 1, primeiro); });
    EXPECT_NE(indicativo(0, cnpj), primeiro);
    // Two rows of kind 0 exist now, the deleted one and its successor; the filter leaves the
    // second.
    EXPECT_EQ(db.scalar("select count(*) from apr where tipoaq=0 and ativo=1"), "1");
}

TEST_F(ProducaoRural, TotalsFollowTheLiveInvoicesAndProducers) {
    const int seq = indicativo(0, cnpj);
    produtor(dezembro, 0, seq, cpf, "jose");
    // Saving a producer also fills the register aprpr, with the name in capitals.
    EXPECT_EQ(db.scalar("select nomepr from aprpr where numcgc='52998224725'"), "JOSE");
    nota(dezembro, 0, seq, cpf, "10", 100000);
    // No issue date: saved.
    nota(dezembro, 0, seq, cpf, "11", 50050);
    EXPECT_EQ(db.scalar("select count(*) from aprnf where dataem is null and ativo=1"), "2");
    // 1.000,00 + 500,50; contribution 12,00 twice; the producer's 5,00 not withheld.
    EXPECT_EQ(linhas("select vtotal || '/' || vlrcpr as l from aprdp"), "1500.50/24.00");
    EXPECT_EQ(linhas("select vtotal || '/' || vlrcpr || '/' || vcpret as l from apr"), "1500.50/24.00/5.00");
    EXPECT_EQ(conferirnota({dezembro, seq, 0, 1, cpf, {}, "12", "1", {}, {}, {}, {}})->message,
              "Informe o Total da Nota Fiscal");

    // The indicator moved to November takes its producer and invoices along, with the same totals.
    runWrite(c, [&] { gravarindicativo(c, 1, {novembro, seq, 0, 0, cnpj}); });
    // distinct folds the two invoices into one date; had one stayed behind, December would appear
    // beside it.
    EXPECT_EQ(linhas("select distinct aprmac as l from aprnf"), "2026-11-01");
    EXPECT_EQ(linhas("select aprmac || '/' || vtotal as l from aprdp"), "2026-11-01/1500.50");
    EXPECT_EQ(linhas("select aprmac || '/' || vtotal as l from apr"), "2026-11-01/1500.50");
}

TEST_F(ProducaoRural, DeletingAnInvoiceMarksOnlyThatMonthsAndIndicatorsInvoice) {
    // The three indicators get the same producer and invoice number 10. dez and nov differ by
    // month, dez and outro by kind, so a delete that ignored the indicator would mark too much.
    const int dez = indicativo(0, cnpj);
    const int nov = indicativo(0, cnpj, 0, novembro);
    const int outro = indicativo(1, cnpj);
    for (auto [mes, seq, tipo] : {std::tuple{dezembro, dez, 0}, {novembro, nov, 0}, {dezembro, outro, 1}}) {
        produtor(mes, tipo, seq, cpf, "JOSE");
        nota(mes, tipo, seq, cpf, "10", 10000);
    }
    runWrite(c, [&] { excluirnota(c, 1, {dezembro, dez, 0, 1, cpf, {}, "10", "1", {}, {}, {}, {}}, true); });
    // Ordering by aprseq gives dez, nov, outro, the order in which the sequences were drawn: 9 for
    // the first and 1 for the others.
    EXPECT_EQ(linhas("select aprseq || ':' || ativo as l from aprnf order by aprseq"),
              QString("%1:9 %2:1 %3:1").arg(dez).arg(nov).arg(outro));
    // With its one invoice marked, the indicator's total is worked out again and falls from 100.00
    // to 0.00.
    EXPECT_EQ(db.scalar(QString("select cast (vtotal as varchar(20)) from apr where aprseq=%1").arg(dez)), "0.00");

    // Deleting the producer under one indicator leaves it under the others.
    runWrite(c, [&] { excluirprodutor(c, 1, novembro, 0, nov, cpf); });
    EXPECT_EQ(linhas("select aprseq || ':' || ativo as l from aprdp order by aprseq"),
              QString("%1:1 %2:9 %3:1").arg(dez).arg(nov).arg(outro));
}

TEST_F(ProducaoRural, ADeletedProducerTakesHisInvoicesAndComesBackWithoutThem) {
    const int dez = indicativo(0, cnpj);
    const int isenta = indicativo(3, cnpj);
    const int nov = indicativo(0, cnpj, 0, novembro);
    for (auto [mes, seq, tipo] : {std::tuple{dezembro, dez, 0}, {dezembro, isenta, 3}, {novembro, nov, 0}}) {
        produtor(mes, tipo, seq, cpf, "JOSE");
        nota(mes, tipo, seq, cpf, "10", 100000);
    }
    produtor(dezembro, 0, dez, "11144477735", "MARIA");
    nota(dezembro, 0, dez, "11144477735", "20", 30000);
    runWrite(c, [&] { excluirprodutor(c, 1, dezembro, 0, dez, cpf); });
    // His invoice under that indicator goes with him; those of the other kind and month stay.
    EXPECT_EQ(linhas("select aprseq || ':' || ativo as l from aprnf where numcgc='52998224725' order by aprseq"),
              QString("%1:9 %2:1 %3:1").arg(dez).arg(isenta).arg(nov));
    // Added again he has no invoice and nothing to send: the acquisition is MARIA's 300,00.
    produtor(dezembro, 0, dez, cpf, "JOSE");
    Dataset q(c);
    abrirnotasaquisicao(q, 1, dezembro, 0, dez, cpf);
    // Bringing the producer back does not revive invoice 10, so his list starts empty.
    EXPECT_TRUE(q.isEmpty());
    nota(dezembro, 0, dez, cpf, "11", 5000);
    EXPECT_EQ(db.scalar("select cast (vtotal as varchar(20)) from aprdp where numcgc='52998224725' and ativo=1 "
                        "and aprseq=" + QString::number(dez)),
              "50.00");
    // 300,00 of the other producer plus the new 50,00; the 1.000,00 of the deleted invoice stays
    // out.
    EXPECT_EQ(db.scalar("select cast (vtotal as varchar(20)) from apr where aprseq=" + QString::number(dez)), "350.00");

    // An acquirer of a commercialisation alike.
    const int com = runWrite(c, [&] { return gravarcomercializacao(c, 1, {dezembro, 0, 1, caepf, {}, {}, {}, {}}); });
    ProdutorRural adquirente{dezembro, 1, com, 0, cnpj, "COMPRADORA", {}, {}, {}, {}};
    runWrite(c, [&] { gravaradquirente(c, 1, adquirente); });
    nota(dezembro, 1, com, cnpj, "7", 30000, false);
    // The acquirer is deleted with his invoice of 300,00 and saved again from the same data, which
    // must leave no live invoice and a total of 0.00.
    runWrite(c, [&] { excluiradquirente(c, 1, dezembro, 1, com, cnpj); });
    runWrite(c, [&] { gravaradquirente(c, 1, adquirente); });
    EXPECT_EQ(db.scalar("select count(*) from cprnf where ativo=1"), "0");
    EXPECT_EQ(db.scalar("select cast (vtotal as varchar(20)) from cpr where ativo=1"), "0.00");
}

TEST_F(ProducaoRural, CommercialisationOneRowPerKindAndOneLiveProcess) {
    const Comercializacao com{dezembro, 0, 1, caepf, {}, {}, {}, {}};
    const int seq = runWrite(c, [&] { return gravarcomercializacao(c, 1, com); });
    EXPECT_EQ(runWrite(c, [&] { return gravarcomercializacao(c, 1, com); }), seq);
    EXPECT_EQ(linhas("select cprseq || ':' || tipcgc as l from cpr where ativo=1"), QString("%1:1").arg(seq));

    // The process number is the same in both passes, so the 20.00 replaces the 10.00; two live
    // rows would give two amounts.
    for (qint64 v : {1000, 2000})
        runWrite(c, [&] {
            gravarprocesso(c, 1, {dezembro, 1, seq, "00000000000000000001", Money::fromCents(v), {}, {}});
        });
    EXPECT_EQ(db.scalar("select list (vrcpnret) from cprpj where ativo=1"), "20.00");

    ProdutorRural adquirente{dezembro, 1, seq, 0, cnpj, "COMPRADORA", {}, {}, {}, {}};
    adquirente.sequencia = sequenciadoadquirente(c, 1, adquirente);
    runWrite(c, [&] { gravaradquirente(c, 1, adquirente); });
    nota(dezembro, 1, seq, cnpj, "7", 30000, false);
    EXPECT_EQ(db.scalar("select cast (vtotal as varchar(20)) from cpr where ativo=1"), "300.00");
    // The invoice of another month with the same number stays.
    runWrite(c, [&] { excluirnota(c, 1, {novembro, seq, 1, 0, cnpj, {}, "7", "1", {}, {}, {}, {}}, false); });
    EXPECT_EQ(db.scalar("select ativo from cprnf"), "1");
}

TEST_F(ProducaoRural, TheListsGiveOneRowPerAcquisitionWithTheRegistersText) {
    EXPECT_EQ(db.scalar("select count(*) from esocial_listas1250 (1, '2026-12-01')"), "0");
    const int a = indicativo(4, cnpj);
    const int b = indicativo(4, "11222333000181");
    const int apagado = indicativo(5, cnpj);
    runWrite(c, [&] { excluirindicativo(c, 1, apagado); });
    // b was saved after a and still comes first: within kind 4 the result agrees with the
    // inscriptions, 11222333 before 11444777, and not with the sequences. The deleted kind 5 is
    // absent.
    EXPECT_EQ(linhas("select tipoaq || ':' || aprseq as l from esocial_listas1250 (1, '2026-12-01')"),
              QString("4:%1 4:%2").arg(b).arg(a));
    // Kind 4 has its text, the register's own.
    Dataset q(c);
    abririndicativos(q, 1, dezembro);
    const QString texto = q.field("aquisicao").asString();
    EXPECT_EQ(texto, "Aquisição de Produtor Rural PESSOA FÍSICA ou segurado especial em geral por Entidade do PAA "
                     "Produção Isenta Lei 13.606/2018");
    Dataset l(c);
    l.setSql("select descricao, cgc from esocial_listas1250 (1, '2026-12-01')");
    l.open();
    // The list opens on b, hence the root 11.222.333 below, and its description has to equal the
    // register's text to the letter.
    EXPECT_EQ(l.field("descricao").asString(), texto);
    EXPECT_EQ(l.field("cgc").asString(), "11.222.333");

    // S-1260: the register's kind 2 is the exempt production, in the list too.
    runWrite(c, [&] { gravarcomercializacao(c, 1, {dezembro, 0, 2, caepf, {}, {}, {}, {}}); });
    // The same Dataset is used again with another query; setSql followed by open replaces the
    // S-1250 rows.
    l.setSql("select descricao from esocial_listas1260 (1, '2026-12-01')");
    l.open();
    EXPECT_EQ(l.field("descricao").asString(), "Comercialização da Produção Isenta de acordo com a Lei nº 13.606/2018");
}

} // namespace
