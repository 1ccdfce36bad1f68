/*
 * Checks the second data module, which is built on the first one and shares its connection: the
 * journeys that follow the current shift, the details that close with the workers, the number
 * formats and the yes/no texts. SetUp fixes employer 7 and March 2024 in atual() before a query
 * runs. Moving, refreshing or closing a master query makes the module reopen, read again or close
 * its details, and the tests look at those details. The yes/no routines are tested alone first and
 * then bound to columns.
 */
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

struct SecondDataModuleTest : ::testing::Test {
    TempDatabase db;
    Tdm principal;
    std::unique_ptr<Tdm2> modulo;

    void SetUp() override {
        limparValoresAtuais();
        // dm and the open connection come before Tdm2, whose constructor receives the first
        // module.
        dm = &principal;
        principal.zco.open(db.settings());
        modulo = std::make_unique<Tdm2>(principal);
        dm2 = modulo.get();
        atual().empregadoratual = 7;
        atual().competenciaatual = QDate(2024, 3, 1);
    }
    void TearDown() override {
        // The second module is destroyed while principal, which it was built on, still exists;
        // members go after TearDown.
        modulo.reset();
        limparValoresAtuais();
    }

    // A closed query and an empty one both give an empty list, so a test that must tell them apart
    // checks isOpen() as well. The walk leaves the cursor at the end.
    QList<QDate> journeyDays() const {
        QList<QDate> days;
        Dataset& j = dm2->jornadamensal;
        if (!j.isOpen()) return days;
        for (j.first(); !j.eof(); j.next())
            days << j.field("tmedia").asDate();
        return days;
    }
};

TEST_F(SecondDataModuleTest, TheJourneysFollowTheCurrentShiftOfTheCompetence) {
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turdsr) values (7, 1, '2024-03-01', 'MANHA', "
            "1234.5)");
    db.exec("insert into tur (empreg, turcod, turmac, turnom) values (7, 2, '2024-03-01', 'TARDE')");
    db.exec("insert into tur (empreg, turcod, turmac, turnom) values (7, 3, '2024-03-01', 'NOITE')");
    // Shift 1: two days of March out of order, one of February, one of another employer.
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (7, 1, '2024-03-01', '2024-03-05')");
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (7, 1, '2024-03-01', '2024-03-04')");
    // This row and the next share code 1 with the first shift and differ in one column each, the
    // month and the employer, so each proves one condition of the filter.
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (7, 1, '2024-02-01', '2024-02-05')");
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (8, 1, '2024-03-01', '2024-03-06')");
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (7, 2, '2024-03-01', '2024-03-11')");

    Dataset& t = dm2->turnos;
    t.setSql("select * from tur where empreg=:emp and turmac=:mac order by turcod");
    t.setParam("emp", 7);
    t.setParam("mac", QDate(2024, 3, 1));
    t.open();
    // The first positioning after opening already reads the first shift's journeys, ordered by day.
    EXPECT_EQ(journeyDays(), (QList<QDate>{QDate(2024, 3, 4), QDate(2024, 3, 5)}));
    EXPECT_EQ(t.field("turdsr").displayText(), "1.234,50");

    t.next();
    EXPECT_EQ(journeyDays(), (QList<QDate>{QDate(2024, 3, 11)}));
    t.next();
    // Shift 3 has no journeys: the query has to be open without rows, not left closed or still on
    // shift 2.
    EXPECT_TRUE(dm2->jornadamensal.isOpen());
    EXPECT_TRUE(journeyDays().isEmpty());
    t.first();
    EXPECT_EQ(journeyDays().size(), 2);

    // A refresh keeps the shift and its journeys.
    t.next();
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (7, 2, '2024-03-01', '2024-03-10')");
    principal.zco.commit(); // the next statement sees what others committed
    t.refresh();
    EXPECT_EQ(t.field("turcod").asInteger(), 2);
    // Day 10 was added after shift 2 was read, so a refresh that kept the old detail rows would
    // show day 11 alone.
    EXPECT_EQ(journeyDays(), (QList<QDate>{QDate(2024, 3, 10), QDate(2024, 3, 11)}));

    t.close();
    EXPECT_FALSE(dm2->jornadamensal.isOpen());
}

TEST_F(SecondDataModuleTest, ClosingTheWorkersClosesTheirDetails) {
    Worker(1, 10).name("ANA").salary("2500").insert(db);
    Dataset& f = dm2->funcionarios;
    f.setSql("select * from fun where funemp=1");
    f.open();
    EXPECT_EQ(f.field("funsal").displayText(), "2.500,00");

    // The details belong to both modules: contratos is in dm, the others in dm2. sql[] runs
    // parallel to this array.
    Dataset* details[] = {&dm->contratos, &dm2->cferias, &dm2->afastamentos, &dm2->pensao, &dm2->cmensal};
    const char* sql[] = {"select * from cdp", "select * from fer", "select * from faf", "select * from dpa",
                         "select * from cal"};
    for (int i = 0; i < 5; ++i) {
        details[i]->setSql(sql[i]);
        details[i]->open();
    }
    // Opened with the others but left out of details, to show that closing the workers does not
    // close every query.
    dm2->dados.setSql("select * from dme");
    dm2->dados.open();

    // Reading the workers again does not close the details; closing the workers does.
    f.refresh();
    for (Dataset* d : details)
        EXPECT_TRUE(d->isOpen());
    f.close();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(details[i]->isOpen()) << sql[i];
    EXPECT_TRUE(dm2->dados.isOpen()) << "not a detail of the worker";
}

