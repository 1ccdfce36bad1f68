/*
 * Drives an option form through its Qt widgets, with simulated keys, against an ini file in a
 * temporary directory. A table of options becomes captioned fields, the fields are saved under the
 * form's name and loaded back, and a run takes them as one value once the check has passed. The
 * fixture sets the current month to June 2025 before each test, because a month option falls back
 * to it. Build must come before load, which needs the fields to fill. The last test checks option
 * values with no form at all.
 */
#include "frame/core/current_values.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/options/option_files.h"
#include "tests/support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The file and the tests hold positions in this list, not texts: 3 is RESCISÃO and 5 is 2ª PARCELA
// 13º. Reordering it changes what a saved number means.
const QStringList calculos = {"MENSAL", "QUINZENAL", "FÉRIAS", "RESCISÃO", "1ª PARCELA 13º", "2ª PARCELA 13º",
                              "RESCISÃO COMPLEMENTAR"};
const QStringList selecoes = {"FUNCIONÁRIOS", "DIRETORES", "TODOS"};

OptionFields opcoesdoteste() {
    // The defaults are positions: 0 for calculo, 2 for selecao, 1 for diretoria. The month is
    // given none and takes the current one. The rule on diretoria reads another option by its key,
    // so renaming "selecao" means changing the rule too.
    return {monthOption("mesinformado", "Mês e Ano"), listOption("calculo", "Cálculo", calculos, 0),
            listOption("selecao", "Seleção", selecoes, 2),
            yesNoOption("diretoria", "Diretoria", 1, {"NÃO IMPRIMIR", "IMPRIMIR"})
                .onlyWhen([](const OptionValues& v) { return v.index("selecao") != 1; })};
}

// A report's option form as the kit makes it: its table, F4 keeping the choices, and a run that takes
// the options as one value.
class RelatorioDeTeste : public ModalForm {
public:
    // The first name given to ModalForm, "frelteste", is also the section the choices are saved
    // under; a form with another name would not find them.
    explicit RelatorioDeTeste(const QString& pasta) : ModalForm("frelteste", "  RELATÓRIO DE TESTE"), pasta(pasta) {
        auto* grade = new QGridLayout;
        opcoes.build(grade, opcoesdoteste(), 4);
        (new QVBoxLayout(this))->addLayout(grade);
        // The fields already hold their defaults here, so loading replaces just those the file has
        // a usable value for.
        opcoes.load("TESTE", pasta);
        // The parameter has the member's name and is gone when the save runs, hence this->pasta.
        setSave([this] { opcoes.save("TESTE", 1, this->pasta); });
    }
    void imprimir() {
        // A refusal shows its message, puts the focus on the field at fault and gives false, so
        // neither the values nor the counter change.
        if (!mostrarrecusas(opcoes.check())) return;
        impresso = opcoes.values();
        ++impressoes;
    }
    QString pasta;
    // As a member it is destroyed before the ModalForm base, so the form's child widgets still
    // exist while it goes away.
    OptionForm opcoes{this};
    OptionValues impresso;
    int impressoes = 0;
};

