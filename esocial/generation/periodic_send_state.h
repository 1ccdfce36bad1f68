#pragma once
// The send state of the periodic events, in the records the periodic list reads (e1200, e1202, e1210,
// one row per employer, CPF and competence, written when the event is first sent): the protocol on the
// receipt of its batch, enviado 1 with the receipt once the event is answered with one; for the
// exclusion of one of them (operation "E") the exclusion's protocol in protocoloexc and, once it is
// answered with a receipt, the record deleted (ativo 9), so that the list offers the event again.
// Called by the journal inside its one write.
#include <QString>

class Connection;
struct EventoDoJournal;

// The record table of a periodic event code ("S1200" e1200), empty for any other code.
QString tabeladoestadoperiodico(const QString& tipo);
// Whether the event is a periodic one (and so written here).
bool gravarrecebimentoperiodico(Connection& c, const EventoDoJournal& e, const QString& protocolo);
bool gravaraceiteperiodico(Connection& c, const EventoDoJournal& e, const QString& protocolo,
                           const QString& recibo);
