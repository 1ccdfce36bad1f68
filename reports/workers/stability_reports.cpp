/*
 * Lists the workers of each centre for three reports: job stability, time in the company and
 * birthdays. The constructor of a form describes its options and grid columns in a
 * QuadroDoRelatorio and hands it to montar. After that the overrides link the form to the frame:
 * abrirfuncionarios opens the rows of one centre through a free function, and layoutdaimpressao
 * builds the printed layout from the centres. The layout constructors receive only the centres, so
 * whatever depends on the month is set on the layout afterwards. The stability report uses the
 * current month of the system, the other two the month of the report.
 */
#include "reports/workers/stability_reports.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

// The constructor of the matching form passes its pointer to setGlobal; until then it is null.
Tfestabil* festabil = nullptr;
Tfreltemp* freltemp = nullptr;
Tfrelaniv* frelaniv = nullptr;

namespace {
const QFont fonte = reportFont("Arial", 10);
const QFont negrito = reportFont("Arial", 10, true);
} // namespace

// The procedure gets the first day of the month, so any day of that month gives the same list: 17
// May goes in as 1 May. The account first passes through contadocentro, because the procedure
// takes it as an argument and not as a prefix in the statement.
void abrirestabilidades(Dataset& linhas, int empresa, const QDate& competencia, const QString& pcccta) {
    linhas.close();
    linhas.setSql("select * from sp_estabilidades (:emp, :mac, :cta) ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("mac", primeirodiadomes(competencia));
    linhas.setParam("cta", contadocentro(FiltroDoCentro::Procedimento, pcccta));
    linhas.open();
}

// The month goes in as midnight of its first day, with a time part, and the account uses
// ProcedimentoComPadrao where the stability list uses Procedimento. Keep the two conversions apart
// when changing either call.
void abrirtempodeempresa(Dataset& linhas, int empresa, const QDate& mes, const QString& pcccta, double tempo) {
    linhas.close();
    linhas.setSql("select * from sp_tempodeempresa (:emp, :mac, :cta, :tmp) ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("mac", QVariant(QDateTime(primeirodiadomes(mes), QTime(0, 0))));
    linhas.setParam("cta", contadocentro(FiltroDoCentro::ProcedimentoComPadrao, pcccta));
    linhas.setParam("tmp", QVariant(tempo));
    linhas.open();
    linhas.setDisplayFormat("tempo", ",0.00");
}

// The account goes in as it stands because "starting with" matches it as a prefix: 12 also takes
// the workers of 123. A null birth date is left out, and so is a null funcon, since a comparison
// with null is not true in SQL.
void abriraniversariantes(Dataset& linhas, int empresa, int mes, const QString& pcccta, int ordenacao) {
    linhas.close();
    // Sorting uses the day alone, not the year: with month 3, 02/03/1990 comes before 14/03/1980.
    // Workers born on the same day have no fixed order between them. Any value other than 1 sorts
    // by name.
    if (ordenacao == 1) {
        linhas.setSql("select funemp, funcod, funnom, funnct, funcao from fun where funemp=:emp and ");
        linhas.sql().add("ativo=1 and funcon<83 and functa starting with :cta and not funnct is null ");
        linhas.sql().add("and extract (month from funnct)=:mes order by extract (day from funnct) ");
    } else {
        linhas.setSql("select funemp, funcod, funnom, funnct, funmat, funcao from fun ");
        linhas.sql().add("where funemp=:emp and ativo=1 and funcon<83 and functa starting with :cta ");
        linhas.sql().add("and not funnct is null and extract (month from funnct)=:mes order by funnom ");
    }
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("mes", mes);
    linhas.setParam("cta", pcccta);
    linhas.open();
}

// Any text other than blanks in one of the five columns is enough, while CIPA counts only when it
// reads exactly SIM after trimming. A row with five blank columns and another word in CIPA is
// therefore left off the paper.
bool temestabilidade(const ReportRow& l) {
    for (const char* c : {"ACIDENTE", "DOENCA", "MATERNIDADE", "MILITAR", "RFERIAS"})
        if (!l.value(c).trimmed().isEmpty()) return true;
    return l.value("CIPA").trimmed() == "SIM";
}

// Titles and fields are laid out from the same table, so a column moved or widened there stays
// aligned with its title. The last column takes what is left of the width after 680: with a
// content width of 740 it gets 60.
Tffrtestabiliza::Tffrtestabiliza(const QList<CentroImpresso>& centros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  ESTABILIDADE FUNCIONÁRIOS";
    nomedorelatorio = "ESTABILIDADE FUNCIONÁRIOS";
    const qreal w = page.contentWidth();
    ReportLevel& linhas = niveldoscentros(*this, centros);
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
        bool direita;
    } colunas[] = {{"Funcionário", "FUN_NOM", 0, 220, false},     {"Acidente", "ACIDENTE", 225, 90, false},
                   {"Doença", "DOENCA", 320, 90, false},          {"Maternidade", "MATERNIDADE", 415, 90, false},
                   {"Serv. Militar", "MILITAR", 510, 90, false},  {"Ret. Férias", "RFERIAS", 605, 70, true},
                   {"Cipa", "CIPA", 680, w - 680, true}};
    columnHeader.height = 18;
    linhas.detail.height = 15;
    // The filter acts on printing only; the rows stay in the centre's data and in the grid.
    linhas.detail.visibleWhen = temestabilidade;
    for (const auto& c : colunas) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        columnHeader.label(QRectF(c.x, 1, c.largura, 16), c.titulo).withFont(negrito).aligned(a);
        linhas.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo).withFont(fonte).aligned(a);
    }
}

