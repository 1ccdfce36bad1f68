/*
 * Edits the INSS bands of the current competence and the monthly complements that go with them.
 * Tfcadinss shows the rows of dm->inss in a grid and copies the current row into editors; the
 * hidden vfaixa carries the number of the band that a save will write. A save runs in a fixed
 * order: check, question, write, then refresh of the grid. Tfinscmp starts from the complement
 * values shown in its owner and copies them back once they are written. Database errors caught
 * here are rolled back on dm->zco and shown to the user.
 */
#include "registries/employers/inss_table_form.h"

#include "frame/app/current_values.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/data/data_grid.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/services/messages.h"
#include "registries/employers/inss_table.h"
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

// The destructor of the window that fcadinss points to sets it back to null, so test it before
// use.
Tfcadinss* fcadinss = nullptr;
Tfinscmp* finscmp = nullptr;

QString perguntafaixainss() {
    return "ATENÇÃO - TODOS OS CÁLCULOS EFETUADOS SERÃO EXCLUÍDOS PARA\n\n"
           "CÁLCULO DE ACORDO COM A NOVA TABELA INFORMADA. O PROCESSO É\n\n"
           "UM POUCO DEMORADO, TENHA PACIÊNCIA. CONFIRMA PROSSEGUIR?";
}

QString perguntacomplemento() {
    return "ATENÇÃO - TODOS OS CÁLCULOS EFETUADOS SERÃO EXCLUÍDOS PARA\n\n"
           "SE ADEQUAREM A NOVA TABELA INFORMADA. CONFIRMA PROSSEGUIR?";
}

namespace {

QString perguntaexclusao() {
    return "Confirma Excluir a Faixa Selecionada \n\n                            Atenção\n\n"
           "As Faixas Subsequentes Também Serão Excluidas";
}

// Each field takes two grid rows, the label on linha and the editor on linha + 1, so fields
// stacked in one column must start two rows apart. The parent pai owns both widgets.
CampoValor* campo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& nome,
                  const QString& rotulo) {
    auto* c = new CampoValor(pai);
    c->setObjectName(nome);
    l->addWidget(new QLabel(rotulo, pai), linha, coluna);
    l->addWidget(c, linha + 1, coluna);
    return c;
}

} // namespace

