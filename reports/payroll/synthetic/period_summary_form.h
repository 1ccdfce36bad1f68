#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_document.h"
#include "reports/payroll/synthetic/period_summary.h"

class DataGrid;
class QAction;
class QListWidget;
class TQzComboBox;

// "  RESUMO FOLHA DE PAGAMENTO (POR PERÍODO)": a starting month and the twelve months from it to tick,
// the kind, level, regime and selection, grouped lines or individual items; the centres of the level and
// the lines of the selected centre over the ticked months; F10 and Ctrl+F10 print. No option file.
class Tfrelrfp2 : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelrfp2(QWidget* parent = nullptr);
    ~Tfrelrfp2() override;

    OptionForm barra;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* regimeproprio = nullptr;
    TQzComboBox* selecao = nullptr;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* opcaoverbas = nullptr;
    QListWidget* CheckGroup = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    QAction* impressao = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* localizar = nullptr;

    Dataset centro;
    Dataset resumo;

    PeriodoDoResumo periodo() const;
    // Entering a grid: the list of months rebuilt when the starting month changed, the centres listed when
    // closed. False when listing failed (the error window was shown).
    bool entrarnasgrades();
    void opcaoMudou();
    void selecaoMudou();
    void imprimir(bool centroapenas);
    // What printing previews. Throws DatabaseError.
    ReportDocument documentodaimpressao(bool centroapenas);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarlista(const QDate& inicio);
    void centroMudou();
    void voltar();
    int mes_informado = 0;
    int ano_informado = 0;
};
extern Tfrelrfp2* frelrfp2;
