/*
 * Shows the current employer's pay items in a grid and runs the commands of its pop-up menu. The
 * constructor builds the menu and loads the catalogue script; the list itself is opened when the
 * window is shown. Commands act on the row where dm->proventos stands, ask for confirmation before
 * changing an existing item, and read the list again after a write. The incidence editor is driven
 * through globals: operacaoverba tells it what to do before it opens, and verbainserida brings
 * back the code of a new item.
 */
#include "registries/payitems/pay_item_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/core/colors.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "registries/payitems/esocial_nature_search.h"
#include "registries/payitems/pay_item_catalogue.h"
#include "registries/payitems/pay_item_incidences.h"
#include "registries/payitems/pay_items.h"
#include "registries/payitems/reserved_pay_items.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

Tfcadpro* fcadpro = nullptr;

// A lambda without captures converts to the plain function pointer declared in the class, so a
// replacement cannot capture anything either. The print hook below is a std::function and may hold
// state; it starts empty.
void (*Tfcadpro::abrireditor)(QWidget* pai) = [](QWidget* pai) { abrirmodulo(fcadprov, pai); };
std::function<void(Tfcadpro::Impressao, QWidget*)> Tfcadpro::imprimir;

// Lets the base class fill the option first, then overrides colour and alignment. The colour comes
// from the row's procod whichever column is being painted, so the whole row shares it. A model
// that is not a DatasetModel, or a query without procod, keeps the default look.
void DelegateDeVerbas::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    const auto* modelo = qobject_cast<const DatasetModel*>(indice.model());
    if (!modelo || !modelo->dataset()) return;
    const Dataset* q = modelo->dataset();
    const int coluna = q->columnIndex("procod");
    if (coluna < 0) return;
    const qlonglong codigo = q->value(indice.row(), coluna).toLongLong();
    QColor cor(Qt::darkBlue);
    // Codes between the two ranges keep the navy default: 9002 is red, 9003 to 9005 are navy and
    // 9006 is black.
    if (codigo >= 5001 && codigo <= 9002)
        cor = Qt::red;
    else if (codigo >= 9006 && codigo <= 9999)
        cor = Qt::black;
    opcao->palette.setColor(QPalette::Text, cor);
    // Rows count from 0, so the tint falls on the second, fourth and following even lines of the
    // grid.
    if (indice.row() % 2 == 1) opcao->backgroundBrush = QColor(220, 230, 220);
    // The nature code comes as text from the list's query; it is a number and stands to the right.
    if (indice.column() < modelo->columns().size() &&
        modelo->columns().at(indice.column()).field.compare("COD_ESO", Qt::CaseInsensitive) == 0)
        opcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

namespace {

QString titulo() {
    return atual().titulosistema;
}

} // namespace

