/*
 * Reads and prints the financial record: it lists the workers who match the options, has the
 * database build a worker's rows when they are first needed, and lays them out month by month.
 * ListasDaFicha carries the state: abrirfuncionarios opens the workers by opcoes, abrirficha
 * follows the current one, and fechar drops the rows built. Built rows are reused without
 * comparing options, so fechar must run before opcoes changes. Tffrtfin walks the same lists, so
 * printing shares and moves the current row of funcionarios.
 */
#include "reports/financial/financial_record.h"

#include "frame/data/write_transaction.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "reports/financial/casual_vacation.h"
#include "reports/termination/termination_form_report.h"

Refusals conferirperiododaficha(const QDate& inicio, const QDate& fim) {
    // A count of 12 still passes and 13 is refused, which keeps the period within the 13 value
    // columns of grid and report, one of them being the total.
    const int n = mesesdoperiodo(inicio, fim);
    if (n <= 0) return {Refusal{"Informe o Período Corretamente", "mesinicial"}};
    if (n > 12) return {Refusal{"Quantidade Máxima de 12 Meses Para o Relatório", "mesinicial"}};
    return {};
}

QDate mesfinalproposto(const QDate& inicio, const QDate& competencia) {
    // Starting at 03/2025, eleven months on is 02/2026; with the competence at 10/2025 that lies
    // ahead, so 10/2025 is returned. Starting at 01/2024, the proposal of 12/2024 stands.
    const QDate proposto = primeirodiadomes(inicio).addMonths(11);
    return proposto > competencia ? primeirodiadomes(competencia) : proposto;
}

QList<GridColumn> colunasdaficha(const QDate& inicio, const QDate& fim) {
    QList<GridColumn> c = {{"CAL_PRO", "CÓD", 45}, {"CAL_NOM", "DESCRIÇÃO", 220}};
    const QStringList titulos = titulosdosmeses(inicio, fim);
    const QStringList campos = colunasdosmeses(inicio);
    for (int i = 0; i < titulos.size(); ++i)
        c.append({campos[i], titulos[i], 80});
    c.append({"CAL_TOT", "Total", 90});
    // The report reads 13 columns after the first two, so short periods are padded: three months
    // give 2 + 3 + 1 = 6 columns and nine blank ones follow, while twelve months give 15 and need
    // none.
    while (c.size() < 2 + 13)
        c.append({QString(), QString(), 40});
    return c;
}

bool temverbasdaficha(Connection& conexao, int usuario) {
    Dataset q(conexao);
    q.setSql("select first 1 codigo from pff where codigo=:cod");
    q.setParam("cod", usuario);
    q.open();
    return !q.isEmpty();
}

void incluirverbadaficha(Connection& conexao, int empresa, int usuario, int procod, const QString& pronom) {
    Dataset q(conexao);
    // A user has one row per item, whatever the establishment: adding the item again, even from
    // another one, rewrites empcod and pronom in that row instead of creating a second.
    q.setSql("update or insert into pff (empcod, codigo, procod, pronom) values (:emp, :cod, :pro, :nom) "
             "matching (codigo, procod) ");
    q.setParam("emp", empresa);
    q.setParam("cod", usuario);
    q.setParam("pro", procod);
    q.setParam("nom", pronom);
    q.exec();
}

void retirarverbadaficha(Connection& conexao, int usuario, int procod) {
    if (procod <= 0) return;
    Dataset q(conexao);
    q.setSql("delete from pff where codigo=:cod and procod=:pro");
    q.setParam("cod", usuario);
    q.setParam("pro", procod);
    q.exec();
}

void limparverbasdaficha(Connection& conexao, int usuario) {
    Dataset q(conexao);
    q.setSql("delete from pff where codigo=:cod");
    q.setParam("cod", usuario);
    q.exec();
}

ListasDaFicha::ListasDaFicha(Connection& conexao)
    : funcionarios(conexao), ficha(conexao), conexao_(conexao) {}

