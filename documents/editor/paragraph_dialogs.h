#pragma once
#include "documents/editor/paragraph_rules.h"
#include "frame/forms/modal_form.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Paragraph": indents, alignment and spacing of the current paragraph.
class TParagraphFormatForm : public ModalForm {
    Q_OBJECT
public:
    explicit TParagraphFormatForm(QWidget* parent = nullptr);
    void carregar(const ParagraphAttributes& paragrafo);
    void confirmar(ParagraphAttributes& paragrafo) const;

    QSpinBox* esquerda = nullptr;
    QSpinBox* direita = nullptr;
    QSpinBox* primeiraLinha = nullptr;
    QButtonGroup* alinhamento = nullptr; // ids 0 "Left", 1 "Right", 2 "Center", 3 "Justify"
    QSpinBox* antes = nullptr;
    QSpinBox* depois = nullptr;
    QSpinBox* entrelinha = nullptr;
};

// "Tabs": the paragraph's tab stops, typed and shown in a chosen unit.
class TTabsForm : public ModalForm {
    Q_OBJECT
public:
    explicit TTabsForm(QWidget* parent = nullptr);
    void carregar(const ParagraphAttributes& paragrafo);
    void confirmar(ParagraphAttributes& paragrafo) const;

    void definir();      // "&Set"; a position that is not one is refused, nothing changes
    void limpar();       // "Cl&ear"
    void limparTodos();  // "Clear &All"
    void selecionar(int linha);
    void mudarUnidade(int unidade);
    // The texts of the rows as drawn.
    QStringList linhas() const;
    int linhaAtual() const;
    const TabList& FTabs() const { return tabs_; }

    QLineEdit* edtTabStopPosition = nullptr;
    QListWidget* lsbTabStopPositions = nullptr;
    QComboBox* unidades = nullptr;
    std::array<QRadioButton*, 6> FLeaderObjs{};    // by leader value; 4 (thick line) has no button
    std::array<QRadioButton*, 5> FAlignmentObjs{}; // by alignment value
    QPushButton* botaoDefinir = nullptr;
    QPushButton* botaoLimpar = nullptr;
    QPushButton* botaoLimparTodos = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarTab(int linha);
    void atualizarLinhas();
    void alinhamentoClicado();
    int alinhamentoMarcado() const;
    int guiaMarcada() const;

    TabList tabs_;
    int FMeasurementUnit = unidadeCentimetros;
};

// Each shows its dialog modally and, when the user confirms, writes the paragraph; true when he did.
bool editarParagrafo(ParagraphAttributes& paragrafo, QWidget* parent = nullptr);
bool editarTabulacoes(ParagraphAttributes& paragrafo, QWidget* parent = nullptr);
