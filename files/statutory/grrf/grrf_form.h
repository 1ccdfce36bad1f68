#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class CampoData;
class DataGrid;
class QAction;
class TQzComboBox;

// "  ARQUIVO PARA VALIDAÇÃO DA GUIA DE RECOLHIMENTO RESCISÓRIO DO FGTS - G.R.R.F." (unit ugrrf): the centres
// of a level of the establishment's plan, the terminated workers of the current centre paid in the period
// with their option (kept in `fsn` for the connection until the screen closes) and the FGTS items of the
// current worker. Since 03/2024 the termination's FGTS is collected through FGTS Digital (Lei 14.438/2022,
// Portaria MTE 240/2024) and the GRRF file has no layout here: the two file commands stay disabled.
class Tfgrrf : public ModalForm {
    Q_OBJECT
public:
    explicit Tfgrrf(QWidget* parent = nullptr);
    ~Tfgrrf() override;

    CampoData* inicio = nullptr;
    CampoData* final_ = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* tiporescisao = nullptr;
    CampoData* pagamento = nullptr;
    TQzComboBox* empcso = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // cost centres
    DataGrid* RxDBGrid3 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // FGTS items
    QList<QAction*> comandosdoarquivo;
    Dataset empresas;
    Dataset centro;
    Dataset funcionarios;
    Dataset grrf;

    void abrircentros();
    void abrirfuncionarios();
    void abrirverbas();
    void marcardesmarcarfuncionarioClick();
    void marcartodosfuncionariosClick(int opcao);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void done(int resultado) override;

private:
    void voltar();
};
extern Tfgrrf* fgrrf;
