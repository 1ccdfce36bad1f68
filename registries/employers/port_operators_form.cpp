/*
 * Keeps two linked grids, the port operators and the rates of the selected one, with a panel for
 * typing a rate. A row change in the first grid reloads the second. The insert and change commands
 * fill the hidden code and the operator's data, then enable the panel; gravarClick chooses between
 * insert and update by that code. Focus entering either grid resets and disables the panel, so a
 * rate left half typed is dropped.
 */
#include "registries/employers/port_operators_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/modal_form.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/employers/lotations.h"
#include "registries/employers/port_operators.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfselopfap* fselopfap = nullptr;

namespace {
const char* const unidade = "uselopfap";
} // namespace

Tfselopfap::Tfselopfap(QWidget* parent)
    : ModalForm("fselopfap", "   OPERADORES PORTUÁRIOS     (RAT- FAP)", parent), operadores(dm->zco),
      aliquotas(dm->zco) {
    setGlobal(fselopfap);

    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"NMRAZAO", "Razão Social", 330}, {"CNPJ", "Nº Inscrição", 140}});
    grid2 = new DataGrid(this);
    grid2->setObjectName("grid2");
    // ALIQRATAJUST is only shown: the panel has no field for it and neither write sets it.
    grid2->setColumns(
        {{"ALIQRAT", "Alíq. Rat", 70}, {"FAP", "Fap", 80}, {"ALIQRATAJUST", "Aliq. Ajustada", 100}});
    for (DataGrid* g : {grid1, grid2})
        aparenciaDaGrade(g, "Tahoma", 13);
    aliquotas.setDisplayFormat("aliqrat", "0");
    aliquotas.setDisplayFormat("fap", ",0.0000");
    aliquotas.setDisplayFormat("aliqratajust", ",0.0000");

    painel = new QGroupBox(this);
    painel->setObjectName("painel");
    codigo = new QLineEdit(painel);
    codigo->setObjectName("codigo");
    codigo->hide();
    gravar = new QPushButton("[F4] - Gravar", painel);
    gravar->setObjectName("gravar");
    auto* lp = new QGridLayout(painel);
    // The kit creates the widgets from the field list, so they can be fetched by column name only
    // after this call.
    kit_.build(lp, camposaliquota());
    aliqrat = kit_.widget<TCampos>("aliqrat");
    fap = kit_.widget<TCampos>("fap");
    lp->addWidget(gravar, 1, 2);

    auto* direita = new QVBoxLayout;
    direita->addWidget(grid2, 1);
    direita->addWidget(painel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid1, 3);
    layout->addLayout(direita, 2);

    QMenu* menu1 = menudagrade(grid1);
    // Both insert commands run the same slot: from either grid, the new rate goes to the operator
    // selected in grid1.
    inseriroperador = comandodagrade(grid1, menu1, "inseriroperador", "INSERIR", Qt::Key_Insert);
    QMenu* menu2 = menudagrade(grid2);
    inserir = comandodagrade(grid2, menu2, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid2, menu2, "alterar", "ALTERAR", Qt::Key_F2);
    excluir = comandodagrade(grid2, menu2, "excluir", "EXCLUIR", Qt::Key_Delete);
    connect(inseriroperador, &QAction::triggered, this, &Tfselopfap::inserirClick);
    connect(inserir, &QAction::triggered, this, &Tfselopfap::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfselopfap::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfselopfap::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfselopfap::gravarClick);
    connect(aliqrat, &QLineEdit::editingFinished, this, &Tfselopfap::ajustarcampos);
    connect(fap, &QLineEdit::editingFinished, this, &Tfselopfap::ajustarcampos);

    operadores.setKeyFields("codlotacao");
    aliquotas.setKeyFields("codigo");
    // Connected before the operators are opened, so that moving through them keeps the rates in
    // step.
    connect(&operadores, &Dataset::currentRowChanged, this, [this] { abriraliquotas(); });
    grid1->installEventFilter(this);
    grid2->installEventFilter(this);
    entrarnagrade();
    setSave([this] { gravarClick(); });
    resize(860, 460);
}

Tfselopfap::~Tfselopfap() {
    // Cut before the datasets close: a row change signalled while closing could otherwise reopen
    // the rates on a form being destroyed.
    QObject::disconnect(&operadores, nullptr, this, nullptr);
    aliquotas.close();
    operadores.close();
}

void Tfselopfap::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // The form can be shown more than once; the query runs again only if the operators aren't
    // open.
    if (operadores.isOpen()) return;
    operadores.setSql(sqllotacoes(true));
    operadores.setParam("cod", atual().empregadoratual);
    try {
        operadores.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    grid1->setDataset(&operadores);
    abriraliquotas();
    grid1->setFocus();
}

void Tfselopfap::abriraliquotas() {
    aliquotas.setSql(sqlaliquotasdooperador());
    aliquotas.setParam("emp", atual().empregadoratual);
    // With no operator selected, the query runs with an empty lotation instead of keeping the
    // previous operator's.
    aliquotas.setParam("lot", operadores.isOpen() && !operadores.isEmpty()
                                  ? operadores.field("codlotacao").asString()
                                  : QString());
    try {
        aliquotas.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    grid2->setDataset(&aliquotas);
}

bool Tfselopfap::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is only observed and still goes on to the base class, so the grid takes the focus
    // as usual.
    if (evento->type() == QEvent::FocusIn && (objeto == grid1 || objeto == grid2)) entrarnagrade();
    return ModalForm::eventFilter(objeto, evento);
}