Tfcadpro::Tfcadpro(QWidget* parent)
    : ModalForm("fcadpro", "   CADASTRO DE PROVENTOS E DESCONTOS  (RUBRICAS)", parent, Keys::List) {
    setGlobal(fcadpro);
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);
    rxdbgrid1 = new DataGrid(this);
    rxdbgrid1->setObjectName("rxdbgrid1");
    rxdbgrid1->setItemDelegate(new DelegateDeVerbas(rxdbgrid1));
    rxdbgrid1->setColumns({{"JAFOI", "", 21},
                           {"PROCOD", "Cód", 50},
                           {"PRONOM", "Descrição", 260},
                           {"COD_ESO", "ESoc", 50},
                           {"NOMESO", "Natureza da Rubrica (ESocial)", 300}});
    layout->addWidget(rxdbgrid1);
    memopro = new QPlainTextEdit(this);
    memopro->setObjectName("memopro");
    memopro->hide();

    popmenu = new QMenu(this);
    auto item = [this](const QString& nome, const QString& legenda, const QKeySequence& atalho) {
        return acaodemenu(this, popmenu, nome, legenda, atalho);
    };
    inserircredito =
        item("inserircredito", "INSERIR NOVA VERBA DE CRÉDITO", QKeySequence(Qt::ALT | Qt::Key_C));
    inserirdebito = item("inserirdebito", "INSERIR NOVA VERBA DE DÉBITO", QKeySequence(Qt::ALT | Qt::Key_D));
    // Key_Return is the main keyboard's key only; the keypad's Key_Enter is a different key and is
    // handled in keyPressEvent.
    incidencias = item("incidencias", "INCIDÊNCIAS DA VERBA SELECIONADA", QKeySequence(Qt::Key_Return));
    vincular = item("vincular", "VINCULAR A RUBRICA DO ESOCIAL", QKeySequence(Qt::Key_F2));
    desvincular = item("desvincular", "DESVINCULAR A RUBRICA DO ESOCIAL", QKeySequence(Qt::Key_F3));
    outraempresa = item("outraempresa", "SELECIONAR OUTRA EMPRESA", QKeySequence(Qt::Key_F7));
    imprimirmodelo1 = item("imprimirmodelo1", "IMPRIMIR AS VERBAS (MODELO 1)", QKeySequence(Qt::Key_F10));
    imprimirmodelo2 =
        item("imprimirmodelo2", "IMPRIMIR AS VERBAS (MODELO 2)", QKeySequence(Qt::CTRL | Qt::Key_F10));
    inativar = item("inativar", "INATIVAR A VERBA SELECIONADA", QKeySequence(Qt::Key_Delete));
    imprimirincidencias =
        item("imprimirincidencias", "IMPRIMIR INCIDÊNCIAS  RAIS - DIRF", QKeySequence(Qt::ALT | Qt::Key_F10));
    regravar = item("regravar", "REGRAVAR COM OS VALÔRES ORIGINAIS", QKeySequence(Qt::ALT | Qt::Key_N));
    localizar = item("localizar", "LOCALIZAR VERBA", QKeySequence(Qt::ALT | Qt::Key_L));
    // Tests the hook when a command is chosen, not when the menu is built, so a hook installed
    // after this form was created still works.
    const auto imprimirnogancho = [this](Impressao impressao) {
        if (imprimir) imprimir(impressao, this);
    };
    connect(imprimirmodelo1, &QAction::triggered, this, [imprimirnogancho] { imprimirnogancho(Impressao::Modelo1); });
    connect(imprimirmodelo2, &QAction::triggered, this, [imprimirnogancho] { imprimirnogancho(Impressao::Modelo2); });
    connect(imprimirincidencias, &QAction::triggered, this,
            [imprimirnogancho] { imprimirnogancho(Impressao::Incidencias); });

    connect(inserircredito, &QAction::triggered, this, [this] { novaverbaClick(true); });
    connect(inserirdebito, &QAction::triggered, this, [this] { novaverbaClick(false); });
    connect(incidencias, &QAction::triggered, this, [this] { incidenciasClick(); });
    connect(vincular, &QAction::triggered, this, [this] { vincularClick(); });
    connect(desvincular, &QAction::triggered, this, [this] { desvincularClick(); });
    connect(outraempresa, &QAction::triggered, this, [this] { outraempresaClick(); });
    connect(inativar, &QAction::triggered, this, [this] { inativarClick(); });
    connect(regravar, &QAction::triggered, this, [this] { regravarClick(); });
    connect(localizar, &QAction::triggered, this, [this] { localizarClick(); });
    connect(rxdbgrid1, &QAbstractItemView::doubleClicked, this, [this] { incidenciasClick(); });
    menususpenso(rxdbgrid1, popmenu);

    // The script is read once, here, and regravarClick runs this copy without reading the table
    // again. A database failure is shown and caught, so the form is still constructed.
    if (dm) {
        try {
            memopro->setPlainText(catalogoverbas(dm->zco));
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), "ucadpro", this);
        }
    }
}

