/*
 * Exercises the screen that resends a saved event file, queries a batch by its protocol, shows an
 * XML file as a tree and searches folders for files. abrir builds the screen and points its
 * eSocial component at a fake server; a button click then runs the whole path, and the test reads
 * the status text, the scripted messages and the requests the server received. Where a test picks
 * a file or folder, it first replaces the dialog through escolherarquivoxml or escolherpasta. The
 * certificate password, atual() and dm are process-wide, so the fixture prepares them for each
 * test.
 */
#include "esocial/forms/esocial_settings_form.h"
#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/forms/resend_form.h"
#include "esocial/forms/resend_listing.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "esocial/writer/core/esocial_component.h"
#include "esocial/writer/events/event_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "tests/esocial/writer/events/periodic/periodic_event_checks.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The number on each section starts with that of the section it belongs to: 01, 01001, 010011,
// 010011001. Renumbering one means renumbering those under it.
const QString remuneracao = iniPeriodico("evtRemun", 0) + QStringLiteral(R"([ideTrabalhador]
cpfTrab=52998224725
nisTrab=12345678919
[dmDev01]
ideDmDev=FOLHA112021
codCateg=101
[ideEstabLot01001]
tpInsc=1
nrInsc=11444777000161
codLotacao=LOT01
[remunPerApur010011]
matricula=000123
[itensRemun010011001]
codRubr=001
ideTabRubr=REMVARA
vrRubr=3500.00
)");

class ReenvioEConsultaTest : public ::testing::Test {
protected:
    void SetUp() override {
        TDFeSSL::setSomenteLocal(true);
        limparValoresAtuais();
        // Passwords are remembered for the whole process, so they are dropped before and after
        // each test.
        esquecersenhascertificado();
        atual().empregadoratual = 1;
        atual().empresaatual = 10;
        modulo = std::make_unique<Tdm>();
        dm = modulo.get();
        dm->zco.open(db.settings());
        // The registration is the eight-digit root and empcgc the full CNPJ. The status expected
        // after a send shows both forms, the root for the employer and the full number for the
        // transmitter.
        Employer(1).name("EMPRESA EXEMPLO").registration("11444777").set("empcgc", "11444777000161")
            .set("transmissor", "").set("tipoempregador", 0).insert(db);
        Establishment(1, 10).name("MATRIZ").cnpj("11444777000161").set("empnuf", "SP").insert(db);
        db.exec("update or insert into dadosesocial (empreg, estab, localcertificado, tipocertificado, iniciais, "
                "naoperiodicos, periodicos, grupodeenvio) values (1, 0, '" + autoridadeteste().pfx +
                "', 0, 1, 1, 1, 1) matching (empreg, estab)");
        // The password is handed over apart from the row, and after the call that forgets
        // passwords, which would drop it.
        guardarsenhacertificado(1, autoridadeteste().senha);
        // The screen gets pasta as its folder, so the schemas are linked there instead of being
        // copied for each test.
        QFile::link(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), pasta.filePath("Schemas"));
    }
    void TearDown() override {
        esquecersenhascertificado();
        modulo.reset();
        dm = nullptr;
    }
    // The screen stays configured for the server after this returns. Tests declare the server
    // first, so that it is destroyed last.
    std::unique_ptr<Tfreenvioeconsulta> abrir(const ServidoreSocialFalso& servidor) {
        auto f = std::make_unique<Tfreenvioeconsulta>(nullptr, pasta.path());
        f->show();
        servidor.configurar(*f->eSocial, pasta.path());
        return f;
    }
    // A signed S-1200 written by the component as the periodic list does.
    QString arquivoperiodico(Tfreenvioeconsulta& f) {
        EXPECT_TRUE(f.eSocial->Eventos().LoadFromStringINI(remuneracao));
        const QString xml = f.eSocial->Eventos().Periodicos.S1200.Items(0).evtRemun().XMLAssinado;
        // The event was loaded just to have it signed. Clearing the component leaves the later
        // send with the file alone.
        f.eSocial->Eventos().Clear();
        const QString caminho = pasta.filePath("s1200.xml");
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        // The QFile closes, and so flushes, when the function returns; the caller gets the path of
        // a finished file.
        arquivo.write(xml.toUtf8());
        return caminho;
    }
    // The answer and the file choice are both in place before the click, because the click runs
    // the whole send and would otherwise stop at a real dialog.
    void reenviar(Tfreenvioeconsulta& f, const QString& arquivo) {
        mensagens.answerYes();
        f.escolherarquivoxml = [arquivo] { return arquivo; };
        f.JvSpeedButton3->click();
    }
    QStringList status(const Tfreenvioeconsulta& f) const { return f.mmoStatus->toPlainText().split('\n'); }

    TempDatabase db;
    QTemporaryDir pasta;
    ScriptedMessages mensagens;
    std::unique_ptr<Tdm> modulo;
};

