/*
 * Covers four length-of-service tables that share an editor, a generation dialog and a dialog that
 * rewrites descriptions, each told by a TempoDeServico value which table to use. faixasgeradas
 * works the bands out in memory, and the generation dialog then puts them in place of the
 * establishment's stored ones, while the editor saves one band at a time. SetUp puts the pay item
 * names in atual(), and titles and blank descriptions take them from there.
 */
#include "registries/auxiliary/seniority/seniority_forms.h"
#include "registries/auxiliary/seniority/seniority_tables.h"

#include "frame/fields/typed_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"

namespace {

class Seniority : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        atual().nomeanuenio = "ANUENIO";
        atual().nomebienio = "BIENIO";
        atual().nometrienio = "TRIENIO";
        atual().nomequinquenio = "QUINQUENIO";
    }
    // Without atemeses only the general limit of 999 months applies. The amounts are dereferenced
    // unchecked, so the texts passed in must be valid numbers.
    static GeracaoDeFaixas geracao(int intervalo, const char* percentual, const char* valor,
                                   std::optional<int> atemeses = std::nullopt) {
        GeracaoDeFaixas g;
        g.intervalo = intervalo;
        g.percentual = *Money::parse(QString(percentual));
        g.valor = *Money::parse(QString(valor));
        g.atemeses = atemeses;
        return g;
    }
    std::unique_ptr<Tfcadtempo> editor(TempoDeServico tempo) {
        auto f = std::make_unique<Tfcadtempo>(tempo);
        f->show();
        processar();
        return f;
    }
    // The prefix serves as table name and as the start of each column name: "bie" reads biefai,
    // bieqtd and so on from bie.
    QString faixas(const QString& p = "anu") {
        return db.scalar("select list(b, ' ') from (select " + p + "fai || ':' || " + p + "qtd || ':' || " + p +
                         "per || ':' || " + p + "val || ':' || " + p + "des as b from " + p + " order by " + p +
                         "fai)");
    }
};

// Band n reaches n x 12 - 1 months: band 83 reaches 995, band 84 would pass 999. Band 1 earns nothing,
// band n (n - 1) x 1.00 %.
TEST_F(Seniority, TheGenerationBuildsItsBandsUpToTheLimit) {
    const QList<FaixaDeTempo> f = faixasgeradas(geracao(12, "1", "0"), "ANUENIO");
    ASSERT_EQ(f.size(), 83);
    EXPECT_EQ(f[0].meses, 11);
    EXPECT_EQ(f[0].percentual.format("0.00"), "0,00");
    EXPECT_EQ(f[1].meses, 23);
    EXPECT_EQ(f[1].percentual.format("0.00"), "1,00");
    // The index is one below the band number: f[82] is band 83 and earns (83 - 1) x 1,00 = 82,00
    // %.
    EXPECT_EQ(f[82].faixa, 83);
    EXPECT_EQ(f[82].meses, 995);
    EXPECT_EQ(f[82].percentual.format("0.00"), "82,00");
    EXPECT_EQ(f[82].descricao, "ANUENIO");

    // 12-month steps up to 60 months: 11, 23, 35, 47, 59; the value from band 2 on.
    const QList<FaixaDeTempo> v = faixasgeradas(geracao(12, "0", "50", 60), "ANUENIO");
    QStringList lidas;
    for (const FaixaDeTempo& x : v)
        lidas << QString::number(x.meses) + "=" + x.valor.format("0.00") + "/" + x.percentual.format("0.00");
    EXPECT_EQ(lidas, QStringList({"11=0,00/0,00", "23=50,00/0,00", "35=50,00/0,00", "47=50,00/0,00",
                                  "59=50,00/0,00"}));

    // The first bound, 23, already passes 10 months.
    EXPECT_TRUE(faixasgeradas(geracao(24, "1", "0", 10), "ANUENIO").isEmpty());
}

TEST_F(Seniority, TheGenerationReplacesTheBandsOfEveryMonthAndAFailedOneLeavesThem) {
    // The two bands of establishment 21 lie in different months and both have to go; the one of 22
    // has to stay.
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anudes) values (21, 1, '2023-01-01', 5, 2, 'X')");
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anudes) values (21, 2, '2024-02-01', 9, 3, 'Y')");
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anudes) values (22, 1, '2024-02-01', 9, 3, 'Z')");
    {
        // A pay item without a name: the table names itself.
        const QString nome = atual().nomeanuenio;
        // The name is cleared before the editor is built, because the title is made from it; the
        // title without a name also leaves out the month.
        atual().nomeanuenio.clear();
        auto semnome = editor(TempoDeServico::Anuenio);
        EXPECT_EQ(semnome->windowTitle(), QString::fromUtf8("  TABELA DE ANUÊNIO"));
        semnome.reset();
        atual().nomeanuenio = nome;
    }
    auto f = editor(TempoDeServico::Anuenio);
    EXPECT_EQ(f->windowTitle(), "TABELA DE ANUENIO (MARCO/2024)");
    Tfgeracaotempo g(TempoDeServico::Anuenio, f.get());
    g.definir("vintervalo", "0");
    g.definir("vpercentual2", "1,00");
    g.gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Informar o Intervalo"}));
    g.definir("vintervalo", "24");
    // The first bound, 24 - 1 = 23, passes 10 months, so no band is built, yet the stored ones are
    // still deleted.
    g.definir("vatemeses2", "10");
    g.gravar();
    EXPECT_EQ(db.scalar("select count(*) from anu where anuemp=21"), "0"); // an empty table
    // With the limit blank the bands run up to 999 months again. The percentage of 1,00 is still
    // in its field, hence 83 bands and a highest percentage of 82.
    g.definir("vatemeses2", "");
    g.definir("vintervalo", "12");
    g.definir("vvalor2", "10");
    g.gravar();
    EXPECT_EQ(db.scalar("select count(*) || ' ' || min(anumac) || ' ' || max(anuper) from anu where anuemp=21"),
              "83 2024-03-01 82.0000");
    EXPECT_EQ(db.scalar("select anudes from anu where anuemp=22"), "Z");

    falharGravacao("anu");
    // An interval of 6 would give 166 bands, as 166 x 6 - 1 = 995. The count still at 83 shows
    // that the failed save neither removed the old bands nor kept new ones.
    g.definir("vintervalo", "6");
    g.gravar();
    EXPECT_EQ(erros("uanuaut"), 1);
    EXPECT_EQ(db.scalar("select count(*) from anu where anuemp=21"), "83");
}

