#include "controls/vacation/periods_form.h"
#include "controls/vacation/vacation_periods.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/date_prompt.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSpinBox>
#include "tests/controls/vacation/vacation_controls_fixture.h"

namespace {
// June 2024 as the working month. ANA: a period ending in June (open, forecast on 20/06), one starting in
// June (open) and an older closed one whose calculated enjoyment runs through 1 June. BIA: one open period
// ended in 2022. CAIO (in dismissal, condition 82): an open period ended in 2023. DIVA: a teacher.
class VacationPeriodsTest : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        trabalhador(1, "ANA", "2020-01-01", "3000.00", "0101");
        periodo(1, "2023-06-15", "2024-06-14", "ferprv", "'2024-06-20'");
        periodo(1, "2024-06-15", "2025-06-14");
        periodo(1, "2022-06-15", "2023-06-14", "fersta, cfrmic1, cfrmfc1", "1, '2024-05-20', '2024-06-18'");
        trabalhador(2, "BIA", "2020-01-01", "3000.00", "0102");
        periodo(2, "2021-03-15", "2022-03-14");
        trabalhador(3, "CAIO", "2020-01-01", "3000.00", "0101");
        db.exec("update fun set funcon=82 where funcod=3");
        periodo(3, "2022-03-15", "2023-03-14");
        trabalhador(4, "DIVA", "2020-01-01", "3000.00", "0101");
        db.exec("update fun set funtfu=7 where funcod=4");
        periodo(4, "2022-03-15", "2023-03-14");
    }
    FiltroDePeriodos filtro(SelecaoDePeriodos s, bool ativos = true) {
        FiltroDePeriodos f;
        f.empresa = 1;
        f.selecao = s;
        f.mes = QDate(2024, 6, 1);
        f.ativos = ativos;
        f.pcccta = "01";
        return f;
    }
    // "NAME: start start ..." of each listed worker with his listed periods.
    QStringList lista(SelecaoDePeriodos s, bool ativos = true) {
        Dataset w(tdm.zco);
        Dataset p(tdm.zco);
        abrirfuncionariosdosperiodos(w, filtro(s, ativos));
        QStringList r;
        for (w.first(); !w.eof(); w.next()) {
            QString linha = w.field("funnom").asString() + ":";
            abrirperiodosdofuncionario(p, filtro(s, ativos), int(w.field("funcod").asInteger()));
            for (p.first(); !p.eof(); p.next())
                linha += " " + p.field("feripa").asDate().toString("yyyy-MM");
            r << linha;
        }
        return r;
    }
    QString previsao(int cod, const QString& ipa) {
        return db.scalar(QString("select coalesce(cast(ferprv as varchar(10)), '-') from fer where feremp=1 and "
                                 "fercod=%1 and feripa='%2'")
                             .arg(cod)
                             .arg(ipa));
    }
};
} // namespace

// The six selections with their joins, newest start first (forecasts: latest forecast first); "ATIVOS" stops
// at condition 81, "TODOS" at 89.
TEST_F(VacationPeriodsTest, TheSixSelections) {
    using S = SelecaoDePeriodos;
    EXPECT_EQ(lista(S::PeriodoAquisitivo), QStringList{"ANA: 2024-06 2023-06"});
    EXPECT_EQ(lista(S::PrevisaoDeGozo), QStringList{"ANA: 2023-06"});
    EXPECT_EQ(lista(S::TodosOsPeriodos), (QStringList{"ANA: 2024-06 2023-06 2022-06", "BIA: 2021-03"}));
    EXPECT_EQ(lista(S::EmFeriasNoMes), QStringList{"ANA: 2022-06"});
    EXPECT_EQ(lista(S::AbertosVencidos), (QStringList{"ANA: 2023-06", "BIA: 2021-03"}));
    EXPECT_EQ(lista(S::AbertosVencidos, false), (QStringList{"ANA: 2023-06", "BIA: 2021-03", "CAIO: 2022-03"}));
    EXPECT_EQ(lista(S::AbertosTodos), (QStringList{"ANA: 2024-06 2023-06", "BIA: 2021-03"}));
}

