/*
 * Keeps a worker's vacation periods, the rows of fer keyed by feremp, fercod and feripa, from form
 * fields to stored record. Typed values are completed and cleaned by ferias, judged by the
 * verificar functions, which return the first refusal or an empty list, and written by
 * gravarferias. The writing functions run no checks of their own, so the caller must make them
 * first. Changes to a period also mark the worker's month through marcarmes; only baixarperiodo
 * leaves that to a parameter. No transaction is opened here, so the caller decides whether the two
 * statements stand or fall together.
 */
#include "registries/workers/vacations/vacations.h"

#include "frame/app/shared_routines.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

#include <functional>

namespace {
// The order matters: gravarferias binds the item's position as the stored number, so "SIM" is 1
// and "COLETIVAS" is 1. Reordering or inserting items would change the meaning of rows already
// saved.
const QStringList naosim = {"NÃO", "SIM"};
const QStringList tipos = {"NORMAL", "COLETIVAS"};

// The worker's month to be recalculated.
void marcarmes(Connection& conexao, int empresa, int funcionario, const QDate& mes) {
    Dataset q(conexao);
    q.setSql(sqlrotinas::desmarcarprovento());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.exec();
}

// A statement on one period (:emp, :cod, :ipa), with the further parameters `mais` binds.
void noperiodo(Connection& conexao, const QString& sql, int empresa, int funcionario, const QDate& inicioperiodo,
               const std::function<void(Dataset&)>& mais = {}) {
    Dataset q(conexao);
    q.setSql(sql);
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("ipa", inicioperiodo);
    // The three key parameters are already bound at this point, so `mais` supplies only what its
    // own statement adds. An empty function tests false, which lets statements without further
    // parameters omit it.
    if (mais) mais(q);
    q.exec();
}

// The blank value depends on the name's prefix: allowances and list items become "0", while the
// other fields, the dates, become empty text. For example, ferab1 gets "0" and ferfg1 gets "". A
// new numeric field with another prefix would need adding to the test.
void esvaziar(RecordValues& v, const QStringList& campos) {
    for (const QString& c : campos)
        v.set(c, c.startsWith("ferab") || c.startsWith("ferdt") || c.startsWith("feref") ? "0" : "");
}
} // namespace

// The table is built once and shared. Besides describing the form, it decides what an update
// writes: gravarferias takes from it the fields that are not read-only, so unlocking a field here
// also makes it part of that update.
const RecordFields& camposferias() {
    static const RecordFields campos = {
        dateField("feripa", "Inicio"),
        dateField("ferfpa", "Final"),
        listField("fersta", "Status", {"PENDENTE", "GOZADA", "PERDIDA"}).locked(),
        // The period's absences as the vacation counts them from the payroll (never typed here).
        amountField("faltashoras", "Faltas Hs").locked().notStored(),
        amountField("faltasdias", "Faltas Dias").locked().notStored(),
        dateField("ferig1", "Inicio de Gozo"),
        dateField("ferfg1", "Término"),
        integerField("ferab1", "Abono", 2).formatted("00"),
        listField("ferdt1", "Adto. 13º ", naosim),
        listField("feref1", "Tipo de Férias", tipos),
        dateField("cfrpag1", "Data Pagamento").locked().notStored(),
        dateField("ferig2", "Inicio de Gozo"),
        dateField("ferfg2", "Término"),
        integerField("ferab2", "Abono", 2).formatted("00"),
        listField("ferdt2", "Adto. 13º ", naosim),
        listField("feref2", "Tipo de Férias", tipos),
        dateField("cfrpag2", "Data Pagamento").locked().notStored(),
    };
    return campos;
}

const QStringList& camposdoperiodo() {
    static const QStringList c = {"feripa", "ferfpa"};
    return c;
}

const QStringList& camposdosegundogozo() {
    static const QStringList c = {"ferig2", "ferfg2", "ferab2", "ferdt2", "feref2"};
    return c;
}

// Here :cod is the establishment (funemp) and :fun the worker, whereas in the other statements of
// this code :cod is the worker. Only an active registration is returned.
QString sqltrabalhadorferias() {
    return "select funnom, funadm, functa, funcon, resant, funsfe from fun where empreg=:emp and funemp=:cod "
           "and funcod=:fun and ativo=1 ";
}

