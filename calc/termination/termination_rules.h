#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

// The rules of the normal termination that need no window and no database: the dates the calculation
// form proposes, the legal notice, the months worked, the refusals of the undo and of the notice
// cancellation, and the lines of the unemployment-insurance data sheet.

// Causes of the termination (rescau, item index of the form's combo).
enum CausaDaRescisao {
    justacausa = 0,
    semjustacausa = 1,
    pedidojustacausa = 2,
    pedidodemissao = 3,
    aposentadoria = 4,
    falecimento = 5,
    vencimentodispensa = 6,
    vencimentopedido = 7,
    extincaodispensa = 8,
    extincaopedido = 9,
    culpareciproca = 10,
    avulsosuspenso = 11,
};

// Weekend rule of the payment date: a Sunday moves two days back while that stays after the last day
// worked (else the day after it); then a Saturday one day back while that stays after it (else two
// days after it).
QDate regrafimdesemana(QDate pagamento, QDate ultimodia);
// Competence rule: a payment date before the competence becomes the notice date.
QDate regracompetencia(QDate pagamento, QDate competencia, QDate aviso);

struct PropostaDeDatas {
    QDate ultimodia;  // resafa
    QDate pagamento;  // respag
};
// What the form proposes when the notice date or the cause is left, both rules applied: no notice days,
// the last day is the notice date and the payment 1 day later for an expired contract (causes 6, 7),
// 9 days otherwise; worked days, the last day is the notice date + the days and the payment the day
// after; indemnified days, the last day is the notice date and the payment 9 days later.
PropostaDeDatas proporaosairdoaviso(QDate aviso, int trabalhados, int indenizados, int causa,
                                    QDate competencia);

// The term a simulation proposes: 1 "Imprimir Quitação" when the admission is less than 365 days from
// the last day of the competence month, else 2 "Imprimir Homologação".
int termoproposto(QDate admissao, QDate competencia);

// The legal notice of causes 1 and 3 (30 days + 3 a year of service, the years counted on at most 240
// months): 0 when it is not asked (other causes, or a notice less than 12 months after the first day of
// the admission month).
int avisolegal(QDate admissao, QDate aviso, int causa);
// The question when the notice typed differs from the legal one ("33" and "63").
QString perguntaavisolegal(int informado, int legal);

// Months worked for the unemployment insurance: the month starts from the admission month to the month
// of the last day, both included, at most 36; a number typed above 0 wins.
int mesestrabalhados(QDate admissao, QDate ultimodia, int informado = 0);

// Refusal of the workbench's undo ("" when it may go on); ignorar is set when the worker was never
// calculated (nothing to say, nothing to do).
QString recusadodescalculo(int condicao, QDate mesdocalculo, QDate competencia, QDate aviso, bool* ignorar);

// Refusal of the notice cancellation's date ("" when the date is accepted).
QString recusadocancelamento(QDate cancelamento, QDate mesdocalculo, QDate ultimodia);

// Whether the FGTS termination guide is printed for the cause: not for causes 0, 2, 5 and 9, nor for
// 3 and 4 without resfpd.
bool imprimegrrf(int causa, int resfpd);

// The unemployment-insurance sheet.
namespace segurodesemprego {
// What the opening form hands to the sheet: the three last salaries as texts and the months worked.
struct ValoresDoSeguro {
    QString antepenultimo, penultimo, ultimo;
    int meses = 0;
};
// The values from the worker's stored salaries and dates (the workbench's way).
ValoresDoSeguro valoresdotrabalhador(Money antepenultimo, Money penultimo, Money ultimo, QDate admissao,
                                     QDate ultimodia, int mesesinformados = 0);
// A salary as the opening forms write it ("%10.2n").
QString textosalario(Money salario);
// The line of salary 0 (antepenultimate), 1 (penultimate) or 2 (last): the label alone for a zero
// salary, else the label, the month of the salary (two months apart by the day of the dismissal) and the
// salary text.
QString linhasalario(int qual, const QString& texto, QDate ultimodia);
QString linhafone(const QString& ddd, const QString& fone, const QString& celular);
QString escolaridade(const QString& codigo);
QString cep(const QString& texto);
QString pis(const QString& texto);
QString cpf(const QString& texto);
// "Uf: " and the state's code; an empty or unreadable number prints the label alone.
QString uf(const QString& numero);
} // namespace segurodesemprego
