#pragma once
#include <QVariant>

class Dataset;
class QTreeWidget;
class QTreeWidgetItem;

// The permission tree of the access-control form: one node per row of `usuariofol`, the row's
// sequence as the node's data (Qt::UserRole), checked when the permission is "S".
void montararvoremodulos(QTreeWidget* arvore, Dataset& linhas);
// The first node, from the top in tree order, whose data equals the value; nullptr when none.
QTreeWidgetItem* localizarno(QTreeWidget* arvore, const QVariant& valor);
