// Every statement that the frame sends runs on a new database and returns the columns it reads. The
// statements are the code's own, taken from the functions that the frame calls.
#include "frame/app/current_establishment.h"
#include "frame/app/module_access.h"
#include "frame/app/second_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/app/startup_rules.h"
#include "frame/data/dataset.h"
#include "frame/pickers/establishment_choice.h"
#include "frame/tools/audit_viewer.h"
#include "frame/tools/worker_search.h"
#include "frame/users/user_rules.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// One case of the test: a statement's text, its parameters and the columns its result must have.
// The keys of params carry no colon, since the loop adds it when binding. An empty columns list
// means that the statement only has to prepare and execute, as with the inserts, updates and
// deletes.
struct Statement {
    QString sql;
    QVariantMap params;
    QStringList columns; // read by the program from the result
};

// First day of the competence month used throughout the list. abrirmes receives it as the month to
// open, and moveromes receives it as the previous month, so the two must agree.
const QDate mac(2024, 3, 1);

// The text of a statement that the code builds on a dataset.
template <class Montar> QString textodaconsulta(Connection& c, Montar montar) {
    // The dataset serves only to collect the text and is not opened here. Whatever parameter
    // values montar sets stay in q and are lost with it, so the list has to supply them again
    // under the same placeholder names.
    Dataset q(c);
    montar(q);
    return q.sql().text();
}

