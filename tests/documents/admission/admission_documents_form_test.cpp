// The form "  IMPRESSÕES DE ADMISSÃO E DEMISSÃO" offscreen on a real database: establishment 1, plan 5.
#include "documents/admission/admission_documents_form.h"
#include "documents/admission/placeholder_list.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/report/report_document.h"
#include "frame/routines/document_models.h"
#include "tests/support/report_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QListWidget>
#include <QSet>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class AdmissionFormTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        antes = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", pasta.path().toLocal8Bit());
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        centrosdoplano();
        trabalhador(1, "ANA", "2026-11-02", "COORDENADORA");
        trabalhador(2, "BRUNO", "2020-06-10", "SUPERVISOR");
        trabalhador(3, "CARLA", "2026-12-03", "ANALISTA");
    }
    void TearDown() override {
        ReportDatabaseTest::TearDown();
        qputenv("XDG_DATA_HOME", antes);
    }
    void trabalhador(int cod, const QString& nome, const QString& adm, const QString& cargo) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funcao, ativo) values (1, %1, 1, '%2', '%1', '1.001', 0, '%3', 0, '%4', 1)")
                    .arg(cod)
                    .arg(nome, adm, cargo));
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao) values (1, %1, '%2', "
                        "2000, 0, 'AUXILIAR')")
                    .arg(cod)
                    .arg(QDate::fromString(adm, "yyyy-MM-dd").toString("yyyy-MM-01")));
    }
    static void entrar(QWidget* w) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    }
    static void modelo(int tipo, const QByteArray& rtf) {
        QDir().mkpath(QFileInfo(modelortf(tipo, 1)).absolutePath());
        FileOutput f(modelortf(tipo, 1));
        f.write(rtf);
        f.commit();
    }
    // Each page's texts, joined by blanks.
    static std::vector<QString> paginas(ReportLayout& l) {
        const ReportDocument d = renderReport(l);
        std::vector<QString> p;
        for (int i = 0; i < d.pageCount(); ++i) {
            QStringList t;
            for (const DrawOp& op : d.pages[size_t(i)].ops)
                if (op.kind == DrawOp::Text) t << d.textOf(op, i);
            p.push_back(t.join(' '));
        }
        return p;
    }
    QByteArray antes;
};

TEST_F(AdmissionFormTest, TheKindsInOrderAndThePeriodOnlyForItsOptions) {
    Tfreladm f;
    f.show();
    ASSERT_EQ(f.modelo->count(), 21);
    EXPECT_EQ(f.modelo->item(0)->text(), "CONTRATO DE EXPERIÊNCIA CLT");
    EXPECT_EQ(f.modelo->item(16)->text(), "PEDIDO DE DEMISSÃO");
    EXPECT_EQ(f.modelo->item(20)->text(), u"IMPRESSÃO PERSONALIZADA BR-OFFICE");
    EXPECT_EQ(f.windowTitle(), u"  IMPRESSÕES DE ADMISSÃO E DEMISSÃO");
    EXPECT_FALSE(f.inicio->isEnabled());
    f.opcao->setCurrentIndex(6); // ADM. E DEMITIDOS
    EXPECT_TRUE(f.inicio->isEnabled());
    EXPECT_TRUE(f.final->isEnabled());
    f.opcao->setCurrentIndex(0);
    EXPECT_FALSE(f.final->isEnabled());
    EXPECT_TRUE(f.editartexto->isEnabled()); // kind 0 has a model to edit
    EXPECT_FALSE(f.ccustos->isEnabled());
    f.modelo->setCurrentRow(13);
    EXPECT_FALSE(f.editartexto->isEnabled());
    EXPECT_TRUE(f.ccustos->isEnabled());
    EXPECT_FALSE(f.impressao->isEnabled());
    f.modelo->setCurrentRow(16);
    EXPECT_TRUE(f.impressao->isEnabled());
}

// Entering the grid lists the workers; every move refills the record; changing the option closes the list.
TEST_F(AdmissionFormTest, EveryMoveInTheListRefillsTheRecord) {
    Tfreladm f;
    f.show();
    EXPECT_FALSE(f.funcionarios.isOpen());
    entrar(f.RXDBGrid1);
    ASSERT_TRUE(f.funcionarios.isOpen());
    ASSERT_EQ(f.funcionarios.recordCount(), 3);
    EXPECT_EQ(f.dadoscontrato.nfuncionario, "ANA");
    f.funcionarios.next();
    EXPECT_EQ(f.dadoscontrato.nfuncionario, "BRUNO");
    f.modelo->setCurrentRow(5); // notice: BRUNO admitted 10/06/2020
    f.outrodia->setDate(QDate(2023, 6, 10));
    EXPECT_EQ(f.avisoprevio->value(), 39);
    EXPECT_EQ(f.dadoscontrato.avisoprevio, 39);
    f.outrodia->setDate(QDate(2023, 6, 9));
    EXPECT_EQ(f.avisoprevio->value(), 36);
    // "Fixo" keeps the days typed, which the letter writes out; none leaves the words empty.
    f.avisofixo->setChecked(true);
    f.avisoprevio->setValue(45);
    EXPECT_EQ(f.dadoscontrato.textoaviso, "QUARENTA E CINCO DIAS");
    EXPECT_EQ(f.dadoscontrato.avisoprevio, 30);
    f.avisoprevio->setValue(0);
    EXPECT_EQ(f.dadoscontrato.textoaviso, "");
    f.opcao->setCurrentIndex(5);
    EXPECT_FALSE(f.funcionarios.isOpen());
}

