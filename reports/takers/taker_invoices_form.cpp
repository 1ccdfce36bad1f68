/*
 * Dialog that lists the takers beside the invoices, or the month's figures, of the current one,
 * and prints them. Focus drives the data: entering an option closes the takers, and entering a
 * grid checks the options and opens the takers again. A change of the current taker reloads
 * dm->nfiscais, a dataset that belongs to the data module and is closed along with the takers.
 * Printing passes through the same check as the grids, then builds the list of takers, the layout
 * and the lines, and hands the rendered document to mostrar.
 */
#include "reports/takers/taker_invoices_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/takers/taker_invoices.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

Tfrelnft* frelnft = nullptr;

namespace {
const char* const unidade = "urelnft";
// A negative index, with nothing chosen, also counts as analytic.
bool analitico(const OptionValues& o) { return o.index("opcao") <= 0; }
} // namespace

Tfrelnft::Tfrelnft(QWidget* parent)
    : ModalForm("frelnft", "  NOTAS FISCAIS (TOMADORES)", parent), barra(this), pcc(dm->zco) {
    setGlobal(frelnft);
    // The document is moved into the preview, so it must not be used after this call.
    mostrar = [this](ReportDocument& d) {
        ReportPreview preview(std::move(d), this);
        preview.exec();
    };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {listOption("opcao", "Opção", {"ANALÍTICO", "SINTÉTICO"}),
                 dateOption("inicio", "Inicio").onlyWhen(analitico), dateOption("final", "Final").onlyWhen(analitico),
                 monthOption("mesinformado", "Mês e Ano").onlyWhen([](const OptionValues& o) { return !analitico(o); })},
                4);
    opcao = barra.widget<TQzComboBox>("opcao");
    inicio = barra.widget<CampoDataCompleta>("inicio");
    final = barra.widget<CampoDataCompleta>("final");
    mesinformado = barra.widget<CampoMes>("mesinformado");
    impressaosequencial = new QCheckBox("IMPRESSAO SEQUÊNCIAL", this);
    // rowCount() is read after barra.build has filled the grid, so the check box gets a row of its
    // own below the options.
    campos->addWidget(impressaosequencial, campos->rowCount(), 0, 1, 4);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setColumns({{"PCCNOM", "Tomadores", 280}});
    RxDBGrid1->setDataset(&pcc);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setColumns({{"NFTDIA", "Data", 80}, {"NFTNUM", "Nº NF", 80}, {"NFTVAL", "Valor Base", 100},
                           {"NFTVRE", "V. Retido", 100}});
    RxDBGrid2->setDataset(&dm->nfiscais);
    connect(&pcc, &Dataset::currentRowChanged, this, [this] { abrirnotas(); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);
    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    localizar = comandolocalizar(menu, {{RxDBGrid1, &pcc, {"pccnom"}}});
    const auto comando = [&](const char* nome, const QString& texto, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid1, menu, nome, texto, tecla);
        // With the window as context the keys work wherever the focus is in the dialog, not just
        // on the grid. That is why imprimir runs entrarnasgrades itself instead of relying on a
        // grid having been entered.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    imprimirtodos = comando("imprimirtodos", "IMPRIMIR TODOS", Qt::CTRL | Qt::Key_F10);
    connect(imprimirtodos, &QAction::triggered, this, [this] { imprimir(false); });
    imprimircentro = comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::Key_F10);
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimir(true); });
    // The takers are only closed here; they are reopened, for the establishment then current, when
    // a grid is next entered or a print is asked for.
    outraempresa = comandooutraempresa(RxDBGrid1, menu, [this] {
        pcc.close();
        opcao->setFocus();
    });
    // Watching each option's focus ties the list to its options: the takers are closed before a
    // value can be edited, so the grids do not go on showing rows of the earlier choice.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    impressaosequencial->installEventFilter(this);
    for (QWidget* g : {RxDBGrid1, RxDBGrid2})
        g->installEventFilter(this);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), opcao, {RxDBGrid1})) reject();
    });
    // Without this the second grid would keep the last taker's invoices while the first one is
    // empty.
    connect(&pcc, &Dataset::rowsReset, this, [this] {
        if (!pcc.isOpen()) dm->nfiscais.close();
    });
    closeOnDone(dm->nfiscais);
    closeOnDone(pcc);
    resize(760, 520);
}

// dm->nfiscais outlives the dialog, so it has to be closed explicitly.
Tfrelnft::~Tfrelnft() { fecharaosair(dm->nfiscais); }

