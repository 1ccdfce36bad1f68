/*
 * Checks the evtTSVAltContr event, from records and from INI text, by comparing the whole content
 * of infoTSVAlteracao. The INI helper supplies a fixed header, and each test adds its worker lines
 * and its sections. The tests fix which data reach the XML: the category decides whether the
 * nature of the activity is written, and complementary data with nothing to say are left out as a
 * block.
 */
#include "esocial/writer/events/worker_without_bond_change_event.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"

namespace {

// The first argument continues [ideTrabSemVinculo] and so must hold plain key lines, each ending
// in a line break; otherwise the [infoTSVAlteracao] header would be glued to the last value. The
// second follows dtAlteracao, so it may add keys to that section or open new ones.
QString iniAlteracao(const QString& ideTrabSemVinculo, const QString& resto) {
    return QStringLiteral("[evtTSVAltContr]\nSequencial=8\n[ideEvento]\nindRetif=1\ntpAmb=2\nprocEmi=1\n"
                          "verProc=Remvara 1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=11444777000161\n"
                          "[ideTrabSemVinculo]\ncpfTrab=52998224725\n") +
           ideTrabSemVinculo + QStringLiteral("[infoTSVAlteracao]\ndtAlteracao=01/07/2021\n") + resto;
}

TEST(EventoS2306, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtTSVAltContr r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.IdeTrabSemVinc.cpfTrab = QStringLiteral("52998224725");
    r.IdeTrabSemVinc.codCateg = 701;
    r.infoTSVAlteracao.dtAlteracao = QDate(2021, 7, 1);
    // Category 701 lets the nature through: navUrbano is written as 1. The INI case below, with
    // category 901, writes none.
    r.infoTSVAlteracao.natAtividade = navUrbano;
    // A whole number is still written with two decimals, 2000 as 2000.00, and sfPorMes becomes
    // unit 5.
    r.infoTSVAlteracao.infoComplementares.Remuneracao.VrSalFx = DecimalExato(qint64(2000));
    r.infoTSVAlteracao.infoComplementares.Remuneracao.UndSalFixo = sfPorMes;
    ASSERT_TRUE(r.GerarXML());
    confereAssinatura(r.XML(), "evtTSVAltContr");
    // No NIS: left out.
    EXPECT_EQ(conteudo(r.XML(), QStringLiteral("ideTrabSemVinculo")),
              QStringLiteral("<cpfTrab>52998224725</cpfTrab><codCateg>701</codCateg>"));
    EXPECT_EQ(conteudo(r.XML(), QStringLiteral("infoTSVAlteracao")),
              QStringLiteral(
                  "<dtAlteracao>2021-07-01</dtAlteracao><natAtividade>1</natAtividade><infoComplementares>"
                  "<remuneracao><vrSalFx>2000.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
                  "</infoComplementares>"));

    // From INI: a [cargoFuncao] section is not this event's; the position comes from [infoComplementares].
    TS2306Collection eventos(*c);
    TS2306CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2306);
    TEvtTSVAltContr& e = item.EvtTSVAltContr();
    // The two positions carry different codes, IGNORADO and EST01, so the XML shows which section
    // was used. [instEnsino] and [ageIntegracao] are separate sections in the INI but are written
    // nested inside infoEstagiario.
    ASSERT_TRUE(
        e.LerArqIni(iniAlteracao("nisTrab=12345678919\ncodCateg=901\n", QStringLiteral(R"([cargoFuncao]
codCargo=IGNORADO
[infoComplementares]
codCargo=EST01
codFuncao=F01
[infoEstagiario]
natEstagio=O
nivEstagio=4
dtPrevTerm=31/12/2021
[instEnsino]
nmRazao=UNIVERSIDADE
[ageIntegracao]
cnpjAgntInteg=04252011000110
nmRazao=AGENTE
dscLograd=RUA A
nrLograd=10
cep=01001000
uf=RJ
)"))));
    confereAssinatura(e.XML(), "evtTSVAltContr");
    // Category 901: no nature of the activity, though the INI's default is "1".
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("infoTSVAlteracao")),
              QStringLiteral(
                  "<dtAlteracao>2021-07-01</dtAlteracao><infoComplementares><cargoFuncao><codCargo>EST01"
                  "</codCargo><codFuncao>F01</codFuncao></cargoFuncao><infoEstagiario><natEstagio>O"
                  "</natEstagio><nivEstagio>4</nivEstagio><dtPrevTerm>2021-12-31</dtPrevTerm><instEnsino>"
                  "<nmRazao>UNIVERSIDADE</nmRazao></instEnsino><ageIntegracao><cnpjAgntInteg>04252011000110"
                  "</cnpjAgntInteg><nmRazao>AGENTE</nmRazao><dscLograd>RUA A</dscLograd><nrLograd>10"
                  "</nrLograd><cep>01001000</cep><uf>RJ</uf></ageIntegracao></infoEstagiario>"
                  "</infoComplementares>"))
        << e.XML().toStdString();
    // Counterpart of the record case above: a NIS that is given is written.
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("nisTrab")), QStringLiteral("12345678919"));
}

TEST(EventoS2306, AnUnpaidUnitAloneWritesNoComplementaryData) {
    auto c = componenteteste();
    TEvtTSVAltContr e(*c);
    // Pay of zero with unit 7 counts as no pay here, so neither remuneracao nor an empty
    // infoComplementares appears. The start event, evtTSVInicio, writes the same two values.
    // Category 721 also keeps the nature of the activity out, which leaves the date alone.
    ASSERT_TRUE(e.LerArqIni(iniAlteracao("codCateg=721\n", "[remuneracao]\nvrSalFx=0\nundSalFixo=7\n")));
    confereAssinatura(e.XML(), "evtTSVAltContr");
    EXPECT_EQ(conteudo(e.XML(), QStringLiteral("infoTSVAlteracao")),
              QStringLiteral("<dtAlteracao>2021-07-01</dtAlteracao>"));
}

} // namespace
