/*
 * Reads, checks and writes the risk factors of an activity period, kept as lte rows with opcaoc 1
 * beside the periods themselves. A typed factor goes through verificarfator, which completes its
 * texts with buscarfatores, and then through gravarfator; importarfatoresdocargo instead copies a
 * position's factors in one statement. Both writing statements take their period columns from
 * periodo(), so a factor repeats the data of the period it is written for. Nothing here starts or
 * commits a transaction.
 */
#include "health/ppp/risk_factors.h"

#include "frame/data/dataset.h"
#include "health/ppp/professiography.h"

#include <QDate>

namespace {
// Stored as the end of a factor whose period is open. Code that reads lotdte from factor rows must
// take this date as no end, while PeriodoDeAtividade marks the same case with an invalid QDate.
const QDate datavazia(1899, 12, 30);

QDate terminodofator(const PeriodoDeAtividade& a) {
    return a.lotdte.isValid() ? a.lotdte : datavazia;
}

// Binds the period columns shared by gravarfator and importarfatoresdocargo; the SQL must be set
// before the call, and a column added here needs its parameter in both statements. The position
// comes from cargo, not from a.lotcar, and opcaoc is fixed at 1, which marks the row as a factor.
void periodo(Dataset& q, int empregador, int estabelecimento, int funcod, int cargo, const PeriodoDeAtividade& a) {
    q.setParam("empreg", empregador);
    q.setParam("lotemp", estabelecimento);
    q.setParam("lotfun", funcod);
    q.setParam("lotcar", cargo);
    q.setParam("opcaoc", 1);
    q.setParam("lotdin", a.lotdin);
    q.setParam("lotdte", terminodofator(a));
    q.setParam("lottip", a.lottip);
    q.setParam("lotset", a.lotset);
    q.setParam("lotcgc", a.lotcgc);
    q.setParam("lotpcc", a.lotpcc);
    q.setParam("lotcta", a.lotcta);
    q.setParam("lotfnc", a.lotfnc);
    q.setParam("lotcbo", a.lotcbo);
    q.setParam("lotcan", a.lotcan);
    q.setParam("lotexp", a.lotexp);
}
} // namespace

// The index in this list is the value kept in rfrtip: group "01" gives 0 and "03" gives 2. The
// order must stay as it is, since a moved entry would change the meaning of rows already stored.
const QStringList& tiposderisco() {
    static const QStringList t = {"F - FÍSICO",    "Q - QUÍMICO",  "B - BIOLÓGICO",
                                  "E - ERGONÔMICO-PSICOSSOCIAL", "M - MECÂNICO-DE ACIDENTE",
                                  "P - PERICULOSO", "P - PENOSO", "A - ASSOC", "A - AUSENCIA"};
    return t;
}

// There is no condition on the dates, so factors of other periods with the same position and cost
// centre are listed too. Kinds above 4 match no branch and give a null risco.
QString sqlfatoresdaatividade() {
    return "select l.*, "
           "trim(case when rfrtip=0 then 'FÍSICO' "
           "     when rfrtip=1 then 'QUIMICO' "
           "     when rfrtip=2 then 'BIOLÓGICO' "
           "     when rfrtip=3 then 'ERGONOMICO ' "
           "     when rfrtip=4 then 'MECANICO' end) as risco "
           "from lte l "
           "where l.empreg=:emp and l.lotemp=:est and l.lotfun=:fun and l.lotcar=:car and l.opcaoc=1 "
           "      and l.lotpcc=:pcc and l.ativo=1 "
           "order by l.lotdin, l.lotcod ";
}

// Loads the rows of the code's group and picks those on its path. For "02.01.003" the group is
// "02": row "02" at level 1 gives descr1 and kind 1, "02.01" at level 2 gives descr2 and
// "02.01.003" at level 3 gives descr3. Each match also overwrites rfrfat, so the last one read
// stays. A level without a match keeps what f already held, so a caller changing codes must clear
// the old descriptions first.
void buscarfatores(Connection& conexao, const QString& contafra, FatorDaAtividade& f) {
    const QString codigo = contafra.trimmed();
    const QString grupo = codigo.contains('.') ? codigo.section('.', 0, 0) : QString();
    Dataset q(conexao);
    q.setSql("select * from fra where conta starting with :cta ");
    q.setParam("cta", grupo);
    q.open();
    static const QStringList grupos = {"01", "02", "03", "04", "05", "06", "07", "08", "09"};
    for (q.first(); !q.eof(); q.next()) {
        const int nivel = int(q.field("nivel").asInteger());
        const QString conta = q.field("conta").asString().trimmed();
        const QString descricao = q.field("descricao").asString().trimmed();
        if (nivel == 1) {
            f.descr1 = descricao.left(40);
            // indexOf returns -1 for a group outside "01" to "09"; the kind then stays as it came
            // in.
            const int tipo = int(grupos.indexOf(conta.section('.', 0, 0)));
            if (tipo >= 0) f.rfrtip = tipo;
            continue;
        }
        if (nivel >= 2 && nivel <= 4 && codigo.contains(conta)) {
            (nivel == 2 ? f.descr2 : nivel == 3 ? f.descr3 : f.descr4) = descricao.left(nivel == 2 ? 100 : 250);
            f.rfrfat = descricao;
        }
        // This also shortens a text that the caller brought in, since it runs for rows that do not
        // match as well.
        f.rfrfat = f.rfrfat.left(250);
    }
}