TEST_F(SecondDataModuleTest, DisplayFormatsOfTheCalculationQueries) {
    db.exec("insert into cal (calemp, calcod, calmac, calpro, calesp, calval) "
            "values (1, 10, '2024-03-01', 1, 1, 12345.678)");
    // The format has to be set on calval in each of the four queries, so all read the same row:
    // 12345.678 becomes "12.345,68".
    for (Dataset* q : {&dm2->calculos, &dm2->calculos2, &dm2->cmensal, &dm2->faltas}) {
        q->setSql("select * from cal");
        q->open();
        EXPECT_EQ(q->field("calval").displayText(), "12.345,68");
    }
    db.exec("insert into med (funemp, funcod, iniper, calpro, funsph2) values (1, 10, '2024-01-01', 1, 7.5)");
    principal.zco.commit();
    dm2->medias.setSql("select * from med");
    dm2->medias.open();
    EXPECT_EQ(dm2->medias.field("funsph2").displayText(), "7,50");
}

// One call and its expected result. routine repeats the name of the function as text, for the
// failure messages alone.
struct YesNoCase {
    const char* routine;
    Tdm2::RotinaSimNao rotina;
    QVariant valor;
    QString texto;
    Qt::Alignment alinhamento;
};

// GoogleTest finds this function by its name and argument type; without it a failed case would be
// printed as raw bytes.
void PrintTo(const YesNoCase& c, std::ostream* os) {
    *os << c.routine << " " << c.valor.toString().toStdString();
}

class YesNoTest : public ::testing::TestWithParam<YesNoCase> {};

TEST_P(YesNoTest, TextAndAlignment) {
    const YesNoCase& c = GetParam();
    // The routine is called without a Tdm2 object, so its result depends on the value alone.
    const Tdm2::TextoSimNao r = c.rotina(c.valor);
    EXPECT_EQ(r.texto, c.texto) << c.routine << " " << c.valor.toString().toStdString();
    EXPECT_EQ(r.alinhamento, c.alinhamento) << c.routine;
}

const Qt::Alignment left = Qt::AlignLeft;
const Qt::Alignment centre = Qt::AlignHCenter;

// 0 gives NÃO, 1 gives SIM, and null, 2, -1 or a text give nothing. The null int and "X" matter
// most: both would convert to 0, so a routine that converts without checking would answer NÃO.
// Alignment goes by routine and not by its name: centrosimounao is left, abferias and addecimo are
// centred.
INSTANTIATE_TEST_SUITE_P(
    Routines, YesNoTest,
    ::testing::Values(YesNoCase{"funcsimounao", &Tdm2::funcsimounao, QVariant(), "", left},
                      YesNoCase{"funcsimounao", &Tdm2::funcsimounao, QVariant(0LL), "NÃO", left},
                      YesNoCase{"funcsimounao", &Tdm2::funcsimounao, QVariant(1LL), "SIM", left},
                      YesNoCase{"funcsimounao", &Tdm2::funcsimounao, QVariant(2LL), "", left},
                      YesNoCase{"centrosimounao", &Tdm2::centrosimounao, QVariant(1), "SIM", left},
                      YesNoCase{"centrosimounao", &Tdm2::centrosimounao, QVariant(-1), "", left},
                      YesNoCase{"tiposefip", &Tdm2::tiposefip, QVariant(0), "NÃO", left},
                      YesNoCase{"tiposefip", &Tdm2::tiposefip, QVariant(QString("X")), "", left},
                      YesNoCase{"abferias", &Tdm2::abferias, QVariant(1), "SIM", centre},
                      YesNoCase{"abferias", &Tdm2::abferias, QVariant(QMetaType(QMetaType::Int)), "", centre},
                      YesNoCase{"addecimo", &Tdm2::addecimo, QVariant(0), "NÃO", centre},
                      YesNoCase{"addecimo", &Tdm2::addecimo, QVariant(2), "", centre}));

TEST_F(SecondDataModuleTest, ABoundRoutineShowsTheColumnOfAForm) {
    db.exec("insert into fer (feremp, fercod, feripa, ferab1, ferdt1) values (1, 10, '2023-01-01', 1, 0)");
    db.exec("insert into fer (feremp, fercod, feripa, ferab1, ferdt1) values (1, 10, '2024-01-01', 2, 1)");
    Dataset& f = dm2->cferias;
    // The routines are bound before the SQL is set and the query opened, and each to its own
    // column.
    Tdm2::vincular(f, "ferab1", &Tdm2::abferias);
    Tdm2::vincular(f, "ferdt1", &Tdm2::addecimo);
    f.setSql("select * from fer order by feripa");
    f.open();
    EXPECT_EQ(f.field("ferab1").displayText(), "SIM");
    EXPECT_EQ(f.field("ferdt1").displayText(), "NÃO");
    f.next();
    // The second row holds 2 in ferab1, which is neither yes nor no and shows as empty.
    EXPECT_EQ(f.field("ferab1").displayText(), "");
    EXPECT_EQ(f.field("ferdt1").displayText(), "SIM");
}

} // namespace
