/*
 * Sets up the list and the editor of occurrence types by giving their shared bases one description
 * of columns and functions. Both forms use the same ocorrencias() object, and the global
 * alteracaoocorrencia carries the choice between new and change from the list to the editor. The
 * editor reaches its list through fcadoco.
 */
#include "registries/auxiliary/occurrences/occurrence_forms.h"

#include "frame/app/module_access.h"
#include "registries/auxiliary/occurrences/occurrence_types.h"

Tfcadoco* fcadoco = nullptr;
Tfcadocor* fcadocor = nullptr;
bool alteracaoocorrencia = false;
// Empty until a function is assigned; calling an empty std::function throws, hence the test in
// imprimirlista.
std::function<void(Tfcadoco*)> Tfcadoco::imprimir;

namespace {
const DescribedRegistry& ocorrencias() {
    static const DescribedRegistry r{
        "ococod",         "GEN_OCOCOD_ID",     "ocodsc",         {"ocodsc"},
        sqlocorrencias,   verificarocorrencia, gravarocorrencia, verificarexclusaoocorrencia,
        excluirocorrencia};
    return r;
}
} // namespace

Tfcadoco::Tfcadoco(QWidget* parent)
    : DescribedList("fcadoco", "   CADASTRO DE OCORRÊNCIAS FUNCIONAIS", "ucadoco",
                    {"OCODSC", "Ocorrências", 420}, ocorrencias(),
                    {"INSERIR NOVA OCORRÊNCIA", "ALTERAR OCORRÊNCIA SELECIONADA",
                     "EXCLUIR OCORRÊNCIA SELECIONADA", "Confirma Excluir a Ocorrência Selecionada?"},
                    alteracaoocorrencia, parent) {
    setGlobal(fcadoco);
}

void Tfcadoco::abrireditor() {
    abrirmodulo(fcadocor, this);
}

void Tfcadoco::imprimirlista() {
    if (imprimir) imprimir(this);
}

Tfcadocor::Tfcadocor(QWidget* parent)
    : DescribedEditor("fcadocor", "   OCORRÊNCIAS", "ucadocor", ocorrencias(), camposocorrencia(), 1,
                      parent) {
    setGlobal(fcadocor);
    resize(520, 140);
}

DescribedList* Tfcadocor::listaaberta() const {
    return fcadoco;
}

// Read at each call rather than kept at construction, so the flag must hold the right value
// whenever the base asks.
bool Tfcadocor::alteracao() const {
    return alteracaoocorrencia;
}
