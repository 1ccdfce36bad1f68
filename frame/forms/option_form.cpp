/*
 * Turns a table of options into widgets and moves their texts between the bar, the option file and
 * OptionValues. The build methods go through create, which records each option in fields_ and
 * widgets_ and ties its change signal to optionChanged; that runs the rules and then emits
 * changed. Texts come in through setValue, whether from defaults, the file or a rule, and go out
 * through values and fileText. load and applyRules share applying_, which keeps the signals of
 * their own writes from starting the rules again.
 */
#include "frame/forms/option_form.h"

#include "frame/core/current_values.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/record_form.h"
#include "frame/options/option_files.h"
#include "frame/routines/text_routines.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>

namespace {
const QString formatodata = QStringLiteral("dd/MM/yyyy");

// A yes/no option is a two-way list: its value is a position too, and applyRules puts whenOff on
// it.
bool ehlista(const OptionField& f) {
    return f.kind == OptionKind::List || f.kind == OptionKind::YesNo;
}

// The record-form kit's field that builds an option's widget (all kinds but the month and the date).
RecordField campodaopcao(const OptionField& f) {
    switch (f.kind) {
    case OptionKind::List:
    case OptionKind::YesNo:
        return listField(f.key, f.caption, f.items);
    case OptionKind::Integer:
        return integerField(f.key, f.caption, f.width);
    case OptionKind::Amount:
        return amountField(f.key, f.caption);
    case OptionKind::Lookup:
        return lookupField(f.key, f.caption, f.width);
    // create handles months and dates before coming here, so of these three kinds just the text
    // reaches the final return.
    case OptionKind::Text:
    case OptionKind::Month:
    case OptionKind::Date:
        break;
    }
    return textField(f.key, f.caption, f.width);
}

// Each option takes two grid columns: column 1 puts its caption in grid column 2 and its field in
// 3.
void colocaraolado(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field) {
    auto* legenda = new QLabel(caption, grid->parentWidget());
    legenda->setBuddy(field);
    grid->addWidget(legenda, row, column * 2);
    grid->addWidget(field, row, column * 2 + 1);
}

// A number shown as its field writes it ("00", "0,00"); false (nothing done) when the text is no number.
bool mostrarnumero(QWidget* w, const QString& texto) {
    const QString t = texto.trimmed();
    // An empty text is not shown as 0: setValue goes on to its later branches with it.
    if (t.isEmpty()) return false;
    if (auto* n = qobject_cast<CampoInteiro*>(w)) {
        bool ok = false;
        const int v = t.toInt(&ok);
        if (ok) n->setValor(v);
        return ok;
    }
    if (auto* m = qobject_cast<CampoValor*>(w)) {
        const std::optional<Money> v = Money::parseTyped(t);
        if (v) m->setValor(*v);
        return v.has_value();
    }
    return false;
}

// An empty QGridLayout already reports one row, so the count of items decides whether row 0 is
// free.
int primeiralinhalivre(const QGridLayout* grid) {
    return grid->count() == 0 ? 0 : grid->rowCount();
}

// The second format takes days and months of one digit: "5/3/2024" fails dd/MM/yyyy but reads as 5
// March. The result is invalid when both fail.
QDate datadoarquivo(const QString& texto) {
    QDate d = QDate::fromString(texto.trimmed(), formatodata);
    if (!d.isValid()) d = QDate::fromString(texto.trimmed(), "d/M/yyyy");
    return d;
}
} // namespace

CampoMes::CampoMes(QWidget* parent) : TCampos(parent) {
    setInputMask("99/9999");
    connect(this, &QLineEdit::textChanged, this, [this] {
        const QDate d = date();
        // A half-typed month is no date yet, so nothing is emitted until the text parses.
        if (d.isValid()) emit dateChanged(d);
    });
}

void CampoMes::setDate(const QDate& date) {
    if (!date.isValid()) return;
    // The day is kept before setText, whose textChanged handler calls date() and would otherwise
    // combine the new month with the old day.
    dia_ = date.day();
    setText(date.toString("MM/yyyy"));
}

QDate CampoMes::date() const {
    const QDate mes = mesdotexto(text());
    if (!mes.isValid()) return {};
    // The day is cut to the month's length: day 31 with 02/2023 gives 28/02/2023. dia_ itself
    // stays 31, so typing 03/2023 next gives 31/03/2023.
    return QDate(mes.year(), mes.month(), std::min(dia_, mes.daysInMonth()));
}

CampoDataCompleta::CampoDataCompleta(QWidget* parent) : CampoData(parent) {}

