/*
 * Dialog in which the user builds the queries of a report design by picking a source, a table and
 * its fields. The editor holds the working SQL of the selected source: toggling a field, linking
 * to a master or filtering rewrites that text, and gravarsqlfonte copies it into the query.
 * Sources and links are changed directly in the design and not in a copy. idx_campo_sel lists the
 * rows of campos used by the SQL and must be refreshed whenever the text or the table changes,
 * before pintarcampos colours them.
 */
#include "reports/designer/data_source_dialog.h"

#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/services/messages.h"
#include "reports/designer/filter_dialog.h"

#include <QColor>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Entry standing for no master: selecionarfonte selects it for an unlinked query, and
// escolherligacao turns it back into an empty link.
const QString kNenhum = "Nenhum";

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of
    // them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

using namespace designer;

TfrmDataSource::TfrmDataSource(ReportDesign& design, QWidget* parent)
    : ModalForm("frmDataSource", "Origem do Dados", parent, Keys::Own), design_(design) {
    fontes = new QListWidget(this);
    fontes->setObjectName("fontes");
    adicionar = botao(this, "adicionar", "+");
    remover = botao(this, "remover", "-");
    ligacao = new QComboBox(this);
    ligacao->setObjectName("ligacao");
    tabelas = new QListWidget(this);
    tabelas->setObjectName("tabelas");
    procurar = new QLineEdit(this);
    procurar->setObjectName("procurar");
    campos = new QListWidget(this);
    campos->setObjectName("campos");
    editor = new QPlainTextEdit(this);
    editor->setObjectName("editor");
    editor->setVisible(false);
    excluir = botao(this, "excluir", "Excluir");
    salvarsql = botao(this, "salvarsql", "Salvar");
    indicador = new QLabel(this);
    indicador->setObjectName("indicador");
    filtro = botao(this, "filtro", "&Filtro e Ordenação");
    ok = botao(this, "ok", "&OK");
    cancelar = botao(this, "cancelar", "Cancela&r");

    auto* barra = new QHBoxLayout;
    barra->addWidget(excluir);
    barra->addWidget(salvarsql);
    barra->addWidget(indicador);
    barra->addStretch();
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel("Fontes de Dados", this), 0, 0);
    grade->addWidget(fontes, 1, 0);
    auto* maismenos = new QHBoxLayout;
    maismenos->addWidget(adicionar);
    maismenos->addWidget(remover);
    grade->addLayout(maismenos, 2, 0);
    grade->addWidget(new QLabel("Link com:", this), 3, 0);
    grade->addWidget(ligacao, 4, 0);
    grade->addWidget(new QLabel("Tabelas do Sistema", this), 0, 1);
    grade->addWidget(tabelas, 1, 1, 4, 1);
    grade->addWidget(new QLabel("Campos da Tabela Selecionada", this), 0, 2);
    auto* lista = new QVBoxLayout;
    lista->addWidget(procurar);
    lista->addWidget(campos);
    grade->addLayout(lista, 1, 2, 4, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(filtro);
    rodape->addStretch();
    rodape->addWidget(ok);
    rodape->addWidget(cancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(barra);
    l->addLayout(grade);
    l->addWidget(editor);
    l->addLayout(rodape);

    // The lists are filled before the signals are connected, so no handler runs on a half-built
    // form.
    for (const QString& nome : listarconsultas(design_))
        fontes->addItem(nome);
    preencherligacoes();
    for (const DictionaryTable& t : tabelasdicionario())
        tabelas->addItem(t.caption);

    connect(fontes, &QListWidget::currentRowChanged, this, &TfrmDataSource::selecionarfonte);
    // itemClicked comes only from the user, so moving the current table in code, as
    // selecionarfonte does, does not reach selecionartabela, which would clear the editor.
    connect(tabelas, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { selecionartabela(tabelas->row(i)); });
    connect(campos, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { alternarcampo(campos->row(i)); });
    // activated fires only on a user's choice. The setCurrentIndex calls in preencherligacoes and
    // selecionarfonte therefore do not rewrite the SQL.
    connect(ligacao, &QComboBox::activated, this, &TfrmDataSource::escolherligacao);
    connect(adicionar, &QPushButton::clicked, this, &TfrmDataSource::novafonte);
    connect(remover, &QPushButton::clicked, this, &TfrmDataSource::removerfonteselecionada);
    connect(excluir, &QPushButton::clicked, this, &TfrmDataSource::excluirconfiguracao);
    connect(salvarsql, &QPushButton::clicked, this, &TfrmDataSource::salvarSql);
    connect(filtro, &QPushButton::clicked, this, &TfrmDataSource::abrirfiltro);
    connect(ok, &QPushButton::clicked, this, &TfrmDataSource::okClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires when code sets the text, so the buttons and the indicator follow
    // changes from any handler.
    connect(editor, &QPlainTextEdit::textChanged, this, &TfrmDataSource::atualizarindicador);
    // Jumps to the first field whose caption begins with the typed text, ignoring case. Without a
    // match the current row stays; an emptied box matches the first field.
    connect(procurar, &QLineEdit::textEdited, this, [this](const QString& texto) {
        for (int i = 0; i < campos->count(); ++i)
            if (campos->item(i)->text().startsWith(texto, Qt::CaseInsensitive)) {
                campos->setCurrentRow(i);
                return;
            }
    });
    setEsc([this] { reject(); });

    // Read-only has to be set before the first source is selected: setCurrentRow(0) runs
    // selecionarfonte, which unlocks the editor, and the reverse order would lock it again.
    editor->setReadOnly(true);
    if (fontes->count() > 0)
        fontes->setCurrentRow(0);
    else
        tabelas->setCurrentRow(0);
    atualizarindicador();
}

TfrmDataSource::~TfrmDataSource() = default;

// The item's text is the lookup key, so the list must show the exact query names. The result
// points into the design, which owns it, and is null when no source is current.
DesignQuery* TfrmDataSource::consultaselecionada() const {
    const QListWidgetItem* item = fontes->currentItem();
    return item ? const_cast<DesignQuery*>(design_.queryNamed(item->text())) : nullptr;
}

// Falls back to the first table of the dictionary when none is current, which requires the
// dictionary to hold at least one.
QString TfrmDataSource::legendadatabela() const {
    const QListWidgetItem* item = tabelas->currentItem();
    return item ? item->text() : tabelasdicionario().first().caption;
}

// Clearing the selection after the refill avoids showing the first source as if it were the chosen
// link.
void TfrmDataSource::preencherligacoes() {
    ligacao->clear();
    ligacao->addItems(listarfontes(design_));
    ligacao->setCurrentIndex(-1);
}

// Loads a source into the form: its SQL, its link, the table found in the SQL and the marked
// fields. With no source it just locks the editor and leaves the rest as it is.
void TfrmDataSource::selecionarfonte(int row) {
    DesignQuery* q = row >= 0 ? consultaselecionada() : nullptr;
    editor->setReadOnly(q == nullptr);
    if (!q) return;
    editor->setPlainText(q->sql);
    ligacao->setCurrentIndex(ligacao->findText(q->masterSourceName.isEmpty() ? kNenhum : q->masterSourceName));
    const QString tabela = tabeladafonte(q->sql);
    // Tables are matched by caption, searching from the end. If none matches, the current table
    // stays and its fields are listed.
    for (int i = tabelas->count() - 1; i >= 0; --i)
        if (tabelas->item(i)->text() == tabela) {
            const QSignalBlocker b(tabelas);
            tabelas->setCurrentRow(i);
            break;
        }
    // This call empties idx_campo_sel, so the used fields can be worked out only after it and
    // painted last.
    atualizarlistacampos();
    idx_campo_sel = CamposDisponiveis(q->sql, camposdatabela(legendadatabela()));
    pintarcampos();
}

// Rebuilds campos in the order given by camposdatabela. alternarcampo relies on this, using a row
// of the list as an index into the same fields.
void TfrmDataSource::atualizarlistacampos() {
    campos->clear();
    idx_campo_sel.clear();
    const QString tabela = legendadatabela();
    const QList<DictionaryField> lista = camposdatabela(tabela);
    if (lista.isEmpty()) {
        mensagem(atual().titulosistema, "Erro ao listar campos da tabela " + tabela);
        return;
    }
    for (const DictionaryField& f : lista)
        campos->addItem(f.caption);
    if (ffiltro) ffiltro->limparlinhas();
    // Translates the caption into the table's code, which abrirfiltro later needs to find the
    // relationship with the master.
    for (const DictionaryTable& t : tabelasdicionario())
        if (t.caption == tabela) tb_master = t.code;
}

// Red marks the fields that the SQL already uses.
void TfrmDataSource::pintarcampos() {
    for (int i = 0; i < campos->count(); ++i)
        campos->item(i)->setForeground(idx_campo_sel.contains(i) ? QColor(Qt::red) : QColor(Qt::black));
}

// Picking a table starts the SQL afresh in the editor. The query keeps its stored text until
// gravarsqlfonte next runs.
void TfrmDataSource::selecionartabela(int row) {
    if (row < 0) return;
    editor->clear();
    atualizarlistacampos();
    pintarcampos();
}

// Adds the field to the SQL or takes it out, depending on whether it is marked. If no source
// exists yet, it offers to create one and stops there, so the field has to be toggled again
// afterwards.
void TfrmDataSource::alternarcampo(int row) {
    if (fontes->count() == 0) {
        mensagem(atual().titulosistema, "Falta Criar Fonte de Dados");
        fontes->setFocus();
        novafonte();
        return;
    }
    if (!consultaselecionada()) {
        mensagem(atual().titulosistema, "Falta Selecionar Fonte de Dados");
        fontes->setFocus();
        return;
    }
    const QList<DictionaryField> lista = camposdatabela(legendadatabela());
    if (row < 0 || row >= lista.size()) return;
    const bool marcado = idx_campo_sel.contains(row);
    // The qualifier is needed because this method hides the free function of the same name.
    editor->setPlainText(designer::alternarcampo(editor->toPlainText(), legendadatabela(), lista[row], marcado));
    // The index list is kept in step with the SQL and sorted: from 0, 2, 5, toggling 2 leaves 0,
    // 5, while toggling 3 gives 0, 2, 3, 5.
    if (marcado)
        idx_campo_sel.removeAll(row);
    else
        idx_campo_sel << row;
    std::sort(idx_campo_sel.begin(), idx_campo_sel.end());
    pintarcampos();
    gravarsqlfonte();
}

// Sets the master's name and pointer together so that they agree; an unknown name or the "Nenhum"
// entry clears both.
void TfrmDataSource::escolherligacao(int index) {
    DesignQuery* q = consultaselecionada();
    if (!q || index < 0) return;
    const QString escolhida = ligacao->itemText(index);
    const DesignDataSource* mestre = escolhida == kNenhum ? nullptr : design_.dataSourceNamed(escolhida);
    q->masterSourceName = mestre ? mestre->name : QString();
    q->masterSource = mestre;
    // Stays without a value when there is no master or it has no dataset, which ligarfonte can
    // tell apart from a master whose SQL is empty.
    std::optional<QString> sqlmestre;
    if (mestre && mestre->dataset) sqlmestre = mestre->dataset->sql;
    editor->setPlainText(ligarfonte(editor->toPlainText(), legendadatabela(), sqlmestre));
}

// A refused name changes nothing. The name used is the one returned by nomedafonte, not the typed
// text, and the query starts with empty SQL.
void TfrmDataSource::novafonte() {
    QString digitado;
    if (!entradadetexto("Fonte de Dados", "Digite um nome para a fonte de Dados", digitado)) return;
    const NewSourceName nome = nomedafonte(digitado, design_);
    if (nome.refusal) {
        mensagem(atual().titulosistema, nome.refusal->message);
        return;
    }
    design_.addQuery(nome.name, QString());
    fontes->addItem(nome.name);
    preencherligacoes();
}

void TfrmDataSource::removerfonteselecionada() {
    DesignQuery* q = consultaselecionada();
    if (!q) return;
    const int row = fontes->currentRow();
    removerfonte(design_, q->name);
    {
        // Taking out the current item would make another one current and load it through
        // selecionarfonte. With signals blocked no source ends up selected, and the editor is
        // cleared and locked by hand below.
        const QSignalBlocker b(fontes);
        // takeItem hands the item over to the caller, which must delete it.
        delete fontes->takeItem(row);
        fontes->setCurrentRow(-1);
    }
    editor->clear();
    editor->setReadOnly(true);
    preencherligacoes();
}

// Does nothing when no source is selected.
void TfrmDataSource::gravarsqlfonte() {
    if (DesignQuery* q = consultaselecionada()) q->sql = editor->toPlainText();
}

void TfrmDataSource::atualizarindicador() {
    const bool texto = !editor->toPlainText().isEmpty();
    excluir->setEnabled(texto);
    salvarsql->setEnabled(texto);
    indicador->setText(texto ? "SQL" : QString());
}

// Declining keeps the text, yet the steps after the question still run: the text is stored and the
// marks are worked out from it again, giving the fields it really uses.
void TfrmDataSource::excluirconfiguracao() {
    if (editor->toPlainText().isEmpty()) return;
    if (confirmar(atual().titulosistema, "Deseja apagar configuração atual ?")) editor->clear();
    gravarsqlfonte();
    atualizarlistacampos();
    idx_campo_sel = CamposDisponiveis(editor->toPlainText(), camposdatabela(legendadatabela()));
    pintarcampos();
}

void TfrmDataSource::salvarSql() {
    if (editor->toPlainText().isEmpty()) return;
    QFileDialog dialogo(this, "Salvar SQL");
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters({"sql (*.sql)", "Qualquer Arquivo (*.*)"});
    // A file name typed without an extension gets ".sql".
    dialogo.setDefaultSuffix("sql");
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    // A failed write is reported in a message and the dialog stays open with its text.
    try {
        writeFileAtomically(dialogo.selectedFiles().first(), editor->toPlainText().toUtf8());
    } catch (const FileOutputError& e) {
        mensagem(atual().titulosistema, e.message());
    }
}

void TfrmDataSource::abrirfiltro() {
    const QString sqlPadrao = sqlsemfiltro(editor->toPlainText());
    if (editor->toPlainText().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "Falta selecionar campos que farão parte do relatório");
        return;
    }
    if (!ffiltro) new Tffiltro(nullptr);
    // The relationship stays empty unless the selected source has a master with a dataset.
    QString link;
    if (const DesignQuery* q = consultaselecionada(); q && q->masterSource && q->masterSource->dataset)
        link = getRelacionamento(tabeladainstrucao(q->masterSource->dataset->sql), tb_master);
    ffiltro->preparar(legendadatabela(), sqlPadrao, link);
    // Only an accepted filter replaces the text; cancelling leaves the editor as it was.
    if (ffiltro->exec() == QDialog::Accepted) editor->setPlainText(ffiltro->sqlmontado());
}

// Stores the editor's text before closing, since linking, filtering and typing change only the
// editor's text.
void TfrmDataSource::okClick() {
    gravarsqlfonte();
    accept();
}

// Ctrl+D shows or hides the SQL editor, which starts hidden. Space does the work of a double click
// on a field or a click on a table, according to the focus; other keys go on to ModalForm.
void TfrmDataSource::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_D && event->modifiers() == Qt::ControlModifier) {
        editor->setVisible(!editor->isVisible());
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (campos->hasFocus()) {
            alternarcampo(campos->currentRow());
            return;
        }
        if (tabelas->hasFocus()) {
            selecionartabela(tabelas->currentRow());
            return;
        }
    }
    ModalForm::keyPressEvent(event);
}
