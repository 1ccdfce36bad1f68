/*
 * Prints a list of workers under a text taken from a file, with a signature line beside each name
 * when asked. The form shows the registered workers on the left and the selected ones on the
 * right; the selection lives in the table funtmp, separated by establishment. Buttons, double
 * clicks and drags end in the same four commands, which write through gravar and then reload the
 * right-hand list. For printing, textocoletivo turns the file into a document and Tffrtrela lays
 * it out as the page header over the selected names.
 */
#include "documents/collective/collective_text.h"

#include "documents/editor/model_editor.h"
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/row_drag.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/services/messages.h"
#include "frame/text/document_placeholders.h"
#include "frame/text/rtf_document.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

Tfrelacao* frelacao = nullptr;

namespace sqlcoletivo {
QString selecionados() { return "select * from funtmp where funemp=:emp order by funnom "; }
QString funcionarios(int selecao) {
    return QString("select funcod, funnom from fun where funemp=:emp and ativo=1 and funcon<=81 ") +
           (selecao == 9 ? "" : "and funtfu=:tfu ") + "order by funnom ";
}
// Selecting a worker twice rewrites his row with the current name instead of adding a second one.
QString inserirselecionado() {
    return "update or insert into funtmp (funemp, funcod, funnom) values (:emp, :cod, :nom) "
           "matching (funemp, funcod) ";
}
// The conditions on fun repeat those of funcionarios and must change together with them, or this
// would select workers that the left list does not offer. The "not exists" leaves out workers
// already selected, so the command can be repeated without duplicates.
QString inserirtodos(int selecao) {
    return QString("insert into funtmp (funemp, funcod, funnom) select :emp, funcod, funnom "
                   "from fun f where f.funemp=:emp and f.ativo=1 and funcon<=81 ") +
           (selecao == 9 ? "" : "and funtfu=:tfu ") +
           "and not exists (select funcod from funtmp t where t.funemp=:emp and t.funcod=f.funcod) ";
}
QString excluirselecionado() { return "delete from funtmp where funemp=:emp and funcod=:cod "; }
QString excluirtodos() { return "delete from funtmp where funemp=:emp "; }
} // namespace sqlcoletivo

// Reads the file and fills its placeholders. The first bytes decide the format, not the extension:
// content that starts with the RTF mark is parsed as RTF and everything else is taken as UTF-8
// plain text. A file that cannot be opened raises RtfError, which imprimir catches and shows.
std::shared_ptr<QTextDocument> textocoletivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw RtfError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    // The record of document variables is not filled for this text: its words come out empty.
    const DadosContrato vazio;
    // The placeholders are filled in the RTF source before parsing. release gives up the reader's
    // ownership, and the shared pointer owns the document from then on.
    if (bytes.startsWith("{\\rtf")) return std::shared_ptr<QTextDocument>(readRtf(preenchertextortf(bytes, vazio)).release());
    QStringList linhas = QString::fromUtf8(bytes).split('\n');
    // The lines are changed in place, then joined again with the same separator they were split
    // by.
    preenchertexto(linhas, vazio);
    auto documento = std::make_shared<QTextDocument>();
    documento->setPlainText(linhas.join('\n'));
    return documento;
}

