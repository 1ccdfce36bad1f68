#include "frame/data/connection.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

// The rules of the calculation sequence's items (table scmregra) drive the monthly calculation and the
// termination alike: one line reaches both, and db/README.md lists the lines as they stand.
namespace {

class CalculationDispatch : public ::testing::Test {
protected:
    TempDatabase db;

    void SetUp() override {
        cadastrarempregadorcomtabelas2025(db);
        int seq = 0;
        for (int c : {1, 7777, 5001})
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat) "
                "values (1, 1, 1, 'FUNCIONARIO 1', 0, '2020-03-10', 3000, 0, 1)");
        db.exec("insert into dme (dmeemp, dmecod, dmemac, dmeudi, dmespd, dmesdm, dmehpd, dmehrs, dmesph, "
                "dmespm, dmecme) values (1, 1, '2025-06-01', 30, 100, 3000, 7.3333, 220, 13.6364, 3000, 220)");
        // A rule that only a test knows: it writes the item at 123.45 with the kind it read as reference.
        db.exec("create procedure teste_regranova (emp integer, cod integer, mac date, esp integer, "
                "grava integer, item integer) as begin "
                "execute procedure calc_gravaritem (:emp, :cod, :mac, :grava, :item, 0, :esp, '', 123.45, 0, 0, "
                "0, 0, 'REGRA NOVA'); end");
    }

    void calcularmes(int esp = 1) {
        db.exec(QString("execute procedure calculonormal (1, 1, '2025-06-01', %1)").arg(esp));
    }

    void calcularrescisao() {
        db.exec("execute procedure calculodarescisao (1, 1, 1, '2025-06-01', 83, '2025-06-01', '2025-06-20', "
                "'2025-06-20', 1, 0, 0, 0, 0, 0, 45, 10000, 4, 4, 4, 0, 0, null, null, 0, 0)");
    }

    QString item(int pro, int esp) {
        return db.scalar(QString("select cast (calval as numeric (18,2)) || ' ' || trim (calref) from cal "
                                 "where calemp=1 and calcod=1 and calmac='2025-06-01' and calesp=%1 "
                                 "and calpro=%2")
                             .arg(esp)
                             .arg(pro));
    }
};

// Item 7777 is named by no line, so it falls to the typed-items rule and, with nothing typed, writes
// nothing. One line of scmregra for kinds 1 and 4 makes both the monthly payroll and the termination
// calculate it through the new procedure, and the advance (kind 2), not listed, still leaves it out.
TEST_F(CalculationDispatch, OneNewLineReachesTheMonthAndTheTermination) {
    calcularmes();
    EXPECT_EQ(item(7777, 1), "");
    EXPECT_EQ(item(1, 1), "3000.00 30,00");

    db.exec("insert into scmregra (regord, regini, regfim, regesp, regpro, regarg) "
            "values (5, 7777, 7777, '1,4', 'teste_regranova', ':item')");
    calcularmes();
    EXPECT_EQ(item(7777, 1), "123.45 1,00");
    EXPECT_EQ(item(1, 1), "3000.00 30,00");
    calcularrescisao();
    EXPECT_EQ(item(7777, 4), "123.45 4,00");
    EXPECT_EQ(item(1, 1), "3000.00 30,00");
    calcularmes(2);
    EXPECT_EQ(item(7777, 2), "");
    // The line taken out, the item falls to the typed-items rule again.
    db.exec("delete from scmregra where regord = 5");
    calcularmes();
    EXPECT_EQ(item(7777, 1), "");
}

// The walk's procedure is written from the table: in a new database every line is a plain call of its
// procedure (none goes through a statement built per item, which would mean the procedure did not exist
// when the walk was written), and neither the walk nor the snapshot copy the calculation makes for every
// worker reads the catalogue or builds a statement.
TEST_F(CalculationDispatch, EveryLineOfANewDatabaseIsAPlainCall) {
    auto fonte = [&](const char* procedimento) {
        return db.scalar(QString("select rdb$procedure_source from rdb$procedures where rdb$procedure_name = '%1'")
                             .arg(procedimento));
    };
    const QString regras = fonte("CALCULARSEQUENCIA");
    EXPECT_FALSE(regras.contains("calc_regradinamica", Qt::CaseInsensitive));
    const int chamadas = int(regras.count(QRegularExpression("EXECUTE PROCEDURE |SELECT COUNT\\(\\*\\) FROM ")));
    EXPECT_EQ(chamadas, db.scalar("select count (*) from scmregra where regpro <> ''").toInt());
    for (const char* procedimento : {"CALCULARSEQUENCIA", "SP_DMEDOREGISTRO", "SP_DMEDOREGISTROCALCULADO",
                                          "SP_CALCULARDME", "SP_DMEDOMES"}) {
        const QString texto = fonte(procedimento);
        ASSERT_FALSE(texto.isEmpty()) << procedimento;
        EXPECT_FALSE(texto.contains("RDB$", Qt::CaseInsensitive)) << procedimento;
        EXPECT_FALSE(texto.contains("EXECUTE STATEMENT", Qt::CaseInsensitive)) << procedimento;
    }
}

