/*
 * Reads and writes the work-accident records of one worker in table cat, all through a Dataset on
 * the caller's connection. A record is found by accident date plus kind, and that lookup decides
 * in gravarlinhadecomunicado whether a save updates the existing number or draws a new one. The
 * verificar functions touch no database and hand back the first refusal with the name of its
 * field. Deletion only changes ativo, so the lookups by date, the list query and the save all work
 * on rows with ativo 1.
 */
#include "health/accidents/work_accidents.h"

#include "frame/data/dataset.h"

// The position in this list is the stored tipoco, and sqlcomunicacoes repeats the same texts in
// its case expression. A new kind goes at the end and in both places, or stored records change
// meaning.
const QStringList& tiposdecomunicado() {
    static const QStringList t = {"Início", "Reabertura", "Comunicado de Óbito"};
    return t;
}

QString sqlfuncionarioscat(int modo) {
    QString sql = "select funemp, funcod, funcpf, funex1, funex2, funnom, funadm, centro, funpag, funsal, funcon, "
                  "funafp, funpcc, funpis, funcao, funftr, resafa, resavp, resant, funmat, funtfu, funmae, funnct, "
                  "funsex, funciv, funufc, funrge, funoem, funend, funnum, funbai, funcid, funest, funcep, funcbo, "
                  "funfon, funcar, functp, funser, funvem, functa, fundec, fundrg from fun ";
    if (modo == 0)
        sql += "where funemp=:emp and ativo=1 and (funcon=95 or funcon=99) and funtfu in (0, 7) order by funnom ";
    else
        sql += "where funemp=:emp and ativo=1 and funcon<=89 and (funtfu=0 or funtfu=7) order by funnom ";
    return sql;
}

// Table catopc holds the three kinds of code together, told apart by codigo (SGA, PCA, ACA), so it
// is joined once for each. The joins are left joins: a communication without one of these codes
// still shows, with a null description.
QString sqlcomunicacoes() {
    return "select c.*, s.catdsc as sgadsc, p.catdsc as pcadsc, a.catdsc as acadsc, "
           "trim(case c.tipoco when 0 then 'Início' when 1 then 'Reabertura' when 2 then 'Comunicado de Óbito' "
           "  end) as tipo "
           "from cat c "
           "left join catopc s on (s.codigo='SGA' and s.catcod=c.sgacod) "
           "left join catopc p on (p.codigo='PCA' and p.catcod=c.pcacod) "
           "left join catopc a on (a.codigo='ACA' and a.catcod=c.acacod) "
           "where c.empreg=:emp and c.empcod=:cod and c.funcod=:fun and c.ativo=1 order by c.dataac";
}

// The admission day itself passes: with admission on the 10th, the 9th is refused and the 10th
// accepted. When either date is missing nothing is refused, because a required date is left to
// verificarlinha.
Refusals verificardatadalinha(const QDate& dia, const QDate& admissao, const QString& campo) {
    if (dia.isValid() && admissao.isValid() && dia < admissao)
        return {{"Informe a Data Posterior a Data de Admissão do Funcionário", campo}};
    return {};
}

Refusals verificarlinha(const LinhaDeComunicado& l) {
    if (!l.dataac.isValid()) return {{"Informe a Data do Acidente", "dataac"}};
    if (!l.dataem.isValid()) return {{"Informe a Data do Registro do Acidente", "dataem"}};
    if (l.catnum.trimmed().isEmpty()) return {{"Informe o Número do Cat", "catnum"}};
    return {};
}

