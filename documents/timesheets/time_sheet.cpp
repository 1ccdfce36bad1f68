/*
 * Produces a monthly time sheet for each worker, either as a graphic layout or as a dot-matrix
 * document. The workers of a centre are listed first, then the shift and the days of each are
 * gathered into one hash by worker code, from which both outputs print. The report month's place
 * relative to the competence decides the sources: a past month takes the shift from the monthly
 * registry, and a later one uses the competence's shift and computes its days. The option form
 * collects the choices into one structure that is handed to the reading and printing steps.
 */
#include "documents/timesheets/time_sheet.h"

#include "documents/timesheets/document_texts.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/fortes_report.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"

Tfrelfpo* frelfpo = nullptr;

namespace {

// The statement is split where the condensed dot-matrix line ends. The graphic layout has its own
// copy because it breaks the line at another word.
const QString legal1 =
    "Em conformidade com a portaria MTb Nº 3.626 de 13/11/1991 Art. 13, este cartão de ponto "
    "substitui para todos os efeitos legais o quadro";
const QString legal2 = "de horário de trabalho, inclusive o de menores.";

// Six copies with five separators between them, enough to spread one word across the row of a day.
QString repetido(const QString& palavra, const QString& entre) {
    QStringList vezes;
    for (int i = 0; i < 6; ++i)
        vezes << palavra;
    return vezes.join(entre);
}

// Gives "08:00/12:00 - 13:00/17:00", or just "08:00/12:00" for a shift of one stretch. The leaving
// time is dropped together with a blank afternoon entry.
QString textodoturno(const QString& manha, const QString& almoco, const QString& tarde,
                     const QString& saida) {
    QString t = manha + "/" + almoco;
    if (!horavazia(tarde)) t += " - " + tarde + "/" + saida;
    return t;
}

// 30/12/1899 is what a day count of zero turns into, so it is treated as no date, and text that
// cannot be read as a date also prints blank.
QString datadafolha(const QString& iso) {
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return d.isValid() && d != QDate(1899, 12, 30) ? d.toString("dd/MM/yyyy") : QString();
}

// Number, series and state come out as "12345-001/PR". An empty state is passed as -1 so that it
// is not taken for state number 0.
QString ctpsdafolha(const ReportRow& r) {
    return retirarespacos(r.value("FUNCTP")) + "-" + retirarespacos(r.value("FUNSER")) + "/" +
           siglauf(r.value("FUNUFC").isEmpty() ? -1 : r.value("FUNUFC").toInt());
}

// The rows added in the layout's constructor give their values in exactly this order.
const QStringList colunasdodia = {"DIA", "EXT", "MAN", "ALM", "TDE", "SDA", "MARCA"};

} // namespace

// A time mask left unfilled still holds its colon, so "  :  " counts as blank. "00:00" is a real
// time and does not.
bool horavazia(const QString& hora) {
    const QString h = retirarespacos(hora);
    return h.isEmpty() || h == ":";
}

// Friday and Saturday stay empty when their first time is blank, meaning no work on that day. The
// weekday text is built without that test.
TextosDoHorario textosdohorario(const TurnoDaFolha& t) {
    TextosDoHorario x;
    x.semana = textodoturno(t.turman, t.turalm, t.turtde, t.tursda);
    if (!horavazia(t.sexman)) x.sexta = textodoturno(t.sexman, t.sexalm, t.sextde, t.sexsda);
    if (!horavazia(t.sabman)) x.sabado = textodoturno(t.sabman, t.sabalm, t.sabtde, t.sabsda);
    return x;
}

// With `modificar2` on, the three typed texts replace the shift's times as they stand, even where
// one is empty. This is separate from `modificar`, which supplies the captions of the graphic
// layout.
TextosDoHorario textosimpressos(const TurnoDaFolha& turno, const OpcoesDaFolhaDePonto& o) {
    if (o.modificar2) return {o.segundafeira2, o.sextafeira2, o.sabado2};
    return textosdohorario(turno);
}

