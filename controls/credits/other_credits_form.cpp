/*
 * Shows the cost centres of a level beside the workers of the current centre, and lets the user
 * change, delete, print or import their other credits. The lists open when a grid takes the focus
 * and close when the focus returns to the level or option box, so they are read with the choices
 * then in force. A change of row in centro reloads funcionarios, and several commands depend on
 * that link. Commands that write or walk the lists first keep the current keys and finish with
 * voltarpara, which rereads the workers. Tfoutroc is the small dialog that takes a value and
 * stores it for one worker or for the whole listed centre.
 */
#include "controls/credits/other_credits_form.h"

#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadocr* fcadocr = nullptr;
Tfoutroc* foutroc = nullptr;
// Empty until a preview is installed, which is why imprimirClick tests it before the call.
std::function<void(const RelatorioOutrosCreditos&, QWidget*)> Tfcadocr::imprimir;

namespace {
const char* kUnidade = "ucadocr";


// Reads by row number and leaves the current row where it is, so collecting the codes neither
// moves the grid nor triggers a reload. A closed list gives no codes.
QList<int> codigosdalista(const Dataset& f) {
    QList<int> codigos;
    if (!f.isOpen()) return codigos;
    const int c = f.columnIndex("funcod");
    for (int linha = 0; linha < f.recordCount(); ++linha)
        codigos << f.value(linha, c).toInt();
    return codigos;
}
} // namespace