// Builds the whole list before the first statement runs. The connection is needed because three of
// the texts are assembled on a Dataset; the others come from functions that return the SQL
// directly.
QList<Statement> frameStatements(Connection& c) {
    // The search text is passed so that the statement is built with its text filter; the list then
    // binds ini, fin and txt with these same values.
    const QString alteracoes =
        textodaconsulta(c, [](Dataset& q) { montarconsultaalteracoes(q, mac, QDate(2024, 3, 31), "SILVA"); });
    // The builder takes plain dates, while the list binds ini and fin as date-times, 2024-03-01
    // 00:00 and 2024-03-31 23:59, so the period reaches into the last day.
    const QString modulos =
        textodaconsulta(c, [](Dataset& q) { montarconsultamodulos(q, mac, QDate(2024, 3, 31)); });
    // Both criteria are filled in because the list binds a parameter for each: the name as
    // pesquisa, wrapped as %SILVA%, and 7 as arq_dig.
    const QString funcionarios = textodaconsulta(c, [](Dataset& q) {
        CriteriosPesquisaFuncionario criterios;
        criterios.nome = "SILVA";
        criterios.arqdig = 7;
        montarconsultafuncionarios(q, 1, criterios);
    });
    // Each entry follows the member order of Statement: text, parameters, columns. The order of
    // entries is also the order of execution, and later statements see what earlier ones changed:
    // abrirmes must come before moveromes, which moves March to April.
    // QVariant(QMetaType(QMetaType::QDate)) is a null that keeps the date type, used where
    // desfazerdesligamento takes empty dates.
    return {
        // start, competence and current user
        {sqlinicio::ultimomesaberto(), {}, {"ultimo"}},
        {sqlinicio::abrirmes(), {{"mesmac", mac}}, {}},
        {sqlinicio::moveromes(), {{"mac", QDate(2024, 4, 1)}, {"ant", mac}}, {}},
        {sqlinicio::usuariodologin(),
         {{"login", "SUPERVISOR"}},
         {"usu_id", "usu_login", "usutipo", "empcod", "excluirempresa", "inserirfuncionario",
          "alterarfuncionario", "excluirfuncionario", "desligarfuncionario"}},
        {sqlacesso::permissoesdousuario(), {{"codigo", 2}}, {"usu_objeto", "usu_permissao"}},
        {sqlinicio::algumempregador(), {}, {"codigo"}},
        // current establishment
        {sqlestabelecimento::triggersinativas(), {}, {"nome"}},
        {sqlestabelecimento::quantidadedetriggers(), {}, {"qtde"}},
        {sqlestabelecimento::quantidadedeprocedures(), {}, {"qtde"}},
        {sqlestabelecimento::tamanhodonomedomunicipio(), {}, {"tamanho"}},
        {sqlestabelecimento::estabelecimento(),
         {{"emp", 1}},
         {"empcod", "empnom", "empcgc", "empcgm", "emphmr", "emptip", "empgcc",
          "empcid", "empest", "empcg1", "empcg2", "empcg3", "empreg", "emppcc",
          "nomean", "nomebi", "nometr", "nomequ", "nomeva", "nrinsc"}},
        {sqlestabelecimento::nomesdosadicionais(), {{"emp", 1}}, {}},
        {sqlestabelecimento::mesmocnpj(), {{"cg1", "11222333"}, {"cg2", "0001"}}, {"empreg", "empcod"}},
        {sqlestabelecimento::planodecentros(), {{"cod", 1}}, {"cc0mcc", "cc0niv"}},
        {sqlestabelecimento::gravarescolhadousuario(), {{"emp", 1}, {"cod", 1}, {"usu", 2}}, {}},
        {sqlestabelecimento::contabilizacao(), {}, {"simnao"}},
        {sqlestabelecimento::primeiroempregador(), {}, {"codigo", "nmrazao", "nrinsc", "emppcc", "cc0nom"}},
        {sqlestabelecimento::empregador(), {{"cod", 1}}, {"nmrazao", "nrinsc", "emppcc", "cc0nom"}},
        {sqlestabelecimento::definircontexto(),
         {{"emp", 1},
          {"cod", 2},
          {"usu", "SUPERVISOR"},
          {"mac", mac},
          {"host", ""},
          {"base", "/x/ESOCIAL7400.FDB"}},
         {}},
        // guard, permissions and audit
        {sqlacesso::empresaliberada(), {{"cod", 2}, {"emp", 1}}, {"aemcod"}},
        {sqlacesso::cadastroatualizado(), {{"cod", 1}}, {"cadoka"}},
        {sqlacesso::permissao(), {{"obj", "provdescontos"}, {"cod", 5}}, {"usu_permissao"}},
        {sqlacesso::gravarauditoria(), {{"mac", mac}, {"usu", 2}, {"dsc", "ENTRADA NO SISTEMA"}}, {}},
        // establishment pickers
        {sqlEmpregadoresDoSeletor(), {}, {"codigo", "nmrazao", "nrinsc"}},
        {sqlEstabelecimentosDoSeletor(),
         {{"cod", 1}},
         {"empreg", "empcod", "empnom", "empcgc", "empcgm", "emptip"}},
        // users and access control
        {sqlListaUsuarios(), {}, {"usu_id", "usu_login", "usu_senha", "usutipo", "tipo"}},
        {sqlGravarPermissao(), {{"condicao", "N"}, {"codigo", 2}, {"sequencia", 1}}, {}},
        {sqlUsuariosDasEmpresas(), {}, {"usu_id", "usu_login"}},
        {sqlEmpresasDoUsuario(), {{"usu", 2}}, {"aemcod", "aememp", "empnom"}},
        {sqlUsuarioAutorizante(), {{"login", "GERENTE"}}, {"usu_id", "usu_senha", "usutipo"}},
        // shared routines
        {sqlrotinas::contaduplicada(),
         {{"cpf", "12345678909"}, {"bco", 1}, {"cag", "1234"}, {"cco", "55"}},
         {"funemp", "funnom"}},
        {sqlrotinas::campoexiste(true), {{"tabela", "FUN"}, {"coluna", "FUNNOM"}}, {"rdb$relation_name"}},
        {sqlrotinas::desfazerdesligamento(),
         {{"res", 0},
          {"dem", QVariant(QMetaType(QMetaType::QDate))},
          {"ant", 10},
          {"mcr", QVariant(QMetaType(QMetaType::QDate))},
          {"afa", QVariant(QMetaType(QMetaType::QDate))},
          {"avp", QVariant(QMetaType(QMetaType::QDate))},
          {"pag", QVariant(QMetaType(QMetaType::QDate))},
          {"c21", 0},
          {"dsr", 0},
          {"v21", ""},
          {"bcr", 0},
          {"emp", 1},
          {"cod", 1}},
         {}},
        {sqlrotinas::excluircalculosdodesligamento(), {{"emp", 1}, {"cod", 1}, {"mac", mac}}, {}},
        {sqlrotinas::desmarcarprovento(), {{"emp", 1}, {"cod", 1}, {"mac", mac}}, {}},
        {sqlrotinas::ajusteexistente(), {{"cod", 659}}, {"codigo"}},
        {sqlrotinas::registrarajuste(), {{"cod", 1202}}, {}},
        {sqlrotinas::excluirgozo(), {{"emp", 1}, {"cod", 1}, {"ipa", QDate(2023, 1, 10)}, {"per", 1}}, {}},
        {sqlrotinas::anulareventodeferias(),
         {{"ativo", 9}, {"emp", 1}, {"cod", 1}, {"ipa", QDate(2023, 1, 10)}, {"per", 1}},
         {}},
        {sqlrotinas::excluirmedias(), {{"emp", 1}, {"cod", 1}, {"ipa", QDate(2023, 1, 10)}}, {}},
        {sqlrotinas::decimoterceirodoano(), {{"emp", 1}, {"cod", 1}, {"ano", 2024}}, {"dteemp"}},
        {sqlrotinas::limparadiantamentodedecimoterceiro(),
         {{"man", QVariant(QMetaType(QMetaType::QDate))}, {"van", 0}, {"emp", 1}, {"cod", 1}, {"ano", 2024}},
         {}},
        {sqlrotinas::excluircalculodeferias(),
         {{"emp", 1}, {"cod", 1}, {"mac", mac}, {"esp", 3}, {"per", 1}, {"ipa", QDate(2023, 1, 10)}},
         {}},
        {sqlrotinas::voltardasferias(), {{"emp", 1}, {"cod", 1}}, {}},
        {sqlrotinas::voltardasferiasnomes(), {{"emp", 1}, {"cod", 1}, {"mac", mac}}, {}},
        {sqlrotinas::totaldoitem(false),
         {{"emp", 1}, {"cod", 1}, {"mei", mac}, {"mef", mac}, {"pro", 20}, {"esp", 3}},
         {"total"}},
        // audit viewer
        {sqlprimeirodiadaauditoria(), {}, {"primeirodia"}},
        {alteracoes,
         {{"ini", mac}, {"fin", QDate(2024, 3, 31)}, {"txt", "SILVA"}},
         {"usuario", "dia", "hora", "objeto", "chave1", "chave2", "campo", "acao", "antigo", "novo",
          "meseano"}},
        {modulos,
         {{"ini", QDateTime(mac, QTime(0, 0))}, {"fin", QDateTime(QDate(2024, 3, 31), QTime(23, 59))}},
         {"usuario", "moddia", "moddsc"}},
        // worker search
        {sqlestabelecimentosdapesquisa(), {}, {"empreg", "empcod", "empnom", "empcgm"}},
        {funcionarios,
         {{"emp", 1}, {"pesquisa", "%SILVA%"}, {"arq_dig", 7}},
         {"funcod", "funmat", "funnom", "funadm", "resavp", "resafa", "funpis", "funftr", "funnco", "arqdig",
          "emp_nom", "fundtr", "ncausa", "funtfu"}},
        // second data module
        {sqljornadamensal(), {{"emp", 1}, {"cod", 1}, {"mac", mac}}, {"tmecod", "tmemac", "tmedia"}},
    };
}

} // namespace

