/*
 * Checks the lock on pay items reserved to eSocial. eventoreservadoesocial decides from the code
 * alone; for a reserved one, eventoexclusivoesocial asks the installed callback and returns true
 * while the item stays locked. The first tests install a lambda as the callback, the last one the
 * real window, driven by ModalDriver. The callback is shared by the whole program, so it is
 * removed after each test that sets it.
 */
#include "registries/payitems/reserved_pay_items.h"

#include "frame/app/shared_routines.h"
#include "frame/users/authorization_boxes.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/registries/payitems/pay_items_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ReservadoCase {
    const char* codigo;
    bool reservado;
};

class EventoReservadoTest : public ::testing::TestWithParam<ReservadoCase> {};

TEST_P(EventoReservadoTest, OnlyWholeCodesOfTheListAreReserved) {
    EXPECT_EQ(eventoreservadoesocial(GetParam().codigo), GetParam().reservado) << GetParam().codigo;
}

// Fragments such as "51" and "10", found inside 5101 and 101, must not match, nor may the empty
// text. Spaces around a code are ignored, and 5102 is free although 5101 and 5103 are reserved.
INSTANTIATE_TEST_SUITE_P(
    Codigos, EventoReservadoTest,
    ::testing::Values(ReservadoCase{"96", true}, ReservadoCase{"101", true}, ReservadoCase{"145", true},
                      ReservadoCase{"192", true}, ReservadoCase{"5101", true}, ReservadoCase{"5106", true},
                      ReservadoCase{" 5103 ", true}, ReservadoCase{"51", false}, ReservadoCase{"9", false},
                      ReservadoCase{"10", false}, ReservadoCase{"510", false}, ReservadoCase{"5102", false},
                      ReservadoCase{"1", false}, ReservadoCase{"", false}, ReservadoCase{"100", false}));

struct EventoExclusivoTest : ::testing::Test {
    QStringList legendas;
    // The lambda keeps a pointer to this fixture, so it must not outlive it.
    void TearDown() override { definirautorizacaoeventoexclusivo(nullptr); }
    void autorizar(bool resposta) {
        definirautorizacaoeventoexclusivo([this, resposta](const QString& legenda) {
            legendas << legenda;
            return resposta;
        });
    }
};

TEST_F(EventoExclusivoTest, ItemNotReservedIsFreeWithoutAsking) {
    // The answer would be a refusal, so a free item proves that the callback was not consulted.
    autorizar(false);
    EXPECT_FALSE(eventoexclusivoesocial("51"));
    EXPECT_TRUE(legendas.isEmpty());
}

TEST_F(EventoExclusivoTest, ReservedItemAsksTheBoxAndStaysLockedUnlessAuthorised) {
    autorizar(false);
    EXPECT_TRUE(eventoexclusivoesocial("5101"));
    EXPECT_EQ(legendas, QStringList{"ACESSO A EVENTOS EXCLUSIVOS ESOCIAL"});
    // Replaces the first callback. The same code is now asked about again, so the earlier refusal
    // was not remembered.
    autorizar(true);
    EXPECT_FALSE(eventoexclusivoesocial("5101"));
}

// With no callback there is nobody to authorise, and a reserved item is treated as refused.
TEST_F(EventoExclusivoTest, ReservedItemWithoutAuthorisationBoxStaysLocked) {
    EXPECT_TRUE(eventoexclusivoesocial("96"));
}

// A database behind the main data module, as the program runs.
class ReservedPayItemsBox : public PayItemsTest {};

// The program installs the box at start; before that fix a reserved pay item stayed locked without
// ever asking for the code.
TEST_F(ReservedPayItemsBox, ReservedPayItemAsksTheAuthorisationBoxOnceInstalled) {
    instalarautorizacaoeventoexclusivo();
    // The destructor removes the box however the test ends, so later tests find none installed.
    struct Desinstalar {
        ~Desinstalar() { definirautorizacaoeventoexclusivo(nullptr); }
    } desinstalar;
    {
        // The driver must exist before the call, because the modal window holds the call until it
        // closes.
        ModalDriver driver([](QWidget* w) {
            auto* f = qobject_cast<Tftelaaut*>(w);
            // A failed ASSERT here leaves only the lambda, not the test.
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), "ACESSO A EVENTOS EXCLUSIVOS ESOCIAL");
            QTest::keyClicks(f->senha, "truvex");
            f->prosseguir->click();
        });
        EXPECT_FALSE(eventoexclusivoesocial("5101"));
        EXPECT_TRUE(driver.acted());
    }
    {
        // A text that is not accepted locks the item, and the call still returns after this one
        // attempt.
        ModalDriver driver([](QWidget* w) {
            qobject_cast<Tftelaaut*>(w)->senha->setText("PERMISSIVA");
            qobject_cast<Tftelaaut*>(w)->prosseguir->click();
        });
        EXPECT_TRUE(eventoexclusivoesocial("96"));
        EXPECT_TRUE(driver.acted());
    }
    {
        // Closing the window with Escape counts as a refusal.
        ModalDriver driver([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
        EXPECT_TRUE(eventoexclusivoesocial("5103"));
        EXPECT_TRUE(driver.acted());
    }
    // This driver stands ready but must stay idle: 51 is not reserved, so no window opens.
    ModalDriver nenhum([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
    EXPECT_FALSE(eventoexclusivoesocial("51"));
    EXPECT_FALSE(nenhum.acted());
}

} // namespace
