/*
 * Shows the month's periodic events and prepares them for sending. Each button opens its query in
 * the shared dataset eventos, for the current employer and competence, and also sets the batch
 * group that the rows will be sent in. The remuneration, payment and exclusion buttons come from a
 * fixed table, the others from the monthly registers' own list. Rows are coloured by their state,
 * and on sending each event is built from its row.
 */
#include "esocial/forms/periodic_events_form.h"

#include "esocial/forms/payment_calendar_form.h"
#include "esocial/forms/periodic_data/periodic_register_lists.h"
#include "esocial/generation/periodic_event_builders.h"
#include "esocial/generation/register_event_builders.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfperiodicos* fperiodicos = nullptr;

namespace {
// Describes one button. The name in botao is also what abrireventosperiodicos searches for, and
// its prefix "excluir" decides the batch group, so renaming a button can change how its rows are
// sent.
struct GrupoPeriodico {
    const char* botao;
    const char* legenda;
    const char* lista; // empty: the button opens no list
};

// S-1200 and S-1202 share their procedures and differ only in the third argument, 0 or 1. The
// lists that open name :selecao, :meseano and :calculo, which are set without a check, so a new
// entry must name them too.
const GrupoPeriodico grupos1200[] = {
    {"evento1200", "  S-1200 - Remuneração de Trabalhador Vinculado ao R.G.P.S",
     "sp_esocial1200 (:selecao, :meseano, 0, :calculo, :tipofunc)"},
    {"excluirs1200", "  S-1200 - Excluir Eventos Enviados", "sp_esocialexcluir1200 (:selecao, :meseano, 0, :calculo)"},
    {"evento1202", "  S-1202 - Remuneração de Servidor Vinculado a R.P.P.S",
     "sp_esocial1200 (:selecao, :meseano, 1, :calculo, :tipofunc)"},
    {"excluirs1202", "  S-1202 - Excluir Eventos Enviados", "sp_esocialexcluir1200 (:selecao, :meseano, 1, :calculo)"},
    {"evento1207", "  S-1207 - Benefícios Previdenciários - RPPS", ""},
    {"excluirs1207", "  S-1207 - Excluir Eventos Enviados", ""},
    {"evento1210", "  S-1210 - Pagamentos de Rendimentos do Trabalho",
     "sp_esocial1210 (:selecao, :meseano, :calculo, :tipofunc)"},
    {"excluirs1210", "  S-1210 - Excluir Eventos Enviados", "sp_esocialexcluir1210 (:selecao, :meseano, :calculo)"},
};
} // namespace

// Closes the dataset before looking for the button, so an unknown name, or a button without a
// list, leaves it closed instead of showing the rows of the previous button.
void abrireventosperiodicos(Dataset& eventos, int selecao, const QDate& meseano, const QString& botao, int calculo,
                            int tipofunc) {
    eventos.close();
    for (const GrupoPeriodico& g : grupos1200) {
        // The second test looks at the first character of the text: an empty string starts with
        // its terminator and counts as no list.
        if (botao != g.botao || !*g.lista) continue;
        const QString lista = g.lista;
        eventos.sql().clear();
        eventos.sql().add("select * from " + lista + " ");
        eventos.setParam("selecao", selecao);
        eventos.setParam("meseano", meseano);
        eventos.setParam("calculo", calculo);
        // The exclusion lists take no worker kind, so this parameter is set only where the text
        // names it.
        if (lista.contains(":tipofunc")) eventos.setParam("tipofunc", tipofunc);
        eventos.open();
        return;
    }
}

// The missing calculation is tested before the sending: an S1200 row with calculado 0 and enviado
// 1 comes out red, not green. For S1210 calculado plays no part. An invalid QColor means that the
// grid's own colour stays.
QColor Tfperiodicos::cordalinha(const Dataset& eventos, int linha) {
    auto valor = [&](const char* coluna) {
        const int c = eventos.columnIndex(coluna);
        // A column the open list lacks gives an empty value, which reads as 0 or as empty text
        // below.
        return c < 0 ? QVariant() : eventos.value(linha, c);
    };
    const QString tabela = valor("tabela").toString();
    const bool enviado = valor("enviado").toInt() == 1;
    if (tabela == "S1200" || tabela == "S1202") {
        if (valor("calculado").toInt() == 0) return QColor(Qt::red);
        return enviado ? QColor(Qt::darkGreen) : QColor();
    }
    if (tabela == "S1210" && enviado) return QColor(Qt::darkGreen);
    return QColor();
}

