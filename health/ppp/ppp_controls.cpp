/*
 * Supplies the PPP worker list with its query, its red-row rule and its confirmation texts, and
 * runs the scheduling of periodic exams through a stored procedure. The run over the whole list
 * calls the single-worker routine once per accepted row. Nothing here opens a transaction or
 * catches an error, so both belong to the caller.
 */
#include "health/ppp/ppp_controls.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

QString sqlfuncionariosppp(int modo) {
    QString sql = "select funemp, funcod, funcpf, funex1, funex2, funnom, funadm, centro, funpag, funsal, funcon, "
                  "funafp, funpcc, funpis, funcao, funftr, resafa, resavp, resant, funmat, funtfu, funmae, funnct, "
                  "funsex, funciv, funufc, funrge, funoem, funend, funnum, funbai, funcid, funest, funcep, funcbo, "
                  "funfon, funcar, functp, funser, funvem, functa, fundec from fun ";
    // Only 0 is tested, so another value also gives the current workers.
    if (modo == 0)
        sql += "where funemp=:emp and ativo=1 and (funcon=95 or funcon=99) and funtfu in (0, 7) order by funnom ";
    else
        sql += "where funemp=:emp and ativo=1 and funcon<=89 and funtfu in (0, 7) order by funnom ";
    return sql;
}

bool linhaemvermelho(int funafp, int funcon) {
    // In mode 0 the filter admits just 95 and 99, so each row is red; in mode 1 the red comes from
    // 83 or a zero funafp.
    return funafp == 0 || funcon == 83 || funcon == 95 || funcon == 99;
}

namespace {
QString mesano(const QDate& competencia) {
    // The trim keeps the slash against the month name.
    return nomedomes(competencia).trimmed() + "/" + numerocomzeros(4, 0, anodadata(competencia));
}
} // namespace

QString perguntaperiodicosdetodos(const QDate& competencia) {
    return "Confirma Atualizar Periódicos Com Vencimentos em " + mesano(competencia) +
           "\n\nPARA TODOS OS FUNCIONÁRIOS?";
}

QString perguntaperiodicosdotrabalhador(const QDate& competencia) {
    return "Confirma Atualizar Exames Com Vencimentos em " + mesano(competencia);
}

void vencimentoexames(Connection& conexao, int estabelecimento, const QDate& competencia, int funcod) {
    Dataset q(conexao);
    q.setSql("execute procedure sp_vencimentoexames (:emp, :mac, :cod, :car, :opc) ");
    q.setParam("emp", estabelecimento);
    q.setParam("mac", competencia);
    q.setParam("cod", funcod);
    q.setParam("car", 0);
    q.setParam("opc", 1);
    q.exec();
}

int cadastrarperiodicos(Connection& conexao, int estabelecimento, const QDate& competencia,
                        const QList<TrabalhadorListado>& trabalhadores) {
    int n = 0;
    for (const TrabalhadorListado& t : trabalhadores) {
        // Conditions 80, 83 and 89 give one call and a count of 1, although mode 1 lists the
        // three.
        if (t.funcon > 80) continue;
        vencimentoexames(conexao, estabelecimento, competencia, t.funcod);
        ++n;
    }
    return n;
}
