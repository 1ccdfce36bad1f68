/*
 * Runs each pay-item rule as a stored procedure and lets the calculation sequence start the rules
 * by name. The small routines choose a procedure and its extra arguments; executarregra adds the
 * company, worker, condition and competence from the current values and executes it, so the
 * calculation itself happens in the database. RotinasDoEngine maps the name and shape letter of a
 * sequence step to one of these routines. dm2->funcionarios must stand on the right worker before
 * any call, and no transaction is started or committed here.
 */
#include "calc/engine/item_routines.h"

#include "calc/engine/calculated_items.h"
#include "calc/engine/sequence_dispatcher.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"

#include <functional>
#include <map>

namespace sqlregras {
// The procedure receives its arguments by position, so the extras must come out in the order it
// declares them between :grava and :per. With the single extra dias the list reads :emp, :cod,
// :mac, :esp, :grava, :dias, :per, :ipa, :con, :cmp. Names are pasted into the text and must be
// fixed in the code; values are bound separately.
QString chamada(const QString& procedimento, const ArgumentosDaRegra& extras) {
    QString sql = "execute procedure " + procedimento + " (:emp, :cod, :mac, :esp, :grava";
    for (const auto& [nome, valor] : extras)
        sql += ", :" + nome;
    return sql + ", :per, :ipa, :con, :cmp) ";
}
} // namespace sqlregras

// k is the kind read (:esp) and g the kind written (:grava); they may differ, so swapping them
// would read one payroll and write over another.
void executarregra(const QString& procedimento, int k, int g, const QDate& m, const ArgumentosDaRegra& extras,
                   int periodo, const QDate& inicioperiodo) {
    Dataset q(dm->zco);
    q.setSql(sqlregras::chamada(procedimento, extras));
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", int(dm2->funcionarios.field("funcod").asInteger()));
    q.setParam("mac", m);
    q.setParam("esp", k);
    q.setParam("grava", g);
    // An extra must not reuse a fixed name such as mac or per, because both would then share one
    // parameter.
    for (const auto& [nome, valor] : extras)
        q.setParam(nome, valor);
    // The period number counts only together with a valid start date; without one it goes as null,
    // not as 0, whatever number was passed.
    q.setParam("per", inicioperiodo.isValid() ? QVariant(periodo) : QVariant());
    q.setParam("ipa", inicioperiodo);
    q.setParam("con", int(dm2->funcionarios.field("funcon").asInteger()));
    q.setParam("cmp", atual().competenciaatual);
    q.exec();
}

namespace {
// Stores the amount in the QVariant as a Money, with no detour through a double.
QVariant quantia(Money v) { return QVariant::fromValue(v); }

// A rule of shape (k, g, period, m, period start): in a vacation (kind 3) it writes and reads one
// enjoyment period; otherwise every period of the month.
void regradoperiodo(const char* procedimento, int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo) {
    if (k == 3)
        executarregra(procedimento, k, g, m, {}, periodo, inicioperiodo);
    else
        executarregra(procedimento, k, g, m);
}
} // namespace

// The last day worked is accepted but not passed on; only the five day counts reach calc_salario,
// in the order listed.
void calcularsalario(int k, int g, const QDate& m, const QDate& /*ultimodiatrabalhado*/, Money diastrabalhados,
                     Money diasdeferias, Money diasafastado, Money afastamentodomes, Money diasmaternidade) {
    executarregra("calc_salario", k, g, m,
                  {{"diastrabalhados", quantia(diastrabalhados)},
                   {"diasdeferias", quantia(diasdeferias)},
                   {"diasafastado", quantia(diasafastado)},
                   {"afastamentodomes", quantia(afastamentodomes)},
                   {"diasmaternidade", quantia(diasmaternidade)}});
}

void calcularcontribuicaosindical(int k, int g, const QDate& m) { executarregra("calc_contribuicaosindical", k, g, m); }
void calcularmensalidadesindical(int k, int g, const QDate& m) { executarregra("calc_mensalidadesindical", k, g, m); }
void calcularreversaosalarial(int k, int g, const QDate& m) { executarregra("calc_reversaosalarial", k, g, m); }
void calcularconfederativa(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo) {
    regradoperiodo("calc_confederativa", k, g, periodo, m, inicioperiodo);
}

