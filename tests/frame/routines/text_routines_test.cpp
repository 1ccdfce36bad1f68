/*
 * Checks small text helpers: padding and repeating, removal of blanks, punctuation and accents,
 * capitals, list items, character codes and file names. Several look alike but differ in details,
 * such as how runs of blanks shrink or what a hyphen becomes, and the tables pin those
 * differences. Most one-argument routines go through conferir, which compares each input with its
 * expected text.
 */
#include "frame/routines/text_routines.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace {

struct Caso {
    QString entrada;
    QString esperado;
};

// Takes a plain function pointer, so it fits only routines from one QString to another. The input
// is printed on failure, since every case fails at the same source line.
void conferir(QString (*rotina)(const QString&), std::initializer_list<Caso> casos) {
    for (const Caso& c : casos)
        EXPECT_EQ(rotina(c.entrada), c.esperado) << "entrada: \"" << c.entrada.toStdString() << "\"";
}

TEST(TextRoutines, Centralizar) {
    // Five blanks are left to share: half rounded down, 2, goes to the left and 3 to the right. A
    // text as long as the width or longer comes back whole.
    EXPECT_EQ(centralizar("ABC", 8), "  ABC   ");
    EXPECT_EQ(centralizar("ABCD", 8), "  ABCD  ");
    EXPECT_EQ(centralizar("ABC", 3), "ABC");
    EXPECT_EQ(centralizar("ABCDEF", 3), "ABCDEF");
    EXPECT_EQ(centralizar("", 4), "    ");
    EXPECT_EQ(centralizar("A", 0), "A");
}

TEST(TextRoutines, EspacosRepetirReplicar) {
    EXPECT_EQ(espacos(3), "   ");
    EXPECT_EQ(espacos(0), "");
    EXPECT_EQ(espacos(-2), "");

    // The number is a length to reach and not a count: whole copies are added until the text has
    // at least 3 characters, here 4. repetir below counts copies, so the same arguments give
    // ABABAB.
    EXPECT_EQ(replicar("AB", 3), "ABAB");
    EXPECT_EQ(replicar("AB", 4), "ABAB");
    EXPECT_EQ(replicar("0", 5), "00000");
    EXPECT_EQ(replicar("AB", 0), "");
    // A negative length still gives one copy, unlike a length of 0.
    EXPECT_EQ(replicar("AB", -1), "AB");
    EXPECT_EQ(replicar("", 5), "");
    EXPECT_EQ(replicar("", -1), "");

    EXPECT_EQ(repetir("AB", 3), "ABABAB");
    EXPECT_EQ(repetir("AB", 0), "");
    EXPECT_EQ(repetir("AB", -1), "");
}

TEST(TextRoutines, Blanks) {
    conferir(retirarespacos, {{" A B  C ", "ABC"}, {"", ""}, {"   ", ""}});
    conferir(retirarespacosfinais, {{" A B  ", " A B"}, {"AB", "AB"}, {"   ", ""}, {"", ""}});
}

TEST(TextRoutines, CharacterReplacementAndLastPosition) {
    EXPECT_EQ(trocarcaractere("01.02.2024", '.', "/"), "01/02/2024");
    EXPECT_EQ(trocarcaractere("A,B", ',', ""), "AB");
    EXPECT_EQ(trocarcaractere("A,B", ',', "<>"), "A<>B");
    EXPECT_EQ(trocarcaractere("", ',', "x"), "");

    // Positions count from 1, which leaves 0 free to mean not found.
    EXPECT_EQ(ultimaposicao('\\', "C:\\A\\B.TXT"), 5);
    EXPECT_EQ(ultimaposicao('A', "A"), 1);
    EXPECT_EQ(ultimaposicao('X', "ABC"), 0);
    EXPECT_EQ(ultimaposicao('X', ""), 0);
}

TEST(TextRoutines, PunctuationAndDocuments) {
    conferir(retirarpontuacao, {{"12.345.678/0001-95", "12345678000195"},
                                {"(11) 9*12:34,5\\6[7]+8", "11912345678"},
                                {"Nº 12ª", "N12"},
                                {"", ""}});
    conferir(limpardocumento, {{"123.456.789-09", "12345678909"}, {" 12 3 ", "123"}});
    // Every zero goes, not just the leading ones.
    conferir(retirarzeros, {{"000102030", "123"}, {"", ""}, {"000", ""}});
    // Removing the hyphen from "10 - CENTRO" leaves two blanks side by side, so runs of blanks
    // have to be reduced after the removal.
    conferir(limpartexto, {{"RUA A, 10 - CENTRO", "RUA A 10 CENTRO"},
                           {"A.B/C:D\\E", "ABCDE"},
                           {"A     B", "A B"},
                           {"(A)", "(A)"},
                           {"", ""}});
}

TEST(TextRoutines, TiraracentosIsOnePass) {
    // Each pair of blanks becomes one and the result is not looked at again: three blanks are a
    // pair and a single, four are two pairs, and both leave two. A hyphen turns into a blank at
    // the end of the text but stays between letters.
    conferir(tiraracentos, {{"AÇÃO ÚNICA", "ACAO UNICA"},
                            {"ÕÁÉÍÓ", "OAEIO"},
                            {"ação", "ação"}, // only capitals
                            {"A  B", "A B"},
                            {"A   B", "A  B"}, // three blanks become two
                            {"A    B", "A  B"},
                            {"SUL-", "SUL "},
                            {"A-B", "A-B"},
                            {"", ""}});
}