void Tfselopfap::entrarnagrade() {
    painel->setEnabled(false);
    codigo->setText("0");
    aliqrat->setText("0");
    fap->setText(Money::fromInt(1).format("0.0000"));
    // An empty codlotacao_ also makes gravarClick return at once, so nothing can be saved until a
    // command opens the panel again.
    codlotacao_.clear();
    nrinsc_.clear();
}

// Text that isn't a whole number counts as rate 0, and a factor that can't be read as 1. A typed
// rate of 7 becomes 3. The rule that rate 0 forces factor 1.0000 isn't applied here but in
// gravarClick, so the factor stays as typed until the save.
void Tfselopfap::ajustarcampos() {
    aliqrat->setText(QString::number(limitarrat(aliqrat->text().trimmed().toInt())));
    const auto valor = Money::parseTyped(fap->text().trimmed(), true);
    fap->setText(limitarfap(valor.value_or(Money::fromInt(1))).rounded(4, Rounding::HalfUp).format("0.0000"));
}

void Tfselopfap::inserirClick() {
    if (!operadores.isOpen() || operadores.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Cadastrar Operadores Portuários");
        return;
    }
    // Code 0 marks a new rate. The rate and factor aren't set here: they are the 0 and 1.0000 that
    // entrarnagrade left when the grid took the focus.
    codigo->setText("0");
    codlotacao_ = operadores.field("codlotacao").asString();
    nrinsc_ = operadores.field("nrinsc").asString();
    painel->setEnabled(true);
    aliqrat->setFocus();
}

void Tfselopfap::alterarClick() {
    if (!aliquotas.isOpen() || aliquotas.isEmpty()) {
        mensagem(atual().titulosistema, "É Necessário o Cadastro da Lotação Tributária");
        return;
    }
    codigo->setText(aliquotas.field("codigo").asString());
    // Besides filling the fields, the kit keeps the row as read, which gravarClick hands to the
    // update for comparison.
    kit_.load(aliquotas);
    // The rate stays with its own operator.
    codlotacao_ = aliquotas.field("codlotacao").asString();
    // Only an insert writes the operator's lotation and number. For a change, codlotacao_ just has
    // to be filled for gravarClick to go on.
    nrinsc_ = operadores.isOpen() && !operadores.isEmpty() ? operadores.field("nrinsc").asString()
                                                           : aliquotas.field("nrinsc").asString();
    painel->setEnabled(true);
    aliqrat->setFocus();
}

void Tfselopfap::excluirClick() {
    if (!aliquotas.isOpen() || aliquotas.isEmpty()) {
        mensagem(atual().titulosistema, "É Necessário o Cadastro de Alíquotas");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir a Alíquota Selecionada?")) return;
    // The key is taken from the selected row before the write, and the list is reloaded only if
    // the write succeeds.
    const QString lot = aliquotas.field("codlotacao").asString();
    const int cod = int(aliquotas.field("codigo").asInteger());
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { excluiraliquota(dm->zco, atual().empregadoratual, lot, cod); }))
        aliquotas.refresh();
}

void Tfselopfap::gravarClick() {
    // The save command set in the constructor can arrive while the panel is disabled, hence this
    // test.
    if (!painel->isEnabled() || codlotacao_.isEmpty()) return;
    // Repeated because a save by key may come before the field being typed in has lost the focus.
    ajustarcampos();
    AliquotaDoOperador a;
    a.codigo = codigo->text().toInt();
    a.codlotacao = codlotacao_;
    a.nrinsc = nrinsc_;
    a.aliqrat = aliqrat->text().toInt();
    a.fap = Money::parseTyped(fap->text()).value_or(Money::fromInt(1));
    a.fap = fapagravar(a.aliqrat, a.fap);
    // The field must show the factor to be stored, because a change is written from the fields
    // through kit_.values and not from `a`. With rate 0 and 1.5000 typed, it becomes 1.0000 here.
    fap->setText(a.fap.format("0.0000"));
    // Answering no leaves the panel enabled with the typed values.
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Percentuais Informados?")) return;
    int gravado = 0;
    const bool ok = gravarnobanco(dm->zco, unidade, this, [&] {
        if (a.codigo == 0) {
            gravado = gravaraliquota(dm->zco, atual().empregadoratual, atual().competenciaatual, a);
            return;
        }
        gravado = a.codigo;
        gravaraliquota(dm->zco, atual().empregadoratual, atual().competenciaatual, a.codigo, kit_.loaded(),
                       kit_.values(camposaliquota()));
    });
    if (ok) {
        aliquotas.refresh();
        // The reloaded list is placed on the saved rate, whose code for a new one is known only
        // from the write.
        aliquotas.locate("codigo", {gravado});
    }
    grid2->setFocus();
    // Runs after a failed write too, so the typed values are then lost. The direct call makes the
    // reset independent of the focus event.
    entrarnagrade();
}
