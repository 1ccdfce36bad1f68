#pragma once
#include "frame/data/dataset.h"
#include "registries/employers/establishments_registry.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TCampos;
class TQzComboBox;
class TQzComboEdit;

// "   CADASTRO DE ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS": the establishment editor,
// one form with three tabs (identification, registration and calculation data, person in charge),
// each saved by its own "[F4] - Gravar". Opened through abrirmodulo with atual().codigoselecionado
// holding the establishment's code, or 0 for a new one.
class Tfcadestab : public QDialog {
    Q_OBJECT
public:
    explicit Tfcadestab(QWidget* parent = nullptr);
    ~Tfcadestab() override;

    enum Aba { AbaEstabelecimento = 0, AbaCalculo = 1, AbaResponsavel = 2 };

    // The field that shows a column of emp (named after it), or nullptr.
    QWidget* campo(const QString& coluna) const { return campos_.value(coluna.toLower()); }
    // Its text (a list's position as text) and setting it as typed.
    QString texto(const QString& coluna) const;
    void definir(const QString& coluna, const QString& valor);

    // The establishment held by the editor (0 while new).
    int codigo() const;

    // The first tab's save, the second's and the third's (F4 runs the one shown).
    void gravarestabelecimentoClick();
    void gravarcalculoClick();
    void gravarresponsavelClick();
    // Leaving the registration number field.
    void sairdainscricao();
    // A click on the logo panel; the file is asked for when none is given.
    void logotipoClick(const QString& arquivo = QString());
    // Look-ups of the second and third tabs.
    void pesquisarcep(bool responsavel);
    void pesquisarfpas();
    void pesquisarmunicipio(bool responsavel);
    void abrirresponsavel();

    // Loads the establishment into every tab (dropping unsaved edits).
    void dadosdaempresa();

    void done(int resultado) override;

    QTabWidget* abas = nullptr;
    QPushButton* gravar1 = nullptr;
    QPushButton* gravar2 = nullptr;
    QPushButton* gravar3 = nullptr;
    QLabel* logotipo = nullptr;
    Dataset dados; // the editor's query

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarAbaEstabelecimento(QWidget* aba);
    void montarAbaCalculo(QWidget* aba);
    void montarAbaResponsavel(QWidget* aba);
    TCampos* texto(QWidget* pai, const QString& coluna, const QString& legenda, int tamanho,
                   const QString& tipo = QString());
    TQzComboBox* lista(QWidget* pai, const QString& coluna, const QString& legenda, const QStringList& itens);
    TCampos* valor(QWidget* pai, const QString& coluna, const QString& legenda);
    TCampos* data(QWidget* pai, const QString& coluna, const QString& legenda);
    TQzComboEdit* pesquisa(QWidget* pai, const QString& coluna, const QString& legenda, int tamanho);
    QLineEdit* leitura(QWidget* pai, const QString& coluna, const QString& legenda);
    void colocar(QWidget* pai, const QString& legenda, QWidget* campo);

    void carregarcampos();
    void mostrarlogotipo();
    void estadosalvo(bool salvo);
    void focar(const QString& coluna);
    void focar(CampoEstab campo);
    bool mostrarrecusas(const QList<Recusa>& recusas);
    void falha(const std::exception& erro, const QString& foco);
    void abaMudou(int aba);

    DadosEstabelecimento dadosEstabelecimento() const;
    DadosCalculo dadosCalculo() const;
    DadosResponsavelEstab dadosResponsavel() const;
    Money dinheiro(const QString& coluna) const;
    int posicao(const QString& coluna) const;

    QMap<QString, QWidget*> campos_;
    QMap<QString, QString> formatos_; // display format of the amount fields
    QMap<QString, QLayout*> colunas_;
    QLineEdit* empcod_ = nullptr;
    bool carregando_ = false;
    bool saindo_ = false;
    bool mostrado_ = false;
};

extern Tfcadestab* fcadestab;
