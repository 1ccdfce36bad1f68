/*
 * Checks, reads and writes shifts (rows of tur, keyed by employer, code and competence) and their
 * dated days (rows of tme, keyed the same way plus the date). Every time column name is built from
 * the weekday prefixes and four suffixes, so checks, field list and SQL parameters all follow
 * horariosdoturno(). gravarturno() writes the times as it receives them, so verificarturno(),
 * which cleans them in place, has to run first. Where a day write accepts turno 0, the shift
 * clause is left out and the statement covers all the employer's shifts. Nothing is kept between
 * calls except the constant field list.
 */
#include "registries/auxiliary/shifts/shifts.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_writes.h"

namespace {

// Removes every space, inner ones included, so an untouched time mask "  :  " becomes ":" and "08:
// 0" becomes "08:0", which is then too short to count as a time.
QString semespacos(const QString& texto) {
    QString r = texto;
    r.remove(' ');
    return r;
}

// A time counts as empty both as no text and as the bare mask; "00:00" is a filled time, midnight.
bool vazio(const QString& horario) {
    const QString t = semespacos(horario);
    return t.isEmpty() || t == ":";
}

// "hh:mm" to minutes; -1 when it is no time.
int minutos(const QString& horario) {
    // Only the shape is tested here, five characters with ':' in the middle and two numbers; hours
    // and minutes out of range still convert. "07:30" gives 7 * 60 + 30 = 450. The range tests are
    // in verificarturno().
    const QString t = semespacos(horario);
    if (t.size() != 5 || t.at(2) != ':') return -1;
    bool h = false, m = false;
    const int horas = t.left(2).toInt(&h);
    const int mins = t.mid(3, 2).toInt(&m);
    return h && m ? horas * 60 + mins : -1;
}

const QString horariosincorretos = "Preencha os Horários de Entrada e Saída Corretamente";

} // namespace

QStringList diasdoturno() {
    return {"tur", "ter", "qua", "qui", "sex", "sab", "dom"};
}

// The names are prefix plus suffix, "tur" + "man" = "turman", and must equal the column names of
// tur, because they serve as column names, as parameter names and as keys of Turno::horarios.
QStringList horariosdoturno() {
    QStringList r;
    for (const QString& d : diasdoturno())
        for (const char* c : {"man", "alm", "tde", "sda"})
            r << d + QLatin1String(c);
    return r;
}

// Example: 22:00 to 05:00 is 1320 and 300; the exit is not later, so it becomes 1740 and the
// result is 420 minutes. Equal times count as a full day, 1440, not as zero. A time that minutos()
// cannot read gives -1 just as an empty one does.
int minutosdopar(const QString& entrada, const QString& saida) {
    const int e = minutos(entrada);
    int s = minutos(saida);
    if (e < 0 || s < 0) return -1;
    if (s <= e) s += 1440;
    return s - e;
}

