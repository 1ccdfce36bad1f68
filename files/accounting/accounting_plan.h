#pragma once
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class Connection;
struct ValoresAtuais;

// The integrated accounting system's plan as the payroll reads it: the chart settings (mscctb), the chart
// of accounts (pco), the cost centres linked to accounts (pccctb) and the standard histories (his).

// A typed code through a mask: blanks and points removed, the mask's points put between the digits, then
// trailing points dropped and double points made single ("31011" under "9.9.99.9" is "3.1.01.1").
QString codigocommascara(const QString& texto, const QString& mascara);
// The text as the field takes it on entering: trimmed, without blanks and points.
QString codigosemmascara(const QString& texto);

// Loads the plan values of the establishment's latest year into the current values; false (nothing
// changed) when it has no chart settings. Throws DatabaseError.
bool carregarplanocontabil(Connection& conexao, int empresa, ValoresAtuais& v);
// The export form's part: the year's chart (empty values when the year has none) and the histories' owner.
void carregarplanodoano(Connection& conexao, int empresa, int ano, ValoresAtuais& v);

// The level of an account of the chart, 0 when the chart lacks it.
int niveldaconta(Connection& conexao, int plano, const QString& conta);
// Whether the account (without punctuation) has linked centres at the level.
bool contacomcentros(Connection& conexao, int planocentros, const QString& contasempontos, int nivel);
// The history's text, none when it is missing.
std::optional<QString> textodohistorico(Connection& conexao, int empresahistorico, int codigo);
// The level of a centre linked to the account, none when it is not linked.
std::optional<int> niveldocentro(Connection& conexao, int planocentros, const QString& contasempontos,
                                 const QString& centro);

// What leaving an account field leaves (with integration): the cleaned account, a refusal ("Conta Informada
// Não é de Lançamento"), and whether the centre of its side becomes obligatory. `pesquisar` is the chart
// picker, opened when the chart lacks the account: the chosen account and its level, none when cancelled.
struct SaidaDaConta {
    QString conta;
    QString recusa;
    bool exigecentro = false;
};
using PesquisaDeConta = std::function<std::optional<std::pair<QString, int>>()>;
SaidaDaConta sairdaconta(Connection& conexao, const ValoresAtuais& v, const QString& texto,
                         const PesquisaDeConta& pesquisar); // throws DatabaseError

// Leaving a history code (with integration): the text beside it, or the refusal "Historico Não Localizado".
struct SaidaDoHistorico {
    QString texto;
    QString recusa;
};
SaidaDoHistorico sairdohistorico(Connection& conexao, const ValoresAtuais& v, int codigo); // throws DatabaseError

// Leaving a centre field (with integration) paired with the account of its side: the cleaned centre or a
// refusal; an empty centre while the account's centre is obligatory offers the linked-centre picker and,
// still empty, keeps the focus without a message (`recusa` empty, `voltar` set).
struct SaidaDoCentro {
    QString centro;
    QString recusa;
    bool voltar = false;
};
using PesquisaDeCentro = std::function<std::optional<std::pair<QString, int>>()>;
SaidaDoCentro sairdocentro(Connection& conexao, const ValoresAtuais& v, const QString& texto, const QString& conta,
                           bool exigecentro, const PesquisaDeCentro& pesquisar); // throws DatabaseError
