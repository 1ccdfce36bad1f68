/*
 * Drives the wait window through its global pointer: constructing a Tfsplash sets fsplash, the
 * message functions write into Label1, and either fecharespera or a plain delete brings the
 * pointer back to null. The pointer is shared by the tests, so each one ends with no window open.
 */
#include "frame/services/wait_window.h"

#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

TEST(WaitWindow, NoWindowNoEffect) {
    ASSERT_FALSE(formaberto<Tfsplash>());
    mensagemdeespera("AGUARDE ALGUNS INSTANTES, GERANDO ARQUIVO.");
    mensagemselecao();
    fecharespera();
    EXPECT_FALSE(formaberto<Tfsplash>());
    EXPECT_EQ(fsplash, nullptr);
}

TEST(WaitWindow, TextsGoToTheOpenWindowUntilItIsClosed) {
    // The result of new is not kept: construction alone registers the window in fsplash, and
    // fecharespera disposes of that registration below.
    new Tfsplash;
    ASSERT_NE(fsplash, nullptr);
    fsplash->show();
    EXPECT_TRUE(formaberto<Tfsplash>());
    EXPECT_EQ(fsplash->Label1->text(), "Carregando");
    EXPECT_EQ(fsplash->size(), QSize(543, 251));
    EXPECT_TRUE(fsplash->windowFlags() & Qt::FramelessWindowHint);

    mensagemdeespera("AGUARDE ALGUNS INSTANTES, GERANDO ARQUIVO.");
    EXPECT_EQ(fsplash->Label1->text(), "AGUARDE ALGUNS INSTANTES, GERANDO ARQUIVO.");
    mensagemselecao();
    EXPECT_EQ(fsplash->Label1->text(),
              "Os Dados a Serem Enviados Estão em Processo de Seleção e Montagem, Aguarde!!!");

    fecharespera();
    EXPECT_EQ(fsplash, nullptr);
    EXPECT_FALSE(formaberto<Tfsplash>());
    // With the pointer null again, a late message must have no effect.
    mensagemdeespera("depois de fechada");
}

TEST(WaitWindow, TheFirstTextShowsAWindowItsCallerDidNotShow) {
    new Tfsplash;
    ASSERT_FALSE(fsplash->isVisible());
    mensagemdeespera("PROCESSANDO A LINHA 00002");
    EXPECT_TRUE(fsplash->isVisible());
    EXPECT_EQ(fsplash->Label1->text(), "PROCESSANDO A LINHA 00002");
    fecharespera();
}

TEST(WaitWindow, FreedByItsCallerClearsTheGlobal) {
    auto* splash = new Tfsplash;
    EXPECT_EQ(fsplash, splash);
    delete splash;
    EXPECT_EQ(fsplash, nullptr);
    EXPECT_FALSE(formaberto<Tfsplash>());
}

TEST(OpenForm, CountsDescendantsOfTheClass) {
    ASSERT_FALSE(formaberto<QMessageBox>());
    {
        QMessageBox box;
        EXPECT_TRUE(formaberto<QMessageBox>());
        // QMessageBox derives from QDialog, so asking for the base class finds it too.
        EXPECT_TRUE(formaberto<QDialog>());
        EXPECT_FALSE(formaberto<Tfsplash>());
    }
    EXPECT_FALSE(formaberto<QMessageBox>());
}
