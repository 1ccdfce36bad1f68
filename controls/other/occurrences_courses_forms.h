/*
 * Declares two matching pairs of windows, one for occurrences and one for courses: a control
 * window with a grid of workers beside a grid of records, and the dialog that edits one record.
 * The control windows share an abstract base that owns the datasets, menu actions and click
 * handlers, while each derived class supplies what differs: its dialog, its kind, its record
 * query, its deletion and its report. Each window also has a global pointer, through which other
 * code can reach it.
 */
#pragma once
#include "controls/other/occurrences_courses.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class CampoData;
class CampoValor;
class DataGrid;
class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;
class TCampos;
class TQzComboEdit;

// The twin controls of occurrences and courses: the establishment's employees, teachers and public
// servants, and the current worker's records, added and changed through a dialog and printed per worker.
class ControleDoTrabalhador : public ModalForm {
    Q_OBJECT
public:
    ~ControleDoTrabalhador() override;

    DataGrid* RxDBGrid1 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // records
    // Both datasets are held by value, so they are destroyed with this class, before the ModalForm
    // destructor runs.
    Dataset funcionarios;
    Dataset registros;
    QAction* incluir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    ModoDoRegistro modo = ModoDoRegistro::Incluir;

    void abrirlistas();
    void incluirClick();
    void alterarClick();
    virtual void excluirClick() = 0;
    void imprimirClick(bool selecionado);
    void outraempresaClick();
    void localizarClick();
    void abrirregistros();

protected:
    // Protected, so only a derived control can be built.
    ControleDoTrabalhador(const QString& nome, const QString& legenda, const QString& item, QWidget* parent);
    // Writing struct inside the parameter declares GridColumn on the spot, which spares this
    // header an include; a caller that builds the list needs the full definition.
    void montar(const QList<struct GridColumn>& colunas);
    // These hooks are pure virtual, so neither the base constructor nor the base destructor may
    // call them.
    virtual void abrirdialogo() = 0;
    virtual TipoDeControle tipo() const = 0;
    virtual QString sqlregistros() const = 0; // :emp, :cod
    // The report, installed by the reports.
    virtual const std::function<void(const QList<TrabalhadorDoControle>&, QWidget*)>& relatorio() const = 0;
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Has no default value and does not own its text: the constructor must set it, to a string
    // that outlives the form.
    const char* unidade_;
    QString item_;
};

// "  CONTROLE DE OCORRÊNCIAS FUNCIONAIS".
class Tfreloco : public ControleDoTrabalhador {
    Q_OBJECT
public:
    explicit Tfreloco(QWidget* parent = nullptr);
    ~Tfreloco() override;
    void excluirClick() override;
    // One report function for the whole class, empty until it is assigned. An empty std::function
    // throws when called, so test it first. relatorio() returns it by reference, so a later
    // assignment is seen at once.
    static std::function<void(const QList<TrabalhadorDoControle>&, QWidget*)> imprimir;

protected:
    void abrirdialogo() override;
    TipoDeControle tipo() const override { return TipoDeControle::Ocorrencias; }
    QString sqlregistros() const override { return sqlocorrencias::registros(); }
    const std::function<void(const QList<TrabalhadorDoControle>&, QWidget*)>& relatorio() const override { return imprimir; }
};
extern Tfreloco* freloco;

// "  CONTROLE DE CURSOS E APERFEIÇOAMENTOS".
class Tfrelcrs : public ControleDoTrabalhador {
    Q_OBJECT
public:
    explicit Tfrelcrs(QWidget* parent = nullptr);
    ~Tfrelcrs() override;
    void excluirClick() override;
    // Separate from the function of the same name in Tfreloco: installing one report leaves the
    // other unset.
    static std::function<void(const QList<TrabalhadorDoControle>&, QWidget*)> imprimir;

protected:
    void abrirdialogo() override;
    TipoDeControle tipo() const override { return TipoDeControle::Cursos; }
    QString sqlregistros() const override { return sqlcursos::registros(); }
    const std::function<void(const QList<TrabalhadorDoControle>&, QWidget*)>& relatorio() const override { return imprimir; }
};
extern Tfrelcrs* frelcrs;

// "   OCORRÊNCIAS FUNCIONAIS   (<worker>)": adds (mode 0) or changes (mode 1) the current record of the
// occurrences control.
class Tfocorre : public ModalForm {
    Q_OBJECT
public:
    explicit Tfocorre(QWidget* parent = nullptr);
    ~Tfocorre() override;
    TQzComboEdit* focnom = nullptr;
    CampoData* focini = nullptr;
    CampoData* focfin = nullptr;
    TCampos* focobs = nullptr;
    QPushButton* gravar = nullptr;
    int fococo = 0;
    int focseq = 0;
    void pesquisarocorrencia();
    void gravarClick();

protected:
    void primeiraExibicao() override;
};
extern Tfocorre* focorre;

// "   CURSOS E APERFEIÇOAMENTOS   (<worker>)".
class Tfcursos : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcursos(QWidget* parent = nullptr);
    ~Tfcursos() override;
    TQzComboEdit* fcudsc = nullptr;
    TCampos* fcuctd = nullptr;
    TCampos* fcuins = nullptr;
    CampoData* fcudco = nullptr;
    CampoValor* fcucho = nullptr;
    QPushButton* gravar = nullptr;
    int fcucrs = 0;
    int fcuseq = 0;
    // Starts as a null date, for which isValid() is false until a value is assigned.
    QDate fcumac;
    void pesquisarcurso();
    void gravarClick();

protected:
    void primeiraExibicao() override;
};
extern Tfcursos* fcursos;
