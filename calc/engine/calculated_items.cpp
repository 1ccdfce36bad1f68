/*
 * Saves calculated payroll items and totals through stored procedures, and has the database value
 * the entries typed in dig. The plain and the period writer both end in gravar, which takes the
 * worker's attributes from the rows current in dm2, while gravarverba takes them from its
 * argument. For typed entries, the kind to read is settled where needed, the entries are opened in
 * dm2->dmensal, and calc_verbadigitada runs only if there are some. dm->sqlquery1 is shared
 * between several functions, so each closes it before changing its SQL and again when done;
 * dmensal stays open after the call.
 */
#include "calc/engine/calculated_items.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"

namespace sqlitens {
QString centrodecusto() { return "select pcccta, pccnom from PCC where pccemp=:emp and pcccod=:cod "; }

// The procedure's arguments are positional, so their order here must follow its declaration. The
// fourteenth is the literal 0, where gravarverba() passes 4; the other arguments are the same in
// both statements.
QString gravarcalculos() {
    return "execute procedure sp_gravarcalculos (:cal_emp, :cal_cod, :cal_mac, :cal_pro, \n"
           ":cal_esp, :cal_pcc, :cal_ref, :cal_sre, :cal_val, :cal_hrs, :cal_qtd, \n"
           ":cal_pct, :cal_tip, 0, :pro_emp, :pro_nom, :fun_per, :fun_vat, :fun_pin, \n"
           ":fun_mob, :fun_pen, :fun_pva, :fun_anu, :fun_bie, :fun_tri, :fun_qui, \n"
           ":fun_tfu, :fun_dms, :fun_pcc, :fun_cat, :emp_sim, :fun_con, :emp_pcc, \n"
           ":fun_sfa, :fun_irf, :res_cau, :res_fpd, :fun_apo, :fun_com, :fun_vem, \n"
           ":tom_tip, :fun_tcp, :fun_cta, :cen_tro, :fer_per, :fer_ipa) ";
}

QString gravarverba() {
    return "execute procedure sp_gravarcalculos (:cal_emp, :cal_cod, :cal_mac, :cal_pro, :cal_esp, :cal_pcc, "
           ":cal_ref, \n"
           ":cal_sre, :cal_val, :cal_hrs, :cal_qtd, :cal_pct, :cal_tip, 4, :pro_emp, :pro_nom, :fun_per, :fun_vat, \n"
           ":fun_pin, :fun_mob, :fun_pen, :fun_pva, :fun_anu, :fun_bie, :fun_tri, :fun_qui, :fun_tfu, :fun_dms, \n"
           ":fun_pcc, :fun_cat, :emp_sim, :fun_con, :emp_pcc, :fun_sfa, :fun_irf, :res_cau, :res_fpd, :fun_apo, \n"
           ":fun_com, :fun_vem, :tom_tip, :fun_tcp, :fun_cta, :cen_tro, :fer_per, :fer_ipa) ";
}

QString empresa() { return "select empsim, emppcc from emp where empcod=:cod "; }

QString gravartotais() {
    return "execute procedure sp_gravartotais (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fun_pcc, :cal_exc, \n"
           ":fun_cat, :fun_con, :fun_tfu, :tom_tip, :fun_cta, :cen_tro, :fer_per, :fer_ipa) ";
}

// With an item, only its entries are read; with item 0, every entry of the worker, month and kind
// whose percentage is above zero. The :pro parameter exists only in the first form, and
// abrirentradas() binds it under the same condition, so the two tests must change together.
QString digitados(int item) {
    return QString("select digemp, digmac, digcod, digesp, digpro, digpcc, digqtd, dighrs, digval, \n"
                   "digref, dignom, digpct, diginc, dignpc from dig where digemp=:emp and \n"
                   "digcod=:cod and digmac=:mac and digesp=:esp \n") +
           (item != 0 ? "and digpro=:pro \n" : "and digpct>0 \n") + "order by digpro ";
}

// Unlike digitados(), this always names :pro, which abrirentradas() leaves unbound for item 0, so
// it needs a real item number.
QString digitadosperiodo() {
    return "select digemp, digmac, digcod, digesp, digpro, digpcc, digqtd, dighrs, digval, \n"
           "digref, dignom, digpct, diginc, dignpc from dig where digemp=:emp and \n"
           "digcod=:cod and digmac=:mac and digpro=:pro and digesp=:esp order by digpro ";
}

// Only the presence of a row matters to the caller; the column selected is not read.
QString digitadocomplementar() {
    return "select digemp from dig where digemp=:emp and digcod=:cod and digmac=:mac \n"
           "and digpro=:pro and digesp=:esp ";
}

// Has the same parameter names as digitadocomplementar(), which lets especiedigitada() run one
// after the other and bind only the kind again.
QString digitadorescisao() {
    return "select digval from dig where digemp=:emp and digcod=:cod and \n"
           "digmac=:mac and digpro=:pro and digesp=:esp ";
}

QString verbadigitada() {
    return "select achou from calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :pro, :per, :ipa, :con, :cmp) ";
}

QString percentual() { return "select propct from pro where empreg=:emp and procod=:pro"; }
} // namespace sqlitens

