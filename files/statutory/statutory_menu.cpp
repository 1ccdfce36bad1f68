#include "files/statutory/statutory_menu.h"

#include "files/statutory/competence_prompt.h"
#include "files/statutory/rais/rais_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarmodulosestatutarios() {
    // The menu's rows run the guard; the prompt opens the screen of the kind they set.
    for (const char* item : {"gfip", "admitidosdemitidos", "segurodesemprego", "gfipcomplementar"})
        registrarModulo(QString::fromLatin1(item), [] { abrirmodulo(fcompete, fprincip); });
    registrarModulo("relacaoanual", [] { abrirmodulo(frelrais, fprincip); });
}
