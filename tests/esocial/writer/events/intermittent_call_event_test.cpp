/*
 * Exercises the S-2260 event (evtConvInterm) from records and from an INI text, then checks how
 * optional parts behave. Successful documents are read through XML(), while those the schema
 * refuses are inspected in Gerador, which keeps the generated text and its alerts. The cases turn
 * on the layout version, which decides whether the planned payment date is written, and on the
 * street kind, which decides whether the workplace address is read.
 */
#include "esocial/writer/events/intermittent_call_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// The tests derive their variants from this text by exact replacement, so a changed key, value or
// line break here must be repeated there.
const QString ini = iniVinculo("evtConvInterm", 11) + QStringLiteral(R"([infoConvInterm]
codConv=CONV01
dtInicio=01/11/2021
dtFim=05/11/2021
dtPrevPgto=10/11/2021
[localTrab]
indLocal=1
[localTrabInterm]
tpLograd=R
dscLograd=DAS FLORES
nrLograd=100
complem=SALA 2
cep=01001000
codMunic=3550308
uf=SP
)");

TEST(EventoS2260, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtConvInterm r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"), 0};
    r.InfoConvInterm.codConv = QStringLiteral("CONV01");
    r.InfoConvInterm.dtInicio = QDate(2021, 11, 1);
    r.InfoConvInterm.dtFim = QDate(2021, 11, 5);
    r.InfoConvInterm.dtPrevPgto = QDate(2021, 11, 10);
    r.InfoConvInterm.jornada.codHorContrat = QStringLiteral("H001");
    r.InfoConvInterm.localTrab.indLocal = QStringLiteral("1");
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtConvInterm"), &saida)) << saida.toStdString();
    // The workplace has its indicator alone, so no localTrabInterm follows: localTrab closes right
    // after indLocal.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<dtPrevPgto>2021-11-10</dtPrevPgto><jornada><codHorContrat>H001</codHorContrat></jornada>"
        "<localTrab><indLocal>1</indLocal></localTrab></infoConvInterm>")));

    TS2260Collection eventos(*c);
    TS2260CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2260);
    TEvtConvInterm& e = item.EvtConvInterm();
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtConvInterm"), &saida)) << saida.toStdString();
    // No [jornada] section: an empty group. The address's complement is written as complem.
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<jornada/>")))
        << e.XML().toStdString();
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<nrLograd>100</nrLograd><complem>SALA 2</complem>")));
}

TEST(EventoS2260, PlannedPaymentDateFollowsTheLayout) {
    auto c = componenteteste();
    QString texto = ini;
    texto.remove(QStringLiteral("dtPrevPgto=10/11/2021\n"));
    TEvtConvInterm atual(*c);
    // Required from 02_04_02: written empty with an alert, and refused by the schema.
    const QString erro = falhade([&] { atual.LerArqIni(texto); });
    EXPECT_TRUE(erro.startsWith("ID: " + atual.Id + "\r\n Falha na validação dos dados do evento: evtConvInterm"));
    EXPECT_TRUE(atual.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dtPrevPgto/>")));
    EXPECT_EQ(atual.Gerador.ListaDeAlertas.filter(QStringLiteral("dtPrevPgto")).size(), 1);

    // The version belongs to the component and not to the event, so it is changed after the checks
    // on atual are done.
    c->Configuracoes.Geral().VersaoDF = ve02_04_01;
    TEvtConvInterm antigo(*c);
    falhade([&] { antigo.LerArqIni(ini); }); // no 02_04_01 schema in the published set
    // The INI still supplies dtPrevPgto, yet dtFim is followed directly by jornada: the older
    // layout leaves the value out even when it is known.
    EXPECT_TRUE(antigo.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dtFim>2021-11-05</dtFim><jornada>")));
    EXPECT_FALSE(antigo.Gerador.ArquivoFormatoXML.contains(QStringLiteral("dtPrevPgto")));
}

TEST(EventoS2260, WorkplaceWithoutStreetKindIsNotRead) {
    auto c = componenteteste();
    TEvtConvInterm e(*c);
    QString texto = ini;
    // The other address keys keep their values, dscLograd among them. An empty tpLograd alone
    // makes the reader pass over the whole address, and the group then goes unwritten.
    texto.replace(QStringLiteral("tpLograd=R\n"), QStringLiteral("tpLograd=\n"));
    ASSERT_TRUE(e.LerArqIni(texto));
    EXPECT_TRUE(e.InfoConvInterm.localTrab.localTrabInterm.DscLograd.isEmpty());
    EXPECT_FALSE(e.XML().contains(QStringLiteral("localTrabInterm")));
}

} // namespace
