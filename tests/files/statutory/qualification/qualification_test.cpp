/*
 * Checks the qualification files from a single text line up to the two screens. The plain tests
 * need no database: a line of the return becomes a record, the records a sorted list, and the list
 * a spreadsheet. The fixture tests then store four workers with one month's data and follow the
 * selection from cost centres to workers, first through the query functions and then through the
 * sending form. The return form runs with its file choice and print preview replaced by lambdas,
 * so no dialog waits for a user.
 */
#include "files/statutory/qualification/qualification_return.h"
#include "files/statutory/qualification/qualification_return_form.h"
#include "files/statutory/qualification/qualification_return_report.h"
#include "files/statutory/qualification/qualification_sending.h"
#include "files/statutory/qualification/qualification_sending_form.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/options/text_files.h"
#include "frame/routines/text_routines.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTest>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// First day of the month, the form in which the monthly rows in dme keep their month
// ('2026-06-01').
const QDate junho(2026, 6, 1);

TEST(RetornoDaQualificacao, ALineGivesItsFormattedDataAndTheTextsOfItsCodes) {
    // Four identity fields come first and the codes start at position 4. The line carries three
    // codes, yet the record holds 17, for positions 4 to 20, so codigos[n] is field n + 4.
    const auto r = linhadaqualificacao("12345678909;12056789012;JOSE;01021990;0;1;00");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cpf, "123.456.789-09");
    EXPECT_EQ(r->nis, "12.05678.901-2");
    EXPECT_EQ(r->nome, "JOSE");
    EXPECT_EQ(r->dn, "01/02/1990");
    ASSERT_EQ(r->codigos.size(), 17);
    EXPECT_EQ(r->codigos[0], "OK (Valido)");
    EXPECT_EQ(r->codigos[1], u("CPF Inválido"));
    EXPECT_EQ(r->codigos[2], u("NOME Inválido")) << "\"00\" is not \"0\"";
    EXPECT_EQ(r->codigos[3], u("NCTO Inválido")) << "a field past the end of the line reads empty";
    EXPECT_EQ(r->codigos[16], "") << "an empty orientation is listed as read";
}

// The first argument is the position in the line, not the index in codigos: position 20, the NIS
// orientation, is codigos[16] in a parsed record. An orientation without a text of its own, such
// as "9", comes back unchanged.
TEST(RetornoDaQualificacao, TheNisOrientationAndTheOtherCodes) {
    const struct {
        const char* codigo;
        const char* texto;
    } casos[] = {{"0", "OK (DADOS CORRETOS)"},
                 {"1", "Atualizar NIS no INSS"},
                 {"2", "Atualizar o Cadastro NIS em Uma Agencia da Caixa"},
                 {"3", "Atualizar o Cadastro NIS em Uma Agencia do Banco do Brasil"},
                 {"9", "9"}};
    for (const auto& c : casos)
        EXPECT_EQ(textodocodigo(20, c.codigo), u(c.texto)) << c.codigo;
    EXPECT_EQ(textodocodigo(10, "0"), u("OK (Não Consta Obito no CNIS)"));
    EXPECT_EQ(textodocodigo(10, "1"), "NIS Com Obito no CNIS");
    EXPECT_EQ(textodocodigo(19, "5"), "Procurar Conveniadas da RFB");
    // The digits are cut into pieces of 2, 5, 3 and 1, and the separators go in even when a piece
    // runs short. The empty CPF below differs: it gets no separators at all.
    EXPECT_EQ(pisformatado("1205678901"), "12.05678.901-") << "ten digits: the last piece empty";
    EXPECT_EQ(cpfformatado(""), "");
}

TEST(RetornoDaQualificacao, HeadingsAreSkippedAndAnEmptyCpfIsTaken) {
    EXPECT_FALSE(linhadaqualificacao("CPF;NIS;NOME;NASCIMENTO"));
    EXPECT_FALSE(linhadaqualificacao(""));
    EXPECT_FALSE(linhadaqualificacao("12345678900;11111111111;X")) << "invalid CPF and NIS";
    // The birth date is empty too and does not stop the line; the one code is still read from
    // position 4.
    const auto r = linhadaqualificacao(";99999999999;MARIA;;0");
    ASSERT_TRUE(r) << "an empty CPF is taken whatever the NIS";
    EXPECT_EQ(r->cpf, "");
    EXPECT_EQ(r->codigos[0], "OK (Valido)");
}

