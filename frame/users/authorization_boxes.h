#pragma once
#include "frame/forms/modal_form.h"
#include "frame/users/authorization_codes.h"

class QLineEdit;
class QPushButton;
class TCampos;

// "   SENHA DE AUTORIZAÇÃO": a supervisor's login and password before an operation the current user
// has no right to. The caller clears atual().autorizacaosupervisor first and goes on only when it is
// true afterwards.
class Tfsenhaut : public ModalForm {
    Q_OBJECT
public:
    explicit Tfsenhaut(QWidget* parent = nullptr);
    ~Tfsenhaut() override;

    void okClick();

    TCampos* usuario = nullptr;
    TCampos* senha = nullptr;
    QLineEdit* usu_id = nullptr; // hidden: the authorising supervisor
    QPushButton* ok = nullptr;
    QPushButton* sair = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void atualizarBotao();
};

// "   AUTORIZAÇÃO PARA EXCLUSÃO": the field where an authorisation code is typed.
class Tftelaaut : public ModalForm {
    Q_OBJECT
public:
    explicit Tftelaaut(QWidget* parent = nullptr);

    TCampos* senha = nullptr;
    QPushButton* prosseguir = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern Tfsenhaut* fsenhaut;

// Shows the authorisation box (with the caption given, or its own) and returns the typed text when it
// was closed with "&Prosseguir", or an empty text.
QString pedircodigoautorizacao(const QString& legenda = QString());
// The box, then whether the text opens the group's operations.
bool autorizacaoliberada(GrupoAutorizacao grupo, const QString& legenda = QString());
// The supervisor box unless the current user has the right; true when the operation may go on.
bool autorizacaosupervisorconcedida(bool direitoDoUsuario);
// Makes the pay items reserved to eSocial ask this box (eventoexclusivoesocial); the program does it at
// start.
void instalarautorizacaoeventoexclusivo();