// The admission limit of the editor and of the generation dialog names its date in the calendar's title.
TEST_F(Seniority, TheAdmissionLimitsCalendarNamesTheLimit) {
    for (TempoDeServico t : {TempoDeServico::Anuenio, TempoDeServico::Quinquenio}) {
        auto f = editor(t);
        auto* limite = qobject_cast<CampoData*>(f->campo("lim"));
        // qobject_cast gives null when the field is not a CampoData, so the test has to stop here
        // before using it.
        ASSERT_NE(limite, nullptr);
        EXPECT_EQ(limite->tituloCalendario(), "Selecione a Data Limite de Admissão");
        EXPECT_EQ(limite->toolTip(), "Para Admitidos Até a Data Abaixo");
        Tfgeracaotempo g(t, f.get());
        auto* limite2 = qobject_cast<CampoData*>(g.campo("vlimite2"));
        ASSERT_NE(limite2, nullptr);
        EXPECT_EQ(limite2->tituloCalendario(), "Selecione a Data Limite de Admissão");
    }
}

TEST_F(Seniority, AnIntervalOfZeroIsRefusedInEveryTable) {
    for (TempoDeServico t : {TempoDeServico::Anuenio, TempoDeServico::Bienio, TempoDeServico::Trienio,
                             TempoDeServico::Quinquenio}) {
        mensagens.clear();
        Tfgeracaotempo g(t);
        g.definir("vintervalo", "0");
        g.definir("vvalor2", "5");
        g.gravar();
        EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Informar o Intervalo"}));
        // A negative interval gets the same refusal as zero.
        GeracaoDeFaixas x = geracao(-1, "1", "0");
        EXPECT_EQ(verificargeracao(x).first().message, "É Necessário Informar o Intervalo");
    }
}

TEST_F(Seniority, ABandSavedWithoutDescriptionStoresThePayItemsName) {
    auto f = editor(TempoDeServico::Bienio);
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe o Código da Faixa"}));
    f->inserirClick();
    EXPECT_EQ(f->texto("fai"), "1");
    f->gravar();
    EXPECT_EQ(mensagens.texts().last(), "Informe a Quantidade de Meses");
    f->definir("qtd", "24");
    f->definir("per", "-3,00"); // the two-year table stores no negative percentage
    f->definir("val", "15,50");
    f->gravar();
    // The -3,00 is stored as zero, and the blank description becomes BIENIO, the name set in
    // SetUp.
    EXPECT_EQ(faixas("bie"), "1:24:0.0000:15.5000:BIENIO");
    EXPECT_EQ(f->faixas.recordCount(), 1);
    // A change keeps the band's month.
    db.exec("update bie set biemac='2020-01-01'");
    // Typing an existing band number and leaving the field loads the stored band, here with its 24
    // months.
    f->definir("fai", "1");
    EXPECT_TRUE(f->sairfaixa());
    EXPECT_EQ(f->texto("qtd"), "24");
    f->definir("des", "ADICIONAL");
    f->gravar();
    EXPECT_EQ(db.scalar("select biemac || biedes from bie"), "2020-01-01ADICIONAL");
    // Deleting needs no question and renumbers nothing.
    f->inserirClick();
    f->definir("qtd", "48");
    f->gravar();
    ASSERT_TRUE(f->faixas.locate("biefai", {1}));
    mensagens.clear();
    f->excluirClick();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(db.scalar("select list(biefai) from bie"), "2");
    f->inserirClick();
    // The next number follows the remaining band 2; the freed number 1 is not used again.
    EXPECT_EQ(f->texto("fai"), "3");
}

TEST_F(Seniority, RewritingDescriptionsTakesTheRangeAsTyped) {
    for (int b = 1; b <= 5; ++b)
        db.exec(QString("insert into qui (quiemp, quifai, quimac, quiqtd, quides) values (21, %1, '2024-01-01', 60, 'Q')")
                    .arg(b));
    auto f = editor(TempoDeServico::Quinquenio);
    Tfregdesc r(TempoDeServico::Quinquenio, f.get());
    r.definir("faixainicial", "5");
    r.definir("faixafinal", "3");
    r.definir("descricao", "NOVA");
    r.gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Faixa Inicial e Final Corretamente"}));
    EXPECT_EQ(db.scalar("select count(*) from qui where quides='NOVA'"), "0");
    // Only the initial band is retyped, so the range is now 3 to 3: equal ends are accepted and
    // rewrite that one band.
    r.definir("faixainicial", "3");
    r.gravar();
    EXPECT_EQ(db.scalar("select list(quifai) from qui where quides='NOVA'"), "3");
    r.definir("faixainicial", "1");
    // The final band may lie beyond the last one stored: 1 to 999 rewrites the five that exist.
    r.definir("faixafinal", "999");
    r.gravar();
    EXPECT_EQ(db.scalar("select count(*) from qui where quides='NOVA'"), "5");
}

} // namespace
