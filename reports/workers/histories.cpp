/*
 * Lists the workers of each cost centre and shows or prints how their salary, position or cost
 * centre changed. One Historico value selects the statements, the grid columns, the printed
 * columns and the titles, so the three concrete forms differ here only in that value and their
 * names. On screen, a change of row in the worker list queries that worker's history alone. For a
 * print, lerhistoricos first gathers the histories of all the listed workers in a hash by FUNCOD,
 * and the layout looks each worker up there. Only the salary history uses a period, kept in
 * mesinicial and mesfinal.
 */
#include "reports/workers/histories.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

// Null until a form is built; each constructor passes its own pointer to setGlobal.
Tfrelasa* frelasa = nullptr;
Tfrelcgo* frelcgo = nullptr;
Tfrelcen* frelcen = nullptr;

namespace {
const QFont fonte = reportFont("Arial", 9);
const QFont negrito = reportFont("Arial", 9, true);

// The position of "Condição" is the index here, so the order must follow that list. Position 2
// joins 0 and 1 through "<=", and the empty last piece adds no condition. Each of the others ends
// in a blank because more of the statement follows it.
const QStringList condicoes = {"and funcon<83 ", "and funcon=83 ", "and funcon<=83 ", "and funcon>83 ", ""};

// One printed column. The same x and width place the title in the worker's band and the value in
// the lines below, which keeps them in line. The salary and centre lists both end at 718 (515+203
// and 220+498), so a wider column has to take its room from its neighbours.
struct Coluna {
    const char* titulo; // empty: the column prints without a title
    const char* campo;
    qreal x, largura;
    bool valor; // an amount, right-aligned with ",0.00"
};

QList<Coluna> colunasdo(Historico h) {
    switch (h) {
    case Historico::Salarial:
        return {{"Mês/Ano", "DME_MAC", 0, 60, false},   {"Anterior", "ASA_ANT", 65, 85, true},
                {"Pctl", "ASA_PCT", 155, 55, true},     {"Atual", "DME_SCA", 215, 85, true},
                {"", "FUN_CAO", 310, 200, false},        {"Motivo", "ASA_MOT", 515, 203, false}};
    case Historico::Cargos:
        return {{"Cargo", "CAR_NOM", 0, 400, false}, {"Mês/Ano", "DME_MAC", 410, 80, false}};
    case Historico::Centros:
        return {{"Conta", "FUN_CTA", 0, 140, false}, {"Mês/Ano", "DME_MAC", 150, 60, false},
                {"Centro", "CEN_TRO", 220, 498, false}};
    }
    return {};
}
} // namespace

void abrirfuncionariosdohistorico(Dataset& linhas, Historico historico, int empresa, int condicao, int tipo,
                                  const QString& pcccta) {
    linhas.close();
    if (historico == Historico::Salarial)
        linhas.setSql("select funemp, funcod, funnom, funftr, funmat from FUN where funemp=:emp and ativo=1 ");
    else
        linhas.setSql("select funemp, funcod, funmat, funnom, funftr from fun where funemp=:emp and ativo=1 ");
    // value() gives an empty string for a position outside the list, so such a condition filters
    // nothing instead of failing.
    linhas.sql().add(condicoes.value(condicao));
    // The account is compared by its beginning: the prefix 12 takes 12, 1201 and 129 alike.
    linhas.sql().add("and funtfu=:tfu and functa starting with :cta order by funnom");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("tfu", tipo);
    linhas.setParam("cta", pcccta);
    linhas.open();
}

void abrirhistorico(Dataset& linhas, Historico historico, int empresa, int funcod, int funftr, const QDate& inicio,
                    const QDate& fim) {
    linhas.close();
    switch (historico) {
    case Historico::Salarial:
        linhas.setSql("select * from sp_evolucao (:emp, :cod, :ini, :fin, :ftr) order by dme_mac desc ");
        break;
    case Historico::Cargos:
        linhas.setSql("select * from sp_evolucaodecargos (:emp, :cod, :ftr) order by dme_mac");
        break;
    case Historico::Centros:
        linhas.setSql("select * from sp_evolucaocentros (:emp, :cod, :ftr) order by dme_mac");
        break;
    }
    // The same dataset serves one worker after another, so the earlier parameters are dropped
    // before the new ones are set.
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("cod", funcod);
    linhas.setParam("ftr", funftr);
    // Only the salary statement names :ini and :fin; the other two histories ignore the period
    // they are given.
    if (historico == Historico::Salarial) {
        linhas.setParam("ini", inicio);
        linhas.setParam("fin", fim);
    }
    linhas.open();
    if (historico == Historico::Salarial)
        for (const char* c : {"asa_ant", "asa_pct", "asa_sal", "dme_sca"})
            linhas.setDisplayFormat(c, ",0.00");
}

QDate primeiromesdoarquivo(Connection& conexao) {
    Dataset d(conexao);
    // An aggregate without grouping returns one row even from an empty table, with a null in it,
    // so the field is read without testing for rows.
    d.setSql("select min (dmemac) as dmemac from dme ");
    d.open();
    return d.field("dmemac").asDate();
}

