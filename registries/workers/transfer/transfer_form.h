#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "registries/workers/transfer/transfer_recording.h"

class DataGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "  TRANSFERÊNCIA DE FUNCIONÁRIO" (on show, the caption of the kind of transfer): the transfer of the
// worker selected in the transfer list. For a new transfer: the destination establishment, its cost
// centre, the allocation (shift, salary level and table, salary, union, position, lotation), the bank and
// the reason, checked and recorded by "TRANSFERIR". For a recorded transfer (an active transfer record of
// the worker out of the current establishment): the recorded values, and "CANCELAR A TRANSFERÊNCIA".
class Tftransf2 : public ModalForm {
    Q_OBJECT
public:
    // `linha` is the transfer list, standing on the worker; it stays the source of his data.
    explicit Tftransf2(const Dataset& linha, QWidget* parent = nullptr);
    ~Tftransf2() override;

    Dataset empresas; // the destinations
    Dataset centro;   // the analytic cost centres of the selected destination
    DataGrid* gridempresas = nullptr;
    DataGrid* gridcentro = nullptr;
    QLineEdit* funnom = nullptr;
    QLineEdit* datatransferencia = nullptr;
    QLineEdit* nturno = nullptr;
    QLineEdit* nfaixa = nullptr;
    QLineEdit* funsal = nullptr;
    QLineEdit* sindic = nullptr;
    QLineEdit* funcbo = nullptr;
    QLineEdit* funcao = nullptr;
    QLineEdit* nomelotacao = nullptr;
    QLineEdit* resdes = nullptr;
    QLineEdit* descricao = nullptr;
    QComboBox* funccc = nullptr;
    QLineEdit* nbanco = nullptr;
    QLineEdit* nagenc = nullptr;
    QLineEdit* funcco = nullptr;
    QLineEdit* funcef = nullptr;
    QPushButton* botao1 = nullptr;   // "TRANSFERIR"
    QPushButton* cancelar = nullptr; // "CANCELAR A TRANSFERÊNCIA"

    // The choices made so far (codes and names of the allocation, bank and reason).
    DestinoDaTransferencia destino;
    // The recorded transfer shown, when there is one.
    const TransferenciaGravada& gravada() const { return gravada_; }

    void botao1Click();
    void cancelarClick();
    // The look-ups of the fields (each opens the search and fills the fields on a choice).
    void pesquisarbanco();
    void pesquisarlotacao();
    void pesquisarturno();
    void pesquisarsindicato();
    void pesquisarcargo();
    void pesquisarmotivo();
    void pesquisarnivel();
    // Applies a level chosen in the picker (or none).
    void aplicarnivel(bool escolhido, int cod_pri, const QString& niv_pri, int tab_cod, const QString& tab_des,
                      Money tab_sal);

    void focar(const QString& name) override;

protected:
    void primeiraExibicao() override;

private:
    void dadostransferencia();
    void dsempDataChange();
    void buscarbanco();
    int destinoatual() const;
    int empregadordestino() const;

    const Dataset& linha_;
    TransferenciaGravada gravada_;
};

extern Tftransf2* ftransf2;

// "  PESQUISAR NÍVEIS": the salary levels and tables of the destination establishment in the competence.
// Accepted by Enter on a row with a table (tab_cod above 0) or a double click; Esc leaves without a choice.
class Tfnivtransf : public ModalForm {
    Q_OBJECT
public:
    Tfnivtransf(int estabelecimento, QWidget* parent = nullptr);
    Dataset q1;
    DataGrid* grid = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int estabelecimento_;
};
