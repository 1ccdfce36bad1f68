#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DataGrid;
class Dataset;
struct GridColumn;
class QAction;
class QDialog;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;
class QMenu;
class QVBoxLayout;
class QWidget;
class TCampos;
class TQzComboBox;

// A command of a grid's pop-up menu: shown in the menu, and its key works while the grid (or the widget
// given) has the focus.
QAction* comandodagrade(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                        const QKeySequence& atalho = {});

// The same command with its key working anywhere in the form's window (the report forms' grids).
QAction* comandodajanela(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                         const QKeySequence& atalho = {});

// The pop-up menu of a grid, opened by the right button.
QMenu* menudagrade(QWidget* grade);

// Enter or Return on the grid of a list opens the selected row (abrir); true when the key was taken. For
// the list's event filter.
bool enternagrade(QObject* objeto, QEvent* evento, QWidget* grade, const std::function<void()>& abrir);

// The registry search of cities: the chosen one's code, name and state go to the fields given; false
// when none was chosen.
bool escolhermunicipio(QLineEdit* codigo, QLineEdit* nome, QLineEdit* uf);

// F4 runs `gravar` from anywhere in the form's window: also from a value list, which would take the key to
// open its drop-down before the form saw it.
QAction* teclagravar(QWidget* formulario, const std::function<void()>& gravar);

// An entry field of a registry form: its object name (the column), length and key filter (`Tipo`).
TCampos* novocampo(QWidget* pai, const QString& nome, int tamanho, const QString& tipo = {});
// A value list of a registry form, on its first item.
TQzComboBox* novalista(QWidget* pai, const QString& nome, const QStringList& itens);
// A grid of a form over `dados` with its object name and columns; the form filters its events (the focus
// entering a list opens it).
DataGrid* novagrade(QWidget* formulario, const QString& nome, Dataset* dados,
                    const QList<GridColumn>& colunas);
// The grids of a form side by side in a row of `corpo` that takes the height left, the last grid taking the
// width left.
void colocarladoalado(QVBoxLayout* corpo, const QList<QWidget*>& grades);
