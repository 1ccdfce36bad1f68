/*
 * Shows and prints a month's overtime, absences and two chosen events for the workers of the
 * selected establishment, each quantity beside its percentage and a total at the end. These five
 * pairs keep one order in the grid, the display formats and the printed layout, which rely on
 * positions. Entering the grid checks the options and runs the procedure; going to an option
 * field, or leaving the grid other than for a menu or a popup, closes the rows. A print therefore
 * works on rows that match the options, through a snapshot of the open dataset.
 */
#include "reports/workers/overtime_map.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"
#include "reports/workers/worker_report_rules.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

Tfrelmhef* frelmhef = nullptr;

namespace {
const char* const unidade = "urelmhef";
// Parallel lists: the same index in both names a quantity and its percentage, with the total last.
// The printed layout pairs them by that index.
const QStringList quantidades = {"qtd_hex", "qtd_fta", "qtd_eve", "qtd_ant", "qtd_tot"};
const QStringList percentuais = {"pct_hex", "pct_fta", "pct_eve", "pct_ant", "pct_tot"};
} // namespace

QList<GridColumn> colunasdomapa(const OpcoesDoMapa& o) {
    QList<GridColumn> c = {{"FUN_NOM", "Funcionário", 260}, {"QTD_HEX", "H. E.", 70},  {"PCT_HEX", "Pctl", 70},
                           {"QTD_FTA", "Faltas", 70},       {"PCT_FTA", "Pctl", 70},   {"QTD_EVE", "Evento", 70},
                           {"PCT_EVE", "Pctl", 70},         {"QTD_ANT", "Evento", 70}, {"PCT_ANT", "Pctl", 70},
                           {"QTD_TOT", "Total", 70},        {"PCT_TOT", "Pctl", 70}};
    // Positions count from 0 with the name at 0, so 5 and 6 are the pair of the first event, and 7
    // and 8 that of the second. A code of zero keeps the plain titles; a column inserted before
    // them would shift these indexes.
    if (o.codigo > 0) {
        const QString t = numerocomzeros(3, 0, o.codigo);
        c[5].caption = "Ev. " + t;
        c[6].caption = "Pctl " + t;
    }
    if (o.codigoanterior > 0) {
        const QString t = numerocomzeros(3, 0, o.codigoanterior);
        c[7].caption = "Ev. " + t;
        c[8].caption = "Pctl " + t;
    }
    return c;
}

