/*
 * Reads and rewrites the worker's dte row for the current establishment and year, and maps the
 * positions of a five-item list to calculation kinds and menu objects. Both ways of storing a
 * month, for one worker or for a list, end in gravar, which first deletes the competence's items
 * of kinds 5 and 6 and then updates or inserts the row. A month is compared and stored as its last
 * day, so mesfinalinalterado tells beforehand whether a save would change it.
 */
#include "calc/monthly/calculation_choices.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"

namespace {
void ligar(Dataset& q, int funcionario) {
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario);
    q.setParam("aca", atual().competenciaatual.year());
}

// The row is looked up first because the two statements differ: the update also resets the dates
// and values of both instalments, while the insert names none of those columns.
void gravar(int funcionario, const QDate& mfi) {
    {
        Dataset q(dm->zco);
        q.setSql("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and (calesp=5 or calesp=6) ");
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", funcionario);
        q.setParam("mac", atual().competenciaatual);
        q.exec();
    }
    Dataset existe(dm->zco);
    existe.setSql("select dteemp from dte where dteemp=:emp and dtecod=:cod and dteano=:aca");
    ligar(existe, funcionario);
    existe.open();
    Dataset q(dm->zco);
    if (!existe.isEmpty()) {
        q.setSql("update dte set dtemfi=:mfi, dtempr=:mac, dtevpr=:vpa, dtemse=:mse, "
                 "dtevse=:vse where dteemp=:emp and dtecod=:cod and dteano=:aca");
        q.setParam("mac", QDate());
        q.setParam("mse", QDate());
        q.setParam("vpa", 0);
        q.setParam("vse", 0);
    } else {
        // A new row keeps the month chosen, as an existing one does.
        q.setSql("insert into dte (dteemp, dtecod, dteano, dtemfi) values (:emp, :cod, :aca, :mfi)");
    }
    ligar(q, funcionario);
    q.setParam("mfi", mfi);
    q.exec();
}
} // namespace

QDate mesfinalmostrado(int funcionario) {
    Dataset q(dm->zco);
    q.setSql("select * from dte where dteemp=:emp and dtecod=:cod and dteano=:aca");
    ligar(q, funcionario);
    q.open();
    if (q.isEmpty()) return QDate(atual().competenciaatual.year(), 11, 1);
    return q.field("dtemfi").asDate();
}

// A worker without a row gives false, so he counts as changed and the month can still be stored
// for him.
bool mesfinalinalterado(int funcionario, const QDate& mes) {
    Dataset q(dm->zco);
    q.setSql("select dtemfi from dte where dteemp=:emp and dtecod=:cod and dteano=:aca");
    ligar(q, funcionario);
    q.open();
    return !q.isEmpty() && q.field("dtemfi").asDate() == ultimodiadomes(mes);
}

void gravarmesfinal(int funcionario, const QDate& mes) {
    gravar(funcionario, ultimodiadomes(mes));
}

void gravarmesfinaltodos(Dataset& funcionarios, const QDate& mes) {
    for (funcionarios.first(); !funcionarios.eof(); funcionarios.next())
        gravar(int(funcionarios.field("funcod").asInteger()), ultimodiadomes(mes));
}

int tipodoitem(int indice) {
    // Position 2 gives kind 5 and position 4 gives kind 7. Any position outside 0 to 4 gives 0,
    // which trocartipodecalculo takes as no choice.
    static const int tipos[] = {1, 2, 5, 6, 7};
    return indice >= 0 && indice < 5 ? tipos[indice] : 0;
}

int itemdotipo(int tipo) {
    for (int i = 0; i < 5; ++i)
        if (tipodoitem(i) == tipo) return i;
    return -1;
}

QString objetodoitem(int indice) {
    static const char* const objetos[] = {"menumensal", "menuquinzenal", "menuprimeira", "menusegunda",
                                          "menurescisaocomplementar"};
    return indice >= 0 && indice < 5 ? objetos[indice] : QString();
}

int trocartipodecalculo(int usuario, int indice, int tipoatual) {
    const int tipo = tipodoitem(indice);
    // A position outside the list keeps the current kind, even for user 1, because this test comes
    // before the one on the user.
    if (tipo == 0) return tipoatual;
    if (usuario == 1) return tipo;
    return permissaousuario(objetodoitem(indice), usuario) ? tipo : tipoatual;
}
