/*
 * Runs the editing window of a legal band table and the base of its complement windows, with the
 * differences between tables supplied by TabelaDeFaixas. The grid's current row is copied into the
 * editors through kit_, which also keeps the row as read; inserting forgets that row, and this is
 * how a save tells a new band from a changed one. A derived constructor calls montarcomplementares
 * and then concluir, which connects the button the former creates. Bands are read on the first
 * show. esc_ links Esc handling to the check made when the focus leaves the limit field.
 */
#include "registries/legaltables/band_table_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "registries/legaltables/legal_table_fields.h"
#include "registries/legaltables/monthly_indices.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QString perguntaexclusao() {
    return "Confirma Excluir a Faixa Selecionada \n\n                            Atenção\n\n"
           "As Faixas Subsequentes Também Serão Excluidas";
}

} // namespace

QString perguntacomplemento() {
    return "ATENÇÃO - TODOS OS CÁLCULOS EFETUADOS SERÃO EXCLUÍDOS PARA\n\n"
           "SE ADEQUAREM A NOVA TABELA INFORMADA. CONFIRMA PROSSEGUIR?";
}

FormularioDeFaixas::FormularioDeFaixas(QWidget* parent, const TabelaDeFaixas& tabela,
                                       const QList<GridColumn>& colunas)
    : ModalForm(QString(), QString(), parent), tabela_(tabela) {
    setEsc([this] { voltar(); });
    layout_ = new QGridLayout(this);
    MainMenu1 = new QMenuBar(this);
    layout_->setMenuBar(MainMenu1);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns(colunas);

    vfaixa = new CampoInteiro(this);
    vfaixa->setObjectName("vfaixa");
    vfaixa->hide();
    int posicao = 0;
    for (const RecordField& c : tabela_.campos())
        colocarcomlegenda(layout_, 1, posicao++, c.caption, kit_.create(c, this));
    vinicial = kit_.widget<CampoValor>("vinicial");
    vinicial->setEnabled(false);
    vvalor = kit_.widget<CampoValor>(campofaixa::ate);
    vpercentual = kit_.widget<CampoValor>(campofaixa::percentual);
    // Stays null for a table without a deduction, so loops over the editors test each pointer.
    deducao_ = kit_.widget<CampoValor>(campofaixa::deducao);
    for (CampoValor* v : {vinicial, vvalor, vpercentual, deducao_})
        if (v) v->setValor(Money());
}

// Must run before concluir, which connects BitBtn1. The caller fills the returned layout; the
// group starts disabled.
QGridLayout* FormularioDeFaixas::montarcomplementares(int colunas) {
    layout_->addWidget(RxDBGrid1, 0, 0, 1, colunas);
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    layout_->addWidget(BitBtn1, 2, colunas - 1);
    complementares = new QGroupBox("Dados Complementares", this);
    complementares->setEnabled(false);
    layout_->addWidget(complementares, 3, 0, 1, colunas);
    return new QGridLayout(complementares);
}

