#pragma once
#include <QDate>
#include <QString>

#include <optional>

class Connection;
class Dataset;

// Prepares the month's rows of `son` (prepararmarcasdoson); the establishment marks are `seguro` of `son`.
void prepararseguro(Connection& conexao, const QDate& mac);

// The establishment list (`empreg` above 0, `empafp` and `empgam` 1, by name) with `seguroson` "SIM"/"NÃO".
void abrirempresasdoseguro(Dataset& empresas, const QDate& mac);

// The period of dismissals; an empty field (an invalid date) stands for the month's first or last day, and a
// field that holds no date is std::nullopt.
struct PeriodoDoSeguro {
    std::optional<QDate> inicio;
    std::optional<QDate> fim;
};
// The refusal of the period for the month, or none: an empty field is not checked.
std::optional<QString> recusadoperiodo(const PeriodoDoSeguro& periodo, const QDate& mac);
// The dismissed workers of `sp_seguro` for the period (`fun_emp`, `fun_cod`, `fun_nom`, `fun_son` "SIM"/"NAO").
void abrirfuncionariosdoseguro(Dataset& funcionarios, int emp, const QDate& mac, const PeriodoDoSeguro& periodo);

// The marks; each one write.
void marcarfuncionarioseguro(Connection& conexao, int emp, int cod, int marca);
// Every worker of the establishment dismissed in the whole month whose termination may give the right to the
// insurance, whatever period the list shows.
void marcartodosfuncionariosseguro(Connection& conexao, int emp, const QDate& mac, int marca);
