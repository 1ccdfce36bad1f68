#include "calc/termination/complementary_termination_form.h"
#include "calc/termination/termination_calculation_form.h"
#include "calc/termination/termination_workbench.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/calc/calc_fixture.h"
#include "tests/calc/engine/engine_fixture.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

// The value lists of the two termination forms are termination data, not report options: each is read
// from a column of the worker's row (the index stored is the item chosen) and written back there by the
// calculation, never to the user's option file. Their items, captions and defaults stay as the stored
// indexes mean them: an item moved or renamed would turn every stored termination into another one.
namespace {

struct Lista {
    const char* nome;
    const char* legenda;
    QStringList itens;
    const char* coluna; // of fun; empty: none
    int guardado;       // the value put in the column
    int inicial;        // on a form not yet shown
};

// The caption of a field: the label naming it as its buddy, else the one above it in its grid.
QString legendade(QWidget* form, QWidget* campo) {
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy() == campo) return l->text();
    for (QGridLayout* g : form->findChildren<QGridLayout*>()) {
        const int i = g->indexOf(campo);
        if (i < 0) continue;
        int linha, coluna, a, b;
        g->getItemPosition(i, &linha, &coluna, &a, &b);
        if (QLayoutItem* acima = linha > 0 ? g->itemAtPosition(linha - 1, coluna) : nullptr)
            if (auto* l = qobject_cast<QLabel*>(acima->widget())) return l->text();
    }
    return {};
}

QStringList itensde(const TQzComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

const QStringList naosim = {"Não", "Sim"};

const Lista listasdocalculo[] = {
    {"rescau", "Motivo do Desligamento Para Cálculo",
     {"Dispensado POR JUSTA CAUSA", "Dispensado SEM JUSTA CAUSA", "Pedido de Demissão POR JUSTA CAUSA",
      "Pedido de Demissão SEM JUSTA CAUSA", "Aposentadoria", "Falecimento", "Vencimento de Contrato POR DISPENSA",
      "Vencimento de Contrato POR PEDIDO", "Extinção Antecipada POR DISPENSA", "Extinção Antecipada POR PEDIDO",
      "Culpa Reciproca ou Força Maior", "Suspensão Trab. Avulso Mais + 90 Dias"},
     "rescau", 3, 0},
    {"res009", "Artigo 9º", naosim, "res009", 1, 0},
    {"res479", "Art. 479", naosim, "res479", 1, 0},
    {"multafgts", "Acôrdo de Demissão",
     {"Normal (100% do Aviso Prévio e 40% de Multa Sobre o Fgts)",
      "Acôrdo de Demissão (50% do Aviso Prévio e 20% de Multa Sobre o Fgts)"},
     "multafgts", 1, 0},
    {"restav", "Tipo de Aviso Prévio ESocial",
     {"Aviso prévio trabalhado dado pelo empregador ao empregado, que optou pela redução de duas horas diárias",
      "Aviso prévio trabalhado dado pelo empregador ao empregado, que optou pela redução de dias corridos",
      "Aviso prévio dado pelo empregado, não dispensado de seu cumprimento, sob pena de desconto dos salários "
      "correspondentes",
      "Aviso prévio trabalhado dado pelo empregador rural ao empregado, com redução de um dia por semana",
      "Aviso prévio trabalhado decorrente de acordo entre empregado e empregador (art. 484-A da CLT)"},
     "restav", 2, 0},
    {"indcumprparc", "Cumprimento do Aviso Prévio",
     {"Cumprimento Total", "Parcial (Obtenção de Novo Emprego pelo empregado)", "Parcial (Por Iniciativa do Empregador)",
      "Outras Hipóteses de Cumprimento Parcial do Aviso Prévio", "Aviso Prévio Indenizado ou Não Exigível"},
     "indcumprparc", 1, 4},
    {"resfma", "Adicionar Fgts do Mês Anterior  Na  GRRF", {"Não Adicionar", "Adicionar"}, "resfma", 1, 0},
    {"resthq", "Impressão do Termo", {"Não Imprimir", "Imprimir Quitação", "Imprimir Homologação"}, "resthq", 2, 0},
    {"rescaf", "Cód. Afastam. Fgts", {"Homolognet", "Código Antigo"}, "rescfr", 1, 0},
    {"resfpa", "% Pensão (Campo 28)", naosim, "resfpa", 1, 0},
    {"resspa", "% Pensão (Campo 29)", naosim, "resspa", 1, 0},
    {"funtct", "Tipo de Contrato", {"Prazo Indeterminado", "Prazo Determinado com Cláusula", "Prazo Determinado Sem Cláusula"},
     "funtct", 1, 0},
};

class TerminationLists : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        atual().tipodecalculo = 4;
        cadastrar(trabalhador(1, "ANA"), 1);
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-01-01', '2024-12-31')");
    }
    void TearDown() override {
        rescisaosimulada = true;
        CalcTest::TearDown();
    }
};

