#pragma once
// The events of the monthly registers, built from the rows the periodic list hands over: S-1250 (the
// rural production an establishment acquired), S-1260 (the rural production a rural establishment sold),
// S-1270 (non-port casual workers), S-1280 (complementary information) and S-1300 (the employer's union
// contribution). eSocial takes one event per employer, period and, for S-1250 and S-1260, establishment:
// the rows of that event make one row of the sending (one key), the first builds it from every live row
// of its register, the rest are the same event. The send state goes back to the register rows the event
// carried, by their keys as it was built, never to a row added after it (protocolo on the batch's
// receipt; enviado, recibo and envio once the event is answered with a receipt).
#include "esocial/generation/periodic_event_builders.h"

struct EventoDoJournal;

// Whether the code is one of the registers' events.
bool ecadastroperiodico(const QString& tabela);
// The current row of a register list (its columns as the lists give them): its key within the employer is
// "inscription/AAAA-MM", the establishment's inscription for S-1250 and S-1260, the employer's otherwise.
LinhaDeEvento linhadecadastroperiodico(const Dataset& eventos);
// The current row of any list of the periodic events form: a register's, or the remuneration's and
// payments' (linhaperiodica).
LinhaDeEvento linhadalistaperiodica(const Dataset& eventos);

// The builders (the periodic builders' signature; chave.cpf holds the inscription of the key).
EventoMontado montars1250(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave);
EventoMontado montars1260(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave);
EventoMontado montars1270(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave);
EventoMontado montars1280(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave);
EventoMontado montars1300(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                          const ChavePeriodica& chave);

// The send state of a register's event in its rows, inside the journal's one write; false for any other
// event.
bool gravarrecebimentodecadastro(Connection& c, const EventoDoJournal& e, const QString& protocolo);
bool gravaraceitedecadastro(Connection& c, const EventoDoJournal& e, const QString& protocolo,
                            const QString& recibo);
