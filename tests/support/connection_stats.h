#pragma once
#include <QString>
#include <QVariant>

class Connection;

// What the connection's own statements have done to the tables so far, from Firebird's monitoring tables:
// the sum of `counters` (an expression over mon$record_stats r, e.g. "r.mon$record_updates") for the tables
// that `tables` selects (a condition over t.mon$table_name, with ? for `value`). The read ends the
// connection's read transaction before and after, so that it sees the statistics as they are now.
qint64 connectionRecordStats(Connection& connection, const QString& counters, const QString& tables,
                             const QVariant& value = {});
