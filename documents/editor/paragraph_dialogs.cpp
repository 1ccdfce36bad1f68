/*
 * Two modal dialogs edit a ParagraphAttributes: one its indents, alignment and spacing, the other
 * its tab stops. Each is used in the same order: carregar copies the values into the controls,
 * exec() runs the dialog, and confirmar writes them back after OK, so cancelling leaves the
 * paragraph as it was. The tabs dialog works on its own list, tabs_, and redraws the visible rows
 * from it after each change, so a row number means the same in both. The two functions at the end
 * wrap that sequence for callers.
 */
#include "documents/editor/paragraph_dialogs.h"

#include "frame/services/messages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

namespace {
// The upper limit is the largest int, so the minimum is the one real restriction: indents pass
// INT_MIN and accept negatives, spacings pass 0. The box has no parent until a layout takes it.
QSpinBox* caixaNumero(const QString& nome, int minimo, int passo = 1) {
    auto* caixa = new QSpinBox;
    caixa->setObjectName(nome);
    caixa->setRange(minimo, INT_MAX);
    caixa->setSingleStep(passo);
    return caixa;
}

QDialogButtonBox* botoesOkCancelar(QDialog* dialogo) {
    auto* botoes = new QDialogButtonBox;
    QPushButton* ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    botoes->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // Return presses OK unless a control handles the key first, as the position box of the tabs
    // dialog does.
    ok->setDefault(true);
    QObject::connect(botoes, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    return botoes;
}
} // namespace

TParagraphFormatForm::TParagraphFormatForm(QWidget* parent)
    : ModalForm(QStringLiteral("ParagraphFormatForm"), QStringLiteral("Paragraph"), parent, Keys::Own) {
    setEsc([this] { reject(); });
    auto* recuos = new QGroupBox(QStringLiteral(" Indentation "));
    auto* formaRecuos = new QFormLayout(recuos);
    // A negative left indent is a normal value, because it counts from the first-line indent; the
    // ruler of the model editors produces such values as well.
    esquerda = caixaNumero(QStringLiteral("esquerda"), INT_MIN);
    direita = caixaNumero(QStringLiteral("direita"), INT_MIN);
    primeiraLinha = caixaNumero(QStringLiteral("primeiraLinha"), INT_MIN);
    formaRecuos->addRow(QStringLiteral("&Left: "), esquerda);
    formaRecuos->addRow(QStringLiteral("&Right: "), direita);
    formaRecuos->addRow(QStringLiteral("&First line: "), primeiraLinha);

    // Justified paragraphs are offered their own item, so that confirming keeps them justified.
    auto* alinhamentos = new QGroupBox(QStringLiteral(" Alignment "));
    auto* colunaAlinhamento = new QVBoxLayout(alinhamentos);
    alinhamento = new QButtonGroup(this);
    const QStringList nomes = {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center"),
                               QStringLiteral("Justify")};
    for (int i = 0; i < nomes.size(); ++i) {
        auto* botao = new QRadioButton(nomes[i]);
        // The button's id is its place in this list, not the paragraph's alignment number.
        // carregar and confirmar convert between the two with itemAlinhamento and
        // alinhamentoDoItem.
        alinhamento->addButton(botao, i);
        colunaAlinhamento->addWidget(botao);
    }
    // One button is checked from the start, so checkedId() does not return -1 even if carregar was
    // not called.
    alinhamento->button(0)->setChecked(true);

    auto* espacos = new QGroupBox(QStringLiteral(" Spacing "));
    auto* formaEspacos = new QFormLayout(espacos);
    antes = caixaNumero(QStringLiteral("antes"), 0);
    depois = caixaNumero(QStringLiteral("depois"), 0);
    // The step of 5 is for the arrows; any number from 0 up can still be typed.
    entrelinha = caixaNumero(QStringLiteral("entrelinha"), 0, 5);
    formaEspacos->addRow(QStringLiteral("Space &before: "), antes);
    formaEspacos->addRow(QStringLiteral("Space &after: "), depois);
    formaEspacos->addRow(QStringLiteral("Li&ne spacing: "), entrelinha);

    auto* grade = new QGridLayout;
    grade->addWidget(recuos, 0, 0);
    grade->addWidget(alinhamentos, 0, 1);
    grade->addWidget(espacos, 1, 0, 1, 2);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(grade);
    coluna->addWidget(botoesOkCancelar(this));
}

void TParagraphFormatForm::carregar(const ParagraphAttributes& p) {
    esquerda->setValue(p.leftIndent);
    direita->setValue(p.rightIndent);
    primeiraLinha->setValue(p.firstIndent);
    alinhamento->button(itemAlinhamento(p.alignment))->setChecked(true);
    antes->setValue(p.spaceBefore);
    depois->setValue(p.spaceAfter);
    entrelinha->setValue(p.lineSpacing);
}

// Writes the fields this dialog shows and leaves the others, such as the tab stops, as the caller
// had them. Line spacing goes through definirEntrelinha instead of a plain assignment.
void TParagraphFormatForm::confirmar(ParagraphAttributes& p) const {
    p.leftIndent = esquerda->value();
    p.rightIndent = direita->value();
    p.firstIndent = primeiraLinha->value();
    p.alignment = alinhamentoDoItem(alinhamento->checkedId());
    p.spaceBefore = antes->value();
    p.spaceAfter = depois->value();
    definirEntrelinha(p, entrelinha->value());
}

TTabsForm::TTabsForm(QWidget* parent)
    : ModalForm(QStringLiteral("TabsForm"), QStringLiteral("Tabs"), parent, Keys::Own) {
    setEsc([this] { reject(); });
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);