void abrirmapa(Dataset& linhas, const OpcoesDoMapa& o, int empresa) {
    linhas.close();
    linhas.setSql("select * from sp_mapahefaltas (:emp, :mac, :adm, :pro, :ant, :mhe) ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    // The procedure receives both ends of the month: for a day in February 2026, :mac is
    // 01/02/2026 and :adm is 28/02/2026.
    linhas.setParam("mac", primeirodiadomes(o.mes));
    linhas.setParam("adm", ultimodiadomes(o.mes));
    linhas.setParam("pro", o.codigo);
    linhas.setParam("ant", o.codigoanterior);
    linhas.setParam("mhe", o.minimohe);
    linhas.open();
    for (const QString& q : quantidades)
        linhas.setDisplayFormat(q, ",0.00");
    for (const QString& p : percentuais)
        linhas.setDisplayFormat(p, ",0.0000");
}

QString percentualdomapa(const QString& texto) {
    // The share is read as a whole amount, thousands included: 1.234,5600 is 1234,56.
    const auto m = Money::parse(texto, true);
    // Text that cannot be read as an amount prints as a blank instead of stopping the report.
    if (!m) return {};
    // The grid shows four decimals and the print two. 1.234,5600 comes out as 1.234,56, eight
    // characters, and gets two blanks in front; a text longer than ten is not cut.
    return m->format(",0.00").rightJustified(10);
}

Tffrtmhef::Tffrtmhef(const Dataset& linhas, const OpcoesDoMapa& o)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    caption = "  MAPA DE HORAS EXTRAS E FALTAS";
    nomedorelatorio = "MAPA DE HORAS EXTRAS - FALTAS - OUTRAS VERBAS";
    evento1 = "Ev. " + numerocomzeros(4, 0, o.codigo);
    evento2 = "Ev. " + numerocomzeros(4, 0, o.codigoanterior);
    QStringList campos = {"FUN_NOM"};
    // Interleaves the lists after the name: FUN_NOM, QTD_HEX, PCT_HEX, QTD_FTA and so on. The
    // snapshot takes exactly these columns, so a field added to the layout must be added here as
    // well.
    for (int i = 0; i < 5; ++i)
        campos << quantidades[i].toUpper() << percentuais[i].toUpper();
    // A preview that takes the focus from the grid makes eventFilter close the dataset, so the
    // layout prints from a snapshot and not from the dataset itself.
    setSource(snapshotOf(linhas, campos));
    const QFont fonte = reportFont("Tahoma", 10);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const QStringList titulos = {"Horas Extras", "Pctl", "Faltas", "Pctl", evento1, "Pctl", evento2, "Pctl", "Total", "Pctl"};
    columnHeader.height = 18;
    data.detail.height = 15;
    const QFont titulo = reportFont("Tahoma", 9);
    const qreal nome = 170;
    columnHeader.label(QRectF(0, 1, nome, 15), "Funcionário").withFont(titulo);
    // Clipped so that a long name does not run into the first amount.
    data.detail.field(QRectF(0, 0, nome, 14), "FUN_NOM").withFont(fonte).clipped();
    // The ten columns share equally what the name leaves: a content width of 720 would give 55 to
    // each.
    const qreal largura = (page.contentWidth() - nome) / 10;
    for (int i = 0; i < 10; ++i) {
        const QRectF r(nome + i * largura, 0, largura, 14);
        columnHeader.label(r.translated(0, 1), titulos[i]).withFont(titulo).aligned(direita);
        // Skips the name at position 0. For i = 4 the title is evento1 and the field is campos[5],
        // QTD_EVE; even positions are quantities and odd ones percentages.
        const QString campo = campos[i + 1];
        if (i % 2 == 0)
            data.detail.field(r, campo, ",0.00").withFont(fonte).aligned(direita);
        else
            data.detail.computed(r, [campo](const ReportRow& row) { return percentualdomapa(row.value(campo)); })
                .withFont(fonte)
                .aligned(direita);
    }
}

Tfrelmhef::Tfrelmhef(QWidget* parent)
    : ModalForm("frelmhef", "MAPA DE HORAS EXTRAS E FALTAS", parent), barra(this), relatorio(dm->zco) {
    setGlobal(frelmhef);
    visualizar = [](ReportLayout& layout, QWidget* dono) { previewReport(layout, dono); };
    auto* campos = new QGridLayout;
    barra.build(campos, {monthOption("mesinicial", "Mês e Ano"), integerOption("codigo", "Evento / Mês Atual", 3),
                         integerOption("codigoanterior", "Evento / Mês Anter.", 3),
                         amountOption("minimohe", "Mínimo p/ Hs Extras", "0,00")});
    // The filter sees each field gain the focus, which is the moment its rows are closed.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setDataset(&relatorio);
    RxDBGrid1->setColumns(colunasdomapa({}));
    RxDBGrid1->installEventFilter(this);
    QMenu* menu = menudagrade(RxDBGrid1);
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] { barra.widget("mesinicial")->setFocus(); });
    imprimir = comandodagrade(RxDBGrid1, menu, "imprimir", "IMPRIMIR", Qt::Key_F10);
    connect(imprimir, &QAction::triggered, this, &Tfrelmhef::imprimirClick);
    auto* l = new QVBoxLayout(this);
    auto* MainMenu1 = new QMenuBar(this);
    l->setMenuBar(MainMenu1);
    QMenu* disponiveis = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    imprimir2 = disponiveis->addAction("IMPRIMIR");
    imprimir2->setObjectName("imprimir2");
    selecionarempresa2 = disponiveis->addAction("SELECIONAR OUTRA EMPRESA");
    selecionarempresa2->setObjectName("selecionarempresa2");
    // The menu bar's entries trigger the grid's own actions, so each command has a single handler.
    connect(imprimir2, &QAction::triggered, imprimir, &QAction::trigger);
    connect(selecionarempresa2, &QAction::triggered, selecionarempresa, &QAction::trigger);
    // They start disabled and follow the grid's focus in eventFilter.
    imprimir2->setEnabled(false);
    selecionarempresa2->setEnabled(false);
    l->addLayout(campos);
    l->addWidget(RxDBGrid1, 1);
    // Esc leaves the form only from the month field. From anywhere else it goes back to that
    // field, and the focus it gains closes the rows.
    setEsc([this] {
        if (focusWidget() == barra.widget("mesinicial"))
            reject();
        else
            barra.widget("mesinicial")->setFocus();
    });
    closeOnDone(relatorio);
    resize(1000, 560);
}

