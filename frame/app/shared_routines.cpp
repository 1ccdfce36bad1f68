#include "frame/app/shared_routines.h"

#include "frame/app/main_data_module.h"
#include "frame/services/wait_window.h"

bool ajusteexistente(int numero) {
    mensagemdeespera("Verificando Ajuste Existente (" + QString::number(numero) + ")");
    Dataset q(dm->zco);
    q.setSql("select codigo from ajustes where codigo=:cod ");
    q.setParam("cod", numero);
    q.open();
    return !q.isEmpty();
}

void registrarajuste(int numero) {
    Dataset q(dm->zco);
    q.setSql("select codigo from ajustes where codigo=:cod ");
    q.setParam("cod", numero);
    q.open();
    if (!q.isEmpty()) return;
    q.setSql("insert into ajustes (codigo) values (:cod) ");
    q.setParam("cod", numero);
    q.exec();
    dm->zco.commit();
}