    edtTabStopPosition = new QLineEdit;
    edtTabStopPosition->setObjectName(QStringLiteral("edtTabStopPosition"));
    // The filter gets the keys of this box first, which is how Return and the up and down arrows
    // come to work on the list.
    edtTabStopPosition->installEventFilter(this);
    auto* rotuloPosicao = new QLabel(QStringLiteral("&Tab stop position:"));
    rotuloPosicao->setBuddy(edtTabStopPosition);
    lsbTabStopPositions = new QListWidget;
    lsbTabStopPositions->setObjectName(QStringLiteral("lsbTabStopPositions"));
    // The list never takes the keyboard, so typing goes on in the position box while a row is
    // selected.
    lsbTabStopPositions->setFocusPolicy(Qt::NoFocus);
    unidades = new QComboBox;
    unidades->setObjectName(QStringLiteral("unidades"));
    auto* rotuloUnidades = new QLabel(QStringLiteral("&Measurement units:"));
    rotuloUnidades->setBuddy(unidades);

    auto* grupoAlinhamento = new QGroupBox(QStringLiteral("Alignment"));
    auto* colunaAlinhamento = new QVBoxLayout(grupoAlinhamento);
    const QStringList alinhamentos = {QStringLiteral("&Left"), QStringLiteral("&Center"), QStringLiteral("&Right"),
                                      QStringLiteral("&Decimal"), QStringLiteral("&Bar")};
    auto* exclusivosAlinhamento = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        FAlignmentObjs[i] = new QRadioButton(alinhamentos[i]);
        // The index is the value stored in a tab's FAlignment: 0 left, 1 centre, 2 right, 3
        // decimal, 4 bar. It differs from the paragraph's alignment, where 1 is right and 2 is
        // centre.
        exclusivosAlinhamento->addButton(FAlignmentObjs[i], i);
        colunaAlinhamento->addWidget(FAlignmentObjs[i]);
        connect(FAlignmentObjs[i], &QRadioButton::clicked, this, &TTabsForm::alinhamentoClicado);
    }
    auto* grupoGuia = new QGroupBox(QStringLiteral("Leader"));
    auto* colunaGuia = new QVBoxLayout(grupoGuia);
    const QStringList guias = {QStringLiteral("&1 None"), QStringLiteral("&2 ......."), QStringLiteral("&3 -------"),
                               QStringLiteral("&4 ____"), QString(), QStringLiteral("&5 ====")};
    auto* exclusivosGuia = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        // The loop skips index 4 without closing the gap, so "====" keeps the value 5 in FLeader.
        // No button is created for 4, which is why the other loops test the pointer.
        if (guias[i].isEmpty()) continue; // the thick line cannot be chosen
        FLeaderObjs[i] = new QRadioButton(guias[i]);
        exclusivosGuia->addButton(FLeaderObjs[i], i);
        colunaGuia->addWidget(FLeaderObjs[i]);
    }

    for (int u = 0; u < quantidadeUnidades; ++u)
        unidades->addItem(nomeUnidade(u), u);
    // Sorting by name moves the rows, so a row number is no longer a unit number. The unit travels
    // as item data and is found again with findData.
    unidades->model()->sort(0);
    unidades->setCurrentIndex(unidades->findData(unidadeCentimetros));
    // activated comes from the user's choice and not from setCurrentIndex, so neither the line
    // above nor mudarUnidade sets off another change of unit.
    connect(unidades, &QComboBox::activated, this,
            [this](int indice) { mudarUnidade(unidades->itemData(indice).toInt()); });

    botaoDefinir = new QPushButton(QStringLiteral("&Set"));
    botaoLimpar = new QPushButton(QStringLiteral("Cl&ear"));
    botaoLimparTodos = new QPushButton(QStringLiteral("Clear &All"));
    // Without this, one of these buttons could become the default when focused and take Return
    // away from OK.
    for (QPushButton* b : {botaoDefinir, botaoLimpar, botaoLimparTodos}) b->setAutoDefault(false);
    connect(botaoDefinir, &QPushButton::clicked, this, &TTabsForm::definir);
    connect(botaoLimpar, &QPushButton::clicked, this, &TTabsForm::limpar);
    connect(botaoLimparTodos, &QPushButton::clicked, this, &TTabsForm::limparTodos);
    // Set and Clear need a text in the position box, while Clear All is always available. The
    // direct call below sets the first state, since textChanged has not fired yet.
    auto ativarBotoes = [this] {
        const bool temTexto = !edtTabStopPosition->text().isEmpty();
        botaoDefinir->setEnabled(temTexto);
        botaoLimpar->setEnabled(temTexto);
    };
    connect(edtTabStopPosition, &QLineEdit::textChanged, this, ativarBotoes);
    ativarBotoes();
    connect(lsbTabStopPositions, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The click has already moved the current row, so just the controls are filled in.
        mostrarTab(lsbTabStopPositions->row(item));
        edtTabStopPosition->setFocus();
    });

    auto* esquerdaCol = new QVBoxLayout;
    esquerdaCol->addWidget(rotuloPosicao);
    esquerdaCol->addWidget(edtTabStopPosition);
    esquerdaCol->addWidget(lsbTabStopPositions);
    esquerdaCol->addWidget(rotuloUnidades);
    esquerdaCol->addWidget(unidades);
    auto* grupos = new QVBoxLayout;
    grupos->addWidget(grupoAlinhamento);
    grupos->addWidget(grupoGuia);
    auto* comandos = new QHBoxLayout;
    comandos->addWidget(botaoDefinir);
    comandos->addWidget(botaoLimpar);
    comandos->addWidget(botaoLimparTodos);
    auto* topo = new QHBoxLayout;
    topo->addLayout(esquerdaCol);
    topo->addLayout(grupos);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(topo);
    coluna->addLayout(comandos);
    coluna->addWidget(botoesOkCancelar(this));
}

