/*
 * Builds and fills the controls shared by forms that go from cost centres to workers to a worker's
 * items. A form creates the period fields, places them in the top row and passes that layout on to
 * have the three grids set under it. Once the establishment is read, the levels are filled in and
 * the postal code decides whether the form goes on. The centres are read later, by the level then
 * chosen.
 */
#include "files/statutory/statutory_centre_forms.h"

#include "files/statutory/statutory_centres.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/modal_form.h"
#include "frame/services/messages.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

// The fields are only created here, as children of dono; colocarnotopo gives them their places.
CamposDoPeriodo criarcamposdoperiodo(QWidget* dono) {
    CamposDoPeriodo c;
    c.inicio = new CampoData(dono);
    c.inicio->setObjectName("inicio");
    c.final_ = new CampoData(dono);
    c.final_->setObjectName("final");
    c.nivel = new TQzComboBox(dono);
    c.nivel->setObjectName("nivel");
    return c;
}

// A competence in 02/2024 gives 01/02/2024 to 29/02/2024, whatever its day.
void mostrarmesdacompetencia(const CamposDoPeriodo& campos) {
    const QDate c = atual().competenciaatual;
    campos.inicio->setData(QDate(c.year(), c.month(), 1));
    campos.final_->setData(QDate(c.year(), c.month(), c.daysInMonth()));
}

// Each label takes the parent of its field, so the fields must have theirs beforehand. With three
// fields, columns 0 to 2 hold them and the empty column 3 takes the spare width.
void colocarnotopo(QGridLayout* topo, const QList<std::pair<QString, QWidget*>>& campos) {
    for (int i = 0; i < campos.size(); ++i) {
        topo->addWidget(new QLabel(campos[i].first, campos[i].second->parentWidget()), 0, i);
        topo->addWidget(campos[i].second, 1, i);
    }
    topo->setColumnStretch(int(campos.size()), 1);
}

GradesDoArquivo montargradesdoarquivo(QWidget* dono, QLayout* topo, Dataset& centro, int larguradocentro,
                                      Dataset& funcionarios, const QList<GridColumn>& colunas,
                                      Dataset& verbas) {
    const auto grade = [dono](const char* nome, Dataset* dados, const QList<GridColumn>& colunasdagrade) {
        auto* g = new DataGrid(dono);
        g->setObjectName(nome);
        g->setColumns(colunasdagrade);
        g->setDataset(dados);
        return g;
    };
    GradesDoArquivo g;
    g.centros = grade("RxDBGrid1", &centro, {{"PCCNOM", "Centro de Custos", larguradocentro}});
    g.funcionarios = grade("RxDBGrid3", &funcionarios, colunas);
    g.verbas = grade("RxDBGrid2", &verbas,
                     {{"CALPRO", "Cód", 50},
                      {"CALNOM", "Descrição", 220},
                      {"CALREF", "Ref.", 60},
                      {"CALVAL", "Valor", 90}});
    // Disabled, the items grid takes neither focus nor clicks and only follows the selected
    // worker.
    g.verbas->setEnabled(false);
    verbas.setDisplayFormat("calval", ",0.00");
    auto* l = new QVBoxLayout(dono);
    l->addLayout(topo);
    auto* linha = new QHBoxLayout;
    // An equal stretch shares the width evenly among the three grids.
    for (DataGrid* d : {g.centros, g.funcionarios, g.verbas})
        linha->addWidget(d, 1);
    l->addLayout(linha, 1);
    g.menudoscentros = menudagrade(g.centros);
    g.menudosfuncionarios = menudagrade(g.funcionarios);
    return g;
}

void preencherniveisdoarquivo(TQzComboBox* nivel) {
    nivel->clear();
    // The order matters: abrircentrosdoarquivo takes the position plus one as the level.
    nivel->addItems(niveisdoplano(dm->zco, atual().planocentro));
    if (nivel->count() > 0) nivel->setCurrentIndex(0);
}

void conferircepdaempresa(QDialog* dono, Dataset& empresas, bool recusado, QWidget* primeiro) {
    if (!recusado) {
        primeiro->setFocus();
        return;
    }
    mensagem(atual().titulosistema, QString::fromUtf8(cepgenericorecusado));
    empresas.close();
    // Queued, the rejection runs only when control is back in the event loop, so the caller can
    // finish its own steps on a form still open.
    QMetaObject::invokeMethod(dono, &QDialog::reject, Qt::QueuedConnection);
}

void abrircentrosdoarquivo(Dataset& centro, const TQzComboBox* nivel, const QString& unidade, QWidget* dono) {
    // An open list is kept as it is, so a newly chosen level shows only after centro has been
    // closed.
    if (centro.isOpen()) return;
    // The first item, index 0, stands for level 1.
    lernobanco(dm->zco, unidade, dono,
               [&] { abrircentrosdonivel(centro, atual().planocentro, nivel->currentIndex() + 1); });
}
