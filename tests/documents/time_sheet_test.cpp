// The time sheet: its period, its day lines, the struck days, the graphic layout read back from its PDF
// and the dot-matrix page read back from the printer's bytes.
//
// The database: competence 12/2026, establishment 1 ACME (CURITIBA/PR) on plan 5, ANA (PRODUCAO,
// registration 000010) on shift 1 of 12/2026: Monday to Thursday 08:00/12:00 - 13:00/17:00, Friday
// 08:00/12:00 - 13:00/16:00, Saturday 08:00/12:00 without afternoon, period start `turdin` 16.
// Its calendar of 12/2026 (table tme) holds four days: Sunday 06/12 a rest day (1), Tuesday 08/12 a
// holiday (3), Wednesday 09/12 a rest day (1) and Thursday 10/12 a normal day (0) with its times.
//
// January 2027 lies after the competence: its days are built from the shift, 16/12/2026 to 15/01/2027,
// 16 days of December (16 to 31) and 15 of January = 31 lines, none struck.
#include "documents/timesheets/time_sheet.h"
#include "frame/report/export_filters.h"
#include "frame/report/report_document.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace {

// The printer's lines of each page, the control codes left out (line 1 is element 0).
QList<QStringList> paginasdaimpressora(const QByteArray& bytes) {
    QByteArray b;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == 0x1B) {
            const char k = i + 1 < bytes.size() ? bytes[i + 1] : 0;
            i += QByteArray("CMPWtx").contains(k) ? 2 : 1;
            continue;
        }
        if (c == 0x0F || c == 0x12) continue;
        b += c;
    }
    QList<QStringList> paginas;
    for (const QString& p : QString::fromLatin1(b).split('\f', Qt::SkipEmptyParts))
        paginas << p.split("\r\n");
    return paginas;
}

CentroImpresso centrocom(const QList<QStringList>& funcionarios) {
    auto t = std::make_shared<TableSource>(QStringList{"FUNCOD", "FUNNOM", "FUNMAT", "CENTRO", "FUNCAO",
                                                       "FUNADM", "FUNCTP", "FUNSER", "FUNUFC", "FUNTUR"});
    for (const QStringList& f : funcionarios)
        t->addRow(f);
    CentroImpresso c;
    c.pcccod = 2;
    c.pcccta = "1.001";
    c.pccnom = "PRODUCAO";
    c.funcionarios = t;
    return c;
}

TurnoDaFolha turnocomercial(int turdin) {
    TurnoDaFolha t;
    t.existe = true;
    t.turdin = turdin;
    t.turman = "08:00", t.turalm = "12:00", t.turtde = "13:00", t.tursda = "17:00";
    t.sexman = "08:00", t.sexalm = "12:00", t.sextde = "13:00", t.sexsda = "16:00";
    t.sabman = "08:00", t.sabalm = "12:00", t.sabtde = "  :  ", t.sabsda = "  :  ";
    return t;
}

} // namespace

// turdin 1 is the month; any other day d runs from day d of the month before to d - 1. A day the month
// lacks is its last: 30 for March 2027 starts on 28/02/2027 (February has 28 days) and ends on 29/03.
TEST(FolhaDePonto, PeriodoDoCartao) {
    const struct {
        int turdin;
        QDate mes, inicio, fim;
    } casos[] = {
        {1, QDate(2026, 12, 1), QDate(2026, 12, 1), QDate(2026, 12, 31)},
        {16, QDate(2027, 1, 1), QDate(2026, 12, 16), QDate(2027, 1, 15)},
        {21, QDate(2026, 3, 1), QDate(2026, 2, 21), QDate(2026, 3, 20)},
        {30, QDate(2027, 3, 1), QDate(2027, 2, 28), QDate(2027, 3, 29)},
        {31, QDate(2027, 5, 1), QDate(2027, 4, 30), QDate(2027, 5, 30)},
        {31, QDate(2027, 3, 1), QDate(2027, 2, 28), QDate(2027, 3, 30)},
    };
    for (const auto& c : casos) {
        const PeriodoDaFolha p = periododafolha(c.turdin, c.mes);
        EXPECT_EQ(p.inicio, c.inicio) << c.turdin << " " << c.mes.toString().toStdString();
        EXPECT_EQ(p.fim, c.fim) << c.turdin << " " << c.mes.toString().toStdString();
    }
    EXPECT_FALSE(periododafolha(0, QDate(2027, 1, 1)).inicio.isValid());
}

