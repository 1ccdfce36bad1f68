#pragma once
#include "files/statutory/unemployment/unemployment_reading.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QDate>

class CampoData;
class CampoMes;
class DataGrid;
class QAction;

// "  SEGURO DESEMPREGO" (unit usegurod): the establishments of a competence with their mark (`son.seguro`) and
// the workers of the current one dismissed in the period of "Inicio Demissão" to "Final Demissão"
// (`sp_seguro`) with theirs (`fun.funson`). Opened by the competence prompt (kind 3), which leaves its wait
// window to this screen. The unemployment-insurance file has no layout here: its command stays disabled.
class Tfsegurod : public ModalForm {
    Q_OBJECT
public:
    explicit Tfsegurod(QWidget* parent = nullptr);
    ~Tfsegurod() override;

    CampoMes* mesinformado = nullptr;
    CampoData* dia_ini = nullptr;
    CampoData* dia_fin = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // establishments
    DataGrid* RxDBGrid2 = nullptr; // workers
    QAction* geraroarquivo = nullptr;
    Dataset empresas;
    Dataset funcionarios;

    QDate competenciaseguro;

    PeriodoDoSeguro periodo() const;
    // The period's check on entering a grid: false (message shown, focus on "Inicio Demissão") when refused.
    bool conferirperiodo();
    void abrirfuncionarios();
    void marcardesmarcarfuncionarioClick();
    void marcartodosfuncionariosClick(int marca);
    void marcardesmarcarempresaClick();
    void marcartodasempresasClick(int marca);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void voltar();
};
extern Tfsegurod* fsegurod;
