// The workers of a month of any size (the month's benchmark): the kinds of `escritorio` over and over,
// each with a valid CPF and PIS and names of his own, calculated as his kind and agreeing in every
// document.
#include "frame/fields/registration_checks.h"
#include "tests/month/chain/month_agreements.h"
#include "tests/month/chain/office_month.h"
#include "tests/month/chain/office_workers.h"

#include <QSet>

#include <gtest/gtest.h>

static void PrintTo(const Money& valor, std::ostream* os) {
    *os << valor.format(",0.00").toStdString();
}

namespace {

std::string juntas(const QStringList& divergencias) {
    return divergencias.join("\n").toStdString();
}

// The check digits against numbers whose digits are known: the office's own workers' (typed from their
// documents) and the CPF 111.444.777-35, worked by hand: 1x10 + 1x9 + 1x8 + 4x7 + 4x6 + 4x5 + 7x4 + 7x3 +
// 7x2 = 162, 162 mod 11 = 8, 11 - 8 = 3; with the 3, 1x11 + 1x10 + 1x9 + 4x8 + 4x7 + 4x6 + 7x5 + 7x4 + 7x3
// + 3x2 = 204, 204 mod 11 = 6, 11 - 6 = 5.
TEST(MonthWorkers, TheCheckDigitsAreTheDocumentsOwn) {
    EXPECT_EQ(cpfcomdigitos("111444777"), "11144477735");
    for (const Trabalhador& t : escritorio) {
        EXPECT_EQ(cpfcomdigitos(t.cpf.left(9)), t.cpf) << t.nome.toStdString();
        EXPECT_EQ(piscomdigito(t.pis.left(10)), t.pis) << t.nome.toStdString();
    }
}

TEST(MonthWorkers, ManyWorkersAreTheKindsOverAndOverEachWithHisOwnNameAndDocuments) {
    const int tipos = int(escritorio.size());
    const QList<Trabalhador> trabalhadores = escritoriode(30 * tipos + 1);
    ASSERT_EQ(trabalhadores.size(), 30 * tipos + 1);
    QSet<QString> nomes, filhos, cpfs, pis;
    for (int i = 0; i < trabalhadores.size(); ++i) {
        const Trabalhador& t = trabalhadores[i];
        const Trabalhador& tipo = escritorio[i % tipos];
        EXPECT_TRUE(t.nome.startsWith(tipo.nome + " ")) << t.nome.toStdString();
        EXPECT_EQ(t.salario, tipo.salario);
        EXPECT_EQ(t.pagamento, tipo.pagamento);
        EXPECT_EQ(t.admissao, tipo.admissao);
        EXPECT_EQ(t.horasextras, tipo.horasextras);
        EXPECT_EQ(t.faltas, tipo.faltas);
        EXPECT_EQ(t.filhos.size(), tipo.filhos.size());
        EXPECT_TRUE(validarcpf(t.cpf)) << t.nome.toStdString() << " " << t.cpf.toStdString();
        EXPECT_TRUE(validarpis(t.pis)) << t.nome.toStdString() << " " << t.pis.toStdString();
        nomes << t.nome;
        cpfs << t.cpf;
        pis << t.pis;
        for (const QString& f : t.filhos)
            filhos << f;
    }
    EXPECT_EQ(nomes.size(), trabalhadores.size());
    EXPECT_EQ(cpfs.size(), trabalhadores.size());
    EXPECT_EQ(pis.size(), trabalhadores.size());
    int quantosfilhos = 0;
    for (const Trabalhador& t : trabalhadores)
        quantosfilhos += int(t.filhos.size());
    EXPECT_EQ(filhos.size(), quantosfilhos);
    // The 31st round's first worker.
    EXPECT_EQ(trabalhadores.last().nome, escritorio[0].nome + " AABE");
}

// A round of the office's kinds and six of the next in one month, through the registries and "calcular
// todos" as the benchmark runs them: each copy nets what his kind nets, and every document agrees.
class MonthOfGeneratedWorkers : public ::testing::Test, protected MesDoEscritorio {};

TEST_F(MonthOfGeneratedWorkers, CopiesOfTheKindsCalculateAsTheirKindsAndEveryDocumentAgrees) {
    const int tipos = int(escritorio.size());
    const QList<Trabalhador> trabalhadores = escritoriode(tipos + qMin(tipos, 6));
    montar(trabalhadores);
    const QMap<QString, Money> calculo = liquidosdocalculo();
    ASSERT_EQ(calculo.size(), trabalhadores.size());
    // ANA's kind by hand (June 2025): 1,600.00 + family allowance 2 x 65.00 - INSS 113.85 + 7.38 = 1,608.77,
    // no income tax (MonthEndToEnd works it whole).
    EXPECT_EQ(calculo.value(escritorio[0].nome + " AAAA"), Money::fromCents(160877));
    EXPECT_EQ(calculo.value(escritorio[0].nome + " AAAB"), Money::fromCents(160877));
    for (int i = tipos; i < trabalhadores.size(); ++i)
        EXPECT_EQ(calculo.value(trabalhadores[i].nome), calculo.value(trabalhadores[i - tipos].nome))
            << trabalhadores[i].nome.toStdString() << " against " << trabalhadores[i - tipos].nome.toStdString();

    QStringList divergencias = conferirrecibos(calculo, liquidosdosrecibos());
    divergencias << conferirsintetica(calculo, folhasintetica()) << conferiranalitica(calculo, folhaanalitica())
                 << conferirbanco(calculo, arquivodobanco())
                 << conferirinss({somadoitem(9011), somadoitem(5001), somadoitem(99)}, blocoinssdomes(*this),
                                 guiasgpsdomes(*this))
                 << conferirdarf({{561, somadoitem(5002)}}, guiasdarfdomes(*this))
                 << conferirfgts(itempornome(9006), arquivodosefip());
    EXPECT_TRUE(divergencias.isEmpty()) << juntas(divergencias);
}

} // namespace
