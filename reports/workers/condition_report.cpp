/*
 * Turns a chosen condition into SQL, binds its parameters and lays the rows out in one of four
 * print models. sqldacondicao builds the text from shared fragments and a centre filter, and
 * abrircondicao binds the same set of parameter names whichever text was built, so a new query
 * should keep to those names. The layouts receive centres whose rows are already read and start
 * from centrosdacondicao; their fields refer to the query's column names. Tffrtcond2 also queries
 * the database while it is being constructed, to attach the leaves to their workers.
 */
#include "reports/workers/condition_report.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

#include <QFontMetricsF>

namespace {
// Common start of the queries on one month's snapshot (:mac), leaving out workers admitted after
// :fin. It ends in "and ", so the text joined to it must begin with a condition.
const QString ativos =
    "select dmeemp as funemp, dmecod as funcod, funnom, funadm, funmat, funcon, (select numero from sp_mascaras (3, "
    "funcpf)) as funcpf, ncausa, resafa, case when funsfe=0 then '' when funsfe=1 then 'EM FERIAS' end as ferias "
    "from dme where dmeemp=:emp and dmemac=:mac and funadm<=:fin and funafp=1 and ";
// SQL binds "and" tighter than "or", so this accepts a null fundte or one up to :fin. The
// parentheses keep that choice apart from the conditions joined on either side.
const QString ativosfim = "funtfu=:tfu and (fundte is null or fundte is not null and fundte<=:fin) ";

// Adds a test on funtes to the common query: it may be null or fall between :ini and :fin, while a
// date before or after that range drops the row. The text ends in a space, ready for the centre
// filter and the ordering.
QString desligamento(const QString& condicao) {
    return ativos + condicao + " and " + ativosfim +
           "and (funtes is null or funtes is not null and funtes>=:ini and funtes<=:fin) ";
}
} // namespace

// These are the conditions whose queries read :din or :dfi. The form shows the period fields by
// this same test, so a query that starts using the period must be added here.
bool condicaocomperiodo(int opcao) {
    return opcao == Ferias || opcao == Afastados || opcao == Desligados || opcao == Admitidos;
}

