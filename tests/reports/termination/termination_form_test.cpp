#include "reports/termination/termination_form_report.h"
#include "calc/termination/termination_run.h"
#include "reports/termination/termination_terms_report.h"
#include "tests/calc/calc_fixture.h"
#include "tests/support/report_pdf.h"

// The TRCT and its terms on a fresh database: ANA (funcod 1) terminated on 20 June 2025, her normal
// termination in June (resmcr), a complementary one in July (resmrc).
namespace {

class TerminationForm : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        cadastrar(trabalhador(1, "ANA"), 1);
        db.exec("update fun set resmcr='2025-06-01', resmrc='2025-07-01', resafa='2025-06-20', "
                "respag='2025-06-30', resprc='2025-07-10', rescau=1, funcat=1 where funcod=1");
    }
    void item(int pro, const QString& valor, int esp = 1, const QString& nome = "ITEM", double qtd = 0,
              double hrs = 0, const QString& ref = "", const QString& mac = "2025-06-01", int cod = 1) {
        db.exec(
            QString(
                "insert into cal (empreg, calemp, calcod, calmac, calpro, calesp, calnom, calval, calqtd, "
                "calhrs, calref) values (1, 1, %1, '%2', %3, %4, '%5', %6, %7, %8, '%9')")
                .arg(cod)
                .arg(mac)
                .arg(pro)
                .arg(esp)
                .arg(nome, valor)
                .arg(qtd)
                .arg(hrs)
                .arg(ref));
    }
    QuadrosDoTrct quadros(ImpressaoDaRescisao i = {0, false, false, 1}) {
        if (tdm.zco.inTransaction()) tdm.zco.commit();
        return quadrosdotrct(tdm.zco, i);
    }
    // The document's pages as its PDF reads.
    QStringList paginas(ImpressaoDaRescisao i, int termo) {
        if (tdm.zco.inTransaction()) tdm.zco.commit();
        QString unidade;
        QStringList r = pdfPages(documentodarescisao(tdm.zco, i, termo, unidade));
        // The legal texts wrap: one line of words per page.
        for (QString& p : r)
            p = p.simplified();
        return r;
    }
};

