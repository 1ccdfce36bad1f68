// The paragraph and tab-stop dialogs: units of a typed and shown tab position, the sorted tab list, and
// the dialogs as the user drives them.
//
// A centimetre is 28,3464567 points. "5" in cm: 141,73 → 142 pt; 142 pt is 5,0094 cm, more than 0,005
// from a whole number and 0,094 from a tenth, so two decimals: "5,01 cm"; in inches 142/72 = 1,972 →
// "1,97 in". "3 in" is 216 pt, 216/28,3464567 = 7,62 cm. "2,5" cm: 70,87 → 71 pt, 71 pt is 2,5047 cm →
// "2,5 cm". "10 mm": 28,35 → 28 pt, 0,9878 cm → "0,99 cm". "36pt" is 1,27 cm.
#include "documents/editor/paragraph_dialogs.h"
#include "tests/support/scripted_messages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(PosicaoDeTabulacao, LidaEMostradaNasUnidades) {
    struct Caso {
        const char* digitado;
        int pontos;
        const char* emCm;
        const char* emPt;
    };
    const Caso casos[] = {
        {"5", 142, "5,01 cm", "142 pt"},     {"3 in", 216, "7,62 cm", "216 pt"}, {"2,5", 71, "2,5 cm", "71 pt"},
        {"1 in", 72, "2,54 cm", "72 pt"},    {"10 mm", 28, "0,99 cm", "28 pt"},  {"36pt", 36, "1,27 cm", "36 pt"},
        {"  2 CM ", 57, "2,01 cm", "57 pt"}, {"1 pi", 12, "0,42 cm", "12 pt"},
    };
    for (const Caso& c : casos) {
        const int pontos = lerPosicaoTab(QString::fromUtf8(c.digitado), unidadeCentimetros);
        EXPECT_EQ(pontos, c.pontos) << c.digitado;
        EXPECT_EQ(textoPosicaoTab(pontos, unidadeCentimetros), QString::fromUtf8(c.emCm)) << c.digitado;
        EXPECT_EQ(textoPosicaoTab(pontos, unidadePontos), QString::fromUtf8(c.emPt)) << c.digitado;
    }
    EXPECT_EQ(textoPosicaoTab(142, 0), "1,97 in");
    EXPECT_EQ(textoPosicaoTab(36, 0), "0,5 in");
    EXPECT_EQ(lerPosicaoTab("7", unidadePontos), 7); // no unit of its own: the current one
}

// A half point goes to the even point: 0,5 pt → 0, 1,5 pt → 2.
TEST(PosicaoDeTabulacao, MeioPontoVaiAoPar) {
    EXPECT_EQ(lerPosicaoTab("0,5", unidadePontos), 0);
    EXPECT_EQ(lerPosicaoTab("1,5", unidadePontos), 2);
    EXPECT_EQ(lerPosicaoTab("2,5pt", unidadeCentimetros), 2);
}

TEST(PosicaoDeTabulacao, TextoQueNaoENumeroERecusado) {
    for (const char* texto : {"abc", "2.5", "", "  ", "cm", "1,2,3", "5 km"})
        EXPECT_THROW(lerPosicaoTab(QString::fromUtf8(texto), unidadeCentimetros), TabStopError) << texto;
    EXPECT_THROW(pontosPorUnidade(5), std::invalid_argument);
}

TEST(ListaDeTabulacoes, OrdenadaSemPosicaoRepetida) {
    TabList lista;
    bool acrescentou = false;
    EXPECT_EQ(lista.set(100, 0, 0, &acrescentou), 0);
    EXPECT_TRUE(acrescentou);
    EXPECT_EQ(lista.set(50, 1, 1), 0);
    EXPECT_EQ(lista.set(200, 2, 0), 2);
    EXPECT_EQ(lista.set(100, 3, 2, &acrescentou), 1); // the position exists: new alignment and leader
    EXPECT_FALSE(acrescentou);
    ASSERT_EQ(lista.count(), 3);
    EXPECT_EQ(lista.at(1), (TTabObj{100, 3, 2}));
    bool achou = true;
    EXPECT_EQ(lista.find(150, &achou), 2);
    EXPECT_FALSE(achou);
    EXPECT_EQ(lista.clear(2), 1); // the last of three: the new last
    EXPECT_EQ(lista.clear(0), 0);
    EXPECT_EQ(lista.clear(0), -1); // the only one: nothing left to select
}

namespace {
void digitarEDefinir(TTabsForm& f, const QString& texto) {
    f.edtTabStopPosition->setText(texto);
    QTest::keyClick(f.edtTabStopPosition, Qt::Key_Return);
}
} // namespace