// The level returned by niveldoscentros holds the workers, while data.detail is the row of the
// centre above them, which here prints the centre's name.
Tffrttemp::Tffrttemp(const QList<CentroImpresso>& centros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  TEMPO DE EMPRESA";
    nomedorelatorio = "IMPRESSÃO DE RELATORIO (TEMPO DE TRABALHO)";
    const qreal w = page.contentWidth();
    ReportLevel& linhas = niveldoscentros(*this, centros);
    data.detail.height = 22;
    data.detail.field(QRectF(0, 3, w, 18), "PCCNOM").withFont(reportFont("Arial", 12, true));
    linhas.header.height = 18;
    linhas.header.label(QRectF(0, 1, 400, 16), "Funcionários").withFont(negrito);
    linhas.header.label(QRectF(w - 150, 1, 150, 16), "Tempo de Empresa").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    linhas.detail.height = 15;
    linhas.detail.field(QRectF(0, 0, 400, 14), "FUN_NOM").withFont(fonte);
    linhas.detail.field(QRectF(w - 150, 0, 150, 14), "TEMPO", ",0.00").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    // The total is added up before printing starts and goes into the summary as fixed text:
    // centres with 12, 0 and 7 rows give 19. Rows changed after this point would not alter it.
    for (const CentroImpresso& c : centros)
        qtd_fun += c.linhas();
    summary.height = 22;
    summary.label(QRectF(0, 4, 400, 16), "TOTAL DE FUNCIONÁRIOS: " + numerocomzeros(5, 0, qtd_fun)).withFont(negrito);
}

// The report name is not set here, because it contains the month; Tfrelaniv::layoutdaimpressao
// fills it in after construction.
Tffrtaniv::Tffrtaniv(const QList<CentroImpresso>& centros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  ANIVERSARIANTES";
    const qreal w = page.contentWidth();
    ReportLevel& linhas = niveldoscentros(*this, centros);
    // A centre without birthdays prints nothing at all.
    ReportGroup& centro = data.addGroup("CENTRO");
    centro.newPage = true;
    centro.header.height = 22;
    centro.header.visibleWhen = [](const ReportRow& r) { return r.value("LINHAS").toInt() > 0; };
    centro.header.field(QRectF(0, 2, w, 18), "PCCNOM").withFont(reportFont("Arial", 12, true)).aligned(Qt::AlignCenter);
    linhas.header.height = 18;
    linhas.header.label(QRectF(0, 1, 300, 16), "Funcionário").withFont(negrito);
    linhas.header.label(QRectF(w - 60, 1, 60, 16), "Data").withFont(negrito);
    linhas.detail.height = 15;
    linhas.detail.field(QRectF(0, 0, 300, 14), "FUNNOM").withFont(fonte);
    linhas.detail.field(QRectF(305, 0, w - 370, 14), "FUNCAO").withFont(fonte);
    // The first five characters drop the year: 14/03/1980 prints as 14/03. The column starts at w
    // - 60, and the job title before it ends at w - 65, which leaves a gap of 5.
    linhas.detail.computed(QRectF(w - 60, 0, 60, 14), [](const ReportRow& r) {
        return datadorelatorio(r.value("FUNNCT")).left(5);
    }).withFont(fonte);
}

