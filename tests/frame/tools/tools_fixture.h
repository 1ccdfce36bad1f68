/*
 * Base for the tools tests: opens the data module on a temporary database and clears the current
 * values before and after, so no user or employer carries over. Derived fixtures call its SetUp
 * first, because their rows need it.
 */
#pragma once
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// A fresh database behind the main data module, with scripted messages.
class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
    }
    void TearDown() override {
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }

    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
};
