/*
 * Prints, for one worker, the INSS statement of contribution salaries: a form lists the active
 * workers, and printing the chosen one runs queries on his months and rises and lays them out in a
 * report. The free functions turn company and worker fields into printed text, work out the range
 * of the rises and open the queries. Tfrelaas fills its worker and company datasets on first
 * showing, and imprimirClick relies on both being open. It gathers the identification, takes
 * snapshots of the query results and passes them to Tffrtaas, which copies what it needs, so the
 * finished layout can be shown after the queries are gone.
 */
#include "reports/workers/contribution_relation.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "reports/workers/histories.h"
#include "reports/workers/worker_report_rules.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

// Null until a form is constructed; the constructor of Tfrelaas hands it to setGlobal.
Tfrelaas* frelaas = nullptr;

namespace {
const QFont pequena = reportFont("Arial", 8);
const QFont fonte = reportFont("Arial", 9);
const QFont negrito = reportFont("Arial", 9, true);

// The empty test has to come first, because t[0] may not be read on an empty string.
bool comecacomdigito(const QString& t) {
    return !t.isEmpty() && t[0].isDigit();
}
} // namespace

// The company's state may be stored as a number or as letters, and the first character decides:
// "35" goes through siglauf, while "SP" comes back as it is, trimmed. An empty state stays empty.
QString estadodaempresa(const QString& empest) {
    const QString e = empest.trimmed();
    return comecacomdigito(e) ? siglauf(e.toInt()) : e;
}

// Builds street, number, district, CEP, city and state on one line. The comma appears only when
// there is a number, but the other separators are written even around empty parts. The CEP is cut
// by position, so it must arrive as eight digits without a hyphen: 12345678 prints as 12345-678.
QString enderecodaempresa(const QString& empend, const QString& empnum, const QString& empbai, const QString& empcep,
                          const QString& empcid, const QString& empest) {
    QString t = empend.trimmed();
    if (!empnum.trimmed().isEmpty()) t += ", " + empnum.trimmed();
    t += " - " + empbai.trimmed();
    t += " " + empcep.left(5) + "-" + empcep.mid(5, 3);
    t += " " + empcid.trimmed() + "/" + estadodaempresa(empest);
    return t;
}

// The state goes through estadodaempresa, as in the address, so both places print it in the same
// form.
QString localedatadarelacao(const QString& empcid, const QString& empest, const QDate& data) {
    return empcid.trimmed() + "/" + estadodaempresa(empest) + ", " + numerocomzeros(2, 0, data.day()) + " DE " +
           nomedomes(data).trimmed() + " DE " + QString::number(data.year());
}

QString carteiradarelacao(const QString& functp, const QString& funser, int funufc) {
    return "Nº: " + functp + " - SÉRIE: " + funser + " - UF: " + siglauf(funufc);
}

// The rises are read from the month before the first one given, except that January stays where it
// is: 17/05/2020 gives 01/04/2020, but 10/01/2020 gives 01/01/2020. An invalid date gives back a
// null date instead of being shifted.
QDate iniciodosaumentos(const QDate& primeiromes) {
    if (!primeiromes.isValid()) return {};
    const QDate mes = primeirodiadomes(primeiromes);
    return mes.month() == 1 ? mes : mes.addMonths(-1);
}

// The range of rises ends at the first day of the month before the current one: competence 03/2024
// gives 01/02/2024, and 01/2024 crosses the year to 01/12/2023.
QDate fimdosaumentos(const QDate& competencia) {
    return primeirodiadomes(competencia).addMonths(-1);
}

