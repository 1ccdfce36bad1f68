#include "reports/payroll/list_helpers.h"

#include "frame/app/main_data_module.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/services/messages.h"

#include <QComboBox>

QStringList niveisdoplano(Connection& conexao, int plano) {
    Dataset q(conexao);
    q.setSql("select distinct pccniv as nivel from pcc where pccemp=:emp ");
    q.setParam("emp", plano);
    q.open();
    QStringList lista;
    for (q.first(); !q.eof(); q.next())
        lista << QString("%1").arg(q.field("nivel").asInteger(), 3, 10, QChar('0'));
    lista.sort();
    return lista;
}

void preencherniveis(QComboBox* nivel, int plano, const QString& unidade, QWidget* dono) {
    QStringList niveis;
    Connection& conexao = dm->zco;
    try {
        niveis = niveisdoplano(conexao, plano);
        conexao.endRead();
    } catch (const DatabaseError& e) {
        conexao.endRead();
        mostrarerro(e.message(), unidade, dono);
    }
    const QSignalBlocker b(nivel);
    nivel->clear();
    nivel->addItems(niveis);
    nivel->setCurrentIndex(niveis.isEmpty() ? -1 : 0);
}

bool voltarnasgrades(QWidget* foco, QWidget* campo, const QList<QWidget*>& grades) {
    if (foco == campo || (foco && foco->parentWidget() == campo)) return true;
    const int i = int(grades.indexOf(foco));
    if (i > 0)
        grades[i - 1]->setFocus();
    else if (i == 0)
        campo->setFocus();
    else if (!grades.isEmpty())
        grades.first()->setFocus();
    return false;
}
