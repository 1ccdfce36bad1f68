/*
 * Exercises the S-2206 contract change event, from records and from an INI text, with signature
 * checks on accepted output. Most tests start from the shared record filler or the shared INI and
 * alter one value, then look for the group that value switches on or off: regime, working hours or
 * public servant data. Where generation is expected to fail, the generator's unsigned text is
 * examined instead of the final XML.
 */
#include "esocial/writer/events/contract_change_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Fills a private-sector worker with a fixed-term contract. The public servant group is left
// untouched so that a test can prove it stays out of the XML.
void preencher(TEvtAltContratual& e) {
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"), 0};
    TAltContratual& a = e.AltContratual;
    a.dtALteracao = QDate(2021, 6, 1);
    a.dscAlt = QStringLiteral("PROMOCAO");
    a.infoRegimeTrab.InfoCeletista.NatAtividade = navUrbano;
    a.infoRegimeTrab.InfoCeletista.dtBase = 13;
    a.infoRegimeTrab.InfoCeletista.cnpjSindCategProf = QStringLiteral("11222333000181");
    TInfoContratoS2206& ct = a.infoContrato;
    ct.CodCargo = QStringLiteral("C002");
    ct.CodCateg = 101;
    // A literal with a decimal point is parsed here, whereas the INI writes the same amount as
    // 3100,50; both stand for 3100.50.
    ct.Remuneracao.VrSalFx = DecimalExato::ler(QStringLiteral("3100.50")).value();
    ct.Remuneracao.UndSalFixo = sfPorMes;
    ct.Duracao.TpContr = PrazoDeterminado; // dtTerm is written, clauAssec never
    ct.Duracao.dtTerm = QDate(2022, 5, 31);
    ct.LocalTrabalho.LocalTrabGeral.NrInsc = QStringLiteral("11444777000161");
    ct.HorContratual.QtdHrsSem = DecimalExato(qint64(44));
    ct.HorContratual.horario.Add().CodHorContrat = QStringLiteral("H001");
}

// Differs from the records in the contract term (tpContr=1, no end date) and in having a union
// membership section. It ends with a line break so that tests can append [infoEstatutario] or
// [servPubl].
const QString ini = iniVinculo("evtAltContratual", 4) + QStringLiteral(R"([altContratual]
dtAlteracao=01/06/2021
dscAlt=PROMOCAO
[vinculo]
tpRegPrev=1
[infoCeletista]
tpRegJor=1
natAtividade=1
dtBase=13
cnpjSindCategProf=11222333000181
[infoContrato]
codCargo=C002
codCateg=101
[remuneracao]
vrSalFx=3100,50
undSalFixo=5
[duracao]
tpContr=1
[localTrabGeral]
tpInsc=1
nrInsc=11444777000161
[horContratual]
qtdHrsSem=44
tpJornada=1
tmpParc=0
[horario01]
dia=1
codHorContrat=H001
[filiacaoSindical1]
cnpjSindTrab=11222333000181
)");

TEST(EventoS2206, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtAltContratual r(*c);
    preencher(r);
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtAltContratual"), &saida)) << saida.toStdString();
    // The fragment spans several groups on purpose: it fixes their order, with vinculo between
    // dscAlt and infoRegimeTrab, as well as their values.
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<dscAlt>PROMOCAO</dscAlt><vinculo><tpRegPrev>1</tpRegPrev></vinculo><infoRegimeTrab><infoCeletista>"
        "<tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>13</dtBase>")))
        << r.XML().toStdString();
    EXPECT_TRUE(r.XML().contains(QStringLiteral("<duracao><tpContr>2</tpContr><dtTerm>2022-05-31</dtTerm></duracao>")));
    EXPECT_FALSE(r.XML().contains(QStringLiteral("servPubl")));

    TS2206Collection eventos(*c);
    TS2206CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2206);
    TEvtAltContratual& e = item.EvtAltContratual();
    // Reads, generates and signs in one call. The texts 3100,50 and 44 must come out as 3100.50
    // and 44.00, two decimals with a point.
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAltContratual"), &saida)) << saida.toStdString();
    for (const char* parte : {"<dtBase>13</dtBase>", "<vrSalFx>3100.50</vrSalFx>",
                              "<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>1</tpJornada>",
                              "<filiacaoSindical><cnpjSindTrab>11222333000181</cnpjSindTrab></filiacaoSindical>"})
        EXPECT_TRUE(e.XML().contains(QLatin1StringView(parte))) << parte;
    EXPECT_FALSE(e.XML().contains(QStringLiteral("servPubl")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("codCateg>0<")));
}

