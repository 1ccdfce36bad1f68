/*
 * Edits the employer's work environments on the left and the risk factors of the selected one on
 * the right. Each side has a grid and an entry box that stays disabled until an insert or edit
 * command opens it. The hidden fields codamb and seqamb carry the keys of the row being edited,
 * with "0" for a new one, from the command to the save button. Moving to another environment
 * rereads the factors, and focus returning to either grid abandons the entry and empties both
 * boxes.
 */
#include "registries/employers/work_environments_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/modal_form.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/employers/work_environments.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadamb* fcadamb = nullptr;

namespace {

// The unit name passed to the error window by this form's writes and reads.
const char* const unidade = "ucadamb";

// An environment and one of its risk factors selected; otherwise the message of what is missing.
bool fatorselecionado(Dataset& ambiente, Dataset& fator) {
    // The environment is checked first, since without one the factor list has nothing to show and
    // the message should name what is missing first.
    if (!ambiente.isOpen() || ambiente.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Ambiente Cadastrado");
        return false;
    }
    if (!fator.isOpen() || fator.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Fator de Riscos Cadastrado");
        return false;
    }
    return true;
}

} // namespace

// Builds the controls and connections only; the data is read at the first show. Both datasets use
// dm->zco, so dm must exist by then.
Tfcadamb::Tfcadamb(QWidget* parent)
    : ModalForm("fcadamb", "   AMBIENTE DE TRABALHO - FATORES DE RISCO", parent), ambiente(dm->zco),
      fator(dm->zco) {
    setGlobal(fcadamb);

    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"DSCAMB", "Descrição do Ambiente", 380}});
    grid2 = new DataGrid(this);
    grid2->setObjectName("grid2");
    grid2->setColumns({{"DESCRICAO", "Fator de Risco", 380}});
    for (DataGrid* g : {grid1, grid2})
        aparenciaDaGrade(g, "Tahoma", 13);

    // The boxes' fields come from their field tables; a field's caption sits above it.
    auto legenda = [](const RecordForm& kit, const QString& coluna) {
        for (const RecordField& f : kit.fields())
            if (f.column == coluna) return f.caption;
        return QString();
    };
    box1 = new QGroupBox(this);
    box1->setObjectName("box1");
    // The kit must create the widgets before they can be fetched by name below, and each type
    // asked for must suit the kind of field in camposambiente.
    for (const RecordField& f : camposambiente())
        kitambiente_.create(f, box1);
    dscamb = kitambiente_.widget<TCampos>("dscamb");
    localamb = kitambiente_.widget<TQzComboBox>("localamb");
    tpinsc = kitambiente_.widget<TQzComboBox>("tpinsc");
    nrinsc = kitambiente_.widget<TCampos>("nrinsc");
    // Not part of the field table, so the kit neither loads nor saves it; the commands fill it and
    // the save buttons read it.
    codamb = new QLineEdit(box1);
    codamb->setObjectName("codamb");
    codamb->hide();
    botao1 = new QPushButton("[F4] Gravar", box1);
    botao1->setObjectName("botao1");
    auto* l1 = new QGridLayout(box1);
    colocarcomlegenda(l1, 0, 0, legenda(kitambiente_, "dscamb"), dscamb, 3);
    // A captioned field takes two grid rows, caption and control, so the second line starts at row
    // 2 and the button at row 4.
    colocarcomlegenda(l1, 2, 0, legenda(kitambiente_, "localamb"), localamb);
    colocarcomlegenda(l1, 2, 1, legenda(kitambiente_, "tpinsc"), tpinsc);
    colocarcomlegenda(l1, 2, 2, legenda(kitambiente_, "nrinsc"), nrinsc);
    l1->addWidget(botao1, 4, 2);

    box2 = new QGroupBox(this);
    box2->setObjectName("box2");
    for (const RecordField& f : camposfator())
        kitfator_.create(f, box2);
    descricao = kitfator_.widget<TQzComboEdit>("descricao"); // taken from the search only
    // Unlike seqamb, this hidden field belongs to the field table, so the kit loads it and it is
    // stored with the factor.
    codfatris = kitfator_.widget<QLineEdit>("codfatris");
    codfatris->hide();
    seqamb = new QLineEdit(box2);
    seqamb->setObjectName("seqamb");
    seqamb->hide();
    botao2 = new QPushButton("[F4] Gravar", box2);
    botao2->setObjectName("botao2");
    auto* l2 = new QGridLayout(box2);
    colocarcomlegenda(l2, 0, 0, legenda(kitfator_, "descricao"), descricao);
    l2->addWidget(botao2, 2, 0, Qt::AlignRight);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(grid1, 1);
    esquerda->addWidget(box1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(grid2, 1);
    direita->addWidget(box2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(esquerda, 1);
    layout->addLayout(direita, 1);

    QMenu* menu1 = menudagrade(grid1);
    inserirambiente =
        comandodagrade(grid1, menu1, "inserirambiente", "INSERIR AMBIENTE DE TRABALHO", Qt::Key_Insert);
    alterarambiente =
        comandodagrade(grid1, menu1, "alterarambiente", "ALTERAR AMBIENTE SELECIONADO", Qt::Key_F2);
    excluirambiente =
        comandodagrade(grid1, menu1, "excluirambiente", "EXCLUIR AMBIENTE SELECIONADO", Qt::Key_Delete);
    QMenu* menu2 = menudagrade(grid2);
    inserirfator = comandodagrade(grid2, menu2, "inserirfator", "INSERIR FATOR DE RISCOS", Qt::Key_Insert);
    alterarfator =
        comandodagrade(grid2, menu2, "alterarfator", "ALTERAR FATOR DE RISCOS SELECIONADO", Qt::Key_F2);
    excluirfator =
        comandodagrade(grid2, menu2, "excluirfator", "EXCLUIR FATOR DE RISCOS SELECIONADO", Qt::Key_Delete);
    connect(inserirambiente, &QAction::triggered, this, &Tfcadamb::inserirambienteClick);
    connect(alterarambiente, &QAction::triggered, this, &Tfcadamb::alterarambienteClick);
    connect(excluirambiente, &QAction::triggered, this, &Tfcadamb::excluirambienteClick);
    connect(inserirfator, &QAction::triggered, this, &Tfcadamb::inserirfatorClick);
    connect(alterarfator, &QAction::triggered, this, &Tfcadamb::alterarfatorClick);
    connect(excluirfator, &QAction::triggered, this, &Tfcadamb::excluirfatorClick);
    connect(botao1, &QPushButton::clicked, this, &Tfcadamb::botao1Click);
    connect(botao2, &QPushButton::clicked, this, &Tfcadamb::botao2Click);
    connect(descricao, &TQzComboEdit::buttonClicked, this, &Tfcadamb::pesquisarfator);

    // These keys identify a row in each list; a factor needs both, as it belongs to an
    // environment.
    ambiente.setKeyFields("codamb");
    fator.setKeyFields("codamb,seqamb");
    // Keeps the right grid in step with the left one: each change of current environment runs the
    // factor query again.
    connect(&ambiente, &Dataset::currentRowChanged, this, [this] { abrirfatores(); });
    // The filter is set on the two grids alone, as only their gaining focus matters to
    // eventFilter.
    grid1->installEventFilter(this);
    grid2->installEventFilter(this);
    box1->setEnabled(false);
    box2->setEnabled(false);
    // One save command serves both boxes and goes to the one that is open; with both disabled it
    // does nothing.
    setSave([this] {
        if (box1->isEnabled())
            botao1Click();
        else if (box2->isEnabled())
            botao2Click();
    });
    setHome(grid1);
    resize(900, 560);
}

Tfcadamb::~Tfcadamb() {
    // Must come before the closing: a row change signalled by ambiente would otherwise call
    // abrirfatores and open the factors again during destruction.
    QObject::disconnect(&ambiente, nullptr, this, nullptr);
    fator.close();
    ambiente.close();
}

void Tfcadamb::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // Showing the form again keeps the lists and the current row as they are.
    if (ambiente.isOpen()) return;
    abrirambientes();
    grid1->setFocus();
}

