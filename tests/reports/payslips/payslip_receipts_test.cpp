/*
 * Checks how a worker's payroll items become the lines of a receipt and how those lines look in
 * print. The line tests call linhasdorecibo and compare its fields, because one item code lands in
 * different fields from one ModeloDeRecibo to another. The layout tests give a context, workers
 * and receipt data to a LayoutDeRecibo, run it through renderReport and search the page text. The
 * tests share no data, only the builders below.
 */
#include "reports/payslips/payslip_receipts.h"

#include "frame/report/report_document.h"

#include <gtest/gtest.h>

// How the receipts of the self-employed, directors and casual workers sort a worker's items.

namespace {

// The parse result is dereferenced without a check, so valor must be text that Money::parse
// accepts. An empty nome gives a name such as ITEM 62.
ItemDaFolha item(int calpro, const char* valor, const QString& nome = {}) {
    ItemDaFolha i;
    i.calpro = calpro;
    i.calnom = nome.isEmpty() ? QString("ITEM %1").arg(calpro) : nome;
    i.calval = *Money::parse(QString::fromLatin1(valor));
    return i;
}

Money m(const char* v) { return *Money::parse(QString::fromLatin1(v)); }

} // namespace

TEST(ReceiptLines, RowsOfOneCodeAddUpAndEachCodeFindsItsLine) {
    // Two INSS rows of 110,00 and 40,00 -> 150,00; 62 of 1.000,00 with 64 of 500,00 -> gross 1.500,00.
    const QList<ItemDaFolha> l = {item(62, "1000.00"), item(64, "500.00"), item(48, "300.00"), item(5001, "110.00"),
                                  item(5001, "40.00"), item(5002, "25.00"), item(5020, "12.00"), item(9003, "1800.00"),
                                  item(9005, "1613.00"), item(9014, "99.00")};
    // Only the model differs between this call and the next: here 62 and 64 make the gross and 48
    // the other credits, there the two sums trade places. The list balances: 1.800,00 less 150,00,
    // 25,00 and 12,00 is the 1.613,00 of item 9005.
    const LinhasDoRecibo a = linhasdorecibo(l, ModeloDeRecibo::Autonomo);
    EXPECT_EQ(a.bruto, m("1500.00"));
    EXPECT_EQ(a.outroscreditos, m("300.00")) << "48 is an other credit on the RPA";
    EXPECT_EQ(a.inss, m("150.00"));
    EXPECT_EQ(a.impostoderenda, m("25.00"));
    EXPECT_EQ(a.outrosdebitos, m("12.00"));
    EXPECT_EQ(a.liquido, m("1613.00"));
    EXPECT_TRUE(a.rotulos.isEmpty());
    const LinhasDoRecibo p = linhasdorecibo(l, ModeloDeRecibo::ProLabore);
    EXPECT_EQ(p.bruto, m("300.00"));
    EXPECT_EQ(p.outroscreditos, m("1500.00")) << "62 and 64 are other credits on the pro-labore";
    const LinhasDoRecibo v = linhasdorecibo(
        {item(28, "1200.00", "PAGAMENTO TAREFA (AVULSOS)"), item(1028, "240.00", "DSR TAREFA"), item(600, "50.00"),
         item(5020, "12.00", "VALE-TRANSPORTE"), item(5001, "90.00", "INSS")},
        ModeloDeRecibo::Avulso2);
    // Codes 28, 1028, 600 and 5020 have lines of their own on this model. The 12,00 of 5020, an
    // other debit on the RPA, must leave outrosdebitos at zero or it would count twice.
    EXPECT_EQ(v.servico, m("1200.00"));
    EXPECT_EQ(v.dsr, m("240.00"));
    EXPECT_EQ(v.noturno, m("50.00"));
    EXPECT_EQ(v.valetransporte, m("12.00"));
    EXPECT_EQ(v.outrosdebitos, Money());
    EXPECT_EQ(v.rotulos.value("valordsr"), "DSR TAREFA");
    EXPECT_EQ(v.rotulos.value("valetransporte"), "VALE-TRANSPORTE");
}

