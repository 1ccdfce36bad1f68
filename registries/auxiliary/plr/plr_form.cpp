/*
 * Lists the profit-sharing bands of one month and edits one band at a time in a group of fields
 * below the list. The group is disabled while the user is in the list; inserting or changing
 * enables it, and the list gaining the focus disables and clears it again. plrfxa and the row kept
 * in kit_ say what is being edited, and both are reset together. A save reads them, so it has to
 * write before the focus returns to the list.
 */
#include "registries/auxiliary/plr/plr_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/plr/plr_table.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadplr* fcadplr = nullptr;

namespace {
const char* const unidade = "ucadplr";
}

Tfcadplr::Tfcadplr(QWidget* parent) : ModalForm("fcadplr", "  TABELA DE P.L.R.", parent), plr(dm->zco) {
    setGlobal(fcadplr);
    grid = new DataGrid(this);
    grid->setObjectName("RxDBGrid1");
    grid->setColumns({{"PLRQMI", "Mêses Inicial", 100},
                      {"PLRQMF", "Mêses Final", 100},
                      {"PLRFTA", "Faltas", 80},
                      {"PLRPCT", "Percentual", 100}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    plr.setKeyFields("plremp,plrmac,plrfxa");
    plr.setDisplayFormat("plrqmi", "000");
    plr.setDisplayFormat("plrqmf", "000");
    plr.setDisplayFormat("plrfta", "000");
    plr.setDisplayFormat("plrpct", ",0.00");
    grupo = new QGroupBox(this);
    grupo->setObjectName("grupo");
    auto* g = new QGridLayout(grupo);
    // campos_ drives the layout here, the clearing in entrarnalista and the reading in gravar, so
    // these three follow whatever camposfaixaplr() returns.
    campos_ = camposfaixaplr();
    kit_.build(g, campos_, 4);
    auto* botao = new QPushButton("[F4] Gravar", grupo);
    botao->setObjectName("BitBtn1");
    g->addWidget(botao, g->rowCount(), 3);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addWidget(grupo);
    QMenu* menu = menudagrade(grid);
    inserir = comandodagrade(grid, menu, "inserir", "INSERIR NOVA FAIXA", Qt::Key_Insert);
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR FAIXA SELECIONADA");
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR FAIXA SELECIONADA", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadplr::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadplr::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadplr::excluirClick);
    connect(botao, &QPushButton::clicked, this, &Tfcadplr::gravar);
    connect(grid, &QAbstractItemView::doubleClicked, this, &Tfcadplr::alterarClick);
    setSave([this] { gravar(); });
    setHome(grid);
    grid->installEventFilter(this);
    // The filter sits on the grid and on the application, so one grid event can reach it more than
    // once; entrarnalista must keep giving the same result when repeated.
    qApp->installEventFilter(this);
    // gravar returns at once while the group is disabled, so F4 writes nothing until a band is
    // being inserted or changed.
    grupo->setEnabled(false);
    resize(560, 460);
}

Tfcadplr::~Tfcadplr() {
    plr.close();
}

void Tfcadplr::primeiraExibicao() {
    // One date feeds both the title and the query, so they name the same month.
    const QDate c = atual().competenciaatual;
    setWindowTitle("TABELA DE P.L.R. (" + nomedomes(c).trimmed() + "/" + QString::number(c.year()) + ")");
    plr.setSql(sqlfaixasplr());
    plr.setParam("emp", atual().empresaatual);
    plr.setParam("mac", c);
    if (abrirconsulta(plr, unidade, this)) grid->setDataset(&plr);
    dm->zco.endRead();
    grid->setFocus();
}

void Tfcadplr::entrarnalista() {
    grupo->setEnabled(false);
    // Number 0 and no kept row together mean a new band to gravarfaixaplr.
    plrfxa = 0;
    kit_.forget();
    for (const RecordField& f : campos_)
        definir(f.column, "");
}

void Tfcadplr::inserirClick() {
    // Drops what an earlier change left in the fields. The group is then enabled before the focus
    // moves, as a disabled widget cannot take it.
    entrarnalista();
    grupo->setEnabled(true);
    kit_.widget("plrqmi")->setFocus();
}

void Tfcadplr::alterarClick() {
    if (!plr.isOpen() || plr.isEmpty()) return;
    // The fields do not include the band number, so it is kept here for the save; the row kept
    // next is what the typed values are compared with.
    plrfxa = int(plr.field("plrfxa").asInteger());
    kit_.keepLoaded(plr);
    for (const char* c : {"plrqmi", "plrqmf", "plrfta"})
        definir(c, plr.field(c).asString());
    definir("plrpct", plr.field("plrpct").asMoney().format("0.00"));
    grupo->setEnabled(true);
    kit_.widget("plrqmi")->setFocus();
}

void Tfcadplr::excluirClick() {
    if (!plr.isOpen() || plr.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma Excluir a Faixa Selecionada?")) return;
    const int faixa = int(plr.field("plrfxa").asInteger());
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { excluirfaixaplr(dm->zco, atual().empresaatual, atual().competenciaatual, faixa); }))
        plr.refresh();
    grid->setFocus();
}

void Tfcadplr::gravar() {
    if (!grupo->isEnabled()) return;
    const RecordValues v = kit_.values(campos_);
    // A refusal here or from verificarfaixaplr returns early, with the group still enabled and the
    // typed values in place for correction.
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    FaixaPlr f;
    f.faixa = plrfxa;
    f.mesesinicial = v.integer("plrqmi");
    f.mesesfinal = v.integer("plrqmf");
    f.faltas = v.integer("plrfta");
    f.percentual = v.amount("plrpct");
    if (!mostrarrecusas(verificarfaixaplr(f))) return;
    if (confirmar(atual().titulosistema, kPerguntaPlr)) {
        int gravada = 0;
        if (gravarnobanco(dm->zco, unidade, this, [&] {
                gravada = gravarfaixaplr(dm->zco, atual().empresaatual, atual().competenciaatual, f, kit_.loaded());
            })) {
            plr.refresh();
            // gravada holds the number the write returned, which for a new band is not known
            // before.
            plr.locate("plrfxa", {gravada});
        }
    }
    // Moving the focus triggers entrarnalista through the filter, which forgets the kept row, so
    // this must stay after the write. The direct call covers a list that already had the focus and
    // gets no event. Declining the question also ends here, and the typed values are dropped.
    grid->setFocus();
    entrarnalista();
}

bool Tfcadplr::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::FocusIn) entrarnalista();
    // When enternagrade reports the event as handled, returning true stops it from going any
    // further.
    if (enternagrade(objeto, evento, grid, [this] { alterarClick(); })) return true;
    return ModalForm::eventFilter(objeto, evento);
}