Tfcadinss::Tfcadinss(QWidget* parent) : QDialog(parent) {
    setObjectName("fcadinss");
    setWindowTitle("TABELA DE INSS (" + mesdacompetencia(atual().competenciaatual) + ")");
    aplicarcordoformulario(this);
    resize(640, 420);

    auto* l = new QGridLayout(this);
    MainMenu1 = new QMenuBar(this);
    l->setMenuBar(MainMenu1);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"INSVIN", "De", 120}, {"INSVAL", "Até", 120}, {"INSPER", "Percentual", 90}});
    l->addWidget(RxDBGrid1, 0, 0, 1, 4);

    // Never shown to the user: inserirClick and copiarfaixa set it, and gravarClick reads it to
    // know which band is being saved.
    vfaixa = new CampoInteiro(this);
    vfaixa->setObjectName("vfaixa");
    vfaixa->hide();
    vinicial = campo(this, l, 1, 0, "vinicial", "De");
    vinicial->setEnabled(false);
    vvalor = campo(this, l, 1, 1, "vvalor", "Até");
    vpercentual = campo(this, l, 1, 2, "vpercentual", "Percentual");
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    // The editors were placed with linha 1, so their labels are on row 1 and their inputs on row
    // 2. Row 2 therefore lines the button up with the inputs, and the group box below starts at
    // row 3.
    l->addWidget(BitBtn1, 2, 3);

    complementares = new QGroupBox("Dados Complementares", this);
    auto* g = new QGridLayout(complementares);
    tetosalariofamilia =
        campo(complementares, g, 0, 0, "tetosalariofamilia", "Valor  Této (1)\nSalário Família");
    quotasalariofamilia =
        campo(complementares, g, 0, 1, "quotasalariofamilia", "Valor Quota (1)\nSalário Família");
    teto2salariofamilia =
        campo(complementares, g, 0, 2, "teto2salariofamilia", "Valor  Této (2)\nSalário Família");
    quota2salariofamilia =
        campo(complementares, g, 0, 3, "quota2salariofamilia", "Valor Quota (2)\nSalário Família");
    minimoinss = campo(complementares, g, 0, 4, "minimoinss", "Valor Mínimo \nGuia  de  Inss");
    // These fields are for display here; editing goes through the Tfinscmp dialog.
    complementares->setEnabled(false);
    l->addWidget(complementares, 3, 0, 1, 4);

    PopupMenu1 = new QMenu(this);
    QMenu* opcoes = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // Each command gets two actions. The one returned carries the shortcut and is added to the
    // popup menu and to the window itself, so the key works while the popup is closed. The menu
    // bar entry is a separate action without a shortcut, because two actions with the same key in
    // one window would make it ambiguous and Qt would trigger neither.
    auto item = [&](const QString& nome, const QString& legenda, const QKeySequence& tecla,
                    void (Tfcadinss::*f)()) {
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
    inserir = item("inserir", "INSERIR NOVA FAIXA", QKeySequence(Qt::Key_Insert), &Tfcadinss::inserirClick);
    alterar = item("alterar", "ALTERAR FAIXA SELECIONADA", QKeySequence(Qt::ALT | Qt::Key_A),
                   &Tfcadinss::alterarClick);
    excluir =
        item("excluir", "EXCLUIR FAIXA SELECIONADA", QKeySequence(Qt::Key_Delete), &Tfcadinss::excluirClick);
    dadoscomplementares = item("dadoscomplementares", "DADOS COMPLEMENTARES", QKeySequence(Qt::Key_F2),
                               &Tfcadinss::dadoscomplementaresClick);
    // F4 has no menu entry, so its action is added straight to the window, which is enough for the
    // shortcut to work.
    auto* gravar = new QAction(this);
    gravar->setShortcut(QKeySequence(Qt::Key_F4));
    gravar->setShortcutContext(Qt::WindowShortcut);
    connect(gravar, &QAction::triggered, this, &Tfcadinss::gravarClick);
    addAction(gravar);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfcadinss::gravarClick);

    RxDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RxDBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(RxDBGrid1->mapToGlobal(p)); });
    RxDBGrid1->installEventFilter(this);
    vvalor->installEventFilter(this);
    // Moving to another row refreshes the editors through copiarfaixa. The dataset belongs to dm
    // and not to this window, which is why the destructor closes it.
    if (dm) {
        connect(&dm->inss, &Dataset::currentRowChanged, this, &Tfcadinss::copiarfaixa);
        RxDBGrid1->setDataset(&dm->inss);
    }
    instalarnavegacao(this);
}

// The filters come off first, so that focus changes during teardown no longer reach eventFilter,
// which could run the limit check and open a message on a window being destroyed. fcadinss is
// cleared only if it still points to this instance.
Tfcadinss::~Tfcadinss() {
    vvalor->removeEventFilter(this);
    RxDBGrid1->removeEventFilter(this);
    if (dm) dm->inss.close();
    if (fcadinss == this) fcadinss = nullptr;
}

void Tfcadinss::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (mostrado_ || !dm) return;
    // Loading happens on the first show with dm available. The flag is set before the queries, so
    // a failed load is reported once and not repeated when the window is shown again.
    mostrado_ = true;
    const QDate c = atual().competenciaatual;
    try {
        // A month without an index record leaves the complement fields at the value their
        // constructor gave them.
        if (const auto i = lerindicesmensais(dm->zco, c)) {
            tetosalariofamilia->setValor(i->indsf1);
            quotasalariofamilia->setValor(i->indqt1);
            teto2salariofamilia->setValor(i->indsf2);
            quota2salariofamilia->setValor(i->indqt2);
            minimoinss->setValor(i->indmin);
        }
        dm->inss.close();
        dm->inss.setSql("select * from ins where insmac=:meseano order by insfxa");
        dm->inss.setParam("meseano", c);
        dm->inss.open();
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), "ucadinss", this);
    }
    RxDBGrid1->setFocus();
}

