/*
 * Shows and prints the credits, debits and net value per account of a cost centre for one month.
 * Moving the focus into the grid starts the work: contaSaida checks the typed account, then
 * entrarnagrade runs the stored procedure into the form's dataset and enables the commands. The
 * report takes its rows from that same dataset, so it prints what the grid has loaded without a
 * second query. Reads go through dm->zco, and the form's methods end them after use and on errors.
 */
#include "reports/payroll/synthetic/cost_centre_summary.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/search/registry_search.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfrelrcc* frelrcc = nullptr;

namespace {
const char* const unidade = "urelrcc";
// Used both for the rows copied to the report and for its empty table, so the names must match the
// fields of the report's detail cells.
const QStringList colunas = {"RFP_CCC", "RFP_NCC", "RFP_CRE", "RFP_DEB", "RFP_LIQ"};
} // namespace

// Reuses the caller's dataset, so the earlier result and its parameters are cleared first. The
// account is passed on as given, even when empty, and errors and the end of the read are left to
// the caller.
void abrirresumodocentro(Dataset& resumo, int empresa, const QDate& mes, const QString& conta) {
    resumo.close();
    resumo.clearParams();
    resumo.setSql("select * from sp_resumocc (:emp, :mac, :esp, :cta) ");
    resumo.setParam("emp", empresa);
    resumo.setParam("mac", mes);
    resumo.setParam("esp", 1);
    resumo.setParam("cta", conta);
    for (const char* c : {"rfp_cre", "rfp_deb", "rfp_liq"})
        resumo.setDisplayFormat(c, ",0.00");
    resumo.open();
}

// Returns nullopt when the plan has no such account, which differs from an account whose name is
// blank. The first argument after the connection is the plan of centres, not the establishment,
// and the caller ends the read.
std::optional<QString> nomedaconta(Connection& conexao, int plano, const QString& conta) {
    Dataset q(conexao);
    q.setSql("select * from pcc where pccemp=:emp and pcccta=:cta ");
    q.setParam("emp", plano);
    q.setParam("cta", conta);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return q.field("pccnom").asString();
}

Tffrtrcc::Tffrtrcc(const Dataset& resumo, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, conexao), resumo_(resumo) {
    caption = "  RESUMO DO CENTRO DE CUSTOS";
    nomedorelatorio = "RESUMO DO CENTRO DE CUSTOS";
    const QFont fonte = reportFont("Arial", 11);
    const QFont titulo = reportFont("Arial", 11, true);
    const qreal w = page.contentWidth();
    struct Coluna {
        const char* titulo;
        const char* campo;
        qreal x, largura;
        bool valor;
    };
    // The value columns are placed from the right edge and the description takes the rest. With a
    // width of 700 it starts at 112 and is 288 wide, ending at 400 where the credits begin; each
    // value column is 98 wide in a step of 100, leaving a gap of 2.
    const Coluna cols[] = {{"CONTA", "RFP_CCC", 0, 110, false},
                           {"DESCRIÇÃO", "RFP_NCC", 112, w - 112 - 3 * 100, false},
                           {"CRÉDITOS", "RFP_CRE", w - 300, 98, true},
                           {"DÉBITOS", "RFP_DEB", w - 200, 98, true},
                           {"LÍQUIDO", "RFP_LIQ", w - 100, 98, true}};
    columnHeader.height = 18;
    data.detail.height = 15;
    // Titles and cells are made from the same entry, so they stay aligned when a column is moved.
    for (const Coluna& c : cols) {
        const Qt::Alignment a = (c.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        columnHeader.label(QRectF(c.x, 0, c.largura, 16), c.titulo).withFont(titulo).aligned(a);
        data.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo, c.valor ? "#,##0.00" : "").withFont(fonte).aligned(a);
    }
    columnHeader.line(QLineF(0, 17, w, 17));
}

void Tffrtrcc::beforePrint() {
    Tffortes::beforePrint();
    // The rows are taken when printing starts. With a closed dataset the report gets an empty
    // table that still has the expected columns.
    setSource(resumo_.isOpen() ? snapshotOf(resumo_, colunas) : std::make_shared<TableSource>(colunas));
}