namespace {
int inteiro(const Dataset& d, const char* coluna) { return int(d.field(coluna).asInteger()); }
Money valor(const Dataset& d, const char* coluna) { return d.field(coluna).asMoney(); }

// The worker of a complementary termination keeps his items at the competence.
QDate mesdoitem(const QDate& mes) {
    // The condition is read from the row current in dm2->funcionarios, not from a worker passed
    // in. With mes at May 2025 and the competence at June 2025, condition 95 gives June and other
    // conditions give May.
    return inteiro(dm2->funcionarios, "funcon") == 95 ? atual().competenciaatual : mes;
}

// Common writer behind gravarcalculo() and gravarcalculoperiodo(). The keys and amounts come from
// the arguments, but the worker's attributes come from the current rows of dm2->funcionarios and
// dm2->dados, so both must stand on the worker funcionario names before the call.
void gravar(int empresa, int funcionario, int periodo, const QDate& mes, const QDate& inicioperiodo, int item,
            int centro, const QString& referencia, const QString& sufixo, Money valordoitem, Money horas,
            Money quantidade, Money percentual, int especie, int tipo, int empresadaverba,
            const QString& nomedaverba) {
    Dataset& q = dm->sqlquery1;
    // Both stay empty when the current plan has no such centre, and the item is still written.
    // They are copied out because the same query object runs the procedure next.
    QString conta, nomecentro;
    q.close();
    q.setSql(sqlitens::centrodecusto());
    q.clearParams();
    q.setParam("emp", atual().planocentro);
    q.setParam("cod", centro);
    q.open();
    if (!q.isEmpty()) {
        conta = q.field("pcccta").asString();
        nomecentro = q.field("pccnom").asString();
    }
    q.close();
    const Dataset& f = dm2->funcionarios;
    const Dataset& d = dm2->dados;
    q.setSql(sqlitens::gravarcalculos());
    q.clearParams();
    q.setParam("cal_emp", empresa);
    q.setParam("cal_cod", funcionario);
    q.setParam("cal_mac", mes);
    q.setParam("cal_pro", item);
    q.setParam("cal_esp", especie);
    q.setParam("cal_pcc", centro);
    q.setParam("cal_ref", referencia);
    q.setParam("cal_sre", sufixo);
    q.setParam("cal_val", valordoitem);
    q.setParam("cal_hrs", horas);
    q.setParam("cal_qtd", quantidade);
    q.setParam("cal_pct", percentual);
    q.setParam("cal_tip", tipo);
    q.setParam("pro_emp", empresadaverba);
    q.setParam("pro_nom", nomedaverba);
    // The column name is the parameter name without its underscore: fun_per is read from funper.
    // These four are read as Money; the list after them is read as whole numbers, so a new
    // parameter must go into the list that fits its column.
    for (const char* c : {"fun_per", "fun_pin", "fun_pen", "fun_pva"})
        q.setParam(c, valor(f, QString(c).remove('_').toLatin1().constData()));
    for (const char* c : {"fun_vat", "fun_mob", "fun_anu", "fun_bie", "fun_tri", "fun_qui", "fun_tfu", "fun_dms",
                          "fun_pcc", "fun_cat", "fun_con", "res_cau", "res_fpd", "fun_apo", "fun_com", "fun_vem",
                          "fun_tcp"})
        q.setParam(c, inteiro(f, QString(c).remove('_').toLatin1().constData()));
    q.setParam("tom_tip", inteiro(f, "tomtip"));
    q.setParam("emp_sim", inteiro(dm->empresas, "empsim"));
    // The plan comes from the current values, the same one used above to find the centre, whereas
    // gravarverba() reads it from the emp row.
    q.setParam("emp_pcc", atual().planocentro);
    // These two belong to the month's data, in dm2->dados under the dme prefix, so the loops over
    // the worker's columns cannot fill them.
    q.setParam("fun_sfa", inteiro(d, "dmesfa"));
    q.setParam("fun_irf", inteiro(d, "dmeirf"));
    q.setParam("fun_cta", conta);
    q.setParam("cen_tro", nomecentro);
    q.setParam("fer_per", periodo);
    q.setParam("fer_ipa", inicioperiodo);
    q.exec();
    q.close();
}

// dm2->dmensal on a statement with the worker's keys; true when it found an entry.
bool abrirentradas(const QString& sql, int especie, int item, const QDate& mes) {
    // The dataset is shared and left open on the result, which calcularverbadigitada() then tests;
    // a later call replaces what it holds.
    Dataset& d = dm2->dmensal;
    d.close();
    d.setSql(sql);
    d.clearParams();
    d.setParam("emp", atual().empresaatual);
    d.setParam("cod", int(dm2->funcionarios.field("funcod").asInteger()));
    d.setParam("mac", mes);
    d.setParam("esp", especie);
    // Bound only for a nonzero item, matching the statement that digitados() builds.
    if (item != 0) d.setParam("pro", item);
    d.open();
    return !d.isEmpty();
}

// The database values the entries of the item: calc_verbadigitada writes them under the kind written (for
// one enjoyment period when its start is given), through sp_gravarcalculos with the worker's condition.
bool valorardigitados(int funcionario, int item, const QDate& mes, int especielida, int especiegravada,
                      int periodo = 0, const QDate& inicioperiodo = QDate()) {
    // A dataset of its own keeps the entries open in dm2->dmensal and the shared dm->sqlquery1
    // undisturbed.
    Dataset q(dm->zco);
    q.setSql(sqlitens::verbadigitada());
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.setParam("esp", especielida);
    q.setParam("grava", especiegravada);
    q.setParam("pro", item);
    // The period number is passed only along with a valid start date; otherwise it goes as null,
    // so that a period of 0 is not mistaken for a real one.
    q.setParam("per", inicioperiodo.isValid() ? QVariant(periodo) : QVariant());
    q.setParam("ipa", inicioperiodo);
    q.setParam("con", int(dm2->funcionarios.field("funcon").asInteger()));
    q.setParam("cmp", atual().competenciaatual);
    // The procedure is called through a select, so opening the query is what runs it and does the
    // writing, not just a lookup.
    q.open();
    return !q.isEmpty() && q.field("achou").asInteger() == 1;
}
} // namespace