// Both datasets work on the connection of dm, so dm must exist before this form is created.
Tfcadocr::Tfcadocr(QWidget* parent)
    : ModalForm("fcadocr", "  OUTROS CRÉDITOS", parent), barra(this), centro(dm->zco), funcionarios(dm->zco) {
    setGlobal(fcadocr);
    auto* campos = new QGridLayout;
    // The level box starts empty and is filled at the end of the constructor by preenchernivel;
    // the option box takes its texts in the order filtro expects.
    barra.build(campos, {listOption("nivel", "Nível", {}), listOption("opcao", "Opção", opcoesoutroscreditos())});
    nivel = barra.widget<QComboBox>("nivel");
    opcao = barra.widget<QComboBox>("opcao");

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 260}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNMAT", "Matric", 60},
                           {"FUNNOM", "Funcionário", 260},
                           {"FUNCPF", "Cpf", 110},
                           {"NCAUSA", "Status", 150},
                           {"OCRVAL", "Valor", 90}});
    RxDBGrid2->setDataset(&funcionarios);
    // This connection makes the worker grid follow the centre grid. The deletion for all centres
    // also relies on it to load each centre in turn.
    connect(&centro, &Dataset::currentRowChanged, this, &Tfcadocr::abrirfuncionarios);

    QMenu* mf = menudagrade(RxDBGrid2);
    atualizarfuncionario = comandodagrade(RxDBGrid2, mf, "atualizarfuncionario", "ATUALIZAR O VALOR", Qt::Key_Insert);
    excluirvalor = comandodagrade(RxDBGrid2, mf, "excluirvalor", "EXCLUIR O VALOR PARA O FUNCIONÁRIO SELECIONADO",
                                  Qt::Key_Delete);
    excluircentro = comandodagrade(RxDBGrid2, mf, "excluircentro", "EXCLUIR O VALOR PARA O CENTRO DE CUSTOS SELECIONADO",
                                   Qt::ALT | Qt::Key_Delete);
    excluirtodos = comandodagrade(RxDBGrid2, mf, "excluirtodos", "EXCLUIR O VALOR PARA TODOS OS CENTROS DE CUSTOS",
                                  Qt::CTRL | Qt::Key_Delete);
    QAction* imprimir2 = comandodagrade(RxDBGrid2, mf, "imprimir2", "IMPRIMIR CENTRO SELECIONADO", Qt::Key_F10);
    QAction* imprimirtodos2 = comandodagrade(RxDBGrid2, mf, "imprimirtodos2", "IMPRIMIR TODOS OS CENTROS", Qt::CTRL | Qt::Key_F10);
    QAction* empresa2 = comandodagrade(RxDBGrid2, mf, "selecionarempresa2", "SELECIONAR OUTRA EMPRESA");
    QAction* localizar2 = comandodagrade(RxDBGrid2, mf, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    connect(atualizarfuncionario, &QAction::triggered, this, &Tfcadocr::atualizarfuncionarioClick);
    // The three deletions share one method and differ only in how the worker codes are collected
    // and in the question asked.
    connect(excluirvalor, &QAction::triggered, this, [this] { excluirvalorClick(Exclusao::Funcionario); });
    connect(excluircentro, &QAction::triggered, this, [this] { excluirvalorClick(Exclusao::Centro); });
    connect(excluirtodos, &QAction::triggered, this, [this] { excluirvalorClick(Exclusao::Todos); });
    connect(imprimir2, &QAction::triggered, this, [this] { imprimirClick(true); });
    connect(imprimirtodos2, &QAction::triggered, this, [this] { imprimirClick(false); });
    connect(empresa2, &QAction::triggered, this, &Tfcadocr::selecionarempresaClick);
    connect(localizar2, &QAction::triggered, this, &Tfcadocr::localizarClick);

    QMenu* mc = menudagrade(RxDBGrid1);
    QAction* empresa = comandodagrade(RxDBGrid1, mc, "selecionarempresa", "SELECIONAR EMPRESA");
    QAction* imprimir1 = comandodagrade(RxDBGrid1, mc, "imprimir", "IMPRIMIR CENTRO SELECIONADO", Qt::Key_F10);
    QAction* imprimirtodos1 = comandodagrade(RxDBGrid1, mc, "imprimirtodos", "IMPRIMIR TODOS OS CENTROS", Qt::CTRL | Qt::Key_F10);
    importarplanilha = comandodagrade(RxDBGrid1, mc, "importarplanilha", "IMPORTAR DE PLANILHA EXCEL", Qt::Key_F2);
    QAction* localizar1 = comandodagrade(RxDBGrid1, mc, "localizarcentro", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    connect(empresa, &QAction::triggered, this, &Tfcadocr::selecionarempresaClick);
    connect(imprimir1, &QAction::triggered, this, [this] { imprimirClick(true); });
    connect(imprimirtodos1, &QAction::triggered, this, [this] { imprimirClick(false); });
    connect(importarplanilha, &QAction::triggered, this, &Tfcadocr::importarplanilhaClick);
    connect(localizar1, &QAction::triggered, this, &Tfcadocr::localizarClick);
    // F7 anywhere on the form.
    auto* f7 = new QAction(this);
    f7->setShortcut(Qt::Key_F7);
    f7->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget, and this one is in no menu.
    addAction(f7);
    connect(f7, &QAction::triggered, this, &Tfcadocr::selecionarempresaClick);
    // The filter has to watch these four widgets, because their FocusIn events decide when the
    // lists open and close.
    for (QWidget* w : std::initializer_list<QWidget*>{nivel, opcao, RxDBGrid1, RxDBGrid2})
        w->installEventFilter(this);

    campos->setColumnStretch(2, 1);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addLayout(grades);
    resize(1100, 560);
    setEsc([this] {
        // Esc leaves the form only when voltarnasgrades returns true.
        if (voltarnasgrades(focusWidget(), nivel, {RxDBGrid1, RxDBGrid2})) reject();
    });
    closeOnDone(funcionarios);
    closeOnDone(centro);
    // A failure to read the levels is shown here and does not leave the constructor, so the form
    // is still created.
    try {
        preenchernivel(nivel, atual().planocentro);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
}

Tfcadocr::~Tfcadocr() = default;

// Starting on the level box leaves the lists closed, so the level and option can be chosen before
// anything is read.
void Tfcadocr::primeiraExibicao() {
    nivel->setFocus();
}

bool Tfcadocr::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // Either grid opens the lists. Going back to a box closes them, and so a changed level or
        // option takes effect the next time a grid is entered.
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2)
            abrirlistas();
        else if (objeto == nivel || objeto == opcao)
            fecharlistas();
    }
    // The event goes on to the base class in every case; the filter only reacts to the focus and
    // does not consume it.
    return ModalForm::eventFilter(objeto, evento);
}

