/*
 * Holds the rules and SQL behind user accounts, menu permissions, access to establishments and the
 * supervisor's password check. The verificar functions for saving and deleting return a message,
 * and the writers do not call them again, so the caller has to check first. The writers hand their
 * statements to gravar, which makes them one transaction. The wait between password tries depends
 * on the count in atual().senhaserradas, in the order aguardarantesdasenha, check, contarsenha;
 * verificarsupervisor itself neither waits nor counts.
 */
#include "frame/users/user_rules.h"

#include "frame/app/main_data_module.h"
#include "frame/data/write_transaction.h"
#include "frame/core/current_values.h"
#include "frame/users/password_hash.h"

#include <QAction>
#include <QEventLoop>
#include <QTimer>
#include <QHash>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <functional>

namespace {
// Runs the writer inside one write transaction of the main connection.
void gravar(const std::function<void()>& corpo) {
    runWrite(dm->zco, corpo);
}

void inserirpermissao(int usuario, const ItemMenu& item, int sequencia, int parent) {
    Dataset q(dm->zco);
    q.sql().add("insert into usuariofol (usu_id, usu_sequencia, usu_parent, usu_descricao, usu_objeto, "
                "usu_permissao) ");
    q.sql().add("values (:usu, :seq, :pai, :dsc, :obj, 'S') ");
    q.setParam("usu", usuario);
    q.setParam("seq", sequencia);
    q.setParam("pai", parent);
    q.setParam("dsc", item.descricao.left(100));
    q.setParam("obj", item.objeto.left(60));
    q.exec();
}
} // namespace

QString sqlListaUsuarios() {
    return "select u.*, "
           "case when usutipo=0 then 'USUARIO' "
           "     when usutipo=1 then 'GESTOR' "
           "     when usutipo=2 then 'SUPERVISOR' end as tipo "
           "from usuarios u where ativo=1 order by usu_login";
}

// The checks that need only the typed values come first, so the database is asked only about a
// user that passes them.
QString verificarusuario(const DadosUsuario& u) {
    const QString login = u.login.trimmed();
    if (login.isEmpty()) return "Informe o Login do Usuário";
    if (login.size() > 20) return "O Login Deve Ter no Máximo 20 Caracteres";
    // Only letters that have an uppercase form are refused: "ANA1" passes, "Ana1" does not.
    if (login != login.toUpper()) return "O Login Deve Ser Digitado em Letras Maiúsculas";
    if (u.tipo < 0 || u.tipo > 2) return "Informe o Tipo do Cadastro";
    // A change may leave the password blank, which keeps the stored one. The confirmation below is
    // compared in both cases and untrimmed, so a space at the end of just one of them is a
    // mismatch.
    if (u.id == 0 && u.senha.trimmed().isEmpty()) return "Informe a Senha do Usuário";
    if (u.senha != u.confirmacao) return "Senhas Não Conferem! Favor Digitá-la Novamente!";
    Dataset q(dm->zco);
    // One query brings both the rows that hold the login and the user's own row. It does not
    // filter on ativo, so the login of a deleted user stays taken.
    q.setSql("select usu_id, usu_login from usuarios where usu_login=:login or usu_id=:id ");
    q.setParam("login", login);
    q.setParam("id", u.id);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int id = int(q.field("usu_id").asInteger());
        const QString atualLogin = q.field("usu_login").asString().trimmed();
        if (id != u.id && atualLogin == login) return "Login Já Cadastrado Para Outro Usuário";
        // This looks at the stored login of the user being saved, so the row named SUPERVISOR can
        // change its other fields but not its name.
        if (id == u.id && atualLogin == "SUPERVISOR" && login != "SUPERVISOR")
            return "O Login SUPERVISOR Não Pode Ser Alterado";
    }
    return {};
}

// The names given with named() are the keys usuariodigitado reads the values by; fields without
// one are read by their column name. Changing a name here means changing it there too.
const RecordFields& camposusuario() {
    static const RecordFields campos = {
        textField("usu_login", "Login (Nome Único)", 20).named("login"),
        passwordField("usu_senha", "Senha", 6).named("senha"),
        passwordField("confirma", "Confirme a Senha", 6),
        listField("usutipo", "Tipo do Cadastro", {"USUÁRIO", "GESTOR", "SUPERVISOR"}).named("tipo"),
        checkField("excluirempresa", "Excluir Empregadores, Estabelecimentos e Lotações"),
        checkField("inserirfuncionario", "Incluir Trabalhadores"),
        checkField("alterarfuncionario", "Alterar Trabalhadores"),
        checkField("excluirfuncionario", "Excluir Trabalhadores"),
        checkField("desligarfuncionario", "Desligar Trabalhadores"),
    };
    return campos;
}