// Company, item and worker are ignored: executarregra takes the company and worker from the
// current values, and no item goes to the procedure. Mind the order of the last arguments, where g
// follows m, unlike in the other routines.
void calcularverbapercentual(int /*empresa*/, int /*item*/, int /*funcionario*/, int k, const QDate& m, int g) {
    executarregra("calc_verbapercentual", k, g, m);
}
void calcularverbaadicional(int k, int g, const QDate& m) { executarregra("calc_verbaadicional", k, g, m); }
void calcularinsalubridade(int k, int g, const QDate& m, Money dias) {
    executarregra("calc_insalubridade", k, g, m, {{"dias", quantia(dias)}});
}
void calcularadicionalnoturno(int k, int g, const QDate& m, Money dias) {
    executarregra("calc_adicionalnoturno", k, g, m, {{"dias", quantia(dias)}});
}
// The item travels as :pro, so one procedure serves whichever overtime item the sequence names.
void calcularhorasextras(int k, int g, int item, const QDate& m) {
    executarregra("calc_horasextras", k, g, m, {{"pro", item}});
}
// Read by calculardsr only for kind 4. It is a global that keeps its value between calls, so it
// must be set before each worker's termination runs, or the previous worker's percentage is sent.
Money percentualdsrdarescisao;

void calculardsr(int k, int g, const QDate& m) {
    // Zero leaves the month's percentage; the database's own termination reads the stored one instead.
    executarregra("calc_dsrcompercentual", k, g, m, {{"pct", quantia(k == 4 ? percentualdsrdarescisao : Money())}});
}
void calcularpericulosidade(int k, int g, const QDate& m) { executarregra("calc_periculosidade", k, g, m); }
void calcularhoraatividade(int k, int g, const QDate& m) { executarregra("calc_horaatividade", k, g, m); }

// This routine and the next three share calc_tempodeservico and differ only in the item number, 14
// to 17.
void calcularanuenio(int k, int g, const QDate& m) { executarregra("calc_tempodeservico", k, g, m, {{"item", 14}}); }
void calcularbienio(int k, int g, const QDate& m) { executarregra("calc_tempodeservico", k, g, m, {{"item", 15}}); }
void calculartrienio(int k, int g, const QDate& m) { executarregra("calc_tempodeservico", k, g, m, {{"item", 16}}); }
void calcularquinquenio(int k, int g, const QDate& m) {
    executarregra("calc_tempodeservico", k, g, m, {{"item", 17}});
}
void calcularcomissoes(int k, int g, const QDate& m) { executarregra("calc_comissoes", k, g, m); }
void calculardiarias(int k, int g, const QDate& m) { executarregra("calc_diarias", k, g, m); }

void calcularinss(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo) {
    regradoperiodo("calc_inss", k, g, periodo, m, inicioperiodo);
}
void calcularinssdecimo(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo) {
    regradoperiodo("calc_inssdecimo", k, g, periodo, m, inicioperiodo);
}

// Has no period parameter, so even in kind 3 it runs without an enjoyment period, unlike
// calcularirfferias.
void calcularirf(int k, int g, const QDate& m) { executarregra("calc_irf", k, g, m); }
void calcularirfdecimo(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo) {
    regradoperiodo("calc_irfdecimo", k, g, periodo, m, inicioperiodo);
}
void calcularirfferias(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo) {
    regradoperiodo("calc_irfferias", k, g, periodo, m, inicioperiodo);
}
void calcularirfferiasindenizadas(int k, int g, const QDate& m) {
    executarregra("calc_irfferiasindenizadas", k, g, m);
}

void calcularpensao(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo) {
    regradoperiodo("calc_pensao", k, g, periodo, m, inicioperiodo);
}

// The days are unused, but the parameter must stay: formaB holds pointers of one signature, and
// this routine is listed there.
void calcularsalariofamilia(int k, int g, const QDate& m, Money /*dias*/) {
    // The last day of a termination is the procedure's own reading of the worker (resafa).
    executarregra("calc_salariofamilia", k, g, m, {{"afa", QVariant()}});
}

void calcularrefeicoes(int k, int g, const QDate& m, Money dias) {
    executarregra("calc_refeicoes", k, g, m, {{"dias", quantia(dias)}});
}
// Shares calc_cestaoucafe with calcularcafedamanha; the value of desconto, 5029 here and 5030
// there, tells the procedure which of the two to work out.
void calcularcestabasica(int k, int g, const QDate& m, Money dias) {
    executarregra("calc_cestaoucafe", k, g, m, {{"dias", quantia(dias)}, {"desconto", 5029}});
}
void calcularcafedamanha(int k, int g, const QDate& m, Money dias) {
    executarregra("calc_cestaoucafe", k, g, m, {{"dias", quantia(dias)}, {"desconto", 5030}});
}
// The days are again accepted only to fit the signature of formaB.
void calcularvaletransporte(int k, int g, const QDate& m, Money /*dias*/) {
    executarregra("calc_valetransporte", k, g, m);
}
// calc_beneficio serves this routine and calcularsegurodevida; :pro selects the benefit, 5034 or
// 5040.
void calcularassistenciamedica(int k, int g, const QDate& m) {
    executarregra("calc_beneficio", k, g, m, {{"pro", 5034}});
}
void calcularsegurodevida(int k, int g, const QDate& m) { executarregra("calc_beneficio", k, g, m, {{"pro", 5040}}); }

void calcularcpmf(int k, int g, const QDate& m) { executarregra("calc_cpmf", k, g, m); }

