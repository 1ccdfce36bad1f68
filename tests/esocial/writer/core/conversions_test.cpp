/*
 * Checks the small text conversions and the time zone setting, without a component. The
 * conversions report bad input through an ok flag or an exception, depending on the function. A
 * time zone text counts only in manual mode, and a refused one leaves the former value in place.
 */
#include "esocial/writer/core/conversions.h"
#include "esocial/writer/core/dfe_exception.h"

#include <gtest/gtest.h>

namespace {

TEST(Conversoes, GenericLookups) {
    enum SN { sim, nao };
    bool ok = false;
    EXPECT_EQ(StrToEnumerado<SN>(ok, "s", {"S", "N"}, {sim, nao}), sim);
    EXPECT_TRUE(ok);
    // Unknown text gives the first value of the list, the same result as a real "s", so only ok
    // tells the two apart.
    EXPECT_EQ(StrToEnumerado<SN>(ok, "x", {"S", "N"}, {sim, nao}), sim);
    EXPECT_FALSE(ok);
    EXPECT_EQ(EnumeradoToStr<SN>(nao, {"S", "N"}, {sim, nao}), "N");
    EXPECT_EQ(StrToEnumeradoOrdinal(ok, "n", {"S", "N"}), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TpAmbToStr(taHomologacao), "2");
    EXPECT_EQ(StrToTpEmis(ok, "9"), teOffLine);
    EXPECT_EQ(Poem_Zeros(7, 5), "00007");
    // A number that is too long keeps its last digits: 123456 in five places is 23456.
    EXPECT_EQ(Poem_Zeros(123456, 5), "23456");
    EXPECT_TRUE(SomenteNumeros("0123"));
    EXPECT_FALSE(SomenteNumeros(""));
    EXPECT_FALSE(SomenteNumeros("1 2"));
    EXPECT_EQ(HexToAscii("4142"), "AB");
    EXPECT_THROW(HexToAscii("4G"), EVktDFeException);
    EXPECT_TRUE(ExecutarAjusteTagNro("nItemPed", "|nItem|cProd|"));
    // Positions count from 1: searching "banana" from the third letter finds the "a" at 4.
    EXPECT_EQ(PosEx("a", "banana", 3), 4);
}

struct CasoFuso {
    const char* valor;
    const char* erro; // "" when accepted
};

TEST(TimeZone, ManualOffsetsAreChecked) {
    // The first text ends in a space to make it six long, so it passes the length check and fails
    // on its sign.
    const CasoFuso casos[] = {
        {"03:00 ", "Primeiro caractere deve ser \"+,-\". Ex: -03:00"},
        {"-03-00", "Quarto caractere deve ser \":\". Ex: -03:00"},
        {"-0300", "Tamanho de TimeZone deve ser 6. Ex: -03:00"},
        {"-03:60", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
        {"-15:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-xx:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-11:30", ""},
        {"+14:00", ""},
    };
    for (const CasoFuso& c : casos) {
        TTimeZoneConf tz;
        tz.setModoDeteccao(tzManual);
        // A known good value, to show that a refused text does not replace it.
        tz.setTimeZoneStr("-02:00");
        try {
            tz.setTimeZoneStr(c.valor);
            EXPECT_STREQ(c.erro, "") << c.valor;
            EXPECT_EQ(tz.TimeZoneStr(), c.valor);
        } catch (const EVktDFeException& e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.erro)) << c.valor;
            EXPECT_EQ(tz.TimeZoneStr(), "-02:00"); // unchanged
        }
    }
}

TEST(TimeZone, ModesEmptyOrFillTheText) {
    TTimeZoneConf tz;
    tz.setTimeZoneStr("-03:00"); // system mode: ignored
    EXPECT_EQ(tz.TimeZoneStr(), "");
    tz.setModoDeteccao(tzManual);
    // Manual mode with no text yet starts from the system's offset.
    EXPECT_EQ(tz.TimeZoneStr(), TTimeZoneConf::deslocamentoDoSistema());
    EXPECT_EQ(TTimeZoneConf::deslocamentoDoSistema().size(), 6);
    tz.setTimeZoneStr("-11:30");
    TTimeZoneConf copia;
    // The mode has to be copied along with the text, which would otherwise read as empty.
    copia.Assign(tz);
    EXPECT_EQ(copia.TimeZoneStr(), "-11:30");
    tz.setModoDeteccao(tzSistema);
    EXPECT_EQ(tz.TimeZoneStr(), "");
}

} // namespace
