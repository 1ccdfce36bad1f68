#pragma once
#include "controls/vacation/limit_control.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>

#include <functional>

class DataGrid;
class QAction;
class QComboBox;

// "  LIMITE DE GOZO": the open vacation periods whose limit date for enjoyment falls by the end of a month,
// centre by centre, and their report with the pending days and, on request, the forecast values.
class Tflimifer : public ModalForm {
    Q_OBJECT
public:
    explicit Tflimifer(QWidget* parent = nullptr);
    ~Tflimifer() override;

    OptionForm barra;
    QComboBox* selecao = nullptr;
    QComboBox* nivel = nullptr;
    CampoMes* mesinformado = nullptr;
    QComboBox* previsao = nullptr;
    QComboBox* mostrarfuncao = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid2 = nullptr; // periods
    QAction* imprimirtodos = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* outraempresa = nullptr;
    QAction* localizar = nullptr;

    Dataset centro;
    Dataset funcionarios;
    int cadselecionado = 0;
    QDate mesdolimite;

    // What a grid's focus does: the limit month from mesinformado, the centres opened when closed.
    void abrirlistas();
    // What entering a selection control does: the centres closed (and with them the periods).
    void fecharlistas();
    void imprimirClick(bool somenteatual);
    void outraempresaClick();
    void localizarClick();

    // The report's preview, installed by the reports.
    static std::function<void(const RelatorioDoLimite&, QWidget*)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirperiodos();
};
extern Tflimifer* flimifer;