void Tfcadamb::abrirambientes() {
    ambiente.setSql(sqlambientes());
    ambiente.setParam("emp", atual().empregadoratual);
    ambiente.open();
    grid1->setDataset(&ambiente);
    // Called directly so that the factors are loaded at the opening without depending on a row
    // change being signalled.
    abrirfatores();
}

// Sets the whole query up again on each call, with the code of the current environment. Without a
// current environment it asks for code 0, which gravarambiente treats as "new" and so never writes
// to a saved row.
void Tfcadamb::abrirfatores() {
    fator.setSql(sqlfatores());
    fator.setParam("emp", atual().empregadoratual);
    fator.setParam("amb",
                   ambiente.isOpen() && !ambiente.isEmpty() ? ambiente.field("codamb").asInteger() : 0);
    try {
        fator.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Done even after a failed read, when the error has already been shown.
    grid2->setDataset(&fator);
}

bool Tfcadamb::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is only observed: it still goes to the base class, so the grid gains focus as
    // usual.
    if (evento->type() == QEvent::FocusIn && (objeto == grid1 || objeto == grid2)) entrarnagrade();
    return ModalForm::eventFilter(objeto, evento);
}

// Ends any entry under way. The boxes are disabled, the keys emptied, and each kit drops its texts
// and the record it had loaded, so that a later insert does not start from an earlier row.
void Tfcadamb::entrarnagrade() {
    box1->setEnabled(false);
    box2->setEnabled(false);
    codamb->clear();
    seqamb->clear();
    for (RecordForm* kit : {&kitambiente_, &kitfator_}) {
        for (const RecordField& f : kit->fields())
            kit->setText(f.widgetName(), QString());
        kit->forget();
    }
}

