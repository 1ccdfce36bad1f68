#include "tests/calc/vacation/collective/collective_fixture.h"

#include <QFile>

#include <cstdlib>

// A collective vacation of 40 varied workers through the form's run with the vacation routine, item by
// item against the rows kept in golden/collective_40_2025_06.txt, which the routine wrote when its rules
// were still C++ statements run one by one. The workers are those of payrollOfWorkers (salaries from
// 1,200.00 to 12,000.00, hazard pay for every fifth, admissions inside the month for every seventh) with
// the vacation's own variations: periods short of a year (paid leave of the collective days above the
// entitlement), overdue periods (days in double, sold days in double), averages asked for, typed vacation
// entries in hours, quantity, value and with a typed reference, a typed vacation pay and third, the
// union's vacation bonus by absences, the advance of half the 13th salary, and five days sold. The month's
// bases of kind 3 (basefgts) were added to the rows later, as the database procedure wrote them when it
// still brought them up to date after every item (its items matching the C++ rows). Run with
// REMVARA_ESCREVER_COLETIVAS=1 to write the rows again after a change of the law's figures (and say why in
// the commit).
namespace {

class CollectiveOfManyWorkers : public CollectiveTest {
protected:
    void SetUp() override {
        CollectiveTest::SetUp();
        db.exec("delete from scm where empreg=1");
        payrollOfWorkers(db, 40, competencia);
        db.exec("update emp set empppe=1 where empcod=1");
        db.exec("update fun set funmac='2025-06-01', funadm='2020-01-01' where funemp=1 and mod(funcod, 7) <> 0");
        db.exec("update fun set funmac='2025-06-01', funadm='2024-09-10' where funemp=1 and mod(funcod, 7) = 0");
        // Acquisition periods: a year of 2024, short of a year for those admitted in September 2024, and
        // overdue (2022, with the next from 2023) for every fifth from the second.
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa) "
                "select funemp, funcod, '2024-01-01', '2024-12-31' from fun "
                "where funemp=1 and mod(funcod, 7) <> 0 and mod(funcod, 5) <> 2");
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa) "
                "select funemp, funcod, '2024-09-10', '2025-09-09' from fun where funemp=1 and mod(funcod, 7) = 0");
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa) "
                "select funemp, funcod, '2022-01-01', '2022-12-31' from fun "
                "where funemp=1 and mod(funcod, 7) <> 0 and mod(funcod, 5) = 2");
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa) "
                "select funemp, funcod, '2023-01-01', '2023-12-31' from fun "
                "where funemp=1 and mod(funcod, 7) <> 0 and mod(funcod, 5) = 2");
        // Averages asked for every fourth (from the past months' overtime).
        db.exec("update dme set dmemed=1, dmemme=12 where dmeemp=1 and dmemac='2025-06-01' and mod(dmecod, 4) = 1");
        db.exec("execute block as declare i integer = 1; begin while (i <= 40) do begin "
                "if (mod(:i, 4) = 1) then begin "
                "  insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calhrs, ferper, feripa, empreg, "
                "                   calnom, calref, calsre) "
                "  values (1, :i, '2025-03-01', 1, 500, 150.25 + :i, 10, 0, '2025-03-01', 1, 'HORAS EXTRAS', '', ''); "
                "  insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calhrs, ferper, feripa, empreg, "
                "                   calnom, calref, calsre) "
                "  values (1, :i, '2025-04-01', 1, 500, 98.13 + :i, 6, 0, '2025-04-01', 1, 'HORAS EXTRAS', '', ''); "
                "end "
                "i = i + 1; end end");
        // Typed vacation entries (kind 3): hours, quantity, a value with a typed reference, a vacation pay
        // and its third typed.
        db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, dighrs) "
                "select 1, funcod, '2025-06-01', 3, 500, 7.75 from fun where funemp=1 and mod(funcod, 6) = 1");
        db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digqtd) "
                "select 1, funcod, '2025-06-01', 3, 5012, 3 from fun where funemp=1 and mod(funcod, 6) = 2");
        db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval, digref) "
                "select 1, funcod, '2025-06-01', 3, 31, 123.456, 'PREMIO' from fun where funemp=1 and mod(funcod, 6) = 3");
        db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) "
                "select 1, funcod, '2025-06-01', 3, 9, 2500 from fun where funemp=1 and mod(funcod, 13) = 4");
        db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) "
                "select 1, funcod, '2025-06-01', 3, 37, 700 from fun where funemp=1 and mod(funcod, 13) = 4");
        // The union's vacation bonus: union 2 for every third, 15 % up to 5 days of absence, 7.5 % above.
        db.exec("update fun set funsin=2 where funemp=1 and mod(funcod, 3) = 0");
        db.exec("insert into tfe (tfeemp, tfesin, tfemac, tfefxa, tfeval, tfeper) "
                "values (1, 2, '2025-06-01', 1, 5, 15)");
        db.exec("insert into tfe (tfeemp, tfesin, tfemac, tfefxa, tfeval, tfeper) "
                "values (1, 2, '2025-06-01', 2, 999, 7.5)");
    }

    // Every row the run wrote: the items of kind 3 per worker and period, the enjoyment rows, the averages
    // kept and the 13th salary's advances.
    QString linhas() {
        QString texto;
        auto ler = [&](const QString& titulo, const QString& sql) {
            Dataset q(tdm.zco);
            q.setSql(sql);
            q.open();
            for (q.first(); !q.eof(); q.next()) {
                QStringList campos;
                for (int i = 0; i < q.columnCount(); ++i)
                    campos << q.fieldAt(i).asString().trimmed();
                texto += titulo + ' ' + campos.join('|') + '\n';
            }
        };
        ler("cal", "select calcod, feripa, ferper, calpro, calpcc, cast (calval as numeric (18,2)), calref, calsre, "
                   "cast (calhrs as numeric (18,2)), cast (calqtd as numeric (18,2)), "
                   "cast (calpct as numeric (18,4)), caltip, calnom, calccc, calncc, funcon, funtfu "
                   "from cal where calemp=1 and calmac='2025-06-01' and calesp=3 "
                   "order by calcod, feripa, ferper, calpro, calpcc");
        ler("fergozo", "select fercod, feripa, ferper, ferigo, ferfgo, ferabo, ferdte, cfrfed, cfrpag, cfrmac, "
                       "cfrd69, cfrv69, cfrv20, cfrd09, cfrv09, cfrd13, cfrv13, cfrd75, cfrv75, cfrd77, cfrv77, "
                       "cfrv37, cfrv38, cfrv76, cfrv78, cfr510, cfr517, cfrvba, cfrdiv, cfrvdi, cfrvli, cfrvld, "
                       "ferddd, ferefe, ferfgi, cfrgfe, mediaf, mediad, ferspm, funrfe, functa "
                       "from fergozo where feremp=1 order by fercod, feripa, ferper");
        ler("efer", "select fercod, feripa, ferper, ferigo, ferfgo, ferabo, ferdte, ferefe, ativo "
                    "from efer where empreg=1 order by fercod, feripa, ferper");
        ler("med", "select funcod, iniper, funesp, funseq, calpro, calmac, calmed, calval, caltot "
                   "from med where funemp=1 order by funcod, iniper, funesp, funseq");
        ler("dte", "select dtecod, dteano, dteman, dtevan from dte where dteemp=1 order by dtecod, dteano");
        ler("basefgts", "select funcod, funpcc, functa, funtfu, funcat, funcon, tomtip, bfgts, bfgts13, vfgts, "
                        "vfgts13, binss, binss13, vinss, vinss13, sfamilia from basefgts "
                        "where funemp=1 and funmac='2025-06-01' and funesp=3 order by funcod");
        ler("fun", "select funcod, funtat, funsfe, funsit from fun where funemp=1 order by funcod");
        tdm.zco.endRead();
        return texto;
    }
};

