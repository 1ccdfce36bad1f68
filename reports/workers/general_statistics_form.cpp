/*
 * Runs one of eight worker statistics when the focus enters the grid, then prints or exports the
 * rows the grid holds. Focus drives the flow: an option field that gains it closes the dataset, so
 * the next entry into the grid queries again with the options as they then stand. The two output
 * commands share that open dataset, reread the options and do nothing when it is closed. The
 * preview, the temporary file name and the opening of the sheet are replaceable functions set in
 * the constructor.
 */
#include "reports/workers/general_statistics_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "reports/workers/worker_report_rules.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

Tfrelestf* frelestf = nullptr;

namespace {
const char* const unidade = "urelestf";
}

Tfrelestf::Tfrelestf(QWidget* parent)
    : ModalForm("frelestf", "  ESTATÍSTICA FUNCIONÁRIOS", parent), barra(this), relatorio(dm->zco) {
    setGlobal(frelestf);
    visualizar = [](ReportLayout& layout, QWidget* dono) { previewReport(layout, dono); };
    // The file must outlive its QTemporaryFile, which is destroyed on return, because the sheet is
    // later written under that name. An empty name means the file could not be created, and the
    // export then stops.
    arquivotemporario = [] {
        QTemporaryFile t(QDir::tempPath() + "/estatistica-XXXXXX.xlsx");
        t.setAutoRemove(false);
        return t.open() ? t.fileName() : QString();
    };
    abrirarquivo = [](const QString& f) { QDesktopServices::openUrl(QUrl::fromLocalFile(f)); };
    auto* opcoes = new QGridLayout;
    barra.build(opcoes,
                {listOption("opcao", "Opção", {"EMPRESA SELECIONADA", "TODAS AS EMPRESAS"}),
                 monthOption("mesinicial", "Mês e Ano Inicial"),
                 listOption("modelo", "Modelo da Estatistica",
                            {"MODELO 1", "MODELO 2 ", "MODELO 3", "MODELO 4", "MODELO 5", "MODELO 6", "MODELO 7",
                             "MODELO 8"}),
                 dateOption("datarelatorio", "Limite Férias").onlyWhen([](const OptionValues& v) {
                     // List positions count from 0, so 3 is "MODELO 4"; opcoes() adds 1 to the
                     // same position.
                     return v.index("modelo") == 3;
                 })});
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setDataset(&relatorio);
    RxDBGrid1->setColumns(colunasdaestatisticageral(1));
    RxDBGrid1->installEventFilter(this);
    QMenu* menu = menudagrade(RxDBGrid1);
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] { barra.widget("mesinicial")->setFocus(); });
    gerarplanilha = comandodagrade(RxDBGrid1, menu, "gerarplanilha", "GERAR PLANILHA", Qt::Key_Insert);
    localizar = comandolocalizar(menu, {{RxDBGrid1, &relatorio, {"nome", "nome"}}});
    imprimir = comandodagrade(RxDBGrid1, menu, "imprimir", "IMPRIMIR", Qt::Key_F10);
    connect(gerarplanilha, &QAction::triggered, this, &Tfrelestf::gerarplanilhaClick);
    connect(imprimir, &QAction::triggered, this, &Tfrelestf::imprimirClick);
    // Hidden until RxDBGrid1Enter meets a model other than 1.
    gerarplanilha->setVisible(false);
    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoes);
    l->addWidget(RxDBGrid1, 1);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), barra.widget("mesinicial"), {RxDBGrid1})) reject();
    });
    closeOnDone(relatorio);
    resize(1000, 560);
}

Tfrelestf::~Tfrelestf() {
    fecharaosair(relatorio);
}

void Tfrelestf::primeiraExibicao() {
    {
        const QSignalBlocker b(&barra);
        barra.setValue("mesinicial", primeirodiadomes(atual().competenciaatual).toString("dd/MM/yyyy"));
        barra.setValue("datarelatorio", QDate::currentDate().toString("dd/MM/yyyy"));
    }
    // The signals were blocked while the dates were filled, so the rules between fields are
    // applied by hand here.
    barra.applyRules();
    barra.widget("mesinicial")->setFocus();
}

OpcoesDaEstatisticaGeral Tfrelestf::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDaEstatisticaGeral o;
    // A negative position, with no model chosen, counts as model 1; position 3 gives model 4.
    o.modelo = std::max(0, v.index("modelo")) + 1;
    o.todas = v.index("opcao") == 1;
    o.mes = v.month("mesinicial");
    o.limiteferias = v.date("datarelatorio");
    return o;
}

bool Tfrelestf::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1)
            RxDBGrid1Enter();
        else if (qobject_cast<QWidget*>(objeto) && objeto != RxDBGrid1)
            relatorio.close();
    }
    return ModalForm::eventFilter(objeto, evento);
}

bool Tfrelestf::RxDBGrid1Enter() {
    // Rows still open belong to the current options, since reaching a field to change one closes
    // them; coming back to the grid therefore costs no second query.
    if (relatorio.isOpen()) return true;
    OpcoesDaEstatisticaGeral o = opcoes();
    if (o.todas && estatisticasomentedaempresa(o)) {
        mensagem(atual().titulosistema, "Estatística Permitida Somente Para a Empresa Selecionada");
        const QSignalBlocker b(&barra);
        barra.setValue("opcao", "0");
        // The copy was read before the field was put back, so it has to be corrected too or the
        // query would still run for all.
        o.todas = false;
    }
    // Set before the checks below, so the menu matches the model even when the entry is refused.
    imprimir->setVisible(o.modelo == 1);
    imprimir->setEnabled(o.modelo == 1);
    gerarplanilha->setVisible(o.modelo != 1);
    gerarplanilha->setEnabled(o.modelo != 1);
    if (!mostrarrecusas(barra.check())) return false;
    // The limit is the first day of the month in calculation: with 01/03/2026 as the limit,
    // 01/03/2026 passes and 01/04/2026 is refused.
    if (o.mes > primeirodiadomes(atual().competenciaatual)) {
        mensagem(atual().titulosistema, "Informe Competência Igual ou Anterior ao Mês e Ano em Cálculo");
        barra.widget("mesinicial")->setFocus();
        return false;
    }
    RxDBGrid1->setColumns(colunasdaestatisticageral(o.modelo));
    if (!lernobanco(dm->zco, unidade, this, [&] {
            abrirestatisticageral(relatorio, o, atual().empresaatual, atual().planocentro, atual().niveiscentro);
        })) {
        // A dataset left open after a failure would make the next entry return at once instead of
        // trying again.
        relatorio.close();
        return false;
    }
    return true;
}

void Tfrelestf::imprimirClick() {
    if (!relatorio.isOpen() || opcoes().modelo != 1) return;
    // The layout lives on the stack, so the function in `visualizar` must be done with it when it
    // returns.
    Tffrtestf l(relatorio);
    l.mesextenso = mesextensodorelatorio(opcoes().mes);
    visualizar(l, this);
}

void Tfrelestf::gerarplanilhaClick() {
    const OpcoesDaEstatisticaGeral o = opcoes();
    if (!relatorio.isOpen() || o.modelo == 1) return;
    const QString f = arquivotemporario();
    if (f.isEmpty()) return;
    try {
        gravarplanilhadaestatistica(f, o.modelo, relatorio, RxDBGrid1->datasetModel()->columns(), o.mes);
    } catch (const FileOutputError& e) {
        // A sheet that could not be written is reported and not opened.
        mostrarerro(e.message(), unidade, this);
        return;
    }
    abrirarquivo(f);
}