Refusals verificarturno(Turno& turno) {
    if (turno.turnom.trimmed().isEmpty()) return {{"Informe a Descrição do Turno", "turnom"}};
    for (const QString& campo : horariosdoturno()) {
        const QString t = semespacos(turno.horarios.value(campo));
        // The cleaned time goes back into the shift before it is tested, so a refused shift has
        // already had its times changed up to and including the failing column.
        turno.horarios[campo] = t;
        // An empty time is no error at this stage: a day off has all four empty. Whether entry and
        // exit go together is settled in the next loop.
        if (t.isEmpty() || t == ":") continue;
        if (t.size() <= 4) return {{"Preencha o Horário Corretamente (EX: 08:00 - 12:00 - 00:00)", campo}};
        if (t.left(2).toInt() >= 24) return {{"Informe Hora Valida (Entre 00:00 e 23:59)", campo}};
        if (t.mid(3, 2).toInt() >= 60) return {{"Informe Minutos Validos (Entre 00 e 59)", campo}};
    }
    // Reads `horarios` through the reference, so from here on the checks see the cleaned times.
    const auto h = [&](const QString& d, const char* c) { return turno.horarios.value(d + QLatin1String(c)); };
    for (const QString& d : diasdoturno()) {
        const bool e1 = !vazio(h(d, "man")), s1 = !vazio(h(d, "alm"));
        const bool e2 = !vazio(h(d, "tde")), s2 = !vazio(h(d, "sda"));
        if (e1 != s1) return {{"Necessário o Preenchimento Correto de Entrada e Saída", d + "man"}};
        if (e2 != s2) return {{"Necessário o Preenchimento Correto de Entrada e Saída", d + "tde"}};
        // A day worked without an interval belongs in the first pair (man, alm) with the second
        // left empty; the second pair alone is refused.
        if (e2 && !e1)
            return {{"É Obrigatório o Preenchimento da Primeira Entrada e Saída Para Turno Sem Intervalo", d + "man"}};
    }
    // A pair is tested only when both its times are filled, and only as crossing midnight.
    const auto falha = [](const QString& de, const QString& ate) {
        // Forward spans pass whatever their length: 08:00 to 21:00 is not measured. Spans that
        // wrap are limited to 720 minutes: 20:00 to 08:00 is exactly 720 and passes, 19:00 to
        // 08:00 is 780 and fails. Equal times reach the test as 1440 and fail too.
        if (vazio(de) || vazio(ate) || minutos(ate) > minutos(de)) return false;
        return minutosdopar(de, ate) > 720;
    };
    for (const QString& d : diasdoturno()) {
        Refusals recusas;
        // The third pair is the interval between first exit and second entry. It catches times out
        // of order: an exit at 12:00 followed by an entry at 11:00 wraps to 1380 minutes and is
        // refused.
        for (const auto& [de, ate] : {std::pair{"man", "alm"}, std::pair{"tde", "sda"}, std::pair{"alm", "tde"}})
            if (falha(h(d, de), h(d, ate))) recusas.append({horariosincorretos, d + "man"});
        if (!recusas.isEmpty()) return recusas;
    }
    return {};
}

// Replaces values out of range without telling the user; values already in range stay as typed, so
// calling it twice changes nothing more.
void ajustarpadroes(Turno& turno) {
    if (turno.turdin < 1 || turno.turdin > 31) turno.turdin = 1;
    if (turno.turmen <= Money()) turno.turmen = Money::fromInt(220);
    if (turno.turhmt < 1) turno.turhmt = 10;
}

// The ativo=1 filter is what hides a shift that excluirturno() marked; the row itself stays in the
// table.
QString sqlturnos() {
    return "select * from tur where empreg=:emp and turmac=:mac and ativo=1 order by turcod ";
}

// Has no ativo filter, unlike the list, so a shift marked deleted can still be read by its code.
QString sqlturno() {
    return "select * from tur where empreg=:emp and turcod=:tur and turmac=:mac ";
}

const RecordFields& camposgravadosturno() {
    // Built once, on the first call, and shared by all later ones. A column has to be listed here
    // to take part in the comparison with the row read before, so a new editor field needs an
    // entry here, one in the update branch of gravarturno() and one in its insert.
    static const RecordFields campos = [] {
        RecordFields r{textField("turnom", "", 40), integerField("turdin", "", 2)};
        for (const QString& h : horariosdoturno())
            r << textField(h, "", 5);
        r << amountField("turmen", "") << amountField("turpav", "") << integerField("turhmt", "", 2)
          << integerField("turflx", "", 1) << integerField("turtdi", "", 1)
          // what a save always puts back as normal
          << integerField("turtip", "", 1) << integerField("turtat", "", 1) << amountField("turdsr", "");
        for (const char* c : {"turman1", "turman2", "turtde1", "turtde2"})
            r << textField(c, "", 5);
        return r;
    }();
    return campos;
}

