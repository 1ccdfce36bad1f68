/*
 * Queries pay items for two listings and turns the results into report lines. In both, a list of
 * centres is the master and the other lists are reopened from its current row, so abrircentros
 * comes first and each later step returns quietly when its master is closed or empty. The opcoes
 * of each list object must be filled before it opens anything. The report functions walk the same
 * datasets the grids display, moving their current rows, and afterwards put the position back.
 */
#include "reports/payitems/item_listings.h"

#include "frame/routines/date_routines.h"

namespace {

// Reads any row by its index without moving the dataset's current row, so looping over the lines
// neither disturbs the grid nor triggers a reload of dependent lists.
QString valor(const Dataset& d, int linha, const char* coluna) {
    return Field(&d, d.columnIndex(coluna), linha).asMoney().format(",0.00");
}

QString texto(const Dataset& d, int linha, const char* coluna) {
    return Field(&d, d.columnIndex(coluna), linha).asString().trimmed();
}

} // namespace

// ---- items by informed value ----------------------------------------------------------------------

Refusals conferirvalorinformado(const OpcoesDoValor& o) {
    if (o.valor.isZero()) return {Refusal{"É Necessário Informar o Valor das Verbas Para Seleção", "valor"}};
    return {};
}

ListasDoValor::ListasDoValor(Connection& conexao) : centro(conexao), relatorio(conexao) {}

// Closes everything before checking, so a refusal leaves no list from earlier options on view.
Refusals ListasDoValor::abrircentros() {
    fechar();
    const Refusals r = conferirvalorinformado(opcoes);
    if (!r.isEmpty()) return r;
    // A typed account replaces the level altogether. Only one of :cta and :niv is in the SQL, so
    // the parameters below follow the same test.
    const bool conta = !opcoes.conta.trimmed().isEmpty();
    centro.setSql("select pcccta, pccnom from pcc where pccemp=:emp ");
    centro.sql().add(conta ? "and pcccta=:cta " : "and pccniv=:niv ").add("order by pccnom ");
    centro.setParam("emp", opcoes.plano);
    if (conta)
        centro.setParam("cta", opcoes.conta.trimmed());
    else
        centro.setParam("niv", opcoes.nivel);
    centro.open();
    return {};
}

// Lists the items whose value equals opcoes.valor exactly. The account is matched by its
// beginning, so a centre with account 0102 also brings items posted to 010203.
void ListasDoValor::abrirvalores() {
    relatorio.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    relatorio.setSql("select f.funmat, f.funnom, c.calpro, c.calnom, c.calval from cal c, fun f where ");
    relatorio.sql()
        .add("c.calemp=:emp and c.calmac=:mac and c.calesp=:esp and c.calval=:vlr and c.calccc ")
        .add("starting with :cta ");
    // Without bases, codes above 9005 are left out; 9005 itself is listed either way.
    if (!opcoes.bases) relatorio.sql().add("and c.calpro<=9005 ");
    // "Seleção" takes the kind of worker it shows (9 every kind).
    if (opcoes.selecao != 9) relatorio.sql().add("and f.funtfu=:tfu ");
    relatorio.sql().add("and f.funemp=c.calemp and f.funcod=c.calcod order by f.funnom ");
    relatorio.setParam("emp", opcoes.empresa);
    relatorio.setParam("mac", opcoes.mes);
    relatorio.setParam("esp", opcoes.calculo);
    relatorio.setParam("vlr", opcoes.valor);
    relatorio.setParam("cta", centro.field("pcccta").asString().trimmed());
    // Same condition as the clause above, because with selecao 9 the SQL has no :tfu to fill.
    if (opcoes.selecao != 9) relatorio.setParam("tfu", opcoes.selecao);
    relatorio.open();
    relatorio.setDisplayFormat("CALVAL", ",0.00");
}

void ListasDoValor::fechar() {
    relatorio.close();
    centro.close();
}

QString titulodovalor(const Money& v) {
    return "Relatório Verbas Selecionadas Por Valor Informado (" + v.format(",0.00") + ")";
}