// The worker conditions of a line: a worker of kind 3 is left out by "not 3"; a worker field must be set.
TEST_F(CalculationDispatch, WorkerConditionsOfALine) {
    db.exec("insert into scmregra (regord, regini, regfim, regesp, regntf, regpro, regarg) "
            "values (5, 7777, 7777, '1', '3', 'teste_regranova', ':item')");
    db.exec("insert into scm (empreg, scmseq, scmcod) values (1, 4, 7778)");
    db.exec("insert into scmregra (regord, regini, regfim, regesp, regmar, regpro, regarg) "
            "values (6, 7778, 7778, '1', 'FUNHAT', 'teste_regranova', ':item')");
    calcularmes();
    EXPECT_EQ(item(7777, 1), "123.45 1,00");
    EXPECT_EQ(item(7778, 1), "");
    db.exec("update fun set funtfu=3, funhat=1 where funemp=1 and funcod=1");
    calcularmes();
    EXPECT_EQ(item(7777, 1), "");
    EXPECT_EQ(item(7778, 1), "123.45 1,00");
}

// A line that names a procedure the database does not have stops the calculation with a message that
// names the item and the procedure, instead of leaving the item out.
TEST_F(CalculationDispatch, AMissingProcedureIsAnError) {
    db.exec("insert into scmregra (regord, regini, regfim, regesp, regpro) "
            "values (5, 7777, 7777, '1', 'calc_inexistente')");
    try {
        calcularmes();
        FAIL() << "the calculation ran with a missing procedure";
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        EXPECT_TRUE(mensagem.contains("O item 7777 da sequ") &&
                    mensagem.contains("chama o procedimento calc_inexistente, que n"))
            << e.what();
    }
}

// The table refuses what the walk could not pass on safely: an unknown kind, a name with a blank, an
// argument that is not one of the walk's values joined by a comma, plus or minus.
TEST_F(CalculationDispatch, TheTableRefusesWhatTheWalkCannotPass) {
    const char* linhas[] = {
        "8, 8, '1,8', 'calc_dsr', ''",
        "8, 8, '1', 'calc_dsr; delete', ''",
        "8, 8, '1', 'calc_dsr', ':item); delete from cal; --'",
        "8, 8, '1', 'calc_dsr', ':item * :item'",
        "9, 8, '1', 'calc_dsr', ''",
    };
    for (const char* linha : linhas)
        EXPECT_THROW(db.exec(QString("insert into scmregra (regord, regini, regfim, regesp, regpro, regarg) "
                                     "values (5, %1)")
                                 .arg(linha)),
                     std::exception)
            << linha;
}

