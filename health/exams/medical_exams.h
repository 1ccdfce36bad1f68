#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// A worker's occupational medical exams (table rmb): scheduled (situacao 0) or taken (1), of one of six
// kinds, with the clinic and, once taken, the results. The writes run in the caller's WriteTransaction.

const QStringList& tiposdeexame();       // "ADMISSIONAL" 0 .. "MONITORAÇÃO PONTUAL" 4, "DEMISSIONAL" 5
const QStringList& situacoesdoexame();   // scheduled, taken
const QStringList& ordensdoexame();      // "REFERÊNCIAL", "SEQUENCIAL"
const QStringList& resultadosdoexame();  // "NORMAL", "ALTERADO"
const QStringList& condicoesdoexame();   // "SEM EFEITO", "ESTÁVEL", "AGRAVAMENTO"
const QStringList& caracteristicasdoexame(); // "SEM EFEITO", "OCUPACIONAL", "NÃO OCUPACIONAL"

// The worker's exams (:emp, :cod) by date, with the texts of the kind (`tipo`), order, result,
// condition, characteristic and situation (`status`).
QString sqlexamesdotrabalhador();

struct ExameRealizado {
    int rmbcod = 0;
    int rmbcex = 0;
    QString rmbdsc;
    QDate rmbdia;
    int rmbtip = 0, rmbexa = 0, rmbre1 = 0, rmbre2 = 0, rmbre3 = 0;
    QString rmbnat;
    int situacao = 0;
    int clinica = 0;
    QString rmbncl;
};

// The results' rules: "NORMAL" leaves condition and characteristic without effect; only "AGRAVAMENTO"
// keeps a characteristic. A new exam is always scheduled.
void aplicarregrasdoexame(ExameRealizado& exame, bool novo);

// Leaving the date: a non-admission exam before the admission is refused.
Refusals verificardatadoexame(const QDate& dia, int tipo, const QDate& admissao);
// The save's checks, in order: date, exam, clinic.
Refusals verificarexame(const ExameRealizado& exame);

int novonumerodeexame(Connection& conexao);
ExameRealizado examelido(Connection& conexao, int estabelecimento, int funcod, int rmbcod);
void gravarexame(Connection& conexao, int estabelecimento, int funcod, const ExameRealizado& exame);
void excluirexame(Connection& conexao, int estabelecimento, int funcod, int rmbcod);

// The exam picker (:emp employer, :cod establishment, :car position): the exams the position requires that
// apply to the kind (spot monitoring: every exam of the position; dismissal: those of `demissao`).
QString sqlpesquisaexames(int tipo);
// The clinic picker (:cod the exam): the clinics that perform it.
QString sqlpesquisaclinicas();
// The registry's description of an exam and name of a clinic; empty when missing.
QString descricaodoexame(Connection& conexao, int sequencia, bool* achado);
QString nomedaclinica(Connection& conexao, int codigo, bool* achado);
