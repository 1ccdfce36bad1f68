/*
 * Fills the shared event-list form with the worker event groups. One table gives every button its
 * name, legend, list source and enabled state. A button's callback hands its own name to
 * abrireventosnaoperiodicos, which finds the row again, completes the statement and opens the
 * form's dataset with the current employer and the chosen worker kind. On generation, the callback
 * given to ligarenvio turns a listed row into an event, with the hidden eventos2299 box deciding
 * about the amounts paid.
 */
#include "esocial/forms/non_periodic_events_form.h"

#include "esocial/generation/non_periodic_event_builders.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfnaoperiodicos* fnaoperiodicos = nullptr;

namespace {
// lista holds what follows "select * from", including the procedure's arguments. Its parameters
// must be among those abrireventosnaoperiodicos sets: :selecao, and :categoria where present.
struct GrupoNaoPeriodico {
    const char* botao;
    const char* legenda;
    const char* lista; // the statement of its list; empty: the button opens none
    bool ativo;
};

// Rows with an empty lista also have ativo false, so a button without a list is added disabled.
// Some groups share a procedure and differ in a fixed argument: 'S2205' or 'S2206' for the
// changes, 21 for leaves and 22 for vacations.
const GrupoNaoPeriodico gruposnaoperiodicos[] = {
    {"evento2190", "  S-2190 - Registro Preliminar", "sp_esocial2190 (:selecao)", true},
    {"evento2200", "  S-2200 - S-2300 - Ingresso do Trabalhador / Estatutário / TSV",
     "sp_esocial2200 (:selecao, :categoria)", true},
    {"evento2205", "  S-2205 - Alteração de Dados Cadastrais do Trabalhador",
     "sp_esocialalteracoes (:selecao, 'S2205')", true},
    {"evento2206", "  S-2206 - S-2306 - Alteração do Contrato de Trabalho",
     "sp_esocialalteracoes (:selecao, 'S2206')", true},
    {"evento2210", "  S-2210 - Comunicação de Acidente de Trabalho", "", false},
    {"evento2220", "  S-2220 -  Monitoramento da Saúde do Trabalhador", "", false},
    {"evento2230afastamentos", "  S-2230 - Afastamento Temporário     (AFASTAMENTOS)",
     "sp_esocial2230 (:selecao, 21)", true},
    {"evento230ferias", "  S-2230 - Afastamento Temporário       (FÉRIAS)", "sp_esocial2230 (:selecao, 22)",
     true},
    {"evento2240", "  S-2240 -  Condições Ambientais do Trabalho - Fatores de Risco", "", false},
    {"evento2241", "  S-2241 - Insalubridade, Periculosidade, Aposentadoria Especial", "", false},
    {"evento2250aviso", "  S-2250 - Aviso Prévio       (AVISO PRÉVIO E CANCELAMENTO)", "sp_esocial2250 (:selecao)",
     true},
    {"evento2260", "  S-2260 - Convocação Para Trabalho Intermitente", "sp_esocial2260 (:selecao)", true},
    {"evento2298", "  S-2298 - Reintegração", "sp_esocial2298 (:selecao)", true},
    {"evento2299", "  S-2299 - S-2399  -  (RESCISÃO) - Desligamento- TSV Término", "sp_esocial2299 (:selecao)",
     true},
    {"evento2400", "  S-2400 - Cadastro de Benefícios Previdênciários - RPPS", "", false},
};
} // namespace

// The dataset is closed before the search, so an unknown name or a group with no list leaves it
// closed instead of showing the previous group's rows. For "evento2205" the statement becomes
// "select * from sp_esocialalteracoes (:selecao, 'S2205') order by descricao".
void abrireventosnaoperiodicos(Dataset& eventos, int selecao, const QString& botao, int categoria) {
    eventos.close();
    for (const GrupoNaoPeriodico& g : gruposnaoperiodicos) {
        if (botao != g.botao || !*g.lista) continue;
        const QString lista = g.lista;
        eventos.sql().clear();
        eventos.sql().add("select * from " + lista + " ").add("order by descricao ");
        eventos.setParam("selecao", selecao);
        // The parameter is set just for a statement that names it; of the groups in the table,
        // that is evento2200.
        if (lista.contains(":categoria")) eventos.setParam("categoria", categoria);
        eventos.open();
        return;
    }
}

Tfnaoperiodicos::Tfnaoperiodicos(QWidget* parent, const QString& pastaprograma)
    : ListaDeEventosESocial("fnaoperiodicos", "   E-SOCIAL - EVENTOS NÃO PERIÓDICOS", 1, "unaoperiodicos", parent,
                            pastaprograma) {
    setGlobal(fnaoperiodicos);
    grid1->setColumns({{"OPERACAO", "Op", 25},
                       {"EMPREGA", "", 33},
                       {"INTERNO", "", 46},
                       {"TABELA", "Tabela", 41},
                       {"CNPJ", "Cnpj (Raiz)", 90},
                       {"DESCRICAO", "Nome-Razão Social-Descrição", 216},
                       {"PROTOCOLO", "Protocolo", 182}});
    adicionarcategoria("Categoria (S-2200-S-2300)",
                       {"EMPREGADOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADORES",
                        "ESTAGIÁRIOS", "PROFESSORES", "SERV. PÚBLICOS", "TODOS"},
                       true);
    for (const GrupoNaoPeriodico& g : gruposnaoperiodicos) {
        const QString nome = g.botao;
        // Stays an empty function for a group without a list. Name and box index are handled
        // differently in the callback: the name is copied now, the index is read when the list is
        // opened.
        std::function<void()> abrir;
        if (*g.lista)
            abrir = [this, nome] {
                abrireventosnaoperiodicos(eventos, atual().empregadoratual, nome, categoria->currentIndex());
            };
        adicionargrupo(nome, g.legenda, abrir)->setEnabled(g.ativo);
    }
    colunaesquerda->addStretch(1);
    // Kept hidden: the end of a worker without bond and the exclusion are sent from elsewhere.
    for (const auto& [nome, legenda] : {std::pair{"evento2399", "  S-2399 - Trabalhador Sem Vínculo - Término"},
                                        std::pair{"evento3000", "  S-3000 - Exclusão de Eventos"}}) {
        // Created with the form as parent and an object name, so botao() finds these buttons
        // although they are in no layout and have no click handler here.
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(nome);
        b->hide();
    }
    // The order of the items matters: index 1 is the one that sends the amounts, it is
    // preselected, and the generation callback below compares against it.
    eventos2299 = new QComboBox(this);
    eventos2299->setObjectName("eventos2299");
    eventos2299->addItems({"Não Enviar os Valôres Pagos", "Enviar os Valôres Pagos"});
    eventos2299->setCurrentIndex(1);
    eventos2299->hide();
    setListaVazia("select nrinsc as cnpj, '' as funcpf, '' as protocolo, 0 as interno from elot where empreg=0 ");
    setColunas({"DESCRICAO", "INTERNO"}, "interno");
    // Batch group 2 goes with the non-periodic events, while the base constructor received 1 for
    // the same events in its own numbering. The box is read for every row built, not once at
    // construction.
    ligarenvio(2, [this](const LinhaDeEvento& linha) {
        return montareventonaoperiodico(dm->zco, *eSocial, linha, eventos2299->currentIndex() == 1);
    });
}
