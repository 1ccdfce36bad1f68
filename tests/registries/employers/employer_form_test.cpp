#include "registries/employers/employer_form.h"

#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/registries/employers/employers_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace empregadores;

namespace {

class EmployerForm : public EmployersTest {
protected:
    // The first tab filled like a user would, for a new head office.
    static void preencher(Tfcadempreg& f) {
        f.nrinsc->setText("11222333000181");
        f.tpinsc->setCurrentIndex(0);
        f.nmrazao->setText("ALFA COMERCIO");
        f.natjurid->setText("206-2");
        f.classtrib->setText("99");
        f.nomeclasstrib->setText("DEMAIS PESSOAS JURIDICAS");
        f.emppcc->setText("4");
        f.nomeplano->setText("PLANO PADRAO");
        f.nmctt->setText("MARIA");
        f.cpfctt->setText("52998224725");
        f.dddfone->setText("11");
        f.fonefixo->setText("33334444");
        f.email->setText("maria@alfa.com.br");
    }

    void inserirEmpregador(int codigo, const QString& nome) {
        db.exec(
            QString(
                "insert into empreg (codigo, nmrazao, tpinsc, nrinsc, empcgc, natjurid, classtrib, emppcc, "
                "nmctt, cpfctt, dddfone, fonefixo, email, tipoempregador, transmissor) values (%1, '%2', 0, "
                "'11222333', '11222333000181', '206-2', '99', 4, 'MARIA', '52998224725', '11', '33334444', "
                "'maria@alfa.com.br', 1, '34567890000130')")
                .arg(codigo)
                .arg(nome));
    }
};

TEST_F(EmployerForm, NewEmployerShowsOnlyTheFirstTab) {
    atual().codigoselecionado = 0;
    Tfcadempreg f;
    f.show();
    EXPECT_EQ(f.windowTitle().toStdString(), "  CADASTRO EMPREGADOR - CONTRIBUINTE - ORGÃO PÚBLICO");
    EXPECT_EQ(f.codigo->text(), "0");
    EXPECT_FALSE(f.paginas->isTabVisible(1));
    EXPECT_FALSE(f.paginas->isTabVisible(2));
    EXPECT_FALSE(f.nrinsc->isReadOnly());
    EXPECT_EQ(f.emprir->currentIndex(), 1);
    EXPECT_EQ(f.dpagto->currentIndex(), 1);
    // Choosing the kind of registration sets the kind of employer.
    f.tpinsc->setCurrentIndex(1);
    f.atualizartipoempregador();
    EXPECT_EQ(f.tipoempregador->currentIndex(), int(PessoaFisica));
}

// The first tab is its field table: each column once, each field a widget placed on the tab (a field
// built but left out of the layout would be lost from sight, though loaded and saved); only the payment
// day stays hidden, as it always was.
TEST_F(EmployerForm, TheFirstTabIsBuiltFromItsFieldTable) {
    atual().codigoselecionado = 0;
    Tfcadempreg f;
    QStringList colunas;
    for (const RecordField& c : camposempregador()) {
        EXPECT_FALSE(colunas.contains(c.column)) << c.column.toStdString();
        colunas << c.column;
        QWidget* w = f.tabempregador->findChild<QWidget*>(c.widgetName());
        ASSERT_NE(w, nullptr) << c.widgetName().toStdString();
        // The payment day is kept but not shown.
        EXPECT_TRUE(f.tabempregador->layout()->indexOf(w) >= 0 || (c.column == "dpagto" && w->isHidden()))
            << c.widgetName().toStdString();
    }
    EXPECT_EQ(f.findChild<QWidget*>("nrinsc"), f.nrinsc);
    EXPECT_EQ(f.findChild<QWidget*>("transmissor"), f.transmissor);
    EXPECT_EQ(f.findChild<QWidget*>("nomeplano"), f.nomeplano);
}

TEST_F(EmployerForm, SavingAHeadOfficeStoresItsRootAndOpensTheOtherTabs) {
    atual().codigoselecionado = 0;
    Tfcadempreg f;
    f.show();
    preencher(f);
    f.transmissor->setText("11222333000181"); // its own number
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(mensagens.texts("question"), QStringList({"Confirma Atualizar os Dados do Empregador?"}));
    EXPECT_TRUE(mensagens.texts("error").isEmpty());
    const int codigo = f.codigoeditado();
    ASSERT_GT(codigo, 0);
    const QString onde = " from empreg where codigo=" + QString::number(codigo);
    EXPECT_EQ(db.scalar("select nrinsc" + onde), "11222333");
    EXPECT_EQ(db.scalar("select empcgc" + onde), "11222333000181");
    EXPECT_EQ(db.scalar("select transmissor" + onde), "");
    // The field still shows the number as typed, now locked, and the other tabs are offered.
    EXPECT_EQ(f.nrinsc->text(), "11222333000181");
    EXPECT_TRUE(f.nrinsc->isReadOnly());
    EXPECT_FALSE(f.tpinsc->isEnabled());
    EXPECT_TRUE(f.paginas->isTabVisible(1));
    EXPECT_TRUE(f.paginas->isTabVisible(2));
    EXPECT_TRUE(f.transmissor->text().isEmpty());
    // The chart is locked once chosen.
    EXPECT_FALSE(f.nomeplano->isEnabled());

    // Closing the editor makes the saved employer current when none was.
    f.close();
    EXPECT_EQ(atual().empregadoratual, codigo);
}

TEST_F(EmployerForm, RefusedNumbersAndEmptyRequiredFieldsSaveNothing) {
    struct Caso {
        QString numero;
        QStringList mensagens;
    };
    for (const Caso& c : {Caso{"11222333000262", {"Informe o Cnpj da Empresa Matriz"}},
                          Caso{"11222333", {"Informe o Cnpj Completo da Empresa Matriz"}},
                          Caso{"11222333000182", {"Cnpj ou Cpf Incorreto"}}}) {
        atual().codigoselecionado = 0;
        Tfcadempreg f;
        f.show();
        preencher(f);
        f.nrinsc->setText(c.numero);
        mensagens.clear();
        f.gravarClick();
        EXPECT_EQ(mensagens.texts(), c.mensagens) << c.numero.toStdString();
        EXPECT_FALSE(f.prosseguir);
        EXPECT_EQ(f.codigoeditado(), 0);
        // The typed number is left as it was for the user to correct.
        EXPECT_EQ(f.nrinsc->text(), c.numero);
    }
    // A missing chart of cost centres is refused; a filled one is not.
    atual().codigoselecionado = 0;
    Tfcadempreg f;
    f.show();
    preencher(f);
    f.emppcc->clear();
    mensagens.clear();
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Centro de Custos, Preenchimento Obrigatorio"}));
    EXPECT_EQ(db.scalar("select count(*) from empreg"), "0");
}

TEST_F(EmployerForm, LoadingKeepsTheStoredKindAndTransmitter) {
    inserirEmpregador(5, "AUTARQUIA");
    Worker(50, 1).employer(5).name("JOSE").insert(db);
    atual().codigoselecionado = 5;
    Tfcadempreg f;
    f.show();
    EXPECT_EQ(f.nrinsc->text(), "11222333000181");
    EXPECT_EQ(f.tipoempregador->currentIndex(), int(OrgaoPublico));
    EXPECT_EQ(f.nomenatjurid->text(), "SOCIEDADE EMPRESARIA LIMITADA");
    EXPECT_EQ(f.nomeplano->text(), "PLANO PADRAO");
    EXPECT_FALSE(f.nomeplano->isEnabled());
    f.nmrazao->setText("AUTARQUIA NOVA");
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(f.codigoeditado(), 5);
    EXPECT_EQ(db.scalar("select count(*) from empreg"), "1");
    EXPECT_EQ(db.scalar("select tipoempregador from empreg where codigo=5"), "1");
    EXPECT_EQ(db.scalar("select transmissor from empreg where codigo=5"), "34567890000130");
    EXPECT_EQ(db.scalar("select nmrazao from empreg where codigo=5"), "AUTARQUIA NOVA");
}

TEST_F(EmployerForm, TypingTheNumberOfAnActiveEmployerLoadsIt) {
    inserirEmpregador(5, "EXISTENTE");
    atual().codigoselecionado = 0;
    Tfcadempreg f;
    f.show();
    f.nrinsc->setText("11222333000181");
    f.nrinscSaida();
    EXPECT_EQ(f.codigoeditado(), 5);
    EXPECT_EQ(f.nmrazao->text(), "EXISTENTE");
    EXPECT_TRUE(f.nrinsc->isReadOnly());
}

TEST_F(EmployerForm, ADatabaseFailureRollsBackAndShowsTheErrorWindow) {
    db.exec("create trigger tr_teste_falha for empreg before insert as begin exception "
            "ex_identificador_invalido; end");
    atual().codigoselecionado = 0;
    Tfcadempreg f;
    f.show();
    preencher(f);
    mensagens.answerYes();
    f.gravarClick();
    const QStringList erros = mensagens.texts("error");
    ASSERT_EQ(erros.size(), 1);
    EXPECT_FALSE(erros.first().isEmpty());
    EXPECT_EQ(mensagens.shown().last().title, "ucadempreg");
    EXPECT_FALSE(dm->zco.inTransaction()); // rolled back
    EXPECT_EQ(f.codigoeditado(), 0);
    EXPECT_EQ(f.nrinsc->text(), "11222333000181");
    EXPECT_FALSE(f.paginas->isTabVisible(1));
    EXPECT_EQ(db.scalar("select count(*) from empreg"), "0");
}

TEST_F(EmployerForm, CertificatesAndProtocolsAreKeptUnderTheEditedEmployer) {
    inserirEmpregador(5, "EDITADO");
    Employer(9).name("CORRENTE").set("nrinsc", "34567890").insert(db);
    atual().empregadoratual = 9; // another employer is current
    atual().codigoselecionado = 5;
    Tfcadempreg f;
    f.show();
    f.paginas->setCurrentWidget(f.tabisencao);
    ASSERT_TRUE(f.certificados->isOpen());
    EXPECT_TRUE(f.certificados->isEmpty());
    EXPECT_FALSE(f.painelcertificado->isEnabled());

    // With no certificate, the commands that need one say so.
    f.alterarcertificadoClick();
    f.inserirprotocoloClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário um Certificado Cadastrado Para Alteração",
                                              "É Necessário Cadastrar Certificado de Isenção"}));
    mensagens.clear();

    f.inserircertificadoClick();
    ASSERT_TRUE(f.painelcertificado->isEnabled());
    f.ideminlei->setText("MEC");
    f.nrcertif->setText("CERT-1");
    f.dtemiscertif->setText("10/01/2023");
    f.dtvenccertif->setText("10/01/2026");
    f.dtdoucertificado->setText("20/01/2023");
    f.pagdoucertificado->setText("12");
    mensagens.answerYes();
    f.gravarpaginaatual(); // F4 on the second tab saves the enabled panel
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados do Certificado?"}));
    EXPECT_EQ(db.scalar("select count(*) from dadosisencao where empreg=5 and nrinsc='11222333000181'"), "1");
    EXPECT_EQ(db.scalar("select count(*) from dadosisencao where empreg=9"), "0");
    ASSERT_EQ(f.certificados->recordCount(), 1);
    EXPECT_FALSE(f.painelcertificado->isEnabled());

    // The first protocol of the certificate is listed under it.
    f.inserirprotocoloClick();
    ASSERT_TRUE(f.painelprotocolo->isEnabled());
    f.nrprotrenov->setText("PROT-9");
    f.dtprotrenov->setText("03/11/2025");
    f.dtdouprotocolo->setText("10/11/2025");
    f.pagdouprotocolo->setText("4");
    mensagens.answerYes();
    f.gravarpaginaatual();
    ASSERT_EQ(f.protocolos->recordCount(), 1);
    EXPECT_EQ(f.protocolos->field("nrprotrenov").asString(), "PROT-9");
    EXPECT_EQ(db.scalar("select nrcertif from protisencao where empreg=5"), "CERT-1");

    // Altering copies the certificate into the panel; a save with a date missing is refused.
    f.alterarcertificadoClick();
    EXPECT_EQ(f.ideminlei->text(), "MEC");
    EXPECT_EQ(f.dtvenccertif->text(), "10/01/2026");
    f.dtvenccertif->clear();
    mensagens.clear();
    f.gravarcertificadoClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Data de Vencimento do Certificado é Obrigatória"}));

    // Deleting the certificate hides it and its protocols; the protocol rows stay.
    mensagens.clear();
    mensagens.answerYes();
    f.excluircertificadoClick();
    EXPECT_EQ(mensagens.shown().first().defaultYes, false);
    EXPECT_TRUE(mensagens.saw("Certificado Excluído Com Sucesso"));
    EXPECT_TRUE(f.certificados->isEmpty());
    EXPECT_TRUE(f.protocolos->isEmpty());
    EXPECT_EQ(db.scalar("select ativo from protisencao where empreg=5"), "1");
}

