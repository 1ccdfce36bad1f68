#pragma once
#include "frame/data/money.h"
#include "frame/fields/entry_fields.h"

#include <QDate>

#include <optional>

// Date of a date field's text: an invalid date for an empty text (nothing left once punctuation and
// blanks are removed); nullopt when the text is not a date.
std::optional<QDate> datadocampo(const QString& texto);

// An amount field: takes only the keys of an amount, is shown with the format ",0.00" and read back
// as Money in Brazilian Portuguese ("1.500" is 1500,00) with at most two decimals (the decimals it
// shows), rounded half up. Text that is no amount reads as 0: a form that writes it refuses such text
// first (ModalForm::conferirvalores), so "1.5" never goes out as 0.
class CampoValor : public TCampos {
    Q_OBJECT
public:
    explicit CampoValor(QWidget* parent = nullptr, const QString& formato = ",0.00");
    void setValor(Money valor);
    Money valor() const;
    // The amount typed, 0 for an empty field; nullopt when the text is no amount ("1.5", "1,2,3").
    std::optional<Money> valorDigitado() const;

private:
    QString formato_;
};

// Makes a plain edit take only the keys of an amount (digits, "." ",", "-") or of a whole number
// (digits): what cannot be held is refused as it is typed or pasted, not at the save.
void aceitarvalor(QLineEdit* campo);
void aceitarinteiro(QLineEdit* campo);

// A whole-number field ("00").
class CampoInteiro : public TCampos {
    Q_OBJECT
public:
    explicit CampoInteiro(QWidget* parent = nullptr, const QString& formato = "00");
    void setValor(int valor);
    int valor() const;

private:
    QString formato_;
};

// A date field (four-digit year) whose button, or F2, opens the calendar "Selecione a Data".
class CampoData : public TQzComboEdit {
    Q_OBJECT
public:
    explicit CampoData(QWidget* parent = nullptr);
    void setData(const QDate& data); // an invalid date empties it
    // Invalid when empty; nullopt when filled but no date.
    std::optional<QDate> data() const;
    void escolherdata();
    // The calendar's title, "Selecione a Data" unless the form names what the date is.
    void setTituloCalendario(const QString& titulo) { titulo_ = titulo; }
    QString tituloCalendario() const { return titulo_; }

private:
    QString titulo_ = QStringLiteral("Selecione a Data");
};
