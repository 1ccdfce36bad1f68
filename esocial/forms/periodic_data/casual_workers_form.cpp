/*
 * Lists, inserts, changes and deletes the month's casual-worker rows through the functions of
 * monthly_registers. The hidden codlotacao and the optional alterada_ carry the state from the
 * opening of the edit box to the save: an empty alterada_ means an insert, a filled one holds the
 * row as it was before the change. gravar checks the input, asks for confirmation, writes, reads
 * the list again and looks for the written row. entrarnalista drops that state, so it has to run
 * before a new insert or change sets it.
 */
#include "esocial/forms/periodic_data/casual_workers_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QGroupBox>

Tfselanp* fselanp = nullptr;

namespace {
const char* const unidade = "uselanp";
// The names serve both as columns of the list and as fields of the edit box, which lets
// alterarClick copy the amounts in one loop.
const char* const bases[] = {"vrbccp00", "vrbccp15", "vrbccp20", "vrbccp25", "vrbccp13", "vrbcfgts", "vrdesccp"};

RecordFields camposcontratacao() {
    RecordField lotacao = lookupField("nmrazao", "Lotação", 60);
    lotacao.readOnly = false;
    return {lotacao,
            amountField("vrbccp00", "Base Contr. Previdenciária"),
            amountField("vrbccp15", "Base Contr. Previd. Apos. Esp. 15 Anos"),
            amountField("vrbccp20", "Base Contr. Previd. Apos. Esp. 20 Anos"),
            amountField("vrbccp25", "Base Contr. Previd. Apos. Esp. 25 Anos"),
            amountField("vrbccp13", "Base Contr. Previd. Sobre o 13º Salário"),
            amountField("vrbcfgts", "Base de Cálculo Fgts"),
            amountField("vrdesccp", "Valor da Contrib. Descontada")};
}

// Copies the selected row by position, in the order of the struct's fields. The save needs its
// codigo and codlotacao to tell whether the key has changed.
ContratacaoAvulsos dalinha(const Dataset& l) {
    return {int(l.field("codigo").asInteger()), l.field("codlotacao").asString(), l.field("vrbccp00").asMoney(),
            l.field("vrbccp15").asMoney(),       l.field("vrbccp20").asMoney(),   l.field("vrbccp25").asMoney(),
            l.field("vrbccp13").asMoney(),       l.field("vrbcfgts").asMoney(),   l.field("vrdesccp").asMoney()};
}
} // namespace

Tfselanp::Tfselanp(QWidget* parent)
    : CadastroDoMes("fselanp", "   CONTRATAÇÃO DE TRABALHADORES AVULSOS NÃO PORTUÁRIOS",
                    {{"NMRAZAO", "Nome - Razão Social  (Lotação)", 230},
                     {"VRBCCP00", "Cont. Prev.", 80},
                     {"VRBCCP15", "CP (15 Anos)", 80},
                     {"VRBCCP20", "CP (20 Anos)", 80},
                     {"VRBCCP25", "CP (25 Anos)", 80},
                     {"VRBCCP13", "Base CP 13º", 80},
                     {"VRBCFGTS", "Base Fgts", 80},
                     {"VRDESCCP", "Desconto CP", 80}},
                    camposcontratacao(), 4, unidade, parent) {
    setGlobal(fselanp);
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR ÍTEM", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR ÍTEM SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR ÍTEM SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfselanp::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfselanp::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfselanp::excluirClick);
    if (auto* lotacao = qobject_cast<TQzComboEdit*>(campo("nmrazao")))
        connect(lotacao, &TQzComboEdit::buttonClicked, this, &Tfselanp::escolherlotacao);
}

void Tfselanp::abrirlista() { abrircontratacoes(lista, atual().empregadoratual, atual().competenciaatual); }

// Also forgets the row under change; otherwise an insert started after an abandoned change would
// be saved as a change of that row.
void Tfselanp::entrarnalista() {
    CadastroDoMes::entrarnalista();
    codlotacao.clear();
    alterada_.reset();
}

void Tfselanp::inserirClick() {
    entrarnalista();
    abrircaixa("nmrazao");
}

void Tfselanp::alterarClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, "É Necessário Cadastros Para Alteração");
        return;
    }
    // Runs first because it clears codlotacao and alterada_, which the next lines fill.
    entrarnalista();
    alterada_ = dalinha(lista);
    codlotacao = alterada_->codlotacao;
    definir("nmrazao", lista.field("nmrazao").asString());
    for (const char* b : bases)
        definir(b, lista.field(b).asMoney().format(",0.00"));
    abrircaixa("nmrazao");
}

void Tfselanp::escolherlotacao() {
    // A search that ends without a choice keeps the earlier lotation and its name.
    if (!escolhernapesquisa("elot", unidade, this)) return;
    codlotacao = Pesquisa1().Dados.field("codlotacao").asString();
    definir("nmrazao", Pesquisa1().Dados.field("nmrazao").asString());
}

void Tfselanp::gravar() {
    if (!box->isEnabled()) return;
    if (!conferirvalores()) return;
    const RecordValues v = valores();
    // For an insert, codigo is the current company; for a change, gravarcontratacao puts the old
    // row's codigo in its place. The amounts go in by position, so two swapped ones would still
    // compile.
    const ContratacaoAvulsos nova{atual().empresaatual, codlotacao,         v.amount("vrbccp00"),
                                  v.amount("vrbccp15"),  v.amount("vrbccp20"), v.amount("vrbccp25"),
                                  v.amount("vrbccp13"),  v.amount("vrbcfgts"), v.amount("vrdesccp")};
    if (const auto recusa = conferircontratacao(nova)) {
        mostrarrecusas({*recusa});
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados Informados?")) return;
    // A local copy, since entrarnalista resets the member whenever the grid takes the focus, and
    // the locate below still needs the old codigo.
    const std::optional<ContratacaoAvulsos> alterada = alterada_;
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            gravarcontratacao(dm->zco, atual().empregadoratual, atual().competenciaatual, nova, alterada);
        })) {
        // The box stays open with its state intact, so the user can correct the entry and save
        // again.
        focar("nmrazao");
        return;
    }
    reabrir();
    // A changed row keeps its codigo. With company 7 current, moving row (3, A) to lotation B
    // writes (3, B), and a search for codigo 7 would miss it.
    lista.locate("codigo,codlotacao", {alterada ? alterada->codigo : nova.codigo, nova.codlotacao});
    voltarparalista();
}

void Tfselanp::excluirClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, "É Necessário Cadastros Para Exclusão");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "CONFIRMA EXCLUIR A CONTRATAÇÃO SELECIONADA?")) return;
    // Both parts of the key are needed, as one codigo can have rows for several lotations.
    const int codigo = int(lista.field("codigo").asInteger());
    const QString lotacao = lista.field("codlotacao").asString();
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            excluircontratacao(dm->zco, atual().empregadoratual, atual().competenciaatual, codigo, lotacao);
        }))
        reabrir();
}
