#pragma once
#include "files/statutory/rais/rais_records.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// The marks of the RAIS of a base year live in `son`, in the rows of 1 December of that year.
QDate mesdarais(int ano);

// Every establishment with an employer that lacks the year's row gets one marked 1, whatever its
// `empgam`; the year's rows of establishments whose `empgam` is 0 go. One write.
void prepararmarcasrais(Connection& conexao, int ano);
// The mark of one establishment; an establishment without the year's row gets it.
void marcarempresarais(Connection& conexao, int empcod, int ano, int marca);
// The mark of every row of the year.
void marcartodasrais(Connection& conexao, int ano, int marca);

// The refusal of the responsible's data, or none: "Informe o Nº do Cpf do Responsável", "Informe a Data
// de Nascimento do Responsável".
std::optional<QString> conferirresponsavelrais(const QString& cpf, const QDate& nascimento);
void gravarresponsavelrais(Connection& conexao, int empcod, const QString& cpf, const QDate& nascimento);

// The PAT settings of an establishment.
struct DadosPat {
    int empepa = 0, empva5 = 0, empvd5 = 0, emppsp = 0, emppac = 0, empprc = 0, empprt = 0, emppca = 0,
        emppal = 0, empscp = 0;
};
DadosPat lerpat(Connection& conexao, int empcod);
void gravarpat(Connection& conexao, int empcod, const DadosPat& pat);
// The estimate of the base year: the item-9003 rows within five minimum wages and the counted workers.
EstimativaPat calcularestimativapat(Connection& conexao, int empcod, int ano);
void gravarestimativapat(Connection& conexao, int empcod, const EstimativaPat& e);

// Which workers the file takes: all of the listed establishments, or one worker alone under his own.
struct SelecaoRais {
    int funemp = 0, funcod = 0; // 0: all
};

// Brings the 13th salary of the year up to date (`sp_atualizardecimo`) for the workers the file takes,
// in one write, then reads the establishments of the workbench's list (by name) with their marks and
// workers as the writers take them.
QList<EmpresaRais> lerempresasrais(Connection& conexao, const OpcoesRais& opcoes,
                                   const SelecaoRais& selecao = {});

// The folder proposed for the file: arquivos/<establishment>/<base year>/RAIS below the program folder.
QString pastadarais(const QString& pastadoprograma, const QString& empnom, int ano);
// Writes the lines all or nothing (windows-1252, CR LF). Throws FileOutputError or RecordError.
void gravararquivorais(const QString& caminho, const QStringList& linhas);