// `turdin` is the day on which the sheet's period begins. Day 1 gives the calendar month; a later
// day starts in the previous month and ends the day before in this one. Zero or less gives invalid
// dates, which callers must test.
PeriodoDaFolha periododafolha(int turdin, const QDate& mes) {
    if (turdin <= 0) return {};
    const QDate m = primeirodiadomes(mes);
    if (turdin == 1) return {m, ultimodiadomes(m)};
    const QDate anterior = m.addMonths(-1);
    // A day the month lacks is its last one: 30 after February starts on 28 (or 29) February.
    const auto dia = [](const QDate& primeiro, int d) {
        return QDate(primeiro.year(), primeiro.month(), std::min(d, primeiro.daysInMonth()));
    };
    // For March 2024, a start on day 21 gives 21/02 to 20/03. A start on day 31 gives 29/02 to
    // 30/03, because February is cut to its last day.
    return {dia(anterior, turdin), dia(m, turdin - 1)};
}

// Builds the days from the shift alone, for months whose days are not read from the table. Without
// a shift row or a valid period the list is empty, and the sheet then has no day rows.
QList<DiaDaFolha> diasdoturno(const TurnoDaFolha& t, const QDate& mes, bool horario) {
    QList<DiaDaFolha> dias;
    if (!t.existe) return dias;
    const PeriodoDaFolha p = periododafolha(t.turdin, mes);
    if (!p.inicio.isValid()) return dias;
    // Qt numbers the days from 1 for Monday to 7 for Sunday, hence the subtraction when indexing.
    static const char* const nomes[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sab", "Dom"};
    for (QDate d = p.inicio; d <= p.fim; d = d.addDays(1)) {
        DiaDaFolha x;
        x.tmedia = d;
        x.tmeext = nomes[d.dayOfWeek() - 1];
        if (horario) {
            // Friday and Saturday have times of their own and Monday to Thursday share the general
            // ones. Sunday matches no branch and keeps its times empty.
            if (d.dayOfWeek() == Qt::Friday) {
                x.tmeman = t.sexman, x.tmealm = t.sexalm, x.tmetde = t.sextde, x.tmesda = t.sexsda;
            } else if (d.dayOfWeek() == Qt::Saturday) {
                x.tmeman = t.sabman, x.tmealm = t.sabalm, x.tmetde = t.sabtde, x.tmesda = t.sabsda;
            } else if (d.dayOfWeek() != Qt::Sunday) {
                x.tmeman = t.turman, x.tmealm = t.turalm, x.tmetde = t.turtde, x.tmesda = t.tursda;
            }
        }
        dias << x;
    }
    return dias;
}

// Situation 1 covers both Sundays and other rest days, so the date decides which word is printed.
// Situation 3 is a holiday, and any other value leaves the row unmarked.
QString marcadodia(const DiaDaFolha& dia, bool inutilizar) {
    if (!inutilizar) return {};
    if (dia.tmesit == 1)
        return dia.tmedia.dayOfWeek() == Qt::Sunday ? " " + repetido("D O M I N G O", "     ")
                                                    : " " + repetido("D E S C A N S O", "     ");
    if (dia.tmesit == 3) return " " + repetido("F E R I A D O", "       ");
    return {};
}

void abrirfuncionariosdafolha(Dataset& linhas, int empresa, const QDate& mes, const QDate& competencia,
                              const QString& pcccta) {
    // The dates are compared as they come, so both should stand on the first of their month. A
    // past month takes shift and condition from the monthly registry `dme`; the current and later
    // ones take them from `fun`. Name, position and centre come from `fun` in either case.
    const bool passado = mes < competencia;
    linhas.close();
    linhas.sql().clear();
    linhas.sql().add("select distinct f.funcod, f.funnom, f.funpcc, f.funmat, f.centro, f.funcao, f.funadm, "
                     "f.functp, f.funser, f.funufc, ");
    if (!passado)
        linhas.sql().add("f.funtur from fun f ");
    else
        linhas.sql().add("d.funtur from fun f "
                         "inner join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac "
                         "and (d.funcon <> 8 and d.funcon <= 83)) ");
    linhas.sql().add("where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm  ");
    // For a past month the same condition limits are already applied to the `dme` row in the join,
    // so the worker's present condition does not remove him from an old sheet.
    if (!passado) linhas.sql().add("and (f.funcon <> 8 and f.funcon <= 83) ");
    linhas.sql().add("and (f.funtfu=0 or f.funtfu=2 or f.funtfu=6 or f.funtfu=7) and f.funafp=1 "
                     "and f.functa starting with :cta order by f.funnom ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    // Someone admitted on any day of the report month is included.
    linhas.setParam("adm", ultimodiadomes(mes));
    linhas.setParam("cta", pcccta);
    // The :mac parameter exists only in the statement for past months.
    if (passado) linhas.setParam("mac", mes);
    linhas.open();
}

TurnoDaFolha lerturnodafolha(Connection& conexao, int empregador, int turno, const QDate& mes,
                             const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("select * from tur where empreg=:emp and turcod=:cod and turmac=:mac ");
    q.setParam("emp", empregador);
    q.setParam("cod", turno);
    // A month after the competence falls back on the competence's row: with a competence of
    // 01/03/2024, a sheet for 01/05/2024 uses the March shift.
    q.setParam("mac", mes > competencia ? competencia : mes);
    q.open();
    TurnoDaFolha t;
    if (q.isEmpty()) return t;
    // Lets later steps tell a shift found with blank times from no shift at all.
    t.existe = true;
    t.turdin = int(q.field("turdin").asInteger());
    // The two arrays are paired by position: each field name must stand at the same index as the
    // member it fills.
    QString* const campos[] = {&t.turman, &t.turalm, &t.turtde, &t.tursda, &t.sexman, &t.sexalm,
                               &t.sextde, &t.sexsda, &t.sabman, &t.sabalm, &t.sabtde, &t.sabsda};
    const char* const nomes[] = {"turman", "turalm", "turtde", "tursda", "sexman", "sexalm",
                                 "sextde", "sexsda", "sabman", "sabalm", "sabtde", "sabsda"};
    for (int i = 0; i < 12; ++i)
        *campos[i] = q.field(nomes[i]).asString();
    return t;
}

QList<DiaDaFolha> lerdiasdafolha(Connection& conexao, int empregador, int turno,
                                 const TurnoDaFolha& turnodomes, const OpcoesDaFolhaDePonto& o) {
    // Days after the competence are computed from the shift. Up to the competence they are read
    // from `tme`, in date order, with the situation that marks rest days and holidays. The rows
    // read carry their times whatever the "Horário" option says, so both printing functions test
    // that option again.
    if (o.mes > o.competencia) return diasdoturno(turnodomes, o.mes, o.horario);
    Dataset q(conexao);
    q.setSql("select * from tme where empreg=:emp and tmecod=:cod and tmemac=:mac order by tmedia ");
    q.setParam("emp", empregador);
    q.setParam("cod", turno);
    q.setParam("mac", o.mes);
    q.open();
    QList<DiaDaFolha> dias;
    for (q.first(); !q.eof(); q.next()) {
        DiaDaFolha d;
        d.tmedia = q.field("tmedia").asDate();
        d.tmeext = q.field("tmeext").asString();
        d.tmeman = q.field("tmeman").asString();
        d.tmealm = q.field("tmealm").asString();
        d.tmetde = q.field("tmetde").asString();
        d.tmesda = q.field("tmesda").asString();
        d.tmesit = int(q.field("tmesit").asInteger());
        dias << d;
    }
    return dias;
}

// A code without a row gives the structure's defaults, so the heading is printed with empty data
// instead of stopping the report.
EmpresaDaFolha lerempresadafolha(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select empreg, empnom, empcgm, empins, empend, empnum, empbai, empcid, "
             "empnuf, empcep, empcnf, emptip, empeco from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    EmpresaDaFolha e;
    if (q.isEmpty()) return e;
    e.empnom = q.field("empnom").asString();
    e.empcgm = q.field("empcgm").asString();
    e.empins = q.field("empins").asString();
    e.empend = q.field("empend").asString();
    e.empnum = q.field("empnum").asString();
    e.empbai = q.field("empbai").asString();
    e.empcid = q.field("empcid").asString();
    e.empnuf = q.field("empnuf").asString();
    e.empcep = q.field("empcep").asString();
    e.empcnf = q.field("empcnf").asString();
    // A null type becomes -1, which keeps it apart from a stored 0.
    e.emptip = q.field("emptip").isNull() ? -1 : int(q.field("emptip").asInteger());
    return e;
}

FolhasDosFuncionarios lerfolhasdosfuncionarios(Connection& conexao, int empregador,
                                               const QList<CentroImpresso>& centros,
                                               const OpcoesDaFolhaDePonto& o) {
    FolhasDosFuncionarios f;
    for (const CentroImpresso& c : centros)
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            const QString cod = c.funcionarios->value(i, "FUNCOD");
            // A worker listed under more than one centre is read once. The hash is keyed by code
            // alone, so the first reading serves all his sheets.
            if (f.contains(cod)) continue;
            const int turno = c.funcionarios->value(i, "FUNTUR").toInt();
            FolhaDoFuncionario x;
            // The shift has to be read before the days, since the days of a later month are
            // derived from it.
            x.turno = lerturnodafolha(conexao, empregador, turno, o.mes, o.competencia);
            x.dias = lerdiasdafolha(conexao, empregador, turno, x.turno, o);
            f.insert(cod, x);
        }
    return f;
}

// ---- the graphic layout ------------------------------------------------------------------------------

Tffrtfpo::Tffrtfpo(const EmpresaDaFolha& e, const QList<CentroImpresso>& centros,
                   FolhasDosFuncionarios folhas, const OpcoesDaFolhaDePonto& opcoes)
    : opcoes_(opcoes) {
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);
    const QFont pequena = reportFont("Arial", 9);

    pageHeader.height = 96;
    pageHeader.label(QRectF(0, 0, 470, 16), "EMPRESA: " + e.empnom).withFont(negrito);
    pageHeader.label(QRectF(0, 16, 470, 16), "ENDEREÇO: " + e.empend + "," + e.empnum).withFont(fonte);
    pageHeader.label(QRectF(0, 32, 470, 16), "BAIRRO: " + e.empbai + "   CEP: " + cepdodocumento(e.empcep))
        .withFont(fonte);
    pageHeader.label(QRectF(0, 48, 470, 16), "CIDADE: " + e.empcid + "   UF: " + e.empnuf).withFont(fonte);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    pageHeader.label(QRectF(470, 0, w - 470, 16), inscricaoComPrefixo(e.emptip, e.empcgm))
        .withFont(fonte)
        .aligned(direita);
    pageHeader.label(QRectF(470, 16, w - 470, 16), "INSC. EST.: " + e.empins)
        .withFont(fonte)
        .aligned(direita);
    pageHeader.label(QRectF(470, 32, w - 470, 16), "COD. ATIVIDADE.: " + e.empcnf)
        .withFont(fonte)
        .aligned(direita);
    // The month's name is assigned after construction, so it is looked up when the header is
    // drawn.
    pageHeader.computed(QRectF(0, 70, 200, 18), [this](const ReportRow&) { return mesextenso; })
        .withFont(negrito);
    pageHeader.label(QRectF(0, 70, w, 18), "FOLHA DE PONTO")
        .withFont(reportFont("Arial", 13, true))
        .aligned(Qt::AlignCenter);
    pageHeader.line(QLineF(0, 92, w, 92));

    // The days of each worker, in the layout's own rows.
    QHash<QString, std::shared_ptr<TableSource>> dias;
    // Each worker's days become a small table of their own, prepared once here and found by code
    // when his page is printed.
    for (auto i = folhas.cbegin(); i != folhas.cend(); ++i) {
        auto t = std::make_shared<TableSource>(colunasdodia);
        for (const DiaDaFolha& d : i.value().dias) {
            // Turning the times off empties only the four time columns; the date and the mark over
            // a rest day remain.
            const bool horas = opcoes.horario;
            t->addRow({d.tmedia.toString("dd/MM") + " " + d.tmeext.left(3), d.tmeext,
                       horas ? d.tmeman : QString(), horas ? d.tmealm : QString(),
                       horas ? d.tmetde : QString(), horas ? d.tmesda : QString(),
                       marcadodia(d, opcoes.inutilizar)});
        }
        dias.insert(i.key(), t);
    }

    // The group by worker code puts every worker on a page of his own, with his data in the
    // group's header and the signature in its footer. The days go in between, on a level nested
    // under the worker.
    ReportLevel& funcionarios = niveldoscentros(*this, centros);
    ReportGroup& funcionario = funcionarios.addGroup("FUNCOD");
    funcionario.newPage = true;
    ReportBand& cab = funcionario.header;
    cab.height = 128;
    cab.computed(QRectF(0, 2, w, 16),
                 [](const ReportRow& r) {
                     return " FUNCIONÁRIO: " + r.value("FUNMAT") + " - " + r.value("FUNNOM");
                 })
        .withFont(negrito);
    cab.computed(QRectF(0, 18, w, 16),
                 [](const ReportRow& r) { return "CENTRO DE CUSTOS: " + r.value("CENTRO"); })
        .withFont(fonte);
    cab.computed(QRectF(0, 34, 420, 16), [](const ReportRow& r) { return "CARGO: " + r.value("FUNCAO"); })
        .withFont(fonte);
    cab.computed(QRectF(420, 34, w - 420, 16),
                 [](const ReportRow& r) { return "ADMISSÃO: " + datadafolha(r.value("FUNADM")); })
        .withFont(fonte);
    cab.computed(QRectF(0, 50, w, 16), [](const ReportRow& r) { return "CTPS-SÉRIE/UF: " + ctpsdafolha(r); })
        .withFont(fonte);
    cab.box(QRectF(0, 0, w, 68));
    cab.label(QRectF(0, 72, w, 16), "HORÁRIO").withFont(negrito).aligned(Qt::AlignCenter);
    // Only the captions over the three texts change here; the texts themselves come from
    // `textosimpressos`.
    const QStringList legendas = opcoes.modificar
                                     ? QStringList{opcoes.segundafeira, opcoes.sextafeira, opcoes.sabado}
                                     : QStringList{"DE SEGUNDA Á QUINTA:", "SEXTA:", "SÁBADO:"};
    const qreal terco = w / 3;
    for (int k = 0; k < 3; ++k) {
        cab.label(QRectF(k * terco, 90, terco, 15), legendas[k]).withFont(reportFont("Arial", 10, true));
        // The three cells differ only in `k`, which selects the weekday, Friday or Saturday text.
        // Sheets and options are captured by value because the function runs after the constructor
        // has returned.
        cab.computed(QRectF(k * terco, 105, terco, 15),
                     [folhas, opcoes, k](const ReportRow& r) {
                         const TextosDoHorario t =
                             textosimpressos(folhas.value(r.value("FUNCOD")).turno, opcoes);
                         return k == 0 ? t.semana : k == 1 ? t.sexta : t.sabado;
                     })
            .withFont(fonte);
    }
    cab.box(QRectF(0, 70, w, 54));

    // For each worker row this hands over the table prepared above, or a null pointer for a code
    // without one.
    ReportLevel& linhas =
        funcionarios.addSubLevel([dias](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
            return dias.value(r.value("FUNCOD"));
        });
    struct Celula {
        const char* titulo;
        const char* campo; // empty: a cell to fill by hand
        qreal largura;
    };
    // The widths before the last add up to 530 (80, six times 60, and 90), and the remarks column
    // takes the rest. The third entry and exit pair has no field, so it prints as empty boxes.
    const QList<Celula> celulas = {
        {"DATA", "DIA", 80},    {"ENTRADA", "MAN", 60}, {"SAÍDA", "ALM", 60},
        {"ENTRADA", "TDE", 60}, {"SAÍDA", "SDA", 60},   {"ENTRADA", "", 60},
        {"SAÍDA", "", 60},      {"VISTO", "", 90},      {"OBSERVAÇÃO", "", w - 530}};
    linhas.header.height = 18;
    linhas.detail.height = 21;
    qreal x = 0;
    for (const Celula& c : celulas) {
        linhas.header.label(QRectF(x, 0, c.largura, 18), c.titulo).withFont(negrito).aligned(Qt::AlignCenter);
        linhas.header.box(QRectF(x, 0, c.largura, 18));
        // A cell without a field gets only its border.
        if (*c.campo)
            linhas.detail.field(QRectF(x, 0, c.largura, 21), c.campo)
                .withFont(fonte)
                .aligned(Qt::AlignCenter);
        linhas.detail.box(QRectF(x, 0, c.largura, 21));
        x += c.largura;
    }
    // The strike over the time cells of a Sunday, rest day or holiday.
    linhas.detail.field(QRectF(80, 0, w - 80, 21), "MARCA")
        .withFont(reportFont("Arial", 9, true))
        .clipped(false);

    // The footer belongs to the worker's group, so the signature line and legal statement come
    // after his last day.
    ReportBand& fim = funcionario.footer;
    fim.height = 110;
    fim.label(QRectF(0, 34, w, 14), QString(67, '-')).withFont(fonte).aligned(Qt::AlignCenter);
    fim.field(QRectF(0, 48, w, 16), "FUNNOM").withFont(fonte).aligned(Qt::AlignCenter);
    fim.box(QRectF(0, 72, w, 34));
    fim.label(QRectF(4, 74, w - 8, 15), "Em conformidade com a portaria MTb Nº 3.626 de 13/11/1991 Art. 13, "
                                        "este cartão de ponto substitui para "
                                        "todos os efeitos legais o quadro de")
        .withFont(pequena);
    fim.label(QRectF(4, 89, w - 8, 15), "horário de trabalho, inclusive o de menores.").withFont(pequena);
}

