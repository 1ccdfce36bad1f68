#pragma once
#include "frame/report/report_document.h"
#include "reports/payroll/synthetic/payroll_summary_blocks.h"
#include "reports/sefip/sefip_conference.h"

#include <QList>

// The general summary behind the SEFIP conference by the calculations: the establishment's pay items side
// by side (earnings left; deductions 5001 to 9002 and the totals 9003 to 9005 right), the INSS with the
// amount due and the balance, the FGTS to deposit and the termination deposits (GRRF), for the month and
// the conference's calculation choice. The blocks are the payroll sheet's (BlocoInss, BlocoFgts,
// BlocoGrrf), filled by the SEFIP's own statements where the two differ in the kinds they take.

// The month's summary lines of rfp (first level, general regime), distributed in two halves. Throws
// DatabaseError.
QList<LinhaDoResumo> itensdasefip(Connection& conexao, const OpcoesDaConferencia& opcoes);

// The centres the INSS block walks: those of the plan's last level with a summary line or a service
// invoice of the month.
QString sqlcentrosdasefip(int calculo);

// The INSS block: sp_resumosefip of every centre with its RAT rate (the taker's or the establishment's,
// times the FAP from 2010), the cooperative's amount, the earlier months' amounts and compensations of
// cnf, netted into "TOTAL" and "SALDO" (liquidarinss). Throws DatabaseError.
BlocoInss inssdasefip(Connection& conexao, const OpcoesDaConferencia& opcoes, const EmpresaDoResumo& empresa);
// Throws DatabaseError.
BlocoFgts fgtsdasefip(Connection& conexao, const OpcoesDaConferencia& opcoes);
// Throws DatabaseError.
BlocoGrrf grrfdasefip(Connection& conexao, const OpcoesDaConferencia& opcoes);

// Tffrtsefg, "  RELATORIO RESUMO GERAL FOLHA DE PAGAMENTO", with its lines. Throws DatabaseError.
std::unique_ptr<Tffrtposicional> resumogeraldasefip(Connection& conexao, const OpcoesDaConferencia& opcoes);

// The detail layout of the model and the general summary in one document: every centre, or only the
// current one (the summary is always the whole establishment's). Throws DatabaseError.
ReportDocument documentodaconferenciasefip(ListasDaConferencia& listas, bool centroatual, const QString& mesextenso);
