#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/workers/general_statistics.h"

#include <functional>

class QAction;
class ReportLayout;

// "  ESTATÍSTICA FUNCIONÁRIOS": the establishment or all, the month, the model and, for model 4, the
// vacation limit; entering the grid runs the model; F10 prints model 1, Insert sends the others to a
// spreadsheet that opens unsaved.
class Tfrelestf : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelestf(QWidget* parent = nullptr);
    ~Tfrelestf() override;

    OptionForm barra;
    Dataset relatorio;
    DataGrid* RxDBGrid1 = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* gerarplanilha = nullptr;
    QAction* localizar = nullptr;
    QAction* imprimir = nullptr;

    OpcoesDaEstatisticaGeral opcoes() const;
    // Entering the grid: the model's rows. False when refused or failed (shown).
    bool RxDBGrid1Enter();
    void imprimirClick();
    void gerarplanilhaClick();

    std::function<void(ReportLayout& layout, QWidget* dono)> visualizar;
    // Where the unsaved sheet is written before it opens; tests read it.
    std::function<QString()> arquivotemporario;
    std::function<void(const QString& caminho)> abrirarquivo;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfrelestf* frelestf;
