// The transport companies and lines: the rules over a real database and the registry form offscreen.
#include "controls/transport/transport_companies.h"
#include "controls/transport/transport_company_forms.h"

#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/fields/typed_fields.h"
#include "tests/controls/salary/salary_fixture.h"

#include <QAction>

namespace {

// Companies and their lines share the table etr: etrlin 0 is the company row and higher numbers
// are its lines, with a separate row for each month in which something was saved. The tests build
// such rows directly, then check which months the functions write, show or delete.
class TransportCompanies : public SalaryControlsTest {
protected:
    const QDate mar{2024, 3, 1};
    const QDate fev{2024, 2, 1};
    void linha(int cod, int lin, const QDate& mac, const QString& iti, const QString& vpa) {
        db.exec(QString("insert into etr (etremp, etrcod, etrlin, etrmac, etrnom, etriti, etrvpa) values "
                        "(21, %1, %2, '%3', 'VIACAO SUL', '%4', %5)")
                    .arg(cod).arg(lin).arg(mac.toString(Qt::ISODate), iti, vpa));
    }
    // Links worker cod to line lin of company etr for one month, which is what makes a line count
    // as in use.
    void vale(int cod, int etr, int lin, const QDate& mac) {
        db.exec(QString("insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac) values (21, %1, %2, %3, '%4')")
                    .arg(cod).arg(etr).arg(lin).arg(mac.toString(Qt::ISODate)));
    }
};

TEST_F(TransportCompanies, ANewCompanyTakesItsCodeFromTheGeneratorAndItsLinesNumberOnFromTheLast) {
    const int a = inserirempresatransporte(tdm.zco, 21, mar, "VIACAO SUL", 7);
    const int b = inserirempresatransporte(tdm.zco, 21, mar, "EXPRESSO NORTE", 0);
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(db.scalar(QString("select etrlin||'|'||etrnom||'|'||etrsub||'|'||coalesce(trim(etriti),'') from etr "
                                "where etrcod=%1").arg(a)),
              "0|VIACAO SUL|7|");
    // Just the company row exists, so the highest line number is 0 and the next one is 1.
    EXPECT_EQ(proximalinhatransporte(tdm.zco, 21, a), 1);
    linha(a, 1, mar, "CENTRO", "4.5");
    linha(a, 2, mar, "BAIRRO", "4.5");
    EXPECT_EQ(proximalinhatransporte(tdm.zco, 21, a), 3);
    // Lines are numbered within their company: the two lines of a do not affect b.
    EXPECT_EQ(proximalinhatransporte(tdm.zco, 21, b), 1);
    // The lines of February show in March's table: a new line takes a number none of them has.
    linha(b, 1, fev, "ANTIGA", "4");
    linha(b, 2, fev, "OUTRA", "4");
    Dataset t(tdm.zco);
    t.setSql(sqltransporte::tabela());
    t.setParam("emp", 21);
    t.setParam("mac", mar);
    t.open();
    EXPECT_TRUE(t.locate("cod_pri;etr_lin", {b, 2}));
    EXPECT_EQ(proximalinhatransporte(tdm.zco, 21, b), 3);
}

TEST_F(TransportCompanies, ALineIsRefusedWithoutCompanyItineraryOrFare) {
    // Each case breaks one rule: no company code, a blank itinerary, a zero fare and a negative
    // fare. The last two share a message.
    struct Caso {
        LinhaTransporte l;
        QString mensagem;
    } casos[] = {
        {{0, 1, "X", "CENTRO", Money::fromInt(4)},
         "Empresa de Transporte Inexistente, Use [Ctrl+Ins] Para Cadastrar Empresas de Transporte"},
        {{3, 1, "X", "  ", Money::fromInt(4)}, "Informe o Itinerário da Linha"},
        {{3, 1, "X", "CENTRO", Money()}, "Informe o Valor Unitário da Passagem"},
        {{3, 1, "X", "CENTRO", Money::fromCents(-1)}, "Informe o Valor Unitário da Passagem"},
    };
    for (const Caso& c : casos) {
        const auto r = recusalinhatransporte(c.l);
        // The result is dereferenced on the next line, so a case that is wrongly accepted must end
        // the test here.
        ASSERT_TRUE(r.has_value()) << c.mensagem.toStdString();
        EXPECT_EQ(r->message, c.mensagem);
    }
    // One cent is enough: the fare has to be above zero, with no higher minimum.
    EXPECT_FALSE(recusalinhatransporte({3, 1, "X", "CENTRO", Money::fromCents(1)}).has_value());
}

TEST_F(TransportCompanies, SavingALineWritesTheMonthTypedAndLeavesOtherMonthsAlone) {
    linha(3, 1, fev, "CENTRO", "4.0");
    linha(3, 1, mar, "CENTRO", "4.25");
    // March already has the line, so its row is updated to the new itinerary and 4.50; February
    // keeps its values.
    gravarlinhatransporte(tdm.zco, 21, mar, {3, 1, "VIACAO SUL", "CENTRO NOVO", Money::parse(u"4,50").value()});
    EXPECT_EQ(db.scalar("select etriti||'|'||etrvpa from etr where etrcod=3 and etrmac='2024-03-01'"), "CENTRO NOVO|4.5000");
    EXPECT_EQ(db.scalar("select etriti||'|'||etrvpa from etr where etrcod=3 and etrmac='2024-02-01'"), "CENTRO|4.0000");
    // A month without the line gets its own row.
    gravarlinhatransporte(tdm.zco, 21, QDate(2024, 4, 1), {3, 1, "VIACAO SUL", "CENTRO", Money::fromInt(5)});
    EXPECT_EQ(db.scalar("select count(*) from etr where etrcod=3 and etrlin=1"), "3");
}

TEST_F(TransportCompanies, RenamingACompanyKeptFromAnEarlierMonthGivesItARowInTheCompetence) {
    linha(3, 0, fev, "", "0");
    linha(3, 1, fev, "CENTRO", "4");
    // The company has a row in February alone. The change is written as a new March row, so
    // February still shows the old name.
    alterarempresatransporte(tdm.zco, 21, 3, mar, "VIACAO NORTE", 4);
    EXPECT_EQ(db.scalar("select etrnom||'|'||etrsub||'|'||etrmac from etr where etrcod=3 and etrlin=0 order by etrmac "
                        "rows 1"),
              "VIACAO SUL|0|2024-02-01");
    EXPECT_EQ(db.scalar("select etrnom||'|'||etrsub from etr where etrcod=3 and etrlin=0 and etrmac='2024-03-01'"),
              "VIACAO NORTE|4");
    // March now has its own row, which is updated, so the company still has two rows.
    alterarempresatransporte(tdm.zco, 21, 3, mar, "VIACAO LESTE", 5);
    EXPECT_EQ(db.scalar("select count(*) from etr where etrcod=3 and etrlin=0"), "2");
    Dataset t(tdm.zco);
    t.setSql(sqltransporte::tabela());
    t.setParam("emp", 21);
    t.setParam("mac", mar);
    t.open();
    // Three rows are stored but two are shown: the company in its latest month and the line from
    // February. The company comes first, so the field read below is its name.
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.field("etr_nom").asString().trimmed(), "VIACAO LESTE");
}

