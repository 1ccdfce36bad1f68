#pragma once
#include "frame/forms/record_fields.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The rules of users, rights, menu permissions and access to establishments, apart from the forms.
// Every writer runs on dm->zco, commits, and on failure rolls back and throws (DatabaseError).

// The statement of the user list of the access-control form.
QString sqlListaUsuarios();

// A user as the access-control form edits it. `senha` empty on a change keeps the stored password.
struct DadosUsuario {
    int id = 0; // 0 for a new user
    QString login;
    QString senha;
    QString confirmacao;
    int tipo = 0; // 0 USUARIO, 1 GESTOR, 2 SUPERVISOR
    bool excluirempresa = false;
    bool inserirfuncionario = false;
    bool alterarfuncionario = false;
    bool excluirfuncionario = false;
    bool desligarfuncionario = false;
};

// The first check that fails, as the message to show; empty when the user can be saved.
QString verificarusuario(const DadosUsuario& u);

// The fields of a user in the access-control form, by its widget names: the login, the password and
// its confirmation (never shown, never stored as typed), the kind and the five rights.
const RecordFields& camposusuario();
// The user as the checks read the typed values (`id` 0 for a new user).
DadosUsuario usuariodigitado(int id, const RecordValues& digitado);
// Writes the user as typed. A new one (`id` 0) takes its id from GEN_USUARIOS_ID and gets one
// permission row per menu item, all allowed; a change writes only the columns typed differently over
// the row as read (`lido`; RowChanged when another user changed or deleted it meanwhile, nothing
// written). A password typed is stored as its hash; left blank, the stored one stays. Returns the
// user's id.
struct ItemMenu;
int gravarusuario(int id, const RecordValues& digitado, const LoadedRecord& lido, const QList<ItemMenu>& menu);
// Marks the user deleted (ativo 9) and removes his permissions and access rows.
void excluirusuario(int id);
// Why a user cannot be deleted, or empty.
QString verificarexclusaousuario(int id, const QString& login);

// One item of the main menu as a permission row mirrors it.
struct ItemMenu {
    QString objeto;    // the item's name
    QString descricao; // its caption without the accelerator mark
    int sequencia = 0; // its place in the menu, from 1, parents first
    int parent = -1;   // the sequence of the menu it belongs to, -1 at the top
    QString objetoPai; // the name of that menu
};
// The items of a menu bar or menu, depth first, separators and unnamed items left out.
QList<ItemMenu> itensdomenu(const QWidget* menu);
// Adds the rows of the menu items the user lacks (allowed); returns how many were added.
int atualizarmenusadicionados(int usuario, const QList<ItemMenu>& menu);
// One permission of a user: "S" allowed, "N" refused.
void gravarpermissao(int usuario, int sequencia, const QString& permissao);

// Access to establishments (table aem).
void liberarempresa(int usuario, int empresa);
int liberartodasempresas(int usuario); // the active establishments not yet allowed; returns how many
void excluirliberacao(int usuario, int empresa);

// The supervisor box's check of a login and a password, in the order of its messages.
struct ResultadoSupervisor {
    bool aceito = false;
    QString mensagem;         // empty when accepted
    bool focoNaSenha = false; // where the focus goes after the message
    bool senhaincorreta = false; // the login is unknown or the password wrong
    int usuId = 0;
};
ResultadoSupervisor verificarsupervisor(const QString& login, const QString& senha);

// Guessing a password costs time: after three wrong passwords in a row (atual().senhaserradas, the
// supervisor box and the authorisation code box alike), each further try waits before it is checked,
// 1 s, then twice the wait before, at most 30 s. The milliseconds the next try waits.
int esperaantesdasenha(int senhaserradas);
// Before a password is checked: waits esperaantesdasenha(atual().senhaserradas) through the waiter
// (the box given is disabled meanwhile, so that nothing typed queues up). After the check: a right
// password starts the count again, a wrong one adds to it.
void aguardarantesdasenha(QWidget* caixa);
void contarsenha(bool certa);
// How the wait passes: by default an event loop that keeps the windows painted; tests record it.
// Returns the way it passed before.
std::function<void(int milissegundos)> definiresperadesenha(std::function<void(int milissegundos)> esperar);

// The statement of gravarpermissao (:condicao, :codigo, :sequencia), of the authorising user of
// verificarsupervisor (:login -> usu_id, usu_senha, usutipo), and of the establishment access form:
// the users it lists and the establishments released to one (:usu -> aemcod, aememp, empnom).
QString sqlGravarPermissao();
QString sqlUsuarioAutorizante();
QString sqlRefazerHash(); // :senha (the new hash), :id
QString sqlUsuariosDasEmpresas();
QString sqlEmpresasDoUsuario();
