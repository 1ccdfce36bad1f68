#include "frame/core/colors.h"
#include "frame/core/current_values.h"
#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "frame/fields/typed_fields.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class FormularioDeTeste;
FormularioDeTeste* fteste = nullptr;

// A small form of two tabs: a "grid" (the home field) and two fields on the first, one on the second.
class FormularioDeTeste : public ModalForm {
public:
    explicit FormularioDeTeste(Connection& c) : ModalForm("fteste", "   CADASTRO DE TESTE"), dados(c) {
        setGlobal(fteste);
        auto* abas = new QTabWidget(this);
        auto* p1 = new QWidget;
        auto* g1 = new QGridLayout(p1);
        grade = new TCampos(p1);
        grade->setObjectName("grade");
        g1->addWidget(grade, 0, 0);
        kit.build(g1, {textField("nome", "Nome", 20), amountField("valor", "Valor")});
        auto* p2 = new QWidget;
        auto* g2 = new QGridLayout(p2);
        kit.build(g2, {listField("tipo", "Tipo", {"A", "B"})});
        abas->addTab(p1, "Um");
        abas->addTab(p2, "Dois");
        (new QVBoxLayout(this))->addWidget(abas);
        setHome(grade);
        setSave([this] { ++gravacoes; });
        closeOnDone(dados);
    }
    void primeiraExibicao() override { ++exibicoes; }

    Dataset dados;
    RecordForm kit;
    TCampos* grade = nullptr;
    int gravacoes = 0;
    int exibicoes = 0;
};

struct ModalFormTest : ::testing::Test {
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages msgs;
    void SetUp() override {
        dm = &tdm;
        dm->zco.open(db.settings());
        limparValoresAtuais();
        atual().titulosistema = "REMVARA";
    }
    void TearDown() override { dm = nullptr; }
};

void tecla(QWidget* alvo, Qt::Key k) {
    QTest::keyClick(alvo, k);
    QApplication::processEvents();
}

TEST_F(ModalFormTest, CaptionColourShowOnceAndTheGlobalPointer) {
    {
        FormularioDeTeste f(dm->zco);
        EXPECT_EQ(fteste, &f);
        EXPECT_EQ(f.windowTitle(), "   CADASTRO DE TESTE");
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.palette().color(QPalette::Window), colorFromBgr(corFormulario));
        f.hide();
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.exibicoes, 1);
    }
    EXPECT_EQ(fteste, nullptr);
}

TEST_F(ModalFormTest, EscGoesBackToTheHomeFieldThenCloses) {
    FormularioDeTeste f(dm->zco);
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    QWidget* nome = f.kit.widget("nome");
    nome->setFocus();
    QApplication::processEvents();
    tecla(nome, Qt::Key_Escape);
    EXPECT_TRUE(f.grade->hasFocus());
    EXPECT_TRUE(f.isVisible());
    tecla(f.grade, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(ModalFormTest, F4SavesFromAValueListAndEnterMovesOn) {
    FormularioDeTeste f(dm->zco);
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    f.grade->setFocus();
    QApplication::processEvents();
    tecla(f.grade, Qt::Key_Return);
    EXPECT_TRUE(f.kit.widget("nome")->hasFocus());
    f.focar("tipo");
    QApplication::processEvents();
    tecla(f.kit.widget("tipo"), Qt::Key_F4);
    EXPECT_EQ(f.gravacoes, 1);
}

TEST_F(ModalFormTest, DatasetsCloseWithTheForm) {
    FormularioDeTeste f(dm->zco);
    f.dados.setSql("select 1 as a from rdb$database");
    f.dados.open();
    f.show();
    f.done(QDialog::Accepted);
    EXPECT_FALSE(f.dados.isOpen());
}

// A form others derive from, which closes its list as it goes (as the registry lists do), and a form
// derived from it whose slots read its own members: a field's exit check, a grid's current row.
class BaseComLista : public ModalForm {
public:
    explicit BaseComLista(Connection& c) : ModalForm("fbase", "   BASE"), lista(c) {}
    ~BaseComLista() override { fecharaosair(lista); }
    Dataset lista;
};

class DerivadoComMembros : public BaseComLista {
public:
    DerivadoComMembros(Connection& c, QStringList& tardios) : BaseComLista(c), tardios_(tardios) {
        campo = new QLineEdit(this);
        outro = new QLineEdit(this);
        auto* l = new QVBoxLayout(this);
        l->addWidget(campo);
        l->addWidget(outro);
        connect(campo, &QLineEdit::editingFinished, this, [this] { tocar("editingFinished"); });
        connect(&lista, &Dataset::currentRowChanged, this, [this] { tocar("currentRowChanged"); });
        campo->installEventFilter(this);
    }
    ~DerivadoComMembros() override { vivo_ = false; }
    QLineEdit* campo = nullptr;
    QLineEdit* outro = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) tocar("FocusOut");
        return BaseComLista::eventFilter(o, e);
    }

private:
    void tocar(const QString& oque) {
        if (!vivo_) tardios_ << oque;
    }
    QStringList& tardios_;
    bool vivo_ = true;
};

