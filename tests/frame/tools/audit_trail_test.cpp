// The database's own change trail: the triggers that fill `auditoria` and what the viewer shows of it.
#include "frame/tools/audit_viewer.h"

#include "tests/frame/tools/tools_fixture.h"

namespace {

class AuditTrail : public ToolsTest {
protected:
    void contexto(const QString& login, int usuario) {
        Dataset q(dm->zco);
        // Through a block that returns a row: the driver crashes on executing a procedure that returns
        // nothing.
        q.setSql(
            "execute block (emp integer = :emp, cod integer = :cod, usu varchar(20) = :usu, mac date = :mac) "
            "returns (feito integer) "
            "as begin execute procedure set_contexto(:emp, :cod, :usu, :mac, '', ''); feito = 1; suspend; "
            "end");
        q.setParam("emp", 1);
        q.setParam("cod", usuario);
        q.setParam("usu", login);
        q.setParam("mac", QDate(2024, 5, 1));
        q.open();
    }
    void executar(const QString& sql) {
        Dataset q(dm->zco);
        q.setSql(sql);
        q.exec();
    }
    // "usuario|objeto|chave1|chave2|campo|acao|antigo|novo" of every line, in order.
    QStringList linhas(const QString& filtro = "1=1") {
        Dataset q(dm->zco);
        q.setSql("select usuario, objeto, chave1, chave2, campo, acao, antigo, novo from auditoria where " +
                 filtro + " order by seq");
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next()) {
            QStringList c;
            for (const char* n : {"usuario", "objeto", "chave1", "chave2", "campo", "acao", "antigo", "novo"})
                c << (q.field(n).isNull() ? "<null>" : q.field(n).asString());
            r << c.join('|');
        }
        return r;
    }
};

TEST_F(AuditTrail, InsertUpdateAndDeleteWriteOneLinePerColumnWithTheContextUser) {
    contexto("MARIA", 3);
    executar("insert into sin (sinemp, sincod, sinnom, sincid) values (1, 5, 'SINDICATO A', 'CAMPINAS')");
    executar("update sin set sinnom='SINDICATO B' where sinemp=1 and sincod=5");
    executar("update sin set sinnom='SINDICATO B' where sinemp=1 and sincod=5"); // no change, no line
    executar("delete from sin where sinemp=1 and sincod=5");
    dm->zco.commit();

    // The union's other columns (defaults) leave their lines too; these are the ones the statements name.
    const QString nomeadas = "campo in ('SINEMP', 'SINCOD', 'SINNOM', 'SINCID')";
    EXPECT_EQ(linhas(nomeadas), QStringList({
                                    "MARIA|SIN|1|5|SINEMP|INCLUSÃO|<null>|1",
                                    "MARIA|SIN|1|5|SINCOD|INCLUSÃO|<null>|5",
                                    "MARIA|SIN|1|5|SINNOM|INCLUSÃO|<null>|SINDICATO A",
                                    "MARIA|SIN|1|5|SINCID|INCLUSÃO|<null>|CAMPINAS",
                                    "MARIA|SIN|1|5|SINNOM|ALTERAÇÃO|SINDICATO A|SINDICATO B",
                                    "MARIA|SIN|1|5|SINEMP|EXCLUSÃO|1|<null>",
                                    "MARIA|SIN|1|5|SINCOD|EXCLUSÃO|5|<null>",
                                    "MARIA|SIN|1|5|SINNOM|EXCLUSÃO|SINDICATO B|<null>",
                                    "MARIA|SIN|1|5|SINCID|EXCLUSÃO|CAMPINAS|<null>",
                                }));
    EXPECT_EQ(db.scalar("select count(*) from auditoria where dia = current_date and " + nomeadas), "9");
    EXPECT_EQ(db.scalar("select count(*) from auditoria where acao = 'ALTERAÇÃO'"), "1")
        << "an update writes only the column it changed";
}

TEST_F(AuditTrail, RolledBackChangesLeaveNoTrailAndNumbersAndDatesAreWrittenAsText) {
    contexto("PEDRO", 4);
    executar("insert into fun (funemp, funcod, funnom, funsal, funadm) values (7, 12, 'ANA', 1500.5, "
             "'2024-03-01')");
    dm->zco.rollback();
    EXPECT_TRUE(linhas().isEmpty());

    contexto("PEDRO", 4);
    executar("insert into fun (funemp, funcod, funnom, funsal, funadm) values (7, 12, 'ANA', 1500.5, "
             "'2024-03-01')");
    executar("update fun set funsal=1600, funadm='2024-03-04' where funemp=7 and funcod=12");
    dm->zco.commit();
    EXPECT_EQ(linhas("acao='ALTERAÇÃO'"),
              QStringList({"PEDRO|FUN|7|12|FUNADM|ALTERAÇÃO|2024-03-01|2024-03-04",
                           "PEDRO|FUN|7|12|FUNSAL|ALTERAÇÃO|1500.5000|1600.0000"}));
}