// Official normal termination: kind 1 of resmcr; simulated: kind 4; complementary: kind 7 of resmrc with
// the complementary title (the reprint's choice and the complementary form).
TEST_F(TerminationForm, MonthKindAndTitleFollowTheCaller) {
    item(4001, "100.00", 1);
    item(4001, "200.00", 4);
    item(4001, "300.00", 7, "ITEM", 0, 0, "", "2025-07-01");
    item(4001, "999.00", 7); // a kind 7 of the normal month is not the complement
    const struct {
        ImpressaoDaRescisao i;
        const char *valor, *titulo;
    } casos[] = {
        {{0, false, false, 1}, "100,00", "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"},
        {{0, false, true, 1}, "200,00", "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"},
        {{1, false, false, 1}, "100,00", "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"},
        {{1, true, false, 1}, "300,00", "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO - COMPLEMENTAR"},
        {{2, true, false, 1}, "300,00", "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO - COMPLEMENTAR"},
    };
    for (const auto& c : casos) {
        const QuadrosDoTrct q = quadros(c.i);
        EXPECT_EQ(q.caixa("decimoterceiro").valor, c.valor) << c.i.origemimpressao;
        EXPECT_EQ(q.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(q.caixa("totalbruto").valor, c.valor);
    }
    const QString pagina = paginas({2, true, false, 1}, 0).value(0);
    EXPECT_TRUE(pagina.contains("TERMO DE RESCISÃO DO CONTRATO DE TRABALHO - COMPLEMENTAR"));
    EXPECT_TRUE(pagina.contains("300,00"));
    EXPECT_FALSE(pagina.contains("999,00"));
}

// Box 50: salary 3,000.00 for 30 days less absences, in days, each entry once: 2 typed days written with
// their 16 hours are 2 (not 2 + 16 / 8 = 4, nor 16 + 2 x 8 hours); 12 hours typed alone at 8 hours a day
// are 1.5 days; 2 days without hours are 2; without absence rows no parentheses.
TEST_F(TerminationForm, SalaryBalanceWithTheAbsences) {
    db.exec("update dme set dmehpd=8 where dmecod=1 and dmemac='2025-06-01'");
    const struct {
        double dias, horas;
        const char* rotulo;
    } casos[] = {
        {2, 16, "50  30 Salários (Líq. de 2,00 Faltas+Dsr)"},
        {0, 12, "50  30 Salários (Líq. de 1,50 Faltas+Dsr)"},
        {2, 0, "50  30 Salários (Líq. de 2,00 Faltas+Dsr)"},
        {-1, 0, "50  30 Salários "},
    };
    for (const auto& c : casos) {
        db.exec("delete from cal where calcod=1");
        item(1, "3000.00", 1, "SALARIO", 30, 0, "30");
        if (c.dias >= 0) item(5012, "100.00", 1, "FALTAS", c.dias, c.horas);
        const QuadrosDoTrct q = quadros();
        EXPECT_EQ(q.caixa("saldosalario").rotulo, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(q.caixa("saldosalario").valor, c.dias >= 0 ? "2.900,00" : "3.000,00");
    }
    const QString pagina = paginas({0, false, false, 1}, 0).value(0);
    EXPECT_TRUE(pagina.contains("50 30 Salários 3.000,00")) << pagina.toStdString();
}

// Absences above the salary items: box 50 prints 0,00 and the excess is listed among the deductions, so
// that gross minus deductions is still the net amount (salary 1,000.00 + 13th 500.00 - absences 1,200.00
// = 300.00).
TEST_F(TerminationForm, AbsencesAboveTheSalaryAreAnOtherDeduction) {
    item(1, "1000.00", 1, "SALARIO", 10, 0, "10");
    item(4001, "500.00");
    item(5012, "1200.00", 1, "FALTAS", 12);
    const QuadrosDoTrct q = quadros();
    EXPECT_EQ(q.caixa("saldosalario").valor, "0,00");
    EXPECT_EQ(q.caixa("outrodesconto1").valor, "200,00");
    EXPECT_EQ(q.caixa("totalbruto").valor, "500,00");
    EXPECT_EQ(q.caixa("totaldescontos").valor, "200,00");
    EXPECT_EQ(q.caixa("totalliquido").valor, "300,00");
    EXPECT_EQ(liquidorescisao, Money::fromInt(300));
}

// The 13th salary's contribution the calculation writes (5004 "INSS 13-SALARIO") and its complement
// (5005) print in box 112.2, not among the other deductions: 130.00 + 20.00 = 150.00; 5001 stays in 112.1.
TEST_F(TerminationForm, ThirteenthSalaryContributionInItsOwnBox) {
    item(4001, "1500.00", 1, "13-SALARIO (RESCISAO)");
    item(5001, "200.00", 1, "INSS");
    item(5004, "130.00", 1, "INSS 13-SALARIO");
    item(5005, "20.00", 1, "COMPLEMENTO INSS 13-SALARIO");
    const QuadrosDoTrct q = quadros();
    EXPECT_EQ(q.caixa("previdenciadecimo").valor, "150,00");
    EXPECT_EQ(q.caixa("previdencia").valor, "200,00");
    EXPECT_FALSE(q.caixas.contains("outrodesconto1"));
    EXPECT_EQ(q.caixa("totaldescontos").valor, "350,00");
    EXPECT_EQ(q.caixa("totalliquido").valor, "1.150,00");
    const QString pagina = paginas({0, false, false, 1}, 0).value(0);
    EXPECT_TRUE(pagina.contains("112.2 Previdencia Social 13º Salário 150,00")) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains("115.1"));
}

// Nine other earnings: 95.1 to 95.7 and "95.8  Outros Créditos" with the last two; ten other deductions:
// 115.1 to 115.8 and "115.9  Outros Débitos"; the guide's, the sickness 13th's, the payment's and the
// totals' items nowhere; zero or negative values in no total.
TEST_F(TerminationForm, OtherItemsAndWhatNeverPrints) {
    for (int i = 0; i < 9; ++i)
        item(200 + i, QString("%1.00").arg(10 + i), 1, QString("PROVENTO %1").arg(i + 1));
    for (int i = 0; i < 10; ++i)
        item(5100 + i, QString("%1.00").arg(1 + i), 1, QString("DESCONTO %1").arg(i + 1));
    for (int c : {4011, 4031, 4038, 4045, 5014, 5026, 9003, 9004, 9005})
        item(c, "7777.00", 1, "NAO SAI");
    item(300, "-50.00", 1, "NEGATIVO");
    item(301, "0.00", 1, "ZERADO");
    const QuadrosDoTrct q = quadros();
    EXPECT_EQ(q.caixa("outroprovento1").rotulo, "95.1  Provento 1");
    EXPECT_EQ(q.caixa("outroprovento7").rotulo, "95.7  Provento 7");
    EXPECT_EQ(q.caixa("outrosproventos").rotulo, "95.8  Outros Créditos");
    EXPECT_EQ(q.caixa("outrosproventos").valor, "35,00"); // 17 + 18
    EXPECT_EQ(q.caixa("outrodesconto8").rotulo, "115.8  Desconto 8");
    EXPECT_EQ(q.caixa("outrosdescontos").rotulo, "115.9  Outros Débitos");
    EXPECT_EQ(q.caixa("outrosdescontos").valor, "19,00"); // 9 + 10
    EXPECT_EQ(q.caixa("totalbruto").valor, "126,00");     // 10 + ... + 18
    EXPECT_EQ(q.caixa("totaldescontos").valor, "55,00");  // 1 + ... + 10
    EXPECT_EQ(q.caixa("totalliquido").valor, "71,00");
    const QString pagina = paginas({0, false, false, 1}, 0).value(0);
    EXPECT_FALSE(pagina.contains("7.777,00"));
    EXPECT_FALSE(pagina.contains("Nao Sai"));
    EXPECT_FALSE(pagina.contains("Negativo"));
    EXPECT_TRUE(pagina.contains("Outros Créditos"));
    EXPECT_TRUE(pagina.contains("Outros Débitos"));
}

// "Campo 56 e 150": two overtime items fill boxes 56 and 56.1 when printed (0); left out (1) the boxes
// come empty and the gross total still counts them: 100.00 + 50.00.
TEST_F(TerminationForm, OvertimeBoxesLeftOutOnRequest) {
    item(500, "100.00", 1, "HORA EXTRA 50%", 0, 10, "10,00");
    item(501, "50.00", 1, "HORA EXTRA 100%", 0, 4, "4,00");
    for (int campo56 : {0, 1}) {
        SCOPED_TRACE(campo56);
        const QuadrosDoTrct q = quadros({0, false, false, 1, campo56});
        EXPECT_EQ(q.caixa("horasextras1").visivel, campo56 == 0);
        EXPECT_EQ(q.caixa("horasextras2").visivel, campo56 == 0);
        EXPECT_EQ(q.caixa("horasextras1").rotulo, "56  10,00 Hora Extra 50%");
        EXPECT_EQ(q.caixa("totalbruto").valor, "150,00");
        const QString pagina = paginas({0, false, false, 1, campo56}, 0).value(0);
        EXPECT_EQ(pagina.contains("Hora Extra 100%"), campo56 == 0);
    }
}

// Two due periods without proportional vacation: "66  Férias Vencidas 2016/2017-15/16"; with the
// proportional one open too the latest period is its own and the years are two-digit.
TEST_F(TerminationForm, DueVacationPeriods) {
    db.exec("update fun set resafa='2018-03-10' where funcod=1");
    db.exec("delete from fer where fercod=1");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, fersta) values (1, 1, '2016-03-01', "
            "'2017-02-28', 0)");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, fersta) values (1, 1, '2015-03-01', "
            "'2016-02-29', 0)");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, fersta) values (1, 1, '2014-03-01', "
            "'2015-02-28', 1)");
    item(4003, "6000.00");
    EXPECT_EQ(quadros().caixa("feriasvencidas").rotulo, "66  Férias Vencidas 2016/2017-15/16");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, fersta) values (1, 1, '2017-03-01', "
            "'2018-02-28', 0)");
    item(4004, "500.00", 1, "FERIAS PROP", 0, 0, "2/12");
    const QuadrosDoTrct q = quadros();
    EXPECT_EQ(q.caixa("feriasvencidas").rotulo, "66  Férias Vencidas 16/17-15/16");
    EXPECT_EQ(q.caixa("feriasproporcionais").rotulo, "65  2/12 Férias Prop. 2017/2018");
}

