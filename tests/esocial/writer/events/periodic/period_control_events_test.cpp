/*
 * Covers the three events that control a period, closing (S-1299), reopening (S-1298) and
 * totalization in contingency (S-1295), and the order in which the container visits them. Their
 * INI texts are put together from iniControle, the responsible person's section and, for the
 * closing, an infoFech section. The closing tests centre on one rule: the period without movement
 * is written only when all six indicators are no. The other tests look at how each event treats
 * the responsible person.
 */
#include "esocial/writer/events/periodic/contingency_totalization_event.h"
#include "esocial/writer/events/periodic/period_closing_event.h"
#include "esocial/writer/events/periodic/period_reopening_event.h"
#include "esocial/writer/events/periodic/periodic_events_container.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"

namespace {

// The identification without the rectification, as the three events read it.
QString iniControle(const char* evento) {
    return QStringLiteral("[") + QLatin1StringView(evento) +
           QStringLiteral("]\nSequencial=7\n[ideEvento]\nindApuracao=1\nperApur=2021-11\ntpAmb=2\nprocEmi=1\n"
                          "verProc=Remvara 1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=11444777000161\n");
}

// Kept apart from iniControle so that a test can leave the responsible out or give an incomplete
// one.
const QString responsavel = QStringLiteral("[ideRespInf]\nnmResp=MARIA SILVA\ncpfResp=52998224725\n"
                                           "telefone=1932345678\nemail=maria@empresa.com.br\n");

// infoFech gives none of the six indicators, and each one missing counts as S. The period 2021-10
// is filled but not written, since the six are not all N.
TEST(EventoS1299, ANewClosingWritesSixYesAndNoPeriodWithoutMovement) {
    auto c = componenteteste();
    TS1299Collection eventos(*c);
    TS1299CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS1299);
    TEvtFechaEvPer& e = item.EvtFechaEvPer();
    ASSERT_TRUE(e.LerArqIni(iniControle("evtFechaEvPer") + responsavel + "[infoFech]\ncompSemMovto=2021-10\n"));
    confereAssinatura(e.XML(), "evtFechaEvPer");
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<ideEvento><indApuracao>1</indApuracao><perApur>2021-11</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("indRetif")));
    // The whole content of the group is compared, so the order of the indicators and the absence
    // of compSemMovto are both checked.
    EXPECT_EQ(conteudo(e.XML(), "infoFech"),
              QStringLiteral("<evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtAqProd>S</evtAqProd>"
                             "<evtComProd>S</evtComProd><evtContratAvNP>S</evtContratAvNP>"
                             "<evtInfoComplPer>S</evtInfoComplPer>"));
    EXPECT_EQ(conteudo(e.XML(), "email"), QStringLiteral("maria@empresa.com.br"));
}

TEST(EventoS1299, ThePeriodWithoutMovementOnlyWhenAllSixAreNo) {
    const struct {
        const char* infoFech;
        const char* esperado; // the group's end
    } casos[] = {
        // All six "N" (either case) with the period: it comes last.
        {"evtRemun=N\nevtPgtos=n\nevtAqProd=N\nevtComProd=N\nevtContratAvNP=N\nevtInfoComplPer=N\n"
         "compSemMovto=2021-10\n",
         "<evtInfoComplPer>N</evtInfoComplPer><compSemMovto>2021-10</compSemMovto></infoFech>"},
        // Five "N" and one "S": left out though filled.
        {"evtRemun=N\nevtPgtos=N\nevtAqProd=N\nevtComProd=S\nevtContratAvNP=N\nevtInfoComplPer=N\n"
         "compSemMovto=2021-10\n",
         "<evtInfoComplPer>N</evtInfoComplPer></infoFech>"},
        // All "N" and no period: no tag.
        {"evtRemun=N\nevtPgtos=N\nevtAqProd=N\nevtComProd=N\nevtContratAvNP=N\nevtInfoComplPer=N\n",
         "<evtInfoComplPer>N</evtInfoComplPer></infoFech>"},
    };
    // Each case gets its own component and event, so nothing read in one round can reach the next.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.infoFech);
        auto c = componenteteste();
        TEvtFechaEvPer e(*c);
        ASSERT_TRUE(e.LerArqIni(iniControle("evtFechaEvPer") + responsavel + "[infoFech]\n" + caso.infoFech));
        confereAssinatura(e.XML(), "evtFechaEvPer");
        // The expected text ends with the closing tag. In the second case, a period written after
        // the last indicator would therefore break the match.
        EXPECT_TRUE(e.XML().contains(QString::fromUtf8(caso.esperado))) << e.XML().toStdString();
    }
}

