/*
 * Lists doctors and edits one. The list tells the editor its mode through
 * atual().codigoselecionado, and the editor takes the CRM from the list's current row. Saving
 * checks the values first, then writes them in a transaction and closes on success.
 */
#include "registries/auxiliary/doctors/doctor_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/doctors/doctors.h"

Tfselmed* fselmed = nullptr;
Tfcadmed* fcadmed = nullptr;

Tfselmed::Tfselmed(QWidget* parent)
    : RegistryList("fselmed", "  CADASTRO DE MÉDICOS", "uselmed", {{"NOME", "Descrição", 420}}, parent) {
    setGlobal(fselmed);
    lista.setKeyFields("crm");
    inserir = comando("inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR CADASTRO SELECIONADO           ", {}, [this] { alterarClick(); });
    localizar = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L, [this] { RegistryList::localizar("nome", "crm"); });
    aoabrir([this] { alterarClick(); });
}

void Tfselmed::prepararlista() {
    lista.setSql(sqlmedicos());
}

void Tfselmed::inserirClick() {
    atual().codigoselecionado = 0;
    abrirmodulo(fcadmed, this);
    atualizar();
}

void Tfselmed::alterarClick() {
    if (!temlinha()) return;
    // The 1 is just "not new", not a code. It must be set before the editor opens, because
    // primeiraExibicao reads it.
    atual().codigoselecionado = 1;
    abrirmodulo(fcadmed, this);
    atualizar();
}

Tfcadmed::Tfcadmed(QWidget* parent)
    : RegistryEditor("fcadmed", "  CADASTRO DE MÉDICOS", "ucadmed", camposmedico(), "[F4] Gravar", parent) {
    setGlobal(fcadmed);
}

void Tfcadmed::primeiraExibicao() {
    // Without a list or a selected row there is no CRM to read, so the editor falls back to a new
    // doctor.
    novo_ = atual().codigoselecionado == 0 || !fselmed || !fselmed->temlinha();
    // Set before loading, so a new doctor starts with this value and an existing row replaces it.
    definir("uf", "18");
    if (novo_) {
        setHome(campo("crm"));
        campo("crm")->setFocus();
        return;
    }
    Dataset q(dm->zco);
    q.setSql(sqlmedico());
    q.setParam("cod", fselmed->lista.field("crm").asString());
    if (abrirconsulta(q, unidade(), this) && !q.isEmpty()) kit_.load(q);
    dm->zco.endRead();
    // The CRM finds the row on saving, so it stays locked for an existing doctor.
    campo("crm")->setEnabled(false);
    setHome(campo("nome"));
    campo("nome")->setFocus();
}

void Tfcadmed::gravar() {
    const RecordValues digitado = valores();
    Refusals recusas;
    try {
        recusas = verificarmedico(dm->zco, novo_, digitado);
        // The read is ended on both paths before a message is shown, so it does not stay open
        // while the user answers.
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    if (!mostrarrecusas(recusas)) return;
    if (gravarnobanco(dm->zco, unidade(), this, [&] { gravarmedico(dm->zco, novo_, kit_.loaded(), digitado); }))
        accept();
}
