// The data dictionary and the statements the data-source dialog builds from it: key columns, the base
// condition kept as the WHERE part, the link to a master source, and the names of new sources.
#include "reports/designer/data_sources.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;

// Builds statements in memory, without a database, and compares them as exact text, so a changed
// blank or comma fails a test. The first helper finds a dictionary field by its caption. The
// second feeds alternarcampo its own result, caption after caption, and the tests pass that
// statement on to alternarcampo with true to remove a field, or to ligarfonte to link it to a
// master. The last two tests leave the text aside and work on a ReportDesign, for the naming of
// sources and their removal.
DictionaryField fieldOf(const QString& table, const QString& caption) {
    for (const DictionaryField& f : camposdatabela(table))
        if (f.caption == caption)
            return f;
    // A non-fatal failure: the missing caption is reported and the test goes on with an empty
    // field, so a later comparison of the statement may fail as well.
    ADD_FAILURE() << caption.toStdString();
    return {};
}

// The order of the captions is the order of the columns. The first call gets an empty statement
// and has to build all of it, the later ones extend what they are given.
QString withFields(const QString& table, const QStringList& captions) {
    QString sql;
    for (const QString& caption : captions)
        sql = alternarcampo(sql, table, fieldOf(table, caption), false);
    return sql;
}

TEST(DesignDictionary, TablesAndTheirFields) {
    QStringList codes;
    for (const DictionaryTable& t : tabelasdicionario())
        codes << t.caption + "=" + t.code;
    EXPECT_EQ(codes, QStringList({"EMPRESA=EMP", "FUNCIONARIOS=FUN", "CALCULOS=CAL", "DEPENDENTES=FDE", "CARGOS=CAR",
                                  "CENTRO DE CUSTOS=PCC"}));
    EXPECT_EQ(camposdatabela("EMPRESA").size(), 43);
    EXPECT_EQ(camposdatabela("FUNCIONARIOS").size(), 77);
    EXPECT_EQ(camposdatabela("CALCULOS").size(), 7);
    EXPECT_EQ(camposdatabela("DEPENDENTES").size(), 4);
    // A table that is not in the dictionary gives an empty list, not an error.
    EXPECT_TRUE(camposdatabela("FERIAS").isEmpty());
    EXPECT_EQ(fieldOf("FUNCIONARIOS", "UF").column, "FUNUFC");
    EXPECT_EQ(fieldOf("DEPENDENTES", "SEXODEP").column, "case fdesex when 0 then 'MASCULINO' when 1  then 'FEMININO' end ");
}

TEST(DesignDataSources, FieldsOfWorkersOpenWithTheKeyColumnsAndKeepTheEstablishment) {
    // The WHERE part is taken back trimmed from the statement on every field after the first.
    const QString sql = withFields("FUNCIONARIOS", {"NOME", "SALARIO"});
    // The adjacent raw strings join into one, split in the middle of the SALARIO column. Only one
    // blank stands before WHERE and none after "#", the sign of a base condition that was taken
    // back from the statement.
    EXPECT_EQ(sql, R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO" ,FUNNOM AS "NOME" ,FUNSAL AS )"
                   R"("SALARIO"  FROM FUN WHERE FUNEMP = #)");
    const QList<DictionaryField> fields = camposdatabela("FUNCIONARIOS");
    // Fixes the two positions first, so that {2, 5} below surely means NOME and SALARIO; a
    // reordered dictionary stops the test here.
    ASSERT_EQ(fields[2].caption, "NOME");
    ASSERT_EQ(fields[5].caption, "SALARIO");
    EXPECT_EQ(CamposDisponiveis(sql, fields), QList<int>({2, 5})); // the key columns' aliases are no fields
    EXPECT_EQ(tabeladafonte(sql), "FUNCIONARIOS");

    // The last field removed takes its comma with it; the first one leaves the statement sound.
    const QString withoutSalary = alternarcampo(sql, "FUNCIONARIOS", fieldOf("FUNCIONARIOS", "SALARIO"), true);
    EXPECT_EQ(withoutSalary,
              R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO" ,FUNNOM AS "NOME"  FROM FUN WHERE FUNEMP = #)");
    // Starts again from the statement with both fields, not from the one without the salary.
    const QString withoutName = alternarcampo(sql, "FUNCIONARIOS", fieldOf("FUNCIONARIOS", "NOME"), true);
    EXPECT_EQ(withoutName,
              R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO" ,FUNSAL AS "SALARIO"  FROM FUN WHERE FUNEMP = #)");
}

TEST(DesignDataSources, RemovingTheOnlyFieldDropsTheCommaBeforeFrom) {
    const QString sql = withFields("FUNCIONARIOS", {"NOME"});
    // The statement was built in a single step, so its WHERE still has two blanks before it and
    // one after "#", unlike the trimmed form that a second field produces.
    EXPECT_EQ(alternarcampo(sql, "FUNCIONARIOS", fieldOf("FUNCIONARIOS", "NOME"), true),
              R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO"  FROM FUN  WHERE FUNEMP = # )");
}

TEST(DesignDataSources, PositionsHaveNoKeyColumnsAndNoWhere) {
    // With no key columns the first field follows SELECT directly, and only the second one brings
    // a comma.
    EXPECT_EQ(withFields("CARGOS", {"CBO", "DESCRICAO"}), R"(SELECT CARCBO AS "CBO" ,CARNOM AS "DESCRICAO"  FROM CAR )");
}