// A missing indicator is accepted but a wrong one is not. The text leaves out evtPgtos, and the
// reading still goes on to evtAqProd, whose X is the value named in the message.
TEST(EventoS1299, AnIndicatorOtherThanYesOrNoIsRefused) {
    auto c = componenteteste();
    TEvtFechaEvPer e(*c);
    const QString falha = falhade([&] {
        e.LerArqIni(iniControle("evtFechaEvPer") + responsavel + "[infoFech]\nevtRemun=N\nevtAqProd=X\n");
    });
    EXPECT_EQ(falha, QStringLiteral("Valor inválido em infoFech/evtAqProd: \"X\" (informe S ou N)"));
    EXPECT_TRUE(e.XML().isEmpty());
}

// The text does contain a responsible person, so the missing group shows that this event passes it
// over, not that the input lacked it.
TEST(EventoS1298, WritesThePeriodBeforeTheEnvironmentAndNoResponsible) {
    auto c = componenteteste();
    TS1298Collection eventos(*c);
    TEvtReabreEvPer& e = eventos.Add().EvtReabreEvPer();
    ASSERT_TRUE(e.LerArqIni(iniControle("evtReabreEvPer") + responsavel));
    confereAssinatura(e.XML(), "evtReabreEvPer");
    EXPECT_EQ(conteudo(e.XML(), "ideEvento"),
              QStringLiteral("<indApuracao>1</indApuracao><perApur>2021-11</perApur><tpAmb>2</tpAmb>"
                             "<procEmi>1</procEmi><verProc>Remvara 1.0</verProc>"));
    // The result has to be null, as for an element that is absent; an empty ideRespInf would not
    // do.
    EXPECT_TRUE(conteudo(e.XML(), "ideRespInf").isNull());
    EXPECT_EQ(eventos.Items(0).TipoEvento(), teS1298);
}

// An incomplete contact is not an error while reading. The group is written with empty tags, and
// the refusal comes later from the schema, so its message starts with the event's Id.
TEST(EventoS1295, WithoutAContactTheResponsibleIsWrittenEmptyAndRefusedByTheSchema) {
    // The second text has a CPF but an empty name. It must give the same result as no section at
    // all: without the name, the CPF is not taken.
    for (const QString& semcontato : {QString(), QStringLiteral("[ideRespInf]\nnmResp=\ncpfResp=52998224725\n")}) {
        auto c = componenteteste();
        TEvtTotConting e(*c);
        const QString falha = falhade([&] { e.LerArqIni(iniControle("evtTotConting") + semcontato); });
        // The writer goes on with its alerts; the schema then refuses the empty name, CPF and phone.
        EXPECT_TRUE(falha.startsWith(QStringLiteral("ID: ID"))) << falha.toStdString();
        EXPECT_TRUE(falha.contains(QStringLiteral("Falha na validação dos dados do evento: evtTotConting")));
        // The three required fields appear as empty tags, while the missing e-mail leaves no tag.
        EXPECT_EQ(conteudo(e.Gerador.ArquivoFormatoXML, "ideRespInf"),
                  QStringLiteral("<nmResp/><cpfResp/><telefone/>"));
        // Each empty required field gives exactly one alert.
        for (const char* tag : {"nmResp", "cpfResp", "telefone"})
            EXPECT_EQ(alertasDe(e.Gerador.ListaDeAlertas, QString::fromLatin1(tag)).size(), 1) << tag;
    }
    // With the contact it validates and verifies.
    auto c = componenteteste();
    TS1295Collection eventos(*c);
    TEvtTotConting& e = eventos.Add().evtTotConting();
    ASSERT_TRUE(e.LerArqIni(iniControle("evtTotConting") + responsavel));
    confereAssinatura(e.XML(), "evtTotConting");
    EXPECT_EQ(conteudo(e.XML(), "ideRespInf"),
              QStringLiteral("<nmResp>MARIA SILVA</nmResp><cpfResp>52998224725</cpfResp><telefone>1932345678</telefone>"
                             "<email>maria@empresa.com.br</email>"));
}