TEST(RetornoDaQualificacao, TheFileInNameOrderAndItsSpreadsheet) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("retorno.txt");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The heading and the blank line give no record, so four lines make two entries. ZECA stands
    // before ANA in the file, which lets the order of the list prove the sort by name.
    f.write("CPF;NIS;NOME;DN\r\n\r\n12345678909;12056789012;ZECA;01021990;0\r\n;;ANA;02031985;1\r\n");
    // Closing writes out what QFile still buffers; the reader opens the same path next and could
    // otherwise find it incomplete.
    f.close();
    const auto lista = lerretornodaqualificacao(arquivo);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 2);
    EXPECT_EQ(lista->at(0).nome, "ANA");
    EXPECT_EQ(lista->at(1).nome, "ZECA");
    EXPECT_FALSE(lerretornodaqualificacao(pasta.filePath("nenhum.txt"))) << "a file that cannot be opened";

    const QString planilha = pasta.filePath("q.xlsx");
    gravarplanilhadaqualificacao(planilha, *lista);
    const Spreadsheet s = readSpreadsheet(planilha);
    // Row 0 holds the headings, so list entry i is on row i + 1 and ZECA, entry 1, is on row 2.
    // Codes start at column 4, which puts codigos[16] in column 20.
    ASSERT_GE(s.rowCount(), 3);
    EXPECT_EQ(s.text(0, 0), u("Funcionários"));
    EXPECT_EQ(s.text(0, 20), u("Orientação NIS"));
    EXPECT_EQ(s.text(2, 0), "ZECA");
    EXPECT_EQ(s.text(2, 2), "123.456.789-09");
    EXPECT_EQ(s.text(1, 4), "NIS Invalido");
}

TEST(SelecaoDaQualificacao, TheKindsAsTheScreenNamesThem) {
    EXPECT_EQ(listadetipos({5}), "5");
    EXPECT_EQ(listadetipos({4, 5}), "4, 5");
    EXPECT_EQ(listadetipos({0, 5}), "0, 5");
}

// Plan 5: "1.001" PRODUCAO and "1.002" ESCRITORIO. June's monthly data: ANA (0, PRODUCAO, admitted 2020),
// BETO (4, self-employed, PRODUCAO, admitted 10/06), CAIO (5, carrier, ESCRITORIO, 2019) and DINO (6, intern,
// ESCRITORIO).
class QualificacaoTest : public ReportDatabaseTest {
protected:
    // The account ties a worker to a centre by its prefix: 1.001.01 lies under 1.001, PRODUCAO,
    // and 1.002.01 under 1.002, ESCRITORIO.
    void SetUp() override {
        abrirbanco(junho);
        centrosdoplano();
        Establishment(1, 1).name("ALFA").insert(db);
        trabalhador(1, "ANA", 0, "1.001.01", QDate(2020, 3, 1));
        trabalhador(2, "BETO", 4, "1.001.02", QDate(2026, 6, 10));
        trabalhador(3, "CAIO", 5, "1.002.01", QDate(2019, 1, 5));
        trabalhador(4, "DINO", 6, "1.002.02", QDate(2026, 6, 1));
    }
    // Stores the worker twice with the same kind, account and admission date: as the worker's own
    // record and as June's row in dme. The last arg call fills %3 and %4 in one pass, so text put
    // in for one cannot be taken for the other's marker.
    void trabalhador(int cod, const QString& nome, int tipo, const QString& cta, const QDate& adm) {
        Worker(1, cod).employer(1).name(nome).kind(tipo).admitted(adm).set("functa", cta).insert(db);
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funtfu, functa, funadm) values (1, %1, '2026-06-01', "
                        "%2, '%3', '%4')")
                    .arg(cod)
                    .arg(tipo)
                    .arg(cta, adm.toString(Qt::ISODate)));
    }
    // Reads the displayed text and not the stored value, which is why the marks can be compared as
    // SIM and NÃO.
    static QStringList coluna(const Dataset& d, const QString& nome) {
        QStringList r;
        for (int i = 0; i < d.recordCount(); ++i)
            r << d.displayText(i, d.columnIndex(nome));
        return r;
    }
    // The sending test moves the focus between widgets, and that needs an active window. A failed
    // ASSERT_TRUE leaves only this helper; the calling test goes on.
    void mostrar(QDialog& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QApplication::processEvents();
    }
};

TEST_F(QualificacaoTest, TheKindsAreBoundAndSelectTheCentresAndWorkers) {
    Dataset centros(tdm.zco);
    abrircentrosdaqualificacao(centros, 1, 5, 2, junho, {{4, 5}, false});
    EXPECT_EQ(coluna(centros, "pccnom"), QStringList({"ESCRITORIO", "PRODUCAO"}));
    EXPECT_FALSE(centros.prepared().sql.contains("in (4, 5)")) << "the kinds are parameters";
    // Four other values are bound before the kinds, so the kinds take indexes 4 and 5 of the list.
    EXPECT_EQ(centros.prepared().values.mid(4, 2), QVariantList({4, 5}));
    const auto trabalhadores = trabalhadoresdaqualificacao(tdm.zco, 1, centros, junho, {{4, 5}, false});
    // Workers come in the order of the centres dataset: CAIO of ESCRITORIO before BETO of
    // PRODUCAO, although BETO has the lower code.
    ASSERT_EQ(trabalhadores.size(), 2);
    EXPECT_EQ(trabalhadores[0].funnom, "CAIO");
    EXPECT_EQ(trabalhadores[0].funpcc, 3);
    EXPECT_EQ(trabalhadores[1].funnom, "BETO");
    EXPECT_TRUE(trabalhadores[1].incluido);

    // The flag now keeps the month's admissions only. CAIO (2019) drops out, yet both centres
    // stay: ESCRITORIO through DINO and PRODUCAO through BETO.
    abrircentrosdaqualificacao(centros, 1, 5, 2, junho, {{4, 5, 6}, true});
    EXPECT_EQ(coluna(centros, "pccnom"), QStringList({"ESCRITORIO", "PRODUCAO"}));
    const auto admitidos = trabalhadoresdaqualificacao(tdm.zco, 1, centros, junho, {{4, 5, 6}, true});
    ASSERT_EQ(admitidos.size(), 2) << "only those admitted in June: DINO and BETO";
    EXPECT_EQ(admitidos[0].funnom, "DINO");
    // Kind 5 alone leaves CAIO, who was not admitted in June, so no centre has a worker to show.
    abrircentrosdaqualificacao(centros, 1, 5, 2, junho, {{5}, true});
    EXPECT_TRUE(centros.isEmpty());
}