// Each list of the calculation form keeps its caption, items and default, and an official form shows
// the index stored in its column of the worker's row.
TEST_F(TerminationLists, EachListOfTheCalculationFormIsReadFromItsColumn) {
    {
        Tfcalcres novo;
        for (const Lista& l : listasdocalculo) {
            auto* c = novo.findChild<TQzComboBox*>(l.nome);
            ASSERT_TRUE(c) << l.nome;
            EXPECT_EQ(itensde(c).join(" | "), l.itens.join(" | ")) << l.nome;
            EXPECT_EQ(c->currentIndex(), l.inicial) << l.nome;
            EXPECT_EQ(legendade(&novo, c), l.legenda) << l.nome;
        }
    }
    QStringList colunas;
    for (const Lista& l : listasdocalculo)
        colunas << QString("%1=%2").arg(l.coluna).arg(l.guardado);
    db.exec("update fun set funcon=83, " + colunas.join(", ") + " where funcod=1");
    Tfselres bancada;
    bancada.show();
    ASSERT_TRUE(posicionar(1));
    rescisaosimulada = false;
    Tfcalcres form;
    form.show();
    for (const Lista& l : listasdocalculo)
        EXPECT_EQ(form.findChild<TQzComboBox*>(l.nome)->currentIndex(), l.guardado) << l.nome;
    form.hide();
}

// A simulation starts from the proposed cause (without just cause) with articles 9 and 479 paid, a
// contract of no fixed term and the notice fulfilled; the other lists keep their first item, whatever
// the worker's row holds.
TEST_F(TerminationLists, ASimulationProposesItsOwnChoices) {
    QStringList colunas;
    for (const Lista& l : listasdocalculo)
        colunas << QString("%1=%2").arg(l.coluna).arg(l.guardado);
    db.exec("update fun set " + colunas.join(", ") + " where funcod=1");
    Tfselres bancada;
    bancada.show();
    ASSERT_TRUE(posicionar(1));
    rescisaosimulada = true;
    Tfcalcres form;
    form.show();
    const QHash<QString, int> propostos = {{"rescau", 1}, {"res009", 1}, {"res479", 1}, {"funtct", 0},
                                           {"indcumprparc", 0}};
    for (const Lista& l : listasdocalculo) {
        if (QString(l.nome) == "resthq") continue; // proposed by the admission (TerminationForms)
        EXPECT_EQ(form.findChild<TQzComboBox*>(l.nome)->currentIndex(), propostos.value(l.nome, 0)) << l.nome;
    }
    form.hide();
}

const Lista listasdocomplemento[] = {
    {"codigofgts", "Cód. Afastamento Fgts", {"HOMOLOGNET", "CÓD. ANTIGO"}, "rescfr", 1, 0},
    {"causarescisao", "Causa do Desligamento",
     {"DISPENSADO (POR JUSTA CAUSA)", "DISPENSADO (SEM JUSTA CAUSA)", "PEDIDO DE DISPENSA (POR JUSTA CAUSA)",
      "PEDIDO DE DISPENSA (SEM JUSTA CAUSA)", "APOSENTADORIA", "FALECIMENTO", "VENCIMENTO DE CONTRATO",
      "VENCIMENTO DE CONTRATO (POR PEDIDO)", "EXTINÇÃO ANTECIPADA          (POR DISPENSA)",
      "EXTINÇÃO ANTECIPADA          (POR PEDIDO)", "CULPA RECIPROCA OU FORÇA MAIOR"},
     "rescau", 3, 0},
    {"vresc21", "Modificar o Campo 21", {"NÃO", "SIM"}, "resc21", 1, 0},
    {"quitacao", "Termo de Quitação / Homologação", {"NÃO IMPRIMIR", "IMPRIMIR QUITAÇÃO", "IMPRIMIR HOMOLOGAÇÃO"},
     "resthq", 2, 0},
    {"resrcc", "Dissídio\nColetivo", {"NÃO ", "SIM"}, "resrcc", 1, 0},
    // Hidden: handed to the calculation and to the termination form's layout.
    {"pagarartigonono", "", {"NÃO", "SIM"}, "res009", 1, 0},
    {"pagarartigo479", "", {"NÃO", "SIM"}, "res479", 1, 0},
    {"campo56", "", {"IMPRIMIR ", "NÃO IMPRIMIR"}, "", 0, 0},
};

