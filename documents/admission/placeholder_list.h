#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/report/report_layout.h"

#include <functional>

class DataGrid;
class TableSource;

// "  VARIÁVEIS DISPONÍVEIS PARA IMPRESSÃO": the placeholder words of table vcp with what each prints,
// by group and description; F10 prints the list.

// `Tffrtvar`, "  VARIÁVEIS CONTRATO PERSONALIZADO": the words and their descriptions under the title.
class Tffrtvar : public ReportLayout {
public:
    explicit Tffrtvar(std::shared_ptr<TableSource> variaveis);
};

class Tfvarctr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfvarctr(QWidget* parent = nullptr);
    Dataset variaveis;
    DataGrid* grade = nullptr;
    // "IMPRIMIR" (F10).
    void imprimir();
    // Shows the layout (modally); tests read it instead.
    std::function<void(ReportLayout& layout)> visualizar;

protected:
    void primeiraExibicao() override;
};
extern Tfvarctr* fvarctr;
