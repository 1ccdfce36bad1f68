/*
 * Compares, checks, writes and undoes changes to a worker's centre, position, salary, union and
 * shift. Two sets of values, before and after, are reduced to one flag per part, and those flags
 * decide which reasons are required, which updates of `fun` run and which columns of the history
 * row in `tce` are filled. The undo starts from such a history row and reads the stored flags to
 * know what it may put back. Writing and undoing each run inside a single runWrite, so their
 * statements belong together.
 */
#include "controls/salary/salary_changes.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

// Takes one row apart into the values that are compared and saved. The dataset must carry each
// column read here; the worker list's select supplies them, so a field added here needs its column
// there too.
CargoSalario cargosalariodalinha(const Dataset& linha) {
    CargoSalario c;
    c.funpcc = int(linha.field("funpcc").asInteger());
    c.functa = linha.field("functa").asString();
    c.centro = linha.field("centro").asString();
    c.tomtip = int(linha.field("tomtip").asInteger());
    c.funcar = int(linha.field("funcar").asInteger());
    c.funcbo = linha.field("funcbo").asString();
    c.funcao = linha.field("funcao").asString();
    c.mtvalter = int(linha.field("mtvalter").asInteger());
    c.funniv = int(linha.field("funniv").asInteger());
    c.funtab = int(linha.field("funtab").asInteger());
    c.nnivel = linha.field("nnivel").asString();
    c.nfaixa = linha.field("nfaixa").asString();
    c.funsal = linha.field("funsal").asMoney();
    c.funsin = int(linha.field("funsin").asInteger());
    c.sindic = linha.field("sindic").asString();
    c.funtur = int(linha.field("funtur").asInteger());
    c.nturno = linha.field("nturno").asString();
    return c;
}

Alteracao compararcargosalario(const CargoSalario& antigo, const CargoSalario& novo) {
    Alteracao a;
    a.centro = antigo.funpcc != novo.funpcc;
    a.cargo = antigo.funcar != novo.funcar;
    // Both amounts hold four decimals: any difference is one at four decimals.
    a.salario = antigo.funniv != novo.funniv || antigo.funtab != novo.funtab || antigo.funsal != novo.funsal;
    a.sindicato = antigo.funsin != novo.funsin;
    a.turno = antigo.funtur != novo.funtur;
    return a;
}

// Returns the first refusal found, with the key of the field to correct, or an empty result when
// the change may go on. The order matters to the user: missing values are asked for before missing
// reasons.
RecusaAlteracao verificaralteracao(const CargoSalario& antigo, const CargoSalario& novo,
                                   const MotivosAlteracao& motivos) {
    const Alteracao a = compararcargosalario(antigo, novo);
    if (a.nenhuma()) return {"Os Valôres Originais Não Foram Modificados. Nenhum Ajuste Efetuado", {}};
    if (novo.funniv >= 1 && novo.funsal <= Money()) return {"Informe o Nível ou Valor do Salário", "nfaixa"};
    if (novo.funpcc <= 0) return {"Informe o Centro de Custos", "centro"};
    // Both are needed: the text is what is shown and stored, and the code is what identifies the
    // position.
    if (novo.funcbo.trimmed().isEmpty() || novo.funcar == 0) return {"Informe o Cbo do Funcionário", "funcbo"};
    // A reason is asked only for a part that changed, and one made of spaces counts as missing.
    // Union and shift need none, as the history has no place for them.
    if (a.centro && motivos.centro.trimmed().isEmpty())
        return {"Informe o Motivo da Alteração do Centro de Custos", "motivo1"};
    if (a.cargo && motivos.funcao.trimmed().isEmpty()) return {"Informe o Motivo da Alteração da Função", "motivo2"};
    if (a.salario && motivos.salario.trimmed().isEmpty())
        return {"Informe o Motivo da Alteração do Salário", "motivo3"};
    return {};
}

