#pragma once
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "tests/frame/tools/tools_fixture.h"

#include <QApplication>

#include <ostream>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// A fresh database behind the main data module: employer 3 with establishment 21 (cost-centre plan 3),
// the competence March 2024, user ANA, and scripted messages.
class SalaryControlsTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        atual().empregadoratual = 3;
        atual().empresaatual = 21;
        atual().planocentro = 3;
        atual().competenciaatual = QDate(2024, 3, 1);
        atual().loginusuario = "ANA";
        atual().usuarioatual = 1;
    }

    static void processar() { QApplication::processEvents(); }
};
