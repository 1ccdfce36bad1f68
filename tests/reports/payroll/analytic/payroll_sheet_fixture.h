#pragma once
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/dataset.h"
#include "reports/payroll/analytic/payroll_sheet.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The payroll sheet of June 2025 on a fresh database: establishment 1 of employer 1 with the cost-centre
// plan 5 of two levels, "1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO; each test adds the
// workers' monthly data (dme) and calculated items (cal) it needs.
class PayrollSheetTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(junho);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("12345678000195").costCentres(5).insert(db);
        db.exec("update emp set empeco='RUA DAS FLORES, 10', empcgm='12.345.678/0001-95', emptip=0 where empcod=1");
        centrosdoplano();
    }


    // A worker's monthly data of June 2025: admitted in 2020, of kind `tfu`, under the account `cta`.
    struct Trabalhador {
        int cod;
        QString nome;
        QString cta = "1.001";
        int funcon = 0;
        int tfu = 0;
        QString resafa = "null";
        QString resmrc = "null";
        QString adm = "2020-01-01";
        int afp = 1;
        int funsit = 0;
    };
    void trabalhador(const Trabalhador& t) {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funcpf, funcao, funadm, funsit, funcon, "
                        "resafa, resmrc, funmat, funtfu, functa, funafp, dmesca, dmesdm, centro, nbanco, funcag, "
                        "funcco, ncausa) values (1, %1, '2025-06-01', '%2', '1234567890%3', 'AUXILIAR', '%4', %5, "
                        "%6, %7, %8, '%9', %10, '%11', %12, 2500.00, 2500.00, 'PRODUCAO', 'BANCO DO BRASIL', "
                        "'1234', '5678-9', '')")
                    .arg(t.cod)
                    .arg(t.nome)
                    .arg(t.cod % 10)
                    .arg(t.adm)
                    .arg(t.funsit)
                    .arg(t.funcon)
                    .arg(t.resafa == "null" ? t.resafa : "'" + t.resafa + "'")
                    .arg(t.resmrc == "null" ? t.resmrc : "'" + t.resmrc + "'")
                    .arg(QString("%1").arg(t.cod, 4, 10, QChar('0')))
                    .arg(t.tfu)
                    .arg(t.cta)
                    .arg(t.afp));
    }
    // One calculated item of June 2025.
    void item(int cod, int esp, int pro, const QString& valor, const QString& ccc = "1.001", int funcon = 0,
              const QString& nome = {}, int tfu = 0) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calncc, funcon, "
                        "calnom, calref, funtfu) values (1, %1, '2025-06-01', %2, %3, %4, '%5', '%6', %7, '%8', "
                        "'30', %9)")
                    .arg(cod)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor, ccc, ccc == "1.002" ? "ESCRITORIO" : "PRODUCAO")
                    .arg(funcon)
                    .arg(nome.isEmpty() ? QString("ITEM %1").arg(pro) : nome)
                    .arg(tfu));
    }
    // A monthly payroll of salary, INSS and the three totals.
    void folhamensal(int cod, const QString& ccc = "1.001", int esp = 1) {
        item(cod, esp, 1, "2500.00", ccc, 0, "SALARIO");
        item(cod, esp, 5001, "200.00", ccc, 0, "INSS");
        item(cod, esp, 9003, "2500.00", ccc, 0, "TOTAL DE PROVENTOS");
        item(cod, esp, 9004, "200.00", ccc, 0, "TOTAL DE DESCONTOS");
        item(cod, esp, 9005, "2300.00", ccc, 0, "LIQUIDO A RECEBER");
    }

    // The sheet's lists on the options, at the level index, with the centres open.
    void abrir(DadosDaFolha& f, const OpcoesDaFolha& o) {
        f.opcoes = o;
        f.mes = junho;
        f.empresa = 1;
        f.plano = 5;
        f.niveiscentro = 2;
        f.abrircentros();
    }
    // The names listed for each centre, "CENTRE: A, B | ...".
    QString listados(DadosDaFolha& f) {
        QStringList centros;
        for (f.centro.first(); !f.centro.eof(); f.centro.next()) {
            QStringList nomes;
            for (f.funcionarios.first(); f.funcionarios.isOpen() && !f.funcionarios.eof(); f.funcionarios.next())
                nomes << f.funcionarios.field("funnom").asString();
            centros << f.centro.field("pccnom").asString() + ": " + nomes.join(", ");
        }
        return centros.join(" | ");
    }

    const QDate junho{2025, 6, 1};
};
