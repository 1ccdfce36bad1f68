#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/fortes_report.h"

#include <QDate>

class DataGrid;
class QAction;
class QLineEdit;
class TQzComboEdit;

// The monthly payroll's credits, debits and net pay per cost-centre account, as the database sums them.
// `resumo` is opened with "select * from sp_resumocc (:emp, :mac, :esp, :cta) " (the kind is always the
// monthly payroll). Throws DatabaseError.
void abrirresumodocentro(Dataset& resumo, int empresa, const QDate& mes, const QString& conta);
// The account's name in the plan; nullopt when the plan has no such account. Throws DatabaseError.
std::optional<QString> nomedaconta(Connection& conexao, int plano, const QString& conta);

// "   RESUMO DO CENTRO DE CUSTOS": one line per row of the summary, without totals.
class Tffrtrcc : public Tffortes {
public:
    Tffrtrcc(const Dataset& resumo, Connection* conexao);
    void beforePrint() override;

private:
    const Dataset& resumo_;
};

// "  RESUMO DO CENTRO DE CUSTOS": the month and the account (empty for every account); entering the grid
// lists the summary, which prints with F10. Opened through abrirmodulo.
class Tfrelrcc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelrcc(QWidget* parent = nullptr);
    ~Tfrelrcc() override;

    OptionForm barra;
    CampoMes* mesinicial = nullptr;
    TQzComboEdit* vpcccod = nullptr;
    QLineEdit* vpccnom = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    QAction* imprimir = nullptr;
    QAction* selecionarempresa = nullptr;
    Dataset resumo;

    // Leaving the account towards the grid: false (with "Conta Não Localizada") when the plan lacks it.
    bool contaSaida();
    // Entering the grid: lists the summary; false when listing failed.
    bool entrarnagrade();
    void imprimirClick();
    void outraempresa();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfrelrcc* frelrcc;
