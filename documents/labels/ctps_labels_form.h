#pragma once
#include "documents/labels/label_sheets.h"
#include "reports/workers/chosen_workers.h"
#include "reports/workers/worker_report_form.h"

class QLabel;
class QTextEdit;

// "  ETIQUETAS CTPS": the workers picked by hand into a selection list, in the order picked, printed on
// work-card labels of the model chosen, from the first free position of the first sheet.
class Tfrelctps : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelctps(QWidget* parent = nullptr);
    ~Tfrelctps() override;

    TrabalhadoresEscolhidos escolhidos; // FUNCOD, FUNNOM, FUNADM in the order picked
    QLabel* Label2 = nullptr;
    // The label text of the text models, kept in "CONTRATO CTPS.RTF" of the establishment's models.
    QTextEdit* RichEdit1 = nullptr;
    bool mudou = false;

    // The model chosen: the margin's visibility, the sheet's description, the start positions offered.
    void modeloChange();
    // The label text: the file when it exists, otherwise the standard text of `cto`, otherwise the
    // default one. Nothing is written by opening.
    void carregartexto();
    // The box written to the file, whole or not at all.
    void gravartexto();
    const QString& arquivodotexto() const { return arquivotexto_; }

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros,
                                                    bool somenteatual) override;
    const char* unidade() const override { return "urelctps"; }
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString arquivotexto_;
    int modeloanterior_ = 0;
};
extern Tfrelctps* frelctps;

// The models of "Modelo da Etiqueta" in their order.
inline const QStringList modelosdeetiqueta = {"ETIQ. MODELO 8099F", "ETIQ. MODELO 8296", "TEXTO MOD. 8099F",
                                              "TEXTO MOD. 8296", "ET. FORM. BRANCO"};
// The start positions a model offers: "1" to "10" on the ten-label sheets, "1" to "9" on the nine-label
// ones (a tenth would leave the first sheet without a place); the blank form, which always starts at its
// first, keeps the list of ten.
QStringList posicoesdomodelo(int modelo);
// The sheet's description under the options (empty for the blank form).
QString descricaodomodelo(int modelo);
