#pragma once
#include "calc/engine/monthly_data.h"
#include "calc/engine/sequence_dispatcher.h"
#include "tests/calc/calc_fixture.h"

#include <QStringList>

// The calculation engine on a fresh database: the calculation form's datasets as the engine finds them
// (the employer's sequence, the establishment, the worker of dm2->funcionarios with his monthly data).
// Workers are monthly employees of establishment 1 (tests/support/payroll_builders.h) in June 2025.
class EngineTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        tipotrabalhadorselecionado = 0;
    }
    void TearDown() override {
        dm->sequencia.close();
        dm->empresas.close();
        dm2->funcionarios.close();
        dm2->dados.close();
        dm2->dmensal.close();
        tipotrabalhadorselecionado = 0;
        CalcTest::TearDown();
    }

    void sequencia(std::initializer_list<int> codigos) {
        db.exec("delete from scm where empreg=1");
        int seq = 0;
        for (int c : codigos)
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
    }

    // The datasets of the engine on worker cod of establishment 1 for the competence. The test's own
    // transaction is committed before and after, so that the rows the test arranges through db (another
    // connection) are seen by the next statements.
    void preparar(int cod) {
        if (tdm.zco.inTransaction()) tdm.zco.commit();
        dm->sequencia.close();
        dm->sequencia.setSql("select * from scm where empreg=:emp order by scmseq");
        dm->sequencia.setParam("emp", 1);
        dm->sequencia.open();
        dm->empresas.close();
        dm->empresas.setSql("select * from emp where empcod=1");
        dm->empresas.open();
        Dataset& f = dm2->funcionarios;
        f.close();
        f.setSql(camposfuncionarios() + "from fun f where f.funemp=1 and f.funcod=:cod");
        f.setParam("cod", cod);
        f.open();
        tipotrabalhadorselecionado = int(f.field("funtfu").asInteger());
        carregardadosmensais(1, cod, competencia);
        tdm.zco.commit();
    }

    // One item of the worker in table cal (or rco), month and kind: "value|suffix|reference|type", empty
    // when there is none.
    QString item(int cod, int pro, int esp, const QString& tabela = "cal", const QDate& mes = {}) {
        Dataset q(tdm.zco);
        q.setSql("select calval, calsre, calref, caltip from " + tabela +
                 " where calemp=1 and calcod=:cod and calmac=:mac and calesp=:esp and calpro=:pro");
        q.setParam("cod", cod);
        q.setParam("mac", mes.isValid() ? mes : competencia);
        q.setParam("esp", esp);
        q.setParam("pro", pro);
        q.open();
        if (q.isEmpty()) return {};
        return q.field("calval").asMoney().toString(2) + "|" + q.field("calsre").asString() + "|" +
               q.field("calref").asString() + "|" + q.field("caltip").asString();
    }
    int linhas(const QString& tabela, int cod) {
        Dataset q(tdm.zco);
        q.setSql("select count(*) from " + tabela + " where calemp=1 and calcod=:cod");
        q.setParam("cod", cod);
        q.open();
        return int(q.fieldAt(0).asInteger());
    }
    void digitar(int cod, int pro, const QString& colunas, const QString& valores, int esp = 1) {
        db.exec(QString("insert into dig (digemp, digcod, digmac, digesp, digpro, %1) values (1, %2, '2025-06-01', "
                        "%3, %4, %5)")
                    .arg(colunas)
                    .arg(cod)
                    .arg(esp)
                    .arg(pro)
                    .arg(valores));
    }
    // CALCULONORMAL of the worker on the test's connection, as the calculation form runs it: the monthly
    // data refreshed first.
    void calculonormal(int cod, int esp = 1) {
        Dataset q(tdm.zco);
        q.setSql(sqlmensais::atualizardados());
        q.setParam("emp", 1);
        q.setParam("cod", cod);
        q.setParam("mac", competencia);
        q.exec();
        q.clearParams();
        q.setSql("execute procedure calculonormal (1, :cod, :mac, :esp)");
        q.setParam("cod", cod);
        q.setParam("mac", competencia);
        q.setParam("esp", esp);
        q.exec();
    }
    static Money m(const char* texto) { return Money::parse(QString::fromLatin1(texto)).value(); }
};
