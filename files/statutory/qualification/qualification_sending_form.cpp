/*
 * Lets the user pick a centre level, kinds of worker and an admission filter, then mark workers
 * centre by centre. The lists are read when a grid gets the focus, not when a choice changes; a
 * change only discards them. All gathered workers and their marks live in funcionarios, and the
 * second grid shows a copy of the rows of the current centre. Each change of centre or mark
 * therefore goes through filtrar, which builds that copy again.
 */
#include "files/statutory/qualification/qualification_sending_form.h"

#include "files/statutory/statutory_centres.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

Tfarqqrem* farqqrem = nullptr;

namespace {
const QString unidade = "uarqqrem";
// The position in this array is the kind's number: selecao() collects the indexes and the queries
// compare them with funtfu. Reordering the captions would change who is selected.
const char* const tipos[] = {"Funcionários", "Diretores",  "Domésticos",  "Avulsos",           "Autônomos",
                             "Transportadores", "Estagiários", "Professores", "Servidores Públicos"};
using K = ResultColumn::Kind;
// filtrar fills its rows by position, so this order and the one there must stay the same.
const QVector<ResultColumn> colunas = {{"FUNCOD", K::Integer}, {"FUNMAT", K::Text}, {"FUNPCC", K::Integer},
                                       {"FUNNOM", K::Text},    {"SIMNAO", K::Text}, {"FUNPIS", K::Text},
                                       {"FUNCPF", K::Text},    {"FUNNCT", K::Date}};
} // namespace

Tfarqqrem::Tfarqqrem(QWidget* parent)
    : ModalForm("farqqrem", "   ARQUIVO DE QUALIFICAÇÃO (REMESSA)", parent), centro(dm->zco),
      trabalhadoresdocentro(dm->zco) {
    setGlobal(farqqrem);
    nivel = new TQzComboBox(this);
    nivel->setObjectName("nivel");
    auto* caixas = new QGroupBox(this);
    auto* gc = new QGridLayout(caixas);
    for (int i = 0; i < 9; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(tipos[i]), caixas);
        c->setObjectName("tipofun" + QString::number(i));
        c->setChecked(true);
        // Five boxes to a row: i = 7 goes to row 1, column 2.
        gc->addWidget(c, i / 5, i % 5);
        tipofun << c;
        // The clicked signal comes from the user's action, not from setChecked, so setting the
        // boxes in code does not discard the lists.
        connect(c, &QCheckBox::clicked, this, [this] { fecharlistas(); });
    }
    auto* opcaoadmissao = new QGroupBox(this);
    opcaoadmissao->setObjectName("opcaoadmissao");
    auto* ga = new QHBoxLayout(opcaoadmissao);
    todos = new QRadioButton("Todos", opcaoadmissao);
    admitidosnomes = new QRadioButton("Admitidos no Mês", opcaoadmissao);
    todos->setChecked(true);
    ga->addWidget(todos);
    ga->addWidget(admitidosnomes);
    for (QRadioButton* r : {todos, admitidosnomes})
        connect(r, &QRadioButton::clicked, this, [this] { fecharlistas(); });
    // Unlike clicked, currentIndexChanged also fires when code changes the index, which is why
    // primeiraExibicao blocks the signals while it fills the box.
    connect(nivel, &QComboBox::currentIndexChanged, this, [this] { fecharlistas(); });
    auto* topo = new QHBoxLayout;
    auto* n = new QVBoxLayout;
    n->addWidget(new QLabel("Nível", this));
    n->addWidget(nivel);
    n->addStretch();
    topo->addLayout(n);
    topo->addWidget(caixas, 1);
    topo->addWidget(opcaoadmissao);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 280}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNNOM", "Funcionário", 300}, {"SIMNAO", "Opção", 50}});
    RxDBGrid2->setDataset(&trabalhadoresdocentro);
    // Stays disabled until montarlistas has accepted a selection.
    RxDBGrid2->setEnabled(false);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);

    QMenu* m1 = menudagrade(RxDBGrid1);
    QMenu* m2 = menudagrade(RxDBGrid2);
    geraroarquivo = comandodagrade(RxDBGrid1, m1, "geraroarquivo", "GERAR O ARQUIVO", Qt::Key_F10);
    geraroarquivo->setEnabled(false);
    const auto comando = [&](const char* nome, const char* texto, const QKeySequence& tecla, std::function<void()> f) {
        connect(comandodagrade(RxDBGrid2, m2, nome, QString::fromUtf8(texto), tecla), &QAction::triggered, this,
                std::move(f));
    };
    comando("marcar", "MARCAR FUNCIONÁRIO SELECIONADO", Qt::Key_Insert, [this] { marcarClick(true); });
    comando("desmarcar", "DESMARCAR FUNCIONÁRIO SELECIONADO", Qt::Key_Delete, [this] { marcarClick(false); });
    comando("marcartodos", "MARCAR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Insert, [this] { marcartodosClick(true); });
    comando("desmarcartodos", "DESMARCAR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Delete,
            [this] { marcartodosClick(false); });
    // The locate command is made on the first grid's menu and the same action is added to the
    // second's, so one command covers both grids.
    m2->addAction(comandolocalizar(
        m1, {{RxDBGrid1, &centro, {"pccnom"}}, {RxDBGrid2, &trabalhadoresdocentro, {"funnom", "funmat"}}}));

    // Moving to another centre shows its workers from memory, with no new query.
    connect(&centro, &Dataset::currentRowChanged, this, [this] { filtrar(); });
    for (QWidget* w : std::initializer_list<QWidget*>{RxDBGrid1, RxDBGrid2, nivel})
        w->installEventFilter(this);
    trabalhadoresdocentro.setKeyFields("funcod");
    closeOnDone(trabalhadoresdocentro);
    closeOnDone(centro);
    setEsc([this] { voltar(); });
    resize(1000, 560);
}

