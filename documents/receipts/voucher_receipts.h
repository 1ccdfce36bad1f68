#pragma once
#include "frame/data/money.h"
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

#include <QDate>
#include <QHash>
#include <QString>

class Connection;
class Dataset;

// "RECIBOS (TRANSPORTE / REFEIÇÃO / CESTA BÁSICA)": the receipts the workers of a month sign for the
// transport vouchers, meal vouchers and food basket handed to them, in three models, and the analytic
// listing of the transport vouchers per cost centre. The amounts and the choice of workers are the
// database's (sp_recibovt, sp_totalvt, the month's vouchers of vtr); the program formats them, writes
// them in words and fills the receipt texts.

// The kinds of "Impressão".
enum class Recibo { Transporte1, Refeicao, CestaBasica, Todos, AnaliticaVT, Transporte2, Transporte3 };
// The kind of worker each "Seleção" item passes to the procedures: 0, 1, 2, 3, 6, 7, 8 and 99 ("TODOS").
int tipodaselecao(int item);

// What the user chose.
struct OpcoesDoRecibo {
    int selecao = 0; // the "Seleção" item
    Recibo recibo = Recibo::Transporte1;
    QDate mes;           // the report month
    QDate competencia;   // the current competence
    bool periodo = true; // "Entrega Por" "PERÍODO" (the dates named), otherwise "MÊS"
    QDate inicio, final;
    bool umporpagina = true; // "Salto" "1 POR PÁGINA"
    int demitidos = 0;       // "Demitidos do Mês": 1 "IMPRIMIR"
    int opcao = 1;           // 0 "ADMITIDOS NO MÊS", 1 "TODOS OS FUNCIONÁRIOS"
};

// The establishment's meal and food-basket values as the receipts' procedure takes them.
struct BeneficiosDaEmpresa {
    QString empnom, empeco, empcgm;
    int emptip = -1;
    Money empalm, empceb;
    int empdal = 0, empdcb = 0;
};
BeneficiosDaEmpresa lerbeneficiosdaempresa(Connection& conexao, int empresa);

// The receipts of a centre (`sp_recibovt`; the centre's account as it is).
void abrirrecibos(Dataset& linhas, const OpcoesDoRecibo& opcoes, const BeneficiosDaEmpresa& empresa,
                  int empresaatual, int plano, const QString& pcccta);
// The analytic lines of a centre (`sp_totalvt`): the competence's rows for a month after it.
void abriranalitica(Dataset& linhas, const OpcoesDoRecibo& opcoes, int empresaatual, const QString& pcccta);

// The three receipt texts.
enum class TextoDoRecibo { Transporte, Refeicao, Cesta };
// The fixed text of its kind with the establishment's name, the amount ("r$ 132,00 (cento e trinta e dois
// reais)," in lower case) and the month (`mestexto`) or, for the transport and meal texts delivered by
// period, "periodo de dd/MM/yyyy a dd/MM/yyyy".
QString textodorecibo(TextoDoRecibo tipo, const QString& empnom, Money valor, const OpcoesDoRecibo& opcoes,
                      const QString& mestexto);
// The transport receipt's title, naming the decree in force in the month: Decreto 95.247/1987 until
// November 2021, Decreto 10.854/2021 (art. 110, which replaced it) from December 2021.
QString titulodovaletransporte(const QDate& mes);

// Receipt models 1 (kinds 0 to 3) and 3 (transport only, each worker on a page of his own).
class Tffrtrvt : public ReportLayout {
public:
    Tffrtrvt(const BeneficiosDaEmpresa& empresa, const QList<CentroImpresso>& centros,
             const OpcoesDoRecibo& opcoes, bool modelo3);
    QString caption = "  RECIBO VALE TRANSPORTE";
};
class Tffrtrvt2 : public Tffrtrvt {
public:
    Tffrtrvt2(const BeneficiosDaEmpresa& e, const QList<CentroImpresso>& c, const OpcoesDoRecibo& o)
        : Tffrtrvt(e, c, o, true) {}
};

// The analytic listing: per centre its workers' heading lines (bold), their companies and lines, and the
// centre's total (bold); zeros left blank.
using LinhasPorCentro = QHash<int, std::shared_ptr<TableSource>>; // by `pcccod`
class Tffrtavt : public Tffortes {
public:
    Tffrtavt(const QList<CentroImpresso>& centros, LinhasPorCentro linhas, bool titulodocentro,
             bool umporpagina);
};

// Model 2: the receipt with the worker's data, his itinerary and the count of vouchers received.
struct ValesDoFuncionario {
    bool cadastro = false;
    QString funend, funnum, funbai, funcid, funcao, funcep, funcbo, funcpf;
    int funest = -1;
    QDate funadm;
    std::shared_ptr<TableSource> vales; // VTRNET, VTRITI, VTRQTD, VTRUNI, VTRTOT
    int quantidade = 0;
};
using ValesDosFuncionarios = QHash<QString, ValesDoFuncionario>; // by `fun_cod`
ValesDosFuncionarios lervalesdosfuncionarios(Connection& conexao, int empresa, const QDate& mes,
                                             const QList<CentroImpresso>& centros);
// "Declaro para os devidos fins, que recebi (NN) vales-transportes ..." from the later of the start and
// the admission to the end.
QString declaracaodosvales(int quantidade, const QDate& inicio, const QDate& admissao, const QDate& final);
class Tffrtvt2 : public ReportLayout {
public:
    Tffrtvt2(const BeneficiosDaEmpresa& empresa, const QList<CentroImpresso>& centros,
             ValesDosFuncionarios vales, const OpcoesDoRecibo& opcoes);
    QString caption = "RECIBO DE VALE TRANSPORTE";
};

class Tfrelvtr : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelvtr(QWidget* parent = nullptr);
    ~Tfrelvtr() override;

    OpcoesDoRecibo opcoes() const;
    Dataset analitica;
    BeneficiosDaEmpresa empresa;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros,
                                                    bool somenteatual) override;
    void primeiraExibicao() override;
    void empresamudou() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    const char* unidade() const override { return "urelvtr"; }

private:
    void opcoesmudaram();
    bool datasvalidas();
};
extern Tfrelvtr* frelvtr;
