/*
 * Keeps one replaceable opener for the whole program, so that the worker list can open the
 * registry form without including its header.
 */
#include "registries/workers/worker_form_hook.h"

namespace {
AbridorDoCadastroDoTrabalhador& abridor() {
    static AbridorDoCadastroDoTrabalhador a;
    return a;
}
} // namespace

void definirabrircadastrodotrabalhador(AbridorDoCadastroDoTrabalhador a) {
    abridor() = std::move(a);
}

bool abrircadastrodotrabalhador(QWidget* dono) {
    if (!abridor()) return false;
    abridor()(dono);
    return true;
}
