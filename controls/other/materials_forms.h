#pragma once
#include "controls/other/materials_control.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>
#include <optional>

class CampoData;
class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QComboBox;
class QMenuBar;
class QPushButton;
class TCampos;

// "  CONTROLE MATERIAIS-UNIFORMES-EPI'S": the materials, uniforms and protective equipment issued to the
// workers of a cost centre.
class Tfmatuni : public ModalForm {
    Q_OBJECT
public:
    explicit Tfmatuni(QWidget* parent = nullptr);
    ~Tfmatuni() override;

    OptionForm barra;
    QComboBox* selecao = nullptr;
    QComboBox* nivel = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    DataGrid* RxDBGrid3 = nullptr;
    Dataset centro, funcionarios, materiais;
    CampoInteiro* codigo = nullptr;
    TCampos* descricao = nullptr;
    TCampos* vmatcam = nullptr;
    TCampos* vmatesp = nullptr;
    TCampos* vmatmod = nullptr;
    TCampos* vmatref = nullptr;
    CampoInteiro* numero = nullptr;
    CampoValor* quantidade = nullptr;
    CampoValor* unitario = nullptr;
    CampoData* dataentrega = nullptr;
    QPushButton* gravar = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    int material = 0; // the group of the item picked; 0 none
    bool teclaesc = false;

    void abrirlistas();
    void fecharlistas();
    void abrirfuncionarios();
    void abrirmateriais();
    // Leaving the code: the item of the table, or the picker.
    void saircodigo();
    // The picker's row taken into the fields.
    void escolher(const Dataset& tabela);
    void gravarClick();
    void excluirClick();
    void devolucaoClick();
    // The return with the date typed in the prompt (invalid when it was empty): asked, then written.
    void devolver(const QDate& data);
    void inserirtodosClick();
    void imprimirClick(bool selecionado);
    void outraempresaClick();
    void limparentrada();

    // The printing, installed by the reports: the model, the receipt date and the workers.
    static std::function<void(ModeloDosMateriais, const QDate&, const QList<TrabalhadorDosMateriais>&, QWidget*)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QList<QAction*> acoesdoitem_, acoesdalista_;
};
extern Tfmatuni* fmatuni;

// "  MODELO": the model to print and the receipt date (today when left empty).
class Tfmodelomat : public ModalForm {
    Q_OBJECT
public:
    explicit Tfmodelomat(QWidget* parent = nullptr);
    ~Tfmodelomat() override;
    class QRadioButton* modelo[3] = {};
    CampoData* datarecibo = nullptr;
    QPushButton* ok = nullptr;
    ModeloDosMateriais escolhido() const;
    QDate recibo() const;
};

// "  PESQUISAR MATERIAIS - UNIFORMES - EPI'S": the establishment's materials table of the competence.
class Tfpesqmat : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqmat(QWidget* parent = nullptr);
    ~Tfpesqmat() override;
    Dataset tabela;
    DataGrid* grid = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfpesqmat* fpesqmat;
