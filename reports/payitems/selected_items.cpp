/*
 * Keeps each employer's chosen pay items in protmp and reports their values per worker, one cost
 * centre at a time. ListasDasVerbas holds the chain: abrircatalogo opens the catalogue and the
 * choice, abrircentros fixes up to five items and opens the centres, and abrirrelatorio reads the
 * rows of the current centre. The printed report and the workbook are both built from those rows
 * and from the items fixed with them, not from the choice as it may stand later. Position ties
 * everything together: the item at index k of verbas goes out as parameter cod(k+1) and comes back
 * in CAL_VAL(k+1).
 */
#include "reports/payitems/selected_items.h"

#include "frame/app/shared_routines.h"
#include "frame/report/report_data.h"
#include "frame/spreadsheet/workbook_writer.h"

#include <xlsxwriter.h>

// The matching clause makes employer and code the key, so choosing an item twice rewrites its name
// instead of adding a second row.
void escolherverba(Connection& conexao, int empregador, int procod, const QString& pronom) {
    Dataset q(conexao);
    q.setSql("update or insert into protmp (empreg, procod, pronom) values (:emp, :cod, :nom) "
             "matching (empreg, procod) ");
    q.setParam("emp", empregador);
    q.setParam("cod", procod);
    q.setParam("nom", pronom);
    q.exec();
}

void retirarverba(Connection& conexao, int empregador, int procod) {
    if (procod <= 0) return;
    Dataset q(conexao);
    q.setSql("delete from protmp where empreg=:emp and procod=:cod ");
    q.setParam("emp", empregador);
    q.setParam("cod", procod);
    q.exec();
}

// Reads each row by its index and leaves the dataset's current row alone, so a grid showing the
// list does not move. A closed dataset gives an empty list.
QList<VerbaEscolhida> verbasdalista(const Dataset& s) {
    QList<VerbaEscolhida> v;
    for (int i = 0; s.isOpen() && i < s.recordCount(); ++i)
        v.append({int(Field(&s, s.columnIndex("procod"), i).asInteger()),
                  Field(&s, s.columnIndex("pronom"), i).asString().trimmed()});
    std::sort(v.begin(), v.end(),
              [](const VerbaEscolhida& a, const VerbaEscolhida& b) { return a.codigo < b.codigo; });
    return v;
}

// Five is the number of item parameters the procedure takes. A shorter list comes back whole.
QList<VerbaEscolhida> verbasdorelatorio(const QList<VerbaEscolhida>& escolhidas) {
    return escolhidas.mid(0, 5);
}

ListasDasVerbas::ListasDasVerbas(Connection& conexao)
    : proventos(conexao), selecionados(conexao), centro(conexao), relatorio(conexao) {}

// The catalogue is limited to active items, but the choice is not, so an item deactivated after
// being chosen is still listed among the chosen ones.
void ListasDasVerbas::abrircatalogo(int empregador) {
    proventos.setSql("select * from pro where empreg=:emp and ativo=1 order by procod ");
    proventos.setParam("emp", empregador);
    proventos.open();
    selecionados.setSql("select * from protmp where empreg=:emp order by procod ");
    selecionados.setParam("emp", empregador);
    selecionados.open();
}

Refusals ListasDasVerbas::abrircentros() {
    // Closing first means that a refusal leaves no centres or rows of an earlier choice on
    // display.
    fechar();
    // Has to be set before centro opens: the form reads the report whenever the current centre
    // changes, and abrirrelatorio takes its codes from verbas.
    verbas = verbasdorelatorio(verbasdalista(selecionados));
    if (verbas.isEmpty()) return {Refusal{"É Necessário Informar as Verbas Para Seleção", "RxDBGrid3"}};
    centro.setSql("select * from PCC where pccemp=:emp ");
    // A typed account takes precedence over the level. The same test is repeated when the
    // parameters are set, since the statement holds either :cta or :niv, never both.
    if (!opcoes.conta.trimmed().isEmpty())
        centro.sql().add("and pcccta=:cta ");
    else
        centro.sql().add("and pccniv=:niv ");
    centro.sql().add("order by pccnom ");
    centro.setParam("emp", opcoes.plano);
    if (!opcoes.conta.trimmed().isEmpty())
        centro.setParam("cta", opcoes.conta.trimmed());
    else
        centro.setParam("niv", opcoes.nivel);
    centro.open();
    // An empty list means accepted, even when no centre matched; abrirrelatorio then finds centro
    // empty and opens nothing.
    return {};
}

