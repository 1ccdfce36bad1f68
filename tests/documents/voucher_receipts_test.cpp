// The benefit receipts: the texts as they are filled, the options' rules and the layouts read back from
// their PDF, on a real database.
//
// Competence 12/2026; establishment 1 ACME on plan 5, meal voucher 10,00 a month (empdal 1: a value a
// month) and food basket 132,00 (empdcb 1). In PRODUCAO (1.001):
//   ANA (0001, admitted 10/12/2026): transport vouchers of 12/2026 from two lines, VIACAO SUL CENTRO
//     44 x 4,50 = 198,00 and VIACAO SUL BAIRRO 22 x 5,00 = 110,00, 66 vouchers, 308,00; meal and basket.
//   BRUNO (0002, an intern, kind 6): transport by registry (`funvat` 1) without lines, 0,00.
#include "documents/receipts/voucher_receipts.h"
#include "documents/timesheets/document_texts.h"
#include "frame/data/dataset.h"
#include "frame/report/report_document.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

TEST(RecibosDeBeneficios, TipoDaSelecao) {
    const int esperado[] = {0, 1, 2, 3, 6, 7, 8, 99};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(tipodaselecao(i), esperado[i]) << i;
}

// The amount in words in lower case after "r$ "; by period the transport and meal texts name the two
// dates and the basket text the month; by month all three the month.
TEST(RecibosDeBeneficios, TextosPreenchidos) {
    OpcoesDoRecibo o;
    o.periodo = true;
    o.inicio = QDate(2026, 12, 1);
    o.final = QDate(2026, 12, 15);
    const Money valor = Money::parse(u"132,00").value();
    EXPECT_EQ(textodorecibo(TextoDoRecibo::Transporte, "ACME", valor, o, "DEZEMBRO/2026"),
              "Recebí da ACME, a importancia de r$ 132,00 (cento e trinta e dois reais), em vales-transporte "
              "para serem "
              "utilizados no periodo de 01/12/2026 a 15/12/2026. Autorizo pelo presente recibo, o desconto "
              "previsto na "
              "lei acima, que poderá ser até 6%(seis p/cento) do meu salário ou o valor integral dos vales "
              "fornecidos, a "
              "critério do menor resultado dos dois valores.");
    EXPECT_EQ(
        textodorecibo(TextoDoRecibo::Refeicao, "ACME", Money::parse(u"1234,56").value(), o, "DEZEMBRO/2026"),
        "Recebí da ACME, a importancia de r$ 1.234,56 (um mil duzentos e trinta e quatro reais e cinquenta e "
        "seis "
        "centavos), em vale-refeição para serem utilizados no periodo de 01/12/2026 a 15/12/2026. Autorizo "
        "pelo "
        "presente recibo, o desconto previsto na Lei.");
    EXPECT_EQ(
        textodorecibo(TextoDoRecibo::Cesta, "ACME", valor, o, "DEZEMBRO/2026"),
        "Recebi da ACME cesta basica de alimento, direito adquirido pela Convencao Coletiva de Trabalho, o "
        "equivalente a importancia de r$ 132,00 (cento e trinta e dois reais), referente ao mês de "
        "DEZEMBRO/2026.");
    o.periodo = false;
    EXPECT_TRUE(
        textodorecibo(TextoDoRecibo::Transporte, "ACME", Money(), o, "DEZEMBRO/2026")
            .contains(
                "r$ 0,00 (zero reais), em vales-transporte para serem utilizados no mês de DEZEMBRO/2026."));
}

// The decree of the transport voucher named on the receipt is the one in force in the month.
TEST(RecibosDeBeneficios, DecretoEmVigor) {
    EXPECT_EQ(titulodovaletransporte(QDate(2021, 11, 1)),
              "RECIBO DE VALE TRANSPORTE   (DECRETO Nº 95.247 DE 17/11/1987)");
    EXPECT_EQ(titulodovaletransporte(QDate(2021, 12, 1)),
              "RECIBO DE VALE TRANSPORTE   (DECRETO Nº 10.854 DE 10/11/2021)");
    EXPECT_EQ(titulodovaletransporte(QDate(2026, 12, 1)),
              "RECIBO DE VALE TRANSPORTE   (DECRETO Nº 10.854 DE 10/11/2021)");
}

