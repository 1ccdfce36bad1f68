/*
 * Edits the income tax bands of the current month in one window and the month's complementary
 * amounts in a second. The first window's query feeds the grid; a change of row or the grid
 * gaining focus copies the current band into the edit fields, and saving sends those fields
 * through a check, a confirmation and the write before the query is read again. The hidden band
 * number tells the save which band is meant. Database errors roll the shared connection back and
 * are shown to the user.
 */
#include "registries/employers/income_tax_table_form.h"

#include "frame/app/current_values.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/data/data_grid.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/services/messages.h"
#include "registries/employers/income_tax_table.h"
#include "registries/employers/inss_table_form.h"
#include "registries/employers/legal_table_fields.h"
#include "registries/employers/monthly_indices.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

Tfcadirf* fcadirf = nullptr;
Tfirfcmp* firfcmp = nullptr;

namespace {

QString perguntaexclusao() {
    return "Confirma Excluir a Faixa Selecionada \n\n                            Atenção\n\n"
           "As Faixas Subsequentes Também Serão Excluidas";
}

// Places the label at `linha` and the field one row below: row 1 puts the labels in row 1 and the
// fields in row 2, which is why the save button sits in row 2.
CampoValor* campo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& nome,
                  const QString& rotulo) {
    auto* c = new CampoValor(pai);
    c->setObjectName(nome);
    l->addWidget(new QLabel(rotulo, pai), linha, coluna);
    l->addWidget(c, linha + 1, coluna);
    return c;
}

} // namespace

Tfcadirf::Tfcadirf(QWidget* parent) : QDialog(parent) {
    setObjectName("fcadirf");
    setWindowTitle("TABELA DE IMPOSTO DE RENDA (" + mesdacompetencia(atual().competenciaatual) + ")");
    aplicarcordoformulario(this);
    resize(680, 420);

    auto* l = new QGridLayout(this);
    MainMenu1 = new QMenuBar(this);
    l->setMenuBar(MainMenu1);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns(
        {{"IRFVIN", "De", 120}, {"IRFVAL", "Até", 120}, {"IRFPER", "Pctl", 80}, {"IRFDED", "Dedução", 100}});
    l->addWidget(RxDBGrid1, 0, 0, 1, 5);

    // Carries the band number between selecting or inserting a band and saving it; the user does
    // not see it.
    vfaixa = new CampoInteiro(this);
    vfaixa->setObjectName("vfaixa");
    vfaixa->hide();
    vinicial = campo(this, l, 1, 0, "vinicial", "De");
    vinicial->setEnabled(false);
    vvalor = campo(this, l, 1, 1, "vvalor", "Até");
    vpercentual = campo(this, l, 1, 2, "vpercentual", "Pctl");
    vdeducao = campo(this, l, 1, 3, "vdeducao", "Dedução");
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    l->addWidget(BitBtn1, 2, 4);

    complementares = new QGroupBox("Dados Complementares", this);
    auto* g = new QGridLayout(complementares);
    minimoirf = campo(complementares, g, 0, 0, "minimoirf", "Mínimo de Retenção");
    dependenteirf = campo(complementares, g, 0, 1, "dependenteirf", "Desconto Dependente");
    adicional = campo(complementares, g, 0, 2, "adicional", "Desconto Adicional");
    // Display only: these amounts are edited in the complements window, which copies them back
    // here after a save.
    complementares->setEnabled(false);
    l->addWidget(complementares, 3, 0, 1, 5);

    PopupMenu1 = new QMenu(this);
    QMenu* opcoes = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // The keyed action goes to the window, so its key works with the menu closed, and to the
    // pop-up menu. The menu bar gets a separate action without a key, because two actions with the
    // same shortcut in one window would be ambiguous to Qt and neither would fire.
    auto item = [&](const QString& nome, const QString& legenda, const QKeySequence& tecla,
                    void (Tfcadirf::*f)()) {
        auto* a = new QAction(legenda, this);
        a->setObjectName(nome);
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, f);
        PopupMenu1->addAction(a);
        addAction(a);
        opcoes->addAction(legenda, this, f);
        return a;
    };
    inserir = item("inserir", "INSERIR NOVA FAIXA", QKeySequence(Qt::Key_Insert), &Tfcadirf::inserirClick);
    alterar = item("alterar", "ALTERAR FAIXA SELECIONADA", QKeySequence(Qt::ALT | Qt::Key_A),
                   &Tfcadirf::alterarClick);
    excluir =
        item("excluir", "EXCLUIR FAIXA SELECIONADA", QKeySequence(Qt::Key_Delete), &Tfcadirf::excluirClick);
    dadoscomplementares = item("dadoscomplementares", "DADOS COMPLEMENTARES", QKeySequence(Qt::Key_F2),
                               &Tfcadirf::dadoscomplementaresClick);
    auto* gravar = new QAction(this);
    gravar->setShortcut(QKeySequence(Qt::Key_F4));
    gravar->setShortcutContext(Qt::WindowShortcut);
    connect(gravar, &QAction::triggered, this, &Tfcadirf::gravarClick);
    addAction(gravar);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfcadirf::gravarClick);

    RxDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RxDBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(RxDBGrid1->mapToGlobal(p)); });
    RxDBGrid1->installEventFilter(this);
    vvalor->installEventFilter(this);
    // Without the data module the window is still built, but the grid has no dataset and showEvent
    // stops early.
    if (dm) {
        connect(&dm->irf, &Dataset::currentRowChanged, this, &Tfcadirf::copiarfaixa);
        RxDBGrid1->setDataset(&dm->irf);
    }
    instalarnavegacao(this);
}