// A month of 1 is written without a leading zero; 0 is not written.
TEST(EventoS2206, BaseMonthIsWrittenForEveryValueAboveZero) {
    auto c = componenteteste();
    // Covers the value that suppresses the element, the smallest one written, and 13, which lies
    // beyond the calendar months but is accepted.
    for (int mes : {0, 1, 13}) {
        SCOPED_TRACE(mes);
        // A new event for each round keeps a month from an earlier round out of the result.
        TEvtAltContratual e(*c);
        preencher(e);
        e.AltContratual.infoRegimeTrab.InfoCeletista.dtBase = mes;
        ASSERT_TRUE(e.GerarXML());
        EXPECT_EQ(conteudo(e.XML(), QStringLiteral("dtBase")), mes == 0 ? QString() : QString::number(mes));
    }
}

// Without the union of the category the worker is statutory: its plan is written when it is not "0",
// else the regime group stays empty.
TEST(EventoS2206, CeletistaWithoutUnionWritesTheStatutoryPlan) {
    auto c = componenteteste();
    QString texto = ini;
    // The key stays with an empty value, so the union is blank rather than the whole section being
    // absent. The replaced text must match the INI exactly, or the worker would remain under
    // infoCeletista.
    texto.replace(QStringLiteral("cnpjSindCategProf=11222333000181\n"), QStringLiteral("cnpjSindCategProf=\n"));
    {
        TEvtAltContratual e(*c);
        ASSERT_TRUE(e.LerArqIni(texto + "[infoEstatutario]\ntpPlanRP=2\n"));
        EXPECT_TRUE(e.XML().contains(QStringLiteral(
            "<infoRegimeTrab><infoEstatutario><tpPlanRP>2</tpPlanRP></infoEstatutario></infoRegimeTrab>")))
            << e.XML().toStdString();
        EXPECT_FALSE(e.XML().contains(QStringLiteral("infoCeletista")));
        // The CLT record keeps its working-day kind: the hours are still written.
        EXPECT_TRUE(e.XML().contains(QStringLiteral("<horContratual>")));
        EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAltContratual")));
    }
    {
        TEvtAltContratual e(*c);
        // Plan 0 leaves no regime to write, and the event is refused. The generator's text still
        // shows the empty group.
        falhade([&] { e.LerArqIni(texto + "[infoEstatutario]\ntpPlanRP=0\n"); });
        EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<infoRegimeTrab></infoRegimeTrab>")))
            << e.Gerador.ArquivoFormatoXML.toStdString();
    }
}

TEST(EventoS2206, PublicServantReasonOnlyWithMtvAlter) {
    auto c = componenteteste();
    TEvtAltContratual sem(*c);
    // The section is present but its reason is blank. The reason decides, not the header, so the
    // group must be missing from the record and from the XML.
    ASSERT_TRUE(sem.LerArqIni(ini + "[servPubl]\nmtvAlter=\n"));
    EXPECT_FALSE(sem.AltContratual.infoContrato.servPublInst());
    EXPECT_FALSE(sem.XML().contains(QStringLiteral("servPubl")));

    TEvtAltContratual com(*c);
    ASSERT_TRUE(com.LerArqIni(ini + "[servPubl]\nmtvAlter=9\n"));
    // The closing tags around the fragment fix servPubl as the last group of the contract, right
    // after the union membership.
    EXPECT_TRUE(com.XML().contains(QStringLiteral(
        "</filiacaoSindical><servPubl><mtvAlter>9</mtvAlter></servPubl></infoContrato></altContratual>")))
        << com.XML().toStdString();
    EXPECT_TRUE(assinaturaconfere(com.XML(), QStringLiteral("evtAltContratual")));
}

// The hours are read only when the text gives the weekly hours.
TEST(EventoS2206, HoursWithoutWeeklyHoursAreNotRead) {
    auto c = componenteteste();
    QString texto = ini;
    // Removes the weekly hours but leaves a working-day kind, a description and the [horario01]
    // section in the text. All of them must be skipped, since the missing qtdHrsSem closes the
    // whole block.
    texto.replace(QStringLiteral("qtdHrsSem=44\ntpJornada=1\n"), QStringLiteral("tpJornada=9\ndscTpJorn=ESCALA\n"));
    TEvtAltContratual e(*c);
    ASSERT_TRUE(e.LerArqIni(texto));
    EXPECT_EQ(e.AltContratual.infoContrato.HorContratual.horario.Count(), 0);
    EXPECT_TRUE(e.AltContratual.infoContrato.HorContratual.DscTpJorn.isEmpty());
    // ESCALA occurs nowhere else in the input, so finding it would mean the description had been
    // read after all.
    EXPECT_FALSE(e.XML().contains(QStringLiteral("ESCALA")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("<horario>")));
}

} // namespace