TEST_F(ReenvioEConsultaTest, PeriodicsSendGroupThreeAndListTheReceipt) {
    ServidoreSocialFalso servidor;
    auto f = abrir(servidor);
    EXPECT_EQ(f->windowTitle(), "   RE-ENVIO E CONSULTA PROTOCOLOS");
    // The two columns are made to differ after the screen has opened. Index 1 agrees with
    // periodicos, so the click must have used the periodic column as it stands now.
    db.exec("update dadosesocial set periodicos=1, naoperiodicos=0 where empreg=1");
    f->grupo->botoes()[2]->click(); // "Periódicos.": the periodic events' environment
    EXPECT_EQ(f->ambiente->currentIndex(), 1);
    // The server's settings are applied again after the click, so the component points at the fake
    // server whatever the choice of group changed in it.
    servidor.configurar(*f->eSocial, pasta.path());
    reenviar(*f, arquivoperiodico(*f));
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Enviar o Arquivo Selecionado?"});
    const QList<QJsonObject> r = servidor.requisicoes();
    ASSERT_EQ(r.size(), 1) << mensagens.texts().join('|').toStdString();
    EXPECT_EQ(r[0]["grupo"].toString(), "3");
    // The text begins with a line break, hence the empty first entry.
    EXPECT_EQ(status(*f), (QStringList{"", "Código Retorno: 201", "Mensagem: Lote Recebido com Sucesso.",
                                       "ideEmpregador", " - TpInsc: 1", " - NrInsc: 11444777", "ideTransmissor",
                                       " - TpInsc: 1", " - NrInsc: 11444777000161", "dadosRecepcaoLote",
                                       " - dhRecepcao..............: 05/03/2021 08:09:11",
                                       " - versaoAplicativoRecepcao: 1.1.0.0",
                                       " - protocoloEnvio..........: 1.2.202103.0000000000000000042"}));
    EXPECT_EQ(f->PageControl1->currentWidget(), f->mmoStatus);
    // The batch is emptied after the send, so a second resend does not carry this event along.
    EXPECT_EQ(f->eSocial->Eventos().Count(), 0);
}

TEST_F(ReenvioEConsultaTest, ARejectedBatchListsItsOccurrences) {
    ServidoreSocialFalso servidor("rejeitado");
    auto f = abrir(servidor);
    f->grupo->botoes()[2]->click();
    servidor.configurar(*f->eSocial, pasta.path());
    reenviar(*f, arquivoperiodico(*f));
    const QStringList l = status(*f);
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[1], "Código Retorno: 401");
    EXPECT_TRUE(l.contains(" Ocorrencia 0") && l.contains(" Ocorrencia 1")) << l.join('|').toStdString();
    EXPECT_TRUE(l.contains("   Código.....: 405"));
    EXPECT_FALSE(l.contains("dadosRecepcaoLote"));
}

// A periodic event sent with "Não periódicos." chosen: the batch refuses it with a message, nothing reaches
// the service and the program goes on with the form open (the refusal once escaped the form and ended it).
TEST_F(ReenvioEConsultaTest, AFileTheBatchRefusesIsAMessageAndTheFormStays) {
    ServidoreSocialFalso servidor;
    auto f = abrir(servidor);
    f->grupo->botoes()[1]->click();
    servidor.configurar(*f->eSocial, pasta.path());
    reenviar(*f, arquivoperiodico(*f));
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"O Evento S-1200 Não Pertence ao Grupo 2 do Lote: Envie-o no Lote do Grupo 3"});
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->mmoStatus->toPlainText().isEmpty());
    EXPECT_EQ(f->eSocial->Eventos().Count(), 0);
}

