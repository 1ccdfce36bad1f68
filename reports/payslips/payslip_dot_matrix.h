#pragma once
#include "frame/report/report_document.h"
#include "reports/payslips/payslip_data.h"

// The payslips printed in text on a dot-matrix printer's character grid: the fast EST LAB 02 print
// (44 lines at 8 lines an inch, one pre-printed form per payslip, continued on a further form past 20
// items) and the boxed payslip on plain continuous paper (66 lines at 6 lines an inch, one per page).
// A text that falls off the page is left out and counted; the print goes on.

inline const char* const textoforadapagina = "RDPRINT: Posição de Impressão inválida ou fora da Faixa permitida";

struct PaginasDoRecibo {
    ReportDocument documento;
    int recusados = 0; // texts left out, off the page
};

// Whether a worker is printed: he has items, and with the zero-net option "NÃO IMPRIMIR" his net pay
// (9005) is there and is not zero.
bool imprimirtrabalhador(const ReciboDoTrabalhador& t, int liquidozerado);

// "ANOS NA EMPRESA": the years since the admission in its month of a later year, else 0.
int anosdeempresa(const QDate& admissao, const QDate& mes);

PaginasDoRecibo recibomatricialrapido(const ContextoDoRecibo& c, const QList<ReciboDoTrabalhador>& lista);
PaginasDoRecibo recibomatricialcaixa(const ContextoDoRecibo& c, const QList<ReciboDoTrabalhador>& lista);