// Runs on a row change, when the grid gains focus and from alterarClick, and overwrites whatever
// was typed in the editors. With no row to copy, the editors keep their contents.
void Tfcadinss::copiarfaixa() {
    if (!dm || !dm->inss.isOpen() || dm->inss.isEmpty()) return;
    vfaixa->setValor(int(dm->inss.field("insfxa").asInteger()));
    vinicial->setValor(dm->inss.field("insvin").asMoney());
    vvalor->setValor(dm->inss.field("insval").asMoney());
    vpercentual->setValor(dm->inss.field("insper").asMoney());
}

// Writes nothing to the table: the new band exists as cleared editors plus a number in vfaixa
// until gravarClick saves it. If the last band is 3, vfaixa becomes 4.
void Tfcadinss::inserirClick() {
    vinicial->setValor(Money());
    vvalor->setValor(Money());
    vpercentual->setValor(Money());
    try {
        vfaixa->setValor(ultimafaixainss(dm->zco, atual().competenciaatual) + 1);
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), "ucadinss", this);
        return;
    }
    esc_ = false;
    vvalor->setFocus();
}

// Copies the row again before editing, so the change starts from the dataset's values and not from
// leftovers in the editors. A band number of 0 or less means there is nothing to alter.
void Tfcadinss::alterarClick() {
    if (!dm || !dm->inss.isOpen() || dm->inss.field("insfxa").asInteger() <= 0) return;
    copiarfaixa();
    esc_ = false;
    vvalor->setFocus();
}

void Tfcadinss::excluirClick() {
    // The focus test keeps a Delete pressed while working in another field from removing a band.
    if (!dm || !RxDBGrid1->hasFocus() || !dm->inss.isOpen()) return;
    const int faixa = int(dm->inss.field("insfxa").asInteger());
    if (faixa <= 0) return;
    // The question warns that the following bands go too: with bands 1 to 4 and band 2 selected,
    // the user is told that 3 and 4 will also be deleted.
    if (!confirmar(atual().titulosistema, perguntaexclusao())) return;
    try {
        excluirfaixasinss(dm->zco, atual().competenciaatual, faixa);
        dm->inss.refresh();
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), "ucadinss", this);
    }
    RxDBGrid1->setFocus();
}

void Tfcadinss::dadoscomplementaresClick() {
    // The dialog receives this window as its owner, reads the complement fields from it and
    // updates them after a save, so nothing needs reloading here.
    abrirmodulo(finscmp, this);
}

bool Tfcadinss::sairdovalor() {
    // After Escape the limit is not checked, otherwise the user could not abandon a refused value.
    if (esc_) return true;
    const QString recusa = conferirlimiteinss(vinicial->valor(), vvalor->valor());
    if (recusa.isEmpty()) return true;
    mensagem(atual().titulosistema, recusa);
    vvalor->setFocus();
    return false;
}

void Tfcadinss::gravarClick() {
    if (!dm) return;
    const QDate c = atual().competenciaatual;
    // The values are captured before any message opens, so later changes to the editors, such as a
    // row copy when the grid gains focus, do not alter what is saved. vinicial is not part of the
    // record.
    FaixaTabela f{vfaixa->valor(), vvalor->valor(), vpercentual->valor(), Money()};
    try {
        const RecusaFaixa r = conferirfaixainss(dm->zco, c, f);
        // Keeps the hidden number equal to the one in f after the check, since f.faixa is also
        // what is written and located below.
        vfaixa->setValor(f.faixa);
        if (!r.aceita()) {
            mensagem(atual().titulosistema, r.mensagem);
            (r.foco == CampoFaixa::Percentual ? static_cast<QWidget*>(vpercentual)
             : r.foco == CampoFaixa::Ate      ? static_cast<QWidget*>(vvalor)
                                              : static_cast<QWidget*>(RxDBGrid1))
                ->setFocus();
            return;
        }
        // Asked after the check, so the user is not questioned about a band that would be refused.
        // Answering no moves the focus to the grid, which copies the current row back over the
        // typed values.
        if (!confirmarpadraonao(atual().titulosistema, perguntafaixainss())) {
            RxDBGrid1->setFocus();
            return;
        }
        gravarfaixainss(dm->zco, c, f);
        dm->inss.refresh();
        // Returns the grid to the saved band after the refresh, so that the row copied into the
        // editors is that one.
        dm->inss.locate("insfxa", {f.faixa});
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), "ucadinss", this);
    }
    RxDBGrid1->setFocus();
}