// Once the derived form's destructor has run, nothing the form's lists and widgets tell on their way
// out (the list closed by the base, the dialog hiding, the focus leaving a field) reaches its slots.
TEST_F(ModalFormTest, ADerivedFormsSlotsAreNotCalledOnceItIsGone) {
    QStringList tardios;
    {
        DerivadoComMembros f(dm->zco, tardios);
        f.lista.setSql("select 1 as a from rdb$database");
        f.lista.open();
        f.show();
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        f.campo->setFocus();
        QTest::keyClicks(f.campo, "ALTERADO");
        QApplication::processEvents();
        ASSERT_TRUE(f.campo->hasFocus());
    }
    EXPECT_EQ(tardios, QStringList());
}

// Each refusal is shown with the program's title and its field, on whichever tab, takes the focus.
TEST_F(ModalFormTest, RefusalsAreShownAndFocusTheirField) {
    FormularioDeTeste f(dm->zco);
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    EXPECT_TRUE(f.mostrarrecusas({}));
    EXPECT_FALSE(f.mostrarrecusas({{"Informe o Nome", "nome"}, {"Tipo Incorreto", "tipo"}}));
    EXPECT_EQ(msgs.texts(), (QStringList{"Informe o Nome", "Tipo Incorreto"}));
    EXPECT_EQ(msgs.shown()[0].title, "REMVARA");
    EXPECT_TRUE(f.kit.widget("tipo")->hasFocus());
}

// Before a write, text that is no amount is refused with the field's caption, never read as 0; a field
// closed to typing is not asked.
TEST_F(ModalFormTest, AnAmountThatIsNoAmountIsRefusedWithItsCaptionBeforeAWrite) {
    FormularioDeTeste f(dm->zco);
    auto* fechado = new CampoValor(&f);
    fechado->setText("9.9");
    fechado->setEnabled(false);
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    auto* valor = f.kit.widget<CampoValor>("valor");
    ASSERT_NE(valor, nullptr);
    struct Caso {
        QString texto;
        std::optional<Money> lido;
    } casos[] = {
        {"1.500", Money::fromInt(1500)},     {"1.500,50", Money::fromCents(150050)},
        {"1500,5", Money::fromCents(150050)}, {"", Money()},
        {"1.5", std::nullopt},                {"1.50.000", std::nullopt},
        {"1,2,3", std::nullopt},              {"12.5000", std::nullopt},
    };
    for (const Caso& c : casos) {
        msgs.clear();
        valor->setText(c.texto);
        f.grade->setFocus();
        EXPECT_EQ(valor->valorDigitado(), c.lido) << c.texto.toStdString();
        EXPECT_EQ(f.conferirvalores(), c.lido.has_value()) << c.texto.toStdString();
        if (c.lido) {
            EXPECT_TRUE(msgs.texts().isEmpty()) << c.texto.toStdString();
        } else {
            EXPECT_EQ(msgs.texts(), QStringList{"Valor Incorreto em Valor"}) << c.texto.toStdString();
            EXPECT_TRUE(valor->hasFocus()) << c.texto.toStdString();
            EXPECT_EQ(valor->text(), c.texto) << "what was typed stays to be mended";
        }
    }
}