Tfcadpro::~Tfcadpro() {
    if (dm) {
        // dm->empresas is shared: it is closed only if showEvent opened it, so a dataset that was
        // already open stays open for whoever opened it.
        if (abriuempresas_) dm->empresas.close();
        dm->proventos.close();
    }
}

// Takes the employer from atual() at each call, so calling it again after the current company
// changes lists that employer's items.
void Tfcadpro::abrirlista() {
    abrirproventos(dm->proventos, atual().empregadoratual);
    rxdbgrid1->setDataset(&dm->proventos);
}

void Tfcadpro::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    QPalette p = palette();
    p.setColor(QPalette::Window,
               fprincip ? fprincip->palette().color(QPalette::Window) : colorFromBgr(corFormulario));
    setPalette(p);
    setAutoFillBackground(true);
    if (!dm) return;
    // An open dataset is left on its query and row. Only when it was closed is it opened here for
    // the current company, and the flag then makes the destructor close it.
    if (!dm->empresas.isOpen()) {
        dm->empresas.setSql(
            "select empnom, empeco, empcgm, emptip from emp where empreg=:empreg and empcod=:empcod");
        dm->empresas.setParam("empreg", atual().empregadoratual);
        dm->empresas.setParam("empcod", atual().empresaatual);
        dm->empresas.open();
        abriuempresas_ = true;
    }
    abrirlista();
    rxdbgrid1->setFocus();
}

void Tfcadpro::novaverbaClick(bool credito) {
    // Cleared first, because the editor sets it only when a new item is saved. An old value would
    // otherwise move the list to an item from an earlier insertion after the user leaves without
    // saving.
    verbainserida = 0;
    // The editor copies this value in its constructor, so it must be set before abrireditor: 1
    // starts a credit item, 2 a debit item.
    operacaoverba = credito ? 1 : 2;
    abrireditor(this);
    // Relies on abrireditor returning only after the editor has closed; by then verbainserida
    // holds the new code, or 0 if nothing was inserted.
    if (verbainserida > 0 && dm->proventos.isOpen()) dm->proventos.locate("procod", {verbainserida});
}

void Tfcadpro::incidenciasClick() {
    // 0 makes the editor load the current row of dm->proventos instead of starting a new item.
    operacaoverba = 0;
    if (!dm->proventos.isOpen() || dm->proventos.isEmpty()) return;
    const int codigo = int(dm->proventos.field("procod").asInteger());
    switch (acessoincidencias(codigo)) {
    case AcessoIncidencias::SomenteSequencia:
        mensagem(titulo(), "Verba Utilizada Somente Para Sequencia de Cálculos");
        rxdbgrid1->setFocus();
        return;
    case AcessoIncidencias::Interna:
        mensagem(titulo(), "Verba Interna Controlada Pelo Sistema");
        rxdbgrid1->setFocus();
        return;
    case AcessoIncidencias::AvisarEAbrir:
        mensagem(titulo(), avisoverba31);
        [[fallthrough]];
    case AcessoIncidencias::Abrir:
        // For a code that eventoexclusivoesocial accepts, the command ends here without a message
        // and without opening the editor.
        if (!eventoexclusivoesocial(QString::number(codigo))) abrireditor(this);
        return;
    }
}

void Tfcadpro::vincularClick() {
    if (!dm->proventos.isOpen() || dm->proventos.isEmpty()) return;
    int codigo = 0;
    QString nome;
    {
        // The picker lives only in this block. Code and name are copied out of its dataset before
        // both are destroyed, ahead of the confirmation and the write.
        Tfpesqeso picker(this);
        if (picker.exec() != QDialog::Accepted || picker.proeso.isEmpty()) return;
        codigo = int(picker.proeso.field("codigo").asInteger());
        nome = picker.proeso.field("nome").asString();
    }
    vincularnaturezaescolhida(codigo, nome);
}