namespace {
// Binds the key shared by the updates of `fun`; a statement that uses it must name :empreg, :emp
// and :cod.
void condicaodotrabalhador(Dataset& q, const TrabalhadorAlterado& t) {
    q.setParam("empreg", t.empregador);
    q.setParam("emp", t.empresa);
    q.setParam("cod", t.codigo);
}
} // namespace

// Removes the month's results, updates the worker and adds the history row in one write, so that a
// failure does not leave the worker changed without his history. `novo` is taken by value because
// it is adjusted before it is used.
void gravaralteracao(Connection& conexao, const TrabalhadorAlterado& t, const CargoSalario& antigo,
                     CargoSalario novo, const MotivosAlteracao& motivos) {
    // Without a level there is no table. This comes before the comparison, so the values compared
    // are the values written.
    if (novo.funniv == 0) novo.funtab = 0;
    const Alteracao a = compararcargosalario(antigo, novo);
    runWrite(conexao, [&] {
        // The question before the save announced it: the month's monthly and termination results of the
        // worker go, items, bases and averages, so that nothing prints the pay of the old values.
        for (const int especie : {1, 4}) {
            // Runs whichever part changed, a union or a shift alone included.
            Dataset x(conexao);
            x.setSql("execute procedure sp_exclusaoindividual (:emp, :cod, :mac, :esp)");
            x.setParam("emp", t.empresa);
            x.setParam("cod", t.codigo);
            x.setParam("mac", t.competencia);
            x.setParam("esp", especie);
            x.exec();
        }
        if (a.registrada()) {
            Dataset u(conexao);
            // The centre, position and salary columns are written together even if only one part
            // changed; the others receive what `novo` holds. The updates of `fun` in this code,
            // the undo's included, all set funtat to 1.
            u.setSql("update fun set funtat=1, funpcc=:pcc, functa=:cta, centro=:ncc, funcbo=:cbo, funcao=:nca, "
                     "               mtvalter=:mtvalter, nnivel=:nni, funsal=:sal, tomtip=:tom, funniv=:niv, "
                     "               funtab=:tab, nfaixa=:nfa, funcar=:car "
                     "where empreg=:empreg and funemp=:emp and funcod=:cod");
            u.setParam("pcc", novo.funpcc);
            u.setParam("cta", novo.functa);
            u.setParam("ncc", novo.centro);
            u.setParam("cbo", novo.funcbo);
            u.setParam("nca", novo.funcao);
            u.setParam("mtvalter", novo.mtvalter);
            u.setParam("nni", novo.nnivel);
            u.setParam("sal", novo.funsal);
            u.setParam("tom", novo.tomtip);
            u.setParam("niv", novo.funniv);
            u.setParam("tab", novo.funtab);
            u.setParam("nfa", novo.nfaixa);
            u.setParam("car", novo.funcar);
            condicaodotrabalhador(u, t);
            u.exec();

            // The history row: each part filled only when it changed.
            const bool salario = !(antigo.funniv == novo.funniv && antigo.funtab == novo.funtab &&
                                   antigo.funsal == novo.funsal);
            Dataset h(conexao);
            h.setSql("insert into tce (tceemp, tcecod, tcemac, tcepcc1, tcecta1, tcecen1, tcepcc2, tcecta2, "
                     "tcecen2, tcecar1, tcenca1, tcecar2, tcenca2, tcetab1, tceniv1, tcenfa1, tcenni1, tcesal1, "
                     "tcetab2, tceniv2, tcenfa2, tcenni2, tcesal2, tcemot1, tcemot2, tcemot3, "
                     "tceope, tceopc1, tceopc2, tceopc3, mtvalter) values ( "
                     ":emp, :cod, :mac, :pcc1, :cta1, :cen1, :pcc2, :cta2, :cen2, :car1, :nca1, :car2, :nca2, "
                     ":tab1, :niv1, :nfa1, :nni1, :sal1, :tab2, :niv2, :nfa2, :nni2, :sal2, :mot1, :mot2, :mot3, "
                     ":ope, :opc1, :opc2, :opc3, :mtvalter)");
            h.setParam("emp", t.empresa);
            h.setParam("cod", t.codigo);
            // The undo looks for the row by this month as well as by its number and worker.
            h.setParam("mac", t.competencia);
            // A part that did not change is stored as zeros and empty texts with its flag at 0. A
            // change of centre alone gives opc1=1, opc2=0 and opc3=0, with sal1 and sal2 both
            // zero. Readers must go by the flag, because a zero salary here means "not changed"
            // and not "paid nothing".
            h.setParam("pcc1", a.centro ? antigo.funpcc : 0);
            h.setParam("cta1", a.centro ? antigo.functa : QString());
            h.setParam("cen1", a.centro ? antigo.centro : QString());
            h.setParam("pcc2", a.centro ? novo.funpcc : 0);
            h.setParam("cta2", a.centro ? novo.functa : QString());
            h.setParam("cen2", a.centro ? novo.centro : QString());
            h.setParam("mot1", a.centro ? motivos.centro.trimmed() : QString());
            h.setParam("opc1", a.centro ? 1 : 0);
            h.setParam("car1", a.cargo ? antigo.funcar : 0);
            h.setParam("nca1", a.cargo ? antigo.funcao : QString());
            h.setParam("car2", a.cargo ? novo.funcar : 0);
            h.setParam("nca2", a.cargo ? novo.funcao : QString());
            h.setParam("mot2", a.cargo ? motivos.funcao.trimmed() : QString());
            h.setParam("opc2", a.cargo ? 1 : 0);
            // Only the new value is stored, and only with a change of position; the previous one
            // is kept nowhere in the row.
            h.setParam("mtvalter", a.cargo ? novo.mtvalter : 0);
            h.setParam("tab1", salario ? antigo.funtab : 0);
            h.setParam("niv1", salario ? antigo.funniv : 0);
            h.setParam("nfa1", salario ? antigo.nfaixa : QString());
            h.setParam("nni1", salario ? antigo.nnivel : QString());
            h.setParam("sal1", salario ? antigo.funsal : Money());
            h.setParam("tab2", salario ? novo.funtab : 0);
            h.setParam("niv2", salario ? novo.funniv : 0);
            h.setParam("nfa2", salario ? novo.nfaixa : QString());
            h.setParam("nni2", salario ? novo.nnivel : QString());
            h.setParam("sal2", salario ? novo.funsal : Money());
            h.setParam("mot3", salario ? motivos.salario.trimmed() : QString());
            h.setParam("opc3", salario ? 1 : 0);
            h.setParam("ope", t.login);
            h.exec();
        }
        // Written apart from the update above, since a union can change alone. It leaves no trace
        // in `tce`, so undoing a history row does not bring the former union back.
        if (a.sindicato) {
            Dataset u(conexao);
            u.setSql("update fun set funtat=1, funsin=:sin, sindic=:nsi "
                     "where empreg=:empreg and funemp=:emp and funcod=:cod");
            u.setParam("sin", novo.funsin);
            u.setParam("nsi", novo.sindic);
            condicaodotrabalhador(u, t);
            u.exec();
        }
        // Follows the union's rule: its own update and no history. When several parts change, the
        // same worker's row is updated more than once within this write.
        if (a.turno) {
            Dataset u(conexao);
            u.setSql("update fun set funtat=1, funtur=:tur, nturno=:ntu "
                     "where empreg=:empreg and funemp=:emp and funcod=:cod");
            u.setParam("tur", novo.funtur);
            u.setParam("ntu", novo.nturno);
            condicaodotrabalhador(u, t);
            u.exec();
        }
    });
}

