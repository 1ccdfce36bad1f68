/*
 * Joins the stored statements into one script and runs a script in a single write, between setting
 * and clearing a session variable. The variable is cleared on success and on failure alike.
 */
#include "registries/payitems/pay_item_catalogue.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

#include <QStringList>

QString catalogoverbas(Connection& conexao) {
    Dataset q(conexao);
    q.setSql("select comando from procatalogo order by procod");
    q.open();
    QStringList comandos;
    for (q.first(); !q.eof(); q.next())
        comandos << q.field("comando").asString();
    q.close();
    return comandos.join("\n\n");
}

namespace {
// Marks (or unmarks) this connection's session as the catalogue reset's, for tr_proesocial.
void marcarregravacao(Connection& conexao, bool regravando) {
    Dataset q(conexao);
    // USER_SESSION variables outlive the transaction: neither commit nor rollback clears this one,
    // so each way out of regravarcatalogo must set it to null.
    q.setSql(regravando
                 ? "select rdb$set_context('USER_SESSION', 'REGRAVANDO_CATALOGO', '1') from rdb$database"
                 : "select rdb$set_context('USER_SESSION', 'REGRAVANDO_CATALOGO', null) from rdb$database");
    q.open();
}
} // namespace

void regravarcatalogo(Connection& conexao, const std::function<void()>& executarscript) {
    marcarregravacao(conexao, true);
    try {
        runWrite(conexao, executarscript);
    } catch (...) {
        // Has its own try so that a failure while clearing the mark cannot replace the script's
        // exception, which the bare throw below passes on.
        try {
            marcarregravacao(conexao, false);
            conexao.endRead();
        } catch (...) {
            // the first failure is the one to report
        }
        throw;
    }
    marcarregravacao(conexao, false);
    conexao.endRead();
}