// A worker's row is watched by two triggers of up to 24 blocks of ten columns each. The termination rewrites
// it: a rewrite with the values it holds leaves no line, and a change spread over blocks of both triggers
// (two columns of one block, and five blocks of the first) leaves one line per changed column, in the
// table's order.
TEST_F(AuditTrail, ARewriteOfTheWideWorkerRowWritesOnlyTheColumnsItChanged) {
    contexto("PEDRO", 4);
    executar("insert into fun (funemp, funcod, funnom, funsal, funadm, funtat, funcon) values (7, 12, 'ANA', "
             "1500.5, '2024-03-01', 0, 0)");
    dm->zco.commit();

    contexto("PEDRO", 4);
    executar("update fun set funnom='ANA', funsal=1500.5, funtat=0, funcon=0, fundem=null where funemp=7 and "
             "funcod=12");
    dm->zco.commit();
    EXPECT_TRUE(linhas("acao='ALTERAÇÃO'").isEmpty());

    contexto("PEDRO", 4);
    executar("update fun set funtat=2, funcon=83, fundem='2026-06-05', respag='2026-06-10', multafgts=1, "
             "resrma=2, dsctpjorn='12X36', resobs='PEDIDO', ressda=1800 where funemp=7 and funcod=12");
    dm->zco.commit();
    EXPECT_EQ(linhas("acao='ALTERAÇÃO'").join('\n').toStdString(), QStringList({
                                              "PEDRO|FUN|7|12|FUNDEM|ALTERAÇÃO|<null>|2026-06-05",
                                              "PEDRO|FUN|7|12|FUNCON|ALTERAÇÃO|0|83",
                                              "PEDRO|FUN|7|12|FUNTAT|ALTERAÇÃO|0|2",
                                              "PEDRO|FUN|7|12|RESPAG|ALTERAÇÃO|<null>|2026-06-10",
                                              "PEDRO|FUN|7|12|MULTAFGTS|ALTERAÇÃO|0|1",
                                              "PEDRO|FUN|7|12|RESRMA|ALTERAÇÃO|0.0000|2.0000",
                                              "PEDRO|FUN|7|12|DSCTPJORN|ALTERAÇÃO|<null>|12X36",
                                              "PEDRO|FUN|7|12|RESOBS|ALTERAÇÃO|<null>|PEDIDO",
                                              "PEDRO|FUN|7|12|RESSDA|ALTERAÇÃO|0.0000|1800.0000",
                                          }).join('\n').toStdString());
}

// The enjoyment row's trigger rewrites the acquisition period's row (fer): its dates, days and state follow
// the enjoyments. The enjoyment row's lines say the change; the period's rewritten columns leave none.
TEST_F(AuditTrail, AnEnjoymentRowIsIncludedInOneLineAndChangedAndDeletedColumnByColumn) {
    contexto("MARIA", 3);
    executar("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 9, '2024-01-01', '2024-12-31')");
    dm->zco.commit();
    const int linhasdoperiodo = int(linhas("objeto='FER'").size());
    contexto("MARIA", 3);
    executar("insert into fergozo (feremp, fercod, feripa, ferper, ferfpa, ferigo, ferfgo, cfrv09) "
             "values (1, 9, '2024-01-01', 1, '2024-12-31', '2025-06-01', '2025-06-30', 3000)");
    executar("update fergozo set cfrv09=3100 where feremp=1 and fercod=9 and feripa='2024-01-01' and ferper=1");
    dm->zco.commit();
    EXPECT_EQ(linhas("objeto='FERGOZO'"),
              QStringList({"MARIA|FERGOZO|1|9|FERIPA/FERPER/FERIGO/FERFGO|INCLUSÃO|<null>|2024-01-01/1/2025-06-01/"
                           "2025-06-30",
                           "MARIA|FERGOZO|1|9|CFRV09|ALTERAÇÃO|3000.0000|3100.0000"}));
    // 30 days enjoyed: the period is enjoyed, with the enjoyment's dates, and wrote no line.
    EXPECT_EQ(db.scalar("select ferig1 || '|' || ferfg1 || '|' || ferdgo || '|' || fersta from fer "
                        "where feremp=1 and fercod=9"),
              "2025-06-01|2025-06-30|30.0000|1");
    EXPECT_EQ(linhas("objeto='FER'").size(), linhasdoperiodo);

    contexto("MARIA", 3);
    executar("delete from fergozo where feremp=1 and fercod=9");
    dm->zco.commit();
    EXPECT_EQ(db.scalar("select count(*) from auditoria where objeto='FERGOZO' and acao='EXCLUSÃO' and "
                        "campo='CFRV09' and antigo='3100.0000'"),
              "1");
    EXPECT_EQ(db.scalar("select count(*) from auditoria where objeto='FERGOZO' and acao='EXCLUSÃO' and "
                        "campo='FERIGO' and antigo='2025-06-01'"),
              "1");
    EXPECT_EQ(db.scalar("select coalesce(cast(ferig1 as varchar(10)), 'vazio') || '|' || fersta from fer where feremp=1 and fercod=9"),
              "vazio|0");
    EXPECT_EQ(linhas("objeto='FER'").size(), linhasdoperiodo);

    // The user's own change of the period is recorded, also after the trigger's rewrite in the same
    // transaction.
    contexto("MARIA", 3);
    executar("insert into fergozo (feremp, fercod, feripa, ferper, ferfpa, ferigo, ferfgo) "
             "values (1, 9, '2024-01-01', 1, '2024-12-31', '2025-06-01', '2025-06-10')");
    executar("update fer set fersta=9 where feremp=1 and fercod=9");
    dm->zco.commit();
    EXPECT_EQ(linhas("objeto='FER' and acao='ALTERAÇÃO'"), QStringList({"MARIA|FER|1|9|FERSTA|ALTERAÇÃO|0|9"}));
}

