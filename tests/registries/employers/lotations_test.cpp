/*
 * Exercises the lotation functions without any form: the checks on what was typed, the texts of
 * the kinds, saving, the queries and the deletions that only mark a row. The tests of the checks
 * need no database. Those on the Lotations fixture write through tdm.zco, commit themselves, and
 * then read through a query or through db. A code of 0 asks the save for a new row, and the code
 * it returns is what later steps use to alter, find or delete it.
 */
#include "registries/employers/lotations.h"

#include "frame/data/dataset.h"
#include "tests/frame/tools/tools_fixture.h"

namespace {

// Numbers whose check digits are right. The wrong ones in the cases below differ only in the last
// digit, 181 becoming 182 for instance, so what refuses them is the check digit and not the
// length.
const QString cnpjValido = "11222333000181";
const QString cpfValido = "52998224725";
const QString ceiValido = "112223334446";

// The smallest lotation that passes the checks: name, kind and FPAS. Kind 01 is used because it
// accepts an empty registration number, so tests that don't care about the number can save it as
// it is.
Lotacao lotacaoCompleta() {
    Lotacao l;
    l.nmrazao = "OBRA CENTRO";
    l.tplotacao = "01";
    l.fpas = "507";
    return l;
}

// The lotation as typed into the editor's first tab, saved through its field table (a saved one over
// whatever its row holds).
int gravardigitada(Connection& c, int empregador, const Lotacao& l) {
    // The keys are column names, and the numeric types are turned into text because the values
    // travel as typed.
    RecordValues v;
    v.set("tplotacao", l.tplotacao);
    v.set("tpinsc", QString::number(l.tpinsc));
    v.set("nrinsc", l.nrinsc);
    v.set("nmrazao", l.nmrazao);
    v.set("fpas", l.fpas);
    v.set("codtercs", l.codtercs);
    v.set("codtercssusp", l.codtercssusp);
    v.set("tpinsccontrat", QString::number(l.tpinsccontrat));
    v.set("nrinsccontrat", l.nrinsccontrat);
    v.set("tpinscprop", QString::number(l.tpinscprop));
    v.set("nrinscprop", l.nrinscprop);
    v.set("cep", l.cep);
    v.set("tplograd", l.tplograd);
    v.set("dsclograd", l.dsclograd);
    v.set("nrlograd", l.nrlograd);
    v.set("complemento", l.complemento);
    v.set("bairro", l.bairro);
    v.set("codmunic", l.codmunic);
    v.set("uf", l.uf);
    // An unset code inserts a row and returns the generated code; a code already set rewrites that
    // row and comes back unchanged. The empty LoadedRecord means there are no earlier values to
    // compare with, so these saves are never refused for another user's change.
    return gravarlotacao(c, empregador, l.codlotacao, LoadedRecord(), v);
}

// The process as typed into the panel of the second tab, saved through its field table.
int gravardigitado(Connection& c, int empregador, int codlotacao, const ProcessoDaLotacao& p) {
    RecordValues v;
    v.set("codterc", p.codterc);
    v.set("nrprocjud", p.nrprocjud);
    // The same convention holds here: p.codigo 0 inserts a process and any other code alters that
    // one.
    return gravarprocessodalotacao(c, empregador, codlotacao, p.codigo, LoadedRecord(), v);
}

// Keeps the order of the refusals, so comparing the lists also checks the order in which they are
// reported.
QStringList textosDasFalhas(const Refusals& falhas) {
    QStringList m;
    for (const auto& f : falhas)
        m << f.message;
    return m;
}

struct CasoDeInscricao {
    // Becomes the suffix of the test's name, so it has to be unique among the cases and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* nome;
    QString tplotacao;
    int tpinsc;
    QString nrinsc;
    // The messages in order; an empty list means the lotation is accepted.
    QStringList esperado;
};

class LotationChecks : public ::testing::TestWithParam<CasoDeInscricao> {};

// Starts from a complete lotation and changes only kind, type and number, so every message comes
// from the rule on the registration number.
TEST_P(LotationChecks, RegistrationNumberByKindOfLotation) {
    const CasoDeInscricao& c = GetParam();
    Lotacao l = lotacaoCompleta();
    l.tplotacao = c.tplotacao;
    l.tpinsc = c.tpinsc;
    l.nrinsc = c.nrinsc;
    EXPECT_EQ(textosDasFalhas(verificarlotacao(l)), c.esperado);
}

// The kind decides whether a number is required and what the message calls it: 01 and 10 accept
// none, while 02 asks for the CNO and 08 for the operator's CNPJ. Type CAEPF is refused even with
// a valid number, and with kind 02 and no number both messages appear, the type first. A number
// that is given has its check digits verified with punctuation ignored, so 529.982.247-25 passes
// like 52998224725.
INSTANTIATE_TEST_SUITE_P(
    Cases, LotationChecks,
    ::testing::Values(
        CasoDeInscricao{"ObraSemCno", "02", LotacaoCno, "", {"Informe o Nº do Cno da Obra"}},
        CasoDeInscricao{"AtividadeSemNumero", "01", LotacaoCnpj, "", {}},
        CasoDeInscricao{"AtividadeSemNumeroComCno", "01", LotacaoCno, "", {}},
        CasoDeInscricao{"TomadorPfSemCpf", "07", LotacaoCpf, "", {"Informe o Nº do Cpf do Contratante"}},
        CasoDeInscricao{"CooperativaSemCnpj",
                        "05",
                        LotacaoCnpj,
                        "",
                        {"Informe o Nº do Cnpj do Estabelecimento Contratante"}},
        CasoDeInscricao{
            "OperadorSemCnpj", "08", LotacaoCnpj, "", {"Informe o Nº do Cnpj do Operador Portuário"}},
        CasoDeInscricao{
            "AvulsoSemNumero", "09", LotacaoCpf, "", {"Informe o Nº do Cnpj ou Cpf do Contratante"}},
        CasoDeInscricao{"EmbarcacaoSemNumero", "10", LotacaoCnpj, "", {}},
        CasoDeInscricao{"CaepfSempreRecusado",
                        "01",
                        LotacaoCaepf,
                        cnpjValido,
                        {"Informe Tipo de Inscrição Para Cnpj, Cpf ou Cno Somente"}},
        CasoDeInscricao{
            "CaepfEObraSemNumero",
            "02",
            LotacaoCaepf,
            "",
            {"Informe Tipo de Inscrição Para Cnpj, Cpf ou Cno Somente", "Informe o Nº do Cno da Obra"}},
        CasoDeInscricao{"CnoValido", "02", LotacaoCno, ceiValido, {}},
        CasoDeInscricao{"CnoComDigitoErrado", "02", LotacaoCno, "112223334447", {"Cei Incorreto"}},
        CasoDeInscricao{"CnpjValido", "08", LotacaoCnpj, cnpjValido, {}},
        CasoDeInscricao{"CnpjComPontuacao", "08", LotacaoCnpj, "11.222.333/0001-81", {}},
        CasoDeInscricao{
            "CnpjErrado", "08", LotacaoCnpj, "11222333000182", {"Cnpj ou Cpf ou Caepf Incorreto"}},
        CasoDeInscricao{"CpfComPontuacao", "03", LotacaoCpf, "529.982.247-25", {}},
        CasoDeInscricao{"CpfErrado", "03", LotacaoCpf, "52998224726", {"Cnpj ou Cpf ou Caepf Incorreto"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// With the kind empty, no message about the number is added to the three required fields.
TEST(LotationRequiredFields, NameKindAndFpasInOrder) {
    Lotacao l;
    const auto falhas = verificarlotacao(l);
    EXPECT_EQ(textosDasFalhas(falhas),
              QStringList({"Nome ou Razão Social é Obrigatório", "Tipo de Lotação Tributária é Obrigatório",
                           "Código de Fpas é Obrigatório"}));
    // Each refusal also names its field; the second one here points at the kind, in step with its
    // message.
    EXPECT_EQ(falhas[1].field, campolotacao::tplotacao);
}

TEST(LotationKinds, TextsOfTheList) {
    EXPECT_EQ(textodotipodelotacao("08"), "Operador Portuario tomador de servicos de trabalhadores avulsos");
    EXPECT_EQ(textodotipodelotacao("24"), "Empregador Domestico");
    // A code outside the list gives an empty text rather than an error.
    EXPECT_EQ(textodotipodelotacao("11"), "");
}

// The employer goes to the functions as an argument; lista binds the same employer 3.
class Lotations : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        atual().empregadoratual = 3;
    }
    // Opens the list of lotations of employer 3; with operadores true it is narrowed to the port
    // operators, kind 08.
    std::unique_ptr<Dataset> lista(bool operadores = false) {
        auto q = std::make_unique<Dataset>(tdm.zco);
        q->setSql(sqllotacoes(operadores));
        q->setParam("cod", 3);
        q->open();
        return q;
    }
};

TEST_F(Lotations, NewLotationTakesTheGeneratorAndAnAlterationKeepsItsCode) {
    Lotacao l = lotacaoCompleta();
    l.tpinsc = LotacaoCnpj;
    l.nrinsc = cnpjValido;
    // The contractor gets type 0 with a CNPJ and the owner type 1 with a CPF. Since both pairs
    // differ, swapping or overwriting one with the other would show in the joined text below.
    l.tpinsccontrat = 0;
    l.nrinsccontrat = cnpjValido;
    l.tpinscprop = 1;
    l.nrinscprop = cpfValido;
    const int codigo = gravardigitada(tdm.zco, 3, l);
    const int outro = gravardigitada(tdm.zco, 3, lotacaoCompleta());
    tdm.zco.commit();
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(outro, codigo + 1);
    // An increment of 0 reads the generator without advancing it. It equals the last code handed
    // out, so the codes came from the generator and none was skipped.
    EXPECT_EQ(db.scalar("select gen_id(GEN_ELOT_ID, 0) from rdb$database"), QString::number(outro));

    // Setting the code turns the next save into an alteration: the count stays at 2 and only the
    // name changes.
    l.codlotacao = codigo;
    l.nmrazao = "OBRA CENTRO II";
    EXPECT_EQ(gravardigitada(tdm.zco, 3, l), codigo);
    tdm.zco.commit();
    EXPECT_EQ(db.scalar("select count(*) from elot where empreg=3"), "2");
    EXPECT_EQ(db.scalar("select nmrazao from elot where codlotacao='" + QString::number(codigo) + "'"),
              "OBRA CENTRO II");
    // The owner's kind and number are kept apart from the contractor's.
    EXPECT_EQ(
        db.scalar("select tpinsccontrat || '-' || nrinsccontrat || '-' || tpinscprop || '-' || nrinscprop "
                  "from elot where codlotacao='" +
                  QString::number(codigo) + "'"),
        "0-" + cnpjValido + "-1-" + cpfValido);
    EXPECT_EQ(db.scalar("select ativo from elot where codlotacao='" + QString::number(codigo) + "'"), "1");
}

// The names run from A to D in the order of insertion, and the checks by position rely on the list
// coming back in that order.
TEST_F(Lotations, ListMasksTheNumberByItsKindAndNamesTheKindOfLotation) {
    Lotacao a = lotacaoCompleta();
    a.nmrazao = "A PORTO";
    a.tplotacao = "08";
    a.nrinsc = cnpjValido;
    Lotacao b = lotacaoCompleta();
    b.nmrazao = "B PESSOA";
    b.tplotacao = "03";
    b.tpinsc = LotacaoCpf;
    b.nrinsc = cpfValido;
    Lotacao c = lotacaoCompleta();
    c.nmrazao = "C OBRA";
    c.tplotacao = "02";
    c.tpinsc = LotacaoCno;
    c.nrinsc = ceiValido;
    Lotacao d = lotacaoCompleta();
    d.nmrazao = "D SEM NUMERO";
    for (const Lotacao& l : {a, b, c, d})
        gravardigitada(tdm.zco, 3, l);
    // The same port operator under employer 4 must appear in neither list; otherwise the counts
    // would be 5 and 2.
    gravardigitada(tdm.zco, 4, a); // another employer
    tdm.zco.commit();

    auto q = lista();
    ASSERT_EQ(q->recordCount(), 4);
    QStringList numeros, tipos;
    for (q->first(); !q->eof(); q->next()) {
        numeros << q->field("cnpj").asString();
        tipos << q->field("tipolotacao").asString();
    }
    // Each number is masked by its type: 112223334446 as a CNO becomes 11.222.33344/46. The
    // lotation without a number gives an empty text, not a mask with blanks.
    EXPECT_EQ(numeros, QStringList({"11.222.333/0001-81", "529.982.247-25", "11.222.33344/46", ""}));
    EXPECT_EQ(tipos[0], textodotipodelotacao("08"));
    EXPECT_EQ(tipos[2], textodotipodelotacao("02"));

    auto operadores = lista(true);
    ASSERT_EQ(operadores->recordCount(), 1);
    EXPECT_EQ(operadores->field("nmrazao").asString(), "A PORTO");
}

TEST_F(Lotations, LoadingShowsTheStreetKindAndTheMunicipality) {
    db.exec("insert into lograd (codigo, descricao, resumo) values ('1', 'AVENIDA', 'AV')");
    db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (3548500, 'SANTOS', 'SP') matching (cmucod)");
    Lotacao l = lotacaoCompleta();
    l.tplograd = "AV";
    l.codmunic = "3548500";
    const int codigo = gravardigitada(tdm.zco, 3, l);
    const int semendereco = gravardigitada(tdm.zco, 3, lotacaoCompleta());
    tdm.zco.commit();

    Dataset q(tdm.zco);
    q.setSql(sqllotacao());
    q.setParam("cod", 3);
    // The code is bound as text, as the column holds it, although the functions take it as an
    // integer.
    q.setParam("lot", QString::number(codigo));
    q.open();
    ASSERT_FALSE(q.isEmpty());
    EXPECT_EQ(q.field("nomelogr").asString(), "AVENIDA");
    EXPECT_EQ(q.field("cmunom").asString(), "SANTOS");
    EXPECT_EQ(q.field("cmuest").asString(), "SP");
    // An empty municipality code must not break the join.
    q.setParam("lot", QString::number(semendereco));
    // Opening again runs the query with the new code and the employer already bound. The lotation
    // must still come back, with the municipality's name null.
    q.open();
    ASSERT_FALSE(q.isEmpty());
    EXPECT_TRUE(q.field("cmunom").isNull());
}

TEST_F(Lotations, AWorkerInAnyConditionKeepsTheLotation) {
    const int usada = gravardigitada(tdm.zco, 3, lotacaoCompleta());
    const int livre = gravardigitada(tdm.zco, 3, lotacaoCompleta());
    tdm.zco.commit();
    // A dismissed worker of another establishment of the same employer.
    db.exec("insert into fun (funemp, funcod, empreg, funnom, funsit, fundem, lotacao) values "
            "(7, 1, 3, 'JOSE', 9, '2020-01-31', '" +
            QString::number(usada) + "')");
    // The worker's funemp is 7 but empreg is 3, so the search goes by employer and not by
    // establishment, and the dismissal makes no difference. The same code under employer 4 is not
    // found, because a code only counts together with its employer.
    EXPECT_TRUE(lotacaocomtrabalhador(tdm.zco, 3, usada));
    EXPECT_FALSE(lotacaocomtrabalhador(tdm.zco, 3, livre));
    EXPECT_FALSE(lotacaocomtrabalhador(tdm.zco, 4, usada));

    excluirlotacao(tdm.zco, 3, livre);
    tdm.zco.commit();
    auto q = lista();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->field("codlotacao").asInteger(), usada);
    EXPECT_EQ(db.scalar("select ativo from elot where codlotacao='" + QString::number(livre) + "'"), "9");
}

// Goes through the life of a process: checked, inserted, altered and deleted. The braces give
// code, third-party code and process number in that order.
TEST_F(Lotations, ProcessesOfTheLotation) {
    EXPECT_EQ(
        textosDasFalhas(verificarprocessodalotacao({})),
        QStringList({"Código de Terceiros é Obrigatório", "Número do Processo Judicial é Obrigatório"}));
    const int lot = gravardigitada(tdm.zco, 3, lotacaoCompleta());
    const int p1 = gravardigitado(tdm.zco, 3, lot, {0, "0079", "5000123-45.2020.4"});
    const int p2 = gravardigitado(tdm.zco, 3, lot, {0, "0015", "5000999"});
    EXPECT_EQ(p2, p1 + 1);
    // Saving with p1 returns p1 and changes its third-party code to 0099; a second row would make
    // the count below 2, since p2 is marked as deleted.
    EXPECT_EQ(gravardigitado(tdm.zco, 3, lot, {p1, "0099", "5000123-45.2020.4"}), p1);
    excluirprocessodalotacao(tdm.zco, 3, lot, p2);
    tdm.zco.commit();

    Dataset q(tdm.zco);
    q.setSql(sqlprocessosdalotacao());
    q.setParam("cod", 3);
    q.setParam("lot", QString::number(lot));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("codigo").asInteger(), p1);
    EXPECT_EQ(q.field("codterc").asString(), "0099");
    EXPECT_EQ(db.scalar("select ativo from elotpj where codigo=" + QString::number(p2)), "9");
}

} // namespace