TEST_F(TransportCompanies, AVoucherRowOfAnyMonthKeepsItsLineAndCompany) {
    linha(3, 0, mar, "", "0");
    linha(3, 1, mar, "CENTRO", "4");
    linha(3, 2, mar, "BAIRRO", "4");
    // The voucher is months older than the lines, so the check for use cannot be limited to the
    // competence.
    vale(1, 3, 1, QDate(2023, 11, 1));
    EXPECT_TRUE(transporteemuso(tdm.zco, 21, 3, 1));
    EXPECT_FALSE(transporteemuso(tdm.zco, 21, 3, 2));
    EXPECT_TRUE(transporteemuso(tdm.zco, 21, 3, 0));
    EXPECT_FALSE(transporteemuso(tdm.zco, 22, 3, 0));
    // The company goes with its lines of the competence only; a line goes in every month, so that one
    // registered in an earlier month leaves the list (which shows each line's latest month).
    linha(3, 1, fev, "CENTRO", "4");
    linha(3, 4, fev, "ANTIGA", "4");
    excluirtransporte(tdm.zco, 21, 3, 2, mar);
    EXPECT_EQ(db.scalar("select count(*) from etr where etrcod=3 and etrmac='2024-03-01'"), "2");
    excluirtransporte(tdm.zco, 21, 3, 4, mar);
    EXPECT_EQ(db.scalar("select count(*) from etr where etrcod=3 and etrlin=4"), "0");
    excluirtransporte(tdm.zco, 21, 3, 0, mar);
    EXPECT_EQ(db.scalar("select count(*) from etr where etrcod=3 and etrmac='2024-03-01'"), "0");
    EXPECT_EQ(db.scalar("select count(*) from etr where etrcod=3"), "1");
}

