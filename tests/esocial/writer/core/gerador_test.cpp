#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/gerador.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

DecimalExato dec(const char* texto) { return DecimalExato::ler(QString::fromLatin1(texto)).value(); }

struct CasoCampo {
    const char* nome;
    TpcnTipoCampo tipo;
    int min, max, ocorrencias;
    ValorCampo valor;
    const char* xml;    // what the field writes
    const char* alerta; // the message of its alert line, "" for none
};

// Worked by hand:
// - 0.125 to two decimals: the third decimal is 5, half away from zero rounds up: 0.13 (a binary double
//   holds 0.125 exactly and rounds half to even, giving 0.12); -0.125 likewise to -0.13.
// - 1.23456 to four decimals: the fifth is 6, up: 1.2346.
// - 123456.7 with two decimals is "123456.70", 9 characters; max 5 digits plus 1 for the point is 6, so
//   it is too long, written whole, and the alert carries the value as passed.
// - tcInt min 3 of 7: zero-filled to three characters, "007".
// - A required zero is written with its zero; an optional zero, like an optional empty date (30/12/1899),
//   is left out.
const CasoCampo casos[] = {
    {"De2Half", tcDe2, 1, 14, 1, dec("0.125"), "<v>0.13</v>", ""},
    {"De2HalfNegative", tcDe2, 1, 14, 1, dec("-0.125"), "<v>-0.13</v>", ""},
    {"De4", tcDe4, 1, 14, 1, dec("1.23456"), "<v>1.2346</v>", ""},
    {"De2TooLong", tcDe2, 1, 5, 1, dec("123456.7"), "<v>123456.70</v>",
     "Tamanho maior que o máximo permitido [123456.7]"},
    {"De2FromText", tcDe2, 1, 14, 1, QString("1234.5"), "<v>1234.50</v>", ""},
    {"De2Money", tcDe2, 1, 14, 1, DecimalExato(Money::fromCents(123450)), "<v>1234.50</v>", ""},
    {"De2Half1", tcDe2, 1, 14, 1, dec("0.5"), "<v>0.50</v>", ""},
    {"De2Unreadable", tcDe2, 1, 14, 1, QString("abc"), "<v>0.00</v>", ""},
    {"De2OptionalZero", tcDe2, 1, 14, 0, dec("0"), "", ""},
    {"IntZeroFill", tcInt, 3, 3, 1, qint64(7), "<v>007</v>", ""},
    {"IntRequiredZero", tcInt, 1, 3, 1, qint64(0), "<v>0</v>", ""},
    {"IntOptionalZero", tcInt, 1, 3, 0, qint64(0), "", ""},
    {"IntUnreadable", tcInt, 1, 3, 1, QString("x1"), "<v>0</v>", ""},
    {"DatOptionalEmpty", tcDat, 10, 10, 0, QDate(1899, 12, 30), "", ""},
    {"DatRequiredEmpty", tcDat, 10, 10, 1, QDate(1899, 12, 30), "<v/>", "Nenhum valor informado"},
    {"DatNull", tcDat, 10, 10, 0, QDate(), "", ""},
    {"Dat", tcDat, 10, 10, 1, QDate(2021, 3, 5), "<v>2021-03-05</v>", ""},
    {"DatFromText", tcDat, 10, 10, 1, QString("05/03/2021"), "<v>2021-03-05</v>", ""},
    {"DatHor", tcDatHor, 19, 19, 1, QDateTime(QDate(2021, 3, 5), QTime(8, 9, 10)), "<v>2021-03-05T08:09:10</v>",
     ""},
    {"StrRequiredEmpty", tcStr, 1, 10, 1, QString(""), "<v/>", "Nenhum valor informado"},
    {"StrOptionalEmpty", tcStr, 1, 10, 0, QString(""), "", ""},
    {"StrOneCharShort", tcStr, 3, 10, 1, QString("A"), "<v>A</v>", ""},
    {"StrTwoCharsShort", tcStr, 3, 10, 1, QString("AB"), "<v>AB</v>", "Tamanho menor que o mínimo permitido [AB]"},
    {"StrTooLong", tcStr, 1, 3, 1, QString("ABCD"), "<v>ABCD</v>", "Tamanho maior que o máximo permitido [ABCD]"},
    {"StrTrimmedAndFiltered", tcStr, 1, 60, 1, QString("  São  João & Cia "), "<v>Sao Joao &amp; Cia</v>", ""},
    {"EspNotDigits", tcEsp, 1, 10, 1, QString("12a"), "<v>12a</v>", "Conteúdo inválido"},
};

class CampoPorTipo : public ::testing::TestWithParam<CasoCampo> {};

