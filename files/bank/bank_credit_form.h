#pragma once
#include "files/bank/credit_walk.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>

#include <functional>
#include <optional>

class DataGrid;
class QAction;
class QLineEdit;
class TCampos;
class TQzComboBox;

// "  CRÉDITOS BANCÁRIOS" (unit urelcre): the company accounts at the layout's bank, the cost centres of a
// level and the workers credited at that bank, each centre and worker with its mark; generates the bank
// file of the chosen layout from the marked ones, prints the credit list and keeps the batch counters
// (Ctrl+D). Opened through abrirmodulo.
class Tfrelcre : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelcre(QWidget* parent = nullptr);
    ~Tfrelcre() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* leiaute = nullptr;
    TCampos* nomedoarq = nullptr;
    QLineEdit* febraban = nullptr;
    DataGrid* gradecontas = nullptr;
    DataGrid* gradecentros = nullptr;
    DataGrid* gradefuncionarios = nullptr;
    QAction* gerar = nullptr;

    Dataset ccorrente;
    Dataset centro;
    Dataset funcionarios;
    int cargo = 0; // the position filter, 0 for none

    // The payment and remittance dates (today proposed) and the destination folder; empty: cancelled.
    // Replaced by tests.
    std::function<std::optional<std::pair<QDate, QDate>>()> perguntardatas;
    std::function<QString()> escolherpasta;
    std::function<QDate()> hoje = [] { return QDate::currentDate(); };

    SelecaoDoCredito selecaoatual() const;
    void leiauteChange();
    bool entrarnasgrades();
    void abrirfuncionarios();
    void marcarfuncionario(int como); // -1 toggle the current one, 0/1 every listed, 2 invert
    void marcarcentro(int como);      // -1 toggle the current one, 0/1 every centre of the plan
    void numerodolote();              // Ctrl+D
    void gerararquivo();
    void imprimir(bool selecionado);
    void filtrarcargo();
    void outraempresa();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void preencherniveis();
    void abrircontacorrente();
    void fecharlistas();
    void voltar();
    QDate mesescolhido;
};
extern Tfrelcre* frelcre;

// Registers MAGNÉTICOS > "G&ERAÇÃO DE CRÉDITOS BANCÁRIOS".
void registrarmodulosbancarios();
