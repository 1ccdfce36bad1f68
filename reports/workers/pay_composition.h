#pragma once
#include "frame/forms/modal_form.h"
#include "frame/report/fortes_report.h"
#include "reports/financial/financial_record.h" // mesfinalproposto: the same twelve months at most
#include "reports/workers/worker_report_form.h"

#include <optional>

class TCampos;

// "COMPOSIÇÃO BÁSICA (CADASTRO)": the pay composition the worker registry holds (salary or commission, the
// premium, the seniority additionals, the total) of each centre's workers; "COMPOSIÇÃO BÁSICA (CALCULADA)":
// over a period of months the values of up to nine pay items the user chooses for the establishment (table
// rba), both as the database procedures compute them.

// The minimum wage of the month (0 when the month has none).
Money salariominimodomes(Connection& conexao, const QDate& mes);

// The registry's composition of a centre's workers (`tipo` funtfu, `comissao` 1 adds the commission).
void abrircomposicaodocadastro(Dataset& linhas, int empresa, int plano, int nivel, int tipo, const QDate& mes,
                               const Money& minimo, const QString& pcccta, int comissao);

// The options of the calculated composition.
struct OpcoesDaComposicao {
    int plano = 0, nivel = 1, tipo = 9; // tipo 9: every kind
    QDate inicial, final;               // first days of the months
    int salario = 0, insalubridade = 0, comissao = 0, anuenio = 0; // 0 calculated, 1 registry
    Money minimo;
    int sintetica = 0; // 0 analytic, 1 synthetic
    int estado = 28;   // 0 to 27 the state index, 28 every state
};
void abrircomposicaocalculada(Dataset& linhas, int empresa, const OpcoesDaComposicao& o, const QString& pcccta);

// Why a pay item cannot be chosen: the totals and bases other than 9003 to 9005. Empty when it can.
QString recusadaverba(int procod);
// The chosen items of the establishment, in ascending code order.
void abrirverbasescolhidas(Dataset& rba, int empresa);
// Chooses an item: nothing when it was chosen already (it keeps its first description). Throws DatabaseError.
void gravarverbaescolhida(Connection& conexao, int empresa, int procod, const QString& pronom,
                          const QString& descricao);
void excluirverbaescolhida(Connection& conexao, int empresa, int procod);
// The worker grid of the calculated composition: the name, one column per chosen item titled by its code
// ("0001") and bound to CAL_001 ..., empty columns up to the tenth, then TOTAL.
QList<GridColumn> colunasdacomposicao(const QList<int>& codigos);

class Tffrtbas : public Tffortes {
public:
    explicit Tffrtbas(const QList<CentroImpresso>& centros);
};

// The item columns of the calculated composition's layout: the short description over each value; a
// position without an item hides both.
class Tffrtrba : public Tffortes {
public:
    Tffrtrba(const QList<CentroImpresso>& centros, const QStringList& descricoes);
};

class Tfbasico : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfbasico(QWidget* parent = nullptr);
    ~Tfbasico() override;
    Money sminimo;

protected:
    void primeiraExibicao() override;
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "ubasico"; }
};
extern Tfbasico* fbasico;

// "   DESCRIÇÃO REDUZIDA": the item's short description, at most 11 characters.
class Tfpronom : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpronom(QWidget* parent = nullptr);
    ~Tfpronom() override;
    TCampos* nomeprovento = nullptr;
};
extern Tfpronom* fpronom;

class Tfrelrba : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelrba(QWidget* parent = nullptr);
    ~Tfrelrba() override;

    Dataset rba;
    DataGrid* RxDBGrid3 = nullptr; // the chosen items (the frame's first grid holds the centres)
    QAction* inserir = nullptr;
    QAction* excluir = nullptr;
    QDate meseanodorelatorio;
    Money sminimo;

    void inserirClick();
    void excluirClick();
    // The pay-item search (code and name of the row chosen); tests answer it.
    std::function<std::optional<std::pair<int, QString>>()> escolherverba;
    // The short-description dialog with its first text; nothing when cancelled. Tests answer it.
    std::function<std::optional<QString>(const QString& inicial)> descricaoreduzida;

protected:
    void primeiraExibicao() override;
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    void empresamudou() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    const char* unidade() const override { return "urelrba"; }

private:
    void lerverbas();
    OpcoesDaComposicao opcoes() const;
};
extern Tfrelrba* frelrba;