// A plain field made to take the keys of an amount is asked as well; one taking other text is not.
TEST_F(ModalFormTest, AFieldTakingAmountKeysIsAskedBeforeAWrite) {
    FormularioDeTeste f(dm->zco);
    f.kit.widget<CampoValor>("valor")->setText("10,00");
    auto* caixa = new QWidget(&f);
    auto* grade = new QGridLayout(caixa);
    f.layout()->addWidget(caixa);
    auto* percentual = new TCampos(&f);
    aceitarvalor(percentual);
    auto* texto = new TCampos(&f);
    texto->setText("1.5");
    colocarcomlegenda(grade, 0, 0, "% Aumento", percentual);
    colocarcomlegenda(grade, 0, 1, "Texto", texto);
    f.show();
    for (const QString& digitado : {QString("12,5"), QString("1.250,5"), QString()}) {
        percentual->setText(digitado);
        EXPECT_TRUE(f.conferirvalores()) << digitado.toStdString();
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
    percentual->setText("1.5");
    EXPECT_FALSE(f.conferirvalores());
    EXPECT_EQ(msgs.texts(), QStringList{"Valor Incorreto em % Aumento"});
}

// The kit builds each kind's widget with its caption above it, shows a row and reads it back.
TEST_F(ModalFormTest, TheKitBuildsShowsAndReadsTheFields) {
    FormularioDeTeste f(dm->zco);
    auto* nome = f.kit.widget<TCampos>("nome");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->maxLength(), 20);
    ASSERT_NE(f.kit.widget<QComboBox>("tipo"), nullptr);
    EXPECT_EQ(f.kit.widget<QComboBox>("tipo")->count(), 2);
    for (const char* c : {"nome", "valor", "tipo"}) {
        const QLabel* legenda = nullptr;
        for (const QLabel* l : f.findChildren<QLabel*>())
            if (l->buddy() == f.kit.widget(c)) legenda = l;
        EXPECT_NE(legenda, nullptr) << c;
    }
    Dataset linha(dm->zco);
    linha.setSql(
        "select 'ALFA' as nome, cast(1234.5 as numeric(18,4)) as valor, 1 as tipo from rdb$database");
    linha.open();
    f.kit.load(linha);
    EXPECT_EQ(f.kit.text("valor"), "1.234,50");
    EXPECT_EQ(f.kit.text("tipo"), "1");
    f.kit.setText("valor", "12a,50");
    const RecordValues v = f.kit.values(f.kit.fields());
    EXPECT_EQ(v.text("nome"), "ALFA");
    EXPECT_EQ(messagesOf(checkTyped(f.kit.fields(), v)), QStringList{"Valor Incorreto em Valor"});
}

// A long text the kit shows in a field shows from its start; the field being typed in keeps its cursor.
TEST_F(ModalFormTest, TheKitShowsALongTextFromItsStart) {
    FormularioDeTeste f(dm->zco);
    f.show();
    auto* nome = f.kit.widget<TCampos>("nome");
    nome->setFixedWidth(40);
    f.kit.setText("nome", "ACIDENTE DOENCA NAO RELACIONADA");
    EXPECT_EQ(nome->cursorPosition(), 0);
    QApplication::setActiveWindow(&f);
    nome->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(nome->hasFocus());
    f.kit.setText("nome", "BETA GAMA");
    EXPECT_EQ(nome->cursorPosition(), 9);
}

// A write failing in its second statement writes nothing and shows the error window.
TEST_F(ModalFormTest, AFailedWriteRollsBackAndShowsTheErrorWindow) {
    db.exec("create table t (a integer not null)");
    FormularioDeTeste f(dm->zco);
    const bool gravou = gravarnobanco(dm->zco, "uteste", &f, [] {
        Dataset q(dm->zco);
        q.setSql("insert into t values (1)");
        q.exec();
        q.setSql("insert into t values (null)");
        q.exec();
    });
    EXPECT_FALSE(gravou);
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(db.scalar("select count(*) from t"), "0");
    ASSERT_EQ(msgs.shown().size(), 1);
    EXPECT_EQ(msgs.shown()[0].kind, "error");
    EXPECT_EQ(msgs.shown()[0].title, "uteste");
}

// A read that fails shows the error window of the form's unit, gives false and leaves no read open; one
// that succeeds ends its read too.
TEST_F(ModalFormTest, AFailedReadShowsTheErrorWindowAndEndsTheRead) {
    FormularioDeTeste f(dm->zco);
    QString lido;
    EXPECT_TRUE(lernobanco(dm->zco, "uteste", &f, [&] {
        Dataset q(dm->zco);
        q.setSql("select count(*) as n from rdb$database");
        q.open();
        lido = q.field("n").asString();
    }));
    EXPECT_EQ(lido, "1");
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_TRUE(msgs.shown().isEmpty());
    EXPECT_FALSE(lernobanco(dm->zco, "uteste", &f, [&] {
        Dataset q(dm->zco);
        q.setSql("select * from tabela_que_nao_existe");
        q.open();
    }));
    EXPECT_FALSE(dm->zco.inTransaction());
    ASSERT_EQ(msgs.shown().size(), 1);
    EXPECT_EQ(msgs.shown()[0].kind, "error");
    EXPECT_EQ(msgs.shown()[0].title, "uteste");
}

