#pragma once
#include <QDate>

class Connection;

// The statutory files whose marks live in `son`, one row per establishment and month.
enum class MarcaDoSon { Caged, Seguro, Rais };

// Every establishment with an employer that has no row of the month gets one, marked 1 for the file; the
// month's rows of establishments with `empgam` 0 go. One write; `escrevermarcasdoson` runs the same inside the
// caller's write.
void prepararmarcasdoson(Connection& conexao, MarcaDoSon arquivo, const QDate& mes);
void escrevermarcasdoson(Connection& conexao, MarcaDoSon arquivo, const QDate& mes);
// The file's mark of one establishment's row of the month (none is made when it lacks one).
void marcarempresadoson(Connection& conexao, MarcaDoSon arquivo, int emp, const QDate& mes, int marca);
// The file's mark of every row of the month, of every employer, listed or not.
void marcartodasdoson(Connection& conexao, MarcaDoSon arquivo, const QDate& mes, int marca);
