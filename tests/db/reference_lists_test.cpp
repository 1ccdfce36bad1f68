#include "db/creator/database_creator.h"
#include "db/creator/reference_lists.h"
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "registries/legaltables/inss_table.h"
#include "registries/legaltables/monthly_indices.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// The public lists of ../shared/reference, which the tests' template database was born with.
namespace {

QString listas() {
    return sharedPath("reference");
}

QString criador() {
    return QFileInfo(QStringLiteral(REMVARA_TEMPLATE_DB)).dir().filePath("remvara-dbcreate");
}

bool haslistas() {
    return QFileInfo::exists(QDir(listas()).filePath("inss_faixas.csv"));
}

#define PRECISA_DAS_LISTAS()                                                                                 \
    if (!haslistas()) GTEST_SKIP() << "sem as listas de referência em " << listas().toStdString()

// A copy of the lists in a folder of its own, where a test may spoil or extend one.
class CopiaDasListas {
public:
    CopiaDasListas() {
        for (const QString& f : referencelists::inFolder(listas()))
            QFile::copy(f, dir.filePath(QFileInfo(f).fileName()));
    }
    QString arquivo(const QString& nome) const { return dir.filePath(nome); }
    QStringList arquivos() const { return referencelists::inFolder(dir.path()); }
    // Replaces line `numero` (1 is the header) of a list.
    void trocarlinha(const QString& nome, int numero, const QString& linha) {
        QStringList linhas = ler(nome);
        linhas[numero - 1] = linha;
        gravar(nome, linhas);
    }
    void acrescentar(const QString& nome, const QStringList& novas) { gravar(nome, ler(nome) + novas); }
    QStringList ler(const QString& nome) const {
        QFile f(arquivo(nome));
        f.open(QIODevice::ReadOnly);
        QStringList linhas = QString::fromUtf8(f.readAll()).split('\n');
        if (linhas.last().isEmpty()) linhas.removeLast();
        return linhas;
    }
    void gravar(const QString& nome, const QStringList& linhas) {
        QFile f(arquivo(nome));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write((linhas.join('\n') + '\n').toUtf8());
    }
    QTemporaryDir dir;
};

std::string erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

QString bandas(const TempDatabase& db, const QString& tabela, const QString& mes, const QString& colunas) {
    return db.scalar("select list(" + colunas + ", ' / ') from (select * from " + tabela + " where " + tabela +
                     "mac='" + mes + "' order by " + tabela + "fxa)");
}

} // namespace

