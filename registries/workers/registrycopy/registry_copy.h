#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;

// Copying registries from one establishment to another, and the accounts of the accounting export from
// one cost centre to another, apart from the forms.

// The registries that can be copied, in the order of the copy.
enum class CadastroCopiado { Anuenios, Bancos, Bienios, Cargos, Transporte, Contabil, Materiais, Quinquenios,
                             Sindicatos, Trienios, Turnos, Salarios };

struct CadastroCopiavel {
    CadastroCopiado cadastro;
    QString caixa;   // the box's name
    QString legenda; // its caption
    // The destination must have no workers (all but the seniority tables and the accounting layout).
    bool exigedestinosemfuncionarios;
};
const QList<CadastroCopiavel>& cadastroscopiaveis();

// True when a box of the registries that need a destination without workers is checked, and also when
// no box is.
bool verificarfuncionario(const QList<CadastroCopiado>& marcados);

// The lists of establishments: with verificar, the origins with active workers and the destinations
// without; otherwise every establishment on both sides.
QString sqlorigens(bool verificar);
QString sqldestinos(bool verificar);

struct EstabelecimentoDaCopia {
    int empreg = 0;
    int empcod = 0;
    QString nome;
};

// The checks of the copy, in order (none checked, the same establishment, a destination with workers).
std::optional<Refusal> verificarcopiadecadastros(Connection& conexao, const QList<CadastroCopiado>& marcados,
                                                 const EstabelecimentoDaCopia& origem,
                                                 const EstabelecimentoDaCopia& destino);
inline const QString kDestinoComFuncionarios =
    "Copia de Cadastro Permitida Somente Para \r\r   Empresa Sem Funcionários Cadastrados.";

// The question before the copy.
QString perguntadacopia(const EstabelecimentoDaCopia& origem, const EstabelecimentoDaCopia& destino);

// Replaces the destination's rows of each registry checked with the origin's, in the caller's write
// transaction, so that the copy is whole or nothing. Positions and shifts belong to the employer: between
// establishments of one employer they are already shared and are left as they are (with the employer's
// monthly calendars). Company accounts are added to the destination's, those it already has kept. The
// unions also give the destination the origin's employers' union (empsin, empnsp).
void copiarcadastros(Connection& conexao, const QList<CadastroCopiado>& marcados,
                     const EstabelecimentoDaCopia& origem, const EstabelecimentoDaCopia& destino,
                     const QDate& competencia);

// Accounts of the accounting export by cost centre.
// The cost-centre level the accounting export uses: its layout's header row, else the mask's levels.
int niveldaexportacao(Connection& conexao, int estabelecimento, int niveiscentro);
// The cost centres of that level that have accounts (parameters pcc, niv, emp), and all of that level
// (pcc, niv).
QString sqlcentrosdeorigem();
QString sqlcentrosdedestino();
// Replaces the destination cost centre's accounts with the origin's, under the destination's account,
// in the caller's write transaction.
void copiarcontasdocentro(Connection& conexao, int estabelecimento, int centroorigem, int centrodestino,
                          const QString& contadestino);
