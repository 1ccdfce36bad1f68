/*
 * Puts a worker's pay composition on screen and paper in two variants: one read from the registry
 * for the current month, one calculated over a span of months for chosen pay items. Each form
 * describes its options and grids in a QuadroDoRelatorio, answers abrirfuncionarios by opening a
 * stored procedure for one cost centre, and answers layoutdaimpressao with the matching layout. In
 * the calculated variant the rows of rba drive both the grid's column titles and the printed
 * descriptions, so they are read again after an item is added or removed and when the
 * establishment changes. The minimum wage is read at the first showing and handed to the
 * procedures afterwards.
 */
#include "reports/workers/pay_composition.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_data.h"
#include "frame/report/report_values.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfbasico* fbasico = nullptr;
Tfpronom* fpronom = nullptr;
Tfrelrba* frelrba = nullptr;

namespace {
const QFont fonte = reportFont("Arial", 9);
const QFont negrito = reportFont("Arial", 9, true);
const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

// Builds the names under which sp_basicofolha returns its values: 1 gives CAL_001 and 11 gives
// CAL_011. The grid, the display formats and the printed layout all go through it, so the three
// cannot drift apart.
QString coluna(int n) {
    return "CAL_" + QString::number(n).rightJustified(3, '0');
}
} // namespace

// Looks indmac up by the first day of the month, so 15/03 and 01/03 find the same row. A row whose
// indsal is null gives zero, just as a missing row does.
Money salariominimodomes(Connection& conexao, const QDate& mes) {
    Dataset d(conexao);
    d.setSql("select coalesce (indsal, 0) as minimo from ime where indmac=:meseano ");
    d.setParam("meseano", primeirodiadomes(mes));
    d.open();
    return d.isEmpty() ? Money() : d.field("minimo").asMoney();
}