// The text sits in the page header, so it heads the pages over the list instead of being printed
// once. The document passed in is modified: its paragraphs are all set to justified, whatever
// alignment the file gave them.
Tffrtrela::Tffrtrela(std::shared_ptr<const ReportDataSource> selecionados, std::shared_ptr<QTextDocument> texto,
                     bool assinatura) {
    setTitle("Relação de Funcionários");
    setSource(std::move(selecionados));
    const qreal w = page.contentWidth();
    for (QTextBlock b = texto->begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        // Starting from a copy of the paragraph's own format keeps its indents and margins; only
        // the alignment is replaced.
        QTextBlockFormat f = b.blockFormat();
        f.setAlignment(Qt::AlignJustify);
        c.setBlockFormat(f);
    }
    pageHeader.height = 20;
    // The lambda holds its own shared pointer, so the document lives as long as the header that
    // draws it.
    pageHeader.richTextBox(QRectF(0, 0, w, 20), [texto](const ReportRow&) { return texto; });
    data.detail.height = 24;
    data.detail.field(QRectF(0, 4, w / 2, 18), "FUNNOM");
    // The name takes the left half of the line and the 46 underscores the right half.
    if (assinatura) data.detail.label(QRectF(w / 2, 4, w / 2, 18), QString(46, QLatin1Char('_')));
    pageFooter.height = 20;
    // This box ends at w − 50, exactly where the next one begins, and is aligned to the right, so
    // that the two read as one text such as "Página: 2/5".
    pageFooter.systemInfo(QRectF(w - 160, 2, 110, 16), SystemInfoKind::PageNumber, "Página: ")
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    pageFooter.systemInfo(QRectF(w - 50, 2, 50, 16), SystemInfoKind::LastPageNumber, "/");
}

Tfrelacao::Tfrelacao(QWidget* parent)
    : ModalForm("frelacao", "RELAÇÃO DE FUNCIONÁRIOS", parent, Keys::List), funcionarios(dm->zco),
      selecionados(dm->zco) {
    setGlobal(frelacao);
    resize(720, 520);
    selecao = new QComboBox;
    selecao->setObjectName("selecao");
    selecao->addItems({"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADOR",
                       "ESTAGIÁRIOS", "PROFESSORES", "SERVID. PÚBLICOS", "TODOS"});
    selecao->setCurrentIndex(9);
    assinatura = new QComboBox;
    assinatura->setObjectName("assinatura");
    assinatura->addItems({"NÃO", "SIM"});
    arquivo = new QLineEdit;
    arquivo->setObjectName("arquivo");
    // The path cannot be typed. The event filter installed below opens the file dialog on a click
    // or F2 instead.
    arquivo->setReadOnly(true);
    arquivo->installEventFilter(this);
    auto* reticencias = new QToolButton;
    reticencias->setText("...");
    connect(reticencias, &QToolButton::clicked, this, &Tfrelacao::escolherarquivo);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Funcionários Cadastrados", 280}});
    RxDBGrid1->setDataset(&funcionarios);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNNOM", "Funcionários Selecionados", 280}});
    RxDBGrid2->setDataset(&selecionados);
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, &Tfrelacao::inserirselecionado);
    connect(RxDBGrid2, &QAbstractItemView::doubleClicked, this, &Tfrelacao::excluirselecionado);
    // Dragging a row to the other list runs the same command as the arrow button for that
    // direction, and that command works on the current row of its dataset.
    arrastarlinhas(RxDBGrid1, RxDBGrid2, [this] { inserirselecionado(); });
    arrastarlinhas(RxDBGrid2, RxDBGrid1, [this] { excluirselecionado(); });
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfrelacao::seguir);

    // Builds one command button. Refusing the focus leaves the keyboard on the list while the
    // buttons are clicked.
    auto botao = [this](const QString& texto, const QString& nome, const QString& dica, void (Tfrelacao::*comando)()) {
        auto* b = new QPushButton(texto);
        b->setObjectName(nome);
        b->setToolTip(dica);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, comando);
        return b;
    };
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    botoes->addWidget(botao(">", "inserirselecionado", "Inserir Funcionário Selecionado", &Tfrelacao::inserirselecionado));
    botoes->addWidget(botao(">>>", "inserirtodos", "Inserir Todos os Funcionários", &Tfrelacao::inserirtodos));
    botoes->addWidget(botao("<", "excluirselecionado", "Excluir Funcionário Selecionado", &Tfrelacao::excluirselecionado));
    botoes->addWidget(botao("<<<", "excluirtodos", "Excluir Todos os Funcionários", &Tfrelacao::excluirtodos));
    botoes->addStretch();

    // Each list gets its own menu with the same two commands, so F3 and F10 serve both.
    for (DataGrid* grade : {RxDBGrid1, RxDBGrid2}) {
        QMenu* menu = menudagrade(grade);
        connect(comandodagrade(grade, menu, "editararquivo", "EDITAR O ARQUIVO PARA IMPRESSÃO", QKeySequence(Qt::Key_F3)),
                &QAction::triggered, this, &Tfrelacao::editararquivo);
        menu->addSeparator();
        connect(comandodagrade(grade, menu, "imprimir", "IMPRIMIR", QKeySequence(Qt::Key_F10)), &QAction::triggered,
                this, &Tfrelacao::imprimir);
    }

    auto* opcoes = new QGridLayout;
    opcoes->addWidget(new QLabel("Seleção"), 0, 0);
    opcoes->addWidget(selecao, 1, 0);
    opcoes->addWidget(new QLabel("Assinatura"), 0, 1);
    opcoes->addWidget(assinatura, 1, 1);
    opcoes->addWidget(new QLabel("Arquivo para impressão  [F2]"), 0, 2);
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(arquivo, 1);
    linhaArquivo->addWidget(reticencias);
    opcoes->addLayout(linhaArquivo, 1, 2);
    opcoes->setColumnStretch(2, 1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(RxDBGrid1, 1);
    listas->addLayout(botoes);
    listas->addWidget(RxDBGrid2, 1);
    // Many widgets above were created without a parent; setting this layout on the form makes the
    // form their owner.
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(opcoes);
    coluna->addLayout(listas, 1);
    setHome(RxDBGrid1);
    closeOnDone(funcionarios);
    closeOnDone(selecionados);

    // The dialog and the preview are kept as replaceable functions, so the form can run without
    // opening either window.
    dialogodearquivo = [this] {
        return QFileDialog::getOpenFileName(this, "Arquivos Para Importação", QCoreApplication::applicationDirPath(),
                                            "*.rtf");
    };
    visualizar = [this](ReportLayout& l) { previewReport(l, this); };
}