// Built days: one a day of the period, the weekday's abbreviation, Friday and Saturday their own times,
// Sunday none, no situation; with "NÃO IMPRIMIR" no time at all; no shift, or no period start, no day.
TEST(FolhaDePonto, DiasDoTurno) {
    const QList<DiaDaFolha> d = diasdoturno(turnocomercial(16), QDate(2027, 1, 1), true);
    ASSERT_EQ(d.size(), 31);
    EXPECT_EQ(d.first().tmedia, QDate(2026, 12, 16));
    EXPECT_EQ(d.first().tmeext, "Qua");
    EXPECT_EQ(d.first().tmesda, "17:00");
    EXPECT_EQ(d[2].tmeext, "Sex");
    EXPECT_EQ(d[2].tmesda, "16:00");
    EXPECT_EQ(d[3].tmeext, "Sab");
    EXPECT_EQ(d[3].tmealm, "12:00");
    EXPECT_EQ(d[4].tmeext, "Dom");
    EXPECT_EQ(d[4].tmeman, "");
    EXPECT_EQ(d.last().tmedia, QDate(2027, 1, 15));
    for (const DiaDaFolha& x : d)
        EXPECT_EQ(x.tmesit, 0);
    for (const DiaDaFolha& x : diasdoturno(turnocomercial(16), QDate(2027, 1, 1), false))
        EXPECT_TRUE(x.tmeman.isEmpty() && x.tmesda.isEmpty());
    EXPECT_TRUE(diasdoturno(turnocomercial(0), QDate(2027, 1, 1), true).isEmpty());
    EXPECT_TRUE(diasdoturno(TurnoDaFolha{}, QDate(2027, 1, 1), true).isEmpty());
}

// The schedule texts: an afternoon left empty ("  :  ") prints only the morning pair; Friday or Saturday
// without a morning entry print nothing; typed texts take their place.
TEST(FolhaDePonto, TextosDoHorario) {
    TurnoDaFolha t = turnocomercial(1);
    TextosDoHorario x = textosdohorario(t);
    EXPECT_EQ(x.semana, "08:00/12:00 - 13:00/17:00");
    EXPECT_EQ(x.sexta, "08:00/12:00 - 13:00/16:00");
    EXPECT_EQ(x.sabado, "08:00/12:00");
    t.turtde = "  :  ";
    t.sexman = " : ";
    t.sabman = "";
    x = textosdohorario(t);
    EXPECT_EQ(x.semana, "08:00/12:00");
    EXPECT_EQ(x.sexta, "");
    EXPECT_EQ(x.sabado, "");
    OpcoesDaFolhaDePonto o;
    o.modificar2 = true;
    o.segundafeira2 = "LIVRE";
    o.sextafeira2 = "07:00/11:00";
    o.sabado2 = "FOLGA";
    x = textosimpressos(turnocomercial(1), o);
    EXPECT_EQ(x.semana, "LIVRE");
    EXPECT_EQ(x.sexta, "07:00/11:00");
    EXPECT_EQ(x.sabado, "FOLGA");
}

// A rest day on a Sunday is "D O M I N G O"; a rest day on a weekday (a shift that rests on Wednesday)
// is "D E S C A N S O", not a Sunday; a holiday "F E R I A D O"; each six times, and only with
// "INUTILIZAR".
TEST(FolhaDePonto, MarcaDoDia) {
    DiaDaFolha domingo{QDate(2026, 12, 6), "DOM", {}, {}, {}, {}, 1};
    DiaDaFolha quarta{QDate(2026, 12, 9), "QUA", {}, {}, {}, {}, 1};
    DiaDaFolha feriado{QDate(2026, 12, 8), "TER", {}, {}, {}, {}, 3};
    DiaDaFolha normal{QDate(2026, 12, 10), "QUI", {}, {}, {}, {}, 0};
    EXPECT_EQ(marcadodia(domingo, true), " D O M I N G O     D O M I N G O     D O M I N G O     D O M I N G "
                                         "O     D O M I N G O     D O M I N G O");
    EXPECT_EQ(marcadodia(quarta, true),
              " D E S C A N S O     D E S C A N S O     D E S C A N S O     D E S C A N S O  "
              "   D E S C A N S O     D E S C A N S O");
    EXPECT_EQ(marcadodia(feriado, true),
              " F E R I A D O       F E R I A D O       F E R I A D O       F E R I A D O     "
              "  F E R I A D O       F E R I A D O");
    EXPECT_EQ(marcadodia(normal, true), "");
    EXPECT_EQ(marcadodia(domingo, false), "");
}

