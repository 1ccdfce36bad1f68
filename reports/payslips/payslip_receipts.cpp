/*
 * Chooses the receipt model for a print command and prepares what it prints: the calculated items
 * sorted into lines, the place and date text, the month's day entries and an item's catalogue
 * name. The functions keep no state between calls; the two that query the database work on the
 * connection they are given. The model chosen by modeloderecibo is also what decides, in
 * linhasdorecibo, which codes have a line of their own.
 */
#include "reports/payslips/payslip_receipts.h"

#include "frame/routines/date_routines.h"

// The selection is tested before the text, so 4 and 5 give Autonomo whatever model is named. The
// texts are compared exactly, accents included; one that matches none gives no receipt.
std::optional<ModeloDeRecibo> modeloderecibo(int selecao, int calculo, const QString& textodomodelo) {
    if (selecao == 4 || selecao == 5) return ModeloDeRecibo::Autonomo;
    if (textodomodelo == "RECIBO DE PRÓ-LABORE")
        return calculo == 1 ? std::nullopt : std::optional(ModeloDeRecibo::ProLabore);
    if (textodomodelo == "RECIBO C/ DESCRITIVO (MODELO II)") return ModeloDeRecibo::Avulso2;
    if (textodomodelo == "RECIBO C/ DESCRITIVO (MODELO I)" || textodomodelo == "RECIBO COM DESCRITIVO DE SERVIÇOS")
        return ModeloDeRecibo::Avulso1;
    return std::nullopt;
}

// Each item is added to one line at most: a branch that takes it ends with continue, and what no
// branch takes reaches the sum at the end of the loop.
LinhasDoRecibo linhasdorecibo(const QList<ItemDaFolha>& itens, ModeloDeRecibo modelo) {
    LinhasDoRecibo r;
    const bool avulso = modelo == ModeloDeRecibo::Avulso1 || modelo == ModeloDeRecibo::Avulso2;
    for (const ItemDaFolha& i : itens) {
        // Amounts of a repeated code add up, but the label is overwritten, so the name of its last
        // row stays.
        const auto somar = [&](Money& linha, const char* rotulo = nullptr) {
            linha += i.calval;
            if (avulso && rotulo) r.rotulos[rotulo] = i.calnom;
        };
        const int c = i.calpro;
        // Codes above 9002 must leave here: past this point they would count as other deductions,
        // being above 5000.
        if (c > 9002) {
            if (c == 9005) r.liquido += i.calval;
            continue;
        }
        if (c == 5001) { somar(r.inss, "inss"); continue; }
        if (c == 5002) { somar(r.impostoderenda, "impostoderenda"); continue; }
        if ((c == 62 || c == 64) && modelo == ModeloDeRecibo::Autonomo) { somar(r.bruto); continue; }
        if ((c == 48 || c == 49) && modelo == ModeloDeRecibo::ProLabore) { somar(r.bruto); continue; }
        if (avulso) {
            switch (c) {
            case 28: somar(r.servico, "valorservico"); continue;
            case 1028: somar(r.dsr, "valordsr"); continue;
            case 11: somar(r.decimo, "valordecimo"); continue;
            case 9: somar(r.ferias, "valorferias"); continue;
            case 37: somar(r.umterco, "umterco"); continue;
            case 600: somar(r.noturno, "valornoturno"); continue;
            case 1600: somar(r.dsrnoturno, "dsrnoturno"); continue;
            case 5004: somar(r.inss13salario, "inss13salario"); continue;
            case 5020: somar(r.valetransporte, "valetransporte"); continue;
            case 5027: somar(r.refeicao, "refeicao"); continue;
            default: break;
            }
        }
        // The same code can end up here or not, depending on the model: 28 is the service line of
        // a casual receipt but another credit in the others, and 5004 outside the casual models is
        // another deduction.
        somar(c <= 5000 ? r.outroscreditos : r.outrosdebitos);
    }
    return r;
}

QString datalocaldorecibo(const QString& empcid, const QString& empnuf, const QDate& data) {
    return empcid.trimmed() + "/" + empnuf + " " + data.toString("dd") + " DE " + nomedomes(data).trimmed() + " DE " +
           QString::number(data.year());
}

// The three queries give their columns the same aliases and parameter names, with '' or 0 for what
// a table lacks, so one loop reads them all. A column added to one query is needed in the other
// two as well.
QList<EntradaDoRecibo> lerentradasdorecibo(Connection& conexao, int selecao, int empresa, const QDate& mes, int cod) {
    Dataset q(conexao);
    if (selecao == 5)
        q.setSql("select ptadia as dia, ptanum as numero, ptaref as referencia, '' as centro, 0 as quantidade, "
                 "0 as unitario, ptaval as total from PTA where ptaemp=:emp and ptamac=:mac and ptacod=:cod order by ptadia");
    else if (selecao == 3)
        q.setSql("select pavdia as dia, '' as numero, pavref as referencia, pavnpc as centro, pavqtd as quantidade, "
                 "pavval as unitario, pavtot as total from PAV where pavemp=:emp and pavmac=:mac and pavcod=:cod order by pavdia");
    else
        q.setSql("select pgadia as dia, pganum as numero, pgaref as referencia, '' as centro, 0 as quantidade, "
                 "0 as unitario, pgaval as total from PGA where pgaemp=:emp and pgamac=:mac and pgacod=:cod order by pgadia");
    q.setParam("emp", empresa);
    // The month is compared for equality, so `mes` must be the very date the rows hold, not just
    // some day of that month.
    q.setParam("mac", mes);
    q.setParam("cod", cod);
    q.open();
    QList<EntradaDoRecibo> l;
    for (q.first(); !q.eof(); q.next()) {
        EntradaDoRecibo e;
        e.dia = q.field("dia").asDate();
        e.numero = q.field("numero").asString().trimmed();
        e.referencia = q.field("referencia").asString().trimmed();
        e.centro = q.field("centro").asString().trimmed();
        e.quantidade = q.field("quantidade").asMoney();
        e.unitario = q.field("unitario").asMoney();
        e.total = q.field("total").asMoney();
        l << e;
    }
    return l;
}

QString nomedoitemdocatalogo(Connection& conexao, int empregador, int codigo) {
    Dataset q(conexao);
    q.setSql("select pronom from pro where empreg=:emp and procod=:cod ");
    q.setParam("emp", empregador);
    q.setParam("cod", codigo);
    q.open();
    // Only the first row is read.
    return q.isEmpty() ? QString() : q.field("pronom").asString().trimmed();
}