void Tfrelacao::primeiraExibicao() {
    lernobanco(dm->zco, "urelacao", this, [this] {
        // The selected list is opened first because seguir does nothing while it is closed.
        selecionados.setSql(sqlcoletivo::selecionados());
        selecionados.setParam("emp", atual().empresaatual);
        selecionados.open();
        funcionarios.setSql(sqlcoletivo::funcionarios(selecao->currentIndex()));
        funcionarios.setParam("emp", atual().empresaatual);
        // Bound only when sqlcoletivo::funcionarios has put :tfu in the text.
        if (selecao->currentIndex() != 9) funcionarios.setParam("tfu", selecao->currentIndex());
        funcionarios.open();
    });
    RxDBGrid1->setFocus();
}

// Keeps the right list in step with the left one by looking up the worker's code. It does nothing
// until both lists are open and the left one has a row, since there would be no code to read.
void Tfrelacao::seguir() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty() || !selecionados.isOpen()) return;
    selecionados.locate("funcod", {funcionarios.field("funcod").asInteger()});
}

// The common path of the four commands: run one statement, reload the selected list and place its
// cursor. Each statement must contain :emp, which is bound here; the caller's function binds
// whatever else the text holds.
void Tfrelacao::gravar(const QString& sql, const std::function<void(Dataset&)>& parametros) {
    // The code is noted before the write, as the reload may move or remove the row. The trailing
    // underscore keeps this variable from hiding the function atual(), which is called a few lines
    // below.
    const QVariant atual_ = selecionados.isOpen() && !selecionados.isEmpty()
                                ? QVariant(selecionados.field("funcod").asInteger())
                                : QVariant();
    gravarnobanco(dm->zco, "urelacao", this, [&] {
        Dataset q(dm->zco);
        q.setSql(sql);
        q.setParam("emp", atual().empresaatual);
        parametros(q);
        q.exec();
    });
    selecionados.refresh();
    // The worker current on the left wins, so one just inserted becomes the current row on the
    // right. The code noted before the write serves only when the left list is closed or empty.
    if (funcionarios.isOpen() && !funcionarios.isEmpty())
        selecionados.locate("funcod", {funcionarios.field("funcod").asInteger()});
    else if (atual_.isValid())
        selecionados.locate("funcod", {atual_});
}