// Stops at the first refusal but works on the caller's factor, so defaults and texts filled up to
// that point remain in f even when it is refused.
Refusals verificarfator(Connection& conexao, FatorDaAtividade& f) {
    if (f.rfrepi == 1) {
        // Blanks are removed before comparing, so "N A" counts as "NA". The test comes before the
        // defaults below: with rfrepi 1 an empty certificate is refused, with any other value it
        // becomes "NA".
        const QString ca = QString(f.rfrcep).remove(' ');
        if (ca.isEmpty() || ca == "NA") return {{"Informe o Número do Certificado do EPI", "rfrcep"}};
    }
    if (f.rfrico.trimmed().isEmpty()) f.rfrico = "NA";
    if (f.rfrcep.trimmed().isEmpty()) f.rfrcep = "NA";
    f.codfat = f.codfat.trimmed();
    if (f.codfat.isEmpty()) return {{"Informe o Fator de Riscos Ambientais", "codfat"}};
    Dataset q(conexao);
    q.setSql("select conta, matriz, nivel from fra where matriz=:cod ");
    q.setParam("cod", f.codfat);
    q.open();
    if (q.isEmpty()) return {{"Fator de Risco Ambiental Não Localizado", "codfat"}};
    const int nivel = int(q.field("nivel").asInteger());
    if (nivel <= 1) return {{"Informe Sempre o Ultimo Fator de Risco do Grupo de Risco Ambiental", "codfat"}};
    buscarfatores(conexao, f.codfat, f);
    Dataset d(conexao);
    // Only a code with nothing below it may be saved. If "02.01" is at level 2 and "02.01.003" at
    // level 3, the first is refused with the second as the example, and the second passes. The
    // order by conta decides which row the message names.
    d.setSql("select codigo, conta, matriz from fra where matriz starting with :cod and nivel>:niv order by conta ");
    d.setParam("cod", f.codfat);
    d.setParam("niv", nivel);
    d.open();
    if (!d.isEmpty())
        return {{"Informe o Ultimo Fator do Grupo de Risco Ambiental\n\n(Ex: " + d.field("matriz").asString().trimmed() +
                     ")",
                 "codfat"}};
    return {};
}

// The factor is a copy, so a number drawn here reaches the caller only as the return value. The
// row is updated when all the matching columns agree and inserted otherwise; lotcod and friseq
// must therefore come back unchanged for a change to hit its own row. As ativo is among them, a
// row marked 9 is not matched and a new one is written.
int gravarfator(Connection& conexao, int empregador, int estabelecimento, int funcod, int cargo,
                const PeriodoDeAtividade& a, FatorDaAtividade f) {
    if (f.lotcod == 0) f.lotcod = novonumerodaprofissiografia(conexao);
    Dataset q(conexao);
    q.sql()
        .add("update or insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, lotdte, lottip, ")
        .add("lotset, lotcgc, lotpcc, lotcta, lotfnc, lotcbo, lotcan, lotexp, rfrtip, rfrfat, rfrcep, rfrico, rfrepi, ")
        .add("rfrepc, rfrtut, friseq, codfat, descr1, descr2, descr3, descr4, utiepi, medpro, cndfun, przval, pertrc, ")
        .add("higien, tecmed, criava, ativo) ")
        .add("values (:empreg, :lotemp, :lotfun, :lotcod, :lotcar, :opcaoc, :lotdin, :lotdte, :lottip, :lotset, ")
        .add(":lotcgc, :lotpcc, :lotcta, :lotfnc, :lotcbo, :lotcan, :lotexp, :rfrtip, :rfrfat, :rfrcep, :rfrico, ")
        .add(":rfrepi, :rfrepc, :rfrtut, :friseq, :codfat, :descr1, :descr2, :descr3, :descr4, :utiepi, :medpro, ")
        .add(":cndfun, :przval, :pertrc, :higien, :tecmed, :criava, 1) ")
        .add("matching (empreg, lotfun, lotcod, lotcar, opcaoc, friseq, ativo) ");
    periodo(q, empregador, estabelecimento, funcod, cargo, a);
    q.setParam("lotcod", f.lotcod);
    q.setParam("rfrtip", f.rfrtip);
    q.setParam("rfrfat", f.rfrfat.left(250));
    q.setParam("rfrcep", f.rfrcep.trimmed());
    q.setParam("rfrico", f.rfrico.trimmed());
    q.setParam("rfrepi", f.rfrepi);
    q.setParam("rfrepc", f.rfrepc);
    q.setParam("rfrtut", f.rfrtut);
    q.setParam("friseq", f.friseq);
    q.setParam("codfat", f.codfat);
    q.setParam("descr1", f.descr1);
    q.setParam("descr2", f.descr2);
    q.setParam("descr3", f.descr3);
    q.setParam("descr4", f.descr4);
    q.setParam("utiepi", f.utiepi);
    q.setParam("medpro", f.medpro);
    q.setParam("cndfun", f.cndfun);
    q.setParam("przval", f.przval);
    q.setParam("pertrc", f.pertrc);
    q.setParam("higien", f.higien);
    q.setParam("tecmed", f.tecmed.trimmed());
    q.setParam("criava", f.criava);
    q.exec();
    return f.lotcod;
}

