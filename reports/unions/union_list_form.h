#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/unions/union_list.h"

#include <functional>

class DataGrid;
class QAction;
class TQzComboBox;

// "  CONTRIBUIÇÃO SINDICAL": the union contribution list of a month by cost centre and union, printed
// simple or duplicated.
class Tfrelcsi : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelcsi(QWidget* parent = nullptr);
    ~Tfrelcsi() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* opcao = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* impressao = nullptr;
    TQzComboBox* calculo = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid2 = nullptr; // unions
    DataGrid* RxDBGrid3 = nullptr; // workers
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;
    ListasDaContribuicao listas;
    std::function<void(Tffrtlinhas&)> mostrar;

    bool entrarnasgrades();
    // 0 every centre, 1 the selected centre, 2 the selected union.
    void imprimir(int faixa);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carregaropcoes();
};
extern Tfrelcsi* frelcsi;
