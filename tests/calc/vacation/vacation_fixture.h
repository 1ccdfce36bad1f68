#pragma once
#include "calc/vacation/vacation_calculation.h"
#include "calc/vacation/vacation_routine.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/data/write_transaction.h"
#include "tests/calc/engine/engine_fixture.h"

// The vacation calculation on a fresh database: monthly employees of establishment 1 (salary 3,000.00,
// 30-day June 2025 as the competence) with an acquisition period from 1 January 2024 to 31 December 2024.
class VacationTest : public EngineTest {
protected:
    // The engine's datasets on the worker, with the worker's row as the vacation workbench lists it.
    void preparar(int cod) {
        EngineTest::preparar(cod);
        Dataset& f = dm2->funcionarios;
        f.close();
        f.clearParams();
        f.setSql(camposfuncionarioferias() +
                 "from fun f left join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac) "
                 "where f.funemp=1 and f.funcod=:cod");
        f.setParam("mac", competencia);
        f.setParam("cod", cod);
        f.open();
        tdm.zco.commit();
    }
    void funcionario(int cod, const QString& salario = "3000.00", const QString& inicio = "2024-01-01",
                     const QString& fim = "2024-12-31") {
        monthlyEmployee(db, cod, salario, "2020-01-01");
        db.exec(QString("update fun set funmac='2025-06-01' where funemp=1 and funcod=%1").arg(cod));
        db.exec(QString("insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '%2', '%3')")
                    .arg(cod)
                    .arg(inicio, fim));
        db.exec("update emp set ftafer=0 where empcod=1");
    }

    // An enjoyment of period 1 (2024) from `inicio` for `dias` days, paid on the proposed day.
    PedidoDeFerias pedido(int cod, const QDate& inicio = QDate(2025, 6, 1), int dias = 30, int abono = 0) {
        PedidoDeFerias p;
        p.empresa = 1;
        p.funcionario = cod;
        p.periodo = 1;
        p.inicioaquisitivo = QDate(2024, 1, 1);
        p.fimaquisitivo = QDate(2024, 12, 31);
        p.iniciogozo = inicio;
        p.fimgozo = inicio.addDays(dias - 1);
        p.fimferiados = p.fimgozo;
        p.pagamento = pagamentodasferias(inicio);
        p.abono = abono;
        p.dobro = 0;
        return p;
    }

    // The routine's inputs for 30 days from 1 June 2025 of period 1, as the calculation form hands them.
    EntradasDasFerias entradas(int cod) {
        EntradasDasFerias e;
        e.empresa = 1;
        e.funcionario = cod;
        e.periodo = 1;
        e.funpcc = int(dm2->dados.field("funpcc").asInteger());
        e.funtfu = 0;
        e.dmeudi = m("30");
        e.mes = QDate(2025, 6, 1);
        e.inicioaquisitivo = QDate(2024, 1, 1);
        e.fimaquisitivo = QDate(2024, 12, 31);
        e.admissao = QDate(2020, 1, 1);
        e.iniciogozo = QDate(2025, 6, 1);
        e.fimgozo = QDate(2025, 6, 30);
        e.pagamento = QDate(2025, 5, 30);
        e.fimgozoferiados = e.fimgozo;
        e.funmac = competencia;
        e.dmesph = dm2->dados.field("dmesph").asMoney();
        e.dmespm = dm2->dados.field("dmespm").asMoney();
        e.dmespd = dm2->dados.field("dmespd").asMoney();
        e.diasgozo = m("30");
        e.diastotais = m("30");
        return e;
    }

    // Runs the routine in one write transaction and commits.
    void rodar(const EntradasDasFerias& e) {
        runWrite(tdm.zco, [&] { mediasdeferias(e); });
    }

    // "value|reference|suffix" of a vacation item of a period, empty when there is none.
    QString ferias(int cod, int pro, int periodo = 1, const QString& ipa = "2024-01-01") {
        const QString r =
            db.scalar(QString("select cast (calval as numeric(18,2)) || '|' || trim (calref) || '|' || "
                              "trim (calsre) from cal where calemp=1 and calcod=%1 and calmac='2025-06-01' "
                              "and calesp=3 and calpro=%2 and ferper=%3 and feripa='%4'")
                          .arg(cod)
                          .arg(pro)
                          .arg(periodo)
                          .arg(ipa));
        return r;
    }
    QString escalar(const QString& sql) { return db.scalar(sql); }
};
