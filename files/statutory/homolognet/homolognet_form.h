#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class CampoData;
class DataGrid;
class QAction;
class TQzComboBox;

// "  ARQUIVO PARA VALIDAÇÃO NO HOMOLOGNET" (unit uhomolog): the centres of a level of the establishment's
// plan, the workers of the current centre who left in the period and the items of the current worker's
// termination. No HomologNet layout is given here: the three file commands stay disabled. The screen writes
// nothing.
class Tfhomolog : public ModalForm {
    Q_OBJECT
public:
    explicit Tfhomolog(QWidget* parent = nullptr);
    ~Tfhomolog() override;

    CampoData* inicio = nullptr;
    CampoData* final_ = nullptr;
    TQzComboBox* nivel = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // cost centres
    DataGrid* RxDBGrid3 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // termination items
    QList<QAction*> comandosdoarquivo;
    Dataset empresas;
    Dataset centro;
    Dataset funcionarios;
    Dataset rescisao;

    void abrircentros();
    void fecharcentros();
    void abrirfuncionarios();
    void abrirverbas();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfhomolog* fhomolog;
