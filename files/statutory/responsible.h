#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

#include <optional>

class Connection;

// The single person in charge of the statutory files: the one row of `rsp` (`codigo` 0). The columns
// of `emp` bear the same names, except `emptip`, which only `rsp` has.
struct DadosResponsavel {
    QString empras; // name or company name
    QString empctc; // contact
    QDate empndr;   // birth date (invalid when not given)
    QString empdra; // area code
    QString empfra; // phone
    int emptip = 0; // 0 CNPJ, 1 CEI, 2 CPF
    QString emprcp; // registration number
    QString empcra; // position
    QString empere; // street
    QString empnre; // number (digits; "" when not given)
    QString empbre; // district
    QString empcmr; // IBGE municipality code
    QString empcre; // municipality
    QString empufr; // state
    QString empcer; // postal code
    QString empemr; // e-mail
};

// The checks of a save, in order: the first failure of name, registration (required, then its check
// digits by kind) and municipality stops those; the birth date is checked whatever they found.
// `textoNascimento` is the date field's text ("" or "30/12/1899" count as not given).
Refusals verificarresponsavel(const DadosResponsavel& dados, const QString& textoNascimento);

// The stored row, or nothing when `rsp` is empty.
std::optional<DadosResponsavel> lerresponsavel(Connection& conexao);
// "update or insert into rsp ... matching (codigo)" with `codigo` 0; the caller commits.
void gravarresponsavel(Connection& conexao, const DadosResponsavel& dados);
// Every row of `emp` takes the responsible's columns (the municipality cut to 20 characters); the
// establishment's own `emptip` is left alone. Plain updates: no trigger is switched off, so the copy is
// part of the caller's write, which commits it.
int copiarresponsavelparaempresas(Connection& conexao, const DadosResponsavel& dados);
