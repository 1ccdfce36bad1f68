#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/report_document.h"
#include "reports/payroll/synthetic/payroll_summary.h"

#include <QDate>

class DataGrid;
class QAction;
class TQzComboBox;

// "  RESUMO FOLHA DE PAGAMENTO": the synthetic payroll sheet's options (kept in the user's option file,
// section "frelrfp"), the cost centres of the chosen level with summary lines and the lines of the
// selected centre; F10 and Ctrl+F10 print the summary. Opened through abrirmodulo.
class Tfrelrfp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelrfp(QWidget* parent = nullptr);
    ~Tfrelrfp() override;

    void done(int resultado) override;

    QString pastaopcoes; // the folder of the user's option file

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* regimeproprio = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* fontepequena = nullptr;
    TQzComboBox* qtdefuncionarios = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid2 = nullptr; // lines of the centre

    QAction* impressao = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;

    Dataset centro;
    Dataset resumo;
    QDate mesdorelatorio; // the report month

    OpcoesDoResumo opcoes() const;
    ContextoDoResumo contexto() const;
    // Entering a grid: the report month from `mesinformado`, and the centres listed when closed. False when
    // listing failed (the error window was shown).
    bool entrarnasgrades();
    void fecharlistagem();
    // Prints (previews) the summary.
    void imprimir(bool centroapenas);
    // What printing previews: the general summary at the first level. Throws DatabaseError.
    ReportDocument documentodaimpressao(bool centroapenas);
    void outraempresa();
    void localizarcentro();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void preencherniveis();
    void voltar();
    void centroMudou();
};
extern Tfrelrfp* frelrfp;