void Tfcadocr::abrirlistas() {
    // Moving between the two grids also produces FocusIn, and without this test each move would
    // reread the centres and lose the current row.
    if (centro.isOpen()) return;
    try {
        // Levels count from 1 and box positions from 0, so the first item asks for level 1.
        // Admission is tested against the last day of the month: for a competence in April 2024, a
        // worker admitted on the 30th is included.
        abrircentrosoutroscreditos(centro, atual().empresaatual, atual().planocentro, nivel->currentIndex() + 1,
                                   ultimodiadomes(atual().competenciaatual), opcao->currentIndex());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
}

void Tfcadocr::fecharlistas() {
    funcionarios.close();
    centro.close();
}

void Tfcadocr::abrirfuncionarios() {
    // Without a current centre the workers are closed, so the grid does not keep showing those of
    // the previous one.
    if (!centro.isOpen() || centro.isEmpty()) {
        funcionarios.close();
        return;
    }
    try {
        abrirfuncionariosoutroscreditos(funcionarios, atual().empresaatual, atual().competenciaatual,
                                        ultimodiadomes(atual().competenciaatual), centro.field("pcccta").asString(),
                                        opcao->currentIndex());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
}

void Tfcadocr::voltarpara(const QVariant& pcccod, const QVariant& funcod) {
    // An invalid key means that there is nothing to find for that list, and its row is then left
    // as it is.
    if (!centro.isOpen()) return;
    if (pcccod.isValid()) centro.locate("pcccod", {pcccod});
    // Reread explicitly, because locating the centre that is already current need not change the
    // row, and the values may just have been written. The worker is located afterwards, since
    // reopening the list loses its position.
    abrirfuncionarios();
    if (funcod.isValid() && funcionarios.isOpen()) funcionarios.locate("funcod", {funcod});
}

void Tfcadocr::atualizarfuncionarioClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    // The keys are copied before the dialog opens; afterwards the workers are reread, whether or
    // not a value was stored.
    const QVariant pcccod = centro.field("pcccod").value();
    const QVariant funcod = funcionarios.field("funcod").value();
    abrirmodulo(foutroc, this, this);
    voltarpara(pcccod, funcod);
}

void Tfcadocr::excluirvalorClick(Exclusao qual) {
    if (!centro.isOpen() || centro.isEmpty()) return;
    const QVariant pcccod = centro.field("pcccod").value();
    // With no worker listed the key stays invalid: the deletion for one worker then stops, and
    // voltarpara skips the search for him.
    const QVariant funcod = funcionarios.isOpen() && !funcionarios.isEmpty() ? funcionarios.field("funcod").value()
                                                                              : QVariant();
    QList<int> codigos;
    if (qual == Exclusao::Funcionario) {
        if (!funcod.isValid()) return;
        codigos << funcod.toInt();
    } else if (qual == Exclusao::Centro) {
        // Position 0 is the first level, so the question speaks of all workers; deeper levels
        // mention the selected centre.
        if (!confirmarpadraonao(atual().titulosistema, perguntaexcluircentro(nivel->currentIndex() <= 0))) return;
        // The deletion covers the workers in the grid, so those hidden by the chosen option keep
        // their values.
        codigos = codigosdalista(funcionarios);
    } else {
        if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Valor de Todos os Funcionários ??")) return;
        // Every centre of the list, each with its own workers.
        for (int linha = 0; linha < centro.recordCount(); ++linha) {
            // Moving the row reloads funcionarios through currentRowChanged before the next
            // statement, so the codes read are those of this centre. Blocking the signal or
            // queuing the connection would collect the wrong workers.
            centro.setRow(linha);
            codigos << codigosdalista(funcionarios);
        }
    }
    try {
        // The codes of all the centres go in a single call, and so in one transaction.
        excluiroutroscreditos(dm->zco, atual().empresaatual, atual().competenciaatual, codigos);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    // Runs after an error too, because the walk over all centres may have left centro on its last
    // row.
    voltarpara(pcccod, funcod);
}

void Tfcadocr::imprimirClick(bool somenteatual) {
    if (!centro.isOpen() || centro.isEmpty()) return;
    const QVariant pcccod = centro.field("pcccod").value();
    const QVariant funcod = funcionarios.isOpen() && !funcionarios.isEmpty() ? funcionarios.field("funcod").value()
                                                                              : QVariant();
    OpcoesOutrosCreditos o;
    o.empresa = atual().empresaatual;
    o.competencia = atual().competenciaatual;
    // The listing receives the same option as the grids, so it covers the workers of the same
    // filter.
    o.opcao = opcao->currentIndex();
    try {
        const RelatorioOutrosCreditos r = montarrelatoriooutroscreditos(dm->zco, centro, somenteatual, o);
        if (imprimir) imprimir(r, this);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    // Building the listing moves centro through its rows, so the centre and the worker are located
    // again, also when the query failed halfway.
    voltarpara(pcccod, funcod);
}

void Tfcadocr::selecionarempresaClick() {
    // The position is kept because the levels may differ in the other company. It is restored only
    // if it still exists: position 3 returns in a list of four levels but not in one of three.
    const int posicao = nivel->currentIndex();
    if (outroestabelecimento(this, kUnidade, [this] { fecharlistas(); }, nivel)) {
        if (posicao >= 0 && posicao < nivel->count()) nivel->setCurrentIndex(posicao);
        // Focus on the level box leads back to the closed state, and the lists reopen with the new
        // company when a grid is entered.
        nivel->setFocus();
    }
}

void Tfcadocr::localizarClick() {
    // Both grids use this method, so the focus tells which list to search: workers by name and
    // funmat, centres by name.
    if (RxDBGrid2->hasFocus() && funcionarios.isOpen()) {
        TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
        l.Execute();
    } else if (RxDBGrid1->hasFocus() && centro.isOpen()) {
        TDataSetLocate l(&centro, "pccnom", "pccnom", this);
        l.Execute();
    }
}

void Tfcadocr::importarplanilhaClick() {
    abrirModuloDoItem("importaroutroscreditos");
    const QVariant pcccod = centro.isOpen() && !centro.isEmpty() ? centro.field("pcccod").value() : QVariant();
    // The centre list itself is not reopened; only the workers are reread, to show imported
    // values. The empty second key leaves the worker unsearched.
    voltarpara(pcccod, {});
}

Tfoutroc::Tfoutroc(Tfcadocr* l, QWidget* parent) : ModalForm("foutroc", "   OUTROS CRÉDITOS", parent, Keys::Own), lista(l) {
    setGlobal(foutroc);
    funnom = new QLabel(this);
    funnom->setObjectName("funnom");
    ocrval = new CampoValor(this);
    ocrval->setObjectName("ocrval");
    gravarfuncionario = new QPushButton("&Gravar Para o Funcionário Selecionado", this);
    gravarcentro = new QPushButton("Gravar Para o &Centro Selecionado", this);
    connect(gravarfuncionario, &QPushButton::clicked, this, [this] { gravarClick(false); });
    connect(gravarcentro, &QPushButton::clicked, this, [this] { gravarClick(true); });
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(gravarfuncionario);
    botoes->addWidget(gravarcentro);
    auto* valor = new QGridLayout;
    colocarcomlegenda(valor, 0, 0, "Valor Outros Créditos", ocrval);
    auto* v = new QVBoxLayout(this);
    v->addWidget(funnom);
    v->addLayout(valor);
    v->addLayout(botoes);
    setEsc([this] { reject(); });
    // The dialog starts from the worker current in the list and his stored value; without one, the
    // name and value are not filled in.
    if (lista && lista->funcionarios.isOpen() && !lista->funcionarios.isEmpty()) {
        funnom->setText(lista->funcionarios.field("funnom").asString().trimmed());
        ocrval->setValor(lista->funcionarios.field("ocrval").asMoney());
    }
}

void Tfoutroc::gravarClick(bool paraocentro) {
    // Text that is no amount is refused before the question and the dialog stays open.
    if (!conferirvalores()) return;
    if (confirmar(atual().titulosistema, "Confirma Atualizar o Valor?") && lista && lista->funcionarios.isOpen() &&
        !lista->funcionarios.isEmpty()) {
        // For the centre, the codes are all the rows in the grid, as filtered by the option;
        // otherwise the list holds just the current worker. Both ways end in the same write, in
        // one transaction.
        const QList<int> codigos =
            paraocentro ? codigosdalista(lista->funcionarios) : QList<int>{int(lista->funcionarios.field("funcod").asInteger())};
        try {
            gravaroutroscreditos(dm->zco, atual().empresaatual, atual().competenciaatual, codigos, ocrval->valor());
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), kUnidade, this);
        }
    }
    // Reached after a refusal, a stored value or an error already shown, so the dialog closes in
    // all three cases; only text that is no amount keeps it open.
    accept();
}