// "PERÍODO AQUISITIVO": a period that starts before the month and ends after it lists its worker and is
// listed under him (EVA's 10/01/2024-09/01/2025 at June 2024).
TEST_F(VacationPeriodsTest, APeriodRunningThroughTheMonthIsListedUnderItsWorker) {
    trabalhador(5, "EVA", "2023-01-10", "3000.00", "0101");
    periodo(5, "2024-01-10", "2025-01-09");
    periodo(5, "2023-01-10", "2024-01-09");
    EXPECT_EQ(lista(SelecaoDePeriodos::PeriodoAquisitivo), (QStringList{"ANA: 2024-06 2023-06", "EVA: 2024-01"}));
}

// One forecast: the proposal is the period's own forecast, else the first day of the month after its end; a
// date before the end is refused; a valid one is written and committed; an empty one clears it.
TEST_F(VacationPeriodsTest, OnePeriodsForecast) {
    EXPECT_EQ(previsaoproposta(QDate(), QDate(2024, 3, 14)), QDate(2024, 4, 1));
    EXPECT_EQ(previsaoproposta(QDate(), QDate(2024, 12, 31)), QDate(2025, 1, 1));
    EXPECT_EQ(previsaoproposta(QDate(2024, 6, 20), QDate(2024, 6, 14)), QDate(2024, 6, 20));

    EXPECT_EQ(gravarprevisao(1, 1, QDate(2024, 6, 15), QDate(2025, 6, 14), QDate(2025, 6, 13)).toStdString(),
              "Data Anterior ao Vencimento do Período");
    EXPECT_EQ(previsao(1, "2024-06-15"), "-");
    EXPECT_EQ(gravarprevisao(1, 1, QDate(2024, 6, 15), QDate(2025, 6, 14), QDate(2025, 7, 1)), QString());
    EXPECT_EQ(previsao(1, "2024-06-15"), "2025-07-01");
    EXPECT_EQ(gravarprevisao(1, 1, QDate(2023, 6, 15), QDate(2024, 6, 14), QDate()), QString());
    EXPECT_EQ(previsao(1, "2023-06-15"), "-");
}

// The forecast of every listed worker: the end of each open listed period plus N months (14/03/2022 + 2 =
// 14/05/2022), each committed; a failing period is reported and the others are written; clearing empties them.
TEST_F(VacationPeriodsTest, ForecastOfAllListedWorkers) {
    EXPECT_EQ(perguntaprevisao(2).toStdString(), "Confirma Gravar 02 Mês(es) Para Previsão");
    db.exec("create exception vc_falha 'Periodo bloqueado'");
    db.exec("create trigger vc_fer for fer before update as begin if (new.fercod = 1 and new.feripa = '2024-06-15') "
            "then exception vc_falha; end");
    Dataset w(tdm.zco);
    const FiltroDePeriodos f = filtro(SelecaoDePeriodos::AbertosTodos, false);
    abrirfuncionariosdosperiodos(w, f);
    QStringList falhas;
    gravarprevisaotodos(w, f, 2, [&](const QString& m) { falhas << m; });
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas[0].contains("Periodo bloqueado")) << falhas[0].toStdString();
    EXPECT_EQ(previsao(1, "2023-06-15"), "2024-08-14");
    EXPECT_EQ(previsao(1, "2024-06-15"), "-");
    EXPECT_EQ(previsao(1, "2022-06-15"), "-"); // closed
    EXPECT_EQ(previsao(2, "2021-03-15"), "2022-05-14");
    EXPECT_EQ(previsao(3, "2022-03-15"), "2023-05-14");
    EXPECT_EQ(previsao(4, "2022-03-15"), "-"); // a teacher, not listed

    falhas.clear();
    excluirprevisaotodos(w, f, [&](const QString& m) { falhas << m; });
    EXPECT_TRUE(falhas.isEmpty());
    EXPECT_EQ(previsao(1, "2023-06-15"), "-");
    EXPECT_EQ(previsao(2, "2021-03-15"), "-");
}

