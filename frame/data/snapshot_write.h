#pragma once
#include "frame/data/write_transaction.h"

#include <utility>

// A write that reads many rows (a month's, a batch's) and then writes: its reads and writes share one
// snapshot, begun when it begins. Inside a WriteTransaction that holds no writes yet, every read begins
// the write's transaction anew (so that a plain write sees a row as its last read saw it), and with
// forced writes each of those restarts commits a read-write transaction, a disk write: a write that reads
// a month before its first statement that writes would pay it once per row read. Here the transaction
// begins first, with what others committed up to now, and counts as written: a row another user changes
// after it began still fails the write (an update conflict), as it fails any write. Nothing inside may
// end the read (Connection::endRead rolls back a transaction that holds writes).
//
// Kept beside the connection rather than in it: it uses only its public calls.

// Begins the open write's snapshot now, unless the open transaction already holds writes.
void beginWriteSnapshot(Connection& connection);

// runWrite, with the snapshot begun before `escrita` reads anything.
template <typename F> auto runSnapshotWrite(Connection& connection, F&& escrita) {
    return runWrite(connection, [&]() -> decltype(auto) {
        beginWriteSnapshot(connection);
        return std::forward<F>(escrita)();
    });
}
