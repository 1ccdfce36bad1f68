#include "controls/other/dependants_control.h"
#include "controls/other/dependants_control_form.h"

#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/typed_fields.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>

namespace {
// Competence May 2018, plan 7 with centre "01" at level 1. ANA has a son born 10/06/2010 and a daughter born
// 10/07/2004 (fourteen years and one month on 10/08/2018); BIA only a wife; establishment 2 has a son too.
class DependantsControl : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        atual().competenciaatual = QDate(2018, 5, 1);
        atual().planocentro = 7;
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, 1, '01', 'ADMINISTRACAO', 1)");
        trabalhador(1, "ANA", "2015-01-01");
        trabalhador(2, "BIA", "2015-01-01");
        dependente(1, 1, 1, "PEDRO", "2010-06-10", 1);
        dependente(1, 1, 2, "JULIA", "2004-07-10", 1);
        dependente(1, 2, 1, "CARLOS", "1980-01-01", 0);
        dependente(2, 5, 1, "OUTRO", "2012-01-01", 1);
    }
    void dependente(int emp, int cod, int num, const char* nome, const char* nascimento, int parentesco) {
        db.exec(QString("insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdesex, fdectr) values "
                        "(%1, %2, %3, '%4', '%5', %6, 0, 1)")
                    .arg(emp)
                    .arg(cod)
                    .arg(num)
                    .arg(nome, nascimento)
                    .arg(parentesco));
    }
    const ChaveDoControle pedro{1, 1, 1, 2018};
};
} // namespace

TEST_F(DependantsControl, ControlYear) {
    const struct {
        QDate competencia;
        int ano;
    } casos[] = {{{2018, 1, 1}, 2017}, {{2018, 4, 1}, 2017}, {{2018, 5, 1}, 2018}, {{2018, 12, 1}, 2018}};
    for (const auto& c : casos)
        EXPECT_EQ(anodosfamilia(c.competencia), c.ano) << c.competencia.toString().toStdString();
    EXPECT_EQ(tipodaselecaodafrequencia(3), 8);
}

// Only children and stepchildren within fourteen years and one month are followed: JULIA is listed in
// August 2018 (10/08/2018 is on or after 1 August) and gone in September; BIA has none, so she is not offered.
TEST_F(DependantsControl, Lists) {
    Dataset c(tdm.zco), f(tdm.zco), d(tdm.zco);
    abrircentrosdafrequencia(c, 7, 1, 1, 0, QDate(2018, 8, 1));
    ASSERT_EQ(c.recordCount(), 1);
    abrirfuncionariosdafrequencia(f, 1, 0, QDate(2018, 8, 1), "01");
    ASSERT_EQ(f.recordCount(), 1);
    EXPECT_EQ(f.field("funnom").asString(), "ANA");
    abrirdependentesdafrequencia(d, 1, 1, QDate(2018, 8, 1));
    QStringList nomes;
    for (d.first(); !d.eof(); d.next())
        nomes << d.field("fdenom").asString() + ":" + d.field("parente").asString() + ":" + d.field("controle").asString();
    EXPECT_EQ(nomes, (QStringList{"JULIA:FILHO(A):SIM", "PEDRO:FILHO(A):SIM"}));
    abrirdependentesdafrequencia(d, 1, 1, QDate(2018, 9, 1));
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.field("fdenom").asString(), "PEDRO");
    abrircentrosdafrequencia(c, 7, 1, 1, 2, QDate(2018, 8, 1));
    EXPECT_TRUE(c.isEmpty());
}

// A child born 10/06/2010 gets one row for each year 2010 to 2024 (November 2010 to May 2024, his fourteen
// years and one month ending on 10/07/2024); a second call adds nothing.
TEST_F(DependantsControl, RowsCreatedFromBirth) {
    EXPECT_TRUE(runWrite(tdm.zco, [&] { return criarcontrolesdodependente(tdm.zco, pedro, QDate(2010, 6, 10)); }));
    EXPECT_EQ(db.scalar("select count(*) || ':' || min(fdcano) || ':' || max(fdcano) || ':' || count(distinct fdcano) "
                        "from fdc where fdcemp=1 and fdccod=1 and fdcnum=1"),
              "15:2010:2024:15");
    EXPECT_FALSE(runWrite(tdm.zco, [&] { return criarcontrolesdodependente(tdm.zco, pedro, QDate(2010, 6, 10)); }));
    EXPECT_EQ(db.scalar("select count(*) from fdc"), "15");
}