QString mesdohistorico(Historico historico, const QString& iso) {
    const QString data = datadorelatorio(iso);
    // Skipping three characters drops the day and its slash: 01/05/2026 becomes 05/2026.
    return historico == Historico::Cargos ? data : data.mid(3);
}

// Reads the histories one worker at a time through a single dataset. A worker without changes
// still gets an entry, with no rows. Database errors are not caught here and go to the caller.
HistoricosDosFuncionarios lerhistoricos(Connection& conexao, Historico historico, int empresa,
                                        const QList<CentroImpresso>& centros, const QDate& inicio, const QDate& fim) {
    HistoricosDosFuncionarios h;
    Dataset linhas(conexao);
    for (const CentroImpresso& c : centros)
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            const QString cod = c.funcionarios->value(i, "FUNCOD");
            // A worker listed under more than one centre is read once, with the FUNFTR of his
            // first appearance.
            if (h.contains(cod)) continue;
            abrirhistorico(linhas, historico, empresa, cod.toInt(), c.funcionarios->value(i, "FUNFTR").toInt(), inicio,
                           fim);
            // The three procedures return different columns, so the names are taken from the open
            // result. The snapshot must be made in this turn, because the next one closes and
            // reopens the same dataset.
            QStringList colunas;
            for (int k = 0; k < linhas.columnCount(); ++k)
                colunas << linhas.columnName(k);
            h.insert(cod, snapshotOf(linhas, colunas));
        }
    return h;
}

Tffrthistorico::Tffrthistorico(Historico historico, const QList<CentroImpresso>& centros,
                               HistoricosDosFuncionarios historicos)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    // Indexed by the enum's value, so the order must be that of Historico.
    static const char* titulos[] = {"EVOLUÇÃO SALARIAL", "EVOLUÇÃO DE CARGOS", "TRANSFERÊNCIA CENTRO DE CUSTOS"};
    nomedorelatorio = titulos[int(historico)];
    caption = "  " + nomedorelatorio;
    const qreal w = page.contentWidth();
    ReportLevel& funcionarios = niveldoscentros(*this, centros);
    ReportGroup& centro = data.addGroup("CENTRO");
    centro.newPage = true;
    centro.header.height = 22;
    centro.header.visibleWhen = [](const ReportRow& r) { return r.value("LINHAS").toInt() > 0; };
    centro.header.field(QRectF(0, 2, w, 18), "PCCNOM").withFont(reportFont("Arial", 12, true));

    // The hash is captured by value because the report calls this after the constructor has
    // returned, when the parameter no longer exists. A worker missing from the hash yields a null
    // source, which is why the visibility test checks the pointer before counting rows.
    auto doFuncionario = [historicos](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        return historicos.value(r.value("FUNCOD"));
    };
    // The 34 units hold two lines: the name from 2 to 17 and the column titles from 18 to 33.
    // Hiding this band for a worker without rows hides his titles with it.
    funcionarios.detail.height = 34;
    funcionarios.detail.visibleWhen = [doFuncionario](const ReportRow& r) {
        const auto h = doFuncionario(r);
        return h && h->rowCount() > 0;
    };
    funcionarios.detail.field(QRectF(0, 2, w, 15), "FUNNOM").withFont(negrito);
    ReportLevel& linhas = funcionarios.addSubLevel(doFuncionario);
    linhas.detail.height = 15;
    for (const Coluna& c : colunasdo(historico)) {
        const Qt::Alignment a = (c.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // Tests the first character, so an empty title skips the label while the column's values
        // still print.
        if (*c.titulo)
            funcionarios.detail.label(QRectF(c.x, 18, c.largura, 15), c.titulo).withFont(negrito).aligned(a);
        const QRectF r(c.x, 0, c.largura, 14);
        // Wrapped in QByteArray to compare the text; two plain pointers would compare addresses.
        // The month is computed because its printed form depends on the kind of history.
        if (QByteArray(c.campo) == "DME_MAC")
            linhas.detail.computed(r, [historico](const ReportRow& l) {
                return mesdohistorico(historico, l.value("DME_MAC"));
            }).withFont(fonte);
        else if (c.valor)
            linhas.detail.field(r, c.campo, ",0.00").withFont(fonte).aligned(a);
        else
            linhas.detail.field(r, c.campo).withFont(fonte).aligned(a);
    }
    linhas.footer.height = 6;
    linhas.footer.line(QLineF(0, 3, w, 3));
}