TEST(DesignDataSources, LinksToAMaster) {
    const QString workers = withFields("FUNCIONARIOS", {"NOME"});
    const QString dependants = withFields("DEPENDENTES", {"NOME"});
    EXPECT_EQ(dependants, R"(SELECT FDEEMP AS "COD. EMPRESA" , FDECOD AS "COD. FUNCIONARIO" ,FDENOM AS "NOME"  FROM FDE )");
    // Without WHERE: the whole statement, then the link.
    EXPECT_EQ(ligarfonte(dependants, "DEPENDENTES", workers),
              dependants.trimmed() + R"( WHERE  FDEEMP =:"COD. EMPRESA" AND FDECOD = :"COD. FUNCIONARIO" )");

    // Workers under a cost centre: the link and the establishment; "Nenhum" leaves the establishment only.
    const QString centres = withFields("CENTRO DE CUSTOS", {"DESCRICAO"});
    // This base condition waits for a named parameter, where the workers' one has the "#" mark.
    EXPECT_TRUE(centres.endsWith(" FROM PCC  WHERE PCCEMP = :CENTRODECUSTO "));
    // The quoted parameter is the alias of a column in the master's statement. The link goes in
    // front of the base condition, which has to survive it.
    const QString linked = ligarfonte(workers, "FUNCIONARIOS", centres);
    EXPECT_EQ(linked, R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO" ,FUNNOM AS "NOME"  FROM FUN )"
                      R"(WHERE  FUNCTA = :"CONTA"  AND FUNEMP = # )");
    // Starts from a statement that is already linked: the old link must be replaced, not joined by
    // another condition.
    EXPECT_EQ(ligarfonte(linked, "FUNCIONARIOS", std::nullopt),
              R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO" ,FUNNOM AS "NOME"  FROM FUN  WHERE FUNEMP = # )");
    // A pair with no link and a table with no base condition: unchanged.
    const QString positions = withFields("CARGOS", {"CBO"});
    EXPECT_EQ(ligarfonte(positions, "CARGOS", workers), positions);
    // A field added after the link keeps it.
    EXPECT_TRUE(alternarcampo(linked, "FUNCIONARIOS", fieldOf("FUNCIONARIOS", "SALARIO"), false)
                    .endsWith(R"(FUNSAL AS "SALARIO"  FROM FUN WHERE  FUNCTA = :"CONTA"  AND FUNEMP = #)"));
}

TEST(DesignDataSources, NewNamesAreTrimmedInUpperCaseAndUnique) {
    ReportDesign design;
    design.addQuery("FUNC", "");
    EXPECT_EQ(nomedafonte(" dep ", design).name, "DEP");
    EXPECT_FALSE(nomedafonte(" dep ", design).refusal);
    struct Case {
        const char* typed;
        const char* message;
    };
    // The first name collides only once it is trimmed and in upper case. The others break the
    // naming rule by a blank, a leading digit and accented letters; where the message is null only
    // the refusal itself is checked.
    for (const Case& c : {Case{" func ", "Já Existe Uma Fonte de Dados Com Esse Nome !"},
                          Case{"MEUS DADOS", "O nome de uma fonte de dados leva só letras sem acento, algarismos e "
                                             "\"_\", e não começa por algarismo."},
                          Case{"1FUN", nullptr}, Case{"FUNÇÃO", nullptr}}) {
        SCOPED_TRACE(c.typed);
        const NewSourceName n = nomedafonte(c.typed, design);
        // Must be fatal, because the refusal is dereferenced next. It ends the whole test, so the
        // remaining cases are not run.
        ASSERT_TRUE(n.refusal);
        if (c.message) {
            EXPECT_EQ(n.refusal->message, c.message);
        }
    }
}

TEST(DesignDataSources, RemovingASourceUnbindsWhatWasLinkedToIt) {
    ReportDesign design;
    design.addQuery("FUNC", withFields("FUNCIONARIOS", {"NOME"}));
    // The master is given by its link name, which is the query's name behind "LNK_".
    design.addQuery("DEPE", withFields("DEPENDENTES", {"NOME"}), "LNK_FUNC");
    DesignReport& report = criarpagina(design);
    report.StrDataSource = "LNK_FUNC";
    DesignControl text;
    text.className = designclass::dataText;
    text.StrDataSource = "LNK_FUNC";
    text.StrDataField = "NOME";
    DesignBand band;
    band.className = designclass::band;
    // The report stores a copy of the band, so the text is added to that copy and the checks below
    // go through report.bands, not through the local variables.
    report.bands.push_back(band);
    report.bands.back().controls.push_back(text);
    ligarfontes(design, report);
    // Without this the null checks after the removal would also pass for a control that had never
    // been bound.
    ASSERT_NE(report.bands[0].controls[0].dataSource, nullptr);

    removerfonte(design, "FUNC");
    EXPECT_EQ(listarconsultas(design), QStringList({"DEPE"}));
    EXPECT_EQ(listarfontes(design), QStringList({"Nenhum", "LNK_DEPE"}));
    // The dependent query itself stays in the design and loses only its master.
    EXPECT_EQ(design.queryNamed("DEPE")->masterSource, nullptr);
    EXPECT_EQ(report.dataSource, nullptr);
    EXPECT_EQ(report.bands[0].controls[0].dataSource, nullptr);
}

} // namespace