// The absences are computed for the row's own period by calc_faltasdoperiodo, and the aliases must
// match the field names in camposferias. The newest period comes first.
QString sqlferias() {
    return "select f.*, "
           "(select horas from calc_faltasdoperiodo (f.feremp, f.fercod, f.feripa, f.ferfpa)) as faltashoras, "
           "(select dias from calc_faltasdoperiodo (f.feremp, f.fercod, f.feripa, f.ferfpa)) as faltasdias "
           "from fer f where f.feremp=:emp and f.fercod=:cod order by f.feripa desc";
}

// Stored 0 and 1 are their own list positions, and anything else shows as the third item,
// "PERDIDA". The stored 9 that marcarperdido writes therefore becomes item 2.
int itemdasituacao(int fersta) {
    return fersta == 0 ? 0 : fersta == 1 ? 1 : 2;
}

// The way back to the stored number: item 2 becomes 9, while 0 and 1 pass unchanged.
int situacaodoitem(int item) {
    return item == 2 ? 9 : item;
}

QDate fimdoperiodo(const QDate& inicio) {
    return fimdoprazo(inicio, 12);
}

// Both ends count, so the 1st to the 30th of a month is 29 + 1 = 30 days. Invalid dates would give
// 1 rather than 0, because daysTo returns 0 for them; the callers test validity first.
int diasdegozo(const QDate& inicio, const QDate& fim) {
    return int(inicio.daysTo(fim)) + 1;
}

// Works on a copy and fills the period's end only when none was typed. The second enjoyment
// depends on the first: without a valid ferig1 both are blanked, even if ferig2 was typed, and
// without ferig2 only the second is.
RecordValues ferias(const RecordValues& digitado) {
    RecordValues v = digitado;
    const QDate inicio = v.date("feripa");
    if (inicio.isValid() && !v.date("ferfpa").isValid()) v.set("ferfpa", fimdoperiodo(inicio).toString("dd/MM/yyyy"));
    if (!v.date("ferig1").isValid()) {
        esvaziar(v, {"ferfg1", "ferab1", "ferdt1", "feref1"});
        esvaziar(v, camposdosegundogozo());
    } else if (!v.date("ferig2").isValid()) {
        esvaziar(v, camposdosegundogozo());
    }
    // Blank or negative allowances become 0. The later checks test only an upper limit, and a
    // negative value would lower the 30-day sum.
    for (const char* c : {"ferab1", "ferab2"})
        if (v.integer(c) <= 0) v.set(c, "0");
    return v;
}

// The admission date itself and the last day of the competence's month are both accepted: in a
// competence of March, a start on 31 March passes and 1 April is refused. Without a valid
// admission date that comparison is skipped.
Refusals verificarinicio(const QDate& inicio, const QDate& funadm, const QDate& competencia) {
    if (!inicio.isValid()) return {{"Inicio do Periodo Aquisitivo - Preenchimento Obrigatório", "feripa"}};
    if (funadm.isValid() && inicio < funadm) return {{"Inicio de Período Inferior a Data de Admissão", "feripa"}};
    if (inicio > ultimodiadomes(competencia)) return {{"Inicio de Período Superior a Competência Atual", "feripa"}};
    return {};
}

// Exactly 30 is allowed: the 1st to the 20th with an allowance of 10 gives 20 + 10 = 30 and
// passes, while ending on the 21st gives 31 and is refused. With either date missing there is
// nothing to sum yet.
Refusals verificarprimeirogozo(const RecordValues& v) {
    const QDate ig1 = v.date("ferig1"), fg1 = v.date("ferfg1");
    if (ig1.isValid() && fg1.isValid() && diasdegozo(ig1, fg1) + v.integer("ferab1") > 30)
        return {{"Período de Gozo + Abono de Férias Excede a 30 (Trinta) Dias", "ferfg1"}};
    return {};
}

Refusals verificarsegundogozo(const RecordValues& v) {
    const QDate ig1 = v.date("ferig1"), fg1 = v.date("ferfg1");
    const QDate ig2 = v.date("ferig2"), fg2 = v.date("ferfg2");
    if (!ig2.isValid() || !fg2.isValid()) return {};
    // An incomplete first enjoyment counts as 0 days, but its allowance still enters the sum. With
    // 15 days, an allowance of 5 and a second enjoyment of 10 days, the total is 30 and passes.
    const int primeiro = ig1.isValid() && fg1.isValid() ? diasdegozo(ig1, fg1) : 0;
    if (primeiro + v.integer("ferab1") + diasdegozo(ig2, fg2) + v.integer("ferab2") > 30)
        return {{"Período de Gozo + Abono é Excedente de 30 (Trinta) Dias", "ferig2"}};
    return {};
}