TEST(DialogoDeTabulacoes, DefinirMudarUnidadeELimpar) {
    ScriptedMessages mensagens;
    TTabsForm f;
    ParagraphAttributes p;
    f.carregar(p);
    EXPECT_TRUE(f.edtTabStopPosition->text().isEmpty());
    EXPECT_FALSE(f.botaoDefinir->isEnabled());
    EXPECT_TRUE(f.FLeaderObjs[0]->isChecked());
    EXPECT_TRUE(f.FAlignmentObjs[0]->isChecked());
    EXPECT_EQ(f.unidades->currentText(), "Centimeters");
    EXPECT_EQ(f.unidades->itemText(0), "Centimeters"); // the list is sorted by name
    EXPECT_EQ(f.unidades->itemText(4), "Points");

    digitarEDefinir(f, "5");
    digitarEDefinir(f, "3 in");
    EXPECT_EQ(f.linhas(), (QStringList{"5,01 cm", "7,62 cm"}));
    EXPECT_EQ(f.linhaAtual(), 1);
    EXPECT_EQ(f.edtTabStopPosition->text(), "7,62 cm");

    // The same position again with "&Right" and dots: that tab changes, no new row.
    f.FAlignmentObjs[2]->setChecked(true);
    f.FLeaderObjs[1]->setChecked(true);
    digitarEDefinir(f, "5");
    EXPECT_EQ(f.linhas().size(), 2);
    EXPECT_EQ(f.FTabs().at(0), (TTabObj{142, 2, 1}));
    EXPECT_EQ(f.linhaAtual(), 0);

    mensagens.answerButton(QMessageBox::Ok);
    digitarEDefinir(f, "abc");
    EXPECT_EQ(mensagens.texts(), QStringList{"This is not a valid tab stop."});
    EXPECT_EQ(f.linhas().size(), 2);

    f.mudarUnidade(unidadePontos);
    EXPECT_EQ(f.linhas(), (QStringList{"142 pt", "216 pt"}));
    EXPECT_EQ(f.edtTabStopPosition->text(), "142 pt");
    f.mudarUnidade(0);
    EXPECT_EQ(f.linhas().front(), "1,97 in");

    digitarEDefinir(f, "4 in");
    ASSERT_EQ(f.linhas().size(), 3);
    f.selecionar(2);
    f.limpar();
    EXPECT_EQ(f.linhaAtual(), 1);
    EXPECT_EQ(f.edtTabStopPosition->text(), "3 in");
    QTest::keyClick(f.edtTabStopPosition, Qt::Key_Up);
    EXPECT_EQ(f.linhaAtual(), 0);
    QTest::keyClick(f.edtTabStopPosition, Qt::Key_Up);
    EXPECT_EQ(f.linhaAtual(), 0);
    f.limparTodos();
    EXPECT_TRUE(f.linhas().isEmpty());
    EXPECT_EQ(f.linhaAtual(), -1);
    EXPECT_TRUE(f.edtTabStopPosition->text().isEmpty());
}

TEST(DialogoDeTabulacoes, BarraDesabilitaAsGuiasEEspessaNaoMudaOsBotoes) {
    TTabsForm f;
    ParagraphAttributes p;
    p.tabs = {{100, 0, 1}, {200, 1, 4}};
    f.carregar(p);
    EXPECT_TRUE(f.FLeaderObjs[1]->isChecked());
    f.selecionar(1); // the thick line has no button: the leader buttons stay as they were
    EXPECT_TRUE(f.FLeaderObjs[1]->isChecked());
    EXPECT_TRUE(f.FAlignmentObjs[1]->isChecked());
    f.definir(); // "&Set" on it gives it the checked leader
    EXPECT_EQ(f.FTabs().at(1), (TTabObj{200, 1, 1}));

    f.FAlignmentObjs[4]->click();
    for (QRadioButton* b : f.FLeaderObjs)
        if (b) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    f.FAlignmentObjs[0]->click();
    EXPECT_TRUE(f.FLeaderObjs[0]->isEnabled());
}

// The function writes the paragraph only on OK.
TEST(DialogoDeTabulacoes, SoOkGravaOParagrafo) {
    ParagraphAttributes p;
    p.tabs = {{72, 0, 0}};
    auto responder = [](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* f = qobject_cast<TTabsForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->edtTabStopPosition->setText("5");
            f->definir();
            ok ? f->accept() : f->reject();
        });
    };
    responder(false);
    EXPECT_FALSE(editarTabulacoes(p));
    EXPECT_EQ(p.tabs.size(), 1);
    responder(true);
    EXPECT_TRUE(editarTabulacoes(p));
    EXPECT_EQ(p.tabs, (QList<TTabObj>{{72, 0, 0}, {142, 0, 0}}));
}

TEST(DialogoDeParagrafo, CarregaEConfirma) {
    TParagraphFormatForm f;
    ParagraphAttributes p;
    p.leftIndent = 18;
    p.firstIndent = -9;
    p.alignment = 3; // justified: its own item, and it stays justified
    p.lineSpacing = 10;
    p.lineSpacingRule = 3;
    f.carregar(p);
    EXPECT_EQ(f.alinhamento->checkedButton()->text(), "Justify");
    EXPECT_EQ(f.primeiraLinha->value(), -9);
    EXPECT_EQ(f.entrelinha->singleStep(), 5);
    ParagraphAttributes escrito = p;
    f.entrelinha->setValue(0);
    f.confirmar(escrito);
    EXPECT_EQ(escrito.alignment, 3);
    EXPECT_EQ(escrito.leftIndent, 18);
    EXPECT_EQ(escrito.lineSpacingRule, 0); // 0 is single
    f.entrelinha->setValue(5);
    f.alinhamento->button(2)->setChecked(true);
    f.confirmar(escrito);
    EXPECT_EQ(escrito.lineSpacingRule, 3); // 5 is "at least" 5
    EXPECT_EQ(escrito.lineSpacing, 5);
    EXPECT_EQ(escrito.alignment, 2);
}

TEST(DialogoDeParagrafo, CancelarNaoMuda) {
    ParagraphAttributes p;
    p.rightIndent = 7;
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TParagraphFormatForm*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->direita->setValue(40);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(editarParagrafo(p));
    EXPECT_EQ(p.rightIndent, 7);
}