void gravarturno(Connection& conexao, int empregador, const QDate& competencia, const Turno& t,
                 const LoadedRecord& lido) {
    // The field-by-field update needs both a code and the row as read. A new shift, or a known
    // code passed without `lido`, goes to the full statement below, which replaces all the listed
    // columns of a matching row with no comparison.
    if (t.turcod > 0 && !lido.isEmpty()) {
        RecordValues v;
        v.set("turnom", t.turnom.trimmed().toUpper());
        v.set("turdin", QString::number(t.turdin));
        for (const QString& h : horariosdoturno())
            v.set(h, t.horarios.value(h));
        v.setAmount("turmen", t.turmen);
        v.setAmount("turpav", t.turpav);
        v.set("turhmt", QString::number(t.turhmt));
        v.set("turflx", QString::number(t.turflx));
        v.set("turtdi", QString::number(t.turtdi));
        // Saving a shift puts it back to normal, which also undoes a manual DSR: gravardsrmanual()
        // sets turtat to 1 and a percentage in turdsr, and both return to 0 here.
        for (const char* c : {"turtip", "turtat", "turdsr"})
            v.set(c, "0");
        updateRecord(conexao, "tur", camposgravadosturno(), "empreg=:emp and turcod=:tur and turmac=:mac", lido, v,
                     [&](Dataset& q) {
                         q.setParam("emp", empregador);
                         q.setParam("tur", t.turcod);
                         q.setParam("mac", competencia);
                         for (const QString& h : horariosdoturno())
                             q.setParam(h, t.horarios.value(h)); // a time as typed, its blanks too
                     });
        return;
    }
    Dataset q(conexao);
    // Column list and value list match by position, so a column added to one needs its parameter
    // at the same place in the other. With code 0 the generator supplies turcod. The matching
    // clause includes turmac, so the same shift code has a separate row for each competence. The
    // ativo column is not listed, so an update of an existing row leaves it alone.
    q.sql()
        .add("update or insert into tur (empreg, turcod, turmac, turnom, turdin, ")
        .add("turman, turalm, turtde, tursda, ")
        .add("terman, teralm, tertde, tersda, ")
        .add("quaman, quaalm, quatde, quasda, ")
        .add("quiman, quialm, quitde, quisda, ")
        .add("sexman, sexalm, sextde, sexsda, ")
        .add("sabman, sabalm, sabtde, sabsda, ")
        .add("domman, domalm, domtde, domsda, ")
        .add("turdsr, turmen, turtip, turtat, turpav, ")
        .add("turman1, turman2, turtde1, turtde2, turhmt, turflx, turtdi) ")
        .add("values ")
        .add("(:empreg, case when :tur_cod = 0 then gen_id (GEN_TURNOS_ID, 1) else :tur_cod end, ")
        .add(":tur_mac, :tur_nom, :tur_din, ")
        .add(":tur_man, :tur_alm, :tur_tde, :tur_sda, ")
        .add(":ter_man, :ter_alm, :ter_tde, :ter_sda, ")
        .add(":qua_man, :qua_alm, :qua_tde, :qua_sda, ")
        .add(":qui_man, :qui_alm, :qui_tde, :qui_sda, ")
        .add(":sex_man, :sex_alm, :sex_tde, :sex_sda, ")
        .add(":sab_man, :sab_alm, :sab_tde, :sab_sda, ")
        .add(":dom_man, :dom_alm, :dom_tde, :dom_sda, ")
        .add(":tur_dsr, :tur_men, :tur_tip, :tur_tat, :tur_pav, ")
        .add(":tur_man1, :tur_man2, :tur_tde1, :tur_tde2, :tur_hmt, :tur_flx, :tur_tdi) ")
        .add("matching (empreg, turcod, turmac) ");
    q.setParam("empreg", empregador);
    q.setParam("tur_cod", t.turcod);
    q.setParam("tur_mac", competencia);
    q.setParam("tur_nom", t.turnom.trimmed().toUpper());
    q.setParam("tur_din", t.turdin);
    // Parameter names put an underscore after the three-letter day prefix: column "turman" feeds
    // :tur_man, "domsda" feeds :dom_sda. A prefix of another length would break this split.
    for (const QString& campo : horariosdoturno())
        q.setParam(campo.left(3) + "_" + campo.mid(3), t.horarios.value(campo));
    q.setParam("tur_dsr", Money());
    q.setParam("tur_men", t.turmen);
    q.setParam("tur_tip", 0);
    q.setParam("tur_tat", 0);
    q.setParam("tur_pav", t.turpav);
    for (const char* p : {"tur_man1", "tur_man2", "tur_tde1", "tur_tde2"})
        q.setParam(QLatin1String(p), QString(""));
    q.setParam("tur_hmt", t.turhmt);
    q.setParam("tur_flx", t.turflx);
    q.setParam("tur_tdi", t.turtdi);
    q.exec();
}