// An item outside any enjoyment period is written with period 0 and the month itself as the
// period's start. Both dates use the month after mesdoitem(), so for condition 95 they move to the
// competence together.
void gravarcalculo(int empresa, int funcionario, int item, const QDate& mes, int centro, const QString& referencia,
                   const QString& sufixo, Money valor, Money horas, Money quantidade, Money percentual, int especie,
                   int tipo, int empresadaverba, const QString& nomedaverba) {
    const QDate m = mesdoitem(mes);
    gravar(empresa, funcionario, 0, m, m, item, centro, referencia, sufixo, valor, horas, quantidade, percentual,
           especie, tipo, empresadaverba, nomedaverba);
}

void gravarcalculoperiodo(int empresa, int funcionario, int periodo, const QDate& mes, const QDate& inicioperiodo,
                          int item, int centro, const QString& referencia, const QString& sufixo, Money valor,
                          Money horas, Money quantidade, Money percentual, int especie, int tipo,
                          int empresadaverba, const QString& nomedaverba) {
    // Only the month goes through mesdoitem(); the period's start is passed on as given, since it
    // identifies the period.
    gravar(empresa, funcionario, periodo, mesdoitem(mes), inicioperiodo, item, centro, referencia, sufixo, valor,
           horas, quantidade, percentual, especie, tipo, empresadaverba, nomedaverba);
}