// Runs for the grid's dataset as well as for others, so it closes and rebinds whatever `linhas`
// held. A single date covers the month: 15/02/2024 is sent as mac 01/02/2024 and fin 29/02/2024.
void abrircomposicaodocadastro(Dataset& linhas, int empresa, int plano, int nivel, int tipo, const QDate& mes,
                               const Money& minimo, const QString& pcccta, int comissao) {
    linhas.close();
    linhas.setSql("select * from sp_basico (:emp, :pcc, :niv, :tfu, :mac, :fin, :smi, :cta, :cms) ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("pcc", plano);
    linhas.setParam("niv", nivel);
    linhas.setParam("tfu", tipo);
    linhas.setParam("mac", primeirodiadomes(mes));
    linhas.setParam("fin", ultimodiadomes(mes));
    linhas.setParam("smi", minimo);
    linhas.setParam("cta", pcccta);
    linhas.setParam("cms", comissao);
    linhas.open();
    // Only the display changes here, to two decimals with the thousands grouped; the field values
    // keep their own precision.
    for (const char* c : {"fun_sal", "fun_vpe", "fun_vin", "fun_van", "fun_vbi", "fun_vtr", "fun_vqu", "fun_vto"})
        linhas.setDisplayFormat(c, ",0.00");
}

// Expects o.inicial to be a first day already, since it is sent untouched. o.final is sent twice:
// 01/03/2024 goes as fin 31/03/2024 and as maf 01/03/2024.
void abrircomposicaocalculada(Dataset& linhas, int empresa, const OpcoesDaComposicao& o, const QString& pcccta) {
    linhas.close();
    linhas.setSql("select * from sp_basicofolha (:emp, :pcc, :niv, :tfu, :mac, :fin, :cta, :sme, :ins, :com, :anu, "
                  ":smi, :cnd, :maf, :est) ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("pcc", o.plano);
    linhas.setParam("niv", o.nivel);
    linhas.setParam("tfu", o.tipo);
    linhas.setParam("mac", o.inicial);
    linhas.setParam("fin", ultimodiadomes(o.final));
    linhas.setParam("cta", pcccta);
    linhas.setParam("sme", o.salario);
    linhas.setParam("ins", o.insalubridade);
    linhas.setParam("com", o.comissao);
    linhas.setParam("anu", o.anuenio);
    linhas.setParam("smi", o.minimo);
    linhas.setParam("cnd", o.sintetica);
    linhas.setParam("maf", primeirodiadomes(o.final));
    linhas.setParam("est", o.estado);
    linhas.open();
    // Eleven columns are formatted whether or not an item fills them, so the code does not depend
    // on how many items were chosen.
    for (int n = 1; n <= 11; ++n)
        linhas.setDisplayFormat(coluna(n), ",0.00");
}

// Traced at the edges: 8998 passes, 8999 to 9002 are refused, 9003 to 9005 pass, and 9006 upwards
// is refused. Callers test the text for emptiness, so a new rule only has to return a message.
QString recusadaverba(int procod) {
    if ((procod >= 8999 && procod <= 9002) || procod >= 9006) return "Opção Disponível Para Verbas de Cálculo";
    return {};
}

// The order by matters beyond the display. Row i here titles column CAL_00(i+1), yet
// sp_basicofolha receives no item codes, so titles and values agree only while the procedure
// numbers its columns in this same order.
void abrirverbasescolhidas(Dataset& rba, int empresa) {
    rba.close();
    rba.setSql("select * from rba where rbaemp=:emp order by rbapro");
    rba.clearParams();
    rba.setParam("emp", empresa);
    rba.open();
}

// The look-up and the insert run inside one runWrite, so the test for an existing row belongs to
// the same write as the row it guards.
void gravarverbaescolhida(Connection& conexao, int empresa, int procod, const QString& pronom,
                          const QString& descricao) {
    runWrite(conexao, [&] {
        Dataset existe(conexao);
        existe.setSql("select * from rba where rbaemp=:emp and rbapro=:pro");
        existe.setParam("emp", empresa);
        existe.setParam("pro", procod);
        existe.open();
        // Leaves the lambda only. Control returns to runWrite, and the caller sees an ordinary
        // success, not an error.
        if (!existe.isEmpty()) return;
        Dataset inserir(conexao);
        inserir.setSql("insert into rba (rbaemp, rbapro, rbanom, rbadsc) values (:emp, :pro, :nom, :dsc) ");
        inserir.setParam("emp", empresa);
        inserir.setParam("pro", procod);
        inserir.setParam("nom", pronom);
        // The limit is held here too because descricaoreduzida can be replaced by a function that
        // does not cut its text. "Horas extras 50%" is stored as "HORAS EXTRA".
        inserir.setParam("dsc", descricao.left(11).toUpper());
        inserir.exec();
    });
}

// Deleting an item that is not there removes no row and raises no error, so a repeated call does
// no harm.
void excluirverbaescolhida(Connection& conexao, int empresa, int procod) {
    runWrite(conexao, [&] {
        Dataset apagar(conexao);
        apagar.setSql("delete from rba where rbaemp=:emp and rbapro=:pro");
        apagar.setParam("emp", empresa);
        apagar.setParam("pro", procod);
        apagar.exec();
    });
}

// The column count is fixed at twelve: the name, ten positions and the total. Codes 12 and 345
// give "0012" on CAL_001, "0345" on CAL_002, eight blank columns, then TOTAL.
QList<GridColumn> colunasdacomposicao(const QList<int>& codigos) {
    QList<GridColumn> c = {{"FUN_NOM", "Funcionário", 140}};
    // The size test protects codigos[n - 1]; the limit of 9 keeps the tenth position blank even if
    // a longer list is passed.
    for (int n = 1; n <= 10; ++n)
        if (n <= codigos.size() && n <= 9)
            c << GridColumn{coluna(n), numerocomzeros(4, 0, codigos[n - 1]), 49};
        else
            c << GridColumn{QString(), QString(), 49};
    // The total stays bound to CAL_011 however few items there are, because its number does not
    // follow from the list's length.
    c << GridColumn{coluna(11), "TOTAL", 50};
    return c;
}

// The rows hang on the level niveldoscentros returns, so the bands sized and filled below belong
// to the workers of a centre, not to the report's top level.
Tffrtbas::Tffrtbas(const QList<CentroImpresso>& centros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    nomedorelatorio = "Composição Básica do Salário";
    caption = "  COMPOSIÇÃO BÁSICA DO SALÁRIO";
    ReportLevel& linhas = niveldoscentros(*this, centros);
    titulodocentro(*this);
    using C = ColunaDoRelatorio;
    linhas.header.height = 18;
    linhas.detail.height = 15;
    // Each entry gives title, dataset column, left edge and width. The edges are written by hand:
    // Salário ends at 376 and Função starts at 380, and the last column ends at 718. Widening one
    // means moving those after it.
    colunasdorelatorio(linhas.header, linhas.detail,
                       {{"Centro de Custos/Funcionário", "FUN_NOM", 0, 170},
                        {"Categoria", "FUN_NCA", 172, 70},
                        {"Admissão", "FUN_ADM", 244, 60, C::Data},
                        {"Salário", "FUN_SAL", 306, 70, C::Valor},
                        {"Função", "FUN_CAO", 380, 120},
                        {"Insal/Peric", "FUN_VPE", 502, 68, C::Valor},
                        {"An/Bi/Tr/Qui", "FUN_VAN", 572, 70, C::Valor},
                        {"Total", "FUN_VTO", 644, 74, C::Valor}});
}

// Takes the descriptions by position: entry 0 stands over CAL_001, entry 1 over CAL_002, and so
// on. The report name is left unset here because it carries the period, which layoutdaimpressao
// fills in.
Tffrtrba::Tffrtrba(const QList<CentroImpresso>& centros, const QStringList& descricoes)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    caption = "  COMPOSIÇÃO BÁSICA DO CÁLCULO";
    ReportLevel& linhas = niveldoscentros(*this, centros);
    titulodocentro(*this);
    const qreal w = page.contentWidth();
    // The band's second and third lines print only on a row that is not of kind 0; the category, position
    // and admission only on kind 1.
    const auto impressao = [](const ReportRow& r) { return r.value("IMPRESSAO").toInt(); };
    linhas.detail.height = 42;
    // The three lines of a full row end at 40, within 42. A row of kind 0 prints the first line
    // only, and without the shorter height it would leave a blank gap under each name.
    linhas.detail.heightFor = [impressao](const ReportRow& r) { return impressao(r) == 0 ? 15.0 : 42.0; };
    linhas.detail.field(QRectF(0, 0, 60, 14), "FUN_MAT").withFont(fonte);
    linhas.detail.field(QRectF(62, 0, 260, 14), "FUN_NOM").withFont(negrito);
    // Makes a cell function that is blank unless the row is of kind 1. The inner lambda copies its
    // captures because it runs when rows are printed, after this constructor and its arguments are
    // gone.
    const auto somente1 = [impressao](const QString& prefixo, const QString& campo, bool data) {
        return [=](const ReportRow& r) {
            if (impressao(r) != 1) return QString();
            return prefixo + (data ? datadorelatorio(r.value(campo)) : r.value(campo));
        };
    };
    linhas.detail.computed(QRectF(300, 0, 130, 14), somente1("CATEG: ", "FUN_NCA", false)).withFont(fonte);
    // The width is tied to the page so that the position ends at w - 114, four units before the
    // admission date at w - 110, whatever the content width.
    linhas.detail.computed(QRectF(432, 0, w - 546, 14), somente1("FUNÇÃO: ", "FUN_CAO", false)).withFont(fonte);
    linhas.detail.computed(QRectF(w - 110, 0, 110, 14), somente1("ADM: ", "FUN_ADM", true)).withFont(fonte);
    const qreal largura = w / 10;
    for (int n = 1; n <= 10; ++n) {
        // The tenth position has no item in the design; the total takes it.
        const QString descricao = n == 10 ? QString("TOTAL") : descricoes.value(n - 1);
        const QString campo = n == 10 ? coluna(11) : coluna(n);
        // An empty description drops the title and the value together. The left edge comes from n,
        // so the other positions do not shift, and TOTAL keeps the tenth place.
        if (descricao.isEmpty()) continue;
        const qreal x = (n - 1) * largura;
        linhas.detail.computed(QRectF(x, 14, largura - 4, 13), [impressao, descricao](const ReportRow& r) {
            return impressao(r) == 0 ? QString() : descricao;
        }).withFont(negrito).aligned(direita);
        linhas.detail.computed(QRectF(x, 27, largura - 4, 13), [impressao, campo](const ReportRow& r) {
            return impressao(r) == 0 ? QString() : formatReportValue(r.value(campo), ",0.00");
        }).withFont(fonte).aligned(direita);
    }
}

// The option keys given here are read back as strings in abrirfuncionarios, so a renamed key has
// to change in both places.
Tfbasico::Tfbasico(QWidget* parent) : WorkerReportForm("fbasico", "  COMPOSIÇÃO BÁSICA DO SALÁRIO", parent) {
    setGlobal(fbasico);
    QuadroDoRelatorio q;
    // The order of the entries is data: their index goes to sp_basico as it stands, FUNCIONÁRIOS
    // as 0 and DIRETORES as 1. Sorting or inserting entries would select other workers.
    q.opcoes = {listOption("selecao", "Seleção",
                           {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADORES",
                            "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS"}),
                listOption("nivel", "Nível", {}), listOption("comissao", "Comissão", {"NÃO", "SIM"})};
    q.colunas = {{"FUN_NOM", "Funcionário", 200}, {"FUN_ADM", "Admissão", 70}, {"FUN_CAO", "Função", 140},
                 {"FUN_SAL", "Salário/Com.", 80}, {"FUN_VPE", "Insal/Peric", 80}, {"FUN_VAN", "An/Bi/Tr/Qui", 80},
                 {"FUN_VTO", "Total", 80}};
    q.primeirocampo = "selecao";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.localizar = {"fun_nom", "fun_nom"};
    q.codigo = "fun_cod";
    montar(q);
    montarmenuprincipal({localizar, imprimir, imprimirselecionado, selecionarempresa});
}
Tfbasico::~Tfbasico() = default;

// Read once for the current month and kept for later openings. If the read fails, sminimo keeps
// the value it had.
void Tfbasico::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    lernobanco(dm->zco, unidade(), this, [&] { sminimo = salariominimodomes(dm->zco, atual().competenciaatual); });
}