// The second tab's panels come from their field tables: each field under its table caption, the dates
// taking the calendar's [F2]; a listed protocol is shown with its dates (an empty one as nothing), and a
// date that is no date is refused as missing, writing nothing.
TEST_F(EmployerForm, TheExemptionPanelsAreBuiltFromTheirFieldTables) {
    inserirEmpregador(5, "EDITADO");
    db.exec("insert into dadosisencao (empreg, codigo, nrinsc, ideminlei, nrcertif, dtemiscertif, dtvenccertif, "
            "dtdou, pagdou, ativo) values (5, 1, '11222333000181', 'MEC', 'CERT-1', '2023-01-10', '2026-01-10', "
            "'2023-01-20', 12, 1)");
    db.exec("insert into protisencao (empreg, codigo, nrinsc, nrcertif, sequencia, nrprotrenov, dtprotrenov, "
            "dtdou, pagdou, ativo) values (5, 1, '11222333000181', 'CERT-1', 1, 'PROT-9', '2025-11-03', "
            "'1899-12-30', 4, 1)");
    atual().codigoselecionado = 5;
    Tfcadempreg f;
    f.show();
    f.paginas->setCurrentWidget(f.tabisencao);

    for (const auto& [painel, campos] : {std::pair{f.painelcertificado, camposcertificado()},
                                         std::pair{f.painelprotocolo, camposprotocolo()}}) {
        for (const RecordField& c : campos) {
            QWidget* w = painel->findChild<QWidget*>(c.widgetName());
            ASSERT_TRUE(w) << c.widgetName().toStdString();
            bool legenda = false;
            for (QLabel* l : painel->findChildren<QLabel*>())
                if (l->buddy() == w) legenda = l->text() == c.caption;
            EXPECT_TRUE(legenda) << c.widgetName().toStdString();
            if (c.kind == FieldKind::Date) EXPECT_TRUE(qobject_cast<CampoData*>(w)) << c.widgetName().toStdString();
        }
    }

    ASSERT_EQ(f.protocolos->recordCount(), 1);
    f.alterarprotocoloClick();
    ASSERT_TRUE(f.painelprotocolo->isEnabled());
    EXPECT_EQ(f.nrprotrenov->text(), "PROT-9");
    EXPECT_EQ(f.dtprotrenov->text(), "03/11/2025");
    EXPECT_EQ(f.pagdouprotocolo->text(), "4");
    EXPECT_TRUE(f.dtdouprotocolo->text().remove('/').trimmed().isEmpty()) << "the empty date shows as nothing";
    f.dtdouprotocolo->setText("31/02/2025"); // no such day
    mensagens.clear();
    f.gravarpaginaatual();
    EXPECT_EQ(mensagens.texts(), QStringList({"Data de Publicação no Diário Oficial da União é Obrigatória"}));
    EXPECT_EQ(f.focusWidget(), f.dtdouprotocolo);
    EXPECT_EQ(db.scalar("select dtdou from protisencao where empreg=5"), "1899-12-30");

    // The date typed right, the protocol is saved with it.
    f.dtdouprotocolo->setText("10/11/2025");
    mensagens.clear();
    mensagens.answerYes();
    f.gravarpaginaatual();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados do Protocolo de Renovação?"}));
    EXPECT_EQ(db.scalar("select dtdou from protisencao where empreg=5"), "2025-11-10");
}

