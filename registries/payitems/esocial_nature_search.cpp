/*
 * Lets the user pick an eSocial pay-item nature from table proeso and read its full description.
 * The picker keeps its query in the member proeso, and its current row is the result, both for the
 * caller after acceptance and for the description window. That window has no parameter for the
 * row: it reaches the picker through the global fpesqeso, so it has to be created while the picker
 * stands on the wanted row.
 */
#include "registries/payitems/esocial_nature_search.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

Tfpesqeso* fpesqeso = nullptr;
Tfdsceso* fdsceso = nullptr;

namespace {
// Called while proeso is being constructed, so dm must exist before the picker is created.
Connection& conexaoprincipal() {
    return dm->zco;
}

const char* textolegenda = "Grupos de Natureza da Rubrica:\n\n"
                           "1... Verbas Remuneratórias\n"
                           "2... Prêmios e Empréstimos\n"
                           "3... Contribuintes Individuais\n"
                           "4... Complementos de Auxílio-Doença e Salário-Maternidade\n"
                           "5... 13º Salário\n"
                           "6... Verbas Rescisórias\n"
                           "7... Proventos de Regime Próprio\n"
                           "9... Descontos e Bases\n\n"
                           "Pressione [F2] ou [?] no Nome Para Obter a Descrição Completa da Rubrica";
} // namespace

// The chosen row stays on `proeso` after the picker closes: the caller reads it.
Tfpesqeso::Tfpesqeso(QWidget* parent)
    : ModalForm("fpesqeso", "   PESQUISA NATUREZA DA RUBRICA (ESOCIAL) ", parent, Keys::List),
      proeso(conexaoprincipal()) {
    setGlobal(fpesqeso);
    resize(820, 520);
    auto* layout = new QHBoxLayout(this);
    rxdbgrid1 = new DataGrid(this);
    rxdbgrid1->setObjectName("rxdbgrid1");
    rxdbgrid1->setColumns({{"CODIGO", "Cód", 60}, {"NOME", "Nome da Natureza da Rubrica", 460}});
    rxdbgrid1->setDataset(&proeso);
    // The filter lets the form see the grid's keys before the grid does; without it F2, "?" and
    // Enter would not reach eventFilter.
    rxdbgrid1->installEventFilter(this);
    layout->addWidget(rxdbgrid1, 1);
    legenda = new QLabel(textolegenda, this);
    legenda->setWordWrap(true);
    legenda->setMaximumWidth(240);
    layout->addWidget(legenda);

    popmenu = new QMenu(this);
    // F2 on the grid opens the full description, so the filter command keeps its key in the menu only.
    pesquisar = popmenu->addAction("Pesquisar - Filtrar Texto");
    pesquisar->setShortcut(QKeySequence(Qt::Key_F2));
    finalizar =
        acaodemenu(this, popmenu, "finalizar", "Finalizar Pesquisa - Filtro", QKeySequence(Qt::Key_F3));
    localizar = acaodemenu(this, popmenu, "localizar", "Localizar", QKeySequence(Qt::ALT | Qt::Key_L));
    connect(pesquisar, &QAction::triggered, this, [this] { pesquisarClick(); });
    connect(finalizar, &QAction::triggered, this, [this] { finalizarClick(); });
    connect(localizar, &QAction::triggered, this, [this] { localizarClick(); });
    menususpenso(rxdbgrid1, popmenu);
    // An empty list cannot be accepted, so a caller that gets an acceptance finds a current row on
    // proeso.
    connect(rxdbgrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (!proeso.isEmpty()) accept();
    });
}

Tfpesqeso::~Tfpesqeso() {}

void Tfpesqeso::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // Only the first display loads the full list; showing the form again keeps the open query,
    // with its filter and row.
    if (!proeso.isOpen()) selecionarverbas(0);
    rxdbgrid1->setFocus();
}

// Mode 1 filters by texto and any other value lists everything. Both statements must return the
// same three columns: the grid shows codigo and nome, and the description window reads descricao.
// "containing" matches anywhere in the name whatever the case, so "sal" also finds a name with
// "Sal" in the middle.
void Tfpesqeso::selecionarverbas(int modo, const QString& texto) {
    if (modo == 1) {
        proeso.setSql(
            "select codigo, nome, descricao from proeso where nome containing :texto order by codigo ");
        proeso.setParam("texto", texto.toUpper());
    } else {
        proeso.setSql("select codigo, nome, descricao from proeso order by codigo ");
    }
    proeso.open();
}

void Tfpesqeso::pesquisarClick() {
    QString texto;
    if (!entradadetexto("Pesquisar Natureza da Rubrica", "Informe o Texto Para Pesquisa", texto)) return;
    // Blank text leaves the present list as it is; going back to the full list is the job of
    // finalizarClick.
    if (texto.trimmed().isEmpty()) return;
    selecionarverbas(1, texto.trimmed());
}

void Tfpesqeso::finalizarClick() {
    selecionarverbas(0);
}

void Tfpesqeso::localizarClick() {
    if (!proeso.isOpen()) return;
    TDataSetLocate localizador(&proeso, "nome", "codigo", this);
    localizador.Execute();
}

// The test comes first because the description window reads the current row, and would open with
// no text if there were none.
void Tfpesqeso::descricaoClick() {
    if (!proeso.isOpen() || proeso.isEmpty()) return;
    abrirmodulo(fdsceso, this);
}

bool Tfpesqeso::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == rxdbgrid1 && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // "?" is compared by the text it produces, since the key and modifiers that give it vary
        // with the keyboard layout.
        if (tecla->key() == Qt::Key_F2 || tecla->text() == "?") {
            descricaoClick();
            return true;
        }
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            if (!proeso.isEmpty()) accept();
            // Enter is consumed even when the list is empty, so in that case it neither closes the
            // picker nor passes on to the grid.
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

namespace {
// The picker's current nature, when there is one.
bool naturezaatual() {
    return fpesqeso && fpesqeso->proeso.isOpen() && !fpesqeso->proeso.isEmpty();
}
} // namespace

// The title is put together before the body runs, so the current row is tested here and again for
// the text. Both are copied once, at construction: moving to another row in the picker does not
// refresh a window already built. With no current row, the name in the title and the description
// stay empty.
Tfdsceso::Tfdsceso(QWidget* parent)
    : ModalForm("fdsceso",
                "   DESCRIÇÃO COMPLETA DA RUBRICA   (" +
                    (naturezaatual() ? fpesqeso->proeso.field("nome").asString() : QString()) + ")",
                parent, Keys::Own) {
    setGlobal(fdsceso);
    resize(640, 360);
    auto* layout = new QVBoxLayout(this);
    descricao = new QPlainTextEdit(this);
    descricao->setReadOnly(true);
    layout->addWidget(descricao);
    if (naturezaatual()) descricao->setPlainText(fpesqeso->proeso.field("descricao").asString());
}

Tfdsceso::~Tfdsceso() {}