// Every line names a procedure of the database that takes (emp, cod, mac, esp, grava) and then exactly
// the line's further arguments, each one of the walk's own values; what follows them are only the
// engine's routing arguments (per, ipa, con, cmp), which have defaults the walk leaves in place.
TEST_F(CalculationDispatch, EveryLineCallsAProcedureWithItsArguments) {
    const QStringList valores = {"item",         "diastrabalhados",  "diasdeferias",       "diasafastado",
                                 "afastamentodomes", "diasmaternidade", "ultimodiatrabalhado"};
    Connection conexao("despacho");
    conexao.open(db.settings());
    {
        QSqlQuery q(conexao.database());
        ASSERT_TRUE(q.exec("select r.regord, trim (r.regpro), r.regarg, "
                           "(select count (*) from rdb$procedure_parameters a "
                           " where a.rdb$procedure_name = upper (r.regpro) and a.rdb$parameter_type = 0 "
                           "   and a.rdb$default_source is null), "
                           "(select count (*) from rdb$procedures p where p.rdb$procedure_name = upper (r.regpro)), "
                           "(select list (trim (a.rdb$parameter_name), ',') from rdb$procedure_parameters a "
                           " where a.rdb$procedure_name = upper (r.regpro) and a.rdb$parameter_type = 0 "
                           "   and a.rdb$default_source is not null) "
                           "from scmregra r where r.regpro <> '' order by r.regord"));
        int linhas = 0;
        while (q.next()) {
            ++linhas;
            const QString pro = q.value(1).toString();
            const QString arg = q.value(2).toString();
            EXPECT_EQ(q.value(4).toInt(), 1) << pro.toStdString();
            const QStringList argumentos =
                arg.isEmpty() ? QStringList() : arg.split(QRegularExpression(",\\s*"));
            EXPECT_EQ(q.value(3).toInt(), 5 + argumentos.size()) << pro.toStdString();
            QStringList rota = q.value(5).toString().split(',', Qt::SkipEmptyParts);
            rota.sort();
            EXPECT_TRUE(rota.isEmpty() || rota == QStringList({"CMP", "CON", "IPA", "PER"}))
                << pro.toStdString() << " " << rota.join(',').toStdString();
            for (const QString& nome : arg.split(QRegularExpression("[^a-z]+"), Qt::SkipEmptyParts))
                EXPECT_TRUE(valores.contains(nome)) << pro.toStdString() << " " << nome.toStdString();
        }
        EXPECT_GT(linhas, 40);
        // Exactly one line takes the codes that no other line names.
        ASSERT_TRUE(q.exec("select count (*) from scmregra where regini is null"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }
}

// The list of db/README.md, made from the table. Codes, procedure, kinds, the worker conditions and the
// further arguments, one line of the table per row.
QString listadatabela(const TempDatabase& db) {
    Connection conexao("readme");
    conexao.open(db.settings());
    QString texto;
    {
        QSqlQuery q(conexao.database());
        q.exec("select regini, regfim, regesp, regtfu, regntf, regmar, trim (regpro), regarg from scmregra "
               "order by regord");
        texto = "| codes | procedure | kinds | worker | further arguments |\n"
                "|-------|-----------|-------|--------|-------------------|\n";
        auto lista = [](const QString& v) { return QString(v).replace(",", ", "); };
        while (q.next()) {
            const QString ini = q.value(0).toString(), fim = q.value(1).toString();
            const QString codigos = q.value(0).isNull() ? QString("every other code")
                                    : ini == fim        ? ini
                                                        : ini + "–" + fim;
            QStringList trabalhador;
            if (!q.value(3).toString().isEmpty()) trabalhador << "`funtfu` " + lista(q.value(3).toString());
            if (!q.value(4).toString().isEmpty()) trabalhador << "`funtfu` not " + lista(q.value(4).toString());
            const QString marca = q.value(5).toString().toLower();
            if (!marca.isEmpty()) trabalhador << "`" + marca + "`" + (marca == "funpva" ? " > 0" : " = 1");
            const QString pro = q.value(6).toString();
            texto += QString("| %1 | %2 | %3 | %4 | %5 |\n")
                         .arg(codigos, pro.isEmpty() ? QString("nothing runs") : "`" + pro + "`",
                              lista(q.value(2).toString()), trabalhador.join("; "),
                              QString(q.value(7).toString()).remove(':'));
        }
    }
    return texto;
}

// db/README.md lists the lines of scmregra between its two markers, as listadatabela writes them; run
// the test with REMVARA_ESCREVER_README=1 to write the list after changing the table.
TEST_F(CalculationDispatch, ReadmeListsEveryLineOfTheTable) {
    const QString inicio = "<!-- scmregra: begin -->\n", fim = "<!-- scmregra: end -->";
    QFile arquivo(sourcePath("db/README.md"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QString readme = QString::fromUtf8(arquivo.readAll());
    arquivo.close();
    const qsizetype a = readme.indexOf(inicio), b = readme.indexOf(fim);
    ASSERT_NE(a, -1);
    ASSERT_GT(b, a);
    const QString esperado = listadatabela(db);
    if (std::getenv("REMVARA_ESCREVER_README")) {
        readme.replace(a + inicio.size(), b - a - inicio.size(), esperado);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(readme.toUtf8());
        arquivo.close();
    }
    EXPECT_EQ(readme.mid(a + inicio.size(), b - a - inicio.size()).toStdString(), esperado.toStdString())
        << "run this test with REMVARA_ESCREVER_README=1 to write the list";
}

} // namespace