void Tfcadinss::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        // Must be set before the focus moves. From vvalor, setFocus first delivers the focus-out,
        // where sairdovalor sees the flag and skips the check; the grid's focus-in then clears the
        // flag and restores the row's values. A second Escape, now on the grid, closes the window.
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

bool Tfcadinss::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusIn) {
        esc_ = false;
        copiarfaixa();
    } else if (objeto == vvalor && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Switching to another window or opening a popup does not count as leaving the field, so
        // the limit is not checked then. The result of sairdovalor is not needed, as it moves the
        // focus back itself.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) sairdovalor();
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---- complements --------------------------------------------------------------------------------

Tfinscmp::Tfinscmp(Tfcadinss* dono) : QDialog(dono), dono_(dono) {
    setObjectName("finscmp");
    setWindowTitle("  COMPLEMENTO INSS");
    aplicarcordoformulario(this);
    auto* l = new QGridLayout(this);
    // Rows advance by two because campo uses a label row and an input row. The last field has its
    // input on row 5, beside the button.
    tetosalariofamilia = campo(this, l, 0, 0, "tetosalariofamilia", "Valor  Této (1)\nSalário Família");
    quotasalariofamilia = campo(this, l, 0, 1, "quotasalariofamilia", "Valor Quota (1)\nSalário Família");
    teto2salariofamilia = campo(this, l, 2, 0, "teto2salariofamilia", "Valor  Této (2)\nSalário Família");
    quota2salariofamilia = campo(this, l, 2, 1, "quota2salariofamilia", "Valor Quota (2)\nSalário Família");
    minimoinss = campo(this, l, 4, 0, "minimoinss", "Valor Mínimo \nGuia  de  Inss");
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    l->addWidget(BitBtn1, 5, 1);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfinscmp::gravarClick);
    // The starting values come from the owner's fields, not from a new query; without an owner the
    // fields keep their initial value.
    if (dono_) {
        tetosalariofamilia->setValor(dono_->tetosalariofamilia->valor());
        quotasalariofamilia->setValor(dono_->quotasalariofamilia->valor());
        teto2salariofamilia->setValor(dono_->teto2salariofamilia->valor());
        quota2salariofamilia->setValor(dono_->quota2salariofamilia->valor());
        minimoinss->setValor(dono_->minimoinss->valor());
    }
    instalarnavegacao(this);
}

void Tfinscmp::gravarClick() {
    if (!confirmarpadraonao(atual().titulosistema, perguntacomplemento())) {
        close();
        return;
    }
    // The initialisation is positional, so the order must stay ceiling 1, quota 1, ceiling 2,
    // quota 2, minimum.
    const ComplementoInss c{tetosalariofamilia->valor(), quotasalariofamilia->valor(),
                            teto2salariofamilia->valor(), quota2salariofamilia->valor(), minimoinss->valor()};
    try {
        gravarcomplementoinss(dm->zco, atual().competenciaatual, c);
    } catch (const DatabaseError& e) {
        // The window stays open so that the typed values are not lost.
        dm->zco.rollback();
        mostrarerro(e.message(), "uinscmp", this);
        return;
    }
    // Reached only after the write succeeded, so the owner never shows complements that failed to
    // save.
    if (dono_) {
        dono_->tetosalariofamilia->setValor(c.indsf1);
        dono_->quotasalariofamilia->setValor(c.indqt1);
        dono_->teto2salariofamilia->setValor(c.indsf2);
        dono_->quota2salariofamilia->setValor(c.indqt2);
        dono_->minimoinss->setValor(c.indmin);
    }
    close();
}

// F4 is handled here as a key, whereas Tfcadinss uses an action. Escape closes without saving or
// asking.
void Tfinscmp::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (evento->key() == Qt::Key_F4) {
        gravarClick();
        return;
    }
    if (tratarteclas(this, evento)) return;
    QDialog::keyPressEvent(evento);
}
