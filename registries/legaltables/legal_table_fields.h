#pragma once
#include "frame/fields/typed_fields.h"
#include "frame/forms/record_form.h"

#include <QDate>

#include <functional>

#include <optional>

class QDialog;
class QGridLayout;
class QKeyEvent;
struct IndicesMensais;
class QWidget;

// A field named nome with its label above it, at (linha, coluna) of the layout.
template <class C>
C* campo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& nome, const QString& rotulo,
         C* c) {
    Q_UNUSED(pai);
    c->setObjectName(nome);
    colocarcomlegenda(l, linha, coluna, rotulo, c);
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
