/*
 * Fills the shared event-list form with the eSocial registry groups, driven by one table. The
 * constructor turns every row into a group button, the button's callback passes the row's code to
 * sp_esocialiniciais and opens the result in the form's dataset, and the grid shows it. On
 * generation, the callback given to ligarenvio builds the event of a listed row from the
 * connection, the eSocial component and the start month that validade() returns.
 */
#include "esocial/forms/initial_events_form.h"

#include "esocial/generation/initial_event_builders.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

Tfiniciais* finiciais = nullptr;

namespace {
struct GrupoInicial {
    const char* botao;
    const char* legenda;
    const char* codigo;
};

// The first value becomes the button's object name, which botaodocodigo searches for, and the last
// goes unchanged to the procedure as :codigo.
const GrupoInicial gruposiniciais[] = {
    {"cadastroempregadores", "  S-1000 - Empregador / Contribuinte / Orgão Público", "S1000"},
    {"cadastroestabelecimentos", "  S-1005 - Estabelecimentos / Obras / Unid. de Orgãos Públicos", "S1005"},
    {"cadastrorubricas", "  S-1010 - Rubricas  (Proventos e Descontos)", "S1010"},
    {"cadastrolotacoes", "  S-1020 -Lotações Tributárias", "S1020"},
    {"cadastrocargos", "  S-1030 - Cargos / Empregos Públicos", "S1030"},
    {"cadastrocarreiras", "  S-1035 - Carreiras Públicas", "S1035"},
    {"cadastrocargoscomissao", "  S-1040 - Funções / Cargos em Comissão", "S1040"},
    {"cadastroturnos", "  S-1050 - Horários / Turnos de Trabalho", "S1050"},
    {"cadastroambientes", "  S-1060 - Ambientes de Trabalho", "S1060"},
    {"cadastroprocessos", "  S-1070 - Processos Administrativos / Judiciais", "S1070"},
    {"cadastrosoperadores", "  S-1080 - Operadores Portuários", "S1080"},
};
} // namespace

// For S1010 the code is cast to an integer, so within one employer 9 comes before 10; a text order
// would put 10 first.
void abrireventosiniciais(Dataset& eventos, int selecao, const QString& codigo) {
    eventos.close();
    eventos.sql().clear();
    eventos.sql()
        .add("select * from sp_esocialiniciais (:selecao, :codigo) ")
        .add(codigo == "S1010" ? "order by emprega, cast (interno as integer) " : "order by descricao ");
    eventos.setParam("selecao", selecao);
    eventos.setParam("codigo", codigo);
    eventos.open();
}

Tfiniciais::Tfiniciais(QWidget* parent, const QString& pastaprograma)
    : ListaDeEventosESocial("finiciais", "   E-SOCIAL - EVENTOS INICIAIS E ATUALIZAÇÕES CADASTRAIS", 0,
                            "uiniciais", parent, pastaprograma) {
    setGlobal(finiciais);
    grid1->setColumns({{"OPERACAO", "Op", 25},
                       {"EMPREGA", "", 40},
                       {"INTERNO", "", 40},
                       {"TABELA", "Tabela", 51},
                       {"CNPJ", "Cnpj (Raiz)", 90},
                       {"DESCRICAO", "Nome-Razão Social-Descrição", 190},
                       {"PROTOCOLO", "Protocolo", 196}});
    for (const GrupoInicial& g : gruposiniciais) {
        // The callback keeps its own copy of the code because it runs after the loop has ended.
        // The employer is read inside it, so the list follows the employer current at that moment.
        const QString codigo = g.codigo;
        adicionargrupo(g.botao, g.legenda,
                       [this, codigo] { abrireventosiniciais(eventos, atual().empregadoratual, codigo); });
    }
    colunaesquerda->addStretch(1);
    iniciodevalidade = new QLineEdit(this);
    iniciodevalidade->setObjectName("iniciodevalidade");
    iniciodevalidade->setPlaceholderText("Validade (AAAA-MM)");
    iniciodevalidade->hide();
    // The aliases repeat the grid's column names, so the grid finds its fields even with no row.
    setListaVazia("select '' as operacao, null as emprega, null as interno, '' as tabela, "
                  "'' as cnpj, '' as descricao, '' as protocolo from empreg where codigo=0 ");
    setColunas({"DESCRICAO", "INTERNO"}, "interno");
    // The 1 here is the batch group, a different numbering from the 0 given to the base
    // constructor. validade() is called while a row is built, so a month typed after the form was
    // created still counts.
    ligarenvio(1, [this](const LinhaDeEvento& linha) {
        return montareventoinicial(dm->zco, *eSocial, linha, validade());
    });
}

// Text that is not a year and a month from 01 to 12 is replaced by the competence without a
// message: " 2024-03 " gives 2024-03, while 2024-13 and 2024-3 fall back.
QString Tfiniciais::validade() const {
    static const QRegularExpression aaaamm(QStringLiteral("^[0-9]{4}-(0[1-9]|1[0-2])$"));
    const QString digitada = iniciodevalidade->text().trimmed();
    if (aaaamm.match(digitada).hasMatch()) return digitada;
    return atual().competenciaatual.toString(QStringLiteral("yyyy-MM"));
}

// The code is compared as written in the table, without the hyphen of the legend; an unlisted one
// gives nullptr.
QPushButton* Tfiniciais::botaodocodigo(const QString& codigo) const {
    for (const GrupoInicial& g : gruposiniciais)
        if (codigo == g.codigo) return findChild<QPushButton*>(g.botao);
    return nullptr;
}