// ---- the dot-matrix page ------------------------------------------------------------------------------

namespace {

// Six characters, a bar and a space make the eight of one column: "08:00" becomes "08:00 | ". The
// closing space is the first character of the next column.
QString celula(const QString& hora) {
    return hora + espacos(6 - int(hora.size())) + "| ";
}

void cabecalhodafolha(PaginasMatriciais& p, const EmpresaDaFolha& e, const ReportRow& f,
                      const TextosDoHorario& t, const QString& mesextenso) {
    p.novapagina();
    p.escrever(1, 1, e.empnom, FonteMatricial::Negrito);
    p.escreverfim(1, 80, inscricaoComPrefixo(e.emptip, e.empcgm), FonteMatricial::Negrito);
    QString endereco = e.empend.trimmed();
    // The comma is added only with a number, so an address without one does not end in a stray
    // comma.
    if (!e.empnum.trimmed().isEmpty()) endereco += "," + e.empnum.trimmed();
    p.escrever(2, 1, endereco, FonteMatricial::Condensada12);
    if (!e.empins.trimmed().isEmpty())
        p.escreverfim(2, 80, "INSC. EST.: " + e.empins.trimmed(), FonteMatricial::Condensada12);
    p.escrever(3, 1, e.empbai.trimmed(), FonteMatricial::Condensada12);
    if (!e.empcnf.trimmed().isEmpty())
        p.escreverfim(3, 80, "COD. ATIVIDADE: " + e.empcnf.trimmed(), FonteMatricial::Condensada12);
    p.escrever(4, 1, "CEP: " + cepdodocumento(e.empcep) + " " + e.empcid.trimmed() + "/" + e.empnuf,
               FonteMatricial::Condensada12);
    p.escrever(5, 1, "FOLHA DE PONTO", FonteMatricial::Normal);
    p.escreverfim(5, 80, mesextenso, FonteMatricial::Normal);
    p.escrever(6, 1, replicar("-", 80), FonteMatricial::Normal);
    p.escrever(7, 1, f.value("FUNNOM"), FonteMatricial::Normal);
    p.escreverfim(7, 80, f.value("CENTRO"), FonteMatricial::Normal);
    p.escrever(8, 1, f.value("FUNCAO"), FonteMatricial::Condensada12);
    p.escrever(8, 32, "ADMISSAO: " + datadafolha(f.value("FUNADM")), FonteMatricial::Condensada12);
    p.escreverfim(8, 80, "CTPS: " + f.value("FUNCTP").trimmed() + " SERIE: " + f.value("FUNSER").trimmed(),
                  FonteMatricial::Condensada12);
    p.escrever(9, 1, replicar("-", 80), FonteMatricial::Normal);
    p.escrevercentrado(10, 40, "HORARIO DE TRABALHO", FonteMatricial::Normal);
    p.escrever(11, 1, "DE SEGUNDA A QUINTA: " + t.semana, FonteMatricial::Condensada17);
    p.escrever(11, 35, "SEXTA: " + t.sexta, FonteMatricial::Condensada17);
    p.escreverfim(11, 80, "SABADO: " + t.sabado, FonteMatricial::Condensada17);
    p.escrever(12, 1, replicar("-", 80), FonteMatricial::Normal);
    // The bars stand at columns 11, 19, 27, 35, 43, 51 and 59. The rule below and the day rows are
    // built to the same columns, so a change of width must be made in all three.
    p.escrever(13, 1, "   DATA   |ENTRADA| SAIDA |ENTRADA| SAIDA |ENTRADA| SAIDA |    VISTO     OBSERV",
               FonteMatricial::Normal);
    p.escrever(14, 1, "----------+-------+-------+-------+-------+-------+-------+--------------------",
               FonteMatricial::Normal);
}

} // namespace

