/*
 * Shows a report design as an editable drawing and runs the commands that create, open, change,
 * preview and store it. The form holds the design; every page gets a tab with a view, whose band
 * and control items point straight into that design. Dragging writes back when the button is
 * released, while other edits change the design first and then call redesenhar, which rebuilds the
 * items. Views reach the form through callbacks set in montarabas. The relatorioalterado flag
 * links the edits to the Salvar command and to the questions asked before a report is left.
 */
#include "reports/designer/designer_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/connection.h"
#include "frame/report/report_preview.h"
#include "frame/services/messages.h"
#include "reports/designer/data_source_dialog.h"
#include "reports/designer/property_dialogs.h"
#include "reports/designer/report_opener.h"
#include "reports/designer/report_store.h"
#include "reports/workers/post_assembled.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

// Null until a form is built; the constructor hands this pointer to setGlobal.
Tfgerador* fgerador = nullptr;

using namespace designer;

namespace {

// Gap left below each band in the scene. Bands 50 and 30 high start at y 0 and 54, and the next
// position is 88.
constexpr qreal kEntreBandas = 4;
// Side of a drawn handle, and also the greatest distance from a handle's centre at which a press
// still takes it.
constexpr qreal kAlca = 6;

// Text drawn inside a control on the design surface. Data controls show their field in brackets,
// or their class name without its first letter while no field is set. An image control shows a
// placeholder word only until it has a picture.
QString textodocontrole(const DesignControl& c) {
    using namespace designclass;
    if (c.className == dataText || c.className == dataMemo || c.className == dataResult)
        return c.StrDataField.isEmpty() ? c.className.mid(1) : "[" + c.StrDataField + "]";
    if (c.className == image) return c.element.image.isNull() ? "Imagem" : QString();
    return c.element.text;
}

// A band of the page, drawn with its name.
class ItemBanda : public QGraphicsRectItem {
public:
    ItemBanda(DesignBand* banda, qreal largura) : QGraphicsRectItem(0, 0, largura, banda->height), banda(banda) {
        setBrush(QColor(250, 250, 250));
        setPen(QPen(QColor(150, 150, 150), 0, Qt::DashLine));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override {
        QGraphicsRectItem::paint(p, o, w);
        p->setPen(QColor(170, 170, 170));
        p->drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom, banda->name);
    }
    DesignBand* banda;
};

// The eight handles of a selected control, each by the edges it moves.
enum Borda { Esquerda = 1, Direita = 2, Topo = 4, Base = 8 };
// The edge values are bits, so a corner joins two of them: top left is 1 | 4 = 5 and bottom right
// is 2 | 8 = 10. Corners come first in the list, so on a small control, where handles overlap, a
// press takes the corner before the middle of a side.
QList<std::pair<QPointF, int>> alcasde(const QRectF& r) {
    return {{r.topLeft(), Esquerda | Topo},
            {r.topRight(), Direita | Topo},
            {r.bottomLeft(), Esquerda | Base},
            {r.bottomRight(), Direita | Base},
            {QPointF(r.center().x(), r.top()), Topo},
            {QPointF(r.center().x(), r.bottom()), Base},
            {QPointF(r.left(), r.center().y()), Esquerda},
            {QPointF(r.right(), r.center().y()), Direita}};
}

// A control: selected, it shows its handles; moved, it keeps to the grid; any of its handles resizes it,
// the opposite edges staying where they are. The design takes its rectangle when the mouse is released.
class ItemControle : public QGraphicsRectItem {
public:
    ItemControle(DesignControl* controle, std::function<void()> aoAlterar)
        : QGraphicsRectItem(0, 0, controle->element.rect.width(), controle->element.rect.height()),
          controle(controle), aoAlterar_(std::move(aoAlterar)) {
        // Placed before the flags are set: without ItemSendsGeometryChanges, itemChange is not
        // told of the move, so a stored position off the grid is drawn where it is and does not
        // count as a change.
        setPos(controle->element.rect.topLeft());
        setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF r = rect();
        if (!controle->transparent) p->fillRect(r, controle->background);
        if (!controle->element.image.isNull()) p->drawImage(r, controle->element.image);
        p->setFont(controle->element.font);
        p->setPen(controle->element.color);
        p->drawText(r, int(controle->element.alignment), textodocontrole(*controle));
        p->setPen(QPen(QColor(120, 120, 200), 0, Qt::DotLine));
        p->drawRect(r);
        if (isSelected()) {
            p->setPen(Qt::black);
            p->setBrush(Qt::black);
            for (const auto& [c, bordas] : alcasde(r))
                p->drawRect(QRectF(c - QPointF(kAlca / 2, kAlca / 2), QSizeF(kAlca, kAlca)));
        }
    }
    DesignControl* controle;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override {
        // The position is relative to the parent band, so the grid is counted from the band's top
        // left corner. With a grid step of 8, x = 21 gives 21 / 8 = 2.625, rounds to 3 and lands
        // on 24.
        if (change == ItemPositionChange) {
            const QPointF p = value.toPointF();
            return QPointF(std::round(p.x() / kGrade) * kGrade, std::round(p.y() / kGrade) * kGrade);
        }
        return QGraphicsRectItem::itemChange(change, value);
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override {
        // Cleared on each press so that a press away from the handles moves the control instead of
        // resizing it by the edges of an earlier one.
        bordas_ = 0;
        // Handles count only if the control was selected before this press, because only then were
        // they drawn. The first click on a control therefore selects or moves it.
        if (isSelected())
            for (const auto& [c, bordas] : alcasde(rect()))
                if (QLineF(e->pos(), c).length() <= kAlca) {
                    bordas_ = bordas;
                    // The rectangle at the time of the press, in band coordinates. mouseMoveEvent
                    // starts from it on every event, so rounding does not build up during a drag.
                    inicial_ = QRectF(pos(), rect().size());
                    break;
                }
        QGraphicsRectItem::mousePressEvent(e);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override {
        if (!bordas_) return QGraphicsRectItem::mouseMoveEvent(e);
        // From the scene: the event's own item position was taken before the last move of the item.
        const QPointF c = parentItem() ? parentItem()->mapFromScene(e->scenePos()) : e->scenePos();
        const qreal x = std::round(c.x() / kGrade) * kGrade, y = std::round(c.y() / kGrade) * kGrade;
        QRectF r = inicial_;
        // Each moved edge is held back from the opposite one, by one grid step across and half a
        // step down, so the rectangle cannot turn inside out. With a step of 8 and a right edge at
        // 50, the left edge stops at 42 however far the mouse goes.
        if (bordas_ & Esquerda) r.setLeft(std::min(x, r.right() - kGrade));
        if (bordas_ & Direita) r.setRight(std::max(x, r.left() + kGrade));
        if (bordas_ & Topo) r.setTop(std::min(y, r.bottom() - kGrade / 2));
        if (bordas_ & Base) r.setBottom(std::max(y, r.top() + kGrade / 2));
        // The position takes the top left corner and the local rectangle starts again at 0,0. The
        // release handler relies on this when it joins pos() and the size into the design's
        // rectangle.
        setPos(r.topLeft());
        setRect(0, 0, r.width(), r.height());
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override {
        QGraphicsRectItem::mouseReleaseEvent(e);
        const QRectF novo(pos(), rect().size());
        bordas_ = 0;
        // A plain click leaves the rectangle equal and so does not mark the report as changed. The
        // callback must not rebuild the scene, since that would delete this item while its own
        // event handler is still running.
        if (novo != controle->element.rect) {
            controle->element.rect = novo;
            if (aoAlterar_) aoAlterar_();
        }
    }

private:
    std::function<void()> aoAlterar_;
    int bordas_ = 0; // the edges the pressed handle moves; none while moving or selecting
    QRectF inicial_;
};

// Tooltip and class name of each palette button, in toolbar order. The class name becomes the
// action's data, which clicar reads to know what to insert.
const QList<std::pair<QString, QString>>& botoesdapaleta() {
    static const QList<std::pair<QString, QString>> botoes{
        {"Banda de Relatório", designclass::band},
        {"Banda Sub-Detalhe", designclass::subDetail},
        {"Leganda Simples", designclass::label},
        {"Legenda em Ângulo", designclass::angleLabel},
        {"Imagem Simples", designclass::image},
        {"Informação do Relatório", designclass::systemInfo},
        {"Campo de Tabela", designclass::dataText},
        {"Texto Longo de Tabela", designclass::dataMemo},
        {"Texto Longo de Tabela", designclass::dataResult},
        {"Banda de Agrupamento", designclass::group},
        {"Banda Grade de Detalhamento", designclass::detailGrid}};
    return botoes;
}

} // namespace

// ---- the design surface -------------------------------------------------------------------------

VisaoDoRelatorio::VisaoDoRelatorio(QWidget* parent) : QGraphicsView(parent) {
    cena_ = new QGraphicsScene(this);
    setScene(cena_);
    setDragMode(QGraphicsView::RubberBandDrag);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(QColor(220, 220, 220));
}

// Rebuilds the whole scene from the report. Items keep pointers to the report's bands and
// controls, not copies, so after anything is inserted into or removed from those lists the view
// must be drawn again before its items are used. The selection goes with the old items and is
// restored by control name from selecionados.
void VisaoDoRelatorio::desenhar(DesignReport& report, const QStringList& selecionados) {
    report_ = &report;
    // Deletes every item, so item pointers taken before this call are no longer valid.
    cena_->clear();
    qreal y = 0;
    for (DesignBand& b : report.bands) {
        auto* banda = new ItemBanda(&b, areadabanda(report, b).width());
        banda->setPos(0, y);
        cena_->addItem(banda);
        for (DesignControl& c : b.controls) {
            auto* item = new ItemControle(&c, [this] {
                if (aoAlterar) aoAlterar();
            });
            // As a child of the band, the control takes its position from the band's corner, which
            // is how the design stores it, and follows the band down the page.
            item->setParentItem(banda);
            item->setSelected(selecionados.contains(c.name));
        }
        y += b.height + kEntreBandas;
    }
    // Without bands the width comes from the paper less its side margins: 800 with margins of 40
    // and 40 gives 720. The height is at least 200, so an empty page still has a surface to click
    // on.
    const qreal largura = report.bands.empty() ? pixelsdopapel(report.paperSize).width() - report.leftMargin -
                                                     report.rightMargin
                                               : areadabanda(report, report.bands.front()).width();
    cena_->setSceneRect(0, 0, largura, std::max<qreal>(y, 200));
}

// Gives a band pointer and a control name for each selected control. The names outlive a redraw,
// which is why callers can pass them to redesenhar to select the same controls again.
QList<Selecionado> VisaoDoRelatorio::selecao() const {
    QList<Selecionado> s;
    for (QGraphicsItem* i : cena_->selectedItems())
        if (auto* c = dynamic_cast<ItemControle*>(i))
            if (auto* b = dynamic_cast<ItemBanda*>(c->parentItem())) s.append({b->banda, c->controle->name});
    return s;
}

void VisaoDoRelatorio::selecionartudo() {
    for (QGraphicsItem* i : cena_->items())
        if (dynamic_cast<ItemControle*>(i)) i->setSelected(true);
}

// Finds the band under a scene point, looking through any controls that lie on top of it. In the
// gap between bands or below the last one it returns null and leaves dentro untouched.
DesignBand* VisaoDoRelatorio::bandaem(QPointF ponto, QPointF* dentro) const {
    for (QGraphicsItem* i : cena_->items(ponto))
        if (auto* b = dynamic_cast<ItemBanda*>(i)) {
            if (dentro) *dentro = b->mapFromScene(ponto);
            return b->banda;
        }
    return nullptr;
}

void VisaoDoRelatorio::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && aoClicar) {
        const QPointF ponto = mapToScene(event->pos());
        QPointF dentro;
        DesignBand* banda = bandaem(ponto, &dentro);
        // The callback gets band coordinates when a band was hit and scene coordinates otherwise.
        // If it returns true the event stops here: clicar may have rebuilt the scene, and the
        // click must not also select something or start the rubber band.
        if (aoClicar(banda ? dentro : ponto, banda)) return;
    }
    QGraphicsView::mousePressEvent(event);
}

void VisaoDoRelatorio::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointF ponto = mapToScene(event->pos());
    DesignControl* controle = nullptr;
    // The scene lists the topmost item first, so where controls overlap the one in front is taken.
    // The control stays null when only a band or nothing was hit.
    for (QGraphicsItem* i : cena_->items(ponto))
        if (auto* c = dynamic_cast<ItemControle*>(i)) {
            controle = c->controle;
            break;
        }
    if (aoClicarDuasVezes) aoClicarDuasVezes(ponto, bandaem(ponto), controle);
}

