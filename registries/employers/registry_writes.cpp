/*
 * Runs a write and commits it; a DatabaseError or other std::exception leads to a rollback, then
 * the error window and false, so nothing half written is pending when the message appears.
 */
#include "registries/employers/registry_writes.h"

#include "frame/data/connection.h"
#include "frame/services/messages.h"

#include <exception>

bool gravarnobanco(Connection& conexao, const QString& nomeunit, QWidget* formulario,
                   const std::function<void()>& escrita) {
    QString erro;
    try {
        escrita();
        conexao.commit();
        return true;
    } catch (const DatabaseError& e) {
        erro = e.message();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    conexao.rollback();
    mostrarerro(erro, nomeunit, formulario);
    return false;
}
