#pragma once
#include "controls/other/averages_control.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class DataGrid;
class QAction;
class QComboBox;

// "  CONTROLE DE MÉDIAS": the averages of each worker of a cost centre, computed by the database for his
// open acquisition periods and the 13th salary of the competence, and their report "MÉDIAS MENSAIS".
class Tfrelmme : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelmme(QWidget* parent = nullptr);
    ~Tfrelmme() override;

    OptionForm barra;
    QComboBox* nivel = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid2 = nullptr; // workers
    DataGrid* RxDBGrid3 = nullptr; // averages
    Dataset centro;
    Dataset funcionarios;
    Dataset medias;

    // What a grid's focus does: the centres of the chosen level opened when closed.
    void abrirlistas();
    // What entering the level does: the lists closed.
    void fecharlistas();
    void imprimirClick(EscopoDasMedias escopo);
    void outraempresaClick();
    void localizarClick();

    // The report's preview, installed by the reports: the centres with their workers and averages.
    static std::function<void(const QList<CentroDasMedias>&, QWidget*)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirfuncionarios();
    void abrirmedias();
    bool imprimindo_ = false;
};
extern Tfrelmme* frelmme;