// The dot-matrix page, 88 lines at 8 an inch: a 30-day period (01/11 to 30/11) fills lines 15 to 74 two
// lines a day; `linha` is then 75, four more make 79: the signature's 40 hyphens centred on column 60
// (columns 40 to 79) and the name under them on 80; the 80 hyphens on 84, the legal note on 85 and 86.
// A 31-day period fills 15 to 76 and signs on 81 and 82.
TEST(FolhaDePonto, PaginaMatricial) {
    EmpresaDaFolha e;
    e.empnom = "ACME";
    e.empcgm = "12.345.678/0001-95";
    e.emptip = 0;
    e.empend = "RUA XV ";
    e.empnum = "100";
    e.empbai = "CENTRO";
    e.empcep = "80010100";
    e.empcid = "CURITIBA";
    e.empnuf = "PR";
    const CentroImpresso c = centrocom(
        {{"10", "ANA", "000010", "PRODUCAO", "AUXILIAR", "2020-03-02", " 1234 ", " 001 ", "17", "1"},
         {"11", "BIA", "000011", "PRODUCAO", "AUXILIAR", "2020-03-02", "", "", "", "2"}});
    FolhasDosFuncionarios folhas;
    TurnoDaFolha t = turnocomercial(1);
    for (QDate d(2026, 11, 1); d <= QDate(2026, 11, 30); d = d.addDays(1))
        folhas["10"].dias << DiaDaFolha{d, "X", "08:00", "12:00", "13:00", "17:00", 0};
    folhas["10"].turno = t;
    folhas["11"].dias = diasdoturno(t, QDate(2026, 12, 1), false);
    OpcoesDaFolhaDePonto o;
    o.horario = true;
    const ReportDocument d = folhadepontomatricial(e, {c}, folhas, o, "NOVEMBRO/2026");
    ASSERT_EQ(d.pageCount(), 2) << "each worker on a page of his own";
    EXPECT_EQ(d.linesPerInch, 8);
    EXPECT_DOUBLE_EQ(d.pageHeight, 88 * 12.0);

    const QList<QStringList> p = paginasdaimpressora(dotMatrixText(d, DotMatrixFamily::EpsonFx));
    ASSERT_EQ(p.size(), 2);
    const QStringList& a = p[0];
    ASSERT_GE(a.size(), 86);
    EXPECT_TRUE(a[0].startsWith("ACME"));
    EXPECT_TRUE(a[0].endsWith("Cnpj: 12.345.678/0001-95"));
    EXPECT_EQ(a[1], "RUA XV,100") << "no state registration: nothing at the right";
    EXPECT_EQ(a[2], "CENTRO");
    EXPECT_EQ(a[3], "CEP: 80.010-100 CURITIBA/PR");
    EXPECT_TRUE(a[4].startsWith("FOLHA DE PONTO"));
    EXPECT_TRUE(a[4].endsWith("NOVEMBRO/2026"));
    EXPECT_EQ(a[4].size(), 80) << "the month ends at column 80";
    EXPECT_EQ(a[5], QString(80, '-'));
    EXPECT_TRUE(a[6].startsWith("ANA"));
    EXPECT_TRUE(a[6].endsWith("PRODUCAO"));
    EXPECT_TRUE(a[7].startsWith("AUXILIAR"));
    EXPECT_TRUE(a[7].contains("ADMISSAO: 02/03/2020"));
    EXPECT_TRUE(a[7].endsWith("CTPS: 1234 SERIE: 001"));
    EXPECT_EQ(a[9].trimmed(), "HORARIO DE TRABALHO");
    EXPECT_TRUE(a[10].startsWith("DE SEGUNDA A QUINTA: 08:00/12:00 - 13:00/17:00"));
    EXPECT_TRUE(a[10].contains("SEXTA: 08:00/12:00 - 13:00/16:00"));
    EXPECT_TRUE(a[10].endsWith("SABADO: 08:00/12:00"));
    EXPECT_EQ(a[12], "   DATA   |ENTRADA| SAIDA |ENTRADA| SAIDA |ENTRADA| SAIDA |    VISTO     OBSERV");
    EXPECT_EQ(a[13], "----------+-------+-------+-------+-------+-------+-------+--------------------");
    EXPECT_EQ(a[14], "01/11/2026| 08:00 | 12:00 | 13:00 | 17:00 |       |       |");
    EXPECT_EQ(a[15], a[13]);
    EXPECT_EQ(a[72], "30/11/2026| 08:00 | 12:00 | 13:00 | 17:00 |       |       |") << "line 73";
    EXPECT_EQ(a[73], a[13]) << "line 74";
    for (int l = 75; l <= 78; ++l)
        EXPECT_EQ(a[l - 1].trimmed(), "") << l;
    EXPECT_EQ(a[78], QString(39, ' ') + QString(40, '-')) << "line 79";
    EXPECT_EQ(a[79], QString(59 - 1, ' ') + "ANA") << "line 80, centred on column 60";
    EXPECT_EQ(a[83], QString(80, '-'));
    EXPECT_EQ(
        a[84],
        "Em conformidade com a portaria MTb No 3.626 de 13/11/1991 Art. 13, este cartao de ponto substitui "
        "para todos os efeitos legais o quadro");
    EXPECT_EQ(a[85], "de horario de trabalho, inclusive o de menores.");

    // BIA: the 31 days of December, "NÃO IMPRIMIR" cells, the signature on 81 and 82.
    const QStringList& b = p[1];
    EXPECT_TRUE(b[6].startsWith("BIA"));
    EXPECT_EQ(b[14], "01/12/2026|       |       |       |       |       |       |");
    EXPECT_EQ(b[74], "31/12/2026|       |       |       |       |       |       |") << "line 75";
    EXPECT_EQ(b[80], QString(39, ' ') + QString(40, '-')) << "line 81";
    EXPECT_EQ(b[81].trimmed(), "BIA");
    EXPECT_EQ(b[84].left(20), "Em conformidade com ");
}