// Starts from an empty list, so the dialog can be loaded again without keeping earlier tabs. With
// no tabs the position is empty and Left and None are checked; otherwise the first tab is shown.
void TTabsForm::carregar(const ParagraphAttributes& p) {
    tabs_ = TabList();
    lsbTabStopPositions->clear();
    for (const TTabObj& t : p.tabs) tabs_.set(t.FPosition, t.FAlignment, t.FLeader);
    atualizarLinhas();
    if (tabs_.count() == 0) {
        edtTabStopPosition->clear();
        FLeaderObjs[0]->setChecked(true);
        FAlignmentObjs[0]->setChecked(true);
    } else {
        selecionar(0);
    }
}

// The whole list replaces the paragraph's, so tabs cleared in the dialog disappear from it too.
void TTabsForm::confirmar(ParagraphAttributes& p) const { p.tabs = tabs_.tabs(); }

int TTabsForm::alinhamentoMarcado() const {
    for (int i = 0; i < int(FAlignmentObjs.size()); ++i)
        if (FAlignmentObjs[i]->isChecked()) return i;
    return 0;
}

int TTabsForm::guiaMarcada() const {
    // The pointer is tested first because index 4 has no button. With nothing checked the result
    // is 0, no leader.
    for (int i = 0; i < int(FLeaderObjs.size()); ++i)
        if (FLeaderObjs[i] && FLeaderObjs[i]->isChecked()) return i;
    return 0;
}

void TTabsForm::definir() {
    int posicao = 0;
    try {
        posicao = lerPosicaoTab(edtTabStopPosition->text(), FMeasurementUnit);
    } catch (const TabStopError& e) {
        messageService().buttonDialog(e.message(), QMessageBox::Critical, QMessageBox::Ok, {});
        // An unreadable position leaves the list and the typed text alone, so it can be corrected.
        return;
    }
    const int linha = tabs_.set(posicao, alinhamentoMarcado(), guiaMarcada());
    // The rows are rebuilt before selecting, because the row that set returned may not be in the
    // visible list yet.
    atualizarLinhas();
    selecionar(linha);
}

void TTabsForm::limpar() {
    // Clear works on the selected row, not on the number typed. The returned row is selected next,
    // and one outside the list empties the position box.
    const int linha = tabs_.clear(lsbTabStopPositions->currentRow());
    atualizarLinhas();
    selecionar(linha);
}

void TTabsForm::limparTodos() {
    tabs_.clearAll();
    atualizarLinhas();
    // Row -1 removes the selection and empties the position box, which in turn disables Set and
    // Clear.
    selecionar(-1);
}

