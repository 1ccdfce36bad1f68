#pragma once
#include "documents/admission/admission_layouts.h"
#include "documents/admission/admission_rules.h"

class Connection;

// The employee registration record, "FICHA DE REGISTRO DE EMPREGADO ELETRÔNICA": the front on a
// landscape page (`Tffrtfre`), the complete record on a portrait page with the worker's histories
// (`Tffrtfreg`) and the back, a ruled grid filled in by hand (`Tffrtfrv`).

// The rules of its fields, as the layouts print them from the list's row texts.
// The registration number with zeros up to six; an empty one six zeros on the front, empty on the record.
QString matriculadaficha(const QString& funmat, bool frente);
// "SIM" for a teacher (kind 7) whose activity hours are marked, "NÃO" for every other worker.
QString horaatividade(const QString& funtfu, const QString& funhat);
// The name of a union contribution: the pay item's, or the contribution's own without one.
QString contribuicaodaficha(int codigo, const QString& cadastrado);
// The salary: four decimals when paid by the hour (funpag not 0), two otherwise.
QString salariodaficha(const QString& valor, const QString& funpag);
// "0" (or nothing) NÃO, any other SIM; the first job the other way round.
QString simnao(const QString& valor);
// The experience terms: "45d + 45d", "30d", blank for 0.
QString experienciadaficha(const QString& funex1, const QString& funex2);
// The residential address from its parts, each only when filled.
QString enderecodaficha(const ReportRow& r);
// The leave cause as the record prints it.
QString causadafastamento(const QString& funcau);

// What the record reads: the worker rows, each worker's refill (working hours, weekly rest) and, on
// `conexao`, his dependants, photo and histories.
struct FonteDaFicha {
    std::shared_ptr<TableSource> linhas; // linhasdaimpressao
    std::function<DadosContrato(int linha)> dados;
    EmpresaDoDocumento empresa;
    QString empbai, empcep;
    int emptip = 0;
    Connection* conexao = nullptr;
    int empresaatual = 0;
    int empregador = 0;
    QDate competencia;
    bool imprimircentro = true;
};
EmpresaDoDocumento lerempresadaficha(Connection& conexao, int empresa, FonteDaFicha& f);

// The vacations of a worker, one row per acquisition period with its first and second enjoyment
// (feripa, ferfpa, ferig1, ferfg1, ferig2, ferfg2), oldest first.
std::shared_ptr<TableSource> lerferiasdaficha(Connection& conexao, int empresa, int codigo);
// The active leaves with the place of an active work-accident record of the day (funafa, funcau, funret, locala).
std::shared_ptr<TableSource> lerafastamentosdaficha(Connection& conexao, int empresa, int codigo);
// The union contributions of the monthly payroll by year and item, named (periodo, codigo, referente, valor).
std::shared_ptr<TableSource> lersindicaldaficha(Connection& conexao, int empresa, int empregador, int codigo);

class Tffrtfre : public ReportLayout {
public:
    explicit Tffrtfre(const FonteDaFicha& f);
};
class Tffrtfreg : public ReportLayout {
public:
    explicit Tffrtfreg(const FonteDaFicha& f);
};
class Tffrtfrv : public ReportLayout {
public:
    explicit Tffrtfrv(const FonteDaFicha& f);
};
