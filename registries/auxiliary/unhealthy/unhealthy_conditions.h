#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// A worker's insalubrity, dangerousness and special-retirement conditions (table ipap): dated events
// of a kind, tied to a work environment of the employer and one of its risk factors. An alteration or
// an end is a further event; only an end of the current competence is rewritten. The writes leave the
// commit to the caller.

inline const QStringList kTiposDeCondicao = {"Insalubridade - Periculosidade", "Aposentadoria Especial"};
inline const QStringList kOpcoesDeCondicao = {"Inicio da Condição", "Alteração da Condição", "Final da Condição"};
inline constexpr int kFinalDaCondicao = 2;

// The worker's active events by number (:emp employer, :cod establishment, :fun worker).
QString sqlcondicoes();
// The picker's rows: one per environment of the employer (:emp) and risk factor, and one with an empty
// factor for an environment without any.
QString sqlambientesefatores();

struct Condicao {
    int sequencia = 0; // 0: a new event, numbered by GEN_IPAP_ID
    int tipo = 0;
    int opcao = 0;
    QDate data;
    QString datadigitada; // the date field's text
    int ambiente = 0;     // codamb
    QString fator;        // fra.conta
};

// The save's checks in order: the date, then the environment with its risk factor.
Refusals verificarcondicao(const Condicao& c);
// The stored columns a save of an event read before compares and writes.
const RecordFields& camposcondicao();
// Writes the event in the competence and returns its number. An event read before (`lido`, from
// camposcondicao()) gets only the fields typed differently, and only over the row as read (RowChanged
// when another user changed or deleted it meanwhile: nothing written).
int gravarcondicao(Connection& conexao, int empregador, int empresa, int funcod, const QDate& competencia,
                   const Condicao& c, const LoadedRecord& lido = {});
void excluircondicao(Connection& conexao, int empregador, int empresa, int funcod, int sequencia);
// Why the selected event cannot be altered ("Condição Finalizada" for an end); empty when it can.
QString recusaalterarcondicao(int opcao);
// Why the selected event cannot be finalized: an end recorded in another competence.
QString recusafinalizarcondicao(int opcao, const QDate& meseano, const QDate& competencia);