void FormularioDeFaixas::concluir() {
    PopupMenu1 = new QMenu(this);
    QMenu* opcoes = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    auto item = [&](const QString& nome, const QString& legenda, const QKeySequence& tecla,
                    void (FormularioDeFaixas::*f)()) {
        QAction* a = acaodemenu(this, PopupMenu1, nome, legenda, tecla);
        connect(a, &QAction::triggered, this, f);
        // The menu bar gets a separate entry without the key, because two active actions sharing a
        // shortcut would make it ambiguous in Qt.
        opcoes->addAction(legenda, this, f);
        return a;
    };
    inserir = item("inserir", "INSERIR NOVA FAIXA", QKeySequence(Qt::Key_Insert),
                   &FormularioDeFaixas::inserirClick);
    alterar = item("alterar", "ALTERAR FAIXA SELECIONADA", QKeySequence(Qt::ALT | Qt::Key_A),
                   &FormularioDeFaixas::alterarClick);
    excluir = item("excluir", "EXCLUIR FAIXA SELECIONADA", QKeySequence(Qt::Key_Delete),
                   &FormularioDeFaixas::excluirClick);
    dadoscomplementares = item("dadoscomplementares", "DADOS COMPLEMENTARES", QKeySequence(Qt::Key_F2),
                               &FormularioDeFaixas::dadoscomplementaresClick);
    setSave([this] { gravarClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &FormularioDeFaixas::gravarClick);

    menususpenso(RxDBGrid1, PopupMenu1);
    RxDBGrid1->installEventFilter(this);
    vvalor->installEventFilter(this);
    if (Dataset* d = conjunto()) {
        connect(d, &Dataset::currentRowChanged, this, &FormularioDeFaixas::copiarfaixa);
        RxDBGrid1->setDataset(d);
    }
}

FormularioDeFaixas::~FormularioDeFaixas() {
    // Child widgets are destroyed after this destructor's body, when the members the filter uses
    // are already gone, so the filters are removed first.
    vvalor->removeEventFilter(this);
    RxDBGrid1->removeEventFilter(this);
    if (Dataset* d = conjunto()) fecharaosair(*d);
}

Dataset* FormularioDeFaixas::conjunto() const {
    // tabela_.conjunto is a pointer to a member of Tdm, so the dataset belongs to the data module
    // and not to this window. Without a data module the result is null.
    return dm ? &(dm->*tabela_.conjunto) : nullptr;
}

void FormularioDeFaixas::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // Later shows, such as after being hidden, neither read again nor disturb what is being
    // edited.
    if (mostrado_ || !dm) return;
    mostrado_ = true;
    const QDate c = atual().competenciaatual;
    Dataset& d = *conjunto();
    try {
        // Done here and not in the constructor because mostrarcomplementos is pure virtual and
        // needs the derived object complete. A month without indices leaves the complements as
        // they were.
        if (const auto i = lerindicesmensais(dm->zco, c)) mostrarcomplementos(*i);
        d.close();
        // For "irf" this reads: select * from irf where irfmac=:meseano order by irffxa.
        d.setSql("select * from " + tabela_.tabela + " where " + coluna("mac") + "=:meseano order by " +
                 coluna("fxa"));
        d.setParam("meseano", c);
        d.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), tabela_.modulo, this);
    }
    RxDBGrid1->setFocus();
}

// Runs on a row change, when the grid gains focus and before an edit. With no rows it returns
// early, so the editors keep their contents.
void FormularioDeFaixas::copiarfaixa() {
    Dataset* d = conjunto();
    if (!d || !d->isOpen() || d->isEmpty()) return;
    vfaixa->setValor(int(d->field(coluna("fxa")).asInteger()));
    kit_.load(*d);
}

void FormularioDeFaixas::inserirClick() {
    kit_.forget(); // a new band
    for (CampoValor* v : {vinicial, vvalor, vpercentual, deducao_})
        if (v) v->setValor(Money());
    try {
        // With 4 as the month's last band the new one is 5; an empty month starts at 1. If the
        // read fails, the focus does not move to the editors.
        vfaixa->setValor(tabela_.ultimafaixa(dm->zco, atual().competenciaatual) + 1);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), tabela_.modulo, this);
        return;
    }
    esc_ = false;
    vvalor->setFocus();
}

void FormularioDeFaixas::alterarClick() {
    Dataset* d = conjunto();
    if (!d || !d->isOpen() || d->field(coluna("fxa")).asInteger() <= 0) return;
    copiarfaixa();
    esc_ = false;
    vvalor->setFocus();
}

void FormularioDeFaixas::excluirClick() {
    Dataset* d = conjunto();
    // The focus test keeps the command from removing a band while the user is in an editor.
    if (!d || !RxDBGrid1->hasFocus() || !d->isOpen()) return;
    const int faixa = int(d->field(coluna("fxa")).asInteger());
    if (faixa <= 0) return;
    if (confirmar(atual().titulosistema, perguntaexclusao())) {
        // The bands are read again only after a successful deletion; the number was taken before
        // the question, so the deletion uses the band that was selected then.
        if (gravarnobanco(dm->zco, tabela_.modulo, this,
                          [&] { tabela_.excluirfaixas(dm->zco, atual().competenciaatual, faixa); }))
            recarregar();
    }
    RxDBGrid1->setFocus();
}