std::unique_ptr<Tffrtlinhas> relatoriodovalor(ListasDoValor& l, bool todos, Connection* conexao) {
    auto r = std::make_unique<Tffrtlinhas>("  VERBAS SELECIONADAS POR VALOR INFORMADO",
                                           QStringList{"", "", "", "", ""}, false, conexao);
    r->nomedorelatorio = titulodovalor(l.opcoes.valor);
    r->mesextenso = nomedomes(l.opcoes.mes).trimmed() + "/" + QString::number(l.opcoes.mes.year());
    // Remembered because printing all centres moves the current row.
    const int atual = l.centro.row();
    const auto centrodalista = [&] {
        LinhaDoRelatorio c = linhadorelatorio("C", l.centro.field("pccnom").asString().trimmed());
        // Set on the centre's line, so each centre starts a new page, including one whose items
        // are missing.
        c.novapagina = true;
        r->linhas << c;
        const Dataset& d = l.relatorio;
        if (!d.isOpen() || d.isEmpty()) return;
        r->linhas << linhadorelatorio("H", "COLABORADORES",
                                      {{0, "VERBA"}, {1, "DESCRIÇÃO DA VERBA"}, {3, "VALOR"}});
        for (int i = 0; i < d.recordCount(); ++i)
            r->linhas << linhadorelatorio(
                "D", texto(d, i, "funmat") + "  " + texto(d, i, "funnom"),
                {{0, texto(d, i, "calpro")}, {1, texto(d, i, "calnom")}, {3, valor(d, i, "calval")}});
    };
    // The current centre's items are taken as already open; nothing is queried here.
    if (!todos) {
        centrodalista();
        return r;
    }
    for (int c = 0; c < l.centro.recordCount(); ++c) {
        l.centro.setRow(c);
        // Reopened explicitly, so the report does not rely on a form being connected to the row
        // change.
        l.abrirvalores();
        centrodalista();
    }
    // Row first, then its items, so that both grids again show the centre the user had selected.
    l.centro.setRow(atual);
    l.abrirvalores();
    return r;
}

// ---- typed and pending items ------------------------------------------------------------------------

Refusals conferirverbadigitada(Connection& conexao, int empregador, int codigo, QString& nome) {
    // Cleared first, so every early return leaves an empty name. Code 0 then passes without a
    // query, 9003 is refused without one, and 5007 is looked up in the employer's items.
    nome.clear();
    if (codigo < 1) return {};
    // Totals and bases (9003 and above) are the calculation's own; typed deductions such as 5007 are listed.
    if (codigo >= 9003)
        return {Refusal{"A Verba Informada é Interna do Sistema, Informe Verbas Inferiores ao Código 9003",
                        "verba"}};
    Dataset q(conexao);
    q.setSql("select pronom from pro where empreg=:emp and procod=:cod ");
    q.setParam("emp", empregador);
    q.setParam("cod", codigo);
    q.open();
    if (q.isEmpty()) return {Refusal{"Verba Informada é Inexistente", "verba"}};
    nome = q.field("pronom").asString().trimmed();
    return {};
}

ListasDigitadas::ListasDigitadas(Connection& conexao)
    : centro(conexao), funcionarios(conexao), dmensal(conexao) {}

void ListasDigitadas::abrircentros() {
    fechar();
    centro.setSql("select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom");
    centro.setParam("emp", opcoes.plano);
    centro.setParam("niv", opcoes.nivel);
    centro.open();
}

// Lists workers with rows in dme for the month, under the current centre's account or one
// beginning with it. dmensal is closed too, since its entries belong to a worker of the old list.
void ListasDigitadas::abrirfuncionarios() {
    dmensal.close();
    funcionarios.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    // distinct keeps a worker with several dme rows to one line. The alias funcod is what
    // abrirlancamentos reads to find the entries.
    funcionarios.setSql("select distinct dmeemp as funemp, dmecod as funcod, funnom, funmat from dme ");
    funcionarios.sql()
        .add("where dmeemp=:emp and dmemac=:mac and funadm<=:adm and funafp=1 ")
        .add("and (funcon<=83 or funcon=95 and resmrc>:dem or funcon=99 and resafa>:dem) ")
        .add("and funtfu=:tfu and functa starting with :cta order by funnom ");
    funcionarios.setParam("emp", opcoes.empresa);
    funcionarios.setParam("mac", opcoes.mes);
    funcionarios.setParam("dem", opcoes.mes);
    // The limit is the last day of the month, so someone admitted on 31 March is in the March list
    // and someone admitted on 1 April is not.
    funcionarios.setParam("adm", ultimodiadomes(opcoes.mes));
    funcionarios.setParam("tfu", opcoes.selecao);
    funcionarios.setParam("cta", centro.field("pcccta").asString().trimmed());
    funcionarios.open();
}