// The competence plays no part: a worker pointing to the shift code counts whichever month is
// open. The query stops at the first match, since only existence matters.
bool turnocomfuncionarioativo(Connection& conexao, int empregador, int turno) {
    return existelinha(conexao,
                       "select first 1 funtur from fun where empreg=:emp and funtur=:tur and funcon<=83 ",
                       {{"emp", empregador}, {"tur", turno}});
}

// A logical deletion limited to one competence: rows of the same shift in other months stay
// active, and its days in tme are not touched.
void excluirturno(Connection& conexao, int empregador, int turno, const QDate& competencia) {
    executar(conexao, "update tur set ativo=:ativo where empreg=:emp and turcod=:tur and turmac=:mac ",
             {{"ativo", 9}, {"emp", empregador}, {"tur", turno}, {"mac", competencia}});
}

// Each scope yields its own set of parameters, and gravardsrmanual() binds by the same conditions;
// change the two together. The two Revezamento scopes add turtip=1, so normal shifts keep their
// DSR.
QString sqldsrmanual(AlcanceDsr alcance, bool supervisor) {
    QString sql = "update tur set turtat=1, turdsr=:dsr ";
    switch (alcance) {
    case AlcanceDsr::Selecionado:
        return sql + "where empreg=:emp and turcod=:tur and turmac=:mac ";
    case AlcanceDsr::Todos:
        return sql + "where empreg=:emp and turmac=:mac ";
    case AlcanceDsr::RevezamentoDaEmpresa:
        return sql + "where empreg=:emp and turmac=:mac and turtip=1 ";
    case AlcanceDsr::RevezamentoDeTodas:
        // This scope has no employer clause: the competence and turtip=1 select the rows, and for
        // a user who is not supervisor the subquery narrows them to released employers.
        sql += "where turmac=:mac and turtip=1 ";
        if (!supervisor)
            sql += "and empreg in (select e.empreg from emp e join aem a on a.aememp=e.empcod where a.aemcod=:usu) ";
        return sql;
    }
    return sql;
}

void gravardsrmanual(Connection& conexao, AlcanceDsr alcance, bool supervisor, int usuario, int empregador,
                     int turno, const QDate& competencia, Money percentual) {
    Dataset q(conexao);
    q.setSql(sqldsrmanual(alcance, supervisor));
    q.setParam("dsr", percentual);
    q.setParam("mac", competencia);
    // Binds just what the chosen statement names: :emp is absent from the scope of all employers,
    // :tur appears for the selected shift alone, and :usu when the subquery was added.
    if (alcance != AlcanceDsr::RevezamentoDeTodas) q.setParam("emp", empregador);
    if (alcance == AlcanceDsr::Selecionado) q.setParam("tur", turno);
    if (alcance == AlcanceDsr::RevezamentoDeTodas && !supervisor) q.setParam("usu", usuario);
    q.exec();
}

bool turnotemdias(Connection& conexao, int empregador, int turno, const QDate& competencia) {
    return existelinha(conexao,
                       "select first 1 tmedia from tme where empreg=:emp and tmecod=:cod and tmemac=:mac ",
                       {{"emp", empregador}, {"cod", turno}, {"mac", competencia}});
}

void montarescalanormal(Connection& conexao, int empregador, int turno, const QDate& competencia) {
    Dataset q(conexao);
    // The days go first and the shift is updated last, because that update is what makes the
    // database build the days again. The update touches turtat and turtip but leaves the
    // percentage in turdsr as it was.
    if (turnotemdias(conexao, empregador, turno, competencia)) {
        q.setSql("delete from tme where empreg=:emp and tmecod=:cod and tmemac=:mac ");
        q.setParam("emp", empregador);
        q.setParam("cod", turno);
        q.setParam("mac", competencia);
        q.exec();
    }
    // The same Dataset runs a second statement, so the parameters of the delete are dropped before
    // the new text is set.
    q.clearParams();
    q.setSql("update tur set turtat=0, turtip=0 where empreg=:emp and turcod=:cod and turmac=:mac ");
    q.setParam("emp", empregador);
    q.setParam("cod", turno);
    q.setParam("mac", competencia);
    q.exec();
}