void FormularioDeFaixas::recarregar() {
    try {
        conjunto()->refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), tabela_.modulo, this);
    }
}

bool FormularioDeFaixas::sairdovalor() {
    // Leaving by Esc abandons the edit, so a refused limit must not pull the focus back.
    if (esc_) return true;
    const QString recusa = tabela_.conferirlimite(vinicial->valor(), vvalor->valor());
    if (recusa.isEmpty()) return true;
    mensagem(atual().titulosistema, recusa);
    vvalor->setFocus();
    return false;
}

void FormularioDeFaixas::gravarClick() {
    Dataset* d = conjunto();
    if (!d) return;
    const QDate c = atual().competenciaatual;
    const RecordValues digitado = kit_.values(kit_.fields());
    // An amount typed that does not parse stops the save on its field.
    if (!mostrarrecusas(checkTyped(kit_.fields(), digitado))) return;
    FaixaTabela f = faixadigitada(vfaixa->valor(), digitado);
    Refusal r;
    try {
        // The band goes by reference, so the rule may change its number. vfaixa takes the result
        // even when the band is refused, and the save and the later locate use the same number.
        r = tabela_.conferirfaixa(dm->zco, c, f);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), tabela_.modulo, this);
        RxDBGrid1->setFocus();
        return;
    }
    vfaixa->setValor(f.faixa);
    if (!r.message.isEmpty()) {
        mostrarrecusas({r});
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, tabela_.perguntagravar())) {
        // Focusing the grid triggers copiarfaixa, so declining replaces what was typed with the
        // selected band.
        RxDBGrid1->setFocus();
        return;
    }
    if (!gravarnobanco(dm->zco, tabela_.modulo, this,
                       [&] { tabela_.gravarfaixa(dm->zco, c, f.faixa, digitado, kit_.loaded()); })) {
        // What was typed stays in the editors (the grid would show its band again).
        vvalor->setFocus();
        return;
    }
    // The refresh comes first because a newly inserted band is not in the dataset until then and
    // locate could not find it.
    recarregar();
    d->locate(coluna("fxa"), {f.faixa});
    RxDBGrid1->setFocus();
}

void FormularioDeFaixas::voltar() {
    // Set before the focus moves, since setFocus delivers the limit field's FocusOut at once and
    // that check reads esc_. The grid's FocusIn then clears it. A first Esc in an editor thus
    // returns to the grid and a second closes the window.
    esc_ = true;
    if (RxDBGrid1->hasFocus())
        close();
    else
        RxDBGrid1->setFocus();
}

bool FormularioDeFaixas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusIn) {
        esc_ = false;
        copiarfaixa();
    } else if (objeto == vvalor && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Switching windows or opening a popup also takes the focus but does not end the edit.
        // Checking then would show a message while the user is elsewhere, and the message window
        // itself takes the focus from the field.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) sairdovalor();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// ---- complements --------------------------------------------------------------------------------

FormularioDeComplementos::FormularioDeComplementos(QWidget* dono, const QString& nome, const QString& titulo,
                                                   const QString& modulo)
    : ModalForm(nome, titulo, dono), modulo_(modulo) {
    setSave([this] { gravarClick(); });
}

void FormularioDeComplementos::concluir(QGridLayout* l, int linha, int coluna) {
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    l->addWidget(BitBtn1, linha, coluna);
    connect(BitBtn1, &QPushButton::clicked, this, &FormularioDeComplementos::gravarClick);
}

// Typed values are checked first, then the database's rules, and only then is the user asked.
// Declining closes the window without writing, unlike the band form, which stays open.
void FormularioDeComplementos::gravarClick() {
    if (!conferirvalores()) return;
    if (!mostrarrecusas(conferircomplementos())) return;
    if (!confirmarpadraonao(atual().titulosistema, perguntacomplemento())) {
        close();
        return;
    }
    // A failed write keeps the window open, so that the typed values are not lost.
    if (!gravarnobanco(dm->zco, modulo_, this, [this] { gravarcomplementos(); })) return;
    // Reached only after a successful write, so the owner is not given control back while the
    // values are still unsaved.
    devolveraodono();
    close();
}