void ListasDaFicha::abrirfuncionarios() {
    const OpcoesDaFicha& o = opcoes;
    funcionarios.setSql("select funemp, funcod, funnom, funadm, resafa, funmat, funcao, funcpf, centro, ");
    funcionarios.sql()
        .add("case when funcon=99 and funftr=1 then 'TRANSFERIDO' else ncausa end as ncausa ")
        .add("from fun ");
    const QString condicao = o.condicao == 1 ? " and funcon<83 " : o.condicao == 2 ? " and funcon>=83 " : "";
    // The :emp parameter exists only in the first form of the where, which is why it is set below
    // under the same test.
    if (o.opcao == 1)
        funcionarios.sql().add("where funemp=:emp and ativo=1 " + condicao).add("and funadm<=:adm ");
    else
        funcionarios.sql().add("where funadm<=:adm and ativo=1 " + condicao);
    // Together with the admission limit this keeps whoever was employed at some time in the
    // period. For 03/2025 to 05/2025, an admission on 31/05/2025 or a dismissal on 01/03/2025 is
    // in, and a dismissal on 28/02/2025 is out.
    funcionarios.sql()
        .add("and funtfu=:tfu ")
        .add("and ((resafa is null) or (resafa>=:dem)) order by funnom, funadm ");
    if (o.opcao == 1) funcionarios.setParam("emp", o.empresa);
    funcionarios.setParam("adm", ultimodiadomes(o.fim));
    funcionarios.setParam("tfu", o.selecao);
    funcionarios.setParam("dem", primeirodiadomes(o.inicio));
    funcionarios.open();
}

void ListasDaFicha::abrirficha() {
    ficha.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    // Taken from the worker's row and not from opcoes, since a list of every establishment mixes
    // them.
    const int emp = int(funcionarios.field("funemp").asInteger());
    const int cod = int(funcionarios.field("funcod").asInteger());
    ficha.setSql("select * from fichaf where emp_cod=:emp and fun_cod=:cod order by cal_pro");
    ficha.setParam("emp", emp);
    ficha.setParam("cod", cod);
    ficha.open();
    // Rows already in fichaf are shown as they are, so a worker's record is not rebuilt until
    // fechar empties the table. If the procedure produces no row, each later visit runs it again.
    if (ficha.isEmpty()) {
        runWrite(conexao_, [&] {
            Dataset p(conexao_);
            p.setSql("execute procedure sp_fichafinanceira (:emp, :cod, :tfu, :ini, :fin, :base, :prv, :adm, "
                     ":dem, "
                     ":pro, :con, :clc, :hrs, :tff, :opc)");
            p.setParam("emp", emp);
            p.setParam("cod", cod);
            p.setParam("tfu", opcoes.selecao);
            p.setParam("ini", primeirodiadomes(opcoes.inicio));
            p.setParam("fin", primeirodiadomes(opcoes.fim));
            p.setParam("base", opcoes.bases);
            p.setParam("prv", emp);
            p.setParam("adm", ultimodiadomes(opcoes.fim));
            p.setParam("dem", primeirodiadomes(opcoes.inicio));
            p.setParam("pro", opcoes.verbas);
            p.setParam("con", opcoes.condicao);
            p.setParam("clc", opcoes.calculo);
            p.setParam("hrs", opcoes.quantidades);
            p.setParam("tff", opcoes.verbas != 0 ? opcoes.usuario : 0);
            p.setParam("opc", opcoes.opcao);
            p.exec();
        });
        ficha.open();
    }
    for (const char* c : {"CAL_JAN", "CAL_FEV", "CAL_MAR", "CAL_ABR", "CAL_MAI", "CAL_JUN", "CAL_JUL",
                          "CAL_AGO", "CAL_SET", "CAL_OUT", "CAL_NOV", "CAL_DEZ", "CAL_TOT"})
        ficha.setDisplayFormat(c, ",0.00");
    // Item 12 shows as 0012; codes longer than four digits are not cut.
    ficha.setDisplayText("CAL_PRO",
                         [](const Field& f) { return QString("%1").arg(f.asInteger(), 4, 10, QChar('0')); });
}

void ListasDaFicha::fechar() {
    ficha.close();
    // Noted before closing, because the delete runs only if the workers were open. The form calls
    // this whenever an option field gets the focus, and without the test each of those moves would
    // start a write.
    const bool aberta = funcionarios.isOpen();
    funcionarios.close();
    if (!aberta) return;
    // Only this connection's rows: fichaf is kept per connection.
    runWrite(conexao_, [&] {
        Dataset d(conexao_);
        d.setSql("delete from fichaf ");
        d.exec();
    });
}