void Tfrelacao::inserirselecionado() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const qlonglong cod = funcionarios.field("funcod").asInteger();
    const QString nome = funcionarios.field("funnom").asString();
    gravar(sqlcoletivo::inserirselecionado(), [&](Dataset& q) {
        q.setParam("cod", cod);
        q.setParam("nom", nome);
    });
}

// Uses the kind chosen in the combo at this moment. The statement and the binding take the same
// tipo, so :tfu is bound exactly when the text has it.
void Tfrelacao::inserirtodos() {
    const int tipo = selecao->currentIndex();
    gravar(sqlcoletivo::inserirtodos(tipo), [tipo](Dataset& q) {
        if (tipo != 9) q.setParam("tfu", tipo);
    });
}

void Tfrelacao::excluirselecionado() {
    // With no usable row under the cursor the list is only reloaded and nothing is deleted.
    if (!selecionados.isOpen() || selecionados.isEmpty() || selecionados.field("funcod").asInteger() <= 0) {
        selecionados.refresh();
        return;
    }
    const qlonglong cod = selecionados.field("funcod").asInteger();
    gravar(sqlcoletivo::excluirselecionado(), [cod](Dataset& q) { q.setParam("cod", cod); });
}

// Empties the selection without asking. Only the current establishment's rows go, through the :emp
// that gravar binds.
void Tfrelacao::excluirtodos() {
    gravar(sqlcoletivo::excluirtodos(), [](Dataset&) {});
}

// The path as chosen: file names are case-sensitive here, so an upper-cased path would name another file.
void Tfrelacao::escolherarquivo() { arquivo->setText(dialogodearquivo()); }

void Tfrelacao::editararquivo() { editartextocoletivo(arquivo->text()); }

// Prints the selected workers under the text of the chosen file. The file is read again on each
// print, so changes saved to it since the last one are picked up.
void Tfrelacao::imprimir() {
    if (arquivo->text().isEmpty()) {
        mensagem(atual().titulosistema, "Informe o Arquivo Contendo o Texto Para Impressão");
        arquivo->setFocus();
        return;
    }
    std::shared_ptr<QTextDocument> texto;
    try {
        texto = textocoletivo(arquivo->text());
    } catch (const RtfError& e) {
        // A text that cannot be read or parsed ends the command here, before any layout is made.
        messageService().buttonDialog(QString::fromUtf8(e.what()), QMessageBox::Critical, QMessageBox::Ok, {});
        return;
    }
    // The layout is a local object passed by reference, so whatever stands in visualizar must be
    // done with it when it returns.
    Tffrtrela layout(snapshotOf(selecionados, {"funcod", "funnom"}), texto, assinatura->currentIndex() == 1);
    visualizar(layout);
}

// Turns the read-only path field into a button: a mouse press or F2 opens the file dialog.
// Returning true stops those events there, so the field does not handle them itself.
bool Tfrelacao::eventFilter(QObject* watched, QEvent* event) {
    if (watched == arquivo) {
        if (event->type() == QEvent::MouseButtonPress ||
            (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2)) {
            escolherarquivo();
            return true;
        }
        // On losing the focus the field takes the tooltip background colour. This event is not
        // consumed and goes on to the base filter, like the rest.
        if (event->type() == QEvent::FocusOut) {
            QPalette p = arquivo->palette();
            p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
            arquivo->setPalette(p);
        }
    }
    return ModalForm::eventFilter(watched, event);
}

void abrirtextocoletivo() { abrirmodulo(frelacao, fprincip); }