void VisaoDoRelatorio::contextMenuEvent(QContextMenuEvent* event) {
    if (aoPedirMenu) aoPedirMenu(event->globalPos());
}

// ---- the designer --------------------------------------------------------------------------------

Tfgerador::Tfgerador(QWidget* parent) : ModalForm("fgerador", "GERADOR DE RELATÓRIOS -  []", parent, Keys::Own) {
    setGlobal(fgerador);
    resize(1340, 740);
    auto* barra = new QMenuBar(this);
    auto* ferramentas = new QToolBar(this);
    // Builds a command and makes its text the object name, which acao uses to find it. Changing a
    // text here means changing it in each acao call too, since atualizarcomandos uses the result
    // without a null check. Adding the action to the form itself keeps its shortcut working
    // whatever menus or toolbars hold it.
    const auto comando = [this, ferramentas](QMenu* menu, const QString& texto, auto slot, QKeySequence tecla = {},
                                             bool naBarra = false) {
        auto* a = new QAction(texto, this);
        a->setObjectName(texto);
        if (!tecla.isEmpty()) {
            a->setShortcut(tecla);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(a);
        if (menu) menu->addAction(a);
        if (naBarra) ferramentas->addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* arquivo = barra->addMenu("Arquivo");
    comando(arquivo, "Novo", &Tfgerador::novo, QKeySequence(Qt::CTRL | Qt::Key_N), true);
    comando(arquivo, "Abrir", &Tfgerador::abrir, QKeySequence(Qt::CTRL | Qt::Key_A), true);
    comando(arquivo, "Salvar", &Tfgerador::salvar, QKeySequence(Qt::CTRL | Qt::Key_S), true);
    comando(arquivo, "Exportar", &Tfgerador::exportar, QKeySequence(Qt::CTRL | Qt::Key_E), true);
    comando(arquivo, "Novo Relatório Agrupado", &Tfgerador::novoRelatorioAgrupado, {}, true);
    comando(arquivo, "Fechar Relatório", &Tfgerador::fecharRelatorio, {}, true);
    // reject is virtual, so this command runs Tfgerador::reject and asks about unsaved changes
    // like any other way of leaving.
    comando(arquivo, "Sair", &QDialog::reject, {}, true);
    QMenu* editar = barra->addMenu("Editar");
    comando(editar, "Copiar", &Tfgerador::copiar, QKeySequence(Qt::CTRL | Qt::Key_C));
    comando(editar, "Recortar", &Tfgerador::recortar, QKeySequence(Qt::CTRL | Qt::Key_X));
    comando(editar, "Colar", &Tfgerador::colar, QKeySequence(Qt::CTRL | Qt::Key_V));
    comando(editar, "Excluir", &Tfgerador::excluir, QKeySequence(Qt::Key_Delete));
    comando(editar, "Selecionar Tudo", &Tfgerador::selecionarTudo);
    QMenu* relatorio = barra->addMenu("Relatório");
    comando(relatorio, "Visualizar", &Tfgerador::visualizar, QKeySequence(Qt::Key_F9), true);
    comando(relatorio, "Origem dos Dados", &Tfgerador::origemDosDados);
    // Belongs to no menu of the bar; the menu of the page tabs fetches it through acao.
    comando(nullptr, "Excluir Relatorio", &Tfgerador::excluirRelatorio);

    alinhamento = new QMenu("Alinhamento", this);
    comando(alinhamento, "Enviar para Trás", &Tfgerador::enviarParaTras);
    comando(alinhamento, "Enviar para Frente", &Tfgerador::trazerParaFrente);
    comando(alinhamento, "Alinhar à Grade", &Tfgerador::alinharAGrade);
    const QList<std::pair<QString, Alinhamento>> regras{
        {"Centro da Janela na Vertical", Alinhamento::CentroDaJanelaNaVertical},
        {"Centro da Janela na Horizontal", Alinhamento::CentroDaJanelaNaHorizontal},
        {"Centro na Vertical", Alinhamento::CentroNaVertical},
        {"Centro na Horizontal", Alinhamento::CentroNaHorizontal},
        {"Igualar Espaços na Vertival", Alinhamento::IgualarEspacosNaVertical},
        {"Igualar Espaços na Horizontal", Alinhamento::IgualarEspacosNaHorizontal},
        {"Alinhar a Esquerda", Alinhamento::Esquerda},
        {"Alinhar a Direita", Alinhamento::Direita},
        {"Alinhar no Topo", Alinhamento::Topo},
        {"Alinhar Embaixo", Alinhamento::Embaixo}};
    // The rule is copied into the lambda by an init capture, because the loop variable is gone by
    // the time the command is used.
    for (const auto& [texto, regra] : regras)
        comando(alinhamento, texto, [this, regra = regra] { alinhar(regra); });

    auto* componentes = new QToolBar(this);
    componentes->setObjectName("paleta");
    paleta = new QActionGroup(this);
    // Only one button can be down, so checking selecao again in clicar also releases the insertion
    // tool.
    paleta->setExclusive(true);
    selecao = new QAction("Objeto de Seleção", this);
    selecao->setObjectName("Objeto de Seleção");
    selecao->setCheckable(true);
    selecao->setChecked(true);
    paleta->addAction(selecao);
    componentes->addAction(selecao);
    for (const auto& [dica, classe] : botoesdapaleta()) {
        auto* a = new QAction(dica, this);
        a->setObjectName(classe);
        a->setToolTip(dica);
        a->setData(classe);
        a->setCheckable(true);
        paleta->addAction(a);
        componentes->addAction(a);
        // These two classes keep a place in the palette, but their buttons are hidden and cannot
        // be picked from it.
        if (classe == designclass::group || classe == designclass::detailGrid) a->setVisible(false);
    }

    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName("pgcMain");
    pgcMain->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pgcMain->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu;
        menu.addAction(acao("Excluir Relatorio"));
        menu.exec(pgcMain->tabBar()->mapToGlobal(p));
    });
    // Tab positions match positions in design.pages, because montarabas adds the tabs in that
    // order. The index is -1 once the last tab is gone, which the range check leaves out.
    connect(pgcMain, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < int(design.pages.size())) ativarpagina(design, *design.pages[size_t(i)]);
        atualizarcomandos();
    });
    mesinformado = new QComboBox(this);
    mesinformado->setObjectName("mesinformado");
    mesinformado->addItems({"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO",
                            "OUTUBRO", "NOVEMBRO", "DEZEMBRO"});
    mesinformado->setToolTip("Usado Somente Para Cálculos");
    anoinformado = new QSpinBox(this);
    anoinformado->setObjectName("anoinformado");
    anoinformado->setRange(1900, 9999);
    anoinformado->setToolTip("Usado Somente Para Cálculos");
    auto* topo = new QHBoxLayout;
    topo->addWidget(ferramentas, 1);
    topo->addWidget(new QLabel("Mês/Ano", this));
    topo->addWidget(mesinformado);
    topo->addWidget(anoinformado);
    auto* l = new QVBoxLayout(this);
    l->setMenuBar(barra);
    l->addLayout(topo);
    l->addWidget(componentes);
    l->addWidget(pgcMain, 1);

    arquivoparaexportar = [this](const QString& proposto) {
        return QFileDialog::getSaveFileName(this, "Salvar Relatório do mkr2", proposto + ".mkr2",
                                            "Relatório do mkr2 (*.mkr2 )");
    };
    mostrarpreview = [this](const ReportDocument& d) {
        ReportPreview preview(d, this);
        preview.exec();
    };
    // Starts from the current period when it is a valid date, else from today. The list counts
    // from 0, so March, month 3, is index 2, and mesdocalculo adds the 1 back.
    const QDate c = atual().competenciaatual.isValid() ? atual().competenciaatual : QDate::currentDate();
    mesinformado->setCurrentIndex(c.month() - 1);
    anoinformado->setValue(c.year());
    // Must come after the commands, the alignment menu and the tab widget exist, as it uses all
    // three.
    atualizarcomandos();
}

