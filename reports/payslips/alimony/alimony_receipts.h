#pragma once
#include "frame/data/money.h"
#include "frame/report/report_layout.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;
class Dataset;

// The alimony receipts: one receipt per alimony item (5010, 5044, 5045, 5046 for beneficiaries 1 to 4)
// that a calculation of the month withheld from a worker, with the beneficiary of table fpa.

// The calculation kinds of the form's "Cálculo", in order; the kind passed to the queries is the
// index plus one (1 to 7, "RESCISÃO COMPLEMENTAR" 7).
QStringList calculosdapensao();
int especiedapensao(int indicedocalculo);

// The beneficiary number of an alimony item (1 to 4); 0 for any other code.
int beneficiariodoitem(int calpro);

namespace sqlpensao {
QString existe();
// The list; alimony of a worker without an fpa row stays in it with an empty beneficiary.
QString lista();
// The beneficiary `n` (1 to 4) of a worker.
QString beneficiario(int n);
} // namespace sqlpensao

// One row of the list.
struct PensaoDoRecibo {
    int calemp = 0, calcod = 0, calpro = 0;
    QString calnom;
    Money calval;
    QString funnom, funpis, funcpf, funndp;
    QStringList dependentes; // benef1 to benef4
    bool cadastrado = true;  // the worker has an fpa row
};
// The beneficiary's columns the receipt prints.
struct BeneficiarioDaPensao {
    QString funndp, funcpf, funnbp, funagp, funnap, funccp;
};

// The month's alimony items of the establishment for the kind; empty when there are none. Throws
// DatabaseError.
bool hapensoes(Connection& conexao, int empresa, const QDate& mes, int especie);
QList<PensaoDoRecibo> lerpensoes(Connection& conexao, int empresa, const QDate& mes, int especie);
// The list as the form holds it: `lista` (a query on `conexao`) opened on the month's alimony items of the
// kind, with the worker's registration `funmat` beside the columns of PensaoDoRecibo; closed, and false,
// when there are none. Throws DatabaseError.
bool abrirpensoes(Connection& conexao, Dataset& lista, int empresa, const QDate& mes, int especie);
// A row of the open list, and all of them in the list's order (empty when the list is closed).
PensaoDoRecibo pensaodalinha(const Dataset& lista, int linha);
QList<PensaoDoRecibo> pensoesdalista(const Dataset& lista);
// The beneficiary of a row; nullopt for a code that is not alimony or a worker without fpa row. Throws
// DatabaseError.
std::optional<BeneficiarioDaPensao> lerbeneficiario(Connection& conexao, int empresa, const PensaoDoRecibo& pensao);
// The warning for the rows without beneficiary register; empty when every row has one.
QString avisosembeneficiario(const QList<PensaoDoRecibo>& pensoes);

struct EmpresaDaPensao {
    QString empnom, empeco, empcgm;
    int emptip = 0;
};
// Throws DatabaseError.
EmpresaDaPensao lerempresadapensao(Connection& conexao, int empresa);
// "Cnpj: " (kind 0), "Cei: " (1), "Cpf: " (2) or nothing before the registration; empty unless the text
// is longer than 10 characters.
QString inscricaodapensao(const EmpresaDaPensao& empresa);

// What the receipts print besides the rows.
struct DadosDaPensao {
    EmpresaDaPensao empresa;
    QString nomeempresa;    // the current establishment's name
    QDate mes;              // the month field
    QString calculo;        // the text of "Cálculo"
    QString datalocal;      // place and print date
    QList<std::optional<BeneficiarioDaPensao>> beneficiarios; // one per row
};

// "   IMPRESSÃO RECIBO PENSÃO DE ALIMENTOS": one receipt a page, in list order.
class Tffrtpda : public ReportLayout {
public:
    Tffrtpda(const QList<PensaoDoRecibo>& pensoes, const DadosDaPensao& dados);
};
