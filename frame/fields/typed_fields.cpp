/*
 * Turns the text of entry fields into amounts, whole numbers and dates, and back. The values live
 * only in the fields' text: setting one formats it, and reading parses the text afresh, so a read
 * reflects whatever is typed at that moment. Unreadable text gives nullopt or, from the plain
 * amount and whole-number reads, 0.
 */
#include "frame/fields/typed_fields.h"

#include "frame/routines/text_routines.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

std::optional<QDate> datadocampo(const QString& texto) {
    // The mask's slashes stay in an empty date field, so its text is "//" and must be cleaned
    // before the emptiness test.
    if (limpardocumento(texto).trimmed().isEmpty()) return QDate();
    const QDate d = QDate::fromString(texto.trimmed(), "dd/MM/yyyy");
    if (!d.isValid()) return std::nullopt;
    return d;
}

namespace {
void aceitar(QLineEdit* campo, const char* tipo, const char* caracteres) {
    // Fields with a key filter of their own are given its kind; any other edit gets a validator,
    // which it owns.
    if (auto* c = qobject_cast<TextEntryField*>(campo)) {
        c->setTipo(QString::fromLatin1(tipo));
        return;
    }
    campo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromLatin1("[%1]*").arg(QString::fromLatin1(caracteres))), campo));
}
} // namespace

void aceitarvalor(QLineEdit* campo) {
    aceitar(campo, "V", "0-9.,\\- ");
}

void aceitarinteiro(QLineEdit* campo) {
    aceitar(campo, "1", "0-9 ");
}

CampoValor::CampoValor(QWidget* parent, const QString& formato) : TCampos(parent), formato_(formato) {
    setTipo("V");
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValor(Money());
}

void CampoValor::setValor(Money valor) {
    setText(valor.format(formato_));
}

Money CampoValor::valor() const {
    return valorDigitado().value_or(Money());
}

std::optional<Money> CampoValor::valorDigitado() const {
    const QString t = text().trimmed();
    if (t.isEmpty()) return Money();
    const std::optional<Money> v = Money::parseTyped(t, true);
    if (!v) return std::nullopt;
    return v->rounded(2, Rounding::HalfUp);
}

CampoInteiro::CampoInteiro(QWidget* parent, const QString& formato) : TCampos(parent), formato_(formato) {
    setTipo("1");
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValor(0);
}

void CampoInteiro::setValor(int valor) {
    setText(Money::fromInt(valor).format(formato_));
}

int CampoInteiro::valor() const {
    // toInt gives 0 for an empty text and for one that is no int, such as "12 3" or a number too
    // large.
    return text().trimmed().toInt();
}

CampoData::CampoData(QWidget* parent) : TQzComboEdit(parent) {
    setInputMask("99/99/9999");
    connect(this, &TQzComboEdit::buttonClicked, this, &CampoData::escolherdata);
}

void CampoData::setData(const QDate& data) {
    setText(data.isValid() ? data.toString("dd/MM/yyyy") : QString());
}

std::optional<QDate> CampoData::data() const {
    return datadocampo(text());
}

void CampoData::escolherdata() {
    QDialog d(this);
    d.setWindowTitle(titulo_);
    auto* l = new QVBoxLayout(&d);
    auto* calendario = new QCalendarWidget(&d);
    const std::optional<QDate> atual = data();
    // With an empty or unreadable date the calendar stays on its own default, today.
    if (atual && atual->isValid()) calendario->setSelectedDate(*atual);
    l->addWidget(calendario);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    l->addWidget(botoes);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // A double click or Enter on a day accepts at once, as OK does.
    QObject::connect(calendario, &QCalendarWidget::activated, &d, &QDialog::accept);
    if (d.exec() == QDialog::Accepted) setData(calendario->selectedDate());
}