// Fills the grid's list with the company's active workers, by name. The limit is the last day of
// the competence month, so someone admitted in the middle of it is listed; a null admission date
// fails the comparison and leaves the worker out.
void abrirfuncionariosdarelacao(Dataset& funcionarios, int empresa, const QDate& competencia) {
    funcionarios.close();
    funcionarios.setSql("select funemp, funcod, funnom, funadm, fundem, functp, funser, resafa, funmat, funufc, funftr, ");
    // CPF and PIS pass through sp_mascaras in the database but keep their plain column names, so
    // imprimirClick copies them to the report without formatting them.
    funcionarios.sql().add("(select numero from sp_mascaras (3, funcpf)) as funcpf, ");
    funcionarios.sql().add("(select numero from sp_mascaras (4, funpis)) as funpis ");
    funcionarios.sql().add("from FUN where funemp=:emp and ativo=1 and funadm<=:adm order by funnom");
    funcionarios.clearParams();
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("adm", ultimodiadomes(competencia));
    funcionarios.open();
}

// Gives one worker's months in date order, each with its value from cal and, in cal501, the value
// of a second cal row of the same company, worker and month. There is no upper limit on the month,
// unlike the rises, which stop before the current competence.
void abrircontribuicoes(Dataset& calculos, int empresa, int funcod) {
    calculos.close();
    calculos.setSql("select a.calmac, coalesce (a.calval, 0) as calval, vkt_padl (cast (extract (month from a.calmac) "
                    "as varchar (2)), '0', 2) ");
    calculos.sql().add("||'/'||cast (extract (year from a.calmac) as varchar (4)) as meseano, ");
    calculos.sql().add(
        "vkt_padl (cast (extract (month from vkt_incmonth (a.calmac, 1)) as varchar (2)), '0', 2) ");
    // The collection month is the month after the one worked, and vkt_incmonth carries the year
    // over: 12/1999 gives 01/2000.
    calculos.sql().add("||'/'||cast (extract (year from vkt_incmonth (a.calmac, 1)) as varchar (4)) as mes_sgt, ");
    calculos.sql().add("b.calval as cal501 from cal a left join cal b on (b.calemp=a.calemp and b.calcod=a.calcod "
                       "and b.calmac=a.calmac and ");
    // These two tests must stay in the join condition. Moved to the where clause, they would drop
    // the months that have no such second row, which now come out with a null cal501.
    calculos.sql().add("b.calpro=5001 and b.calesp=1) ");
    calculos.sql().add("where a.calemp=:emp and a.calmac>=:mac and a.calcod=:cod and a.calpro=9011 and a.calesp=1 "
                       "order by a.calmac ");
    calculos.clearParams();
    calculos.setParam("emp", empresa);
    // The start is fixed, so months before July 1994 are not read, however early the worker was
    // admitted.
    calculos.setParam("mac", QDate(1994, 7, 1));
    calculos.setParam("cod", funcod);
    calculos.open();
    calculos.setDisplayFormat("calval", ",0.00");
    calculos.setDisplayFormat("cal501", ",0.00");
}

