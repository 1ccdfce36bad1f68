#pragma once
// "   CALENDÁRIO DE PAGAMENTOS": the day on which each calculation of a month is paid, for the current
// employer or, in one step, for every active employer.
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QDate>

class CampoData;
class CampoMes;
class DataGrid;
class GrupoRadioESocial;
class QAction;
class QPushButton;

class Tfcalendario : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcalendario(QWidget* parent = nullptr);
    ~Tfcalendario() override;

    Dataset calend;
    CampoMes* mesinformado = nullptr;
    GrupoRadioESocial* calculo = nullptr;
    GrupoRadioESocial* opcao = nullptr;
    CampoData* datapag = nullptr;
    QPushButton* botao1 = nullptr; // the current employer
    QPushButton* botao2 = nullptr; // every active employer
    DataGrid* grid1 = nullptr;
    QAction* inserirparatodos = nullptr;

    // The suggestion of the month, kind and option. `sempre` false (entering the field) keeps a date the
    // user typed or took from the grid: only an empty field, or one still showing the last suggestion,
    // takes the new one.
    void sugerirdata(bool sempre);
    // The selected row's month, kind and date into the fields.
    void copiarlinha();
    // The save of either button: false when nothing was written.
    bool gravar(bool todos);
    void inserirselecionadosparatodos();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrir();
    QDate ultimasugestao_;
};

extern Tfcalendario* fcalendario;
