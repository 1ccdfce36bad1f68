#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// The accounting entries of a month (sp_contabilizacao), their merging ("Unificar Contas") and the export
// file: a line per entry in the establishment's positional layout, or the fixed 163-character record.

// One entry: 0 debit ("DEB"), 1 credit ("CRE"), 2 single entry with both sides ("UNI"). Merged entries have
// no pay item (`unificado`).
struct LancamentoContabil {
    int tipolcto = 0;
    int lcp_pcc = 0;
    QString lcp_cta;
    int pro_cod = 0;
    QString pro_nom;
    QString pro_cde, pro_ccd;
    int pro_hpd = 0;
    QString pro_dhd;
    QString pro_ccr, pro_ccc;
    int pro_hpc = 0;
    QString pro_dhc;
    Money cal_val;
    bool unificado = false;
};
QString tipodolancamento(int tipolcto); // "DEB", "CRE", "UNI"

// The procedure's inputs.
struct EntradasDaContabilizacao {
    int emp = 0;
    QDate mac;
    int tip = 0; // 0 per establishment, 1 per cost centre
    int niv = 1; // the cost-centre level
    int esp = 1; // kind of calculation
    int lct = 2; // 2 one side per line, 1 single entries kept
    int lcp = 0; // the establishment whose accounts apply
    Money pis;   // the PIS rate
};
// The kinds of calculation of "Cálculo": "CÁLCULO MENSAL" 1, "ADTO. QUINZENAL" 2, the 13th's 5 and 6, 7.
const QStringList& calculosdacontabilizacao();
int calculodaposicao(int posicao);
// The entries in the procedure's order; with `comcontas` those without any account are left out (they
// cannot be posted nor exported). Throws DatabaseError.
QList<LancamentoContabil> lancamentosdomes(Connection& conexao, const EntradasDaContabilizacao& e, bool comcontas);
// The :lct input of the export: 2, or 1 + lcoopc of the D/C field when not integrated and the layout has it.
int lctdaexportacao(Connection& conexao, int emp, bool integrado); // throws DatabaseError

// Entries of the same centre, accounts, histories and accounting centres (texts without regard to case) as
// one line with the summed amount, ordered by centre account, credit and debit account.
QList<LancamentoContabil> unificarcontas(const QList<LancamentoContabil>& lancamentos);

// A field of the layout marked "SIM", as the export reads it.
struct CampoDaExportacao {
    int seq = 0;
    QString dsc;
    int pin = 0, tam = 0, pfi = 0, pre = 0, ctv = 0, dta = 0;
};
QList<CampoDaExportacao> camposdaexportacao(Connection& conexao, int emp); // by initial position; DatabaseError

// The layout refused before any line: no field marked "SIM", or the first after position 1.
std::optional<QString> recusadoleiaute(const QList<CampoDaExportacao>& campos);
// With merged entries every field must start right after the previous one: the questions to ask, in order
// (No default: No writes nothing).
QStringList perguntasdasposicoes(const QList<CampoDaExportacao>& campos);

// What the user typed for the file.
struct OpcoesDaExportacao {
    int empresa = 0;
    QDate lancamento;
    QString campofixo;
    int valorinicial = 0;
    Money valorfixo;
    QString lote;
    int lcoagr = 0;
    QString numerobasecgc;
    bool registrofixo = false; // the fixed 163-character record instead of the layout
};

// An amount as the layout writes it: "1.234,56" and then by lcoctv 0 digits only, 1 comma, 2 point.
QString valordaexportacao(Money valor, int lcoctv);
// A layout line; `contador` is the running counter of field 15.
QString linhadoleiaute(const LancamentoContabil& l, const QList<CampoDaExportacao>& campos,
                       const OpcoesDaExportacao& o, int& contador);
// The fixed records of a line: "D" for a debit, "C" for a credit, both (same counter) for a single entry.
QStringList registrosfixos(const LancamentoContabil& l, const OpcoesDaExportacao& o, int& contador);
// Every line of the file, each line of its own kind.
QStringList linhasdaexportacao(const QList<LancamentoContabil>& linhas, const QList<CampoDaExportacao>& campos,
                               const OpcoesDaExportacao& o);
// The file, all or nothing (CP1252, CR LF). Throws FileOutputError or RecordError.
void gravararquivocontabil(const QString& caminho, const QStringList& linhas);
