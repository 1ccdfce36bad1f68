#pragma once
#include "frame/report/dot_matrix_pages.h"
#include "frame/report/report_layout.h"
#include "reports/workers/worker_report_form.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class Connection;
class Dataset;

// "FOLHA DE PONTO": a sheet a month for each worker with a line for every day of his time-card period,
// in which entries and exits are written by hand; the shift's times may be printed in advance and, in
// the months of the shift's calendar, Sundays, rest days and holidays struck out.

// The shift of a worker for the sheet: the first day of the time-card period and the times of Monday to
// Thursday, Friday and Saturday ("hh:mm", an unfilled one blanks around the ":").
struct TurnoDaFolha {
    bool existe = false;
    int turdin = 0;
    QString turman, turalm, turtde, tursda;
    QString sexman, sexalm, sextde, sexsda;
    QString sabman, sabalm, sabtde, sabsda;
};

// One line of the sheet.
struct DiaDaFolha {
    QDate tmedia;
    QString tmeext; // the weekday: "Dom", "Seg", ... (or the calendar's "DOM", "SEG", ...)
    QString tmeman, tmealm, tmetde, tmesda;
    int tmesit = 0; // the calendar's situation: 1 rest day, 3 holiday
};

// The three schedule texts of a shift: Monday to Thursday, Friday, Saturday.
struct TextosDoHorario {
    QString semana, sexta, sabado;
};

// What the user chose.
struct OpcoesDaFolhaDePonto {
    QDate mes;               // the report month (its first day)
    QDate competencia;       // the current competence (its first day)
    bool horario = false;    // "IMPRIMIR": the shift's times in the day lines
    bool inutilizar = false; // "INUTILIZAR": Sundays, rest days and holidays struck (graphic layout)
    bool modificar = false;  // the day-group captions typed
    QString segundafeira, sextafeira, sabado;
    bool modificar2 = false; // the schedule texts typed
    QString segundafeira2, sextafeira2, sabado2;
};

// A time counts as empty when, its blanks removed, it is no more than ":".
bool horavazia(const QString& hora);
// The schedule texts of a shift: "entry/lunch exit", then " - return/exit" when the afternoon is filled;
// Friday and Saturday empty without a morning entry.
TextosDoHorario textosdohorario(const TurnoDaFolha& turno);
// The texts the sheet prints: the typed ones when `modificar2`, otherwise the shift's.
TextosDoHorario textosimpressos(const TurnoDaFolha& turno, const OpcoesDaFolhaDePonto& opcoes);

// The time-card period of a month: `turdin` 1 is the month itself; any other day d runs from day d of the
// month before to day d - 1 of the month. A day the month lacks (30 after February) is that month's last
// day. Invalid dates when `turdin` is 0 or less.
struct PeriodoDaFolha {
    QDate inicio, fim;
};
PeriodoDaFolha periododafolha(int turdin, const QDate& mes);
// The days of a month after the competence, built from the shift: no situation, the shift's times (Friday
// and Saturday their own, Sunday none) when `horario`. None without a shift or a period start.
QList<DiaDaFolha> diasdoturno(const TurnoDaFolha& turno, const QDate& mes, bool horario);
// The text that strikes a line: "D O M I N G O" for a rest day on a Sunday, "D E S C A N S O" for one on
// another day, "F E R I A D O" for a holiday, each six times; empty otherwise or without `inutilizar`.
QString marcadodia(const DiaDaFolha& dia, bool inutilizar);

// The worker list of a centre (by account prefix): employees, domestic workers, interns and teachers
// with `funafp` 1 admitted by the month's end; in a past month the shift and condition of that month's
// snapshot (condition neither 8 nor above 83), otherwise the registry's.
void abrirfuncionariosdafolha(Dataset& linhas, int empresa, const QDate& mes, const QDate& competencia,
                              const QString& pcccta);
// The shift row of the month: the competence's for a month after it, the month's own otherwise.
TurnoDaFolha lerturnodafolha(Connection& conexao, int empregador, int turno, const QDate& mes,
                             const QDate& competencia);
// The day lines of a worker: built from the shift after the competence, the shift's calendar `tme` of the
// month otherwise. Throws DatabaseError.
QList<DiaDaFolha> lerdiasdafolha(Connection& conexao, int empregador, int turno,
                                 const TurnoDaFolha& turnodomes, const OpcoesDaFolhaDePonto& opcoes);

// The establishment as the sheet's header prints it.
struct EmpresaDaFolha {
    QString empnom, empcgm, empins, empend, empnum, empbai, empcid, empnuf, empcep, empcnf;
    int emptip = -1;
};
EmpresaDaFolha lerempresadafolha(Connection& conexao, int empresa);

// What each worker a print covers brings: his shift and his days, by `funcod`.
struct FolhaDoFuncionario {
    TurnoDaFolha turno;
    QList<DiaDaFolha> dias;
};
using FolhasDosFuncionarios = QHash<QString, FolhaDoFuncionario>;
FolhasDosFuncionarios lerfolhasdosfuncionarios(Connection& conexao, int empregador,
                                               const QList<CentroImpresso>& centros,
                                               const OpcoesDaFolhaDePonto& opcoes);

// The graphic layout: the establishment's header on every page, each worker on a page of his own with his
// schedule, a bordered line a day, his signature and the legal note.
class Tffrtfpo : public ReportLayout {
public:
    Tffrtfpo(const EmpresaDaFolha& empresa, const QList<CentroImpresso>& centros,
             FolhasDosFuncionarios folhas, const OpcoesDaFolhaDePonto& opcoes);
    QString caption = "  FOLHA DE PONTO";
    QString mesextenso;
    QString title() const override { return "FOLHA DE PONTO"; }

private:
    OpcoesDaFolhaDePonto opcoes_;
};

// The page of the dot-matrix printer: 88 lines at 8 lines an inch.
inline constexpr FormularioMatricial formulariodafolhadeponto{88, 8};
// The sheet on the dot-matrix page: each worker from a new page with the header of lines 1 to 14, two
// lines a day from line 15, his signature four lines after the last day and the legal note on lines 85
// and 86.
ReportDocument folhadepontomatricial(const EmpresaDaFolha& empresa, const QList<CentroImpresso>& centros,
                                     const FolhasDosFuncionarios& folhas, const OpcoesDaFolhaDePonto& opcoes,
                                     const QString& mesextenso);

// The option form.
class Tfrelfpo : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelfpo(QWidget* parent = nullptr);
    ~Tfrelfpo() override;

    OpcoesDaFolhaDePonto opcoes() const;
    // Shows the dot-matrix pages (modally); tests read them instead.
    std::function<void(ReportDocument documento, QWidget* dono)> visualizarmatricial;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros,
                                                    bool somenteatual) override;
    const char* unidade() const override { return "urelfpo"; }
};
extern Tfrelfpo* frelfpo;