// Checks the form of the results, not their rows: a query that finds nothing, or an update that
// touches no row, still passes the loop. The effects of a few statements are checked after the
// commit.
TEST(FrameStatements, EveryStatementRunsAndReturnsTheColumnsRead) {
    TempDatabase db;
    Employer(1).name("ACME").registration("11222333").costCentres(1).insert(db);
    // The CNPJ 11222333000181 is also stored in its three pieces, 11222333, 0001 and 81. The
    // mesmocnpj entry binds the first two, so they should change together.
    Establishment(1, 1)
        .name("ACME MATRIZ")
        .kind(0)
        .cnpj("11222333000181")
        .set("empcg1", "11222333")
        .set("empcg2", "0001")
        .set("empcg3", "81")
        .insert(db);
    // The name contains SILVA and arqdig is 7, matching the criteria given to the worker search.
    Worker(1, 1)
        .employer(1)
        .name("JOSE DA SILVA")
        .set("funftr", 0)
        .set("arqdig", 7)
        .admitted(QDate(2020, 2, 1))
        .insert(db);
    // User 2, sequence 1 is the key that the sqlGravarPermissao entry binds, and
    // permissoesdousuario asks for the same user.
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_parent, usu_descricao, usu_objeto, "
            "usu_permissao) "
            "values (2, 1, -1, 'CADASTROS', 'cadastros', 'S')");
    // Declared after db, so it is destroyed first and the connection is gone before the temporary
    // database is.
    Connection c("statements");
    c.open(db.settings());
    for (const Statement& s : frameStatements(c)) {
        // Adds the SQL text to a failure raised in this pass, which is what tells the entries
        // apart.
        SCOPED_TRACE(s.sql.toStdString());
        c.ensureTransaction();
        QSqlQuery q(c.database());
        // ASSERT ends the whole test at the first statement that does not prepare or execute,
        // because the entries after it may depend on its changes.
        ASSERT_TRUE(q.prepare(s.sql)) << q.lastError().text().toStdString();
        for (auto it = s.params.begin(); it != s.params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        const QSqlRecord r = q.record();
        // indexOf gives -1 for an absent column and ignores case, so lower-case names match the
        // upper-case ones that Firebird reports. EXPECT lets the loop go on and list every missing
        // column of the statement.
        for (const QString& column : s.columns)
            EXPECT_GE(r.indexOf(column), 0) << "column " << column.toStdString();
        // Releases the result, whose rows were not fetched, before the next statement runs.
        q.finish();
    }
    // The checks below read through db and not through c, so the changes must be committed first
    // to be seen there.
    c.commit();
    // The worker search found the worker, the pickers' mask applied to the root.
    EXPECT_EQ(db.scalar("select (select numero from sp_mascaras (5, nrinsc)) from empreg where codigo=1"),
              "11.222.333");
    // The row written by gravarauditoria, with the user and description bound in the list; a count
    // of 1 shows that it was written once.
    EXPECT_EQ(db.scalar("select count(*) from audmod where modusu=2 and moddsc='ENTRADA NO SISTEMA'"), "1");
    // abrirmes was given 2024-03-01 and moveromes then replaced it with 2024-04-01, so this value
    // shows that both took effect, in that order.
    EXPECT_EQ(db.scalar("select mesmac from mes"), "2024-04-01");
}