Tfperiodicos::Tfperiodicos(QWidget* parent, const QString& pastaprograma)
    : ListaDeEventosESocial("fperiodicos", "   E-SOCIAL - EVENTOS PERIÓDICOS", 2, "uperiodicos", parent,
                            pastaprograma) {
    setGlobal(fperiodicos);
    grid1->setColumns({{"FOI", "", 20},
                       {"MENSAL", "", 17},
                       {"QUINZENAL", "", 17},
                       {"FERIAS", "", 17},
                       {"RESCISAO", "", 17},
                       {"PPARCELA", "", 17},
                       {"SPARCELA", "", 17},
                       {"COMPLEMENTAR", "", 17},
                       {"TABELA", "Tabela", 44},
                       {"DESCRICAO", "Nome-Razão Social-Descrição", 192},
                       {"VALOR", "Líq. Mensal", 65},
                       {"PROTOCOLO", "Protocolo", 186}});
    grid1->setItemDelegate(new RowStyleDelegate(grid1, [](const Dataset& d, int linha, QStyleOptionViewItem& o) {
        const QColor cor = cordalinha(d, linha);
        if (cor.isValid()) o.palette.setColor(QPalette::Text, cor);
    }));
    eventos.setDisplayFormat("valor", ",0.00");

    calculo = new QComboBox(this);
    calculo->setObjectName("calculo");
    // The position in this box is the value of :calculo, 0 for MENSAL and 1 for 13º SALÁRIO, so
    // the order of the items matters.
    calculo->addItems({"MENSAL", "13º SALÁRIO"});
    colunaesquerda->addWidget(new QLabel("Cálculo", this));
    colunaesquerda->addWidget(calculo);
    adicionarcategoria("Categoria (Sómente S1200 e S1210)",
                       {"EMPREGADOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADORES",
                        "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS", "TODOS"},
                       false);
    for (const GrupoPeriodico& g : grupos1200) {
        const QString nome = g.botao;
        // Stays an empty function for a button without a list. Otherwise the employer, the month
        // and both boxes are read at each click, so the list follows the choices of that moment.
        std::function<void()> abrir;
        if (*g.lista)
            abrir = [this, nome] {
                abrireventosperiodicos(eventos, atual().empregadoratual, atual().competenciaatual, nome,
                                       calculo->currentIndex(), categoria->currentIndex());
            };
        QPushButton* b = adicionargrupo(nome, g.legenda, abrir);
        // The exclusions (S-3000) go in the non-periodic events' batch.
        connect(b, &QPushButton::clicked, this,
                [this, exclusao = nome.startsWith("excluir")] { mudargrupodolote(grupodaslinhasperiodicas(exclusao)); });
    }
    // The code is copied into a QString held by the lambda. These registers' rows go in the
    // ordinary periodic group, so a click here also undoes the group left by an exclusion button.
    for (const ListaDeCadastroPeriodico& l : listasdoscadastrosperiodicos())
        connect(adicionargrupo(l.botao, l.legenda,
                               [this, codigo = QString(l.codigo)] {
                                   abrirlistadecadastro(eventos, codigo, atual().empregadoratual,
                                                        atual().competenciaatual);
                               }),
                &QPushButton::clicked, this, [this] { mudargrupodolote(grupodaslinhasperiodicas(false)); });
    // Comes after the last button, so that the spare height gathers below them.
    colunaesquerda->addStretch(1);
    setListaVazia("select nrinsc as cnpj, '' as funcpf, '' as protocolo, 0 as interno, '' as tabela, "
                  "1 as calculado, 0 as valor from elot where empreg=0 ");
    setColunas({"DESCRICAO", "FUNCPF"}, "funcpf");

    consultar->setText("GERAR CONSULTA DO STATUS");
    localizar->setText("LOCALIZAR");
    calendario = comandodagrade(grid1, popmenu, "calendario", "CALENDÁRIO DE PAGAMENTOS",
                                QKeySequence(Qt::Key_F5));
    connect(calendario, &QAction::triggered, this, [this] { abrirmodulo(fcalendario, this); });
    // The group given here is the starting one; the buttons' clicks replace it. The builder
    // receives one row at a time, as linhadalistaperiodica reads it from the list.
    ligarenvio(
        grupodaslinhasperiodicas(false),
        [this](const LinhaDeEvento& linha) { return montareventoperiodico(dm->zco, *eSocial, linha); },
        linhadalistaperiodica);
    // Esc closes the form from anywhere.
    setEsc([this] { reject(); });
}
