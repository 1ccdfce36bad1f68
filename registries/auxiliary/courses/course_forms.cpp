#include "registries/auxiliary/courses/course_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/courses/courses.h"

Tfselcur* fselcur = nullptr;
Tfcadcur* fcadcur = nullptr;
bool alteracaocurso = false;
std::function<void(Tfselcur*)> Tfselcur::imprimir;

Tfselcur::Tfselcur(QWidget* parent)
    : RegistryList("fselcur", "   CADASTRO DE CURSOS E APERFEIÇOAMENTOS", "uselcur", {{"CRSDSC", "Cursos e Aperfeiçoamentos", 420}},
                   parent) {
    setGlobal(fselcur);
    lista.setKeyFields("crscod");
    inserir = comando("inserir", "INSERIR NOVO CURSO", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR CURSO SELECIONADO", {}, [this] { alterarClick(); });
    excluir = comando("excluir", "EXCLUIR CURSO SELECIONADO", Qt::Key_Delete, [this] { excluirClick(); });
    imprimiritem = comando("imprimir", "IMPRIMIR", Qt::Key_F10, [this] {
        if (imprimir) imprimir(this);
    });
    localizaritem = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L, [this] { localizar("crsdsc", "crsdsc"); });
    aoabrir([this] { alterarClick(); });
}

void Tfselcur::prepararlista() {
    lista.setSql(sqlcursos());
    lista.setParam("emp", atual().empresaatual);
}

void Tfselcur::inserirClick() {
    alteracaocurso = false;
    abrirmodulo(fcadcur, this);
    atualizar();
}

void Tfselcur::alterarClick() {
    if (!temlinha()) return;
    alteracaocurso = true;
    abrirmodulo(fcadcur, this);
    atualizar();
}

void Tfselcur::excluirClick() {
    if (!temlinha()) return;
    const int codigo = int(lista.field("crscod").asInteger());
    Refusals recusa;
    try {
        recusa = verificarexclusaocurso(dm->zco, atual().empresaatual, codigo);
        dm->zco.commit();
    } catch (const DatabaseError& e) {
        dm->zco.rollback();
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    if (!mostrarrecusas(recusa)) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Curso Selecionado?")) return;
    if (gravarnobanco(dm->zco, unidade(), this, [&] { excluircurso(dm->zco, atual().empresaatual, codigo); }))
        atualizar();
}

Tfcadcur::Tfcadcur(QWidget* parent)
    : RegistryEditor("fcadcur", "   CURSOS E APERFEIÇOAMENTOS", "ucadcur", camposcurso(), "[F4]   Gravar", parent, 2) {
    setGlobal(fcadcur);
    setHome(campo("crsdsc"));
    resize(640, 220);
}

void Tfcadcur::primeiraExibicao() {
    if (alteracaocurso && fselcur && fselcur->temlinha()) {
        crscod = int(fselcur->lista.field("crscod").asInteger());
        for (const char* c : {"crsdsc", "crsreg", "crsctd"})
            definir(c, fselcur->lista.field(c).asString());
    } else {
        try {
            crscod = nextCode(dm->zco, "GEN_FCUSEQ_ID");
            dm->zco.commit();
        } catch (const DatabaseError& e) {
            dm->zco.rollback();
            mostrarerro(e.message(), unidade(), this);
        }
    }
    campo("crsdsc")->setFocus();
}

void Tfcadcur::gravar() {
    const RecordValues digitado = valores();
    if (!mostrarrecusas(verificarcurso(digitado))) return;
    if (gravarnobanco(dm->zco, unidade(), this,
                      [&] { gravarcurso(dm->zco, atual().empresaatual, crscod, digitado); }))
        accept();
}