TEST_F(EmployerForm, PublicBodyDataIsSavedWithF4OnTheThirdTab) {
    inserirEmpregador(5, "ORGAO");
    db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3550308, 'SAO PAULO', 'SP') matching (cmucod)");
    atual().codigoselecionado = 5;
    Tfcadempreg f;
    f.show();
    f.paginas->setCurrentWidget(f.taborgao);
    EXPECT_TRUE(f.codmunic->text().isEmpty()); // stored 0
    f.nrsiafi->setText("123456");
    f.codmunic->setText("3550308");
    f.subteto->setCurrentIndex(1);
    f.vrsubteto->setText("1.234,50");
    mensagens.answerYes();
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados Relativos a Orgão Público?"}));
    EXPECT_EQ(db.scalar("select nrsiafi from empreg where codigo=5"), "123456");
    EXPECT_EQ(db.scalar("select codmunic from empreg where codigo=5"), "3550308");
    EXPECT_EQ(db.scalar("select vrsubteto from empreg where codigo=5"), "1234.5");
    EXPECT_EQ(f.nomemunic->text(), "SAO PAULO");
    EXPECT_EQ(f.uf->text(), "SP");

    // An unknown municipality is refused and its name and state emptied.
    f.codmunic->setText("1234567");
    mensagens.clear();
    f.gravarorgaoClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"O Código do Municipio Informado é Inexistente"}));
    EXPECT_TRUE(f.nomemunic->text().isEmpty());
    EXPECT_TRUE(f.uf->text().isEmpty());
    EXPECT_EQ(db.scalar("select codmunic from empreg where codigo=5"), "3550308");
}