QString sqldacondicao(const OpcoesDaCondicao& o) {
    // This filter has no table alias. The queries that join two tables, Ferias and
    // AdmitidosDemitidos, ask for their own with "dx" or "d" so that the columns are tied to the
    // snapshot.
    const QString f = filtrodocentro(o.nivel, o.niveiscentro);
    switch (o.opcao) {
    case Ativos:
        // A worker whose funtes lies after the month still counts as active: for 03/2026,
        // 31/03/2026 excludes him and 01/04/2026 keeps him.
        return ativos + "funcon<=82 and " + ativosfim + "and (funtes is null or funtes is not null and funtes>:fin) " +
               f + "order by funnom";
    // Gives one row per vacation record, so a worker with two records in the period appears twice.
    // The period is compared with the end of the vacation, ferfgo: one from 20/03/2026 to
    // 08/04/2026 belongs to April, not March. The dates are renamed ferig1 and ferfg1, the names
    // Tffrtcfer prints.
    case Ferias:
        return "select dmeemp as funemp, dmecod as funcod, funnom, funadm, funmat, funcon, ncausa,        resafa, "
               "(select numero from sp_mascaras (3, funcpf)) as funcpf,        fx.feripa, fx.ferfpa, fx.ferigo as "
               "ferig1, fx.ferfgo as ferfg1 from dme dx        right join fergozo fx on (fx.feremp=dx.dmeemp and "
               "fx.fercod=dx.dmecod and                                  fx.ferfgo>=:din and fx.ferfgo<=:dfi) where "
               "dmeemp=:emp and dmemac=:mac and funadm<=:fin and funafp=1 and funtfu=:tfu and (fundte is null or "
               "fundte is not null and fundte<=:fin) " +
               filtrodocentro(o.nivel, o.niveiscentro, "dx") + "order by dx.funnom";
    // Does not use :mac, because the subquery at the end picks each worker's own month. The funcon
    // range of 1 to 6 must be the same in the outer query and in that subquery; otherwise the
    // latest month found could be one the outer query rejects, and the worker would vanish.
    case Afastados: {
        QString licenca;
        // The leaves are tested with exists and not with a join, so several leaves do not repeat
        // the worker. Choice 1 asks for a leave begun from :din on that has no return date.
        if (o.afastamento == 1)
            licenca = "and (exists (select af.funemp from faf af where af.funemp=dme.dmeemp and af.funcod=dme.dmecod "
                      "and af.ativo=1 and af.funafa>=:din and af.funret is null)) ";
        else if (o.afastamento == 2)
            licenca = "and (exists (select af.funemp from faf af where af.funemp=dme.dmeemp and af.funcod=dme.dmecod "
                      "and af.ativo=1 and ((af.funafa>=:din and af.funafa<=:dfi) or (af.funafa<=:dfi and af.funret is "
                      "not null and af.funret>=:din and af.funret<=:dfi)))) ";
        else
            licenca = "and (exists (select faf.funemp from faf where faf.funemp=dme.dmeemp and faf.funcod=dme.dmecod "
                      "and faf.ativo=1 and ((faf.funafa>=:din and faf.funafa<=:dfi) or (faf.funafa<=:dfi and "
                      "faf.funret is not null and faf.funret>=:din and faf.funret<=:dfi)))) ";
        // One row per worker: the snapshot of the last month in which he was on leave (every month's
        // snapshot listed him once for each text his condition had).
        return "select dmeemp as funemp, dmecod as funcod, funnom, funadm, funmat, funcon, ncausa, resafa, (select "
               "numero from sp_mascaras (3, funcpf)) as funcpf, case when funsfe=0 then '' when funsfe=1 then 'EM "
               "FERIAS' end as ferias from dme where dmeemp=:emp and funadm<=:fin and funafp=1 and funcon>=1 and "
               "funcon<=6 and funtfu=:tfu and (fundte is null or fundte is not null and fundte<=:fin) " +
               f + licenca +
               "and dmemac=(select max(d2.dmemac) from dme d2 where d2.dmeemp=dme.dmeemp and d2.dmecod=dme.dmecod "
               "and d2.funcon>=1 and d2.funcon<=6) order by funnom";
    }
    case EmDesligamento:
        // The same query as the default case, narrowed from funcon up to 83 to exactly 83.
        return desligamento("funcon=83") + f + "order by funnom";
    case Desligados:
        // Reads fun and not the monthly snapshots, so :mac plays no part. A row qualifies when
        // resafa or funtes falls in the period. Motivo is null for a rescau outside 0 to 11, and
        // tipoaviso is filled when just one of resapt and resapi is above zero: 30 and 0 give the
        // worked notice, 0 and 30 the indemnified one, 30 and 30 an empty text.
        return "select funemp, funcod, funnom, funadm, funcon, funmat, ncausa, funcao, funsal, resafa, funpis, (select "
               "numero from sp_mascaras (3, funcpf)) as funcpf, case when rescau =  0 then 'DISPENSADO (POR JUSTA "
               "CAUSA)'      when rescau =  1 then 'DISPENSADO (SEM JUSTA CAUSA)'      when rescau =  2 then 'PEDIDO "
               "DEMISSAO (POR JUSTA CAUSA)'      when rescau =  3 then 'PEDIDO DEMISSAO (SEM JUSTA CAUSA)'      when "
               "rescau =  4 then 'APOSENTADORIA'      when rescau =  5 then 'FALECIMENTO'      when rescau =  6 then "
               "'VENCIMENTO DE CONTRATO (DISPENSA)'      when rescau =  7 then 'VENCIMENTO DE CONTRATO (PEDIDO)'      "
               "when rescau =  8 then 'EXTINCAO ANTECIPADA (DISPENSA)'      when rescau =  9 then 'EXTINCAO "
               "ANTECIPADA (PEDIDO)'      when rescau = 10 then 'CULPA RECIPROCA OU FORCA MAIOR'      when rescau = "
               "11 then 'SUSPENSAO TRAB. AVULSO MAIS DE 90 DIAS' end as motivo, case when resapt >  0 and resapi = 0 "
               "then 'AVISO PREVIO TRABALHADO'      when resapt =  0 and resapi > 0 then 'AVISO PREVIO INDENIZADO' "
               "else '' end as tipoaviso, case funsfe when 0 then '' when 1 then '' end as ferias from fun where "
               "funemp=:emp and ativo=1 and funtfu=:tfu " +
               f +
               "and ((resafa is not null and resafa>=:din and resafa<=:dfi or funtes is not null and funtes>=:din "
               "and funtes<=:dfi) and (fundte is null or fundte is not null and fundte<=:fin)) order by funnom";
    case Admitidos:
        // The admission is tested against the period but the row comes from the snapshot of the
        // chosen month, so both matter: a worker admitted in the period and absent from that
        // snapshot is not listed. The ferias column is kept blank so that the grid and the layout
        // still find it.
        return "select dmeemp as funemp, dmecod as funcod, funnom, funadm, funmat, funcon, ncausa, resafa, (select "
               "numero from sp_mascaras (3, funcpf)) as funcpf, case when funsfe=0 then '' when funsfe=1 then '' end "
               "as ferias from dme where dmeemp=:emp and dmemac=:mac and funadm>=:din and funadm<=:dfi and funafp=1 "
               "and funtfu=:tfu and (fundte is null or fundte is not null and fundte>=:din and fundte<=:dfi) " +
               f + "order by funnom";
    case AdmitidosDemitidos:
        // Works on the chosen month (:ini to :fin), not on the period fields: an admission or a
        // dismissal within it is enough. The left join brings funpis from fun and keeps snapshot
        // rows that have no match there.
        return "select dmeemp as funemp, dmecod as funcod, d.funnom, d.funadm, d.funmat, d.funcon, d.ncausa,          "
               "      d.funcao, f.funpis, d.funsal, d.resafa, case d.funsfe when 0 then '' when 1                then "
               "'EM FERIAS' end as ferias, (select numero from sp_mascaras (3, d.funcpf)) as funcpf from dme d left "
               "join fun f on (f.funemp=d.dmeemp and f.funcod=d.dmecod) where dmeemp=:emp and dmemac=:mac and "
               "d.funafp=1 and d.funtfu=:tfu " +
               filtrodocentro(o.nivel, o.niveiscentro, "d") +
               "and (d.resafa>=:ini and d.resafa<=:fin or d.funadm>=:ini and d.funadm<=:fin) order by d.funnom";
    case Transferidos:
        // The outer parentheses hold the "or" branches together; without them the company, month
        // and centre conditions would apply to some branches and not to others.
        return ativos +
               "(funcon=8 and (select fundtr from fun f where f.funemp=dmeemp and f.ativo=1 and f.funcod=dmecod)<=:fin "
               "or funcon=9 and fundte is null or fundte is not null and fundte<=:fin) and " +
               ativosfim + f + "order by funnom";
    default:
        // Takes the general choice and any value without a case of its own.
        return desligamento("funcon<=83") + f + "order by funnom";
    }
}

