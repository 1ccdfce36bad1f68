#pragma once
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A report's database on a fresh file: employer 1 open on the competence `mes`, the user TESTE, the
// program's folder a private one; centrosdoplano() fills the cost-centre plan 5 of two levels, "1" GERAL
// above "1.001" PRODUCAO and "1.002" ESCRITORIO. Each fixture adds its establishments (plan 5), workers
// and items.
class ReportDatabaseTest : public ::testing::Test {
protected:
    void abrirbanco(const QDate& mes) {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        ValoresAtuais& v = atual();
        v.competenciaatual = mes;
        v.empresaatual = 1;
        v.empregadoratual = 1;
        v.planocentro = 5;
        v.niveiscentro = 2;
        v.usuarioatual = 1;
        v.loginusuario = "TESTE";
        definirPastaPrograma(pasta.path() + "/");
        Employer(1).insert(db);
    }
    void centrosdoplano() {
        centro(1, "1", "GERAL", 1);
        centro(2, "1.001", "PRODUCAO", 2);
        centro(3, "1.002", "ESCRITORIO", 2);
    }
    void TearDown() override {
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        definirPastaPrograma(QString());
        limparValoresAtuais();
    }
    void centro(int cod, const QString& cta, const QString& nome, int nivel) {
        db.exec(QString("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, %1, '%2', '%3', %4)")
                    .arg(cod)
                    .arg(cta, nome)
                    .arg(nivel));
    }

    QTemporaryDir pasta;
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
};