void Tfcadpro::vincularnaturezaescolhida(int codigo, const QString& /*nome*/) {
    if (!confirmar(titulo(), "Confirma Atualizar a Natureza Vinculada?")) return;
    // The item is the row where the list stands, so the list must be open and not empty;
    // vincularClick checks this before it shows the picker.
    const int verba = int(dm->proventos.field("procod").asInteger());
    if (gravarnobanco(dm->zco, "ucadpro", this,
                      [&] { vincularnatureza(dm->zco, atual().empregadoratual, verba, codigo); }))
        recarregar();
}

void Tfcadpro::desvincularClick() {
    if (!dm->proventos.isOpen() || dm->proventos.isEmpty()) return;
    // A code below 1 means that no nature is linked. That is why unlinking writes 0 through the
    // same vincularnatureza that links.
    if (dm->proventos.field("codeso").asInteger() < 1) {
        mensagem(titulo(), "Inexistente Código Vinculado na Verba Selecionada");
        return;
    }
    if (!confirmarpadraonao(titulo(), "Confirma Desvincular o Código Vinculado a Verba Selecionada?")) return;
    const int verba = int(dm->proventos.field("procod").asInteger());
    if (gravarnobanco(dm->zco, "ucadpro", this,
                      [&] { vincularnatureza(dm->zco, atual().empregadoratual, verba, 0); }))
        recarregar();
}

void Tfcadpro::outraempresaClick() {
    // Kept to compare after the selection window returns; if the company is still the same, the
    // list is not opened again and keeps its current row.
    const int anterior = atual().empresaatual;
    abrirmodulo(fselemp);
    if (atual().empresaatual != anterior) abrirlista();
}

void Tfcadpro::inativarClick() {
    if (!dm->proventos.isOpen() || dm->proventos.isEmpty()) {
        mensagem(titulo(), "É Necessário Cadastrar Verbas Para Inativação");
        return;
    }
    // Read once, so the range check, the question and the write all concern the same item. The
    // check comes before the question, and a refused code is never put to the user for
    // confirmation.
    const int codigo = int(dm->proventos.field("procod").asInteger());
    if (!permiteinativacao(codigo)) {
        mensagem(titulo(), "Faixa Selecionada Não Permite Inativação de Verbas");
        return;
    }
    if (!confirmarpadraonao(titulo(), "Confirma Inativar a Verba Selecionada?")) return;
    if (gravarnobanco(dm->zco, "ucadpro", this,
                      [&] { inativarverba(dm->zco, atual().empregadoratual, codigo); }))
        recarregar();
}

void Tfcadpro::regravarClick() {
    if (!confirmarpadraonao(titulo(), "Confirma Regravar as Verbas Internas Com os Valores Originais?"))
        return;
    const QString script = memopro->toPlainText();
    try {
        // Capturing the script by reference is enough, because regravarcatalogo runs the function
        // before it returns.
        regravarcatalogo(dm->zco, [&script] { dm->zscript(script); });
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadpro", this);
    }
    if (dm->proventos.isOpen()) dm->proventos.refresh();
}

// Called only once gravarnobanco has reported success. It catches its own error because the change
// is already written by then and only the display is out of date.
void Tfcadpro::recarregar() {
    try {
        dm->proventos.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadpro", this);
    }
}

void Tfcadpro::localizarClick() {
    if (!dm->proventos.isOpen()) return;
    // The search works on the dataset the grid shows, so a row it moves to becomes the one the
    // menu commands act on.
    TDataSetLocate localizador(&dm->proventos, "pronom", "procod", this);
    localizador.Execute();
}

void Tfcadpro::keyPressEvent(QKeyEvent* evento) {
    // Makes the keypad's Enter do what the menu's Return shortcut does.
    if (evento->key() == Qt::Key_Enter) {
        incidenciasClick();
        return;
    }
    ModalForm::keyPressEvent(evento);
}