// A date field takes [F2] for its calendar; a box and a password field read and show as the kit's
// other fields; an amount field is the program's amount field, empty on a new row.
TEST_F(ModalFormTest, TheKitsDateBoxAndPasswordFields) {
    QWidget w;
    auto* g = new QGridLayout(&w);
    RecordForm kit;
    kit.build(g, {dateField("inicio", "Início"), checkField("ativo", "Ativo"),
                  passwordField("senha", "Senha", 6), amountField("sal", "Salário"),
                  dateField("fim", "Fim").locked().notStored()});
    auto* inicio = kit.widget<CampoData>("inicio");
    ASSERT_NE(inicio, nullptr);
    auto* ativo = kit.widget<QCheckBox>("ativo");
    ASSERT_NE(ativo, nullptr);
    EXPECT_EQ(ativo->text(), "Ativo");
    auto* senha = kit.widget<TCampos>("senha");
    ASSERT_NE(senha, nullptr);
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(senha->maxLength(), 6);
    auto* sal = kit.widget<CampoValor>("sal");
    ASSERT_NE(sal, nullptr);
    EXPECT_EQ(kit.text("sal"), "");
    EXPECT_EQ(kit.text("inicio"), "");
    EXPECT_EQ(kit.text("ativo"), "0");

    w.show();
    inicio->setFocus();
    QString titulo;
    {
        ModalDriver escolher([&](QWidget* d) {
            titulo = d->windowTitle();
            auto* calendario = d->findChild<QCalendarWidget*>();
            ASSERT_NE(calendario, nullptr);
            calendario->setSelectedDate(QDate(2024, 3, 15));
            static_cast<QDialog*>(d)->accept();
        });
        tecla(inicio, Qt::Key_F2);
    }
    EXPECT_EQ(titulo, "Selecione a Data");
    EXPECT_EQ(kit.text("inicio"), "15/03/2024");
    // A date only shown opens no calendar.
    {
        ModalDriver nada([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
        tecla(kit.widget("fim"), Qt::Key_F2);
        EXPECT_FALSE(nada.acted());
    }

    Dataset linha(dm->zco);
    linha.setSql("select cast('2020-02-01' as date) as inicio, 1 as ativo, cast(12.5 as numeric(18,4)) as sal "
                 "from rdb$database");
    linha.open();
    kit.load(linha);
    EXPECT_EQ(kit.text("inicio"), "01/02/2020");
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_EQ(kit.text("sal"), "12,50");
    EXPECT_EQ(sal->valor(), Money::fromCents(1250));
    ativo->setChecked(false);
    kit.setText("senha", " Ab1 ");
    // An amount typed with more decimals than the field shows reads as the value shown, rounded half
    // up; text that is no amount stays for the check to refuse.
    for (auto [digitado, lido] : {std::pair{"1.412,555", "1.412,56"}, {"1.412,554", "1.412,55"},
                                  {"-0,005", "-0,01"}, {"7", "7,00"}, {"12a,50", "12a,50"}}) {
        kit.setText("sal", digitado);
        EXPECT_EQ(kit.values(kit.fields()).raw("sal"), lido) << digitado;
    }
    kit.setText("sal", "12,5");
    const RecordValues v = kit.values(kit.fields());
    EXPECT_EQ(v.raw("ativo"), "0");
    EXPECT_EQ(v.raw("senha"), " Ab1 ");
    EXPECT_EQ(changedFields(kit.fields(), kit.loaded(), v).size(), 1); // the box; the password is not stored
}

// A text holding a registration number is the program's registration field: a number that is no CNPJ
// keeps the focus with its message, and the kit reads and binds what was typed like any other text.
TEST_F(ModalFormTest, TheKitsRegistrationField) {
    QWidget w;
    auto* g = new QGridLayout(&w);
    RecordForm kit;
    kit.build(g, {textField("cnpj", "Cnpj", 14).registrationOf("CGC"), textField("nome", "Nome", 20)});
    auto* cnpj = kit.widget<TCgcCpf>("cnpj");
    ASSERT_NE(cnpj, nullptr);
    EXPECT_EQ(cnpj->maxLength(), 14);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    cnpj->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(cnpj, "11222333000182");
    QTest::keyClick(cnpj, Qt::Key_Tab);
    EXPECT_EQ(msgs.texts(), QStringList{"Cnpj Inválido"});
    EXPECT_TRUE(cnpj->hasFocus());
    msgs.clear();
    QTest::keyClick(cnpj, Qt::Key_Backspace);
    QTest::keyClick(cnpj, '1');
    QTest::keyClick(cnpj, Qt::Key_Tab);
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_TRUE(kit.widget("nome")->hasFocus());
    EXPECT_EQ(kit.values(kit.fields()).text("cnpj"), "11222333000181");
}

} // namespace
