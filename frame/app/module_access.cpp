/*
 * Decides what the current user may do and records module use in the audit table. verificaracesso
 * guards the modules: it checks the current establishment, then applies the user's permissions to
 * the main window again. Those permissions are rows that name a menu action or widget and enable
 * or disable it. ModuleAudit writes one line on entry and one on destruction through
 * gravarauditoria. The queries take the user and establishment from `atual()`, and the SQL sits at
 * the end in `sqlacesso`.
 */
#include "frame/app/module_access.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

bool verificaracesso() {
    ValoresAtuais& v = atual();
    if (v.empresaatual == 0) {
        mensagem(v.titulosistema, "Pressione [F7] Para Selecionar Uma Empresa");
        return false;
    }
    // These users skip both queries below and also the renewal of the permissions.
    if (v.tipousuario == 2 || v.loginusuario == "SUPERVISOR") return true;

    Dataset& q = dm->sqlquery1;
    bool resultado = false;
    q.setSql(sqlacesso::empresaliberada());
    q.setParam("cod", v.usuarioatual);
    q.setParam("emp", v.empresaatual);
    q.open();
    if (q.isEmpty()) {
        q.close();
        mensagem(v.titulosistema, "Empresa Não Liberada Para " + v.loginusuario);
    } else {
        q.setSql(sqlacesso::cadastroatualizado());
        q.setParam("cod", v.empresaatual);
        q.open();
        // Only a `cadoka` of 2 blocks the access; a missing row or another value lets the user in.
        const bool desatualizada = !q.isEmpty() && q.field("cadoka").asInteger() == 2;
        // Closed before the permissions are applied, because aplicarpermissoesdousuario uses the
        // same shared `sqlquery1`.
        q.close();
        if (desatualizada)
            mensagem(v.titulosistema, "Atualize os Dados do Cadastro da Empresa");
        else
            resultado = true;
    }
    QWidget* principal = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "fprincip") principal = w;
    // Runs after a refusal too, so changed permissions reach the menu either way.
    if (principal) aplicarpermissoesdousuario(principal);
    return resultado;
}

// Anything but exactly "S" disables. Actions are searched before widgets, so an action wins when
// both have the name; an unknown name is ignored.
void aplicarpermissao(QWidget* formulario, const QString& nome, const QString& permissao) {
    if (!formulario || nome.isEmpty()) return;
    const bool permitido = permissao == "S";
    if (auto* acao = formulario->findChild<QAction*>(nome)) {
        acao->setEnabled(permitido);
        return;
    }
    if (auto* controle = formulario->findChild<QWidget*>(nome)) controle->setEnabled(permitido);
}

void aplicarpermissoesdousuario(QWidget* formulario) {
    Dataset& q = dm->sqlquery1;
    q.setSql(sqlacesso::permissoesdousuario());
    q.setParam("codigo", atual().usuarioatual);
    q.open();
    // Only objects with a row are touched; the others keep their present state.
    for (q.first(); !q.eof(); q.next())
        aplicarpermissao(formulario, q.field("usu_objeto").asString(), q.field("usu_permissao").asString());
    q.close();
}

bool permissaousuario(const QString& objeto, int usuario) {
    // User 1 is allowed without a query. Others need a row with "S", so no row means false, as
    // does a user number of 0 or less.
    bool resultado = usuario == 1;
    if (usuario > 1) {
        Dataset q(dm->zco);
        q.setSql(sqlacesso::permissao());
        q.setParam("obj", objeto);
        q.setParam("cod", usuario);
        q.open();
        if (!q.isEmpty()) resultado = q.field("usu_permissao").asString() == "S";
    }
    return resultado;
}

void gravarauditoria(const QString& texto) {
    const ValoresAtuais& v = atual();
    // Users 0 and 1 leave no audit lines, so before lerUsuario has set a user nothing is written.
    if (v.usuarioatual <= 1) return;
    runWrite(dm->zco, [&] {
        Dataset q(dm->zco);
        q.setSql(sqlacesso::gravarauditoria());
        q.setParam("mac", v.competenciaatual);
        q.setParam("usu", v.usuarioatual);
        q.setParam("dsc", texto);
        q.exec();
    });
}

namespace detail {

// Keeps the pointer for the exit line, so the form must outlive this object.
void ModuleAudit::acesso(const QWidget* formulario) {
    formulario_ = formulario;
    legenda_ = formulario->windowTitle().trimmed();
    gravarauditoria("ACESSO AO MODULO DE " + legenda_);
}

ModuleAudit::~ModuleAudit() {
    try {
        // The title is read again because it may have changed while the module was open.
        if (formulario_) legenda_ = formulario_->windowTitle().trimmed();
        gravarauditoria("SAIDA DO MODULO DE " + legenda_);
    } catch (const std::exception& e) {
        // The module's own failure (if any) is already on its way to the caller.
        qWarning("%s", e.what());
    }
}

} // namespace detail

namespace sqlacesso {
QString empresaliberada() {
    return "select aemcod from aem where aemcod=:cod and aememp=:emp ";
}
QString cadastroatualizado() {
    return "select cadoka from emp where empcod=:cod ";
}
QString permissoesdousuario() {
    return "select * from usuariofol where usu_id=:codigo ";
}
QString permissao() {
    return "select usu_permissao from usuariofol where usu_objeto=:obj and usu_id=:cod ";
}
QString gravarauditoria() {
    // gen_id advances the generator by 1 and returns the new value, which numbers the line in
    // `modseq`.
    return "insert into audmod (modmac, modusu, modseq, moddsc) values (:mac, :usu, gen_id (GEN_AUDMOD_ID, "
           "1), "
           ":dsc); ";
}
} // namespace sqlacesso