Tfrelhistorico::Tfrelhistorico(Historico tipo, const QString& objectName, const QString& caption, QWidget* parent)
    : WorkerReportForm(objectName, caption, parent), historico(dm->zco), tipo_(tipo) {
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    switch (tipo) {
    case Historico::Salarial:
        RxDBGrid3->setColumns({{"DME_MAC", "Mês", 80},
                               {"ASA_ANT", "Anterior", 90},
                               {"ASA_PCT", "Pctl", 60},
                               {"DME_SCA", "Atual", 90},
                               {"FUN_CAO", "Cargo / Função", 180},
                               {"ASA_MOT", "Motivo do Aumento", 200}});
        break;
    case Historico::Cargos:
        RxDBGrid3->setColumns({{"DME_MAC", "Mês", 80}, {"CAR_NOM", "Função", 240}});
        break;
    case Historico::Centros:
        RxDBGrid3->setColumns({{"DME_MAC", "Mês", 80}, {"FUN_CTA", "Conta", 100}, {"CEN_TRO", "Centro de Custos", 220}});
        break;
    }
    RxDBGrid3->setDataset(&historico);
    QuadroDoRelatorio q;
    // The order of these texts is data: the position in "Seleção" goes to the query as funtfu and
    // the position in "Condição" picks the piece in `condicoes`. Inserting or moving an entry
    // changes which workers are listed.
    q.opcoes = {listOption("selecao", "Seleção",
                           {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADORES",
                            "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS"}),
                listOption("nivel", "Nível", {}),
                listOption("opcao", "Condição",
                           {"ATIVOS", "EM DESLIGAMENTO", "ATIVOS / EM DESLIGAMENTO", "DESLIGADOS", "TODOS"}, 2)};
    if (tipo == Historico::Cargos)
        q.colunas = {{"FUNMAT", "Matricula", 80}, {"FUNNOM", "Funcionário", 300}};
    else
        q.colunas = {{"FUNNOM", "Funcionário", 300}};
    q.primeirocampo = "selecao";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.localizar = {"funnom", tipo == Historico::Salarial ? "funmat" : "funnom"};
    q.gradesdofim = {RxDBGrid3};
    q.imprimirfuncionario = true;
    montar(q);
    montarmenuprincipal({localizar, imprimir, imprimirselecionado, imprimirfuncionario, selecionarempresa});
    // Position 3 is the place of imprimirfuncionario in the list just above, so a change of order
    // there must be carried here.
    opcoesdisponiveis[3]->setText("IMPRIMIR FUNCIONÁRIO SELECIONADO");
    // This link keeps the third grid in step with the worker list; the destructor cuts it before
    // the history goes away.
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfrelhistorico::funcionarioMudou);
    closeOnDone(historico);
}
Tfrelhistorico::~Tfrelhistorico() {
    // The frame closes the worker list after this part is gone: the history must not follow it then.
    disconnect(&funcionarios, nullptr, this, nullptr);
    fecharaosair(historico);
}

void Tfrelhistorico::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    // Set before lerperiodo, which fills only the start of the period.
    mesfinal = primeirodiadomes(atual().competenciaatual);
    lerperiodo();
}

void Tfrelhistorico::empresamudou() {
    lerperiodo();
}

void Tfrelhistorico::lerperiodo() {
    // The other two statements take no dates, so the query for the earliest month is spared. When
    // the reading fails, mesinicial keeps its previous value.
    if (tipo_ != Historico::Salarial) return;
    lernobanco(dm->zco, unidade(), this, [&] { mesinicial = primeiromesdoarquivo(dm->zco); });
}

void Tfrelhistorico::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    // With nothing chosen the position is negative and counts as 0, the first entry of each list.
    abrirfuncionariosdohistorico(linhas, tipo_, atual().empresaatual, std::max(0, barra.values().index("opcao")),
                                 std::max(0, barra.values().index("selecao")), pcccta);
}

// Closing first means the lines of the previous worker are gone even when the list is closed or
// empty, or when the new query fails.
void Tfrelhistorico::funcionarioMudou() {
    historico.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const int cod = int(funcionarios.field("funcod").asInteger());
    const int ftr = int(funcionarios.field("funftr").asInteger());
    // funcod and funftr go together to the procedure. A failure may come after the dataset was
    // opened, hence the second close.
    if (!lernobanco(dm->zco, unidade(), this,
                    [&] { abrirhistorico(historico, tipo_, atual().empresaatual, cod, ftr, mesinicial, mesfinal); }))
        historico.close();
}

// All the histories are read before the layout is built, so a database error leaves through this
// method and no layout exists. The heading's month is the current competence, also for the salary
// history with its longer period.
std::unique_ptr<ReportLayout> Tfrelhistorico::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    auto l = std::make_unique<Tffrthistorico>(
        tipo_, centros, lerhistoricos(dm->zco, tipo_, atual().empresaatual, centros, mesinicial, mesfinal));
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

Tfrelasa::Tfrelasa(QWidget* parent) : Tfrelhistorico(Historico::Salarial, "frelasa", "  EVOLUÇÃO SALARIAL", parent) {
    setGlobal(frelasa);
}
Tfrelasa::~Tfrelasa() = default;

Tfrelcgo::Tfrelcgo(QWidget* parent) : Tfrelhistorico(Historico::Cargos, "frelcgo", "  EVOLUÇÃO DE CARGOS", parent) {
    setGlobal(frelcgo);
}
Tfrelcgo::~Tfrelcgo() = default;

Tfrelcen::Tfrelcen(QWidget* parent)
    : Tfrelhistorico(Historico::Centros, "frelcen", "  TRANSFERÊNCIA ENTRE CENTRO DE CUSTOS", parent) {
    setGlobal(frelcen);
}
Tfrelcen::~Tfrelcen() = default;