namespace {

class FolhaDePontoTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").city("CURITIBA", "18").costCentres(5).insert(db);
        db.exec(
            "update emp set empnuf='PR', empend='RUA XV', empnum='100', empbai='CENTRO', empcep='80010100', "
            "empcgm='12.345.678/0001-95', emptip=0, empins='123.456', empcnf='4711' where empcod=1");
        centrosdoplano();
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, centro, funcao, funcon, "
                "funadm, funtfu, "
                "funafp, funtur, functp, funser, funufc, ativo) values (1, 10, 1, 'ANA', '000010', '1.001', "
                "'PRODUCAO', 'AUXILIAR', 0, '2020-03-02', 0, 1, 1, '1234', '001', 18, 1)");
        // A director and a worker without `funafp` are not listed.
        db.exec(
            "insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
            "funafp, "
            "funtur, ativo) values (1, 11, 1, 'DIRETOR', '000011', '1.001', 0, '2020-03-02', 1, 1, 1, 1)");
        db.exec(
            "insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
            "funafp, "
            "funtur, ativo) values (1, 12, 1, 'SEMPONTO', '000012', '1.001', 0, '2020-03-02', 0, 0, 1, 1)");
        const char* dias[][6] = {{"2026-12-06", "1", "", "", "", ""},
                                 {"2026-12-08", "3", "", "", "", ""},
                                 {"2026-12-09", "1", "", "", "", ""},
                                 {"2026-12-10", "0", "08:00", "12:00", "13:00", "17:00"}};
        for (const auto& d : dias)
            db.exec(QString("insert into tme (empreg, tmecod, tmemac, tmedia, tmesit, tmeman, tmealm, "
                            "tmetde, tmesda) "
                            "values (1, 1, '2026-12-01', '%1', %2, '%3', '%4', '%5', '%6')")
                        .arg(d[0], d[1], d[2], d[3], d[4], d[5]));
        db.exec("insert into tur (empreg, turcod, turmac, turnom, turdin, turman, turalm, turtde, tursda, "
                "sexman, sexalm, "
                "sextde, sexsda, sabman, sabalm, sabtde, sabsda) values (1, 1, '2026-12-01', 'COMERCIAL', "
                "16, '08:00', "
                "'12:00', '13:00', '17:00', '08:00', '12:00', '13:00', '16:00', '08:00', '12:00', '  :  ', ' "
                " :  ')");
    }
    std::unique_ptr<Tfrelfpo> formulario(const QString& mes) {
        auto f = std::make_unique<Tfrelfpo>();
        f->visualizar = [this](ReportLayout& l, QWidget*) { paginas = pdfPages(l); };
        f->visualizarmatricial = [this](ReportDocument d, QWidget*) { matricial = std::move(d); };
        f->show();
        f->barra.setValue("mesinformado", mes);
        f->barra.setValue("nivel", "1");
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(f->RxDBGrid1, &e);
        f->centro.locate("pccnom", {"PRODUCAO"});
        return f;
    }
    QStringList paginas;
    ReportDocument matricial;
};

} // namespace

