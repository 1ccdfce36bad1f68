#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// The RAIS file (the employer's annual report of its establishments, workers and pay in a base year), in
// two layouts: the current one (551 positions a line) and the generic one (428). CR LF after every line,
// in the ANSI code page. An employer in eSocial declares RAIS through eSocial from base year 2019
// (Portaria SEPRT 1.127/2019): the file serves earlier base years and employers outside eSocial.
//
// The records are computed here from plain data (the establishment's row, its workers with their months,
// leaves and 13th salary); `rais_reading.h` reads that data from the database.

// From base year 2019 an employer in eSocial declares RAIS through eSocial: the question asked before a file
// of such a year.
inline constexpr int primeiroanodaraisnoesocial = 2019;
inline const QString perguntaraisnoesocial = QString::fromUtf8(
    "A Partir do Ano-Base 2019 o Empregador Obrigado ao eSocial Declara a Rais Pelo eSocial (Portaria SEPRT "
    "1.127/2019): o Arquivo Serve aos Anos Anteriores e aos Empregadores Fora do eSocial.\n\nConfirma Gerar o "
    "Arquivo?");

// A value that cannot go into the file as the layout says (an amount wider than its field, a negative
// salary or contribution, a number longer than its field): the file is refused, naming whose value and
// which field, and nothing is written.
class RaisError : public std::runtime_error {
public:
    explicit RaisError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The options of the workbench for the whole file.
struct OpcoesRais {
    int ano = 0; // base year
    QDate datageracao;
    bool retificacao = false;
    QDate dataretificacao;
    bool encerramento = false;
    QDate dataencerramento;
    QString cnpjvinculado; // registration of every establishment while filled (a building site)
    QDate diainicial, diafinal; // first days of the first and last month read
    QDate competenciaatual;     // the program's current competence
};

// One pay item of a month (`cal`), with what its pay-item row says: `rais` when a PRO row flags it for
// RAIS, `percentual` its `propct` (zero without such a row).
struct ItemRais {
    int codigo = 0;
    Money valor;
    Money horas;
    bool rais = false;
    Money percentual;
};

// The monthly data (`dme`) of a month.
struct DadosMensaisRais {
    Money dmesca, dmespm, dmesph;
};

// A loop month of one period: its items, its monthly data and the casual-worker payments (`pav`).
struct MesRais {
    QList<ItemRais> itens;
    std::optional<DadosMensaisRais> dme;
    Money avulsos;
};

// One row of `sp_transferencias`: the establishment and registration of a period of the worker's history,
// with its loop months (the first days of the months, see mesesdoperiodo).
struct PeriodoRais {
    int empresa = 0, registro = 0;
    QMap<QDate, MesRais> meses;
};

struct AfastamentoRais {
    int causa = 0; // funcau
    QDate inicio, retorno;
};

// The base year's 13th-salary row (`dte`).
struct DecimoRais {
    Money dtevpr, dtevan, dtevse, dtevco;
    QDate dtempr, dteman, dtemse;
};

struct TrabalhadorRais {
    QString funnom, funpis, funcpf, functp, funser, funcbo;
    QDate funnct, funche, funadm, resafa;
    int funnac = 10, funesc = 0, funpre = 0, funpag = 0, funvim = 0, funcat = 1, funcon = 1, funftr = 0;
    int funcor = 0, fundef = 0, funalv = 0, funsex = 0, rescau = 0, multafgts = 0;
    int aprgravida = 0, trabparcial = 0, teletrabalho = 0, trabintermit = 0;
    Money funsal;
    std::optional<Money> horasmensais;        // `turmen` of the shift in the current competence
    QList<AfastamentoRais> afastamentos;      // in start order
    QList<ItemRais> itensdarescisao;          // the payroll of the termination month
    QList<Money> saldosdobanco;               // `scpmaq` up to that month, newest first
    std::optional<DecimoRais> decimo;         // after `sp_atualizardecimo`
    std::optional<DadosMensaisRais> dmeultimo; // current layout: the latest month of monthly data
    QList<PeriodoRais> periodos;              // in `fun_dtr` order
    QString sindicato;                        // `sincgc` of the worker's union; empty when none
};

struct EmpresaRais {
    QString marca; // "SIM", "NÃO" or empty (written unless "NÃO")
    int empcod = 0, emptip = 0;
    QString empcgc, empnom, empend, empnum, empbai, empcep, empmun, empcid, empnuf, empddd, empfon, empema;
    QString empcnf, empnat;
    int empqts = 0, empmem = 0, empppo = 0, empsim = 0;
    int empepa = 0, empva5 = 0, empvd5 = 0, emppsp = 0, emppac = 0, empprc = 0, empprt = 0, emppca = 0,
        emppal = 0, empscp = 0;
    Money patronal; // `empvsi`, the employer's contribution paid in the base year
    std::optional<int> sindis;              // base month of the category of the establishment's union
    std::optional<QString> sindicatopatronal; // `sincgc` of the union `empsin`, when there is one
    bool empsinpositivo = false;
    // The responsible for the report kept with the establishment.
    QString empras, empere, empnre, empbre, empcer, empcmr, empcre, empufr, empdra, empfra, empemr, empcpa;
    QDate empndr;
    QList<TrabalhadorRais> trabalhadores; // the workbench's list, by PIS
};

// The kind of the responsible's registration by its digits: 14 "1" (CNPJ), 12 "3" (CEI), otherwise "4".
QString tipodoresponsavel(const QString& inscricao);

// The loop months of a period: from `diainicial`, or the month of the admission when later, to
// `diafinal`.
QList<QDate> mesesdoperiodo(const QDate& diainicial, const QDate& diafinal, const QDate& admissao);

// Whether the worker takes part in the base year (category, admission, termination, year-long leaves).
bool trabalhadorqualificado(const TrabalhadorRais& t, int ano);

// Weekly hours from the shift's monthly hours (220 when there is none): "44", "36", "22".
QString horassemanais(const std::optional<Money>& horasmensais);

// The lines of the file in the current layout (551) and the generic layout (428). Throws RaisError.
QStringList registrosraisatual(const QList<EmpresaRais>& empresas, const OpcoesRais& opcoes);
QStringList registrosraisgenerica(const QList<EmpresaRais>& empresas, const OpcoesRais& opcoes);

// The PAT estimate: up to five minimum wages the whole part of the item-9003 rows ÷ 12, above five the
// counted workers less that, never below zero.
struct EstimativaPat {
    int ate5 = 0, acima5 = 0;
};
EstimativaPat estimativapat(int linhas9003, int trabalhadores);
QString perguntadaestimativapat(const EstimativaPat& e);
