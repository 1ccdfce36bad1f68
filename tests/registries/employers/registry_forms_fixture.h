#pragma once
#include "frame/core/current_values.h"
#include "tests/frame/tools/tools_fixture.h"

#include <QApplication>

// A fresh database behind the main data module, the current employer 3 with establishment 21, and
// scripted messages; the forms run offscreen.
class RegistryFormTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        atual().empregadoratual = 3;
        atual().empresaatual = 21;
        atual().competenciaatual = QDate(2024, 3, 1);
    }

    // Makes the next write of the table fail inside the database.
    void falharGravacao(const QString& tabela) {
        db.exec("create exception ex_teste_falha 'falha provocada'");
        db.exec("create trigger tg_teste_falha for " + tabela +
                " before insert or update as begin exception ex_teste_falha; end");
    }

    int erros(const QString& unidade) const {
        int n = 0;
        for (const auto& m : mensagens.shown())
            if (m.kind == "error" && m.title == unidade) ++n;
        return n;
    }

    static void processar() { QApplication::processEvents(); }
};
