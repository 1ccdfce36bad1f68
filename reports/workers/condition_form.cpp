/*
 * Offers the month, kind of worker, level and condition, lists the matching workers and picks the
 * print layout that suits the condition. opcoes() gathers the choices into one structure, and both
 * the query and the print start from it, so they follow the same rules. The month also feeds the
 * period fields through a change handler, and antesdeabrir may replace the month just before the
 * rows are opened.
 */
#include "reports/workers/condition_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/routines/date_routines.h"

Tfrelcond* frelcond = nullptr;

namespace {
// Uses the report's own rule, so the period fields appear for the same conditions whose queries
// read them.
bool comperiodo(const OptionValues& v) {
    return condicaocomperiodo(v.index("opcao"));
}
} // namespace

Tfrelcond::Tfrelcond(QWidget* parent) : WorkerReportForm("frelcond", "  CONDIÇÃO DO FUNCIONÁRIO", parent) {
    setGlobal(frelcond);
    QuadroDoRelatorio q;
    // The position of an entry in "opcao" is the number compared with Ferias, Afastados and the
    // others, and "afastamento" and "impressao" are also used by position. Reordering or inserting
    // entries changes what a choice does.
    q.opcoes = {monthOption("mesinformado", "Mês e Ano"),
                workersSelectionOption(0, "SERVID. PÚBLICOS"),
                listOption("nivel", "Nível", {}),
                listOption("opcao", "Opção",
                           {"ATIVOS", "FÉRIAS", "AFASTADOS", "EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS",
                            "ADMIT/DEMITIDOS", "TRANSFERIDOS", "GERAL (MÊS SELEC.)"}),
                listOption("afastamento", "Opção de Afastamento",
                           {"TODOS OS AFASTADOS", "AFASTAM. SEM RETORNO", "AFASTAM. COM RETORNO"})
                    .onlyWhen([](const OptionValues& v) { return v.index("opcao") == Afastados; }),
                monthOption("mesinicial", "Mês e Ano Inicial").onlyWhen(comperiodo),
                monthOption("mesfinal", "Mês e Ano Final").onlyWhen(comperiodo),
                listOption("impressao", "Modelo", {"MODELO 1", "MODELO 2"}).onlyWhen(comperiodo)};
    // "Seleção" without "TODOS": the nine kinds only.
    q.opcoes[1].items = q.opcoes[1].items.mid(0, 9);
    q.colunas = {{"FUNNOM", "Nome", 260}, {"FUNADM", "Admissão", 80}, {"RESAFA", "Desligamento", 90},
                 {"NCAUSA", "Condição", 150}, {"FERIAS", "   ", 80}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.exportacao = QuadroDoRelatorio::Exportacao::Simples;
    // Some of these columns depend on the condition: among the queries of sqldacondicao, MOTIVO
    // and TIPOAVISO come from the Desligados one alone.
    q.planilha = {{"FUNMAT", "Matricula", 60}, {"FUNNOM", "Nome", 260},        {"FUNPIS", "Pis", 100},
                  {"FUNADM", "Admissão", 80}, {"FUNCAO", "Cargo", 150},       {"FERIAS", "   ", 80},
                  {"RESAFA", "Desligamento", 90}, {"MOTIVO", "Motivo", 200}, {"NCAUSA", "Condição", 150},
                  {"TIPOAVISO", "Tipo Aviso", 150}};
    montar(q);
    // Leaving the month copies it into the period.
    connect(&barra, &OptionForm::changed, this, [this](const QString& chave) {
        if (chave != "mesinformado") return;
        const QDate m = barra.values().month("mesinformado");
        // An invalid month leaves the period as it was.
        if (!m.isValid()) return;
        // Blocks the bar's signals while the two dates are written, so that the handler does not
        // set off further change handling halfway through.
        const QSignalBlocker b(&barra);
        barra.setValue("mesinicial", m.toString("dd/MM/yyyy"));
        barra.setValue("mesfinal", m.toString("dd/MM/yyyy"));
    });
}

Tfrelcond::~Tfrelcond() = default;

OpcoesDaCondicao Tfrelcond::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDaCondicao o;
    // A negative index, meaning nothing chosen, becomes 0, the first entry of the list: -1 in
    // "opcao" is treated as "ATIVOS".
    o.opcao = std::max(0, v.index("opcao"));
    o.afastamento = std::max(0, v.index("afastamento"));
    o.impressao = std::max(0, v.index("impressao"));
    o.selecao = std::max(0, v.index("selecao"));
    o.mes = mesdorelatorio;
    o.mesinicial = v.month("mesinicial");
    o.mesfinal = v.month("mesfinal");
    o.nivel = nivelescolhido();
    o.niveiscentro = atual().niveiscentro;
    return o;
}

void Tfrelcond::antesdeabrir() {
    // The vacations are listed on the competence's snapshot.
    if (barra.values().index("opcao") == Ferias) {
        // With signals blocked, the new month does not reach the handler that copies it into the
        // period, so the vacation period the user typed survives.
        const QSignalBlocker b(&barra);
        barra.setValue("mesinformado", primeirodiadomes(atual().competenciaatual).toString("dd/MM/yyyy"));
    }
}

void Tfrelcond::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    linhas.setDisplayText("resafa", [](const Field& f) { return datadorelatorio(f.asDate()); });
    abrircondicao(linhas, opcoes(), atual().empresaatual, pcccta);
}

std::unique_ptr<ReportLayout> Tfrelcond::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    const OpcoesDaCondicao o = opcoes();
    // From level 2 up, the centre's name heads its rows and each centre starts a new page.
    const bool nomedocentro = o.nivel > 1;
    std::unique_ptr<Tffortes> l;
    if (o.opcao == Desligados)
        l = std::make_unique<Tffrtcond4>(centros, nomedocentro);
    else if (o.opcao == Ferias)
        l = std::make_unique<Tffrtcfer>(centros, nomedocentro);
    else if (o.opcao == Afastados && o.impressao == 1)
        l = std::make_unique<Tffrtcond2>(dm->zco, centros, nomedocentro, atual().empresaatual);
    else
        l = std::make_unique<Tffrtcond>(centros, nomedocentro);
    l->mesextenso = mesextensodorelatorio(o.mes);
    l->nomedorelatorio = titulodacondicao(o);
    return l;
}
