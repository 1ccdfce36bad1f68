#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QSet>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class Connection;

// The employer's shifts (table tur) and the days of their monthly journey (table tme): statements,
// checks and writes, apart from the forms. The writes run inside the caller's WriteTransaction.

// The weekday prefixes of the time columns, Monday to Sunday ("tur" is Monday).
QStringList diasdoturno();
// The 28 time columns in the order the editor checks them: Monday to Sunday, each first entry, first
// exit, second entry, second exit (turman, turalm, turtde, tursda, terman, ...).
QStringList horariosdoturno();

// A shift as the editor writes it.
struct Turno {
    int turcod = 0; // 0: a new shift (GEN_TURNOS_ID)
    QString turnom;
    int turdin = 1;                 // 1..31
    QMap<QString, QString> horarios; // by column of horariosdoturno(), as typed ("08:00", "  :  ")
    Money turmen;                    // monthly divisor
    Money turpav;                    // "%Avulso"
    int turhmt = 0;                  // maximum daily hours
    int turflx = 0;
    int turtdi = 0;
};

// The editor's checks, in order: the name, each time (its blanks removed, put back into `horarios`),
// the pairs of each day, then the span of each day. The first failing check ends them; the span check
// of a day gives one refusal per failing pair, all on the day's first entry.
Refusals verificarturno(Turno& turno);
// The minutes from an entry to an exit read as crossing midnight when the exit is not later; -1 when
// either time is empty.
int minutosdopar(const QString& entrada, const QString& saida);
// Divisor not above 0 becomes 220, maximum daily hours below 1 become 10, no day 1.
void ajustarpadroes(Turno& turno);

// The list: the competence's active shifts of the employer (:emp, :mac).
QString sqlturnos();
// One shift of the competence (:emp, :tur, :mac).
QString sqlturno();
// Writes the shift as normal (turtip 0, turtat 0, turdsr 0); a new one takes its code from GEN_TURNOS_ID.
// A shift read before (`lido`, from camposgravadosturno()) gets only the fields typed differently (and
// the normal kind, DSR and extra times when they were not), and
// only over the row as read (RowChanged when another user changed or deleted it: nothing written).
const RecordFields& camposgravadosturno();
void gravarturno(Connection& conexao, int empregador, const QDate& competencia, const Turno& turno,
                 const LoadedRecord& lido = {});

// True when a worker of the employer in a condition up to 83 points to the shift.
bool turnocomfuncionarioativo(Connection& conexao, int empregador, int turno);
// Marks the competence's row of the shift deleted (ativo 9).
void excluirturno(Connection& conexao, int empregador, int turno, const QDate& competencia);

// The four buttons of the manual DSR dialog.
enum class AlcanceDsr { Selecionado, Todos, RevezamentoDaEmpresa, RevezamentoDeTodas };
// The update of the manual DSR for the button. The fourth reaches the rotation shifts of every
// employer the user may open: all for the supervisor, otherwise those of the establishments released
// to the user (:usu).
QString sqldsrmanual(AlcanceDsr alcance, bool supervisor);
// Sets turtat 1 and turdsr on the shifts the button reaches.
void gravardsrmanual(Connection& conexao, AlcanceDsr alcance, bool supervisor, int usuario, int empregador,
                     int turno, const QDate& competencia, Money percentual);

// "MONTAR ESCALA NORMAL": deletes the shift's days of the competence when it has any and marks the shift
// normal; the database then builds the days of its period from the weekday times.
void montarescalanormal(Connection& conexao, int empregador, int turno, const QDate& competencia);
// "EXCLUIR O PERÍODO MONTADO": deletes the shift's days of the competence.
void excluirperiodomontado(Connection& conexao, int empregador, int turno, const QDate& competencia);
// True when the shift has days in the competence.
bool turnotemdias(Connection& conexao, int empregador, int turno, const QDate& competencia);

// The condition of one date (statements 5 and 6): of the shift, or of every shift of the employer
// (turno 0).
void gravarcondicao(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& dia,
                    int condicao);
// The times and condition of one date (statements 7 and 8), of the shift or of every shift (turno 0).
// A time without blanks equal to ":" is written empty.
struct HorarioDoDia {
    QString man, alm, tde, sda;
    int sit = 0;
};
void gravarhorariododia(Connection& conexao, int empregador, int turno, const QDate& competencia,
                        const QDate& dia, const HorarioDoDia& horario);

// The shift's period from its first day, and the final period of the competence that the final-period
// dialogs propose: from the day after the period's end to the end of that month.
struct PeriodoDoTurno {
    QDate inicio, fim;           // the shift's period
    QDate minimo, maximo;        // the final period
};
PeriodoDoTurno periododoturno(const QDate& competencia, int turdin);
// The checks of "Gravar" / "&Excluir" of the final-period dialogs, in order; field "inicio" or "final".
Refusals verificarperiodofinal(const QDate& competencia, const PeriodoDoTurno& periodo, const QDate& inicio,
                               const QDate& fim);
// Creates the days from `inicio` to `fim` of the shift from its weekday times (criaturnoperiodo).
void inserirperiodo(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& inicio,
                    const QDate& fim);
// Deletes the days from `inicio` to `fim` of the shift, or of every shift of the employer (turno 0).
void excluirperiodo(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& inicio,
                    const QDate& fim);

// The first and last days the shift has in the competence (statement 9); invalid when it has none.
struct DiasPresentes {
    QDate minimo, maximo;
};
DiasPresentes diaspresentes(Connection& conexao, int empregador, int turno, const QDate& competencia);
// A missing date inserted as a normal day without times, by the current establishment.
void inserirdata(Connection& conexao, int empregador, int estabelecimento, int turno, const QDate& competencia,
                 const QDate& dia);
// Moves a day of the shift to another date.
void trocardata(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& dia,
                const QDate& nova);
// The kind of overtime of a rest day: 0 Sundays and holidays, 1 weekdays.
void gravarhoraextra(Connection& conexao, int empregador, int turno, const QDate& competencia, const QDate& dia,
                     int tipo);
// The checks of a date typed in the insert and move dialogs: empty, then outside minimo .. the end of
// the month of maximo (with the dialog's own message).
Refusals verificardatadodia(const QDate& dia, const DiasPresentes& dias, const QString& foradoperiodo);

// The national holidays from `inicio` to `fim`, as the database's one list (fn_feriadonacional) has them.
QSet<QDate> feriadosnacionais(Connection& conexao, const QDate& inicio, const QDate& fim);
