#pragma once
#include "tests/calc/calc_fixture.h"

#include "frame/data/money.h"

// The calculation fixture (competence June 2025, the saved competence of the financial record) with May
// 2025 as the past month the record works on.
class FinancialTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        atual().competenciaatual = maio;
        atual().planocentro = 1;
    }
    // The worker with his monthly data of May.
    void cadastrarmaio(Worker w, int cod) {
        w.insert(db);
        db.exec(QString("execute procedure sp_dadosdofuncionario (1, %1, '2025-05-01')").arg(cod));
    }
    // One row of cal of May as the calculation would leave it.
    void item(int cod, int pro, const QString& valor, int esp = 1, int fgt = 0, int pcc = 0) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calfgt, calpcc) values "
                        "(1, %1, '2025-05-01', %2, %3, %4, %5, %6)")
                    .arg(cod)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor)
                    .arg(fgt)
                    .arg(pcc));
    }
    // The value of an item of May in the test's transaction; "" when there is no row.
    QString valor(int cod, int pro, int esp = 1) {
        Dataset q(tdm.zco);
        q.setSql("select sum(calval) as v, count(*) as n from cal where calemp=1 and calcod=:cod and "
                 "calmac='2025-05-01' and calesp=:esp and calpro=:pro");
        q.setParam("cod", cod);
        q.setParam("esp", esp);
        q.setParam("pro", pro);
        q.open();
        return q.field("n").asInteger() == 0 ? QString() : q.field("v").asMoney().toString(2);
    }
    QString referencia(int cod, int pro) {
        Dataset q(tdm.zco);
        q.setSql("select calref from cal where calemp=1 and calcod=:cod and calmac='2025-05-01' and calesp=1 and "
                 "calpro=:pro");
        q.setParam("cod", cod);
        q.setParam("pro", pro);
        q.open();
        return q.field("calref").asString();
    }
    QString consulta(const QString& sql) {
        Dataset q(tdm.zco);
        q.setSql(sql);
        q.open();
        return q.isEmpty() ? QString() : q.fieldAt(0).asString();
    }
    static Money m(const char* texto) { return Money::parse(QString::fromUtf8(texto)).value(); }

    const QDate maio{2025, 5, 1};
};
