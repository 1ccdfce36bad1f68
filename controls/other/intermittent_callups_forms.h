/*
 * Declares two modal windows for intermittent work call-ups. The first, Tfselcpti, joins a list of
 * call-ups with the entry fields for one of them, and the second, Tfcadcpti, works on the workers
 * of a single call-up through two lists. Both hold their datasets by value and their widgets as
 * pointers, and both override primeiraExibicao; the first also filters events of its widgets.
 */
#pragma once
#include "controls/other/intermittent_callups.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class CampoData;
class DataGrid;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TCampos;
class TLabel1;
class TQzComboEdit;

// "  CONVOCAÇÃO PARA TRABALHO INTERMITENTE": the call-ups of the current employer in the competence.
class Tfselcpti : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselcpti(QWidget* parent = nullptr);
    ~Tfselcpti() override;

    // Held by value, so the dataset is destroyed with the window and no pointer to it may outlive
    // that.
    Dataset cti;
    // The widget pointers start null, so one that is not built yet can be told from a built one.
    DataGrid* grid1 = nullptr;
    QGroupBox* entrada = nullptr;
    QLineEdit* codconv = nullptr; // hidden
    CampoData* dtinicio = nullptr;
    CampoData* dtfim = nullptr;
    CampoData* dtprevpgto = nullptr;
    TQzComboEdit* horariocontratual = nullptr;
    QLineEdit* codhorcontrat = nullptr; // hidden
    TLabel1* dscjornada = nullptr;
    QComboBox* indlocal = nullptr;
    TQzComboEdit* cepcpti = nullptr;
    TQzComboEdit* nomelograd = nullptr;
    QLineEdit* tplograd = nullptr; // hidden
    TCampos* dsclograd = nullptr;
    TCampos* nrlograd = nullptr;
    TCampos* bairro = nullptr;
    TCampos* complem = nullptr;
    TQzComboEdit* codmunic = nullptr;
    TCampos* municipio = nullptr;
    TCampos* uf = nullptr;
    QPushButton* gravar = nullptr;

    void abrirlista();
    void entrarnagrade(); // the entry disabled and cleared
    void inserirClick();
    void alterarClick();
    void gravarClick();
    void trabalhadoresClick();
    void outroempregadorClick();
    void pesquisarhorario();
    void pesquisarlogradouro();
    void pesquisarcep();
    void pesquisarmunicipio();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfselcpti* fselcpti;

// "   CONVOCAÇÃO PARA TRABALHO INTERMITENTE  -  CONTROLE DE TRABALHADORES CONVOCADOS": the workers of the
// call-up in codigoselecionado.
class Tfcadcpti : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadcpti(QWidget* parent = nullptr);
    ~Tfcadcpti() override;

    Dataset disponiveis;
    Dataset vinculados;
    DataGrid* grid1 = nullptr;
    DataGrid* grid2 = nullptr;
    // A plain number here, while Tfselcpti keeps its codconv in a hidden line edit; 0 is the value
    // before one is assigned.
    int codconv = 0;

    void abrirlistas();
    void inserirClick();
    void inserirtodosClick();
    void excluirClick();
    void excluirtodosClick();

protected:
    void primeiraExibicao() override;
};
extern Tfcadcpti* fcadcpti;