void abrircondicao(Dataset& linhas, const OpcoesDaCondicao& o, int empresa, const QString& pcccta) {
    linhas.close();
    linhas.setSql(sqldacondicao(o));
    // Clears the values bound for the previous condition before the new text receives its own.
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    // All the parameters are set whatever the condition, even those its query does not mention;
    // Ativos, for instance, has no :din or :dfi.
    linhas.setParam("mac", o.mes);
    linhas.setParam("ini", o.mes);
    linhas.setParam("din", primeirodiadomes(o.mesinicial));
    linhas.setParam("dfi", ultimodiadomes(o.mesfinal));
    // Leaves are limited by the period's end and the other conditions by the chosen month's. With
    // month 03/2026 and a period ending in 02/2026, :fin is 28/02/2026 for Afastados and
    // 31/03/2026 otherwise.
    linhas.setParam("fin", o.opcao == Afastados ? ultimodiadomes(o.mesfinal) : ultimodiadomes(o.mes));
    // The position of the chosen kind of worker is compared directly with funtfu, so the order of
    // that option list matters.
    linhas.setParam("tfu", o.selecao);
    linhas.setParam("cta", pcccta);
    linhas.open();
}

// The period appears in the titles of vacations, leaves and dismissals. AdmitidosDemitidos has no
// case here and shares the general title.
QString titulodacondicao(const OpcoesDaCondicao& o) {
    const QString ini = mesextensodorelatorio(o.mesinicial), fim = mesextensodorelatorio(o.mesfinal);
    switch (o.opcao) {
    case Ativos: return "Funcionários Ativos";
    case Ferias: return "Funcionários em Férias Entre " + ini + " e " + fim;
    case Afastados: return "Funcionários Afastados (" + ini + " A " + fim + ")";
    case EmDesligamento: return "Funcionários Em Desligamento";
    case Desligados: return "Funcionários Desligados (" + ini + " A " + fim + ")";
    case Admitidos: return "Funcionários Admitidos";
    case Transferidos: return "Funcionários Transferidos";
    default: return "Condição dos Funcionários";
    }
}

