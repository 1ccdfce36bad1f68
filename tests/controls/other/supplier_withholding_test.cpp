#include "controls/other/supplier_withholding.h"
#include "controls/other/supplier_withholding_form.h"

#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/typed_fields.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>

namespace {
Money valor(const char* texto) {
    return Money::parse(QString::fromUtf8(texto)).value();
}

// Establishment 1, competence August 2024, with the supplier 5 "ALFA LTDA".
class SupplierWithholding : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        atual().raizcnpj = "11222333";
        db.exec("insert into pju (pjuemp, pjucod, pjunom, pjucgc) values (1, 5, 'ALFA LTDA', '11222333000181')");
    }
    NotaRetida nota() const {
        NotaRetida n;
        n.fornecedor = 5;
        n.pjucgc = "11222333000181";
        n.mes = competencia;
        n.mesdigitado = "08/2024";
        n.emissao = QDate(2024, 8, 10);
        n.numero = 123;
        n.base = valor("1000.00");
        n.outros = valor("0");
        n.retido = valor("15.00");
        n.entrada = receitasderetencao().at(2); // 1708
        return n;
    }
    QString notas() {
        return db.scalar("select list(vrenfi || ':' || vrecre || ':' || vrevre || ':' || vrenre || ':' || vrecg1 || ':' "
                         "|| vrecgc, ' ') from (select * from vre order by vrecre)");
    }
    std::unique_ptr<Tfretenpj> abrir() {
        auto f = std::make_unique<Tfretenpj>();
        f->show();
        QApplication::processEvents();
        f->rxdbgrid1->setFocus();
        QApplication::processEvents();
        return f;
    }
};
} // namespace

// The 28 revenue entries: the code their first four characters, the description from the sixth on, upper
// case and cut at 100 characters.
TEST_F(SupplierWithholding, RevenueEntries) {
    const QStringList& r = receitasderetencao();
    ASSERT_EQ(r.size(), 28);
    EXPECT_EQ(codigodareceita(r.first()), "0916");
    EXPECT_EQ(codigodareceita(r.last()), "9385");
    for (const QString& e : r) {
        EXPECT_EQ(e.at(4), ' ') << e.toStdString();
        EXPECT_EQ(codigodareceita(e).size(), 4);
    }
    EXPECT_EQ(descricaodareceita(r.at(3)), "ALUGUEIS E ROYALTIES");
    const QString longa = descricaodareceita(r.at(17)); // 5952, longer than 100 characters
    EXPECT_EQ(longa.size(), 100);
    EXPECT_TRUE(longa.startsWith("RETENCAO DE CONTTRIBUICAO"));
}

// The checks stop at the first that fails, in their order.
TEST_F(SupplierWithholding, ChecksInOrder) {
    struct Caso {
        std::function<void(NotaRetida&)> mudar;
        const char* mensagem;
        const char* campo;
    };
    const Caso casos[] = {
        {[](NotaRetida& n) { n.fornecedor = 0; n.numero = 0; }, "É Necessário Cadastrar Beneficiários - Fornecedores (PJ)",
         "rxdbgrid1"},
        {[](NotaRetida& n) { n.mes = QDate(2024, 9, 1); n.numero = 0; }, "Informe Nf Até a Competência Atual Somente",
         "mesinformado"},
        {[](NotaRetida& n) { n.emissao = QDate(); n.numero = 0; }, "Informe a Data da Emissão da Nota Fiscal", "vvredia"},
        {[](NotaRetida& n) { n.emissao = QDate(2024, 7, 31); n.numero = 0; },
         "Informe a Data da Nf Dentro do Mês Selecionado (08/2024)", "vvredia"},
        {[](NotaRetida& n) { n.emissao = QDate(2024, 9, 1); }, "Informe a Data da Nf Dentro do Mês Selecionado (08/2024)",
         "vvredia"},
        {[](NotaRetida& n) { n.numero = 0; n.base = Money(); }, "Informe o Nº da Nota Fiscal", "vvrenfi"},
        {[](NotaRetida& n) { n.base = Money(); n.retido = valor("1"); }, "Informe o Valor Base da Nota Fiscal", "vvreval"},
        {[](NotaRetida& n) { n.retido = valor("1000.01"); }, "Valor Retido Não Pode Ser Maior Que a Base de Cálculo.",
         "vvrevre"},
    };
    for (const Caso& c : casos) {
        NotaRetida n = nota();
        c.mudar(n);
        const Refusals r = verificarnota(n, competencia);
        ASSERT_EQ(r.size(), 1) << c.mensagem;
        EXPECT_EQ(r[0].message, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r[0].field, c.campo);
    }
    NotaRetida igual = nota();
    igual.retido = igual.base;
    EXPECT_TRUE(verificarnota(igual, competencia).isEmpty());
    NotaRetida anterior = nota(); // an earlier month is fine
    anterior.mes = QDate(2024, 2, 1);
    anterior.emissao = QDate(2024, 2, 29);
    EXPECT_TRUE(verificarnota(anterior, competencia).isEmpty());
}

