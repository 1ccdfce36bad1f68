/*
 * Shows cost centres in one grid and, for the centre selected, the workers with a vacation limit
 * by the end of the month typed; prints one centre or all of them. Focus drives the queries:
 * entering a grid opens the centres, a change of centre row reopens the workers, and entering an
 * option field closes both lists so that the next entry into a grid reads the new options.
 * mesdolimite and cadselecionado carry options from the fields to the queries and the report. The
 * company's own data sits in the shared dm->empresas.
 */
#include "controls/vacation/limit_form.h"

#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <stdexcept>

Tflimifer* flimifer = nullptr;
// While this is empty the report is still computed, but nothing is shown.
std::function<void(const RelatorioDoLimite&, QWidget*)> Tflimifer::imprimir;

namespace {
const char* kUnidade = "ulimifer";

} // namespace

Tflimifer::Tflimifer(QWidget* parent)
    : ModalForm("flimifer", "  LIMITE DE GOZO", parent), barra(this), centro(dm->zco), funcionarios(dm->zco) {
    setGlobal(flimifer);
    auto* campos = new QGridLayout;
    barra.build(campos,
                {listOption("selecao", "Seleção", {"FUNCIONÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS", "DOMÉSTICOS"}),
                 listOption("nivel", "Nível", {}), monthOption("mesinformado", "Limite (Mês e Ano)"),
                 listOption("previsao", "Valor da Previsão", {"NÃO CALCULAR", "CALCULAR"}),
                 yesNoOption("mostrarfuncao", "Função", 0)},
                5);
    selecao = barra.widget<QComboBox>("selecao");
    nivel = barra.widget<QComboBox>("nivel");
    mesinformado = barra.widget<CampoMes>("mesinformado");
    previsao = barra.widget<QComboBox>("previsao");
    mostrarfuncao = barra.widget<QComboBox>("mostrarfuncao");
    connect(selecao, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Worker kinds by list position: the third entry, index 2, selects 8. An index outside the
        // list, such as -1 for no selection, falls back to 0.
        static const int tipos[] = {0, 7, 8, 2};
        cadselecionado = i >= 0 && i < 4 ? tipos[i] : 0;
    });

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 260}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNMAT", "Matric", 60},
                           {"FUNNOM", "Funcionário", 260},
                           {"FERIPA", "In. Período", 85},
                           {"FERFPA", "Fin Período", 85},
                           {"LIMITE", "Lim. Gozo", 85}});
    RxDBGrid2->setDataset(&funcionarios);
    RxDBGrid2->setItemDelegate(new RowStyleDelegate(RxDBGrid2, [](const Dataset& q, int linha, QStyleOptionViewItem& o) {
        // The row is judged by the current competence, not by the limit month typed. With
        // competence 05/2024 and limit month 08/2024, a limit of 31/05/2024 is red while one of
        // 30/06/2024 is listed in the normal colour.
        const int c = q.columnIndex("limite");
        if (c >= 0 && limitevencido(Field(&q, c, linha).asDate(), atual().competenciaatual))
            o.palette.setColor(QPalette::Text, Qt::red);
    }));
    connect(&centro, &Dataset::currentRowChanged, this, &Tflimifer::abrirperiodos);

    // Each grid gets its own set of actions, with the grid's name added to keep the object names
    // apart; the members hold those of RxDBGrid1.
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2}) {
        QMenu* m = menudagrade(g);
        const QString s = g->objectName();
        QAction* todos = comandodagrade(g, m, "imprimirtodos" + s, "IMPRIMIR TODOS", Qt::Key_F10);
        // This local hides the function atual() until the end of the loop body.
        QAction* atual = comandodagrade(g, m, "imprimircentro" + s, "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
        // No key is given here: F7 is bound once for the whole window by the action created after
        // the loop.
        QAction* empresa = comandodagrade(g, m, "outraempresa" + s, "SELECIONAR OUTRA EMPRESA");
        QAction* achar = comandodagrade(g, m, "localizar" + s, "LOCALIZAR", Qt::ALT | Qt::Key_L);
        connect(todos, &QAction::triggered, this, [this] { imprimirClick(false); });
        connect(atual, &QAction::triggered, this, [this] { imprimirClick(true); });
        connect(empresa, &QAction::triggered, this, &Tflimifer::outraempresaClick);
        connect(achar, &QAction::triggered, this, &Tflimifer::localizarClick);
        if (g == RxDBGrid1) {
            imprimirtodos = todos;
            imprimircentro = atual;
            localizar = achar;
        }
        g->installEventFilter(this);
    }
    // F7 anywhere on the form.
    outraempresa = new QAction(this);
    outraempresa->setShortcut(Qt::Key_F7);
    outraempresa->setShortcutContext(Qt::WindowShortcut);
    addAction(outraempresa);
    connect(outraempresa, &QAction::triggered, this, &Tflimifer::outraempresaClick);
    for (QWidget* w : std::initializer_list<QWidget*>{selecao, nivel, mesinformado, previsao, mostrarfuncao})
        w->installEventFilter(this);

    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addLayout(grades);
    resize(1000, 560);

    setEsc([this] {
        if (voltarnasgrades(focusWidget(), selecao, {RxDBGrid1, RxDBGrid2})) reject();
    });
    closeOnDone(funcionarios);
    closeOnDone(centro);
    closeOnDone(dm->empresas);

    mesdolimite = atual().competenciaatual;
    mesinformado->setDate(mesdolimite);
    preenchernivel(nivel, atual().planocentro);
    dm->empresas.close();
    dm->empresas.clearParams();
    // The statement stays in dm->empresas after this query; outraempresaClick replaces only :emp
    // and relies on finding it there.
    dm->empresas.setSql("select empnom, empeco, empcgm, emptip, empdpc from emp where empcod=:emp");
    dm->empresas.setParam("emp", atual().empresaatual);
    abrirconsulta(dm->empresas, kUnidade, this);
}