// std::max turns a negative index, a list with nothing chosen, into the first entry, so the
// procedure is not handed a negative kind or commission flag.
void Tfbasico::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    const OptionValues v = barra.values();
    abrircomposicaodocadastro(linhas, atual().empresaatual, atual().planocentro, nivelescolhido(),
                              std::max(0, v.index("selecao")), atual().competenciaatual, sminimo, pcccta,
                              std::max(0, v.index("comissao")));
}

// The unnamed flag is not needed, as `centros` already holds what is to be printed.
std::unique_ptr<ReportLayout> Tfbasico::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    auto l = std::make_unique<Tffrtbas>(centros);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

// The button and the Enter key both end in accept, and the text stays in nomeprovento for the
// caller to read after exec returns.
Tfpronom::Tfpronom(QWidget* parent) : ModalForm("fpronom", "   DESCRIÇÃO REDUZIDA", parent, Keys::Own) {
    setGlobal(fpronom);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Descrição Reduzida (11 caracteres)", this));
    nomeprovento = new TCampos(this);
    nomeprovento->setObjectName("nomeprovento");
    // Keep equal to the left(11) in inserirClick and in gravarverbaescolhida; a larger limit here
    // would let the user type text that is then cut.
    nomeprovento->setMaxLength(11);
    l->addWidget(nomeprovento);
    auto* prosseguir = new QPushButton("&Prosseguir", this);
    prosseguir->setObjectName("prosseguir");
    prosseguir->setDefault(true);
    l->addWidget(prosseguir);
    connect(prosseguir, &QPushButton::clicked, this, &QDialog::accept);
    connect(nomeprovento, &QLineEdit::returnPressed, this, &QDialog::accept);
    setHome(nomeprovento);
}
Tfpronom::~Tfpronom() = default;

