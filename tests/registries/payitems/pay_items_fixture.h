/*
 * Gives each test its own database behind the global dm, with the current employer and the two
 * editor globals set to known values. The helpers write and read table pro through db, while the
 * registry code under test works through dm->zco. Only lerverbadobanco crosses over: it prepares
 * the row through db and reads it back through dm->zco.
 */
#pragma once
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "registries/payitems/pay_items.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// A fresh database behind the main data module; employer 1 is current and holds a copy of the template.
class PayItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing comes first, or it would wipe the employer set on the next line.
        limparValoresAtuais();
        atual().empregadoratual = 1;
        dm = &tdm;
        tdm.zco.open(db.settings());
        copiartemplate(1);
        operacaoverba = 0;
        verbainserida = 0;
    }
    void TearDown() override {
        // Ends a transaction that a failed test may have left open, before the connection closes.
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }

    // Columns missing from the list, ativo among them, are not copied from employer 0 and take the
    // table's default.
    void copiartemplate(int empregador) const {
        const QString colunas =
            "procod, pronom, propct, proval, propft, codeso, tprubr, procdc, prodec, prodig, "
            "profer, prorel, proins, prosit, procfa, proscm, " +
            todasaschaves().join(", ");
        db.exec(QString("insert into pro (empreg, %1) select %2, %1 from pro where empreg=0")
                    .arg(colunas)
                    .arg(empregador));
    }
    // A user item of an employer, written straight to the database.
    void verbadeusuario(int empregador, int codigo, const QString& nome = "VERBA DO USUARIO") const {
        // nome is filled in last, so a percent sign in it is not taken for a marker. It goes
        // between the quotes as it is, so pass it without apostrophes.
        db.exec(
            QString("insert into pro (empreg, procod, pronom, proiap, prorai) values (%1, %2, '%3', 1, 1)")
                .arg(empregador)
                .arg(codigo)
                .arg(nome));
    }
    QString valor(int empregador, int codigo, const QString& coluna) const {
        // The cast lets a test compare a column of another type as text, such as "9" for ativo.
        return db.scalar(QString("select cast(%1 as varchar(100)) from pro where empreg=%2 and procod=%3")
                             .arg(coluna)
                             .arg(empregador)
                             .arg(codigo));
    }
    int quantos(const QString& onde) const {
        return db.scalar("select count(*) from pro where " + onde).toInt();
    }
    // An item of an employer as the editor reads it (a user item is created when missing).
    Verba lerverbadobanco(int codigo, int empregador = 1) const {
        if (quantos(QString("empreg=%1 and procod=%2").arg(empregador).arg(codigo)) == 0)
            verbadeusuario(empregador, codigo);
        Dataset q(dm->zco);
        q.setSql("select * from pro where empreg=:e and procod=:c");
        q.setParam("e", empregador);
        q.setParam("c", codigo);
        q.open();
        Verba v = lerverba(q);
        // The commit waits until lerverba has taken its values from the open row.
        dm->zco.commit();
        return v;
    }
    bool triggerativa() const {
        // Firebird keeps 0 here for an active trigger.
        return db.scalar(
                     "select rdb$trigger_inactive from rdb$triggers where rdb$trigger_name='TR_PROESOCIAL'")
                   .trimmed() == "0";
    }

    // Members are destroyed in reverse order, so tdm goes before the database it was connected to.
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
};
