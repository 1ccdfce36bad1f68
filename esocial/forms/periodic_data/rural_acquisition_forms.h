#pragma once
// "   AQUISIÇÃO DE PRODUÇÃO RURAL": the current employer's acquisitions of rural production in the
// competence (the data of event S-1250) in three linked lists (the indicators of acquisition, their
// producers, each producer's invoices) and their three editors.
#include "esocial/forms/periodic_data/rural_editor.h"
#include "esocial/forms/periodic_data/rural_production.h"
#include "frame/data/dataset.h"

class CampoMes;
class DataGrid;
class QAction;

// What the list hands its editors: the selected indicator and producer, and the invoice to change.
struct ContextoAquisicao {
    int sequencia = 0; // the indicator edited (0 a new one) or the producer's indicator
    QDate mes;
    int tipoaq = 0;
    QString numcgc;           // the producer (empty: a new one)
    QString numero, serie;    // the invoice (empty: a new one)
};

// "   AQUISIÇÃO DE PRODUÇÃO RURAL" (an indicator).
class Tfcadapr : public EditorRural {
    Q_OBJECT
public:
    Tfcadapr(const ContextoAquisicao& contexto, QWidget* parent = nullptr);
    CampoMes* mesinformado = nullptr;
    bool gravar() override;

protected:
    void primeiraExibicao() override;

private:
    ContextoAquisicao contexto_;
};

// "   IDENTIFICAÇÃO DO PRODUTOR RURAL".
class Tfdadapr : public EditorRural {
    Q_OBJECT
public:
    Tfdadapr(const ContextoAquisicao& contexto, QWidget* parent = nullptr);
    bool gravar() override;
    // Leaving the inscription: the kind and name last saved for it.
    void buscarprodutor();

protected:
    void primeiraExibicao() override;

private:
    ContextoAquisicao contexto_;
};

// "   NOTAS FISCAIS PRODUTOR".
class Tfnfiapr : public EditorDeNotaRural {
    Q_OBJECT
public:
    Tfnfiapr(const ContextoAquisicao& contexto, QWidget* parent = nullptr);
};

class Tfselapr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselapr(QWidget* parent = nullptr);
    ~Tfselapr() override;

    Dataset apr, dpr, nf;
    DataGrid* grid1 = nullptr;
    DataGrid* grid2 = nullptr;
    DataGrid* grid3 = nullptr;
    QAction* inseririndicativo = nullptr;
    QAction* alterarindicativo = nullptr;
    QAction* excluirindicativo_ = nullptr;
    QAction* inserirprodutor = nullptr;
    QAction* alterarprodutor = nullptr;
    QAction* excluirprodutor_ = nullptr;
    QAction* inserirnota = nullptr;
    QAction* alterarnota = nullptr;
    QAction* excluirnota_ = nullptr;

    void editarindicativo(bool novo);
    void editarprodutor(bool novo);
    void editarnota(bool novo);
    void excluirindicativoselecionado();
    void excluirprodutorselecionado();
    void excluirnotaselecionada();
    // Reads the three lists again, each back on its row.
    void reabrir();

protected:
    void primeiraExibicao() override;

private:
    void abrirprodutores();
    void abrirnotas();
    ContextoAquisicao contexto(bool produtor, bool nota) const;
};

extern Tfselapr* fselapr;
extern Tfcadapr* fcadapr;
extern Tfdadapr* fdadapr;
extern Tfnfiapr* fnfiapr;
