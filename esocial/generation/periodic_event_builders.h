#pragma once
// The periodic events built from the rows of their list: the remuneration of a worker's month (S-1200)
// from the items its monthly calculation stored, the payments of the month (S-1210) with the payment
// dates of the calendar, and the exclusion (S-3000) of one of them already sent, by its receipt. A row
// names the worker by the employer, the CPF and the competence; each builder reads the rest from the
// database. Plain C++, signed and validated by the component.
#include "esocial/generation/event_builder_support.h"

#include <QDate>

// The key of a periodic row within the employer, as the journal keeps it: "CPF/AAAA-MM".
QString chaveperiodica(const QString& cpf, const QDate& competencia);
struct ChavePeriodica {
    QString cpf;
    QDate competencia; // the first day of the month; invalid when the key is none
};
ChavePeriodica lerchaveperiodica(const QString& interno);

// The current row of a periodic list (its columns: tabela, emprega, funcpf, funmac, descricao, evento,
// recibo, cnpj). A row of an exclusion list (evento 2) is the operation "E" of the event it excludes.
LinhaDeEvento linhaperiodica(const Dataset& eventos);

// The group of a batch of the list's rows: an exclusion goes in the non-periodic events' group (2), as
// eSocial takes S-3000; the rest in the periodic events' group (3).
int grupodaslinhasperiodicas(bool exclusao);

// Whether the code has a builder.
bool temmontadorperiodico(const QString& tabela);
// Builds the row's event (its exclusion for operation "E"). A worker without the calculation the event
// carries, an event already sent, a record without its lotation or category, a code without builder and
// an event refused by its schema give their message in erro.
EventoMontado montareventoperiodico(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha);
