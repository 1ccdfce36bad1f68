/*
 * Shows two read-only views used around the termination calculation: a worker's history text and
 * the items of a calculation. The history path goes from mostrarhistorico to historicofuncional,
 * which reads the text or creates the missing row, and then to the modal form. The items form runs
 * no query and works on the dataset its opener supplies.
 */
#include "calc/termination/calculation_viewers.h"

#include "frame/app/main_data_module.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/services/messages.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

Tfhisfun* fhisfun = nullptr;
Tfpesqclc* fpesqclc = nullptr;

Tfhisfun::Tfhisfun(QWidget* parent) : ModalForm("fhisfun", " HISTÓRICO FUNCIONAL", parent) {
    setGlobal(fhisfun);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName("DBMemo1");
    DBMemo1->setReadOnly(true);
    DBMemo1->setStyleSheet("color: navy; background: #FFFFE1; font-family: Tahoma;");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBMemo1);
    setHome(DBMemo1);
    resize(671, 603);
}

Tfpesqclc::Tfpesqclc(Dataset& calculos, QWidget* parent) : ModalForm("fpesqclc", "  PESQUISA CÁLCULOS", parent) {
    setGlobal(fpesqclc);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"CALPRO", "Cód", 27},
                           {"CALNOM", "Descrição", 184},
                           {"CALNCC", "C. Custos", 200},
                           {"CALREF", "Ref.", 46},
                           {"CALVAL", "Valor", 71}});
    // The formats are set on the opener's dataset itself, so they stay with it beyond the grid's
    // own columns.
    for (const char* c : {"calhrs", "calpct", "calval"})
        calculos.setDisplayFormat(c, ",0.00");
    // The grid works on the opener's object, which must outlive this form.
    RxDBGrid2->setDataset(&calculos);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RxDBGrid2);
    setHome(RxDBGrid2);
    resize(564, 431);
}

QString historicofuncional(int empresa, int funcionario) {
    Dataset q(dm->zco);
    q.setSql("select * from FHI where fhiemp=:emp and fhicod=:cod");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.open();
    if (!q.isEmpty())
        return q.field("fhihis").asString();
    // Creates the row with its keys alone, so the next call finds it and writes nothing.
    runWrite(dm->zco, [&] {
        Dataset i(dm->zco);
        i.setSql("insert into FHI (fhiemp, fhicod) values (:emp, :cod)");
        i.setParam("emp", empresa);
        i.setParam("cod", funcionario);
        i.exec();
    });
    return {};
}

void mostrarhistorico(int empresa, int funcionario, const QString& nome, const QString& unidade, QWidget* dono) {
    QString texto;
    // The text is loaded before the form exists, so a database failure shows the error and no
    // empty history window.
    try {
        texto = historicofuncional(empresa, funcionario);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, dono);
        return;
    }
    Tfhisfun historico(dono);
    historico.setWindowTitle("   HISTÓRICO FUNCIONAL   (" + nome + ")");
    historico.DBMemo1->setPlainText(texto);
    historico.exec();
}
