#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;

// "  FATURA TOMADORES": the pay items billed to each service taker of the current establishment.
class Tfcadfto : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadfto(QWidget* parent = nullptr);
    ~Tfcadfto() override;

    // The taker (pcccod) the form starts on, set by the invoice hub that opens it; 0 starts on the first.
    static int tomadorinicial;

    Dataset centro;     // the takers
    Dataset proventos;  // the employer's pay items
    Dataset fto;        // the selected taker's billed items
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    DataGrid* RxDBGrid3 = nullptr;
    QAction* localizarcentro = nullptr;
    QAction* outraempresa = nullptr;
    QAction* inserirtomador = nullptr;
    QAction* inserirtodos = nullptr;
    QAction* excluirtomador = nullptr;
    QAction* excluirtodos = nullptr;
    QAction* localizarverba = nullptr;
    QAction* excluirfaturada = nullptr;
    QAction* excluirfaturadatodos = nullptr;

    void abrircentros();
    // After another establishment: its takers and its items without 9047.
    void abrirverbas(bool com9047);
    void abrirfaturadas();
    void inserir(bool todos);
    // The code of the pay-item grid's row, or of the billed-items grid's row.
    void excluir(bool dafaturada, bool todos);
    void outraempresaClick();

protected:
    void primeiraExibicao() override;
};
extern Tfcadfto* fcadfto;
