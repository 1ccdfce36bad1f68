#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

#include <optional>

class Connection;

// A new worker from an old registration, apart from the form: the list of registrations that can be
// copied (the connection's own scratch table funcop), the checks of the copy against the current
// establishment, and the copy itself with the worker's dependants, alimony data and tsv rows.

// The establishment, employer, competence, worker kind and cost-centre plan the copy goes to.
struct DestinoDaCopia {
    int empregador = 0;
    int estabelecimento = 0;
    QDate competencia;
    int tipotrabalhador = 0;
    int planocentro = 0;
};

// Fills the scratch list with every live registration with a PIS number, not in a complementary
// termination and without a transfer mark, of every establishment; emptied first. Runs in the caller's
// write transaction; the rows are the connection's own and outlive its commits.
void preencherfuncop(Connection& conexao);
void esvaziarfuncop(Connection& conexao);
// The list of the form, by name.
QString sqlfuncop();

// The category of the new registration: the source's own when it has the current worker kind, else
// the kind's category (0 employees 1, 1 directors 5, 2 domestic 6, 3 casual 2, 4 self-employed 13,
// 5 carriers 15, 6 interns 90, 7 teachers 1, 8 public servants 12, any other 0).
int categoriadacopia(int tipotrabalhador, int tipoorigem, int categoriaorigem);

// A registration number of 1 to 5 characters padded with zeros on the left to 6 ("123" → "000123"); one
// made only of zeros ("0000") stands as typed.
QString matriculadacopia(const QString& matricula);
bool matriculadezeros(const QString& matricula);
// The next registration number of the establishment: the largest of the first six characters, plus 1.
QString proximamatricula(Connection& conexao, int estabelecimento);

// What the form holds when "&COPIAR" is pressed: the source row and the allocation typed anew.
struct DadosDaCopia {
    int origememp = 0;
    int origemcod = 0;
    QString nome;
    QString pis;
    QString cpf;
    int tipoorigem = 0;      // funtfu of the source
    int categoriaorigem = 0; // funcat of the source
    QDate admissao;
    QString matricula;
    int turno = 0;
    QString nometurno;
    int nivel = 0;
    QString nomenivel;
    int tabela = 0;
    QString nomefaixa;
    Money salario;
    int centro = 0;
    QString nomecentro;
    QString contacentro; // pcccta
    int tomtip = 0;
    int sindicato = 0;
    QString nomesindicato;
    int cargo = 0;
    QString cbo;
    QString nomecargo;
    int credito = 0; // "Créditar": 0 "NÃO", 1 "SIM"
    int banco = 0;
    QString nomebanco;
    QString nomeagencia;
    QString numerobanco;
    QString numeroagencia;
    QString contacorrente;
    QString tipoconta;
};

// The registries the allocation is looked up in; nothing when the code is not there.
// The shift's name in the employer's shifts of the competence.
std::optional<QString> turnodacopia(Connection& conexao, int empregador, int turno, const QDate& competencia);
struct NivelDaCopia {
    QString nivel;
    QString faixa;
    Money salario;
};
// A salary level and table of the establishment (its latest month).
std::optional<NivelDaCopia> niveldacopia(Connection& conexao, int estabelecimento, int nivel, int tabela);
struct CentroDaCopia {
    QString nome;
    QString conta; // pcccta
    int tomtip = 0;
    int nivel = 0; // pccniv
};
// A cost centre of the cost-centre plan.
std::optional<CentroDaCopia> centrodacopia(Connection& conexao, int plano, int centro);
// A union's name in the establishment's unions.
std::optional<QString> sindicatodacopia(Connection& conexao, int estabelecimento, int sindicato);
struct BancoDaCopia {
    QString nome;
    QString agencia;
    QString numero;        // bannum
    QString numeroagencia; // agenum
};
// A bank and agency of the establishment.
std::optional<BancoDaCopia> bancodacopia(Connection& conexao, int estabelecimento, int banco);

// Field names the refusals focus.
namespace campocopia {
inline const QString lista = "grid";
inline const QString admissao = "vfunadm";
inline const QString turno = "vfuntur";
inline const QString nivel = "vfunniv";
inline const QString centro = "vfunpcc";
inline const QString sindicato = "vfunsin";
inline const QString cbo = "vfuncbo";
inline const QString banco = "funbco";
} // namespace campocopia

// The checks of "&COPIAR" after the source row, in order: admission date, shift, level and table,
// cost centre, an active registration of the establishment with the source's PIS and CPF, union,
// position, bank. What is found refreshes the names, the salary of the table and the cost centre's
// account; a level below 1 clears the table and a bank below 1 the bank data.
std::optional<Refusal> verificarcopia(Connection& conexao, DadosDaCopia& d, const DestinoDaCopia& destino);
inline const QString kCopiaCancelada =
    "Localizado Cadastro Ativo Com Pis e Cpf do Funcionário Informado\r\rCOPIA CANCELADA";

struct ResultadoDaCopia {
    int codigo = 0;           // of the new registration
    QString matricula;        // written
    QString matricularecusada; // the number dropped because another active registration has it
};

// Copies the source registration to a new active one of the destination with the data typed, in the
// caller's write transaction: the row of fun (under the current employer), then its tsv, fde, dpa and
// fpa rows. The source is not changed.
ResultadoDaCopia copiarfuncionario(Connection& conexao, const DadosDaCopia& d, const DestinoDaCopia& destino);

// The message after the copy; it says when the registration number was dropped.
QString mensagemdacopia(const ResultadoDaCopia& r);
