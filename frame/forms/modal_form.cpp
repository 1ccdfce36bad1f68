#include "frame/forms/modal_form.h"

#include <QSignalBlocker>

#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/form_commands.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/record_fields.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

#include <exception>

ModalForm::ModalForm(const QString& objectName, const QString& caption, QWidget* parent, Keys keys)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    if (keys == Keys::Fields) instalarnavegacao(this);
    instalaresc(this, [this] { esc(); });
}

ModalForm::~ModalForm() {
    // The derived form's members are gone by now, its widgets not yet: the dialog still hides and its
    // children still go, moving the focus and telling their own signals (a field's editingFinished, a
    // grid's current row). None of that may reach the form's slots or its event filter any more.
    for (QObject* filho : findChildren<QObject*>()) {
        filho->disconnect(this);
        filho->removeEventFilter(this);
    }
    if (clearGlobal_) clearGlobal_();
}

void ModalForm::fecharaosair(Dataset& dataset) {
    disconnect(&dataset, nullptr, this, nullptr);
    dataset.close();
}

void ModalForm::setSave(std::function<void()> save) {
    teclagravar(this, save);
}

void ModalForm::setEsc(std::function<void()> back) {
    back_ = std::move(back);
}

void ModalForm::esc() {
    if (back_) {
        back_();
        return;
    }
    QWidget* foco = QApplication::focusWidget();
    if (home_ && home_->isVisible() && home_->isEnabled() && foco != home_ && !home_->isAncestorOf(foco)) {
        focarcampo(home_);
        return;
    }
    reject();
}

void ModalForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    corDaJanelaPrincipal(this);
    primeiraExibicao();
}

void ModalForm::keyPressEvent(QKeyEvent* event) {
    // Esc is the form's own (esc), also when it reaches the form rather than a field: the dialog must
    // not close by itself.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        esc();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModalForm::done(int result) {
    for (Dataset* d : std::as_const(datasets_))
        d->close();
    // A form that closes does not run the exit check of the field that had the focus: losing the focus
    // to the window below would otherwise make that field finish its editing and ask its questions again.
    const QSignalBlocker semsaida(focusWidget());
    QDialog::done(result);
}

bool ModalForm::mostrarrecusas(const Refusals& refusals) {
    for (const Refusal& r : refusals) {
        mensagem(atual().titulosistema, r.message);
        if (!r.field.isEmpty()) focar(r.field);
    }
    return refusals.isEmpty();
}

namespace {
bool evalor(const TextEntryField* campo) {
    if (const auto* v = qobject_cast<const CampoValor*>(campo)) return v->valorDigitado().has_value();
    const QString t = campo->text().trimmed();
    return t.isEmpty() || Money::parseTyped(t, true).has_value();
}
} // namespace

bool ModalForm::conferirvalores() {
    for (TextEntryField* campo : findChildren<TextEntryField*>()) {
        if (campo->tipo() != u"V") continue;
        if (campo->isReadOnly() || !campo->isEnabledTo(this) || !campo->isVisibleTo(this)) continue;
        if (!conferirvalor(campo)) return false;
    }
    return true;
}

bool ModalForm::conferirvalor(TextEntryField* campo) {
    if (evalor(campo)) return true;
    QString legenda;
    for (const QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == campo) legenda = l->text().remove('&').simplified();
    mensagem(atual().titulosistema,
             legenda.isEmpty() ? QStringLiteral("Valor Incorreto") : "Valor Incorreto em " + legenda);
    focarcampo(campo);
    return false;
}

void ModalForm::focar(const QString& name) {
    if (auto* w = findChild<QWidget*>(name)) focarcampo(w);
}

void focarcampo(QWidget* field) {
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(field) && abas->currentIndex() != i)
                    abas->setCurrentIndex(i);
    field->setFocus();
}

bool gravarnobanco(Connection& connection, const QString& unit, QWidget* form,
                   const std::function<void()>& write) {
    QString erro;
    try {
        runWrite(connection, write);
        return true;
    } catch (const RowChanged& e) {
        mensagem(atual().titulosistema, e.message());
        return false;
    } catch (const DatabaseError& e) {
        erro = e.message();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    mostrarerro(erro, unit, form);
    return false;
}

bool voltarnasgrades(QWidget* foco, QWidget* campo, const QList<QWidget*>& grades) {
    if (foco == campo || (foco && foco->parentWidget() == campo)) return true;
    const int i = int(grades.indexOf(foco));
    if (i > 0)
        grades[i - 1]->setFocus();
    else if (i == 0)
        campo->setFocus();
    else if (!grades.isEmpty())
        grades.first()->setFocus();
    return false;
}

bool lernobanco(Connection& connection, const QString& unit, QWidget* form,
                const std::function<void()>& read) {
    try {
        read();
        connection.endRead();
        return true;
    } catch (const DatabaseError& e) {
        connection.endRead();
        mostrarerro(e.message(), unit, form);
        return false;
    }
}

bool abrirconsulta(Dataset& query, const QString& unit, QWidget* form) {
    try {
        query.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unit, form);
        return false;
    }
    return true;
}