// Builds the whole layout from a small table of blocks, one row for each page of months plus one
// for the rises. SECAO chooses which sub-level answers for a row and BLOCO forces the page breaks.
// The two sources are only read here and their values copied, so the caller may release them
// before the report is shown.
Tffrtaas::Tffrtaas(const IdentificacaoDaRelacao& d, const TableSource& contribuicoes, const TableSource& aumentos,
                   bool pelalinha) {
    setTitle("RELAÇÃO DOS SALÁRIOS DE CONTRIBUIÇÃO");
    const qreal w = page.contentWidth();
    pageHeader.height = 62;
    pageHeader.box(QRectF(0, 2, 52, 52));
    pageHeader.label(QRectF(4, 18, 44, 20), "INSS").withFont(negrito).aligned(Qt::AlignCenter);
    pageHeader.label(QRectF(60, 2, 400, 14), "PREVIDÊNCIA SOCIAL").withFont(negrito);
    pageHeader.label(QRectF(60, 17, 400, 14), "INSTITUTO NACIONAL DO SEGURO SOCIAL").withFont(negrito);
    pageHeader.label(QRectF(60, 36, 460, 18), "RELAÇÃO DOS SALÁRIOS DE CONTRIBUIÇÃO")
        .withFont(reportFont("Arial", 12, true));
    pageHeader.systemInfo(QRectF(w - 120, 2, 80, 14), SystemInfoKind::PageNumber, "Página: ")
        .withFont(fonte)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    pageHeader.systemInfo(QRectF(w - 40, 2, 40, 14), SystemInfoKind::LastPageNumber, "/").withFont(fonte);
    pageHeader.line(QLineF(0, 58, w, 58));

    // The rows of the top level: the pages of months (each a new page: the first with the identification),
    // then the rises.
    const int n = contribuicoes.rowCount();
    // A page holds two months on each line. The division rounds up: if linhasporpagina were 10, a
    // page would take 20 months and 45 months would need (45 + 19) / 20 = 3 pages. With no months
    // at all, the minimum of one page still prints the identification and the signature.
    const int porpagina = 2 * linhasporpagina;
    const int paginas = std::max(1, (n + porpagina - 1) / porpagina);
    auto blocos = std::make_shared<TableSource>(QStringList{"SECAO", "BLOCO"});
    for (int b = 0; b < paginas; ++b)
        blocos->addRow({"1", QString::number(b)});
    // The rises take the next number after the last page of months, so BLOCO changes once more and
    // they start on a new page.
    blocos->addRow({"2", QString::number(paginas)});
    setSource(blocos);
    // The block rows print nothing themselves; they only carry the group bands and the sub-levels.
    data.detail.height = 0;

    // The outer group on BLOCO carries the page break, the identification in its header and the
    // closing text in its footer. The column titles need a second group on the same field, because
    // their header has another condition.
    ReportGroup& bloco = data.addGroup("BLOCO");
    bloco.newPage = true;
    // The identification, once.
    ReportBand& titulo = bloco.header;
    titulo.visibleWhen = [](const ReportRow& r) { return r.value("BLOCO") == "0"; };
    titulo.height = 154;
    // Draws one box of the identification, a small legend above its value. The coordinates are
    // relative to the band, and it writes to titulo by reference, so it can be used only while the
    // layout is being built.
    const auto caixa = [&](qreal x, qreal y, qreal largura, const QString& legenda, const QString& valor) {
        titulo.box(QRectF(x, y, largura, 28));
        titulo.label(QRectF(x + 3, y + 1, largura - 6, 11), legenda).withFont(pequena);
        titulo.label(QRectF(x + 3, y + 13, largura - 6, 14), valor).withFont(fonte);
    };
    caixa(0, 2, w * 0.7, "EMPRESA", d.emp_nom);
    caixa(w * 0.7, 2, w * 0.3, "Nº CNPJ", d.emp_cgm);
    caixa(0, 32, w * 0.7, "ENDEREÇO", d.emp_end);
    caixa(w * 0.7, 32, w * 0.3, "MATR. INSS", d.matricula);
    caixa(0, 62, w * 0.7, "NOME SEGURADO", d.fun_nom);
    caixa(w * 0.7, 62, w * 0.3, "Nº CPF", d.fun_cpf);
    caixa(0, 92, w * 0.7, "DOC. INSCRIÇÃO - Nº E SÉRIE", d.fun_ctp);
    caixa(w * 0.7, 92, w * 0.3, "DATA DESLIGAMENTO DA EMPRESA", d.res_afa);
    caixa(0, 122, w * 0.7, "DATA ADMISSÃO/INICIO CONTRIBUIÇÃO", d.fun_adm);
    caixa(w * 0.7, 122, w * 0.3, "Nº PIS/PASEP", d.fun_pis);

    // Section 1: the lines of a page of months, each holding a month of each column.
    struct Mes {
        QString meseano, calval, cal501, mes_sgt;
    };
    // The months are copied to a list so that the loops below can pick them by index in either
    // print order.
    QList<Mes> meses;
    for (int i = 0; i < n; ++i)
        meses << Mes{contribuicoes.value(i, "MESEANO"), contribuicoes.value(i, "CALVAL"),
                     contribuicoes.value(i, "CAL501"), contribuicoes.value(i, "MES_SGT")};
    // The suffix 1 or 2 is the half of the page. The order must match the one in which the values
    // are appended to each line below, and the detail fields rebuild these names from the same
    // suffix.
    const QStringList nomes = {"MESEANO1", "CALVAL1", "CAL5011", "MES_SGT1", "MESEANO2", "CALVAL2", "CAL5012",
                                 "MES_SGT2"};
    const qreal meia = w / 2;
    // The column titles on every page of months, also when there is none.
    ReportGroup& colunas = data.addGroup("BLOCO");
    colunas.header.visibleWhen = [](const ReportRow& r) { return r.value("SECAO") == "1"; };
    colunas.header.height = 30;
    for (int c = 0; c < 2; ++c) {
        const qreal x = c * meia;
        colunas.header.box(QRectF(x, 0, meia, 28));
        colunas.header.label(QRectF(x + 2, 0, 52, 28), "1 - MÊS E ANO").withFont(pequena).wrapped();
        colunas.header.label(QRectF(x + 56, 0, 100, 14), "VALOR DO SALÁRIO DE").withFont(pequena);
        colunas.header.label(QRectF(x + 56, 14, 100, 14), "CONTRIBUIÇÃO").withFont(pequena);
        colunas.header.label(QRectF(x + 160, 0, 125, 14), "VALOR DA CONBNTRIBUIÇÃO").withFont(pequena);
        colunas.header.label(QRectF(x + 160, 14, 125, 14), "RECOLHIDA").withFont(pequena);
        colunas.header.label(QRectF(x + 290, 0, 65, 14), "DATA DO").withFont(pequena);
        colunas.header.label(QRectF(x + 290, 14, 65, 14), "RECOLHIMENTO").withFont(pequena);
    }
    // One table for each page of months, at the index equal to its BLOCO number; the sub-level
    // uses that number to find it.
    QList<std::shared_ptr<TableSource>> linhasdobloco;
    for (int b = 0; b < paginas; ++b) {
        auto t = std::make_shared<TableSource>(nomes);
        const int inicio = b * porpagina;
        // Full pages take porpagina months and the last one takes what is left, or zero when the
        // worker has none.
        const int nobloco = std::min(porpagina, n - inicio);
        // "PELA COLUNA": down the page's left column first, then the right one; "PELA LINHA" side by side.
        const int linhas = pelalinha ? (nobloco + 1) / 2 : std::min(nobloco, linhasporpagina);
        for (int l = 0; l < linhas; ++l) {
            // The index of the left month, then of the right one. With five months, by line gives
            // the pairs 0-1, 2-3 and 4-blank; by column, if linhasporpagina were 3, it gives 0-3,
            // 1-4 and 2-blank.
            const int e = inicio + (pelalinha ? 2 * l : l);
            const int dd = inicio + (pelalinha ? 2 * l + 1 : linhasporpagina + l);
            QStringList v;
            for (int k : {e, dd}) {
                // The test is against the end of this block, which never goes past n, so a missing
                // right month becomes four empty texts instead of a read beyond the list.
                const bool existe = k < inicio + nobloco;
                const Mes m = existe ? meses[k] : Mes{};
                v << m.meseano << m.calval << m.cal501 << m.mes_sgt;
            }
            t->addRow(v);
        }
        linhasdobloco << t;
    }
    // The list is captured by value because the report calls this function after the constructor
    // has returned; the copies share the tables. The row of the rises gets no source, so no month
    // lines print under it.
    ReportLevel& linhas = data.addSubLevel([linhasdobloco](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        if (r.value("SECAO") != "1") return nullptr;
        return linhasdobloco.value(r.value("BLOCO").toInt());
    });
    linhas.detail.height = 14;
    for (int c = 0; c < 2; ++c) {
        const qreal x = c * meia;
        const QString s = QString::number(c + 1);
        linhas.detail.field(QRectF(x + 2, 0, 52, 13), "MESEANO" + s).withFont(fonte);
        linhas.detail.field(QRectF(x + 56, 0, 90, 13), "CALVAL" + s, ",0.00")
            .withFont(fonte)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        linhas.detail.field(QRectF(x + 160, 0, 110, 13), "CAL501" + s, ",0.00")
            .withFont(fonte)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        linhas.detail.field(QRectF(x + 290, 0, 65, 13), "MES_SGT" + s).withFont(fonte);
    }
    // Used for both the end of the months and the end of the rises, so each part carries its own
    // place, date and signature line.
    const auto assinatura = [&](ReportBand& b, const QString& local) {
        b.label(QRectF(0, 6, 120, 14), "LOCAL E DATA").withFont(pequena);
        b.label(QRectF(0, 20, 330, 14), local).withFont(fonte);
        b.line(QLineF(350, 40, w, 40));
        b.label(QRectF(350, 42, w - 350, 12), "ASSINATURA DO RESPONSÁVEL E CARIMBO DA EMPRESA").withFont(pequena);
    };
    // Only after the last page of months.
    ReportBand& fim = bloco.footer;
    // BLOCO counts from zero, so the last page of months is paginas - 1: with three pages, only
    // block 2 shows this footer.
    fim.visibleWhen = [paginas](const ReportRow& r) {
        return r.value("SECAO") == "1" && r.value("BLOCO").toInt() == paginas - 1;
    };
    fim.height = 96;
    assinatura(fim, d.localedata);
    fim.label(QRectF(0, 60, 100, 12), "IMPORTANTE").withFont(negrito);
    fim.label(QRectF(0, 72, w, 11),
              "A INEXATIDÃO DAS DECLARAÇÕES CONSTANTES DESTE DOCUMENTO CONSTITUI CRIME PREVISTO NOS ARTIGOS 171 E 299 "
              "DO CÓDIGO PENAL. DEVE SER ACOMPANHADO")
        .withFont(reportFont("Arial", 7));
    fim.label(QRectF(0, 83, w, 11), "OBRIGATÓRIAMENTE, PELO DISCRIMINATIVO DAS PARCELAS DO SALÁRIO DE CONTRIBUIÇÃO.")
        .withFont(reportFont("Arial", 7));

    // Section 2: the rises above 0 %.
    auto subidas = std::make_shared<TableSource>(QStringList{"ASA_MES", "ASA_ANO", "ASA_MOT", "ASA_PCT"});
    // Copied row by row because the sub-level below keeps this table for as long as the layout
    // lives, while the source passed in belongs to the caller.
    for (int i = 0; i < aumentos.rowCount(); ++i)
        subidas->addRow({aumentos.value(i, "ASA_MES"), aumentos.value(i, "ASA_ANO"), aumentos.value(i, "ASA_MOT"),
                         aumentos.value(i, "ASA_PCT")});
    // A single dummy row gives the section exactly one heading and one signature, even when there
    // are no rises; the rises themselves hang from it as a nested level.
    ReportLevel& secao2 = data.addSubLevel([](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        if (r.value("SECAO") != "2") return nullptr;
        auto um = std::make_shared<TableSource>(QStringList{"UM"});
        um->addRow({"1"});
        return um;
    });
    secao2.header.height = 20;
    secao2.header.box(QRectF(0, 0, w, 18));
    secao2.header.label(QRectF(4, 2, 90, 14), "2 - MÊS/ANO").withFont(pequena);
    secao2.header.label(QRectF(100, 2, 300, 14), "AUMENTOS SALARIAIS").withFont(pequena);
    secao2.header.label(QRectF(410, 2, 90, 14), "PERCENTUAL").withFont(pequena).aligned(Qt::AlignRight | Qt::AlignVCenter);
    secao2.header.label(QRectF(510, 2, 200, 14), "MOTIVO").withFont(pequena);
    secao2.detail.height = 0;
    ReportLevel& aumento = secao2.addSubLevel([subidas](const ReportRow&) { return subidas; });
    aumento.detail.height = 14;
    // Rows whose percentage is zero, negative or not readable as a number stay in the source but
    // are not printed.
    aumento.detail.visibleWhen = [](const ReportRow& r) {
        const auto p = Money::parse(r.value("ASA_PCT"));
        return p && *p > Money();
    };
    aumento.detail.computed(QRectF(4, 0, 90, 13), [](const ReportRow& r) {
        return r.value("ASA_MES") + "/" + r.value("ASA_ANO");
    }).withFont(fonte);
    aumento.detail.field(QRectF(510, 0, 208, 13), "ASA_MOT").withFont(fonte);
    aumento.detail.field(QRectF(410, 0, 90, 13), "ASA_PCT", ",0.00")
        .withFont(fonte)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    secao2.footer.height = 60;
    assinatura(secao2.footer, d.localedata);
}

