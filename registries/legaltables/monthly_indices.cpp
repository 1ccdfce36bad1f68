/*
 * Reads, checks and saves one month's row of table ime, keyed by indmac. The field lists tie
 * columns to widget names, and the same lists drive the form, the update and the insert. Typed
 * values become an IndicesMensais for the checks, which only return refusals or yes/no answers and
 * leave messages and questions to the caller. The save itself works from the raw typed values and
 * the row as it was read, and repeats the adjustments to days and payslip lines.
 */
#include "registries/legaltables/monthly_indices.h"

#include "db/creator/reference_lists.h"
#include "frame/data/dataset.h"
#include "registries/legaltables/band_table.h"
#include "frame/routines/date_routines.h"

#include <algorithm>

QString sqlindicesmensais() {
    return "select * from ime where indmac=:meseano";
}

std::optional<IndicesMensais> lerindicesmensais(Connection& conexao, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql(sqlindicesmensais());
    q.setParam("meseano", competencia);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    IndicesMensais i;
    i.indmac = q.field("indmac").asDate();
    i.indsal = q.field("indsal").asMoney();
    i.indhmt = q.field("indhmt").asMoney();
    i.inddsr = q.field("inddsr").asMoney();
    i.indmip = q.field("indmip").asMoney();
    i.indptr = q.field("indptr").asMoney();
    i.indado = int(q.field("indado").asInteger());
    i.indmea = q.field("indmea").asString();
    i.indmeb = q.field("indmeb").asString();
    i.indmtt = int(q.field("indmtt").asInteger());
    i.indmda = int(q.field("indmda").asInteger());
    i.pgtoaq = q.field("pgtoaq").asDate();
    i.pgtosm = q.field("pgtosm").asDate();
    i.indsf1 = q.field("indsf1").asMoney();
    i.indqt1 = q.field("indqt1").asMoney();
    i.indsf2 = q.field("indsf2").asMoney();
    i.indqt2 = q.field("indqt2").asMoney();
    i.indmin = q.field("indmin").asMoney();
    i.indmir = q.field("indmir").asMoney();
    i.indirf = q.field("indirf").asMoney();
    i.indvad = q.field("indvad").asMoney();
    return i;
}

// This is a floor, not a default: 0 and 10 both become 15, while 20 stays 20.
int diasauxiliodoenca(int dias) {
    return std::max(dias, 15);
}

// A next month that starts on a Monday gives the 5th (1 + 4); one that starts on any other day
// gives the 6th (1 + 5). Holidays play no part.
QDate limitepagamentomensal(const QDate& competencia) {
    const QDate seguinte = primeirodiadomes(competencia).addMonths(1);
    return seguinte.addDays(seguinte.dayOfWeek() == Qt::Monday ? 4 : 5);
}

// A missing date passes here, because semadiantamento deals with it. Both ends of the month are
// accepted, and the refusal carries the field name so that the form can put the focus there.
Refusals conferiradiantamento(const IndicesMensais& indices, const QDate& competencia) {
    if (indices.pgtoaq.isValid() &&
        (indices.pgtoaq < primeirodiadomes(competencia) || indices.pgtoaq > ultimodiadomes(competencia)))
        return {{"Informe a Data do Adiantamento Quinzenal Dentro da Competência", campoindices::adiantamento}};
    return {};
}

Refusals conferirpagamentomensal(const IndicesMensais& indices) {
    if (!indices.pgtosm.isValid()) return {{"Informe a Data do Pagamento Mensal", campoindices::pagamentomensal}};
    return {};
}

bool semadiantamento(const IndicesMensais& indices) {
    return !indices.pgtoaq.isValid();
}

// The limit day itself is still on time. A missing date answers false, so conferirpagamentomensal
// has to run first to refuse it.
bool pagamentotardio(const IndicesMensais& indices, const QDate& competencia) {
    return indices.pgtosm.isValid() && indices.pgtosm > limitepagamentomensal(competencia);
}

