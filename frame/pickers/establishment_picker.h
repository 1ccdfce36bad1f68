#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QAction;
class QLabel;
class QMenu;
class QTimer;

// "   SELECIONAR EMPREGADORES - ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS": the employers
// beside the chosen employer's establishments. Opens on the current pair; closing it in any way with
// another pair highlighted makes that pair current (carregarempresa). Opened through abrirmodulo.
class Tfselemp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselemp(QWidget* parent = nullptr);
    ~Tfselemp() override;

    void done(int resultado) override;

    Dataset empreg;
    Dataset emp;
    QLabel* JvBehaviorLabel1 = nullptr;
    DataGrid* grid1 = nullptr;
    DataGrid* grid2 = nullptr;
    QMenu* popmenu = nullptr;
    QAction* localizar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void empregadorMudou();
    void ordenar(DataGrid* grade, int secao);
    // Esc: from the employers to the establishments, and from there it closes, taking the pair.
    void voltar();

    QTimer* pisca_ = nullptr;
    bool fechado_ = false;
};

// "  SELECIONAR EMPRESA": positions dm->empresas, which the caller opened with the establishments it
// offers; the caller takes the highlighted row afterwards (assumirempresaescolhida).
class Tfempcalc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfempcalc(QWidget* parent = nullptr);
    ~Tfempcalc() override;

    DataGrid* RxDBGrid3 = nullptr;
    QMenu* popmenu = nullptr;
    QAction* selecionar = nullptr;
    QAction* localizar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// "SELECIONAR OUTRA EMPRESA" (F7) of a report form's grids: a command of the grids' pop-up menu whose key
// works anywhere in the form's window. It opens the establishment picker and, when the current
// establishment changed, runs `mudou` (the form reloads what depends on it and goes back to its first field).
QAction* comandooutraempresa(QWidget* grade, QMenu* menu, std::function<void()> mudou);

extern Tfselemp* fselemp;
extern Tfempcalc* fempcalc;
