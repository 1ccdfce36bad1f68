#pragma once
#include "calc/vacation/collective/collective_vacation.h"
#include "tests/calc/vacation/vacation_fixture.h"

// The collective vacation on a fresh database: monthly employees of establishment 1 in June 2025 with
// an acquisition period each, selected through the candidates' procedure into this connection's calcfe.
class CollectiveTest : public VacationTest {
protected:
    void SetUp() override {
        VacationTest::SetUp();
        dm->empresas.close();
        dm->empresas.setSql("select * from emp where empcod=1");
        dm->empresas.open();
        db.exec("update emp set ftafer=0 where empcod=1");
    }
    void TearDown() override {
        dm2->cferias.close();
        VacationTest::TearDown();
    }

    // A worker admitted on `admitido` with one pending acquisition period.
    void trabalhador(int cod, const QString& admitido = "2020-01-01", const QString& inicio = "2024-01-01",
                     const QString& fim = "2024-12-31") {
        monthlyEmployee(db, cod, "3000.00", admitido);
        db.exec(QString("update fun set funmac='2025-06-01' where funemp=1 and funcod=%1").arg(cod));
        db.exec(QString("insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '%2', '%3')")
                    .arg(cod)
                    .arg(inicio, fim));
    }

    // The candidates of the competence, positioned on the worker's period (the first one without ipa).
    bool candidato(Dataset& c, int cod, const QDate& ipa = {}) {
        if (tdm.zco.inTransaction()) tdm.zco.endRead();
        abrircandidatos(c, 1, competencia, "");
        return ipa.isValid() ? c.locate("funcod;feripa", {cod, ipa}) : c.locate("funcod", {cod});
    }
    void selecionar(std::initializer_list<int> codigos) {
        Dataset c(tdm.zco);
        for (int cod : codigos) {
            ASSERT_TRUE(candidato(c, cod)) << cod;
            gravarofuncionario(c);
        }
    }

    // 30 days from 1 June 2025, paid on 30 May.
    OpcoesDaColetiva opcoes(int dias = 30, int abono = 0) {
        OpcoesDaColetiva o;
        o.inicio = QDate(2025, 6, 1);
        o.fim = o.inicio.addDays(dias - 1);
        o.fimretorno = o.fim;
        o.pagamento = QDate(2025, 5, 30);
        o.abono = abono;
        return o;
    }

    // The run over the selection with the routine replaced by one that keeps what each worker received
    // (a worker listed in `falhar` makes it throw).
    ResultadoDaColetiva rodar(const OpcoesDaColetiva& o, QList<int> falhar = {}) {
        if (tdm.zco.inTransaction()) tdm.zco.endRead();
        abrirselecionados();
        return calcularcoletivas(o, [this, falhar](const EntradasDasFerias& e) {
            if (falhar.contains(e.funcionario)) throw DatabaseError("violação de chave estrangeira");
            recebidas[e.funcionario] = e;
        });
    }
    // "seq|funcod|descri" of every log line, in order.
    QStringList log() {
        QStringList r;
        Dataset q(tdm.zco);
        q.setSql(sqlcoletivas::lerlog());
        q.open();
        for (q.first(); !q.eof(); q.next())
            r << QString("%1|%2|%3").arg(q.field("errseq").asInteger()).arg(q.field("funcod").asInteger()).arg(
                     q.field("descri").asString());
        return r;
    }
    // A value of this connection's calcfe (a temporary table: only this connection sees its rows).
    QString selecionado(int cod, const QString& expressao) {
        Dataset q(tdm.zco);
        q.setSql("select " + expressao + " as v from calcfe where funemp=1 and funcod=:cod");
        q.setParam("cod", cod);
        q.open();
        return q.isEmpty() ? QString("<none>") : q.field("v").asString();
    }
    int contar(const QString& sql) {
        Dataset q(tdm.zco);
        q.setSql(sql);
        q.open();
        return int(q.fieldAt(0).asInteger());
    }

    QMap<int, EntradasDasFerias> recebidas;
};
