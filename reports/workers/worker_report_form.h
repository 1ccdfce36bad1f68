#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/workers/worker_report_rules.h"

#include <QDate>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class ReportLayout;

// What a worker report tells the frame of its option form.
struct QuadroDoRelatorio {
    OptionFields opcoes;            // the option bar in its order; the level list is keyed "nivel"
    QList<GridColumn> colunas;      // the worker grid
    QString mes;                    // the key of the report month's field; empty: the competence
    QString primeirocampo;          // the field Esc closes the form from
    QString selecionarempresa = QStringLiteral("SELECIONAR EMPRESA");
    QStringList localizar = {QStringLiteral("funnom"), QStringLiteral("funmat")};
    QString codigo = QStringLiteral("funcod"); // the worker's key, found again after a print
    QString chavedocentro = QStringLiteral("pcccod"); // the centre's key, found again after a print
    QStringList naofecham; // options whose entering leaves the lists open
    int porlinha = 6;
    // Grids of the report's own between the centres and the rows (Esc goes back through them in order,
    // "LOCALIZAR" finds in their lists).
    QList<LocalizarNaGrade> gradesdomeio;
    // Grids after the rows (the history of the current row): entering one opens the lists as the others
    // do, Esc goes back to the rows, "LOCALIZAR" finds nothing in them.
    QList<DataGrid*> gradesdofim;
    // "IMPRIMIR FUNCIONARIO SELECIONADO" (Alt+F10): the current centre with the current row only.
    bool imprimirfuncionario = false;
    // "EXPORTAR PLANILHA EXCEL" (Ctrl+X): none, the plain one (the file opened after it), or the one that
    // asks "Deseja Abrir o Arquivo Agora?"; `planilha` the columns written (empty: the worker grid's).
    enum class Exportacao { Nenhuma, Simples, Perguntando } exportacao = Exportacao::Nenhuma;
    QList<GridColumn> planilha;
};

// The frame of the worker report option forms: the option bar, the levels of the current plan, the
// centres of the chosen level and the rows of the current centre; entering an option closes both lists
// and entering a grid opens them again for the options then shown; F10 and Ctrl+F10 print every centre
// or the current one, each centre's rows read by the report's own statement, and put the cursor back on
// the centre and worker it stood on; F7 changes the establishment, Alt+L finds a row. Each report adds
// its options, its statement and its layout.
class WorkerReportForm : public ModalForm {
    Q_OBJECT
public:
    WorkerReportForm(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
    ~WorkerReportForm() override;

    OptionForm barra;
    Dataset centro;
    Dataset funcionarios;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid2 = nullptr; // the rows of the centre
    QMenu* popmenu = nullptr;
    QAction* imprimir = nullptr;
    QAction* imprimirselecionado = nullptr;
    QAction* imprimirfuncionario = nullptr; // the reports that print one worker
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;
    QMenuBar* MainMenu1 = nullptr; // the reports that have "     OPÇÕES DISPONÍVEIS     "
    QList<QAction*> opcoesdisponiveis;

    QDate mesdorelatorio; // the report month

    // The level chosen: the position of the "Nível" item plus one.
    int nivelescolhido() const;
    // The cost-centre filter by level for the chosen level.
    QString filtro(const QString& alias = {}) const;
    // Entering an option: both lists closed.
    void fecharlistas();
    // Entering a grid: the centres listed when closed, the first one's rows with them. False when the
    // options were refused or the database failed (both shown).
    bool abrirlistas();
    // F10 (every centre) and Ctrl+F10 (the current one).
    void imprimirClick(bool somenteatual);
    // Alt+F10: the current centre with only its current row; the layout is asked as for one centre.
    void imprimirfuncionarioClick();
    // F7: another establishment; the same one leaves the form as it was.
    // After F7 chose another establishment: its levels, lists closed, back to the first field.
    void empresamudada();

    // Ctrl+X: the rows of the centre to a spreadsheet.
    void exportarexcelClick();
    QAction* exportarexcel = nullptr;

    // Shows the layout (modally); tests read it instead.
    std::function<void(ReportLayout& layout, QWidget* dono)> visualizar;
    // The file chosen for an export (filter, extension); empty: cancelled. Tests answer it.
    std::function<QString(const QString& filtro, const QString& extensao)> escolherarquivo;
    std::function<void(const QString& caminho)> abrirarquivo;

protected:
    // Called by the report's constructor once its table is known.
    void montar(const QuadroDoRelatorio& quadro);
    // The report's statement for the current options and the centre's account; opens `linhas`.
    virtual void abrirfuncionarios(Dataset& linhas, const QString& pcccta) = 0;
    // The report's layout over the centres a print covers. Null: nothing to print.
    virtual std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros,
                                                            bool somenteatual) = 0;
    // The centres of the chosen level (by default the plan's centres of the level, by name).
    virtual void abrircentros(Dataset& centros);
    // Before the centres open (a report that puts an option back first).
    virtual void antesdeabrir() {}
    // After the establishment changed (a report that reads the establishment).
    virtual void empresamudou() {}
    // After a print, the lists put back (a report that forgets what that print left out).
    virtual void depoisdaimpressao() {}
    // The report month for the options shown.
    QDate mesdasopcoes() const;
    // The name of the form's unit, as the error window shows it.
    virtual const char* unidade() const = 0;

    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The report's first field.
    QWidget* primeirocampo() const;

    // The main menu "     OPÇÕES DISPONÍVEIS     " with copies of the grids' commands in that order (named
    // with a trailing 2), enabled only while a grid has the focus.
    void montarmenuprincipal(const QList<QAction*>& comandos);

private:
    enum class Alcance { Todos, Centro, Funcionario };
    void imprimirAlcance(Alcance alcance);
    void centroMudou();
    void preencherniveis();
    QuadroDoRelatorio quadro_;
};
