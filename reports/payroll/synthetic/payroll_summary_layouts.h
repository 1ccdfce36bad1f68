#pragma once
#include "frame/report/fortes_report.h"
#include "reports/payroll/synthetic/payroll_summary_blocks.h"

#include <memory>

// The printed synthetic payroll summaries. Every printed line is one row of a table: its page block (a
// new block starts a page), its kind and its texts (C1 to C10). Kinds: "TG" the summary's title, "CH" the item list's column header, "I" an item line
// ("IB" with the deduction side in bold: the totals 9003 to 9005), "T" a block title, "H" the captions of
// a block's three columns, "L" a block row (label and three amounts), "P" four label-amount pairs, "X"
// three texts, "E" an address (C1) with its registration (C2), "CP" and "IP" the column header and an
// item line of the one-column list of the period summary.
class LinhasDoResumo {
public:
    LinhasDoResumo();
    void linha(const QString& tipo, const QStringList& textos);
    void novapagina();
    // The running total kept in column BASES of every following row (the page footer of the period summary
    // shows it as of the page's last row).
    Money bases;
    void itens(const QList<LinhaDoResumo>& linhas);
    void inss(const BlocoInss& bloco, bool cooperativa = true);
    void fgts(const BlocoFgts& bloco);
    void grrf(const BlocoGrrf& bloco);
    void irf(const BlocoIrf& bloco);
    void pis(const BlocoPis& bloco);
    void quantidades(const QuantidadesModeloI& q);
    void textos(const QString& titulo, const QStringList& textos);
    std::shared_ptr<TableSource> tabela;

private:
    int bloco_ = 0;
};

// The general summary (`Tffrtrfg`): the establishment's item totals of the month and kind and, when
// `blocos`, the contribution blocks. Throws DatabaseError.
std::shared_ptr<TableSource> montarresumogeral(Connection& conexao, const ContextoDoResumo& contexto,
                                               const EmpresaDoResumo& empresa, bool blocos);

class Tffrtrfg : public Tffortes {
public:
    Tffrtrfg(const ContextoDoResumo& contexto, Connection* conexao);
    void beforePrint() override;

    // "QUINZENAL" with the establishment's `emprir` 0 prints the item list alone.
    bool blocos = true;

private:
    ContextoDoResumo contexto_;
    Connection* conexao_;
};

// The summary per cost centre (`Tffrtrfp`): for each centre of `centro` (or its current one), a page with
// its name and item lines and a page with its contribution blocks. An ordinary centre listed only for its
// invoices prints its name, an empty item list and its blocks; a service taker without lines prints
// nothing. Moves `centro`. Throws DatabaseError.
std::shared_ptr<TableSource> montarresumoporcentro(Connection& conexao, const ContextoDoResumo& contexto,
                                                   const EmpresaDoResumo& empresa, Dataset& centro, bool centroapenas,
                                                   bool blocos);

class Tffrtrfp : public Tffortes {
public:
    Tffrtrfp(const ContextoDoResumo& contexto, Dataset& centro, bool centroapenas, Connection* conexao);
    void beforePrint() override;

    bool blocos = true;

private:
    ContextoDoResumo contexto_;
    Dataset& centro_;
    bool centroapenas_;
    Connection* conexao_;
};

// The band that prints the rows of LinhasDoResumo over the page's width; the item texts with the small
// font when asked.
void montarbandadoresumo(ReportLayout& layout, bool fontepequena);
