#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// Beside the record tables, the SEFIP workbench writes the accident-risk factor (FAP) of the establishments
// chosen for the file, and keeps the previous retained invoice balance of an establishment or of one of its
// own works in `cnf`, which the preparation reads.

// One line of FAP_EMPRESAS.TXT: the kind of registration (`emptip` + 1), the registration zero-filled to 14
// and the factor with thousands separators and two decimals ("1,73"), without separators between them.
QString linhadofap(int emptip, const QString& empcgc, Money fator);
// The establishment's factor: its current one (`emp`) in the program's current competence, the one kept
// for the competence (`efm`) otherwise, 0 when there is none.
Money fatordaempresa(Connection& conexao, int empresa, const QDate& competencia, const QDate& competenciaatual);
// The lines of the establishments shown "SIM" in the competence, by kind of registration and registration.
QStringList linhasdofap(Connection& conexao, const QDate& competencia, const QDate& competenciaatual);
// Writes FAP_EMPRESAS.TXT whole or not at all (windows-1252, CR LF). Throws FileOutputError or RecordError.
void gravarfap(const QString& caminho, const QStringList& linhas);

// "Confirma Gravar o Valor Retido Anterior de R$ 800,00 ?"
QString perguntadovalorretido(Money valor);

// The establishment's own line of the competence (cost centre 0, kind 0): its retained value, 0 without one.
Money valorretidodaempresa(Connection& conexao, int empresa, const QString& empcgc, const QDate& competencia);
// Writes the value to the balance and to the retained value of that line, in one write transaction.
void gravarvalorretidodaempresa(Connection& conexao, int empresa, const QString& empcgc,
                                const QDate& competencia, Money valor);

// The registration of the establishment's own work (kind 2) of the cost centre; nothing when the chart has
// no such work.
std::optional<QString> inscricaodaobra(Connection& conexao, int plano, int pcccod);
Money valorretidodaobra(Connection& conexao, int empresa, int pcccod, const QDate& competencia);
// The work's balance goes to the line of the month before the competence, its retained value to the line of
// the competence; one write transaction.
void gravarvalorretidodaobra(Connection& conexao, int empresa, const QString& inscricao, int pcccod,
                             const QDate& competencia, Money valor);