// One number under two revenue codes gives two rows, each numbered by the database; the same number and
// code again replaces its row; the deletion takes only the row of its code.
TEST_F(SupplierWithholding, UpdateOrInsertByNumberAndCode) {
    NotaRetida n = nota();
    runWrite(tdm.zco, [&] { gravarnota(tdm.zco, n, 1, "11222333"); });
    n.entrada = receitasderetencao().at(18); // 5960
    n.retido = valor("30.00");
    runWrite(tdm.zco, [&] { gravarnota(tdm.zco, n, 1, "11222333"); });
    EXPECT_EQ(db.scalar("select count(distinct vreseq) from vre where vreseq > 0"), "2");
    n.retido = valor("31.00");
    runWrite(tdm.zco, [&] { gravarnota(tdm.zco, n, 1, "11222333"); });
    EXPECT_EQ(notas().toStdString(),
              "123:1708:15.0000:REMUNERAÇÃO DE SERVIÇOS PROFISSIONAIS PRESTADOS POR PESSOA JURIDICA:11222333:"
              "11222333000181 123:5960:31.0000:COFINS - RETENCAO SOBRE PAGAMENTOS DE PESSOA JURIDICA A PESSOA "
              "JURIDICA DE DIREITO PRIVADO:11222333:11222333000181");
    runWrite(tdm.zco, [&] { excluirnota(tdm.zco, 1, competencia, 5, 123, "5960"); });
    EXPECT_EQ(db.scalar("select list(vrecre) from vre"), "1708");
}

// The form: a withheld value equal to the base is saved; one cent more is refused with nothing written; a
// month after the competence is refused on entering the grid; the entry fields are cleared after a save.
TEST_F(SupplierWithholding, FormSavesAndRefuses) {
    auto f = abrir();
    ASSERT_TRUE(f->pju.isOpen());
    ASSERT_EQ(f->pju.recordCount(), 1);
    EXPECT_EQ(f->vvrecre->text(), "0916");
    f->descricao->setCurrentIndex(2);
    EXPECT_EQ(f->vvrecre->text(), "1708");
    f->vvredia->setData(QDate(2024, 8, 5));
    f->vvrenfi->setValor(77);
    f->vvreval->setValor(valor("500.00"));
    f->vvrevre->setValor(valor("500.01"));
    f->gravarClick();
    EXPECT_TRUE(mensagens.saw("Valor Retido Não Pode Ser Maior Que a Base de Cálculo."));
    EXPECT_EQ(db.scalar("select count(*) from vre"), "0");
    f->vvrevre->setValor(valor("500.00"));
    // "1.5" is no amount: refused with its caption, nothing written (it had gone out as 0).
    f->vvreout->setText("1.5");
    mensagens.clear();
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Outros"});
    EXPECT_EQ(db.scalar("select count(*) from vre"), "0");
    f->vvreout->setValor(Money());
    f->gravarClick();
    EXPECT_EQ(db.scalar("select vrenfi || ':' || vrecre || ':' || vrevre || ':' || vredia from vre"),
              "77:1708:500.0000:2024-08-05");
    EXPECT_EQ(dm->vretido.recordCount(), 1);
    EXPECT_EQ(f->vvreval->valor(), Money());
    EXPECT_EQ(f->vvrenfi->text(), "");
    EXPECT_EQ(f->vvredia->data(), QDate(2024, 8, 5)); // the date stays
    EXPECT_EQ(erros(), "");

    mensagens.clear();
    f->mesinformado->setDate(QDate(2024, 9, 1));
    f->mesinformado->setFocus();
    QApplication::processEvents();
    f->rxdbgrid1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(mensagens.saw("Informe Período Anterior ou Igual oo Mês em Cálculo"));
    EXPECT_FALSE(f->pju.isOpen());
}

// Without suppliers the save asks for them first.
TEST_F(SupplierWithholding, NoSupplier) {
    db.exec("delete from pju");
    auto f = abrir();
    f->vvrenfi->setValor(1);
    f->vvreval->setValor(valor("10"));
    f->gravarClick();
    EXPECT_TRUE(mensagens.saw("É Necessário Cadastrar Beneficiários - Fornecedores (PJ)"));
    EXPECT_EQ(db.scalar("select count(*) from vre"), "0");
}

namespace {

// Opened at its own size, both grids show their whole columns: the supplier's name is not cut.
TEST_F(SupplierWithholding, GridsShowTheirColumns) {
    auto f = abrir();
    for (DataGrid* g : {f->rxdbgrid1, f->RxDBGrid2})
        EXPECT_GE(g->viewport()->width(), g->horizontalHeader()->length()) << g->objectName().toStdString();
}

} // namespace