Tffrtfin::Tffrtfin(ListasDaFicha& listas, const QList<GridColumn>& colunas, bool todos, bool saltar,
                   bool paisagem, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), listas_(listas),
      colunas_(colunas), todos_(todos) {
    caption = "  IMPRESSÃO FICHA FINANCEIRA";
    nomedorelatorio = "RELATÓRIO FICHA FINANCEIRA";
    page.landscape = paisagem;
    montarcabecalho();
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 8);
    const QFont negrito = reportFont("Arial", 9, true);
    ReportGroup& g = data.addGroup("FUNCOD");
    g.newPage = saltar;
    g.header.height = 34;
    g.header.field(QRectF(0, 2, 60, 14), "FUNMAT").withFont(negrito);
    g.header.field(QRectF(62, 2, w * 0.45, 14), "FUNNOM").withFont(negrito);
    g.header.field(QRectF(w * 0.5, 2, w * 0.2, 14), "CPF").withFont(negrito);
    g.header.field(QRectF(w * 0.7, 2, w * 0.3, 14), "CENTRO").withFont(negrito);
    const qreal descricao = w * (paisagem ? 0.2 : 0.16);
    // The 13 value columns share what the description leaves: on a width of 1000, portrait gives
    // 160 to the description and 840 / 13, about 64.6, to each column; landscape gives 200 and
    // about 61.5.
    const qreal largura = (w - descricao) / 13;
    g.header.label(QRectF(0, 19, descricao, 13), "DESCRIÇÃO").withFont(fonte);
    for (int i = 0; i < 13; ++i) {
        g.header.field(QRectF(descricao + i * largura, 19, largura - 2, 13), QString("T%1").arg(i))
            .withFont(fonte)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        g.header.line(QLineF(descricao + i * largura, 18, descricao + i * largura, 34), 0.5);
    }
    g.header.line(QLineF(0, 33, w, 33), 0.5);
    data.detail.height = 13;
    data.detail.field(QRectF(0, 0, descricao, 12), "DESCRICAO").withFont(fonte).clipped();
    for (int i = 0; i < 13; ++i) {
        data.detail.field(QRectF(descricao + i * largura, 0, largura - 2, 12), QString("V%1").arg(i))
            .withFont(fonte)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        data.detail.line(QLineF(descricao + i * largura, 0, descricao + i * largura, 13), 0.5);
    }
}

void Tffrtfin::beforePrint() {
    Tffortes::beforePrint();
    // The order must match linha below: six worker and item values, 13 titles and 13 amounts, 32
    // in all.
    QStringList colunas = {"FUNCOD", "FUNMAT", "FUNNOM", "CPF", "CENTRO", "DESCRICAO"};
    for (int i = 0; i < 13; ++i)
        colunas << QString("T%1").arg(i);
    for (int i = 0; i < 13; ++i)
        colunas << QString("V%1").arg(i);
    auto t = std::make_shared<TableSource>(colunas);
    Dataset& f = listas_.funcionarios;
    const int atual = f.row();
    // Adds the rows of the worker that f stands on. A worker whose record is empty adds none and
    // so gets no band in the report.
    const auto trabalhador = [&] {
        listas_.abrirficha();
        const Dataset& d = listas_.ficha;
        if (!d.isOpen()) return;
        const QString cpf = f.field("funcpf").asString().trimmed();
        for (int i = 0; i < d.recordCount(); ++i) {
            QStringList linha = {f.field("funcod").asString(),
                                 f.field("funmat").asString().trimmed(),
                                 f.field("funnom").asString().trimmed(),
                                 cpf.isEmpty() ? QString() : "Cpf: " + cpfformatado(cpf),
                                 f.field("centro").asString().trimmed(),
                                 Field(&d, d.columnIndex("cal_nom"), i).asString().trimmed()};
            // The month titles repeat on each row because the group header takes them from the
            // data, as T0 to T12.
            for (int k = 0; k < 13; ++k)
                linha << colunas_.value(2 + k).caption;
            for (int k = 0; k < 13; ++k) {
                // A padding column has no field name and gives an empty text instead of a zero
                // amount.
                const QString campo = colunas_.value(2 + k).field;
                linha << (campo.isEmpty() ? QString()
                                          : Field(&d, d.columnIndex(campo), i).asMoney().format(",0.00"));
            }
            t->addRow(linha);
        }
    };
    if (todos_) {
        for (int i = 0; f.isOpen() && i < f.recordCount(); ++i) {
            f.setRow(i);
            trabalhador();
        }
        // The loop moved the shared current row, so it is put back and the record reopened for
        // that worker, leaving the form's two grids in step.
        if (atual >= 0) f.setRow(atual);
        listas_.abrirficha();
    } else {
        trabalhador();
    }
    setSource(t);
}
