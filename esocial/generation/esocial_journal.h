#pragma once
// The journal of the eSocial sendings (tables loteesocial and loteevento): every batch with its
// events is kept "a enviar" before it leaves, so that a sending cut short (the program ended, the
// connection lost) sends the same signed events, with the same Ids, again, and a batch with a protocol
// is queried instead of sent twice. The answers reach the send state the lists read in the same write.
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;
class TRetConsultaLote;

namespace estadolote {
inline const QString aenviar = QStringLiteral("a enviar");
inline const QString enviado = QStringLiteral("enviado");
inline const QString processado = QStringLiteral("processado");
inline const QString recusado = QStringLiteral("recusado");
} // namespace estadolote

// One event of a batch, as journalled.
struct EventoDoJournal {
    QString idevento;
    QString tipo;     // "S1020"
    QString tabela;   // the registry table it was built from ("elot")
    int emprega = 0;
    QString interno;  // the registry row's key within the employer
    QString chave;    // its whole key, for the tables that interno alone does not name; the register rows
                      // a monthly register's event carried
    int sequencia = 0; // the queue row (esocial), 0 for a row never sent
    QString operacao; // "I", "A", "E"
    QString xmlassinado;
    QString alertas;
    int cdresposta = 0; // 0 before an answer
    QString recibo;
    QString ocorrencias;
};

struct LoteDoJournal {
    int lote = 0;
    int empreg = 0;
    int grupo = 0;
    int ambiente = 2; // 1 production, 2 restricted production
    QString estado;
    QString protocolo;
    QList<EventoDoJournal> eventos;
};

// The key of a period control event's row (s1295, s1298, s1299) within the employer: "AAAA-MM/n", the
// month and the kind of period (0 monthly, 1 annual).
struct PeriodoDoEvento {
    QDate mes;
    int indapuracao = 0;
};
QString chavedoperiodo(const QDate& mes, int indapuracao);
PeriodoDoEvento periododachave(const QString& interno);

// Keeps a new batch and its events "a enviar", in one write; gives its number.
int gravarloteaenviar(Connection& c, int empreg, int grupo, int ambiente, const QList<EventoDoJournal>& eventos);
// The batch that left without its answer: the oldest "a enviar" or "enviado" of the employer, group and
// environment, with its events.
std::optional<LoteDoJournal> lotependente(Connection& c, int empreg, int grupo, int ambiente);
std::optional<LoteDoJournal> lerlote(Connection& c, int lote);
// The batch of the newest event built from the registry row (kind and keys), when it has no answer.
std::optional<LoteDoJournal> lotedalinha(Connection& c, const QString& tipo, int emprega, const QString& interno);
// The XML of the batch sent (kept before it is posted).
void gravarxmllote(Connection& c, int lote, const QString& xml);
// The receipt of the batch: with a protocol it is "enviado" and its events' rows carry the protocol
// (they stay listed until each event's answer); without one the batch was refused ("recusado") and its
// events stay unsent, the answer kept.
void gravarrecebimento(Connection& c, int lote, int cdresposta, const QString& descresposta,
                       const QString& protocolo, const QString& retorno);
// The processing answer: each event's cdResposta, receipt and occurrences; an event answered with a
// receipt (201, 202, or a duplicate with the receipt returned) marks its registry row and queue row
// sent with the protocol and receipt. One write. A batch still processing (101) changes nothing but
// its answer. Gives whether the batch is processed.
bool gravarprocessamento(Connection& c, int lote, const TRetConsultaLote& retorno, const QString& xmlretorno);

// The inclusion validity ("AAAA-MM") the registry row was last sent with, from its journalled events;
// empty when none was answered with a receipt.
QString validadeenviada(Connection& c, const QString& tipo, int emprega, const QString& interno);

// The texts kept for an event's occurrences, one line each: "codigo - descricao (localizacao)".
QString textodasocorrencias(const TRetConsultaLote& retorno, const QString& idevento);
