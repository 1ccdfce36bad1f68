/*
 * Implements the form's entry fields: line edits that filter what is typed or pasted, change
 * colour with the focus, show a help note and can refuse to be left, plus a combo box with the
 * same look. EntryLineEdit runs the whole course, and its subclasses supply the rules through
 * filterKey and exitRefusal, where a null character or a non-empty text means refusal. The fields
 * share refusingField, which lets only one of them hold back the focus at a time. Help notes and
 * the labels of TLabel1 are widgets outside the field, so the field has to place and delete them
 * itself.
 */
#include "frame/fields/entry_fields.h"

#include "frame/core/current_values.h"
#include "frame/fields/field_colors.h"
#include "frame/fields/field_rules.h"
#include "frame/services/messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <memory>

namespace {

// The field whose refusal is moving the focus back to it: the field that had just been entered
// must then be left without its own check, or two refusing fields would pull the focus to and fro.
QPointer<QWidget> refusingField;

QFont fieldFont() {
    return QFont(QStringLiteral("Tahoma"), 8);
}

void setFieldLook(QWidget* widget) {
    QPalette palette = widget->palette();
    // The disabled group is left out, so a disabled field keeps the text colour its palette
    // already had.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, colorFromBgr(corTextoCampo));
        palette.setColor(group, QPalette::ButtonText, colorFromBgr(corTextoCampo));
    }
    widget->setPalette(palette);
    // The same call is made when a field is left, so a new field starts with the look of one
    // without focus.
    corsaida(widget);
    widget->setFont(fieldFont());
}

// Focus that leaves only because another window (a message box, a pop-up) opened is not an exit.
bool isExit(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

bool saidadocampo(const QEvent* evento) {
    // The type is tested first because the cast is valid only for a focus event.
    return evento->type() == QEvent::FocusOut && isExit(static_cast<const QFocusEvent*>(evento));
}

// ---- EntryLineEdit -----------------------------------------------------------

EntryLineEdit::EntryLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setFieldLook(this);
    // Keeps the last two texts, so that filterEditedText can find out what an edit inserted.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        previous_ = current_;
        current_ = text;
    });
    connect(this, &QLineEdit::textEdited, this, &EntryLineEdit::filterEditedText);
}

EntryLineEdit::~EntryLineEdit() {
    // The note is a child of the form, not of this field, so it would outlive the field otherwise.
    removeHelpNote();
}

void EntryLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Keys that give no single printable character, such as arrows, Backspace and most shortcuts,
    // go to QLineEdit unfiltered.
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        QChar key = filterKey(typed.at(0));
        if (key.isNull()) {
            // Accepted although nothing is inserted: an ignored key would travel on to the parent
            // widget.
            event->accept();
            return;
        }
        if (!keepsCase_) key = key.toUpper();
        if (key != typed.at(0)) {
            // A character altered by the filter or by the upper-casing is delivered as a new event
            // with the same key and modifiers, and its accepted state is copied back to the
            // original.
            QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(key),
                              event->isAutoRepeat(), event->count());
            QLineEdit::keyPressEvent(&changed);
            event->setAccepted(changed.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Pasted or dropped text passes the same filter as typed keys; the text that was already there is
// left as it stands.
void EntryLineEdit::filterEditedText(const QString& text) {
    // If textChanged has already run for this edit, current_ is the new text and previous_ the old
    // one; otherwise current_ still holds the old one. Either order works.
    const QString& before = current_ == text ? previous_ : current_;
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < text.size() && before.at(prefix) == text.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may not reach into the prefix, or repeated letters would count twice: from "AA"
    // to "AAA" the prefix is 2, the suffix 0 and the insertion "A".
    while (suffix < before.size() - prefix && suffix < text.size() - prefix &&
           before.at(before.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    const QString inserted = text.mid(prefix, text.size() - prefix - suffix);
    QString accepted;
    for (const QChar c : inserted) {
        const QChar key = filterKey(c);
        if (!key.isNull()) accepted.append(keepsCase_ ? key : key.toUpper());
    }
    if (accepted == inserted) return;
    // With "AB" edited to "A1cB" and a filter that refuses digits, "1c" becomes "C" and the text
    // "ACB". setText does not emit textEdited, so this does not call itself again.
    setText(text.left(prefix) + accepted + text.right(suffix));
    // setText leaves the cursor at the end; it belongs after the accepted characters.
    setCursorPosition(int(prefix + accepted.size()));
}

void EntryLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    corentrada(this);
    showHelpNote();
}

void EntryLineEdit::focusOutEvent(QFocusEvent* event) {
    if (!isExit(event)) {
        QLineEdit::focusOutEvent(event);
        // While the other window is open the form may move its focus (a refusal does): when the
        // form comes back with the focus on another of its controls, this field was left.
        auto volta = std::make_shared<QMetaObject::Connection>();
        *volta = connect(qApp, &QApplication::focusChanged, this, [this, volta](QWidget*, QWidget* agora) {
            // No focus widget, or one in another window, means the other window is still in use:
            // keep waiting.
            if (!agora || (agora != this && agora->window() != window())) return;
            QObject::disconnect(*volta);
            if (agora == this) return;
            removeHelpNote();
            corsaida(this);
        });
        return;
    }
    if (!refusingField) {
        const QString refusal = exitRefusal();
        // A field that is hidden or disabled, or whose form is no longer visible, cannot take the
        // focus back, so its refusal is dropped and the exit completes.
        if (!refusal.isEmpty() && isVisible() && isEnabled() && window()->isVisible()) {
            // The exit does not complete: the field keeps its colour, its note and the focus.
            refusingField = this;
            mensagem(atual().titulosistema, refusal);
            setFocus(Qt::OtherFocusReason);
            refusingField = nullptr;
            return;
        }
    }
    QLineEdit::focusOutEvent(event);
    if (note_ && QApplication::focusWidget() == note_) {
        // A click into the help note is not a way out of the field.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    removeHelpNote();
    corsaida(this);
}

void EntryLineEdit::showHelpNote() {
    const QStringList lines = helpLines();
    QWidget* form = window();
    // Looked up by object name, so a form shows one note at a time, and a field that gets the
    // focus back with its note still open adds no second one. A field that is itself the window
    // has no form to hold a note.
    if (lines.isEmpty() || form == this || form->findChild<QWidget*>(QStringLiteral("MemoAjuda"))) return;
    auto* note = new QPlainTextEdit(form);
    note->setObjectName(QStringLiteral("MemoAjuda"));
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    // The note can take the focus by a click, for instance to select its text, but not by Tab;
    // focusOutEvent recognises that case.
    note->setFocusPolicy(Qt::ClickFocus);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setFont(fieldFont());
    QPalette palette = note->palette();
    palette.setColor(QPalette::Text, colorFromBgr(corTextoAjuda));
    note->setPalette(palette);
    note->setPlainText(lines.join(u'\n'));
    // The note is a child of the form, so the field's rectangle is needed in the form's
    // coordinates, whatever containers lie between.
    const QRect field(mapTo(form, QPoint(0, 0)), size());
    note->setGeometry(helpNoteGeometry(field, helpNoteSize(lines, form->fontMetrics()), form->size()));
    note->show();
    note->raise();
    note_ = note;
}

void EntryLineEdit::removeHelpNote() {
    // Deleting null does nothing, so this may be called when no note is open.
    delete note_.data();
}

// ---- TextEntryField, TCampos ---------------------------------------------------

QString TextEntryField::exitRefusal() {
    // An empty text tells focusOutEvent that the field may be left.
    return isAllowedValue(validacao_, text()) ? QString() : informacaoInvalida;
}

TCampos::TCampos(QWidget* parent) : TextEntryField(parent) {}

QChar TCampos::filterKey(QChar key) const {
    return filterCamposKey(tipo(), key);
}

// ---- TLabel1 -----------------------------------------------------------------

TLabel1::TLabel1(QWidget* parent) : TextEntryField(parent), label_(new QLabel(parent)) {
    // The label is created under the field's parent because it lies above the field, outside its
    // rectangle, where a child would be clipped.
    label_->setBuddy(this);
    placeLabel();
}

TLabel1::~TLabel1() {
    // The parent owns the label, so without this it would stay on the form after the field is
    // gone.
    delete label_.data();
}

QChar TLabel1::filterKey(QChar key) const {
    return filterLabel1Key(tipo(), key);
}

bool TLabel1::event(QEvent* event) {
    // The base class goes first, so that placeLabel reads the new position and state.
    const bool done = TextEntryField::event(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        // setParent hides the label; placeLabel shows it again if the field is not hidden.
        if (label_) label_->setParent(parentWidget());
        placeLabel();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        placeLabel();
        break;
    default:
        break;
    }
    return done;
}

void TLabel1::placeLabel() {
    if (!label_) return;
    const QSize hint = label_->sizeHint();
    // The label ends labelSpacing above the field and is at least as wide: with a field at y 50
    // and a hint 13 high, it starts at 37 - labelSpacing.
    label_->setGeometry(x(), y() - hint.height() - labelSpacing, std::max(hint.width(), width()),
                        hint.height());
    label_->setEnabled(isEnabled());
    // isHidden tells only whether the field itself was hidden; isVisible would also be false while
    // the form is not yet shown. Without a parent the label would open as a window of its own.
    label_->setVisible(parentWidget() && !isHidden());
}

// ---- TCgcCpf -----------------------------------------------------------------

TCgcCpf::TCgcCpf(QWidget* parent) : EntryLineEdit(parent) {
    setMaxLength(14);
}

QChar TCgcCpf::filterKey(QChar key) const {
    return filterCgcCpfKey(key);
}

QString TCgcCpf::exitRefusal() {
    // Upper-cased in the member itself, so the changed value stays after the check.
    tipo_ = tipo_.toUpper();
    return registrationNumberRefusal(tipo_, text());
}

// ---- TQzComboEdit ------------------------------------------------------------

TQzComboEdit::TQzComboEdit(QWidget* parent) : EntryLineEdit(parent), button_(new QToolButton(this)) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, corFundoCampo());
    setPalette(palette);
    button_->setText(QStringLiteral("..."));
    button_->setAutoRaise(true);
    // A click on the button must not take the focus, or the field's exit check would run before
    // the click is handled.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    connect(button_, &QToolButton::clicked, this, &TQzComboEdit::buttonClicked);
}

void TQzComboEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        // F2 goes through the button, so both ways end in buttonClicked, and a disabled button
        // ignores the key as well.
        button_->click();
        event->accept();
        return;
    }
    EntryLineEdit::keyPressEvent(event);
}

void TQzComboEdit::resizeEvent(QResizeEvent* event) {
    EntryLineEdit::resizeEvent(event);
    const int side = height();
    button_->setGeometry(width() - side, 0, side, side);
    // Keeps the text from running under the button: in a field of 100 by 20 the button starts at x
    // 80 and the last 20 pixels stay free.
    setTextMargins(0, 0, side, 0);
}

// ---- TQzComboBox -------------------------------------------------------------

namespace {
class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Only the height is fixed; the width still follows the item's content.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), TQzComboBox::itemHeight);
    }
};
} // namespace

TQzComboBox::TQzComboBox(QWidget* parent) : QComboBox(parent) {
    setFrame(false);
    setFieldLook(this);
    setItemDelegate(new FixedHeightDelegate(this));
}

void TQzComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    corentrada(this);
}

void TQzComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the list moves the focus with the pop-up reason, so the combo keeps its entry colour
    // while the list is open.
    if (isExit(event)) corsaida(this);
}

void setTextShowingStart(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    // setText leaves the cursor at the end, which would scroll a long text to its last part. A
    // field with the focus is left alone, so the cursor does not jump to the start while the user
    // is in it.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
}
