/*
 * Keeps one process-wide map from item name to the function that opens its module. Registration
 * stores the opener, wrapped when it is guarded, and opening looks the name up and runs what was
 * stored.
 */
#include "frame/app/module_registry.h"

#include "frame/app/module_access.h"

#include <QHash>

namespace {
QHash<QString, std::function<void()>>& registro() {
    static QHash<QString, std::function<void()>> r;
    return r;
}
} // namespace

void registrarModulo(const QString& item, std::function<void()> abrir, Guarda guarda) {
    // The guard is asked at each opening, not at registration.
    if (guarda == Guarda::Acesso)
        abrir = [abrir = std::move(abrir)] {
            if (verificaracesso()) abrir();
        };
    registro().insert(item, std::move(abrir));
}

bool moduloRegistrado(const QString& item) {
    return registro().contains(item);
}

// True means that an opener was found and called, even when its guard then refused to open the
// module.
bool abrirModuloDoItem(const QString& item) {
    const auto it = registro().constFind(item);
    if (it == registro().constEnd()) return false;
    const auto abrir = it.value(); // the opener may register or forget modules while it runs
    abrir();
    return true;
}

QStringList modulosRegistrados() {
    return registro().keys();
}

void limparModulos() {
    registro().clear();
}
