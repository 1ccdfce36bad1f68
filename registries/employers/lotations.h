#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QList>
#include <QString>

class Connection;

// The employer's tax lotations (table elot) and their judicial processes on contributions to other
// entities and funds (table elotpj): statements, checks and writes. The writes leave the commit to
// the caller (gravarnobanco).

// Positions of the editor's "Tipo de Inscrição" list.
enum TipoInscricaoLotacao { LotacaoCnpj = 0, LotacaoCpf = 1, LotacaoCaepf = 2, LotacaoCno = 3 };

struct Lotacao {
    int codlotacao = 0; // 0: a new lotation
    QString nmrazao;
    QString tplotacao;
    int tpinsc = LotacaoCnpj;
    QString nrinsc;
    QString fpas;
    QString codtercs;
    QString codtercssusp;
    int tpinsccontrat = 0;
    QString nrinsccontrat;
    int tpinscprop = 0;
    QString nrinscprop;
    QString cep;
    QString tplograd;
    QString dsclograd;
    QString nrlograd;
    QString complemento;
    QString bairro;
    QString codmunic;
    QString uf;
};

// Names of the editor's fields, as the checks report them.
namespace campolotacao {
inline const QString tpinsc = QStringLiteral("tpinsc");
inline const QString nrinsc = QStringLiteral("nrinsc");
inline const QString nmrazao = QStringLiteral("nmrazao");
inline const QString tplotacao = QStringLiteral("tplotacao");
inline const QString fpas = QStringLiteral("fpas");
inline const QString codterc = QStringLiteral("codterc");
inline const QString nrprocjud = QStringLiteral("nrprocjud");
} // namespace campolotacao

// The text the lists show for a kind of lotation ("" for a code not in the table).
QString textodotipodelotacao(const QString& tplotacao);

// The checks of the first tab's save, in order; every failed check is listed (empty: the save goes on).
Refusals verificarlotacao(const Lotacao& lotacao);

// List of the employer's active lotations (parameter :cod), with the masked number `cnpj` and the
// kind's text `tipolotacao`; only the port operators (kind "08") when asked.
QString sqllotacoes(bool somenteoperadoresportuarios = false);
// One lotation with its street kind's description and its municipality (:cod, :lot).
QString sqllotacao();
// The lotation's active processes (:cod, :lot).
QString sqlprocessosdalotacao();

// The fields of the editor's first tab: what it shows, reads and writes (the kind of street's and the
// municipality's names only shown).
const RecordFields& camposlotacao();
// The fields of the process panel of the second tab (the number taken from the search only).
const RecordFields& camposprocessodalotacao();

// Writes the lotation as typed (`digitado`, of camposlotacao) and returns its code. A new one (code 0)
// takes a code from GEN_ELOT_ID; a saved one is written as the editor read it (`lido`): only the
// columns typed differently, and only over the row as read (RowChanged otherwise).
int gravarlotacao(Connection& conexao, int empregador, int codlotacao, const LoadedRecord& lido,
                  const RecordValues& digitado);
// Whether a worker of any establishment of the employer, in any condition, is attached to it.
bool lotacaocomtrabalhador(Connection& conexao, int empregador, int codlotacao);
// Logical deletion.
void excluirlotacao(Connection& conexao, int empregador, int codlotacao);

struct ProcessoDaLotacao {
    int codigo = 0; // 0: a new process
    QString codterc;
    QString nrprocjud;
};
Refusals verificarprocessodalotacao(const ProcessoDaLotacao& processo);
// Writes the process and returns its code (a new one from GEN_ELOTPJ_ID); a saved one as the panel
// read it (`lido`, of camposprocessodalotacao), like a saved lotation.
int gravarprocessodalotacao(Connection& conexao, int empregador, int codlotacao, int codigo,
                            const LoadedRecord& lido, const RecordValues& digitado);
void excluirprocessodalotacao(Connection& conexao, int empregador, int codlotacao, int codigo);