TEST_F(CollectiveOfManyWorkers, EveryRowAsTheGoldenRows) {
    Dataset c(tdm.zco);
    abrircandidatos(c, 1, competencia, "");
    ASSERT_EQ(selecionartodos(c, 1, competencia), 40);
    OpcoesDaColetiva o = opcoes(25, 5);
    o.adiantamento = 1;
    o.dobro = 1;
    if (tdm.zco.inTransaction()) tdm.zco.endRead();
    abrirselecionados();
    const ResultadoDaColetiva r = calcularcoletivas(o);
    EXPECT_EQ(r.calculados, 40);
    const QString obtidas = linhas();

    QFile arquivo(sourcePath("tests/calc/vacation/collective/golden/collective_40_2025_06.txt"));
    if (std::getenv("REMVARA_ESCREVER_COLETIVAS")) {
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(obtidas.toUtf8());
        arquivo.close();
    }
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList esperadas = QString::fromUtf8(arquivo.readAll()).split('\n');
    const QStringList linhasobtidas = obtidas.split('\n');
    ASSERT_EQ(linhasobtidas.size(), esperadas.size());
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(linhasobtidas[i].toStdString(), esperadas[i].toStdString());
    // The rows compare trimmed: no text of the routine's own items carries blanks at its ends either
    // (the payslip prints the reference and the name as they stand; the rates of the contributions are
    // right-aligned by their rules).
    EXPECT_EQ(contar("select count(*) from cal where calemp=1 and calmac='2025-06-01' and calesp=3 and "
                     "calpro in (9, 13, 20, 37, 38, 45, 69, 75, 76, 77, 78) and caltip=0 and "
                     "(char_length(calref) <> char_length(trim(calref)) or "
                     "char_length(calnom) <> char_length(trim(calnom)) or "
                     "char_length(calsre) <> char_length(trim(calsre)))"),
              0);
}