Tfgerador::~Tfgerador() = default;

QAction* Tfgerador::acao(const QString& texto) const {
    return findChild<QAction*>(texto, Qt::FindDirectChildrenOnly);
}

VisaoDoRelatorio* Tfgerador::visaoativa() const {
    return qobject_cast<VisaoDoRelatorio*>(pgcMain->currentWidget());
}

QDate Tfgerador::mesdocalculo() const {
    return QDate(anoinformado->value(), mesinformado->currentIndex() + 1, 1);
}

// Clears the changed flag, so the form is first shown with Salvar disabled.
void Tfgerador::primeiraExibicao() {
    design.relatorioalterado = false;
    atualizarcomandos();
}

// Runs a dialog through the executardialogo function when one is set, otherwise with exec. The
// form's own dialogs go through here, so a replacement function can answer for them.
int Tfgerador::executar(QDialog& dialogo) {
    return executardialogo ? executardialogo(dialogo) : dialogo.exec();
}

// Puts the name between square brackets, where exportar later looks for it to propose a file name.
void Tfgerador::legenda(const QString& nome, bool comBranco) {
    setWindowTitle(QString(comBranco ? " " : "") + "GERADOR DE RELATÓRIOS - [" + nome + "]");
}

// Rebuilds the tabs from design.pages. Needed whenever pages were added, removed or replaced,
// since the old views point at the former pages.
void Tfgerador::montarabas() {
    // Removing and adding tabs changes the current one, and the currentChanged handler would then
    // activate pages in passing. With signals blocked, design.activePage keeps its value until it
    // is used below.
    const QSignalBlocker b(pgcMain);
    while (pgcMain->count() > 0) {
        QWidget* w = pgcMain->widget(0);
        pgcMain->removeTab(0);
        // removeTab only takes the page out of the widget, so the view has to be deleted here.
        delete w;
    }
    for (const auto& page : design.pages) {
        auto* visao = new VisaoDoRelatorio(pgcMain);
        // Drops the first six characters of the page name and keeps the rest as a suffix: a name
        // such as "abcdef2" gives "elpMain2".
        visao->setObjectName("elpMain" + page->name.mid(6));
        visao->aoClicar = [this](QPointF ponto, DesignBand* banda) { return clicar(ponto, banda); };
        visao->aoClicarDuasVezes = [this](QPointF, DesignBand* banda, DesignControl* controle) {
            clicarDuasVezes(banda, controle);
        };
        // Called at the end of a drag. It updates the flag and the commands but does not redraw,
        // because the item that was dragged is still handling its event.
        visao->aoAlterar = [this] {
            design.relatorioalterado = true;
            atualizarcomandos();
        };
        visao->aoPedirMenu = [this](QPoint global) {
            QMenu menu;
            for (const char* t : {"Copiar", "Recortar", "Colar", "Excluir"})
                menu.addAction(acao(t));
            menu.addMenu(alinhamento);
            menu.exec(global);
        };
        visao->desenhar(*page);
        pgcMain->addTab(visao, page->name);
    }
    if (design.activePage >= 0) pgcMain->setCurrentIndex(design.activePage);
    atualizarcomandos();
}

