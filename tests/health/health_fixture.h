#pragma once
#include "frame/core/current_values.h"
#include "health/ppp/ppp_worker.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"

// Employer 3 with establishment 21 (cost-centre plan 7 of three levels) and the current PPP worker: the
// forms of the PPP run offscreen on a fresh database, answered through the scripted messages.
class HealthFormTest : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        Employer(3).insert(db);
        Establishment(3, 21).name("ACME").cnpj("11222333000181").costCentres(7).insert(db);
        atual().planocentro = 7;
        atual().niveiscentro = 3;
        atual().inscricaoempresa = "11222333000181";
        atual().competenciaatual = QDate(2026, 2, 1);
    }
    void TearDown() override {
        trabalhadorppp() = TrabalhadorPpp();
        RegistryFormTest::TearDown();
    }
    // The current PPP worker as the controls' list hands it.
    static TrabalhadorPpp& trabalhador(int funcod, const QString& nome, const QDate& admissao) {
        TrabalhadorPpp& t = trabalhadorppp();
        t = TrabalhadorPpp();
        t.funemp = 21;
        t.funcod = funcod;
        t.funnom = nome;
        t.funadm = admissao;
        return t;
    }
    void centro(int codigo, int nivel, const QString& nome, const QString& tommat = {}) const {
        db.exec(QString("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tommat, tomcad) values "
                        "(7, %1, '%2', '%3', %4, '%5', 0)")
                    .arg(codigo)
                    .arg(QString("1.%1").arg(codigo), nome)
                    .arg(nivel)
                    .arg(tommat));
    }
    void cargo(int codigo, const QString& nome, const QString& cbo, const QString& atividades = {}) const {
        db.exec(QString("insert into car (empreg, carcod, carnom, carcbo, atides) values (3, %1, '%2', '%3', '%4')")
                    .arg(codigo)
                    .arg(nome, cbo, atividades));
    }
};
