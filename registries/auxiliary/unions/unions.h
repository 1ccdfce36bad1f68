#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

class Connection;

// The unions of an establishment (table sin) and their vacation bonus bands per month (table tfe):
// statements, checks and writes apart from the forms. The writes run in the caller's WriteTransaction.

// The list of the establishment's unions (:emp).
QString sqlsindicatos();
// One union (:emp, :cod).
QString sqlsindicato();

// Why a union cannot be deleted: the establishment's default union, or one that a worker of the
// establishment (in any condition) points to, named in the message. Empty when it may go.
QString recusadaexclusaodosindicato(Connection& conexao, int estabelecimento, int sindicato);
void excluirsindicato(Connection& conexao, int estabelecimento, int sindicato);

// The editor's fields: every column of the union, in the order of the form. The base month and the
// vacation months are lists whose first item is empty (the position is the month).
const RecordFields& campossindicato();
// Writes the union as typed and returns its code: a new one (codigo 0) takes GEN_SIN0_ID; a saved one is
// written only where it changed, over the row as read (RowChanged otherwise). No base month chosen saves
// January. An empty name is refused before (verificarsindicato).
int gravarsindicato(Connection& conexao, int estabelecimento, int codigo, const LoadedRecord& lido,
                    RecordValues digitado);
Refusals verificarsindicato(const RecordValues& digitado);

// The bands of a union in the competence (:emp, :sin, :mac) and the number a new band takes.
QString sqlfaixas();
int proximafaixa(Connection& conexao, int estabelecimento, int sindicato, const QDate& competencia);

struct Faixa {
    int tfefxa = 1;
    int tfeini = 0, tfefin = 0;  // months of service
    Money tfevin, tfeval;        // absences
    Money tfeper;                // percentage
};
// The checks of the band's save, in order; fields tfeini, tfefin or valor. The neighbours' "to" absences
// are read from the database.
Refusals verificarfaixa(Connection& conexao, int estabelecimento, int sindicato, const QDate& competencia,
                        const Faixa& faixa);
// The stored columns a save of a band read before compares and writes.
const RecordFields& camposfaixa();
// A band read before (`lido`, from camposfaixa(), of the same number) gets only the fields typed
// differently, and only over the row as read (RowChanged when another user changed or deleted it:
// nothing written); a new band is written whole.
void gravarfaixa(Connection& conexao, int estabelecimento, int sindicato, const QDate& competencia, const Faixa& faixa,
                 const LoadedRecord& lido = {});
// Deletes the band and the ones after it, of that union only.
void excluirfaixa(Connection& conexao, int estabelecimento, int sindicato, const QDate& competencia, int faixa);

// The name, street, district and city of a company found by its CNPJ, as the union keeps them: cut to the
// column sizes, the postal code in digits only.
struct DadosDoCnpj {
    QString cnpj, razaosocial, endereco, numero, bairro, cidade, uf, cep;
};
void aplicarcnpj(const DadosDoCnpj& dados, RecordValues& valores);