// Redraws the active page only. Controls not named in selecionados end up unselected.
void Tfgerador::redesenhar(const QStringList& selecionados) {
    if (VisaoDoRelatorio* v = visaoativa(); v && design.activeReport()) v->desenhar(*design.activeReport(), selecionados);
    atualizarcomandos();
}

// Salvar follows the changed flag alone; the other commands follow whether there is a page. Code
// that changes the flag or the pages has to lead here, directly or through redesenhar or
// montarabas, or the menus go stale.
void Tfgerador::atualizarcomandos() {
    const bool pagina = !design.pages.empty();
    const bool selecionado = visaoativa() && !visaoativa()->selecao().isEmpty();
    for (const char* t : {"Exportar", "Novo Relatório Agrupado", "Fechar Relatório", "Selecionar Tudo", "Visualizar",
                          "Origem dos Dados"})
        acao(t)->setEnabled(pagina);
    acao("Salvar")->setEnabled(design.relatorioalterado);
    for (const char* t : {"Copiar", "Recortar", "Excluir"})
        acao(t)->setEnabled(pagina);
    acao("Colar")->setEnabled(pagina);
    alinhamento->setEnabled(pagina);
    Q_UNUSED(selecionado);
}

// Returns true when the question was asked, whatever the answer, and false when there was nothing
// to save. It does not tell whether saving worked.
bool Tfgerador::perguntarsalvar(const QString& pergunta) {
    if (!design.relatorioalterado) return false;
    if (confirmar(atual().titulosistema, pergunta)) salvar();
    return true;
}

