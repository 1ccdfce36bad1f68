/*
 * Checks how the replies to a batch submission and to a batch query are turned from XML into
 * values, with no server involved. Each test puts the text in Leitor.Arquivo, calls LerXml and
 * then compares the fields, so the text must be set before the read. The query tests share one
 * long reply. Together the tests fix what the reader tolerates, what stops it and what remains in
 * the object afterwards.
 */
#include "esocial/writer/transport/batch_replies.h"

#include <gtest/gtest.h>

namespace {

// A code is reduced to its digits, so E405 becomes 405, and the tag CODIGO is matched whatever its
// case. The escaped ampersand of the second description must come back as a plain one.
TEST(RetornoEnvioLote, TwoOccurrencesInDocumentOrderWithTheDigitsOfTheirCodes) {
    TRetEnvioLote r;
    r.Leitor.Arquivo = QStringLiteral(
        "<eSocial><retornoEnvioLoteEventos><status><cdResposta>401</cdResposta><descResposta>Lote Incorreto</descResposta>"
        "<ocorrencias><ocorrencia><codigo>E405</codigo><descricao>Primeira</descricao><tipo>1</tipo>"
        "<localizacao>ideTransmissor</localizacao></ocorrencia><ocorrencia><CODIGO>141</CODIGO><descricao>Segunda &amp; "
        "última</descricao><tipo>2</tipo></ocorrencia></ocorrencias></status></retornoEnvioLoteEventos></eSocial>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.Status.cdResposta, 401);
    ASSERT_EQ(r.Status.Ocorrencias.size(), 2);
    EXPECT_EQ(r.Status.Ocorrencias[0].Codigo, 405);
    EXPECT_EQ(r.Status.Ocorrencias[0].Localizacao, "ideTransmissor");
    EXPECT_EQ(r.Status.Ocorrencias[1].Codigo, 141); // a field in capitals reads alike
    EXPECT_EQ(r.Status.Ocorrencias[1].Descricao, "Segunda & última");
    EXPECT_EQ(r.Status.Ocorrencias[1].Tipo, 2);
}

// A status is present, but not under retornoEnvioLoteEventos, so LerXml returns false and
// cdResposta keeps its initial 0 instead of taking the 201.
TEST(RetornoEnvioLote, WithoutItsRootNothingIsRead) {
    TRetEnvioLote r;
    r.Leitor.Arquivo = QStringLiteral("<eSocial><status><cdResposta>201</cdResposta></status></eSocial>");
    EXPECT_FALSE(r.LerXml());
    EXPECT_EQ(r.Status.cdResposta, 0);
}

// Two events with opposite contents: ID1 has just a totalizer and no return, ID2 a full return
// with receipt and contract but no totalizer. The element retornoEvento appears twice in ID2, one
// inside the other, and the data sit in the inner one.
const QString processado = QStringLiteral(
    "<eSocial><retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta><descResposta>Ok</descResposta></status>"
    "<retornoEventos>"
    "<evento Id='ID1'><tot tipo=\"S5002\"><eSocial><evtIrrfBenef Id=\"ID9\"><ideEvento><perApur>2021-02</perApur></ideEvento>"
    "</evtIrrfBenef></eSocial></tot></evento>"
    "<evento Id=\"ID2\" evtDupl=\"TRUE\"><retornoEvento><eSocial><retornoEvento Id=\"R2\"><ideEmpregador><tpInsc>1</tpInsc>"
    "<nrInsc>11444777</nrInsc></ideEmpregador><recepcao><tpAmb>2</tpAmb><dhRecepcao>2021-03-05T08:09:11</dhRecepcao>"
    "</recepcao><processamento><cdResposta>201</cdResposta><dhProcessamento>2021-03-05T08:10:02</dhProcessamento></processamento>"
    "<recibo><nrRecibo>1.2.3</nrRecibo><hash>abc</hash><contrato><trabalhador><cpfTrab>52998224725</cpfTrab>"
    "<nmTrab>MARIA</nmTrab></trabalhador><infoCeletista><dtAdm>2021-03-01</dtAdm><tpRegJor>1</tpRegJor></infoCeletista>"
    "<remuneracao><vrSalFx>3500.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao><horContratual><qtdHrsSem>44</qtdHrsSem>"
    "<horario><dia>2</dia><codHorContrat>H1</codHorContrat><horarioIntervalo><tpInterv>1</tpInterv><durInterv>60</durInterv>"
    "</horarioIntervalo></horario></horContratual></contrato></recibo></retornoEvento></eSocial></retornoEvento></evento>"
    "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>");

TEST(RetornoConsultaLote, AnEventWithoutItsReturnKeepsItsIdAndTotalizers) {
    TRetConsultaLote r;
    r.Leitor.Arquivo = processado;
    ASSERT_TRUE(r.LerXml());
    ASSERT_EQ(r.RetEventos.size(), 2);
    const TRetEventosCollectionItem& primeiro = r.RetEventos[0];
    EXPECT_EQ(primeiro.Id, "ID1"); // single quotes
    EXPECT_FALSE(primeiro.evtDupl);
    // The 201 of the batch status must not leak into an event that brought no return of its own.
    EXPECT_EQ(primeiro.Processamento.cdResposta, 0);
    ASSERT_EQ(primeiro.tot.size(), 1);
    EXPECT_EQ(primeiro.tot[0].tipo, "S5002");
    ASSERT_TRUE(primeiro.tot[0].Evento);
    EXPECT_EQ(primeiro.tot[0].Evento->GetTipoEvento(), teS5002);
    // A cast to a reference throws when the object is of another class, so a totalizer read into
    // the wrong type fails the test here.
    EXPECT_EQ(dynamic_cast<TS5002&>(*primeiro.tot[0].Evento).EvtirrfBenef().Id, "ID9");

    const TRetEventosCollectionItem& segundo = r.RetEventos[1];
    EXPECT_TRUE(segundo.evtDupl);
    // Numbers of the reply become enumeration values: tpAmb 2 here, and further down undSalFixo 5
    // gives sfPorMes and dia 2 gives diTercaFeira.
    EXPECT_EQ(segundo.Recepcao.tpAmb, TpTpAmb::taProducaoRestrita);
    EXPECT_EQ(segundo.Recepcao.dhRecepcao, QDateTime(QDate(2021, 3, 5), QTime(8, 9, 11)));
    EXPECT_EQ(segundo.Recibo.nrRecibo, "1.2.3");
    const TContrato& c = segundo.Recibo.Contrato;
    EXPECT_EQ(c.Trabalhador.NmTrab, "MARIA");
    EXPECT_EQ(c.InfoCeletista.DtAdm, QDate(2021, 3, 1));
    EXPECT_EQ(c.Remuneracao.UndSalFixo, sfPorMes);
    EXPECT_EQ(c.Remuneracao.VrSalFx.formatar(2), "3500.00");
    ASSERT_EQ(c.HorContratual.horario.size(), 1);
    EXPECT_EQ(c.HorContratual.horario[0].dia, diTercaFeira);
    ASSERT_EQ(c.HorContratual.horario[0].horarioIntervalo.size(), 1);
    EXPECT_EQ(c.HorContratual.horario[0].horarioIntervalo[0].durInterv, 60);
}

TEST(RetornoConsultaLote, ANonBooleanDuplicateFlagOrABadDateEndsTheReading) {
    // Each pair alters one passage of the second event in a fresh copy of the shared reply: a flag
    // that is no boolean, then a date with month 13 and day 45.
    for (const auto& [de, para] : {std::pair{QStringLiteral("evtDupl=\"TRUE\""), QStringLiteral("evtDupl=\"talvez\"")},
                                  std::pair{QStringLiteral("2021-03-05T08:09:11"), QStringLiteral("2021-13-45T08:09:11")}}) {
        TRetConsultaLote r;
        r.Leitor.Arquivo = QString(processado).replace(de, para);
        EXPECT_FALSE(r.LerXml()) << para.toStdString();
        // The batch status stands before the events in the text, so it was taken before the bad
        // value was reached.
        EXPECT_EQ(r.Status.cdResposta, 201); // what was read stays
    }
}

// The source object is destroyed at the inner closing brace, before the copy is examined. Reading
// perApur through the copied Evento holds only if the copy does not depend on data that died with
// r.
TEST(RetornoConsultaLote, AnswersAreValuesThatOutliveTheObjectTheyCameFrom) {
    TRetConsultaLote copia;
    {
        TRetConsultaLote r;
        r.Leitor.Arquivo = processado;
        ASSERT_TRUE(r.LerXml());
        copia = r;
    }
    ASSERT_EQ(copia.RetEventos.size(), 2);
    EXPECT_EQ(dynamic_cast<TS5002&>(*copia.RetEventos[0].tot[0].Evento).EvtirrfBenef().IdeEvento.perApur, "2021-02");
}

} // namespace
