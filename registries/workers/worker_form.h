#pragma once
// "    CADASTRO DO TRABALHADOR (DADOS BÁSICOS)"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "frame/search/search_dialog.h"
#include "registries/workers/worker_save.h"

class QAction;
class QLabel;
class QLineEdit;
struct EscolhaCep;
struct EscolhaNivel;
class QPushButton;
class QTabWidget;

// The editor of one worker of the current establishment, opened with atual().codigoselecionado (0 for
// a new worker), atual().tipotrabalhador (the kind of worker) and atual().cadastromensal (true: the
// worker's snapshot of the competence, in table dme, in place of the worker row). Five tabs, each saved
// by its own button; a new worker shows only the first tab until it is saved.
class Tfcadtrab : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadtrab(QWidget* parent = nullptr);
    ~Tfcadtrab() override;

    void done(int result) override;

    QTabWidget* paginas = nullptr;
    QLineEdit* funcod = nullptr; // read-only
    QPushButton* botao1 = nullptr;
    // The photo panel of the first tab: a click chooses the worker's picture, its pop-up menu removes it.
    QLabel* foto = nullptr;
    QAction* excluirfoto = nullptr; // "EXCLUIR FOTO GRAVADA" (Del)
    // The save buttons of tabs 1 to 4 (botao2 to botao5).
    QPushButton* botoes[5] = {};

    // The loaded worker row (or snapshot).
    Dataset registro;
    // The form's own registry search.
    TPesquisaZ pesquisa;

    bool erroformulario = false;
    bool proximo = true;
    int teclapressionada = 0;

    // A field of any tab by its column (widget name).
    QWidget* campo(const QString& coluna) const;
    QString texto(const QString& coluna) const;
    void definirtexto(const QString& coluna, const QString& valor);
    bool somenteleitura(const QString& coluna) const;

    // Opens the record query for the worker shown and loads the form.
    void dadosdofuncionario();
    // Loads the fields of the active tab from the record query.
    void atualizarosdados();
    // The search of one of the form's own keywords, set up on `pesquisa`.
    void pesquisacadastro(const QString& palavra);
    // The registration field's proposal and check; true when another worker holds the registration.
    bool testamatricula();

    // The save of the first tab ([F4] on it).
    void botao1Click();
    // The saves of tabs 1 to 4 (botao2Click to botao5Click).
    void gravarpagina(int pagina);
    void botao2Click() { gravarpagina(1); }
    void botao3Click() { gravarpagina(2); }
    void botao4Click() { gravarpagina(3); }
    void botao5Click() { gravarpagina(4); }

    // The look-ups: each one opens its search and takes the chosen row (the apply half is public so
    // that tests act as the searches do).
    void pesquisarcargo();
    void pesquisarturno();
    void pesquisarsindicato();
    void pesquisarcentro();
    void pesquisarbanco();
    void pesquisarcategoria();
    void pesquisarlotacao();
    void pesquisarreciboprelimininar();
    void pesquisarnivel();
    void aplicarnivel(const EscolhaNivel& escolha);
    void pesquisarpais(const QString& campo);
    void pesquisarmunicipio(const QString& campo);
    void pesquisarlogradouro();
    void pesquisarprocesso(const QString& campo);
    // The postal code of an address (`funcep` the worker's, `cepien` the school's, `cepage` the
    // integration agent's): cleared, then the postal-code dialog's choice fills the address.
    void pesquisarcep(const QString& campo);
    void aplicarcep(const QString& campo, const EscolhaCep& escolha);
    void aplicar(const Dataset& escolhido, const QList<QPair<QString, QString>>& colunas);

    // The photo panel: shows the stored picture of the worker shown (none for a new worker); stores the
    // picture of a JPEG file (chosen in the file dialog when none is given); removes the stored one.
    void mostrarfoto();
    void fotoClick(const QString& arquivo = QString());
    void excluirfotoClick();

    // What the save knows of the opening and of the loaded row.
    FichaDoTrabalhador ficha() const;

    void focar(const QString& name) override;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void esc();
    void travarcargoesalario();
    void pesquisaregistro(const QString& palavra, const QList<QPair<QString, QString>>& colunas);
    void pesquisapropria(const QString& palavra, const QList<QPair<QString, QString>>& colunas);
    void mostrarpaginas(bool visiveis);

    RecordForm& kitdocampo(const QString& coluna);
    const RecordForm* kitdocampo(const QString& coluna) const;

    RecordForm kit_;         // the first tab
    RecordForm kits_[5];     // tabs 1 to 4 (index 0 unused)
    LoadedRecord lidobasicos_; // the first tab's columns as loaded (camposgravadosdadosbasicos)
    int funcomcarregado_ = 0;
};

extern Tfcadtrab* fcadtrab;

// Installs the form as the one the worker list opens for a new worker and for altering one.
void registrarcadastrodotrabalhador();
