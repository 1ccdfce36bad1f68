#pragma once
#include "frame/app/shared_routines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Connection;
class QComboBox;
class QWidget;

// What the payroll report forms with a level, centre and worker lists share.

// Fills a "Nível" list with the plan's levels, the first chosen; a failure shows the error window.
void preencherniveis(QComboBox* nivel, int plano, const QString& unidade, QWidget* dono);
// Writes the lines given by `linhas` (read from the database, which is then left) to the file `nome` of the
// program's folder, all or nothing, and says "Arquivo ... gerado na pasta ..."; a failure shows the error window.
// With `perguntar`, an existing file of that name is replaced only when the user says so.
void gravararquivonapasta(const QString& nome, const std::function<QStringList()>& linhas, const QString& unidade,
                          QWidget* dono, bool perguntar = false);
