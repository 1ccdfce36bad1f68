#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class Connection;
class Dataset;

// Pay items (table pro, keyed by employer and code). Employer 0 holds the template copy of every item.
// Code ranges: 1-1000 system earnings, 2001-3000 user earnings, 3001-4000 their companions, 4001-4999
// termination items, 5001-5999 system deductions, 7001-8000 user deductions, 9002 fortnightly advance,
// 9003 and above internal items.

// Request of the registry to the incidence editor: 0 alter the current item, 1 new earning, 2 new
// deduction; and the code of the item the editor created (0 when none).
extern int operacaoverba;
extern int verbainserida;

// ---- list ------------------------------------------------------------------------------------------

// The statement of the registry's list (the current employer's active items with the eSocial names).
QStringList sqlproventos();
// Rebuilds and opens the list for the employer.
void abrirproventos(Dataset& proventos, int empregador);

// ---- registry commands -----------------------------------------------------------------------------

// What the incidence command does for an item.
enum class AcessoIncidencias {
    Abrir,            // the editor opens (subject to the eSocial lock)
    AvisarEAbrir,     // item 31: a notice, then as Abrir
    SomenteSequencia, // item 32: "Verba Utilizada Somente Para Sequencia de Cálculos"
    Interna,          // 9003 and above: "Verba Interna Controlada Pelo Sistema"
};
AcessoIncidencias acessoincidencias(int codigo);
inline const QString avisoverba31 = "Permitido Alterar Apenas Rais, Inf. Rendimentos e Médias\n"
                                    "   De Bases Convertidas da Versão Anterior do Sistema.";

// Only user items may be inactivated: 2001 to 2999 and 7001 to 7999.
bool permiteinativacao(int codigo);
// Inactivates an item of the employer (a user earning takes its companion code + 1000 with it) and
// commits. A failure rolls back and is thrown on (DatabaseError).
int inativarverba(Connection& conexao, int empregador, int codigo);

// Links an item to an eSocial nature (0 unlinks) and commits; a failure rolls back and is thrown on.
void vincularnatureza(Connection& conexao, int empregador, int codigo, int natureza);

// ---- the incidence editor's data -------------------------------------------------------------------

// The switch columns of each check list of the editor (lists 1 to 5), in the lists' order.
const QStringList& chavesdalista(int lista);
// Every switch column of the editor, lists 1 to 5 in order.
const QStringList& todasaschaves();

// One pay item as the editor holds it.
struct Verba {
    int procod = 0; // 2000 / 7000 for a new earning / deduction not yet saved
    QString pronom;
    Money propct = Money::fromInt(100);
    Money proval;
    Money propft;
    int codeso = 0;
    int tprubr = 0;
    QMap<QString, bool> chaves; // switch column -> checked
    int procdc = 0;
    int prodec = 0;
    int prodig = 0;
    QString npjiap, npjirf, npjfgt, npjcsi;
    int codinccp = 0, codincirrf = 0, codincfgts = 0, codincsind = 0;
    int repdsr = 0, rep13 = 0, repferias = 0, repaviso = 0;
    QString observacao;

    bool chave(const QString& coluna) const { return chaves.value(coluna, false); }
    void marcar(const QString& coluna, bool valor = true) { chaves[coluna] = valor; }
};

// The columns of an item that the editor shows besides the switches: the one table from which its fields
// are built (their widget names: pro_nom, pro_pct, pro_val, vpropft, vprocdc, vprodec, vprodig; the
// others their columns), an item is read from a row or the fields, and its save is written and bound.
const RecordFields& camposdaverba();
// The item as its fields show it (amounts in their formats, an empty code look-up for no code).
RecordValues valoresdaverba(const Verba& v);
// The values of the fields into the item (the code and the switches stay); read them after checkTyped().
void lervalores(Verba& v, const RecordValues& valores);

