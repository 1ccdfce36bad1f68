/*
 * Rebuilds a checkable tree from flat rows, linking each row to its parent through the sequence
 * number kept in the node. It is done in one pass, with localizarno searching only what is built
 * so far, so a parent's row has to come before those of its children.
 */
#include "frame/users/permission_tree.h"

#include "frame/data/dataset.h"

#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
bool ignorado(const QString& descricao) {
    static const QStringList fora = {"MANUAL", "calculadora", "blocodenotas", "manualdeuso", "manual"};
    return descricao.isEmpty() || fora.contains(descricao);
}
} // namespace

QTreeWidgetItem* localizarno(QTreeWidget* arvore, const QVariant& valor) {
    for (QTreeWidgetItemIterator it(arvore); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toLongLong() == valor.toLongLong()) return *it;
    return nullptr;
}

void montararvoremodulos(QTreeWidget* arvore, Dataset& linhas) {
    arvore->setUpdatesEnabled(false);
    // Filling the nodes would otherwise reach the slots that react to a changed check mark. The
    // earlier state is put back at the end, in case the caller had already blocked the signals.
    const bool bloqueado = arvore->blockSignals(true);
    arvore->clear();
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const QString descricao = linhas.field("USU_DESCRICAO").asString().trimmed();
        if (ignorado(descricao)) continue;
        const qlonglong pai = linhas.field("USU_PARENT").asInteger();
        // A parent that was skipped or has not come yet is not found, and the row then goes to the
        // top level.
        QTreeWidgetItem* noPai = pai == -1 ? nullptr : localizarno(arvore, pai);
        auto* no = noPai ? new QTreeWidgetItem(noPai) : new QTreeWidgetItem(arvore);
        no->setText(0, descricao);
        no->setData(0, Qt::UserRole, linhas.field("USU_SEQUENCIA").asInteger());
        // Without auto-tristate, each node's check mark stands for its own row and does not follow
        // its children.
        no->setFlags((no->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable & ~Qt::ItemIsAutoTristate);
        const bool permitido = linhas.field("USU_PERMISSAO").asString().trimmed() == "S";
        no->setCheckState(0, permitido ? Qt::Checked : Qt::Unchecked);
    }
    arvore->collapseAll();
    arvore->blockSignals(bloqueado);
    arvore->setUpdatesEnabled(true);
}