TEST_F(QualificacaoTest, TheSendingScreenRefusesNoKindAndMarksInMemory) {
    Tfarqqrem f;
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), u("   ARQUIVO DE QUALIFICAÇÃO (REMESSA)"));
    for (QCheckBox* c : f.tipofun)
        c->setChecked(false);
    // Giving the grid the focus triggers the selection. With no kind ticked it stops at the
    // message and the focus returns to the first box.
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(mensagens.texts("information"), QStringList({u("Informe a Opção de Cadastros Para Geração do Arquivo")}));
    EXPECT_EQ(QApplication::focusWidget(), f.tipofun[0]);

    f.tipofun[4]->click(); // "Autônomos"
    f.tipofun[5]->click(); // "Transportadores"
    f.nivel->setCurrentIndex(1);
    // The same move now passes the check and opens the centres. The worker list shows the current
    // centre only, and ESCRITORIO comes first by name, hence CAIO alone.
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(coluna(f.centro, "pccnom"), QStringList({"ESCRITORIO", "PRODUCAO"}));
    EXPECT_EQ(f.RxDBGrid1->model()->rowCount(), 2) << "the grid shows the centres";
    EXPECT_EQ(coluna(f.trabalhadoresdocentro, "funnom"), QStringList({"CAIO"}));
    EXPECT_TRUE(f.RxDBGrid2->isEnabled());
    f.marcartodosClick(false);
    EXPECT_EQ(coluna(f.trabalhadoresdocentro, "simnao"), QStringList({u("NÃO")}));
    // Moving the cursor of the centres changes the workers listed, here to BETO, whose mark was
    // not touched by the click on the other centre.
    f.centro.setRow(1);
    EXPECT_EQ(coluna(f.trabalhadoresdocentro, "simnao"), QStringList({"SIM"})) << "the other centre's marks unchanged";
    f.marcarClick(false);
    EXPECT_EQ(coluna(f.trabalhadoresdocentro, "simnao"), QStringList({u("NÃO")}));
    f.tipofun[0]->click(); // a kind ticked: every mark lost
    EXPECT_FALSE(f.centro.isOpen());
    EXPECT_TRUE(f.funcionarios.isEmpty());
    EXPECT_FALSE(f.geraroarquivo->isEnabled());
}

TEST_F(QualificacaoTest, TheReturnScreenListsPrintsAndRefusesAnEmptyList) {
    const QString arquivo = pasta.filePath("ret.txt");
    QFile arq(arquivo);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    // All 21 fields are present this time, so the last one, "2", reaches position 20 and gives the
    // orientation text.
    arq.write("12345678909;12056789012;JOSE;01021990;0;1;00;0;0;0;0;0;0;0;0;0;0;0;0;0;2\r\n");
    arq.close();
    Tfarqqret f;
    QString filtro;
    f.escolherarquivo = [&](QWidget*, const QString& fl) {
        filtro = fl;
        return arquivo;
    };
    QString impresso;
    // The cast is unchecked: it relies on this screen handing over a Tffrtqret and on nothing
    // else.
    f.visualizar = [&](ReportLayout& r) { impresso = static_cast<Tffrtqret&>(r).nomedorelatorio; };
    mostrar(f);
    // Nothing has been read yet, so printing ends at the message. The same call after lerarquivo
    // reaches the preview.
    f.imprimirClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList({u("Sem Dados Para Impressão")}));
    f.lerarquivo();
    EXPECT_EQ(filtro, u("Retorno Qualificação (*.TXT)"));
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    EXPECT_EQ(f.funcionarios.field("CPF").asString(), "123.456.789-09");
    EXPECT_EQ(f.funcionarios.field("NIS").asString(), "12.05678.901-2");
    EXPECT_EQ(f.funcionarios.field("DN").asString(), "01/02/1990");
    EXPECT_EQ(f.funcionarios.field("COD_NOME_INV").asString(), u("NOME Inválido"));
    EXPECT_EQ(f.funcionarios.field("COD_ORIENTACAO_NIS").asString(), "Atualizar o Cadastro NIS em Uma Agencia da Caixa");
    f.imprimirClick();
    EXPECT_EQ(impresso, u("QUALIFICAÇÃO (RETORNO)"));
    EXPECT_TRUE(mensagens.texts("error").isEmpty());
}

} // namespace
