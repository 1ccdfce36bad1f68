/*
 * Gives the search tests a temporary database, scripted messages and a data module connected to
 * it. Current values and registered modules are global, so they are cleared both before and after
 * a test.
 */
#pragma once
#include "frame/app/main_data_module.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/routines/state_codes.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

#include <memory>

// A main data module on a fresh database, with establishment 7 of employer 3 current.
struct SearchFixture : ::testing::Test {
    TempDatabase db;
    ScriptedMessages messages;
    std::unique_ptr<Tdm> tdm;

    void SetUp() override {
        limparValoresAtuais();
        limparModulos();
        tdm = std::make_unique<Tdm>();
        // dm is the global, non-owning pointer the program uses; tdm owns the module.
        dm = tdm.get();
        dm->zco.open(db.settings());
        auto& a = atual();
        a.empresaatual = 7;
        a.empregadoratual = 3;
        a.planocentro = 5;
        a.niveiscentro = 3;
        a.codigoselecionado = 1;
        a.competenciaatual = QDate(2024, 5, 1);
        a.usuarioatual = 1;
        Employer(3).name("EMPREGADOR").insert(db);
        // The state kept as its index, as older rows have it.
        db.exec(
            "insert into emp (empreg, empcod, empnom, empcid, empest) values (3, 7, 'LOJA', 'CAMPINAS', '" +
            QString::number(indiceuf("SP")) + "')");
    }
    void TearDown() override {
        // Uncommitted work is dropped while the connection still exists, then dm is cleared before
        // its module is destroyed.
        dm->zco.rollback();
        dm = nullptr;
        tdm.reset();
        // Registered lambdas may hold references to a test's locals, which are gone by now.
        limparModulos();
        limparValoresAtuais();
    }
};
