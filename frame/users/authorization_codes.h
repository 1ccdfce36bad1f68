#pragma once
#include <QString>

// The codes typed into the authorisation box (Tftelaaut) before a few otherwise refused operations.
// They live in section [autorizacao] of the ini file "remvo7400demo.ini" of the program folder, one key
// per group of callers; a missing or blank key keeps the group's default.
enum class GrupoAutorizacao {
    // Key "calculos" (default "TRUVEX"): the financial-record and vacation calculation lists, the
    // termination list, the pay items reserved to eSocial and the save of leaves.
    Calculos,
    // Key "rescisaoferias" (default "PERMISSIVA"): the termination workbench's print and entry buttons
    // and the save of vacation periods.
    RescisaoFerias,
};

inline constexpr const char* secaoAutorizacao = "autorizacao";
QString chaveAutorizacao(GrupoAutorizacao grupo);
QString codigoPadraoAutorizacao(GrupoAutorizacao grupo);

// The group's code as the ini file holds it (or the default); the ini file of the program folder
// when none is given.
QString codigoautorizacao(GrupoAutorizacao grupo, const QString& arquivoIni = QString());

// Whether the typed text opens the group's operations. An empty text never does. The ini value may be
// a password hash (frame/users/password_hash.h) instead of the code itself.
bool autorizacaoconfere(GrupoAutorizacao grupo, const QString& digitado,
                        const QString& arquivoIni = QString());
