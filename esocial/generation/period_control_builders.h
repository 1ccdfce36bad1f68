#pragma once
// The period control events of the closing, reopening and contingency screens: the screen's choices are
// kept in the period's row (s1299, s1298, s1295: the live row not yet sent, or a new one), its event is
// built from that row and the employer's record (the inscription and the contact, the person
// responsible), and it goes as a batch of periodic events (group 3) through the events' sending, which
// writes `enviado`, `protocolo` and `recibo` back to the row.
#include "esocial/generation/event_sending.h"

#include <QDate>

// The period of a screen: the employer, the competence and the kind of period (0 monthly, 1 annual).
struct PeriodoDeControle {
    int empreg = 0;
    QDate mes;
    int indapuracao = 0;
};

// The six boxes of the closing (whether the period holds each kind of periodic event) and whether the
// competence is sent as the first without movement.
struct IndicadoresDoFechamento {
    bool evtremun = false, evtpgtos = false, evtaqprod = false, evtcomprod = false, evtcontratavnp = false,
         evtinfocomplper = false;
    bool compsemmovto = false;
};

// perApur: "AAAA-MM" for a month, "AAAA" for the annual period.
QString periododeapuracao(const QDate& mes, int indapuracao);

// The period's row as the sending names it ("S1299", "S1298", "S1295").
LinhaDeEvento linhadoperiodo(const QString& tabela, const PeriodoDeControle& periodo);

// The event of the period's live unsent row, with the employer's inscription and contact. A row or an
// employer that is gone, a closing of a period closed and not reopened since (its closing answered with a
// receipt, no reopening answered after it) and an event refused by its schema give their message in erro.
EventoMontado montareventodoperiodo(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha);

// Keep the screen's choices in the period's row and send its event (a batch of the group left without
// its answer is settled first, as every sending does). A closing of a period still closed sends nothing
// and keeps no row: the sending says so.
RelatoDoEnvio enviarfechamento(Connection& c, TVkteSocial& componente, const PeriodoDeControle& periodo,
                               const IndicadoresDoFechamento& indicadores);
RelatoDoEnvio enviarreabertura(Connection& c, TVkteSocial& componente, const PeriodoDeControle& periodo);
RelatoDoEnvio enviarcontingencia(Connection& c, TVkteSocial& componente, const PeriodoDeControle& periodo);

// "Gerar Consulta do Status": the batch the period's event went in, queried; status says so when none
// awaits its answer.
RelatoDoEnvio consultarperiodo(Connection& c, TVkteSocial& componente, const QString& tabela,
                               const PeriodoDeControle& periodo);
