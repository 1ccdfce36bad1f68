#include "registries/auxiliary/occurrences/occurrence_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/occurrences/occurrence_types.h"

Tfcadoco* fcadoco = nullptr;
Tfcadocor* fcadocor = nullptr;
bool alteracaoocorrencia = false;
std::function<void(Tfcadoco*)> Tfcadoco::imprimir;

Tfcadoco::Tfcadoco(QWidget* parent)
    : RegistryList("fcadoco", "   CADASTRO DE OCORRÊNCIAS FUNCIONAIS", "ucadoco", {{"OCODSC", "Ocorrências", 420}},
                   parent) {
    setGlobal(fcadoco);
    lista.setKeyFields("ococod");
    inserir = comando("inserir", "INSERIR NOVA OCORRÊNCIA", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR OCORRÊNCIA SELECIONADA", {}, [this] { alterarClick(); });
    excluir = comando("excluir", "EXCLUIR OCORRÊNCIA SELECIONADA", Qt::Key_Delete, [this] { excluirClick(); });
    imprimiritem = comando("imprimir", "IMPRIMIR", Qt::Key_F10, [this] {
        if (imprimir) imprimir(this);
    });
    localizaritem = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L, [this] { localizar("ocodsc", "ocodsc"); });
    aoabrir([this] { alterarClick(); });
}

void Tfcadoco::prepararlista() {
    lista.setSql(sqlocorrencias());
    lista.setParam("emp", atual().empresaatual);
}

void Tfcadoco::inserirClick() {
    alteracaoocorrencia = false;
    abrirmodulo(fcadocor, this);
    atualizar();
}

void Tfcadoco::alterarClick() {
    if (!temlinha()) return;
    alteracaoocorrencia = true;
    abrirmodulo(fcadocor, this);
    atualizar();
}

void Tfcadoco::excluirClick() {
    if (!temlinha()) return;
    const int codigo = int(lista.field("ococod").asInteger());
    Refusals recusa;
    try {
        recusa = verificarexclusaoocorrencia(dm->zco, atual().empresaatual, codigo);
        dm->zco.commit();
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    if (!mostrarrecusas(recusa)) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir a Ocorrência Selecionada?")) return;
    if (gravarnobanco(dm->zco, unidade(), this, [&] { excluirocorrencia(dm->zco, atual().empresaatual, codigo); }))
        atualizar();
}

Tfcadocor::Tfcadocor(QWidget* parent)
    : RegistryEditor("fcadocor", "   OCORRÊNCIAS", "ucadocor", camposocorrencia(), "[F4]   Gravar", parent, 1) {
    setGlobal(fcadocor);
    setHome(campo("ocodsc"));
    resize(520, 140);
}

void Tfcadocor::primeiraExibicao() {
    if (alteracaoocorrencia && fcadoco && fcadoco->temlinha()) {
        ococod = int(fcadoco->lista.field("ococod").asInteger());
        definir("ocodsc", fcadoco->lista.field("ocodsc").asString());
    } else {
        try {
            ococod = nextCode(dm->zco, "GEN_OCOCOD_ID");
            dm->zco.commit();
        } catch (const DatabaseError& e) {
            dm->zco.rollback();
            mostrarerro(e.message(), unidade(), this);
        }
    }
    campo("ocodsc")->setFocus();
}

void Tfcadocor::gravar() {
    const RecordValues digitado = valores();
    if (!mostrarrecusas(verificarocorrencia(digitado))) return;
    if (gravarnobanco(dm->zco, unidade(), this,
                      [&] { gravarocorrencia(dm->zco, atual().empresaatual, ococod, digitado); }))
        accept();
}