// The template holds, month by month from January 2020 to December 2026, the INSS and income-tax bands
// and the month's indices the registries show, and the lists by code; the rows it was born with left
// no line in the audit trail.
TEST(ReferenceLists, TheTemplateDatabaseHoldsTheLists) {
    PRECISA_DAS_LISTAS();
    TempDatabase db;
    EXPECT_EQ(db.scalar("select count(distinct insmac) || ' ' || min(insmac) || ' ' || max(insmac) from ins"),
              "84 2020-01-01 2026-12-01");
    EXPECT_EQ(bandas(db, "ins", "2026-12-01", "cast(insvin as numeric(18,2)) || '-' || cast(insval as numeric(18,2)) "
                                              "|| ' ' || cast(insper as numeric(5,1))"),
              "0.00-1621.00 7.5 / 1621.01-2902.84 9.0 / 2902.85-4354.27 12.0 / 4354.28-8475.55 14.0");
    EXPECT_EQ(bandas(db, "irf", "2026-12-01", "cast(irfval as numeric(18,2)) || ' ' || cast(irfper as numeric(5,1)) "
                                              "|| ' ' || cast(irfded as numeric(18,2))"),
              "2428.80 0.0 0.00 / 2826.65 7.5 182.16 / 3751.05 15.0 394.16 / 4664.68 22.5 675.49 / "
              "999999999.00 27.5 908.73");
    EXPECT_EQ(db.scalar("select cast(indsal as numeric(18,2)) || ' ' || cast(indqt1 as numeric(18,2)) || ' ' || "
                        "cast(indsf1 as numeric(18,2)) || ' ' || cast(indsf2 as numeric(18,2)) || ' ' || "
                        "cast(indirf as numeric(18,2)) || ' ' || cast(indvad as numeric(18,2)) from ime "
                        "where indmac='2026-12-01'"),
              "1621.00 67.54 1980.38 1980.38 189.59 607.20");
    // Before May 2023 there was no simplified discount; in January 2020 the minimum wage was 1,039.00.
    EXPECT_EQ(db.scalar("select cast(indsal as numeric(18,2)) || ' ' || cast(indvad as numeric(18,2)) from ime "
                        "where indmac='2020-01-01'"),
              "1039.00 0.00");
    // The reduction of Lei 15.270/2025 is one row, from January 2026, as the calculation reads it.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || min(irrmac) from irr"), "1 2026-01-01");
    EXPECT_EQ(db.scalar("select cbocod || '-' || cbocro || ' ' || cbonom from cbo where codigo='252105'"),
              "2521-05 ADMINISTRADOR");
    EXPECT_EQ(db.scalar("select cnanom from cna where cnacod='6201501'"),
              "DESENVOLVIMENTO DE PROGRAMAS DE COMPUTADOR SOB ENCOMENDA");
    EXPECT_EQ(db.scalar("select codigo || ' ' || nome from paises where codeso='105'"), "1058 BRASIL");
    EXPECT_EQ(db.scalar("select nome from uf where codigo=35"), "SP");
    EXPECT_EQ(db.scalar("select count(*) || ' ' || min(codigo) || ' ' || max(codigo) from cre"), "36 01 36");
    EXPECT_EQ(db.scalar("select descricao from cre where codigo='02'"),
              "Rescisão sem justa causa, por iniciativa do empregador");
    EXPECT_EQ(db.scalar("select count(*) from cbo") + " " + db.scalar("select count(*) from cna") + " " +
                  db.scalar("select count(*) from paises") + " " + db.scalar("select count(*) from uf") + " " +
                  db.scalar("select count(*) from cmu"),
              "2713 1332 254 27 5571");
    EXPECT_EQ(db.scalar("select count(*) from auditoria where objeto in ('INS', 'IRF', 'IME', 'IRR')"), "0");
}

// A new database calculates on its first day. January 2026, 3,000.00: INSS 1,621.00 x 7.5 % = 121.575,
// + (2,902.84 - 1,621.00) x 9 % = 115.3656, + (3,000.00 - 2,902.84) x 12 % = 11.6592: 248.60; the tax
// base 3,000.00 - 248.60 = 2,751.40 (the simplified 607.20 gives 2,392.80, exempt), and the taxable
// income is under 5,000.00 anyway: no tax. June 2025, 3,500.00: 1,518.00 x 7.5 % = 113.85, + 1,275.88 x
// 9 % = 114.8292, + 706.12 x 12 % = 84.7344: 313.41.
TEST(ReferenceLists, ANewDatabaseCalculatesWithTheLoadedTables) {
    PRECISA_DAS_LISTAS();
    TempDatabase db;
    cadastrarempregador(db);
    int seq = 0;
    for (int c : {1, 5001, 5002})
        db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
    const struct {
        int cod;
        const char* salario;
        const char* mes;
        const char* inss;
        const char* imposto;
    } casos[] = {
        // 01/2026: 1,621.00 x 7.5 % + 1,281.84 x 9 % + 97.16 x 12 % = 121.575 + 115.3656 + 11.6592 = 248.5998,
        // rounded once: 248.60; the taxable 2,751.40 is under the reduction's 5,000.00: no tax.
        {1, "3000", "2026-01-01", "248.60", "0.00"},
        // 06/2025: 1,518.00 x 7.5 % + 1,275.88 x 9 % + 706.12 x 12 % = 113.85 + 114.8292 + 84.7344 = 313.4136.
        {2, "3500", "2025-06-01", "313.41", nullptr},
        // 02/2020, before the bands were worked one by one: 3,000.00 falls in the band of 1,830.30 to 3,050.52,
        // whose 9 % applies to the whole salary: 270.00.
        {4, "3000", "2020-02-01", "270.00", nullptr}};
    for (const auto& c : casos) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat) "
                        "values (1, %1, 1, 'FUNCIONARIO %1', 0, '2020-01-01', %2, 0, 1)")
                    .arg(c.cod)
                    .arg(c.salario));
        db.exec(QString("execute procedure sp_dadosdofuncionario (1, %1, '%2')").arg(c.cod).arg(c.mes));
        db.exec(QString("execute procedure calculonormal (1, %1, '%2', 1)").arg(c.cod).arg(c.mes));
        const auto item = [&](int pro) {
            return db.scalar(QString("select cast(cast(coalesce(sum(calval), 0) as numeric(18,2)) as varchar(20)) from "
                                     "cal where calemp=1 "
                                     "and calcod=%1 and calmac='%2' and calesp=1 and calpro=%3")
                                 .arg(c.cod)
                                 .arg(c.mes)
                                 .arg(pro));
        };
        EXPECT_EQ(item(5001), c.inss) << c.mes;
        if (c.imposto) {
            EXPECT_EQ(item(5002), c.imposto) << c.mes;
        }
    }
    // Before 2020 the database has no table: the month still refuses to calculate.
    db.exec("insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat) "
            "values (1, 3, 1, 'FUNCIONARIO 3', 0, '2019-01-01', 3000, 0, 1)");
    db.exec("execute procedure sp_dadosdofuncionario (1, 3, '2019-12-01')");
    EXPECT_NE(erro([&] { db.exec("execute procedure calculonormal (1, 3, '2019-12-01', 1)"); })
                  .find("Não há tabela de INSS em vigor na competência 12/2019"),
              std::string::npos);
}

