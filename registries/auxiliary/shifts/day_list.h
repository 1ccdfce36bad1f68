#pragma once
#include <QColor>
#include <QStyledItemDelegate>

class DataGrid;

// The font colour of a day of the monthly journey by its condition (tmesit): rest and simple rest red,
// compensation grey, holiday blue; normal and interval days keep the list's colour (an invalid colour).
QColor cordacondicao(int condicao);

// Draws every cell of a day list in the colour of its row's condition, read from the column tmesit of
// the list's dataset.
class CondicaoDoDia : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

// A list of the days of a shift: its columns (day, weekday, the four times, the condition) and the
// condition's colours.
void listadedias(DataGrid* grade);
