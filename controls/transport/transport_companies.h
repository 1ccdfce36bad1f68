#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

#include <optional>

class Connection;

// The transport companies of an establishment and their lines (table etr), per month: the company's own
// row has line 0, its lines 1 and up, each with an itinerary and the fare of one voucher.

namespace sqltransporte {
QString tabela();       // sp_tabeladeetr: :emp, :mac
QString novaempresa();  // :emp, :mac, :nom, :sub, :iti; returning (etrcod)
QString ultimalinha();  // :emp, :cod
QString gravarlinha();  // :emp, :cod, :mac, :nom, :lin, :iti, :vpa
QString alterarempresa(); // :nom, :sub, :emp, :cod, :mac
QString linhaemuso();   // :emp, :etr, :lin
QString empresaemuso(); // :emp, :etr
QString excluirlinha(); // :emp, :cod, :lin, :mac
QString excluirempresa(); // :emp, :cod, :mac
} // namespace sqltransporte

// Inserts the company row (line 0) of month `mac` with a code from GEN_EMPTRA_ID; returns the code.
// Throws DatabaseError (nothing written).
int inserirempresatransporte(Connection& conexao, int emp, const QDate& mac, const QString& nome, int subsistema);
// The number of the next line of company `cod`: its greatest line in any month plus one.
int proximalinhatransporte(Connection& conexao, int emp, int cod);

// A line as typed in the registry.
struct LinhaTransporte {
    int empresa = 0; // company code (0: none current)
    int linha = 0;
    QString nome;    // company name, repeated on the line
    QString itinerario;
    Money passagem;
};
// The refusals of a line's save, in the order they are checked (one at most).
std::optional<Refusal> recusalinhatransporte(const LinhaTransporte& l);
// Writes the line of month `mac`: the row of that month is updated, or inserted when the month has none.
// The rows of the same line in other months stay as they are.
void gravarlinhatransporte(Connection& conexao, int emp, const QDate& mac, const LinhaTransporte& l);
// Renames the company (and sets its subsystem) on its row of month `mac`, which a company kept from an
// earlier month gets then; its saved lines keep their name.
void alterarempresatransporte(Connection& conexao, int emp, int cod, const QDate& mac, const QString& nome,
                              int subsistema);
// True when a voucher row of any month of establishment `emp` uses the company (linha 0: any of its
// lines) or the line.
bool transporteemuso(Connection& conexao, int emp, int cod, int linha);
// Deletes the line (linha > 0) in every month, or the company with all its lines (linha 0) of month `mac`.
void excluirtransporte(Connection& conexao, int emp, int cod, int linha, const QDate& mac);