const QString alteradoPorOutro = "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente";

// Another workstation: its own attachment to the same database, saving through the same rules.
struct OutraEstacao {
    explicit OutraEstacao(const TempDatabase& db) { conexao.open(db.settings()); }
    // The employer's row as this workstation's editor reads it.
    LoadedRecord ler(int codigo, const RecordFields& campos) {
        Dataset linha(conexao);
        linha.setSql(sqlselecionarempregador());
        linha.setParam("codigo", codigo);
        linha.open();
        return loadedRecord(campos, linha);
    }
    Connection conexao{"zco-outra-estacao"};
};

// Both workstations read the employer; the other saves first: this save is refused with nothing
// written, the other's change survives, and the form read again saves.
TEST_F(EmployerForm, ASaveOverAnEmployerChangedByAnotherWorkstationIsRefused) {
    inserirEmpregador(5, "ALFA");
    atual().codigoselecionado = 5;
    Tfcadempreg f;
    f.show();
    OutraEstacao outra(db);
    const LoadedRecord lido = outra.ler(5, camposempregador());
    DadosEmpregador d = f.dadosdatela();
    d.nmrazao = "ALFA DA OUTRA ESTACAO";
    gravarempregador(outra.conexao, d, lido);

    f.nmrazao->setText("ALFA DESTA ESTACAO");
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados do Empregador?", alteradoPorOutro}));
    EXPECT_EQ(mensagens.texts("error"), QStringList());
    EXPECT_EQ(db.scalar("select nmrazao from empreg where codigo=5"), "ALFA DA OUTRA ESTACAO");
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(f.nmrazao->text(), "ALFA DESTA ESTACAO"); // what was typed stays on the form

    // Opened again, the form shows the other's change and saves over it.
    Tfcadempreg g;
    g.show();
    EXPECT_EQ(g.nmrazao->text(), "ALFA DA OUTRA ESTACAO");
    g.nmrazao->setText("ALFA DESTA ESTACAO");
    mensagens.answerYes();
    g.gravarClick();
    EXPECT_EQ(db.scalar("select nmrazao from empreg where codigo=5"), "ALFA DESTA ESTACAO");
}

