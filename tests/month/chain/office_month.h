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
    // writer and his typed overtime and absences by the entries' rules; returns his code.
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
    // Read back: the sum of one item over the month's payroll.
    Money somadoitem(int item);
    // Read back: each worker's amount of one item of the month's payroll, by name.
    QMap<QString, Money> itempornome(int item);
    // The month's payslips of every kind of worker as the option form walks them: net pay by name.
    QMap<QString, Money> liquidosdosrecibos();
    // The synthetic and the analytic sheets of the month to PDF, read back as text.
    QString folhasintetica();
    QString folhaanalitica();
    // Their pages as laid out, before any export.
    ReportDocument paginasdasintetica();
    ReportDocument paginasdaanalitica();
    // The month's credit file of Banco do Brasil in CNAB 240, written by the whole generation, its records.
    QStringList arquivodobanco();
    // The month's SEFIP.RE of salaries as the SEFIP workbench makes it, its records.
    QStringList arquivodosefip();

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
