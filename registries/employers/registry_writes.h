#pragma once
#include <QString>

#include <functional>

class Connection;
class QWidget;

// A check of a registry field that failed: the message shown and the field that takes the focus.
struct FalhaDeCampo {
    QString mensagem;
    QString campo;
};

// Runs the statements of one save or delete and commits once. Any failure rolls the connection back
// and shows the error window with the unit name and the form; the result tells whether it was written.
bool gravarnobanco(Connection& conexao, const QString& nomeunit, QWidget* formulario,
                   const std::function<void()>& escrita);
