#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payitems/selected_items.h"

#include <functional>

class DataGrid;
class QAction;
class QLineEdit;
class QPushButton;
class TQzComboBox;
class TQzComboEdit;

// "  VERBAS SELECIONADAS": the values of up to five chosen pay items per worker, centre by centre, printed
// (values, or hours and values of up to three) or written to a spreadsheet.
class Tfrelverb : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelverb(QWidget* parent = nullptr);
    ~Tfrelverb() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboEdit* centrolancado = nullptr;
    QLineEdit* nomecentro = nullptr;
    TQzComboBox* calculo = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // the catalogue
    DataGrid* RxDBGrid3 = nullptr; // the chosen items
    DataGrid* RxDBGrid4 = nullptr; // the centres
    DataGrid* RxDBGrid2 = nullptr; // the result
    QPushButton* inserir = nullptr;
    QPushButton* retirar = nullptr;
    QAction* imprimirvalor = nullptr;
    QAction* imprimirhoras = nullptr;
    QAction* exportar = nullptr;
    QAction* localizar = nullptr;
    QAction* selecionarempresa = nullptr;

    ListasDasVerbas listas;
    std::function<QString()> escolherplanilha;
    std::function<void(const QString&)> abrirplanilha;
    // The preview of a built report (the program's preview; tests keep the layout).
    std::function<void(Tffrtver&)> mostrar;

    void inserirClick();
    void retirarClick();
    bool entrarnoscentros();
    void imprimir(bool horas);
    void exportarClick();
    bool contaSaida();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void colunasdoresultado();
    bool esc_ = false;
};
extern Tfrelverb* frelverb;
