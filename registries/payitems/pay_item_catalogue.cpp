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
void alterartrigger(Connection& conexao, bool ativa) {
    WriteTransaction t(conexao);
    Dataset q(conexao);
    q.setSql(ativa ? "alter trigger tr_proesocial active " : "alter trigger tr_proesocial inactive ");
    q.exec();
    t.commit();
}
} // namespace

void regravarcatalogo(Connection& conexao, const std::function<void()>& executarscript) {
    alterartrigger(conexao, false);
    try {
        runWrite(conexao, executarscript);
    } catch (...) {
        try {
            alterartrigger(conexao, true);
        } catch (...) {
            // the first failure is the one to report
        }
        throw;
    }
    alterartrigger(conexao, true);
}