DadosUsuario usuariodigitado(int id, const RecordValues& v) {
    DadosUsuario u;
    u.id = id;
    u.login = v.text("login");
    u.senha = v.raw("senha");
    u.confirmacao = v.raw("confirma");
    u.tipo = v.integer("tipo");
    u.excluirempresa = v.integer("excluirempresa") != 0;
    u.inserirfuncionario = v.integer("inserirfuncionario") != 0;
    u.alterarfuncionario = v.integer("alterarfuncionario") != 0;
    u.excluirfuncionario = v.integer("excluirfuncionario") != 0;
    u.desligarfuncionario = v.integer("desligarfuncionario") != 0;
    return u;
}

// Works in three steps inside one transaction: the user's row, the password hash, then the
// permission rows of a new user. The row comes first because the other two need its id, held in
// gravado. If a step fails nothing is kept, so a new user never exists without his password or his
// permissions.
int gravarusuario(int id, const RecordValues& digitado, const LoadedRecord& lido, const QList<ItemMenu>& menu) {
    const RecordFields& campos = camposusuario();
    int gravado = id;
    gravar([&] {
        if (id > 0) {
            // A user deleted meanwhile (ativo 9) is not brought back: the save is refused.
            updateRecord(dm->zco, "usuarios", campos, "usu_id=:usu_id and ativo=1", lido, digitado,
                         [&](Dataset& q) { q.setParam("usu_id", id); });
        } else {
            gravado = nextCode(dm->zco, "GEN_USUARIOS_ID");
            Dataset q(dm->zco);
            // The id and the active mark are not entry fields, so they are added to the column
            // list here and bound by hand after bindRecord.
            q.setSql(sqlInsert("usuarios", campos, {"usu_id", "ativo"}));
            bindRecord(q, campos, digitado);
            q.setParam("usu_id", gravado);
            q.setParam("ativo", 1);
            q.exec();
        }
        const QString senha = digitado.raw("senha");
        // The hash goes in by a statement of its own because the typed text must never reach the
        // column. The id is gravado, not id, which is still 0 for a new user.
        if (!senha.isEmpty()) {
            Dataset s(dm->zco);
            s.setSql("update usuarios set usu_senha=:senha where usu_id=:id ");
            s.setParam("senha", gerarhashsenha(senha));
            s.setParam("id", gravado);
            s.exec();
        }
        // An existing user keeps the permissions he has; items added to the menu later reach him
        // through atualizarmenusadicionados.
        if (id == 0)
            for (const ItemMenu& item : menu)
                inserirpermissao(gravado, item, item.sequencia, item.parent);
    });
    return gravado;
}

QString verificarexclusaousuario(int id, const QString& login) {
    // Id 1 is the administrator; sqlUsuariosDasEmpresas leaves it out as well. The comparison also
    // stops 0, the id of a user not yet saved.
    if (id <= 1) return "O Administrador do Sistema Não Pode Ser Excluído";
    if (login.trimmed() == "SUPERVISOR") return "O Usuário SUPERVISOR Não Pode Ser Excluído";
    if (id == atual().usuarioatual) return "O Usuário em Uso Não Pode Ser Excluído";
    return {};
}

void excluirusuario(int id) {
    gravar([&] {
        // The row stays (deleted) so that the audit trail keeps the login of its lines.
        Dataset q(dm->zco);
        q.setSql("update usuarios set ativo=9 where usu_id=:id ");
        q.setParam("id", id);
        q.exec();
        q.setSql("delete from usuariofol where usu_id=:id ");
        q.setParam("id", id);
        q.exec();
        q.setSql("delete from aem where aemcod=:id ");
        q.setParam("id", id);
        q.exec();
    });
}

// Walks the menu depth first and numbers the items as it meets them. A bar with File (Open, Exit)
// and Help gives File 1 with parent -1, Open 2 and Exit 3 with parent 1, and Help 4 with parent
// -1. A null menu gives an empty list.
QList<ItemMenu> itensdomenu(const QWidget* menu) {
    QList<ItemMenu> itens;
    if (!menu) return itens;
    int sequencia = 0;
    // A std::function rather than auto, since the lambda has to call itself by name.
    std::function<void(const QWidget*, int, const QString&)> percorrer = [&](const QWidget* m, int pai,
                                                                             const QString& nomePai) {
        for (QAction* acao : m->actions()) {
            if (acao->isSeparator()) continue;
            // The action that opens a submenu often has no name of its own, so the name of the
            // submenu stands in for it.
            const QString nome = acao->menu() && acao->objectName().isEmpty() ? acao->menu()->objectName()
                                                                              : acao->objectName();
            // The submenu of an unnamed item is left out with it, because the descent comes
            // further down.
            if (nome.isEmpty()) continue;
            ItemMenu item;
            item.objeto = nome;
            item.descricao = acao->text().remove('&').trimmed();
            // The number is taken before going down, so a parent always has a lower number than
            // its children and stands before them in the list. atualizarmenusadicionados relies on
            // that order.
            item.sequencia = ++sequencia;
            item.parent = pai;
            item.objetoPai = nomePai;
            itens << item;
            if (acao->menu()) percorrer(acao->menu(), item.sequencia, nome);
        }
    };
    percorrer(menu, -1, QString());
    return itens;
}