// A save writes the columns typed differently and checks only the columns of its own tab: the other
// workstation's public-body change survives a first-tab save, and a first-tab change refuses it.
TEST_F(EmployerForm, EachTabWritesOnlyItsChangedColumnsOverTheRowItRead) {
    inserirEmpregador(5, "ALFA");
    atual().codigoselecionado = 5;
    Tfcadempreg f;
    f.show();
    db.exec("update empreg set nrsiafi='654321' where codigo=5"); // the other workstation, committed
    f.nmctt->setText("JOANA");
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados do Empregador?"}));
    EXPECT_EQ(db.scalar("select nmctt || '|' || nrsiafi || '|' || nmrazao from empreg where codigo=5"),
              "JOANA|654321|ALFA");

    // The public-body tab read the row after that save; the other workstation then changes the contact.
    f.paginas->setCurrentWidget(f.taborgao);
    EXPECT_EQ(f.nrsiafi->text(), "654321");
    db.exec("update empreg set nmctt='PEDRO' where codigo=5");
    f.nmente->setText("ESTADO");
    mensagens.clear();
    mensagens.answerYes();
    f.gravarorgaoClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados Relativos a Orgão Público?"}));
    EXPECT_EQ(db.scalar("select nmctt || '|' || nmente from empreg where codigo=5"), "PEDRO|ESTADO");

    // Now the other workstation changes the body's name: the tab's next save is refused.
    db.exec("update empreg set nmente='MUNICIPIO' where codigo=5");
    f.nrsiafi->setText("111111");
    mensagens.clear();
    mensagens.answerYes();
    f.gravarorgaoClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Confirma Atualizar os Dados Relativos a Orgão Público?", alteradoPorOutro}));
    EXPECT_EQ(db.scalar("select nrsiafi || '|' || nmente from empreg where codigo=5"), "654321|MUNICIPIO");
}

