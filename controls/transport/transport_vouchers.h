#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;

// The transport voucher rows of a worker and month (table vtr), one per company and line: typed by hand,
// computed by sp_vtransporte, re-recorded from the registry or copied from the worker's latest month.

namespace sqlvale {
QString funcionarios(); // :mac, :emp, :adm
QString linhas();       // :emp, :cod, :mac
QString excluir();      // :emp, :cod, :mac, :etr, :lin
QString vtransporte();  // the 18 parameters of sp_vtransporte
QString tarifadalinha(); // :emp, :cod, :lin (the line's latest month)
QString linhaemvigor(); // :emp, :cod, :lin, :mac (the line as registered in the month or the latest before it)
} // namespace sqlvale

// Monday to Friday from the first to the last day of the month of `mes`; holidays are not counted.
int diasuteisdomes(const QDate& mes);
// "REGRAVAR TODOS (UTILIZANDO 20 DIAS ÚTEIS)".
QString legendaregravardiasuteis(int dias);
// The fare kept to four decimals, halves to even.
Money tarifaquatrocasas(Money tarifa);
// What a line's vouchers of the month cost (vtrtot): the count at the fare, rounded to the cent. The
// payroll's deduction (5020) never goes above the month's cost of the worker's lines.
Money custodalinha(int vales, Money tarifa);

// A worker of the control's list.
struct TrabalhadorVale {
    int codigo = 0;
    QString nome;
    int qvt = 0;       // funqvt
    QString conta;     // functa
    int condicao = 0;  // funcon
    int diasuteis = 0; // the shift's working days of the month
};
// A row of the company and line table (sp_tabeladeetr).
struct LinhaDaTabela {
    int empresa = 0; // cod_pri
    int linha = 0;   // etr_lin (0 on the company's row)
    QString nome;    // etr_pri
    QString itinerario;
    Money tarifa;
};

// The manual save: the row of the worker, month, company and line updated, or inserted.
struct ValeManual {
    int quantidade = 0; // vouchers per day
    int dias = 0;
    Money valor;        // value supplied; 0 unless above 0
};
std::optional<Refusal> recusavalemanual(const LinhaDaTabela& linha);
void gravarvalemanual(Connection& conexao, int emp, const QDate& mac, const TrabalhadorVale& t,
                      const LinhaDaTabela& linha, const ValeManual& v);
void excluirlinhavale(Connection& conexao, int emp, int cod, const QDate& mac, int etr, int lin);

// The automatic run over `trabalhadores`, in order, in one transaction.
struct ValeAutomatico {
    int empresa = 0;
    int plano = 0;         // planocentro
    QDate competencia;
    QDate mes;             // the form month
    bool descontarfaltas = false; // "Faltas Mês Anterior": "DESCONTAR"
};
struct ResultadoAutomatico {
    // The worker without rows in any month, at which the run stopped (0: it ran to the end). What was
    // done for the workers before him is written.
    int semlinhas = 0;
};
ResultadoAutomatico valeautomatico(Connection& conexao, const ValeAutomatico& a,
                                   const QList<TrabalhadorVale>& trabalhadores, const QList<LinhaDaTabela>& tabela);

// Re-record of the rows of the form month with the registry's fares of the competence.
enum class Regravacao { Selecionado, Todos, DiasUteis };
std::optional<Refusal> recusaregravacao(Regravacao modo, int diasgeral);
void regravarvale(Connection& conexao, int emp, const QDate& competencia, const QDate& mac, Regravacao modo,
                  int diasgeral, const QList<TrabalhadorVale>& trabalhadores);

// Copy of each worker's latest month with rows (other than the form month) into the form month, in one
// transaction; a worker with nothing to copy keeps his rows.
void copiarultimomes(Connection& conexao, int emp, const QDate& mac, const QList<TrabalhadorVale>& trabalhadores);

// The listing "Relatório Vale Transporte".
struct LinhaRelatorioVale {
    QString empresa, itinerario;
    Money dias, ferias, faltas, afastamentos, vales, total;
};
struct TrabalhadorRelatorioVale {
    QString nome;
    QList<LinhaRelatorioVale> linhas;
};
struct RelatorioVale {
    QString mesextenso;
    QList<TrabalhadorRelatorioVale> trabalhadores;
    // The six sums of "TOTALIZAÇÃO", in the order days, vacation, absences, leave, vouchers, value.
    Money dias, ferias, faltas, afastamentos, vales, total;
    QStringList totalizacao() const; // each with "%10.2n"
};
RelatorioVale montarrelatoriovale(Connection& conexao, int emp, const QDate& mac,
                                  const QList<TrabalhadorVale>& trabalhadores);