// Boxes 22 and 27 by cause, category, reason, agreement and code kind.
TEST_F(TerminationForm, CauseAndCode) {
    const struct {
        int causa, categoria;
        const char* resdes;
        int multa, cfr;
        const char *texto, *codigo;
    } casos[] = {
        {1, 1, "", 1, 1, "Saque Acordo", " 07"},
        {1, 1, "", 1, 0, "Saque Acordo", "SJ2"},
        {1, 1, "", 0, 1, "Despedida Sem Justa Causa, pelo Empregador", " 01"},
        {5, 2, "", 0, 1, "Suspensão trabalhador avulso mais de 90 dias", " 06"},
        {0, 2, "", 0, 0, "Suspensão trabalhador avulso mais de 90 dias", " 06"},
        {9, 7, "", 0, 0, "A Pedido do Aprendiz", "RA1"},
        {6, 1, "", 0, 1, "Extinção normal do contrato de trabalho por prazo determinado", " 04"},
        {15, 1, "", 0, 1, "15", ""},
    };
    for (const auto& c : casos) {
        const CausaDoAfastamento r = causadotrct(c.causa, c.categoria, c.resdes, c.multa, c.cfr);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.causa;
        EXPECT_EQ(r.codigo, c.codigo) << c.causa;
    }
    const CausaDoAfastamento longa = causadotrct(1, 7, "14", 0, 0);
    EXPECT_TRUE(longa.estreita);
    EXPECT_TRUE(longa.texto.startsWith("Rescisão do contrato de trabalho por encerramento"));
    EXPECT_EQ(longa.codigo, "SJ2");
}

