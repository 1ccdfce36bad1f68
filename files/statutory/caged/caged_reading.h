#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Connection;
class Dataset;

// The text the CAGED line list shows for a kind of movement; empty for a kind it does not know.
QString textodomovimento(int movimento);
// Admissions (10, 20, 25, 35) take the worker's admission exam; every other movement his exam of leaving.
bool movimentodeadmissao(int movimento);

// Prepares a competence of the CAGED screen in one write: every establishment with an employer that has no
// row of the month in `son` gets one marked 1, the month's rows of establishments with `empgam` 0 go, and
// `sp_caged` rebuilds the lines of every listed establishment (`empreg` above 0, `empafp` and `empgam` 1),
// in name order, telling `aovisitar` each name first. A failure leaves everything as it was.
void prepararcaged(Connection& conexao, const QDate& mac, const std::function<void(const QString& empnom)>& aovisitar);

// The establishment list: those with lines in the month, with `cagedson` "SIM" or "NÃO" (empty without a row).
void abrirempresasdocaged(Dataset& empresas, const QDate& mac);

// The filters of the line list.
struct FiltrosDoCaged {
    bool semtemporarios = false; // "NÃO INCLUIR": workers with `funtte` other than 0 drop out
    int seguro = 0;              // 0 every line, 1 only those in unemployment insurance, 2 only those without
};
// The statement of the line list: every `cg2` column, `seguro` and `cg2opc` ("SIM"/"NÃO"), `movimento` and the
// line's exam (`exame`, `dtexame`, `cnpjexame`, `ufexame`, `crmexame`), with `:mac`, `:emp` and, when the
// temporary workers drop out, `:tte`.
QString sqldaslinhasdocaged(const FiltrosDoCaged& filtros);
void abrirlinhasdocaged(Dataset& linhas, const QDate& mac, int emp, const FiltrosDoCaged& filtros);

// The marks; each one write.
void marcarlinhacaged(Connection& conexao, const QDate& mac, int emp, int cod, int mov, int marca);
// Every line of the establishment in the month, whatever the list shows.
void marcarlinhasdocaged(Connection& conexao, const QDate& mac, int emp, int marca);
// Unmarks the establishment's lines of the month without PIS.
void desmarcarlinhassempis(Connection& conexao, const QDate& mac, int emp);

// "O Cep Informado é Inválido" unless the text is eight digits.
std::optional<QString> recusadocep(const QString& cep);
QString cepdofuncionario(Connection& conexao, int emp, int cod);
// Stores the postal code and sets `funtat` 0. One write.
void gravarcepdofuncionario(Connection& conexao, int emp, int cod, const QString& cep);

// Whether the establishment has a line without PIS in the month.
bool halinhasempis(Connection& conexao, const QDate& mac, int emp);

// A line of the list of workers without PIS.
struct LinhaSemPis {
    QString nome;
    QDate admissao;
};
// The lines of the open line list, as it stands (filters and order), whose PIS is empty.
QList<LinhaSemPis> linhassempis(const Dataset& linhas);
