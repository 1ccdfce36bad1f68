#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class QEvent;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The input fields every form uses: flat, upper case, navy on the tooltip background, yellow while
// they have the focus. The rules they apply (key filters, allowed values, registration numbers, the
// help note's place) live in field_rules.h.

// What the four edit fields share: the look, the colour on entry and exit, the key filter (also applied
// to pasted text), the help note under the field and the refusal to be left with a value not allowed.
class EntryLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryLineEdit(QWidget* parent = nullptr);
    ~EntryLineEdit() override;

    // A file name keeps what is typed: the file system tells capitals apart.
    void setKeepsCase(bool keeps) { keepsCase_ = keeps; }
    bool keepsCase() const { return keepsCase_; }

protected:
    // The character the field takes for a typed one; a null QChar drops it.
    virtual QChar filterKey(QChar key) const { return key; }
    // The message that keeps the focus in the field, or an empty text when it may be left.
    virtual QString exitRefusal() { return {}; }
    // Lines of the help note shown under the field while it has the focus.
    virtual QStringList helpLines() const { return {}; }

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void filterEditedText(const QString& text);
    void showHelpNote();
    void removeHelpNote();

    QString current_;
    QString previous_;
    QPointer<QPlainTextEdit> note_;
    bool keepsCase_ = false;
};

// What the plain field and the captioned field share: the help note's lines, the key filter's kind and
// the values the field may be left with.
class TextEntryField : public EntryLineEdit {
    Q_OBJECT
    Q_PROPERTY(QStringList TextoHelp READ textoHelp WRITE setTextoHelp)
    Q_PROPERTY(QString Tipo READ tipo WRITE setTipo)
    Q_PROPERTY(QStringList Validacao READ validacao WRITE setValidacao)
public:
    using EntryLineEdit::EntryLineEdit;

    QStringList textoHelp() const { return textoHelp_; }
    void setTextoHelp(const QStringList& lines) { textoHelp_ = lines; }
    // Key filter: "1" digits, "A" letters, "A1" both, "V" an amount; anything else filters nothing.
    QString tipo() const { return tipo_; }
    void setTipo(const QString& tipo) { tipo_ = tipo; }
    // Allowed values; when not empty, the field cannot be left with any other text.
    QStringList validacao() const { return validacao_; }
    void setValidacao(const QStringList& values) { validacao_ = values; }

protected:
    QString exitRefusal() override;
    QStringList helpLines() const override { return textoHelp_; }

private:
    QStringList textoHelp_;
    QString tipo_;
    QStringList validacao_;
};

// The plain text field.
class TCampos : public TextEntryField {
    Q_OBJECT
    Q_PROPERTY(bool HelpAjudar READ helpAjudar WRITE setHelpAjudar)
public:
    explicit TCampos(QWidget* parent = nullptr);

    bool helpAjudar() const { return helpAjudar_; }
    void setHelpAjudar(bool on) { helpAjudar_ = on; }

protected:
    QChar filterKey(QChar key) const override;

private:
    bool helpAjudar_ = true;
};

// The text field with a caption label above it.
class TLabel1 : public TextEntryField {
    Q_OBJECT
public:
    explicit TLabel1(QWidget* parent = nullptr);
    ~TLabel1() override;

    // The caption, kept on the field's parent just above the field.
    QLabel* editLabel() const { return label_; }
    static constexpr int labelSpacing = 2;

protected:
    QChar filterKey(QChar key) const override;
    bool event(QEvent* event) override;

private:
    void placeLabel();

    QPointer<QLabel> label_;
};

// The registration-number field: checks the CNPJ, CPF or PIS on exit.
class TCgcCpf : public EntryLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Tipo READ tipo WRITE setTipo)
public:
    explicit TCgcCpf(QWidget* parent = nullptr);

    // "CGC", "CPF", "CGC,CPF" or "CPF,CGC" (told apart by length), "PIS", "CEI"; any case.
    QString tipo() const { return tipo_; }
    void setTipo(const QString& tipo) { tipo_ = tipo; }

protected:
    QChar filterKey(QChar key) const override;
    QString exitRefusal() override;

private:
    QString tipo_;
};

// An edit with a picker button ("...") that F2 also presses. The form connects buttonClicked() to the
// picker it opens (the registry search, a date, a file).
class TQzComboEdit : public EntryLineEdit {
    Q_OBJECT
public:
    explicit TQzComboEdit(QWidget* parent = nullptr);

    QToolButton* button() const { return button_; }

signals:
    void buttonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* button_;
};

// The drop-down list matching the fields.
class TQzComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TQzComboBox(QWidget* parent = nullptr);

    static constexpr int itemHeight = 13;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A value put in a field by the program: a field the user is not typing in shows the start of its
// text, as a longer text than the field would otherwise scroll to its end.
void setTextShowingStart(QLineEdit* edit, const QString& text);

// A focus-out that leaves the field for another one of the window: not a message box or a pop-up opening
// over it. A form that checks a field as it is left checks it only then.
bool saidadocampo(const QEvent* evento);
