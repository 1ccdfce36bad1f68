#pragma once
#include "files/statutory/qualification/qualification_sending.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;
class QCheckBox;
class QRadioButton;
class TQzComboBox;

// "   ARQUIVO DE QUALIFICAÇÃO (REMESSA)" (unit uarqqrem): the centres of a level of the establishment's plan
// with workers of the ticked kinds in the month, and the workers of the current centre with their mark,
// held in memory (`funcionarios`); nothing is written to the database. The qualification file has no layout
// here: "GERAR O ARQUIVO" stays disabled.
class Tfarqqrem : public ModalForm {
    Q_OBJECT
public:
    explicit Tfarqqrem(QWidget* parent = nullptr);
    ~Tfarqqrem() override;

    TQzComboBox* nivel = nullptr;
    QList<QCheckBox*> tipofun; // tipofun0 ... tipofun8
    QRadioButton* todos = nullptr;
    QRadioButton* admitidosnomes = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // cost centres
    DataGrid* RxDBGrid2 = nullptr; // workers of the current centre
    QAction* geraroarquivo = nullptr;
    Dataset centro;
    Dataset trabalhadoresdocentro; // the in-memory list filtered to the current centre
    QList<TrabalhadorDaQualificacao> funcionarios;

    SelecaoDaQualificacao selecao() const;
    // On entering a grid: false when no kind is ticked (message shown, focus on "Funcionários").
    bool montarlistas();
    void fecharlistas();
    void marcarClick(bool incluido);
    void marcartodosClick(bool incluido);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void filtrar();
    void voltar();
};
extern Tfarqqrem* farqqrem;