// The filters come off first so that focus changes during teardown no longer reach eventFilter.
// The dataset belongs to the data module, so it is closed here, and the global pointer is cleared
// if it still refers to this window.
Tfcadirf::~Tfcadirf() {
    vvalor->removeEventFilter(this);
    RxDBGrid1->removeEventFilter(this);
    if (dm) dm->irf.close();
    if (fcadirf == this) fcadirf = nullptr;
}

void Tfcadirf::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A window can receive several show events, for instance after being hidden. The flag is set
    // before the queries, so they run once even when they fail.
    if (mostrado_ || !dm) return;
    mostrado_ = true;
    const QDate c = atual().competenciaatual;
    try {
        if (const auto i = lerindicesmensais(dm->zco, c)) {
            minimoirf->setValor(i->indmir);
            dependenteirf->setValor(i->indirf);
            adicional->setValor(i->indvad);
        }
        dm->irf.close();
        dm->irf.setSql("select * from irf where irfmac=:meseano order by irffxa");
        dm->irf.setParam("meseano", c);
        dm->irf.open();
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), "ucadirf", this);
    }
    RxDBGrid1->setFocus();
}

// With no open row the fields keep what they hold. The band number is copied with the amounts, so
// a later save refers to the row shown.
void Tfcadirf::copiarfaixa() {
    if (!dm || !dm->irf.isOpen() || dm->irf.isEmpty()) return;
    vfaixa->setValor(int(dm->irf.field("irffxa").asInteger()));
    vinicial->setValor(dm->irf.field("irfvin").asMoney());
    vvalor->setValor(dm->irf.field("irfval").asMoney());
    vpercentual->setValor(dm->irf.field("irfper").asMoney());
    vdeducao->setValor(dm->irf.field("irfded").asMoney());
}

void Tfcadirf::inserirClick() {
    // The lower limit stays at zero during an insertion, so leaving the upper limit compares it
    // with zero.
    vinicial->setValor(Money());
    vvalor->setValor(Money());
    vpercentual->setValor(Money());
    vdeducao->setValor(Money());
    try {
        // The new band follows the last one of the month: after band 4, the field holds 5.
        vfaixa->setValor(ultimafaixairf(dm->zco, atual().competenciaatual) + 1);
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), "ucadirf", this);
        return;
    }
    esc_ = false;
    vvalor->setFocus();
}

void Tfcadirf::alterarClick() {
    if (!dm || !dm->irf.isOpen() || dm->irf.field("irffxa").asInteger() <= 0) return;
    // Copies the row again because the fields may still hold values typed for an insertion or an
    // abandoned change.
    copiarfaixa();
    esc_ = false;
    vvalor->setFocus();
}

void Tfcadirf::excluirClick() {
    // Delete is a shortcut of the whole window; requiring focus on the grid keeps it from removing
    // a band while a field is being edited.
    if (!dm || !RxDBGrid1->hasFocus() || !dm->irf.isOpen()) return;
    const int faixa = int(dm->irf.field("irffxa").asInteger());
    if (faixa <= 0) return;
    if (confirmar(atual().titulosistema, perguntaexclusao())) {
        try {
            excluirfaixasirf(dm->zco, atual().competenciaatual, faixa);
            dm->irf.refresh();
        } catch (const DatabaseError& e) {
            dm->zco.rollback();
            mostrarerro(e.message(), "ucadirf", this);
        }
    }
    RxDBGrid1->setFocus();
}

void Tfcadirf::dadoscomplementaresClick() {
    abrirmodulo(firfcmp, this);
}

