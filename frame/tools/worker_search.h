#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QDate>
#include <QString>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QWidget;
class TCampos;

// What the user searches for: part of the name, else part of the PIS, with or without the MANAD code.
struct CriteriosPesquisaFuncionario {
    QString nome;
    QString pis;
    int arqdig = 0;
    bool vazio() const { return nome.isEmpty() && pis.isEmpty() && arqdig <= 0; }
};

// Builds the worker list of an establishment on the query; false (and the query untouched) when there is
// nothing to search for.
bool montarconsultafuncionarios(Dataset& funcionarios, int empresa,
                                const CriteriosPesquisaFuncionario& criterios);
// The establishments the search lists with each found worker.
QString sqlestabelecimentosdapesquisa();
// The text under the list for the selected worker: where a transferred worker went or came from.
QString textotransferencia(int funftr, const QString& fundtr, const QString& funnco, const QString& empnom);

// "Pesquisar colaboradores": in which establishment a worker is registered.
class Tfpesqfun : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqfun(QWidget* parent = nullptr);
    ~Tfpesqfun() override;

    TCampos* nomedofuncionario = nullptr;
    TCampos* numerodopis = nullptr;
    QSpinBox* arqdig = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    QWidget* paineltransferencia = nullptr;
    QLabel* empresadetransferencia = nullptr;
    QSpinBox* fun_cod = nullptr;

    Dataset empresas;
    Dataset funcionarios;

    // The worker list of the establishment under the cursor (nothing without criteria).
    void atualizarfuncionarios();
    // The transfer panel and the code of the worker under the cursor.
    void funcionarioselecionado();
    // Entering the name field starts a new search.
    void novapesquisa();
    // Esc: from the worker grid to the establishments, from there to the name, and from the name it
    // closes the form.
    void voltar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool limpando_ = false;
};

extern Tfpesqfun* fpesqfun;
