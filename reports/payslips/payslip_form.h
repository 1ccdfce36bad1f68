#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payslips/payslip_data.h"
#include "reports/payslips/receipt_options_dialog.h"

#include <QDate>

#include <functional>

class DataGrid;
class QAction;
class ReportLayout;
class TQzComboBox;

// "  RECIBOS DE PAGAMENTO": the payslip options (kept in the user's option file, section "frelrec"), the
// cost centres of the chosen level, the workers of the selected centre and the items of the selected
// worker; prints the payslips of all, of the selected centre or of the selected worker in the chosen
// model. Opened through abrirmodulo.
class Tfrelrec : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelrec(QWidget* parent = nullptr);
    ~Tfrelrec() override;

    void done(int resultado) override;

    QString pastaopcoes; // the folder of the user's option file

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* emdesligamento = nullptr;
    TQzComboBox* liquidozerado = nullptr;
    TQzComboBox* cpf_rge = nullptr;
    TQzComboBox* centrofuncionario = nullptr;
    TQzComboBox* modelo = nullptr;
    TQzComboBox* descricaocentro = nullptr;
    TQzComboBox* visualizacao = nullptr;
    TQzComboBox* pagina = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid3 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // items

    QAction* mensagemrecibo = nullptr;
    QAction* localizar = nullptr;
    QAction* bancomatricula = nullptr;
    QAction* bancomaisnome = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* imprimirfuncionario = nullptr;
    QAction* imprimir = nullptr;

    DadosDoRecibo recibos;
    int abrangenciaimpressao = 0;
    TextosDoRecibo textosdorecibo;  // descritivorpa, outroscreditos, outrosdebitos
    QDate datapagamentorecibo;
    bool correspondencia = false;   // "Imprimir Equivalencias": the pro-labore's contribution lines
    int modelodalista = 0;          // the signature list's model chosen in the receipt options

    OpcoesDoRecibo opcoes() const;
    int tipocalculo() const { return tipocalculorecibo(calculo->currentIndex()); }
    // Entering a grid: the month from `mesinformado`, the centres built when closed. False when listing
    // failed (the error window was shown).
    bool entrarnasgrades();
    // The print command of a scope (0 all, 1 the selected centre, 2 the selected worker).
    void imprimirrecibos(int abrangencia);
    // The layout of the chosen model for what a print command read; null for a model not built here.
    std::unique_ptr<ReportLayout> layoutdomodelo(const ContextoDoRecibo& contexto,
                                                 QList<ReciboDoTrabalhador> lista) const;
    void abrirmensagem();
    // F5: the payslips of every listed worker into the text file of the program's folder.
    void gerararquivotexto();
    // Ctrl+F6: the payslips of every listed worker into the XML file of the folder the user picks.
    void gerararquivoxml();
    std::function<QString(const QString& proposta)> escolherpasta; // empty: cancelled

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void selecaomudou();
    void modelomudou();
    void preencherniveis();
    void empresamudou(); // another establishment chosen: its levels, back to the month
    void voltar();
};
extern Tfrelrec* frelrec;
// The payslip month of the open option form (the message dialog's month).
extern QDate mesdorecibo;
