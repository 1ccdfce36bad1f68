/*
 * Shows the saved statements in one grid and the rows of the current one in another, with a second
 * window to edit a statement. Focus entering the result grid is what runs the query: eventFilter
 * calls executar, which leaves montagem open for imprimirClick and gerarplanilhaClick to use. The
 * list and its changes go through dm->zco, the users' queries through dm->SQLConnection1.
 * Tfmontapr tells through gravado whether it saved, and the list is then read again.
 */
#include "reports/workers/post_assembled_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "reports/workers/post_assembled.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QTemporaryFile>
#include <QUrl>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfrelpre* frelpre = nullptr;

namespace {
const char* const unidade = "urelpre";
} // namespace

Tfrelpre::Tfrelpre(QWidget* parent)
    : ModalForm("frelpre", "   RELATÓRIOS PÓS-MONTADOS", parent), barra(this), relatorios(dm->zco),
      montagem(dm->SQLConnection1), limite(kLimiteDaConsulta) {
    setGlobal(frelpre);
    // The steps that reach outside the window are public function members, so they can be replaced
    // after construction without touching the click handlers.
    visualizar = [](ReportLayout& layout, QWidget* dono) { previewReport(layout, dono); };
    arquivotemporario = [] {
        QTemporaryFile t(QDir::tempPath() + "/posmontado-XXXXXX.xlsx");
        // With automatic removal on, the file would go when t leaves scope and the returned name
        // would point to nothing. A file that can't be created gives an empty name, on which
        // gerarplanilhaClick stops.
        t.setAutoRemove(false);
        return t.open() ? t.fileName() : QString();
    };
    abrirarquivo = [](const QString& f) { QDesktopServices::openUrl(QUrl::fromLocalFile(f)); };
    auto* opcoes = new QGridLayout;
    barra.build(opcoes, {monthOption("mesinformado", "Mês e Ano"),
                         listOption("tipoimpressao", "Modo Impressão", {"NORMAL", "PAISAGEM"})});
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"RPMNOM", "Nome do Relatório", 240}});
    RxDBGrid1->setDataset(&relatorios);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setDataset(&montagem);
    RxDBGrid2->installEventFilter(this);
    QMenu* m1 = menudagrade(RxDBGrid1);
    connect(comandodagrade(RxDBGrid1, m1, "inserirrelatorio", "INSERIR NOVA MONTAGEM DE RELATÓRIO", Qt::Key_Insert),
            &QAction::triggered, this, &Tfrelpre::inserirrelatorioClick);
    connect(comandodagrade(RxDBGrid1, m1, "alterarrelatorio", "ALTERAR MONTAGEM DO RELATÓRIO SELECIONADO", Qt::Key_F2),
            &QAction::triggered, this, &Tfrelpre::alterarrelatorioClick);
    connect(comandodagrade(RxDBGrid1, m1, "excluirrelatorio", "EXCLUIR O RELATÓRIO SELECIONADO", Qt::Key_Delete),
            &QAction::triggered, this, &Tfrelpre::excluirrelatorioClick);
    QMenu* m2 = menudagrade(RxDBGrid2);
    connect(comandodagrade(RxDBGrid2, m2, "gerarplanilha", "GERAR PLANILHA EXCEL         ", Qt::Key_Insert),
            &QAction::triggered, this, &Tfrelpre::gerarplanilhaClick);
    connect(comandodagrade(RxDBGrid2, m2, "imprimir", "IMPRIMIR", Qt::Key_F10), &QAction::triggered, this,
            &Tfrelpre::imprimirClick);
    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoes);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 3);
    l->addLayout(grades, 1);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), barra.widget("mesinformado"), {RxDBGrid1, RxDBGrid2})) reject();
    });
    closeOnDone(montagem);
    closeOnDone(relatorios);
    resize(1000, 560);
}

Tfrelpre::~Tfrelpre() {
    fecharaosair(montagem);
    fecharaosair(relatorios);
}

void Tfrelpre::primeiraExibicao() {
    {
        const QSignalBlocker b(&barra);
        barra.setValue("mesinformado", primeirodiadomes(atual().competenciaatual).toString("dd/MM/yyyy"));
    }
    abrirrelatorios();
    // Focus starts on the month; started in the result grid, it would run a statement on opening.
    barra.widget("mesinformado")->setFocus();
}

void Tfrelpre::abrirrelatorios() {
    // The code is noted before the query is reopened, and the cursor is sent back to it. After an
    // insert this is the row that was current, not the new one.
    const QVariant atualcod = relatorios.isOpen() && !relatorios.isEmpty() ? relatorios.field("rpmcod").value() : QVariant();
    relatorios.setSql("select * from rpm order by rpmnom ");
    lernobanco(dm->zco, unidade, this, [&] { relatorios.open(); });
    if (atualcod.isValid()) relatorios.locate("rpmcod", {atualcod});
}

bool Tfrelpre::eventFilter(QObject* objeto, QEvent* evento) {
    // Entering the grid again runs the statement again, so a change of month or report is picked
    // up. The event still goes on to the base class, and the grid takes the focus as usual.
    if (objeto == RxDBGrid2 && evento->type() == QEvent::FocusIn) executar();
    return ModalForm::eventFilter(objeto, evento);
}