// Writes an item for a worker whose attributes the caller supplies in t, so it does not depend on
// the rows current in dm2. The month is used as given, without the change that mesdoitem() makes
// for condition 95.
void gravarverba(int empresa, int funcionario, int item, const QDate& mes, int centro, const QString& referencia,
                 const QString& sufixo, Money valor, Money horas, Money quantidade, Money percentual, int especie,
                 int tipo, int empresadaverba, const QString& nomedaverba, const ValoresDoTrabalhador& t) {
    Dataset& q = dm->sqlquery1;
    q.close();
    q.setSql(sqlitens::empresa());
    q.clearParams();
    // The lookup uses the current establishment, not the empresa argument, which only goes into
    // cal_emp.
    q.setParam("cod", atual().empresaatual);
    q.open();
    // Copied before the query is closed and reused for the procedure; a missing establishment
    // gives 0 for both.
    const int sim = q.isEmpty() ? 0 : int(q.field("empsim").asInteger());
    const int pcc = q.isEmpty() ? 0 : int(q.field("emppcc").asInteger());
    q.close();
    q.setSql(sqlitens::gravarverba());
    q.clearParams();
    q.setParam("cal_emp", empresa);
    q.setParam("cal_cod", funcionario);
    q.setParam("cal_mac", mes);
    q.setParam("cal_pro", item);
    q.setParam("cal_esp", especie);
    q.setParam("cal_pcc", centro);
    // The reference goes with its suffix already attached, and the suffix also goes alone in
    // cal_sre: "30" and "d" are sent as "30d" and "d". gravar() sends the reference without it.
    q.setParam("cal_ref", referencia + sufixo);
    q.setParam("cal_sre", sufixo);
    q.setParam("cal_val", valor);
    q.setParam("cal_hrs", horas);
    q.setParam("cal_qtd", quantidade);
    q.setParam("cal_pct", percentual);
    q.setParam("cal_tip", tipo);
    q.setParam("pro_emp", empresadaverba);
    q.setParam("pro_nom", nomedaverba);
    q.setParam("fun_per", t.fun_per);
    q.setParam("fun_vat", t.fun_vat);
    q.setParam("fun_pin", t.fun_pin);
    q.setParam("fun_mob", t.fun_mob);
    q.setParam("fun_pen", t.fun_pen);
    q.setParam("fun_pva", t.fun_pva);
    q.setParam("fun_anu", t.fun_anu);
    q.setParam("fun_bie", t.fun_bie);
    q.setParam("fun_tri", t.fun_tri);
    q.setParam("fun_qui", t.fun_qui);
    q.setParam("fun_tfu", t.fun_tfu);
    q.setParam("fun_dms", t.fun_dms);
    q.setParam("fun_pcc", t.fun_pcc);
    q.setParam("fun_cat", t.fun_cat);
    q.setParam("emp_sim", sim);
    q.setParam("fun_con", t.fun_con);
    q.setParam("emp_pcc", pcc);
    q.setParam("fun_sfa", t.fun_sfa);
    q.setParam("fun_irf", t.fun_irf);
    q.setParam("res_cau", t.res_cau);
    q.setParam("res_fpd", t.res_fpd);
    q.setParam("fun_apo", t.fun_apo);
    q.setParam("fun_com", t.fun_com);
    q.setParam("fun_vem", t.fun_vem);
    q.setParam("tom_tip", t.tom_tip);
    q.setParam("fun_tcp", t.fun_tcp);
    q.setParam("fun_cta", t.fun_cta);
    q.setParam("cen_tro", t.cen_tro);
    // Period 0 starting at the month, the same convention gravarcalculo() uses for items outside a
    // period.
    q.setParam("fer_per", 0);
    q.setParam("fer_ipa", mes);
    q.exec();
    q.close();
}