OptionForm::OptionForm(QWidget* form) : QObject(form), form_(form) {}

QWidget* OptionForm::create(const OptionField& f) {
    QWidget* w = nullptr;
    if (f.kind == OptionKind::Month) {
        auto* mes = new CampoMes(form_);
        // The key is copied into the handler because f refers to the caller's table, which may be
        // gone when the signal comes.
        connect(mes, &QLineEdit::textChanged, this, [this, k = f.key] { optionChanged(k); });
        w = mes;
    } else if (f.kind == OptionKind::Date) {
        auto* data = new CampoDataCompleta(form_);
        connect(data, &QLineEdit::textChanged, this, [this, k = f.key] { optionChanged(k); });
        w = data;
    } else {
        RecordForm construtor;
        w = construtor.create(campodaopcao(f), form_);
        if (auto* c = qobject_cast<QComboBox*>(w))
            connect(c, &QComboBox::currentIndexChanged, this, [this, k = f.key] { optionChanged(k); });
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            connect(e, &QLineEdit::textChanged, this, [this, k = f.key] { optionChanged(k); });
    }
    w->setObjectName(f.key);
    fields_.append(f);
    // Stored in lower case because widget() looks it up that way. Keys must differ by more than
    // case: a repeated one would replace the earlier widget here while fields_ kept both entries.
    widgets_.insert(f.key.toLower(), w);
    return w;
}

void OptionForm::showDefaults(const OptionFields& fields) {
    for (const OptionField& f : fields)
        setValue(f.key, initialOf(f));
    // A value equal to what the widget already shows fires no signal, so this call makes sure the
    // rules run at least once.
    applyRules();
}

void OptionForm::build(QGridLayout* grid, const OptionFields& fields, int perRow) {
    // Read before the loop, since rowCount grows as the options are added.
    const int inicio = primeiralinhalivre(grid);
    int n = 0;
    for (const OptionField& f : fields) {
        // Caption and field take a grid row each, hence the factor 2. With perRow 6, the option
        // with n = 7 goes to row inicio + 2, column 1. perRow must be at least 1.
        colocarcomlegenda(grid, inicio + (n / perRow) * 2, n % perRow, f.caption, create(f));
        ++n;
    }
    showDefaults(fields);
}

void OptionForm::buildBeside(QGridLayout* grid, const OptionFields& fields, int perRow) {
    const int inicio = primeiralinhalivre(grid);
    int n = 0;
    for (const OptionField& f : fields) {
        colocaraolado(grid, inicio + n / perRow, n % perRow, f.caption, create(f));
        ++n;
    }
    showDefaults(fields);
}

void OptionForm::buildBeside(QFormLayout* rows, const OptionFields& fields) {
    for (const OptionField& f : fields)
        rows->addRow(f.caption, create(f));
    showDefaults(fields);
}

QString OptionForm::initialOf(const OptionField& f) const {
    // Written as a whole date, not as MM/yyyy, because setValue reads it back with datadoarquivo
    // and CampoMes keeps its day. It is worked out at each call, so reset follows the current
    // value.
    if (f.initial.isEmpty() && f.kind == OptionKind::Month) return atual().competenciaatual.toString(formatodata);
    return f.initial;
}

void OptionForm::setItems(const QString& key, const QStringList& items, int index) {
    auto* c = widget<QComboBox>(key);
    if (!c) return;
    {
        // Refilling passes through several indexes; blocked, none of them reaches optionChanged.
        // The block ends before applyRules, so a whenOff put on this very list is still announced.
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(items.isEmpty() ? -1 : index);
    }
    applyRules();
}

// The month and date widgets are line edits too, so they are tried before the general QLineEdit
// branch. An unreadable text leaves a month as it was but empties a date; on a list, a text that
// is no number chooses position 0. An unknown key does nothing.
void OptionForm::setValue(const QString& key, const QString& text) {
    QWidget* w = widget(key);
    if (auto* mes = qobject_cast<CampoMes*>(w))
        mes->setDate(datadoarquivo(text));
    else if (auto* data = qobject_cast<CampoDataCompleta*>(w))
        data->setDate(datadoarquivo(text));
    else if (mostrarnumero(w, text))
        return;
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(text.toInt());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        setTextShowingStart(e, text);
}

void OptionForm::filterEvents(QObject* filter) const {
    for (const OptionField& o : fields_)
        widget(o.key)->installEventFilter(filter);
}

void OptionForm::reset() {
    for (const OptionField& f : std::as_const(fields_))
        setValue(f.key, initialOf(f));
    applyRules();
}