Tfrelrcc::Tfrelrcc(QWidget* parent)
    : ModalForm("frelrcc", "  RESUMO DO CENTRO DE CUSTOS", parent), barra(this), resumo(dm->zco) {
    setGlobal(frelrcc);
    auto* g = new QGridLayout;
    barra.build(g, {monthOption("mesinicial", "Mês e Ano"), lookupOption("vpcccod", "Centro de Custos [F2]", 30)}, 3);
    mesinicial = barra.widget<CampoMes>("mesinicial");
    vpcccod = barra.widget<TQzComboEdit>("vpcccod");
    vpccnom = new QLineEdit(this);
    vpccnom->setObjectName("vpccnom");
    vpccnom->setMaxLength(40);
    // Display only: the name is filled in by the account search or by contaSaida.
    vpccnom->setEnabled(false);
    g->addWidget(vpccnom, 1, 2);
    ligarpesquisa(vpcccod, "centro", "pcccta", vpccnom, "pccnom");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"RFP_CCC", "Conta", 120},
                           {"RFP_NCC", "Descrição", 280},
                           {"RFP_CRE", "Créditos", 100},
                           {"RFP_DEB", "Débitos", 100},
                           {"RFP_LIQ", "Líquido", 100}});
    RxDBGrid1->setDataset(&resumo);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(RxDBGrid1, 1);
    QMenu* menu = menudagrade(RxDBGrid1);
    imprimir = comandodagrade(RxDBGrid1, menu, "imprimir", "IMPRIMIR", Qt::Key_F10);
    selecionarempresa = comandodagrade(RxDBGrid1, menu, "selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    // There is nothing to print until entrarnagrade has loaded a list, so both commands start
    // disabled.
    imprimir->setEnabled(false);
    selecionarempresa->setEnabled(false);
    connect(imprimir, &QAction::triggered, this, &Tfrelrcc::imprimirClick);
    connect(selecionarempresa, &QAction::triggered, this, &Tfrelrcc::outraempresa);
    for (QWidget* w : {static_cast<QWidget*>(mesinicial), static_cast<QWidget*>(vpcccod),
                       static_cast<QWidget*>(RxDBGrid1)})
        w->installEventFilter(this);
    setHome(mesinicial);
    closeOnDone(resumo);
    resize(780, 480);
}

Tfrelrcc::~Tfrelrcc() = default;

void Tfrelrcc::primeiraExibicao() {
    mesinicial->setDate(atual().competenciaatual);
    mesinicial->setFocus();
}

// Returns true when the grid may load. An empty account is accepted and clears the name; an
// unknown one gives a message and sends the focus back to the field. A database error also returns
// false, so the query does not run on an unchecked account.
bool Tfrelrcc::contaSaida() {
    const QString conta = vpcccod->text().trimmed();
    if (conta.isEmpty()) {
        vpccnom->clear();
        return true;
    }
    std::optional<QString> nome;
    try {
        nome = nomedaconta(dm->zco, atual().planocentro, conta);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return false;
    }
    if (!nome) {
        mensagem(atual().titulosistema, "Conta Não Localizada");
        vpcccod->setFocus();
        return false;
    }
    vpccnom->setText(*nome);
    return true;
}

// Runs the query on each entry into the grid, so the rows follow the month and account as they
// stand. The commands are enabled only after the dataset has opened.
bool Tfrelrcc::entrarnagrade() {
    if (!mostrarrecusas(barra.check())) return false;
    const OptionValues o = barra.values();
    try {
        abrirresumodocentro(resumo, atual().empresaatual, o.month("mesinicial"), o.text("vpcccod"));
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        // Leaves no half-opened result behind; the report tests whether the dataset is open.
        resumo.close();
        mostrarerro(e.message(), unidade, this);
        return false;
    }
    imprimir->setEnabled(true);
    selecionarempresa->setEnabled(true);
    return true;
}

bool Tfrelrcc::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // Going back to the month starts a new choice, so the account and its name are cleared
        // together.
        if (objeto == mesinicial) {
            vpcccod->clear();
            vpccnom->clear();
        } else if (objeto == RxDBGrid1) {
            // Leaving the account for the grid checks it first; an unknown one keeps the focus there.
            if (contaSaida()) entrarnagrade();
        }
    } else if (evento->type() == QEvent::FocusOut && objeto == RxDBGrid1) {
        // The grid's own menu and the dialogs it opens keep the list.
        if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()) {
            resumo.close();
            imprimir->setEnabled(false);
            selecionarempresa->setEnabled(false);
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfrelrcc::imprimirClick() {
    try {
        // The layout is a local object, so the preview must be done with it before this method
        // returns. The heading joins the month's name and year, so March 2024 ends in "/2024",
        // with the name's padding trimmed first.
        Tffrtrcc layout(resumo, &dm->zco);
        const QDate mes = mesinicial->date();
        layout.mesextenso = nomedomes(mes).trimmed() + "/" + QString::number(mes.year());
        previewReport(layout, this);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfrelrcc::outraempresa() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    // Focusing the month makes eventFilter clear the account, which was chosen under the previous
    // establishment. If the same one is picked, the account stays.
    if (atual().empresaatual != antes) mesinicial->setFocus();
}
