#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class Connection;
class Dataset;

// Routines that several forms share. Those that touch the database work on dm->zco.
// The domain routines among them go to their subsystem's folder when it appears: contaduplicada to the
// workers' registry, desfazerdesligamento to the termination, descalcularferias to the vacation (the
// eSocial-reserved pay items went to registries/payitems; the box that unlocks them stays here, as the
// access control installs it). criarcentropadrao stays while the registry search calls it, as the frame
// includes no subsystem.

// The text in lower case with the first letter of each word (after a blank) in upper case; a word that
// begins with a digit or a sign has its first letter capitalised ("2a" gives "2A").
void capitalizar(const QString& texto, QString& resultado);
QString capitalizar(const QString& texto);

// Warns when another active worker (with another CPF) has the same bank, branch and account and asks
// whether to save anyway (No by default). True when the user declines to save.
bool contaduplicada(const QString& cpf, int banco, const QString& agencia, const QString& conta);

// The registry behind a search field, as registered in the module registry, and the permission object
// that guards it (empty: no permission needed). Both empty for a field with no registry.
struct CadastroDoCampo {
    QString item;
    QString permissao;
};
CadastroDoCampo cadastrodocampo(const QString& campo);
// F2 in the registry search: opens the registry behind the field when the current user may, then
// refreshes the search's result set (when given and open) so that rows created there appear.
void abrircadastrodocampo(const QString& campo, Dataset* dados = nullptr);

// Whether the table (and, when given, its column) exists in the database.
bool campoexiste(const QString& tabela, const QString& coluna = QString());

// Takes a worker whose termination is in progress back to his previous condition and withdraws the
// month's monthly and termination items. The caller commits.
void desfazerdesligamento(int empresa, int funcionario, int condicaoanterior, const QDate& mes);

// Run-once database adjustments: whether adjustment n is recorded, and recording it.
bool ajusteexistente(int numero);
void registrarajuste(int numero);

// Creates the default cost-centre plan "PADRAO VKT" with its ten accounts and its own generator, and
// commits.
void criarcentropadrao();

// The second data module's views that the vacation forms show, brought up to date after a vacation
// calculation is undone (null or closed ones are left alone).
struct VisoesDeFerias {
    Dataset* funcionarios = nullptr;
    Dataset* calculos = nullptr;
    Dataset* cferias = nullptr;
};
// The statements of descalcularferias without its commit, for a caller whose own write transaction holds
// the deletion together with what follows it.
void apagarcalculodeferias(int empresa, int funcionario, int periodo, const QDate& inicioaquisitivo,
                           const QDate& mes);
// Undoes the vacation calculation of an enjoyment period and commits; on failure rolls back and shows
// the error window.
void descalcularferias(int empresa, int funcionario, int periodo, const QString& naousado,
                       const QDate& inicioaquisitivo, const QDate& mes, const VisoesDeFerias& visoes = {});

// The authorisation box that may unlock a pay item reserved to eSocial (eventoexclusivoesocial,
// registries/payitems/reserved_pay_items.h): shown with the caption, true when the user was authorised.
// The access-control module installs it; without one, reserved items stay locked.
using AutorizacaoEventoExclusivo = std::function<bool(const QString& legenda)>;
void definirautorizacaoeventoexclusivo(AutorizacaoEventoExclusivo autorizacao);
// The box installed (empty when none).
const AutorizacaoEventoExclusivo& autorizacaoeventoexclusivo();

// The statements the routines above send, for them and for the tests that run them on a database.
namespace sqlrotinas {
QString contaduplicada();                      // :cpf, :bco, :cag, :cco -> funemp, funnom
QString campoexiste(bool comcoluna);           // :tabela (and :coluna)
QString desfazerdesligamento();                // the worker's previous condition back
QString excluircalculosdodesligamento();       // the month's monthly and termination items
QString desmarcarprovento();                   // dme.provok cleared
QString ajusteexistente();                     // :cod -> codigo
QString registrarajuste();                     // :cod
QString excluirgozo();                         // the enjoyment period of a vacation
QString anulareventodeferias();                // its eSocial event marked :ativo
QString excluirmedias();                       // the averages of an acquisition period
QString decimoterceirodoano();                 // :emp, :cod, :ano -> dteemp
QString limparadiantamentodedecimoterceiro();  // the 13th salary advance paid with the vacation
QString excluircalculodeferias();              // the vacation's items of the month
QString voltardasferias();                     // the worker back at work
QString voltardasferiasnomes();                // and in the month's snapshot
QString totaldoitem(bool complementar);        // an item's total in the months :mei to :mef -> total
} // namespace sqlrotinas

// The levels of a cost-centre plan as the "Nível" lists show them ("001", "002" ...), in order. Throws
// DatabaseError.
QStringList niveisdoplano(Connection& conexao, int plano);
// "select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom" for plan `plano` and level `nivel`.
void abrircentrosdonivel(Dataset& centro, int plano, int nivel);