Refusals OptionForm::check() const {
    OptionFields ligadas;
    for (const OptionField& f : fields_)
        if (widget(f.key)->isEnabled()) ligadas << f;
    return checkOptions(ligadas, values());
}

// A list gives its position. A masked edit returns its separators even with nothing typed ("/" for
// a month), so it counts as empty when only blanks remain after limpardocumento.
OptionValues OptionForm::values() const {
    OptionValues v;
    for (const OptionField& f : fields_) {
        QWidget* w = widget(f.key);
        if (auto* c = qobject_cast<QComboBox*>(w))
            v.set(f.key, QString::number(c->currentIndex()));
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            v.set(f.key, !e->inputMask().isEmpty() && limpardocumento(e->text()).trimmed().isEmpty()
                             ? QString()
                             : e->text());
    }
    return v;
}

QString OptionForm::fileText(const OptionField& f) const {
    if (auto* mes = widget<CampoMes>(f.key)) {
        const QDate d = mes->date();
        // Saved as a whole date so that the hidden day survives: 03/2024 with day 15 is written
        // 15/03/2024. A text that is no month is written as typed, and shows() turns it down on
        // loading.
        return d.isValid() ? d.toString(formatodata) : mes->text();
    }
    return values().text(f.key);
}

bool OptionForm::save(const QString& user, int mode, const QString& folder) const {
    QList<std::pair<QString, QString>> valores;
    // Options with kept false are handed over as well; load is what passes over them.
    for (const OptionField& f : fields_)
        valores.append({f.key, fileText(f)});
    return gravarvaloresopcoes(valores, form_->objectName(), user, mode, folder);
}

// Decides whether load may use a saved text. An empty date is a valid choice, while an empty month
// or whole number is not and gives way to the default.
bool OptionForm::shows(const OptionField& f, const QString& text) const {
    bool ok = false;
    switch (f.kind) {
    case OptionKind::Month:
        return datadoarquivo(text).isValid();
    case OptionKind::Date:
        return text.trimmed().isEmpty() || datadoarquivo(text).isValid();
    case OptionKind::List:
    case OptionKind::YesNo: {
        const int i = text.trimmed().toInt(&ok);
        const auto* c = widget<QComboBox>(f.key);
        // The position is tested against the items the list has now, so a list filled by setItems
        // must be filled before load, or its saved position is dropped for the default.
        return ok && c && i >= 0 && i < c->count();
    }
    case OptionKind::Integer:
        text.trimmed().toInt(&ok);
        return ok;
    case OptionKind::Amount:
        return Money::parse(text.trimmed()).has_value();
    case OptionKind::Text:
    case OptionKind::Lookup:
        break;
    }
    return true;
}

void OptionForm::load(const QString& user, const QString& folder) {
    const SecaoOpcoes s = lersecaoopcoes(user, form_->objectName(), folder);
    {
        // Holds the rules back until every option is loaded. Otherwise a rule judged on a
        // half-loaded bar could put whenOff over a list already read, and nothing would bring the
        // saved choice back. The block must end before applyRules, which returns at once while
        // applying_ is set.
        const QScopedValueRollback<bool> adiado(applying_, true);
        for (const OptionField& f : std::as_const(fields_)) {
            if (!f.kept) continue;
            const auto v = s.valor(f.key);
            setValue(f.key, v && shows(f, *v) ? *v : initialOf(f));
        }
    }
    applyRules();
}

void OptionForm::optionChanged(const QString& key) {
    // The rules run first so that listeners read a settled bar. During load or a rules pass this
    // call returns at once, but changed is still emitted.
    applyRules(key);
    emit changed(key);
}

void OptionForm::applyRules(const QString& changed) {
    if (applying_) return;
    const QScopedValueRollback<bool> aplicando(applying_, true);
    for (const OptionField& f : std::as_const(fields_)) {
        if (!f.appliesWhen || f.key.compare(changed, Qt::CaseInsensitive) == 0) continue;
        // The values are read anew for each option, so a rule sees the whenOff just given to
        // options earlier in the table. There is one pass only: an option that depends on another
        // belongs after it.
        const bool ligada = f.appliesWhen(values());
        QWidget* w = widget(f.key);
        w->setEnabled(ligada);
        // Only lists take whenOff; texts, numbers and dates keep what they hold while disabled.
        // Turning a list on again does not restore its former choice.
        if (!ligada && ehlista(f)) setValue(f.key, f.whenOff);
    }
}