namespace {
const QFont fonte = reportFont("Arial", 11);
const QFont negrito = reportFont("Arial", 11, true);

// Builds what the four layouts have in common: the level that walks the centres' rows and a group
// that changes with CENTRO. The caller fills the header, detail and footer of the level returned.
ReportLevel& centrosdacondicao(Tffortes& l, const QList<CentroImpresso>& centros, bool nomedocentro) {
    ReportLevel& linhas = niveldoscentros(l, centros);
    ReportGroup& centro = l.data.addGroup("CENTRO");
    // Without centre names the group adds neither a heading nor a page break, and the centres
    // follow one another on the page.
    centro.newPage = nomedocentro;
    if (nomedocentro) {
        centro.header.height = 22;
        centro.header.field(QRectF(0, 2, l.page.contentWidth(), 18), "PCCNOM")
            .withFont(reportFont("Arial", 13, true))
            .aligned(Qt::AlignCenter);
    }
    return linhas;
}
} // namespace

// The general model: one line per worker, a count of active and dismissed at the foot of each
// centre and the totals at the end. The counting is done here, before printing, because the
// footers and the summary need finished numbers.
Tffrtcond::Tffrtcond(const QList<CentroImpresso>& centros, bool nomedocentro)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  CONDIÇÃO DO FUNCIONÁRIO";
    const qreal w = page.contentWidth();
    ReportLevel& linhas = centrosdacondicao(*this, centros, nomedocentro);
    // The counters of each centre: below 83 an active, from 83 a dismissed.
    auto contagem = std::make_shared<std::vector<std::pair<int, int>>>();
    for (const CentroImpresso& c : centros) {
        std::pair<int, int> n{0, 0};
        // A blank FUNCON converts to 0 and is therefore counted as active.
        for (int i = 0; i < c.linhas(); ++i)
            (c.funcionarios->value(i, "FUNCON").toInt() < 83 ? n.first : n.second)++;
        // One pair is pushed per centre, even one without rows, so that a position in contagem
        // stays equal to the centre's position in the list.
        contagem->push_back(n);
        totaladmitidos += n.first;
        totaldemitidos += n.second;
    }
    const struct {
        const char* titulo;
        qreal x, largura;
    } colunas[] = {{"Funcionário", 0, 330}, {"Cpf", 330, 110}, {"Admissão", 440, 80}, {"Demissão", 520, 80},
                   {"Condição Atual", 600, w - 600}};
    linhas.header.height = 18;
    for (const auto& c : colunas)
        linhas.header.label(QRectF(c.x, 1, c.largura, 16), c.titulo).withFont(negrito);
    linhas.detail.height = 16;
    // The number and the name share the "Funcionário" heading: 0 to 50 and 56 to 330 under a label
    // 330 wide.
    linhas.detail.field(QRectF(0, 0, 50, 15), "FUNMAT").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    linhas.detail.field(QRectF(56, 0, 274, 15), "FUNNOM").withFont(fonte);
    linhas.detail.field(QRectF(330, 0, 110, 15), "FUNCPF").withFont(fonte);
    linhas.detail.computed(QRectF(440, 0, 80, 15), [](const ReportRow& r) { return datadorelatorio(r.value("FUNADM")); })
        .withFont(fonte);
    linhas.detail.computed(QRectF(520, 0, 80, 15), [](const ReportRow& r) { return datadorelatorio(r.value("RESAFA")); })
        .withFont(fonte);
    // NCAUSA is trimmed so that padding does not push the vacation mark away; a worker on vacation
    // gets his condition followed by "EM FERIAS".
    linhas.detail.computed(QRectF(600, 0, w - 600, 15), [](const ReportRow& r) {
        return r.value("NCAUSA").trimmed() + " " + r.value("FERIAS");
    }).withFont(fonte);
    // CENTRO is used as the index into contagem, and an index outside it gives zeros, which print
    // nothing. The vector is held by a shared pointer because the footers are computed after the
    // constructor has ended.
    const auto doCentro = [contagem](const ReportRow& r) {
        const int i = r.value("CENTRO").toInt();
        return i >= 0 && i < int(contagem->size()) ? (*contagem)[size_t(i)] : std::pair<int, int>{0, 0};
    };
    linhas.footer.height = 22;
    linhas.footer.computed(QRectF(0, 4, 200, 16), [doCentro](const ReportRow& r) {
        const int n = doCentro(r).first;
        return n > 0 ? "ATIVOS: " + numerocomzeros(4, 0, n) : QString();
    }).withFont(negrito);
    linhas.footer.computed(QRectF(w - 200, 4, 200, 16), [doCentro](const ReportRow& r) {
        const int n = doCentro(r).second;
        return n > 0 ? "DEMITIDOS: " + numerocomzeros(4, 0, n) : QString();
    }).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    // The totals are already known here, so they are fixed labels. With both at zero the summary
    // gets no height and no text.
    if (totaladmitidos > 0 || totaldemitidos > 0) {
        summary.height = 24;
        if (totaladmitidos > 0)
            summary.label(QRectF(0, 4, 250, 16), "TOTAL ATIVOS: " + numerocomzeros(4, 0, totaladmitidos)).withFont(negrito);
        if (totaldemitidos > 0)
            summary.label(QRectF(w - 250, 4, 250, 16), "TOTAL DEMITIDOS: " + numerocomzeros(4, 0, totaldemitidos))
                .withFont(negrito)
                .aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Prints two lines per worker, with the captions inside the cells and no column headings. It needs
// FUNPIS, TIPOAVISO and MOTIVO together, which among the queries above the Desligados one returns.
Tffrtcond4::Tffrtcond4(const QList<CentroImpresso>& centros, bool nomedocentro)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  CONDIÇÃO DO FUNCIONÁRIO";
    const qreal w = page.contentWidth();
    ReportLevel& linhas = centrosdacondicao(*this, centros, nomedocentro);
    linhas.detail.height = 38;
    linhas.detail.field(QRectF(0, 2, 360, 16), "FUNNOM").withFont(negrito);
    linhas.detail.computed(QRectF(360, 2, 180, 16), [](const ReportRow& r) {
        // Without a PIS the caption is left out too, so no bare "Pis: " is printed.
        const QString p = pisdorelatorio(r.value("FUNPIS"));
        return p.isEmpty() ? QString() : "Pis: " + p;
    }).withFont(fonte);
    linhas.detail.computed(QRectF(540, 2, w - 540, 16), [](const ReportRow& r) {
        return "Admissão: " + datadorelatorio(r.value("FUNADM"));
    }).withFont(fonte);
    linhas.detail.computed(QRectF(20, 20, 200, 16), [](const ReportRow& r) {
        return "Data Desligamento: " + datadorelatorio(r.value("RESAFA"));
    }).withFont(fonte);
    linhas.detail.field(QRectF(220, 20, 200, 16), "TIPOAVISO").withFont(fonte);
    linhas.detail.field(QRectF(420, 20, w - 420, 16), "MOTIVO").prefixed("Motivo: ").withFont(fonte);
}

