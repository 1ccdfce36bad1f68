#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_document.h"
#include "reports/payroll/analytic/payroll_sheet.h"

class DataGrid;
class QAction;
class TQzComboBox;

// "  RELATÓRIO FOLHA DE PAGAMENTO (FUNCIONÁRIOS SELECIONADOS)": the workers with a calculation of the
// month and kind, picked one by one (drag, double click, Ins) or all at once (Ctrl+Ins) into a list that
// prints as the analytic sheet followed by the summary of their items, graphically (F10) or on a
// dot-matrix printer (Ctrl+T). Any option entered empties the list. No option file.
class Tfrelfps : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelfps(QWidget* parent = nullptr);
    ~Tfrelfps() override;

    OptionForm barra;
    OptionForm oculta; // the hidden level list
    CampoMes* mesinformado = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* opcaoimpressao = nullptr;
    TQzComboBox* bases = nullptr;
    TQzComboBox* assinatura = nullptr;
    TQzComboBox* estados = nullptr;
    TQzComboBox* nivel = nullptr; // hidden
    DataGrid* RxDBGrid1 = nullptr; // available workers
    DataGrid* RxDBGrid2 = nullptr; // picked workers

    QAction* impressao = nullptr;
    QAction* impressaomsdos = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* inserirfuncionario = nullptr;
    QAction* inserirtodos = nullptr;
    QAction* localizarcentro = nullptr;
    QAction* excluir = nullptr;

    Dataset centro;
    Dataset cadastrados;
    DadosDaFolha folha; // its worker list holds the picked workers
    QList<int> escolhidos;

    OpcoesDaFolha opcoes() const;
    // Entering the available list: the report month and the centres (and their workers) when closed.
    bool entrarnagrade();
    // Closes the centres, which empties the picked list.
    void fecharlistas();
    bool calculoSaida();
    // Picks the current available worker (once).
    void escolher();
    void escolhertodos();
    void excluirescolhido();
    // Throws DatabaseError.
    ReportDocument documentografico();
    ReportDocument documentomatricial();
    void imprimirgrafico();
    void imprimirmatricial();
    void outraempresa();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void preencherniveis();
    void abrircadastrados();
    void atualizarescolhidos();
    void voltar();
};
extern Tfrelfps* frelfps;
