// The rules of the admission and dismissal documents on a real database: establishment 1 on plan 5.
#include "documents/admission/admission_rules.h"
#include "frame/data/dataset.h"
#include "frame/routines/document_models.h"
#include "tests/support/report_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class AdmissionRulesTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        antes = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", pasta.path().toLocal8Bit());
        abrirbanco(dezembro);
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        db.exec("update emp set empcid='CAMPINAS', empnuf='SP', empend='RUA A ', empnum='10', "
                "empcgm='11.222.333/0001-81' where empcod=1");
        centrosdoplano();
    }
    void TearDown() override {
        ReportDatabaseTest::TearDown();
        qputenv("XDG_DATA_HOME", antes);
    }
    // A worker admitted on `adm`, with his month of admission (salary, positions and centre).
    void trabalhador(int cod, const QString& nome, const QString& adm, int tipo = 0) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funcao, centro, funex1, funex2, ativo) values (1, %1, 1, '%2', '%1', '1.001', 0, '%3', %4, "
                        "'GERENTE', 'ESCRITORIO', 45, 45, 1)")
                    .arg(cod)
                    .arg(nome, adm)
                    .arg(tipo));
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao, centro, funpcc, funtur) "
                        "values (1, %1, '%2', 1234.5, 0, 'AUXILIAR', 'PRODUCAO', 2, 3)")
                    .arg(cod)
                    .arg(QDate::fromString(adm, "yyyy-MM-dd").toString("yyyy-MM-01")));
    }
    OpcoesDaAdmissao opcoes(int modelo = 0) {
        OpcoesDaAdmissao o;
        o.modelo = modelo;
        o.outrodia = QDate(2026, 12, 20);
        o.outradata = QDate(2026, 12, 20);
        o.inicio = dezembro;
        o.final = QDate(2026, 12, 31);
        o.competencia = dezembro;
        return o;
    }
    DadosContrato dados(const OpcoesDaAdmissao& o, AvisoPrevio& aviso) {
        Dataset f(tdm.zco);
        abrirfuncionariosdaadmissao(f, o, 1, {});
        EXPECT_FALSE(f.isEmpty());
        return lerdadoscontrato(tdm.zco, f, lerempresadodocumento(tdm.zco, 1), o, 1, 1, 5, aviso);
    }
    QByteArray antes;
    const QDate dezembro{2026, 12, 1};
};

// Lei 12.506/2011: 30 days plus 3 for every full year of service, at most 90; a year is full on the
// admission's anniversary.
TEST(AdmissionNotice, DaysOfNoticeByFullYearsOfService) {
    struct {
        QDate admissao, data;
        int dias;
    } casos[] = {
        {{2020, 6, 10}, {2023, 6, 9}, 36},   // two full years: 30 + 6
        {{2020, 6, 10}, {2023, 6, 10}, 39},  // the third on its anniversary: 30 + 9
        {{2020, 6, 10}, {2021, 6, 9}, 30},   // not one full year yet
        {{2020, 6, 10}, {2020, 6, 1}, 30},   // before the admission
        {{2000, 1, 3}, {2025, 1, 3}, 90},    // 25 years, capped at 20: 30 + 60
        {{2006, 1, 3}, {2026, 1, 2}, 87},    // 19 full years
        {{2024, 2, 29}, {2025, 2, 28}, 30},  // 29/02's year ends on 01/03 (Código Civil art. 132)
        {{2024, 2, 29}, {2025, 3, 1}, 33},
    };
    for (const auto& c : casos)
        EXPECT_EQ(diasdeavisoprevio(c.admissao, c.data), c.dias) << c.admissao.toString().toStdString() << " " << c.data.toString().toStdString();
}

// Only the notice kinds count; "fixo" keeps the typed days in the edit and the record holds 30.
TEST(AdmissionNotice, TheNoticeKindsCountAndFixedKeepsTheTypedDays) {
    const QDate adm(2020, 6, 10), hoje(2023, 6, 10);
    for (int tipo : {5, 6, 16}) {
        EXPECT_EQ(avisoprevio(tipo, false, 45, adm, hoje).edicao, 39) << tipo;
        EXPECT_EQ(avisoprevio(tipo, false, 45, adm, hoje).registro, 39) << tipo;
        EXPECT_EQ(avisoprevio(tipo, true, 45, adm, hoje).edicao, 45) << tipo;
        EXPECT_EQ(avisoprevio(tipo, true, 45, adm, hoje).registro, 30) << tipo;
    }
    EXPECT_EQ(avisoprevio(0, false, 45, adm, hoje).edicao, 45);
    EXPECT_EQ(avisoprevio(0, false, 45, adm, hoje).registro, 30);
}