// Unlike montarescalanormal(), it leaves the row of tur alone, so the shift keeps its kind and DSR
// marks while its days disappear. With no days the delete matches nothing.
void excluirperiodomontado(Connection& conexao, int empregador, int turno, const QDate& competencia) {
    executar(conexao, "delete from TME where empreg=:emp and tmecod=:cod and tmemac=:mac ",
             {{"emp", empregador}, {"cod", turno}, {"mac", competencia}});
}

namespace {
// The month's shifts (one, or all when `turno` is 0) written again with `inicio`, an update that changes
// nothing, so that the database derives their values from the changed days.
void regravarturnos(Connection& conexao, const QString& inicio, int empregador, int turno, const QDate& competencia) {
    // `inicio` must already contain a where clause using :emp, since the remaining conditions are
    // appended with "and".
    Dataset t(conexao);
    t.sql().add(inicio);
    if (turno > 0) t.sql().add("and turcod=:tur ");
    t.sql().add("and turmac=:mac ");
    t.setParam("emp", empregador);
    if (turno > 0) t.setParam("tur", turno);
    t.setParam("mac", competencia);
    t.exec();
}
} // namespace

void gravarcondicao(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& dia,
                    int condicao) {
    Dataset q(conexao);
    q.sql().add("update tme set tmesit=:cnd where empreg=:emp ");
    if (turno > 0) q.sql().add("and tmecod=:tur ");
    q.sql().add("and tmemac=:mac and tmedia=:dia ");
    q.setParam("cnd", condicao);
    q.setParam("emp", empregador);
    if (turno > 0) q.setParam("tur", turno);
    q.setParam("mac", competencia);
    q.setParam("dia", dia);
    q.exec();
    // Has to follow the day's update: the database derives the shift's values from the days, so
    // running it earlier would use the old condition. It takes the same `turno`, so with 0 every
    // shift of the month is written again.
    regravarturnos(conexao, "update tur set empreg=:emp where empreg=:emp ", empregador, turno, competencia);
}

void gravarhorariododia(Connection& conexao, int empregador, int turno, const QDate& competencia,
                        const QDate& dia, const HorarioDoDia& h) {
    // An untouched mask is stored as empty text; a filled time is stored exactly as received,
    // spaces included, with no range check here.
    const auto texto = [](const QString& s) { return vazio(s) ? QString("") : s; };
    Dataset q(conexao);
    q.sql()
        .add("update tme set tmeman=:man, tmealm=:alm, tmetde=:tde, tmesda=:sda, tmesit=:sit ")
        .add("where empreg=:emp ");
    if (turno > 0) q.sql().add("and tmecod=:tme ");
    q.sql().add("and tmemac=:mac and tmedia=:dia ");
    q.setParam("man", texto(h.man));
    q.setParam("alm", texto(h.alm));
    q.setParam("tde", texto(h.tde));
    q.setParam("sda", texto(h.sda));
    q.setParam("sit", h.sit);
    q.setParam("emp", empregador);
    if (turno > 0) q.setParam("tme", turno);
    q.setParam("mac", competencia);
    q.setParam("dia", dia);
    q.exec();
    // Assigning turcod to itself still counts as an update of the row, which is what sets off the
    // recalculation after the new times are in place.
    regravarturnos(conexao, "update tur set turcod=turcod where empreg=:emp ", empregador, turno, competencia);
}

// For March 2024 with first day 21, the period is 21/02 to 20/03 and the final period 21/03 to
// 31/03. With first day 1 the period is the whole month and the final one is the following month.
// Days are added to the 1st instead of building a date, so first day 31 never gives an invalid
// date in a short month: it spills into the next, and consecutive periods still meet without gap
// or overlap.
PeriodoDoTurno periododoturno(const QDate& competencia, int turdin) {
    PeriodoDoTurno p;
    const QDate inicio(competencia.year(), competencia.month(), 1);
    if (turdin > 1) {
        p.inicio = inicio.addMonths(-1).addDays(turdin - 1);
        p.fim = inicio.addDays(turdin - 2);
    } else {
        p.inicio = inicio;
        p.fim = inicio.addMonths(1).addDays(-1);
    }
    p.minimo = p.fim.addDays(1);
    p.maximo = QDate(p.minimo.year(), p.minimo.month(), p.minimo.daysInMonth());
    return p;
}

