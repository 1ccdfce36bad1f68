#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>
#include <functional>

class DataGrid;
class QAction;
class ReportLayout;

// "  PAGAMENTO FÉRIAS PROPORCIONAIS (AVULSOS)": the casual workers' proportional vacation of a period, its
// general summary and the receipt of each worker. Opened with Ctrl+F2 from the financial record's workers.
class Tfpagpfa : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpagpfa(QWidget* parent = nullptr);
    ~Tfpagpfa() override;

    OptionForm barra;
    CampoDataCompleta* pagamento = nullptr;
    CampoMes* mesinicial = nullptr;
    CampoMes* mesfinal = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;
    Dataset avulsos;
    QDate inicio, final;
    std::function<void(ReportLayout&)> mostrar;

    bool entrarnagrade();
    void imprimirrecibo();
    void imprimirresumo();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfpagpfa* fpagpfa;