ReportDocument folhadepontomatricial(const EmpresaDaFolha& e, const QList<CentroImpresso>& centros,
                                     const FolhasDosFuncionarios& folhas, const OpcoesDaFolhaDePonto& o,
                                     const QString& mesextenso) {
    PaginasMatriciais p(formulariodafolhadeponto);
    p.documento.title = "  Folha de Ponto";
    for (const CentroImpresso& c : centros)
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            const ReportRow f(c.funcionarios, i, nullptr);
            const FolhaDoFuncionario folha = folhas.value(f.value("FUNCOD"));
            cabecalhodafolha(p, e, f, textosimpressos(folha.turno, o), mesextenso);
            // Each day takes two lines, the row and its rule. With 31 days the rows run from 15 to
            // 76, the signature line falls on 81 and the name on 82, just above the statement
            // fixed at 84 to 86. A longer period would run into it.
            int linha = 15;
            for (const DiaDaFolha& d : folha.dias) {
                QString texto = d.tmedia.toString("dd/MM/yyyy") + "|";
                if (o.horario)
                    texto += " " + celula(d.tmeman) + celula(d.tmealm) + celula(d.tmetde) + celula(d.tmesda) +
                             celula(QString()) + espacos(6) + "|";
                else
                    texto += "       |       |       |       |       |       |";
                p.escrever(linha, 1, texto, FonteMatricial::Normal);
                p.escrever(linha + 1, 1,
                           "----------+-------+-------+-------+-------+-------+-------+--------------------",
                           FonteMatricial::Normal);
                linha += 2;
            }
            linha += 4;
            p.escrevercentrado(linha, 60, replicar("-", 40), FonteMatricial::Normal);
            p.escrevercentrado(linha + 1, 60, f.value("FUNNOM"), FonteMatricial::Normal);
            p.escrever(84, 1, replicar("-", 80), FonteMatricial::Normal);
            p.escrever(85, 1, legal1, FonteMatricial::Condensada17);
            p.escrever(86, 1, legal2, FonteMatricial::Condensada17);
        }
    // `documento` is a member of the local object, so without the explicit move it would be copied
    // on return.
    return std::move(p.documento);
}