// Fills SqlOriginal from the design. The callers run it before ConverteSQL, so it reads the design
// as it stands before the conversion. The prefix is needed because the unqualified name would find
// this method itself.
void Tfgerador::setSQLOriginal() {
    SqlOriginal = designer::setSQLOriginal(design);
}

// Hands SqlOriginal to the designer function together with the design. salvar, exportar and
// origemDosDados call it before their work and call ConverteSQL afterwards.
void Tfgerador::getSQLOriginal() {
    designer::getSQLOriginal(design, SqlOriginal);
}

void Tfgerador::ConverteSQL() {
    designer::ConverteSQL(design, atual().empresaatual);
}

void Tfgerador::novo() {
    if (!design.pages.empty()) {
        if (!confirmar(atual().titulosistema, "Criar novo relatório ?")) return;
        // Asked before the pages and nomerelatorio are cleared, so the old report can still be
        // saved under its own name.
        perguntarsalvar("Deseja salvar relatório atual ?");
        limparpaginas(design);
    }
    // With no name, the next salvar opens the dialog instead of saving directly.
    nomerelatorio.clear();
    SqlOriginal.clear();
    criarpagina(design);
    legenda(design.arquivorelatorio, true);
    montarabas();
    TfrmDataSource fontes(design, this);
    executar(fontes);
    setSQLOriginal();
    ConverteSQL();
    atualizarcomandos();
}