// There is no month option here, so q.mes is left alone. The description must be complete before
// montar receives it.
Tfestabil::Tfestabil(QWidget* parent) : WorkerReportForm("festabil", "  ESTABILIDADE FUNCIONÁRIOS", parent) {
    setGlobal(festabil);
    QuadroDoRelatorio q;
    q.opcoes = {listOption("nivel", "Nível", {})};
    q.colunas = {{"FUN_NOM", "Nome", 240},       {"ACIDENTE", "Acidente", 100}, {"DOENCA", "Aux. Doença", 100},
                 {"MATERNIDADE", "Maternidade", 100}, {"MILITAR", "Serviço Militar", 100},
                 {"RFERIAS", "Férias", 100},     {"CIPA", "Cipa", 50}};
    q.primeirocampo = "nivel";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.localizar = {"fun_nom", "fun_nom"};
    q.codigo = "fun_cod";
    montar(q);
}
Tfestabil::~Tfestabil() = default;

void Tfestabil::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirestabilidades(linhas, atual().empresaatual, atual().competenciaatual, pcccta);
}

// The flag for printing only the current centre is ignored, since the layout prints whatever
// centres it is given. The caller owns the returned layout.
std::unique_ptr<ReportLayout> Tfestabil::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    auto l = std::make_unique<Tffrtestabiliza>(centros);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

// The name in q.mes must match that of the month option, because this is how the frame finds the
// month that abrirfuncionarios and the printed heading use.
Tfreltemp::Tfreltemp(QWidget* parent) : WorkerReportForm("freltemp", "  TEMPO DE EMPRESA", parent) {
    setGlobal(freltemp);
    QuadroDoRelatorio q;
    q.opcoes = {monthOption("mesinformado", "Mês e Ano"), amountOption("tempo", "Tempo", "0"),
                listOption("nivel", "Nível", {})};
    q.colunas = {{"FUN_NOM", "Funcionário", 300}, {"TEMPO", "Tempo", 90}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.localizar = {"fun_nom", "fun_mat"};
    q.codigo = "fun_cod";
    montar(q);
}
Tfreltemp::~Tfreltemp() = default;

void Tfreltemp::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    const Money t = barra.values().amount("tempo");
    abrirtempodeempresa(linhas, atual().empresaatual, mesdorelatorio, pcccta, t.toString(4).replace(',', '.').toDouble());
}

std::unique_ptr<ReportLayout> Tfreltemp::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    auto l = std::make_unique<Tffrttemp>(centros);
    l->mesextenso = mesextensodorelatorio(mesdorelatorio);
    return l;
}

Tfrelaniv::Tfrelaniv(QWidget* parent) : WorkerReportForm("frelaniv", "  ANIVERSARIANTES", parent) {
    setGlobal(frelaniv);
    QuadroDoRelatorio q;
    // The order of these items is part of the query: index 0 sorts by name and index 1 by day of
    // birth in abriraniversariantes.
    q.opcoes = {monthOption("mesinformado", "Mês"), listOption("ordenacao", "Impressão", {"ALFABÉTICA", "NASCIMENTO"}),
                listOption("nivel", "Nível", {})};
    q.colunas = {{"FUNNOM", "Funcionário", 300}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    montar(q);
}
Tfrelaniv::~Tfrelaniv() = default;

// Only the month number is passed on, so the year chosen has no effect on the list. With nothing
// selected the negative index becomes 0, which sorts by name.
void Tfrelaniv::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abriraniversariantes(linhas, atual().empresaatual, mesdorelatorio.month(), pcccta,
                         std::max(0, barra.values().index("ordenacao")));
}

std::unique_ptr<ReportLayout> Tfrelaniv::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    auto l = std::make_unique<Tffrtaniv>(centros);
    l->nomedorelatorio = "ANIVERSARIANTES DO MÊS DE " + mesextensodorelatorio(mesdorelatorio);
    return l;
}
