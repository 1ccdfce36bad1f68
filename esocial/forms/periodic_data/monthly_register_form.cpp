/*
 * Builds the grid, edit box and save button shared by the monthly registers and moves control
 * between them. A derived form supplies abrirlista and gravar: the first display reads the list,
 * an action opens the box with abrircaixa, gravar writes, and voltarparalista closes the box
 * again. The button calls gravar directly, while F4 goes through teclagravar, which a form with a
 * second box can override.
 */
#include "esocial/forms/periodic_data/monthly_register_form.h"

#include "frame/app/main_data_module.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

CadastroDoMes::CadastroDoMes(const QString& objectName, const QString& caption, const QList<GridColumn>& colunas,
                             const RecordFields& campos, int porlinha, const QString& unidade, QWidget* parent)
    : ModalForm(objectName, caption, parent), lista(dm->zco), unidade_(unidade), campos_(campos) {
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns(colunas);
    aparenciaDaGrade(grid1, "Tahoma", 13);
    box = new QGroupBox(this);
    box->setObjectName("box");
    auto* g = new QGridLayout(box);
    kit_.build(g, campos_, porlinha);
    botaogravar = new QPushButton("[F4]   &Gravar", box);
    botaogravar->setObjectName("botaogravar");
    // rowCount gives the first row below the fields. Columns count from 0, so with four fields a
    // line the button sits in column 3.
    g->addWidget(botaogravar, g->rowCount(), porlinha - 1);
    connect(botaogravar, &QPushButton::clicked, this, [this] { gravar(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid1, 1);
    l->addWidget(box);
    menu = menudagrade(grid1);
    setHome(grid1);
    setSave([this] { teclagravar(); });
    grid1->installEventFilter(this);
    box->setEnabled(false);
    closeOnDone(lista);
    resize(760, 520);
}

CadastroDoMes::~CadastroDoMes() { fecharaosair(lista); }

void CadastroDoMes::primeiraExibicao() {
    // The grid receives the dataset only after a successful read.
    if (lernobanco(dm->zco, unidade_, this, [this] { abrirlista(); })) grid1->setDataset(&lista);
    grid1->setFocus();
}

// The list can still be closed if its first read failed; abrirlista then gives it another try.
void CadastroDoMes::reabrir() {
    lernobanco(dm->zco, unidade_, this, [this] {
        if (lista.isOpen())
            lista.refresh();
        else
            abrirlista();
    });
}

void CadastroDoMes::voltarparalista() {
    entrarnalista();
    grid1->setFocus();
}

void CadastroDoMes::abrircaixa(const QString& foco) {
    box->setEnabled(true);
    if (QWidget* w = campo(foco)) focarcampo(w);
}

void CadastroDoMes::entrarnalista() {
    box->setEnabled(false);
    kit_.clear();
}

bool CadastroDoMes::eventFilter(QObject* objeto, QEvent* evento) {
    // The event still goes on to the base class after the box is closed.
    if (objeto == grid1 && evento->type() == QEvent::FocusIn) entrarnalista();
    return ModalForm::eventFilter(objeto, evento);
}
