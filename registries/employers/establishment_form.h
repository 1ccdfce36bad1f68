#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "registries/employers/establishments_registry.h"

#include <QString>

class QGridLayout;
class QLabel;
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
class Tfcadestab : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadestab(QWidget* parent = nullptr);
    ~Tfcadestab() override;

    enum Aba { AbaEstabelecimento = 0, AbaCalculo = 1, AbaResponsavel = 2 };

    // The field that shows a column of emp (named after it), or nullptr.
    QWidget* campo(const QString& coluna) const { return kit_.widget(coluna); }
    // Its text (a list's position as text) and setting it as typed.
    QString texto(const QString& coluna) const { return kit_.text(coluna); }
    void definir(const QString& coluna, const QString& valor) { kit_.setText(coluna, valor); }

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
    void focar(const QString& coluna) override;

    QTabWidget* abas = nullptr;
    QPushButton* gravar1 = nullptr;
    QPushButton* gravar2 = nullptr;
    QPushButton* gravar3 = nullptr;
    QLabel* logotipo = nullptr;
    Dataset dados; // the editor's query

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarAbaEstabelecimento(QWidget* aba, QGridLayout* grade);
    void montarAbaCalculo(QWidget* aba, QGridLayout* grade);
    void montarAbaResponsavel(QGridLayout* grade);
    void voltar();
    void gravarabaatual();

    void carregarcampos();
    void mostrarlogotipo();
    void estadosalvo(bool salvo);
    void falha(const std::exception& erro, const QString& foco);
    // A save refused because another user changed the row since it was read.
    void recusado(const RowChanged& recusa, const QString& foco);
    void abaMudou(int aba);

    DadosEstabelecimento dadosEstabelecimento() const;

    RecordForm kit_;
    QLineEdit* empcod_ = nullptr;
    bool carregando_ = false;
    bool saindo_ = false;
};

extern Tfcadestab* fcadestab;
