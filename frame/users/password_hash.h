#pragma once
#include <QString>

// Users' passwords are never kept nor shown: the table holds a salted PBKDF2-HMAC-SHA256 hash,
// written as "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".

// The iterations of a new hash. Hashes made with fewer (an older version's) keep matching and are made
// again with these on the next successful check (precisarefazerhash).
constexpr int kIteracoesDaSenha = 600000;

// A new hash of the password with a fresh random salt (two calls never give the same text).
QString gerarhashsenha(const QString& senha);
// Whether the password gives the stored hash. An empty, null or malformed stored value matches nothing.
bool conferirsenha(const QString& senha, const QString& armazenado);
// Whether a stored value has the hash form (and not an old clear or encoded password).
bool ehhashdesenha(const QString& armazenado);
// Whether a stored hash was made with fewer iterations than a new one gets.
bool precisarefazerhash(const QString& armazenado);
// Takes the time of checking a password against a stored hash, for a login that has none: the answer's
// delay never tells an unknown login from a wrong password.
void conferirsemusuario(const QString& senha);
