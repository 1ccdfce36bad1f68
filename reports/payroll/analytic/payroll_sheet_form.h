#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payroll/analytic/payroll_sheet.h"

#include <QDate>

class DataGrid;
class QAction;
class TQzComboBox;

// "  RELATÓRIO FOLHA DE PAGAMENTO": the analytic payroll sheet's options (kept in the user's option file,
// section "frelfol"), the cost centres of the chosen level, the workers of the selected centre and the
// items of the selected worker; it prints them graphically (F10, Ctrl+F10), on a dot-matrix printer
// (Ctrl+T, Ctrl+C) and writes them as a text file (F4). Opened through abrirmodulo.
class Tfrelfol : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelfol(QWidget* parent = nullptr);
    ~Tfrelfol() override;

    void done(int resultado) override;

    // The folder of the user's option file (the program's folder).
    QString pastaopcoes;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* opcaoimpressao = nullptr;
    TQzComboBox* bases = nullptr;
    TQzComboBox* modoimpressao = nullptr;
    TQzComboBox* assinatura = nullptr;
    TQzComboBox* diretoria = nullptr;
    TQzComboBox* fontepequena = nullptr;
    TQzComboBox* selecaocentro = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid3 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // items

    QAction* impressao = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* impressaomsdos = nullptr;
    QAction* imprimircentromsdos = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* localizarcentro = nullptr;

    DadosDaFolha folha;

    // The options as the combos hold them.
    OpcoesDaFolha opcoes() const;
    // Entering a grid: the report month from `mesinformado`, and the centres built when closed. False when
    // listing failed (the error window was shown).
    bool entrarnasgrades();
    bool calculoSaida(); // false: refused for an intern

    void imprimirgrafico(bool centroapenas);
    void imprimirmatricial(bool centroapenas);
    void gerararquivo();
    void localizar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void preencherniveis();
    void empresamudou(); // another establishment chosen: its levels, back to the month
    void voltar();
};
extern Tfrelfol* frelfol;
