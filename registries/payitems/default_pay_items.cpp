/*
 * Completes an employer's pay items from the template employer 0, then its calculation sequence,
 * then the establishment's accounting layout, all in one transaction. The order matters, because
 * the sequence is built from the items the first step has just inserted. What already exists is
 * left alone, except a layout with too few rows, which is replaced whole. A wait window covers the
 * work.
 */
#include "registries/payitems/default_pay_items.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/services/wait_window.h"

#include <QApplication>
#include <QLabel>

// The position in this list is what the block stores as lcoseq, from 0 for "DADOS PRINCIPAIS" to
// 22 for "CNPJ DA EMPRESA". Reordering the names changes the meaning of the numbers, and adding or
// removing one means changing the 23 that criarproventospadrao tests.
const QStringList& camposleiautecontabil() {
    static const QStringList campos = {"DADOS PRINCIPAIS",
                                       "CODIGO DA EMPRESA",
                                       "CODIGO C. DE CUSTOS",
                                       "DIA",
                                       "MES",
                                       "ANO",
                                       "CONTA DEBITO",
                                       "CONTA CREDITO",
                                       "VALOR",
                                       "CODIGO DA VERBA",
                                       "DESCRICAO DA VERBA",
                                       "CODIGO DO HISTORICO (DEBITO)",
                                       "DESCRICAO DO HISTORICO (DEBITO)",
                                       "CODIGO DO HISTORICO (CREDITO)",
                                       "DESCRICAO DO HISTORICO (CREDITO)",
                                       "CAMPO AUTO INCREMENTO",
                                       "CAMPO FIXO",
                                       "VALOR INICIAL",
                                       "VALOR FIXO",
                                       "INDICATIVO CREDITO/DEBITO (D/C)",
                                       "CENTRO DEBITO",
                                       "CENTRO CREDITO",
                                       "CNPJ DA EMPRESA"};
    return campos;
}

// Builds one insert per name inside a single Firebird block, so the whole layout goes in one
// execution. The names are written into the SQL between quotes, so none may contain an apostrophe.
QString sqlleiautecontabilpadrao() {
    QStringList linhas{"execute block (emp integer=:emp, cod varchar (10)=:cod) as ", "begin "};
    const QStringList& campos = camposleiautecontabil();
    for (int i = 0; i < campos.size(); ++i)
        linhas << QString(
                      "  insert into lco (lcoemp, lcoseq, lcocod, lcodsc) values (:emp, %1, :cod, '%2'); ")
                      .arg(i, 2)
                      .arg(campos[i]);
    linhas << "end ";
    return linhas.join('\n');
}

namespace {
// The wait window for the length of the routine, whatever way it ends.
struct Espera {
    Espera() {
        // The new window is not assigned here, so the pointer is tested again before it is used.
        if (!fsplash) new Tfsplash;
        if (fsplash) {
            fsplash->Label1->setText("Criando / Verificando Proventos e Descontos");
            fsplash->show();
        }
        // Lets the window paint before the database calls hold up the event loop.
        QApplication::processEvents();
    }
    ~Espera() { fecharespera(); }
};
} // namespace

// Walks the items that have a place (proscm above 0) but no row in scm, in order of place and
// code. A free place is kept; a taken one, or one from 9999 up, becomes the highest place below
// 9999 plus one. With 10, 20 and 9999 in use, an item asking for 15 gets 15, the next asking for
// 20 gets 21, and one asking for 9999 gets 22. Leaving 9999 out of the maximum keeps the new
// places from starting at 10000; with no place below it, numbering starts at 1.
QString sqlcompletarsequencia() {
    return "execute block (emp integer=:emp) as "
           "declare cod integer; declare nom varchar(30); declare seq integer; "
           "begin "
           "  for select p.procod, p.pronom, p.proscm from pro p "
           "      where p.empreg=:emp and p.proscm>0 and "
           "      not exists (select 1 from scm s where s.empreg=p.empreg and s.scmcod=p.procod) "
           "      order by p.proscm, p.procod into :cod, :nom, :seq do "
           "  begin "
           "    if (seq>=9999 or exists (select 1 from scm where empreg=:emp and scmseq=:seq)) then "
           "      select coalesce (max (scmseq), 0) + 1 from scm where empreg=:emp and scmseq<9999 into :seq; "
           "    insert into scm (empreg, scmseq, scmcod, scmnom) values (:emp, :seq, :cod, :nom); "
           "  end "
           "end ";
}