// Opens the current worker's entries. The worker list does not look at dig, so a worker may well
// have none.
void ListasDigitadas::abrirlancamentos() {
    dmensal.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    dmensal.setSql("select d.*, ");
    // total is the amount times the count in diginc: 3 times 100.00 gives 300.00. A count of 999
    // is not multiplied, so the same amount stays 100.00; the filter below admits nothing higher.
    dmensal.sql()
        .add("case when diginc < 999 then diginc*digval else digval end as total ")
        .add("from dig d where digemp=:emp and digcod=:cod and digmac=:mac ");
    if (opcoes.verba > 0) dmensal.sql().add("and digpro=:pro ");
    dmensal.sql().add("and digesp=:esp and diginc<=999 order by digpro ");
    dmensal.setParam("emp", opcoes.empresa);
    dmensal.setParam("cod", int(funcionarios.field("funcod").asInteger()));
    dmensal.setParam("mac", opcoes.mes);
    if (opcoes.verba > 0) dmensal.setParam("pro", opcoes.verba);
    dmensal.setParam("esp", opcoes.calculo);
    dmensal.open();
    for (const char* c : {"DIGQTD", "DIGPCT", "DIGHRS", "DIGVAL", "TOTAL"})
        dmensal.setDisplayFormat(c, ",0.00");
}

// From the deepest list up to the master, so a row change caused by closing finds nothing left to
// reopen below.
void ListasDigitadas::fechar() {
    dmensal.close();
    funcionarios.close();
    centro.close();
}

std::unique_ptr<Tffrtlinhas> relatoriodigitadas(ListasDigitadas& l, int faixa, Connection* conexao) {
    auto r = std::make_unique<Tffrtlinhas>("  VERBAS DIGITADAS / PENDENTES",
                                           QStringList{"", "", "", "", "", "", "", "", ""}, false, conexao);
    r->nomedorelatorio = "VERBAS DIGITADAS / PENDENTES";
    const int centroatual = l.centro.row();
    const int funcionarioatual = l.funcionarios.row();
    // Shared by all workers printed, so the closing line totals the whole range and not the last
    // worker.
    Money saldo;
    const auto funcionario = [&] {
        const Dataset& d = l.dmensal;
        // Leaving before the name line is what keeps workers without entries out of the report.
        if (!d.isOpen() || d.isEmpty()) return;
        r->linhas << linhadorelatorio("C", l.funcionarios.field("funnom").asString().trimmed() + "  " +
                                               l.funcionarios.field("funmat").asString().trimmed());
        r->linhas << linhadorelatorio("H", "Descrição",
                                      {{0, "Mêses"},
                                       {1, "Dias/Qtd"},
                                       {2, "Pctl"},
                                       {3, "Valor"},
                                       {4, "Horas"},
                                       {5, "C. Custos"},
                                       {7, "Saldo"}});
        for (int i = 0; i < d.recordCount(); ++i) {
            saldo += Field(&d, d.columnIndex("total"), i).asMoney();
            r->linhas << linhadorelatorio("D", texto(d, i, "dignom"),
                                          {{0, texto(d, i, "diginc")},
                                           {1, valor(d, i, "digqtd")},
                                           {2, valor(d, i, "digpct")},
                                           {3, valor(d, i, "digval")},
                                           {4, valor(d, i, "dighrs")},
                                           {5, texto(d, i, "dignpc")},
                                           {7, valor(d, i, "total")}});
        }
    };
    // With true it goes through all workers of the current centre, reopening the list first; with
    // false it prints just the worker selected at the moment.
    const auto centro = [&](bool todososfuncionarios) {
        if (!todososfuncionarios) {
            l.abrirlancamentos();
            funcionario();
            return;
        }
        l.abrirfuncionarios();
        // isOpen is tested because abrirfuncionarios opens nothing when there is no centre.
        for (int f = 0; l.funcionarios.isOpen() && f < l.funcionarios.recordCount(); ++f) {
            l.funcionarios.setRow(f);
            l.abrirlancamentos();
            funcionario();
        }
    };
    if (faixa == 0) {
        for (int c = 0; l.centro.isOpen() && c < l.centro.recordCount(); ++c) {
            l.centro.setRow(c);
            centro(true);
        }
    } else {
        // Ranges 1 and 2 stay on the current centre, and only 1 goes through its workers.
        centro(faixa == 1);
    }
    // Added even when no worker had entries, so the report then holds this line alone with a zero
    // balance.
    r->linhas << linhadorelatorio("T", "SALDO PENDENTE: " + saldo.format(",0.00"));
    // Back where the user stood.
    if (l.centro.isOpen() && centroatual >= 0) {
        l.centro.setRow(centroatual);
        // Both dependent lists are reopened, since the loops may have left them on another centre
        // or worker.
        l.abrirfuncionarios();
        // The worker list has just been queried again and may be shorter than before, so the old
        // row is restored only if it still exists.
        if (l.funcionarios.isOpen() && funcionarioatual >= 0 &&
            funcionarioatual < l.funcionarios.recordCount())
            l.funcionarios.setRow(funcionarioatual);
        l.abrirlancamentos();
    }
    return r;
}
