/*
 * Registers each editor under the name that opens it; only the collective text is registered with
 * an access guard.
 */
#include "documents/editor/editor_menu.h"

#include "documents/collective/collective_text.h"
#include "documents/editor/editor_main_form.h"
#include "frame/app/module_registry.h"

void registrarmoduloseditores() {
    registrarModulo("editordetextos", [] { abrireditordetextos(); });
    registrarModulo("textocoletivo", [] { abrirtextocoletivo(); }, Guarda::Acesso);
}
