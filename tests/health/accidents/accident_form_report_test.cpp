// The printed CAT form (Tffrtcat): the value of each coded box from the communication, the establishment
// and the worker, and the form printed from the communication list with those values on its page.
#include "health/accidents/accident_form_report.h"
#include "health/accidents/work_accident_lists_form.h"

#include "frame/report/report_document.h"
#include "tests/health/health_fixture.h"

#include <QAction>
#include <memory>

namespace {

// One box of the form: the three records in the order itensdacat() takes them, the key of the box
// and the text it must print. Fields a case leaves out are simply absent from the records.
struct Caso {
    const char* descricao;
    LinhaDaCat cat, empresa, funcionario;
    const char* item;
    QString impresso;
};

TEST(CatForm, EachCodedBoxPrintsItsCode) {
    // Several boxes print the stored value plus one, so tipoco 0 gives 1 and funciv 2 gives 3.
    // Yes/no fields print 1 for yes and 2 for no, so afasta 0 gives 2. The exceptions need their
    // own cases: funsex 1 gives 3, funciv 7 or empty gives 6, funtfu 3 gives 2 while 0 and 7 give
    // 1, and area -1 prints nothing. A date holding only its separators counts as empty, and a
    // street number without a street is not printed.
    const QList<Caso> casos = {
        {"an initial communication", {{"tipoco", "0"}}, {}, {}, "2", "1"},
        {"an initial one has no date of death", {{"tipoco", "0"}, {"comuni", ""}}, {}, {}, "2data", ""},
        {"a reopening", {{"tipoco", "1"}}, {}, {}, "2", "2"},
        {"a death communication", {{"tipoco", "2"}, {"comuni", "09/03/2026"}}, {}, {}, "2data", "09/03/2026"},
        {"an empty date of death", {{"comuni", "/  /"}}, {}, {}, "2data", ""},
        {"the emitter", {{"emiten", "0"}}, {}, {}, "1", "1"},
        {"a CEI establishment", {}, {{"emptip", "1"}}, {}, "4", "2"},
        {"a CNPJ establishment", {}, {{"emptip", "0"}}, {}, "4", "1"},
        {"a man", {}, {}, {{"funsex", "0"}}, "13", "1"},
        {"a woman", {}, {}, {{"funsex", "1"}}, "13", "3"},
        {"single", {}, {}, {{"funciv", "0"}}, "14", "1"},
        {"widowed", {}, {}, {{"funciv", "2"}}, "14", "3"},
        {"other", {}, {}, {{"funciv", "4"}}, "14", "5"},
        {"unknown", {}, {}, {{"funciv", "7"}}, "14", "6"},
        {"no marital status", {}, {}, {{"funciv", ""}}, "14", "6"},
        {"a way to work", {{"tipoac", "2"}}, {}, {}, "33", "3"},
        {"a typical accident", {{"tipoac", "0"}}, {}, {}, "33", "1"},
        {"paid by the hour", {}, {}, {{"funpag", "1"}}, "17pagamento", "P/HORA"},
        {"paid by the month", {}, {}, {{"funpag", "0"}}, "17pagamento", "MENSAL"},
        {"no leave", {{"afasta", "0"}}, {}, {}, "34", "2"},
        {"a leave", {{"afasta", "1"}}, {}, {}, "34", "1"},
        {"a police record", {{"houver", "1"}}, {}, {}, "44", "1"},
        {"no death", {{"houveo", "0"}}, {}, {}, "45", "2"},
        {"retired", {{"aposen", "1"}}, {}, {}, "28", "1"},
        {"not retired", {{"aposen", "0"}}, {}, {}, "28", "2"},
        {"a casual worker", {}, {}, {{"funtfu", "3"}}, "27", "2"},
        {"an employee", {}, {}, {{"funtfu", "0"}}, "27", "1"},
        {"a teacher", {}, {}, {{"funtfu", "7"}}, "27", "1"},
        {"the part of the body", {{"pcacod", "753030000"}, {"pcadsc", "Mão"}}, {}, {}, "41", "753030000 Mão"},
        {"the agent", {{"acacod", "302010000"}, {"acadsc", "Escada"}}, {}, {}, "42", "302010000 Escada"},
        {"the situation", {{"sgacod", "200004300"}, {"sgadsc", "Queda"}}, {}, {}, "43", "200004300 Queda"},
        {"an empty street", {}, {}, {{"funend", ""}, {"funnum", "12"}}, "21", ""},
        {"a street", {}, {}, {{"funend", "RUA A"}, {"funnum", "12"}}, "21", "RUA A, 12"},
        {"the state of SP", {}, {}, {{"funufc", "26"}, {"funoem", "26"}, {"funest", "26"}}, "16", "SP"},
        {"the identity's state", {}, {}, {{"funoem", "26"}}, "19", "SP"},
        {"the address's state", {}, {}, {{"funest", "26"}}, "23", "SP"},
        {"no state", {}, {}, {{"funest", "-1"}}, "23", ""},
        {"a rural place", {{"area", "4"}}, {}, {}, "29", "2"},
        {"a public road", {{"area", "3"}}, {}, {}, "29", "1"},
        {"no place chosen", {{"area", "-1"}}, {}, {}, "29", ""},
        {"the complement", {}, {{"empnum", "100"}}, {}, "complemento", "Nº 100"},
        {"place and date",
         {{"dataem", "06/03/2026"}},
         {{"empcid", "CAMPINAS"}, {"empnuf", "SP"}},
         {},
         "localedata",
         "CAMPINAS/SP, 06/03/2026"},
    };
    // The check does not stop the loop, so one run reports every wrong box, each named by its
    // description.
    for (const Caso& c : casos)
        EXPECT_EQ(itensdacat(c.cat, c.empresa, c.funcionario).value(c.item), c.impresso) << c.descricao;
}

// Fixture for printing from the list. It opens nothing itself, because the test must insert its
// rows before the lists load them; TearDown closes what the test opened, the communication list
// first.
class CatFormPrinting : public HealthFormTest {
protected:
    void TearDown() override {
        comunicados.reset();
        lista.reset();
        HealthFormTest::TearDown();
    }
    std::unique_ptr<Tfselcat> lista;
    std::unique_ptr<Tfcatfun> comunicados;
};

TEST_F(CatFormPrinting, TheListPrintsTheCommunicationUnderTheCursor) {
    db.exec("update emp set empcid='CAMPINAS', empnuf='SP', empend='AV BRASIL', empnum='100', empcnf='6201501', "
            "empcgm='11.222.333/0001-81', emptip=0 where empcod=21");
    Worker(21, 1).employer(3).name("ANA").admitted(QDate(2025, 2, 10)).insert(db);
    // funpag 1 is what prints P/HORA below, and funmae is the MARIA expected on the page.
    db.exec("update fun set funsex=1, funciv=2, funpag=1, funend='', funnum='7', funmae='MARIA', funufc=26 "
            "where funcod=1");
    // The communication below stores only the code 753030000. The page must show this description
    // after it, so the text has to come from the option table.
    db.exec("insert into catopc (codigo, catcod, catdsc) values ('PCA', '753030000', 'MAO (EXCETO PUNHO OU DEDOS)')");
    // The row is written directly, without the entry line, so it must carry ativo 1 to be listed.
    // Its dates are stored year first and must come out day first, as 05/03/2026 and 06/03/2026.
    db.exec("insert into cat (empreg, empcod, funcod, catcod, dataac, dataem, catnum, tipoco, ativo, tipoac, afasta, "
            "pcacod, emiten) values (3, 21, 1, 1, '2026-03-05', '2026-03-06', '111', 0, 1, 2, 0, '753030000', 0)");
    lista = std::make_unique<Tfselcat>();
    lista->show();
    processar();
    atual().codigoselecionado = 1;
    comunicados = std::make_unique<Tfcatfun>();
    comunicados->show();
    processar();
    // A disabled action ignores trigger(), which would leave the page empty and every later check
    // failing for the wrong reason.
    ASSERT_TRUE(comunicados->imprimir->isEnabled());
    QString pagina;
    int paginas = 0;
    // mostrar receives the finished layout, so replacing it lets the test render the form to a
    // document instead of showing it. The lambda writes to local variables by reference, which
    // works because it runs inside trigger(), while they are still alive.
    comunicados->mostrar = [&](ReportLayout& r) {
        const ReportDocument d = renderReport(r);
        paginas = d.pageCount();
        pagina = d.pageText(0);
    };
    comunicados->imprimir->trigger();
    EXPECT_EQ(paginas, 1);
    // contains() on a list compares whole lines, so each text must be printed alone on its line. A
    // box with anything added before or after its value would not match.
    const QStringList linhas = pagina.split('\n');
    for (const char* esperado :
         {"Previdência Social", "COMUNICAÇÃO DE ACID. DE TRABALHO - CAT", "ANA", "MARIA", "11.222.333/0001-81",
          "753030000 MAO (EXCETO PUNHO OU DEDOS)", "P/HORA", "CAMPINAS/SP, 06/03/2026", "Nº 100", "05/03/2026",
          "A COMUNICAÇÃO DO ACIDENTE É OBRIGATÓRIA MESMO NO CASO EM QUE NÃO HAJA AFASTAMENTO DO TRABALHO"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

} // namespace
