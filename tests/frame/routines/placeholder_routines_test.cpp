/*
 * Checks the replacement of marker words in lists of lines, in a rich text document and in a
 * single string. All the routines change their argument in place. The first three ignore case and
 * replace every occurrence, while substituirprimeiro respects case and stops after one.
 */
#include "frame/routines/placeholder_routines.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

TEST(PlaceholderRoutines, MemoReplacesEveryOccurrenceIgnoringCase) {
    QStringList linhas = {"Eu, <NOME>, recebi de <nome>.", "Sem marca", "<Nome><NOME>"};
    substituirmemo("<NOME>", "JOÃO", linhas);
    EXPECT_EQ(linhas, QStringList({"Eu, JOÃO, recebi de JOÃO.", "Sem marca", "JOÃOJOÃO"}));
}

TEST(PlaceholderRoutines, MemoValueContainingTheWordIsNotReplacedAgain) {
    // The new value contains the word itself, so the search has to go on after the inserted text.
    // Starting again from the beginning would never end.
    QStringList linhas = {"A NOME B NOME", "NOME"};
    substituirmemo("nome", "[NOME]", linhas);
    EXPECT_EQ(linhas, QStringList({"A [NOME] B [NOME]", "[NOME]"}));
}

TEST(PlaceholderRoutines, MemoWithAnEmptyWordOrValue) {
    QStringList linhas = {"ABC"};
    // An empty word changes nothing, while an empty value deletes the word.
    substituirmemo("", "X", linhas);
    EXPECT_EQ(linhas, QStringList({"ABC"}));
    substituirmemo("b", "", linhas);
    EXPECT_EQ(linhas, QStringList({"AC"}));
    QStringList vazia;
    substituirmemo("A", "B", vazia);
    EXPECT_TRUE(vazia.isEmpty());
}

TEST(PlaceholderRoutines, RichEditKeepsTheFormattingAroundTheWord) {
    QTextDocument documento;
    QTextCursor cursor(&documento);
    cursor.insertText("Férias de ");
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    cursor.insertText("#nome#", negrito);
    // The plain format is given explicitly, because text inserted without one would take over the
    // bold of the marker before it.
    cursor.insertText(" a partir de #INICIO#.", QTextCharFormat());
    cursor.insertBlock();
    cursor.insertText("#NOME# #nome#");

    // The marker occurs in two blocks and in both cases, and the value holds the marker again.
    substituirrichedit("#NOME#", "MARIA #NOME#", documento);
    substituirrichedit("#inicio#", "01/02/2024", documento);

    EXPECT_EQ(documento.toPlainText(),
              "Férias de MARIA #NOME# a partir de 01/02/2024.\nMARIA #NOME# MARIA #NOME#");
    QTextCursor leitura(&documento);
    // A cursor reports the format of the character before it, so this position reads the M, the
    // first letter of the inserted value.
    leitura.setPosition(QString("Férias de M").size());
    EXPECT_EQ(leitura.charFormat().fontWeight(), QFont::Bold);
    // This one reads the plain letter after the value, which shows that the bold did not spread.
    leitura.setPosition(QString("Férias de MARIA #NOME# a").size());
    EXPECT_NE(leitura.charFormat().fontWeight(), QFont::Bold);
}

TEST(PlaceholderRoutines, TextReplacesOverTheWholeText) {
    QStringList linhas = {"Sr. [nome],", "CPF [CPF]", "[NOME]"};
    substituirtexto(linhas, "[NOME]", "ANA");
    substituirtexto(linhas, "[cpf]", "123");
    EXPECT_EQ(linhas, QStringList({"Sr. ANA,", "CPF 123", "ANA"}));

    // An empty word leaves the lines as the earlier calls made them.
    substituirtexto(linhas, "", "X");
    EXPECT_EQ(linhas, QStringList({"Sr. ANA,", "CPF 123", "ANA"}));
}

TEST(PlaceholderRoutines, FirstOccurrenceOnlyAndWithCase) {
    QString texto = "nome NOME NOME";
    substituirprimeiro("NOME", "ANA", texto);
    EXPECT_EQ(texto, "nome ANA NOME");
    substituirprimeiro("XYZ", "ANA", texto);
    EXPECT_EQ(texto, "nome ANA NOME");
    substituirprimeiro("", "ANA", texto);
    EXPECT_EQ(texto, "nome ANA NOME");
}

} // namespace