TEST(AdmissionTexts, TermsTakerNumbersDatesAndSchedules) {
    EXPECT_EQ(prazoexperiencia(5), "05");
    EXPECT_EQ(prazoexperiencia(45), "45");
    EXPECT_EQ(prazoexperiencia(100), "100");
    // The taker's number by its length (the statement compared the number itself with 0 and 1, so a
    // real number came out empty).
    EXPECT_EQ(mascaradotomador("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(mascaradotomador("123456789012"), "12.345.67890/12");
    EXPECT_EQ(mascaradotomador("12345678901"), "12345678901");
    EXPECT_EQ(mascaradotomador(""), "");
    EXPECT_EQ(datadodocumento(QDate(1899, 12, 30)), "");
    EXPECT_EQ(datadodocumento(QDate()), "");
    EXPECT_EQ(datadodocumento(QDate(2026, 1, 5)), "05/01/2026");
    EXPECT_EQ(horariodocontrato("08:00", "12:00", "13:00", "18:00"), "DAS 08:00 AS 12:00 E DAS 13:00 AS 18:00");
    EXPECT_EQ(horariodocontrato("08:00", "  :  ", " : ", "14:00"), "DAS 08:00 AS 14:00");
    ASSERT_EQ(tiposdedocumento().size(), 21);
    EXPECT_EQ(tiposdedocumento()[13], "REGISTRO DE EMPREGADO FRENTE");
    EXPECT_EQ(tiposdedocumento()[20], u"IMPRESSÃO PERSONALIZADA BR-OFFICE");
    EXPECT_EQ(titulododocumento(16), "P e d i d o    d e    D e m i s s ã o");
}

// The variables of a worker: the establishment, the salary in figures and words, the positions at
// admission and now, the experience terms, the taker of his centre and his shift.
TEST_F(AdmissionRulesTest, TheVariablesOfTheCurrentWorker) {
    trabalhador(1, "ANA", "2026-11-02");
    db.exec("update fun set funcao='COORDENADORA', funcpf='12345678909', resafa=null where funcod=1");
    db.exec("update pcc set tomend='AV. B, 20', tomcid='JUNDIAI', tomest='SP', tommat='11222333000181' "
            "where pccemp=5 and pcccod=2");
    db.exec("insert into tur (empreg, turcod, turmac, turtip, turman, turalm, turtde, tursda, sexman, sexalm, "
            "sextde, sexsda, sabman) values (1, 3, '2026-12-01', 1, '08:00', '12:00', '13:00', '18:00', '08:00', "
            "'', '', '17:00', ':')");
    AvisoPrevio aviso;
    const DadosContrato d = dados(opcoes(), aviso);
    EXPECT_EQ(d.nempresa, "ACME");
    EXPECT_EQ(d.ncidade, "CAMPINAS/SP");
    EXPECT_EQ(d.endereco, "RUA A, 10");
    EXPECT_EQ(d.nfuncionario, "ANA");
    EXPECT_EQ(d.ncargo, "AUXILIAR");
    EXPECT_EQ(d.ncargoatu, "COORDENADORA");
    EXPECT_EQ(d.nomecentro, "PRODUCAO");
    EXPECT_EQ(d.ncentroatu, "ESCRITORIO");
    EXPECT_EQ(d.smensal, "1.234,50");
    EXPECT_EQ(d.tsalario, "por mês");
    EXPECT_EQ(d.extenso, "um mil duzentos e trinta e quatro reais e cinquenta centavos");
    EXPECT_EQ(d.dadmissao, "02/11/2026");
    EXPECT_EQ(d.vctoexperiencia, "16/12/2026");  // 02/11 + 45 - 1
    EXPECT_EQ(d.vctoexperiencia2, "30/01/2027"); // 02/11 + 90 - 1
    EXPECT_EQ(d.prazoexperiencia1, "45");
    EXPECT_EQ(d.ncpf, "123.456.789-09");
    EXPECT_EQ(d.demfun, ""); // no dismissal: blank, not 30/12/1899
    EXPECT_EQ(d.cidcentro, "JUNDIAI/SP");
    EXPECT_EQ(d.endcentro, "AV. B, 20");
    EXPECT_EQ(d.cnpjcentro, "11.222.333/0001-81");
    EXPECT_EQ(d.turno, "DAS 08:00 AS 12:00 E DAS 13:00 AS 18:00");
    EXPECT_EQ(d.turnosex, "DAS 08:00 AS 17:00");
    EXPECT_EQ(d.turnosab, "");
    EXPECT_EQ(d.descanso, "C/ESCALA");
    EXPECT_EQ(d.vdma, "20 DE DEZEMBRO DE 2026");
    EXPECT_EQ(d.outrodia, "CAMPINAS/SP 20 DE DEZEMBRO DE 2026");
    EXPECT_EQ(d.diacontrato, "CAMPINAS/SP 16 DE DEZEMBRO DE 2026");
    EXPECT_EQ(d.outradata, "20/12/2026");
}

TEST_F(AdmissionRulesTest, AnHourlyWorkerHasFourDecimalsAndNoticeTextFollowsTheEdit) {
    trabalhador(1, "BRUNO", "2020-06-10");
    db.exec("update dme set funpag=1, dmesca=12.3456 where dmecod=1");
    OpcoesDaAdmissao o = opcoes(5);
    o.outrodia = QDate(2023, 6, 10);
    AvisoPrevio aviso;
    DadosContrato d = dados(o, aviso);
    EXPECT_EQ(d.smensal, "12,3456");
    EXPECT_EQ(d.tsalario, "por hora");
    EXPECT_EQ(d.extenso, "doze reais e três mil quatrocentos e cinquenta e seis décimos de milésimo");
    EXPECT_EQ(aviso.edicao, 39);
    EXPECT_EQ(d.avisoprevio, 39);
    EXPECT_EQ(d.textoaviso, "TRINTA E NOVE DIAS");
    o.avisofixo = true;
    o.avisoprevio = 0;
    d = dados(o, aviso);
    EXPECT_EQ(aviso.edicao, 0);
    EXPECT_EQ(d.avisoprevio, 30);
    EXPECT_EQ(d.textoaviso, "");
}

// The options: "ADM. E DEMITIDOS" lists the admitted and the dismissed of the period, of the kind chosen.
TEST_F(AdmissionRulesTest, TheListByOption) {
    trabalhador(1, "ANA", "2026-12-02");
    trabalhador(2, "BRUNO", "2020-01-10");
    db.exec("update fun set resafa='2026-12-15', ativo=0 where funcod=2");
    trabalhador(3, "CARLA", "2020-01-10");
    trabalhador(4, "DIRETOR", "2026-12-03", 1);
    auto nomes = [&](const OpcoesDaAdmissao& o) {
        Dataset f(tdm.zco);
        abrirfuncionariosdaadmissao(f, o, 1, {});
        QStringList n;
        for (f.first(); !f.eof(); f.next())
            n << f.field("funnom").asString();
        return n;
    };
    OpcoesDaAdmissao o = opcoes();
    o.opcao = 6;
    EXPECT_EQ(nomes(o), QStringList({"ANA", "BRUNO"}));
    o.selecao = 1;
    EXPECT_EQ(nomes(o), QStringList({"DIRETOR"}));
    o.selecao = 9;
    o.opcao = 5;
    EXPECT_EQ(nomes(o), QStringList({"ANA", "DIRETOR"}));
    o.opcao = 7; // the active ones: BRUNO left
    EXPECT_EQ(nomes(o), QStringList({"ANA", "CARLA", "DIRETOR"}));
}

TEST_F(AdmissionRulesTest, TheNisFormsListActiveWorkersOfTheirKindsWithoutPis) {
    trabalhador(1, "ANA", "2026-12-02");
    trabalhador(2, "BRUNO", "2020-01-10");
    db.exec("update fun set funpis='12345678900' where funcod=2");
    trabalhador(3, "CARLA", "2020-01-10", 7);
    trabalhador(4, "AUTONOMO", "2020-01-10", 4);
    Dataset f(tdm.zco);
    abrirfuncionariossempis(f, 1);
    QStringList n;
    for (f.first(); !f.eof(); f.next())
        n << f.field("funnom").asString();
    EXPECT_EQ(n, QStringList({"ANA", "CARLA"}));
}

// The filled model: the establishment's own model file, written from cto when missing; the name in
// braces prints exactly so and the rich text stays whole.
TEST_F(AdmissionRulesTest, TheFilledModelKeepsTheRichTextWhole) {
    trabalhador(1, "JOÃO {D''ÁVILA}", "2026-11-02");
    AvisoPrevio aviso;
    const DadosContrato d = dados(opcoes(), aviso);
    const QByteArray rtf = modelopreenchido(tdm.zco, 0, 1, d);
    EXPECT_TRUE(QFile::exists(modelortf(0, 1)));
    EXPECT_TRUE(rtf.contains("JO\\u195?O \\{D'\\u193?VILA\\}")) << rtf.left(2000).constData();
    EXPECT_FALSE(rtf.contains("trfun"));
}

} // namespace
