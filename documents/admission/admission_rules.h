#pragma once
#include "frame/data/money.h"
#include "frame/text/document_placeholders.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>

class Connection;
class Dataset;

// The rules of the admission and dismissal documents, apart from their form: the worker list by the
// options, the days of notice, the document variables of a worker and the filled models.

// The options of the form "  IMPRESSÕES DE ADMISSÃO E DEMISSÃO" as the form shows them.
struct OpcoesDaAdmissao {
    int selecao = 0;   // funtfu 0 to 8; 9 every kind
    int opcao = 7;     // 0 ATIVOS, 1 FÉRIAS, 2 AFASTADOS, 3 EM DESLIGAMENTO, 4 DESLIGADOS, 5 ADMITIDOS,
                       // 6 ADM. E DEMITIDOS, 7 TODOS
    int modelo = 0;    // the document kind, 0 to 20
    int impressao = 0; // 0 "MODELO 1" (rich-text preview), 1 "MODELO 2" (report layout)
    int margem = 10;   // left margin of the contracts, in millimetres
    int avisoprevio = 30;
    bool avisofixo = false;
    bool imprimircentro = true; // "IMPRIMIR" of "Centro de Custos"
    QDate outrodia;
    QDate outradata;
    QDate inicio;
    QDate final;
    QDate competencia;
};

// The 21 document kinds in the order of the form's list.
const QStringList& tiposdedocumento();
// The rich-text contract kinds (0, 1, 7, 12 and 16), the kinds whose layouts print a model, and the title
// a kind's report sets.
bool econtrato(int tipo);
bool temmodelo(int tipo);
QString titulododocumento(int tipo);

// The worker list of the options, with the cost-centre account `pcccta` (empty: every centre), on its
// first row. Throws DatabaseError.
void abrirfuncionariosdaadmissao(Dataset& funcionarios, const OpcoesDaAdmissao& o, int empresa,
                                 const QString& pcccta);
// Every active worker of kinds 0, 1, 2, 3 and 7 without a PIS number (the NIS registration forms).
void abrirfuncionariossempis(Dataset& funcionarios, int empresa);

// Days of notice by Lei 12.506/2011: 30, plus 3 for every full year of service at `data` (a year is full
// on the anniversary of the admission), at most 90. A date before the admission gives 30.
int diasdeavisoprevio(const QDate& admissao, const QDate& data);
// The days of notice of a refill: the edit's new value and the record's. For the notice kinds (5, 6, 16)
// without "fixo" both are the count; otherwise the edit keeps what was typed and the record holds 30.
struct AvisoPrevio {
    int edicao = 30;
    int registro = 30;
};
AvisoPrevio avisoprevio(int tipo, bool fixo, int digitado, const QDate& admissao, const QDate& data);

// An experience term in days: two digits, three above 99.
QString prazoexperiencia(int dias);
// The service taker's registration number masked by its length: 14 digits as a CNPJ
// (11.222.333/0001-81), 12 as a CEI (12.345.67890/12); any other number as stored.
QString mascaradotomador(const QString& numero);
// A date as the documents write it: dd/MM/yyyy, blank for a null or the empty date 30/12/1899.
QString datadodocumento(const QDate& data);
// The weekday (Friday, Saturday) schedule text from its four times: "DAS 08:00 AS 12:00 E DAS 13:00 AS
// 18:00", "DAS 08:00 AS 14:00" without a lunch break; a time of blanks and ":" counts as not filled.
QString horariodocontrato(const QString& entrada, const QString& almoco, const QString& tarde, const QString& saida);

// The establishment as the documents print it.
struct EmpresaDoDocumento {
    QString empnom, empcid, empnuf, empend, empnum, empcgm;
};
EmpresaDoDocumento lerempresadodocumento(Connection& conexao, int empresa); // throws DatabaseError

// The document variables of the worker on the current row of `funcionarios` (a list opened by
// abrirfuncionariosdaadmissao), with the taker of his centre and his shift of the competence read on
// `conexao`. `aviso` receives the days of notice for the form's edit. Throws DatabaseError.
DadosContrato lerdadoscontrato(Connection& conexao, const Dataset& funcionarios, const EmpresaDoDocumento& empresa,
                               const OpcoesDaAdmissao& o, int empresaatual, int empregador, int plano,
                               AvisoPrevio& aviso);

// The model of a kind for the establishment (written from cto when missing) filled with the variables:
// its rich text. Throws DatabaseError, FileOutputError or RtfError (an unreadable model).
QByteArray modelopreenchido(Connection& conexao, int tipo, int empresa, const DadosContrato& dados);

class TableSource;

// The dependants a kind prints for a worker: 2 every active dependant, 3 the children and stepchildren
// under 14 at the competence (born on or after the competence minus 168 months), 18 those under 14 at
// the admission month; 13, 14 and 15 every active dependant. Throws DatabaseError.
std::shared_ptr<TableSource> lerdependentes(Connection& conexao, int tipo, int empresa, int codigo,
                                            const QDate& competencia, const QDate& admissao);
// The worker's transport vouchers of the competence.
std::shared_ptr<TableSource> lervales(Connection& conexao, int empresa, int codigo, const QDate& competencia);
// A dependant's kinship as the declarations print it; another code prints as stored.
QString parentescododependente(const QString& fdepar);
// The work-card text: number-series/state.
QString carteiradodocumento(const QString& functp, const QString& funser, int funufc);
