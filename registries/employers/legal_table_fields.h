#pragma once
#include "frame/data/money.h"
#include "frame/fields/entry_fields.h"

#include <QDate>

#include <functional>

#include <optional>

class QDialog;
class QGridLayout;
class QKeyEvent;
struct IndicesMensais;
class QWidget;

// An amount field of the legal-table forms: shown with the format ",0.00" and read back as Money with
// at most two decimals (the decimals it shows), rounded half up. Text that is no number reads as 0.
class CampoValor : public TCampos {
    Q_OBJECT
public:
    explicit CampoValor(QWidget* parent = nullptr, const QString& formato = ",0.00");
    void setValor(Money valor);
    Money valor() const;

private:
    QString formato_;
};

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
};

// The form colour of the legal-table forms.
void aplicarcordoformulario(QWidget* formulario);

// Puts c and its label above it at (linha, coluna) of the layout.
void colocarcomrotulo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& rotulo, QWidget* c);

// A field named nome with its label above it, at (linha, coluna) of the layout.
template <class C>
C* campo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& nome, const QString& rotulo,
         C* c) {
    c->setObjectName(nome);
    colocarcomrotulo(pai, l, linha, coluna, rotulo, c);
    return c;
}

// A value field named nome with its label above it, at (linha, coluna) of the layout.
CampoValor* campo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& nome,
                  const QString& rotulo);

// The month's income-tax complements in a row: "Mínimo de Retenção", "Desconto Dependente" and
// "Desconto Adicional", and their values from the month's indices.
void camposcomplementoirf(QWidget* pai, QGridLayout* l, CampoValor*& minimoirf, CampoValor*& dependenteirf,
                          CampoValor*& adicional);
void mostrarcomplementoirf(const IndicesMensais& i, CampoValor* minimoirf, CampoValor* dependenteirf,
                           CampoValor* adicional);

// The month's INSS complements (family-allowance ceilings and quotas, minimum INSS guide), in one row or
// two by two, and their values from the month's indices.
void camposcomplementoinss(QWidget* pai, QGridLayout* l, bool emlinha, CampoValor*& teto, CampoValor*& quota,
                           CampoValor*& teto2, CampoValor*& quota2, CampoValor*& minimo);
void mostrarcomplementoinss(const IndicesMensais& i, CampoValor* teto, CampoValor* quota, CampoValor* teto2,
                            CampoValor* quota2, CampoValor* minimo);

// The keys of a window that saves with F4: Esc closes it, F4 saves, then the keys of every form. True
// when the key was taken.
bool teclasdegravacao(QDialog* janela, QKeyEvent* evento, const std::function<void()>& gravar);
