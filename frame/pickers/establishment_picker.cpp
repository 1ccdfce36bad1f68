/*
 * Provides two modal pickers and a menu command that opens the first. In Tfselemp a move in the
 * employer list refreshes the establishment list through empregadorMudou, and closing goes through
 * done, which hands the highlighted pair to decidirescolha and aplicarescolha. Tfempcalc only
 * moves the current row of the shared dm->empresas. The data module dm must exist before either
 * window is used, and the choice travels back to the rest of the program through atual().
 */
#include "frame/pickers/establishment_picker.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_choice.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

Tfselemp* fselemp = nullptr;
Tfempcalc* fempcalc = nullptr;

Tfselemp::Tfselemp(QWidget* parent)
    : ModalForm("fselemp",
                "   SELECIONAR EMPREGADORES - ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS", parent,
                Keys::List),
      empreg(dm->zco), emp(dm->zco) {
    setGlobal(fselemp);
    setEsc([this] { voltar(); });
    closeOnDone(emp);
    closeOnDone(empreg);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    JvBehaviorLabel1 = new QLabel("Pressione Duplo Clique no Estabelecimento Desejado Para Selecionar", this);
    QFont f("Tahoma");
    f.setPixelSize(15);
    JvBehaviorLabel1->setFont(f);
    JvBehaviorLabel1->setStyleSheet("color: red");
    pisca_ = new QTimer(this);
    // The label's style sheet is itself the blink state, so the strings compared here must stay
    // the same as the one set above. Transparent text keeps the label's place in the layout.
    connect(pisca_, &QTimer::timeout, this, [this] {
        JvBehaviorLabel1->setStyleSheet(JvBehaviorLabel1->styleSheet() == "color: red" ? "color: transparent"
                                                                                       : "color: red");
    });

    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"CODIGO", QString(10, ' '), 30},
                       {"NMRAZAO", "Empregadores  (Nome - Razão Social)", 320},
                       {"NRINSC", "Cnpj / Cpf  (Raiz)", 110}});
    grid2 = new DataGrid(this);
    grid2->setObjectName("grid2");
    grid2->setColumns({{"EMPCOD", QString(6, ' '), 32},
                       {"EMPNOM", "Estabelecimentos - Obras ou Unidades de Orgãos Públicos", 309},
                       {"EMPCGM", "Cnpj/Cno/Cpf/Caepf", 110}});
    popmenu = new QMenu(this);
    popmenu->setObjectName("popmenu");
    for (DataGrid* g : {grid1, grid2}) {
        aparenciaDaGrade(g, "Arial Narrow", 13);
        menususpenso(g, popmenu);
        // A filter sees the key press before the grid does, so Enter gets to eventFilter ahead of
        // the grid's own key handling.
        g->installEventFilter(this);
        connect(g, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, g](int s) { ordenar(g, s); });
    }
    localizar = acaodemenu(this, popmenu, "localizar", "LOCALIZAR" + QString(20, ' '), Qt::ALT | Qt::Key_L);
    connect(localizar, &QAction::triggered, this, [this] {
        // The same key searches either list: the establishments while grid2 has the focus, the
        // employers in any other case.
        if (grid2->hasFocus())
            localizarregistro(this, emp, {"empnom", "empcgc"});
        else
            localizarregistro(this, empreg, {"nmrazao", "nrinsc"});
    });

    auto* lado = new QHBoxLayout;
    lado->addWidget(grid1, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(JvBehaviorLabel1);
    direita->addWidget(grid2, 1);
    lado->addLayout(direita, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(lado);
    installEventFilter(this);

    connect(&empreg, &Dataset::currentRowChanged, this, [this] { empregadorMudou(); });
    resize(1000, 520);
}

Tfselemp::~Tfselemp() {
    // Members are destroyed after this body, emp before empreg. A row change signalled by empreg
    // in that time would run empregadorMudou on an emp that no longer exists, so the connection is
    // cut first.
    QObject::disconnect(&empreg, nullptr, this, nullptr);
}

void Tfselemp::showEvent(QShowEvent* event) {
    ModalForm::showEvent(event);
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    // The colour switches every 200 ms, so a full blink takes 400 ms.
    pisca_->start(200);
    // Showing the window again with the list still open keeps the rows and the highlight as they
    // are.
    if (empreg.isOpen()) return;
    const ValoresAtuais& v = atual();
    empreg.setSql(sqlEmpregadoresDoSeletor());
    empreg.open();
    grid1->setDataset(&empreg);
    grid2->setDataset(&emp);
    if (v.empregadoratual > 0) empreg.locate("codigo", {v.empregadoratual});
    // Called directly too, since the list may already stand on the right row and signal no change.
    // A repeated call does no harm: it returns early when emp already holds this employer's rows.
    empregadorMudou();
    grid1->setFocus();
}

void Tfselemp::empregadorMudou() {
    if (!empreg.isOpen() || empreg.isEmpty()) {
        emp.close();
        return;
    }
    const qlonglong codigo = empreg.field("codigo").asInteger();
    // Reopening for the same employer would lose the establishment the user has highlighted.
    if (emp.isOpen() && emp.field("empreg").asInteger() == codigo && !emp.isEmpty()) return;
    emp.setSql(sqlEstabelecimentosDoSeletor());
    emp.setParam("cod", codigo);
    emp.open();
    if (atual().empresaatual > 0) emp.locate("empcod", {atual().empresaatual});
}

void Tfselemp::ordenar(DataGrid* grade, int secao) {
    // Titles always order ascending.
    const int coluna = grade->datasetModel()->datasetColumn(secao);
    // The clicked section is not the dataset's column number: grid2 starts with EMPCOD, which its
    // statement lists second, after empreg. Hence the mapping, and a negative result sorts
    // nothing.
    if (grade->dataset() && coluna >= 0) grade->dataset()->sortBy(coluna, Qt::AscendingOrder);
}

// The result code plays no part in the choice, so cancelling takes the highlighted pair just as
// accepting does.
void Tfselemp::done(int resultado) {
    if (!fechado_) {
        // Set before the work starts, so that a second call, for instance while a message from
        // aplicarescolha is on screen, does not apply the pair again. It is not reset, so one
        // window applies one choice.
        fechado_ = true;
        pisca_->stop();
        const int empregador =
            empreg.isOpen() && !empreg.isEmpty() ? int(empreg.field("codigo").asInteger()) : 0;
        const int empresa = emp.isOpen() && !emp.isEmpty() ? int(emp.field("empcod").asInteger()) : 0;
        const ValoresAtuais& v = atual();
        // An exception leaving here would skip ModalForm::done below and the window would not
        // close; the error is shown instead.
        try {
            aplicarescolha(decidirescolha(empregador, empresa, v.empregadoratual, v.empresaatual));
        } catch (const std::exception& e) {
            mostrarerro(QString::fromUtf8(e.what()), "uselemp", this);
        }
    }
    // The base class comes last, so the rows above are read before it finishes the form.
    ModalForm::done(resultado);
}

void Tfselemp::voltar() {
    if (grid2->hasFocus())
        accept();
    else
        grid2->setFocus();
}

bool Tfselemp::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return ModalForm::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The filter sits on the window and on both grids, so the focus, not objeto, decides the
        // step. Enter goes from the employers to the establishments, then asks; a refusal leads
        // back to the employers.
        if (grid1->hasFocus()) {
            grid2->setFocus();
        } else if (confirmar(atual().titulosistema, "Confirma Selecionar a Empresa Para Trabalho?")) {
            accept();
        } else {
            grid1->setFocus();
        }
        // Returning true ends the key press here, so neither the grid nor the dialog acts on the
        // same Enter.
        return true;
    default:
        return ModalForm::eventFilter(objeto, evento);
    }
}