TEST_F(TransportCompanies, TheRegistryFormInsertsCompaniesAndLinesAndRefusesWhatIsWrong) {
    Tfcadetr f;
    QString nomeDigitado = "VIACAO SUL";
    // Stands in for the prompt that asks for a company. It holds nomeDigitado by reference, so
    // changing that variable changes what the next click "types"; returning true accepts the
    // entry.
    f.pedirempresa = [&](QString& nome, int& sub) {
        nome = nomeDigitado;
        sub = 12;
        return true;
    };
    f.show();
    processar();
    f.inseriretrClick();
    ASSERT_EQ(f.ClientDataSet1.recordCount(), 1);
    EXPECT_EQ(f.vetrnom->text(), "VIACAO SUL");
    // On a company row there is nothing to save through this button; it becomes available once a
    // line is being inserted.
    EXPECT_FALSE(f.gravar->isEnabled());
    // Kept for the later queries, voucher and search, which need the code of this first company
    // whatever row the form is on by then.
    const int codigo = f.vetrcod;
    // An empty name writes nothing.
    nomeDigitado = "";
    // The prompt was accepted but the name is empty, so the form answers with a message and the
    // table keeps its one row.
    f.inseriretrClick();
    EXPECT_TRUE(mensagens.saw("Informe o Nome da Empresa de Transporte Para Prosseguir"));
    EXPECT_EQ(db.scalar("select count(*) from etr"), "1");

    f.inserirlinhaClick();
    EXPECT_EQ(f.vetrlin, 1);
    EXPECT_TRUE(f.gravar->isEnabled());
    f.vetriti->setText("CENTRO");
    // "0,00" is a valid amount of zero and gets the message for a missing fare, unlike the
    // unreadable text tried next.
    f.vetrvpa->setText("0,00");
    f.BitBtn1Click();
    EXPECT_TRUE(mensagens.saw("Informe o Valor Unitário da Passagem"));
    EXPECT_EQ(db.scalar("select count(*) from etr"), "1");
    // "1.5" is no amount: named as such, not taken for a missing fare.
    f.vetrvpa->setText("1.5");
    // Cleared so that the exact comparison below sees just the messages of the next click.
    mensagens.clear();
    f.BitBtn1Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Passagem"});
    EXPECT_EQ(db.scalar("select count(*) from etr"), "1");
    f.vetrvpa->setText("4,75");
    f.BitBtn1Click();
    EXPECT_EQ(db.scalar(QString("select etrnom||'|'||etriti||'|'||etrvpa||'|'||etrmac from etr where etrcod=%1 and etrlin=1")
                            .arg(codigo)),
              "VIACAO SUL|CENTRO|4.7500|2024-03-01");
    // After saving, the table has the company and its line, and the form stays on the line. The
    // next two clicks depend on that position.
    ASSERT_EQ(f.ClientDataSet1.recordCount(), 2);
    EXPECT_EQ(f.vetrlin, 1);

    // On a line row a new line is refused.
    mensagens.clear();
    f.inserirlinhaClick();
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Insira Primeiramente Uma Empresa de Transporte, Use [CTRL+INS]\n\n"
                          "Ou Posicione o Cursor na Empresa de Transporte Para Inserir a Tabela"});

    // A line in use stays.
    vale(1, codigo, 1, QDate(2023, 1, 1));
    mensagens.clear();
    f.excluirClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Cadastro Com Funcionário(s) Vinculado(s)"});
    EXPECT_EQ(db.scalar("select count(*) from etr"), "2");

    // Renaming the company leaves its line's name.
    f.ClientDataSet1.locate("cod_pri;etr_lin", {codigo, 0});
    nomeDigitado = "VIACAO SUL NOVA";
    f.alterarClick();
    EXPECT_EQ(db.scalar("select etrnom||'|'||etrsub from etr where etrlin=0"), "VIACAO SUL NOVA|12");
    // A line keeps the company name it was saved with, so the rename does not reach it.
    EXPECT_EQ(db.scalar("select etrnom from etr where etrlin=1"), "VIACAO SUL");
}

} // namespace
