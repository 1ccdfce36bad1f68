#pragma once
#include "frame/data/data_grid.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "registries/legaltables/inss_table.h"

class CampoInteiro;
class CampoValor;
class Dataset;
class QAction;
class QGridLayout;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class Tdm;
struct IndicesMensais;

// What tells one legal band table from another: its table (also the prefix of its columns), the data
// module's dataset that shows it, the module named in error messages and its rules.
struct TabelaDeFaixas {
    QString tabela; // "irf", "ins"
    Dataset Tdm::*conjunto;
    QString modulo; // "ucadirf"
    int (*ultimafaixa)(Connection&, const QDate&);
    QString (*conferirlimite)(Money de, Money ate);
    Refusal (*conferirfaixa)(Connection&, const QDate&, FaixaTabela&);
    const RecordFields& (*campos)(); // of the band's editors
    void (*gravarfaixa)(Connection&, const QDate&, int, const RecordValues&, const LoadedRecord&);
    void (*excluirfaixas)(Connection&, const QDate&, int);
    QString (*perguntagravar)();
};

// A legal band table of the competence: the grid of bands, the editors of the selected band, the
// month's complements below them and the commands over the bands.
class FormularioDeFaixas : public ModalForm {
    Q_OBJECT
public:
    ~FormularioDeFaixas() override;

    DataGrid* RxDBGrid1 = nullptr;
    CampoInteiro* vfaixa = nullptr; // hidden
    CampoValor* vinicial = nullptr;
    CampoValor* vvalor = nullptr;
    CampoValor* vpercentual = nullptr;
    QGroupBox* complementares = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* dadoscomplementares = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick(); // only while the grid has the focus
    virtual void dadoscomplementaresClick() = 0;
    void gravarClick();
    // Leaving "Até": false (message shown, focus back) when the limit is refused.
    bool sairdovalor();
    void copiarfaixa();

protected:
    // Lays out the grid and the band's editors, built from the table's fields.
    FormularioDeFaixas(QWidget* parent, const TabelaDeFaixas& tabela, const QList<GridColumn>& colunas);
    // The button "[F4] Gravar" in the last column and the group of complements below; returns the
    // group's layout, for the complements.
    QGridLayout* montarcomplementares(int colunas);
    // The commands, the grid's links and the keyboard; called at the end of the form's constructor.
    void concluir();
    virtual void mostrarcomplementos(const IndicesMensais& indices) = 0;

    QGridLayout* layout_ = nullptr;
    CampoValor* deducao_ = nullptr; // the band's deduction, where the table has one

    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Reads the bands again after a write; a failed read shows the error window.
    void recarregar();
    void voltar();
    Dataset* conjunto() const;
    QString coluna(const char* nome) const { return tabela_.tabela + nome; }

    TabelaDeFaixas tabela_;
    // The editors; the band read into them is what a save writes over.
    RecordForm kit_;
    bool mostrado_ = false;
    bool esc_ = false;
};

// A window of the month's complements of a band table: F4 saves, Esc closes.
class FormularioDeComplementos : public ModalForm {
    Q_OBJECT
public:
    QPushButton* BitBtn1 = nullptr;

    void gravarClick();

protected:
    FormularioDeComplementos(QWidget* dono, const QString& nome, const QString& titulo,
                             const QString& modulo);
    // Adds "[F4] Gravar" and the keyboard; called at the end of the window's constructor.
    void concluir(QGridLayout* l, int linha, int coluna);
    // What the database's rules would refuse in the typed complements, on their fields.
    virtual Refusals conferircomplementos() const { return {}; }
    // Writes the complements (throws DatabaseError) and shows them on the owner.
    virtual void gravarcomplementos() = 0;
    virtual void devolveraodono() = 0;

    QString modulo_;
};

// The question of a complement save (and of an income-tax band save).
QString perguntacomplemento();
