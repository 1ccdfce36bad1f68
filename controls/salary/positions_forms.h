#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QPushButton;

// Whether a row of a positions list shows vacancies (a negative `saldo`): drawn in red.
bool saldonegativo(const Dataset& linhas, int linha);

// "  CONTROLE DE CARGOS POR CENTRO DE CUSTOS": the positions planned and occupied per cost centre.
class Tfcontcar : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcontcar(QWidget* parent = nullptr);
    ~Tfcontcar() override;

    Dataset centros;
    Dataset cargos;
    DataGrid* gridcentros = nullptr;
    DataGrid* gridcargos = nullptr;

    void abrircentros();
    void abrircargos();
    void cargosdocentroClick();
    void inserirtodosClick();
    void excluirtodosClick();
    void quantidadeClick();

    // The layout, installed by the reports when they register (all centres or the current one only).
    static std::function<void(Tfcontcar*, bool somenteatual)> imprimir;

protected:
    void primeiraExibicao() override;
};
extern Tfcontcar* fcontcar;

// "  SELEÇÃO DE CARGOS POR CENTRO DE CUSTOS": which positions the current centre of Tfcontcar has.
class Tfcarpcc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcarpcc(Tfcontcar* lista, QWidget* parent = nullptr);
    ~Tfcarpcc() override;

    Tfcontcar* lista;
    Dataset empregador; // the employer's positions
    Dataset docentro;   // the centre's positions
    DataGrid* gridesquerda = nullptr;
    DataGrid* griddireita = nullptr;

    void inserirClick();
    void inserirtodosClick();
    void retirarClick();
    void retirartodosClick();

private:
    void atualizar();
};
extern Tfcarpcc* fcarpcc;

// "  CONTROLE DE CARGOS  (N0RMAL)": the positions planned and occupied for the employer.
class Tfcontca2 : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcontca2(QWidget* parent = nullptr);
    ~Tfcontca2() override;

    Dataset cargos;
    DataGrid* grid = nullptr;

    void abrircargos();
    void quantidadeClick();

    static std::function<void(Tfcontca2*)> imprimir;

protected:
    void primeiraExibicao() override;
};
extern Tfcontca2* fcontca2;