// RxDBGrid3 is this form's own addition, so the constructor sets up its columns, dataset, menu and
// event filter itself and places it among the grids once montar has run.
Tfrelrba::Tfrelrba(QWidget* parent)
    : WorkerReportForm("frelrba", "  COMPOSIÇÃO BÁSICA DO CÁLCULO", parent), rba(dm->zco) {
    setGlobal(frelrba);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"RBAPRO", "Cód", 50}, {"RBADSC", "Descrição", 110}});
    RxDBGrid3->setDataset(&rba);
    QStringList estados = siglasuf();
    // Falls on index 28 because the states before it occupy 0 to 27. That index is also the preset
    // of the estados option, so a change in the length of siglasuf() would break both.
    estados << "TODAS";
    const QStringList calculado = {"CALCULADO", "CADASTRO"};
    QuadroDoRelatorio q;
    q.opcoes = {workersSelectionOption(9), listOption("nivel", "Nível", {}),
                monthOption("mesinformado", "Mês e Ano Inicial"), monthOption("mesfinal", "Mês e Ano Final"),
                listOption("salariomensal", "Salário Mensal", calculado),
                listOption("insalubridade", "Insalub/Pericul.", calculado),
                listOption("comissao", "Comissão", calculado), listOption("anuenio", "An/Bi/Tri/Quinq.", calculado),
                listOption("opcaoimpressao", "Impressão", {"ANALITICA", "SINTÉTICA"}),
                listOption("estados", "UF", estados, 28)};
    // No items are known yet, so the grid starts with blank positions; abrirfuncionarios puts the
    // titles in when it opens the workers.
    q.colunas = colunasdacomposicao({});
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.localizar = {"fun_nom", "fun_nom"};
    q.codigo = "fun_mat";
    q.porlinha = 5;
    // Has to come before the insertion below, which expects the box with the grids at position 1
    // of the finished layout and casts it to QBoxLayout.
    montar(q);
    // The chosen items stand before the centres.
    if (auto* grades = layout()->itemAt(1)->layout()) static_cast<QBoxLayout*>(grades)->insertWidget(0, RxDBGrid3, 1);
    // Lets eventFilter see the focus entering this grid, which is what opens the lists from here.
    RxDBGrid3->installEventFilter(this);
    QMenu* menu = menudagrade(RxDBGrid3);
    inserir = comandodagrade(RxDBGrid3, menu, "inserir", "INSERIR VERBAS", Qt::Key_Insert);
    excluir = comandodagrade(RxDBGrid3, menu, "excluir", "EXCLUIR A VERBA SELECIONADA", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfrelrba::inserirClick);
    connect(excluir, &QAction::triggered, this, &Tfrelrba::excluirClick);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), barra.widget("mesinformado"), {RxDBGrid3, RxDBGrid1, RxDBGrid2})) reject();
    });
    // A function object so that the search can be replaced. Code and name are read from the row
    // the search dialog leaves current, and a search without a choice gives nullopt.
    escolherverba = [this]() -> std::optional<std::pair<int, QString>> {
        if (!escolhernapesquisa("provento", unidade(), this)) return std::nullopt;
        TPesquisaZ& p = Pesquisa1();
        return std::pair{int(p.Dados.field("procod").asInteger()), p.Dados.field("pronom").asString()};
    };
    // The dialog lives on the stack, so its text is copied into r before it is destroyed.
    descricaoreduzida = [this](const QString& inicial) -> std::optional<QString> {
        std::optional<QString> r;
        Tfpronom dialogo(this);
        dialogo.nomeprovento->setText(inicial);
        if (dialogo.exec() == QDialog::Accepted) r = dialogo.nomeprovento->text();
        return r;
    };
    closeOnDone(rba);
}
Tfrelrba::~Tfrelrba() {
    fecharaosair(rba);
}