// Prints each worker followed by his leaves. The constructor copies the rows of each centre into a
// new table with two more columns, the PIS and the position of the worker's leaves in licencas,
// and a sublevel later uses that position to find them.
Tffrtcond2::Tffrtcond2(Connection& conexao, const QList<CentroImpresso>& centros, bool nomedocentro, int empresa)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  CONDIÇÃO DO FUNCIONÁRIO";
    const qreal w = page.contentWidth();
    // Each worker's leaves, read once for the print; the worker's row points at them.
    auto licencas = std::make_shared<std::vector<std::shared_ptr<TableSource>>>();
    // Works on a copy of the list, so replacing the row source below does not alter the caller's
    // centres.
    QList<CentroImpresso> impressos = centros;
    for (CentroImpresso& c : impressos) {
        if (!c.funcionarios) continue;
        QStringList colunas = c.funcionarios->columns();
        // The row built further down must follow this order: the original columns, then the PIS,
        // then the position.
        colunas << "PISDALICENCA" << "LICENCAS";
        auto linhas = std::make_shared<TableSource>(colunas);
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            // One query runs per worker, so a print of 200 workers makes 200 of them. It is not
            // limited to the report's period: any leave marked ativo=1 is listed, oldest first.
            Dataset q(conexao);
            for (const char* l :
                 {"select a.*, b.funpis, ", "case a.funcau when 0 then 'ATIVO' ",
                  "              when 1 then 'AFASTAMENTO COM DIREITOS INTEGRAIS' ",
                  "              when 2 then 'ACIDENTE DE TRABALHO' ",
                  "              when 3 then 'PRESTAÇÃO DE SERVIÇO MILITAR' ",
                  "              when 4 then 'AUXILIO MATERNIDADE' ", "              when 5 then 'AUXILIO DOENÇA' ",
                  "              when 6 then 'AFASTAMENTO SEM DIREITOS' else '' end as motivo ",
                  "from faf a left join fun b on (b.funemp=a.funemp and b.funcod=a.funcod) ",
                  "where a.funemp=:emp and a.funcod=:cod and a.ativo=1 order by a.funafa "})
                q.sql().add(QString::fromUtf8(l));
            q.setParam("emp", empresa);
            q.setParam("cod", c.funcionarios->value(i, "FUNCOD").toInt());
            q.open();
            // The dates are stored as text ready to print, which lets the sublevel recognise an
            // open leave by an empty FUNRET.
            auto afastamentos = std::make_shared<TableSource>(QStringList{"FUNAFA", "FUNRET", "MOTIVO"});
            for (int k = 0; k < q.recordCount(); ++k)
                afastamentos->addRow({datadorelatorio(q.value(k, q.columnIndex("funafa")).toDate()),
                                      datadorelatorio(q.value(k, q.columnIndex("funret")).toDate()),
                                      q.value(k, q.columnIndex("motivo")).toString().trimmed()});
            QStringList linha;
            for (const QString& n : c.funcionarios->columns())
                linha << c.funcionarios->value(i, n);
            // The PIS comes from the first leave row, so it is blank for a worker without leaves.
            // The position is taken before the push below and runs on across centres: if the first
            // centre has 3 workers, they get 0 to 2 and the next centre starts at 3.
            linha << (q.isEmpty() ? QString() : q.field("funpis").asString()) << QString::number(licencas->size());
            licencas->push_back(afastamentos);
            linhas->addRow(linha);
        }
        // From here on the centre prints from the extended table.
        c.funcionarios = linhas;
    }
    // Must receive impressos and not centros, whose rows lack the LICENCAS column the sublevel
    // reads.
    ReportLevel& linhas = centrosdacondicao(*this, impressos, nomedocentro);
    linhas.detail.height = 20;
    linhas.detail.field(QRectF(0, 2, 360, 16), "FUNNOM").withFont(negrito);
    linhas.detail.computed(QRectF(360, 2, 180, 16), [](const ReportRow& r) {
        const QString p = pisdorelatorio(r.value("PISDALICENCA"));
        return p.isEmpty() ? QString() : "Pis: " + p;
    }).withFont(fonte);
    linhas.detail.computed(QRectF(540, 2, w - 540, 16), [](const ReportRow& r) {
        return "Admissão: " + datadorelatorio(r.value("FUNADM"));
    }).withFont(fonte);
    // Called with the worker's row to obtain the source of his leaves; a position out of range
    // gives none. The captured pointer keeps the tables alive during printing.
    ReportLevel& afastamentos = linhas.addSubLevel([licencas](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        const int i = r.value("LICENCAS").toInt();
        return i >= 0 && i < int(licencas->size()) ? (*licencas)[size_t(i)] : nullptr;
    });
    afastamentos.detail.height = 16;
    afastamentos.detail.field(QRectF(20, 0, 180, 15), "FUNAFA").prefixed("Afastamento: ").withFont(fonte);
    afastamentos.detail.computed(QRectF(200, 0, 160, 15), [](const ReportRow& r) {
        return r.value("FUNRET").isEmpty() ? QString() : "Retorno: " + r.value("FUNRET");
    }).withFont(fonte);
    afastamentos.detail.field(QRectF(360, 0, w - 360, 15), "MOTIVO").prefixed("Motivo: ").withFont(fonte);
}