// One page per listed worker from the first, each with his own variables: the current position for
// "trcaratu", the one at admission for "trcar", the name for "TRFUN" in capitals, no asterisk left.
TEST_F(AdmissionFormTest, PrintingAllGivesOnePagePerWorkerFromTheFirst) {
    modelo(0, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 NOME TRFUN ATUAL trcaratu ADMISSAO trcar "
              "**FIM**\\par}");
    for (int impressao : {0, 1}) {
        Tfreladm f;
        f.show();
        f.impressao->setCurrentIndex(impressao);
        entrar(f.RXDBGrid1);
        f.funcionarios.last(); // printing all starts from the first anyway
        std::vector<QString> p;
        f.visualizar = [&](ReportLayout& l) { p = paginas(l); };
        f.imprimir(true);
        ASSERT_EQ(p.size(), 3u) << impressao;
        EXPECT_TRUE(p[0].contains("NOME ANA ATUAL COORDENADORA ADMISSAO AUXILIAR FIM")) << p[0].toStdString();
        EXPECT_TRUE(p[1].contains("NOME BRUNO ATUAL SUPERVISOR")) << p[1].toStdString();
        EXPECT_TRUE(p[2].contains("NOME CARLA ATUAL ANALISTA")) << p[2].toStdString();
        EXPECT_FALSE(p[0].contains("*"));
        EXPECT_EQ(f.funcionarios.field("funnom").asString(), "CARLA"); // back on the worker it stood on
        if (impressao == 1) EXPECT_TRUE(p[0].contains("Contrato de Trabalho a Título de Experiência"));

        f.funcionarios.first();
        f.funcionarios.next();
        f.imprimir(false);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(p[0].contains("NOME BRUNO")) << p[0].toStdString();
    }
}

// A name with braces and accents prints exactly as typed, and the model's rich text stays whole.
TEST_F(AdmissionFormTest, ANameWithBracesPrintsExactly) {
    db.exec("update fun set funnom='JOÃO {D''ÁVILA}' where funcod=1");
    Tfreladm f;
    f.show();
    entrar(f.RXDBGrid1);
    ASSERT_TRUE(f.funcionarios.locate("funcod", {1}));
    std::vector<QString> p;
    f.visualizar = [&](ReportLayout& l) { p = paginas(l); };
    f.imprimir(false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].contains("JOÃO {D'ÁVILA}")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA")) << p[0].toStdString();
}

TEST_F(AdmissionFormTest, BrOfficeForEveryWorkerOnlyTellsWhy) {
    Tfreladm f;
    f.show();
    entrar(f.RXDBGrid1);
    f.modelo->setCurrentRow(20);
    bool visto = false;
    f.visualizar = [&](ReportLayout&) { visto = true; };
    f.imprimir(true);
    EXPECT_FALSE(visto);
    EXPECT_TRUE(mensagens.saw("Permitida Somente Geração de Arquivo Individual Para BrOffice OK"));
}

