#include "frame/data/write_transaction.h"

WriteTransaction::WriteTransaction(Connection& connection) : connection_(connection) {}

WriteTransaction::~WriteTransaction() {
    if (!ended_) connection_.rollback();
}

void WriteTransaction::commit() {
    ended_ = true;
    connection_.commit(); // a failed commit rolls back inside Connection
}

void WriteTransaction::rollback() {
    ended_ = true;
    connection_.rollback();
}
