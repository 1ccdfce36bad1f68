#pragma once
#include "frame/data/money.h"
#include "frame/report/report_layout.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Connection;
class Dataset;
class TableSource;

// The DARF, the federal-tax guide of the income tax withheld and of the payroll PIS: the guides of a
// month come from the database's sp_darf (revenue codes, due dates, grouping), are edited in memory
// (due date, fine, interest) and printed, one guide a page in two copies; a manual guide prints the
// fields the user typed.

// The establishment's columns the DARF reads.
struct EmpresaDaDarf {
    int empreg = 0, empcod = 0, emprir = 0;
    QString empnom, empddd, empfon, empcgc, empcgm, empcg1;
    Money empvia, empvpa;
};
// Throws DatabaseError.
EmpresaDaDarf lerempresadadarf(Connection& conexao, int empresa);
// "FONE: (" + DDD + ") " + phone.
QString fonedadarf(const EmpresaDaDarf& empresa);
// A registration whose characters 9 to 12 are "0001": a head office's CNPJ.
bool ehmatriz(const QString& empcgc);
// The registration of field 03: the head office's for a branch (formatted, or its digits with
// `digitos`), the establishment's own otherwise. Throws DatabaseError.
QString inscricaodadarf(Connection& conexao, const EmpresaDaDarf& empresa, bool digitos = false);
// The PIS left pending from earlier months: `empvia` in the current competence, otherwise `cnfpis` of
// the month before the guide's (0 without a row). Throws DatabaseError.
Money pispendentedadarf(Connection& conexao, const EmpresaDaDarf& empresa, const QDate& mes,
                        const QDate& competencia);
// The business day on or before `dia` (weekends and national holidays move back). Throws DatabaseError.
QDate diautilanterior(Connection& conexao, const QDate& dia);
// The due date the form proposes for a month's guides: the 20th of the next month, moved back.
QDate vencimentodadarf(Connection& conexao, const QDate& mes);

// The inputs of sp_darf.
struct ParametrosDaDarf {
    int cod = 0;
    QDate mes; // any day of the guide's month
    int cen = 0, niv = 1, reg = 0, pcc = 0;
    QString cg1;
    int unf = 0, opc = 0;
    QString nom, fon, cgm;
    Money pct, pis;
};
// "select * from sp_darf (:cod, ...) " followed by the order.
QString sqldadarf(const QString& ordem = "order by imposto");
// Opens `q` on sp_darf, `mes` passed as the month's last day. Throws DatabaseError.
void abrirdarf(Dataset& q, const ParametrosDaDarf& p, const QString& ordem = "order by imposto");

// One guide row of sp_darf.
struct GuiaDarf {
    QString empresa, fone, cnpj, observacao1, observacao2, centro, referencia;
    QDate periodo, vencimento;
    std::optional<int> codreceita;
    Money principal, multa, juros, total;
    int imposto = 0;
    bool pis() const { return observacao1 == "PIS SOBRE FOLHA" || observacao1 == "PIS SOBRE 13 SALARIO"; }
};
// The rows of an open sp_darf query, in its order.
QList<GuiaDarf> guiasdadarf(Dataset& q);
// "Gravar": the typed due date, fine and interest; the total is principal + fine + interest.
void gravarguia(GuiaDarf& guia, const QDate& vencimento, Money multa, Money juros);
// An amount field of the guide ("%10.2n"); empty when zero.
QString campodadarf(Money valor);
// A text field that reads "0,00" prints empty.
QString semzero(const QString& texto);

// The rows the printed guide runs over, one per guide, each field as it prints.
std::shared_ptr<TableSource> linhasdadarf(const QList<GuiaDarf>& guias);

// "DARF - DOCUMENTO DE ARRECADAÇÃO DE RECEITAS FEDERAIS": one guide a page, in two copies.
class Tffrtdar : public ReportLayout {
public:
    explicit Tffrtdar(std::shared_ptr<TableSource> guias);
};
