#pragma once
#include "frame/forms/refusal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// The accounting export's layout (table lco: row 0 the settings, rows 1-22 the fields of the file) and the
// accounts of the pay items and provisions (table lcp), per establishment or per payroll cost centre.

// The fourteen provisions: number 1-14 is the position after "DAS VERBAS (EVENTOS)"; code 10000 + number.
const QStringList& provisoes();
// The code of what "Contabilização" shows: the pay item for 0, else 10000 + the provision's number.
int codigodacontabilizacao(int contabilizacao, int procod);
// The position of "Contabilização" that a stored row shows: 0 for a pay item, the provision's number else.
int contabilizacaodocodigo(int procod);

// The establishment's particular accounting form (emp.empecl).
enum class FormaContabil { Normal = 0, LeiauteCompartilhado = 1, RegistroFixo = 2, Dispensada = 3 };
FormaContabil formacontabil(Connection& conexao, int empresa); // throws DatabaseError
// The establishment whose lco and lcp rows apply: 0 for a shared layout, else the establishment.
int empresadoleiaute(Connection& conexao, int empresa); // throws DatabaseError

// Row 0.
struct ConfiguracaoDoLeiaute {
    bool existe = false;
    bool vazia = false; // a row 0 whose kind or level was never saved
    int lcotip = 1; // 0 per establishment, 1 per cost centre ("CENTRO DE CUSTOS" without a row 0)
    std::optional<int> lconiv; // position in the level list; empty: the first (the last without a row 0)
    QString lcosep, lcodel;
    int lcoagr = 0;
    QString lcoarq;
};
ConfiguracaoDoLeiaute lerconfiguracao(Connection& conexao, int emp); // throws DatabaseError
// Writes the settings into every row of the establishment when they differ from the stored row 0; `cod` is
// the establishment's code as text ("0" for a shared layout). True when it wrote. Inside the caller's write.
bool gravarconfiguracao(Connection& conexao, int emp, const QString& cod, const ConfiguracaoDoLeiaute& c);

// A field of the file (rows 1-22; `seq` is its code).
struct CampoDoLeiaute {
    int seq = 0;
    int opc = 0; // 1 written ("SIM")
    int pin = 0, tam = 0;
    int pre = 0; // 0 blanks right, 1 zeros right, 2 blanks left, 3 zeros left
    int ctv = 0; // 0 digits only, 1 comma, 2 point
    int dta = 0; // 0 none, 1 "/", 2 "-", 3 "."
};
// `lcopin` + `lcotam` - 1, or 0 without an initial position.
int posicaofinal(int pin, int tam);

// What saving a field does, in the order of the checks: ask about a zeroed field (No default), refuse with a
// message (the size taking the focus or the grid), or save the field as it is returned (the D/C size cut to 1).
struct ConferenciaDoCampo {
    enum Passo { Gravar, ConfirmarZerado, Recusar } passo = Gravar;
    QString mensagem;
    bool focotamanho = false; // the size field takes the focus (else the grid)
    CampoDoLeiaute campo;
};
ConferenciaDoCampo conferircampo(CampoDoLeiaute campo, bool zeradoconfirmado);
void gravarcampo(Connection& conexao, int emp, const CampoDoLeiaute& campo); // inside the caller's write
// 1 + the highest final position of the establishment's rows saved with that kind.
int posicaoproposta(Connection& conexao, int emp, int lcotip); // throws DatabaseError

// The accounts of a pay item or provision.
struct ContaDoItem {
    int procod = 0;
    QString pronom;
    QString procde, proccr;
    int prohpd = 0, prohpc = 0;
    QString prodhd, prodhc;
    int protde = 0, protcr = 0;
    QString proccd, proccc;
};
// Tab 2: both accounts empty is refused ("Informe Conta Débito ou Conta Crédito").
std::optional<Refusal> conferircontasdaempresa(const ContaDoItem& conta);
// Update or insert the row of kind 0 (pay item) or 2 (provision) of the establishment. Inside the caller's write.
void gravarcontasdaempresa(Connection& conexao, int emp, const ContaDoItem& conta);
// The same for a cost centre (pcccod, pcccta), kinds 1 and 3.
void gravarcontasdocentro(Connection& conexao, int emp, int pcc, const QString& cta, const ContaDoItem& conta);
// Deletes the row of the kind (0-3) and code; `pcc` for kinds 1 and 3.
void excluirconta(Connection& conexao, int emp, int lcptip, int pcc, int procod);

// The other establishments of an employer (the copies' targets).
QList<int> outrosestabelecimentos(Connection& conexao, int empregador, int empresa); // throws DatabaseError
// Copies the layout of `origem` into `destino`: updates the rows it has (its lcocod kept), inserts the
// missing ones. Inside the caller's write.
void copiarleiaute(Connection& conexao, int origem, int destino);
// Replaces every lcp row of `destino` with those of `origem`, kinds of debit and credit included. Inside the
// caller's write.
void copiarcontas(Connection& conexao, int origem, int destino);
// A centre's accounts copied to another: copiarcontasdocentro of the registry copies, which keeps the
// establishment's own rows (lcppcc 0).