Tflimifer::~Tflimifer() = default;

void Tflimifer::primeiraExibicao() {
    selecao->setFocus();
}

bool Tflimifer::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // Of the objects the constructor watches, those that are not grids are the option fields.
        // A new option must be added to that list as well, or entering it would leave rows of the
        // old choice on display.
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2)
            abrirlistas();
        else
            fecharlistas();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tflimifer::abrirlistas() {
    if (!mostrarrecusas(barra.check())) return;
    // Set before the centres open, because their row change runs abrirperiodos, which reads it.
    mesdolimite = primeirodiadomes(mesinformado->date());
    // Going from one grid to the other keeps the open lists and the rows selected in them.
    if (centro.isOpen()) return;
    try {
        // List positions count from 0 and levels from 1, so the second entry asks for level 2.
        abrircentros(centro, atual().planocentro, nivel->currentIndex() + 1);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
    }
}

void Tflimifer::fecharlistas() {
    funcionarios.close();
    centro.close();
}

void Tflimifer::abrirperiodos() {
    // Without a centre, the workers of the previous one must not stay on display.
    if (!centro.isOpen() || centro.isEmpty()) {
        funcionarios.close();
        return;
    }
    try {
        abrirperiodoslimite(funcionarios, atual().empresaatual, mesdolimite, cadselecionado,
                            centro.field("pcccta").asString());
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
    }
}

void Tflimifer::imprimirClick(bool somenteatual) {
    if (!centro.isOpen() || centro.isEmpty()) return;
    // The centre and the worker are remembered by key and looked up again after the report, even
    // when it fails with a message.
    const QVariant pcccod = centro.field("pcccod").value();
    const QVariant funcod = funcionarios.isOpen() && !funcionarios.isEmpty() ? funcionarios.field("funcod").value()
                                                                              : QVariant();
    OpcoesDoLimite o;
    o.empresa = atual().empresaatual;
    o.mes = mesdolimite;
    o.competencia = atual().competenciaatual;
    o.tfu = cadselecionado;
    o.primeironivel = nivel->currentIndex() <= 0;
    o.previsao = previsao->currentIndex() == 1;
    o.mostrarfuncao = mostrarfuncao->currentIndex() == 1;
    try {
        const RelatorioDoLimite r = montarrelatoriolimite(centro, somenteatual, o);
        if (imprimir) imprimir(r, this);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
    }
    // The centre goes first: a change of its row reopens the workers, which would undo a worker
    // position restored earlier.
    centro.locate("pcccod", {pcccod});
    if (funcod.isValid() && funcionarios.isOpen()) funcionarios.locate("funcod", {funcod});
}

void Tflimifer::outraempresaClick() {
    if (outroestabelecimento(this, kUnidade, [this] { fecharlistas(); }, nivel)) {
        dm->empresas.close();
        dm->empresas.setParam("emp", atual().empresaatual);
        abrirconsulta(dm->empresas, kUnidade, this);
    }
    selecao->setFocus();
    // selecao may already hold the focus, in which case setFocus raises no FocusIn and the event
    // filter would not close the lists.
    fecharlistas();
}

void Tflimifer::localizarClick() {
    // Workers are searched only while their grid has the focus and their list is open; otherwise
    // the search goes to the centres.
    if (RxDBGrid2->hasFocus() && funcionarios.isOpen()) {
        TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
        l.Execute();
    } else if (centro.isOpen()) {
        TDataSetLocate l(&centro, "pccnom", "pccnom", this);
        l.Execute();
    }
}