// Delivered today; saved with "NÃO" the date is null whatever was typed; November's attendance and booklet
// apart; 31 October is before November's first day.
TEST_F(DependantsControl, Deliveries) {
    runWrite(tdm.zco, [&] { criarcontrolesdodependente(tdm.zco, pedro, QDate(2010, 6, 10)); });
    EXPECT_EQ(dataminimadaentrega(Entrega::Maio, 2018), QDate(2018, 5, 1));
    EXPECT_EQ(dataminimadaentrega(Entrega::Caderneta, 2018), QDate(2018, 11, 1));
    EXPECT_LT(QDate(2018, 10, 31), dataminimadaentrega(Entrega::Novembro, 2018));
    const QString linha = "select maioent || ':' || coalesce(maiodata, '-') || ':' || novembroent || ':' || "
                          "coalesce(novembrodata, '-') || ':' || cadernetaent || ':' || coalesce(cadernetadata, '-') "
                          "from fdc where fdcemp=1 and fdccod=1 and fdcnum=1 and fdcano=2018";
    runWrite(tdm.zco, [&] { baixarentrega(tdm.zco, pedro, Entrega::Caderneta, QDate(2018, 11, 3)); });
    EXPECT_EQ(db.scalar(linha), "0:-:0:-:1:2018-11-03");
    runWrite(tdm.zco, [&] { gravarentregademaio(tdm.zco, pedro, true, QDate(2018, 5, 20)); });
    EXPECT_EQ(db.scalar(linha), "1:2018-05-20:0:-:1:2018-11-03");
    runWrite(tdm.zco, [&] { gravarentregademaio(tdm.zco, pedro, false, QDate(2018, 5, 20)); });
    runWrite(tdm.zco, [&] {
        gravarentregasdenovembro(tdm.zco, pedro, true, QDate(2018, 11, 9), false, QDate(2018, 11, 9));
    });
    EXPECT_EQ(db.scalar(linha), "0:-:1:2018-11-09:0:-");
    EXPECT_EQ(db.scalar("select count(*) from fdc where fdcano=2017 and (maioent<>0 or novembroent<>0)"), "0");
}

// The followed flag of one dependant; medical assistance for the dependants of the current establishment
// only.
TEST_F(DependantsControl, Flags) {
    runWrite(tdm.zco, [&] { controlardependente(tdm.zco, 1, 1, 2, false); });
    EXPECT_EQ(db.scalar("select list(fdectr, '') from (select fdectr from fde where fdeemp=1 order by fdecod, fdenum)"),
              "101");
    runWrite(tdm.zco, [&] { marcarassistenciamedica(tdm.zco, 1, true); });
    EXPECT_EQ(db.scalar("select list(fdeemp || '=' || fdeame, ' ') from (select fdeemp, fdeame from fde order by "
                        "fdeemp, fdecod, fdenum)"),
              "1=1 1=1 1=1 2=0");
    runWrite(tdm.zco, [&] { marcarassistenciamedica(tdm.zco, 1, false); });
    EXPECT_EQ(db.scalar("select sum(fdeame) from fde"), "0");
}

// The report's data: the centres with workers, their dependants with the control row of the year, created
// when missing.
TEST_F(DependantsControl, ReportData) {
    CentroDaFrequencia adm{"ADMINISTRACAO", "01", {}}, vazio{"VAZIO", "09", {}};
    const QList<CentroDaFrequencia> r =
        runWrite(tdm.zco, [&] { return lerfrequencia(tdm.zco, {adm, vazio}, 1, 0, QDate(2018, 5, 1)); });
    ASSERT_EQ(r.size(), 1);
    ASSERT_EQ(r[0].funcionarios.size(), 1);
    ASSERT_EQ(r[0].funcionarios[0].dependentes.size(), 2);
    EXPECT_TRUE(r[0].funcionarios[0].dependentes[1].temcontrole);
    EXPECT_EQ(db.scalar("select count(distinct fdcnum) from fdc where fdcano=2018"), "2");
}