// Alimony: active beneficiaries of 15 % and 10 % with an inactive third give box 28 "25,00%"; box 29 has
// its switch off. PIS, CPF and postal code grouped, none a blank box.
TEST_F(TerminationForm, AlimonyAndIdentificationNumbers) {
    db.exec("update fun set resfpa=1, resspa=0, funpis='12345678901', funcpf='', funcep='' where funcod=1");
    db.exec("insert into fpa (fpaemp, fpacod, funpen1, funsit1, funpen2, funsit2, funpen3, funsit3) "
            "values (1, 1, 15, 1, 10, 1, 30, 0)");
    const QuadrosDoTrct q = quadros();
    EXPECT_EQ(q.caixa("28").valor, "25,00%");
    EXPECT_EQ(q.caixa("29").valor, "0,00%");
    EXPECT_EQ(q.caixa("10").valor, "12.34567.890-1");
    EXPECT_EQ(q.caixa("18").valor, "");
    EXPECT_EQ(q.caixa("16").valor, "");
    EXPECT_EQ(cpfformatado("12345678909"), "123.456.789-09");
    EXPECT_EQ(cnpjformatado("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(ceiformatado("123456789012"), "12.345.678.901-2");
}

// The terms: the net amount in figures and words, the net of each worker's own TRCT when two are printed in
// turn, the discharge term's payment date, and the signature without CPF and position.
TEST_F(TerminationForm, TermsReadTheNetOfTheirTrct) {
    EXPECT_EQ(valorliquidodotermo(*Money::parse(QString("1234.56"))),
              "R$ 1.234,56 (um mil duzentos e trinta e quatro reais e cinquenta e seis centavos)");
    QStringList linhas = {"de valorliquido, o qual", "VALORLIQUIDO e valorliquido"};
    substituir(linhas, "valorliquido", "X");
    EXPECT_EQ(linhas, (QStringList{"de X, o qual", "X e X"}));
    EXPECT_EQ(assinaturadoresponsavel("JOSE", "", ""), "JOSE");
    EXPECT_EQ(assinaturadoresponsavel("JOSE", "12345678909", "DIRETOR"), "JOSE - 123.456.789-09 - DIRETOR");

    cadastrar(trabalhador(2, "BIA"), 2);
    db.exec("update fun set resmcr='2025-06-01', resafa='2025-06-20', respag='2025-06-30', rescau=1 "
            "where funcod=2");
    item(4001, "1234.56");
    item(4001, "500.00", 1, "ITEM", 0, 0, "", "2025-06-01", 2);
    const QString ana = paginas({0, false, false, 1}, 2).join("\n");
    EXPECT_TRUE(ana.contains("R$ 1.234,56 (um mil duzentos")) << ana.toStdString();
    EXPECT_TRUE(ana.contains("TERMO DE HOMOLOGAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"));
    const QString bia = paginas({0, false, false, 2}, 1).join("\n");
    EXPECT_TRUE(bia.contains("R$ 500,00 (quinhentos reais")) << bia.toStdString();
    EXPECT_TRUE(bia.contains("No dia 30/06/2025 foi realizado"));
    EXPECT_TRUE(bia.contains("TERMO DE QUITAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"));
    // The assistance of art. 477 § 1 was revoked by Lei 13.467/2017: neither term cites that paragraph.
    for (const QString& termo : {ana, bia}) {
        EXPECT_TRUE(termo.contains("nos termos do artigo nº 477 da Consolidação das Leis do Trabalho (CLT)"))
            << termo.toStdString();
        EXPECT_FALSE(termo.contains("§ 1º")) << termo.toStdString();
        EXPECT_FALSE(termo.contains("não é devida"));
    }
    // The complementary termination's discharge term is dated its own payment.
    item(4001, "80.00", 7, "ITEM", 0, 0, "", "2025-07-01");
    const QStringList complemento = paginas({1, true, false, 1}, 1);
    ASSERT_EQ(complemento.size(), 2);
    EXPECT_TRUE(complemento[1].contains("No dia 10/07/2025 foi realizado"));
    EXPECT_TRUE(complemento[1].contains("R$ 80,00 (oitenta reais"));
}

// A simulation keeps nothing in the worker's row (CAIO has no termination data): its TRCT and term read the
// values it ran with, written in a transaction the printing rolls back, and its items of kind 4.
TEST_F(TerminationForm, ASimulationPrintsItsOwnFiguresAndCause) {
    cadastrar(trabalhador(2, "CAIO"), 2);
    db.exec("update fun set resmcr=null, resafa=null, rescau=0 where funcod=2");
    item(4001, "1234.56", 4, "ITEM", 0, 0, "", "2025-06-01", 2);
    TrabalhadorEmRescisao t;
    t.funcionario = 2;
    RescisaoInformada r;
    r.ultimodia = QDate(2025, 6, 20);
    r.pagamento = QDate(2025, 6, 30);
    r.causa = 1; // dismissal without cause
    ImpressaoDaRescisao i{0, false, true, 2};
    i.simulacao = [&] { mostrardadosdasimulacao(t, r, QDate(2025, 6, 1)); };
    const QString paginastexto = paginas(i, 1).join("\n");
    EXPECT_TRUE(paginastexto.contains("Despedida Sem Justa Causa, pelo Empregador")) << paginastexto.toStdString();
    EXPECT_FALSE(paginastexto.contains("Despedida por justa causa"));
    EXPECT_TRUE(paginastexto.contains("1.234,56"));
    EXPECT_TRUE(paginastexto.contains("R$ 1.234,56 (um mil duzentos")) << paginastexto.toStdString();
    EXPECT_EQ(db.scalar("select rescau || '|' || coalesce(cast(resmcr as varchar(10)), 'NULO') from fun where funcod=2"),
              "0|NULO");
}

// The terms code a dismissal by agreement as the TRCT does, not as a dismissal without cause.
TEST_F(TerminationForm, TermsFollowTheAgreement) {
    EXPECT_EQ(causadotermo(1, 1, 1, 1).texto, "Saque Acordo");
    EXPECT_EQ(causadotermo(1, 1, 1, 1).codigo, " 07");
    EXPECT_EQ(causadotermo(1, 1, 1, 0).codigo, "SJ2");
    EXPECT_EQ(causadotermo(1, 1, 0, 1).texto, "Despedida sem justa causa, pelo empregador");
    EXPECT_EQ(causadotermo(1, 1, 0, 1).codigo, " 01");
    EXPECT_EQ(causadotermo(8, 1, 0, 0).codigo, "RA2");
    EXPECT_EQ(causadotermo(3, 2, 0, 1).codigo, " 06");
    db.exec("update fun set multafgts=1, rescfr=1 where funcod=1");
    item(4001, "10.00");
    const QStringList p = paginas({0, false, false, 1}, 2);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[1].contains("Saque Acordo"));
    EXPECT_FALSE(p[1].contains("Despedida sem justa causa"));
}

// A database error in a layout shows the error window with the layout's unit and no preview.
TEST_F(TerminationForm, DatabaseErrorShowsTheUnit) {
    db.exec("update fun set resmcr='2025-06-01' where funcod=1");
    item(4001, "10.00");
    if (tdm.zco.inTransaction()) tdm.zco.commit();
    QString unidade;
    EXPECT_THROW(documentodarescisao(tdm.zco, {0, false, false, 99}, 2, unidade), DatabaseError);
    EXPECT_EQ(unidade, "ufrtre4");
    imprimirrescisao({0, false, false, 99}, 0, nullptr);
    EXPECT_EQ(unidadedoerro(), "ufrtre4");
}

} // namespace
