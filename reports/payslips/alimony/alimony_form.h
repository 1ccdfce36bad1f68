#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_document.h"
#include "reports/payslips/alimony/alimony_receipts.h"

class CampoData;
class CampoMes;
class QAction;
class QTableWidget;
class TQzComboBox;

// "    RECIBO DE PAGAMENTO PENSÃO ALIMENTÍCIA": the month's alimony items of a kind of calculation,
// listed when the focus enters the grid and dropped when it leaves for the options; F10 previews one
// receipt per listed item. Opened through abrirmodulo.
class Tfrelpda : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelpda(QWidget* parent = nullptr);

    OptionForm barra;
    CampoData* dataimpressao = nullptr;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* calculo = nullptr;
    QTableWidget* grid = nullptr;
    QAction* imprimir = nullptr;

    const QList<PensaoDoRecibo>& funcionarios() const { return lista_; }
    bool listaaberta() const { return aberta_; }
    // Entering the grid: the list, its messages (none found; alimony without beneficiary register).
    void montarlista();
    void fecharlista();
    // What F10 previews. Throws DatabaseError.
    ReportDocument documento() const;
    void imprimirrecibos();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void voltar();
    QList<PensaoDoRecibo> lista_;
    bool aberta_ = false;
};
extern Tfrelpda* frelpda;
