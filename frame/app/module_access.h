#pragma once
#include <QDialog>
#include <QString>

#include <memory>

class QWidget;

// The module guard: a current establishment released to the user, whose registration is up to date.
bool verificaracesso();

// Enables or disables the component of that name (menu item or control) of a form.
void aplicarpermissao(QWidget* formulario, const QString& nome, const QString& permissao);

// Applies every permission of `usuariofol` of the current user to the form (the main window).
void aplicarpermissoesdousuario(QWidget* formulario);

// Whether a user may use a named menu object.
bool permissaousuario(const QString& objeto, int usuario);

// One line of the module audit trail (nothing for the built-in administrator and below).
void gravarauditoria(const QString& texto);

// Opens a module between its two audit lines: creates the form, audits "ACESSO AO MODULO DE " +
// caption, shows it modally, then always audits "SAIDA DO MODULO DE " + caption and frees it, also
// when creating or running the form failed (the failure still reaches the caller). Each line names the
// caption the form carries at that moment: a form that sets its caption when shown is named on entry
// by the caption it was created with and on exit by the one it closed with.
template <class Form, class... Args> void abrirmodulo(Form*& variavel, Args&&... args);

namespace detail {
// Writes the exit line when the module ends, however it ends.
class ModuleAudit {
public:
    ~ModuleAudit();
    void acesso(const QWidget* formulario);

private:
    const QWidget* formulario_ = nullptr;
    QString legenda_;
};
} // namespace detail

template <class Form, class... Args> void abrirmodulo(Form*& variavel, Args&&... args) {
    struct Guard {
        Form*& variavel;
        std::unique_ptr<Form> form;
        ~Guard() {
            form.reset();
            variavel = nullptr;
        }
    };
    // The exit line is written before the form is freed, so that it reads the caption it closed with.
    Guard guard{variavel, nullptr};
    detail::ModuleAudit auditoria;
    guard.form.reset(new Form(std::forward<Args>(args)...));
    variavel = guard.form.get();
    auditoria.acesso(guard.form.get());
    guard.form->exec();
}

// The statements of the module guard and the module audit trail, for the code above and its tests.
namespace sqlacesso {
QString empresaliberada();     // :cod (user), :emp -> aemcod
QString cadastroatualizado();  // :cod -> cadoka
QString permissoesdousuario(); // :codigo -> usu_objeto, usu_permissao
QString permissao();           // :obj, :cod -> usu_permissao
QString gravarauditoria();     // :mac, :usu, :dsc
} // namespace sqlacesso