void ListasDasVerbas::abrirrelatorio() {
    relatorio.close();
    // With no current centre there is no account to read for, so the report stays closed.
    if (!centro.isOpen() || centro.isEmpty()) return;
    // The rows under the current centre: its account limits the procedure, whose pcc_cta is then that
    // account for every row.
    relatorio.setSql(
        "select * from sp_verbasescolhidas (:emp, :esp, :mac, :cod1, :cod2, :cod3, :cod4, :cod5, "
        ":tfu, :vlr, :pco, :niv, :cpcc, :univ) order by fun_esp, fun_nom ");
    relatorio.setParam("emp", opcoes.empresa);
    relatorio.setParam("esp", opcoes.calculo);
    relatorio.setParam("mac", opcoes.mes);
    // Unused positions are sent as 0. Items 12 and 305 go out as cod1 = 12 and cod2 = 305, with
    // cod3 to cod5 at 0.
    for (int i = 0; i < 5; ++i)
        relatorio.setParam(QString("cod%1").arg(i + 1), i < verbas.size() ? verbas[i].codigo : 0);
    relatorio.setParam("tfu", opcoes.selecao);
    relatorio.setParam("vlr", Money());
    relatorio.setParam("pco", centro.field("pcccta").asString().trimmed());
    relatorio.setParam("niv", opcoes.nivel);
    relatorio.setParam("cpcc", opcoes.plano);
    relatorio.setParam("univ", opcoes.niveis);
    relatorio.open();
    for (const char* c :
         {"CAL_VAL1", "CAL_VAL2", "CAL_VAL3", "CAL_VAL4", "CAL_VAL5", "CAL_HRS1", "CAL_HRS2", "CAL_HRS3"})
        relatorio.setDisplayFormat(c, ",0.00");
}

// The rows go before the centres they belong to. Should closing centro signal a row change,
// abrirrelatorio returns early and nothing is reopened.
void ListasDasVerbas::fechar() {
    relatorio.close();
    centro.close();
}

Refusals conferirimpressaodevalores(const ListasDasVerbas& l) {
    if (!l.relatorio.isOpen() || l.relatorio.isEmpty())
        return {Refusal{"Selecione as Verbas Desejadas Para Seleção", ""}};
    // Counts the chosen list itself and not l.verbas, which is already cut to five and could never
    // show that a sixth item was left out.
    if (verbasdalista(l.selecionados).size() > 5)
        return {Refusal{"Selecione No Máximo 5 Verbas Para Este Relatório", "RxDBGrid3"}};
    return {};
}

Refusals conferirimpressaodehoras(const ListasDasVerbas& l) {
    if (!l.relatorio.isOpen() || l.relatorio.isEmpty())
        return {Refusal{"Selecione as Verbas Desejadas Para Seleção", ""}};
    // The hours layout stops at three items, so a fourth would be dropped from the page without
    // notice if it were let through here.
    if (verbasdalista(l.selecionados).size() > 3)
        return {Refusal{"Selecione Apenas 3 Verbas Para Este Relatório!!!", "RxDBGrid3"}};
    return {};
}

QString titulodasverbas(const QList<VerbaEscolhida>& verbas, const QString& centro) {
    if (verbas.size() == 1) return verbas[0].nome + " (" + centro.trimmed() + ")";
    return "VERBAS ESCOLHIDAS (" + centro.trimmed() + ")";
}

namespace {

QString valordalinha(const Dataset& r, int linha, const QString& coluna) {
    return Field(&r, r.columnIndex(coluna), linha).asMoney().format(",0.00");
}

} // namespace

