#pragma once
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/money.h"
#include "reports/payroll/line_report.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Provisions of June 2025 on a fresh database: establishment 1 of employer 1 with INSS at 20 % (emppfp)
// + 5,8 % (emppte) + 2 % (emppat) = 27,8 %, and the cost-centre plan 5 ("1" GERAL, "1.001" PRODUCAO,
// "1.002" ESCRITORIO). Each test adds its workers (fun) and their monthly rows (dme).
class ProvisionTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(junho);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("12345678000195").costCentres(5).insert(db);
        db.exec("update emp set empeco='RUA DAS FLORES, 10', empcgm='12.345.678/0001-95', emptip=0, "
                "emppfp=20, emppte=5.8, emppat=2, emppvs=0, empppe=0 where empcod=1");
        centrosdoplano();
    }

    // A monthly-paid worker of establishment 1 under the account `cta` (cost centre `pcc`).
    void funcionario(int cod, const QString& nome, const QString& salario, const QDate& admissao, int tfu = 0,
                     const QString& cta = "1.001", int pcc = 2) {
        Worker(1, cod).employer(1).name(nome).salary(salario).admitted(admissao).kind(tfu).cpf(
            QString("123456789%1").arg(cod, 2, 10, QChar('0')))
            .set("functa", cta)
            .set("funpcc", pcc)
            .insert(db);
    }
    // The worker's monthly row of a month.
    void mensal(int cod, const QString& nome, const QDate& mes, int provok = 0, int funcon = 0, int tfu = 0,
                const QString& cta = "1.001", int pcc = 2, const QString& adm = "2020-01-01") {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funcon, funtfu, provok, functa, funpcc, "
                        "funadm, funafp) values (1, %1, '%2', '%3', %4, %5, %6, '%7', %8, '%9', 1)")
                    .arg(cod)
                    .arg(mes.toString("yyyy-MM-dd"), nome)
                    .arg(funcon)
                    .arg(tfu)
                    .arg(provok)
                    .arg(cta)
                    .arg(pcc)
                    .arg(adm));
    }
    // The first column as text: cast it to varchar, so that no binary fraction creeps in.
    Money valor(const QString& sql) const {
        const QString t = db.scalar(sql);
        const auto v = Money::parse(t);
        EXPECT_TRUE(v) << sql.toStdString() << " -> [" << t.toStdString() << "]";
        return v.value_or(Money());
    }
    Money spr(int cod, const QString& mes, const QString& coluna) const {
        return valor(QString("select cast(%1 as varchar(30)) from spr where spremp=1 and sprcod=%2 and sprmac='%3'")
                         .arg(coluna)
                         .arg(cod)
                         .arg(mes));
    }
    // The printed lines as "kind text | columns", one a line.
    static QString textodaslinhas(const QList<LinhaDoRelatorio>& linhas) {
        QStringList l;
        for (const LinhaDoRelatorio& x : linhas) {
            QStringList v;
            for (const QString& s : x.valores)
                if (!s.isEmpty()) v << s;
            l << x.tipo + " " + x.texto + (v.isEmpty() ? QString() : " | " + v.join(' '));
        }
        return l.join('\n');
    }
    static Money m(const char* texto) { return Money::parse(QString::fromUtf8(texto)).value(); }

    const QDate junho{2025, 6, 1};
};
