// Every statement that the frame sends runs on a new database and returns the columns it reads.
#include "tests/support/temp_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

struct Statement {
    QString sql;
    QVariantMap params;
    QStringList columns; // read by the program from the result
};

const QDate mac(2024, 3, 1);

QList<Statement> frameStatements() {
    return {
        // start, competence and current user
        {"select coalesce (mesmac, null) as ultimo  from mes where mesmac is not null and mesmac <> "
         "'1899.12.30' "
         "and messit=0 order by mesmac desc ",
         {},
         {"ultimo"}},
        {"update or insert into mes (mesmac, messit, esocial) values (:mesmac, 0, 0) matching (mesmac) ",
         {{"mesmac", mac}},
         {}},
        {"update mes set mesmac=:mac where mesmac=:ant ", {{"mac", QDate(2024, 4, 1)}, {"ant", mac}}, {}},
        {"select * from usuarios where usu_login=:login and ativo=1 ",
         {{"login", "SUPERVISOR"}},
         {"usu_id", "usu_login", "usutipo", "empcod", "excluirempresa", "inserirfuncionario",
          "alterarfuncionario", "excluirfuncionario", "desligarfuncionario"}},
        {"select * from usuariofol where usu_id=:codigo ", {{"codigo", 2}}, {"usu_objeto", "usu_permissao"}},
        {"select first 1 codigo from empreg where codigo > 0 ", {}, {"codigo"}},
        // current establishment
        {"select rdb$trigger_name as nome from rdb$triggers where rdb$flags=1 and rdb$trigger_inactive=1 ",
         {},
         {"nome"}},
        {"select count (rdb$trigger_name) as qtde from rdb$triggers ", {}, {"qtde"}},
        {"select count (rdb$procedure_name) as qtde from rdb$procedures ", {}, {"qtde"}},
        {"select * from retornatipo ('CMU', 'CMUNOM', 3) ", {}, {"tamanho"}},
        {"select e.empcod, e.empnom, e.empcgc, e.empcgm, e.emphmr, e.nomean, e.nomebi, e.nometr, "
         "       e.emptip, e.empgcc, e.nomequ, e.nomeva, e.empcid, e.empest, e.empcg1, e.empcg2, "
         "       e.empcg3, e.empmes, e.esofun, e.empdpc, e.empreg, e.emppcc, e.nomean, e.nomebi, "
         "       e.nometr, e.nomequ, e.nomeva, p.nrinsc from emp e left join empreg p on (p.codigo=e.empreg) "
         "where e.empcod=:emp ",
         {{"emp", 1}},
         {"empcod", "empnom", "empcgc", "empcgm", "emphmr", "emptip", "empgcc",
          "empcid", "empest", "empcg1", "empcg2", "empcg3", "empreg", "emppcc",
          "nomean", "nomebi", "nometr", "nomequ", "nomeva", "nrinsc"}},
        {"update emp set "
         "  nomean = (select pronom from pro where empreg=:emp and procod=14), "
         "  nomebi = (select pronom from pro where empreg=:emp and procod=15), "
         "  nometr = (select pronom from pro where empreg=:emp and procod=16), "
         "  nomequ = (select pronom from pro where empreg=:emp and procod=17), "
         "  nomeva = (select pronom from pro where empreg=:emp and procod=68) ",
         {{"emp", 1}},
         {}},
        {"select empreg, empcod from emp where empreg>0 and empcg1=:cg1 and empcg2=:cg2 ",
         {{"cg1", "11222333"}, {"cg2", "0001"}},
         {"empreg", "empcod"}},
        {"select cc0mcc, cc0niv from cc0 where cc0cod=:cod ", {{"cod", 1}}, {"cc0mcc", "cc0niv"}},
        {"update usuarios set empregador=:emp, empcod=:cod where usu_id=:usu",
         {{"emp", 1}, {"cod", 1}, {"usu", 2}},
         {}},
        {"select simnao from usactb ", {}, {"simnao"}},
        {"select first 1 codigo, nmrazao, nrinsc, emppcc, c.cc0nom from empreg e "
         "left join cc0 c on (c.cc0cod=e.emppcc) ",
         {},
         {"codigo", "nmrazao", "nrinsc", "emppcc", "cc0nom"}},
        {"select nmrazao, nrinsc, emppcc, c.cc0nom from empreg e left join cc0 c on (c.cc0cod=e.emppcc) "
         "where codigo=:cod ",
         {{"cod", 1}},
         {"nmrazao", "nrinsc", "emppcc", "cc0nom"}},
        {"execute procedure set_contexto (:emp, :cod, :usu, :mac, :host, :base) ",
         {{"emp", 1},
          {"cod", 2},
          {"usu", "SUPERVISOR"},
          {"mac", mac},
          {"host", ""},
          {"base", "/x/ESOCIAL7400.FDB"}},
         {}},
        // guard, permissions and audit
        {"select aemcod from aem where aemcod=:cod and aememp=:emp ", {{"cod", 2}, {"emp", 1}}, {"aemcod"}},
        {"select cadoka from emp where empcod=:cod ", {{"cod", 1}}, {"cadoka"}},
        {"select usu_permissao from usuariofol where usu_objeto=:obj and usu_id=:cod ",
         {{"obj", "provdescontos"}, {"cod", 5}},
         {"usu_permissao"}},
        {"insert into audmod (modmac, modusu, modseq, moddsc) values (:mac, :usu, gen_id (GEN_AUDMOD_ID, 1), "
         ":dsc); ",
         {{"mac", mac}, {"usu", 2}, {"dsc", "ENTRADA NO SISTEMA"}},
         {}},
        // establishment pickers
        {"select codigo, nmrazao, "
         "case when tpinsc=0 and vkt_len (nrinsc)=8 then (select numero from sp_mascaras (5, nrinsc)) "
         "     when tpinsc=0 and vkt_len (nrinsc)=14 then (select numero from sp_mascaras (1, nrinsc)) "
         "     when tpinsc=1 and vkt_len (nrinsc)=11 then (select numero from sp_mascaras (3, nrinsc)) "
         "end as nrinsc from empreg where ativo=1 order by nmrazao ",
         {},
         {"codigo", "nmrazao", "nrinsc"}},
        {"select empreg, empcod, empnom, empcgc, empcgm, emptip from emp where empreg=:cod and ativo=1 "
         "order by empnom ",
         {{"cod", 1}},
         {"empreg", "empcod", "empnom", "empcgc", "empcgm", "emptip"}},
        // users and access control
        {"select u.*, case when usutipo=0 then 'USUARIO' when usutipo=1 then 'GESTOR' "
         "     when usutipo=2 then 'SUPERVISOR' end as tipo from usuarios u where ativo=1 order by usu_login",
         {},
         {"usu_id", "usu_login", "usu_senha", "usutipo", "tipo"}},
        {"update USUARIOFOL set usu_permissao=:condicao where usu_id=:codigo and usu_sequencia=:sequencia ",
         {{"condicao", "N"}, {"codigo", 2}, {"sequencia", 1}},
         {}},
        {"select * from USUARIOS where usu_id > 1 and ativo=1 order by usu_login",
         {},
         {"usu_id", "usu_login"}},
        {"select a.*, e.empnom from aem a, emp e where e.empreg>0 and e.empcod=a.aememp and a.aemcod=:usu "
         "order by e.empnom",
         {{"usu", 2}},
         {"aemcod", "aememp", "empnom"}},
        {"select usu_id, usu_senha, usutipo from USUARIOS where USU_LOGIN=:login and ativo=1 ",
         {{"login", "GERENTE"}},
         {"usu_id", "usu_senha", "usutipo"}},
        // shared routines
        {"select funemp, funnom from fun where ativo=1 and funcpf<>:cpf and funbco=:bco and funcag=:cag and "
         "funcco=:cco ",
         {{"cpf", "12345678909"}, {"bco", 1}, {"cag", "1234"}, {"cco", "55"}},
         {"funemp", "funnom"}},
        {"select rdb$relation_name from rdb$relation_fields where rdb$relation_name = 'FUN' and "
         "rdb$field_name = 'FUNNOM'",
         {},
         {"rdb$relation_name"}},
        {"update fun set funtat=2, funres=:res, fundem=:dem, funcon=:ant, resmcr=:mcr, resfma=0, "
         "               resfpd=0, resafa=:afa, resavp=:avp, respag=:pag, resc21=:c21, resdsr=:dsr, "
         "               resv21=:v21, resbcr=:bcr, funsit=0 where funemp=:emp and funcod=:cod ",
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
        {"delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and (calesp=1 or calesp=4) ",
         {{"emp", 1}, {"cod", 1}, {"mac", mac}},
         {}},
        {"update dme set provok=0 where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
         {{"emp", 1}, {"cod", 1}, {"mac", mac}},
         {}},
        {"select codigo from ajustes where codigo=:cod ", {{"cod", 659}}, {"codigo"}},
        {"insert into ajustes (codigo) values (:cod) ", {{"cod", 1202}}, {}},
        {"delete from fergozo where feremp=:emp and fercod=:cod and feripa=:ipa and ferper=:per ",
         {{"emp", 1}, {"cod", 1}, {"ipa", QDate(2023, 1, 10)}, {"per", 1}},
         {}},
        {"update efer set ativo=:ativo where empreg=:emp and fercod=:cod and feripa=:ipa and ferper=:per and "
         "ativo=1 ",
         {{"ativo", 9}, {"emp", 1}, {"cod", 1}, {"ipa", QDate(2023, 1, 10)}, {"per", 1}},
         {}},
        {"delete from med where funemp=:emp and funcod=:cod and iniper=:ipa ",
         {{"emp", 1}, {"cod", 1}, {"ipa", QDate(2023, 1, 10)}},
         {}},
        {"select dteemp from dte where dteemp=:emp and dtecod=:cod and dteano=:ano",
         {{"emp", 1}, {"cod", 1}, {"ano", 2024}},
         {"dteemp"}},
        {"update dte set dteman=:man, dtevan=:van where dteemp=:emp and dtecod=:cod and dteano=:ano",
         {{"man", QVariant(QMetaType(QMetaType::QDate))}, {"van", 0}, {"emp", 1}, {"cod", 1}, {"ano", 2024}},
         {}},
        {"delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and calpro<=9999 and calesp=:esp "
         "and ferper=:per and feripa=:ipa ",
         {{"emp", 1}, {"cod", 1}, {"mac", mac}, {"esp", 3}, {"per", 1}, {"ipa", QDate(2023, 1, 10)}},
         {}},
        {"update fun set funtat=2, funsit=0, funsfe=0 where funemp=:emp and funcod=:cod ",
         {{"emp", 1}, {"cod", 1}},
         {}},
        {"update dme set funsfe=0 where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
         {{"emp", 1}, {"cod", 1}, {"mac", mac}},
         {}},
        {"select coalesce (sum (calval), 0) as total from CAL where calemp=:emp and calcod=:cod and "
         "calmac>=:mei "
         "and calmac<=:mef and calpro=:pro and calesp=:esp ",
         {{"emp", 1}, {"cod", 1}, {"mei", mac}, {"mef", mac}, {"pro", 20}, {"esp", 3}},
         {"total"}},
        // audit viewer
        {"select min (dia) as primeirodia from auditoria ", {}, {"primeirodia"}},
        {"select a.*, case when vkt_month (a.dia)= 1 then 'JAN/'||cast (vkt_year (dia) as varchar (4)) "
         "when vkt_month (a.dia)=12 then 'DEZ/'||cast (vkt_year (dia) as varchar (4)) end as meseano "
         "from auditoria a where dia>=:ini and dia<=:fin and usuario<>'SUPERVISOR'"
         "and (antigo containing :txt or novo containing :txt) order by dia, hora ",
         {{"ini", mac}, {"fin", QDate(2024, 3, 31)}, {"txt", "SILVA"}},
         {"usuario", "dia", "hora", "objeto", "chave1", "chave2", "campo", "acao", "antigo", "novo",
          "meseano"}},
        {"select a.*, u.usu_login as usuario from audmod a left join usuarios u on (u.usu_id=a.modusu) "
         "where a.moddia>=:ini and a.moddia<=:fin and a.modusu>1 order by moddia ",
         {{"ini", QDateTime(mac, QTime(0, 0))}, {"fin", QDateTime(QDate(2024, 3, 31), QTime(23, 59))}},
         {"usuario", "moddia", "moddsc"}},
        // worker search
        {"select empreg, empcod, empnom, empcgm from emp where empreg>0 order by empnom",
         {},
         {"empreg", "empcod", "empnom", "empcgm"}},
        {"select funcod, funmat, funnom, funadm, fundem, resavp, resafa, funpis, funftr, funnco, arqdig, "
         "case when funftr = 0 then '' "
         "     when funftr = 1 then cast (funetr as varchar (5))||'-'||(select empnom from emp where "
         "empcod=a.funetr) "
         "     when funftr = 2 then (select cast (empcod as varchar (5))||'-'||empnom from emp where "
         "empcod=(select b.funemp "
         "from fun b where b.funetr=a.funemp and b.funnco=a.funcod)) end as emp_nom, "
         "case when funftr = 0 then fundtr when funftr = 1 then fundtr when funftr = 2 then fundte end as "
         "fundtr, "
         "case funftr when 0 then ncausa when 1 then 'Transf. Saída'  when 2 then 'Transf. Entrada' end as "
         "ncausa, "
         "case funtfu when 0 then 'Funcionário'  when 1 then 'Diretor' when 2 then 'Doméstico' when 3 then "
         "'Avulso' "
         "when 4 then 'Autônomo' when 5 then 'Transportador' when 6 then 'Estagiário' when 7 then "
         "'Professor' "
         "            when 8 then 'Serv. Público' end as funtfu from fun a "
         "where funemp=:emp and a.ativo=1 and funnom like :pesquisa and arqdig=:arq_dig order by funnom, "
         "funadm ",
         {{"emp", 1}, {"pesquisa", "%SILVA%"}, {"arq_dig", 7}},
         {"funcod", "funmat", "funnom", "funadm", "resavp", "resafa", "funpis", "funftr", "funnco", "arqdig",
          "emp_nom", "fundtr", "ncausa", "funtfu"}},
        // second data module
        {"select * from tme where empreg=:emp and tmecod=:cod and tmemac=:mac order by tmedia ",
         {{"emp", 1}, {"cod", 1}, {"mac", mac}},
         {"tmecod", "tmemac", "tmedia"}},
    };
}

} // namespace