TEST(RecibosDeBeneficios, DeclaracaoECampos) {
    EXPECT_EQ(declaracaodosvales(66, QDate(2026, 12, 1), QDate(2026, 12, 10), QDate(2026, 12, 31)),
              "Declaro para os devidos fins, que recebi (66) vales-transportes conforme acima detalhado, "
              "correspondente "
              "ao período de 10/12/2026 até 31/12/2026, pelos quais dou plena e total quitação, referente ao "
              "período "
              "citado.");
    EXPECT_TRUE(declaracaodosvales(4, QDate(2026, 12, 1), QDate(2020, 3, 2), QDate(2026, 12, 15))
                    .contains("(04) vales-transportes"));
    EXPECT_TRUE(declaracaodosvales(4, QDate(2026, 12, 1), QDate(2020, 3, 2), QDate(2026, 12, 15))
                    .contains("período de 01/12/2026 até 15/12/2026"));
    EXPECT_EQ(cepdodocumento("80010100"), "80.010-100");
    EXPECT_EQ(cepdodocumento(""), "");
}

namespace {

class RecibosTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        db.exec("update emp set empalm=10, empdal=1, empceb=132, empdcb=1, empcgm='12.345.678/0001-95', "
                "emptip=0, "
                "empeco='RUA XV, 100' where empcod=1");
        centrosdoplano();
        db.exec(
            "insert into fun (funemp, funcod, empreg, funnom, funmat, functa, centro, funcao, funcon, "
            "funadm, "
            "funtfu, funvat, funalm, funceb, funcpf, funend, funnum, funbai, funcid, funest, funcep, funcbo, "
            "ativo) "
            "values (1, 1, 1, 'ANA', '0001', '1.001', 'PRODUCAO', 'AUXILIAR', 0, '2026-12-10', 0, 1, 1, 1, "
            "'52998224725', 'RUA A', '10', 'CENTRO', 'CURITIBA', 18, '80010100', '411010', 1)");
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, centro, funcon, funadm, "
                "funtfu, "
                "funvat, ativo) values (1, 2, 1, 'BRUNO', '0002', '1.001', 'PRODUCAO', 0, '2020-03-02', 6, "
                "1, 1)");
        db.exec(
            "insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrnet, vtriti, vtrqtd, vtruni) values "
            "(1, 1, 1, 1, '2026-12-01', 'VIACAO SUL', 'CENTRO', 44, 4.5)");
        db.exec(
            "insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrnet, vtriti, vtrqtd, vtruni) values "
            "(1, 1, 1, 2, '2026-12-01', 'VIACAO SUL', 'BAIRRO', 22, 5)");
    }
    std::unique_ptr<Tfrelvtr> formulario() {
        auto f = std::make_unique<Tfrelvtr>();
        f->visualizar = [this](ReportLayout& l, QWidget*) { paginas = pdfPages(l); };
        f->show();
        f->barra.setValue("nivel", "1");
        abrir(*f);
        return f;
    }
    void abrir(Tfrelvtr& f) {
        f.fecharlistas();
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(f.RxDBGrid1, &e);
        f.centro.locate("pccnom", {"PRODUCAO"});
    }
    QStringList paginas;
};

} // namespace

// Opening: the month and the period of the competence, "PERÍODO"; the list of the centre by the
// procedure with its amounts; "ESTAGIÁRIOS" passes 6 and lists BRUNO, "TODOS" passes 99 and lists both.
TEST_F(RecibosTest, ListaDoCentroPorSelecao) {
    auto f = formulario();
    const OpcoesDoRecibo o = f->opcoes();
    EXPECT_EQ(o.mes, QDate(2026, 12, 1));
    EXPECT_EQ(o.inicio, QDate(2026, 12, 1));
    EXPECT_EQ(o.final, QDate(2026, 12, 31));
    EXPECT_TRUE(o.periodo);
    ASSERT_EQ(f->funcionarios.recordCount(), 1);
    EXPECT_EQ(f->funcionarios.field("fun_nom").asString(), "ANA");
    EXPECT_EQ(f->funcionarios.field("vlr_vtr").displayText(), "308,00");
    f->barra.setValue("selecao", "4");
    abrir(*f);
    ASSERT_EQ(f->funcionarios.recordCount(), 1);
    EXPECT_EQ(f->funcionarios.field("fun_nom").asString(), "BRUNO");
    f->barra.setValue("selecao", "7");
    abrir(*f);
    EXPECT_EQ(f->funcionarios.recordCount(), 2);
}

