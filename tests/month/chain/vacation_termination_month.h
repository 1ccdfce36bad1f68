#pragma once
#include "esocial/generation/event_builder_support.h"
#include "frame/data/money.h"
#include "tests/month/chain/office_month.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

// The office's month with a vacation and a dismissal in it, through the program's own routines: the
// vacation as the vacation form calculates it (its acquisition period typed in the worker registry's
// vacation tab first), the dismissal as the termination form calculates it officially, the month then
// calculated by "calcular todos", and the termination's S-2299 built by the program's builder from the
// non-periodic list. The tests and the benchmark call these steps on a MesDoEscritorio.

// The worker of `escritorio` who takes 15 days of vacation from 16/06/2025, and the one dismissed without
// cause on 20/06/2025 with 48 days of indemnified notice.
extern const QString trabalhadoremferias;
extern const QString trabalhadordesligado;
// The dismissed worker's FGTS balance as the bank's statement gives it, typed in the termination form.
Money saldofgtsdodesligado();

// The whole month: the competence opened, the employer registered, the workers admitted, their month's
// data made, the vacation and the dismissal calculated, then "calcular todos".
void montarcomferiaserescisao(MesDoEscritorio& m, const QList<Trabalhador>& trabalhadores);
// Its two halves: the competence opened, the employer registered, the workers admitted with their
// month's data; then the vacation and the dismissal calculated and "calcular todos" (what the office
// completes in its registries goes between them).
void admitirnomes(MesDoEscritorio& m, const QList<Trabalhador>& trabalhadores);
void lancarferiaserescisao(MesDoEscritorio& m);

// The acquisition period typed in the worker registry's vacation tab after its checks (with the
// enjoyment, when given); `baixado` closes it as enjoyed before the program kept the worker's vacations.
void registrarperiodoaquisitivo(MesDoEscritorio& m, const QString& nome, const QDate& inicio,
                                const QDate& iniciogozo = {}, const QDate& fimgozo = {}, bool baixado = false);
// The first enjoyment of the period calculated as the vacation form does it (F2 on the period, the
// dates typed, the payment date the form proposes, no 13th advance).
void calcularferiasdomes(MesDoEscritorio& m, const QString& nome, const QDate& inicioaquisitivo,
                         const QDate& iniciogozo, const QDate& fimgozo);
// The official termination of a dismissal without cause given and ending on `aviso` with the legal
// notice indemnified, as the termination form calculates it: the form's proposals, its checks, the
// monthly entries carried into the termination when it asks.
void dispensarsemjustacausa(MesDoEscritorio& m, const QString& nome, const QDate& aviso, Money saldofgts);
// The termination registered for eSocial (cres) from the worker's row as the termination left it.
void registrardesligamentoparaesocial(MesDoEscritorio& m, const QString& nome);
// "calcular todos" over the workers the calculation lists; the dismissed are not calculated again.
void calcularmescomdesligados(MesDoEscritorio& m);

// Read back: a worker's items of one kind of calculation of the month (3 the vacation, 4 the
// termination), by item code.
QMap<int, Money> itensdocalculo(MesDoEscritorio& m, const QString& nome, int tipo);
// Read back: the net pays of the month's payroll (item 9005 of kind 1) of the workers the month
// calculated, the dismissed left out.
QMap<QString, Money> liquidosdosativos(MesDoEscritorio& m);

// The vacation's notice and receipt as the vacation workbench prints them (F10 on the enjoyment of
// the acquisition period from `inicioaquisitivo`), their pages as text.
QString recibodeferias(MesDoEscritorio& m, const QString& nome, const QDate& inicioaquisitivo);
// The vacation calculation (kind 3) against its receipt: the net (9005) in the receipt's sentence
// "r$ <net> (<in words>)," and each earning and deduction printed.
QStringList conferirrecibodeferias(const QString& nome, const QMap<int, Money>& ferias, const QString& recibo);

// The dismissed worker's termination statement (TRCT) as the termination form prints it after an
// official run: its "VALOR RESC. LÍQUIDO" as its boxes hold it and its pages as the PDF reads.
struct TrctDoDesligado {
    Money liquido;
    QString caixaliquido;
    QString texto;
};
TrctDoDesligado trctdodesligado(MesDoEscritorio& m, const QString& nome);
// The termination's net (9005 of kind 4) against the TRCT's printed net and the bank file's credit of
// the worker (segment A).
QStringList conferirtrct(const QString& nome, Money liquido, const TrctDoDesligado& trct, const QStringList& banco);

// The termination's S-2299 as the non-periodic list gives its row and the builder builds it with the
// amounts paid, signed and validated against the eSocial schemas.
EventoMontado s2299dodesligado(MesDoEscritorio& m, const QString& nome);

// The S-2299's amounts against the termination: each `detVerbas` of `verbasResc` (codRubr, vrRubr)
// against the termination's item of that code, every item up to 9002 declared but the GRRF's values and
// the payment's record (4031 to 4045, 5014, 5026), the statement named as the termination's; each disagreement names the worker, the two documents and the two figures.
QStringList conferirs2299(const QString& nome, const QMap<int, Money>& rescisao, const QString& xml,
                          const QString& demonstrativo);
// The dismissed worker in SEFIP.RE: his record 30, and his record 32 with the movement of a dismissal
// without cause ("I1"), the last day worked and the FGTS indicator "S" (collected through the GRRF).
QStringList conferirsefipdodesligado(const QString& nome, const QDate& ultimodia, const QStringList& sefip);
// The termination's FGTS against the synthetic sheet's "G R R F" block: the deposits (9006) on the
// month's pay, the 13th, the notice and its 13th; the fine (4041 to 4045); the guide's total (5026).
QStringList conferirgrrf(const QString& nome, const QMap<int, Money>& rescisao, const QString& sintetica);