// Both datasets share the connection of the main data module and stay closed until
// primeiraExibicao. The preview is kept in visualizar, which imprimirClick calls with the finished
// layout.
Tfrelaas::Tfrelaas(QWidget* parent)
    : ModalForm("frelaas", "  RELACÃO DE SALÁRIOS (INSS)", parent), barra(this), funcionarios(dm->zco),
      empresas(dm->zco) {
    setGlobal(frelaas);
    visualizar = [](ReportLayout& layout, QWidget* dono) { previewReport(layout, dono); };
    auto* campos = new QGridLayout;
    // The position in the list matters: imprimirClick compares the index with 1 to recognise "PELA
    // LINHA".
    barra.build(campos, {dateOption("dataimpressao", "Data Impressão"),
                         listOption("ordemimpressao", "Ordem de Impressão", {"PELA COLUNA", "PELA LINHA"})});
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Colaborador", 400}});
    RxDBGrid1->setDataset(&funcionarios);
    QMenu* popmenu = menudagrade(RxDBGrid1);
    imprimir = comandodagrade(RxDBGrid1, popmenu, "imprimir", "IMPRIMIR FUNCIONÁRIO SELECIONADO", Qt::Key_F10);
    localizar = comandolocalizar(popmenu, {{RxDBGrid1, &funcionarios, {"funnom", "funmat"}}});
    connect(imprimir, &QAction::triggered, this, &Tfrelaas::imprimirClick);
    auto* l = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    l->setMenuBar(MainMenu1);
    QMenu* menu = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // The menu bar gets actions of its own that trigger the grid's ones, so each command has a
    // single handler. The text is copied once, here, and the suffix "2" keeps the object names
    // distinct.
    for (QAction* c : {imprimir, localizar}) {
        QAction* copia = menu->addAction(c->text());
        copia->setObjectName(c->objectName() + "2");
        connect(copia, &QAction::triggered, c, &QAction::trigger);
    }
    l->addLayout(campos);
    l->addWidget(RxDBGrid1, 1);
    setHome(barra.widget("dataimpressao"));
    closeOnDone(funcionarios);
    closeOnDone(empresas);
    resize(600, 480);
}
Tfrelaas::~Tfrelaas() = default;

