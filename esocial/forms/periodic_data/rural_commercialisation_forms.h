#pragma once
// "   COMERCIALIZAÇÃO DE PRODUÇÃO RURAL PESSOA FÍSICA": the commercialisations of its rural production that
// the current employer, a natural person identified by its CAEPF, made in the competence (the data of event
// S-1260): one row per kind, its acquirers with their invoices and its judicial process, in four linked
// lists and their four editors.
#include "esocial/forms/periodic_data/rural_editor.h"
#include "esocial/forms/periodic_data/rural_production.h"
#include "frame/data/dataset.h"

class CampoMes;
class DataGrid;
class QAction;
class QPlainTextEdit;

struct ContextoComercializacao {
    int sequencia = 0; // 0 a new commercialisation
    QDate mes;
    int tipoaq = 0;
    QString numcgc;        // the acquirer (empty: a new one)
    QString numero, serie; // the invoice (empty: a new one)
};

// "   CADASTRO DE COMERCIALIZAÇÃO DE PRODUÇÃO RURAL PESSOA FÍSICA".
class Tfcadcru : public EditorRural {
    Q_OBJECT
public:
    Tfcadcru(const ContextoComercializacao& contexto, QWidget* parent = nullptr);
    CampoMes* mesinformado = nullptr;
    QPlainTextEdit* memo = nullptr;
    bool gravar() override;

protected:
    void primeiraExibicao() override;

private:
    void descrever();
    ContextoComercializacao contexto_;
};

// "   COMERCIALIZAÇÃO DE PRODUÇÃO RURAL PESSOA FÍSICA" (an acquirer).
class Tfdadcru : public EditorRural {
    Q_OBJECT
public:
    Tfdadcru(const ContextoComercializacao& contexto, QWidget* parent = nullptr);
    bool gravar() override;
    void buscarprodutor();

protected:
    void primeiraExibicao() override;

private:
    ContextoComercializacao contexto_;
};

// "   NOTAS FISCAIS PRODUTOR" (an acquirer's invoice).
class Tfnficpr : public EditorDeNotaRural {
    Q_OBJECT
public:
    Tfnficpr(const ContextoComercializacao& contexto, QWidget* parent = nullptr);
};

// "   COMERCIALIZAÇÃO DE PRODUÇÃO RURAL - PROCESSOS JUDICIAIS".
class Tfpjucpr : public EditorRural {
    Q_OBJECT
public:
    Tfpjucpr(const ContextoComercializacao& contexto, QWidget* parent = nullptr);
    bool gravar() override;

protected:
    void primeiraExibicao() override;

private:
    ContextoComercializacao contexto_;
};

class Tfselcpr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselcpr(QWidget* parent = nullptr);
    ~Tfselcpr() override;

    Dataset cpr, dpr, nf, pju;
    DataGrid* grid1 = nullptr; // commercialisations
    DataGrid* grid2 = nullptr; // processes
    DataGrid* grid3 = nullptr; // acquirers
    DataGrid* grid4 = nullptr; // invoices

    void editarcomercializacao(bool novo);
    void editaradquirente(bool novo);
    void editarnota(bool novo);
    void editarprocesso();
    void excluircomercializacaoselecionada();
    void excluiradquirenteselecionado();
    void excluirnotaselecionada();
    void excluirprocessoselecionado();
    void reabrir();

protected:
    void primeiraExibicao() override;

private:
    void abrirfilhos();
    void abrirnotas();
    ContextoComercializacao contexto(bool adquirente, bool nota) const;
};

extern Tfselcpr* fselcpr;
extern Tfcadcru* fcadcru;
extern Tfdadcru* fdadcru;
extern Tfnficpr* fnficpr;
extern Tfpjucpr* fpjucpr;
