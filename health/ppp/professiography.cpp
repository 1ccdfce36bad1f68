/*
 * Builds and maintains a worker's activity periods in lte, where opcaoc 0 marks a period and
 * opcaoc 1 a risk factor attached to it. montarprofissiografia derives all periods from the
 * monthly rows of dme and copies each position's factors from carppp; the remaining functions
 * read, check, save or remove a single period. Rows are never deleted: ativo goes from 1 to 9 and
 * the queries read only ativo 1. Periods and factors draw their lotcod from the same generator, so
 * a factor is tied to its period by position, cost centre and start date, not by number.
 */
#include "health/ppp/professiography.h"

#include "frame/data/dataset.h"
#include "frame/routines/number_routines.h"
#include "health/ppp/ppp_worker.h"

// The left join keeps a period whose position is no longer in car. The descricao column is the
// position's present text, while l.* also brings the copy in atides made when the period was
// written.
QString sqlprofissiografia() {
    return "select l.*, c.atides as descricao from lte l "
           "left join car c on (c.empreg=:emp and c.carcod=l.lotcar) "
           "where l.empreg=:emp and l.lotemp=:est and l.lotfun=:cod and l.opcaoc=0 and l.ativo=1 order by l.lotdin ";
}

// Reads one active period. When there is none, the default period comes back and its lotcod tells
// callers so.
PeriodoDeAtividade periodolido(Connection& conexao, int empregador, int estabelecimento, int funcod, int lotcod) {
    Dataset q(conexao);
    q.setSql("select * from lte where empreg=:emp and lotemp=:est and lotfun=:fun and lotcod=:cod and opcaoc=0 "
             "and ativo=1 ");
    q.setParam("emp", empregador);
    q.setParam("est", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cod", lotcod);
    q.open();
    PeriodoDeAtividade p;
    if (q.isEmpty()) return p;
    p.lotcod = lotcod;
    p.lotdin = q.field("lotdin").asDate();
    p.lotdte = q.field("lotdte").asDate();
    p.lottip = int(q.field("lottip").asInteger());
    p.lotset = q.field("lotset").asString().trimmed();
    p.lotcgc = q.field("lotcgc").asString().trimmed();
    p.lotpcc = int(q.field("lotpcc").asInteger());
    p.lotcta = q.field("lotcta").asString().trimmed();
    p.lotfnc = q.field("lotfnc").asString().trimmed();
    p.lotcar = int(q.field("lotcar").asInteger());
    p.lotcbo = q.field("lotcbo").asString().trimmed();
    p.lotcan = q.field("lotcan").asString().trimmed();
    p.lotexp = int(q.field("lotexp").asInteger());
    p.atides = q.field("atides").asString();
    return p;
}

// Retires the period together with its factors. The period is read first because its position,
// centre and start date are needed to find the factors.
void excluirperiodo(Connection& conexao, int empregador, int estabelecimento, int funcod, int lotcod) {
    const PeriodoDeAtividade p = periodolido(conexao, empregador, estabelecimento, funcod, lotcod);
    // Nothing is written when the period does not exist or is already retired.
    if (p.lotcod == 0) return;
    Dataset q(conexao);
    // A factor has a lotcod of its own, hence the second branch without it. "is not distinct from"
    // also matches when both start dates are null, which "=" would not.
    q.setSql("update lte set ativo=:ativo where empreg=:emp and lotemp=:est and lotfun=:fun and ativo=1 and "
             "((opcaoc=0 and lotcod=:cod) or "
             " (opcaoc=1 and lotcar=:car and lotpcc=:pcc and lotdin is not distinct from :din)) ");
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("est", estabelecimento);
    q.setParam("fun", funcod);
    q.setParam("cod", lotcod);
    q.setParam("car", p.lotcar);
    q.setParam("pcc", p.lotpcc);
    q.setParam("din", p.lotdin);
    q.exec();
}

// Looks the centre up in the plan; achado stays at its default when the code does not exist, so
// callers can tell this from a centre with blank columns.
CentroDoPeriodo lercentrodoperiodo(Connection& conexao, int plano, int pcccod) {
    Dataset q(conexao);
    q.setSql("select pccnom, pcccta, tommat, tomcad, pccniv from pcc where pccemp=:emp and pcccod=:cod");
    q.setParam("emp", plano);
    q.setParam("cod", pcccod);
    q.open();
    CentroDoPeriodo c;
    if (q.isEmpty()) return c;
    c.achado = true;
    c.pccnom = q.field("pccnom").asString().trimmed();
    c.pcccta = q.field("pcccta").asString().trimmed();
    c.tommat = q.field("tommat").asString().trimmed();
    c.tomcad = int(q.field("tomcad").asInteger());
    c.pccniv = int(q.field("pccniv").asInteger());
    return c;
}

// Same convention as lercentrodoperiodo: achado is set only when the position was found. The
// description in atides is left untrimmed, unlike the name and code.
CargoDoPeriodo lercargodoperiodo(Connection& conexao, int empregador, int carcod) {
    Dataset q(conexao);
    q.setSql("select carcod, carnom, carcbo, atides from car where empreg=:emp and carcod=:cod ");
    q.setParam("emp", empregador);
    q.setParam("cod", carcod);
    q.open();
    CargoDoPeriodo c;
    if (q.isEmpty()) return c;
    c.achado = true;
    c.carnom = q.field("carnom").asString().trimmed();
    c.carcbo = q.field("carcbo").asString().trimmed();
    c.atides = q.field("atides").asString();
    return c;
}

namespace {

// The activity row, then the position's factors not yet copied into this period.
void escreverperiodo(Connection& conexao, int empregador, int estabelecimento, int plano, const TrabalhadorPpp& t,
                     PeriodoDeAtividade p, const QDate& termino) {
    // The registration and its type come from the centre, and the description from the position,
    // whatever p brought; if either is not found, its values are left empty or 0.
    const CentroDoPeriodo centro = lercentrodoperiodo(conexao, plano, p.lotpcc);
    p.lotcgc = centro.achado ? centro.tommat : QString();
    p.lottip = centro.achado ? centro.tomcad : 0;
    const CargoDoPeriodo cargo = lercargodoperiodo(conexao, empregador, p.lotcar);
    p.atides = cargo.achado ? cargo.atides : QString();
    p.lotfnc = "NA";
    // The admission date passed as the end is the signal for a period still open, and it is stored
    // without an end date.
    p.lotdte = termino == t.funadm ? QDate() : termino;
    // Matches on position, centre and start date rather than lotcod, which is newly generated
    // here. As ativo is part of the match, retired rows are never revived or overwritten.
    Dataset a(conexao);
    a.sql()
        .add("update or insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, lotdte, lottip, ")
        .add("lotset, lotcgc, lotpcc, lotcta, lotfnc, lotcbo, lotcan, lotexp, atides, ativo) ")
        .add("values (:empreg, :lotemp, :lotfun, GEN_ID (GEN_PROFISSIOGRAFIA, 1), :lotcar, 0, :lotdin, :lotdte, ")
        .add(":lottip, :lotset, :lotcgc, :lotpcc, :lotcta, :lotfnc, :lotcbo, :lotcan, :lotexp, :atides, 1) ")
        .add("matching (empreg, lotemp, lotfun, lotpcc, lotcar, opcaoc, lotdin, ativo) ");
    a.setParam("empreg", empregador);
    a.setParam("lotemp", estabelecimento);
    a.setParam("lotfun", t.funcod);
    a.setParam("lotcar", p.lotcar);
    a.setParam("lotdin", p.lotdin);
    a.setParam("lotdte", p.lotdte);
    a.setParam("lottip", p.lottip);
    a.setParam("lotset", p.lotset.left(60));
    a.setParam("lotcgc", p.lotcgc);
    a.setParam("lotpcc", p.lotpcc);
    a.setParam("lotcta", p.lotcta);
    a.setParam("lotfnc", p.lotfnc);
    a.setParam("lotcbo", p.lotcbo);
    a.setParam("lotcan", p.lotcan);
    a.setParam("lotexp", p.lotexp);
    a.setParam("atides", p.atides);
    a.exec();
    // One row for each factor of the position, all carrying the period's own data. The "not
    // exists" test skips a factor (friseq) already active for the same position, centre and start
    // date, so repeating the call does not duplicate it.
    Dataset f(conexao);
    f.sql()
        .add("insert into lte (empreg, lotemp, lotfun, lotcod, lotcar, opcaoc, lotdin, lotdte, lottip, lotset, ")
        .add("lotcgc, lotpcc, lotcta, lotfnc, lotcbo, lotcan, lotexp, friseq, rfrtip, rfrfat, rfrcep, rfrico, ")
        .add("rfrepi, rfrepc, rfrtut, codfat, descr1, descr2, descr3, descr4, utiepi, medpro, cndfun, przval, ")
        .add("pertrc, higien, tecmed, criava, ativo) ")
        .add("select :empreg, :lotemp, :lotfun, GEN_ID (GEN_PROFISSIOGRAFIA, 1), c.carcod, 1, :lotdin, :lotdte, ")
        .add(":lottip, :lotset, :lotcgc, :lotpcc, :lotcta, :lotfnc, :lotcbo, :lotcan, :lotexp, c.carseq, ")
        .add("c.rfrtip, c.rfrfat, c.rfrcep, c.rfrico, c.rfrepi, c.rfrepc, c.rfrtut, c.codfat, c.descr1, c.descr2, ")
        .add("c.descr3, c.descr4, c.utiepi, c.medpro, c.cndfun, c.przval, c.pertrc, c.higien, c.tecmed, c.criava, 1 ")
        .add("from carppp c where c.empreg=:empreg and c.carcod=:lotcar ")
        .add("and (not exists (select l.empreg from lte l where l.empreg=:empreg and l.lotemp=:lotemp ")
        .add("and l.lotfun=:lotfun and l.lotcar=c.carcod and l.opcaoc=1 and l.lotpcc=:lotpcc ")
        .add("and l.lotdin=:lotdin and l.friseq=c.carseq and l.ativo=1)) ");
    f.setParam("empreg", empregador);
    f.setParam("lotemp", estabelecimento);
    f.setParam("lotfun", t.funcod);
    f.setParam("lotcar", p.lotcar);
    f.setParam("lotdin", p.lotdin);
    f.setParam("lotdte", p.lotdte);
    f.setParam("lottip", p.lottip);
    // Cut to 60 characters as in the activity row, so that both hold the same text.
    f.setParam("lotset", p.lotset.left(60));
    f.setParam("lotcgc", p.lotcgc);
    f.setParam("lotpcc", p.lotpcc);
    f.setParam("lotcta", p.lotcta);
    f.setParam("lotfnc", p.lotfnc);
    f.setParam("lotcbo", p.lotcbo);
    f.setParam("lotcan", p.lotcan);
    f.setParam("lotexp", p.lotexp);
    f.exec();
}

// Starts a period from a month's row. The end date is left unset, because it is known only when a
// later month differs or the list ends.
PeriodoDeAtividade periododomes(const Dataset& m, const QDate& inicio) {
    PeriodoDeAtividade p;
    p.lotdin = inicio;
    p.lotcar = int(m.field("funcar").asInteger());
    p.lotpcc = int(m.field("funpcc").asInteger());
    p.lotexp = int(m.field("funvem").asInteger());
    p.lotcta = m.field("functa").asString().trimmed();
    p.lotset = m.field("centro").asString().trimmed();
    p.lotcan = m.field("funcao").asString().trimmed();
    p.lotcbo = m.field("funcbo").asString().trimmed();
    return p;
}

} // namespace

// Rebuilds the worker's whole history: retires the current rows, walks the months in order and
// closes a period whenever the position, the centre or funvem changes. Returns the number of
// periods written. Periods edited by hand are retired as well, so the caller must run it in a
// transaction to keep the old rows if a step fails.
int montarprofissiografia(Connection& conexao, int empregador, int estabelecimento, int plano,
                          const TrabalhadorPpp& t) {
    // This has to come before any new row is written, otherwise the new periods would be retired
    // too, and the "not exists" test would find the old factors and skip them.
    Dataset apagar(conexao);
    apagar.setSql("update lte set ativo=:ativo where empreg=:empreg and lotemp=:lotemp and lotfun=:lotfun and ativo=1 ");
    apagar.setParam("ativo", 9);
    apagar.setParam("empreg", empregador);
    apagar.setParam("lotemp", estabelecimento);
    apagar.setParam("lotfun", t.funcod);
    apagar.exec();

    Dataset meses(conexao);
    meses.sql()
        .add("select dmemac, funcbo, funpcc, funvem, functa, centro, funcao, funcar, funadm from dme ")
        .add("where dmeemp=:emp and dmecod=:cod order by dmeemp, dmecod, dmemac ");
    meses.setParam("emp", estabelecimento);
    meses.setParam("cod", t.funcod);
    meses.open();
    // Without months there is nothing to build, and the worker is left with no active period.
    if (meses.isEmpty()) return 0;
    meses.first();
    // The first period starts at admission, even if the first month on record is later; without an
    // admission date it starts at that month.
    const QDate admissao = meses.field("funadm").isNull() ? meses.field("dmemac").asDate() : meses.field("funadm").asDate();
    PeriodoDeAtividade aberto = periododomes(meses, admissao);
    int escritos = 0;
    for (; !meses.eof(); meses.next()) {
        const int car = int(meses.field("funcar").asInteger());
        const int pcc = int(meses.field("funpcc").asInteger());
        const int exp = int(meses.field("funvem").asInteger());
        // The first pass compares the first month with itself and always continues here.
        if (car == aberto.lotcar && pcc == aberto.lotpcc && exp == aberto.lotexp) continue;
        // A period ends the day before the month that differs. If that month's dmemac is 1 March
        // 2021, the old period ends on 28 February 2021 and the next one starts on 1 March.
        const QDate termino = meses.field("dmemac").asDate().addDays(-1);
        // When the position changed, the closing period takes the name and CBO from the position
        // table; otherwise it keeps the texts of its first month. The lookup uses the old
        // position, not the new one.
        if (car != aberto.lotcar) {
            const CargoDoPeriodo cargo = lercargodoperiodo(conexao, empregador, aberto.lotcar);
            if (cargo.achado) {
                aberto.lotcbo = cargo.carcbo;
                aberto.lotcan = cargo.carnom;
            }
        }
        // Likewise for the centre's name, and only when the centre is what changed.
        if (pcc != aberto.lotpcc) {
            const CentroDoPeriodo centro = lercentrodoperiodo(conexao, plano, aberto.lotpcc);
            if (centro.achado) aberto.lotset = centro.pccnom;
        }
        escreverperiodo(conexao, empregador, estabelecimento, plano, t, aberto, termino);
        ++escritos;
        // The differing month opens the next period, starting the day after the previous end, so
        // there are no gaps or overlaps.
        aberto = periododomes(meses, termino.addDays(1));
    }
    // The last period has no later month to close it: it ends at the dismissal date, or receives
    // the admission date, which escreverperiodo takes as open.
    escreverperiodo(conexao, empregador, estabelecimento, plano, t, aberto, t.resafa.isValid() ? t.resafa : t.funadm);
    // Adds the last period, written outside the loop. Months with positions A, A, B close A once
    // in the loop and B here, which gives 2.
    return escritos + 1;
}

// A start on the admission day itself is accepted, and a missing date on either side passes.
Refusals verificarinicio(const QDate& inicio, const QDate& admissao) {
    if (inicio.isValid() && admissao.isValid() && inicio < admissao)
        return {{"Informe a Data Igual ou Maior Que a Admissão do Funcionário", "lotdin"}};
    return {};
}

// A one-day period is valid, and so is an open one, whose end date is invalid.
Refusals verificartermino(const QDate& inicio, const QDate& termino) {
    if (termino.isValid() && inicio.isValid() && inicio > termino)
        return {{"Informe a Data Final Superior ou Igual a Data Inícial", "lotdte"}};
    return {};
}

// Accepts only accounts at the plan's last level or deeper: with 4 levels, an account of level 3
// is refused and one of level 4 passes.
Refusals verificarnivel(int niveisdoplano, int niveldoconta) {
    if (niveldoconta >= niveisdoplano) return {};
    return {{"Nivel da Conta Selecionada Inferior ao Último Nível\n\n         Último Nível: " +
                 numerocomzeros(2, 0, niveisdoplano) + "  -  Nível da Conta: " + numerocomzeros(2, 0, niveldoconta),
             "lotset"}};
}

// Checks the period and also completes it: p is changed with the names, accounts and codes read
// from the tables. The caller should save this same p, since gravarperiodo writes the values as
// they come. The order of dates and the account level are left to the separate checks.
Refusals verificarperiodo(Connection& conexao, int empregador, int plano, const QString& inscricaoempresa,
                          PeriodoDeAtividade& p) {
    p.lotfnc = p.lotfnc.trimmed();
    if (p.lotfnc.isEmpty()) p.lotfnc = "NA";
    if (!p.lotdin.isValid()) return {{"Informe a Data de Início.", "lotdin"}};
    if (p.lotpcc <= 0) return {{"Informe o Centro de Custos.", "lotset"}};
    const CentroDoPeriodo centro = lercentrodoperiodo(conexao, plano, p.lotpcc);
    if (!centro.achado) return {{"Centro de Custos Informado Não Localizado", "lotset"}};
    p.lotset = centro.pccnom;
    p.lotcta = centro.pcccta;
    // A centre without a registration of its own uses the company's.
    p.lotcgc = centro.tommat.isEmpty() ? inscricaoempresa : centro.tommat;
    p.lottip = centro.tomcad;
    // No position chosen: the old name is cleared, and the refusal carries no text, just the field
    // to go to.
    if (p.lotcar == 0) {
        p.lotcan.clear();
        return {{QString(), "lotcbo"}};
    }
    const CargoDoPeriodo cargo = lercargodoperiodo(conexao, empregador, p.lotcar);
    if (!cargo.achado) return {{"Cbo Informado É Inexistente", "lotcbo"}};
    // The name and CBO come from the position table, replacing whatever was in the form.
    p.lotcan = cargo.carnom;
    p.lotcbo = cargo.carcbo;
    return {};
}

// Saves a period under its lotcod, updating the active row with that number or inserting one. Pass
// anterior, the period as it was before editing, when its factors must follow the change; null
// leaves the factors untouched.
void gravarperiodo(Connection& conexao, int empregador, int estabelecimento, int funcod, const PeriodoDeAtividade& p,
                   const PeriodoDeAtividade* anterior) {
    Dataset a(conexao);
    a.sql()
        .add("update or insert into lte (empreg, lotemp, lotfun, lotcod, lotdin, lotdte, lottip, lotset, lotcgc, ")
        .add("lotpcc, lotcta, lotfnc, lotcar, lotcbo, lotcan, lotexp, atides, opcaoc, ativo) ")
        .add("values (:empreg, :lotemp, :lotfun, :lotcod, :lotdin, :lotdte, :lottip, :lotset, :lotcgc, :lotpcc, ")
        .add(":lotcta, :lotfnc, :lotcar, :lotcbo, :lotcan, :lotexp, :atides, 0, 1) ")
        .add("matching (empreg, lotfun, lotcod, ativo) ");
    a.setParam("empreg", empregador);
    a.setParam("lotemp", estabelecimento);
    a.setParam("lotfun", funcod);
    a.setParam("lotcod", p.lotcod);
    a.setParam("lotdin", p.lotdin);
    a.setParam("lotdte", p.lotdte);
    a.setParam("lottip", p.lottip);
    a.setParam("lotset", p.lotset);
    a.setParam("lotcgc", p.lotcgc);
    a.setParam("lotpcc", p.lotpcc);
    a.setParam("lotcta", p.lotcta);
    a.setParam("lotfnc", p.lotfnc);
    a.setParam("lotcar", p.lotcar);
    a.setParam("lotcbo", p.lotcbo);
    a.setParam("lotcan", p.lotcan);
    a.setParam("lotexp", p.lotexp);
    a.setParam("atides", p.atides);
    a.exec();
    if (!anterior) return;
    // Factors repeat the period's data, so they receive the new dates, centre and position as
    // well.
    Dataset f(conexao);
    f.sql()
        .add("update lte set lotdin=:lotdin, lotdte=:lotdte, lottip=:lottip, lotset=:lotset, ")
        .add("               lotcgc=:lotcgc, lotpcc=:lotpcc, lotcta=:lotcta, lotfnc=:lotfnc, ")
        .add("               lotexp=:lotexp, lotcar=:lotcar, lotcbo=:lotcbo, lotcan=:lotcan  ")
        .add("where empreg=:empreg and lotemp=:lotemp and lotfun=:lotfun and lotcar=:car and opcaoc=:opcaoc ")
        .add("      and lotpcc=:pcc and ativo=1 ");
    f.setParam("lotdin", p.lotdin);
    // A factor of an open period keeps the empty date as its end.
    f.setParam("lotdte", p.lotdte.isValid() ? p.lotdte : QDate(1899, 12, 30));
    f.setParam("lottip", p.lottip);
    f.setParam("lotset", p.lotset);
    f.setParam("lotcgc", p.lotcgc);
    f.setParam("lotpcc", p.lotpcc);
    f.setParam("lotcta", p.lotcta);
    f.setParam("lotfnc", p.lotfnc);
    f.setParam("lotexp", p.lotexp);
    f.setParam("lotcar", p.lotcar);
    f.setParam("lotcbo", p.lotcbo);
    f.setParam("lotcan", p.lotcan);
    f.setParam("empreg", empregador);
    f.setParam("lotemp", estabelecimento);
    f.setParam("lotfun", funcod);
    // The factors still carry the old position and centre, so the search uses the previous values
    // while the new ones are being set; with the new values a changed position would find none of
    // them.
    f.setParam("car", anterior->lotcar);
    f.setParam("opcaoc", 1);
    f.setParam("pcc", anterior->lotpcc);
    f.exec();
}

// Takes the next number for a new period from the generator that also numbers the factors.
// RDB$DATABASE has exactly one row, so the generator advances once per call; a number is not given
// back if the transaction is rolled back, and gaps are normal.
int novonumerodaprofissiografia(Connection& conexao) {
    Dataset q(conexao);
    q.setSql("select cast (GEN_ID (GEN_PROFISSIOGRAFIA, 1) as integer) as ultimo from RDB$DATABASE");
    q.open();
    return int(q.field("ultimo").asInteger());
}