void Tfrelrba::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    {
        // Keeps the preset from being announced as a user's change. The inner block ends the
        // silence before the database is read.
        const QSignalBlocker b(&barra);
        barra.setValue("mesfinal", primeirodiadomes(atual().competenciaatual).toString("dd/MM/yyyy"));
    }
    // Set now because opcoes() takes the initial month from this member and not from the option
    // bar.
    meseanodorelatorio = primeirodiadomes(atual().competenciaatual);
    lernobanco(dm->zco, unidade(), this, [&] { sminimo = salariominimodomes(dm->zco, atual().competenciaatual); });
    lerverbas();
}

// The rows of rba belong to one establishment, so the previous one's items must not remain.
void Tfrelrba::empresamudou() {
    lerverbas();
}

// A failed read leaves rba closed, not half filled. Code that uses the items therefore tests
// isOpen() and treats a closed rba as no items chosen.
void Tfrelrba::lerverbas() {
    if (!lernobanco(dm->zco, unidade(), this, [&] { abrirverbasescolhidas(rba, atual().empresaatual); })) rba.close();
}

// The base class's answer is kept in r and returned unchanged, so the work added here does not
// swallow the focus event.
bool Tfrelrba::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && objeto == RxDBGrid3) abrirlistas();
    const bool r = WorkerReportForm::eventFilter(objeto, evento);
    // The final month is worked out anew each time its field gains the focus, from the initial
    // month and the current one, and replaces what the field held. An invalid initial month leaves
    // it alone.
    if (evento->type() == QEvent::FocusIn && objeto == barra.widget("mesfinal")) {
        const OptionValues v = barra.values();
        const QDate inicial = v.month("mesinformado");
        if (inicial.isValid())
            barra.setValue("mesfinal", mesfinalproposto(inicial, atual().competenciaatual).toString("dd/MM/yyyy"));
    }
    return r;
}

// The initial month comes from meseanodorelatorio and the final one from the bar, so the member
// has to be refreshed before this is called, as abrirfuncionarios does.
OpcoesDaComposicao Tfrelrba::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDaComposicao o;
    o.plano = atual().planocentro;
    o.nivel = nivelescolhido();
    o.tipo = std::max(0, v.index("selecao"));
    o.inicial = meseanodorelatorio;
    o.final = v.month("mesfinal");
    o.salario = std::max(0, v.index("salariomensal"));
    o.insalubridade = std::max(0, v.index("insalubridade"));
    o.comissao = std::max(0, v.index("comissao"));
    o.anuenio = std::max(0, v.index("anuenio"));
    o.minimo = sminimo;
    o.sintetica = std::max(0, v.index("opcaoimpressao"));
    o.estado = std::max(0, v.index("estados"));
    return o;
}

