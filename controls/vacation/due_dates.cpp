/*
 * Builds the queries behind the two due-date lists and the texts for printing them. Each opening
 * function turns the day it is given into the bounds of its month, binds them and reopens the
 * caller's dataset. The matching impressao function derives its title from the same bounds and
 * names columns of the same select, so a column renamed in a statement has to be renamed there
 * too.
 */
#include "controls/vacation/due_dates.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

// The period's end has no lower bound, so periods that ended in earlier months stay listed while
// fersta is 0.
QString sqlvencimentos::ferias() {
    return "select distinct f1.funemp, f1.funcod, f1.funmat, f1.funnom, f1.funsin, f1.funcao, f2.feripa, f2.ferfpa, "
           "f2.ferig1, f2.ferfg1, f2.ferdfi from FUN f1, fer f2 where f1.funemp=:emp and f1.funadm<=:adm and "
           "f1.funtfu in (0, 7, 8) and f1.funcon<=89 and ativo=1 and f2.feremp=f1.funemp and "
           "f2.fercod=f1.funcod and f2.ferfpa<=:fin and f2.fersta=0 order by f1.funnom";
}

// Admission on 01/03/2024 with funex1 45 and funex2 45 gives termino1 14/04/2024 and termino2
// 29/05/2024, the admission day counting as day one; with funex1 0 the first end is also
// 29/05/2024. The OR branches repeat these formulas to test them against the month, so a formula
// must change in both places.
QString sqlvencimentos::experiencia() {
    return "select funnom, funadm, funex1, funex2, ncausa, centro, funcao, funmat, case funex1 when 0 then "
           "funadm + 89 else funadm + funex1 - 1 end as termino1, case funex2 when 0 then null else funadm + "
           "funex1 + funex2 - 1 end as termino2 from fun where (funemp=:emp and funtfu in (0, 7, 8) and "
           "funcon<=89 and funex1=0 and ativo=1 and funadm + 89 >= :inicio and funadm + 89 <= :final) or "
           "(funemp=:emp and funtfu in (0, 7, 8) and funcon<=89 and funex1>0 and ativo=1 and funadm + funex1 - 1 "
           ">= :inicio and funadm + funex1 - 1<=:final) or (funemp=:emp and funtfu in (0, 7, 8) and funcon<=89 "
           "and funex2>0 and ativo=1 and funadm + funex1 + funex2 - 1>=:inicio and funadm + funex1 + funex2 - "
           "1<=:final) order by funnom";
}

void abrirvencimentosferias(Dataset& ferias, int empresa, const QDate& mes) {
    const QDate fim = ultimodiadomes(mes);
    ferias.close();
    ferias.clearParams();
    ferias.setSql(sqlvencimentos::ferias());
    ferias.setParam("emp", empresa);
    ferias.setParam("adm", fim);
    ferias.setParam("fin", fim);
    ferias.open();
}

void abrirvencimentosexperiencia(Dataset& experiencia, int empresa, const QDate& mes) {
    experiencia.close();
    experiencia.clearParams();
    experiencia.setSql(sqlvencimentos::experiencia());
    experiencia.setParam("emp", empresa);
    experiencia.setParam("inicio", primeirodiadomes(mes));
    experiencia.setParam("final", ultimodiadomes(mes));
    experiencia.open();
}

ImpressaoDeVencimentos impressaoferias(const QDate& mes) {
    // The titles and the field names pair up by position, so both lists must keep the same order
    // and length.
    return {mesdacompetencia(mes),
            "VENCIMENTOS DE FÉRIAS ATÉ " + ultimodiadomes(mes).toString("dd/MM/yyyy"),
            {"Início Período", "Final Período", "Limite de Gozo"},
            {"FERIPA", "FERFPA", "FERDFI"}};
}

ImpressaoDeVencimentos impressaoexperiencia(const QDate& mes) {
    return {mesdacompetencia(mes),
            "VENCIMENTOS DE EXPERIÊNCIA ENTRE " + primeirodiadomes(mes).toString("dd/MM/yyyy") + " E " +
                ultimodiadomes(mes).toString("dd/MM/yyyy"),
            {"Data de Admissão", "Vcto 1º Período", "Vcto 2º Período"},
            {"FUNADM", "TERMINO1", "TERMINO2"}};
}
