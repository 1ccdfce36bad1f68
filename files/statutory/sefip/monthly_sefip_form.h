#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QString>

#include "frame/data/money.h"

#include <functional>
#include <optional>

class DataGrid;
class QAction;
class QLabel;
class QStatusBar;
class TQzComboBox;
struct ParametrosDoMes;

// "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40)" (unit usefip): the month's SEFIP
// of every establishment that takes part in the competence of the prompt: the file's parameters of each
// one, the preparation of its records (F3 the establishment under the cursor, F2 all marked), the records
// of each collection code with the marks of establishments, takers and workers. Opened by the competence
// prompt in its kind 1.
class Tfsefip : public ModalForm {
    Q_OBJECT
public:
    explicit Tfsefip(QWidget* parent = nullptr);
    ~Tfsefip() override;

    OptionForm opcoes;
    OptionForm ocultos; // kept on the form, never shown: loaded from and saved to `fgts`
    CampoMes* mesinformado = nullptr;
    TQzComboBox* folha = nullptr;
    TQzComboBox* vfpas = nullptr;
    TQzComboBox* modalidaderec = nullptr;
    TQzComboBox* pagamento = nullptr;
    TQzComboBox* pagamentogps = nullptr;
    TQzComboBox* codigosgerados = nullptr;
    TQzComboBox* complementares = nullptr;
    CampoDataCompleta* datapagamento = nullptr;
    CampoDataCompleta* datapagamentogps = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // establishments
    DataGrid* RxDBGrid2 = nullptr; // cost centres and takers
    DataGrid* RxDBGrid3 = nullptr; // workers
    QStatusBar* barra = nullptr;
    QLabel* painel0 = nullptr;
    QLabel* painel1 = nullptr;
    QAction* montaroarquivo = nullptr;
    QAction* montarfap = nullptr;
    QAction* valorretidoempresa = nullptr;
    QAction* valorretidotomador = nullptr;

    Dataset empresas;
    Dataset guiafgts;
    Dataset r20;
    Dataset r30;

    int emp_cod = 0;
    int guiaesp = -1; // the kind of payroll and FPAS of the codes shown
    QString guiafpa;
    int emp_anterior = 0;
    bool gerando = false;

    // The folder dialog and the retained-value prompt (the value typed, nothing when closed with Esc);
    // tests answer them.
    std::function<QString(const QString& proposta)> escolherpasta;
    std::function<std::optional<Money>(Money anterior)> pedirvalorretido;

    ParametrosDoMes parametros() const;
    QString pastaproposta() const;

    void RxDBGrid1Enter();
    void montaroarquivoClick();                   // F10
    void montarfapClick();                        // F4
    void valorretidoempresaClick();               // Ctrl+D on the establishments
    void valorretidotomadorClick();               // Ctrl+D on the takers (code 155)
    void montarcodigosdaempresaClick(bool todas); // F3 (false) and F2 (true)
    void empselecionadaClick();                   // Del, double click
    void marcartodasClick(bool marcar);           // Ctrl+Ins, Ctrl+Del
    void cadastroresponsavelClick();              // F5
    void trocarfolhaClick();                      // Alt+F2
    void centroselecionadoClick();                // Del
    void marcartodososcentrosClick(bool marcar);
    void funselecionadoClick();                // Del, double click
    void funmarcarClick(int como);             // 1 all, 0 none, 2 unmark those without PIS
    void marcarcomplementarClick(bool marcar); // Ctrl+A, Ctrl+B
    void compensacaoSaida();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carregarempresa();
    void salvarparametros();
    void abrirguia();
    void abrirtomadores();
    void abrirtrabalhadores();
    void habilitargrades(bool sim);
    void situacao(const QString& texto);
    void voltar();
    bool confirmarvalorretido(Money anterior, Money* novo);
    int codigo() const;
    QString fpa() const;
};
extern Tfsefip* fsefip;