// Has the database record the totals of one kind for a worker of the current establishment. The
// condition, type, account and centre name come from the arguments, not from dm2, and the category
// is always sent as 0.
void gravarbases(int especie, int funcionario, int centro, const QDate& mes, int cal_exc, int condicao,
                 int tipotrabalhador, const QString& conta, const QString& nomecentro, int tipotomador, int periodo,
                 const QDate& inicioperiodo) {
    Dataset q(dm->zco);
    q.setSql(sqlitens::gravartotais());
    q.setParam("cal_emp", atual().empresaatual);
    q.setParam("cal_cod", funcionario);
    q.setParam("cal_mac", mes);
    q.setParam("cal_esp", especie);
    q.setParam("fun_pcc", centro);
    q.setParam("cal_exc", cal_exc);
    q.setParam("fun_cat", 0);
    q.setParam("fun_con", condicao);
    q.setParam("fun_tfu", tipotrabalhador);
    q.setParam("tom_tip", tipotomador);
    q.setParam("fun_cta", conta);
    q.setParam("cen_tro", nomecentro);
    q.setParam("fer_per", periodo);
    q.setParam("fer_ipa", inicioperiodo);
    q.exec();
}

// The result is not returned: callers look at dm2->dmensal, which stays open on the entries found,
// or empty.
void abrirdigitados(int especie, int item, const QDate& mes) {
    abrirentradas(sqlitens::digitados(item), especie, item, mes);
}

// Decides under which kind a worker of condition 95 has the item typed; for other conditions
// especie is left as the caller set it. An entry under kind 7 wins. Failing that, kind 4 is chosen
// only if its entry has a value of zero, and otherwise the result is 0. So an entry under 4 worth
// 0.00 gives 4, while one worth 150.00, or no entry, gives 0.
void especiedigitada(int empresa, int funcionario, int item, const QDate& mes, int& especie) {
    if (dm2->funcionarios.field("funcon").asInteger() != 95) return;
    Dataset q(dm->zco);
    q.setSql(sqlitens::digitadocomplementar());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.setParam("pro", item);
    q.setParam("esp", 7);
    q.open();
    if (!q.isEmpty()) {
        especie = 7;
        return;
    }
    // Only the kind is bound again; the establishment, worker, month and item set for the first
    // statement must survive the change of SQL.
    q.setSql(sqlitens::digitadorescisao());
    q.setParam("esp", 4);
    q.open();
    // The value is examined in the first row only, and the emptiness test must come first, as
    // there is no field to read without a row.
    especie = !q.isEmpty() && q.field("digval").asMoney().isZero() ? 4 : 0;
}

// The kind read may be changed by especiedigitada(), but the kind written stays as asked. Returns
// false without calling the database procedure when nothing was typed; otherwise the answer is the
// procedure's own. The empresa argument serves only to choose the kind, as the entries are opened
// and valued for the current establishment.
bool calcularverbadigitada(int empresa, int funcionario, int item, const QDate& mes, int /*centro*/,
                           int especielida, int especiegravada) {
    int especie = especielida;
    especiedigitada(empresa, funcionario, item, mes, especie);
    abrirdigitados(especie, item, mes);
    if (dm2->dmensal.isEmpty()) return false;
    return valorardigitados(funcionario, item, mes, especie, especiegravada);
}

// The period version reads exactly the kind it is given, with no change for condition 95.
bool calcularverbadigitadaperiodo(int /*empresa*/, int funcionario, int item, const QDate& mes,
                                  const QDate& inicioperiodo, int /*centro*/, int especielida, int especiegravada,
                                  int periodo) {
    if (!abrirentradas(sqlitens::digitadosperiodo(), especielida, item, mes)) return false;
    // A missing start falls back to the month, because valorardigitados() would drop the period
    // number along with an invalid date.
    return valorardigitados(funcionario, item, mes, especielida, especiegravada, periodo,
                            inicioperiodo.isValid() ? inicioperiodo : mes);
}

void percentualdaverba(int item, Money& percentual) {
    // Cleared first, so an item that is not found leaves zero rather than the caller's earlier
    // value.
    percentual = Money();
    Dataset& q = dm->sqlquery1;
    q.close();
    q.setSql(sqlitens::percentual());
    q.clearParams();
    q.setParam("emp", atual().empregadoratual);
    q.setParam("pro", item);
    q.open();
    // Kept in a variable because the query is closed before the message is shown, and its rows can
    // no longer be tested then.
    const bool achou = !q.isEmpty();
    if (achou) percentual = q.field("propct").asMoney();
    q.close();
    if (!achou) mensagem("Cálculos", "Verba " + numerocomzeros(4, 0, item) + " -> Não Localizada");
}