// The complementary termination, on the worker of the run's tests: dismissed without just cause on
// 20 May 2025 on 3,000.00; June 2025 is the competence.
class ComplementaryTerminationLists : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        atual().tipodecalculo = 7;
        atual().titulosistema = "REMVARA";
        monthlyEmployee(db, 1, "3000", "2020-03-10", {"2025-05-01"});
        db.exec("update fun set funcon=99, resafa='2025-05-20', resavp='2025-05-20', resapi=30, rescau=1, "
                "resmcr='2025-05-01' where funcod=1");
    }
    std::unique_ptr<Tfcalcrco> abrir() {
        preparar(1);
        auto f = std::make_unique<Tfcalcrco>();
        f->show();
        QApplication::processEvents();
        return f;
    }
    QString s(const QString& sql) { return db.scalar(sql); }
};

// Each list keeps its caption, items and default and shows the index stored in the worker's row; the
// hidden three stay hidden.
TEST_F(ComplementaryTerminationLists, EachListIsReadFromItsColumn) {
    {
        Tfcalcrco novo;
        for (const Lista& l : listasdocomplemento) {
            auto* c = novo.findChild<TQzComboBox*>(l.nome);
            ASSERT_TRUE(c) << l.nome;
            EXPECT_EQ(itensde(c).join(" | "), l.itens.join(" | ")) << l.nome;
            EXPECT_EQ(c->currentIndex(), l.inicial) << l.nome;
            EXPECT_EQ(legendade(&novo, c), l.legenda) << l.nome;
        }
    }
    QStringList colunas;
    for (const Lista& l : listasdocomplemento)
        if (*l.coluna) colunas << QString("%1=%2").arg(l.coluna).arg(l.guardado);
    db.exec("update fun set resv21='CAMPO 21', " + colunas.join(", ") + " where funcod=1");
    auto f = abrir();
    for (const Lista& l : listasdocomplemento) {
        auto* c = f->findChild<TQzComboBox*>(l.nome);
        EXPECT_EQ(c->currentIndex(), l.guardado) << l.nome;
        EXPECT_EQ(c->isVisible(), *l.legenda != 0) << l.nome;
    }
    EXPECT_EQ(f->vresv21->text(), "CAMPO 21");
    EXPECT_TRUE(f->vresv21->isEnabled());
}

// The document choices typed go into the worker's row with the complement, and a form opened again
// shows them.
TEST_F(ComplementaryTerminationLists, TheChoicesCalculatedAreShownAgain) {
    {
        auto f = abrir();
        f->diferenca->setValor(m("3300"));
        f->codigofgts->setCurrentIndex(1);
        f->vresc21->setCurrentIndex(1);
        f->vresv21->setText("NOVO TEXTO");
        f->quitacao->setCurrentIndex(1);
        f->resrcc->setCurrentIndex(1);
        f->calculorescisaoClick();
        ASSERT_EQ(mensagens.texts("information"), QStringList{"Cálculo da Rescisão Complementar Concluído"});
    }
    EXPECT_EQ(s("select rescfr || '/' || resc21 || '/' || resv21 || '/' || resthq || '/' || resrcc from fun "
                "where funcod=1"),
              "1/1/NOVO TEXTO/1/1");
    auto f = abrir();
    EXPECT_EQ(f->codigofgts->currentIndex(), 1);
    EXPECT_EQ(f->vresc21->currentIndex(), 1);
    EXPECT_EQ(f->vresv21->text(), "NOVO TEXTO");
    EXPECT_EQ(f->quitacao->currentIndex(), 1);
    EXPECT_EQ(f->resrcc->currentIndex(), 1);
}

} // namespace
