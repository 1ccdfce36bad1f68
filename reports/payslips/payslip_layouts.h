#pragma once
#include "frame/report/report_layout.h"
#include "reports/payslips/payslip_data.h"

#include <map>
#include <memory>

// The banded payslips: the A4 two-column payslip (Tffrtcrm, with the logo Tffrtcrml), the continuous
// forms (Tffrtrec1, with the logo Tffrtrec2), the A4 standard payslip with a signature stub (Tffrtsvc2)
// and the pre-printed EST LAB 02 form (Tffrtlabf, Tffrtlabc). Each builds its printed lines from the
// workers' payslips (montarrecibos) with the rules below, which tests call directly.

// ---- the two-column item table (resumo) of the A4 payslip -----------------------------------------
struct ResumoDuasColunas {
    QList<LinhaPareada> linhas;  // earnings left, deductions and the totals right; padded to 18 rows
    std::map<int, Money> figuras; // the information figures by code (9006 ... 9048)
};
// With `liquidozerado` 0 the items of no value are passed over (a negative one is taken, as the totals
// hold it); 9009, 9011, 9014 and 9006 add up per code, the other figures take their last row.
ResumoDuasColunas resumoduascolunas(const QList<ItemDaFolha>& itens, int liquidozerado);
// The figure codes of the two-column payslip, three lines of five, with their captions ("Salário Base" last).
struct FiguraDoRecibo {
    int codigo; // 0: the salary base
    QString legenda;
};
const QList<QList<FiguraDoRecibo>>& figurasduascolunas();

// ---- the one-item-a-row table of the standard A4 payslip ------------------------------------------
struct LinhaDoRecibo {
    int cpro = 0;
    QString ncpr, cref;
    std::optional<Money> cval, dval; // empty: the column prints nothing
};
struct ResumoUmPorLinha {
    QList<LinhaDoRecibo> linhas; // padded to 16 rows, or 47 for 16 to 46 rows
    bool imprime = false;        // rows, or `liquidozerado` 1
    Money total903, total904, total905;
    Money inss, basefgts, fgts, baseirrf;
};
// FGTS base: 9014, 9015 and 9016 add up; FGTS: 9006, 9007 and 9008; INSS: 9009, and 9010 in the second
// 13th instalment (`calculo` 3); income-tax base: 9020 and 9021.
ResumoUmPorLinha resumoumporlinha(const QList<ItemDaFolha>& itens, int liquidozerado, int calculo);

// ---- the figures of the continuous and pre-printed forms ------------------------------------------
struct FigurasDoFormulario {
    Money fgts, contribuicaoinss, basefgts, baseirrf;
    std::optional<Money> creditos, debitos, liquido;
};
// 9006-9008 to the FGTS deposit; 9009 to the INSS contribution salary in the monthly payroll
// (`tipocalculo` 1 or less), 9010 in the 13th-salary instalments (above 4); 9014-9016 to the FGTS
// base; 9020 and 9021 to the income-tax base.
FigurasDoFormulario figurasdoformulario(const QList<ItemDaFolha>& itens, int tipocalculo);

// The EST LAB 02 lines of a worker: his items up to 9002, with 9003 to 9005 too when `liquidozerado` is 1.
QList<ItemDaFolha> linhasestlab(const QList<ItemDaFolha>& itens, int liquidozerado);
inline constexpr int linhasporformulario = 15;

// ---- the internship settlement ------------------------------------------------------------------
struct ResumoDoEstagio {
    QList<LinhaPareada> linhas; // credits left, debits right, then the three totals; padded to 16 rows
    Money descontos;            // 9004 less 5014
    Money liquido;              // 9003 less the deductions
};
// Credits up to 5000, debits 5001 to 9002 but 5014 (the settlement's own payment, subtracted from the
// deductions and not listed); 9003, 9004 and 5014 add up per code, 9005 and the figures are not read.
ResumoDoEstagio resumodoestagio(const QList<ItemDaFolha>& itens);
// The settlement prints for an intern whose internship ends within the payslip month.
bool estagioterminanomes(const QDate& funtes, const QDate& mes);

// ---- the net-pay signature lists -----------------------------------------------------------------
// The net item (9005, its rows added up) of a listed worker: none without the item, nor for a net of
// zero or below unless `liquidozerado` is 1.
std::optional<Money> liquidodalista(const QList<ItemDaFolha>& itens, int liquidozerado);

// ---- the layouts ---------------------------------------------------------------------------------
// Each is built for one print command over the payslips it is given; the preview shows it.
class LayoutDoRecibo : public ReportLayout {
public:
    LayoutDoRecibo(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos);
    QString caption = "  RECIBO DE PAGAMENTO";
    void beforePrint() override;

protected:
    virtual void montarlinhas(TableSource& linhas) = 0;
    // Columns no element prints, which the bands' conditions read.
    virtual QStringList colunasdascondicoes() const { return {}; }
    static QStringList colunasbase();
    ContextoDoRecibo ctx_;
    QList<ReciboDoTrabalhador> recibos_;
};

class Tffrtcrm : public LayoutDoRecibo {
public:
    Tffrtcrm(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, bool comlogo = false);

protected:
    void montarlinhas(TableSource& linhas) override;

private:
    bool comlogo_;
};
class Tffrtcrml : public Tffrtcrm {
public:
    Tffrtcrml(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos)
        : Tffrtcrm(contexto, std::move(recibos), true) {}
};

class Tffrtrec1 : public LayoutDoRecibo {
public:
    Tffrtrec1(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, bool comlogo = false);

protected:
    void montarlinhas(TableSource& linhas) override;

private:
    bool comlogo_;
};
class Tffrtrec2 : public Tffrtrec1 {
public:
    Tffrtrec2(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos)
        : Tffrtrec1(contexto, std::move(recibos), true) {}
};

class Tffrtsvc2 : public LayoutDoRecibo {
public:
    Tffrtsvc2(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos);
    // "Recibo de Pagamento de Salário" and the others, by kind of calculation.
    static QString titulo(int calculo);

protected:
    void montarlinhas(TableSource& linhas) override;
};

// `porcentro` false: Tffrtlabf (the list holds one centre); true: Tffrtlabc.
class Tffrtlab : public LayoutDoRecibo {
public:
    Tffrtlab(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, bool porcentro);

protected:
    void montarlinhas(TableSource& linhas) override;

private:
    bool porcentro_;
};

// "RECIBO DE QUITAÇÃO ESTAGIÁRIO (RESCISÃO)".
class Tffrtetgq : public LayoutDoRecibo {
public:
    Tffrtetgq(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos);

protected:
    void montarlinhas(TableSource& linhas) override;
};

// "LISTA DE LÍQUIDOS PARA ASSINATURA": `detalhada` false "Lista Simples" (Tffrtla1), true "Lista
// Detalhada" (Tffrtla2), dated `datapagamento`.
class Tffrtla : public LayoutDoRecibo {
public:
    Tffrtla(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, bool detalhada,
            const QDate& datapagamento);

protected:
    void montarlinhas(TableSource& linhas) override;

private:
    bool detalhada_;
    QDate data_;
};
