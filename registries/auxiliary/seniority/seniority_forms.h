#pragma once
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/seniority/seniority_tables.h"

class DataGrid;
class Dataset;
class QAction;

// "  TABELA DE ANUÊNIO" (and of the two-, three- and five-year members): the bands of the current
// establishment in the table's shared query, with the band editor below the list.
class Tfcadtempo : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadtempo(TempoDeServico tempo, QWidget* parent = nullptr);
    ~Tfcadtempo() override;

    const TabelaDeTempo& tabela;
    Dataset& faixas; // the shared query of Tdm
    DataGrid* grid = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* automatico = nullptr;
    QAction* regravar = nullptr;
    QAction* outraempresa = nullptr;

    QWidget* campo(const QString& nome) const; // "fai", "lim", "qtd", "per", "val", "des"
    QString texto(const QString& nome) const;
    void definir(const QString& nome, const QString& texto);

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void automaticoClick();
    void regravarClick();
    void outraempresaClick();
    void gravar();
    // Leaving the band field: a band of 0 or less is refused, an existing band is shown. False when the
    // focus stays in it.
    bool sairfaixa();
    // Entering the list clears the edit fields.
    void entrarnalista();
    void focar(const QString& name) override;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirlista();
    void mostrar(const FaixaDeTempo& f);
    QString nome(const QString& sufixo) const { return "v" + tabela.prefixo + sufixo; }
    RecordForm kit_;
    RecordFields campos_;
};

// "  TABELA DE ANUÊNIO AUTOMÁTICA" (and of the other members): generates every band of the table.
class Tfgeracaotempo : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfgeracaotempo(TempoDeServico tempo, QWidget* parent = nullptr);
    void gravar() override;

private:
    const TabelaDeTempo& tabela_;
};

// "  REGRAVAR DESCRIÇÃO": rewrites the descriptions of a range of bands of the editor's table.
class Tfregdesc : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfregdesc(TempoDeServico tempo, QWidget* parent = nullptr);
    void gravar() override;

private:
    const TabelaDeTempo& tabela_;
};

extern Tfcadtempo* fcadanu;
extern Tfcadtempo* fcadbie;
extern Tfcadtempo* fcadtri;
extern Tfcadtempo* fcadqui;
extern Tfgeracaotempo* fgeracaotempo;
extern Tfregdesc* fregdesc;