// 01/2027 lies after the competence: the registry's shift, the days built from it (31 lines from
// 16/12 to 15/01) with the shift's times, and none struck even with "INUTILIZAR"; the header and the
// worker's band; the director and the worker without `funafp` not listed.
TEST_F(FolhaDePontoTest, MesPosteriorAcompetenciaMontaOsDiasDoTurno) {
    auto f = formulario("01/01/2027");
    ASSERT_EQ(f->centro.field("pccnom").asString(), "PRODUCAO");
    ASSERT_EQ(f->funcionarios.recordCount(), 1);
    EXPECT_EQ(f->funcionarios.field("funnom").asString(), "ANA");
    f->barra.setValue("horario", "1");
    f->barra.setValue("inutilizacao", "1");
    f->imprimir->trigger();
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas[0];
    for (const char* t : {"EMPRESA: ACME",
                          "ENDEREÇO: RUA XV,100",
                          "BAIRRO: CENTRO CEP: 80.010-100",
                          "CIDADE: CURITIBA UF: PR",
                          "Cnpj: 12.345.678/0001-95",
                          "INSC. EST.: 123.456",
                          "COD. ATIVIDADE.: 4711",
                          "JANEIRO/2027",
                          "FOLHA DE PONTO",
                          "FUNCIONÁRIO: 000010 - ANA",
                          "CENTRO DE CUSTOS: PRODUCAO",
                          "CARGO: AUXILIAR",
                          "ADMISSÃO: 02/03/2020",
                          "CTPS-SÉRIE/UF: 1234-001/PR",
                          "DE SEGUNDA Á QUINTA:",
                          "08:00/12:00 - 13:00/17:00",
                          "08:00/12:00 - 13:00/16:00",
                          "16/12 Qua 08:00 12:00 13:00 17:00",
                          "19/12 Sab 08:00 12:00",
                          "15/01 Sex 08:00 12:00 13:00 16:00",
                          "horário de trabalho, inclusive o de menores."})
        EXPECT_TRUE(p.contains(t)) << t << "\n" << p.toStdString();
    EXPECT_EQ(p.count(QRegularExpression("\\d\\d/\\d\\d (Seg|Ter|Qua|Qui|Sex|Sab|Dom)")), 31);
    EXPECT_FALSE(p.contains("D O M I N G O"));
    EXPECT_FALSE(p.contains("DIRETOR"));
    EXPECT_FALSE(p.contains("SEMPONTO"));
    EXPECT_TRUE(p.contains(QString(67, '-')));
}