// The declarations and the voucher request: kind 3 lists the children under 14 at the competence
// (12/2026: born on 01/12/2012 or after), kind 2 those declared for income tax with their kinship as
// text or as stored; the voucher lines and quantities with two digits at least, only for kind 8.
TEST_F(AdmissionFormTest, TheDeclarationsAndTheVoucherRequest) {
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeirf, ativo) values "
            "(1, 1, 1, 'FILHO NOVO', '2012-12-01', 1, 1, 1)");
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeirf, ativo) values "
            "(1, 1, 2, 'FILHO VELHO', '2012-11-30', 1, 0, 1)");
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeirf, ativo) values "
            "(1, 1, 3, 'PARENTE', '1990-01-01', 9, 1, 1)");
    db.exec("insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrnet, vtriti, vtrqtd, vtruni, vtrtot) "
            "values (1, 1, '2026-12-01', 1, 7, 'CASA-FABRICA', 'VIACAO A', 4, 5.5, 22)");
    db.exec("insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrnet, vtriti, vtrqtd, vtruni, vtrtot) "
            "values (1, 1, '2026-12-01', 1, 123, 'FABRICA-CASA', 'VIACAO B', 44, 5.5, 242)");
    Tfreladm f;
    f.show();
    entrar(f.RXDBGrid1);
    ASSERT_EQ(f.dadoscontrato.nfuncionario, "ANA");
    std::vector<QString> p;
    f.visualizar = [&](ReportLayout& l) { p = paginas(l); };

    f.modelo->setCurrentRow(3);
    f.imprimir(false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].contains("FILHO NOVO DESCENDENTE (FILHO(A)) 01/12/2012")) << p[0].toStdString();
    EXPECT_FALSE(p[0].contains("FILHO VELHO"));
    EXPECT_FALSE(p[0].contains("PARENTE 9"));
    EXPECT_TRUE(p[0].contains("TERMO DE RESPONSABILIDADE")); // the model follows

    f.modelo->setCurrentRow(2);
    f.imprimir(false);
    EXPECT_TRUE(p[0].contains("PARENTE 9 01/01/1990")) << p[0].toStdString();
    EXPECT_FALSE(p[0].contains("FILHO VELHO")); // not declared for income tax
    EXPECT_TRUE(p[0].contains("Declaração de Dependentes"));

    f.modelo->setCurrentRow(8);
    f.imprimir(false);
    EXPECT_TRUE(p[0].contains("CASA-FABRICA 07 VIACAO A 04 5,50 22,00")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("FABRICA-CASA 123 VIACAO B 44 5,50 242,00")) << p[0].toStdString();
    f.modelo->setCurrentRow(9);
    f.imprimir(false);
    EXPECT_FALSE(p[0].contains("CASA-FABRICA"));
    EXPECT_TRUE(p[0].contains("Declaração de não Beneficiário de Vale Transporte"));
}

// The notices print the current position, the receipt the one at admission; the resignation request's
// title is spaced out.
TEST_F(AdmissionFormTest, TheNoticesTheReceiptAndTheResignationTitle) {
    Tfreladm f;
    f.show();
    entrar(f.RXDBGrid1);
    std::vector<QString> p;
    f.visualizar = [&](ReportLayout& l) { p = paginas(l); };
    f.modelo->setCurrentRow(4);
    f.imprimir(false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].contains("FUNÇÃO AUXILIAR")) << p[0].toStdString();
    f.modelo->setCurrentRow(5);
    f.imprimir(false);
    EXPECT_TRUE(p[0].contains("FUNÇÃO COORDENADORA")) << p[0].toStdString();
    f.modelo->setCurrentRow(16);
    f.impressao->setCurrentIndex(1);
    f.imprimir(false);
    EXPECT_TRUE(p[0].startsWith("P e d i d o    d e    D e m i s s ã o")) << p[0].toStdString();
}

// The NIS forms list every active worker of kinds 0, 1, 2, 3 and 7 without PIS, from either print item,
// whatever the list shows.
TEST_F(AdmissionFormTest, TheNisFormsListTheWorkersWithoutPisFromEitherItem) {
    db.exec("update fun set funpis='12345678900' where funcod=2");
    db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, ativo, funche) "
            "values (1, 4, 1, 'DANI', '4', '1.001', 0, '2026-01-05', 7, 1, '1899-12-30')");
    db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, ativo) "
            "values (1, 5, 1, 'ESTAGIO', '5', '1.001', 0, '2026-01-05', 6, 1)");
    Tfreladm f;
    f.show();
    entrar(f.RXDBGrid1);
    std::vector<QString> p;
    f.visualizar = [&](ReportLayout& l) { p = paginas(l); };
    for (int tipo : {10, 11})
        for (bool todos : {false, true}) {
            f.modelo->setCurrentRow(tipo);
            f.imprimir(todos);
            QString tudo;
            for (const QString& pagina : p)
                tudo += pagina;
            EXPECT_TRUE(tudo.contains("DCN - Documento de Cadastramento do NIS"));
            EXPECT_TRUE(tudo.contains("04 Nome ANA"));
            EXPECT_TRUE(tudo.contains("04 Nome CARLA"));
            EXPECT_TRUE(tudo.contains("04 Nome DANI")); // a teacher
            EXPECT_FALSE(tudo.contains("04 Nome BRUNO")); // he has a PIS
            EXPECT_FALSE(tudo.contains("ESTAGIO"));       // an intern
            EXPECT_TRUE(tudo.contains("15 Data de Chegada ao Brasil    /        /")); // 30/12/1899: the empty pattern
        }
    EXPECT_FALSE(f.funcionarios2.isOpen());
}

