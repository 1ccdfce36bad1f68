/*
 * Adapts the shared described-registry list and editor to courses. Both forms are given the same
 * descriptor, which names the columns and the functions that query, check, write and delete. They
 * also share `alteracaocurso`: the list hands it to its base and the editor reports it through
 * alteracao.
 */
#include "registries/auxiliary/courses/course_forms.h"

#include "frame/app/module_access.h"
#include "registries/auxiliary/courses/courses.h"

Tfselcur* fselcur = nullptr;
Tfcadcur* fcadcur = nullptr;
bool alteracaocurso = false;
std::function<void(Tfselcur*)> Tfselcur::imprimir;

namespace {
// Built on the first call and then shared by both forms. The entries are positional, so their
// order must follow DescribedRegistry.
const DescribedRegistry& cursos() {
    static const DescribedRegistry r{
        "crscod",    "GEN_FCUSEQ_ID", "crsdsc",    {"crsdsc", "crsreg", "crsctd"},
        sqlcursos,   verificarcurso,  gravarcurso, verificarexclusaocurso,
        excluircurso};
    return r;
}
} // namespace

Tfselcur::Tfselcur(QWidget* parent)
    : DescribedList("fselcur", "   CADASTRO DE CURSOS E APERFEIÇOAMENTOS", "uselcur",
                    {"CRSDSC", "Cursos e Aperfeiçoamentos", 420}, cursos(),
                    {"INSERIR NOVO CURSO", "ALTERAR CURSO SELECIONADO", "EXCLUIR CURSO SELECIONADO",
                     "Confirma Excluir o Curso Selecionado?"},
                    alteracaocurso, parent) {
    setGlobal(fselcur);
}

void Tfselcur::abrireditor() {
    abrirmodulo(fcadcur, this);
}

// Without an installed print hook the command does nothing.
void Tfselcur::imprimirlista() {
    if (imprimir) imprimir(this);
}

Tfcadcur::Tfcadcur(QWidget* parent)
    : DescribedEditor("fcadcur", "   CURSOS E APERFEIÇOAMENTOS", "ucadcur", cursos(), camposcurso(), 2,
                      parent) {
    setGlobal(fcadcur);
    resize(640, 220);
}

DescribedList* Tfcadcur::listaaberta() const {
    return fselcur;
}

bool Tfcadcur::alteracao() const {
    return alteracaocurso;
}
