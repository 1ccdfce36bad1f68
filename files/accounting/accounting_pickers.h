#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QStringList>

class DataGrid;
class QLineEdit;

// The pickers of the integrated accounting plan (one design): a search field over a grid; F3, F4 and F5 (or
// a title click) choose the column searched and sorted; Enter or a double click on the grid chooses the row.
struct BuscaDoSeletor {
    QString caption;
    QString base;                 // the statement without its order
    QString ordem;                // the base order (" order by pcocta")
    QList<GridColumn> colunas;
    QStringList filtros;          // per key: " and upper (pcocod) like :cta order by pcocod"
    QList<bool> contendo;         // per key: "%" in front of the pattern too
    bool destacachave = true;     // the searched column's title in red
};
// Tfpesqpco (unit upesqpco), Tfpesqhis (upesqhis) and Tfpesqvpc (upesqvpc).
BuscaDoSeletor buscadecontas();
BuscaDoSeletor buscadehistoricos();
BuscaDoSeletor buscadecentrosvinculados();

class Tfpesqcontabil : public ModalForm {
    Q_OBJECT
public:
    // `parametros` bind the base statement (emp, niv, pco); `chave` the first search key.
    Tfpesqcontabil(const BuscaDoSeletor& busca, const QVariantMap& parametros, int chave, QWidget* parent = nullptr);
    Dataset dados;
    QLineEdit* pesquisa = nullptr;
    DataGrid* grade = nullptr;
    int chave = 0;
    void pesquisar();
    // Chooses the searched column: its title red, the grid sorted by it, the search field cleared.
    void ordenar(int novachave);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void destacarchave();
    BuscaDoSeletor busca_;
    QVariantMap parametros_;
};
