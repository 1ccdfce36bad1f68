#pragma once
#include "documents/admission/admission_rules.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QByteArray>
#include <functional>

class DataGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QSpinBox;
class ReportLayout;

// "  IMPRESSÕES DE ADMISSÃO E DEMISSÃO": the documents of a worker's admission and dismissal. The user
// narrows the worker list (kind, condition, period, cost centre), picks a document kind and prints it for
// the selected worker or every listed one. Every move in the list refills the worker's document
// variables and, for the contract kinds, his filled model.
class Tfreladm : public ModalForm {
    Q_OBJECT
public:
    explicit Tfreladm(QWidget* parent = nullptr);

    QComboBox* selecao = nullptr;
    QComboBox* opcao = nullptr;
    QComboBox* impressao = nullptr;
    QSpinBox* margemesquerda = nullptr;
    QSpinBox* avisoprevio = nullptr;
    QCheckBox* avisofixo = nullptr;
    QComboBox* ccustos = nullptr;
    QDateEdit* outrodia = nullptr;
    QDateEdit* outradata = nullptr;
    QDateEdit* inicio = nullptr;
    QDateEdit* final = nullptr;
    QListWidget* modelo = nullptr;
    DataGrid* RXDBGrid1 = nullptr;
    QMenu* popmenu = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* imprimirselecionado = nullptr;
    QAction* imprimirtodos = nullptr;
    QAction* editartexto = nullptr;
    QAction* variaveis = nullptr;
    QAction* selecionarcentro = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;
    QList<QAction*> opcoesdisponiveis; // the main menu's copies

    Dataset funcionarios;
    Dataset funcionarios2; // the workers without PIS of the NIS forms
    DadosContrato dadoscontrato;
    QByteArray textodocontrato; // the current worker's filled model (the contract kinds)
    QString contadocentro;      // the chosen cost centre's account; empty: every centre

    OpcoesDaAdmissao opcoes() const;
    // (Re)builds the worker list for the options shown; false when the database failed (shown).
    bool abrirfuncionarios();
    void fecharfuncionarios();
    // The refill of the current worker's variables and model.
    void preencher();
    // F9 (the current worker) and Ctrl+F9 (every listed worker).
    void imprimir(bool todos);

    // Shows a layout (modally); tests read it instead.
    std::function<void(ReportLayout& layout)> visualizar;
    // The office model chosen (empty: cancelled) and the hand-over of a filled copy to the desktop.
    std::function<QString()> escolhermodelo;
    std::function<void(const QString& caminho)> abrirdocumento;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void modeloClick();
    void ativarmenu(bool ativo);
    void centroClick();
    void empresamudou();
    void imprimircontrato(bool todos);
    void imprimiroffice(bool todos);
    void imprimirmodelo(bool todos);
    void imprimirficha(bool todos, int tipo);
    void imprimirnis();
    void imprimirformulario(bool todos, int tipo);
    EmpresaDoDocumento empresa_;
    bool preenchendo_ = false;
};
extern Tfreladm* freladm;