// The period line: twelve months with 16 days of absence lose 12 days; 20 enjoyed of 18 net leave nothing
// pending (never below zero); a closed period with nothing pending shows "GOZADA", with days pending nothing,
// an open one its forecast date.
TEST(VacationPeriodLine, TextsOfThePeriodLine) {
    PeriodoDoSaldo p{QDate(2023, 3, 15), QDate(2024, 3, 14), Money::fromInt(20), Money(), Money(), Money::fromInt(16)};
    const SaldoDeFerias s = saldodoperiodo(p, QDate(2024, 8, 1), horasdiariaspadrao());
    LinhaDoPeriodo l = linhadoperiodo(s, 1, QDate());
    EXPECT_EQ(l.quantidadeferias.toStdString(), "Férias: 30,00 - Faltas 16,00 Dias - Desconto 12,00");
    EXPECT_EQ(l.resumoferias.toStdString(), "Líquido: 18,00 - Gozo + Abono: 20,00 - Pendente:  0,00");
    EXPECT_EQ(l.diasdesaldo, Money());
    EXPECT_EQ(l.ferprv, "GOZADA");
    EXPECT_TRUE(l.valorprevisao.isEmpty());

    p.ferdg1 = Money::fromInt(10);
    SaldoDeFerias s2 = saldodoperiodo(p, QDate(2024, 8, 1), horasdiariaspadrao());
    s2.previsao = Money::fromInt(4000);
    l = linhadoperiodo(s2, 1, QDate(2024, 9, 1));
    EXPECT_EQ(l.resumoferias.toStdString(), "Líquido: 18,00 - Gozo + Abono: 10,00 - Pendente:  8,00");
    EXPECT_EQ(l.ferprv, "");
    EXPECT_EQ(l.valorprevisao, "  4.000,00");
    l = linhadoperiodo(s2, 0, QDate(2024, 9, 1));
    EXPECT_EQ(l.ferprv, "01/09/2024");
}

namespace {
// The form over plan 7 (one centre "01"), with BIA's period ending on 14/03/2024 besides the others.
class VacationPeriodsForm : public VacationPeriodsTest {
protected:
    void SetUp() override {
        VacationPeriodsTest::SetUp();
        atual().planocentro = 7;
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, 1, '01', 'ADMINISTRACAO', 1)");
        periodo(2, "2023-03-15", "2024-03-14");
        periodo(2, "2022-03-15", "2023-03-14", "ferig1, ferfg1", "'2023-04-01', '2023-04-30'");
    }
    // Positions the form on BIA's period starting on `ipa`.
    void posicionar(Tfrelvfe& f, const QDate& ipa) {
        // F2 comes from the period grid, where the focus returns after the prompt.
        QApplication::setActiveWindow(&f);
        f.RxDBGrid2->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f.funcionarios.locate("funnom", {"BIA"}));
        ASSERT_TRUE(f.periodos.locate("feripa", {ipa}));
        QApplication::processEvents();
        ASSERT_EQ(f.periodos.field("feripa").asDate(), ipa);
    }
};
} // namespace

// "TODOS OS PERÍODOS" disables the month and works on the competence whatever was typed.
TEST_F(VacationPeriodsForm, AllPeriodsUseTheCompetence) {
    Tfrelvfe f;
    f.show();
    EXPECT_EQ(f.opcao->currentIndex(), 4);
    EXPECT_TRUE(f.mesinformado->isEnabled());
    f.opcao->setCurrentIndex(2);
    EXPECT_FALSE(f.mesinformado->isEnabled());
    f.mesinformado->setDate(QDate(2021, 1, 1));
    f.abrirlistas();
    EXPECT_EQ(f.mesdetrabalho, competencia);
    EXPECT_EQ(f.mesinformado->date(), competencia);
    QStringList nomes;
    for (f.funcionarios.first(); !f.funcionarios.eof(); f.funcionarios.next())
        nomes << f.funcionarios.field("funnom").asString();
    EXPECT_EQ(nomes, (QStringList{"ANA", "BIA"}));

    // The window menu follows the focus: list items on the worker grid, forecast items on the period grid,
    // none in a selection field.
    auto visiveis = [&] {
        QStringList r;
        for (QAction* a : f.opcoesdalista + f.opcoesdosperiodos)
            if (a->isVisible()) r << a->text();
        return r;
    };
    EXPECT_TRUE(visiveis().isEmpty());
    QApplication::setActiveWindow(&f);
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(visiveis(), (QStringList{"IMPRIMIR TODOS", "IMPRIMIR CENTRO SELECIONADO", "SELECIONAR OUTRA EMPRESA",
                                       "LOCALIZAR"}));
    f.RxDBGrid2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(visiveis().size(), 4);
    EXPECT_EQ(visiveis().first().toStdString(), "GRAVAR PREVISÃO PARA O PERÍODO SELECIONADO");
    f.filtro->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(visiveis().isEmpty());
    EXPECT_FALSE(f.centro.isOpen());
}