// The whole-record check, stopping at the first failure; the order lets later tests rely on
// earlier ones. Requiring the start of the period to be filled is the work of verificarinicio.
Refusals verificarferias(const RecordValues& v, const QDate& funadm, const QDate& competencia) {
    const QDate ipa = v.date("feripa");
    if (ipa > ultimodiadomes(competencia))
        return {{"Informe Inicio de Período Aquisitivo Dentro do Período Máximo da Competência Atual\n\n"
                 "Para Períodos Superiores a Competência Atual, o Sistema Fará o Controle e a Criação\n\n"
                 "dos Períodos Automaticamente Quando for Efetuado o Fechamento da Competência.",
                 "feripa"}};
    if (funadm.isValid() && ipa < funadm)
        return {{"Informe Inicio de Período Igual ou Posterior a Data de Admissão", "feripa"}};
    const QDate ig1 = v.date("ferig1"), fg1 = v.date("ferfg1");
    if (ig1.isValid()) {
        if (ipa >= ig1) return {{"Informe o Inicio de Gozo Após o Inicio do Período Aquisitivo", "ferig1"}};
        if (!fg1.isValid()) return {{"Informe a Data Final das Férias", "ferfg1"}};
        // An end equal to the start is refused too, so the shortest enjoyment accepted is two days
        // as diasdegozo counts them.
        if (fg1 <= ig1) return {{"Informe Final das Férias Superior ao Inicio das Férias", "ferfg1"}};
    }
    if (v.integer("ferab1") > 10) return {{"Abono de Férias Não Pode Ser Superior a 10 (Dez) Dias", "ferab1"}};
    if (const Refusals r = verificarprimeirogozo(v); !r.isEmpty()) return r;
    const QDate ig2 = v.date("ferig2"), fg2 = v.date("ferfg2");
    if (ig2.isValid()) {
        // Must come before the comparison with fg1: once ig1 is known to be valid, the tests above
        // have already required a valid fg1. The second enjoyment may then start on the day after
        // fg1 at the earliest.
        if (!ig1.isValid()) return {{"Informe Sequencialmente do Primeiro Para o Segundo Período de Gozo", "ferig2"}};
        if (ig2 <= fg1)
            return {{"Informe a Data de Inicio do 2º Período Posterior ao Retorno do 1º Período", "ferig2"}};
        if (!fg2.isValid()) return {{"Informe a Data Final do 2º Período", "ferfg2"}};
        if (fg2 <= ig2) return {{"Informe Data Final do 2º Período Posterior a Data da Saida", "ferfg2"}};
    }
    if (v.integer("ferab2") > 10) return {{"O Abono de Férias Não Pode Ser Superior a 10 (Dez) Dias", "ferab2"}};
    if (ig2.isValid()) return verificarsegundogozo(v);
    return {};
}

