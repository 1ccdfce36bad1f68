/*
 * Collects the options of a listing of workers grouped by cost centre and turns them into queries
 * and a print layout. The constructor describes the option bar and grids; opcoes() then translates
 * the bar into one options struct, which the two opening methods and the layout each ask for
 * afresh, so they share no cached copy. The month is the exception: it comes from mesdorelatorio,
 * not from the bar. Establishment and plan come from the application's current values.
 */
#include "reports/workers/workers_by_centre_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/routines/date_routines.h"

Tfreltoma* freltoma = nullptr;

Tfreltoma::Tfreltoma(QWidget* parent)
    : WorkerReportForm("freltoma", "  IMPRESSÃO CLASSIFICADA POR CENTRO DE CUSTOS", parent) {
    setGlobal(freltoma);
    QuadroDoRelatorio q;
    q.opcoes = {workersSelectionOption(9).named("Seleção de Colaboradores"),
                listOption("nivel", "Nível", {}),
                listOption("quebraporcentro", "Quebra de Página", {"NÃO QUEBRAR", "CENTRO DE CUSTOS"}, 1),
                listOption("opcaoempresa", "Seleção da Empresa", {"TODAS AS EMPRESAS", "EMPRESA SELECIONADA"}, 1),
                listOption("modelo", "Impressão", {"MODELO 1", "MODELO 2", "MODELO 3"}, 2),
                listOption("condicao", "Condição", {"ATIVOS - EM DESLIGAMENTO", "TODOS"}),
                monthOption("mesinformado", "Mês e Ano")};
    q.opcoes[0].caption = "Seleção de Colaboradores";
    q.colunas = {{"FUNMAT", "Matric", 60},   {"FUNNOM", "Nome", 240},    {"FUNADM", "Admissão", 80},
                 {"RESAFA", "Demissão", 80}, {"FUNPIS", "Nº Pis", 100},  {"FUNCPF", "Nº Cpf", 100},
                 {"FUNCAO", "Função", 160},  {"FUNSAL", "Salário", 90}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.chavedocentro = "pcccta";
    q.naofecham = {"mesinformado"};
    q.porlinha = 7;
    montar(q);
    RxDBGrid1->setColumns({{"PCCCTA", "Conta", 90}, {"PCCNOM", "Centro de Custos", 220}});
}

Tfreltoma::~Tfreltoma() = default;

// Positions in the bar's lists become the struct's codes, so reordering a list in the constructor
// changes the meaning here. A negative position counts as 0: with nothing chosen in "modelo", for
// instance, the result is model 1.
OpcoesPorCentro Tfreltoma::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesPorCentro o;
    o.selecao = std::max(0, v.index("selecao"));
    o.nivel = nivelescolhido();
    o.quebraporcentro = v.index("quebraporcentro") == 1;
    o.todasasempresas = v.index("opcaoempresa") == 0;
    o.modelo = std::max(0, v.index("modelo"));
    o.condicao = std::max(0, v.index("condicao"));
    o.mes = mesdorelatorio;
    return o;
}

// With May 2024 as the competence, a choice of June 2024 is put back to 01/05/2024, while April
// 2024 stays. An invalid month is left as it is.
void Tfreltoma::antesdeabrir() {
    // A month after the competence is the competence.
    const QDate m = barra.values().month("mesinformado");
    const QDate c = primeirodiadomes(atual().competenciaatual);
    if (m.isValid() && m > c) {
        // The bar's signals are held back while the value is replaced, so this correction is not
        // announced as a new choice.
        const QSignalBlocker b(&barra);
        barra.setValue("mesinformado", c.toString("dd/MM/yyyy"));
    }
}

void Tfreltoma::abrircentros(Dataset& centros) {
    abrircentrosporcentro(centros, opcoes(), atual().planocentro, atual().nomeempresa);
}

void Tfreltoma::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirfuncionariosporcentro(linhas, opcoes(), atual().empresaatual, pcccta);
}

std::unique_ptr<ReportLayout> Tfreltoma::layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) {
    const OpcoesPorCentro o = opcoes();
    std::unique_ptr<Tffortes> l;
    // The position is zero-based, so 2 is "MODELO 3". This model takes no page-break option;
    // quebraporcentro only reaches the other two.
    if (o.modelo == 2) {
        // The grouped model prints every centre, whatever item was used.
        if (somenteatual) {
            // The list received is set aside here and the centres are read again inside
            // lernobanco, with the callback opening the workers of each account it is given. The
            // layout is built from that fresh list.
            QList<CentroImpresso> todos;
            lernobanco(dm->zco, unidade(), this, [&] {
                todos = lercentrosdaimpressao(dm->zco, centro, false, [this](Dataset& linhas, const QString& cta) {
                    abrirfuncionarios(linhas, cta);
                });
            });
            l = std::make_unique<Tffrttoma2>(todos);
        } else {
            l = std::make_unique<Tffrttoma2>(centros);
        }
    } else {
        l = std::make_unique<Tffrttoma>(centros, o.quebraporcentro, o.modelo == 1);
    }
    l->mesextenso = mesextensodorelatorio(o.mes);
    return l;
}