Tfrelmhef::~Tfrelmhef() {
    fecharaosair(relatorio);
}

void Tfrelmhef::primeiraExibicao() {
    {
        const QSignalBlocker b(&barra);
        barra.setValue("mesinicial", primeirodiadomes(atual().competenciaatual).toString("dd/MM/yyyy"));
    }
    barra.widget("mesinicial")->setFocus();
}

OpcoesDoMapa Tfrelmhef::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDoMapa o;
    o.mes = v.month("mesinicial");
    o.codigo = v.integer("codigo");
    o.codigoanterior = v.integer("codigoanterior");
    o.minimohe = v.amount("minimohe");
    return o;
}

bool Tfrelmhef::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1) {
            // Enabled before the query runs, thus also when the entry is refused; imprimirClick
            // tests for open rows itself.
            imprimir2->setEnabled(true);
            selecionarempresa2->setEnabled(true);
            RxDBGrid1Enter();
        } else if (qobject_cast<QWidget*>(objeto)) {
            relatorio.close();
        }
    }
    // Opening the context menu or the menu bar also takes the focus from the grid, but the command
    // chosen there still needs the rows, so these two reasons leave everything as it is. The type
    // is tested before the casts because only a focus event may be read as QFocusEvent.
    if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::MenuBarFocusReason) {
        imprimir2->setEnabled(false);
        selecionarempresa2->setEnabled(false);
        relatorio.close();
    }
    return ModalForm::eventFilter(objeto, evento);
}

bool Tfrelmhef::RxDBGrid1Enter() {
    // Coming back from a menu finds the rows open and keeps them, with the cursor where it was.
    if (relatorio.isOpen()) return true;
    if (!mostrarrecusas(barra.check())) return false;
    const OpcoesDoMapa o = opcoes();
    // Compared with the first day of the month in calculation: that month is accepted and a later
    // one is refused with the focus sent back to the field.
    if (o.mes > primeirodiadomes(atual().competenciaatual)) {
        mensagem(atual().titulosistema, "Informe Competência Igual ou Anterior ao Mês e Ano em Cálculo");
        barra.widget("mesinicial")->setFocus();
        return false;
    }
    // The titles carry the event codes, so they are renewed with each query.
    RxDBGrid1->setColumns(colunasdomapa(o));
    if (!lernobanco(dm->zco, unidade, this, [&] { abrirmapa(relatorio, o, atual().empresaatual); })) {
        // Left open after a failure, the dataset would pass the test at the top on the next entry
        // and the query would not be tried again.
        relatorio.close();
        return false;
    }
    return true;
}

void Tfrelmhef::imprimirClick() {
    if (!relatorio.isOpen()) return;
    // Rereading the options is enough, because editing one takes the focus to its field and closes
    // the rows that were read with the old value.
    const OpcoesDoMapa o = opcoes();
    Tffrtmhef l(relatorio, o);
    l.mesextenso = mesextensodorelatorio(o.mes);
    visualizar(l, this);
}
