#include "reports/termination/termination_check_list_report.h"

#include <gtest/gtest.h>

namespace {

ItemDaConferencia item(int codigo, const char* valor, const char* nome = "ITEM") {
    return {codigo, nome, "", *Money::parse(QString(valor))};
}

// Three earnings and five deductions: the earnings on the first three left lines, the deductions on
// the first five right lines, then the totals from the sums; zero items and the guide's, the sickness
// 13th and the payment of the termination are not listed.
TEST(TerminationCheckList, ItemsInTwoColumnsWithTheirTotals) {
    const QList<ItemDaConferencia> itens = {
        item(1, "2000", "SALARIO MENSAL COM UM NOME MUITO COMPRIDO"), item(4001, "1500"), item(4002, "3000"),
        item(4005, "0"), item(4011, "500"), item(4032, "160"), item(5001, "157.23"), item(5002, "10"),
        item(5009, "700"), item(5012, "100"), item(5014, "5000"), item(5020, "33"), item(5026, "4924"),
        item(9003, "6500"), item(9004, "1000.23"), item(9005, "5499.77"), item(9014, "8250")};
    const QList<LinhaDaConferencia> l = linhasdaconferencia(itens);
    QStringList esquerda, direita;
    for (const LinhaDaConferencia& x : l)
        (x.direita ? direita : esquerda) << QString("%1 %2 %3").arg(x.topo).arg(x.codigo, x.valor.trimmed());
    EXPECT_EQ(esquerda, (QStringList{"212 0001 2.000,00", "227 4001 1.500,00", "242 4002 3.000,00"}));
    EXPECT_EQ(direita, (QStringList{"212 5001 157,23", "227 5002 10,00", "242 5009 700,00", "257 5012 100,00",
                                    "272 5020 33,00", "287 9003 6.500,00", "302 9004 1.000,23", "317 9005 5.499,77",
                                    "332 9014 8.250,00"}));
    EXPECT_EQ(l[0].nome, "SALARIO MENSAL COM UM N"); // 23 characters
    EXPECT_EQ(l.back().nome, "ITEM");               // above 9005: listed, not summed
}

// The bases a termination and its complement write carry no name of their own: the list names them.
TEST(TerminationCheckList, TheBasesAreNamed) {
    const QList<LinhaDaConferencia> l = linhasdaconferencia(
        {item(4002, "300", "AVISO PREVIO INDENIZADO"), item(9006, "24", ""), item(9010, "3300", ""),
         item(9011, "200", ""), item(9014, "300", ""), item(9020, "200", ""), item(9022, "3025", ""),
         item(9991, "200", ""), item(9992, "300", ""), item(9997, "275", ""), item(9998, "25", "")});
    QStringList nomes;
    for (const LinhaDaConferencia& x : l) nomes << x.codigo + " " + x.nome;
    EXPECT_EQ(nomes, (QStringList{"4002 AVISO PREVIO INDENIZADO", "9006 FGTS DO MES", "9010 SAL. CONTRIB. 13-SAL.",
                                  "9011 BASE INSS", "9014 BASE FGTS", "9020 BASE IRRF",
                                  "9022 BASE IRF 13-SALARIO", "9991 BASE FGTS SALARIO",
                                  "9992 BASE FGTS AVISO PREVIO", "9997 BASE FGTS 13-SALARIO",
                                  "9998 BASE FGTS 13-SAL. IND."}));
}

TEST(TerminationCheckList, CauseAndItsCode) {
    EXPECT_EQ(causadaconferencia(1, 1), qMakePair(QString("DISPENSADO SEM JUSTA CAUSA"), QString(" 01")));
    EXPECT_EQ(causadaconferencia(7, 1), qMakePair(QString("VENCIMENTO DE CONTRATO"), QString(" 04")));
    EXPECT_EQ(causadaconferencia(3, 2), qMakePair(QString("SUSP TRAB AVULSO MAIS DE 90 DIAS"), QString(" 06")));
    EXPECT_EQ(causadaconferencia(15, 1), qMakePair(QString("15"), QString()));
}

} // namespace