// One period's forecast: the prompt "PREVISÃO DE FÉRIAS" proposes 01/04/2024 for a period ending on
// 14/03/2024; a date before the end is refused; the proposal is written; a period whose first enjoyment is
// set is left alone (no prompt). Then the forecast of all listed workers: 2 months, the question, and the
// period end plus two months (14/05/2024).
TEST_F(VacationPeriodsForm, ForecastOfOnePeriodAndOfAllWorkers) {
    Tfrelvfe f;
    f.show();
    f.mesinformado->setDate(QDate(2024, 6, 1));
    f.abrirlistas();
    posicionar(f, QDate(2023, 3, 15));

    QString titulo, proposta;
    {
        ModalDriver d([&](QWidget* w) {
            auto* p = static_cast<Tfdatainf*>(w);
            titulo = p->windowTitle();
            proposta = p->datarelatorio->text();
            p->datarelatorio->setData(QDate(2024, 3, 1));
            p->prosseguir->click();
        });
        f.gravarprevisaoClick();
        EXPECT_TRUE(d.acted());
    }
    EXPECT_EQ(titulo.toStdString(), "PREVISÃO DE FÉRIAS");
    EXPECT_EQ(proposta, "01/04/2024");
    EXPECT_EQ(mensagens.texts("information").join("|").toStdString(), "Data Anterior ao Vencimento do Período");
    EXPECT_EQ(previsao(2, "2023-03-15"), "-");
    {
        ModalDriver d([](QWidget* w) { static_cast<Tfdatainf*>(w)->prosseguir->click(); });
        f.gravarprevisaoClick();
    }
    EXPECT_EQ(previsao(2, "2023-03-15"), "2024-04-01");
    EXPECT_EQ(f.periodos.field("ferprv").asDate(), QDate(2024, 4, 1)); // refreshed, still on the period

    f.opcao->setCurrentIndex(2); // every period, so the enjoyed one is listed
    f.fecharlistas();
    f.abrirlistas();
    posicionar(f, QDate(2022, 3, 15));
    {
        ModalDriver d([](QWidget* w) { static_cast<Tfdatainf*>(w)->prosseguir->click(); });
        f.gravarprevisaoClick();
        EXPECT_FALSE(d.acted());
    }
    EXPECT_EQ(previsao(2, "2022-03-15"), "-");

    f.opcao->setCurrentIndex(4);
    f.mesinformado->setDate(QDate(2024, 6, 1));
    f.fecharlistas();
    f.abrirlistas();
    posicionar(f, QDate(2023, 3, 15));
    mensagens.clear();
    mensagens.answerYes();
    {
        ModalDriver d([](QWidget* w) {
            auto* q = static_cast<Tfqtdmes*>(w);
            q->qtdmeses->setValue(2);
            q->accept();
        });
        f.gravarprevisaotodosClick();
        EXPECT_TRUE(d.acted());
    }
    EXPECT_EQ(mensagens.texts("question").join("|").toStdString(), "Confirma Gravar 02 Mês(es) Para Previsão");
    EXPECT_EQ(previsao(2, "2023-03-15"), "2024-05-14");
    EXPECT_EQ(previsao(1, "2023-06-15"), "2024-08-14");
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BIA");
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
}