void Tfrelrba::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    QList<int> codigos;
    if (rba.isOpen())
        for (int i = 0; i < rba.recordCount(); ++i)
            codigos << rba.value(i, rba.columnIndex("rbapro")).toInt();
    // Only the visible dataset may retitle the grid. Rows opened into another dataset, as for
    // printing, must leave it alone, since layoutdaimpressao reads the titles back from it.
    if (&linhas == &funcionarios) RxDBGrid2->setColumns(colunasdacomposicao(codigos));
    // Must stand before the call to opcoes() on the next line, which would otherwise send the
    // previous initial month.
    meseanodorelatorio = barra.values().month("mesinformado");
    abrircomposicaocalculada(linhas, atual().empresaatual, opcoes(), pcccta);
}

// Asks in a fixed order: room for one more item, the item, whether it is allowed, its description,
// then the write. Stopping at any step before the write leaves rba as it was.
void Tfrelrba::inserirClick() {
    if (rba.isOpen() && rba.recordCount() >= 9) {
        mensagem(atual().titulosistema, "Quantidade Máxima (9) Atingida");
        RxDBGrid3->setFocus();
        return;
    }
    // The lists depend on the chosen items, so they are closed during the change and opened again
    // at the end. The early returns below skip that opening and set the focus on RxDBGrid3, whose
    // FocusIn opens the lists through eventFilter.
    fecharlistas();
    if (const auto verba = escolherverba()) {
        const auto [codigo, nome] = *verba;
        if (const QString recusa = recusadaverba(codigo); !recusa.isEmpty()) {
            mensagem(atual().titulosistema, recusa);
            RxDBGrid3->setFocus();
            return;
        }
        const auto descricao = descricaoreduzida(nome.left(11));
        // Only a cancelled dialog stops here; an empty text is still an answer and goes on to be
        // saved.
        if (!descricao) {
            RxDBGrid3->setFocus();
            return;
        }
        try {
            gravarverbaescolhida(dm->zco, atual().empresaatual, codigo, nome, *descricao);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade(), this);
        }
        // Runs after a failed write too, so the grid shows what the table really holds.
        lerverbas();
    }
    abrirlistas();
}

void Tfrelrba::excluirClick() {
    if (!rba.isOpen() || rba.isEmpty()) return;
    fecharlistas();
    // Taken from the current row now, because lerverbas reopens rba and the row may then be
    // another.
    const int codigo = int(rba.field("rbapro").asInteger());
    try {
        excluirverbaescolhida(dm->zco, atual().empresaatual, codigo);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade(), this);
    }
    // Later items move one place to the left: with 12, 345 and 500 chosen, removing 345 puts 500
    // in the second position.
    lerverbas();
    abrirlistas();
}

// Goes from the grid's titles back to the items, "0012" to 12 and then to its rbadsc, so the
// printed descriptions follow the columns as they were opened. The initial month supplies
// mesextenso, and the report name shows both months.
std::unique_ptr<ReportLayout> Tfrelrba::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    // The descriptions of the grid's item columns, in their order.
    QStringList descricoes;
    const QList<GridColumn> colunas = RxDBGrid2->datasetModel()->columns();
    // Starts at 1 to pass over the name column and stops before TOTAL, which the layout titles by
    // itself.
    for (int n = 1; n <= 10 && n < colunas.size(); ++n) {
        const QString codigo = colunas[n].caption;
        QString descricao;
        if (!codigo.isEmpty() && rba.isOpen())
            for (int i = 0; i < rba.recordCount(); ++i)
                if (rba.value(i, rba.columnIndex("rbapro")).toInt() == codigo.toInt())
                    descricao = rba.value(i, rba.columnIndex("rbadsc")).toString();
        // Blank positions are added as well; leaving them out would shift the later descriptions
        // onto the wrong values.
        descricoes << descricao;
    }
    const OptionValues v = barra.values();
    auto l = std::make_unique<Tffrtrba>(centros, descricoes);
    l->mesextenso = mesextensodorelatorio(meseanodorelatorio);
    l->nomedorelatorio =
        "COMPOSIÇÃO BÁSICA DO SALÁRIO  (" + v.text("mesinformado") + " A " + v.text("mesfinal") + ")";
    return l;
}