struct OptionFormTest : ::testing::Test {
    QTemporaryDir dir;
    QString pasta;
    // Collects the texts shown, so a test can compare them as a list.
    ScriptedMessages mensagens;
    void SetUp() override {
        // File names are made by plain joining, as in arquivo(), so the folder must end in a
        // slash.
        pasta = dir.path() + "/";
        // Clearing comes first, or it would wipe the title and month set below.
        limparValoresAtuais();
        atual().titulosistema = "REMVARA";
        atual().competenciaatual = QDate(2025, 6, 1);
    }
    // Reads the raw bytes, so line endings count in a comparison. The marker tells a file that was
    // not written from an empty one.
    QByteArray arquivo() const {
        QFile f(pasta + "TESTE.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
};

void tecla(QWidget* alvo, Qt::Key k) {
    QTest::keyClick(alvo, k);
    // Lets the queued events run, so that a caller reading the focus next sees where the key moved
    // it.
    QApplication::processEvents();
}

TEST_F(OptionFormTest, TheTableBuildsItsCaptionedFieldsInOrderAndF4KeepsThemByObjectName) {
    RelatorioDeTeste f(pasta);
    f.show();
    // Without an active window QApplication::focusWidget() gives null, and the walk with Enter
    // below would have no target.
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    const QStringList chaves = {"mesinformado", "calculo", "selecao", "diretoria"};
    const QStringList legendas = {"Mês e Ano", "Cálculo", "Seleção", "Diretoria"};
    for (int i = 0; i < chaves.size(); ++i) {
        QWidget* w = f.opcoes.widget(chaves[i]);
        ASSERT_TRUE(w) << chaves[i].toStdString();
        EXPECT_EQ(w->objectName(), chaves[i]);
        // Labels are found in the order they were added to the form, so the i-th must caption the
        // i-th option. Another label added ahead of them would shift the pairs.
        const auto* legenda = f.findChildren<QLabel*>().value(i);
        ASSERT_TRUE(legenda);
        EXPECT_EQ(legenda->text(), legendas[i]);
        EXPECT_EQ(legenda->buddy(), w);
    }
    EXPECT_EQ(f.opcoes.widget<QComboBox>("calculo")->count(), 7);
    EXPECT_EQ(f.opcoes.widget<QComboBox>("calculo")->currentIndex(), 0);
    EXPECT_EQ(f.opcoes.widget<QComboBox>("selecao")->currentText(), "TODOS");
    EXPECT_EQ(f.opcoes.widget<CampoMes>("mesinformado")->text(), "06/2025");

    // Enter walks the bar in the table's order.
    f.opcoes.widget("mesinformado")->setFocus();
    QApplication::processEvents();
    // Starts at 1 because field 0 already has the focus. Each key goes to whatever has the focus
    // at that moment, so one wrong step shows in the next ones as well.
    for (int i = 1; i < chaves.size(); ++i) {
        tecla(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.opcoes.widget(chaves[i])) << chaves[i].toStdString();
    }

    f.opcoes.widget<QComboBox>("calculo")->setCurrentIndex(3);
    // Position 0 leaves diretoria enabled, so the 0 chosen for it below is a choice and not the
    // value the rule forces.
    f.opcoes.widget<QComboBox>("selecao")->setCurrentIndex(0);
    f.opcoes.widget<QComboBox>("diretoria")->setCurrentIndex(0);
    tecla(f.opcoes.widget("diretoria"), Qt::Key_F4);
    // The keys are the object names, the lists their item index, the month the date it stands for.
    EXPECT_EQ(QString::fromUtf8(arquivo()), "[frelteste]\nmesinformado=01/06/2025\ncalculo=3\nselecao=0\ndiretoria=0\n");
}

TEST_F(OptionFormTest, ReopenedTheSavedChoicesShowAndWhatCannotBeShownTakesTheDefault) {
    {
        // The block destroys this form before the next one opens, so the choices can reach the
        // second form through the file alone.
        RelatorioDeTeste f(pasta);
        f.opcoes.widget<CampoMes>("mesinformado")->setDate(QDate(2024, 11, 1));
        f.opcoes.widget<QComboBox>("calculo")->setCurrentIndex(5);
        f.opcoes.widget<QComboBox>("selecao")->setCurrentIndex(0);
        // Each value saved here differs from its default, so finding it again proves it was read.
        f.opcoes.widget<QComboBox>("diretoria")->setCurrentIndex(0);
        ASSERT_TRUE(f.opcoes.save("TESTE", 1, pasta));
    }
    {
        RelatorioDeTeste f(pasta);
        const OptionValues v = f.opcoes.values();
        EXPECT_EQ(v.month("mesinformado"), QDate(2024, 11, 1));
        EXPECT_EQ(v.index("calculo"), 5);
        EXPECT_EQ(v.index("selecao"), 0);
        EXPECT_EQ(v.index("diretoria"), 0);
    }
    // Each unreadable value gives its own default, the others stay as saved.
    QFile ini(pasta + "TESTE.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // There is no month 31, x is no number and 9 is past the three items of selecao, so these
    // three fall back. diretoria=0 is valid and stays, though its default is 1. The lines end in
    // CR LF here, while save writes LF: both are read.
    ini.write("[frelteste]\r\nmesinformado=31/31/2024\r\ncalculo=x\r\nselecao=9\r\ndiretoria=0\r\n");
    ini.close();
    {
        RelatorioDeTeste f(pasta);
        const OptionValues v = f.opcoes.values();
        EXPECT_EQ(v.month("mesinformado"), QDate(2025, 6, 1));
        EXPECT_EQ(v.index("calculo"), 0);
        EXPECT_EQ(v.index("selecao"), 2);
        EXPECT_EQ(v.index("diretoria"), 0);
    }
    // With no file each option shows its default, diretoria now 1 where the damaged file still
    // gave 0.
    ASSERT_TRUE(QFile::remove(pasta + "TESTE.ini"));
    RelatorioDeTeste f(pasta);
    const OptionValues v = f.opcoes.values();
    EXPECT_EQ(v.month("mesinformado"), QDate(2025, 6, 1));
    EXPECT_EQ(v.index("calculo"), 0);
    EXPECT_EQ(v.index("selecao"), 2);
    EXPECT_EQ(v.index("diretoria"), 1);
}

TEST_F(OptionFormTest, AMonthThatIsNoMonthIsRefusedWithItsFieldAndNothingRuns) {
    RelatorioDeTeste f(pasta);
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    auto* mes = f.opcoes.widget<CampoMes>("mesinformado");
    mes->setFocus();
    // The field already shows 06/2025; selecting it makes the typed text replace it.
    mes->selectAll();
    QTest::keyClicks(mes, "13/2026");
    // The field takes an impossible month as typed; the refusal comes later, from the check before
    // the run.
    EXPECT_EQ(mes->text(), "13/2026");
    // Moves the focus away first, so that finding it on the month afterwards proves the refusal
    // brought it back.
    f.opcoes.widget("calculo")->setFocus();
    QApplication::processEvents();
    f.imprimir();
    EXPECT_EQ(f.impressoes, 0);
    // The message is the kind of error, then "em", then the caption, which here happens to repeat
    // the same words.
    EXPECT_EQ(mensagens.texts(), QStringList{"Mês e Ano Incorreto em Mês e Ano"});
    EXPECT_TRUE(mes->hasFocus());

    mensagens.clear();
    mes->selectAll();
    QTest::keyClicks(mes, "12/2026");
    f.imprimir();
    EXPECT_EQ(f.impressoes, 1);
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(f.impresso.month("mesinformado"), QDate(2026, 12, 1));
}

TEST_F(OptionFormTest, TheTablesRuleTurnsAnOptionOffAtItsValueWhenOff) {
    RelatorioDeTeste f(pasta);
    auto* diretoria = f.opcoes.widget<QComboBox>("diretoria");
    EXPECT_TRUE(diretoria->isEnabled());
    // The rule runs at the change itself, with no load or check in between. diretoria goes from
    // its default 1 to 0, its value when off.
    f.opcoes.widget<QComboBox>("selecao")->setCurrentIndex(1);
    EXPECT_FALSE(diretoria->isEnabled());
    EXPECT_EQ(diretoria->currentIndex(), 0);
    f.opcoes.widget<QComboBox>("selecao")->setCurrentIndex(0);
    EXPECT_TRUE(diretoria->isEnabled());
}

TEST_F(OptionFormTest, AWholeDateIsKeptAsTheFileWritesItAndWhatIsNoDateTakesTheDefault) {
    // Days and months may have one digit, day first: 5/7/2025 is 5 July. The option is given no
    // default, so text that is no date leaves the field empty, which reads as a null QDate.
    const struct {
        const char* noarquivo;
        QDate mostrada;
    } casos[] = {
        {"15/06/2025", QDate(2025, 6, 15)}, {"5/7/2025", QDate(2025, 7, 5)}, {"31/02/2025", QDate()},
        {"x", QDate()},                     {"", QDate()},
    };
    for (const auto& c : casos) {
        QFile ini(pasta + "TESTE.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[fdatas]\r\npagamento=") + c.noarquivo + "\r\n");
        ini.close();
        // The name must equal the section written above, or load would find nothing and the valid
        // dates would fail.
        ModalForm form("fdatas", "  DATAS");
        OptionForm opcoes(&form);
        opcoes.build(new QGridLayout(&form), {dateOption("pagamento", "Data de Pagamento")});
        opcoes.load("TESTE", pasta);
        EXPECT_EQ(opcoes.widget<CampoDataCompleta>("pagamento")->date(), c.mostrada) << c.noarquivo;
    }
    ModalForm form("fdatas", "  DATAS");
    OptionForm opcoes(&form);
    opcoes.build(new QGridLayout(&form), {dateOption("pagamento", "Data de Pagamento")});
    auto* data = opcoes.widget<CampoDataCompleta>("pagamento");
    data->setDate(QDate(2025, 12, 24));
    EXPECT_EQ(data->text(), "24/12/2025");
    EXPECT_EQ(opcoes.values().date("pagamento"), QDate(2025, 12, 24));
    ASSERT_TRUE(opcoes.save("TESTE", 1, pasta));
    EXPECT_EQ(QString::fromUtf8(arquivo()), "[fdatas]\npagamento=24/12/2025\n");
    // The impossible date stays in the field as text while date() is invalid. That lets the check
    // tell it from an empty field and refuse it under its key.
    data->setText("31/02/2025");
    EXPECT_FALSE(data->date().isValid());
    EXPECT_EQ(opcoes.check(), Refusals{Refusal({"Data Incorreta em Data de Pagamento", "pagamento"})});
}

TEST_F(OptionFormTest, BesideItsFieldEachCaptionStandsToTheLeftInTheTablesOrder) {
    ModalForm form("flado", "  AO LADO");
    OptionForm opcoes(&form);
    auto* grade = new QGridLayout(&form);
    const OptionFields campos = {monthOption("mes", "Mês e Ano"), listOption("nivel", "Nível", {"001"}),
                                 yesNoOption("bases", "Bases", 1)};
    opcoes.buildBeside(grade, campos, 2);
    // Two options go on a row and each takes two cells, caption then field. So option 1 starts at
    // column 2, option 2 opens row 1, and each field is one column right of its caption.
    const int posicoes[][2] = {{0, 0}, {0, 2}, {1, 0}};
    for (int i = 0; i < campos.size(); ++i) {
        const auto* legenda = qobject_cast<QLabel*>(grade->itemAtPosition(posicoes[i][0], posicoes[i][1])->widget());
        ASSERT_TRUE(legenda) << i;
        EXPECT_EQ(legenda->text(), campos[i].caption);
        EXPECT_EQ(legenda->buddy(), opcoes.widget(campos[i].key));
        EXPECT_EQ(grade->itemAtPosition(posicoes[i][0], posicoes[i][1] + 1)->widget(), opcoes.widget(campos[i].key));
    }
    EXPECT_EQ(opcoes.values().index("bases"), 1);

    auto* linhas = new QFormLayout;
    grade->addLayout(linhas, 2, 0);
    // A second build on the same OptionForm adds to the options it has. In a form layout the
    // caption is the row's own label.
    opcoes.buildBeside(linhas, {dateOption("pagamento", "Data de Pagamento")});
    const auto* legenda = qobject_cast<QLabel*>(linhas->labelForField(opcoes.widget("pagamento")));
    ASSERT_TRUE(legenda);
    EXPECT_EQ(legenda->text(), "Data de Pagamento");
    EXPECT_EQ(linhas->rowCount(), 1);
}

TEST(OptionValues, MonthsDatesAndNumbersThatDoNotParseAreRefusedNamingTheirOption) {
    const OptionFields campos = {monthOption("mes", "Mês"), dateOption("pagamento", "Data de Pagamento"),
                                 integerOption("copias", "Cópias", 2), amountOption("minimo", "Valor Mínimo")};
    // An empty date, number or amount is accepted, and so is a date holding just its slashes, but
    // a month must be given. 6/25 is refused too. The refusals come in the table's order.
    const struct {
        const char* mes;
        const char* data;
        const char* copias;
        const char* minimo;
        QStringList recusados;
    } casos[] = {
        {"06/2025", "05/07/2025", "2", "1.412,00", {}},
        {"13/2026", "05/07/2025", "2", "", {"mes"}},
        {"00/2026", "31/02/2025", "2", "0", {"mes", "pagamento"}},
        {"  /    ", "", "x", "1,2,3", {"mes", "copias", "minimo"}},
        {"6/25", "  /  /    ", "", "", {"mes"}},
    };
    for (const auto& c : casos) {
        OptionValues v;
        v.set("mes", c.mes);
        v.set("pagamento", c.data);
        v.set("copias", c.copias);
        v.set("minimo", c.minimo);
        QStringList recusados;
        for (const Refusal& r : checkOptions(campos, v))
            recusados << r.field;
        EXPECT_EQ(recusados, c.recusados) << c.mes << " " << c.data;
    }
    OptionValues v;
    v.set("mes", "06/2025");
    v.set("minimo", "1.412,50");
    // A month is held as its first day, so 06/2025 compares equal to 1 June 2025.
    EXPECT_EQ(v.month("mes"), QDate(2025, 6, 1));
    EXPECT_EQ(v.amount("minimo"), Money::parse(u"1412.50").value());
    // An unknown key gives -1, which is no list position and cannot be taken for a choice.
    EXPECT_EQ(v.index("nenhum"), -1);
}

} // namespace