// Checks the upper limit against the lower one when the field is left. A refusal shows the message
// and brings the focus back; after Escape the check is skipped, so the user can abandon an invalid
// value.
bool Tfcadirf::sairdovalor() {
    if (esc_) return true;
    const QString recusa = conferirlimiteirf(vinicial->valor(), vvalor->valor());
    if (recusa.isEmpty()) return true;
    mensagem(atual().titulosistema, recusa);
    vvalor->setFocus();
    return false;
}

void Tfcadirf::gravarClick() {
    if (!dm) return;
    const QDate c = atual().competenciaatual;
    // The lower limit is not part of what is saved. F4 does not move the focus, so the check made
    // on leaving the upper limit may not have run; conferirfaixairf has to accept the band before
    // anything is written.
    FaixaTabela f{vfaixa->valor(), vvalor->valor(), vpercentual->valor(), vdeducao->valor()};
    try {
        const RecusaFaixa r = conferirfaixairf(dm->zco, c, f);
        // Takes back the band number as the check left it, so the field and the write agree.
        vfaixa->setValor(f.faixa);
        if (!r.aceita()) {
            mensagem(atual().titulosistema, r.mensagem);
            vvalor->setFocus();
            return;
        }
        if (!confirmarpadraonao(atual().titulosistema, perguntacomplemento())) {
            // Moving the focus to the grid makes eventFilter copy the current row again, which
            // discards the typed values.
            RxDBGrid1->setFocus();
            return;
        }
        gravarfaixairf(dm->zco, c, f);
        dm->irf.refresh();
        // The refresh comes first so that a newly inserted band can be found; the cursor then
        // rests on the band just saved.
        dm->irf.locate("irffxa", {f.faixa});
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), "ucadirf", this);
    }
    RxDBGrid1->setFocus();
}

void Tfcadirf::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        // Set before the focus moves, because the upper limit's focus-out event arrives during
        // setFocus and must find the flag on. The first Escape in a field returns to the grid,
        // whose focus-in clears the flag; Escape on the grid closes the window.
        esc_ = true;
        if (RxDBGrid1->hasFocus())
            close();
        else
            RxDBGrid1->setFocus();
        return;
    }
    if (tratarteclas(this, evento)) return;
    QDialog::keyPressEvent(evento);
}

bool Tfcadirf::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusIn) {
        esc_ = false;
        copiarfaixa();
    } else if (objeto == vvalor && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Switching windows or opening a menu does not count as leaving the field; otherwise the
        // refusal message could appear just from changing to another application.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) sairdovalor();
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---- complements --------------------------------------------------------------------------------

Tfirfcmp::Tfirfcmp(Tfcadirf* dono) : QDialog(dono), dono_(dono) {
    setObjectName("firfcmp");
    setWindowTitle("  COMPLEMENTO IRF");
    aplicarcordoformulario(this);
    auto* l = new QGridLayout(this);
    minimoirf = campo(this, l, 0, 0, "minimoirf", "Mínimo de Retenção");
    dependenteirf = campo(this, l, 0, 1, "dependenteirf", "Desconto Dependente");
    adicional = campo(this, l, 0, 2, "adicional", "Desconto Adicional");
    adicional->setEnabled(false);
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    l->addWidget(BitBtn1, 2, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfirfcmp::gravarClick);
    if (dono_) {
        minimoirf->setValor(dono_->minimoirf->valor());
        dependenteirf->setValor(dono_->dependenteirf->valor());
    }
    instalarnavegacao(this);
}

void Tfirfcmp::gravarClick() {
    if (!confirmarpadraonao(atual().titulosistema, perguntacomplemento())) {
        // Declining closes the window and drops the typed values.
        close();
        return;
    }
    const ComplementoIrf c{minimoirf->valor(), dependenteirf->valor()};
    try {
        gravarcomplementoirf(dm->zco, atual().competenciaatual, c);
    } catch (const DatabaseError& e) {
        // The window stays open so that the typed values are not lost.
        dm->zco.rollback();
        mostrarerro(e.message(), "uirfcmp", this);
        return;
    }
    // The owner reads the monthly indices once, on its first show, so its fields are updated here,
    // after the write has succeeded.
    if (dono_) {
        dono_->minimoirf->setValor(c.indmir);
        dono_->dependenteirf->setValor(c.indirf);
        dono_->adicional->setValor(Money());
    }
    close();
}

void Tfirfcmp::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // F4 is handled as a key press here, with no shortcut action, and before the general
    // navigation keys.
    if (evento->key() == Qt::Key_F4) {
        gravarClick();
        return;
    }
    if (tratarteclas(this, evento)) return;
    QDialog::keyPressEvent(evento);
}