void Tfrelpre::executar() {
    // Closed first, so that an empty list or a refused statement does not leave the earlier rows
    // in view.
    montagem.close();
    if (!relatorios.isOpen() || relatorios.isEmpty()) return;
    const QString sql = relatorios.field("rpmsql").asString();
    // executarconsulta makes the same check; made here, a refusal appears as a plain message and
    // not through mostrarerro.
    if (const auto r = recusadaconsulta(sql)) {
        mensagem(atual().titulosistema, *r);
        return;
    }
    const QDate mes = barra.values().month("mesinformado");
    try {
        executarconsulta(dm->SQLConnection1, montagem, sql, atual().empresaatual, mes, limite);
    } catch (const DatabaseError& e) {
        montagem.close();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // The columns are known only once the query has run, so the grid's are rebuilt after each run,
    // the result's name serving as both field and title.
    QList<GridColumn> colunas;
    for (int i = 0; i < montagem.columnCount(); ++i)
        colunas << GridColumn{montagem.columnName(i), montagem.columnName(i), 0};
    RxDBGrid2->setColumns(colunas);
}

void Tfrelpre::editar(int codigo) {
    // Code 0 stands for a new report and reads no field, so it works with an empty list.
    const QString nome = codigo ? relatorios.field("rpmnom").asString() : QString();
    const QString texto = codigo ? relatorios.field("rpmsql").asString() : QString();
    Tfmontapr f(codigo, nome, texto, this);
    f.exec();
    if (f.gravado) abrirrelatorios();
}

void Tfrelpre::inserirrelatorioClick() {
    editar(0);
}

void Tfrelpre::alterarrelatorioClick() {
    if (relatorios.isOpen() && !relatorios.isEmpty()) editar(int(relatorios.field("rpmcod").asInteger()));
}

void Tfrelpre::excluirrelatorioClick() {
    if (!relatorios.isOpen() || relatorios.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma Excluir o Relatório Selecionado?")) return;
    const int codigo = int(relatorios.field("rpmcod").asInteger());
    if (gravarnobanco(dm->zco, unidade, this, [&] { excluirrelatoriomontado(dm->zco, codigo); })) abrirrelatorios();
}

void Tfrelpre::imprimirClick() {
    if (!montagem.isOpen()) return;
    QList<GridColumn> colunas = RxDBGrid2->datasetModel()->columns();
    // The columns were made with width 0, so the widths on screen are copied in; a column dragged
    // wider prints wider. An open result with no rows is still printed, while the spreadsheet
    // command refuses it.
    for (int i = 0; i < colunas.size(); ++i)
        colunas[i].width = RxDBGrid2->columnWidth(i);
    Tfpadrao2 l(montagem, colunas, relatorios.field("rpmnom").asString(),
                barra.values().index("tipoimpressao") == 1);
    l.mesextenso = mesdacompetencia(barra.values().month("mesinformado"));
    visualizar(l, this);
}

void Tfrelpre::gerarplanilhaClick() {
    if (!montagem.isOpen() || montagem.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Gerar/Existir Dados Para a Planilha");
        return;
    }
    const QString f = arquivotemporario();
    if (f.isEmpty()) return;
    try {
        gravarplanilhamontada(f, montagem, RxDBGrid2->datasetModel()->columns());
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // Reached only when the whole workbook is written; a failed write returns above.
    abrirarquivo(f);
}

Tfmontapr::Tfmontapr(int codigo, const QString& nome, const QString& texto, QWidget* parent)
    : ModalForm("fmontapr", "  MONTAGEM RELATÓRIO", parent), codigo_(codigo) {
    rpmnom = novocampo(this, "rpmnom", 30);
    rpmnom->setText(nome);
    rpmsql = new QPlainTextEdit(this);
    rpmsql->setObjectName("rpmsql");
    rpmsql->setLineWrapMode(QPlainTextEdit::NoWrap);
    rpmsql->setPlainText(texto);
    auto* botao = new QPushButton("[F4] Gravar", this);
    botao->setObjectName("BitBtn1");
    connect(botao, &QPushButton::clicked, this, &Tfmontapr::gravar);
    setSave([this] { gravar(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Nome do Relatório", this));
    l->addWidget(rpmnom);
    l->addWidget(rpmsql, 1);
    l->addWidget(botao, 0, Qt::AlignRight);
    resize(700, 480);
}

void Tfmontapr::gravar() {
    const QString texto = rpmsql->toPlainText();
    // Saving an empty statement closes the window as a cancel would, and a report being edited
    // keeps its old text in the table.
    if (texto.trimmed().isEmpty()) {
        reject();
        return;
    }
    const QString nome = rpmnom->text().trimmed();
    if (nome.isEmpty()) {
        mensagem(atual().titulosistema, "Informe o Nome do Relatório");
        rpmnom->setFocus();
        return;
    }
    // The statement is stored as typed, and whether it is a query is checked only when it runs. A
    // failed write leaves the window open with the text still in it, and gravado is not set.
    if (gravarnobanco(dm->zco, "umontapr", this, [&] { gravarrelatoriomontado(dm->zco, codigo_, nome, texto); })) {
        gravado = true;
        accept();
    }
}