// An amount that does not parse is refused with its field focused, never stored as 0.
TEST_F(EmployerForm, ASubceilingThatIsNoNumberIsRefusedWithItsFieldFocused) {
    inserirEmpregador(5, "ORGAO");
    db.exec("update empreg set vrsubteto=100 where codigo=5");
    atual().codigoselecionado = 5;
    Tfcadempreg f;
    f.show();
    f.activateWindow();
    f.paginas->setCurrentWidget(f.taborgao);
    f.vrsubteto->setText("12a,50");
    f.gravarorgaoClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Valor do Subteto Inválido"}));
    EXPECT_EQ(f.focusWidget(), f.vrsubteto);
    EXPECT_EQ(db.scalar("select vrsubteto from empreg where codigo=5"), "100");
}

// Nothing typed: the save writes nothing, and a removed employer is not brought back.
TEST_F(EmployerForm, NothingChangedWritesNothingAndARemovedEmployerIsRefused) {
    inserirEmpregador(5, "ALFA");
    db.exec("create exception ex_nada 'nada deveria ser gravado'");
    db.exec("create trigger tr_nada for empreg before update as begin exception ex_nada; end");
    atual().codigoselecionado = 5;
    Tfcadempreg f;
    f.show();
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados do Empregador?"}));
    db.exec("drop trigger tr_nada");

    db.exec("update empreg set ativo=9 where codigo=5");
    f.nmrazao->setText("ALFA NOVA");
    mensagens.clear();
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados do Empregador?", alteradoPorOutro}));
    EXPECT_EQ(db.scalar("select nmrazao || '|' || ativo from empreg where codigo=5"), "ALFA|9");
}

} // namespace

namespace {

TEST_F(EmployerForm, LegalNatureLookUpClearsFirstAndFillsCodeAndDescription) {
    atual().codigoselecionado = 0;
    Tfcadempreg f;
    f.show();
    f.natjurid->setText("XXX");
    f.nomenatjurid->setText("ANTIGA");
    {
        ModalDriver cancela([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
        emit f.natjurid->buttonClicked();
        EXPECT_TRUE(cancela.acted());
    }
    EXPECT_TRUE(f.natjurid->text().isEmpty());
    EXPECT_TRUE(f.nomenatjurid->text().isEmpty());
    {
        ModalDriver escolhe([](QWidget* w) {
            QTest::keyClick(keyTarget(w), Qt::Key_Return);
            QTest::keyClick(keyTarget(w), Qt::Key_Return);
        });
        emit f.natjurid->buttonClicked();
        EXPECT_TRUE(escolhe.acted());
    }
    ASSERT_FALSE(f.natjurid->text().isEmpty());
    EXPECT_EQ(f.nomenatjurid->text(),
              db.scalar("select descricao from nju where codigo='" + f.natjurid->text() + "'"));
}

} // namespace
