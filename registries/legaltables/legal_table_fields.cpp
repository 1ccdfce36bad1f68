/*
 * Builds and fills the complement fields that the band windows and their complement windows share.
 * The building functions create the widgets and return them through reference parameters; the
 * showing functions then copy the month's indices into them. Building must therefore come first,
 * because the showing functions use the pointers without testing them.
 */
#include "registries/legaltables/legal_table_fields.h"

#include "registries/legaltables/monthly_indices.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

// Creates the editor as a child of `pai`, which makes Qt delete it with its parent, and leaves the
// placing to the overload that takes a ready widget.
CampoValor* campo(QWidget* pai, QGridLayout* l, int linha, int coluna, const QString& nome,
                  const QString& rotulo) {
    return campo(pai, l, linha, coluna, nome, rotulo, new CampoValor(pai));
}

void camposcomplementoirf(QWidget* pai, QGridLayout* l, CampoValor*& minimoirf, CampoValor*& dependenteirf,
                          CampoValor*& adicional) {
    // The object names are used beyond layout: a refusal in the complement window refers to a
    // field by this name.
    minimoirf = campo(pai, l, 0, 0, "minimoirf", "Mínimo de Retenção");
    dependenteirf = campo(pai, l, 0, 1, "dependenteirf", "Desconto Dependente");
    adicional = campo(pai, l, 0, 2, "adicional", "Desconto Adicional");
}

void mostrarcomplementoirf(const IndicesMensais& i, CampoValor* minimoirf, CampoValor* dependenteirf,
                           CampoValor* adicional) {
    minimoirf->setValor(i.indmir);
    dependenteirf->setValor(i.indirf);
    adicional->setValor(i.indvad);
}

void camposcomplementoinss(QWidget* pai, QGridLayout* l, bool emlinha, CampoValor*& teto, CampoValor*& quota,
                           CampoValor*& teto2, CampoValor*& quota2, CampoValor*& minimo) {
    // In two columns, the order number gives the cell, with every other row left free: orders 0
    // and 1 go to row 0, 2 and 3 to row 2, and 4 to row 4, column 0. For order 3, 2 * (3 / 2) is 2
    // and 3 % 2 is 1. In a single row the order is simply the column.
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

// The parameters have the same order as in camposcomplementoinss. Being of one type, swapped
// arguments would compile and show a quota as a ceiling.
void mostrarcomplementoinss(const IndicesMensais& i, CampoValor* teto, CampoValor* quota, CampoValor* teto2,
                            CampoValor* quota2, CampoValor* minimo) {
    teto->setValor(i.indsf1);
    quota->setValor(i.indqt1);
    teto2->setValor(i.indsf2);
    quota2->setValor(i.indqt2);
    minimo->setValor(i.indmin);
}