// Compares by object name, not by sequence, because stored numbers stop matching the menu once an
// item is put in the middle of it. New rows are numbered after the user's highest: with 40 rows
// stored, a new item that is 12th in the menu gets 41, and a new child of it gets 42 with parent
// 41. Existing rows keep their number, caption and permission.
int atualizarmenusadicionados(int usuario, const QList<ItemMenu>& menu) {
    int adicionados = 0;
    gravar([&] {
        Dataset q(dm->zco);
        q.setSql("select usu_sequencia, usu_objeto from usuariofol where usu_id=:usu ");
        q.setParam("usu", usuario);
        q.open();
        QHash<QString, int> sequencias;
        int maior = 0;
        for (q.first(); !q.eof(); q.next()) {
            const int seq = int(q.field("usu_sequencia").asInteger());
            sequencias.insert(q.field("usu_objeto").asString().trimmed(), seq);
            maior = std::max(maior, seq);
        }
        q.close();
        for (const ItemMenu& item : menu) {
            if (sequencias.contains(item.objeto)) continue;
            // The parent's number is the one stored for this user, not item.parent, which counts
            // in the menu as it is now. Parents come first in the list, so one added in this same
            // run is already in the map; one that is not found puts the item at the top.
            const int pai = item.objetoPai.isEmpty() ? -1 : sequencias.value(item.objetoPai, -1);
            inserirpermissao(usuario, item, ++maior, pai);
            // Lets the children find this row as their parent, and keeps a second item with the
            // same name from being added.
            sequencias.insert(item.objeto, maior);
            ++adicionados;
        }
    });
    return adicionados;
}

// Changes only a row that exists: for a sequence the user lacks, the statement touches nothing and
// no error is raised.
void gravarpermissao(int usuario, int sequencia, const QString& permissao) {
    gravar([&] {
        Dataset q(dm->zco);
        q.setSql(sqlGravarPermissao());
        q.setParam("condicao", permissao);
        q.setParam("codigo", usuario);
        q.setParam("sequencia", sequencia);
        q.exec();
    });
}

void liberarempresa(int usuario, int empresa) {
    gravar([&] {
        Dataset q(dm->zco);
        // Matching on both columns makes a repeated release harmless: the pair is still there
        // once.
        q.setSql("update or insert into aem (aemcod, aememp) values (:usu, :emp) matching (aemcod, aememp) ");
        q.setParam("usu", usuario);
        q.setParam("emp", empresa);
        q.exec();
    });
}

int liberartodasempresas(int usuario) {
    int linhas = 0;
    gravar([&] {
        Dataset q(dm->zco);
        q.sql().add("insert into aem (aemcod, aememp) ");
        q.sql().add("select :usu, e.empcod from emp e where e.empreg>0 and e.ativo=1 ");
        // Leaves out the establishments the user already has, so with 5 active and 2 released, 3
        // rows are added, and a second call adds none.
        q.sql().add("and not exists (select 1 from aem a where a.aemcod=:usu and a.aememp=e.empcod) ");
        q.setParam("usu", usuario);
        linhas = q.exec();
    });
    return linhas;
}

void excluirliberacao(int usuario, int empresa) {
    gravar([&] {
        Dataset q(dm->zco);
        q.setSql("delete from aem where aemcod=:usu and aememp=:emp ");
        q.setParam("usu", usuario);
        q.setParam("emp", empresa);
        q.exec();
    });
}