// The vacation model: one line per record returned by the Ferias query, with the acquisition
// period and the enjoyment period side by side.
Tffrtcfer::Tffrtcfer(const QList<CentroImpresso>& centros, bool nomedocentro)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  CONDIÇÃO DO FUNCIONÁRIO";
    const qreal w = page.contentWidth();
    ReportLevel& linhas = centrosdacondicao(*this, centros, nomedocentro);
    const struct {
        const char* titulo;
        qreal x, largura;
    } colunas[] = {{"Funcionário", 0, 270}, {"Admissão", 270, 75}, {"Período Aquisitivo", 345, 130},
                   {"Período de Gozo 1", 475, 130}, {"Período de Gozo 2", 605, w - 605}};
    linhas.header.height = 18;
    for (const auto& c : colunas)
        linhas.header.label(QRectF(c.x, 1, c.largura, 16), QString::fromUtf8(c.titulo)).withFont(negrito);
    linhas.detail.height = 16;
    linhas.detail.field(QRectF(0, 0, 50, 15), "FUNMAT").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    // The name has 214 units here against 274 in the general model, so it is clipped to stay out
    // of the admission column.
    linhas.detail.field(QRectF(56, 0, 214, 15), "FUNNOM").withFont(fonte).clipped();
    linhas.detail.computed(QRectF(270, 0, 75, 15), [](const ReportRow& r) { return datadorelatorio(r.value("FUNADM")); })
        .withFont(fonte);
    // Returns a function for a pair of date columns, keeping its own copies of their names because
    // it runs at print time. Two filled dates give "01/03/2026 A 30/03/2026", and two blank ones
    // give an empty cell with no stray "A".
    const auto periodo = [](const QString& de, const QString& ate) {
        return [de, ate](const ReportRow& r) {
            const QString a = datadorelatorio(r.value(de)), b = datadorelatorio(r.value(ate));
            return a.isEmpty() && b.isEmpty() ? QString() : a + " A " + b;
        };
    };
    linhas.detail.computed(QRectF(345, 0, 130, 15), periodo("FERIPA", "FERFPA")).withFont(fonte);
    linhas.detail.computed(QRectF(475, 0, 130, 15), periodo("FERIG1", "FERFG1")).withFont(fonte);
    // The second enjoyment's dates are not read, so they print blank; its "A" stands where the first
    // enjoyment's does whenever there is a first one.
    const qreal depoisdadata = QFontMetricsF(fonte).horizontalAdvance("00/00/0000 ");
    // The shift is added to the left edge and taken from the width, so the cell still ends at the
    // right margin.
    linhas.detail.computed(QRectF(605 + depoisdadata, 0, w - 605 - depoisdadata, 15), [](const ReportRow& r) {
        return r.value("FERIG1").isEmpty() ? QString() : QStringLiteral("A");
    }).withFont(fonte);
}
