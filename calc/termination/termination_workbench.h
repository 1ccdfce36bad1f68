#pragma once
#include "calc/termination/termination_rules.h"
#include "frame/forms/modal_form.h"

#include <QHash>

#include <functional>

class DataGrid;
class Dataset;
class QAction;
class QRadioButton;
class QPushButton;

// "   CÁLCULO DE RESCISÃO (NORMAL)": the workers of the current establishment who may be terminated, the
// termination items (kind 4) of the selected one, and from them the calculation (F10, double click),
// its undo or the cancellation of a notice sent to eSocial (Delete) and the hidden list of dismissed
// workers (Ctrl+F10, behind the authorisation code).
class Tfselres : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselres(QWidget* parent = nullptr);
    ~Tfselres() override;

    DataGrid* RxDBGrid1 = nullptr; // the workers
    DataGrid* RxDBGrid2 = nullptr; // their termination items
    int condicaoatual = 0;         // 0 the terminable workers, 99 the dismissed ones

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    void calcularClick();    // F10
    void descalcularClick(); // Delete
    void modoocultoClick();  // Ctrl+F10
    void dadosparasdClick(); // Ctrl+S
    void conferenciaClick(); // Ctrl+H
    void imprimirClick();    // Ctrl+F
    void grrfClick();        // Ctrl+G
    void cadastroClick();    // Ctrl+D
    void centroClick();      // F6

    // The unemployment-insurance sheet the reports install.
    static std::function<void(const segurodesemprego::ValoresDoSeguro& valores, QWidget* dono)> imprimirseguro;
    // The check list of the current worker's termination (complementar: the complementary one).
    static std::function<void(bool complementar, QWidget* dono)> imprimirconferencia;
    // The termination form of the current worker with the term chosen (0 none, 1 discharge, 2 homologation):
    // origem 0 these forms, 1 the reprint, 2 the complementary termination; complementar the complementary
    // termination; simulada a normal one still simulated (its kind 4); campo56 the "Campo 56 e 150" choice
    // (0 prints the overtime boxes, 1 leaves them out).
    static std::function<void(int origem, bool complementar, bool simulada, int termo, int campo56,
                              QWidget* dono)>
        imprimirrescisao;
    // While a simulation's documents are printed: writes its informed values into the worker's row, in
    // the transaction the printing rolls back (empty otherwise).
    static std::function<void()> valoresdasimulacao;
    // The termination FGTS guide of the current worker (origem and complementar as above).
    static std::function<void(int origem, bool complementar, QWidget* dono)> imprimirgrrf;
    // The composition of the averages open in dm2->medias.
    static std::function<void(QWidget* dono)> imprimirmedias;
    void mediasClick(); // Ctrl+M
    // Rebuilds the list with the condition of `condicaoatual`.
    void abrirlista();

protected:
    void primeiraExibicao() override;

private:
    void funcionarioMudou();
    void atualizarlista(int codigo);
    QHash<QString, QAction*> comandos_;
    bool filtrocentro_ = false; // the list of the cost-centre selection (F6)
    QString contacentro_;       // its account, empty for every centre
};
extern Tfselres* fselres;

// "   Cálculo de Rescisão  (Normal)": simulated or official, then the calculation form.
class Tfopcresc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfopcresc(QWidget* parent = nullptr);
    QRadioButton* simulada = nullptr;
    QRadioButton* oficial = nullptr;
    QPushButton* botao1 = nullptr;
    void prosseguirClick();
};
extern Tfopcresc* fopcresc;

// Opens `medias` on the termination averages (kind 4) of the worker in the month `mac`.
void abrirmediasdarescisao(Dataset& medias, int empresa, int funcionario, const QDate& mac);

// The averages composition of a termination: without the last day worked `afastamento` the message and the
// focus to `grade`; else `abrir` opens dm2->medias, Tfselres::imprimirmedias shows them and they are closed.
void mostrarmediasdarescisao(const QDate& afastamento, const std::function<void(Dataset& medias)>& abrir,
                             const char* unidade, QWidget* grade);

// The column list that heads every list of the workbench, with the eSocial mark of a sent notice.
QString camposrescisao();
