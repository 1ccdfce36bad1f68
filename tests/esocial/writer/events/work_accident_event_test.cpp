/*
 * Exercises the evtCAT event by filling its records in code and by reading INI text, then
 * comparing fragments of the XML that results. Both routes end in XML(), which the
 * assinaturaconfere helper checks under the event name. A shared INI constant is the base of the
 * tests, and each variant is made by replacing or cutting text in a copy, so the constant itself
 * stays as it is. The later tests cover absent flags, absent sections and a value that cannot be
 * read as a number.
 */
#include "esocial/writer/events/work_accident_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

// The tests edit copies of this text by exact match, so the spelling of lines such as tpCat=1 and
// hrAcid=1030 matters. [atestado] and [emitente] must stay last, because one test drops both by
// cutting from [atestado] to the end.
const QString ini = QStringLiteral(R"([evtCAT]
Sequencial=8
[ideEvento]
indRetif=1
tpAmb=2
verProc=Remvara 1.0
[ideRegistrador]
tpRegistrador=1
tpInsc=1
nrInsc=11444777000161
[ideEmpregador]
tpInsc=1
nrInsc=11444777000161
[ideTrabalhador]
cpfTrab=52998224725
nisTrab=12345678919
[cat]
dtAcid=10/08/2021
tpAcid=1.0.01
hrAcid=1030
hrsTrabAntesAcid=0230
tpCat=1
codSitGeradora=200004300
iniciatCAT=1
[localAcidente]
tpLocal=1
dscLograd=DAS FLORES
nrLograd=100
codMunic=3550308
uf=SP
[parteAtingida01]
codParteAting=753030000
lateralidade=1
[agenteCausador01]
codAgntCausador=302010300
[atestado]
dtAtendimento=10/08/2021
hrAtendimento=1130
indInternacao=N
durTrat=5
indAfast=S
dscLesao=706050000
codCID=S610
[emitente]
nmEmit=MARIA MEDICA
ideOC=1
nrOc=98765
ufOC=SP
)");

TEST(EventoS2210, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtCAT r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.IdeTrabalhador.cpfTrab = QStringLiteral("52998224725");
    r.Cat.dtAcid = QDate(2021, 8, 10);
    r.Cat.TpAcid = QStringLiteral("1.0.01");
    r.Cat.hrAcid = QStringLiteral("1030");
    r.Cat.hrsTrabAntesAcid = QStringLiteral("0230");
    r.Cat.codSitGeradora = 200004300;
    r.Cat.LocalAcidente.codMunic = 3550308;
    r.Cat.ParteAtingida.Add().codParteAting = 753030000;
    r.Cat.AgenteCausador.Add().codAgntCausador = 302010300;
    // Only this record route fills the original report; the INI constant has no [catOrigem]. The
    // check below includes the closing cat tag, so it also proves that catOrigem is written last.
    r.Cat.CatOrigem = {QDate(2021, 8, 1), QStringLiteral("1.1.0000000000000000001")};
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtCAT"), &saida)) << saida.toStdString();
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<catOrigem><dtCatOrig>2021-08-01</dtCatOrig><nrCatOrig>1.1.0000000000000000001</nrCatOrig></catOrigem></cat>")));

    TS2210Collection eventos(*c);
    TS2210CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2210);
    TEvtCAT& e = item.EvtCAT();
    // LerArqIni alone is enough to fill XML() here: no GerarXML call follows it.
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtCAT"), &saida)) << saida.toStdString();
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<codCID>S610</codCID><emitente><nmEmit>MARIA MEDICA</nmEmit><ideOC>1</ideOC><nrOc>98765</nrOc>"
        "<ufOC>SP</ufOC></emitente></atestado></cat>")))
        << e.XML().toStdString();
}

// Absent, the flags declared a death and a police report; they now declare neither.
TEST(EventoS2210, AbsentDeathAndPoliceFlagsDeclareNeither) {
    auto c = componenteteste();
    TEvtCAT e(*c);
    ASSERT_TRUE(e.LerArqIni(ini));
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<indCatObito>N</indCatObito><indComunPolicia>N</indComunPolicia>")))
        << e.XML().toStdString();
    TEvtCAT s(*c);
    QString texto = ini;
    texto.replace(QStringLiteral("tpCat=1\n"), QStringLiteral("tpCat=1\nindCatObito=S\nindComunPolicia=S\n"));
    // dtObito has to land inside [cat], so it is inserted after a key of that section. The INI
    // date is day first: 10/08/2021 comes out as 2021-08-10, between the two flags.
    texto.replace(QStringLiteral("hrAcid=1030\n"), QStringLiteral("hrAcid=1030\ndtObito=10/08/2021\n"));
    ASSERT_TRUE(s.LerArqIni(texto));
    EXPECT_TRUE(s.XML().contains(QStringLiteral(
        "<indCatObito>S</indCatObito><dtObito>2021-08-10</dtObito><indComunPolicia>S</indComunPolicia>")));
}

TEST(EventoS2210, SectionsAndDefaults) {
    auto c = componenteteste();
    QString texto = ini;
    const QString atestado = texto.mid(texto.indexOf(QStringLiteral("[atestado]")));
    // The cut text runs to the end of the INI, so chopping its length leaves exactly what stood
    // before [atestado], with the final line break that the appended sections rely on.
    texto.chop(atestado.size());
    // Without [atestado] no certificate is written and [emitente] is not read.
    TEvtCAT e(*c);
    texto.replace(QStringLiteral("codMunic=3550308\n"), QString());
    ASSERT_TRUE(e.LerArqIni(texto + "[emitente]\nnmEmit=NAO LIDO\n[catOrigem]\ndtCatOrig=\nnrCatOrig=1.1.1\n"));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("atestado")));
    EXPECT_TRUE(e.Cat.Atestado.Emitente.nmEmit.isEmpty());
    // codMunic absent is written as 0; an empty dtCatOrig writes no catOrigem.
    EXPECT_TRUE(e.XML().contains(QStringLiteral("<codMunic>0</codMunic>")));
    EXPECT_FALSE(e.XML().contains(QStringLiteral("catOrigem")));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtCAT")));
}

TEST(EventoS2210, BodyPartThatIsNoNumberStopsTheReading) {
    auto c = componenteteste();
    TEvtCAT e(*c);
    QString texto = ini;
    texto.replace(QStringLiteral("codParteAting=753030000"), QStringLiteral("codParteAting=MAO"));
    // The message must name the rejected value, the section and the key, so that the user can find
    // the line in a long INI.
    const QString erro = falhade([&] { e.LerArqIni(texto); });
    EXPECT_TRUE(erro.contains(QStringLiteral("'MAO' não é um número inteiro válido [parteAtingida01/codParteAting]")))
        << erro.toStdString();
    // The failure comes before any output: both the final XML and the Gerador's working text are
    // still empty.
    EXPECT_TRUE(e.XML().isEmpty());
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.isEmpty());
}

} // namespace
