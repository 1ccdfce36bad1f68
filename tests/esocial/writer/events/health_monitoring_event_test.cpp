/*
 * Checks TevtMonit, a worker's health monitoring event with its list of exams, from filled records
 * and from INI text. preencher sets only part of the fields and relies on exame for each entry of
 * the list, so the expected XML also shows the values that unset fields take. ini holds numbered
 * exam sections with gaps placed on purpose, to test defaults and the point where reading stops.
 * When an event is refused, the tests read the generator, which keeps the text and the alerts.
 */
#include "esocial/writer/events/health_monitoring_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// Adds one exam to the event and returns it. Interpretation, order, result and council state stay
// unset; the first test expects them as 1, 1, 1 and SP.
TExameColecaoItem& exame(TevtMonit& e, int procedimento) {
    TExameColecaoItem& x = e.Aso.Exame.Add();
    x.DtExm = QDate(2021, 2, 20);
    x.ProcRealizado = procedimento;
    x.dtIniMonit = QDate(2021, 2, 20);
    x.respMonit.NisResp = QStringLiteral("12345678919");
    x.respMonit.NrConsClasse = QStringLiteral("123456");
    return x;
}

void preencher(TevtMonit& e) {
    preencherCabecalho(e.IdeEvento, e.IdeEmpregador);
    e.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"), 0};
    e.Aso.DtAso = QDate(2021, 2, 25);
    e.Aso.tpAso = taPeriodico;
    exame(e, 295);
    e.Aso.IdeServSaude.FrmCtt = QStringLiteral("11 3333-4444");
    e.Aso.IdeServSaude.Medico.NmMed = QStringLiteral("MARIA MEDICA");
    e.Aso.IdeServSaude.Medico.CRM.NrCRM = QStringLiteral("98765");
}

// An exam and its responsible are matched by the number of their sections, as exame02 with
// respMonit02. exame02 lacks several keys to show the defaults, and exame03 has an empty date so
// that the valid exame04 after it can prove where the list ends.
const QString ini = iniVinculo("evtMonit", 5) + QStringLiteral(R"([aso]
dtAso=25/02/2021
[exame01]
dtExm=20/02/2021
procRealizado=295
interprExm=1
ordExame=1
dtIniMonit=20/02/2021
indResult=2
[respMonit01]
nisResp=12345678919
nrConsClasse=123456
ufConsClasse=RJ
[exame02]
dtExm=21/02/2021
dtIniMonit=21/02/2021
[respMonit02]
nisResp=12345678919
nrConsClasse=123456
[exame03]
dtExm=
[exame04]
dtExm=22/02/2021
dtIniMonit=22/02/2021
[ideServSaude]
frmCtt=11 3333-4444
[medico]
nmMed=MARIA MEDICA
nrCRM=98765
ufCRM=SP
)");

TEST(EventoS2220, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TevtMonit r(*c);
    preencher(r);
    ASSERT_TRUE(r.GerarXML());
    // Receives the output of the signature check, which is printed if the check fails.
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtMonit"), &saida)) << saida.toStdString();
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<aso><dtAso>2021-02-25</dtAso><tpAso>1</tpAso><resAso>1</resAso><exame><dtExm>2021-02-20</dtExm>"
        "<procRealizado>295</procRealizado><interprExm>1</interprExm><ordExame>1</ordExame>"
        "<dtIniMonit>2021-02-20</dtIniMonit><indResult>1</indResult><respMonit><nisResp>12345678919</nisResp>"
        "<nrConsClasse>123456</nrConsClasse><ufConsClasse>SP</ufConsClasse></respMonit></exame>"
        "<ideServSaude><frmCtt>11 3333-4444</frmCtt><medico><nmMed>MARIA MEDICA</nmMed><crm><nrCRM>98765</nrCRM>"
        "<ufCRM>SP</ufCRM></crm></medico></ideServSaude></aso>")))
        << r.XML().toStdString();

    TS2220Collection eventos(*c);
    TS2220CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2220);
    ASSERT_TRUE(item.evtMonit().LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(item.evtMonit().XML(), QStringLiteral("evtMonit"), &saida)) << saida.toStdString();
}

TEST(EventoS2220, IniDefaultsAndTheEndOfTheExamList) {
    auto c = componenteteste();
    TevtMonit e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    const QString xml = e.XML();
    // Without tpAso the admission exam, without resAso fit.
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpAso>0</tpAso><resAso>1</resAso>")));
    // [exame03] has an empty dtExm: [exame04] is not read.
    ASSERT_EQ(e.Aso.Exame.Count(), 2);
    EXPECT_EQ(xml.count(QStringLiteral("<exame>")), 2);
    // This date occurs only in exame04, so its absence shows that the section was not read.
    EXPECT_FALSE(xml.contains(QStringLiteral("2021-02-22")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<indResult>2</indResult><respMonit><nisResp>12345678919</nisResp>"
                                            "<nrConsClasse>123456</nrConsClasse><ufConsClasse>RJ</ufConsClasse>")));
    // The second exam: no procedure gives "0", no class council state gives SP.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dtExm>2021-02-21</dtExm><procRealizado>0</procRealizado>")));
    // Read from the record itself: the default is already there after loading and is not just
    // added to the XML.
    EXPECT_EQ(e.Aso.Exame.Items(1).respMonit.UfConsClasse, ufSP);
}

TEST(EventoS2220, ExamWithoutItsResponsibleWritesEmptyRequiredFields) {
    auto c = componenteteste();
    TevtMonit e(*c);
    QString texto = ini;
    // The removed text must match ini exactly. If those lines of ini change, nothing is removed
    // and this test no longer has an exam without its responsible, so keep the two in step.
    texto.remove(QStringLiteral("[respMonit02]\nnisResp=12345678919\nnrConsClasse=123456\n"));
    const QString erro = falhade([&] { e.LerArqIni(texto); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtMonit"))
        << erro.toStdString();
    // Missing required fields are written as empty elements and not skipped, while the state falls
    // back to SP.
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<respMonit><nisResp/><nrConsClasse/><ufConsClasse>SP</ufConsClasse></respMonit>")));
    // One alert for each empty field: the first exam has its responsible filled in and adds none.
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("nisResp")).size(), 1);
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("nrConsClasse")).size(), 1);
}

TEST(EventoS2220, HundredExamsAreWrittenWithOneAlert) {
    auto c = componenteteste();
    TevtMonit e(*c);
    preencher(e);
    // Adds 99 exams to the one from preencher, 100 in all, one above the limit.
    for (int i = 1; i < 100; ++i) exame(e, i);
    const QString erro = falhade([&] { e.GerarXML(); });
    // All hundred are written: the limit raises an alert but does not cut the list.
    EXPECT_EQ(e.Gerador.ArquivoFormatoXML.count(QStringLiteral("<exame>")), 100);
    const QStringList alertas = e.Gerador.ListaDeAlertas.filter(QStringLiteral("Máximo"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].endsWith(
        QStringLiteral("/exame(Lista de Exames) - Número de ocorrências maior que o máximo permitido - Máximo 99.")))
        << alertas[0].toStdString();
    // The schema takes at most 99: the event is refused, with the alert in the message.
    EXPECT_TRUE(erro.contains(alertas[0]));
}

} // namespace
