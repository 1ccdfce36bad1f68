/*
 * Lets the user pick one row of table fpas in a modal window and hands it back as a plain value.
 * escolherfpas creates and runs the picker; its first showing opens the query and binds it to the
 * grid, Enter or a double click closes it with Accepted, and fpasescolhido then copies the current
 * row. The open dataset links these steps, so the row must be read before the picker is destroyed.
 */
#include "registries/tables/fpas_picker.h"

#include "frame/app/main_data_module.h"
#include "frame/data/data_grid.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

Tfpesqfpas* fpesqfpas = nullptr;

namespace {
// Columns that showEvent gives the two-decimal format. Each is also a column of the grid, so a new
// rate has to be added in both places.
const char* const taxas[] = {"ALIQ",   "SEDUC", "INCRA", "SENAI", "SESI", "SENAC", "SESC",
                             "SEBRAE", "DPC",   "AEROV", "SENAR", "SEST", "SENAT", "SESCOOP"};
}

// The same caption as the postal-code look-up. The chosen row stays on `fpas` after the picker closes:
// the caller reads it.
Tfpesqfpas::Tfpesqfpas(QWidget* parent)
    : ModalForm("fpesqfpas", "  PESQUISA CEP", parent, Keys::List), fpas(dm->zco) {
    setGlobal(fpesqfpas);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    JvBehaviorLabel1 =
        new QLabel("Pressione [Enter] ou Duplo Clique no Fpas Desejado Para Selecionar e Importar", this);
    JvBehaviorLabel1->setStyleSheet("color: red");
    pisca_ = new QTimer(this);
    // The label's style sheet is itself the blink state, so the comparison needs exactly the text
    // set above. Transparent text keeps the label's place in the layout.
    connect(pisca_, &QTimer::timeout, this, [this] {
        JvBehaviorLabel1->setStyleSheet(JvBehaviorLabel1->styleSheet() == "color: red" ? "color: transparent"
                                                                                       : "color: red");
    });

    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"CODIGO", "Fpas", 40},
                      {"TERC", "Terc", 40},
                      {"RECOLHE", "Encargos", 160},
                      {"ALIQ", "Aliq", 45},
                      {"SEDUC", "Sal Ed", 45},
                      {"INCRA", "Incra", 45},
                      {"SENAI", "Senai", 45},
                      {"SESI", "Sesi", 45},
                      {"SENAC", "Senac", 45},
                      {"SESC", "Sesc", 45},
                      {"SEBRAE", "Sebrae", 45},
                      {"DPC", "Dpc", 45},
                      {"AEROV", "Aerov", 45},
                      {"SENAR", "Senar", 45},
                      {"SEST", "Sest", 45},
                      {"SENAT", "Senat", 45},
                      {"SESCOOP", "Sescoop", 50}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    grid->installEventFilter(this);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { done(QDialog::Accepted); });

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(JvBehaviorLabel1);
    raiz->addWidget(grid, 1);
    resize(900, 420);
}

Tfpesqfpas::~Tfpesqfpas() {}

void Tfpesqfpas::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    pisca_->start(500);
    // A later showing finds the query open and keeps its rows; only the blinking is restarted.
    if (fpas.isOpen()) return;
    fpas.setSql("select * from fpas order by codigo, terc ");
    // When the query does not open, the grid gets no dataset and fpasescolhido reports no choice.
    if (!abrirconsulta(fpas, "upesqfpas", this)) return;
    for (const char* coluna : taxas)
        fpas.setDisplayFormat(coluna, ",0.00");
    grid->setDataset(&fpas);
    grid->setFocus();
}

bool Tfpesqfpas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            done(QDialog::Accepted);
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

EscolhaFpas fpasescolhido(const Tfpesqfpas& picker, int resultado) {
    EscolhaFpas escolha;
    const Dataset& q = picker.fpas;
    // The tests run from left to right: the field is read only once the query is known to be open
    // and to have a row.
    if (resultado != QDialog::Accepted || !q.isOpen() || q.isEmpty() || q.field("codigo").isNull())
        return escolha;
    escolha.escolhido = true;
    escolha.codigo = q.field("codigo").asString();
    escolha.terc = q.field("terc").asString();
    escolha.aliq = q.field("aliq").asMoney();
    return escolha;
}

EscolhaFpas escolherfpas(QWidget* parent) {
    std::unique_ptr<Tfpesqfpas> picker(new Tfpesqfpas(parent));
    fpesqfpas = picker.get();
    const int resultado = picker->exec();
    // The values are copied out here, while the picker still owns its dataset; it is freed on
    // return.
    return fpasescolhido(*picker, resultado);
}
