#pragma once
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "registries/employers/employers_registry.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// A fresh database behind the main data module, with scripted messages, and a chart of cost centres,
// a legal nature and a tax classification to register employers with.
class EmployersTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        db.exec("insert into cc0 (cc0cod, cc0nom) values (4, 'PLANO PADRAO')");
        db.exec("update or insert into nju (codigo, descricao) values ('206-2', 'SOCIEDADE EMPRESARIA "
                "LIMITADA')");
        db.exec("update or insert into nju (codigo, descricao) values ('104-0', 'AUTARQUIA FEDERAL')");
        db.exec("update or insert into cltrib (codigo, descricao) values ('99', 'DEMAIS PESSOAS JURIDICAS')");
    }
    void TearDown() override {
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }

    // A head office that passes every check.
    static empregadores::DadosEmpregador empregadorValido() {
        empregadores::DadosEmpregador d;
        d.inscricao = "11222333000181";
        d.tpinsc = empregadores::InscricaoCnpj;
        d.nmrazao = "ALFA COMERCIO";
        d.natjurid = "206-2";
        d.classtrib = "99";
        d.emppcc = 4;
        d.nmctt = "MARIA";
        d.cpfctt = "52998224725";
        d.dddfone = "11";
        d.fonefixo = "33334444";
        d.email = "maria@alfa.com.br";
        return d;
    }

    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
};
