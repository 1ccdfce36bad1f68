/*
 * Sums record counters for the current attachment only, so the work of other connections stays out
 * of the result.
 */
#include "tests/support/connection_stats.h"

#include "frame/data/connection.h"

#include <QSqlQuery>

qint64 connectionRecordStats(Connection& connection, const QString& counters, const QString& tables,
                             const QVariant& value) {
    connection.endRead();
    connection.ensureTransaction();
    QSqlQuery q(connection.database());
    // No matching table gives 0 through coalesce, while -1 means the query failed.
    q.prepare(QString("select coalesce (sum (%1), 0) "
                      "from mon$table_stats t join mon$record_stats r on r.mon$stat_id = t.mon$record_stat_id "
                      "join mon$attachments a on a.mon$stat_id = t.mon$stat_id "
                      "where a.mon$attachment_id = current_connection and (%2)")
                  .arg(counters, tables));
    // Without a value, the condition in tables must hold no placeholder.
    if (value.isValid()) q.addBindValue(value);
    const qint64 total = q.exec() && q.next() ? q.value(0).toLongLong() : -1;
    q.finish();
    connection.endRead();
    return total;
}
