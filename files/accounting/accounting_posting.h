#pragma once
#include "files/accounting/accounting_export.h"
#include "frame/forms/refusal.h"
#include "frame/report/report_document.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;

// "CONTABILIZAR DIRETO": the loaded lines posted into the integrated accounting system's entries (lct) as one
// batch, in one transaction, with the listing of every line posted or refused.

struct LoteDaContabilizacao {
    QDate lancamento;         // "Data do Lçto"
    QString nomedolote;       // "Nº ou Nome do Lote" as typed
    QDate mes;                // the loaded month: the year of the generators
    QDate competenciaatual;   // lctdlc
    int empresamatriz = 0;    // lctemp: the accounting company
    QString raizcnpj;         // the competence's owner in ctr
    QString numerobasecgc;    // lctcgc, lctcgl
    int codigoplanocontas = 0;
    int codigoplanocentros = 0;
    int empresahistorico = 0;
};

// "MM/YYYY" of the posting date.
QString competenciadolote(const LoteDaContabilizacao& l);
// The year's generators: "GEN_LCT" + yyyy + "COD_ID" and "GEN_LOTE" + yyyy.
QString geradordolancamento(int ano);
QString geradordolote(int ano);

// The refusals before the run, in order: not integrated, nothing loaded, no batch name, no head office, the
// batch already posted in the month ("Necessário Excluir o Lote …"). Throws DatabaseError.
std::optional<Refusal> conferirantesdacontabilizacao(Connection& conexao, bool integrado, bool carregado,
                                                     const LoteDaContabilizacao& l);
// The competence open in ctr and the year's generators there: else the message, and nothing is posted.
std::optional<QString> conferircompetencia(Connection& conexao, const LoteDaContabilizacao& l);

// One line of the run: posted, or refused with its reason ("C. DE CUSTOS NAO LOCALIZADO", "HISTORICO NAO
// ENCONTRADO", "CONTA NAO LOCALIZADA").
struct LinhaContabilizada {
    QString conta;     // the side's account (the centre for a missing centre)
    QString historico; // the history text, as found
    QString recusa;
    Money valor;
    int lctnum = 0;
};
QString linhadalistagem(const LinhaContabilizada& l);

struct ResultadoDaContabilizacao {
    QList<LinhaContabilizada> linhas;
    int lote = 0; // lctlot
    int lancados = 0;
};
// Posts the lines in one write (the competence locked while it lasts, so that a second workstation waits and
// cannot number the same entries); an error rolls the whole batch back and is thrown. Throws DatabaseError.
ResultadoDaContabilizacao contabilizardireto(Connection& conexao, const LoteDaContabilizacao& l,
                                             const QList<LancamentoContabil>& linhas);

// The listing on the dot-matrix page: the establishment centred in bold expanded print, the date, the title
// with the batch name and the page, a rule, then one condensed line per list line, a new page past line 57.
ReportDocument listagemdacontabilizacao(const QString& nomeempresa, const QDate& hoje, const QString& nomedolote,
                                        const QList<LinhaContabilizada>& linhas);