TEST(TextRoutines, Removeracentos) {
    // A hyphen and the character after it together become one blank, so JOSÉ-SC loses its S.
    // Blanks are reduced until no pair is left, unlike in tiraracentos.
    conferir(removeracentos, {{"SÃO JOSÉ-SC", "SAO JOSE C"},
                              {"áéíóúàèìòùâêîôûäëïöüãõñç", "aeiouaeiouaeiouaeiouaonc"},
                              {"ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ", "AEIOUAEIOUAEIOUAEIOUAONC"},
                              {"A--B", "A B"}, // the first "-" takes the second with it
                              {"A-", "A "},
                              {"A - B", "A B"}, // "- " becomes one blank, then the double blank goes
                              {"A    B", "A B"},
                              {"LINHA1\r\nLINHA2", "LINHA1LINHA2"},
                              {"A \r\n B", "A  B"}, // the line break goes after the blanks were reduced
                              {"", ""}});
}

TEST(TextRoutines, Converterascii) {
    // Each character outside ASCII becomes one question mark, so the length stays the same.
    conferir(converterascii, {{"JOSÉ", "JOS?"}, {"AB 12~", "AB 12~"}, {"ção", "?\?o"}, {"", ""}});
}

TEST(TextRoutines, Primeiramaiuscula) {
    // A capital follows the start, a blank, a hyphen, a slash or a comma. The other letters become
    // small, accented ones included.
    conferir(primeiramaiuscula, {{"RUA DAS FLORES-SUL/CENTRO", "Rua Das Flores-Sul/Centro"},
                                 {"são paulo,sp", "São Paulo,Sp"},
                                 {"JOÃO", "João"},
                                 {" A", " A"},
                                 {"x", "X"},
                                 {"", ""}});
}

TEST(TextRoutines, Itemdalista) {
    // Items count from 0 and lose the blanks around them. An index out of range gives empty text,
    // just as an empty item does.
    EXPECT_EQ(itemdalista("A; B ;C", 0), "A");
    EXPECT_EQ(itemdalista("A; B ;C", 1), "B");
    EXPECT_EQ(itemdalista("A; B ;C", 2), "C");
    EXPECT_EQ(itemdalista("A; B ;C", 5), "");
    EXPECT_EQ(itemdalista("A; B ;C", -1), "");
    EXPECT_EQ(itemdalista("A;;C", 1), "");
    EXPECT_EQ(itemdalista("", 0), "");
}

TEST(TextRoutines, DigitsAndCharacterCodes) {
    EXPECT_TRUE(enumerico("0123456789"));
    EXPECT_FALSE(enumerico(""));
    EXPECT_FALSE(enumerico("12 3"));
    EXPECT_FALSE(enumerico("-12"));
    // QChar::isDigit accepts these digits, so it could not replace a test for the range 0 to 9.
    EXPECT_FALSE(enumerico("١٢")); // other scripts' digits are not 0-9
    EXPECT_TRUE(edigito('0'));
    EXPECT_TRUE(edigito('9'));
    EXPECT_FALSE(edigito('a'));

    EXPECT_EQ(codigodocaractere(' '), 32);
    EXPECT_EQ(codigodocaractere('A'), 65);
    EXPECT_EQ(codigodocaractere(QChar(0xE7)), 0xE7); // ç
    EXPECT_EQ(codigodocaractere(QChar(254)), 254);
    // 255 is both the code of this character and the answer for codes outside the range, such as
    // 31 and 0x20AC, so a caller cannot tell them apart.
    EXPECT_EQ(codigodocaractere(QChar(255)), 255);
    EXPECT_EQ(codigodocaractere(QChar(31)), 255);
    EXPECT_EQ(codigodocaractere(QChar(0x20AC)), 255); // €
}

TEST(TextRoutines, Escolhervalor) {
    EXPECT_EQ(escolhervalor(true, 1, 0), 1);
    EXPECT_EQ(escolhervalor(false, 1, 0), 0);
    EXPECT_EQ(escolhervalor(false, QVariant("A"), QVariant(2)), QVariant(2));
}

// A registry's text as one file or folder name: never a path, never "..", nothing hidden.
TEST(TextRoutines, ARegistrysTextBecomesOneFileName) {
    // Separators become "_", a run of dots shrinks to one, and dots at either end go: "../../etc"
    // ends as "_._etc". The result can be empty, as for "..".
    const Caso casos[] = {
        {"EMPRESA MODELO LTDA", "EMPRESA MODELO LTDA"},
        {"../../etc", "_._etc"},
        {"..", ""},
        {"A/B\\C", "A_B_C"},
        {".oculta", "oculta"},
        {"x...y..", "x.y"},
        {"linha\num", "linha um"},
        {" C: ", "C_"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(nomedearquivo(c.entrada), c.esperado);
    }
    // The text has 11 characters, and cutting it to 10 leaves a dot at the end. The end must
    // therefore be tidied after the cut, which gives 9.
    EXPECT_EQ(nomedearquivo(QString(9, 'A') + ".B", 10), QString(9, 'A')); // cut at the dot
}

} // namespace