void criarproventospadrao(Connection& conexao, int empregador, int estabelecimento) {
    Espera espera;
    // Without an establishment nothing at all is done, not even the employer's pay items.
    if (estabelecimento <= 0) return;
    WriteTransaction t(conexao);
    Dataset copia(conexao);
    // The columns each copy takes from the template, listed once for the insert and its select.
    static const QStringList colunas = {
        "procod", "pronom", "propct", "proiap", "proidt", "proidr", "profgt", "profpp", "profdt", "profdr",
        "profdi", "profap", "proirf", "proird", "prordr", "proife", "proifi", "prosal", "prosfa", "prodsr",
        "prodsc", "prohat", "proper", "provtr", "probhe", "proban", "probin", "probcs", "procfd", "promsi",
        "propen", "provad", "proptl", "proanu", "probie", "protri", "proqui", "profat", "prorel", "proesp",
        "prorai", "procdc", "prodec", "profer", "propft", "prodig", "proval", "proscm", "codeso"};
    // The same list feeds the insert and the select, so the columns cannot fall out of step, but a
    // column missing from it is not copied. Template codes 1001 to 2000 and 3000 to 4000 stay
    // behind. The "not exists" test leaves the employer's own version of a code untouched and
    // makes a second run add nothing.
    copia.setSql("insert into pro (empreg, " + colunas.join(", ") + ") select :empreg, " + colunas.join(", ") +
                 " from pro p "
                 "where empreg=0 and ((procod>=   1 and procod<=1000) or "
                 "      (procod>=2001 and procod<=2999) or "
                 "      (procod>=4001 and procod<=9999)) "
                 "      and (not exists (select procod from pro a "
                 "      where a.empreg=:empreg and a.procod=p.procod)) "
                 "order by empreg, procod ");
    copia.setParam("empreg", empregador);
    copia.exec();

    // The calculation runs the employer's sequence, not its items: an item the sequence lacks takes the
    // template's place, or the next after the last when an item of the employer's own holds that place.
    Dataset sequencia(conexao);
    sequencia.setSql(sqlcompletarsequencia());
    sequencia.setParam("emp", empregador);
    sequencia.exec();

    Dataset leiaute(conexao);
    leiaute.setSql("select count (lcoemp) as qtde from lco where lcoemp=:cod ");
    leiaute.setParam("cod", estabelecimento);
    leiaute.open();
    // The count decides between all and nothing: with 22 rows the establishment's layout is
    // deleted and written anew, including anything changed in it, while with 23 or more it is not
    // touched. Deleting first keeps the old rows from standing beside the new ones.
    if (leiaute.field("qtde").asInteger() < 23) {
        Dataset apagar(conexao);
        apagar.setSql("delete from lco where lcoemp=:cod ");
        apagar.setParam("cod", estabelecimento);
        apagar.exec();
        Dataset bloco(conexao);
        bloco.setSql(sqlleiautecontabilpadrao());
        bloco.setParam("emp", estabelecimento);
        // The block declares cod as varchar, so the establishment's number goes in a second time
        // as text.
        bloco.setParam("cod", QString::number(estabelecimento));
        bloco.exec();
    }
    t.commit();
}

// dm must already exist: it is used here without a test.
void criarproventospadrao(int empregador, int estabelecimento) {
    criarproventospadrao(dm->zco, empregador, estabelecimento);
}