TEST(ReceiptLines, PlaceAndDateSpellTheMonth) {
    // The blanks after the city are dropped before the slash, the day takes two digits, and March
    // is spelt without its cedilla.
    EXPECT_EQ(datalocaldorecibo("CAMPINAS  ", "SP", QDate(2026, 7, 9)), "CAMPINAS/SP 09 DE JULHO DE 2026");
    EXPECT_EQ(datalocaldorecibo("SANTOS", "SP", QDate(2018, 3, 5)), "SANTOS/SP 05 DE MARCO DE 2018");
}

namespace {

QString todas(const ReportDocument& d) {
    QStringList p;
    for (int i = 0; i < d.pageCount(); ++i)
        p << d.pageText(i);
    return p.join("\n");
}

// The city carries trailing blanks, so a layout that prints CAMPINAS/SP has trimmed them.
ContextoDoRecibo contexto(int selecao, int calculo = 0) {
    ContextoDoRecibo c;
    c.opcoes.selecao = selecao;
    c.opcoes.calculo = calculo;
    c.mes = QDate(2026, 7, 1);
    c.empresa.empnom = "EMPRESA MODELO LTDA";
    c.empresa.emptip = 0;
    c.empresa.empcgm = "12.345.678/0001-95";
    c.empresa.empcid = "CAMPINAS  ";
    c.empresa.empnuf = "SP";
    return c;
}

// dmecod 7 is the key under which the tests file this worker's entries in entradas; change one and
// the other must follow. CPF and PIS hold the same eleven digits, so only their masks tell them
// apart in print.
ReciboDoTrabalhador prestador(const QList<ItemDaFolha>& itens) {
    ReciboDoTrabalhador t;
    t.dmecod = 7;
    t.funnom = "JOSE PRESTADOR";
    t.cpffun = "12345678901";
    t.funpis = "12345678901";
    t.centro = "OBRAS";
    t.itens = itens;
    return t;
}

DadosDosRecibos dados() {
    DadosDosRecibos d;
    d.datapagamento = QDate(2026, 7, 9);
    d.mesdigitado = "07/2026";
    d.nomeservico = "PAGAMENTO TAREFA (AVULSOS)";
    return d;
}

// total repeats the unit price whatever the quantity: 10,00 at 50,00 still gives 50,00.
EntradaDoRecibo entrada(int dia, const char* qtd, const char* unitario, const QString& numero = {}) {
    EntradaDoRecibo e;
    e.dia = QDate(2026, 7, dia);
    e.numero = numero;
    e.referencia = "DESCARGA";
    e.centro = "PORTO";
    e.quantidade = m(qtd);
    e.unitario = m(unitario);
    e.total = m(unitario);
    return e;
}

} // namespace

TEST(ReceiptLayouts, SelfEmployedAndCarrierReceipts) {
    // The amounts agree: entries of 600,00 and 400,00 make the 1.000,00 of item 62, and less
    // 110,00 and 40,00 of INSS the net is 850,00.
    const QList<ItemDaFolha> l = {item(62, "1000.00"), item(5001, "110.00"), item(5001, "40.00"), item(9005, "850.00")};
    DadosDosRecibos d = dados();
    d.entradas[7] = {entrada(3, "0", "600.00", "101"), entrada(20, "0", "400.00", "102")};
    LayoutDeRecibo rpa(contexto(4), {prestador(l)}, ModeloDeRecibo::Autonomo, d);
    QString p = todas(renderReport(rpa));
    EXPECT_TRUE(p.contains("RECIBO DE PAGAMENTO A AUTÔNOMO - R P A"));
    EXPECT_TRUE(p.contains("Recebí da empresa acima identificada, referente a servicos diversos durante o mês de 07/2026"));
    EXPECT_TRUE(p.contains("(OITOCENTOS E CINQUENTA REAIS)")) << p.toStdString();
    // The leading blanks are part of the check: the amount is right-aligned in ten characters.
    EXPECT_TRUE(p.contains("    150,00")) << "the two INSS rows add up";
    EXPECT_TRUE(p.contains("CAMPINAS/SP 09 DE JULHO DE 2026"));
    EXPECT_TRUE(p.contains("Nº: 101"));
    EXPECT_TRUE(p.contains("CPF: 123.456.789-01"));
    EXPECT_TRUE(p.contains("PIS: 12.34567.890-1"));
    EXPECT_TRUE(p.contains("CENTRO DE CUSTOS: OBRAS"));
    EXPECT_TRUE(p.contains("||  - OUTROS CRÉDITOS"));
    EXPECT_FALSE(p.contains("CARRETEIRO"));
    // Worker, model and data stay the same and only the selection goes from 4 to 5. That alone
    // turns the entry caption from Nº into CTR and adds the CARRETEIRO line.
    LayoutDeRecibo carreteiro(contexto(5), {prestador(l)}, ModeloDeRecibo::Autonomo, d);
    p = todas(renderReport(carreteiro));
    EXPECT_TRUE(p.contains("CTR: 101"));
    EXPECT_TRUE(p.contains("CARRETEIRO (VALOR BASE PARA CÁLCULO DO INSS)"));
}

