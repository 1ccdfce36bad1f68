/*
 * Provides the input fields and layout helpers shared by the legal table forms. The value fields
 * keep their content as formatted text: setters format into it and getters parse it again, so the
 * text is the sole state. The complement helpers work in pairs, one creating the fields and
 * storing their pointers in the caller, the other filling them from an IndicesMensais, so creation
 * must come first.
 */
#include "registries/employers/legal_table_fields.h"

#include "frame/core/colors.h"
#include "frame/routines/keyboard_navigation.h"
#include "registries/employers/monthly_indices.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

CampoValor::CampoValor(QWidget* parent, const QString& formato) : TCampos(parent), formato_(formato) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValor(Money());
}

void CampoValor::setValor(Money valor) {
    setText(valor.format(formato_));
}

// Text that cannot be parsed gives Money(), so a caller cannot tell it from an untouched field.
// Other values are rounded half up to two decimals: 10.005 becomes 10.01.
Money CampoValor::valor() const {
    const std::optional<Money> v = Money::parse(text().trimmed(), true);
    return v ? v->rounded(2, Rounding::HalfUp) : Money();
}

CampoInteiro::CampoInteiro(QWidget* parent, const QString& formato) : TCampos(parent), formato_(formato) {
    setTipo("1");
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValor(0);
}

void CampoInteiro::setValor(int valor) {
    setText(Money::fromInt(valor).format(formato_));
}

// Empty, non-numeric or out-of-range text gives 0. toInt also rejects group separators, so
// formato_ must not insert them or a number set by setValor would read back as 0.
int CampoInteiro::valor() const {
    return text().trimmed().toInt();
}

CampoData::CampoData(QWidget* parent) : TQzComboEdit(parent) {
    setInputMask("99/99/9999");
    connect(this, &TQzComboEdit::buttonClicked, this, &CampoData::escolherdata);
}

// The text must follow the input mask: 5 March 2024 is written as 05/03/2024. An invalid date
// clears the field.
void CampoData::setData(const QDate& data) {
    setText(data.isValid() ? data.toString("dd/MM/yyyy") : QString());
}

std::optional<QDate> CampoData::data() const {
    return datadotexto(text());
}

void CampoData::escolherdata() {
    QDialog d(this);
    d.setWindowTitle("Selecione a Data");
    auto* l = new QVBoxLayout(&d);
    auto* calendario = new QCalendarWidget(&d);
    const std::optional<QDate> atual = data();
    // Without a valid date in the field, the calendar stays on its default selection, the current
    // day.
    if (atual && atual->isValid()) calendario->setSelectedDate(*atual);
    l->addWidget(calendario);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    l->addWidget(botoes);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Activating a day, by double click or Enter, accepts the dialog just like OK. Cancelling
    // leaves the field unchanged.
    QObject::connect(calendario, &QCalendarWidget::activated, &d, &QDialog::accept);
    if (d.exec() == QDialog::Accepted) setData(calendario->selectedDate());
}

void aplicarcordoformulario(QWidget* formulario) {
    QPalette p = formulario->palette();
    p.setColor(QPalette::Window, colorFromBgr(corFormulario));
    formulario->setPalette(p);
    // A child widget paints its Window colour only with this on; the palette alone would have no
    // effect there.
    formulario->setAutoFillBackground(true);
}

CampoValor* campo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& nome,
                  const QString& rotulo) {
    return campo(pai, l, linha, coluna, nome, rotulo, new CampoValor(pai));
}

// Uses rows linha and linha + 1, so the next field in the same column must start at linha + 2.
void colocarcomrotulo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& rotulo,
                      QWidget* c) {
    l->addWidget(new QLabel(rotulo, pai), linha, coluna);
    l->addWidget(c, linha + 1, coluna);
}

// The pointers are passed by reference so that the caller's members receive the new fields, which
// pai owns.
void camposcomplementoirf(QWidget* pai, QGridLayout* l, CampoValor*& minimoirf, CampoValor*& dependenteirf,
                          CampoValor*& adicional) {
    minimoirf = campo(pai, l, 0, 0, "minimoirf", "Mínimo de Retenção");
    dependenteirf = campo(pai, l, 0, 1, "dependenteirf", "Desconto Dependente");
    adicional = campo(pai, l, 0, 2, "adicional", "Desconto Adicional");
}

// The three fields must already exist, since the pointers are used without a null test.
void mostrarcomplementoirf(const IndicesMensais& i, CampoValor* minimoirf, CampoValor* dependenteirf,
                           CampoValor* adicional) {
    minimoirf->setValor(i.indmir);
    dependenteirf->setValor(i.indirf);
    adicional->setValor(i.indvad);
}

void camposcomplementoinss(QWidget* pai, QGridLayout* l, bool emlinha, CampoValor*& teto, CampoValor*& quota,
                           CampoValor*& teto2, CampoValor*& quota2, CampoValor*& minimo) {
    // In line, ordem is the column on row 0. Otherwise the fields fill two columns, and the row is
    // doubled because each takes a label row and an input row: ordem 3 goes to row 2, column 1,
    // and ordem 4 to row 4, column 0.
    auto novo = [&](int ordem, const QString& nome, const QString& rotulo) {
        return emlinha ? campo(pai, l, 0, ordem, nome, rotulo)
                       : campo(pai, l, 2 * (ordem / 2), ordem % 2, nome, rotulo);
    };
    teto = novo(0, "tetosalariofamilia", "Valor  Této (1)\nSalário Família");
    quota = novo(1, "quotasalariofamilia", "Valor Quota (1)\nSalário Família");
    teto2 = novo(2, "teto2salariofamilia", "Valor  Této (2)\nSalário Família");
    quota2 = novo(3, "quota2salariofamilia", "Valor Quota (2)\nSalário Família");
    minimo = novo(4, "minimoinss", "Valor Mínimo \nGuia  de  Inss");
}

void mostrarcomplementoinss(const IndicesMensais& i, CampoValor* teto, CampoValor* quota, CampoValor* teto2,
                            CampoValor* quota2, CampoValor* minimo) {
    teto->setValor(i.indsf1);
    quota->setValor(i.indqt1);
    teto2->setValor(i.indsf2);
    quota2->setValor(i.indqt2);
    minimo->setValor(i.indmin);
}

// True means the key was consumed and the caller should stop there; on false it should pass the
// event to its base class. F4 counts as consumed whatever gravar does, and keys other than Escape
// and F4 are left to tratarteclas.
bool teclasdegravacao(QDialog* janela, QKeyEvent* evento, const std::function<void()>& gravar) {
    if (evento->key() == Qt::Key_Escape) {
        janela->close();
        return true;
    }
    if (evento->key() == Qt::Key_F4) {
        gravar();
        return true;
    }
    return tratarteclas(janela, evento);
}