// The vacation leaves its three total rows and the month's bases to the one reckoning after its items, which
// writes the rows once: every column of them is what the shared writer of total rows, sp_gravartotais,
// records from the items stored, with the worker's values the run hands the vacation.
TEST_F(CollectiveOfManyWorkers, TheTotalRowsAreThoseTheSharedWriterRecordsFromTheItems) {
    Dataset c(tdm.zco);
    abrircandidatos(c, 1, competencia, "");
    ASSERT_EQ(selecionartodos(c, 1, competencia), 40);
    OpcoesDaColetiva o = opcoes(25, 5);
    o.adiantamento = 1;
    o.dobro = 1;
    if (tdm.zco.inTransaction()) tdm.zco.endRead();
    abrirselecionados();
    ASSERT_EQ(calcularcoletivas(o).calculados, 40);
    tdm.zco.endRead();

    const QString totais =
        "select count(*) || ' ' || list(linha, ' ; ') from (select calcod || '|' || ferper || '|' || feripa || '|' || "
        "calpro || '|' || coalesce(empreg, -1) || '|' || calpcc || '|' || calnom || '|' || calref || '|' || calsre "
        "|| '|' || calval || '|' || caltip || '|' || coalesce(proemp, -1) || '|' || espclc || '|' || "
        "coalesce(calccc, '<null>') || '|' || coalesce(calncc, '<null>') || '|' || funcon || '|' || funtfu || '|' "
        "|| tomtip || '|' || calexc || '|' || calhrs || '|' || calqtd || '|' || calpct as linha from cal "
        "where calemp=1 and calmac='2025-06-01' and calesp=3 and calpro between 9003 and 9005 "
        "order by calcod, ferper, feripa, calpro)";
    const QString escritas = db.scalar(totais);
    ASSERT_TRUE(escritas.startsWith("120 ")) << escritas.left(20).toStdString();
    db.exec("execute block as declare emp integer; declare cod integer; declare pcc integer; declare con integer; "
            "declare tfu integer; declare tom integer; declare cta varchar(30); declare cen varchar(60); "
            "declare per integer; declare ipa date; begin "
            "for select a.funemp, a.funcod, a.funpcc, a.funcon, f.funtfu, f.tomtip, f.functa, a.centro, t.ferper, "
            "t.feripa from calcfe a join fun f on f.funemp = a.funemp and f.funcod = a.funcod "
            "join cal t on t.calemp = a.funemp and t.calcod = a.funcod and t.calmac = '2025-06-01' "
            "and t.calesp = 3 and t.calpro = 9005 "
            "into :emp, :cod, :pcc, :con, :tfu, :tom, :cta, :cen, :per, :ipa do "
            "execute procedure sp_gravartotais (:emp, :cod, '2025-06-01', 3, :pcc, 0, 0, :con, :tfu, :tom, :cta, "
            ":cen, :per, :ipa); end");
    EXPECT_EQ(db.scalar(totais).toStdString(), escritas.toStdString());
}

} // namespace