TEST_F(ReenvioEConsultaTest, TheFileDialogListsXmlFilesAndCancellingSendsNothing) {
    ServidoreSocialFalso servidor;
    auto f = abrir(servidor);
    QStringList filtros;
    // The dialog blocks inside the click, so the driver has to exist beforehand. It notes the name
    // filters and then rejects the dialog, which stands for Cancel.
    ModalDriver driver([&](QWidget* w) {
        if (auto* d = qobject_cast<QFileDialog*>(w)) filtros = d->nameFilters();
        QMetaObject::invokeMethod(w, "reject");
    });
    f->JvSpeedButton3->click();
    // Without this check a dialog that never opened would still pass the last two expectations.
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(filtros.value(0), "Arquivos Xml (*.XML *.xml)");
    EXPECT_TRUE(mensagens.shown().isEmpty());
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(ReenvioEConsultaTest, AnEmptyProtocolNeverReachesTheService) {
    ServidoreSocialFalso servidor;
    auto f = abrir(servidor);
    f->JvSpeedButton1->click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe o Nº do Protocolo Para Pesquisa"});
    EXPECT_EQ(f->focusWidget(), f->protocolo);
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(ReenvioEConsultaTest, AProcessedQueryListsEachEventWithItsTotalizerAndReceipt) {
    ServidoreSocialFalso servidor;
    auto f = abrir(servidor);
    f->protocolo->setText("1.2.202103.0000000000000000042");
    f->JvSpeedButton1->click();
    ASSERT_EQ(servidor.requisicoes().size(), 1) << mensagens.texts().join('|').toStdString();
    const QStringList l = status(*f);
    const QStringList primeiro{"Processamento",
                               " - cdResposta.........: 201",
                               " - descResposta.......: Sucesso.",
                               " - versaoAplicProcLote: 2.4.1.0",
                               " - dhProcessamento....: 05/03/2021 08:10:02",
                               " Tot 0",
                               "   Tipo.........: S5001",
                               "   Id...........: ID1114447770000002021030508100000001",
                               "   nrRecArqBase.: 1.2.0000000000012345678",
                               "Recibo",
                               " - nrRecibo: 1.2.0000000000012345678",
                               " - hash....: dGVzdGUgZGUgaGFzaA=="};
    // The block is found by its heading, so the lines of the batch before it may change without
    // affecting this comparison.
    const qsizetype i = l.indexOf("Processamento");
    ASSERT_GE(i, 0) << l.join('|').toStdString();
    EXPECT_EQ(l.mid(i, primeiro.size()), primeiro);
    // The second event: its occurrence, a totalizer of another type with only its type, its receipt.
    const QStringList segundo = l.mid(i + primeiro.size());
    EXPECT_TRUE(segundo.contains(" - cdResposta.........: 202"));
    EXPECT_TRUE(segundo.contains("Ocorrencias do Processamento"));
    EXPECT_TRUE(segundo.contains("   Código.....: 1012"));
    EXPECT_TRUE(segundo.contains("   Tipo.........: S1200"));
    // An absent Id leaves out its line; no empty label is printed.
    EXPECT_FALSE(segundo.filter("   Id...........:").size());
    EXPECT_EQ(segundo.last(), " - hash....: b3V0cm8gaGFzaA==");
    EXPECT_TRUE(segundo.contains(" - nrRecibo: 1.2.0000000000012345679"));
}

} // namespace

namespace {
TEST(ArvoreXml, ElementsWithOnlyTextShowTheirValueAndOtherNodesNothing) {
    NoArvoreXml raiz;
    QString erro;
    // The root has an attribute and a comment, yet gets the plain text eSocial and one child:
    // neither of them becomes a node.
    ASSERT_TRUE(gerararvorexml("<?xml version=\"1.0\"?><eSocial a=\"1\"><!-- nota --><evt Id=\"X\"><cpf>123</cpf>"
                               "<vazio/><grupo><v>1.5</v></grupo></evt></eSocial>",
                               raiz, erro));
    EXPECT_EQ(raiz.texto, "eSocial");
    ASSERT_EQ(raiz.filhos.size(), 1);
    const NoArvoreXml& evt = raiz.filhos[0];
    EXPECT_EQ(evt.texto, "evt");
    ASSERT_EQ(evt.filhos.size(), 3);
    EXPECT_EQ(evt.filhos[0].texto, "cpf=123");
    EXPECT_EQ(evt.filhos[1].texto, "vazio");
    EXPECT_EQ(evt.filhos[2].texto, "grupo");
    // value(0) gives a default node if the child is missing, so the check fails without a crash.
    EXPECT_EQ(evt.filhos[2].filhos.value(0).texto, "v=1.5");
    EXPECT_FALSE(gerararvorexml("não é xml", raiz, erro));
    EXPECT_TRUE(erro.startsWith("Arquivo XML Inválido"));
}

TEST_F(ReenvioEConsultaTest, TheTreeOfAFileIsShownOnItsPage) {
    ServidoreSocialFalso servidor;
    auto f = abrir(servidor);
    const QString caminho = pasta.filePath("a.xml");
    QFile a(caminho);
    a.open(QIODevice::WriteOnly);
    a.write("<eSocial><evtRemun><cpfTrab>52998224725</cpfTrab></evtRemun></eSocial>");
    // Closed here because the screen reads the file while this variable is still in scope;
    // unflushed bytes would be missing.
    a.close();
    f->escolherarquivoxml = [caminho] { return caminho; };
    f->JvSpeedButton5->click();
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TreeView1);
    ASSERT_EQ(f->TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem* topo = f->TreeView1->topLevelItem(0);
    EXPECT_EQ(topo->text(0), "eSocial");
    EXPECT_EQ(topo->child(0)->child(0)->text(0), "cpfTrab=52998224725");
    EXPECT_TRUE(topo->child(0)->isExpanded());
}
} // namespace

namespace {
// Creates the missing folders first, since QFile opens no file in a folder that does not exist.
void gravar(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
}

TEST_F(ReenvioEConsultaTest, TheSearchesWalkTheFoldersWithoutADotInTheirName) {
    const QString raiz = pasta.filePath("busca");
    // Two elements match abc here, once in small letters and once in capitals, so the content
    // search lists the file twice.
    gravar(raiz + "/A-S1200.XML", "<eSocial><cpf>52998224725</cpf><nome>abc</nome><x>ABC</x></eSocial>");
    gravar(raiz + "/sub/b-s1200.xml", "<eSocial><nome>outro</nome></eSocial>");
    gravar(raiz + "/sub/c.txt", "<eSocial><nome>abc</nome></eSocial>");
    // A folder with a dot in its name is skipped with its contents: this file matches both
    // searches and appears in neither.
    gravar(raiz + "/v1.0/d-S1200.xml", "<eSocial><nome>abc</nome></eSocial>");
    ServidoreSocialFalso servidor;
    auto f = abrir(servidor);
    f->escolherpasta = [raiz] { return raiz; };

    f->JvSpeedButton2->click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe o Conteúdo da Tag Para Pesquisa"});
    mensagens.clear();
    f->conteudodatag->setText("ABC");
    f->JvSpeedButton2->click();
    // Memo1 lists the XML files that were searched, matching or not; c.txt is left out by its
    // extension.
    EXPECT_EQ(f->Memo1->toPlainText(), raiz + "/A-S1200.XML\n" + raiz + "/sub/b-s1200.xml");
    // One line per matching element, any case.
    EXPECT_EQ(f->Memo2->toPlainText(), raiz + "/A-S1200.XML\n" + raiz + "/A-S1200.XML");
    EXPECT_EQ(mensagens.texts(), QStringList{"Arquivos Pesquisados"});

    mensagens.clear();
    f->JvSpeedButton4->click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe o Nome do Arquivo Para Localizar"});
    mensagens.clear();
    f->arquivoparalocalizar->setText("S1200");
    f->JvSpeedButton4->click();
    EXPECT_EQ(f->Memo1->toPlainText(), raiz + "/A-S1200.XML"); // the lower-case name is not found
    // The content search had filled this box, so the name search has to clear it.
    EXPECT_TRUE(f->Memo2->toPlainText().isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{"OK!!!"});
}
} // namespace

namespace {
TEST_F(ReenvioEConsultaTest, ThePopupItemsMoveTheFocusOrRunTheirAction) {
    ServidoreSocialFalso servidor;
    auto f = abrir(servidor);
    QStringList legendas;
    for (QAction* a : f->actions())
        legendas << a->text() + " " + a->shortcut().toString();
    EXPECT_EQ(legendas, (QStringList{"CONSULTAR PROTOCOLO Ctrl+P", "LOCALIZAR ARQUIVO COM CONTEÚDO Ctrl+L",
                                     "RE-ENVIAR ARQUIVO PARA RETORNAR PROTOCOLO Ctrl+R",
                                     "VISUALIZAR CONTEÚDO DE UM ARQUIVO XML Ctrl+A"}));
    f->findChild<QAction*>("localizarconteudo")->trigger();
    EXPECT_EQ(f->focusWidget(), f->conteudodatag);
    int escolhas = 0;
    // An empty path stands for a cancelled dialog, so the two items reach the file choice and stop
    // there, and the counter shows that both got that far.
    f->escolherarquivoxml = [&escolhas] {
        ++escolhas;
        return QString();
    };
    f->findChild<QAction*>("reenviararquivo")->trigger();
    f->findChild<QAction*>("verconteudo")->trigger();
    EXPECT_EQ(escolhas, 2);
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}
} // namespace
