/*
 * Exercises the S-2250 event (evtAvPrevio), whose group can hold a notice, its cancellation or
 * neither. Each part depends on its own date: the records test fills a cancellation alone, the INI
 * test gives a notice with an undated cancellation, and the last test leaves the group empty.
 */
#include "esocial/writer/events/notice_event.h"
#include "tests/esocial/writer/events/table_event_checks.h"

#include <gtest/gtest.h>

namespace {

const QString ini = iniVinculo("evtAvPrevio", 10) + QStringLiteral(R"([detAvPrevio]
dtAvPrv=01/10/2021
dtPrevDeslig=31/10/2021
observacao=AVISO TRABALHADO
)");

TEST(EventoS2250, FromRecordsAndFromIniValidatesAndVerifies) {
    auto c = componenteteste();
    TEvtAvPrevio r(*c);
    preencherCabecalho(r.IdeEvento, r.IdeEmpregador);
    r.IdeVinculo = {QStringLiteral("52998224725"), QStringLiteral("12345678919"), QStringLiteral("000123"), 0};
    // Filled by position: date, remark, reason. The notice itself stays unset and so is not
    // written, and mcOutros comes out as code 9.
    r.InfoAvPrevio.CancAvPrevio = {QDate(2021, 10, 5), QStringLiteral("RECONSIDERADO"), mcOutros};
    ASSERT_TRUE(r.GerarXML());
    QString saida;
    EXPECT_TRUE(assinaturaconfere(r.XML(), QStringLiteral("evtAvPrevio"), &saida)) << saida.toStdString();
    EXPECT_TRUE(r.XML().contains(QStringLiteral(
        "<infoAvPrevio><cancAvPrevio><dtCancAvPrv>2021-10-05</dtCancAvPrv><observacao>RECONSIDERADO</observacao>"
        "<mtvCancAvPrevio>9</mtvCancAvPrevio></cancAvPrevio></infoAvPrevio>")));

    TS2250Collection eventos(*c);
    TS2250CollectionItem& item = eventos.Add();
    EXPECT_EQ(item.TipoEvento(), teS2250);
    TEvtAvPrevio& e = item.EvtAvPrevio();
    ASSERT_TRUE(e.LerArqIni(ini + "[cancAvPrevio]\ndtCancAvPrv=\nmtvCancAvPrevio=2\n"));
    EXPECT_TRUE(assinaturaconfere(e.XML(), QStringLiteral("evtAvPrevio"), &saida)) << saida.toStdString();
    // Without tpAvPrevio the code 1; the cancellation without its date is not read.
    EXPECT_TRUE(e.XML().contains(QStringLiteral(
        "<infoAvPrevio><detAvPrevio><dtAvPrv>2021-10-01</dtAvPrv><dtPrevDeslig>2021-10-31</dtPrevDeslig>"
        "<tpAvPrevio>1</tpAvPrevio><observacao>AVISO TRABALHADO</observacao></detAvPrevio></infoAvPrevio>")))
        << e.XML().toStdString();
    // The INI gave reason 2, so equality with a freshly built record shows that the section was
    // skipped whole, not just its date.
    EXPECT_EQ(e.InfoAvPrevio.CancAvPrevio.mtvCancAvPrevio, TCancAvPrevio().mtvCancAvPrevio);
}

TEST(EventoS2250, NeitherDateWritesAnEmptyGroup) {
    auto c = componenteteste();
    TEvtAvPrevio e(*c);
    QString texto = ini;
    // dtPrevDeslig and observacao keep their values. Without dtAvPrv they are not enough to bring
    // out detAvPrevio.
    texto.replace(QStringLiteral("dtAvPrv=01/10/2021"), QStringLiteral("dtAvPrv="));
    // The schema refuses the empty group, so the text is read from the generator after the
    // failure.
    falhade([&] { e.LerArqIni(texto); });
    EXPECT_TRUE(e.Gerador.ArquivoFormatoXML.contains(QStringLiteral("<infoAvPrevio></infoAvPrevio>")))
        << e.Gerador.ArquivoFormatoXML.toStdString();
}

} // namespace
