/*
 * Gives a day list its columns and paints each row's text by the condition stored in tmesit:
 * listadedias installs the delegate, which asks cordacondicao for the colour whenever a cell is
 * drawn.
 */
#include "registries/auxiliary/shifts/day_list.h"

#include "frame/data/data_grid.h"

QColor cordacondicao(int condicao) {
    switch (condicao) {
    case 1:
    case 5:
        return QColor(0xFF, 0x00, 0x00);
    case 2:
        return QColor(0x80, 0x80, 0x80);
    case 3:
        return QColor(0x00, 0x00, 0xFF);
    default:
        return {};
    }
}

void CondicaoDoDia::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    const auto* modelo = qobject_cast<const DatasetModel*>(indice.model());
    const Dataset* dias = modelo ? modelo->dataset() : nullptr;
    if (!dias || !dias->isOpen()) return;
    const int coluna = dias->columnIndex("tmesit");
    // A list without tmesit, or a row past the dataset's records, keeps the default colour.
    if (coluna < 0 || indice.row() >= dias->recordCount()) return;
    const QColor cor = cordacondicao(dias->value(indice.row(), coluna).toInt());
    if (cor.isValid()) opcao->palette.setColor(QPalette::Text, cor);
}

void listadedias(DataGrid* grade) {
    grade->setColumns({{"TMEDIA", "Dia", 90},
                       {"TMEEXT", "", 40},
                       {"TMEMAN", "Ent", 50},
                       {"TMEALM", "Sda", 50},
                       {"TMETDE", "Ent", 50},
                       {"TMESDA", "Sda", 50},
                       {"TMESEX", "Condição", 120}});
    // The view does not own its delegate; having the grid as parent frees the two together.
    grade->setItemDelegate(new CondicaoDoDia(grade));
}
