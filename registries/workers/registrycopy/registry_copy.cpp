/*
 * Replaces chosen registries of one establishment with those of another, and copies accounting
 * export accounts between cost centres, all through SQL on the caller's connection. The table in
 * cadastroscopiaveis() drives the registry copy: verificarfuncionario() reads its flags to decide
 * whether the destination must be without active workers, sqlorigens(), sqldestinos() and
 * verificarcopiadecadastros() apply that decision, and copiarcadastros() walks the table in order.
 * Rows of the destination are deleted before the origin's are inserted, so both steps have to
 * share one write transaction; otherwise a failed insert would leave the destination emptied.
 */
#include "registries/workers/registrycopy/registry_copy.h"

#include "frame/data/dataset.h"
#include "registries/workers/registrycopy/table_copy.h"

namespace {

// Runs one statement on a Dataset of its own. Each map key is bound as the parameter of that name,
// so the keys have to match the :names in the SQL.
void executar(Connection& conexao, const QString& sql, const QVariantMap& parametros) {
    Dataset q(conexao);
    q.setSql(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.setParam(it.key(), it.value());
    q.exec();
}

// "insert into <t> (<chave>, <colunas>) select :emp, <colunas> from <t> where <chave>=:cod".
void copiarcolunas(Connection& conexao, const QString& tabela, const QString& chave, const QString& colunas,
                   int destino, int origem) {
    // The key column must not be repeated in colunas: it is the one column that gets the
    // destination's code, while the listed ones are copied as they are. With tabela "niv" and
    // chave "nivemp", rows where nivemp=:cod are inserted again with nivemp=:emp. A column of the
    // table left out of colunas is not carried over.
    executar(conexao,
             "insert into " + tabela + " (" + chave + ", " + colunas + ") select :emp, " + colunas + " from " + tabela +
                 " where " + chave + "=:cod ",
             {{"emp", destino}, {"cod", origem}});
}

// The seniority tables share one shape under their prefix.
void copiaradicional(Connection& conexao, const QString& p, int destino, int origem) {
    // With p "anu" this deletes from anu where anuemp=:emp. It runs before the insert, so the
    // origin's rows do not join the old ones.
    executar(conexao, "delete from " + p + " where " + p + "emp=:emp ", {{"emp", destino}});
    // A single arg() replaces each %1, so "anu" gives anufai, anumac, anuini and so on.
    copiarcolunas(conexao, p, p + "emp",
                  QString("%1fai, %1mac, %1ini, %1lim, %1qtd, %1per, %1val, %1des").arg(p), destino, origem);
}

} // namespace

// Built on the first call and then shared by reference. The order of the entries is the order of
// the copy and of the check boxes on the form, and caixa is the object name by which a refusal
// finds its box. An entry added here also needs its case in copiarcadastros(), or ticking it
// copies nothing.
const QList<CadastroCopiavel>& cadastroscopiaveis() {
    static const QList<CadastroCopiavel> lista = {
        {CadastroCopiado::Anuenios, "vanu", "Anuênios", false},
        {CadastroCopiado::Bancos, "vban", "Bancos e Agências", true},
        {CadastroCopiado::Bienios, "vbie", "Biênios", false},
        {CadastroCopiado::Cargos, "vcar", "Cargos", true},
        {CadastroCopiado::Transporte, "vetr", "Empresas de Transporte", true},
        {CadastroCopiado::Contabil, "vexp", "Exportação Contábil", false},
        {CadastroCopiado::Materiais, "vmat", "Materiais e Uniformes", true},
        {CadastroCopiado::Quinquenios, "vqui", "Quinquênios", false},
        {CadastroCopiado::Sindicatos, "vsin", "Sindicatos", true},
        {CadastroCopiado::Trienios, "vtri", "Triênios", false},
        {CadastroCopiado::Turnos, "vtur", "Turnos de Trabalho", true},
        {CadastroCopiado::Salarios, "vniv", "Tabela de Salários", true},
    };
    return lista;
}

// One flagged registry is enough to demand a destination without workers: Anuenios with Trienios
// gives false, and adding Cargos to them gives true.
bool verificarfuncionario(const QList<CadastroCopiado>& marcados) {
    if (marcados.isEmpty()) return true;
    for (const CadastroCopiavel& c : cadastroscopiaveis())
        if (c.exigedestinosemfuncionarios && marcados.contains(c.cadastro)) return true;
    return false;
}

// Both variants keep to empreg>0 and empafp=1. With verificar, an establishment whose workers all
// have ativo other than 1 is not offered as an origin.
QString sqlorigens(bool verificar) {
    if (verificar)
        return "select e.empreg, e.empcod, e.empnom, e.empsin, e.empnsp from emp e "
               "where e.empreg>0 and e.empafp=1 and exists (select first 1 f.funcod from fun f where "
               "f.funemp=e.empcod and f.ativo=1) "
               "order by e.empnom ";
    return "select e.empreg, e.empcod, e.empnom, e.empsin, e.empnsp from emp e where e.empreg>0 and e.empafp=1 "
           "order by e.empnom ";
}

// With verificar the condition is the reverse of the one in sqlorigens(), so no establishment is
// in both lists. Without it both lists hold the same establishments, and the same one can be
// selected on each side.
QString sqldestinos(bool verificar) {
    if (verificar)
        return "select e.empreg, e.empcod, e.empnom from emp e where e.empreg>0 and e.empafp=1 and not exists "
               "(select first 1 f.funcod from fun f where f.funemp=e.empcod and f.ativo=1) order by e.empnom ";
    return "select e.empreg, e.empcod, e.empnom from emp e where e.empreg>0 and e.empafp=1 order by e.empnom ";
}

// The checks that need no database come first. The second value of each Refusal names the control
// to focus, and nullopt means the copy may go on.
std::optional<Refusal> verificarcopiadecadastros(Connection& conexao, const QList<CadastroCopiado>& marcados,
                                                 const EstabelecimentoDaCopia& origem,
                                                 const EstabelecimentoDaCopia& destino) {
    if (marcados.isEmpty()) return Refusal{"Selecione o Cadastro Para Importar", "vanu"};
    // Copying an establishment onto itself would delete the rows that are about to be read.
    if (origem.empcod == destino.empcod) return Refusal{"Selecione Empresas Diferentes.", "destino"};
    if (verificarfuncionario(marcados)) {
        Dataset q(conexao);
        // Asked again at the time of the copy, because a worker may have been registered after the
        // destination list was opened.
        q.setSql("select first 1 funcod from fun where funemp=:emp and ativo=1 ");
        q.setParam("emp", destino.empcod);
        q.open();
        if (!q.isEmpty()) return Refusal{kDestinoComFuncionarios, "destino"};
    }
    return std::nullopt;
}

QString perguntadacopia(const EstabelecimentoDaCopia& origem, const EstabelecimentoDaCopia& destino) {
    return "Todos os Cadastros Selecionados, Serão Apagados da Empresa \r" + destino.nome + " Para Nova Inserção." +
           "\r" + "\r" + "Confirma Importar Cadastro da Empresa " + "\r" + origem.nome + "\r" + "Para a Empresa " +
           destino.nome + " ?";
}

// The loop goes through the table and not through marcados, so the order of the copy does not
// depend on the caller and a registry listed twice is copied once.
void copiarcadastros(Connection& conexao, const QList<CadastroCopiado>& marcados,
                     const EstabelecimentoDaCopia& origem, const EstabelecimentoDaCopia& destino,
                     const QDate& competencia) {
    const int emp = destino.empcod, cod = origem.empcod;
    // Positions and shifts are keyed by employer. If establishments 10 and 11 both have empreg 5,
    // deleting the destination's positions with empreg=5 would delete the origin's too, so those
    // two cases are skipped.
    const bool mesmoempregador = origem.empreg == destino.empreg;
    const auto origemdestino = [&](Dataset& q) {
        q.setParam("emp", emp);
        q.setParam("cod", cod);
    };
    for (const CadastroCopiavel& c : cadastroscopiaveis()) {
        if (!marcados.contains(c.cadastro)) continue;
        switch (c.cadastro) {
        case CadastroCopiado::Anuenios: copiaradicional(conexao, "anu", emp, cod); break;
        case CadastroCopiado::Bienios: copiaradicional(conexao, "bie", emp, cod); break;
        case CadastroCopiado::Trienios: copiaradicional(conexao, "tri", emp, cod); break;
        case CadastroCopiado::Quinquenios: copiaradicional(conexao, "qui", emp, cod); break;
        case CadastroCopiado::Bancos:
            executar(conexao, "delete from ban where banemp=:emp ", {{"emp", emp}});
            // The arguments are the column to replace, the expression that replaces it and the
            // filter of the origin's rows; the lambda binds both :emp and :cod.
            copiarlinhas(conexao, "ban", {"BANEMP"}, ":emp", "banemp=:cod ", origemdestino);
            // The accounts the destination already has stay as they are.
            copiarlinhas(conexao, "cco", {"CCOEMP"}, ":emp",
                         "ccoemp=:cod and not exists (select 1 from cco c2 where c2.ccoemp=:emp and "
                         "c2.ccocod=cco.ccocod and c2.banc_c=cco.banc_c) ",
                         origemdestino);
            break;
        case CadastroCopiado::Cargos:
            // Leaves only the switch; the loop goes on to the next registry.
            if (mesmoempregador) break;
            executar(conexao, "delete from car where empreg=:emp ", {{"emp", destino.empreg}});
            // Here :emp and :cod are employers, not establishments, so origemdestino cannot be
            // used.
            copiarlinhas(conexao, "car", {"EMPREG"}, ":emp", "empreg=:cod ", [&](Dataset& q) {
                q.setParam("emp", destino.empreg);
                q.setParam("cod", origem.empreg);
            });
            break;
        case CadastroCopiado::Transporte:
            executar(conexao, "delete from etr where etremp=:emp ", {{"emp", emp}});
            copiarcolunas(conexao, "etr", "etremp", "etrcod, etrlin, etrmac, etrnom, etriti, etrtre, etrcre, etrvpa",
                          emp, cod);
            break;
        case CadastroCopiado::Contabil:
            // The export has two tables, the layout in lco and the accounts in lcp, and both are
            // replaced together.
            executar(conexao, "delete from lco where lcoemp=:emp ", {{"emp", emp}});
            executar(conexao, "delete from lcp where lcpemp=:emp ", {{"emp", emp}});
            copiarcolunas(conexao, "lco", "lcoemp",
                          "lcoseq, lcoopc, lcotip, lconiv, lcoarq, lcodsc, lcopin, lcotam, lcopfi, lcopre, lcopde, "
                          "lcodel, lcosep, lcoagr, lcoctv, lcodta, lcovin, lcovfi",
                          emp, cod);
            copiarcolunas(conexao, "lcp", "lcpemp",
                          "lcptip, lcppcc, lcpcta, procod, pronom, proccr, procde, prohpc, prodhc, prohpd, prodhd, "
                          "proccc, proccd, protcr, protde",
                          emp, cod);
            break;
        case CadastroCopiado::Materiais:
            executar(conexao, "delete from mat where matemp=:emp ", {{"emp", emp}});
            copiarcolunas(conexao, "mat", "matemp",
                          "matcod, matcad, matmac, matnom, matnca, matesp, matnum, matmod, matref, matqtd, matuni, "
                          "matcam",
                          emp, cod);
            break;
        case CadastroCopiado::Sindicatos: {
            executar(conexao, "delete from sin where sinemp=:emp ", {{"emp", emp}});
            copiarlinhas(conexao, "sin", {"SINEMP"}, ":emp", "sinemp=:cod ", origemdestino);
            // Only the destination's row in emp changes; the subselects read the origin's. By now
            // the destination has its own copy of the sin rows.
            executar(conexao,
                     "update emp set empsin=(select o.empsin from emp o where o.empcod=:cod), "
                     "empnsp=(select o.empnsp from emp o where o.empcod=:cod) where empcod=:emp ",
                     {{"emp", emp}, {"cod", cod}});
            break;
        }
        case CadastroCopiado::Turnos:
            if (mesmoempregador) break;
            // Limited to the competence given: shifts the destination has in other competences
            // stay.
            executar(conexao, "delete from tur where empreg=:emp and turmac=:mac ",
                     {{"emp", destino.empreg}, {"mac", competencia}});
            executar(conexao, "delete from tme where empreg=:emp ", {{"emp", destino.empreg}});
            // Two columns are replaced, and the expressions pair with them by position: EMPREG
            // gets :emp and TURMAC gets :mac.
            copiarlinhas(conexao, "tur", {"EMPREG", "TURMAC"}, ":emp, :mac", "empreg=:cod and turmac=:mac ",
                         [&](Dataset& q) {
                             q.setParam("emp", destino.empreg);
                             q.setParam("cod", origem.empreg);
                             q.setParam("mac", competencia);
                         });
            break;
        case CadastroCopiado::Salarios:
            executar(conexao, "delete from niv where nivemp=:emp ", {{"emp", emp}});
            // No filter on the competence, unlike the shifts: nivmac is copied with the row, so
            // the salary tables of all the origin's competences come over.
            copiarcolunas(conexao, "niv", "nivemp", "nivcod, tabcod, nivmac, nivdes, tabdes, tabsal", emp, cod);
            break;
        }
    }
}

// If the row with lcoseq 0 has lconiv 2 and niveiscentro is 4, the result is 2; without that row
// it is 4.
int niveldaexportacao(Connection& conexao, int estabelecimento, int niveiscentro) {
    Dataset q(conexao);
    q.setSql("select lconiv from lco where lcoemp=:emp and lcoseq=0 ");
    q.setParam("emp", estabelecimento);
    q.open();
    return q.isEmpty() ? niveiscentro : int(q.field("lconiv").asInteger());
}

// The exists test lists a centre once however many accounts it has, where a join would repeat it
// for each account.
QString sqlcentrosdeorigem() {
    return "select pcc.pcccod, pcc.pccnom from pcc where pcc.pccemp=:pcc and "
           "pcc.pccniv=:niv and exists (select first 1 lcp.lcpemp "
           "from lcp where lcp.lcpemp=:emp and lcp.lcptip=1 and lcp.lcppcc=pcc.pcccod) "
           "order by pcc.pccnom ";
}

// Also brings pcccta, which the form passes on as the account of the copied rows.
QString sqlcentrosdedestino() {
    return "select pcc.pcccod, pcc.pccnom, pcc.pcccta from pcc where pcc.pccemp=:pcc and "
           "pcc.pccniv=:niv order by pcc.pccnom ";
}

// The two centres must differ: the delete runs first, so with equal codes there would be nothing
// left to copy. Tfcoplcp::copiarClick() refuses that case beforehand.
void copiarcontasdocentro(Connection& conexao, int estabelecimento, int centroorigem, int centrodestino,
                          const QString& contadestino) {
    executar(conexao, "delete from lcp where lcpemp=:emp and lcppcc=:pcc ",
             {{"emp", estabelecimento}, {"pcc", centrodestino}});
    // Only the centre and its account are replaced. Copying centre 10 to 20 with account "1234"
    // gives each row of 10 a twin with lcppcc 20 and lcpcta "1234". Neither statement filters on
    // lcptip, so the rows of each type are replaced.
    executar(conexao,
             "insert into LCP (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, "
             "proccr, procde, prohpc, prodhc, prohpd, prodhd, proccc, proccd, "
             "protcr, protde) "
             "select lcpemp, lcptip, :pcc2, :cta2, procod, pronom, proccr, "
             "procde, prohpc, prodhc, prohpd, prodhd, proccc, proccd, protcr, "
             "protde from LCP where lcpemp=:emp and lcppcc=:pcc ",
             {{"emp", estabelecimento}, {"pcc", centroorigem}, {"pcc2", centrodestino}, {"cta2", contadestino}});
}
