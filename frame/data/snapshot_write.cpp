#include "frame/data/snapshot_write.h"

void beginWriteSnapshot(Connection& connection) {
    // A transaction that holds only reads ends; a write transaction begins and is marked as written, so
    // that the reads that follow go on in it instead of beginning it anew.
    connection.ensureFreshReadTransaction();
    connection.markWritten();
}