// A rewrite of the period that fails takes its mark back with it: the period's later changes in the same
// transaction keep their lines.
TEST_F(AuditTrail, AFailedRewriteOfThePeriodLeavesItsLaterChangesRecorded) {
    contexto("MARIA", 3);
    executar("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 9, '2024-01-01', '2024-12-31')");
    dm->zco.commit();
    db.exec("create trigger tst_fer_recusa for fer active before update position 50 as "
            "begin if (new.ferdgo > 60) then exception ex_identificador_invalido; end");

    contexto("MARIA", 3);
    EXPECT_ANY_THROW(executar("insert into fergozo (feremp, fercod, feripa, ferper, ferfpa, ferigo, ferfgo) "
                              "values (1, 9, '2024-01-01', 1, '2024-12-31', '2025-01-01', '2025-03-31')"));
    executar("update fer set ferhfa=12 where feremp=1 and fercod=9");
    dm->zco.commit();
    EXPECT_EQ(db.scalar("select count(*) from fergozo"), "0");
    EXPECT_EQ(linhas("objeto='FER' and acao='ALTERAÇÃO'"),
              QStringList({"MARIA|FER|1|9|FERHFA|ALTERAÇÃO|0.0000|12.0000"}));
}

TEST_F(AuditTrail, WithoutTheProgramsContextTheDatabaseUserIsRecorded) {
    db.exec("insert into pro (empreg, procod) values (3, 101)");
    const QStringList l = linhas("objeto='PRO' and campo='PROCOD'");
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0], db.scalar("select trim(current_user) from rdb$database") +
                        "|PRO|3|101|PROCOD|INCLUSÃO|<null>|101");
}

TEST_F(AuditTrail, EveryRegistryTableHasItsTrigger) {
    for (const char* tabela : {"EMPREG", "EMP", "CC0", "PCC", "PRO", "FUN", "FAF", "FER", "FERGOZO", "CDP",
                               "DPA",    "INS", "IRF", "IRR", "IRP", "DRF", "IME", "BAN", "SIN", "TUR", "TME",
                               "ANU",    "BIE", "TRI", "QUI", "SCM", "VTR", "NFT", "CCO", "OPP"}) {
        EXPECT_EQ(db.scalar(QString("select count(*) from rdb$triggers where rdb$relation_name='%1' and "
                                    "rdb$trigger_name='AUD_%1' and rdb$trigger_inactive=0")
                                .arg(tabela)),
                  "1")
            << tabela;
    }
    // Trails, users and the calculated items are not audited.
    EXPECT_EQ(db.scalar("select count(*) from rdb$triggers where rdb$trigger_name in "
                        "('AUD_AUDITORIA', 'AUD_AUDMOD', 'AUD_USUARIOS', 'AUD_CAL', 'AUD_CMU')"),
              "0");
}

TEST_F(AuditTrail, TheViewerShowsEveryonesChangesButTheSupervisors) {
    contexto("SUPERVISOR", 2);
    executar("insert into ban (banemp, bancod, bannom) values (1, 1, 'BANCO DO SUPERVISOR')");
    dm->zco.commit();
    contexto("MARIA", 3);
    executar("update ban set bannom='BANCO DA MARIA' where banemp=1 and bancod=1");
    dm->zco.commit();

    Dataset q(dm->zco);
    montarconsultaalteracoes(q, QDate::currentDate(), QDate::currentDate(), "");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("usuario").asString(), "MARIA");
    EXPECT_EQ(q.field("antigo").asString(), "BANCO DO SUPERVISOR");
    EXPECT_EQ(q.field("novo").asString(), "BANCO DA MARIA");
}

} // namespace