Tfarqqrem::~Tfarqqrem() = default;

void Tfarqqrem::primeiraExibicao() {
    lernobanco(dm->zco, unidade, this, [&] {
        nivel->blockSignals(true);
        nivel->clear();
        nivel->addItems(niveisdoplano(dm->zco, atual().planocentro));
        // The plan's levels are counted from 1 and the box from 0; montarlistas adds the 1, so
        // this first entry means level 1.
        if (nivel->count() > 0) nivel->setCurrentIndex(0);
        nivel->blockSignals(false);
    });
    nivel->setFocus();
}

// Walking the boxes in order gives the kinds in ascending order: the first, second and eighth
// ticked give 0, 1, 7.
SelecaoDaQualificacao Tfarqqrem::selecao() const {
    SelecaoDaQualificacao s;
    for (int i = 0; i < tipofun.size(); ++i)
        if (tipofun[i]->isChecked()) s.tipos << i;
    s.admitidosnomes = admitidosnomes->isChecked();
    return s;
}

// Runs at each entry into a grid but queries only when centro is closed. Going back and forth
// between the grids therefore keeps the marks, and fecharlistas is what makes the next entry read
// again.
bool Tfarqqrem::montarlistas() {
    const SelecaoDaQualificacao s = selecao();
    if (s.tipos.isEmpty()) {
        mensagem(atual().titulosistema, QString::fromUtf8("Informe a Opção de Cadastros Para Geração do Arquivo"));
        tipofun[0]->setFocus();
        return false;
    }
    // Has to come before the early return: focusing the level box disables this grid without
    // closing the lists, and coming back must enable it again.
    RxDBGrid2->setEnabled(true);
    if (centro.isOpen()) return true;
    const QDate mac = atual().competenciaatual;
    lernobanco(dm->zco, unidade, this, [&] {
        // The centre's rows change before the workers are gathered: the grid of workers is filtered after.
        abrircentrosdaqualificacao(centro, atual().empresaatual, atual().planocentro, nivel->currentIndex() + 1, mac, s);
        if (!centro.isEmpty()) funcionarios = trabalhadoresdaqualificacao(dm->zco, atual().empresaatual, centro, mac, s);
        centro.first();
    });
    filtrar();
    return true;
}

// The marks go with the list: after the next reading everyone is "SIM" again.
void Tfarqqrem::fecharlistas() {
    funcionarios.clear();
    trabalhadoresdocentro.close();
    centro.close();
}

// With no current centre the worker list is closed; for a centre without workers it is opened with
// no rows. The mark commands check for both states.
void Tfarqqrem::filtrar() {
    if (!centro.isOpen() || centro.isEmpty()) {
        trabalhadoresdocentro.close();
        return;
    }
    const int pcc = int(centro.field("pcccod").asInteger());
    QVector<QVector<QVariant>> linhas;
    for (const TrabalhadorDaQualificacao& t : funcionarios)
        if (t.funpcc == pcc)
            linhas.append({t.funcod, t.funmat, t.funpcc, t.funnom, t.incluido ? "SIM" : QString::fromUtf8("NÃO"),
                           t.funpis, t.funcpf, t.funnct});
    trabalhadoresdocentro.openRows(colunas, linhas);
}

// Worker and centre are both compared, because the same funcod can be held under more than one
// centre and only the row on screen should change. The mark is set in funcionarios first, since
// the grid's rows are copies that filtrar replaces.
void Tfarqqrem::marcarClick(bool incluido) {
    if (!trabalhadoresdocentro.isOpen() || trabalhadoresdocentro.isEmpty()) return;
    const int cod = int(trabalhadoresdocentro.field("funcod").asInteger());
    const int pcc = int(trabalhadoresdocentro.field("funpcc").asInteger());
    for (TrabalhadorDaQualificacao& t : funcionarios)
        if (t.funcod == cod && t.funpcc == pcc) t.incluido = incluido;
    filtrar();
}

// The centre is taken from the displayed row, so workers of other centres keep their marks.
void Tfarqqrem::marcartodosClick(bool incluido) {
    if (!trabalhadoresdocentro.isOpen() || trabalhadoresdocentro.isEmpty()) return;
    const int pcc = int(trabalhadoresdocentro.field("funpcc").asInteger());
    for (TrabalhadorDaQualificacao& t : funcionarios)
        if (t.funpcc == pcc) t.incluido = incluido;
    filtrar();
}

// The result of montarlistas is not needed here: when it refuses, it has already moved the focus
// to the first kind. The event still goes on to the base class, so the widget gets its normal
// focus handling.
bool Tfarqqrem::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2) montarlistas();
        else if (objeto == nivel) RxDBGrid2->setEnabled(false);
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Esc steps back one stage at a time: workers, centres, level, then the window closes. From any
// other widget it goes to the centres, and gaining the focus there opens the lists.
void Tfarqqrem::voltar() {
    QWidget* foco = focusWidget();
    if (foco == nivel) reject();
    else if (foco == RxDBGrid2) RxDBGrid1->setFocus();
    else if (foco == RxDBGrid1) nivel->setFocus();
    else RxDBGrid1->setFocus();
}
