/*
 * Holds the SQL for the yearly health plan values of workers' dependants and the functions that
 * bind and run it. The opening functions go from centres to workers to dependants to values, each
 * needing a key from the level before. They take the plan year, where they need one, as a plain
 * number and turn it into the first and last day of that year. Saving and deleting act on one ppc
 * entry; opening a transaction is left to the caller.
 */
#include "controls/other/health_plan_values.h"

#include "frame/data/dataset.h"

QString sqlplanoprivado::operadoras() {
    return "select * from opp where empreg=:emp order by oppnom";
}

// Keeps only centres with at least one matching worker who has an active dependant. Accounts match
// by prefix: a pcccta of 01 takes in a functa of 0103. A worker with funcon 99 counts only if
// resafa is not before :mac.
QString sqlplanoprivado::centros() {
    return "select p.pccemp, p.pcccod, p.pccnom, p.pcccta from pcc p where p.pccemp=:pcc and p.pccniv=:niv and exists "
           "(select first 1 f.funcod from fun f where f.funemp=:emp and f.ativo=1 and f.funadm<=:fin and "
           "f.funtfu=:tfu and f.functa starting with p.pcccta and (f.funcon<=83 or (f.funcon=99 and f.resafa>=:mac)) "
           "and exists (select first 1 d.fdenum from fde d where d.fdeemp=f.funemp and d.fdecod=f.funcod and "
           "d.ativo=1)) order by p.pccnom";
}

QString sqlplanoprivado::funcionarios() {
    return "select funemp, funcod, funnom, funnct, funmat from fun f where f.funemp=:emp and f.ativo=1 and "
           "((f.funcon<>8 and f.funcon<>9 and f.funcon<=83) or (f.funcon=99 and f.resafa>=:mac)) and f.funadm<=:adm "
           "and f.funtfu=:tfu and f.functa starting with :cta and exists (select first 1 d.fdenum from fde d where "
           "d.fdeemp=f.funemp and d.fdecod=f.funcod) order by funnom";
}

// The literals of sexo and parente differ in length, and Firebird pads the shorter ones with
// blanks, hence the trim; SIM and NÃO are equally long.
QString sqlplanoprivado::dependentes() {
    return "select fdeemp, fdecod, fdenum, fdenom, fdenct, fdectr, trim(case fdesex when 0 then 'MASCULINO' when 1 then "
           "'FEMININO' else '' end) as sexo, trim(case fdepar when 0 then 'CONJUGE' when 1 then 'FILHO(A)' when 2 then "
           "'ENTEADO(A)' when 3 then 'PAIS/AVOS' when 4 then 'SOGRO(A)' else 'OUTROS' end) as parente, case fdectr when "
           "1 then 'SIM' else 'NÃO' end as controle, case fdeame when 1 then 'SIM' else 'NÃO' end as medica from fde "
           "where fdeemp=:emp and fdecod=:cod and ativo=1 order by fdenom";
}

// Here :fun is the worker and :cod the dependant, whereas in the insert, update and delete :cod is
// the worker and :fde the dependant.
QString sqlplanoprivado::valores() {
    return "select * from ppc where empcod=:emp and funcod=:fun and fdecod=:cod and oppano=:ano";
}

QString sqlplanoprivado::inserir() {
    return "insert into ppc (empcod, funcod, fdecod, oppano, oppcod, oppnom, oppval) values (:emp, :cod, :fde, :ano, "
           ":opp, :nom, :val)";
}

// The key includes oppseq, which the insert does not supply, so it has to come from an entry
// already read.
QString sqlplanoprivado::alterar() {
    return "update ppc set oppval=:val where empcod=:emp and funcod=:cod and fdecod=:fde and oppcod=:opp and "
           "oppano=:ano and oppseq=:seq";
}

QString sqlplanoprivado::excluir() {
    return "delete from ppc where empcod=:emp and funcod=:cod and fdecod=:fde and oppcod=:opp and oppano=:ano and "
           "oppseq=:seq";
}

// Position 2 gives 7, for example. A position outside 0 to 4, such as the -1 of a combo with no
// selection, gives 0.
int tipodaselecaodoplano(int posicao) {
    static const int tipos[] = {0, 2, 7, 8, 1};
    return posicao >= 0 && posicao < 5 ? tipos[posicao] : 0;
}

// A competence of March 2024 gives 2023, whatever the month.
int anodoplano(const QDate& competencia) {
    return competencia.year() - 1;
}

// For 2023, workers admitted up to 31 December 2023 count, and :mac is 1 January 2023.
void abrircentrosdoplano(Dataset& q, int plano, int nivel, int empresa, int tfu, int ano) {
    q.close();
    q.clearParams();
    q.setSql(sqlplanoprivado::centros());
    q.setParam("pcc", plano);
    q.setParam("niv", nivel);
    q.setParam("emp", empresa);
    q.setParam("fin", QDate(ano, 12, 31));
    q.setParam("tfu", tfu);
    q.setParam("mac", QDate(ano, 1, 1));
    q.open();
}

void abrirfuncionariosdoplano(Dataset& q, int empresa, int tfu, int ano, const QString& pcccta) {
    q.close();
    q.clearParams();
    q.setSql(sqlplanoprivado::funcionarios());
    q.setParam("emp", empresa);
    q.setParam("mac", QDate(ano, 1, 1));
    q.setParam("adm", QDate(ano, 12, 31));
    q.setParam("tfu", tfu);
    q.setParam("cta", pcccta);
    q.open();
}

void abrirdependentesdoplano(Dataset& q, int empresa, int funcod) {
    q.close();
    q.clearParams();
    q.setSql(sqlplanoprivado::dependentes());
    q.setParam("emp", empresa);
    q.setParam("cod", funcod);
    q.open();
}

void abrirvaloresdoplano(Dataset& q, int empresa, int funcod, int fdenum, int ano) {
    q.close();
    q.clearParams();
    q.setSql(sqlplanoprivado::valores());
    q.setParam("emp", empresa);
    q.setParam("fun", funcod);
    q.setParam("cod", fdenum);
    q.setParam("ano", ano);
    q.open();
}

// True means the statement was run, not that a row was changed. A value that is not above Money()
// returns false before anything reaches the database.
bool gravarvalordoplano(Connection& c, int empresa, const ValorDoPlano& v, bool alterar) {
    if (v.valor <= Money()) return false;
    Dataset q(c);
    q.setSql(alterar ? sqlplanoprivado::alterar() : sqlplanoprivado::inserir());
    q.setParam("emp", empresa);
    q.setParam("cod", v.funcod);
    q.setParam("fde", v.fdenum);
    q.setParam("ano", v.ano);
    q.setParam("opp", v.oppcod);
    q.setParam("val", v.valor);
    // Each statement has one parameter the other lacks: the update finds its entry by oppseq and
    // leaves the stored oppnom alone, while the insert writes the name.
    if (alterar)
        q.setParam("seq", v.oppseq);
    else
        q.setParam("nom", v.oppnom);
    q.exec();
    return true;
}

void excluirvalordoplano(Connection& c, int empresa, const ValorDoPlano& v) {
    Dataset q(c);
    q.setSql(sqlplanoprivado::excluir());
    q.setParam("emp", empresa);
    q.setParam("cod", v.funcod);
    q.setParam("fde", v.fdenum);
    q.setParam("opp", v.oppcod);
    q.setParam("ano", v.ano);
    q.setParam("seq", v.oppseq);
    q.exec();
}
