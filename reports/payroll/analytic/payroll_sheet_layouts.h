#pragma once
#include "frame/report/fortes_report.h"
#include "reports/payroll/analytic/payroll_sheet.h"

#include <functional>
#include <memory>
#include <optional>

// The graphic analytic payroll sheets: one cost centre (the workers of the selected centre) or grouped by
// cost centre (every centre of the list, or the selected one), portrait or landscape (the landscape
// sheets also print each item's cost centre).

// The service taker's address: `tomend`, ", " + number (always, or only with a number), the district, the
// postal code, the city and the state.
QString enderecodotomador(const QString& tomend, const QString& tomnum, const QString& tombai,
                          const QString& tomcep, const QString& tomcid, const QString& tomest,
                          bool numerosempre = false);
// The service taker's registration: "Cnpj: " 2.3.3/4-2 for kind 0, "Cei: " 2.3.3.3-1 for kind 1, as
// stored for the others.
QString inscricaodotomador(int tomcad, const QString& tommat);
// "CPF: 123.456.789-01"; empty without a number.
QString cpfdafolha(const QString& cpf);

// The printed lines of the sheet, one row per line: its page block (a new block starts a page), its kind
// and its texts (columns C1 to C10). Kinds: "CC" centre title, "TM" service-taker title, "TE" its address and registration, "F1" and "F2"
// the worker's two lines, "I" an item line, "R" the rule under the items, "B" a bases line, "A" the
// signature line, "TC" a centre's totals.
struct FolhaGrafica {
    std::shared_ptr<TableSource> linhas;
    Money tcredito, tdebito, tliquido;
};
// The sheets of picked workers: their centres come from the picking form's own list, and inside each
// centre only the picked workers of that centre print; items 9011 and 9014 take their last row, an
// intern's position prints, a teacher's salary is the highest of his contracts (`cdp`) and a service
// taker's address always carries ", " and its number.
struct FolhaDosSelecionados {
    Dataset* centros = nullptr;                   // the centres of the grouped sheet
    std::function<void()> trabalhadoresdocentro; // opens the picked workers of the current centre
    Connection* conexao = nullptr;                // the teacher's salary
};

// Walks the sheet's lists as the layout prints them (moving their rows). Throws DatabaseError.
FolhaGrafica montarfolhagrafica(DadosDaFolha& folha, bool agrupada, bool centroapenas,
                                const QDate& competencia, const FolhaDosSelecionados* selecionados = nullptr);

// The sheet's layout (the single-centre sheets and the grouped ones, portrait and landscape).
class Tffrtfol : public Tffortes {
public:
    Tffrtfol(DadosDaFolha& folha, bool agrupada, bool centroapenas, Connection* conexao);
    void beforePrint() override;

    FolhaGrafica impresso; // what the last printing laid out
    // Set for the sheets of picked workers.
    std::optional<FolhaDosSelecionados> selecionados;

private:
    void montarresumo();
    DadosDaFolha& folha_;
    bool agrupada_;
    bool centroapenas_;
    Connection* conexao_;
};