// Moving the row from code does not emit itemClicked, so the controls have to be filled by a
// separate call.
void TTabsForm::selecionar(int linha) {
    lsbTabStopPositions->setCurrentRow(linha);
    mostrarTab(linha);
}

void TTabsForm::mostrarTab(int linha) {
    if (linha < 0 || linha >= tabs_.count()) {
        edtTabStopPosition->clear();
        return;
    }
    const TTabObj& t = tabs_.at(linha);
    edtTabStopPosition->setText(textoPosicaoTab(t.FPosition, FMeasurementUnit));
    // A tab whose leader has no button, such as 4, leaves the checked leader as it was.
    if (t.FLeader >= 0 && t.FLeader < int(FLeaderObjs.size()) && FLeaderObjs[t.FLeader])
        FLeaderObjs[t.FLeader]->setChecked(true);
    if (t.FAlignment >= 0 && t.FAlignment < int(FAlignmentObjs.size())) FAlignmentObjs[t.FAlignment]->setChecked(true);
    // setChecked does not emit clicked, so the leader buttons are enabled or disabled by hand.
    alinhamentoClicado();
    // carregar runs before the dialog is shown; the focus is moved only once it is on the screen.
    if (isVisible()) {
        edtTabStopPosition->setFocus();
        edtTabStopPosition->selectAll();
    }
}

// A bar tab, index 4, takes no leader, so the leader group is switched off while it is checked.
void TTabsForm::alinhamentoClicado() {
    const bool barra = FAlignmentObjs[4]->isChecked();
    for (QRadioButton* b : FLeaderObjs)
        if (b) b->setEnabled(!barra);
}

// The stored positions do not change, just the unit they are written in. The position box is
// filled again from the selected tab, so a number typed but not yet set is lost.
void TTabsForm::mudarUnidade(int unidade) {
    FMeasurementUnit = unidade;
    unidades->setCurrentIndex(unidades->findData(unidade));
    const int linha = lsbTabStopPositions->currentRow();
    atualizarLinhas();
    lsbTabStopPositions->setCurrentRow(linha);
    mostrarTab(linha);
}

void TTabsForm::atualizarLinhas() {
    // Read before clear(), which drops the selection. The row is put back if it still exists: with
    // row 2 selected and two tabs left, nothing is restored and the caller chooses the row.
    const int linha = lsbTabStopPositions->currentRow();
    lsbTabStopPositions->clear();
    for (const TTabObj& t : tabs_.tabs()) lsbTabStopPositions->addItem(textoPosicaoTab(t.FPosition, FMeasurementUnit));
    if (linha < tabs_.count()) lsbTabStopPositions->setCurrentRow(linha);
}

QStringList TTabsForm::linhas() const {
    QStringList textos;
    for (int i = 0; i < lsbTabStopPositions->count(); ++i) textos << lsbTabStopPositions->item(i)->text();
    return textos;
}

int TTabsForm::linhaAtual() const { return lsbTabStopPositions->currentRow(); }

bool TTabsForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtTabStopPosition && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Alt combinations go to the base, so the letters underlined in the captions keep working
        // from this box.
        if (tecla->modifiers() & Qt::AltModifier) return ModalForm::eventFilter(watched, event);
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            definir();
            // The key stops here; passed on, it would press OK and close the dialog instead of
            // just setting the tab.
            return true;
        case Qt::Key_Down:
            // Stops at the last row: from row 2 of three tabs, min(3, 2) stays at 2. With no
            // selection, -1 + 1 gives the first row.
            if (tabs_.count() > 0) selecionar(std::min(linhaAtual() + 1, tabs_.count() - 1));
            return true;
        case Qt::Key_Up:
            if (tabs_.count() > 0) selecionar(std::max(linhaAtual() - 1, 0));
            return true;
        default:
            break;
        }
    }
    return ModalForm::eventFilter(watched, event);
}

// Returns true only after OK; on false the paragraph has not been touched, so the caller has
// nothing to apply.
bool editarParagrafo(ParagraphAttributes& paragrafo, QWidget* parent) {
    TParagraphFormatForm dialogo(parent);
    dialogo.carregar(paragrafo);
    if (dialogo.exec() != QDialog::Accepted) return false;
    dialogo.confirmar(paragrafo);
    return true;
}

// Same contract as editarParagrafo, but on OK only the tab stops of the paragraph are replaced.
bool editarTabulacoes(ParagraphAttributes& paragrafo, QWidget* parent) {
    TTabsForm dialogo(parent);
    dialogo.carregar(paragrafo);
    if (dialogo.exec() != QDialog::Accepted) return false;
    dialogo.confirmar(paragrafo);
    return true;
}