// Each refusal returns at once with its message, so the order of the tests is the order in which
// the user sees them. The database is asked only after the three tests on the typed values. aceito
// becomes true only at the end, and a refused result carries usuId 0.
ResultadoSupervisor verificarsupervisor(const QString& login, const QString& senha) {
    ResultadoSupervisor r;
    if (login.trimmed().isEmpty()) {
        r.mensagem = "Informe o Nome do Usuário Autorizante";
        return r;
    }
    if (login.trimmed() == "SUPERVISOR") {
        r.mensagem = "Obrigatório Informar Usuário Autorizante Diferente de \"SUPERVISOR\"";
        return r;
    }
    if (senha.trimmed().isEmpty()) {
        r.mensagem = "Informe a Senha do Usuário Autorizante";
        r.focoNaSenha = true;
        return r;
    }
    Dataset q(dm->zco);
    q.setSql(sqlUsuarioAutorizante());
    q.setParam("login", login);
    q.open();
    // An unknown login and a wrong password get the same answer, after the same work: the box never
    // tells which logins exist.
    const bool cadastrado = !q.isEmpty();
    // Taken as a copy before the query is closed, since the test for a new hash further down still
    // needs it.
    const QString armazenado = cadastrado ? q.field("usu_senha").asString() : QString();
    if (!cadastrado) conferirsemusuario(senha);
    if (!cadastrado || !conferirsenha(senha, armazenado)) {
        r.mensagem = "Usuário ou Senha Incorretos, Tente Novamente!";
        r.focoNaSenha = true;
        r.senhaincorreta = true;
        return r;
    }
    r.usuId = int(q.field("usu_id").asInteger());
    const bool supervisor = q.field("usutipo").asInteger() == 2;
    q.close();
    // Stands before the test of the kind, so any user whose password proves right gets his hash
    // renewed, supervisor or not.
    if (precisarefazerhash(armazenado)) {
        // A hash of an older version: made again with today's iterations now that the password is known.
        // A failed write leaves the old hash, which still matches; the next check tries again.
        try {
            runWrite(dm->zco, [&] {
                Dataset w(dm->zco);
                w.setSql(sqlRefazerHash());
                w.setParam("senha", gerarhashsenha(senha));
                w.setParam("id", r.usuId);
                w.exec();
            });
        } catch (const DatabaseError&) {
        }
    }
    // Told only after the password proved right, so a stranger cannot learn from this message
    // which logins are supervisors.
    if (!supervisor) {
        r.usuId = 0;
        r.mensagem = "Permitido Somente Para Supervisores!";
        return r;
    }
    r.aceito = true;
    return r;
}

QString sqlGravarPermissao() {
    return "update USUARIOFOL set usu_permissao=:condicao where usu_id=:codigo and usu_sequencia=:sequencia ";
}

QString sqlRefazerHash() {
    return "update usuarios set usu_senha=:senha where usu_id=:id ";
}

QString sqlUsuarioAutorizante() {
    return "select usu_id, usu_senha, usutipo from USUARIOS where USU_LOGIN=:login and ativo=1 ";
}

QString sqlUsuariosDasEmpresas() {
    return "select * from USUARIOS where usu_id > 1 and ativo=1 order by usu_login";
}

// Does not ask for ativo=1, unlike liberartodasempresas, so a release to an establishment no
// longer active is still listed.
QString sqlEmpresasDoUsuario() {
    return "select a.*, e.empnom from aem a, emp e "
           "where e.empreg>0 and e.empcod=a.aememp and a.aemcod=:usu order by e.empnom";
}

namespace {
// Holds the current way of waiting. It is returned by reference so that definiresperadesenha can
// replace it, and is built on first use, so it does not depend on the order in which globals are
// initialised.
std::function<void(int)>& esperadesenha() {
    static std::function<void(int)> esperar = [](int milissegundos) {
        QEventLoop laco;
        QTimer::singleShot(milissegundos, &laco, &QEventLoop::quit);
        // Timers and painting go on while this loop runs; keys and clicks are not handled until it
        // ends.
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    };
    return esperar;
}
} // namespace

// Three errors give 1000 << 0 = 1000 ms, seven give 1000 << 4 = 16000, and eight give 1000 << 5 =
// 32000, cut to 30000. Limiting the shift to 5 also keeps a very long run of errors from
// overflowing the int.
int esperaantesdasenha(int senhaserradas) {
    if (senhaserradas < 3) return 0;
    const int dobras = std::min(senhaserradas - 3, 5); // 1, 2, 4, 8, 16, then 30 s
    return std::min(1000 << dobras, 30000);
}

// The box may be null. When given it has to outlive the wait, because it is used again afterwards,
// and it returns to the state it had, so a box that was already disabled stays so.
void aguardarantesdasenha(QWidget* caixa) {
    const int espera = esperaantesdasenha(atual().senhaserradas);
    if (espera <= 0) return;
    const bool habilitada = caixa && caixa->isEnabled();
    if (caixa) caixa->setEnabled(false);
    esperadesenha()(espera);
    if (caixa) caixa->setEnabled(habilitada);
}

void contarsenha(bool certa) {
    atual().senhaserradas = certa ? 0 : atual().senhaserradas + 1;
}

// The new function must not be empty, as calling an empty std::function throws. Passing the
// returned one back restores the earlier way.
std::function<void(int milissegundos)> definiresperadesenha(std::function<void(int milissegundos)> esperar) {
    return std::exchange(esperadesenha(), std::move(esperar));
}