// Lines that do not read, each refused with its file and line before anything is written.
TEST(ReferenceLists, ALineThatDoesNotReadIsRefusedWithItsFileAndLine) {
    PRECISA_DAS_LISTAS();
    const struct {
        const char* arquivo;
        int linha;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"tabelas_legais_mensais.csv", 12,
         "2020-11,1O45.00,MP,6101.06,P,189.59,,L,N,48.62,1425.56,P",
         "tabelas_legais_mensais.csv, linha 12: salário mínimo inválido (número com ponto decimal e até 2 casas): "
         "\"1O45.00\""},
        {"tabelas_legais_mensais.csv", 3, "2020-02,1045.00,MP,6000.00,P,189.59,,L,N,48.62,1425.56,P",
         "tabelas_legais_mensais.csv, linha 3: o teto do INSS (6000.00) difere do limite da última faixa de "
         "inss_faixas.csv (6101.06)"},
        {"inss_faixas.csv", 3, "2020-01,2,1830.31,3050.52,9,N,P",
         "inss_faixas.csv, linha 3: a faixa deve começar em 1830.30, um centavo acima do limite da anterior"},
        {"inss_faixas.csv", 3, "2020-01,5,1830.30,3050.52,9,N,P",
         "inss_faixas.csv, linha 3: a tabela tem no máximo 4 faixas"},
        {"inss_faixas.csv", 3, "2020-01,2,1830.30,3050.52,9,S,P",
         "inss_faixas.csv, linha 3: a competência tem faixas progressivas e não progressivas"},
        {"irrf_faixas.csv", 2, "2020-13,1,0.00,1903.98,0,0.00,L",
         "irrf_faixas.csv, linha 2: competência inválida (AAAA-MM): \"2020-13\""},
        {"irrf_faixas.csv", 2, "2020-01,1,0.00,,0,0.00,L",
         "irrf_faixas.csv, linha 2: só a última faixa pode ficar sem limite"},
        {"cbo_ocupacoes.csv", 5, "01011,Oficial,0101", "cbo_ocupacoes.csv, linha 5: código da CBO inválido (6 "
                                                        "algarismos): \"01011\""},
        {"cbo_ocupacoes.csv", 2, "010105,Oficial,0102",
         "cbo_ocupacoes.csv, linha 2: a família \"0102\" não é a dos quatro primeiros algarismos do código"},
        {"cbo_ocupacoes.csv", 2, "999999,Oficial,", "cbo_ocupacoes.csv, linha 2: família 9999 ausente de cbo_familias.csv"},
        {"cnae_subclasses.csv", 2, "0111301,0111-3/01,Cultivo de arroz,01114,A",
         "cnae_subclasses.csv, linha 2: a classe \"01114\" não é a dos cinco primeiros algarismos do código"},
        {"cnae_subclasses.csv", 2, "9999999,9999-9/99,Cultivo de arroz,,A",
         "cnae_subclasses.csv, linha 2: classe 99999 ausente de cnae_classes.csv"},
        {"paises.csv", 4, "0175,ALBANIA,017", "paises.csv, linha 4: a linha tem 3 campos e o cabeçalho 4"},
        {"estados.csv", 1, "codigo,uf,nome,latitude,longitude,regiao",
         "estados.csv, linha 1: o cabeçalho precisa das colunas codigo_uf, uf, separadas por vírgula ou ponto e "
         "vírgula"},
    };
    for (const auto& c : casos) {
        CopiaDasListas copia;
        copia.trocarlinha(c.arquivo, c.linha, QString::fromUtf8(c.texto));
        EXPECT_EQ(erro([&] { readReferenceLists(copia.arquivos()); }), c.mensagem) << c.arquivo << " " << c.linha;
    }
    EXPECT_NE(erro([] { readReferenceLists({"/tmp/outra_lista.csv"}); }).find("Arquivo de referência desconhecido"),
              std::string::npos);
}