TEST(FrameStatements, EveryStatementRunsAndReturnsTheColumnsRead) {
    TempDatabase db;
    db.exec(
        "insert into empreg (codigo, nmrazao, tpinsc, nrinsc, emppcc) values (1, 'ACME', 0, '11222333', 1)");
    db.exec("insert into emp (empreg, empcod, empnom, emptip, empcgc, empcg1, empcg2, empcg3) "
            "values (1, 1, 'ACME MATRIZ', 0, '11222333000181', '11222333', '0001', '81')");
    db.exec("insert into fun (funemp, funcod, empreg, funnom, funftr, arqdig, funadm) "
            "values (1, 1, 1, 'JOSE DA SILVA', 0, 7, '2020-02-01')");
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_parent, usu_descricao, usu_objeto, "
            "usu_permissao) "
            "values (2, 1, -1, 'CADASTROS', 'cadastros', 'S')");
    Connection c("statements");
    c.open(db.settings());
    for (const Statement& s : frameStatements()) {
        SCOPED_TRACE(s.sql.toStdString());
        c.ensureTransaction();
        QSqlQuery q(c.database());
        ASSERT_TRUE(q.prepare(s.sql)) << q.lastError().text().toStdString();
        for (auto it = s.params.begin(); it != s.params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        const QSqlRecord r = q.record();
        for (const QString& column : s.columns)
            EXPECT_GE(r.indexOf(column), 0) << "column " << column.toStdString();
        q.finish();
    }
    c.commit();
    // The worker search found the worker, the pickers' mask applied to the root.
    EXPECT_EQ(db.scalar("select (select numero from sp_mascaras (5, nrinsc)) from empreg where codigo=1"),
              "11.222.333");
    EXPECT_EQ(db.scalar("select count(*) from audmod where modusu=2 and moddsc='ENTRADA NO SISTEMA'"), "1");
    EXPECT_EQ(db.scalar("select mesmac from mes"), "2024-04-01");
}
