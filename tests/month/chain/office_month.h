#pragma once
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/data/money.h"
#include "frame/report/report_document.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <sstream>
#include <stdexcept>

// A step of the month that cannot go on ends it with what was refused: the tests report it as their
// failure, the benchmark as its error.
class Exigencia {
public:
    Exigencia(bool cumprida, const char* condicao) : cumprida_(cumprida) {
        if (!cumprida_) mensagem_ << condicao << ": ";
    }
    template <class T> Exigencia& operator<<(const T& v) {
        if (!cumprida_) mensagem_ << v;
        return *this;
    }
    ~Exigencia() noexcept(false) {
        if (!cumprida_ && std::uncaught_exceptions() == 0) throw std::runtime_error(mensagem_.str());
    }

private:
    bool cumprida_;
    std::ostringstream mensagem_;
};

#define EXIGIR(condicao) Exigencia(static_cast<bool>(condicao), #condicao)

// One worker of the office as the registry's first tab is typed, with what the month brings him.
struct Trabalhador {
    QString nome;
    QString cpf;
    QString pis;
    QString salario; // as typed; an hourly worker's is the hour's rate
    int pagamento;   // 0 "Mensalista", 1 "Horista"
    QString admissao;
    QStringList filhos;  // the children's names, born in 2015: dependants for income tax and family allowance
    QString horasextras; // overtime hours typed (item 500), empty for none
    QString faltas;      // days of absence typed (item 5012), empty for none
    // The kinds an office keeps beyond its employees, each optional (the defaults: an employee of category
    // 101 born in 1990 with none of them).
    int tipo = 0;                 // the registry's kind (funtfu): 1 director, 6 intern, 7 teacher
    QString categoria = "101";    // the eSocial category
    QString nascimento = "15/04/1990";
    QString aulas;                // a teacher's weekly class hours, his contract at the hour's rate `salario`
    QString pensao;               // alimony: the percentage of the month's salary, without deductions
    int vales = 0;                // transport vouchers a day (of the office's one line), 22 days of the month
    QString planodesaude;         // the health plan's monthly discount (item 5034)
};

// The office's first workers: monthly employees over the INSS and income-tax bands, an hourly one, a
// worker admitted in the month, dependants, overtime and absences.
extern const QList<Trabalhador> escritorio;

// A month of one office on a fresh database of the creator, run through the program's own routines: the
// registries, the entries, "calcular todos", and the month's documents read back. A step that the program
// refuses throws std::runtime_error with the refusal.
class MesDoEscritorio {
public:
    explicit MesDoEscritorio(const QDate& mes = QDate(2025, 6, 1));
    ~MesDoEscritorio();

    // The whole month: the competence opened, the employer registered, the workers admitted, calculated.
    void montar(const QList<Trabalhador>& trabalhadores);

    // The competence opened as the program's start opens it.
    void abrirmes();
    // The chart of one level ("1" GERAL), the employer with it and its head office with the catalogue's
    // pay items and sequence, the union, the position, the shift and the bank.
    void cadastrarempregador();
    // The worker saved by the registry's first tab after its checks, his children by the dependants'
    // writer, what his sub-registries and controls bring him (cadastrarcomplementos: alimony, health
    // plan, a teacher's contract, transport vouchers) and his typed overtime and absences by the entries'
    // rules; returns his code.
    int admitir(const Trabalhador& t);
    // The month's data of the workers new to the payroll and "calcular todos".
    void calcular();
    // Its two steps: the month's data made from the registry, and "calcular todos" over every worker.
    void criardadosdomes();
    void calculartodosdomes();

    // Read back: each worker's net pay (item 9005) of the month's payroll, by name.
    QMap<QString, Money> liquidosdocalculo();
    // Read back: every calculated item of the month, one line each: "worker item reference value".
    QStringList itensdomes();
    // Read back: the sum of one item over the month's calculation of a kind (1 the payroll, 5 and 6
    // the 13th salary's instalments).
    Money somadoitem(int item, int especie = 1);
    // Read back: each worker's amount of one item of the month's calculation of a kind, by name.
    QMap<QString, Money> itempornome(int item, int especie = 1);
    // The month's payslips of every kind of worker as the option form walks them: net pay by name. The
    // calculation is the form's index (0 "MENSAL", 2 "1ª PARC 13º", 3 "2ª PARC 13º").
    QMap<QString, Money> liquidosdosrecibos(int calculo = 0);
    // The synthetic and the analytic sheets of the month to PDF, read back as text.
    QString folhasintetica();
    QString folhaanalitica();
    // Their pages as laid out, before any export.
    ReportDocument paginasdasintetica();
    ReportDocument paginasdaanalitica();
    // The month's credit file of Banco do Brasil in CNAB 240, written by the whole generation, its records.
    // The calculation is the form's index (0 "MENSAL", 4 and 5 the 13th's instalments); without a
    // payment date the payroll's, 4 July 2025.
    QStringList arquivodobanco(int calculo = 0, const QDate& pagamento = QDate());
    // The month's SEFIP.RE as the SEFIP workbench makes it, its records. The payroll is the workbench's
    // index (0 "SALARIO MENSAL", 1 and 2 with the 13th's first and second instalment).
    QStringList arquivodosefip(int folha = 0);

    QDate competencia;
    QTemporaryDir pasta;
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
    std::unique_ptr<Tdm2> segundo;
    int plano = 0;
    int centro = 0;
    int empregador = 0;
    int lotacao = 0;
    int cargo = 0;
    int turno = 0;
    int sindicato = 0;
    int banco = 0;
    const QString contadaempresa = "987654";
    int empresa = 0;
    QMap<QString, int> codigos;
};