void gravarferias(Connection& conexao, int empresa, int funcionario, const QString& functa, const QDate& mes,
                  const RecordValues& v, const LoadedRecord& lido) {
    // Only a row that was read and keeps its feripa takes this path, since the date is part of the
    // key the update searches by. A new period, or one whose start was changed, goes to the
    // statement further down.
    if (!lido.isEmpty() && lido.shown.date("feripa") == v.date("feripa")) {
        // The period as read: only what the user types (the status is the calculation's, the absences
        // the payroll's), written over the row as read.
        RecordFields digitaveis;
        for (const RecordField& f : camposferias())
            if (!f.readOnly) digitaveis << f;
        // functa is not a form field, so it goes in as an extra assignment with its parameter
        // bound beside the key.
        updateRecord(conexao, "fer", digitaveis, "feremp=:feremp and fercod=:fercod and feripa=:feripa", lido, v,
                     [&](Dataset& q) {
                         q.setParam("feremp", empresa);
                         q.setParam("fercod", funcionario);
                         q.setParam("feripa", v.date("feripa"));
                         q.setParam("functa", functa);
                     },
                     {"functa=:functa"});
        marcarmes(conexao, empresa, funcionario, mes);
        return;
    }
    Dataset q(conexao);
    // Firebird updates the row that has the same three key values, or inserts one if there is
    // none. On an update, columns not listed, such as baixam and perdaf, keep what they had.
    q.setSql("update or insert into fer ( "
             "feremp, fercod, feripa, ferfpa, ferig1, ferfg1, ferab1, ferdt1, feref1, ferig2, ferfg2, "
             "ferab2, ferdt2, feref2, functa, fersta) values (:emp, :cod, :ipa, :fpa, "
             ":ig1, :fg1, :ab1, :dt1, :ef1, :ig2, :fg2, :ab2, :dt2, :ef2, :cta, :sta) "
             "matching (feremp, fercod, feripa) ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("ipa", v.date("feripa"));
    q.setParam("fpa", v.date("ferfpa"));
    q.setParam("ig1", v.date("ferig1"));
    q.setParam("fg1", v.date("ferfg1"));
    q.setParam("ab1", v.integer("ferab1"));
    q.setParam("dt1", v.integer("ferdt1"));
    q.setParam("ef1", v.integer("feref1"));
    q.setParam("ig2", v.date("ferig2"));
    q.setParam("fg2", v.date("ferfg2"));
    q.setParam("ab2", v.integer("ferab2"));
    q.setParam("dt2", v.integer("ferdt2"));
    q.setParam("ef2", v.integer("feref2"));
    q.setParam("cta", functa);
    // Unlike the other lists, the status is not stored by position, so it is translated first.
    q.setParam("sta", situacaodoitem(v.integer("fersta")));
    q.exec();
    marcarmes(conexao, empresa, funcionario, mes);
}

// True when CAL has at least one matching row with calmac between the two dates, both included.
bool gozocalculado(Connection& conexao, int empresa, int funcionario, const QDate& inicio, const QDate& fim) {
    Dataset q(conexao);
    q.setSql("select * from CAL where calemp=:emp and calcod=:cod and calmac>=:ini and calmac<=:fin and calpro=9 "
             "and calesp=1 ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("ini", inicio);
    q.setParam("fin", fim);
    q.open();
    return !q.isEmpty();
}

// A gozo of 1 selects the first enjoyment and any other value the second. Only the start date is
// cleared; ferias reads a missing start as no enjoyment and blanks the fields that depend on it.
void limpargozo(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo, int gozo,
                const QString& functa, const QDate& mes) {
    noperiodo(conexao,
              gozo == 1 ? "update fer set ferig1=:ig1, functa=:cta where feremp=:emp and fercod=:cod and feripa=:ipa "
                        : "update fer set ferig2=:ig1, functa=:cta where feremp=:emp and fercod=:cod and feripa=:ipa ",
              empresa, funcionario, inicioperiodo, [&](Dataset& q) {
                  // Both statements name the parameter :ig1, even the one that sets ferig2, so one
                  // binding serves either choice.
                  q.setParam("ig1", QDate());
                  q.setParam("cta", functa);
              });
    marcarmes(conexao, empresa, funcionario, mes);
}

// Sets the status to 1, "GOZADA", along with baixam. With `marcar` false the month is left
// unmarked. A period that does not exist changes no row and raises no refusal.
void baixarperiodo(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo, bool marcar,
                   const QDate& mes) {
    noperiodo(conexao, "update fer set baixam=1, fersta=1 where feremp=:emp and fercod=:cod and feripa=:ipa", empresa,
              funcionario, inicioperiodo);
    if (marcar) marcarmes(conexao, empresa, funcionario, mes);
}

bool periodoexiste(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo) {
    Dataset q(conexao);
    q.setSql("select feremp from fer where feremp=:emp and fercod=:cod and feripa=:ini");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("ini", inicioperiodo);
    q.open();
    return !q.isEmpty();
}

// The month is marked even when the period does not exist and nothing was updated.
void marcarperdido(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo, const QDate& mes) {
    if (periodoexiste(conexao, empresa, funcionario, inicioperiodo))
        noperiodo(conexao, "update fer set fersta=:sta, perdaf=:pda where feremp=:emp and fercod=:cod and feripa=:ipa",
                  empresa, funcionario, inicioperiodo, [](Dataset& q) {
                      // 9 is the stored form of "PERDIDA", the same number situacaodoitem gives
                      // for item 2.
                      q.setParam("sta", 9);
                      q.setParam("pda", 1);
                  });
    marcarmes(conexao, empresa, funcionario, mes);
}

// Deletes the row whatever its status or enjoyments, so any condition on the deletion belongs to
// the caller. The month is marked afterwards even if no row matched.
void excluirperiodo(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo, const QDate& mes) {
    noperiodo(conexao, "delete from fer where feremp=:emp and fercod=:cod and feripa=:ipa ", empresa, funcionario,
              inicioperiodo);
    marcarmes(conexao, empresa, funcionario, mes);
}