TEST_P(CampoPorTipo, WritesTheContentAndTheAlertInAnyLocale) {
    const CasoCampo& c = GetParam();
    for (const QLocale& local : {QLocale::c(), QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
        QLocale::setDefault(local);
        TGerador g;
        g.wCampo(c.tipo, "", "v", c.min, c.max, c.ocorrencias, c.valor);
        EXPECT_EQ(g.ArquivoFormatoXML, QString::fromUtf8(c.xml)) << local.name().toStdString();
        if (*c.alerta == 0) {
            EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join("|").toStdString();
        } else {
            ASSERT_EQ(g.ListaDeAlertas.size(), 1);
            EXPECT_EQ(g.ListaDeAlertas[0], "TAG: ID:/v() - " + QString::fromUtf8(c.alerta) + ".");
        }
    }
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(Tabela, CampoPorTipo, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Gerador, AlertLineCarriesThePathOfTheOpenGroups) {
    TGerador g;
    g.wGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?");
    g.wGrupo("eSocial xmlns=\"ns\"");
    g.wGrupo("evtAdmissao Id=\"ID1\"");
    g.wGrupo("ideEvento");
    g.wCampo(tcStr, "", "verProc", 1, 20, 1, QString());
    g.wGrupo("/ideEvento");
    g.wCampo(tcStr, "", "depois", 2, 20, 1, QString("x y z 1 2 3 4 5 6 7 8 9"));
    ASSERT_EQ(g.ListaDeAlertas.size(), 2);
    EXPECT_EQ(g.ListaDeAlertas[0], "TAG:<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"ns\">"
                                   "<evtAdmissao Id=\"ID1\"><ideEvento> ID:/verProc() - Nenhum valor informado.");
    // The closed group left the path; the groups opened with attributes stay in it.
    EXPECT_EQ(g.ListaDeAlertas[1], "TAG:<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"ns\">"
                                   "<evtAdmissao Id=\"ID1\"> ID:/depois() - Tamanho maior que o máximo permitido "
                                   "[x y z 1 2 3 4 5 6 7 8 9].");
    EXPECT_EQ(g.ArquivoFormatoXML, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"ns\">"
                                   "<evtAdmissao Id=\"ID1\"><ideEvento><verProc/></ideEvento>"
                                   "<depois>x y z 1 2 3 4 5 6 7 8 9</depois>");
}

TEST(Gerador, UnreadableDateRaisesWithTheTagAndWritesNothing) {
    for (const ValorCampo& v : {ValorCampo(QString("31/02/2021")), ValorCampo(QString("amanhã")), ValorCampo(qint64(5))}) {
        TGerador g;
        try {
            g.wCampo(tcDat, "", "dtAdm", 10, 10, 1, v);
            ADD_FAILURE() << "no exception for " << textoDoValor(v).toStdString();
        } catch (const EVktDFeException& e) {
            EXPECT_TRUE(e.mensagem().contains("<dtAdm>")) << e.what();
        }
        EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
    }
}

TEST(Gerador, AttributeAndCnpjCpfFields) {
    TGerador g;
    g.wCampo(tcStr, "", "nrInsc", 1, 14, 1, QString("12"), "", true, "tp=\"1\"");
    EXPECT_EQ(g.ArquivoFormatoXML, "<nrInsc tp=\"1\">12</nrInsc>");

    TGerador c;
    c.wCampoCNPJCPF("A", "B", "123");
    // Three digits: a CPF zero-filled to 11 digits, whose check digits fail.
    EXPECT_EQ(c.ArquivoFormatoXML, "<CPF>00000000123</CPF>");
    ASSERT_EQ(c.ListaDeAlertas.size(), 1);
    EXPECT_EQ(c.ListaDeAlertas[0], "TAG: ID:B/CPF(CPF) - Conteúdo inválido.");

    TGerador j;
    j.wCampoCNPJCPF("A", "B", "11.222.333/0001-81");
    EXPECT_EQ(j.ArquivoFormatoXML, "<CNPJ>11222333000181</CNPJ>");
    EXPECT_TRUE(j.ListaDeAlertas.isEmpty());
}

TEST(Gerador, SalvarArquivoWritesOneLineInTheEightBitCodePage) {
    QTemporaryDir pasta;
    TGerador g;
    g.wGrupo("a");
    g.wCampo(tcStr, "", "n", 1, 20, 1, QString("Conceição"), "", false);
    g.wGrupo("/a");
    EXPECT_TRUE(g.SalvarArquivo(pasta.path() + "/x.xml"));
    QFile f(pasta.path() + "/x.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<a><n>Concei\xE7\xE3o</n></a>\r\n"));
}

struct CasoFiltro {
    const char* entrada;
    const char* saida;
};

// Accents go by the Windows-1252 byte of each letter, not by the machine's locale; bytes outside the
// printable ASCII range (tab, the ordinal signs, the euro sign at 0x80) become blanks, runs of blanks
// one blank, line breaks ";", and the result is trimmed.
const CasoFiltro filtros[] = {
    {"São  João & Cia", "Sao Joao &amp; Cia"},
    {"D'Ávila\r\nfim", "D&#39;Avila;fim"},
    {"a\tb", "a b"},
    {"1º", "1"},
    {"º", ""},
    {"ÀÉÎÕÜÇÑàéîõüçñÿØ÷", "AEIOUCNaeioucny0/"},
    {"<x> \"q\"", "&lt;x&gt; &quot;q&quot;"},
    {"a\rb\nc", "a;b;c"},
    {"10 €", "10"},
    {"Ω", "?"}, // outside the code page
};

TEST(FiltroTextoXML, TableOfTexts) {
    for (const CasoFiltro& c : filtros)
        EXPECT_EQ(ParseTextoXML(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}

TEST(DecimalExato, RoundsHalfAwayFromZeroOnDigits) {
    EXPECT_EQ(dec("9.995").formatar(2), "10.00");
    EXPECT_EQ(dec("-0.004").formatar(2), "0.00");
    EXPECT_EQ(dec("123456789012345678.125").formatar(2), "123456789012345678.13");
    EXPECT_EQ(dec("7").formatar(2, u','), "7,00");
    EXPECT_FALSE(DecimalExato::ler("1.2.3"));
    EXPECT_FALSE(DecimalExato::ler(""));
}

} // namespace