void calcularoutraverba(int item, int k, int g, const QDate& m) {
    executarregra("calc_outraverba", k, g, m, {{"pro", item}});
}

namespace {
// The sequence's routines run by name, in the shapes the code table gives them.
class RotinasDoEngine : public RotinasDaSequencia {
public:
    // The letter in ch.forma decides which arguments a routine gets; ch.rotina is looked up only
    // for A, B and C. A letter without a case does nothing and reports nothing. Most shapes take
    // the worker from dm2->funcionarios while V uses fun_cod, so both must mean the same worker.
    void executar(const ChamadaDaSequencia& ch, int k, int g, int fun_cod, const QDate& m,
                  const DiasDaSequencia& d) override {
        using A = void (*)(int, int, const QDate&);
        using B = void (*)(int, int, const QDate&, Money);
        using C = void (*)(int, int, int, const QDate&, const QDate&);
        // The maps are built once, on the first call. A name must be in the map of its own letter,
        // because at() throws std::out_of_range otherwise: calcularinss under A fails, as it is
        // listed only in formaC. A new routine goes into the map that matches its signature.
        static const std::map<QString, A> formaA = {
            {"calcularcontribuicaosindical", calcularcontribuicaosindical},
            {"calcularmensalidadesindical", calcularmensalidadesindical},
            {"calcularreversaosalarial", calcularreversaosalarial},
            {"calcularverbaadicional", calcularverbaadicional},
            {"calcularanuenio", calcularanuenio},
            {"calcularbienio", calcularbienio},
            {"calculartrienio", calculartrienio},
            {"calcularquinquenio", calcularquinquenio},
            {"calcularcomissoes", calcularcomissoes},
            {"calculardiarias", calculardiarias},
            {"calculardsr", calculardsr},
            {"calcularpericulosidade", calcularpericulosidade},
            {"calcularirf", calcularirf},
            {"calcularirfferiasindenizadas", calcularirfferiasindenizadas},
            {"calcularhoraatividade", calcularhoraatividade},
            {"calcularassistenciamedica", calcularassistenciamedica},
            {"calcularsegurodevida", calcularsegurodevida},
            {"calcularcpmf", calcularcpmf}};
        static const std::map<QString, B> formaB = {{"calcularinsalubridade", calcularinsalubridade},
                                                    {"calcularadicionalnoturno", calcularadicionalnoturno},
                                                    {"calcularsalariofamilia", calcularsalariofamilia},
                                                    {"calcularrefeicoes", calcularrefeicoes},
                                                    {"calcularcestabasica", calcularcestabasica},
                                                    {"calcularcafedamanha", calcularcafedamanha},
                                                    {"calcularvaletransporte", calcularvaletransporte}};
        static const std::map<QString, C> formaC = {{"calcularconfederativa", calcularconfederativa},
                                                    {"calcularinss", calcularinss},
                                                    {"calcularinssdecimo", calcularinssdecimo},
                                                    {"calcularirfdecimo", calcularirfdecimo},
                                                    {"calcularirfferias", calcularirfferias},
                                                    {"calcularpensao", calcularpensao}};
        switch (ch.forma) {
        case 'A': formaA.at(ch.rotina)(k, g, m); break;
        case 'B': formaB.at(ch.rotina)(k, g, m, ch.dias); break;
        // The sequence step carries no enjoyment period, so 0 and m fill those places. All the
        // routines in formaC go through regradoperiodo, which drops both for kinds other than 3.
        case 'C': formaC.at(ch.rotina)(k, g, 0, m, m); break;
        case 'D': calcularhorasextras(k, g, ch.item, m); break;
        // The only shape that uses the day counts in d; B takes its single count from ch.dias.
        case 'E':
            calcularsalario(k, g, m, d.ultimodiatrabalhado, d.diastrabalhados, d.diasdeferias, d.diasafastado,
                            d.afastamentodomes, d.diasmaternidade);
            break;
        case 'F': calcularoutraverba(ch.item, k, g, m); break;
        // Reads entries of kind k and writes them under g, with funpcc as the cost centre. The
        // returned flag is dropped, so when no entry is found no other rule runs in its place.
        case 'V':
            calcularverbadigitada(atual().empresaatual, fun_cod, ch.item, m,
                                  int(dm2->funcionarios.field("funpcc").asInteger()), k, g);
            break;
        // The 0 stands in the item's place, which calcularverbapercentual ignores.
        case 'P': calcularverbapercentual(atual().empresaatual, 0, fun_cod, k, m, g); break;
        }
    }
};
} // namespace

RotinasDaSequencia& rotinasdoengine() {
    // One instance, created on the first call and kept until the program ends; callers get a
    // reference and must not delete it. The class has no fields, so it carries nothing over from
    // one worker to the next.
    static RotinasDoEngine rotinas;
    return rotinas;
}