// A letter in an amount on line 12 stops the creation: the program says the file and the line and leaves
// no database; the same list given to --load-reference changes nothing in an existing database, though
// its line 2 (valid) raises the minimum wage of January 2020.
TEST(ReferenceLists, ABadLineLeavesNoDatabaseAndChangesNoExistingOne) {
    PRECISA_DAS_LISTAS();
    CopiaDasListas copia;
    QStringList linhas = copia.ler("tabelas_legais_mensais.csv");
    linhas[1].replace("2020-01,1039.00,", "2020-01,1100.00,");
    linhas[11].replace(",1045.00,", ",1O45.00,");
    copia.gravar("tabelas_legais_mensais.csv", linhas);

    QTemporaryDir pasta;
    QProcess criar;
    criar.start(criador(),
                {"--reference", copia.dir.path(), "--demo", pasta.path()});
    if (!criar.waitForStarted()) GTEST_SKIP() << "remvara-dbcreate não está em build/";
    criar.waitForFinished(120000);
    EXPECT_EQ(criar.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(criar.readAllStandardError())
                    .startsWith("tabelas_legais_mensais.csv, linha 12: salário mínimo inválido"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());

    TempDatabase db;
    const QString antes = db.scalar("select list(indmac || indsal || indsf1 || indvad) from ime");
    QProcess carregar;
    carregar.start(criador(),
                   {"--reference", copia.arquivo("tabelas_legais_mensais.csv"), "--load-reference", db.path()});
    carregar.waitForFinished(120000);
    EXPECT_EQ(carregar.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(carregar.readAllStandardError()).startsWith("tabelas_legais_mensais.csv, linha 12: "));
    EXPECT_EQ(db.scalar("select list(indmac || indsal || indsf1 || indvad) from ime"), antes);
    EXPECT_EQ(db.scalar("select cast(indsal as numeric(18,2)) || '' from ime where indmac='2020-01-01'"), "1039.00");
}

// The user's own INSS table for January 2027, typed in the registry, is the one the calculation uses,
// and a later load of a list that holds another January 2027 table keeps it; the months the user did
// not type take the newer list (December 2026 here, with a changed first band), and a list's row by code
// takes its new name while the user's nationality stays.
// The user's table: 1,700.00 at 8 %, 3,000.00 at 10 %: on 2,500.00, 136.00 + 80.00 = 216.00.
TEST(ReferenceLists, AUsersOwnTableStaysThroughALaterLoad) {
    PRECISA_DAS_LISTAS();
    TempDatabase db;
    const QDate janeiro(2027, 1, 1);
    {
        Connection conexao("listas-usuario");
        conexao.open(db.settings());
        for (const auto& [faixa, ate, taxa] :
             {std::tuple{1, "1700.00", "8"}, std::tuple{2, "3000.00", "10"}}) {
            RecordValues v;
            v.setAmount("vvalor", Money::parse(QString::fromUtf8(ate)).value());
            v.setAmount("vpercentual", Money::parse(QString::fromUtf8(taxa)).value());
            runWrite(conexao, [&] { gravarfaixainss(conexao, janeiro, faixa, v, {}); });
        }
        conexao.close();
    }
    db.exec("update paises set nacion='BRASILEIRA' where codigo=1058");

    CopiaDasListas copia;
    copia.acrescentar("inss_faixas.csv", {"2027-01,1,0.00,1700.00,7.5,S,P", "2027-01,2,1700.01,9000.00,14,S,P"});
    QStringList inss = copia.ler("inss_faixas.csv");
    for (QString& l : inss)
        if (l.startsWith("2026-12,1,")) l = "2026-12,1,0.00,1621.00,7,S,P";
    copia.gravar("inss_faixas.csv", inss);
    copia.trocarlinha("paises.csv", 2, "0132,AFEGANISTAO (NOVO NOME),013,AF");
    DatabaseCreation conexao;
    DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password,
                                   {copia.arquivo("inss_faixas.csv"), copia.arquivo("paises.csv")});

    EXPECT_EQ(bandas(db, "ins", "2027-01-01", "cast(insval as numeric(18,2)) || ' ' || cast(insper as numeric(5,1))"),
              "1700.00 8.0 / 3000.00 10.0");
    EXPECT_EQ(db.scalar("select cast(contribuicao as numeric(18,2)) || '' from calc_contribuicaoinss('2027-01-01', 2500)"),
              "216.00");
    EXPECT_EQ(db.scalar("select cast(insper as numeric(5,1)) || '' from ins where insmac='2026-12-01' and insfxa=1"), "7.0");
    EXPECT_EQ(db.scalar("select nome || ' ' || coalesce(nacion, '') from paises where codigo=132"),
              "AFEGANISTAO (NOVO NOME) ");
    EXPECT_EQ(db.scalar("select nacion from paises where codigo=1058"), "BRASILEIRA");
    // The load is named in the trail.
    EXPECT_EQ(db.scalar("select first 1 usuario from auditoria where objeto='INS' and chave1 starting with '2026-12' "
                        "order by seq desc"),
              "CARGA DE REFERENCIA");
}

