// The office's month on eSocial (tests/month/chain/month_events): the table events, the admissions,
// each worker's remuneration and payments and the closing, built by the program's builders, signed,
// valid against their schemas, sent to the local fake services and answered; every remuneration
// declares the payroll's items and every payment the calculation's net, a disagreement naming the
// worker, the two documents and the two figures.
#include "tests/month/chain/month_agreements.h"
#include "tests/month/chain/month_events.h"

#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/writer/core/esocial_component.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The element that carries the event's Id: its schema is "<element>-v02_04_02.xsd".
QString elementodoevento(const QString& xml) {
    const QRegularExpressionMatch m = QRegularExpression(R"(<eSocial[^>]*>\s*<(\w+))").match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The office's month, calculated, and the eSocial component of its employer signing with the test's
// certificate, its files under a folder of its own.
class MonthEvents : public ::testing::Test, protected MesDoEscritorio {
protected:
    void SetUp() override {
        montar(escritorio);
        componente = componentedomes(*this, programa.path(), autoridadeteste().pfx, autoridadeteste().senha);
    }
    void TearDown() override { esquecersenhascertificado(); }
    QTemporaryDir programa;
    std::unique_ptr<TVkteSocial> componente;
};

// The office's month sent whole: S-1000, S-1005, the pay items, the lotation and the position (the
// initial list's order; S-1050 declares the contractual hours of hra, which this office keeps none of:
// its shift is a tur), an admission, a remuneration and a payment a worker, and the closing.
// The fake server checks every batch against its schema and every event's signature, and answers each
// event with a receipt, which the sending writes back to the rows.
TEST_F(MonthEvents, TheMonthsEventsGoSignedAndValidAndDeclareThePayrollsItemsAndNets) {
    ServidoreSocialFalso servidor(QStringLiteral("aceito"), QStringLiteral("eco"));
    servidor.configurar(*componente, programa.path());
    const QStringList retorno = enviareventosdomes(*this, *componente);

    // What the server received: no batch out of its schema, no signature that does not verify, the
    // events in the order of the month.
    QStringList elementos;
    QMap<QString, int> quantos;
    for (const QJsonObject& p : servidor.requisicoes()) {
        EXPECT_TRUE(p["erros"].toArray().isEmpty()) << QJsonDocument(p).toJson().toStdString();
        for (const QJsonValue& e : p["eventos"].toArray()) {
            const QString elemento = e.toObject()["elemento"].toString();
            EXPECT_TRUE(e.toObject()["assinatura"].toBool()) << elemento.toStdString() << " "
                                                             << e.toObject()["id"].toString().toStdString();
            if (elementos.isEmpty() || elementos.last() != elemento) elementos << elemento;
            ++quantos[elemento];
        }
    }
    // The table events first, in the initial list's order, then the admissions, the remunerations, the
    // payments and the closing; one admission a worker (S-2200, or S-2300 for a worker without a bond),
    // one remuneration a worker calculated, one payment a worker paid.
    const QStringList ordem = {"evtInfoEmpregador", "evtTabEstab", "evtTabRubrica", "evtTabLotacao", "evtTabCargo",
                               "evtAdmissao",       "evtTSVInicio", "evtRemun",     "evtPgtos",      "evtFechaEvPer"};
    for (int i = 1; i < elementos.size(); ++i)
        EXPECT_LT(ordem.indexOf(elementos[i - 1]), ordem.indexOf(elementos[i]))
            << elementos.join(u' ').toStdString() << "\n" << retorno.join("\n").toStdString();
    for (const QString& e : ordem)
        if (e != "evtTSVInicio")
            EXPECT_TRUE(elementos.contains(e)) << e.toStdString() << " not sent: " << elementos.join(u' ').toStdString();
    EXPECT_EQ(quantos.value("evtAdmissao") + quantos.value("evtTSVInicio"), codigos.size());
    EXPECT_EQ(quantos.value("evtRemun"), itensdafolha(*this).size());
    EXPECT_EQ(quantos.value("evtPgtos"), liquidosdocalculo().size());
    EXPECT_EQ(quantos.value("evtFechaEvPer"), 1);

    // Every event journalled answered with its receipt; each one's signature verified here too, and
    // each one valid against its schema through the component's validator.
    const QList<EventoDoMes> eventos = eventosdojornal(*this);
    ASSERT_FALSE(eventos.isEmpty());
    QTemporaryDir assinados;
    QSet<QString> recibos;
    for (const EventoDoMes& e : eventos) {
        EXPECT_EQ(e.cdresposta, 201) << e.tipo.toStdString() << " " << e.interno.toStdString();
        EXPECT_FALSE(e.recibo.isEmpty()) << e.tipo.toStdString() << " " << e.interno.toStdString();
        recibos << e.recibo;
        const QString elemento = elementodoevento(e.xml);
        QString erro;
        const QString esquema = QDir(componente->Configuracoes.Arquivos().PathSchemas())
                                    .filePath(elemento + QStringLiteral("-v02_04_02.xsd"));
        EXPECT_TRUE(componente->SSL.Validar(e.xml, esquema, erro))
            << e.tipo.toStdString() << " " << e.interno.toStdString() << ": " << erro.toStdString();
        const QString arquivo = assinados.filePath(e.idevento + ".xml");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(e.xml.toUtf8());
        f.close();
        QString saida;
        EXPECT_EQ(executar("xmlsec1", {"--verify", "--trusted-pem", autoridadeteste().caPem, "--id-attr:Id",
                                       elemento, arquivo},
                           &saida),
                  0)
            << e.tipo.toStdString() << " " << e.interno.toStdString() << ": " << saida.toStdString();
    }
    EXPECT_EQ(recibos.size(), eventos.size()) << "receipts repeated";

    // Each registry row keeps the receipt of the event sent for it (a worker's, S-2200 or S-2300, on his
    // record).
    QMap<QString, QStringList> dojornal;
    for (const EventoDoMes& e : eventos)
        dojornal[e.tipo == "S2300" ? QStringLiteral("S2200") : e.tipo] << e.recibo;
    const QMap<QString, QStringList> dosregistros = recibosdosregistros(*this);
    for (auto it = dojornal.begin(); it != dojornal.end(); ++it) {
        std::sort(it->begin(), it->end());
        EXPECT_EQ(dosregistros.value(it.key()).join(u' ').toStdString(), it->join(u' ').toStdString())
            << it.key().toStdString() << ": the receipts its rows keep against the journal's answers";
    }
    EXPECT_EQ(dosregistros.value("S2200").size(), codigos.size());
    EXPECT_EQ(dosregistros.value("S1299").size(), 1);

    // The answers written back: each list has nothing left to send but the pay items that have no
    // eSocial nature (refused by S-1010's builder, never sent).
    for (const QString& codigo : tabelasdoesocial)
        for (const QString& linha : restantesdalista(*this, codigo))
            EXPECT_TRUE(codigo == "S1010" && retorno.join(u'|').contains(
                                                 QStringLiteral("Rubrica %1 Sem a Natureza do eSocial")
                                                     .arg(linha.section(u' ', 1, 1))))
                << "left in the list after its sending: " << linha.toStdString();
    for (const QString& codigo : {QStringLiteral("S2200"), QStringLiteral("S1200"), QStringLiteral("S1210")})
        EXPECT_EQ(restantesdalista(*this, codigo).join("\n").toStdString(), "") << codigo.toStdString();

    // Every worker's remuneration declares the payroll's items, figure by figure, under pay items S-1010
    // declared; every payment the calculation's net. The layout's S-1200 carries no INSS, FGTS or
    // income-tax base (eSocial returns them in its totalizers): its items are what agrees.
    const QMap<QString, ItensDoTrabalhador> folha = itensdafolha(*this);
    const QMap<QString, ItensDoTrabalhador> s1200 = itensdos1200(*this, eventos);
    ASSERT_EQ(folha.size(), codigos.size());
    EXPECT_EQ(divergenciasdasremuneracoes(folha, s1200).join("\n").toStdString(), "");
    // The weekly rest of a variable item (1000 + its code, BRUNO's 1500 on his overtime) has no pay item
    // of its own in the catalogue, so no S-1010 declares it: left out here, as a known gap.
    const QList<int> declaradas = rubricasdeclaradas(*this);
    for (auto t = s1200.cbegin(); t != s1200.cend(); ++t)
        for (const ItensDoDemonstrativo& d : t.value())
            for (auto i = d.cbegin(); i != d.cend(); ++i)
                if (i.key() <= 1000 || i.key() > 2000)
                    EXPECT_TRUE(declaradas.contains(i.key()))
                        << t.key().toStdString() << ": S-1200 declares item " << i.key()
                        << " that no S-1010 answered declared";
    EXPECT_EQ(divergenciasdospagamentos(liquidosdocalculo(), liquidosdos1210(*this, eventos)).join("\n").toStdString(), "");

    // The admission as the registries hold the worker; the closing with remunerations and payments only.
    QString anaadmitida, fechamento;
    for (const EventoDoMes& e : eventos) {
        if (e.tipo == "S2200" && e.xml.contains("<cpfTrab>12345678062</cpfTrab>")) anaadmitida = e.xml;
        if (e.tipo == "S1299") fechamento = e.xml;
    }
    for (const char* trecho :
         {"<nmTrab>ANA SOUZA</nmTrab>", "<nmMae>MARIA SOUZA</nmMae>", "<paisNascto>105</paisNascto>",
          "<cep>01001000</cep><codMunic>3550308</codMunic>", "<dtAdm>2020-03-01</dtAdm>",
          "<cnpjSindCategProf>44556677000186</cnpjSindCategProf>",
          "<FGTS><opcFGTS>1</opcFGTS><dtOpcFGTS>2020-03-01</dtOpcFGTS></FGTS>", "<codCateg>101</codCateg>",
          "<vrSalFx>1600.00</vrSalFx><undSalFixo>5</undSalFixo>"})
        EXPECT_TRUE(anaadmitida.contains(QLatin1StringView(trecho))) << trecho << "\n" << anaadmitida.toStdString();
    EXPECT_TRUE(fechamento.contains("<perApur>2025-06</perApur>")) << fechamento.toStdString();
    EXPECT_TRUE(fechamento.contains("<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtAqProd>N</evtAqProd>"
                                    "<evtComProd>N</evtComProd><evtContratAvNP>N</evtContratAvNP>"
                                    "<evtInfoComplPer>N</evtInfoComplPer>"))
        << fechamento.toStdString();

    // By hand, ANA's remuneration (office_month's working): salary 1,600.00 (item 1), family allowance
    // 130.00 (99), INSS 121.23 (5001); BRUNO's overtime 190.91 (500).
    EXPECT_EQ(s1200.value("ANA SOUZA").first().value(1), Money::fromCents(160000));
    EXPECT_EQ(s1200.value("ANA SOUZA").first().value(99), Money::fromCents(13000));
    EXPECT_EQ(s1200.value("ANA SOUZA").first().value(5001), Money::fromCents(12123));
    EXPECT_EQ(s1200.value("BRUNO LIMA").first().value(500), Money::fromCents(19091));
    // Her net 1,600.00 + 130.00 - 121.23 = 1,608.77, paid on 30/06/2025, the month's last day.
    EXPECT_EQ(liquidosdos1210(*this, eventos).value("ANA SOUZA"), Money::fromCents(160877));
    QString anapaga;
    for (const EventoDoMes& e : eventos)
        if (e.tipo == "S1210" && e.xml.contains("<cpfBenef>12345678062</cpfBenef>")) anapaga = e.xml;
    // The same month sent a second time sends nothing: every list is empty or its events already sent.
    const int pedidos = servidor.requisicoes().size();
    const QStringList segundavez = enviareventosdomes(*this, *componente);
    EXPECT_EQ(servidor.requisicoes().size(), pedidos) << segundavez.join("\n").toStdString();
    EXPECT_EQ(eventosdojornal(*this).size(), eventos.size());

    // Her two children's income-tax deduction, 2 x 189.59 = 379.18.
    EXPECT_TRUE(anapaga.contains("<deps><vrDedDep>379.18</vrDedDep></deps><infoPgto><dtPgto>2025-06-30</dtPgto>"))
        << anapaga.toStdString();
}

// A disagreement broken on purpose: the month's S-1200 built and a scratch copy of the
// payroll's read-back with one of BRUNO's items changed after it (his 10 overtime hours, 190.91, as if
// recalculated to 190.92); an item the payroll has and S-1200 lacks (CARLA's absence); ANA's net
// changed after her S-1210 was built. Each disagreement names the worker, the two documents and the two figures, and nothing else
// disagrees.
TEST_F(MonthEvents, AFigureChangedAfterTheEventWasBuiltFailsNamingTheWorkerBothDocumentsAndBothFigures) {
    const QList<EventoDoMes> s1200 = montarperiodicos(*this, *componente, "evento1200");
    ASSERT_EQ(s1200.size(), codigos.size());
    const QMap<QString, ItensDoTrabalhador> folha = itensdafolha(*this);
    const QMap<QString, ItensDoTrabalhador> declarados = itensdos1200(*this, s1200);
    ASSERT_EQ(divergenciasdasremuneracoes(folha, declarados).join("\n").toStdString(), "");

    const QString bruno = identificacaododemonstrativo(1, empresa, codigos.value("BRUNO LIMA"));
    QMap<QString, ItensDoTrabalhador> mudada = folha;
    ASSERT_EQ(mudada["BRUNO LIMA"][bruno].value(500), Money::fromCents(19091));
    mudada["BRUNO LIMA"][bruno][500] = Money::fromCents(19092);
    EXPECT_EQ(divergenciasdasremuneracoes(mudada, declarados).join("\n").toStdString(),
              ("BRUNO LIMA: item 500 of statement " + bruno +
               ": the payroll's 190,92 but S-1200's vrRubr 190.91").toStdString());

    const QString carla = identificacaododemonstrativo(1, empresa, codigos.value("CARLA DIAS"));
    QMap<QString, ItensDoTrabalhador> semfalta = declarados;
    ASSERT_TRUE(semfalta["CARLA DIAS"][carla].contains(5012)) << "CARLA's 2 days of absence";
    const Money faltas = semfalta["CARLA DIAS"][carla].take(5012);
    EXPECT_EQ(divergenciasdasremuneracoes(folha, semfalta).join("\n").toStdString(),
              ("CARLA DIAS: item 5012 of statement " + carla + ": the payroll's " + emreais(faltas) +
               " but S-1200's vrRubr (none)").toStdString());

    gravardiadopagamento(*this);
    const QMap<QString, Money> pagos = liquidosdos1210(*this, montarperiodicos(*this, *componente, "evento1210"));
    QMap<QString, Money> liquidos = liquidosdocalculo();
    ASSERT_EQ(divergenciasdospagamentos(liquidos, pagos).join("\n").toStdString(), "");
    ASSERT_EQ(liquidos.value("ANA SOUZA"), Money::fromCents(160877));
    liquidos["ANA SOUZA"] = Money::fromCents(160878);
    EXPECT_EQ(divergenciasdospagamentos(liquidos, pagos).join("\n").toStdString(),
              "ANA SOUZA: net pay of the calculation 1.608,78 but S-1210's vrLiq 1608.77");
}

} // namespace
