/*
 * Shows the workers of the current establishment, lets one be picked and leads him into the
 * transfer form. Opening a row and the transferir command both end in transferirClick, which asks
 * recusaelegibilidade first and opens ftransf2 only when no refusal comes back. The establishment,
 * competence and kind of transfer are shared state read through atual(), so the query parameters
 * are set from it in prepararlista.
 */
#include "registries/workers/transfer/transfer_list_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "registries/workers/transfer/transfer_form.h"

#include <QAction>

Tftransf* ftransf = nullptr;

namespace {
const char* const unidadelista = "utransf";
}

QString legendadatransferencia(int tipotransferencia) {
    return tipotransferencia == 0
               ? QString("   TRANSFERÊNCIA DE TRABALHADORES - MESMO GRUPO OU CONSÓRCIO")
               : QString("   TRANSFERÊNCIA DE TRABALHADORES ENTRE ESTABELECIMENTOS (MATRIZ E FILIAIS)");
}

Tftransf::Tftransf(QWidget* parent)
    : RegistryList("ftransf", "  TRANSFERÊNCIA DE FUNCIONÁRIOS", unidadelista, {{"funnom", "Nome", 520}}, parent) {
    setGlobal(ftransf);
    lista.setKeyFields("funcod");
    transferir = comando("transferir", "TRANSFERIR O FUNCIONÁRIO SELECIONADO", {}, [this] { transferirClick(); });
    outraempresa = comando("outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7, [this] { outraempresaClick(); });
    localizaritem = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L, [this] { localizar("funnom", "funmat"); });
    aoabrir([this] { transferirClick(); });
}

Tftransf::~Tftransf() = default;

void Tftransf::prepararlista() {
    lista.setSql(sqllistatransferencia());
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("adm", atual().competenciaatual);
}

void Tftransf::primeiraExibicao() {
    setWindowTitle(legendadatransferencia(atual().tipotransferencia));
    RegistryList::primeiraExibicao();
}

// The picker reports its choice through atual().empresaatual, so the value from before is compared
// with the one after. An unchanged establishment leaves the list and its position alone.
void Tftransf::outraempresaClick() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp);
    if (atual().empresaatual == antes) return;
    lista.close();
    atualizar();
}

// Without a current row the result is a default-built worker, so callers test temlinha() first.
TrabalhadorTransferido Tftransf::trabalhadorselecionado() const {
    return temlinha() ? trabalhadordalinha(lista) : TrabalhadorTransferido();
}

void Tftransf::transferirClick() {
    if (!temlinha()) return;
    Refusal recusa;
    // A database failure during the check counts as a refusal: the error is shown and the form
    // stays closed.
    try {
        recusa = recusaelegibilidade(dm->zco, trabalhadorselecionado(), atual().competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadelista, this);
        return;
    }
    if (!recusa.message.isEmpty()) {
        mensagem(atual().titulosistema, recusa.message);
        grid->setFocus();
        return;
    }
    // The form keeps a reference to lista and reads the worker from its current row, so the list
    // is refreshed only after the form has returned.
    abrirmodulo(ftransf2, lista, this);
    atualizar();
    grid->setFocus();
}