bool comunicadodadata(Connection& conexao, int empregador, int estabelecimento, int funcod, const QDate& dataac,
                      LinhaDeComunicado* linha) {
    Dataset q(conexao);
    // One accident date can have several kinds, and only the first row is read. The order makes
    // the lowest tipoco win: with kinds 1 and 2 on the same day, kind 1 is shown.
    q.sql()
        .add("select dataem, catnum, tipoco from cat where empreg=:emp and empcod=:cod and funcod=:fun ")
        .add("and dataac=:dac and ativo=1 order by tipoco, catcod ");
    q.setParam("emp", empregador);
    q.setParam("cod", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("dac", dataac);
    q.open();
    // The caller's line is left as it was when nothing is found.
    if (q.isEmpty()) return false;
    linha->dataac = dataac;
    linha->dataem = q.field("dataem").asDate();
    linha->catnum = q.field("catnum").asString().trimmed();
    linha->tipoco = int(q.field("tipoco").asInteger());
    return true;
}

int comunicadoexistente(Connection& conexao, int empregador, int estabelecimento, int funcod, const QDate& dataac,
                        int tipoco) {
    Dataset q(conexao);
    q.sql()
        .add("select catcod from cat where empreg=:emp and empcod=:cod and funcod=:fun and dataac=:dac ")
        .add("and tipoco=:tpo and ativo=1 ");
    q.setParam("emp", empregador);
    q.setParam("cod", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("dac", dataac);
    q.setParam("tpo", tipoco);
    q.open();
    return q.isEmpty() ? 0 : int(q.field("catcod").asInteger());
}

bool comunicadoenviado(Connection& conexao, int empregador, int estabelecimento, int funcod, int catcod) {
    Dataset q(conexao);
    q.setSql("select enviado from cat where empreg=:emp and empcod=:cod and funcod=:fun and catcod=:cat ");
    q.setParam("emp", empregador);
    q.setParam("cod", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cat", catcod);
    q.open();
    // A number that is not found answers false, just like one that was not sent.
    return !q.isEmpty() && q.field("enviado").asInteger() == 1;
}

// RDB$DATABASE has exactly one row, so the generator advances once per call. Firebird does not
// take generator values back on rollback, so a failed save leaves a gap in the numbers.
int novonumerodecomunicado(Connection& conexao) {
    Dataset q(conexao);
    q.setSql("select cast (GEN_ID (GEN_CAT, 1) as integer) as ultimo from RDB$DATABASE");
    q.open();
    return int(q.field("ultimo").asInteger());
}

int gravarlinhadecomunicado(Connection& conexao, int empregador, int estabelecimento, int funcod,
                            const LinhaDeComunicado& l) {
    // The lookup has to come before the number is drawn: reusing the found catcod is what makes
    // the statement below match the row and update it. With a fresh number nothing matches and a
    // row is inserted.
    int catcod = comunicadoexistente(conexao, empregador, estabelecimento, funcod, l.dataac, l.tipoco);
    if (catcod == 0) catcod = novonumerodecomunicado(conexao);
    Dataset q(conexao);
    // Only the listed columns are written, so on an update the other columns of the record, such
    // as sgacod or enviado, keep their values.
    q.sql()
        .add("update or insert into cat (empreg, empcod, funcod, catcod, dataac, dataem, catnum, tipoco, ativo) ")
        .add("values (:emp, :cod, :fun, :cat, :dat, :emi, :num, :tpo, :ativo) ")
        .add("matching (empreg, empcod, funcod, catcod, tipoco, ativo) ");
    q.setParam("emp", empregador);
    q.setParam("cod", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cat", catcod);
    q.setParam("dat", l.dataac);
    q.setParam("emi", l.dataem);
    q.setParam("num", l.catnum.trimmed());
    q.setParam("tpo", l.tipoco);
    q.setParam("ativo", 1);
    q.exec();
    return catcod;
}

void excluircomunicado(Connection& conexao, int empregador, int estabelecimento, int funcod, int catcod) {
    Dataset q(conexao);
    // The condition on ativo=1 makes a second deletion of the same number change nothing.
    q.sql()
        .add("update cat set ativo=:ativo where empreg=:emp and empcod=:cod and funcod=:fun and catcod=:cat ")
        .add("and ativo=1 ");
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("cod", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cat", catcod);
    q.exec();
}