// "ANALÍTICA VT" disables the worker item and enables "Salto"; "MÊS" hides the period; "ADMITIDOS NO MÊS"
// puts "Demitidos do Mês" back to "NÃO IMPRIMIR" and disables it.
TEST_F(RecibosTest, RegrasDasOpcoes) {
    auto f = formulario();
    EXPECT_TRUE(f->imprimirfuncionario->isEnabled());
    EXPECT_FALSE(f->barra.widget("saltopagina")->isEnabled());
    f->barra.setValue("recibo", "4");
    EXPECT_FALSE(f->imprimirfuncionario->isEnabled());
    EXPECT_TRUE(f->barra.widget("saltopagina")->isEnabled());
    f->barra.setValue("recibo", "0");
    EXPECT_TRUE(f->imprimirfuncionario->isEnabled());
    EXPECT_TRUE(f->barra.widget("inicio")->isVisible());
    f->barra.setValue("entrega", "0");
    EXPECT_FALSE(f->barra.widget("inicio")->isVisible());
    EXPECT_FALSE(f->barra.widget("final")->isVisible());
    f->barra.setValue("demitidos", "1");
    f->barra.setValue("opcao", "0");
    EXPECT_FALSE(f->barra.widget("demitidos")->isEnabled());
    EXPECT_EQ(f->barra.values().index("demitidos"), 0);
}

// An end before the start: leaving the start says "Data Inicial Maior que Final." and keeps the focus
// there; printing then shows nothing.
TEST_F(RecibosTest, DataFinalAntesDaInicial) {
    auto f = formulario();
    f->barra.setValue("inicio", "16/12/2026");
    f->barra.setValue("final", "15/12/2026");
    QWidget* inicio = f->barra.widget("inicio");
    inicio->setFocus();
    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(inicio, &saida);
    ASSERT_FALSE(mensagens.texts().isEmpty());
    EXPECT_EQ(mensagens.texts().last(), "Data Inicial Maior que Final.");
    mensagens.clear();
    f->imprimir->trigger();
    EXPECT_TRUE(paginas.isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{"Data Inicial Maior que Final."});
}

// Model 1, "VT/VR/C. BASICA" by period 01/12 to 15/12: the header, the three panels with their texts and
// the worker's name under each; the decree in force in 12/2026.
TEST_F(RecibosTest, ModeloUmComOsTresPaineis) {
    auto f = formulario();
    f->barra.setValue("recibo", "3");
    f->barra.setValue("final", "15/12/2026");
    abrir(*f);
    f->imprimir->trigger();
    ASSERT_EQ(paginas.size(), 1);
    const QString p = QString(paginas[0]).replace('\n', ' ');
    for (const char* t : {"ACME", "RUA XV, 100", "12.345.678/0001-95", "ANA", "PRODUCAO 0001",
                          "RECIBO DE VALE TRANSPORTE (DECRETO Nº 10.854 DE 10/11/2021)", "VALE REFEIÇÃO",
                          "CESTA BÁSICA", "r$ 308,00 (trezentos e oito reais),",
                          "periodo de 01/12/2026 a 15/12/2026", "r$ 10,00 (dez reais),",
                          "r$ 132,00 (cento e trinta e dois reais), referente ao mês de "
                          "DEZEMBRO/2026."})
        EXPECT_TRUE(p.contains(t)) << t << "\n" << p.toStdString();
    EXPECT_EQ(p.count("ANA"), 4) << "the header and one signature a panel";
}