// A minimum wage typed in the monthly indices form is the user's; a payment date typed there is not,
// and the minimum wage of a month where only that was typed follows a later list.
TEST(ReferenceLists, OnlyAMinimumWageTypedOtherwiseMarksTheMonth) {
    PRECISA_DAS_LISTAS();
    TempDatabase db;
    {
        Connection conexao("listas-indices");
        conexao.open(db.settings());
        for (const auto& [mes, salario] : {std::pair{QDate(2026, 11, 1), "1621.00"}, std::pair{QDate(2026, 12, 1), "1700.00"}}) {
            Dataset linha(conexao);
            linha.setSql(sqlindicesmensais());
            linha.setParam("meseano", mes);
            linha.open();
            const LoadedRecord lido = loadedRecord(camposindicesmensais(), linha);
            RecordValues v = lido.shown;
            v.setAmount("salariominimo", Money::parse(QString::fromUtf8(salario)).value());
            v.set("pgtosm", mes.addMonths(1).addDays(4).toString("dd/MM/yyyy"));
            runWrite(conexao, [&] { gravarindicesmensais(conexao, mes, v, lido); });
            linha.close();
        }
        conexao.close();
    }
    EXPECT_EQ(db.scalar("select list(tabela || ' ' || competencia) from tabeladigitada"), "indsal 2026-12-01");
    CopiaDasListas copia;
    QStringList linhas = copia.ler("tabelas_legais_mensais.csv");
    for (QString& l : linhas)
        if (l.startsWith("2026-11,") || l.startsWith("2026-12,")) l.replace(",1621.00,", ",1650.00,");
    copia.gravar("tabelas_legais_mensais.csv", linhas);
    DatabaseCreation conexao;
    DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password,
                                   {copia.arquivo("tabelas_legais_mensais.csv")});
    EXPECT_EQ(db.scalar("select list(indmac || ' ' || cast(indsal as numeric(18,2)) || ' ' || pgtosm, ' / ') from "
                        "(select * from ime where indmac>='2026-11-01' order by indmac)"),
              "2026-11-01 1650.00 2026-12-05 / 2026-12-01 1700.00 2027-01-05");
}