TEST(ReceiptLayouts, CasualReceiptsCountTheProductionAndShowEntriesByCalculation) {
    // Service 1.200,00 + its weekly rest 240,00 = 1.440,00; production 10 + 15,5 = 25,50; totalgeral 1.200,00.
    const QList<ItemDaFolha> l = {item(28, "1200.00", "PAGAMENTO TAREFA (AVULSOS)"), item(1028, "240.00", "DSR TAREFA"),
                                  item(9005, "-10.00")};
    DadosDosRecibos d = dados();
    // The two quantities are looked for below as one sum, first in brackets after the service name
    // and then as a padded figure of its own.
    d.entradas[7] = {entrada(1, "10.00", "50.00"), entrada(2, "15.50", "40.00")};
    LayoutDeRecibo dois(contexto(3), {prestador(l)}, ModeloDeRecibo::Avulso2, d);
    ReportDocument doc = renderReport(dois);
    QString p = todas(doc);
    EXPECT_TRUE(p.contains("PAGAMENTO TAREFA (AVULSOS) (25,50)")) << p.toStdString();
    EXPECT_TRUE(p.contains("  1.440,00"));
    EXPECT_TRUE(p.contains("  1.200,00")) << "totalgeral";
    EXPECT_TRUE(p.contains("     25,50"));
    EXPECT_TRUE(p.contains("DSR TAREFA"));
    EXPECT_TRUE(p.contains("PORTO"));
    EXPECT_TRUE(p.contains("RECIBO DE PAGAMENTO (TRABALHO AVULSO)"));
    EXPECT_FALSE(p.contains("DEZ REAIS")) << "a negative net is worded as zero";
    // Only the words stop at zero: the figure keeps its sign as -10,00, and the brackets must not
    // be left empty.
    EXPECT_TRUE(p.contains("(ZERO REAIS)")) << p.toStdString();
    EXPECT_FALSE(p.contains("()"));
    EXPECT_TRUE(p.contains("    -10,00"));
    // Model I shows item 28 alone; its entries only for "MENSAL".
    LayoutDeRecibo um(contexto(3), {prestador(l)}, ModeloDeRecibo::Avulso1, d);
    p = todas(renderReport(um));
    EXPECT_TRUE(p.contains("TOTAL PRODUÇÃO"));
    EXPECT_FALSE(p.contains("1.440,00"));
    // Calculation 1 is the fortnightly one. DESCARGA is the reference of each entry, so its
    // absence shows that no entry was printed.
    LayoutDeRecibo quinzenal(contexto(3, 1), {prestador(l)}, ModeloDeRecibo::Avulso1, d);
    p = todas(renderReport(quinzenal));
    EXPECT_FALSE(p.contains("TOTAL PRODUÇÃO"));
    EXPECT_FALSE(p.contains("DESCARGA"));
    // Another selection's "RECIBO COM DESCRITIVO DE SERVIÇOS".
    LayoutDeRecibo outro(contexto(0), {prestador(l)}, ModeloDeRecibo::Avulso1, d);
    p = todas(renderReport(outro));
    // The plain title is also the start of the casual workers' title, so the next check alone
    // would pass for both.
    EXPECT_FALSE(p.contains("TRABALHO AVULSO"));
    EXPECT_TRUE(p.contains("RECIBO DE PAGAMENTO"));
}

