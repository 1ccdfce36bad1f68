/*
 * Runs the invoice form as a user would: pick the date, number and base, save, and look at the
 * messages and at table nft. A save goes through the taker, the date, the amounts and the workers
 * allocated to the taker in the invoice's month before anything is written. A retention left at
 * zero is computed from base and percentage. The last test covers the menu, whose items change
 * with focus events alone.
 */
#include "registries/auxiliary/invoices/invoices_form.h"

#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// Amounts are written with a decimal comma, as in "10,05".
Money valor(const char* texto) {
    return Money::parse(QString::fromUtf8(texto)).value();
}

// Establishment 21 (competence March 2024) on plan 7 with the taker 8 and an employee on it in March.
class InvoiceForm : public RegistryFormTest {
protected:
    // Plan 7 and its three levels are put in the shared state before a form is opened, and they
    // must agree with the mask 9.999.999. Account 1.002.001 sits on the third level, which is what
    // makes the taker appear in the form's list.
    void SetUp() override {
        RegistryFormTest::SetUp();
        atual().planocentro = 7;
        atual().niveiscentro = 3;
        Establishment(3, 21).costCentres(7).insert(db);
        db.exec("insert into cc0 (cc0cod, cc0nom, cc0mcc) values (7, 'PLANO', '9.999.999')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip, tomcad, tommat) "
                "values (7, 8, '1.002.001', 'TOMADOR', 1, 0, '11222333000181')");
    }
    // Places worker 1 on taker 8 for one month. The month is given as its first day in ISO form,
    // since it goes straight into the quoted date of the insert.
    void alocado(const QString& mes) {
        db.exec("insert into dme (dmeemp, dmecod, dmemac, funadm, funtfu, funpcc) values (21, 1, '" + mes +
                "', '2020-01-02', 0, 8)");
    }
    std::unique_ptr<Tfnfiscal> abrir() {
        auto f = std::make_unique<Tfnfiscal>();
        f->show();
        processar();
        return f;
    }
    // Leaves percentage and retention untouched, so a save uses the form's proposed 11 percent and
    // computes the retention.
    void preencher(Tfnfiscal& f, const QDate& dia, const char* base) {
        f.vnftdia->setData(dia);
        f.vnftnum->setValor(15);
        f.vnftval->setValor(valor(base));
    }
};

TEST_F(InvoiceForm, ARetentionLeftAtZeroIsComputedAtSaving) {
    alocado("2024-03-01");
    auto f = abrir();
    EXPECT_EQ(f->vnftdia->data(), QDate(2024, 3, 1));
    preencher(*f, QDate(2024, 3, 10), "10,05");
    // "1.5" is no amount: refused on its field, nothing written (it had gone out as 0).
    f->vnftval->setText("1.5");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Valor Base"});
    EXPECT_TRUE(f->vnftval->hasFocus());
    EXPECT_EQ(db.scalar("select count(*) from nft"), "0");
    f->vnftval->setValor(valor("10,05"));
    f->gravarClick();
    // 10.05 x 11 / 100 = 1.1055, rounded to 1.11 and stored with four decimals.
    EXPECT_EQ(db.scalar("select nftvre || '|' || nftpct from nft"), "1.1100|11.0000");
    EXPECT_EQ(dm->nfiscais.recordCount(), 1);
    // Back on the takers: the percentage is 11 again and the values are empty.
    EXPECT_EQ(f->vnftpct->valor(), valor("11"));
    EXPECT_EQ(f->vnftval->valor(), Money());
}

TEST_F(InvoiceForm, ATakerWithoutWorkersInTheMonthGetsNoInvoice) {
    // No alocado call here: the invoice is complete, and the missing worker is the one thing that
    // stops it.
    auto f = abrir();
    preencher(*f, QDate(2024, 3, 10), "1000");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Tomador Sem Funcionários Alocados - Não Será Possível Gravar a NF"}));
    EXPECT_EQ(db.scalar("select count(*) from nft"), "0");
}

