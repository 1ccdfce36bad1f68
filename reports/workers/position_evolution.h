#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/forms/refusal.h"
#include "frame/report/fortes_report.h"

#include <QDate>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class TableSource;

// "EVOLUÇÃO SALARIAL POR CARGOS": month by month, the salaries paid in each position of the employer, as
// the database computes them; "CURSOS  E  APERFEIÇOAMENTO": per course, the workers who took it. Both list a
// master (positions, courses) and the rows of the current one, with no cost centres.

// The period of the salary evolution against the competence: neither month after it, the end not before
// the start.
Refusals conferirperiododaevolucao(const QDate& inicial, const QDate& final, const QDate& competencia);

// The positions of the employer, by name.
void abrircargosdaevolucao(Dataset& cargos, int empregador);
// The salary months of a position: `analitico` one row per worker, otherwise one per salary; `condicao` 0
// active, 1 active or in dismissal, 2 all.
void abrirevolucaodocargo(Dataset& evolucao, int empresa, int cargo, const QDate& inicial, const QDate& final,
                          bool analitico, int condicao);
// Who earned `salario` in position `cargo` in month `mes`.
void abrirsalariosdocargo(Dataset& salarios, int empresa, const QDate& mes, int cargo, const Money& salario);
// The courses of the establishment and the workers who took one.
void abrircursos(Dataset& cursos, int empresa);
void abrirfuncionariosdocurso(Dataset& funcionarios, int empresa, int curso);

// One master row a print covers (a position or a course) with its rows.
struct MestreImpresso {
    QString nome;
    std::shared_ptr<TableSource> linhas;
};

// The layouts: the master's title with the column titles only when it has rows (a new page with the break),
// its rows, a line under them.
class Tffrtevoc : public Tffortes {
public:
    Tffrtevoc(const QList<MestreImpresso>& cargos, bool quebrarporcargo, bool analitico = false);
};
class Tffrtevo2 : public Tffrtevoc {
public:
    Tffrtevo2(const QList<MestreImpresso>& cargos, bool quebrarporcargo) : Tffrtevoc(cargos, quebrarporcargo, true) {}
};
class Tffrtcrs2 : public Tffortes {
public:
    Tffrtcrs2(const QList<MestreImpresso>& cursos, bool quebrarporcurso);
};

// The shared shape of the two forms: the option bar, the master grid and the rows grid; the grids' pop-up
// commands (print all, print the current master, another establishment, find) with their copies in the
// main menu "     OPÇÕES DISPONÍVEIS     ", disabled until a grid is entered.
class MestreEDetalheForm : public ModalForm {
    Q_OBJECT
public:
    OptionForm barra;
    Dataset mestre;
    Dataset linhas;
    DataGrid* RXDBGrid1 = nullptr; // the master
    DataGrid* RxDBGrid2 = nullptr; // its rows
    QMenu* popmenu = nullptr;
    QAction* imprimir = nullptr;
    QAction* imprimirselecionado = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QList<QAction*> opcoesdisponiveis;

    // Shows the layout (modally); tests read it instead.
    std::function<void(ReportLayout& layout, QWidget* dono)> visualizar;

protected:
    MestreEDetalheForm(const QString& objectName, const QString& caption, QWidget* parent);
    ~MestreEDetalheForm() override;
    void montar(const OptionFields& opcoes, const QList<GridColumn>& mestres, const QList<GridColumn>& colunas,
                const QStringList& comandos, const QStringList& localizarnomestre,
                const QStringList& localizarnaslinhas);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The master row became current: its rows.
    virtual void abrirlinhas() = 0;
    // A grid was entered / an option field was entered.
    virtual void entrounagrade() {}
    virtual void entrounaopcao() {}
    // The layout of the print: every master or the current one.
    virtual std::unique_ptr<ReportLayout> layoutdaimpressao(bool somenteatual) = 0;
    virtual const char* unidade() const = 0;
    // The rows of every master (or the current one) read into the print; `abrir` opens a master's rows.
    QList<MestreImpresso> lermestres(bool somenteatual, const QString& nome,
                                     const std::function<void(Dataset& linhas)>& abrir);
    void habilitarcopias(bool sim);

private:
    void mestreMudou();
    void imprimirClick(bool somenteatual);
};

class Tfevocar : public MestreEDetalheForm {
    Q_OBJECT
public:
    explicit Tfevocar(QWidget* parent = nullptr);
    ~Tfevocar() override;
    Dataset& cargos = mestre;
    Dataset& evolucao = linhas;
    // Opens the look-up of who earned the salary under the cursor; tests answer it.
    std::function<void()> abrirpesquisa;
    // Double click on a salary month: the look-up, when the month has a salary.
    void RxDBGrid2DblClick();

protected:
    void primeiraExibicao() override;
    void abrirlinhas() override;
    void entrounagrade() override;
    void entrounaopcao() override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(bool somenteatual) override;
    const char* unidade() const override { return "uevocar"; }
};
extern Tfevocar* fevocar;

// "   PESQUISA SALÁRIOS POR CARGO": who earned the salary of the salary month under the cursor of `fevocar`.
class Tfpesqevo : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqevo(QWidget* parent = nullptr);
    ~Tfpesqevo() override;
    Dataset salarios;
    DataGrid* RxDBGrid1 = nullptr;

protected:
    void primeiraExibicao() override;
};
extern Tfpesqevo* fpesqevo;

class Tfevocrs : public MestreEDetalheForm {
    Q_OBJECT
public:
    explicit Tfevocrs(QWidget* parent = nullptr);
    ~Tfevocrs() override;
    Dataset& cursos = mestre;
    Dataset& funcionarios = linhas;

protected:
    void primeiraExibicao() override;
    void abrirlinhas() override;
    void entrounagrade() override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(bool somenteatual) override;
    const char* unidade() const override { return "uevocrs"; }
};
extern Tfevocrs* fevocrs;
