/*
 * Fills a form's cost-centre level list, opens the centres of one level and copies a period row
 * into the structure the balance works on. A change of establishment runs through
 * outroestabelecimento, which refills the levels from the new plan by way of preenchernivel and
 * niveisdocentro; the centres themselves are opened separately with abrircentros.
 */
#include "controls/vacation/vacation_lists.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

#include <QComboBox>

QStringList niveisdocentro(int plano) {
    Dataset q(dm->zco);
    q.setSql("select distinct pccniv as nivel from pcc where pccemp=:emp");
    q.setParam("emp", plano);
    q.open();
    QStringList niveis;
    for (q.first(); !q.eof(); q.next())
        niveis << numerocomzeros(3, 0, q.field("nivel").asInteger());
    return niveis;
}

void preenchernivel(QComboBox* nivel, int plano) {
    // Emptied before the query runs, so a query that throws leaves no levels of another plan on
    // show.
    nivel->clear();
    nivel->addItems(niveisdocentro(plano));
    nivel->setCurrentIndex(nivel->count() > 0 ? 0 : -1);
}

QString sqlcontroleferias::centros() {
    return "select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom";
}

void abrircentros(Dataset& centro, int plano, int nivel) {
    centro.close();
    centro.clearParams();
    centro.setSql(sqlcontroleferias::centros());
    centro.setParam("emp", plano);
    centro.setParam("niv", nivel);
    centro.open();
}

PeriodoDoSaldo periododalinha(const Dataset& p) {
    PeriodoDoSaldo r;
    r.feripa = p.field("feripa").asDate();
    r.ferfpa = p.field("ferfpa").asDate();
    r.ferdg1 = p.field("ferdg1").asMoney();
    r.ferdg2 = p.field("ferdg2").asMoney();
    r.ferhfa = p.field("ferhfa").asMoney();
    r.ferdfa = p.field("ferdfa").asMoney();
    return r;
}

bool outroestabelecimento(QWidget* dono, const char* unidade, const std::function<void()>& fecharlistas,
                          QComboBox* nivel) {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, dono);
    if (atual().empresaatual == antes) return false;
    // Closed before the refill, so the former establishment's lists are gone even when reading the
    // levels fails.
    fecharlistas();
    try {
        preenchernivel(nivel, atual().planocentro);
    } catch (const std::exception& e) {
        // The error stops here because the establishment has already changed: the caller must
        // still get true.
        mostrarerro(QString::fromUtf8(e.what()), unidade, dono);
    }
    return true;
}