// Translates the field name of a refusal into its control; an unknown name leaves the focus where
// it is.
void Tfcadamb::focar(const QString& campo) {
    if (campo == campoambiente::dscamb)
        dscamb->setFocus();
    else if (campo == campoambiente::nrinsc)
        nrinsc->setFocus();
    else if (campo == campoambiente::descricao)
        descricao->setFocus();
}

// The texts are not cleared here: entrarnagrade did that when the grid gained focus.
void Tfcadamb::inserirambienteClick() {
    kitambiente_.forget();
    codamb->setText("0");
    // The box is enabled before the focus is set, because Qt gives no focus to a control inside a
    // disabled parent.
    box1->setEnabled(true);
    dscamb->setFocus();
}

// The whole environment is loaded, so that changing its description cannot reset its place and kind.
void Tfcadamb::alterarambienteClick() {
    if (!ambiente.isOpen() || ambiente.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Ambiente Cadastrado");
        return;
    }
    // The key goes to the hidden field and the row to the kit; the loaded row is what
    // gravarambiente later compares the typed values with.
    codamb->setText(ambiente.field("codamb").asString());
    kitambiente_.load(ambiente);
    box1->setEnabled(true);
    dscamb->setFocus();
}

void Tfcadamb::excluirambienteClick() {
    if (!ambiente.isOpen() || ambiente.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Ambiente Cadastrado para Exclusão");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Todos os Fatores Vinculados ao Ambiente Também Serão Excluídos\n\n"
                            "Não Será Possível Recuperar os Cadastros e Seus Vínculos\n\n"
                            "Confirma Excluir o Ambiente Selecionado?"))
        return;
    // The code is copied before the write, and the list is reread only after a successful commit.
    const int codigo = int(ambiente.field("codamb").asInteger());
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { ::excluirambiente(dm->zco, atual().empregadoratual, codigo); }))
        ambiente.refresh();
}

void Tfcadamb::inserirfatorClick() {
    if (!ambiente.isOpen() || ambiente.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Ambiente Cadastrado para Vincular Fator de Risco");
        return;
    }
    // A new factor has no row yet, so its environment comes from the left grid; alterarfatorClick
    // takes it from the factor's own row instead.
    codamb->setText(ambiente.field("codamb").asString());
    seqamb->setText("0");
    // Code and description are cleared together, so that a factor chosen earlier cannot be saved
    // under a blank description.
    codfatris->clear();
    descricao->clear();
    kitfator_.forget();
    box2->setEnabled(true);
    descricao->setFocus();
}

