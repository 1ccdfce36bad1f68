#pragma once
#include "frame/core/connection_settings.h"

#include <QString>

#include <functional>

// The Firebird client library and its embedded engine, below the connections: the wait for a database
// that does not answer, and the engine's end.

// Seconds the program waits for the embedded engine to attach a database before it gives up. An attach
// takes well under a second; one that waits on a lock that a killed program left in the lock folder
// would wait for ever.
constexpr int kEsperaMaximaDoBanco = 15;

// True for a database the embedded engine opens itself (no server named, in the settings or in the path).
bool bancoembutido(const ConnectionSettings& banco);
// The folder of the embedded engine's lock files, shared by every program on the computer that opens a
// database without a server (FIREBIRD_LOCK, or the engine's own default).
QString pastadetravasdobanco();

// Attaches to the embedded database and detaches again, in a thread of its own, waiting at most
// `limiteSegundos`; `aguardando` runs on the caller's thread every tenth of a second while it waits
// (it may show a wait window and let the event loop run). True when the engine answered (attached or
// said why not: the real opening reports that), false when the time ran out; the stuck thread is left
// to the program's end. A database with a server answers at once (its server keeps its own locks).
bool bancoresponde(const ConnectionSettings& banco, int limiteSegundos,
                   const std::function<void()>& aguardando);

// Shuts the client library and the embedded engine down (every attachment of the process ends), waiting
// at most `limiteMilissegundos`. False when it did not finish in time: the program must then end at once
// (_exit), since the engine's own clean-up at exit would wait as long.
bool encerrarmotordobanco(int limiteMilissegundos);