void Tfgerador::abrir() {
    if (design.relatorioalterado && confirmar(atual().titulosistema, "Deseja Salvar Relatorio Atual")) salvar();
    Tfabrerel abre(design, nomerelatorio, true, this);
    // When the dialog is cancelled, none of the steps below run and the caption, SqlOriginal and
    // tabs are left alone.
    if (executar(abre) != QDialog::Accepted) return;
    setWindowTitle(abre.legenda);
    setSQLOriginal();
    ConverteSQL();
    montarabas();
}

void Tfgerador::salvar() {
    getSQLOriginal();
    // A report without a name goes through the Tfabrerel dialog, with false where abrir passes
    // true. A named one is saved directly: a refusal comes back in g.recusa with its message,
    // while failures arrive as exceptions.
    if (nomerelatorio.isEmpty()) {
        Tfabrerel salva(design, nomerelatorio, false, this);
        if (executar(salva) == QDialog::Accepted) setWindowTitle(salva.legenda);
    } else {
        try {
            const GravacaoDoRelatorio g = salvarrelatorio(dm->zco, design, nomerelatorio);
            if (g.recusa) mensagem(atual().titulosistema, g.recusa->message);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), "designer_form", this);
        } catch (const FileOutputError& e) {
            mostrarerro(e.message(), "designer_form", this);
        } catch (const ReportFileError& e) {
            mostrarerro(e.message(), "designer_form", this);
        }
    }
    // Runs after success, refusal, cancelling and the errors caught above alike, to undo the
    // switch made by getSQLOriginal at the start.
    ConverteSQL();
    atualizarcomandos();
}

void Tfgerador::exportar() {
    if (design.pages.empty()) return;
    const QString titulo = windowTitle();
    const qsizetype abre = titulo.indexOf('['), fecha = titulo.indexOf(']');
    // Takes the text between the brackets of the caption: "... - [vendas]" proposes "vendas", and
    // "[]" proposes an empty name.
    const QString proposto = abre >= 0 && fecha > abre ? titulo.mid(abre + 1, fecha - abre - 1) : QString();
    const QString arquivo = arquivoparaexportar ? arquivoparaexportar(proposto) : QString();
    // An empty path means the choice was cancelled. It is checked before getSQLOriginal, so
    // nothing has to be put back.
    if (arquivo.isEmpty()) return;
    getSQLOriginal();
    try {
        gravararquivorelatorio(arquivo, design);
        // Reached only if the file was written; after an error the former path stays.
        design.arquivorelatorio = arquivo;
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), "designer_form", this);
    } catch (const ReportFileError& e) {
        mostrarerro(e.message(), "designer_form", this);
    }
    ConverteSQL();
    atualizarcomandos();
}

