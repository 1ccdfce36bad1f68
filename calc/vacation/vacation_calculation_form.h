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
class QLineEdit;
class QMenu;
class QPushButton;
class TQzComboBox;

// "   CÁLCULO DE FÉRIAS": one enjoyment period (numeroperiodo) of the acquisition period of the worker the
// vacation workbench chose (dm2->funcionarios, dm2->cferias, dm2->fergozo): its dates and options, the
// calculation (F10, or F9 as collective), its deletion (Del), the typed entries (F2) and the prints of
// the averages (Ctrl+M) and the absences (Ctrl+G).
class Tfcalcfer : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcalcfer(QWidget* parent = nullptr);
    ~Tfcalcfer() override;

    OptionForm barra; // the vacation's yes/no choices
    QLineEdit* nomedofuncionario = nullptr;
    QLineEdit* periodoferias = nullptr;
    QLineEdit* periodoacalcular = nullptr;
    CampoData* vfunig = nullptr;
    CampoInteiro* vfunab = nullptr;
    CampoData* vfunfg = nullptr;
    CampoData* vfunpa = nullptr;
    TQzComboBox* vfundt = nullptr;
    TQzComboBox* vfunfd = nullptr;
    TQzComboBox* feriam = nullptr;
    TQzComboBox* ferida = nullptr;
    CampoData* vfunfgi = nullptr;
    CampoValor* mediaferiasinformada = nullptr;
    CampoValor* mediadecimoinformada = nullptr;
    DataGrid* grid1 = nullptr;
    Dataset* calculos = nullptr; // the items of the period shown
    QPushButton* calcular = nullptr;
    QMenu* menu = nullptr;

    bool feriascoletivas = false;

    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    // Leaving the start with a date: the payment date and the end proposed.
    void iniciosaiu();
    // The sold days typed while the start holds a date: the end again.
    void abonomudou();
    void calcularnormaisClick();
    void calcularcoletivasClick();
    void descalculoClick();
    void digitacaoferiasClick();
    void impressaomediasClick();
    void imprimirfaltasClick();
    void tabeladeirfClick(); // Ctrl+B: the income-tax and INSS tables of the competence

    void focar(const QString& name) override;

    // The prints the reports install: the averages composition of dm2->medias and the absences of
    // dm2->faltas with the month text.
    static std::function<void(QWidget* dono)> imprimirmedias;
    static std::function<void(const QString& mes, QWidget* dono)> imprimirfaltas;

protected:
    void primeiraExibicao() override;

private:
    QAction* novo(const QString& nome, const QString& legenda, const QKeySequence& atalho);
    void abrircalculos(const QDate& mes, const QDate& inicioaquisitivo);
    QDate inicioaquisitivo() const;
    QDate fimaquisitivo() const;

    QHash<QString, QAction*> comandos_;
};
extern Tfcalcfer* fcalcfer;