// The table of the save's check: camposdaverba() and the switches (whole numbers 0 and 1, by column).
const RecordFields& camposgravadosdaverba();
// The item as that table holds it.
RecordValues valoresgravados(const Verba& v);
// The item's row of the employer as a save checks it (empty when there is none). Throws DatabaseError.
LoadedRecord lerregistrodaverba(Connection& conexao, int empregador, int codigo);

// A new earning or deduction as the editor starts it.
Verba novaverba(bool credito);
// The item of the current row of a dataset that carries the columns of pro.
Verba lerverba(const Dataset& q);

// The fields of the incidence editor that the refusals of a save name.
namespace campoverba {
inline const QString nome = "pro_nom";
inline const QString percentual = "pro_pct";
inline QString lista(int n) { return QString("lista%1").arg(n); }
} // namespace campoverba

inline const QString perguntasalariomensal =
    "ATENÇÃO - PROCEDIMENTO NÃO HABITUAL E PROVAVELMENTE INCORRETO\n\n"
    "O Evento Foi Habilitado Para Compor \"Base Para Salário Mensal\" e Desta Forma\n"
    "Seu Resultado Será Adicionado ao Valor do Salário Mensal a Ser Pago no Mês.\n\n"
    "Caso Tenha Dúvida Quanto a Essa Composição, Contate Nosso Suporte Técnico\n\n"
    "Confirma Prosseguir?";
inline const QString perguntamedias63 =
    "Essa Verba Não Pertence a Categoria de Médias Por Tratar-se de Benefício "
    "Previsto em Lei.\n\nTEM CERTEZA QUE DESEJA HABILITAR A MESMA PARA "
    "COMPOSIÇÃO DE MÉDIAS?";
inline const QString perguntagravarverba = "Confirma Cadastrar/Atualizar o Evento";

// Whether the averages of the item need the user's yes (item 63 is a benefit the law provides).
bool perguntarmedias(int codigo, const Verba& v);
// Clears the switches an item may not carry (it never sets one), then the averages choice: item 63 keeps
// its averages only when `mediasconfirmadas` (the answer to perguntamedias63).
void ajustarincidencias(int codigo, Verba& v, bool mediasconfirmadas = false);

// The next free code of the template in the user range (2001-3000 earnings, 7001-8000 deductions);
// 0 when the range is used up.
int proximocodigo(Connection& conexao, bool credito);

// Whether the employer has the process number.
bool testaprocessos(Connection& conexao, int empregador, const QString& numero);

// ---- the editor's save, step by step: the form shows the refusals and asks the questions -------------

// The refusals that stop a save, the first that fails: one incidence per tax (unless the item allows
// more), the description, the percentage (any but the transport voucher's).
Refusals conferirverba(const Verba& v);
// Whether the save must ask perguntasalariomensal (No by default; No stops it on list 4): an item other
// than 1 to 3 entering the monthly salary base.
bool perguntarsalariomensal(const Verba& v);
// A new item (2000 or 7000) takes the next code of the template's user range; refused on the name when
// the range is used up (the code stays).
Refusals numerarverba(Connection& conexao, Verba& v);
// The process numbers lose their blanks; each one the employer does not have is a warning on its field
// (the save goes on).
Refusals conferirprocessos(Connection& conexao, int empregador, Verba& v);

// The write, once the form has had its answers: the corrections of a save (the monthly salary base off
// items 1 to 3, an illustrative item without taxes and bases, ajustarincidencias with the answer about
// averages), then one transaction. A new item is written for the template employer and for `empregador`;
// `atualizartemplate` makes an alteration reach the template copy as well (an item created in the same
// opening of the editor). An alteration over the row `lido` (as the editor read it) writes only the
// columns that changed, and is refused with RowChanged when another user changed the row meanwhile;
// without `lido` the item is written whole. A database failure rolls back and is thrown on
// (DatabaseError).
void gravarverba(Connection& conexao, Verba& v, bool nova, int empregador, bool atualizartemplate = false,
                 bool mediasconfirmadas = false, const LoadedRecord& lido = {});
