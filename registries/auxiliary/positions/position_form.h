#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "registries/auxiliary/positions/positions.h"

#include <functional>

class DataGrid;
class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class TCampos;
class TQzComboBox;
class TQzComboEdit;

// "  CADASTRO DE CARGOS - FUNÇÕES - CARREIRAS PÚBLICAS": the current employer's positions, functions and
// public careers, one page each over one list, with the position's PPP forms and the list's print.
class Tfcadcar : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadcar(QWidget* parent = nullptr);
    ~Tfcadcar() override;

    Dataset cargos;
    LoadedRecord lido_; // the row a change started from; empty for a new one
    QTabBar* pagecontrol = nullptr;
    DataGrid* grid1 = nullptr;
    QGroupBox* box1 = nullptr;
    QGroupBox* box3 = nullptr;
    QGroupBox* box4 = nullptr;
    QLineEdit* carcod = nullptr; // hidden
    TQzComboEdit* carcbo = nullptr;
    TCampos* carqcd = nullptr;
    TCampos* carnom = nullptr;
    TQzComboBox* spuacu = nullptr;
    TQzComboBox* spucnt = nullptr;
    TQzComboBox* spuded = nullptr;
    TQzComboBox* spusit = nullptr;
    TCampos* spulei = nullptr;
    TCampos* spudle = nullptr;
    TQzComboEdit* carcbo2 = nullptr;
    TCampos* carnom2 = nullptr;
    TQzComboEdit* carcbo3 = nullptr;
    TCampos* carnom3 = nullptr;
    TQzComboBox* sitcarr = nullptr;
    TCampos* leicarr = nullptr;
    TCampos* dtleicarr = nullptr;
    QPushButton* botao1 = nullptr;
    QPushButton* botao2 = nullptr;
    QPushButton* botao3 = nullptr;
    QAction *inserir = nullptr, *alterar = nullptr, *excluir = nullptr, *fatores = nullptr, *exames = nullptr,
            *atividades = nullptr, *imprimir = nullptr;

    TipoDoCargo tipodocargo() const;
    // Shows the page and reads its list.
    void mudarpagina(int pagina);
    void inserirClick();
    void alterarClick();
    void excluirClick();
    // "[F4] Gravar" of the page shown.
    void gravarClick();
    // Entering the list: the editors disabled and emptied.
    void limpar();
    // The ellipsis or F2 of a CBO field: the search of the catalogue; the chosen code and the first 30
    // characters of its name go to the page's fields.
    void pesquisarcbo();
    // Opens a PPP form of the selected position (F3 risks, F4 exams, F5 activities); tests replace it.
    std::function<void(const QString& item)> abrirdialogo;
    // The print of the list, installed by the reports (reports/reports_menu.h).
    static std::function<void(Tfcadcar*)> imprimircargos;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ppp(const QString& item);
    QWidget* campodecbo() const;
};

extern Tfcadcar* fcadcar;