// Each item takes one column, or two when hours are printed, and the worker's name gets whatever
// width remains.
Tffrtver::Tffrtver(const QStringList& titulos, bool horas, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao),
      colunas_(int(titulos.size()) * (horas ? 2 : 1)) {
    caption = horas ? "  VERBAS SELECIONADAS (HORAS)" : "  VERBAS SELECIONADAS";
    const qreal w = page.contentWidth();
    const int n = int(titulos.size());
    // Columns narrow as items are added: two take 360 units, three take 432, five take 500. Three
    // items with hours make six columns of 90, or 540.
    const qreal largura = horas ? 90 : n <= 2 ? 180 : n <= 4 ? 144 : 100;
    const qreal nome = w - colunas_ * largura;
    const QFont fonte = reportFont("Arial", 9);
    const QFont negrito = reportFont("Arial", 9, true);
    columnHeader.height = horas ? 30 : 16;
    const qreal y = horas ? 15 : 0;
    columnHeader.label(QRectF(0, y, nome, 14), "FUNCIONÁRIO").withFont(negrito);
    for (int i = 0; i < n; ++i) {
        if (horas) {
            // Each item spans two columns, so the second one starts at nome + 180, with its hours
            // there and its value at nome + 270. The 4 units taken off each width leave a gap
            // between neighbours.
            const qreal x = nome + 2 * i * largura;
            columnHeader.label(QRectF(x, 0, 2 * largura - 4, 14), titulos[i].left(30))
                .withFont(negrito)
                .clipped();
            columnHeader.label(QRectF(x, y, largura - 4, 14), "Horas")
                .withFont(negrito)
                .aligned(Qt::AlignRight | Qt::AlignVCenter);
            columnHeader.label(QRectF(x + largura, y, largura - 4, 14), "Valor")
                .withFont(negrito)
                .aligned(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            columnHeader.label(QRectF(nome + i * largura, y, largura - 4, 14), titulos[i])
                .withFont(negrito)
                .clipped();
        }
    }
    columnHeader.line(QLineF(0, columnHeader.height - 1, w, columnHeader.height - 1));
    data.detail.height = 14;
    data.detail.field(QRectF(0, 0, nome, 13), "FUN_NOM").withFont(fonte).clipped();
    // Uses the same step as the titles, so with hours V0 and V1 fall under the first item's pair,
    // V2 and V3 under the second's.
    for (int k = 0; k < colunas_; ++k)
        data.detail.field(QRectF(nome + k * largura, 0, largura - 4, 13), QString("V%1").arg(k))
            .withFont(fonte)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
}

// linhas must be filled before printing. Each of its rows carries the name followed by colunas_
// texts, in the order of the names built here.
void Tffrtver::beforePrint() {
    Tffortes::beforePrint();
    QStringList colunas = {"FUN_NOM"};
    for (int k = 0; k < colunas_; ++k)
        colunas << QString("V%1").arg(k);
    auto t = std::make_shared<TableSource>(colunas);
    for (const QStringList& l : linhas)
        t->addRow(l);
    setSource(t);
}

std::unique_ptr<Tffrtver> relatoriodeverbas(const ListasDasVerbas& l, bool horas, Connection* conexao) {
    const QList<VerbaEscolhida>& v = l.verbas;
    // The same limit of three that conferirimpressaodehoras enforces, so a caller that checks
    // first loses no item.
    const int n = horas ? std::min(3, int(v.size())) : int(v.size());
    QStringList titulos;
    for (int i = 0; i < n; ++i)
        titulos << capitalizar(v[i].nome).toUpper().trimmed();
    auto r = std::make_unique<Tffrtver>(titulos, horas, conexao);
    r->nomedorelatorio = titulodasverbas(
        v, l.centro.isOpen() && !l.centro.isEmpty() ? l.centro.field("pccnom").asString() : QString());
    const Dataset& d = l.relatorio;
    for (int i = 0; d.isOpen() && i < d.recordCount(); ++i) {
        QStringList linha = {Field(&d, d.columnIndex("FUN_NOM"), i).asString().trimmed()};
        for (int k = 0; k < n; ++k) {
            // Hours go before the value to match the header. Two items give name, hours 1, value
            // 1, hours 2, value 2.
            if (horas) linha << valordalinha(d, i, QString("CAL_HRS%1").arg(k + 1));
            linha << valordalinha(d, i, QString("CAL_VAL%1").arg(k + 1));
        }
        r->linhas << linha;
    }
    return r;
}

// Row 0 holds the titles, so dataset row i is written at i + 1. Columns 0 and 1 are the name and
// the CPF, which puts item k in column k + 2.
void gravarplanilhadeverbas(const ListasDasVerbas& l, const QString& caminho) {
    const Dataset& d = l.relatorio;
    writeWorkbook(caminho, [&](lxw_workbook* livro) {
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        lxw_format* valor = workbook_add_format(livro);
        format_set_num_format(valor, "#,##0.00");
        worksheet_write_string(folha, 0, 0, "Funcionário", nullptr);
        worksheet_write_string(folha, 0, 1, "Cpf", nullptr);
        for (int k = 0; k < l.verbas.size(); ++k)
            worksheet_write_string(folha, 0, lxw_col_t(k + 2),
                                   capitalizar(l.verbas[k].nome).toUtf8().constData(), nullptr);
        for (int i = 0; d.isOpen() && i < d.recordCount(); ++i) {
            const lxw_row_t r = lxw_row_t(i + 1);
            worksheet_write_string(
                folha, r, 0, Field(&d, d.columnIndex("FUN_NOM"), i).asString().trimmed().toUtf8().constData(),
                nullptr);
            worksheet_write_string(
                folha, r, 1, Field(&d, d.columnIndex("FUN_CPF"), i).asString().trimmed().toUtf8().constData(),
                nullptr);
            for (int k = 0; k < l.verbas.size(); ++k) {
                // The cell format changes only what is displayed, so the amount itself is rounded
                // to cents first: 10.005 is stored as 10.01.
                const Money m = Field(&d, d.columnIndex(QString("CAL_VAL%1").arg(k + 1)), i)
                                    .asMoney()
                                    .rounded(2, Rounding::HalfUp);
                worksheet_write_number(folha, r, lxw_col_t(k + 2), numerodacelula(m),
                                       valor);
            }
        }
        worksheet_set_column(folha, 0, 0, 40, nullptr);
        worksheet_set_column(folha, 1, 1, 14, nullptr);
    });
}