namespace {
// The columns of one part's previous values in `tce`, its flag and its key in `fun`.
struct ParteDoHistorico {
    // The name of the flag column, put into the SQL text because a column name cannot be a bound
    // parameter.
    const char* opcao;
    // Only the columns ending in 1, the values before the change, as these are the ones handed on
    // or put back.
    QStringList anteriores;
};
// The order is fixed: desfazeralteracao reads index 0 as the centre, 1 as the position and 2 as
// the salary, so moving an entry would restore the wrong part.
const ParteDoHistorico partesdohistorico[] = {
    {"tceopc1", {"tcepcc1", "tcecta1", "tcecen1"}},
    {"tceopc2", {"tcecar1", "tcenca1"}},
    {"tceopc3", {"tcetab1", "tceniv1", "tcenfa1", "tcenni1", "tcesal1"}},
};

// The worker's next change of the same part after the history row `tceseq`, or 0.
int proximaalteracao(Connection& conexao, const TrabalhadorAlterado& t, int tceseq, const char* opcao) {
    // Takes a higher tceseq as a later change. With rows 10 and 12 changing the centre and 11 the
    // salary, the centre's next change after 10 is 12, and after 12 there is none. The search is
    // not limited to the month.
    Dataset q(conexao);
    q.setSql(QString("select first 1 tceseq from tce where tceemp=:emp and tcecod=:cod and tceseq>:seq and %1=1 "
                     "order by tceseq")
                 .arg(QString::fromLatin1(opcao)));
    q.setParam("emp", t.empresa);
    q.setParam("cod", t.codigo);
    q.setParam("seq", tceseq);
    q.open();
    // Zero stands for "none", which supposes that no row is numbered 0.
    return q.isEmpty() ? 0 : int(q.field("tceseq").asInteger());
}
} // namespace