// Sets today's date and loads the data, the company first and then its workers, both for the
// current company.
void Tfrelaas::primeiraExibicao() {
    {
        // Keeps the bar from sending its signals while the initial date is put in.
        const QSignalBlocker b(&barra);
        barra.setValue("dataimpressao", QDate::currentDate().toString("dd/MM/yyyy"));
    }
    lernobanco(dm->zco, "urelaas", this, [&] {
        empresas.close();
        empresas.setSql("select empnom, empend, empnum, empbai, empcid, empest, empcep, empcgc, empsim, empcgm from emp "
                        "where empcod=:emp ");
        empresas.clearParams();
        empresas.setParam("emp", atual().empresaatual);
        empresas.open();
        abrirfuncionariosdarelacao(funcionarios, atual().empresaatual, atual().competenciaatual);
    });
    barra.widget("dataimpressao")->setFocus();
}

// Prints the statement of the worker on the grid's current row, with the print date and order
// taken from the bar.
void Tfrelaas::imprimirClick() {
    // Without an open company and a current worker there is nothing to identify, so the command
    // ends silently, as it does when the initial reading has not opened the datasets.
    if (!funcionarios.isOpen() || funcionarios.isEmpty() || !empresas.isOpen()) return;
    // The bar is checked before its values are read, so the date and the order used below have
    // already passed its rules.
    if (!mostrarrecusas(barra.check())) return;
    const OptionValues v = barra.values();
    // Kept before the queries and the preview run, for both queries and for returning the grid to
    // this worker at the end.
    const QVariant cod = funcionarios.field("funcod").value();
    IdentificacaoDaRelacao d;
    d.emp_nom = empresas.field("empnom").asString();
    d.emp_end = enderecodaempresa(empresas.field("empend").asString(), empresas.field("empnum").asString(),
                                  empresas.field("empbai").asString(), empresas.field("empcep").asString(),
                                  empresas.field("empcid").asString(), empresas.field("empest").asString());
    d.emp_cgm = empresas.field("empcgm").asString();
    // The INSS registration box prints the same value as the CNPJ box.
    d.matricula = d.emp_cgm;
    d.fun_nom = funcionarios.field("funnom").asString();
    d.fun_ctp = carteiradarelacao(funcionarios.field("functp").asString(), funcionarios.field("funser").asString(),
                                  int(funcionarios.field("funufc").asInteger()));
    d.fun_adm = datadorelatorio(funcionarios.field("funadm").asDate());
    d.res_afa = datadorelatorio(funcionarios.field("resafa").asDate());
    d.fun_pis = funcionarios.field("funpis").asString();
    d.fun_cpf = funcionarios.field("funcpf").asString();
    d.localedata = localedatadarelacao(empresas.field("empcid").asString(), empresas.field("empest").asString(),
                                       v.date("dataimpressao"));
    std::unique_ptr<Tffrtaas> layout;
    // The queries, the snapshots and the construction of the layout run inside one guarded read.
    // The layout is assigned last, so it stays null if any earlier step is interrupted.
    lernobanco(dm->zco, "urelaas", this, [&] {
        Dataset calculos(dm->zco);
        abrircontribuicoes(calculos, atual().empresaatual, cod.toInt());
        const auto meses = snapshotOf(calculos, {"MESEANO", "CALVAL", "CAL501", "MES_SGT"});
        Dataset aumento(dm->zco);
        aumento.setSql("select * from sp_evolucao (:emp, :cod, :ini, :fin, :ftr) order by dme_mac ");
        aumento.setParam("emp", atual().empresaatual);
        aumento.setParam("cod", cod.toInt());
        // The range runs from around the first month on file to the month before the current one:
        // a first month of 05/2020 and competence 03/2024 ask for 01/04/2020 to 01/02/2024.
        aumento.setParam("ini", iniciodosaumentos(primeiromesdoarquivo(dm->zco)));
        aumento.setParam("fin", fimdosaumentos(atual().competenciaatual));
        aumento.setParam("ftr", int(funcionarios.field("funftr").asInteger()));
        aumento.open();
        const auto subidas = snapshotOf(aumento, {"ASA_MES", "ASA_ANO", "ASA_MOT", "ASA_PCT"});
        layout = std::make_unique<Tffrtaas>(d, *meses, *subidas, v.index("ordemimpressao") == 1);
    });
    // Shown outside the database read, since by now the layout holds copies of everything it
    // prints.
    if (layout) visualizar(*layout, this);
    // Puts the grid back on the printed worker, in case the current row moved meanwhile.
    funcionarios.locate("funcod", {cod});
}
