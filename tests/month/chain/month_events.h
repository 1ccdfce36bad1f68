#pragma once
// The month's eSocial events of the office, as its lists send them: the table events first (S-1000 to
// S-1080 in the initial list's order), the workers' admissions (S-2200, S-2300), the month's
// terminations (S-2299, S-2399), each worker's remuneration
// (S-1200) and payments (S-1210), then the closing of the period (S-1299). Every event is built by the
// program's builders, signed with the employer's certificate and validated by the component, sent as
// batches to the eSocial services the component is pointed at, and each answer written back by the
// sending. The read-backs give what was sent and what the payroll holds, in the same shape.
#include "esocial/generation/event_sending.h"
#include "frame/data/money.h"
#include "tests/month/chain/office_month.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class TVkteSocial;

// The codes of the initial list, in the order its buttons stand.
extern const QStringList tabelasdoesocial;

// The employer's eSocial settings saved as the settings form saves them (the certificate file, every
// group in restricted production, the password kept for the session) and applied to a new component
// that keeps its files under pasta. The component still needs the services' addresses (the test's fake
// server points it at itself).
std::unique_ptr<TVkteSocial> componentedomes(MesDoEscritorio& mes, const QString& pasta,
                                             const QString& certificado, const QByteArray& senha);

// What the office completes before its first eSocial month, through the registries' own routines:
// each worker's complementary data (his mother, address and birthplace, the nationality the tab
// proposes) and contract (FGTS option, weekly hours), the second and third tabs of his registry; and
// the eSocial nature of each pay item the month's payroll carries (the law's table of natures), by the
// pay-item registry's link to a nature. An item without one in the table is left unlinked.
void completarcadastros(MesDoEscritorio& mes);
void vincularnaturezas(MesDoEscritorio& mes);

// Each step sends every row its list holds, batch after batch as the list sends them, until the list has
// none left that could be sent; a batch not answered ends the month (std::runtime_error). Each gives the
// answers' lines of every batch and the messages of the rows that were not built.
QStringList enviartabelas(MesDoEscritorio& mes, TVkteSocial& componente);
QStringList enviaringressos(MesDoEscritorio& mes, TVkteSocial& componente);
// The terminations of the non-periodic list with the amounts paid ("Enviar os Valôres Pagos").
QStringList enviardesligamentos(MesDoEscritorio& mes, TVkteSocial& componente);
QStringList enviarremuneracoes(MesDoEscritorio& mes, TVkteSocial& componente);
// The payroll paid within the month, on its last day ("Dentro do Mês (Competência)"), in the payment
// calendar, and the payments sent.
void gravardiadopagamento(MesDoEscritorio& mes);
QStringList enviarpagamentos(MesDoEscritorio& mes, TVkteSocial& componente);
// The closing of the month with remunerations and payments and nothing else; a month already closed
// (its closing answered and not reopened) is left as it is.
QStringList enviarfechamento(MesDoEscritorio& mes, TVkteSocial& componente);
// The whole month on eSocial: the registries completed, then the six steps in order (enviareventos).
QStringList enviareventosdomes(MesDoEscritorio& mes, TVkteSocial& componente);
QStringList enviareventos(MesDoEscritorio& mes, TVkteSocial& componente);

// The rows one list still holds after its sending (the lists' own procedures): "S1010 230 ..." each.
QStringList restantesdalista(MesDoEscritorio& mes, const QString& codigo);

// Read back: one event of the journal as it was sent and answered.
struct EventoDoMes {
    QString tipo;    // "S1200"
    QString interno; // the row's key within the employer
    QString idevento;
    QString xml; // signed, as sent
    int cdresposta = 0;
    QString recibo;
};
QList<EventoDoMes> eventosdojornal(MesDoEscritorio& mes);
// The month's S-1200 (botao "evento1200") or S-1210 ("evento1210") of every worker of its list built,
// signed and validated by the builder but not sent (the builder's refusal ends the month).
QList<EventoDoMes> montarperiodicos(MesDoEscritorio& mes, TVkteSocial& componente, const QString& botao);

// A worker's items by statement of values ("1-<establishment>-<code>"), item code to amount.
using ItensDoDemonstrativo = QMap<int, Money>;
using ItensDoTrabalhador = QMap<QString, ItensDoDemonstrativo>;

// Read back: the month's payroll items (cal, monthly calculation) of each worker by name, those of the
// codes eSocial's pay-item table takes (up to 9002; the totals and bases above stay out) and not zero,
// under the statement S-1200 names them by.
QMap<QString, ItensDoTrabalhador> itensdafolha(MesDoEscritorio& mes);
// The same from the S-1200 events sent: each dmDev's itensRemun (codRubr, vrRubr), by the worker's name
// (from the statement's code); a statement of a code the month does not know goes under "?<ideDmDev>".
QMap<QString, ItensDoTrabalhador> itensdos1200(const MesDoEscritorio& mes, const QList<EventoDoMes>& eventos);
// The nets S-1210's detPgtoFl (vrLiq) pay for the month (perRef), by the worker's name: the payroll's,
// or a termination's paid in its place.
QMap<QString, Money> liquidosdos1210(const MesDoEscritorio& mes, const QList<EventoDoMes>& eventos);
// Read back: the receipts the rows of each event's registry keep once sent ("S1010" -> pay items'), as
// the sending wrote them from the answers.
QMap<QString, QStringList> recibosdosregistros(MesDoEscritorio& mes);
// The codes of the pay items whose S-1010 was answered with a receipt (the item's own row).
QList<int> rubricasdeclaradas(MesDoEscritorio& mes);

// Each item of the payroll against the remunerations', both ways, and each worker's net pay of the
// calculation against the payment S-1210 declares: one line per disagreement, naming the worker, the two
// documents and the two figures.
QStringList divergenciasdasremuneracoes(const QMap<QString, ItensDoTrabalhador>& folha,
                                        const QMap<QString, ItensDoTrabalhador>& s1200);
QStringList divergenciasdospagamentos(const QMap<QString, Money>& calculo, const QMap<QString, Money>& s1210);
