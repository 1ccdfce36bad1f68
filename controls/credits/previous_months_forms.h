#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

class CampoValor;
class DataGrid;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;

// "  SALÁRIO - CONDIÇÃO EM MESES ANTERIORES": the workers and, for the current one, his months with their
// salary, condition and payroll status.
class Tfmensais : public ModalForm {
    Q_OBJECT
public:
    explicit Tfmensais(QWidget* parent = nullptr);
    ~Tfmensais() override;

    OptionForm barra;
    QComboBox* selecao = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // months
    QAction* alterardados = nullptr;
    QAction* inserircompetencia = nullptr;
    QAction* mesesinexistentes = nullptr;
    QAction* atualizarativotodos = nullptr;

    Dataset funcionarios;
    Dataset dados;

    void abrirfuncionarios();
    void fecharfuncionarios();
    void abrirmeses();
    void RxDBGrid2DblClick();
    void inserircompetenciaClick();
    void mesesinexistentesClick();
    void atualizarativotodosClick();
    void localizarClick();
    // The worker and the month made current again, the months reread.
    void voltarpara(const QVariant& funcod, const QDate& meseano);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfmensais* fmensais;

// "  DADOS FUNCIONÁRIO": the salary, condition and status of a range of months of the list's worker.
class Tfmensal2 : public ModalForm {
    Q_OBJECT
public:
    explicit Tfmensal2(Tfmensais* lista, QWidget* parent = nullptr);
    Tfmensais* lista;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    CampoValor* salarioanterior = nullptr;
    CampoValor* salario = nullptr;
    QComboBox* condicaoanterior = nullptr;
    QComboBox* condicao = nullptr;
    QComboBox* statusanterior = nullptr;
    QComboBox* statusatual = nullptr;
    OptionForm meses;
    CampoMes* mesinicial = nullptr;
    CampoMes* mesfinal = nullptr;
    QPushButton* gravar = nullptr;
    void BitBtn1Click();
};
extern Tfmensal2* fmensal2;
