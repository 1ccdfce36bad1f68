#pragma once
#include "calc/monthly/calculation_control.h"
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

// A fresh database behind both data modules, with scripted messages, for the calculation forms: employer 1
// with its establishment 1 and the 2025 tables (tests/support/payroll_fixtures.h), a sequence of salary,
// INSS and income tax, and the competence June 2025 as the current one.
class CalcTest : public ::testing::Test {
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
        v.tipodecalculo = 1;
        v.modulochamador = 1;
        v.usuarioatual = 1;
        v.tipousuario = 2;
        calculandotodos = false;
        cadastrarempregadorcomtabelas2025(db);
        int seq = 0;
        for (int c : {1, 5001, 5002})
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
        Month(competencia).insert(db);
    }
    void TearDown() override {
        calculandotodos = false;
        segundo.reset();
        dm2 = nullptr;
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }

    // A worker of establishment 1 admitted in 2020 with his monthly data of the competence.
    Worker trabalhador(int cod, const QString& nome, const QString& salario = "3000.00") {
        Worker w(1, cod);
        w.employer(1).name(nome).kind(0).admitted(QDate(2020, 1, 1)).salary(salario).set("funmat",
                                                                                           QString("%1").arg(cod, 4, 10, QChar('0')));
        return w;
    }
    void mensais(int cod, int emp = 1) {
        db.exec(QString("execute procedure sp_dadosdofuncionario (%1, %2, '2025-06-01')").arg(emp).arg(cod));
    }
    void cadastrar(Worker w, int cod) {
        w.insert(db);
        mensais(cod);
    }

    void abrirlista(int tipo, const FiltrosDaLista& filtros = {}) {
        abrirfuncionarios(dm2->funcionarios, tipo, filtros, 1, competencia);
    }
    QList<int> listados() {
        QList<int> r;
        Dataset& f = dm2->funcionarios;
        for (f.first(); !f.eof(); f.next())
            r << int(f.field("funcod").asInteger());
        return r;
    }
    bool posicionar(int cod) { return dm2->funcionarios.locate("funcod", {cod}); }
    // Rows of cal of a worker, month (the competence) and kind, committed or in the test's transaction.
    int itens(int cod, int esp, int emp = 1) {
        Dataset q(tdm.zco);
        q.setSql("select count(*) from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp");
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.setParam("mac", competencia);
        q.setParam("esp", esp);
        q.open();
        return int(q.fieldAt(0).asInteger());
    }
    // Committed rows only (another connection).
    int itenscomitados(int cod, int esp, int emp = 1) {
        return db
            .scalar(QString("select count(*) from cal where calemp=%1 and calcod=%2 and calmac='2025-06-01' and "
                            "calesp=%3")
                        .arg(emp)
                        .arg(cod)
                        .arg(esp))
            .toInt();
    }
    QString erros() const { return mensagens.texts("error").join('\n'); }
    // The unit named by the first error window shown.
    QString unidadedoerro() const {
        for (const auto& s : mensagens.shown())
            if (s.kind == "error") return s.title;
        return {};
    }

    const QDate competencia{2025, 6, 1};
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
    std::unique_ptr<Tdm2> segundo;
};
