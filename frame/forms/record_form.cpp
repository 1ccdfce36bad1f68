/*
 * Turns a table of field descriptions into input widgets and moves a row's values in and out of
 * them. build places what create makes; create records each description in fields_ and each widget
 * in widgets_, under its lower-cased name. load, show and clear walk fields_ and write through
 * setText, which, like text, finds the widget by name and acts on its Qt class. The fields must
 * therefore be built before a row is loaded or shown.
 */
#include "frame/forms/record_form.h"

#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/routines/text_routines.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

void colocarcomlegenda(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field,
                       int span) {
    auto* legenda = new QLabel(caption, grid->parentWidget());
    legenda->setBuddy(field);
    grid->addWidget(legenda, row, column, 1, span);
    grid->addWidget(field, row + 1, column, 1, span);
}

// The order of the branches decides the widget. A registration field becomes a TCgcCpf even when
// read-only, because that test comes before the plain read-only line. A read-only amount or
// integer passes both and reaches the last branch, where it keeps its own class and format.
QWidget* RecordForm::create(const RecordField& f, QWidget* parent) {
    QWidget* w = nullptr;
    if (f.kind == FieldKind::List) {
        auto* c = new TQzComboBox(parent);
        c->addItems(f.items);
        // Some items are whole sentences: sized by them, a list would widen its column past the form.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
        // The drop-down list is as wide as its longest item plus 24 pixels, so whole sentences can
        // be read though the closed box stays narrow. It is measured after addItems, since an
        // empty list has no width to give.
        c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
        // A combo box that cannot be edited has no read-only state, so it is disabled instead; the
        // check box below is treated alike.
        c->setEnabled(!f.readOnly);
        w = c;
    } else if (f.kind == FieldKind::Lookup) {
        auto* c = new TQzComboEdit(parent);
        if (f.width > 0) c->setMaxLength(f.width);
        c->setReadOnly(f.readOnly);
        w = c;
    } else if (f.kind == FieldKind::Date) {
        // [F2] or its button opens the calendar.
        auto* c = new CampoData(parent);
        c->setReadOnly(f.readOnly);
        c->button()->setEnabled(!f.readOnly);
        w = c;
    } else if (f.kind == FieldKind::Check) {
        auto* c = new QCheckBox(f.caption, parent);
        c->setEnabled(!f.readOnly);
        w = c;
    } else if (f.kind == FieldKind::Text && !f.registration.isEmpty()) {
        auto* c = new TCgcCpf(parent);
        c->setTipo(f.registration);
        if (f.width > 0) c->setMaxLength(f.width);
        c->setReadOnly(f.readOnly);
        w = c;
    } else if (f.readOnly && f.kind == FieldKind::Text) {
        auto* c = new QLineEdit(parent);
        c->setReadOnly(true);
        // Without focus the line is passed over by Tab and by a click.
        c->setFocusPolicy(Qt::NoFocus);
        w = c;
    } else {
        TCampos* c = nullptr;
        if (f.kind == FieldKind::Amount)
            c = new CampoValor(parent, f.format);
        else if (f.kind == FieldKind::Integer)
            c = new CampoInteiro(parent, f.format);
        else
            c = new TCampos(parent);
        c->clear(); // a new row shows nothing, not a 0
        if (f.width > 0) c->setMaxLength(f.width);
        // An amount or a number keeps its own key filter unless the table names one.
        if (!f.keys.isEmpty() || (f.kind != FieldKind::Amount && f.kind != FieldKind::Integer)) c->setTipo(f.keys);
        c->setReadOnly(f.readOnly);
        if (f.kind == FieldKind::Password) c->setEchoMode(QLineEdit::Password);
        w = c;
    }
    w->setObjectName(f.widgetName());
    fields_.append(f);
    // The key is lower-cased here and in widget(), so a name is found whatever its case. A second
    // field with the same name takes over the entry, while both stay in fields_.
    widgets_.insert(f.widgetName().toLower(), w);
    return w;
}

void RecordForm::build(QGridLayout* grid, const RecordFields& fields, int perRow) {
    // An empty QGridLayout already reports one row, so without the count test the first table
    // would begin at row 1.
    const int inicio = grid->count() == 0 ? 0 : grid->rowCount();
    int n = 0;
    for (const RecordField& f : fields) {
        QWidget* w = create(f, grid->parentWidget());
        // Each line of fields takes two grid rows, caption and field. With perRow 3 the fourth
        // field (n = 3) goes to row inicio + 2, column 0. perRow must not be zero.
        const int linha = inicio + (n / perRow) * 2;
        // A box carries its caption beside it: it stands on the field's row, under an empty caption.
        colocarcomlegenda(grid, linha, n % perRow, f.kind == FieldKind::Check ? QString() : f.caption, w);
        // Long captions break into lines rather than widen their column.
        static_cast<QLabel*>(grid->itemAtPosition(linha, n % perRow)->widget())->setWordWrap(true);
        ++n;
    }
}

// A name that was never built gives a null widget, every cast fails and the result is empty. A
// list with nothing selected gives "-1".
QString RecordForm::text(const QString& name) const {
    QWidget* w = widget(name);
    if (auto* c = qobject_cast<QComboBox*>(w)) return QString::number(c->currentIndex());
    if (auto* b = qobject_cast<QCheckBox*>(w)) return b->isChecked() ? "1" : "0";
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The text of a masked line includes the mask's separators, so an untouched field is not
        // an empty string until they are taken off.
        if (!e->inputMask().isEmpty() && limpardocumento(e->text()).trimmed().isEmpty()) return QString();
        return e->text();
    }
    return QString();
}

// Text that is not a number converts to 0: a list goes to its first position and a box is
// unticked.
void RecordForm::setText(const QString& name, const QString& text) {
    QWidget* w = widget(name);
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(text.toInt());
    else if (auto* b = qobject_cast<QCheckBox*>(w))
        b->setChecked(text.trimmed().toInt() != 0);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        setTextShowingStart(e, text);
}

void RecordForm::load(const Dataset& row) {
    loaded_ = loadedRecord(fields_, row);
    show(loaded_.shown);
}

void RecordForm::show(const RecordValues& values) {
    // A field whose name is not among the values keeps what it showed before.
    for (const RecordField& f : std::as_const(fields_))
        if (values.has(f.widgetName())) setText(f.widgetName(), values.raw(f.widgetName()));
}

void RecordForm::clear() {
    // Only the widgets are emptied; loaded_ stays as it was until load, keepLoaded or forget
    // replaces it.
    for (const RecordField& f : std::as_const(fields_))
        setText(f.widgetName(), f.kind == FieldKind::List ? QStringLiteral("0") : QString());
}

RecordValues RecordForm::values(const RecordFields& fields) const {
    RecordValues v;
    for (const RecordField& f : fields) {
        QString t = text(f.widgetName());
        // An amount left blank stays blank and does not turn into a zero.
        if (f.kind == FieldKind::Amount && !t.trimmed().isEmpty())
            // Text that is no amount stays as typed, for checkTyped to refuse.
            if (const auto m = Money::parseTyped(t.trimmed(), true))
                t = m->rounded(decimalsOf(f.format), Rounding::HalfUp).format(f.format);
        v.set(f.widgetName(), t);
    }
    return v;
}
