/*
 * Edits the month's employer contributions to unions through one entry box over a list. Inserting
 * and altering both reset the box before opening it; saving checks the values, asks for
 * confirmation, writes them and reloads the list. Two members carry state between these steps: the
 * CNPJ of the union picked in the search, and a copy of the row as it stood when alteration began.
 * When that copy is absent, the save is an insertion.
 */
#include "esocial/forms/periodic_data/union_contribution_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/text_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QGroupBox>

Tfselcsp* fselcsp = nullptr;

namespace {
const char* const unidade = "uselcsp";

RecordFields camposcontribuicao() {
    RecordField sindicato = lookupField("sinnom", "Entidade Sindical Beneficiária", 60);
    sindicato.keys = "A1";
    return {sindicato, listField("tpcontribsind", "Tipo de Contribuição", tiposdecontribuicao()),
            amountField("vlrcontribsind", "Valor Contribuição")};
}
} // namespace

Tfselcsp::Tfselcsp(QWidget* parent)
    : CadastroDoMes("fselcsp", "   CONTRIBUIÇÃO SINDICAL PATRONAL",
                    {{"CNPJ", "Cnpj Entidade Sindical", 130},
                     {"SINNOM", "Entidade Sindical", 300},
                     {"CONTRIBUICAO", "Tipo de Contribuição", 200},
                     {"VLRCONTRIBSIND", "Valor", 90}},
                    camposcontribuicao(), 3, unidade, parent) {
    setGlobal(fselcsp);
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR ÍTEM SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR ÍTEM SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfselcsp::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfselcsp::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfselcsp::excluirClick);
    // The cast gives null when the field's editor is of another kind, and then the picker is
    // simply not connected.
    if (auto* sindicato = qobject_cast<TQzComboEdit*>(campo("sinnom")))
        connect(sindicato, &TQzComboEdit::buttonClicked, this, &Tfselcsp::escolhersindicato);
}

void Tfselcsp::abrirlista() { abrircontribuicoes(lista, atual().empregadoratual, atual().competenciaatual); }

// Clears the chosen union and the copied row besides what the base resets. Without this, an
// insertion started after an alteration would still carry the old row and be saved as a change to
// it.
void Tfselcsp::entrarnalista() {
    CadastroDoMes::entrarnalista();
    cnpjsindic.clear();
    alterada_.reset();
}

void Tfselcsp::inserirClick() {
    entrarnalista();
    abrircaixa("sinnom");
}

void Tfselcsp::alterarClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, "Cadastrar Primeiramente a Contribuição");
        return;
    }
    // Has to run before the assignments below, because it empties both cnpjsindic and alterada_.
    entrarnalista();
    // The row is copied because its union and kind can themselves be changed in the box; gravar
    // passes the old and the new values to the write.
    alterada_ = ContribuicaoSindical{lista.field("cnpjsindic").asString(),
                                     int(lista.field("tpcontribsind").asInteger()),
                                     lista.field("vlrcontribsind").asMoney()};
    cnpjsindic = alterada_->cnpjsindic;
    definir("sinnom", lista.field("sinnom").asString());
    definir("tpcontribsind", QString::number(alterada_->tpcontribsind));
    definir("vlrcontribsind", alterada_->vlrcontribsind.format(",0.00"));
    abrircaixa("sinnom");
}

// The union is cleared before the search opens, so cancelling leaves none chosen, even during an
// alteration. Name and CNPJ are then filled from the same search row.
void Tfselcsp::escolhersindicato() {
    cnpjsindic.clear();
    definir("sinnom", "");
    if (!escolhernapesquisa("sindicato", unidade, this)) return;
    cnpjsindic = Pesquisa1().Dados.field("sincgc").asString();
    definir("sinnom", Pesquisa1().Dados.field("sinnom").asString());
}

void Tfselcsp::gravar() {
    if (!box->isEnabled()) return;
    if (!conferirvalores()) return;
    const RecordValues v = valores();
    const ContribuicaoSindical nova{cnpjsindic, v.integer("tpcontribsind"), v.amount("vlrcontribsind")};
    if (const auto recusa = conferircontribuicao(nova)) {
        mostrarrecusas({*recusa});
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados Informados?")) return;
    const std::optional<ContribuicaoSindical> alterada = alterada_;
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            gravarcontribuicao(dm->zco, atual().empregadoratual, atual().competenciaatual, nova, alterada);
        })) {
        // After a failed write the box stays open with what was typed, so the user can correct it
        // and save again.
        focar("sinnom");
        return;
    }
    reabrir();
    // Works on the reloaded list, so it must follow reabrir; it selects the row just saved by its
    // union and kind.
    lista.locate("cnpjsindic,tpcontribsind", {limpardocumento(nova.cnpjsindic), nova.tpcontribsind});
    voltarparalista();
}

void Tfselcsp::excluirClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, "Cadastrar Primeiramente a Contribuição");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "CONFIRMA EXCLUIR A CONTRIBUIÇÃO SELECIONADA?")) return;
    const QString cnpj = lista.field("cnpjsindic").asString();
    const int tipo = int(lista.field("tpcontribsind").asInteger());
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            excluircontribuicao(dm->zco, atual().empregadoratual, atual().competenciaatual, cnpj, tipo);
        }))
        reabrir();
}