// The form in April 2018: the control year 2017 in both captions; showing PEDRO creates and commits his rows;
// "Baixar Hoje" before 1 May gives the message; "Gravar" without a date asks for it, with "NÃO" stores a null
// date; the November box saves on its own; a dependant not followed has both boxes disabled.
TEST_F(DependantsControl, Form) {
    atual().competenciaatual = QDate(2018, 4, 1);
    Tfctrfde::hoje = [] { return QDate(2017, 4, 30); };
    auto f = std::make_unique<Tfctrfde>();
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->maio->title(), "  Maio/2017  ");
    EXPECT_EQ(f->novembro->title(), "  Novembro/2017  ");
    f->RxDBGrid3->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f->dependentes.isOpen());
    ASSERT_TRUE(f->dependentes.locate("fdenom", {"PEDRO"}));
    EXPECT_EQ(db.scalar("select count(*) from fdc where fdcnum=1 and fdccod=1"), "15");
    EXPECT_TRUE(f->maio->isEnabled());

    f->baixarhojeClick(Entrega::Maio);
    EXPECT_TRUE(mensagens.saw("Data de Hoje É Anterior a Data Mínima do Período"));
    Tfctrfde::hoje = [] { return QDate(2017, 5, 2); };
    f->baixarhojeClick(Entrega::Maio);
    EXPECT_EQ(f->maiodata->data().value_or(QDate()), QDate(2017, 5, 2));
    EXPECT_EQ(f->maioent->currentText(), "SIM");

    mensagens.clear();
    f->maiodata->setData(QDate());
    f->gravarmaioClick();
    EXPECT_TRUE(mensagens.saw("Informe a Data da Entrega"));
    f->maioent->setCurrentIndex(0);
    f->maiodata->setData(QDate(2017, 5, 3));
    f->gravarmaioClick();
    const QString linha = "select maioent || ':' || coalesce(maiodata, '-') || ':' || novembroent || ':' || "
                          "coalesce(novembrodata, '-') || ':' || cadernetaent || ':' || coalesce(cadernetadata, '-') "
                          "from fdc where fdccod=1 and fdcnum=1 and fdcano=2017";
    EXPECT_EQ(db.scalar(linha), "0:-:0:-:0:-");

    mensagens.clear();
    f->novembroent->setCurrentIndex(1);
    f->novembrodata->setData(QDate(2017, 11, 6));
    f->cadernetaent->setCurrentIndex(1);
    f->gravarnovembroClick();
    EXPECT_TRUE(mensagens.saw("Informe a Data da Entrega"));
    f->cadernetadata->setData(QDate(2017, 11, 7));
    f->gravarnovembroClick();
    EXPECT_EQ(db.scalar(linha), "0:-:1:2017-11-06:1:2017-11-07");

    f->controlarselecionado(-1);
    ASSERT_EQ(f->dependentes.field("fdenom").asString(), "PEDRO");
    EXPECT_EQ(f->dependentes.field("controle").asString(), "NÃO");
    EXPECT_FALSE(f->maio->isEnabled());
    EXPECT_FALSE(f->novembro->isEnabled());
    f->controlartodos(true);
    EXPECT_EQ(db.scalar("select sum(fdectr) from fde where fdeemp=1 and fdecod=1"), "2");

    mensagens.answerYes();
    f->assistenciaClick(true);
    EXPECT_EQ(db.scalar("select list(fdeemp || '=' || fdeame, ' ') from (select fdeemp, fdeame from fde order by "
                           "fdeemp, fdecod, fdenum)"),
              "1=1 1=1 1=1 2=0");
    EXPECT_EQ(f->dependentes.field("medica").asString(), "SIM");

    // Printing the selected centre hands the report its workers, dependants and the rows of 2017.
    QList<CentroDaFrequencia> impresso;
    int anoimpresso = 0;
    Tfctrfde::imprimir = [&](const QList<CentroDaFrequencia>& c, int ano, QWidget*) {
        impresso = c;
        anoimpresso = ano;
    };
    f->imprimirClick(true);
    Tfctrfde::imprimir = nullptr;
    EXPECT_EQ(anoimpresso, 2017);
    ASSERT_EQ(impresso.size(), 1);
    ASSERT_EQ(impresso[0].funcionarios.size(), 1);
    ASSERT_EQ(impresso[0].funcionarios[0].dependentes.size(), 2);
    const DependenteDaFrequencia& p = impresso[0].funcionarios[0].dependentes[1];
    EXPECT_EQ(p.fdenom, "PEDRO");
    EXPECT_EQ(p.novembrodata, QDate(2017, 11, 6));
    EXPECT_EQ(erros(), "");
    Tfctrfde::hoje = [] { return QDate::currentDate(); };
}