// ---- the option form ------------------------------------------------------------------------------------

Tfrelfpo::Tfrelfpo(QWidget* parent) : WorkerReportForm("frelfpo", "FOLHA DE PONTO", parent) {
    // Makes the condition that shows a text field only while its yes/no option is on yes. The key
    // is kept as a pointer, which is fine for the string literals passed here.
    const auto marcado = [](const char* chave) {
        return [chave](const OptionValues& v) { return v.index(chave) == 1; };
    };
    QuadroDoRelatorio q;
    // The positions of the list items matter: `opcoes` and `layoutdaimpressao` compare them with 1
    // for "IMPRIMIR", "INUTILIZAR" and "RÁPIDA".
    q.opcoes = {monthOption("mesinformado", "Mês e Ano"),
                listOption("nivel", "Nível", {}),
                listOption("horario", "Horário", {"NÃO IMPRIMIR", "IMPRIMIR"}),
                listOption("impressao", "Impressão", {"GRÁFICA", "RÁPIDA"}),
                listOption("inutilizacao", "Domingos e Feriados", {"NÃO PREENCHER", "INUTILIZAR"}),
                yesNoOption("modificar", "Modificar o Texto da Jornada ", 0),
                textOption("segundafeira", "(2ª a 5ª feira)", 30, "DE SEGUNDA A QUINTA-FEIRA")
                    .onlyWhen(marcado("modificar")),
                textOption("sextafeira", "(6ª Feira)", 30, "SEXTA-FEIRA").onlyWhen(marcado("modificar")),
                textOption("sabado", "(Sábado)", 30, "SÁBADO").onlyWhen(marcado("modificar")),
                yesNoOption("modificar2", "Modificar o Texto do Horário", 0),
                textOption("segundafeira2", "(2ª a 5ª feira)", 30, "DE SEGUNDA A QUINTA-FEIRA")
                    .onlyWhen(marcado("modificar2")),
                textOption("sextafeira2", "(6ª Feira)", 30, "SEXTA-FEIRA").onlyWhen(marcado("modificar2")),
                textOption("sabado2", "(Sábado)", 30, "SÁBADO").onlyWhen(marcado("modificar2"))};
    q.colunas = {{"FUNNOM", "Funcionário", 320}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.imprimirfuncionario = true;
    q.porlinha = 5;
    montar(q);
    imprimirfuncionario->setText("IMPRIMIR FUNCIONÁRIO SELECIONADO");
    // The dot-matrix output is shown through this replaceable function instead of the usual layout
    // path. The preview is modal, so the call returns once it is closed.
    visualizarmatricial = [](ReportDocument documento, QWidget* dono) {
        ReportPreview preview(std::move(documento), dono);
        preview.exec();
    };
    setGlobal(frelfpo);
}
Tfrelfpo::~Tfrelfpo() = default;

OpcoesDaFolhaDePonto Tfrelfpo::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDaFolhaDePonto o;
    o.mes = v.month("mesinformado");
    // Brought back to the first of the month for the comparisons with the report month. With
    // 15/03/2024 left as it is, a report month of 01/03/2024 would count as past.
    o.competencia = primeirodiadomes(atual().competenciaatual);
    o.horario = v.index("horario") == 1;
    o.inutilizar = v.index("inutilizacao") == 1;
    o.modificar = v.index("modificar") == 1;
    o.segundafeira = v.text("segundafeira");
    o.sextafeira = v.text("sextafeira");
    o.sabado = v.text("sabado");
    o.modificar2 = v.index("modificar2") == 1;
    o.segundafeira2 = v.text("segundafeira2");
    o.sextafeira2 = v.text("sextafeira2");
    o.sabado2 = v.text("sabado2");
    return o;
}