// 12/2026, the competence: the calendar's rows decide. "INUTILIZAR" strikes the Sunday, the holiday
// and the weekday rest day, the last as a rest day; "NÃO IMPRIMIR" leaves the normal day's cells empty
// although the calendar has its times; "NÃO PREENCHER" strikes nothing.
TEST_F(FolhaDePontoTest, MesDaCompetenciaLeOCalendarioDoTurno) {
    auto f = formulario("01/12/2026");
    f->barra.setValue("inutilizacao", "1");
    f->imprimir->trigger();
    ASSERT_EQ(paginas.size(), 1);
    QString p = paginas[0];
    EXPECT_EQ(p.count(QRegularExpression("\\d\\d/12 (DOM|TER|QUA|QUI)")), 4) << p.toStdString();
    EXPECT_TRUE(p.contains("06/12 DOM D O M I N G O"));
    EXPECT_TRUE(p.contains("08/12 TER F E R I A D O"));
    EXPECT_TRUE(p.contains("09/12 QUA D E S C A N S O"));
    EXPECT_FALSE(p.contains("08:00 12:00")) << "NÃO IMPRIMIR";
    EXPECT_TRUE(p.contains("DEZEMBRO/2026"));

    f->barra.setValue("inutilizacao", "0");
    f->barra.setValue("horario", "1");
    f->imprimir->trigger();
    p = paginas[0];
    EXPECT_FALSE(p.contains("D O M I N G O"));
    EXPECT_FALSE(p.contains("F E R I A D O"));
    EXPECT_TRUE(p.contains("10/12 QUI 08:00 12:00 13:00 17:00"));
}

// The typed captions and texts replace the shift's; "RÁPIDA" goes to the dot-matrix pages of 88 lines
// at 8 an inch, not to the graphic layout; Alt+F10 prints the worker under the cursor.
TEST_F(FolhaDePontoTest, TextosDigitadosEImpressaoRapida) {
    auto f = formulario("01/01/2027");
    f->barra.setValue("modificar", "1");
    f->barra.setValue("segundafeira", "SEG A QUI");
    f->barra.setValue("modificar2", "1");
    f->barra.setValue("segundafeira2", "LIVRE");
    f->imprimir->trigger();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("SEG A QUI")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("LIVRE"));
    EXPECT_FALSE(paginas[0].contains("13:00/17:00"));

    paginas.clear();
    f->barra.setValue("impressao", "1");
    EXPECT_EQ(f->imprimirfuncionario->text(), "IMPRIMIR FUNCIONÁRIO SELECIONADO");
    f->imprimirfuncionario->trigger();
    EXPECT_TRUE(paginas.isEmpty());
    ASSERT_EQ(matricial.pageCount(), 1);
    EXPECT_EQ(matricial.linesPerInch, 8);
    const QList<QStringList> l = paginasdaimpressora(dotMatrixText(matricial, DotMatrixFamily::EpsonFx));
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0][1].endsWith("INSC. EST.: 123.456"));
    EXPECT_TRUE(l[0][2].endsWith("COD. ATIVIDADE: 4711"));
    EXPECT_TRUE(l[0][10].startsWith("DE SEGUNDA A QUINTA: LIVRE"));
    EXPECT_EQ(l[0][14], "16/12/2026|       |       |       |       |       |       |");
    EXPECT_EQ(l[0][74], "15/01/2027|       |       |       |       |       |       |")
        << "31 days to line 76";
    EXPECT_EQ(l[0][80].trimmed(), QString(40, '-'));
    EXPECT_EQ(f->funcionarios.field("funnom").asString(), "ANA");
}

// "IMPRIMIR CENTRO SELECIONADO" on a centre without workers prints nothing.
TEST_F(FolhaDePontoTest, CentroSemFuncionariosNaoImprime) {
    auto f = formulario("01/01/2027");
    ASSERT_TRUE(f->centro.locate("pccnom", {"ESCRITORIO"}));
    ASSERT_TRUE(f->funcionarios.isEmpty());
    f->imprimirselecionado->trigger();
    EXPECT_TRUE(paginas.isEmpty());
    f->barra.setValue("impressao", "1");
    f->imprimirselecionado->trigger();
    EXPECT_EQ(matricial.pageCount(), 0);
}

// A past month takes the month's snapshot: a worker without one is not listed, and with one his shift
// of that month.
TEST_F(FolhaDePontoTest, MesAnteriorUsaOInstantaneoDoMes) {
    auto f = formulario("01/11/2026");
    EXPECT_TRUE(f->funcionarios.isEmpty());
    db.exec("insert into dme (dmeemp, dmecod, dmemac, funtur, funcon, functa) values (1, 10, '2026-11-01', "
            "7, 0, '1.001')");
    f = formulario("01/11/2026");
    ASSERT_EQ(f->funcionarios.recordCount(), 1);
    EXPECT_EQ(f->funcionarios.field("funtur").asInteger(), 7);
}
