#pragma once
#include "frame/forms/refusal.h"

#include <QDialog>
#include <QList>

#include <functional>

class Connection;
class Dataset;
class TextEntryField;

// The base of every modal form of the program. It owns what each form used to repeat:
// - the caption, the form's own text (the program's name is not added to it);
// - the main window's colour, put on when the form is first shown;
// - Enter and the arrows moving between fields (frame/routines/keyboard_navigation.h), except in a
//   picker list;
// - F4 running the form's save, from anywhere in its window (also from a value list);
// - Esc: back to the form's home field (its grid or first field), then, from there, closing the form; a
//   form with its own way back gives it to setEsc;
// - show-once: primeiraExibicao() runs the first time the form is shown, never again;
// - on closing, the datasets it named are closed, and its global pointer is cleared when it goes.
class ModalForm : public QDialog {
    Q_OBJECT
public:
    // Fields: Enter and the arrows move between the fields. List: a picker whose grid takes Enter and
    // the arrows itself. Own: a box whose Enter presses its default button or that steers Enter itself.
    enum class Keys { Fields, List, Own };

    ModalForm(const QString& objectName, const QString& caption, QWidget* parent = nullptr,
              Keys keys = Keys::Fields);
    ~ModalForm() override;

    void done(int result) override;

    // The answers to a rule's refusals: each message shown in turn with the program's title, and the
    // focus on its field (focar). True when there was none.
    bool mostrarrecusas(const Refusals& refusals);
    // Puts the focus on the form's widget of that name, bringing forward the tabs that hold it.
    virtual void focar(const QString& name);
    // Before a write: the first amount field open to typing (a CampoValor or any field taking the keys
    // of an amount) whose text is no amount is refused with "Valor Incorreto em " + its caption and takes
    // the focus. True when every amount is one.
    bool conferirvalores();
    // The same for one field, as it is left.
    bool conferirvalor(TextEntryField* campo);

protected:
    // The form's global pointer, cleared when the form is destroyed.
    template <class F> void setGlobal(F*& pointer) {
        pointer = static_cast<F*>(this);
        F** p = &pointer;
        F* self = static_cast<F*>(this);
        clearGlobal_ = [p, self] {
            if (*p == self) *p = nullptr;
        };
    }
    // F4 runs `save`.
    void setSave(std::function<void()> save);
    // Esc goes back to `home`, and closes the form when the focus is already there.
    void setHome(QWidget* home) { home_ = home; }
    // Esc runs `back` instead (a form that steps back from field to field).
    void setEsc(std::function<void()> back);
    // The datasets closed with the form.
    void closeOnDone(Dataset& dataset) { datasets_.append(&dataset); }
    // Closes a dataset from the destructor of a form that others derive from: the derived form's
    // members are already gone, so its slots are not told.
    void fecharaosair(Dataset& dataset);

    // Runs once, the first time the form is shown (after the colour is put on).
    virtual void primeiraExibicao() {}

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void esc();

    std::function<void()> clearGlobal_;
    std::function<void()> back_;
    QWidget* home_ = nullptr;
    QList<Dataset*> datasets_;
    bool shown_ = false;
};

// Puts the focus on a field, bringing forward the tabs that hold it.
void focarcampo(QWidget* field);

// Runs the statements of one save or delete in one WriteTransaction. Any failure rolls back and shows
// the error window with the unit name and the form; a row changed by another user (RowChanged) is
// shown as the program's message instead. The result tells whether it was written.
bool gravarnobanco(Connection& connection, const QString& unit, QWidget* form,
                   const std::function<void()>& write);
// Opens the query of a form; a database failure is shown (as of the unit named) and gives false.
bool abrirconsulta(Dataset& query, const QString& unit, QWidget* form);
// Esc through a form's lists: from each grid of `grades` (last first) back to the one before it, from the
// first grid to `campo`, from any other control to the first grid; true (close the form) from `campo`.
bool voltarnasgrades(QWidget* foco, QWidget* campo, const QList<QWidget*>& grades);
// Runs the reads of a form (opening its lists) and ends the read on the connection, whatever happens; a
// database failure is shown (as of the unit named) and gives false, so the caller closes what it opened.
bool lernobanco(Connection& connection, const QString& unit, QWidget* form,
                const std::function<void()>& read);
