/*
 * Holds the one process-wide ValoresAtuais; resetting assigns over it, so references stay valid.
 */
#include "frame/core/current_values.h"

namespace {
ValoresAtuais valores;
}

ValoresAtuais& atual() {
    return valores;
}

void limparValoresAtuais() {
    valores = ValoresAtuais{};
}
