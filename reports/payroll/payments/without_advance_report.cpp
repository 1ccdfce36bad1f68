/*
 * Reports the workers who have a monthly calculation in the current month but no fortnightly
 * advance. The query result is turned into rows of ready text, the layout keeps those rows, and
 * beforePrint feeds them to the report as a table. imprimirsemquinzenal ties the steps together
 * for the current establishment and ends the database read on success and on a database error
 * alike.
 */
#include "reports/payroll/payments/without_advance_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

namespace {
// addRow in beforePrint fills the values by position, so both lists must keep the same order.
const QStringList colunas = {"EMPNOM", "FUNTFU", "FUNNOM", "SITUACAO", "ADMISSAO"};
}

// funtfu is the position in the list, so 6 gives "ESTAGIÁRIOS"; a number outside 0 to 8 gives an
// empty text.
QString tipodetrabalhadorsemadiantamento(int funtfu) {
    static const QStringList tipos = {"FUNCIONÁRIO", "DIRETORES",       "DOMÉSTICOS",  "AVULSOS",       "AUTONOMOS",
                                      "TRANSPORTADORES", "ESTAGIÁRIOS", "PROFESSORES", "SERV. PÚBLICOS"};
    return tipos.value(funtfu);
}

QList<SemAdiantamento> funcionariossemadiantamento(Connection& conexao, int empresa, const QDate& mes) {
    Dataset q(conexao);
    // Both subqueries look at the same worker and month: a calculation with calesp 1 must exist
    // and one with calesp 2 must not, so a worker with both is left out. Testing by exists keeps
    // one row per worker however many items he has.
    q.setSql("select f.funnom, f.funtfu, f.funadm from fun f "
             "where f.funemp=:emp and f.funmac=:mac and f.funadt=1 and f.ativo=1 "
             "and funcon<=82 and funsfe=0 "
             "and (exists (select first 1 c.calpro from cal c where c.calemp=f.funemp and "
             "c.calcod=f.funcod and c.calmac=:mac and c.calesp=1)) "
             "and (not exists (select first 1 c.calpro from cal c where c.calemp=f.funemp "
             "and c.calcod=f.funcod and c.calmac=:mac and c.calesp=2)) "
             "order by f.funnom ");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.open();
    QList<SemAdiantamento> linhas;
    // The date becomes text here; a worker without a valid admission date gets an empty one.
    for (q.first(); !q.eof(); q.next())
        linhas.append({q.field("funnom").asString(), tipodetrabalhadorsemadiantamento(int(q.field("funtfu").asInteger())),
                       "SEM ADIANTAMENTO", q.field("funadm").asDate().toString("dd/MM/yyyy")});
    return linhas;
}

Tfrelfsq::Tfrelfsq(QList<SemAdiantamento> linhas, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), linhas_(std::move(linhas)) {
    caption = "  FUNCIONÁRIOS SEM ADIANTAMENTO QUINZENAL CALCULADO";
    nomedorelatorio = "FUNCIONÁRIOS SEM ADTO. QUINZENAL CALCULADO";
    const QFont fonte = reportFont("Arial", 10);
    const QFont negrito = reportFont("Arial", 10, true);
    // Titles and fields pair up by their x positions, 0 for the name and 420 for the admission, so
    // a column has to be moved in both bands. Only these two of the five table columns are placed.
    columnHeader.height = 18;
    columnHeader.label(QRectF(0, 1, 400, 15), "Nome").withFont(negrito);
    columnHeader.label(QRectF(420, 1, 100, 15), "Admissão").withFont(negrito);
    columnHeader.line(QLineF(0, 17, page.contentWidth(), 17));
    data.detail.height = 15;
    data.detail.field(QRectF(0, 0, 400, 14), "FUNNOM").withFont(fonte);
    data.detail.field(QRectF(420, 0, 100, 14), "ADMISSAO").withFont(fonte);
}

// Turns the kept rows into the table the detail band reads by column name, repeating the
// establishment's name in each row.
void Tfrelfsq::beforePrint() {
    Tffortes::beforePrint();
    auto tabela = std::make_shared<TableSource>(colunas);
    for (const SemAdiantamento& l : linhas_)
        tabela->addRow({empresas.empnom, l.funtfu, l.funnom, l.situacao, l.admissao});
    setSource(tabela);
}

void imprimirsemquinzenal(QWidget* dono) {
    const ValoresAtuais& v = atual();
    try {
        Tfrelfsq layout(funcionariossemadiantamento(dm->zco, v.empresaatual, v.competenciaatual), &dm->zco);
        layout.mesextenso = mesdacompetencia(v.competenciaatual);
        previewReport(layout, dono);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "urelfsq", dono);
    }
}
