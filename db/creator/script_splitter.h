#pragma once
#include <QString>
#include <QStringList>

// Splits a Firebird script into statements the way isql reads it: ";" ends a statement unless
// "SET TERM" chose another terminator; comments and quoted text never end one.
// "SET TERM" and "COMMIT" lines are consumed here, not returned.
QStringList splitSqlScript(const QString& script);
