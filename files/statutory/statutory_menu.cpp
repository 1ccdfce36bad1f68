/*
 * Binds the menu names of the statutory files to the screens they open. Registering opens nothing:
 * `abrirmodulo` sits inside each lambda, so a form pointer is read when its item runs and not when
 * the list is built. Four items share the competence prompt and the other eight go straight to a
 * screen of their own.
 */
#include "files/statutory/statutory_menu.h"

#include "files/statutory/competence_prompt.h"
#include "files/statutory/grrf/grrf_form.h"
#include "files/statutory/homolognet/homolognet_form.h"
#include "files/statutory/manad/manad_form.h"
#include "files/statutory/nispis/nispis_form.h"
#include "files/statutory/qualification/qualification_return_form.h"
#include "files/statutory/qualification/qualification_sending_form.h"
#include "files/statutory/rais/rais_form.h"
#include "files/statutory/sirett/sirett_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarmodulosestatutarios() {
    // The menu's rows run the guard; the prompt opens the screen of the kind they set.
    for (const char* item : {"gfip", "admitidosdemitidos", "segurodesemprego", "gfipcomplementar"})
        registrarModulo(QString::fromLatin1(item), [] { abrirmodulo(fcompete, fprincip); });
    // The names here, like the four above, are the keys of the registry, so a menu item must carry
    // the same text to reach its lambda.
    registrarModulo("relacaoanual", [] { abrirmodulo(frelrais, fprincip); });
    registrarModulo("grrf", [] { abrirmodulo(fgrrf, fprincip); });
    registrarModulo("homolognet", [] { abrirmodulo(fhomolog, fprincip); });
    registrarModulo("cadastronispis", [] { abrirmodulo(fcadpis, fprincip); });
    registrarModulo("arquivodigital", [] { abrirmodulo(farqdig, fprincip); });
    registrarModulo("sistemasirett", [] { abrirmodulo(farqsire, fprincip); });
    registrarModulo("remessaqualificacao", [] { abrirmodulo(farqqrem, fprincip); });
    registrarModulo("retornoqualificacao", [] { abrirmodulo(farqqret, fprincip); });
}