void Tfcadamb::alterarfatorClick() {
    if (!fatorselecionado(ambiente, fator)) return;
    codamb->setText(fator.field("codamb").asString());
    seqamb->setText(fator.field("seqamb").asString());
    kitfator_.load(fator);
    box2->setEnabled(true);
    descricao->setFocus();
}

void Tfcadamb::excluirfatorClick() {
    if (!fatorselecionado(ambiente, fator)) return;
    if (!confirmar(atual().titulosistema, "Confirma Excluir o Fator de Riscos Selecionado?")) return;
    // Both keys are read from the factor's row, so the deletion concerns exactly the row shown as
    // selected.
    const int amb = int(fator.field("codamb").asInteger());
    const int seq = int(fator.field("seqamb").asInteger());
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { ::excluirfator(dm->zco, atual().empregadoratual, amb, seq); }))
        fator.refresh();
}

// Checks, asks, saves and returns to the grid. A refused check or a failed write leaves the box
// open with its text; answering no to the question discards the entry, since the code then goes on
// to entrarnagrade.
void Tfcadamb::botao1Click() {
    if (!box1->isEnabled()) return;
    // The trimmed text is put back in the control because the save reads the controls through the
    // kit, not the structure built below.
    dscamb->setText(dscamb->text().trimmed());
    const Ambiente a{codamb->text().toInt(), dscamb->text(), localamb->currentIndex(), tpinsc->currentIndex(),
                     nrinsc->text()};
    if (const auto falha = verificarambiente(a)) {
        mensagem(atual().titulosistema, falha->message);
        focar(falha->field);
        return;
    }
    if (confirmar(atual().titulosistema, "Confirma Atualizar o Ambiente de Trabalho?")) {
        // Filled inside the write, so that a new environment, whose code is known only then, can
        // be made the current row after the refresh.
        int codigo = 0;
        if (!gravarnobanco(dm->zco, unidade, this, [&] {
                codigo = gravarambiente(dm->zco, atual().empregadoratual, a.codamb, kitambiente_.loaded(),
                                        kitambiente_.values(camposambiente()));
            })) {
            dscamb->setFocus(); // what was typed stays in the box
            return;
        }
        ambiente.refresh();
        ambiente.locate("codamb", {codigo});
    }
    grid1->setFocus();
    // Called explicitly because a grid that already had the focus receives no new focus event, and
    // the boxes would stay open.
    entrarnagrade();
}

// Follows the path of botao1Click, except that answering no returns at once and leaves the box
// open with what was typed.
void Tfcadamb::botao2Click() {
    if (!box2->isEnabled()) return;
    // The keys come from the hidden fields: codamb "12" with seqamb "0" means a new factor of
    // environment 12.
    const FatorDoAmbiente f{codamb->text().toInt(), seqamb->text().toInt(), codfatris->text(),
                            descricao->text().trimmed()};
    if (const auto falha = verificarfator(f)) {
        mensagem(atual().titulosistema, falha->message);
        focar(falha->field);
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar o Fator de Riscos do Ambiente de Trabalho?"))
        return;
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            gravarfator(dm->zco, atual().empregadoratual, f.codamb, f.seqamb, kitfator_.loaded(),
                        kitfator_.values(camposfator()));
        })) {
        descricao->setFocus();
        return;
    }
    // It is the environment list that is reread; the factors follow through the row change
    // connected to abrirfatores.
    ambiente.refresh();
    grid2->setFocus();
    entrarnagrade();
}

// The only way a factor is chosen: the code goes to the hidden field that is stored and the
// description to the one that is shown, so both must be set together.
void Tfcadamb::pesquisarfator() {
    if (!box2->isEnabled()) return;
    pesquisacadastro("fra");
    Pesquisa1().Mostrar();
    // A search closed without a choice keeps the factor already in the box.
    if (!Pesquisa1().PesqOK) return;
    codfatris->setText(Pesquisa1().Dados.field("conta").asString());
    descricao->setText(Pesquisa1().Dados.field("descricao").asString());
}