void Tfrelfpo::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirfuncionariosdafolha(linhas, atual().empresaatual, mesdorelatorio,
                             primeirodiadomes(atual().competenciaatual), pcccta);
}

std::unique_ptr<ReportLayout> Tfrelfpo::layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) {
    // The current centre without workers prints nothing.
    if (somenteatual && (centros.isEmpty() || centros.first().linhas() == 0)) return nullptr;
    const OpcoesDaFolhaDePonto o = opcoes();
    const EmpresaDaFolha empresa = lerempresadafolha(dm->zco, atual().empresaatual);
    // Read once for either output, with every shift and day loaded before printing begins.
    FolhasDosFuncionarios folhas = lerfolhasdosfuncionarios(dm->zco, atual().empregadoratual, centros, o);
    const QString mes = mesextensodorelatorio(o.mes);
    // The dot-matrix document is complete and already shown at this point. The null pointer
    // returned means that there is no graphic layout left to print, as it does for an empty
    // centre.
    if (barra.values().index("impressao") == 1) {
        visualizarmatricial(folhadepontomatricial(empresa, centros, folhas, o, mes), this);
        return nullptr;
    }
    auto l = std::make_unique<Tffrtfpo>(empresa, centros, std::move(folhas), o);
    // Must be set before the layout is returned, since its page header reads the month only when
    // drawn.
    l->mesextenso = mes;
    return l;
}
