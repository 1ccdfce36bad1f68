#pragma once
#include "frame/data/connection.h"

#include <QList>
#include <QString>
#include <QVariant>

class QSqlError;

// A named value of the statement that failed, so that a message can name the field it went to.
struct ValorEnviado {
    QString campo;
    QVariant valor;
};

// The message for a row that another workstation holds (past the connection's wait) or changed since
// this transaction began: nothing was written.
inline constexpr const char* kRegistroEmUso = "Registro Em Uso Por Outro Usuário ou Alterado Desde a Leitura, "
                                              "Nada Foi Gravado: Recarregue e Tente Novamente";

// The Portuguese message for an error text of the server or the driver: a key already taken (with the
// registration it protects, or the table and the values), a row another workstation holds or changed,
// a text too long or with a character the database cannot keep (naming the field among `valores` when
// one fits), a database file that cannot be opened. A text it does not know (a procedure's own
// exception, ...) comes back as it is.
QString mensagemdobanco(const QString& servidor, const QList<ValorEnviado>& valores = {});

// The server's text of a driver error (the driver's own when the server gave none).
QString textodoservidor(const QSqlError& erro);

// The error to throw for a failed statement or transaction: the Portuguese message, the server's text
// kept beside it.
DatabaseError erronobanco(const QSqlError& erro, const QList<ValorEnviado>& valores = {});
