#pragma once
#include "files/statutory/caged/caged_reading.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QDate>

#include <functional>

class CampoMes;
class DataGrid;
class QAction;
class ReportLayout;
class TCampos;
class TQzComboBox;

// "  CAGED (VERSÃO 4.06)" (unit ucaged): the CAGED lines of a competence. On opening the database rebuilds
// the lines of every listed establishment (in one write); the establishments with lines are listed with their
// mark (`son.caged`), the lines of the current one with theirs (`cg2son`); the worker's postal code can be
// corrected and the lines without PIS printed. Opened by the competence prompt (kind 2), which leaves its
// wait window to this screen. Since 01/2020 the CAGED is declared through the eSocial: the file command
// stays disabled.
class Tfcaged : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcaged(QWidget* parent = nullptr);
    ~Tfcaged() override;

    CampoMes* mesinformado = nullptr;
    TQzComboBox* primeiradeclaracao = nullptr;
    TQzComboBox* encerramentoatividades = nullptr;
    TQzComboBox* tipo = nullptr;
    TQzComboBox* temporarios = nullptr;
    TQzComboBox* segurodesemprego = nullptr;
    TCampos* numeroconvenio = nullptr;
    DataGrid* RxDBGrid2 = nullptr; // establishments
    DataGrid* RxDBGrid1 = nullptr; // lines
    QAction* geraroarquivo = nullptr;
    Dataset empresas;
    Dataset cg2;

    // Shows a report's preview. Replaced by tests.
    std::function<void(ReportLayout&)> visualizar;

    QDate competenciacaged;
    int emp_cod = 0;

    FiltrosDoCaged filtros() const;
    void abrirlinhas();
    void marcardesmarcarlinhaClick();
    void marcartodaslinhasClick(int marca);
    void desmarcarsempisClick();
    void marcardesmarcarempresaClick();
    void marcartodasempresasClick(int marca);
    void atualizarcepClick();
    void imprimirsempisClick();

protected:
    void primeiraExibicao() override;

private:
    void dsempDataChange();
    void voltar();
};
extern Tfcaged* fcaged;