// The eSocial table of environmental risk factors, given as a file: each code is the row's place in the
// tree and the factor's code, its level the column's or the code's number of parts; a bad line is
// refused with its line and nothing is written.
TEST(ReferenceLists, TheRiskFactorTableIsLoadedFromTheFileGiven) {
    TempDatabase db;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("esocial_tabela23_fatores_de_risco.csv");
    const auto gravar = [&](const QStringList& linhas) {
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write((linhas.join('\n') + '\n').toUtf8());
    };
    gravar({"codigo,descricao", "02,Químico", "02.01,Poeiras minerais", "02.01.001,\"Sílica livre, cristalizada\""});
    DatabaseCreation conexao;
    DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password, {arquivo});
    EXPECT_EQ(db.scalar("select list(codigo || ' ' || conta || ' ' || matriz || ' ' || nivel || ' ' || descricao, "
                        "' / ') from (select * from fra order by codigo)"),
              "1 02 02 1 Químico / 2 02.01 02.01 2 Poeiras minerais / 3 02.01.001 02.01.001 3 Sílica livre, cristalizada");
    const struct {
        QStringList linhas;
        std::string mensagem;
    } casos[] = {
        {{"codigo,descricao", "02,Químico", "2.1,Poeiras"},
         "esocial_tabela23_fatores_de_risco.csv, linha 3: código do fator de risco inválido: \"2.1\""},
        {{"codigo,descricao", "02,Químico", "02,Outro"}, "esocial_tabela23_fatores_de_risco.csv, linha 3: código repetido: \"02\""},
        {{"codigo,descricao,nivel", "02,Químico,5"}, "esocial_tabela23_fatores_de_risco.csv, linha 2: nível inválido (1 a 4): \"5\""},
        {{"codigo,descricao", "02.01,"}, "esocial_tabela23_fatores_de_risco.csv, linha 2: descrição do fator de risco em branco"},
    };
    for (const auto& c : casos) {
        gravar(c.linhas);
        EXPECT_EQ(erro([&] { DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password, {arquivo}); }),
                  c.mensagem);
    }
    EXPECT_EQ(db.scalar("select count(*) from fra"), "3");
}