Tfempcalc::Tfempcalc(QWidget* parent) : ModalForm("fempcalc", "  SELECIONAR EMPRESA", parent, Keys::List) {
    setGlobal(fempcalc);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns(
        {{"EMPCOD", QString(6, ' '), 44}, {"EMPNOM", "Nome da Empresa", 307}, {"EMPCGM", " ", 129}});
    aparenciaDaGrade(RxDBGrid3, "Tahoma", 13);
    popmenu = new QMenu(this);
    popmenu->setObjectName("popmenu");
    menususpenso(RxDBGrid3, popmenu);
    selecionar = acaodemenu(this, popmenu, "selecionar", "SELECIONAR", Qt::Key_Return);
    // Replaces the single key given above, because Qt counts Return and the keypad's Enter as
    // different keys.
    selecionar->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    popmenu->addSeparator();
    localizar = acaodemenu(this, popmenu, "localizar", "LOCALIZAR" + QString(20, ' '), Qt::ALT | Qt::Key_L);
    acaodemenu(this, popmenu, QString(), " ", {});
    acaodemenu(this, popmenu, QString(), " ", {});
    connect(selecionar, &QAction::triggered, this, &QDialog::accept);
    connect(localizar, &QAction::triggered, this, [this] {
        localizarregistro(this, dm->empresas, {"empnom", "empcgc"});
    });
    connect(RxDBGrid3, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RxDBGrid3);
    resize(520, 420);
}

Tfempcalc::~Tfempcalc() {}

void Tfempcalc::showEvent(QShowEvent* event) {
    ModalForm::showEvent(event);
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    // No query is opened here: the grid shows the rows the caller has put in dm->empresas.
    RxDBGrid3->setDataset(&dm->empresas);
    RxDBGrid3->setFocus();
}

QAction* comandooutraempresa(QWidget* grade, QMenu* menu, std::function<void()> mudou) {
    QAction* acao = comandodajanela(grade, menu, "selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    // The lambda owns mudou, which therefore outlives this call, and with grade as context the
    // connection ends when the grid is destroyed.
    QObject::connect(acao, &QAction::triggered, grade, [grade, mudou = std::move(mudou)] {
        // Kept before the picker opens, because closing it writes the new choice into atual().
        // Going from 4 to 7 runs mudou; closing on 4 again does not.
        const int antes = atual().empresaatual;
        abrirmodulo(fselemp, grade->window());
        if (atual().empresaatual != antes && mudou) mudou();
    });
    return acao;
}
