#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;
class Dataset;

// The meal and food card orders (VisaVale, Ticket, Sodexo, Alelo): the workers chosen for a competence
// live in `rvv`, shared by the four forms; each form's operations on them, its order settings and the
// order file of the selection. Plain rules over a connection: the forms only wire widgets to them.

enum class OperadoraCartao { VisaVale, Ticket, Sodexo, Alelo };

// The statements of the lists.
namespace sqlcartoes {
// The selected list of VisaVale and Ticket; Sodexo's with "ADMITIDOS NO MÊS" (rvvadm within ini..fin).
QString selecionados(bool admitidos = false);
// Alelo's selected list, joined with the registry; `centro` narrows it to rvvpcc = :pcc.
QString selecionadosalelo(bool admitidos, bool centro);
// VisaVale: active employees, teachers and public servants whose condition is at most 81.
QString funcionariosvisa();
// Ticket: the same, of one cost centre (functa starting with :cta).
QString funcionariosticket();
// Sodexo and Alelo: at work (0 or 8), without a vacation starting or ending within ini..fin;
// `admitidos` only those admitted within it.
QString funcionariossodexo(bool admitidos);
QString funcionariosalelo(bool admitidos);
QString contrato();        // "select empncv from emp where empcod=:emp "
QString gravarcontrato();  // "update emp set empncv=:ncv where empcod=:emp "
} // namespace sqlcartoes

// The worker under the cursor of a worker list, with what the operator's insert stores of him.
struct FuncionarioDoCartao {
    int funcod = 0;
    QString funnom;
    QDate funadm;
    QString funmat;
    QString funcpf;
    QDate funnct;
    int funpcc = 0;
    QString funpis;
};
// The current row of a worker list (the columns it has).
FuncionarioDoCartao funcionariodalista(const Dataset& lista);

// The month after the competence: "MMyyyy" (VisaVale) or "MM/yyyy" (Sodexo).
QString mesbeneficio(const QDate& competencia, bool comBarra = false);

// ">": the worker's row of the competence takes the value (Sodexo and Alelo refresh the worker's data;
// Ticket and Alelo write the whole row). A worker code of 0 writes nothing. One write.
void inserirselecionado(Connection& c, OperadoraCartao op, int emp, const QDate& mac, const FuncionarioDoCartao& f,
                        Money valor);
// ">>>": VisaVale, Sodexo and Alelo insert in one statement every worker of their filter that has no row
// yet (Sodexo and Alelo with `admitidos`, only those admitted in the month); Ticket writes the value of
// every worker of `ticket` (the centre's list), replacing what was given. One write; the rows inserted
// or written.
int inserirtodos(Connection& c, OperadoraCartao op, int emp, const QDate& mac, Money valor, bool admitidos = false,
                 const QList<FuncionarioDoCartao>& ticket = {});
// "<": the worker's row of the competence, when the code is above 0.
void excluirselecionado(Connection& c, int emp, int cod, const QDate& mac);
// "<<<": the rows of the competence; with `admitidos` only those whose rvvadm lies in the month.
int excluirtodos(Connection& c, int emp, const QDate& mac, bool admitidos = false);

// The contract number of the establishment (`empncv`).
qint64 lercontrato(Connection& c, int emp);
// Writes the contract number when it differs from `empncv`; true when it was written.
bool gravarcontrato(Connection& c, int emp, qint64 numero);

// Titles of the printed lists.
QString titulovisavale(const QString& tipodovale, const QString& tipodopedido, const QString& mesbeneficio);
// The reference month by its name: the first two letters made March and May alike ("(MA)").
QString tituloticket(const QString& tipodovale, int tktmes);
QString titulosodexo(const QString& mesreferencia);
QString tituloalelo(const QDate& competencia);

// --- Ticket settings ------------------------------------------------------------------------------

extern const QStringList mesesticket;    // "JANEIRO" ... "DEZEMBRO"
extern const QStringList logradouros;    // the 94 street kinds
constexpr int logradouropadrao = 69;     // "R RUA"
extern const QStringList estadosticket;  // "", "AC" ... "TO"

struct ConfiguracaoTicket {
    int tktmes = 0;
    QDate tktdge, tktdli;
    QString tktctr, empnom, undnom;
    int lograd = logradouropadrao;
    QString endnom, numero, endcpl, bairro, cidade, estado, endcep, respon;
    Money tktvlr;
};
// Copies the previous competence's row to the competence, with the reference month `tktmes` and the
// old dates, when the competence has none. One write; the rows copied.
int copiarticketanterior(Connection& c, int emp, const QDate& mac, int tktmes);
// The row of the competence, when there is one.
bool lerticket(Connection& c, int emp, const QDate& mac, ConfiguracaoTicket& t);
// Stores the row ("update or insert into tkt ... matching (tktemp, tktmac)"). One write.
void gravarticket(Connection& c, int emp, const QDate& mac, const ConfiguracaoTicket& t);
// What the typed settings cannot be: a date that does not read, a state outside the list, a value that
// is no amount (the field named by its control).
struct TextoTicket {
    QString tktdge, tktdli, estado, tktvlr;
};
Refusals conferirticket(const TextoTicket& t);

// --- Sodexo delivery data ---------------------------------------------------------------------------

struct EntregaSodexo {
    QString depcod, depnom, deprsp, deplog, depend, depnum, depcpl, depbai, depcid, depest, depcep;
};
// The first required field left empty, in the table's order, with its message.
Refusals conferirentrega(const EntregaSodexo& e);
bool lerentrega(Connection& c, int emp, EntregaSodexo& e);
// Updates the establishment's row or inserts it. One write.
void gravarentrega(Connection& c, int emp, const EntregaSodexo& e);

// --- the order file ---------------------------------------------------------------------------------

// A ";"-separated CP1252 file of the selection: the title line, then one line per worker. It is not the
// operator's layout, which this program does not have.
struct PedidoDeCartao {
    QString operadora;      // "VISAVALE", as the file name begins
    QStringList titulo;     // the fields' names
    QList<QStringList> linhas;
};
// "VISAVALE_122026.TXT"
QString nomedopedido(const QString& operadora, const QDate& competencia);
// The file's bytes. Throws RecordError (a ";" or a line break inside a field, a letter CP1252 lacks).
QByteArray bytesdopedido(const PedidoDeCartao& p);
// Writes the file in the folder, whole or not at all; returns its path. Throws RecordError,
// FileOutputError.
QString gravarpedido(const QString& pasta, const QDate& competencia, const PedidoDeCartao& p);