// The data-update form, the family-allowance record (children under 14 at the admission, the work card
// zero-padded) and its vaccination back.
TEST_F(AdmissionFormTest, TheDataUpdateAndTheFamilyAllowanceRecord) {
    db.exec("update fun set functp='123456', funser='12', funufc=26 where funcod=1");
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeirf, ativo) values "
            "(1, 1, 1, 'FILHA', '2013-01-01', 1, 0, 1)");
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdenom, fdenct, fdepar, fdeirf, ativo) values "
            "(1, 1, 2, 'FILHO MAIOR', '2012-10-31', 1, 0, 1)");
    Tfreladm f;
    f.show();
    entrar(f.RXDBGrid1);
    std::vector<QString> p;
    f.visualizar = [&](ReportLayout& l) { p = paginas(l); };
    f.modelo->setCurrentRow(18);
    f.imprimir(false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].contains("CTPS - Série / UF 00123456 - 00012/SP")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("FILHA 01/01/2013")) << p[0].toStdString(); // admitted 02/11/2026: born from 01/11/2012
    EXPECT_FALSE(p[0].contains("FILHO MAIOR"));
    f.modelo->setCurrentRow(15);
    f.imprimir(false);
    EXPECT_TRUE(p[0].contains("ATUALIZAÇÃO DE DADOS CADASTRAIS")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("Matrícula 000001"));
    EXPECT_TRUE(p[0].contains("FILHA 01/01/2013 M NORMAL NÃO NÃO FILHO(A)")) << p[0].toStdString();
    f.modelo->setCurrentRow(19);
    f.imprimir(true);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_TRUE(p[2].contains("ATESTADOS DE VACINAÇÃO"));
    EXPECT_TRUE(p[2].contains("OBSERVAÇÕES"));
}

// The personalised documents: each worker's filled copy is a file of its own handed to the desktop; a
// .doc is refused in the error window and nothing is written; no model chosen says so.
TEST_F(AdmissionFormTest, ThePersonalisedDocumentsGiveEachWorkerHisOwnCopy) {
    const QString rtf = pasta.filePath("CARTA.rtf");
    {
        FileOutput o(rtf);
        o.write("{\\rtf1\\ansi Prezado(a) trfun, cargo trcaratu.\\par}");
        o.commit();
    }
    Tfreladm f;
    f.show();
    entrar(f.RXDBGrid1);
    QStringList abertos;
    QString escolhido = rtf;
    f.escolhermodelo = [&] { return escolhido; };
    f.abrirdocumento = [&](const QString& c) { abertos << c; };
    f.modelo->setCurrentRow(17);
    f.imprimir(true);
    ASSERT_EQ(abertos.size(), 3);
    EXPECT_EQ(QSet<QString>(abertos.begin(), abertos.end()).size(), 3);
    QFile bruno(abertos[1]);
    ASSERT_TRUE(bruno.open(QIODevice::ReadOnly));
    EXPECT_EQ(bruno.readAll(), "{\\rtf1\\ansi Prezado(a) BRUNO, cargo SUPERVISOR.\\par}");

    abertos.clear();
    escolhido = pasta.filePath("ANTIGO.doc");
    f.modelo->setCurrentRow(20);
    f.imprimir(false);
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(mensagens.texts("error").join("|").contains(u"Modelo .DOC Não Suportado, Grave-o Como .DOCX ou .ODT"))
        << mensagens.texts().join("|").toStdString();

    escolhido.clear();
    f.imprimir(false);
    EXPECT_TRUE(mensagens.saw("Nenhum Arquivo Selecionado. Processo Cancelado."));
    EXPECT_TRUE(abertos.isEmpty());
}

// F3: the words of vcp by group, then description; F10 prints them.
TEST_F(AdmissionFormTest, ThePlaceholderListByGroupThenDescription) {
    Tfvarctr v;
    v.show();
    ASSERT_TRUE(v.variaveis.isOpen());
    const int linhas = db.scalar("select count(*) from vcp").toInt();
    ASSERT_GT(linhas, 60);
    ASSERT_EQ(v.variaveis.recordCount(), linhas);
    v.variaveis.first();
    int tipo = -1;
    QString descricao;
    for (; !v.variaveis.eof(); v.variaveis.next()) {
        const int t = int(v.variaveis.field("vcptip").asInteger());
        const QString d = v.variaveis.field("vcpdsc").asString();
        ASSERT_GE(t, tipo);
        if (t == tipo) EXPECT_LE(QString::compare(descricao, d), 0) << d.toStdString();
        tipo = t;
        descricao = d;
    }
    std::vector<QString> p;
    v.visualizar = [&](ReportLayout& l) { p = paginas(l); };
    v.imprimir();
    ASSERT_FALSE(p.empty());
    EXPECT_TRUE(p[0].startsWith(u"VARIÁVEIS PARA SUBSTITUIÇÃO NO TEXTO DE RELATÓRIOS PERSONALIZADOS Variável Descrição"));
    EXPECT_TRUE(p[0].contains(u"trfun Nome do funcionário")) << p[0].toStdString();
}

} // namespace
