#pragma once
#include "frame/forms/record_form.h"
#include "registries/auxiliary/common/registry_list.h"

class QAction;
class QGroupBox;
class QPushButton;

// "   REINTEGRAÇÃO": the dismissed employees, teachers and public servants of the current establishment
// (and those reinstated in the competence), with the box of the reinstatement data of the selected one.
// "REINTEGRAR" opens the box, "[F4]   &Gravar" records the reinstatement and returns the worker to
// work; "CANCELAR REINTEGRAÇÃO" undoes a reinstatement of the competence.
class Tfcadrei : public RegistryList {
    Q_OBJECT
public:
    explicit Tfcadrei(QWidget* parent = nullptr);
    ~Tfcadrei() override;

    QGroupBox* box = nullptr;
    QPushButton* gravar = nullptr;
    QAction* reintegrar = nullptr;
    QAction* cancelar = nullptr;
    QAction* localizarfun = nullptr;

    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& texto) { kit_.setText(nome, texto); }

    // The handlers, public so that the tests act as the menu and the button do.
    void reintegrarClick();
    void cancelarClick();
    void gravarClick();
    // Entering the list: the box closed, the selected row's data shown.
    void entrarnalista();
    // Entering the effect date while it is empty proposes the return date.
    void entrarnoefeito();

    void focar(const QString& name) override;

protected:
    void prepararlista() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarlinha();
    void ajustarlei();

    RecordForm kit_;
};

extern Tfcadrei* fcadrei;
