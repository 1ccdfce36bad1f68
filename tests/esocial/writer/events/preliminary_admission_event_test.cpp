/*
 * Builds the preliminary admission event once from records filled in code and once from INI text,
 * and expects the same XML group from both. LerArqIni generates the document as well as reading
 * it, so its XML is checked with no GerarXML call in between. The other tests change the shared
 * INI text by exact string match, so they depend on its line layout.
 */
#include "esocial/writer/events/preliminary_admission_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

const QString ini = QStringLiteral(R"([evtAdmPrelim]
Sequencial=3
[ideEvento]
tpAmb=2
procEmi=1
verProc=Remvara 1.0
[ideEmpregador]
tpInsc=1
nrInsc=11444777000161
[infoRegPrelim]
cpfTrab=52998224725
dtNascto=17/05/1990
dtAdm=01/03/2021
)");

TEST(EventoS2190, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    // Dates are day first in the INI text (17/05/1990) and year first in the XML (1990-05-17). The
    // fragment runs on to the event's closing tag, so it also fails if anything is written after
    // infoRegPrelim.
    const QString grupo = QStringLiteral(
        "<infoRegPrelim><cpfTrab>52998224725</cpfTrab><dtNascto>1990-05-17</dtNascto><dtAdm>2021-03-01</dtAdm>"
        "</infoRegPrelim></evtAdmPrelim>");
    TEvtAdmPrelim r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    // Filled by position: CPF, birth, admission. The two dates share a type, so swapping them
    // would still compile.
    r.InfoRegPrelim = {QStringLiteral("52998224725"), QDate(1990, 5, 17), QDate(2021, 3, 1)};
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtAdmPrelim"), &saida)) << saida.toStdString();
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Remvara 1.0</verProc></ideEvento>")));
    EXPECT_TRUE(r.XML().contains(grupo)) << r.XML().toStdString();

    TS2190Collection eventos(*c);
    TS2190CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2190);
    ASSERT_TRUE(item.EvtAdmPrelim().LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(item.EvtAdmPrelim().XML(), QStringLiteral("evtAdmPrelim"), &saida))
        << saida.toStdString();
    EXPECT_TRUE(item.EvtAdmPrelim().XML().contains(grupo));
}

// The event cannot be rectified: an indRetif in the text is ignored and the schema still accepts it.
TEST(EventoS2190, IndRetifInTheIniIsIgnored) {
    auto c = componenteteste();
    TEvtAdmPrelim e(*c);
    QString texto = ini;
    texto.replace(QStringLiteral("[ideEvento]\n"), QStringLiteral("[ideEvento]\nindRetif=2\nnrRecibo=1.2.0000000000000000001\n"));
    ASSERT_TRUE(e.LerArqIni(texto));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("indRetif")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("nrRecibo")));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAdmPrelim")));
}

TEST(EventoS2190, MissingAdmissionDateIsAnEmptyElementAlertedAndRefused) {
    auto c = componenteteste();
    TEvtAdmPrelim e(*c);
    QString texto = ini;
    texto.remove(QStringLiteral("dtAdm=01/03/2021\n"));
    // The event outlives its failure: the Id, the generated text and the alerts are still read
    // from it below.
    const QString erro = falhade([&] { e.LerArqIni(texto); });
    EXPECT_TRUE(erro.startsWith("ID: " + e.Id + "\r\n Falha na validação dos dados do evento: evtAdmPrelim"))
        << erro.toStdString();
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<dtAdm/>")));
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter(QStringLiteral("dtAdm")).size(), 1);
}

} // namespace
