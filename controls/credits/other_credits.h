#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QString>

class Connection;
class Dataset;

// Other credits: one value per worker and month (table ocr), typed for a worker or a whole cost centre,
// deleted, imported from a spreadsheet and listed.

// The options of the worker filter, by position: "SOMENTE ATIVOS", "EM DESLIGAMENTO",
// "ATIVOS E EM DESLIGAMENTO", "SOMENTE DESLIGADOS", "TODOS".
QStringList opcoesoutroscreditos();

namespace sqloutroscreditos {
QString filtro(int opcao);        // the text the option adds to both lists
QString centros(int opcao);       // :emp, :adm, :pcc, :niv
QString funcionarios(int opcao);  // :mac, :emp, :adm, :cta
QString gravar();                 // :emp, :cod, :mac, :val
QString excluir();                // :emp, :cod, :mac
QString centrocomcredito();       // :mac, :emp, :adm, :cta (the account followed by "%")
} // namespace sqloutroscreditos

// Opens the centres of level `nivel` (position plus one) of plan `plano` that have a worker of `opcao`
// admitted by `adm`.
void abrircentrosoutroscreditos(Dataset& centro, int emp, int plano, int nivel, const QDate& adm, int opcao);
// Opens the workers of the centre's account `cta` with their value of month `mac`.
void abrirfuncionariosoutroscreditos(Dataset& funcionarios, int emp, const QDate& mac, const QDate& adm,
                                     const QString& cta, int opcao);

// Writes `valor` (0 included) as the other credit of each worker of `codigos` in month `mac`, all in one
// transaction. Throws DatabaseError (nothing written).
void gravaroutroscreditos(Connection& conexao, int emp, const QDate& mac, const QList<int>& codigos, Money valor);
// Deletes the other credit of each worker of `codigos` in month `mac`, in one transaction.
void excluiroutroscreditos(Connection& conexao, int emp, const QDate& mac, const QList<int>& codigos);

// The question of "EXCLUIR O VALOR PARA O CENTRO DE CUSTOS SELECIONADO": the first level holds everybody.
QString perguntaexcluircentro(bool primeironivel);

// The listing "OUTROS CRÉDITOS": per centre with a credited worker, its workers with a value above 0.
struct CreditoOutrosCreditos {
    QString nome;
    Money valor;
};
struct CentroOutrosCreditos {
    QString nome;
    QList<CreditoOutrosCreditos> creditos;
    Money total;
};
struct RelatorioOutrosCreditos {
    QString mesextenso;
    QList<CentroOutrosCreditos> centros;
};
struct OpcoesOutrosCreditos {
    int empresa = 0;
    QDate competencia;
    int opcao = 0;
};
// Walks the centres of `centro` (only its current row when `somenteatual`) and, for each, its workers
// as the control lists them. Leaves `centro` on the row it was on. Throws DatabaseError.
RelatorioOutrosCreditos montarrelatoriooutroscreditos(Connection& conexao, Dataset& centro, bool somenteatual,
                                                     const OpcoesOutrosCreditos& opcoes);
