#pragma once
#include "tests/month/chain/office_month.h"

#include <QDate>

// The 13th salary of the office's workers as the office pays it after its month: November opened with
// its payroll and the first instalment, December with its payroll and the second, each month's data
// created by the financial record's "CRIAR DADOS DO MÊS" (a copy of the worker's last month) and each
// calculation run by the calculation control's "calcular todos" of its kind.

// The kinds of the calculation control for the 13th salary (tipodecalculo).
inline constexpr int primeiraparcela = 5;
inline constexpr int segundaparcela = 6;

// The competence `mes` opened as the program's start opens it, made the current one, and the month's
// data of every worker still employed who has none created from his last month.
void abrircompetencia(MesDoEscritorio& m, const QDate& mes);
// "calcular todos" of the calculation control in the current competence for a kind (1 the payroll, 5
// and 6 the instalments), the list of the kind opened as the control opens it; every worker still
// employed must be calculated (of the instalments, every one the 13th salary is due to).
void calcularotipo(MesDoEscritorio& m, int tipo);
// November 2025: its payroll and the 13th's first instalment; December 2025: its payroll and the second.
void pagarnovembro(MesDoEscritorio& m);
void pagardezembro(MesDoEscritorio& m);