// Undoes one history row in three stages: decide for each part where its previous values go, look
// up what the history does not keep, then write. Both refusals are returned before the first
// update, so a text coming back means that nothing was changed. An empty text means there is
// nothing to report.
QString desfazeralteracao(Connection& conexao, const TrabalhadorAlterado& t, int tceseq, int planocentro) {
    return runWrite(conexao, [&]() -> QString {
        Dataset h(conexao);
        // The number alone would find the row; worker and month are added so that a row of another
        // worker or of another month is not undone.
        h.setSql("select * from tce where tceseq=:seq and tceemp=:emp and tcecod=:cod and tcemac=:mac");
        h.setParam("seq", tceseq);
        h.setParam("emp", t.empresa);
        h.setParam("cod", t.codigo);
        h.setParam("mac", t.competencia);
        h.open();
        if (h.isEmpty()) return {};
        // A part changed again later keeps the worker's value: the later row takes this row's previous
        // values, so that the history left reads from what the worker had before to what he has now. A part
        // this row changed last goes back in the worker to this row's previous values.
        int seguinte[3] = {0, 0, 0};
        bool restaurar[3] = {false, false, false};
        for (int p = 0; p < 3; ++p) {
            // A part that this row did not change keeps 0 and false, and so is left alone by both
            // the history loop and the worker's update.
            if (h.field(partesdohistorico[p].opcao).asInteger() != 1) continue;
            // Say row 5 took the salary from 1000 to 1200 and row 8 from 1200 to 1500. Undoing row
            // 5 finds 8, whose previous salary becomes 1000 while the worker keeps 1500. Undoing
            // row 8 finds 0, so the worker goes back to 1200.
            seguinte[p] = proximaalteracao(conexao, t, tceseq, partesdohistorico[p].opcao);
            restaurar[p] = seguinte[p] == 0;
        }
        const bool centro = restaurar[0];
        const bool cargo = restaurar[1];
        const bool salario = restaurar[2];
        int tomtip = 0;
        QString carcbo;
        // The history keeps the previous centre's code, functa and name but not its tomtip, which
        // is read from the registry. If the centre is no longer there the undo is refused, as
        // `fun` would be left with an incomplete centre.
        if (centro) {
            Dataset p(conexao);
            p.setSql("select tomtip from pcc where pccemp=:emp and pcccod=:cod ");
            p.setParam("emp", planocentro);
            p.setParam("cod", h.field("tcepcc1").asInteger());
            p.open();
            if (p.isEmpty()) return "Centro de Custos Anterior Não Localizado";
            tomtip = int(p.field("tomtip").asInteger());
        }
        // The CBO is not in the history either, so it is read from the employer's positions by the
        // previous code.
        if (cargo) {
            Dataset c(conexao);
            c.setSql("select carcbo from car where empreg=:emp and carcod=:cod ");
            c.setParam("emp", t.empregador);
            c.setParam("cod", h.field("tcecar1").asInteger());
            c.open();
            if (c.isEmpty()) return "Cargo Anterior Não Localizado";
            carcbo = c.field("carcbo").asString();
        }
        for (int p = 0; p < 3; ++p) {
            // Zero covers both a part this row did not change and one that goes back to the
            // worker; neither has a later row to correct.
            if (seguinte[p] == 0) continue;
            QStringList atribuicoes;
            // Each parameter bears the name of its column, giving for the position
            // "tcecar1=:tcecar1, tcenca1=:tcenca1", so the loop below can bind them from the same
            // list.
            for (const QString& coluna : partesdohistorico[p].anteriores) atribuicoes << coluna + "=:" + coluna;
            Dataset r(conexao);
            r.setSql("update tce set " + atribuicoes.join(", ") + " where tceseq=:seguinte");
            for (const QString& coluna : partesdohistorico[p].anteriores) r.setParam(coluna, h.field(coluna).value());
            r.setParam("seguinte", seguinte[p]);
            r.exec();
        }
        // Skipped when each part changed here was changed again later: the worker then keeps his
        // present values and only the history is altered.
        if (centro || cargo || salario) {
            Dataset u(conexao);
            // Starting with funtat lets each part below begin with a comma, whichever of them are
            // present.
            u.sql().add("update fun set funtat=1 ");
            if (centro) {
                u.sql().add(", funpcc=:pcc, functa=:cta, centro=:ncc, tomtip=:tom ");
                u.setParam("pcc", h.field("tcepcc1").asInteger());
                u.setParam("cta", h.field("tcecta1").asString());
                u.setParam("ncc", h.field("tcecen1").asString());
                u.setParam("tom", tomtip);
            }
            if (cargo) {
                u.sql().add(", funcbo=:cbo, funcao=:nca, funcar=:car, mtvalter=:mtvalter ");
                u.setParam("cbo", carcbo);
                u.setParam("nca", h.field("tcenca1").asString());
                u.setParam("car", h.field("tcecar1").asInteger());
                // The history row has no previous mtvalter to go back to, so the worker's is set
                // to 0.
                u.setParam("mtvalter", 0);
            }
            if (salario) {
                u.sql().add(", nnivel=:nni, funsal=:sal, funniv=:niv, funtab=:tab, nfaixa=:nfa ");
                u.setParam("nni", h.field("tcenni1").asString());
                u.setParam("sal", h.field("tcesal1").asMoney());
                u.setParam("niv", h.field("tceniv1").asInteger());
                u.setParam("tab", h.field("tcetab1").asInteger());
                u.setParam("nfa", h.field("tcenfa1").asString());
            }
            // The condition closes the statement after the optional parts; without it the update
            // would reach every worker.
            u.sql().add("where empreg=:empreg and funemp=:emp and funcod=:cod");
            condicaodotrabalhador(u, t);
            u.exec();
        }
        // The row is deleted last, when its previous values have been passed to the later rows or
        // to the worker.
        Dataset d(conexao);
        d.setSql("delete from tce where tceseq=:seq");
        d.setParam("seq", tceseq);
        d.exec();
        return {};
    });
}