// The order of this list matters: camposindicesmensais picks its entries by position, 0 to 3.
const RecordFields& camposmensagemrecibo() {
    static const RecordFields campos = {
        textField("indmea", "Mensagem Recibo de Pagamento (linha 1)", 40).named("mensagem1"),
        textField("indmeb", "(linha 2)", 40).named("mensagem2"),
        listField("indmtt", QString(),
                  {"NÃO IMPRIMIR FELICITAÇÃO PELO TEMPO DE TRABALHO", "IMPRIMIR FELICITAÇÃO PELO TEMPO DE TRABALHO"})
            .named("ind_mtt"),
        listField("indmda", QString(),
                  {"NÃO IMPRIMIR FELICITAÇÃO NO MÊS DE ANIVERSÁRIO", "IMPRIMIR FELICITAÇÃO NO MÊS DE ANIVERSÁRIO"})
            .named("ind_mda"),
    };
    return campos;
}

// Positions count here too: the indices form places its widgets by index, 0 to 9, so a field
// inserted in the middle shifts the ones after it. Fields without named() are read back by their
// column name, as indptr and indado are.
const RecordFields& camposindicesmensais() {
    static const RecordFields campos = {
        amountField("indsal", "Salário \nMínimo do Mês").named("salariominimo"),
        amountField("indmip", "Valor Mínimo\nGuia   de   Pis").named("minimopis"),
        amountField("indptr", "% Transp.\nAutonomo"),
        integerField("indado", "Dias de\nAux.Doença", 3),
        camposmensagemrecibo()[0],
        camposmensagemrecibo()[1],
        camposmensagemrecibo()[2],
        camposmensagemrecibo()[3],
        dateField(campoindices::adiantamento, "Pagamento\nAd. Quinzenal").refusedAs("Data Inválida"),
        dateField(campoindices::pagamentomensal, "Pagamento\nSalário Mensal").refusedAs("Data Inválida"),
    };
    return campos;
}

// Fills only what the form holds; hours worked, rest days and the complements keep their default
// values, so the result serves the checks and must not be taken for the full row.
IndicesMensais indicesdigitados(const QDate& competencia, const RecordValues& v) {
    IndicesMensais i;
    i.indmac = competencia;
    i.indsal = v.amount("salariominimo");
    i.indmip = v.amount("minimopis");
    i.indptr = v.amount("indptr");
    i.indado = diasauxiliodoenca(v.integer("indado"));
    i.indmea = v.text("mensagem1");
    i.indmeb = v.text("mensagem2");
    i.indmtt = v.integer("ind_mtt");
    i.indmda = v.integer("ind_mda");
    i.pgtoaq = v.date(campoindices::adiantamento);
    i.pgtosm = v.date(campoindices::pagamentomensal);
    return i;
}

void gravarindicesmensais(Connection& conexao, const QDate& competencia, const RecordValues& digitado,
                          const LoadedRecord& lido) {
    // Used by both the update and the insert, so the two paths store the same day floor and the
    // same capitals cut at 40.
    const auto ajustar = [&](Dataset& q) {
        q.setParam("indmac", competencia);
        q.setParam("indado", diasauxiliodoenca(digitado.integer("indado")));
        q.setParam("indmea", digitado.text("mensagem1").toUpper().left(40));
        q.setParam("indmeb", digitado.text("mensagem2").toUpper().left(40));
    };
    // A minimum wage typed otherwise than the one read is the user's; the other indices are not loaded.
    const Money lidosalario = lido.isEmpty() ? Money() : lido.shown.amount("salariominimo");
    // On a month without a row the comparison is against zero, so a wage left at zero is not
    // marked as typed. Both paths call this only after their write has gone through.
    const auto marcar = [&] {
        if (digitado.amount("salariominimo") != lidosalario)
            marcartabeladigitada(conexao, referencelists::parte::salariominimo, competencia);
    };
    if (!lido.isEmpty()) {
        updateRecord(conexao, "ime", camposindicesmensais(), "indmac=:indmac", lido, digitado, ajustar);
        marcar();
        return;
    }
    Dataset q(conexao);
    // indmac is not in the field list, so it is added to the insert by name and gets its value
    // from ajustar.
    q.setSql(sqlInsert("ime", camposindicesmensais(), {"indmac"}));
    bindRecord(q, camposindicesmensais(), digitado);
    // Must follow bindRecord, which binds the values as typed; the adjusted ones then replace
    // them.
    ajustar(q);
    q.exec();
    marcar();
}