void Tfrelnft::primeiraExibicao() {
    const QDate c = atual().competenciaatual;
    inicio->setDate(c);
    final->setDate(ultimodiadomes(c));
    mesinformado->setDate(c);
    barra.applyRules();
    opcao->setFocus();
}

// Runs at each focus on a grid and before each print. Takers that are still open are left alone,
// which keeps the selected row; the options need no second look in that case, since focusing one
// of them would have closed the list.
bool Tfrelnft::entrarnasgrades() {
    if (!mostrarrecusas(barra.check())) return false;
    const OptionValues v = barra.values();
    const QString recusa = recusadoperiodo(v.date("inicio"), v.date("final"), atual().competenciaatual);
    if (!recusa.isEmpty()) {
        // A refused period also drops the list opened earlier, so no takers remain on screen for
        // it.
        pcc.close();
        mensagem(atual().titulosistema, recusa);
        inicio->setFocus();
        return false;
    }
    if (pcc.isOpen()) return true;
    pcc.setSql(sqlnft::tomadores());
    pcc.setParam("emp", atual().planocentro);
    pcc.setParam("niv", atual().niveiscentro);
    return abrirconsulta(pcc, unidade, this);
}

// The old result is closed before anything else, so returning early for want of a taker leaves the
// grid empty instead of showing another taker's rows.
void Tfrelnft::abrirnotas() {
    Dataset& n = dm->nfiscais;
    n.close();
    if (!pcc.isOpen() || pcc.isEmpty()) return;
    const OptionValues v = barra.values();
    if (analitico(v)) {
        n.setSql(sqlnft::notas());
        n.setParam("ini", v.date("inicio"));
        n.setParam("fin", v.date("final"));
    } else {
        n.setSql(sqlnft::sintetico());
        n.setParam("pcc_emp", atual().planocentro);
        n.setParam("mac", v.month("mesinformado"));
    }
    // Both queries name :emp and :pcc, so these two are set after the branch; the others exist in
    // only one of the texts and are set beside it.
    n.setParam("emp", atual().empresaatual);
    n.setParam("pcc", int(pcc.field("pcccod").asInteger()));
    for (const char* c : {"nftval", "nftvre"})
        n.setDisplayFormat(c, ",0.00");
    abrirconsulta(n, unidade, this);
}

// The selected taker narrows the analytic report only. In SINTÉTICO, F10 and Ctrl+F10 give the
// same result, with all the listed takers.
void Tfrelnft::imprimir(bool centroselecionado) {
    if (!entrarnasgrades() || pcc.isEmpty()) return;
    const OptionValues v = barra.values();
    const bool sintetico = !analitico(v);
    QList<TomadorDaNota> tomadores;
    if (centroselecionado && !sintetico) {
        tomadores.push_back({int(pcc.field("pcccod").asInteger()), pcc.field("pccnom").asString().trimmed()});
    } else {
        // Rows are read by index rather than by moving the cursor, because each move would raise
        // currentRowChanged and make abrirnotas query the database again.
        const int cod = pcc.columnIndex("pcccod"), nom = pcc.columnIndex("pccnom");
        for (int r = 0; r < pcc.recordCount(); ++r)
            tomadores.push_back({pcc.value(r, cod).toInt(), pcc.value(r, nom).toString().trimmed()});
    }
    auto layout = layoutdasnotas(sintetico, atual().competenciaatual, &dm->zco);
    ReportDocument documento;
    // The line builders query the database and can throw, so they run inside lernobanco; when it
    // returns false no preview is opened.
    if (!lernobanco(dm->zco, unidade, this, [&] {
            layout->linhas = sintetico ? linhassinteticas(dm->zco, atual().empresaatual, atual().planocentro, tomadores,
                                                          v.month("mesinformado"))
                                       : linhasanaliticas(dm->zco, atual().empresaatual, tomadores, v.date("inicio"),
                                                          v.date("final"), impressaosequencial->isChecked());
            documento = renderReport(*layout);
            documento.title = layout->title();
        }))
        return;
    if (mostrar) mostrar(documento);
}

// Only focus changes are acted on, and the event still goes on to the base class. Anything watched
// that is not a grid counts as an option, so focusing the sequential check box closes the takers
// as well.
bool Tfrelnft::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2)
            entrarnasgrades();
        else
            pcc.close();
    }
    return ModalForm::eventFilter(objeto, evento);
}