// The work-accident lists, given as files: the option lists of catopc by their tables (14 and 15 both the
// agents), the coding of accidents into cdat and the CID-10 with the level of each code; a bad line is
// refused with its line and nothing is written.
TEST(ReferenceLists, TheWorkAccidentListsAreLoadedFromTheFilesGiven) {
    TempDatabase db;
    QTemporaryDir dir;
    const auto gravar = [&](const QString& nome, const QStringList& linhas) {
        QFile f(dir.filePath(nome));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write((linhas.join('\n') + '\n').toUtf8());
        return dir.filePath(nome);
    };
    const QStringList arquivos = {
        gravar("esocial_tabela13_partes_do_corpo.csv", {"codigo,descricao", "753030000,\"Mão (exceto punho ou dedos)\""}),
        gravar("esocial_tabela14_agentes_causadores_acidente.csv", {"codigo,descricao", "302010200,Escada móvel"}),
        gravar("esocial_tabela15_agentes_causadores_doenca.csv", {"codigo;descricao", "200004300;Ruído"}),
        gravar("esocial_tabela16_situacoes_geradoras.csv", {"codigo,descricao", "200004300,Impacto de pessoa"}),
        gravar("esocial_tabela17_natureza_da_lesao.csv", {"codigo,descricao", "702005000,Fratura"}),
        gravar("esocial_tabela24_codificacao_acidente.csv", {"codigo,descricao", "1.0.01,Lesão corporal"}),
        gravar("cid10.csv", {"codigo,descricao", "S62,Fratura ao nível do punho e da mão", "S62.0,Fratura do escafoide",
                             "A33,Tétano do recém-nascido"}),
    };
    DatabaseCreation conexao;
    DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password, arquivos);
    EXPECT_EQ(db.scalar("select list(codigo || ' ' || catcod || ' ' || catdsc, ' / ') from "
                        "(select * from catopc order by codigo, catcod)"),
              "ACA 200004300 Ruído / ACA 302010200 Escada móvel / NLE 702005000 Fratura / "
              "PCA 753030000 Mão (exceto punho ou dedos) / SGA 200004300 Impacto de pessoa");
    EXPECT_EQ(db.scalar("select codigo || ' ' || descricao from cdat"), "1.0.01 Lesão corporal");
    // S62 has a subcategory: a group; A33 has none: a disease of its own.
    EXPECT_EQ(db.scalar("select list(cidcod || ' ' || cidniv, ' / ') from (select * from cid order by cidcod)"),
              "A33 1 / S62 0 / S62.0 1");
    const struct {
        QString arquivo;
        QStringList linhas;
        std::string mensagem;
    } casos[] = {
        {"esocial_tabela13_partes_do_corpo.csv", {"codigo,descricao", "75303A,Mão"},
         "esocial_tabela13_partes_do_corpo.csv, linha 2: código inválido (até 10 algarismos): \"75303A\""},
        {"esocial_tabela13_partes_do_corpo.csv", {"codigo,descricao", "1,Mão", "1,Pé"},
         "esocial_tabela13_partes_do_corpo.csv, linha 3: código repetido: \"1\""},
        {"esocial_tabela24_codificacao_acidente.csv", {"codigo,descricao", "1.0.01,"},
         "esocial_tabela24_codificacao_acidente.csv, linha 2: descrição do acidente em branco"},
        {"cid10.csv", {"codigo,descricao", "S6,Fratura"}, "cid10.csv, linha 2: código da CID-10 inválido: \"S6\""},
        {"cid10.csv", {"codigo,descricao,nivel", "S62,Fratura,2"},
         "cid10.csv, linha 2: nível inválido (0 grupo, 1 doença): \"2\""},
    };
    for (const auto& c : casos) {
        const QString arquivo = gravar(c.arquivo, c.linhas);
        EXPECT_EQ(erro([&] { DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password, {arquivo}); }),
                  c.mensagem);
    }
    EXPECT_EQ(db.scalar("select count(*) from catopc") + " " + db.scalar("select count(*) from cid"), "5 3");
}

namespace {
// The texts of the NIS-PIS return codes, given as a file: an error code and a field code with their texts; a
// code given twice or too long is refused with its line and nothing is written.
TEST(ReferenceLists, TheNisReturnTextsAreLoadedFromTheFileGiven) {
    TempDatabase db;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("caixa_erros_nis.csv");
    const auto gravar = [&](const QStringList& linhas) {
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write((linhas.join('\n') + '\n').toUtf8());
    };
    gravar({"codigo,descricao,acao", "0123,Data inválida,Corrigir e reenviar", "010300,Nome da mãe,"});
    DatabaseCreation conexao;
    DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password, {arquivo});
    EXPECT_EQ(db.scalar("select list(codigo || '|' || descricao || '|' || acao, ' / ') from (select * from errosnis "
                        "order by codigo)"),
              "010300|Nome da mãe| / 0123|Data inválida|Corrigir e reenviar");
    gravar({"codigo,descricao", "0123,A", "0123,B"});
    EXPECT_EQ(erro([&] { DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password, {arquivo}); }),
              "caixa_erros_nis.csv, linha 3: código repetido: \"0123\"");
    gravar({"codigo,descricao", "1234567,A"});
    EXPECT_EQ(erro([&] { DatabaseCreator::loadReference(db.path(), conexao.user, conexao.password, {arquivo}); }),
              "caixa_erros_nis.csv, linha 2: código do retorno com mais de 6 caracteres");
    EXPECT_EQ(db.scalar("select count(*) from errosnis"), "2");
}
} // namespace