void Tfgerador::novoRelatorioAgrupado() {
    if (design.pages.empty() || !confirmar(atual().titulosistema, "Criar novo relatório agrupado ?")) return;
    try {
        // Adds a page to the open design, where novo first clears the old ones. If the page is
        // refused, the reason is shown and the caption and tabs stay as they are.
        criarpagina(design);
    } catch (const ReportFileError& e) {
        mensagem(atual().titulosistema, e.message());
        return;
    }
    legenda(design.arquivorelatorio);
    montarabas();
}

void Tfgerador::fecharRelatorio() {
    if (design.pages.empty() || !confirmar(atual().titulosistema, "Fechar Relatorio")) return;
    // Comes before limparpaginas, while there is still a design to save.
    perguntarsalvar("Deseja Salvar Mudanças Para o Relatório: " + nomerelatorio);
    limparpaginas(design);
    montarabas();
}

void Tfgerador::copiar() {
    VisaoDoRelatorio* v = visaoativa();
    if (!v || v->selecao().isEmpty()) return;
    auto* dados = new QMimeData;
    // Stored under the designer's own clipboard format, the only one colar accepts. The clipboard
    // takes ownership of the data object, so it is not deleted here.
    dados->setData(kFormatoDaAreaDeTransferencia, copiarselecionados(v->selecao()));
    QApplication::clipboard()->setMimeData(dados);
}

void Tfgerador::recortar() {
    VisaoDoRelatorio* v = visaoativa();
    if (!v || v->selecao().isEmpty()) return;
    // The copy has to be made while the controls still exist. Unlike excluir, this asks for no
    // confirmation, as the controls can be pasted back.
    copiar();
    excluirselecionados(v->selecao());
    design.relatorioalterado = true;
    redesenhar();
}

void Tfgerador::colar() {
    VisaoDoRelatorio* v = visaoativa();
    DesignReport* r = design.activeReport();
    const QMimeData* dados = QApplication::clipboard()->mimeData();
    if (!v || !r || !dados || !dados->hasFormat(kFormatoDaAreaDeTransferencia)) return;
    const QList<Selecionado> s = v->selecao();
    // Pastes into the band of the first selected control, or into the first band when nothing is
    // selected. A page without bands takes nothing.
    DesignBand* banda = !s.isEmpty() ? s.first().band : (r->bands.empty() ? nullptr : &r->bands.front());
    if (!banda) return;
    try {
        const QStringList nomes = designer::colar(*r, *banda, dados->data(kFormatoDaAreaDeTransferencia));
        design.relatorioalterado = true;
        // Selects the pasted controls by the names that designer::colar returned, so they can be
        // moved at once.
        redesenhar(nomes);
    } catch (const ReportFileError& e) {
        mensagem(atual().titulosistema, e.message());
    }
}