// The same closing rule, reached through the records instead of an INI text. Only two indicators
// are set to no and the other four keep their initial yes, so compSemMovto is filled but must not
// appear.
TEST(EventoS1299, FromRecordsTheBoxesAsTicked) {
    auto c = componenteteste();
    TEvtFechaEvPer e(*c);
    preencherPeriodo(e.IdeEvento, e.IdeEmpregador);
    // The last value, the e-mail, is left empty, which is why no email tag is expected below.
    e.IdeRespInf = {QStringLiteral("MARIA SILVA"), QStringLiteral("52998224725"), QStringLiteral("1932345678"), {}};
    e.InfoFech.evtPgtos = tpNao;
    e.InfoFech.evtContratAvNP = tpNao;
    e.InfoFech.compSemMovto = QStringLiteral("2021-11");
    ASSERT_TRUE(e.GerarXML());
    confereAssinatura(e.XML(), "evtFechaEvPer");
    EXPECT_EQ(conteudo(e.XML(), "infoFech"),
              QStringLiteral("<evtRemun>S</evtRemun><evtPgtos>N</evtPgtos><evtAqProd>S</evtAqProd>"
                             "<evtComProd>S</evtComProd><evtContratAvNP>N</evtContratAvNP>"
                             "<evtInfoComplPer>S</evtInfoComplPer>"));
    EXPECT_TRUE(conteudo(e.XML(), "email").isNull());
}

// The events are loaded in exactly the opposite order, S-1300 first and S-1295 last, so the order
// checked below can only come from the kinds.
TEST(ContainerPeriodicos, TheClosingEventsTakeTheirPlaceBeforeTheUnionContribution) {
    auto c = componenteteste();
    TGeradosCollection gerados;
    TPeriodicos periodicos(*c, gerados);
    ASSERT_TRUE(periodicos.LoadFromIni(iniPeriodico("evtContrSindPatr") +
                                       "[contribSind001]\ncnpjSindic=04252011000110\ntpContribSind=1\nvlrContribSind=1\n"));
    ASSERT_TRUE(periodicos.LoadFromIni(iniControle("evtFechaEvPer") + responsavel));
    // No responsible section is given: the reopening does not write that group, so the text is
    // complete without it.
    ASSERT_TRUE(periodicos.LoadFromIni(iniControle("evtReabreEvPer")));
    ASSERT_TRUE(periodicos.LoadFromIni(iniControle("evtTotConting") + responsavel));
    EXPECT_EQ(periodicos.S1295.Count(), 1);
    EXPECT_EQ(periodicos.S1298.Count(), 1);
    EXPECT_EQ(periodicos.S1299.Count(), 1);
    QList<TTipoEvento> ordem;
    periodicos.ParaCadaEvento([&](TTipoEvento t, TeSocialEvento&) { ordem.append(t); });
    EXPECT_EQ(ordem, (QList<TTipoEvento>{teS1295, teS1298, teS1299, teS1300}));
    // A ready text of each kind is taken by its collection.
    TPeriodicos outro(*c, gerados);
    // The XML passed on is already signed, and the container picks the collection from the text
    // itself.
    ASSERT_TRUE(outro.LoadFromString(periodicos.S1298.Items(0).EvtReabreEvPer().XML()));
    EXPECT_EQ(outro.S1298.Count(), 1);
}

} // namespace