// The row stays in the table with ativo 9, which hides it from the list and from the import's
// check. A second call finds no active row and changes nothing.
void excluirfator(Connection& conexao, int empregador, int estabelecimento, int funcod, int lotcod, int cargo) {
    Dataset q(conexao);
    q.sql()
        .add("update lte set ativo=:ativo where empreg=:empreg and lotemp=:lotemp and lotfun=:fun and lotcod=:cod ")
        .add("and lotcar=:car and ativo=1 ");
    q.setParam("ativo", 9);
    q.setParam("empreg", empregador);
    q.setParam("lotemp", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cod", lotcod);
    q.setParam("car", cargo);
    q.exec();
}

QString perguntaimportarfatores() {
    return "OS FATORES DE RISCO DO CARGO AINDA NÃO CADASTRADOS PARA O FUNCIONÁRIO SERÃO ACRESCENTADOS"
           "\n\nConfirma Importar os Fatores de Risco do Cadastro de Cargos?";
}

// One insert from carppp, in which GEN_ID runs for each selected row and gives each copy its own
// number. A factor counts as present when an active row has its carseq in friseq: with carseq 1, 2
// and 3 in the position and 2 already there, 1 and 3 are inserted and the result is 2. A copy that
// was deleted (ativo 9) does not count and is brought in again.
int importarfatoresdocargo(Connection& conexao, int empregador, int estabelecimento, int funcod, int cargo,
                           const PeriodoDeAtividade& a) {
    Dataset q(conexao);
    q.sql()
        .add("insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, lotdte, lottip, lotset, ")
        .add("lotcgc, lotpcc, lotcta, lotfnc, lotcbo, lotcan, lotexp, friseq, rfrtip, rfrfat, rfrcep, rfrico, ")
        .add("rfrepi, rfrepc, rfrtut, codfat, descr1, descr2, descr3, descr4, utiepi, medpro, cndfun, przval, ")
        .add("pertrc, higien, tecmed, criava, ativo) ")
        .add("select :empreg, :lotemp, :lotfun, GEN_ID (GEN_PROFISSIOGRAFIA, 1), :lotcar, :opcaoc, :lotdin, :lotdte, ")
        .add(":lottip, :lotset, :lotcgc, :lotpcc, :lotcta, :lotfnc, :lotcbo, :lotcan, :lotexp, c.carseq, ")
        .add("c.rfrtip, c.rfrfat, c.rfrcep, c.rfrico, c.rfrepi, c.rfrepc, c.rfrtut, c.codfat, c.descr1, c.descr2, ")
        .add("c.descr3, c.descr4, c.utiepi, c.medpro, c.cndfun, c.przval, c.pertrc, c.higien, c.tecmed, c.criava, 1 ")
        .add("from carppp c ")
        .add("where c.empreg=:empreg and c.carcod=:lotcar and (not exists (select l.empreg from lte l ")
        .add("      where l.empreg=:empreg and l.lotemp=:lotemp and l.lotfun=:lotfun and l.lotcar=c.carcod and ")
        .add("            l.opcaoc=:opcaoc and lotpcc=:lotpcc and l.friseq=c.carseq and l.ativo=1)) ");
    periodo(q, empregador, estabelecimento, funcod, cargo, a);
    return q.exec();
}
