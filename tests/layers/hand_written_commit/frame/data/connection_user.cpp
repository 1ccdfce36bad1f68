// frame/data owns the transactions: the check leaves this file alone.
void terminar(Connection& connection) {
    connection.rollback();
}
