#pragma once
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

// A fresh database behind both data modules, with scripted messages, for the vacation controls:
// employer 1 with its establishment 1 and the 2025 tables, August 2024 as the competence.
class VacationControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        segundo = std::make_unique<Tdm2>(tdm);
        dm2 = segundo.get();
        ValoresAtuais& v = atual();
        v.competenciaatual = competencia;
        v.empresaatual = 1;
        v.empregadoratual = 1;
        v.usuarioatual = 1;
        v.tipousuario = 2;
        cadastrarempregadorcomtabelas2025(db);
    }
    void TearDown() override {
        segundo.reset();
        dm2 = nullptr;
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }

    // A monthly worker of establishment 1 (kind 0, in the cost centre account `cta`).
    void trabalhador(int cod, const QString& nome, const QString& admissao = "2020-01-01",
                     const QString& salario = "3000.00", const QString& cta = "01") {
        Worker(1, cod)
            .employer(1)
            .name(nome)
            .kind(0)
            .set("funadm", admissao)
            .salary(salario)
            .set("funpag", 0)
            .set("funcat", 1)
            .set("functa", cta)
            .set("funmat", QString("%1").arg(cod, 4, 10, QChar('0')))
            .insert(db);
    }
    // An acquisition period of a worker; `extra` adds "column=value" pairs as SQL ("ferdfi='2024-08-14'").
    void periodo(int cod, const QString& ipa, const QString& fpa, const QString& colunas = {},
                 const QString& valores = {}) {
        QString c = "feremp, fercod, feripa, ferfpa";
        QString v = QString("1, %1, '%2', '%3'").arg(cod).arg(ipa, fpa);
        if (!colunas.isEmpty()) {
            c += ", " + colunas;
            v += ", " + valores;
        }
        db.exec(QString("insert into fer (%1) values (%2)").arg(c, v));
    }
    QString erros() const { return mensagens.texts("error").join('\n'); }

    const QDate competencia{2024, 8, 1};
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
    std::unique_ptr<Tdm2> segundo;
};
