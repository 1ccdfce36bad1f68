/*
 * Exercises the S-1280 event (evtInfoComplPer), whose optional groups come into being when their
 * accessor is first called. A group created this way is written even with its values at zero,
 * while an empty list writes nothing. Presence therefore has to be asked through
 * infoSubstPatrInst() and infoAtivConcomInst(). The INI reader follows the same scheme and creates
 * the substitution group just when its indicator has a value.
 */
#include "esocial/writer/events/periodic/complementary_information_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// The sections stand out of the layout's order on purpose, since the XML must begin with
// infoSubstPatr. The port operators are numbered with four digits, and the factors use both a
// decimal point and a comma.
const QString ini = iniPeriodico("evtInfoComplPer", 91) + QStringLiteral(R"([infoAtivConcom]
fatorMes=0.1234
fator13=0,5
[infoSubstPatrOpPort0001]
cnpjOpPortuario=04252011000110
[infoSubstPatrOpPort0002]
cnpjOpPortuario=11444777000161
[infoSubstPatr]
indSubstPatr=2
percRedContrib=12.5
)");

TEST(EventoS1280, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtInfoComplPer r(*c);
    preencherPeriodo(r.IdeEvento, r.IdeEmpregador);
    // Created in the reverse order, written in the layout's.
    r.InfoAtivConcom();
    r.InfoSubstPatrOpPort().Add().cnpjOpPortuario = QStringLiteral("04252011000110");
    // The percentage is left alone and still comes out as 0.00, next to the indicator's code 2.
    r.InfoSubstPatr().indSubstPatr = spParcialmenteSubstituida;
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtInfoComplPer");
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "</ideEmpregador><infoSubstPatr><indSubstPatr>2</indSubstPatr><percRedContrib>0.00</percRedContrib>"
        "</infoSubstPatr><infoSubstPatrOpPort><cnpjOpPortuario>04252011000110</cnpjOpPortuario></infoSubstPatrOpPort>"
        "<infoAtivConcom><fatorMes>0.0000</fatorMes><fator13>0.0000</fator13></infoAtivConcom></evtInfoComplPer>")))
        << r.XML().toStdString();

    TS1280Collection eventos(*c);
    TS1280CollectionItem& novo = eventos.Add();
    EXPECT_EQ(novo.TipoEvento(), teS1280);
    TEvtInfoComplPer& e = novo.EvtInfoComplPer();
    ASSERT_TRUE(e.LerArqIni(ini));
    confereAssinatura(e.XML(), "evtInfoComplPer");
    // Calling the accessor is harmless here because the group was read. On an absent group it
    // would create one.
    EXPECT_EQ(e.InfoSubstPatr().indSubstPatr, spParcialmenteSubstituida);
    EXPECT_EQ(e.InfoSubstPatrOpPort().Count(), 2);
    // The factors keep their four decimals (two would write 0.12).
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<percRedContrib>12.50</percRedContrib></infoSubstPatr><infoSubstPatrOpPort><cnpjOpPortuario>04252011000110"
        "</cnpjOpPortuario></infoSubstPatrOpPort><infoSubstPatrOpPort><cnpjOpPortuario>11444777000161</cnpjOpPortuario>"
        "</infoSubstPatrOpPort><infoAtivConcom><fatorMes>0.1234</fatorMes><fator13>0.5000</fator13></infoAtivConcom>")))
        << e.XML().toStdString();
}

TEST(EventoS1280, GroupsNeverReadAreNotWritten) {
    auto c = componenteteste();
    TEvtInfoComplPer e(*c);
    preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
    e.InfoSubstPatrOpPort(); // an empty list: no group, no alert
    ASSERT_TRUE(e.GerarXML());
    EXPECT_TRUE(e.XML().contains(QStringLiteral("</ideEmpregador></evtInfoComplPer>")));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty());
    // Asked through the Inst methods because InfoSubstPatr() would create the very group whose
    // absence is tested. This also shows that generating the XML brings neither group into being.
    EXPECT_FALSE(e.infoSubstPatrInst());
    EXPECT_FALSE(e.infoAtivConcomInst());

    // Reading the concurrent activities alone writes that group with its factors 0, four decimals each.
    TEvtInfoComplPer concomitante(*c);
    preencherPeriodo(concomitante.IdeEvento, concomitante.IdeEmpregador);
    // The bare call is the whole setup: its effect is to create the group, and the returned record
    // is not needed.
    concomitante.InfoAtivConcom();
    ASSERT_TRUE(concomitante.GerarXML());
    EXPECT_TRUE(concomitante.XML().contains(QStringLiteral(
        "</ideEmpregador><infoAtivConcom><fatorMes>0.0000</fatorMes><fator13>0.0000</fator13></infoAtivConcom>"
        "</evtInfoComplPer>")));

    // An empty indSubstPatr leaves the substitution absent, its percentage given or not.
    TEvtInfoComplPer lido(*c);
    QString texto = ini;
    // The other sections stay as they are, so the port operators and the factors are still read
    // and the document remains valid.
    texto.replace(QStringLiteral("indSubstPatr=2"), QStringLiteral("indSubstPatr="));
    ASSERT_TRUE(lido.LerArqIni(texto));
    EXPECT_FALSE(lido.infoSubstPatrInst());
    // The closing bracket is part of the search. Without it the text would also match
    // infoSubstPatrOpPort, which this document does contain.
    EXPECT_FALSE(lido.XML().contains(QStringLiteral("infoSubstPatr>")));
}

} // namespace
