#pragma once
#include "documents/admission/admission_rules.h"
#include "documents/personalised/personalised_rules.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QAction;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMenu;
class ReportLayout;

// "  IMPRESSÃO PERSONALIZADA": the user's own models of a storage folder printed for the current worker
// or for every listed worker, each copy filled with that worker's data.
class Tfrelpers : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelpers(QWidget* parent = nullptr);

    QDateEdit* outrodia = nullptr;
    QComboBox* impressao = nullptr; // "MODELO 1", "MODELO 2", "MODELO WORD"
    QDateEdit* outradata = nullptr;
    QComboBox* selecao = nullptr;
    QComboBox* opcao = nullptr;
    QComboBox* extensao = nullptr;
    QLineEdit* localarquivos = nullptr;
    QListWidget* RxDBGrid1 = nullptr; // the models, column "Título"
    DataGrid* RxDBGrid2 = nullptr;    // the workers, column "Funcionário"
    Dataset funcionarios;
    DadosContrato dadoscontrato;      // the last worker filled
    QByteArray RichEdit1;             // his filled model

    QAction* editordetextos = nullptr;
    QAction* editararquivo = nullptr;
    QAction* excluirmodelo = nullptr;
    QAction* imprimirselecionado = nullptr;
    QAction* imprimirtodos = nullptr;
    QAction* selecionarempresa = nullptr; // enabled while one of the two lists has the focus; F7 anywhere

    void buscararquivosrtf();   // rebuild the model list
    void abrirlistas();         // the lists of the options, when the worker list is closed
    void fecharlistas();        // an option entered: both lists go
    void atualizarosdados();    // the personalised fill of the current worker, while printing
    void imprimir(bool todos);
    void excluir();
    void editar(bool novo);
    void outraempresa();        // F7 from any control of the form
    void escolherlocal();       // the folder dialog on the storage folder

    std::function<void(ReportLayout&)> visualizar;       // the preview
    std::function<void(const QString&)> abrirdocumento;  // a filled office copy handed to the desktop
    std::function<void()> abrireditor;                   // the rich-text editor on `documentoeditor`
    std::function<QString(const QString&)> escolherpasta; // the folder dialog; empty when cancelled

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString modeloselecionado() const;
    void imprimiroffice();
    // The worker statement of the options, restricted to a cost-centre account when one is given.
    void abrirfuncionarios(const QString& contadocentro);
    EmpresaDoDocumento empresa_;
    bool imprimindo = false;
};

extern Tfrelpers* frelpers;