TEST_F(InvoiceForm, ADateOutOfTheCompetenceIsAskedWithNoAsDefaultAndStoredUnderItsMonth) {
    // The worker is placed in April, not in the March competence, because workers are counted in
    // the month of the invoice date.
    alocado("2024-04-01");
    auto f = abrir();
    preencher(*f, QDate(2024, 4, 2), "1000");
    mensagens.answerNo();
    f->gravarClick();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown().first().text, "Data Fora do Mês em Cálculo, Confirma Prosseguir? ");
    EXPECT_FALSE(mensagens.shown().first().defaultYes);
    EXPECT_EQ(db.scalar("select count(*) from nft"), "0");
    // The fields are filled again after the No, so the second save does not rely on what the first
    // one left in them.
    preencher(*f, QDate(2024, 4, 2), "1000");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(db.scalar("select nftmac || '|' || nftvre from nft"), "2024-04-01|110.0000");
}

TEST_F(InvoiceForm, ARetentionAboveTheBaseIsRefusedOnLeavingIt) {
    auto f = abrir();
    f->vnftval->setValor(valor("100"));
    // Entering the retention proposes 11 from base 100 at 11 percent. Leaving it with 120 returns
    // false, as it exceeds the base.
    f->entrarnaretencao();
    EXPECT_EQ(f->vnftvre->valor(), valor("11"));
    f->vnftvre->setValor(valor("120"));
    EXPECT_FALSE(f->sairdaretencao());
    EXPECT_EQ(mensagens.texts(), QStringList({"Valor Retido Não Pode Ser Maior Que a Base de Cálculo."}));
}

TEST_F(InvoiceForm, AnEmptyTakersListRefusesEverySave) {
    // The takers go before the form is opened, so it starts with an empty list. No field is filled
    // either, yet the missing taker is the message shown, as it is checked first.
    db.exec("delete from pcc");
    auto f = abrir();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Cadastrar Tomadores/Obra Propria ou Cooperativa"}));
}

TEST_F(InvoiceForm, AFailedWriteRollsBackAndShowsTheErrorWindow) {
    alocado("2024-03-01");
    falharGravacao("nft");
    auto f = abrir();
    preencher(*f, QDate(2024, 3, 10), "1000");
    f->gravarClick();
    EXPECT_EQ(erros("unfiscal"), 1);
    EXPECT_EQ(db.scalar("select count(*) from nft"), "0");
}

// The main menu "     OPÇÕES DISPONÍVEIS     " shows the items of the place that has the focus: the takers
// list its two, the invoices list only the deletion (the other two again when it is left), an edit field
// none.
TEST_F(InvoiceForm, TheMainMenuItemsFollowTheFocus) {
    auto f = abrir();
    ASSERT_EQ(f->MainMenu1->actions().size(), 1);
    EXPECT_EQ(f->MainMenu1->actions().first()->text(), "     OPÇÕES DISPONÍVEIS     ");
    // Collects the visible items in a fixed order, so the result can be compared with a plain
    // list.
    const auto visiveis = [&] {
        QStringList r;
        for (QAction* a : {f->menuoutraempresa, f->menulocalizar, f->menuexcluir})
            if (a->isVisible()) r << a->text();
        return r;
    };
    // Sends the focus event straight to the widget, so the test does not depend on the window
    // being active. sendEvent returns after the event is handled, so the menu can be read at once.
    const auto foco = [](QWidget* w, QEvent::Type tipo) {
        QFocusEvent e(tipo, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    };
    const QStringList tomadores{"SELECIONAR OUTRA EMPRESA", "LOCALIZAR"};
    const QStringList notas{"EXCLUIR A NOTA FISCAL SELECIONADA"};
    EXPECT_EQ(visiveis(), tomadores);
    // The steps build on each other: leaving the invoices list brings back the takers' items, so
    // each edit field that follows must hide items that were showing.
    struct Passo {
        QWidget* onde;
        QEvent::Type tipo;
        QStringList itens;
    } passos[] = {
        {f->RxDBGrid2, QEvent::FocusIn, notas},       {f->RxDBGrid2, QEvent::FocusOut, tomadores},
        {f->vnftval, QEvent::FocusIn, {}},            {f->rxdbgrid1, QEvent::FocusIn, tomadores},
        {f->RxDBGrid2, QEvent::FocusIn, notas},       {f->RxDBGrid2, QEvent::FocusOut, tomadores},
        {f->vnftdia, QEvent::FocusIn, {}},
    };
    for (const Passo& p : passos) {
        foco(p.onde, p.tipo);
        EXPECT_EQ(visiveis(), p.itens) << p.onde->objectName().toStdString();
    }
}

} // namespace