void Tfgerador::excluir() {
    VisaoDoRelatorio* v = visaoativa();
    if (!v || v->selecao().isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Excluir Objetos Selecionados")) return;
    excluirselecionados(v->selecao());
    design.relatorioalterado = true;
    redesenhar();
}

void Tfgerador::selecionarTudo() {
    if (VisaoDoRelatorio* v = visaoativa()) v->selecionartudo();
}

void Tfgerador::alinhar(Alinhamento a) {
    VisaoDoRelatorio* v = visaoativa();
    if (!v || !design.activeReport()) return;
    const QList<Selecionado> s = v->selecao();
    if (s.isEmpty()) return;
    designer::alinhar(*design.activeReport(), s, a);
    design.relatorioalterado = true;
    // The names are gathered so that the redraw selects the same controls again and another
    // alignment can follow.
    QStringList nomes;
    for (const Selecionado& x : s)
        nomes << x.nome;
    redesenhar(nomes);
}

void Tfgerador::enviarParaTras() {
    if (VisaoDoRelatorio* v = visaoativa()) {
        const QList<Selecionado> s = v->selecao();
        enviarparatras(s);
        design.relatorioalterado = true;
        // Drawn without names, so the selection is lost after a change of stacking order;
        // alinharAGrade keeps it.
        redesenhar();
    }
}

void Tfgerador::trazerParaFrente() {
    if (VisaoDoRelatorio* v = visaoativa()) {
        trazerparafrente(v->selecao());
        design.relatorioalterado = true;
        redesenhar();
    }
}

void Tfgerador::alinharAGrade() {
    if (VisaoDoRelatorio* v = visaoativa()) {
        const QList<Selecionado> s = v->selecao();
        alinharagrade(s);
        design.relatorioalterado = true;
        QStringList nomes;
        for (const Selecionado& x : s)
            nomes << x.nome;
        redesenhar(nomes);
    }
}

void Tfgerador::visualizar() {
    if (design.pages.empty()) return;
    // Goes to the first tab; if another was showing, the currentChanged handler also makes the
    // first page the active one.
    pgcMain->setCurrentIndex(0);
    const ValoresAtuais& v = atual();
    try {
        // Reads through SQLConnection1 while it is open and through zco otherwise.
        Connection& leitura = dm && dm->SQLConnection1.isOpen() ? dm->SQLConnection1 : dm->zco;
        const LinhasDasFontes linhas = lerfontes(leitura, design, v.empresaatual, mesdocalculo(), v.planocentro,
                                                 kLimiteDaConsulta);
        // The report's own progress box, as it prints ("Apresentar Progresso na Impressão").
        std::unique_ptr<QProgressDialog> janela;
        // The box is created on the first progress call, because only then is the total known. If
        // an exception ends the work, janela is destroyed before the handler runs, so the message
        // does not appear over a leftover box.
        const ReportDocument documento = documentodacadeia(design, linhas, [&](int feitos, int total) {
            if (!janela) {
                janela = std::make_unique<QProgressDialog>("Gerando o Relatório...", QString(), 0, total, this);
                janela->setObjectName("progressodorelatorio");
                janela->setWindowTitle(v.titulosistema);
                janela->setMinimumDuration(0);
                janela->setWindowModality(Qt::WindowModal);
            }
            janela->setValue(feitos);
            // Lets the box repaint during the work while holding back keys and clicks, so the user
            // cannot change the design that is being printed.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        // Closes the progress box before the preview opens its own modal loop.
        janela.reset();
        mostrarpreview(documento);
    } catch (const DatabaseError& e) {
        mensagem(v.titulosistema, "Erro " + e.message());
    } catch (const std::exception& e) {
        mensagem(v.titulosistema, "Erro " + QString::fromStdString(e.what()));
    }
}

void Tfgerador::origemDosDados() {
    if (design.pages.empty()) return;
    getSQLOriginal();
    {
        TfrmDataSource fontes(design, this);
        // Only accepting marks the report as changed; the SQL steps below run after cancelling as
        // well, since getSQLOriginal has already run.
        if (executar(fontes) == QDialog::Accepted) design.relatorioalterado = true;
    }
    setSQLOriginal();
    ConverteSQL();
    atualizarcomandos();
}

void Tfgerador::excluirRelatorio() {
    if (design.pages.empty() || !confirmar(atual().titulosistema, "Excluir Relatório ?")) return;
    // activePage counts from 0 and the function is given the number plus one: the first tab is
    // passed as 1, the third as 3.
    excluirpagina(design, design.activePage + 1);
    montarabas();
}

// Inserts what the chosen palette button stands for. It returns false when no insertion tool is
// active, which lets the view select and drag as usual, and true when the click was used up.
bool Tfgerador::clicar(QPointF ponto, DesignBand* banda) {
    QAction* ferramenta = paleta->checkedAction();
    DesignReport* r = design.activeReport();
    if (!ferramenta || ferramenta == selecao || !r) return false;
    const QString classe = ferramenta->data().toString();
    selecao->setChecked(true); // every insertion takes one click of a palette button
    QString nome;
    if (isBandClass(classe)) {
        nome = inserirbanda(*r, classe).name;
    } else {
        // A control needs a band to hold it. A click outside the bands is used up and the tool is
        // released, but nothing is inserted.
        if (!banda) return true;
        // ponto is in band coordinates here, so it is rounded on the same grid that itemChange
        // uses for moves: with a step of 8, x = 19 becomes 16.
        const QPointF naGrade(std::round(ponto.x() / kGrade) * kGrade, std::round(ponto.y() / kGrade) * kGrade);
        nome = inserircontrole(*r, *banda, classe, naGrade).name;
    }
    design.relatorioalterado = true;
    redesenhar({nome});
    return true;
}

void Tfgerador::clicarDuasVezes(DesignBand* banda, DesignControl* controle) {
    DesignReport* r = design.activeReport();
    if (!r) return;
    // With several controls selected it is not clear whose properties are meant, so nothing opens.
    if (visaoativa() && visaoativa()->selecao().size() > 1) return;
    const std::unique_ptr<TfrmPropriedades> dialogo = dialogodepropriedades(design, *r, banda, controle, this);
    if (!dialogo) return;
    executar(*dialogo);
    // The name is read after the dialog has closed, so a control renamed there is still the one
    // selected.
    redesenhar(controle ? QStringList{controle->name} : QStringList{});
}

void Tfgerador::keyPressEvent(QKeyEvent* event) {
    // Plain Insert starts a report when none is open and otherwise adds a grouped one; both ask
    // for confirmation once a page exists. The early return keeps the key from the base form.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        if (design.pages.empty())
            novo();
        else
            novoRelatorioAgrupado();
        return;
    }
    ModalForm::keyPressEvent(event);
}

void Tfgerador::reject() {
    // Ignores a second request to close while the question, or the saving it starts, is still on
    // screen.
    if (fechando_) return;
    fechando_ = true;
    perguntarsalvar("Deseja salvar relatório atual ?");
    fechando_ = false;
    // The answer has been given, so changes left unsaved are dropped and the form closes even if
    // the user declined to save.
    design.relatorioalterado = false;
    ModalForm::reject();
}
