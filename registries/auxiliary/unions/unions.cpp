/*
 * Holds the SQL, field lists and rules for unions (table sin) and their vacation bonus bands
 * (table tfe), apart from the windows. campossindicato describes the union's columns once, and the
 * editor, the check and both ways of saving use that description. The functions that reach the
 * database take the connection from the caller and let its errors pass through. The verificar
 * functions return refusals and write nothing, and the saving functions don't call them, so the
 * caller must check first.
 */
#include "registries/auxiliary/unions/unions.h"

#include "frame/data/dataset.h"

namespace {

// The order matters: lists put one item in front, which makes an item's position the month's
// number, 3 for "MARÇO".
QStringList meses() {
    return {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
            "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
}

// Position m stands for m months and position 0 for none: 1 is "01 MÊS", 2 is "02 MÊSES".
QStringList mesesdeestabilidade() {
    QStringList r{"NÃO TEM"};
    for (int m = 1; m <= 12; ++m)
        r << QString("%1 %2").arg(m, 2, 10, QChar('0')).arg(m == 1 ? "MÊS" : "MÊSES");
    return r;
}

// Drops punctuation and spaces, so "12345-678" becomes "12345678"; text without digits gives an
// empty string.
QString digitos(const QString& t) {
    QString r;
    for (QChar c : t)
        if (c.isDigit()) r += c;
    return r;
}

} // namespace

QString sqlsindicatos() {
    return "select sinemp, sincod, sinnom from sin where sinemp=:emp order by sinnom";
}

QString sqlsindicato() {
    return "select * from sin where sinemp=:emp and sincod=:cod order by sinnom";
}

// Tells why a union can't be deleted; an empty answer means nothing was found using it. The
// establishment's own record is tried first, then its employees, and one row of either is enough.
// For an employee the message gives the name found as an example.
QString recusadaexclusaodosindicato(Connection& conexao, int estabelecimento, int sindicato) {
    Dataset q(conexao);
    q.setSql("select first 1 empsin from EMP where empcod=:emp and empsin=:cod ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", sindicato);
    q.open();
    if (!q.isEmpty()) return "Cadastro Utilizado Pela Empresa, Processo Cancelado";
    q.setSql("select first 1 funnom from FUN where funemp=:emp and funsin=:cod ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", sindicato);
    q.open();
    if (!q.isEmpty())
        return "Cadastro Utilizado Anteriormente, Processo Cancelado\n\n   Ex: " + q.field("funnom").asString();
    return {};
}

// Deletes without looking for uses, so recusadaexclusaodosindicato has to be called before it.
void excluirsindicato(Connection& conexao, int estabelecimento, int sindicato) {
    Dataset q(conexao);
    q.setSql("delete from SIN where sinemp=:emp and sincod=:cod ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", sindicato);
    q.exec();
}

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// The order of the fields is the order in which the editor places them in a box. A list field is
// stored as the position of its item, so inserting or moving an item changes the meaning of rows
// already saved.
const RecordFields& campossindicato() {
    static const RecordFields campos = [] {
        // Position 0 is no discount and 1 to 12 are the months.
        QStringList descontos{"NÃO DESCONTAR"};
        descontos << meses();
        // The first item is a filler that makes the position equal the number of months, up to 12
        // for the last one.
        QStringList ferias{""};
        for (int m = 1; m <= 11; ++m)
            ferias << QString("%1 %2").arg(m, 2, 10, QChar('0')).arg(m == 1 ? "MÊS" : "MÊSES");
        ferias << "12 (CLT)";
        QStringList medias{"PERÍODO AQUISITIVO"};
        // Takes the twelve month items without "NÃO TEM", whose place goes to the acquisition
        // period; "06 MÊSES" therefore stays at position 6.
        medias << mesesdeestabilidade().mid(1);
        RecordFields c = {
            textField("sinnom", "Razão Social", 65),
            textField("sincgc", "Cnpj da Entidade", 14, "1"),
            textField("sinces", "Código da Entidade", 15),
            textField("sinend", "Endereço", 40),
            textField("sinnum", "Nº", 10),
            textField("sinbai", "Bairro", 20),
            textField("sincid", "Cidade", 20),
            textField("sinest", "Uf", 2, "A"),
            textField("sincep", "Cep", 8, "1"),
            textField("sinfon", "Fone (Ddd+Nº)", 12),
            listField("sindis", "Data-Base", QStringList{""} + meses()),
            listField("sinmen", "Mensagem       de\nFiliação no Recibo", {"NÃO IMPRIMIR", "IMPRIMIR"}),
            amountField("sinpan", "Percentual\nAd. Noturno"),
            amountField("sinprs", "Percentual"),
            amountField("sinvrs", "Valor Fixo").named("sinvrs"),
            amountField("sinmrs", "Vlr Mínimo"),
            amountField("sintrs", "Vlr Máximo"),
            listField("sindr1", " 1-", descontos),
            listField("sindr2", " 2-", descontos),
            listField("sindr3", " 3-", descontos),
            listField("sindr4", " 4-", descontos),
            amountField("sincfd", "Percentual"),
            amountField("sinvcc", "Valor Fixo"),
            amountField("sinmcc", "Valor Mínimo"),
            amountField("sintcc", "Valor Máximo"),
            amountField("sinpms", "Percentual"),
            amountField("sinvms", "Valor Fixo"),
            amountField("sinmms", "Valor Mínimo"),
            amountField("sinmam", "Valor Máximo"),
            amountField("sinsmc", "Piso 1"),
            amountField("sinsmc2", "Piso 2"),
            amountField("sinsmc3", "Piso 3"),
            amountField("sinsmc4", "Piso 4"),
            listField("sineat", "Acid. de Trabalho", mesesdeestabilidade()),
            listField("sinead", "Auxilio Doença", mesesdeestabilidade()),
            listField("sineam", "Aux. Maternidade", mesesdeestabilidade()),
            listField("sineci", "Serviço Militar", mesesdeestabilidade()),
            listField("sinefe", "Pós-Férias", mesesdeestabilidade()),
            listField("sinesm", "Membro da Cipa", mesesdeestabilidade()),
            listField("sinres", "Cálculo das Médias", {"NÃO CALCULAR", "CALCULAR MÉDIAS"}),
            listField("sincom", "Meses Para Médias", medias),
            listField("med1ap", "1ª Parcela 13ª Salário", {"NÃO CALCULAR MÉDIAS", "CALCULAR MÉDIAS"}),
            listField("med2ap", "2ª Parcela 13ª Salário", {"NÃO CALCULAR MÉDIAS", "CALCULAR MÉDIAS"}),
            listField("sinfer", "Férias", ferias),
            listField("sinmre", "Meses Para Médias", QStringList{"Período Aquisitivo"} + [] {
                QStringList r;
                for (int m = 1; m <= 12; ++m)
                    r << QString("%1 %2").arg(m, 2, 10, QChar('0')).arg(m == 1 ? "Mês" : "Mêses");
                return r;
            }()),
            listField("sinmmt", "Mês da Rescisão",
                      {"Não Considerar Para Médias", "Considerar  Para  Médias", "Somente Com 15 ou + Dias"}),
        };
        return c;
    }();
    return campos;
}

// A missing name is reported alone; the checks on the other fields run once it is filled.
Refusals verificarsindicato(const RecordValues& digitado) {
    if (digitado.text("sinnom").isEmpty()) return {{"Informe a Razão Social do Sindicato", "sinnom"}};
    return checkTyped(campossindicato(), digitado);
}

// Updates the union when codigo is above zero, otherwise inserts it under a new number, and
// returns the code used. digitado is a copy, so the values forced here don't reach the caller.
int gravarsindicato(Connection& conexao, int estabelecimento, int codigo, const LoadedRecord& lido,
                    RecordValues digitado) {
    // The base month can't be left blank: zero or less is saved as 1, January.
    if (digitado.integer("sindis") <= 0) digitado.set("sindis", "1");
    // The termination's averages are not typed in this editor: always their first item.
    digitado.set("sinmre", "0");
    digitado.set("sinmmt", "0");
    // Binds six text columns again in upper case. In the insert it must follow bindRecord, which
    // would otherwise put the text back as typed.
    const auto emmaiusculas = [&](Dataset& q) {
        for (const char* c : {"sinnom", "sinend", "sinnum", "sinbai", "sincid", "sinest"})
            q.setParam(QLatin1String(c), digitado.text(QLatin1String(c)).toUpper());
    };
    if (codigo > 0) {
        // lido is the row as the editor loaded it, passed along with the new values. The key
        // columns aren't in campossindicato, so the lambda binds them.
        updateRecord(conexao, "sin", campossindicato(), "sinemp=:sinemp and sincod=:sincod", lido, digitado,
                     [&](Dataset& q) {
                         emmaiusculas(q);
                         q.setParam("sinemp", estabelecimento);
                         q.setParam("sincod", codigo);
                     });
        return codigo;
    }
    const int novo = nextCode(conexao, "GEN_SIN0_ID");
    Dataset q(conexao);
    // The two key columns are added to the listed ones and bound separately below.
    q.setSql(sqlInsert("sin", campossindicato(), {"sinemp", "sincod"}));
    bindRecord(q, campossindicato(), digitado);
    emmaiusculas(q);
    q.setParam("sinemp", estabelecimento);
    q.setParam("sincod", novo);
    q.exec();
    return novo;
}

// A set of bands belongs to an establishment, a union and a date (tfemac), and comes in band
// order.
QString sqlfaixas() {
    return "select * from tfe where tfeemp=:emp and tfesin=:sin and tfemac=:mac order by tfefxa";
}

// One more than the highest band of the set: 1 for an empty set, where coalesce turns the null
// maximum into 0, and 4 after bands 1, 2 and 3. A gap in the numbers isn't filled.
int proximafaixa(Connection& conexao, int estabelecimento, int sindicato, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("select coalesce (max (tfefxa), 0) as ultimo from tfe where tfeemp=:emp and tfesin=:sin and "
             "tfemac=:mac");
    q.setParam("emp", estabelecimento);
    q.setParam("sin", sindicato);
    q.setParam("mac", competencia);
    q.open();
    return int(q.field("ultimo").asInteger()) + 1;
}

// Checks the range of months first, then that the value doesn't break the rising order of the
// bands. The first problem found is the one returned.
Refusals verificarfaixa(Connection& conexao, int estabelecimento, int sindicato, const QDate& competencia,
                        const Faixa& f) {
    // A start of 5 with no end is refused here, an end of 5 with no start by the next test, and 6
    // to 4 by the third. A range left at 0 and 0 passes, as does a start of 1 with no end, or
    // equal start and end.
    if (f.tfeini > 1 && f.tfefin <= 0) return {{"Informe a Quantidade de Mêses Final", "tfefin"}};
    if (f.tfeini == 0 && f.tfefin > 0) return {{"Informe a Quantidade de Mêses Inicial", "tfeini"}};
    if (f.tfeini > 0 && f.tfefin > 0 && f.tfefin < f.tfeini)
        return {{"Informe a Quantidade de Mêses Corretamente", "tfeini"}};
    // A band without a number has no neighbours to compare with.
    if (f.tfefxa > 0) {
        // Reads the value of one band of the same set and tells through existe whether the row is
        // there; a missing band gives Money().
        const auto ate = [&](int faixa, bool* existe) {
            Dataset q(conexao);
            q.setSql("select tfeval from tfe where tfeemp=:emp and tfesin=:sin and tfemac=:mac and tfefxa=:fxa");
            q.setParam("emp", estabelecimento);
            q.setParam("sin", sindicato);
            q.setParam("mac", competencia);
            q.setParam("fxa", faixa);
            q.open();
            *existe = !q.isEmpty();
            return q.isEmpty() ? Money() : q.field("tfeval").asMoney();
        };
        bool existe = false;
        const Money anterior = ate(f.tfefxa - 1, &existe);
        // Equal values pass. With neighbours at 100 and 200, band 2 may hold from 100 to 200; 90
        // is refused here and 210 by the test below.
        if (f.tfeval < anterior) return {{"Valor Informado Inferior a Faixa Anterior", "valor"}};
        const Money posterior = ate(f.tfefxa + 1, &existe);
        // existe matters on this side: without it the last band would be compared with the Money()
        // of a row that isn't there.
        if (existe && f.tfeval > posterior) return {{"Valor Informado Superior a Faixa Posterior", "valor"}};
    }
    return {};
}

// Leaves out establishment, union and date, which gravarfaixa binds itself as part of the key.
const RecordFields& camposfaixa() {
    static const RecordFields campos{integerField("tfefxa", "Faixa", 2), integerField("tfeini", "", 3),
                                     integerField("tfefin", "", 3), amountField("tfevin", ""),
                                     amountField("tfeval", ""), amountField("tfeper", "")};
    return campos;
}

// Writes a band in one of two ways. If it was loaded and keeps its number, the row is updated
// against the loaded record; otherwise it is written by its key, whether or not that row exists.
void gravarfaixa(Connection& conexao, int estabelecimento, int sindicato, const QDate& competencia, const Faixa& f,
                 const LoadedRecord& lido) {
    // Band 2 loaded and saved as 2 goes this way; loaded as 2 and saved as 3, it goes to the
    // statement below under number 3.
    if (!lido.isEmpty() && lido.shown.integer("tfefxa") == f.tfefxa) {
        RecordValues v;
        v.set("tfefxa", QString::number(f.tfefxa));
        v.set("tfeini", QString::number(f.tfeini));
        v.set("tfefin", QString::number(f.tfefin));
        v.setAmount("tfevin", f.tfevin);
        v.setAmount("tfeval", f.tfeval);
        v.setAmount("tfeper", f.tfeper);
        updateRecord(conexao, "tfe", camposfaixa(), "tfeemp=:emp and tfesin=:sin and tfemac=:mac and tfefxa=:fxa", lido,
                     v, [&](Dataset& q) {
                         q.setParam("emp", estabelecimento);
                         q.setParam("sin", sindicato);
                         q.setParam("mac", competencia);
                         q.setParam("fxa", f.tfefxa);
                     });
        return;
    }
    // The matching clause names the four key columns: a row with the same key is overwritten, and
    // without one a new row is inserted.
    Dataset q(conexao);
    q.sql()
        .add("update or insert into tfe (tfeemp, tfesin, tfemac, tfefxa, tfevin, tfeval, tfeper, tfeini, tfefin)")
        .add("values (:emp, :sin, :mac, :fxa, :vin, :val, :per, :tfeini, :tfefin)")
        .add("matching (tfeemp, tfesin, tfemac, tfefxa) ");
    q.setParam("emp", estabelecimento);
    q.setParam("sin", sindicato);
    q.setParam("mac", competencia);
    q.setParam("fxa", f.tfefxa);
    q.setParam("vin", f.tfevin);
    q.setParam("val", f.tfeval);
    q.setParam("per", f.tfeper);
    q.setParam("tfeini", f.tfeini);
    q.setParam("tfefin", f.tfefin);
    q.exec();
}

// Removes the band and those after it in the set. With bands 1 to 4, deleting 3 leaves 1 and 2,
// and proximafaixa then gives 3, so the deletion makes no gap in the numbering.
void excluirfaixa(Connection& conexao, int estabelecimento, int sindicato, const QDate& competencia, int faixa) {
    Dataset q(conexao);
    q.setSql("delete from tfe where tfeemp=:emp and tfesin=:sin and tfemac=:mac and tfefxa>=:fxa ");
    q.setParam("emp", estabelecimento);
    q.setParam("sin", sindicato);
    q.setParam("mac", competencia);
    q.setParam("fxa", faixa);
    q.exec();
}

// Turns the look-up's answer into values for the union's fields. The lengths repeat the widths
// given in campossindicato and must change with them: a name of 80 characters keeps its first 65.
// CNPJ and postal code lose their punctuation, the latter before it is cut, so that dots and
// dashes don't use up its 8 places. Letters keep their case here; gravarsindicato raises them on
// saving.
void aplicarcnpj(const DadosDoCnpj& d, RecordValues& v) {
    v.set("sincgc", digitos(d.cnpj));
    v.set("sinnom", d.razaosocial.left(65));
    v.set("sinend", d.endereco.left(40));
    v.set("sinnum", d.numero.left(10));
    v.set("sinbai", d.bairro.left(20));
    v.set("sincid", d.cidade.left(20));
    v.set("sinest", d.uf.left(2));
    v.set("sincep", digitos(d.cep).left(8));
}