TEST(ReceiptLayouts, ProLaboreWordsRunInAsterisksTo112) {
    const QList<ItemDaFolha> l = {item(49, "5000.00"), item(62, "100.00"), item(9005, "4500.00")};
    DadosDosRecibos d = dados();
    d.correspondencia = true;
    ReciboDoTrabalhador diretor = prestador(l);
    diretor.dmecod = 8;
    LayoutDeRecibo pl(contexto(1), {diretor, diretor}, ModeloDeRecibo::ProLabore, d);
    const ReportDocument doc = renderReport(pl);
    EXPECT_EQ(doc.pageCount(), 1) << "the pro-labore receipts follow one another";
    const QString p = todas(doc);
    QString palavras;
    // The words are picked out as one draw operation because their exact length is checked, and
    // the joined page text holds everything else too. The director is printed twice, so the last
    // match stands, with the same text.
    for (const DrawOp& op : doc.pages[0].ops)
        if (op.kind == DrawOp::Text && op.text.startsWith("(") && op.text.contains("QUATRO MIL E QUINHENTOS REAIS")) palavras = op.text;
    ASSERT_FALSE(palavras.isEmpty()) << p.toStdString();
    // 112 plus the two brackets is 114. The words themselves take 29 characters, and the asterisks
    // run up to the closing bracket.
    EXPECT_EQ(palavras.size(), 114) << "112 characters between the brackets";
    EXPECT_TRUE(palavras.endsWith("*)"));
    EXPECT_TRUE(p.contains("referente ao meu Pro-Labore do mes de 07/2026 com os descontos exigidos em lei."));
    EXPECT_TRUE(p.contains("Outros Valores de Crédito............R$"));
    EXPECT_TRUE(p.contains("salários-Mínimos regionais"));
    EXPECT_TRUE(p.contains("CPF: 123.456.789-01"));
}

TEST(ReceiptLines, EachSelectionAndModelFindsItsReceipt) {
    // Selections 4 and 5 give the self-employed receipt here under unrelated model names, while
    // for 0 and 3 the name decides.
    EXPECT_EQ(modeloderecibo(4, 0, "EST LAB 02 (MATRICIAL IMPRESSÃO WINDOWS)"), ModeloDeRecibo::Autonomo);
    EXPECT_EQ(modeloderecibo(5, 1, "LISTA DE LÍQUIDOS PARA ASSINATURA"), ModeloDeRecibo::Autonomo);
    EXPECT_EQ(modeloderecibo(1, 0, "RECIBO DE PRÓ-LABORE"), ModeloDeRecibo::ProLabore);
    EXPECT_EQ(modeloderecibo(1, 1, "RECIBO DE PRÓ-LABORE"), std::nullopt) << "no pro-labore in the advance";
    EXPECT_EQ(modeloderecibo(3, 0, "RECIBO C/ DESCRITIVO (MODELO I)"), ModeloDeRecibo::Avulso1);
    EXPECT_EQ(modeloderecibo(3, 0, "RECIBO C/ DESCRITIVO (MODELO II)"), ModeloDeRecibo::Avulso2);
    EXPECT_EQ(modeloderecibo(0, 0, "RECIBO COM DESCRITIVO DE SERVIÇOS"), ModeloDeRecibo::Avulso1);
    EXPECT_EQ(modeloderecibo(0, 0, "LISTA DE LÍQUIDOS PARA ASSINATURA"), std::nullopt);
    // The services' receipt asks its date like the others; the pro-labore asks it in its own dialog.
    EXPECT_TRUE(pedeopcoesdorecibo(0, 5, "RECIBO COM DESCRITIVO DE SERVIÇOS"));
    EXPECT_FALSE(pedeopcoesdorecibo(1, 4, "RECIBO DE PRÓ-LABORE"));
}
