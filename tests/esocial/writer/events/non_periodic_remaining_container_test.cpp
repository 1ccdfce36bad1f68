/*
 * Follows the non-periodic events from INI text to saved documents and on to a sending batch.
 * LoadFromStringINI puts each text in the collection of its kind, and the signed results are
 * listed in Gerados. A batch takes its events from the same component. Both tests add events in
 * the reverse of the expected order, so they pass through the container's own ordering and not
 * through the order of insertion.
 */
#include "esocial/writer/events/event_lists.h"
#include "esocial/writer/transport/event_batch.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <QTemporaryDir>

namespace {

// One INI text of each of the seven kinds, in the container's order.
QStringList umDeCada() {
    // The header has no event section of its own, so each text that uses it puts that section with
    // its Sequencial first. The first two texts get theirs from iniVinculo.
    const QString cab = QStringLiteral("[ideEvento]\nindRetif=1\ntpAmb=2\nprocEmi=1\nverProc=Remvara 1.0\n"
                                       "[ideEmpregador]\ntpInsc=1\nnrInsc=11444777000161\n");
    // Shared by the S-2306 and S-2399 texts, which identify the worker by CPF and category. S-2300
    // describes the worker in full instead.
    const QString semVinculo = QStringLiteral("[ideTrabSemVinculo]\ncpfTrab=52998224725\ncodCateg=721\n");
    // Positions matter to the callers: the batch test takes entry 1 as the termination. A kind
    // inserted in the middle would shift it.
    return {
        iniVinculo("evtReintegr", 1) +
            "[infoReintegr]\ntpReint=3\ndtEfetRetorno=10/01/2022\ndtEfeito=15/12/2021\n",
        iniVinculo("evtDeslig", 2) + "[infoDeslig]\nmtvDeslig=02\ndtDeslig=30/11/2021\n",
        "[evtTSVInicio]\nSequencial=3\n" + cab +
            "[trabalhador]\ncpfTrab=52998224725\nnisTrab=12345678919\nnmTrab=MARIA\nsexo=F\ngrauInstr=09\n"
            "[nascimento]\ndtNascto=17/05/1980\npaisNascto=105\npaisNac=105\n[enderecoBrasil]\ntpLograd=R\n"
            "dscLograd=A\nnrLograd=1\ncep=01001000\ncodMunic=3550308\n[infoTSVInicio]\ncodCateg="
            "721\ndtInicio=01/03/2021\n",
        "[evtTSVAltContr]\nSequencial=4\n" + cab + semVinculo +
            "[infoTSVAlteracao]\ndtAlteracao=01/07/2021\n",
        "[evtTSVTermino]\nSequencial=5\n" + cab + semVinculo + "[infoTSVTermino]\ndtTerm=30/11/2021\n",
        "[evtCdBenPrRP]\nSequencial=6\n" + cab +
            "[ideBenef]\ncpfBenef=52998224725\nnmBenefic=ANA\n[dadosNasc]\ndtNascto=17/05/"
            "1950\npaisNascto=105\n"
            "paisNac=105\n[enderecoBrasil]\ntpLograd=R\ndscLograd=A\nnrLograd=1\ncep=01001000\ncodMunic="
            "3550308\n",
        "[evtExclusao]\nSequencial=7\n" + cab +
            "[infoExclusao]\ntpEvento=S-2299\nnrRecEvt=1.2.0000000000012345678\n[ideTrabalhador]\ncpfTrab="
            "52998224725\n",
    };
}

TEST(ContainerNaoPeriodicos, TheSevenKindsAreTakenFromIniAndSavedInTheirOrder) {
    QTemporaryDir raiz;
    auto c = componenteteste();
    // Saved files go to the temporary folder. It is declared before the component, so it is
    // removed after the component is gone.
    c->Configuracoes.Arquivos().PatheSocial = raiz.path();
    TEventos& eventos = c->Eventos();
    // Loaded last to first: the saving follows the container's order all the same.
    QStringList textos = umDeCada();
    // The index is signed, so the loop can end by going below zero: it runs from 6 down to 0.
    for (qsizetype i = textos.size() - 1; i >= 0; --i)
        ASSERT_TRUE(eventos.LoadFromStringINI(textos[i])) << i;
    TNaoPeriodicos& np = eventos.NaoPeriodicos;
    EXPECT_EQ(np.Count(), 7);
    // The two arrays run in parallel, and entry i must describe the same kind in both. Position 5,
    // for instance, is teS2400 with evtCdBenPrRP.
    const TTipoEvento tipos[] = {teS2298, teS2299, teS2300, teS2306, teS2399, teS2400, teS3000};
    const char* elementos[] = {"evtReintegr",   "evtDeslig",    "evtTSVInicio", "evtTSVAltContr",
                               "evtTSVTermino", "evtCdBenPrRP", "evtExclusao"};
    // A wrong count has to stop the test here, because the loop reads Gerados by index.
    ASSERT_EQ(eventos.Gerados.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(elementos[i]);
        const TGeradoCollectionItem& g = eventos.Gerados.Items(i);
        EXPECT_EQ(g.TipoEvento, tipos[i]);
        // The name ends in 0 for all seven, so that number does not run on across the container.
        EXPECT_TRUE(g.PathNome.endsWith(u'-' + TTipoEventoToStr(tipos[i]) + QStringLiteral("-0")));
        confereAssinatura(g.XML, elementos[i]);
    }
    // The saved text is the very one the event holds, signature included, not a second generation.
    EXPECT_EQ(np.S2400.Items(0).evtCdBenPrRP().XML(), eventos.Gerados.Items(5).XML);

    // A signed text goes back to its kind unchanged.
    TNaoPeriodicos outro(*c, eventos.Gerados);
    // LoadFromString takes XML where LoadFromStringINI takes INI. The kind has to be found from
    // the document itself, and the Id must survive the reading.
    ASSERT_TRUE(outro.LoadFromString(np.S2299.Items(0).EvtDeslig().XML()));
    ASSERT_EQ(outro.S2299.Count(), 1);
    EXPECT_EQ(outro.S2299.Items(0).EvtDeslig().Id, np.S2299.Items(0).EvtDeslig().Id);
    // Clearing comes last because the comparisons above still read events owned by np.
    np.Clear();
    EXPECT_EQ(np.Count(), 0);
}

TEST(ContainerNaoPeriodicos, AGroupTwoBatchCarriesTheAdmissionBeforeTheTermination) {
    auto c = componenteteste();
    TEventos& eventos = c->Eventos();
    // The termination goes in first on purpose. Its reference is used until the end of the test,
    // which works because the admission is added to a different collection.
    TEvtDeslig& deslig = eventos.NaoPeriodicos.S2299.Add().EvtDeslig();
    ASSERT_TRUE(deslig.LerArqIni(umDeCada()[1]));
    TEvtAdmissao& admissao = eventos.NaoPeriodicos.S2200.Add().EvtAdmissao();
    ASSERT_TRUE(admissao.LerArqIni(QStringLiteral(
        "[evtAdmissao]\nSequencial=7\n[ideEvento]\nindRetif=1\ntpAmb=2\nprocEmi=1\nverProc=Remvara 1.0\n"
        "[ideEmpregador]\ntpInsc=1\nnrInsc=11444777000161\n[trabalhador]\ncpfTrab=52998224725\n"
        "nisTrab=12345678919\nnmTrab=JOSE DOS "
        "SANTOS\nsexo=M\nracaCor=1\nestCiv=1\ngrauInstr=07\nindPriEmpr=N\n"
        "[nascimento]\ndtNascto=17/05/1990\ncodMunic=3550308\nuf=SP\npaisNascto=105\npaisNac=105\n"
        "[enderecoBrasil]\ntpLograd=R\ndscLograd=DAS "
        "FLORES\nnrLograd=100\ncep=01001000\ncodMunic=3550308\nuf=SP\n"
        "[vinculo]\nmatricula=000123\ntpRegTrab=1\ntpRegPrev=1\ncadIni=N\n[infoCeletista]\ndtAdm=01/03/2021\n"
        "tpAdmissao=1\nindAdmissao=1\ntpRegJor=1\nnatAtividade=1\ncnpjSindCategProf=11222333000181\n[FGTS]\n"
        "opcFGTS=1\ndtOpcFGTS=01/03/2021\n[infoContrato]\ncodCargo=C001\ncodCateg=101\n[remuneracao]\n"
        "vrSalFx=2500,00\nundSalFixo=5\n[duracao]\ntpContr=1\n[localTrabGeral]\ntpInsc=1\nnrInsc="
        "11444777000161\n"
        "[horContratual]\nqtdHrsSem=44\ntpJornada=1\ntmpParc=0\n[horario01]\ndia=1\ncodHorContrat=H001\n")));
    TLoteEventos lote(*c);
    // The batch has its own employer and transmitter, set here to the number that the events carry
    // in nrInsc.
    lote.IdeEmpregador.NrInsc = lote.IdeTransmissor.NrInsc = QStringLiteral("11444777000161");
    // The argument is the group number. No event is handed to the batch: it collects them from the
    // component it was built with.
    lote.GerarXML(2);
    // indexOf gives -1 for an absent text. Without the check that primeiro is at least 0, a
    // missing admission would satisfy the order test, since any found position is greater than -1.
    const qsizetype primeiro = lote.XML.indexOf("<evento Id=\"" + admissao.Id + "\">");
    const qsizetype segundo = lote.XML.indexOf("<evento Id=\"" + deslig.Id + "\">");
    EXPECT_GE(primeiro, 0);
    EXPECT_GT(segundo, primeiro);
    QString erro;
    // Validates the whole envelope against the batch schema, with the events in place. erro
    // carries the reason into the test output.
    EXPECT_TRUE(c->SSL.Validar(
        lote.XML, QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas/EnvioLoteEventos-v1_1_1.xsd"), erro))
        << erro.toStdString();
}

} // namespace
