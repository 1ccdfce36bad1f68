#pragma once
#include "frame/data/connection.h"

#include <type_traits>
#include <utility>

// One write: the statements run on the connection while it lives, commit() makes them last, and a
// transaction that ends without commit (an exception, an early return) is rolled back. Every write of
// the program goes through it:
//
//   WriteTransaction t(dm->zco);
//   apagar.exec();
//   inserir.exec();
//   t.commit();
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& connection);
    ~WriteTransaction(); // rolls back unless committed
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    Connection& connection() { return connection_; }
    void commit(); // throws DatabaseError; the transaction is rolled back then
    // Ends the transaction at once without writing (the destructor would do it too).
    void rollback();

private:
    Connection& connection_;
    bool ended_ = false;
};

// A part of the open write that can be taken back alone: rollback() undoes the statements run since it
// was made and the transaction goes on; release() keeps them in the transaction. A run over many rows
// writes them in one transaction, so that its statements are prepared once, and undoes one row's failure
// through its savepoint. Ending without release() rolls back to it.
class Savepoint {
public:
    explicit Savepoint(Connection& connection); // throws DatabaseError
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();  // throws DatabaseError
    void rollback(); // never throws: a connection that lost the transaction rolls it back whole
    // Keeps the statements as release() does, without a statement: the next savepoint of the connection
    // (they share one name, and a new one releases the old) or the transaction's end releases it.
    void keep() { ended_ = true; }

private:
    Connection& connection_;
    bool ended_ = false;
};

// Runs the statements of `escrita` in one WriteTransaction and commits; any failure rolls back and is
// thrown on. Returns what `escrita` returns.
template <typename F> auto runWrite(Connection& connection, F&& escrita) {
    WriteTransaction t(connection);
    if constexpr (std::is_void_v<decltype(escrita())>) {
        std::forward<F>(escrita)();
        t.commit();
    } else {
        auto resultado = std::forward<F>(escrita)();
        t.commit();
        return resultado;
    }
}
