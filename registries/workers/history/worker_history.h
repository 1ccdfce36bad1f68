#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// The worker's functional history (fhi), the read-only view of the worker's termination data, and the
// worker's monthly cost aid (fun and the competence's dme). The writes leave the commit to the caller.

// --- History ---
// The history's one stored column (fhihis), as its save writes it.
const RecordFields& camposhistorico();
// The worker's history text; false when the worker has none. `lido` keeps the row as read.
bool lerhistorico(Connection& conexao, int empresa, int funcod, QString& texto, LoadedRecord* lido = nullptr);
// The text shown on opening a history: the stored text with a new line "dd/MM/yyyy - " added at its
// end (only when there is a stored text).
QString historicoaoabrir(const QString& armazenado, bool existe, const QDate& hoje);
// A history read before (`lido`) is written only when its text changed, and only over the text as read
// (RowChanged when another user changed or removed it meanwhile: nothing written); else whole.
void gravarhistorico(Connection& conexao, int empresa, int funcod, const QString& texto, const LoadedRecord& lido = {});

// --- Termination data ---
inline const QStringList kCondicoesDoDesligamento = {
    "FUNCIONARIO ATIVO", "AFASTADO (DIREITOS INTEGRAIS)", "AFASTADO (ACIDENTE DE TRABALHO)",
    "AFASTADO (SERVIÇO MILITAR)", "AFASTADA (AUXILIO MATERNIDADE)", "AFASTADO (AUXILIO-DOENÇA)",
    "AFASTADO (SEM DIREITOS)", "TRANSFERÊNCIA (SAÍDA)", "TRANSFERÊNCIA (ENTRADA)", "EM AVISO PRÉVIO (TRABALHADO)",
    "EM DESLIGAMENTO (A CALCULAR)", "EM DESLIGAMENTO (CALCULADO)", "TRANSFERIDO", "RESCISÃO COMPLEMENTAR",
    "DESLIGADO", "FUNCIONÁRIO TRANSFERIDO"};
inline const QStringList kCausasDoDesligamento = {
    "DISPENSADO (POR JUSTA CAUSA)", "DISPENSADO (SEM JUSTA CAUSA)", "PEDIDO DE DEMISSÃO (POR JUSTA CAUSA)",
    "PEDIDO DE DEMISSÃO (SEM JUSTA CAUSA)", "APOSENTADORIA", "FALECIMENTO", "VENCIMENTO DE CONTRATO",
    "VENCIMENTO DE CONTRATO (POR PEDIDO)", "EXTINÇÃO ANTECIPADA          (POR DISPENSA)",
    "EXTINÇÃO ANTECIPADA          (POR PEDIDO)", "CULPA RECIPROCA OU FORÇA MAIOR", "SUSP TRAB AVULSO MAIS DE 90 DIAS",
    "TRANSFERENCIA MESMO GRUPO"};
inline constexpr int kTransferenciaMesmoGrupo = 12;

struct DadosDoDesligamento {
    QString nome;
    int condicao = 0; // item of kCondicoesDoDesligamento
    int causa = 0;    // item of kCausasDoDesligamento
    QDate aviso;
    QDate ultimodia;
};
// The item shown for a condition: by the table of conditions, any other value the first (active).
int itemdacondicao(int funcon, int funftr);
// The worker's termination data: a worker transferred out (funftr 1) shows the transfer date in both
// dates and the cause "TRANSFERENCIA MESMO GRUPO".
DadosDoDesligamento lerdesligamento(Connection& conexao, int empregador, int empresa, int funcod);

// --- Cost aid ---
// Sets the worker's cost aid (and funtat 0) and the one of the worker's monthly data of the competence.
void gravarajudadecustos(Connection& conexao, int empresa, int funcod, const QDate& competencia, const Money& valor);