Refusals verificarperiodofinal(const QDate& competencia, const PeriodoDoTurno& p, const QDate& inicio,
                               const QDate& fim) {
    const auto texto = [](const QDate& d) { return d.toString("dd/MM/yyyy"); };
    // `competencia` is compared directly as the lower limit, so it must be the first day of its
    // month.
    const QDate ultimo(competencia.year(), competencia.month(), competencia.daysInMonth());
    if (!inicio.isValid()) return {{"Informe a Data Inicial Corretamente", "inicio"}};
    if (!fim.isValid()) return {{"Informe a Data Final Corretamente", "final"}};
    if (inicio > fim) return {{"Informe o Período Corretamente", "inicio"}};
    if (inicio < competencia || inicio > ultimo)
        return {{"Informe Período Inicial Dentro do Mês e Ano em Cálculo", "inicio"}};
    if (fim < competencia || fim > ultimo) return {{"Informe Período Final Dentro do Mês e Ano em Cálculo", "final"}};
    // Together with the next check this leaves p.minimo as the sole accepted start; the user in
    // effect chooses just the end. When the shift starts on day 1, p.minimo lies in the following
    // month while the checks above require the competence's month, so no final period passes.
    if (inicio < p.minimo) return {{"Informe o Período Inicial Posterior a " + texto(p.minimo), "inicio"}};
    if (inicio > p.minimo) return {{"Período Inicial Somente Igual a " + texto(p.minimo), "inicio"}};
    if (fim < p.minimo || fim > p.maximo)
        return {{"Informe o Período Final Entre " + texto(p.minimo) + " e " + texto(p.maximo), "inicio"}};
    return {};
}

void inserirperiodo(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& inicio,
                    const QDate& fim) {
    Dataset t(conexao);
    t.setSql(sqlturno());
    t.setParam("emp", empregador);
    t.setParam("tur", turno);
    t.setParam("mac", competencia);
    t.open();
    // A shift that is not found ends the call silently: no day is created and no error is raised.
    if (t.isEmpty()) return;
    Dataset q(conexao);
    q.sql()
        .add("execute procedure criaturnoperiodo (:emp, :mac, :tur, :ini, :fin, ")
        .add(":turman, :turtde, :sexman, :sextde, :sabman, :sabtde, :turalm, :tursda, ")
        .add(":sexalm, :sexsda, :sabalm, :sabsda, :turman1, :turman2, :turtde1, :turtde2, ")
        .add(":terman, :teralm, :tertde, :tersda, ")
        .add(":quaman, :quaalm, :quatde, :quasda, ")
        .add(":quiman, :quialm, :quitde, :quisda, ")
        .add(":domman, :domalm, :domtde, :domsda) ");
    q.setParam("emp", empregador);
    q.setParam("mac", competencia);
    q.setParam("tur", turno);
    q.setParam("ini", inicio);
    q.setParam("fin", fim);
    // The procedure's parameters carry the column names, so the row just read is copied by name
    // and the argument order in the call does not matter here. The four extra times are not part
    // of horariosdoturno() and are added by hand.
    QStringList colunas = horariosdoturno();
    colunas << "turman1" << "turman2" << "turtde1" << "turtde2";
    for (const QString& c : colunas)
        q.setParam(c, t.field(c).asString());
    q.exec();
}

void excluirperiodo(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& inicio,
                    const QDate& fim) {
    Dataset q(conexao);
    q.sql().add("delete from tme where empreg=:emp ");
    if (turno > 0) q.sql().add("and tmecod=:tur ");
    // Both ends are included: 21/03 to 31/03 removes up to eleven days per shift.
    q.sql().add("and tmemac=:mac and tmedia>=:ini and tmedia<=:fin ");
    q.setParam("emp", empregador);
    if (turno > 0) q.setParam("tur", turno);
    q.setParam("mac", competencia);
    q.setParam("ini", inicio);
    q.setParam("fin", fim);
    q.exec();
}

