/*
 * Declares two modal windows that list pay items by centre and print them. Each holds an option
 * bar, the lists it opens from those options and the grids that display them; entrarnasgrades
 * turns options into open lists and imprimir goes through it before building a report.
 */
#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payitems/item_listings.h"

#include <functional>

class DataGrid;
class QAction;
class QLineEdit;
class TQzComboBox;
class TQzComboEdit;

// "  VERBAS SELECIONADAS POR VALOR INFORMADO": every calculated item of one value, centre by centre.
class Tfrelvlr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelvlr(QWidget* parent = nullptr);
    ~Tfrelvlr() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    QLineEdit* valor = nullptr;
    // When filled, it selects a single centre and nivel is not used.
    TQzComboEdit* contalancada = nullptr;
    QLineEdit* nomeconta = nullptr;
    TQzComboBox* nivel = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid2 = nullptr; // found items
    QAction* imprimirtodos = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* localizar = nullptr;
    QAction* selecionarempresa = nullptr;

    ListasDoValor listas;
    // Receives the finished report; the constructor sets it to the preview.
    std::function<void(Tffrtlinhas&)> mostrar;

    bool entrarnasgrades();
    void imprimir(bool todos);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // True from an Esc until the focus has moved on, so that leaving contalancada by Esc skips the
    // account lookup.
    bool esc_ = false;
};
// Null until a window is constructed.
extern Tfrelvlr* frelvlr;

// "  VERBAS DIGITADAS": the entries typed for a month, worker by worker, with their pending balance.
class Tfreldig : public ModalForm {
    Q_OBJECT
public:
    explicit Tfreldig(QWidget* parent = nullptr);
    ~Tfreldig() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* nivel = nullptr;
    QLineEdit* verba = nullptr;
    QLineEdit* nomeverba = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid2 = nullptr; // workers
    DataGrid* RxDBGrid3 = nullptr; // entries
    QAction* localizar = nullptr;
    QAction* selecionarempresa = nullptr;

    ListasDigitadas listas;
    std::function<void(Tffrtlinhas&)> mostrar;

    // False on a refused code or a failed read.
    bool verbaSaida();
    bool entrarnasgrades();
    // faixa: 0 all centres, 1 current centre, 2 current worker.
    void imprimir(int faixa);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfreldig* freldig;
