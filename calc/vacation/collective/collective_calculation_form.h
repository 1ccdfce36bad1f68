#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QHash>
#include <QKeySequence>

#include <functional>

class CampoData;
class CampoInteiro;
class CampoValor;
class DataGrid;
class Dataset;
class QAction;
class QMenu;
class TQzComboBox;
struct OpcoesDaColetiva;

// "   CÁLCULO DE FÉRIAS  (COLETIVAS - EM GRUPO)": one enjoyment applied to every selected worker (F10), the
// log of the run (Tferrofer), the un-calculation of one (Del) or all (Ctrl+Del), the typed entries (F2)
// and the prints of the notices and receipts (Ctrl+F), the sold days (Ctrl+A), the averages (Ctrl+M) and
// the absences (Ctrl+G) of the selected workers (dm2->funcionarios).
class Tfcalcfco : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcalcfco(QWidget* parent = nullptr);
    ~Tfcalcfco() override;

    OptionForm barra;   // the vacation's choices
    OptionForm oculta;  // the new period's choice, not shown
    CampoData* vfunig = nullptr;
    CampoData* vfunfg = nullptr;
    CampoInteiro* vfunab = nullptr;
    CampoData* vfunpa = nullptr;
    TQzComboBox* vfundt = nullptr;
    TQzComboBox* vfunfd = nullptr;
    TQzComboBox* imprimirasmedias = nullptr;
    TQzComboBox* impdata = nullptr;
    TQzComboBox* coletivanovoperiodo = nullptr;
    CampoData* vfunfgi = nullptr;
    CampoValor* mediaferiasinformada = nullptr;
    CampoValor* mediadecimoinformada = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // the selected workers
    DataGrid* RxDBGrid2 = nullptr; // the items of the current worker's period
    Dataset* erros = nullptr;      // the log of the run

    bool teclaesc = false;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    void iniciosaiu();
    void abonomudou();
    void calcularnormaisClick();
    void descalculoClick();
    void descalculartodosClick();
    void digitacaoferiasClick();
    void cadastrofuncionarioClick();
    void localizarClick();
    void impressaoferiasClick();
    void imprimirabonoClick();
    void impressaomediasClick();
    void imprimirfaltasClick();

    OpcoesDaColetiva opcoes() const;
    void focar(const QString& name) override;
    void done(int result) override;

    // The prints the reports install, each over the selected workers of dm2->funcionarios.
    static std::function<void(Tfcalcfco* form)> imprimiraviso;
    static std::function<void(Tfcalcfco* form)> imprimirabono;
    static std::function<void(Tfcalcfco* form)> imprimirmedias;
    static std::function<void(const QString& mes, Tfcalcfco* form)> imprimirfaltas;

protected:
    void primeiraExibicao() override;

private:
    QAction* novo(QMenu* menu, const QString& nome, const QString& legenda, const QKeySequence& atalho);
    void funcionarioMudou();
    void periodoMudou();
    // 1 un-calculated, 0 nothing calculated in the competence or later, -1 an error (shown).
    int descalcularoatual();
    void imprimir(const std::function<void()>& impressao);

    QHash<QString, QAction*> comandos_;
};
extern Tfcalcfco* fcalcfco;

// "  INFORMAÇÕES / ERROS DO CÁLCULO COLETIVO DE FÉRIAS": the log of the last run; F10 prints it.
class Tferrofer : public ModalForm {
    Q_OBJECT
public:
    explicit Tferrofer(QWidget* parent = nullptr);
    DataGrid* grade = nullptr;
    QAction* imprimir = nullptr;
    // The log report the reports install: the month text and the log rows.
    static std::function<void(const QString& mes, Dataset& erros, QWidget* dono)> imprimirlog;

protected:
    void primeiraExibicao() override;
};
extern Tferrofer* ferrofer;