// The analytic listing: ANA's heading with her 66 vouchers and 308,00, her two lines with their fares,
// the centre's total; a unit of 0,00 left blank.
TEST_F(RecibosTest, ListagemAnalitica) {
    auto f = formulario();
    f->barra.setValue("recibo", "4");
    abrir(*f);
    f->imprimir->trigger();
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas[0];
    for (const char* t : {"Listagem Analítica de Vale Transporte", "DESCRIÇÃO QTDE. UNIT. TOTAL",
                          "ANA 66,00 308,00", "VIACAO SUL - CENTRO 44,00 4,50 198,00",
                          "VIACAO SUL - BAIRRO 22,00 5,00 110,00", "TOTAL 66,00 308,00", "DEZEMBRO/2026"})
        EXPECT_TRUE(p.contains(t)) << t << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains("0,00 308,00")) << "the blank unit";
}

// Model 2: the worker's data, the itinerary (a line's value its vouchers at their fare when none was
// typed) and the count of vouchers from the admission (10/12, after
// the start) to the end; BRUNO, without voucher lines, is left out.
TEST_F(RecibosTest, ModeloDoisComOItinerario) {
    auto f = formulario();
    f->barra.setValue("recibo", "5");
    f->barra.setValue("selecao", "7");
    abrir(*f);
    f->imprimir->trigger();
    ASSERT_EQ(paginas.size(), 1);
    const QString p = QString(paginas[0]).replace('\n', ' ');
    for (const char* t :
         {"RECIBO DE VALE TRANSPORTE", "EMPRESA: ACME CNPJ: 12.345.678/0001-95", "FUNCIONÁRIO: ANA 0001",
          "CPF: 529.982.247-25", "ENDEREÇO: RUA A, 10 BAIRRO CENTRO", "CEP: 80.010-100",
          "CIDADE: CURITIBA/PR", "FUNÇÃO: AUXILIAR", "CBO: 411010", "VIACAO SUL CENTRO 44 4,50 198,00",
          "VIACAO SUL BAIRRO 22 5,00 110,00", "recebi (66) vales-transportes",
          "período de 10/12/2026 até 31/12/2026", "RECEBIMENTO", "ASSINATURA"})
        EXPECT_TRUE(p.contains(t)) << t << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains("BRUNO"));
}

// A voucher line charged to another centre (its own account 1.002) counts in that centre only: PRODUCAO
// lists ANA with the CENTRO line, 44 x 4,50 = 198,00, ESCRITORIO with the BAIRRO line, 22 x 5,00 =
// 110,00, and GERAL, above both, the two: 66 vouchers, 308,00. (Each centre took her whole month before.)
TEST_F(RecibosTest, AnaliticaContaCadaLinhaNoCentroDela) {
    db.exec("update vtr set vtrcta='1.002' where vtrcod=1 and vtrlin=2");
    OpcoesDoRecibo o;
    o.mes = o.competencia = QDate(2026, 12, 1);
    o.selecao = 7;
    Dataset d(tdm.zco);
    const auto linhas = [&](const QString& cta) {
        abriranalitica(d, o, 1, cta);
        QStringList l;
        for (d.first(); !d.eof(); d.next())
            l << d.field("fun_nom").asString() + " " + d.field("vtr_qtd").displayText() + " " +
                     d.field("vtr_tot").displayText();
        return l;
    };
    EXPECT_EQ(linhas("1.001"),
              (QStringList{"ANA 44,00 198,00", "VIACAO SUL - CENTRO 44,00 198,00", "TOTAL 44,00 198,00"}));
    EXPECT_EQ(linhas("1.002"),
              (QStringList{"ANA 22,00 110,00", "VIACAO SUL - BAIRRO 22,00 110,00", "TOTAL 22,00 110,00"}));
    EXPECT_EQ(linhas("1"), (QStringList{"ANA 66,00 308,00", "VIACAO SUL - CENTRO 44,00 198,00",
                                        "VIACAO SUL - BAIRRO 22,00 110,00", "TOTAL 66,00 308,00"}));
}
