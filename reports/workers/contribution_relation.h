#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_layout.h"

#include <QDate>

#include <functional>
#include <memory>

class QAction;
class QMenuBar;
class TableSource;

// "RELAÇÃO DE SALÁRIOS (AAS)": for one worker, the social-security form "RELAÇÃO DOS SALÁRIOS DE
// CONTRIBUIÇÃO": the establishment and the worker, every month's contribution base and contribution
// withheld since July 1994, and on a second page the salary rises with their percentages.

// The establishment's state as printed: a code stays as it is, a state index becomes its code.
QString estadodaempresa(const QString& empest);
// The address: street, number, district, postal code 99999-999, city/state.
QString enderecodaempresa(const QString& empend, const QString& empnum, const QString& empbai, const QString& empcep,
                          const QString& empcid, const QString& empest);
// "CURITIBA/PR, 01 DE ABRIL DE 2026".
QString localedatadarelacao(const QString& empcid, const QString& empest, const QDate& data);
// "Nº: " number " - SÉRIE: " series " - UF: " state of the work card.
QString carteiradarelacao(const QString& functp, const QString& funser, int funufc);
// The period of the rises: from the month before the earliest month on file (in its year: January stays
// January) to the month before the competence.
QDate iniciodosaumentos(const QDate& primeiromes);
QDate fimdosaumentos(const QDate& competencia);

// The workers admitted up to the end of the competence month, whatever their condition.
void abrirfuncionariosdarelacao(Dataset& funcionarios, int empresa, const QDate& competencia);
// The worker's monthly-payroll months with a contribution base (9011) since July 1994, the contribution
// withheld (5001) beside it and the month after as the date of payment.
void abrircontribuicoes(Dataset& calculos, int empresa, int funcod);

// The captions the form sets on the layout.
struct IdentificacaoDaRelacao {
    QString emp_nom, emp_end, emp_cgm, matricula, fun_nom, fun_ctp, fun_adm, res_afa, fun_pis, fun_cpf, localedata;
};

// The layout: the header on every page; the identification once; the months in two columns, down the first
// column of a page and then the second ("PELA COLUNA") or side by side ("PELA LINHA"), with the place, date
// and signature; on a new page the rises whose percentage is above 0, with the place, date and signature.
class Tffrtaas : public ReportLayout {
public:
    Tffrtaas(const IdentificacaoDaRelacao& dados, const TableSource& contribuicoes, const TableSource& aumentos,
             bool pelalinha);
    // The lines of months a page holds in each column.
    static constexpr int linhasporpagina = 44;
};

class Tfrelaas : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelaas(QWidget* parent = nullptr);
    ~Tfrelaas() override;

    OptionForm barra;
    Dataset funcionarios;
    Dataset empresas; // the establishment, open while the form is
    DataGrid* RxDBGrid1 = nullptr;
    QAction* imprimir = nullptr;
    QAction* localizar = nullptr;
    QMenuBar* MainMenu1 = nullptr;

    // F10: the worker under the cursor.
    void imprimirClick();
    // Shows the layout (modally); tests read it instead.
    std::function<void(ReportLayout& layout, QWidget* dono)> visualizar;

protected:
    void primeiraExibicao() override;
};
extern Tfrelaas* frelaas;