QSet<QDate> feriadosnacionais(Connection& conexao, const QDate& inicio, const QDate& fim) {
    QSet<QDate> feriados;
    // An inverted range must stop here: the recursive query always yields its starting day, so it
    // would still test `inicio` even with `fim` earlier.
    if (!inicio.isValid() || !fim.isValid() || fim < inicio) return feriados;
    Dataset q(conexao);
    // Generates one row per day, starting at :ini and adding a day while the last is before :fin,
    // then keeps those the database function marks. From 01/03 to 03/03 it tests three days, the
    // last included.
    q.setSql("with recursive dias (dia) as (select cast(:ini as date) from rdb$database "
             "union all select dia + 1 from dias where dia < :fin) "
             "select dia from dias where fn_feriadonacional(dia) = 1");
    q.setParam("ini", inicio);
    q.setParam("fin", fim);
    q.open();
    for (q.first(); !q.eof(); q.next())
        feriados.insert(q.field("dia").asDate());
    return feriados;
}

// The aggregate returns one row even when no day matches, so the fields can be read without
// testing for an empty result; both are then null.
DiasPresentes diaspresentes(Connection& conexao, int empregador, int turno, const QDate& competencia) {
    Dataset q(conexao);
    q.sql()
        .add("select min (tmedia) as minimo, max (tmedia) as maximo from tme where empreg=:emp and ")
        .add("tmecod=:tur and tmemac=:mac ");
    q.setParam("emp", empregador);
    q.setParam("tur", turno);
    q.setParam("mac", competencia);
    q.open();
    return {q.field("minimo").asDate(), q.field("maximo").asDate()};
}

// The date is part of the matching key, so a date the shift already has is not duplicated: its
// times are emptied and its condition goes to 0. Callers wanting to keep an existing day must
// check first.
void inserirdata(Connection& conexao, int empregador, int estabelecimento, int turno, const QDate& competencia,
                 const QDate& dia) {
    Dataset q(conexao);
    q.sql()
        .add("update or insert into tme (empreg, tmeemp, tmecod, tmemac, tmedia, tmeman, tmealm, tmetde, ")
        .add("tmesda, tmesit) values (:emp, :c01, :c03, :c04, :c05, :c06, :c07, :c08, :c09, :c10) ")
        .add("matching (empreg, tmecod, tmemac, tmedia) ");
    q.setParam("emp", empregador);
    q.setParam("c01", estabelecimento);
    q.setParam("c03", turno);
    q.setParam("c04", competencia);
    q.setParam("c05", dia);
    for (const char* c : {"c06", "c07", "c08", "c09"})
        q.setParam(QLatin1String(c), QString(""));
    q.setParam("c10", 0);
    q.exec();
}

// Changes the date alone, so times, condition and overtime kind move with the day.
void trocardata(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& dia,
                const QDate& nova) {
    executar(conexao,
             "update tme set tmedia=:dta where empreg=:emp and tmecod=:tur and tmemac=:mac and tmedia=:dia ",
             {{"dta", nova}, {"emp", empregador}, {"tur", turno}, {"mac", competencia}, {"dia", dia}});
}

void gravarhoraextra(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& dia,
                     int tipo) {
    executar(conexao,
             "update tme set tmethe=:the where empreg=:emp and tmecod=:tur and tmemac=:mac and tmedia=:dia ",
             {{"the", tipo}, {"emp", empregador}, {"tur", turno}, {"mac", competencia}, {"dia", dia}});
}

Refusals verificardatadodia(const QDate& dia, const DiasPresentes& dias, const QString& foradoperiodo) {
    if (!dia.isValid()) return {{"Informe a Data Inicial Corretamente", "inicio"}};
    // The upper limit is stretched to the end of the last day's month: with days from 21/02 to
    // 20/03, any date from 21/02 to 31/03 is accepted. A shift without days has no range, and
    // every date is refused with the dialog's message.
    const QDate fim = dias.maximo.isValid() ? QDate(dias.maximo.year(), dias.maximo.month(), dias.maximo.daysInMonth())
                                            : QDate();
    if (!dias.minimo.isValid() || dia < dias.minimo || dia > fim) return {{foradoperiodo, "inicio"}};
    return {};
}
