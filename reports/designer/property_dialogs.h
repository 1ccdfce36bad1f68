#pragma once
#include "frame/forms/modal_form.h"
#include "reports/designer/report_file.h"

#include <QImage>
#include <QLabel>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QToolButton;

// The property dialogs of the report designer: one per kind of component, each filled from it, shown
// modally and applied back on "&OK" ("Cancela&r" leaves it as it was, apart from a data source chosen,
// which binds the control at once until its names bind it again). A number that does not read stops
// "&OK" with its message and nothing is applied.

namespace designer {
// The names a data source's rows give their columns: the names between double quotes in its statement's
// SELECT list, in order. None for no source.
QStringList camposdafonte(const DesignDataSource* fonte);
} // namespace designer

// A colour panel: a double-click opens the colour dialog on its colour and takes the colour chosen.
class PainelDeCor : public QLabel {
    Q_OBJECT
public:
    explicit PainelDeCor(QWidget* parent = nullptr);
    QColor cor() const { return cor_; }
    void setCor(const QColor& cor);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor cor_;
};

// A picture in a square panel: "Nenhuma" when there is none, the picture at its size when it fits,
// otherwise scaled down to the panel's width or height, proportions kept. `aoClicarDuasVezes` runs on a
// double-click (the dialogs open the picture editor).
class PainelDeImagem : public QLabel {
    Q_OBJECT
public:
    explicit PainelDeImagem(QWidget* parent = nullptr);
    QImage imagem;
    bool esticar = false; // stretched to the panel
    std::function<void()> aoClicarDuasVezes;
    void setImagem(const QImage& imagem);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// "Localizar Imagem": loads, saves and clears a picture; "OK" keeps it.
class TPictureEditorDlg : public ModalForm {
    Q_OBJECT
public:
    explicit TPictureEditorDlg(QWidget* parent = nullptr);
    PainelDeImagem* painel = nullptr;
    QPushButton* carregar = nullptr; // "&Carregar..."
    QPushButton* salvar = nullptr;   // "&Salvar..."
    QPushButton* limpar = nullptr;   // "&Limpar"
    QPushButton* ok = nullptr;
    QPushButton* cancelar = nullptr;
    // The files the dialogs choose (tests answer them).
    std::function<QString()> arquivoparacarregar;
    std::function<QString()> arquivoparasalvar;

    void setImagem(const QImage& imagem);
    QImage imagem() const { return painel->imagem; }
    bool carregarClick();
    void salvarClick();
    void limparClick();

private:
    void atualizar();
};

// The picture editor the dialogs with a picture open: Execute shows the dialog over `Picture` and keeps
// what the user confirmed.
class TPictureEditor {
public:
    QImage Picture;
    bool Execute(QWidget* parent);
    // Runs with the dialog before it is shown (tests answer it and close it).
    std::function<void(TPictureEditorDlg&)> aoMostrar;
};

// What the property dialogs share: the "Dados Gerais" tab with the border, background, text and data
// settings a kind has, and "&OK" / "Cancela&r".
class TfrmPropriedades : public ModalForm {
    Q_OBJECT
public:
    TfrmPropriedades(const QString& objectName, const QString& caption, ReportDesign& design,
                     QWidget* parent = nullptr);

    // Borders.
    QCheckBox* esquerda = nullptr;
    QCheckBox* direita = nullptr;
    QCheckBox* superior = nullptr;
    QCheckBox* inferior = nullptr;
    PainelDeCor* corborda = nullptr;
    QSpinBox* espessura = nullptr;
    // Background.
    PainelDeImagem* panodefundo = nullptr;
    QCheckBox* redimensionarfundo = nullptr;
    QCheckBox* tamanhooriginal = nullptr;
    QComboBox* arranjo = nullptr;
    QComboBox* degrade = nullptr;
    PainelDeCor* coroposta = nullptr;
    QSpinBox* granulometria = nullptr;
    // Text.
    QLabel* visualizacao = nullptr;
    QPushButton* fonte = nullptr;
    QPushButton* fundo = nullptr;
    QToolButton* alinharesquerda = nullptr;
    QToolButton* alinharcentro = nullptr;
    QToolButton* alinhardireita = nullptr;
    QCheckBox* redimensionar = nullptr;
    QCheckBox* transparente = nullptr;
    // Data binding.
    QComboBox* origem = nullptr; // "Origem de Dados"
    QComboBox* campo = nullptr;  // "Campo da Tabela"

    QPushButton* ok = nullptr;
    QPushButton* cancelar = nullptr;

    // The picture editor the pictures open (tests answer it).
    TPictureEditor editordeimagem;

    void okClick();

protected:
    // Applies the dialog; a refusal (a number that does not read) applies nothing.
    virtual std::optional<Refusal> aplicar() = 0;

    QFormLayout* dados = nullptr;
    ReportDesign& design_;

    void secaoBordas(const DesignBorders& b, bool topoEmbaixo = false);
    DesignBorders bordas() const;
    void secaoFundo(const DesignBackground& f, const QString& legendaArranjo, const QStringList& arranjos,
                    const QStringList& direcoes, bool comGranulometria);
    DesignBackground fundoEscolhido(const DesignBackground& antes) const;
    // The preview shows `texto` in the control's font, colour and alignment; `pelosBotoes` presses the
    // button of the control's alignment (the label kinds).
    void secaoTexto(const DesignControl& c, const QString& texto, bool pelosBotoes);
    void aplicarTexto(DesignControl& c, bool alinhamentoDosBotoes) const;
    void secaoLigacao(DesignControl& c);
    void aplicarLigacao(DesignControl& c) const;
    void editarImagem(PainelDeImagem* painel);

    Qt::Alignment alinhamento_ = Qt::AlignLeft;
    QButtonGroup* botoesalinhamento_ = nullptr;
};

class TfrmRLReport : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLReport(ReportDesign& design, DesignReport& report, QWidget* parent = nullptr);
    QComboBox* papel = nullptr;      // "Padrão do Papel"
    QComboBox* orientacao = nullptr; // "Orientação"
    QCheckBox* progresso = nullptr;  // "Apresentar Progresso na Impressão"
    QSpinBox* primeirapagina = nullptr;
    QComboBox* proximo = nullptr; // "Próximo Relatório"
    QLineEdit* titulo = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignReport& report_;
};

class TfrmRLBand : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLBand(ReportDesign& design, DesignBand& band, QWidget* parent = nullptr);
    QComboBox* tipo = nullptr;     // "Tipo da Banda"
    QComboBox* quebrar = nullptr;  // "Quebrar Página Ao Imprimir Esta Banda"

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignBand& band_;
};

class TfrmRLSubDetail : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLSubDetail(ReportDesign& design, DesignBand& band, QWidget* parent = nullptr);
    QComboBox* fontededados = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignBand& band_;
};

class TfrmRLGroup : public TfrmPropriedades {
    Q_OBJECT
public:
    // `mestre`: the data source of the page's report, whose fields the group may break on.
    TfrmRLGroup(ReportDesign& design, DesignBand& band, const DesignDataSource* mestre, QWidget* parent = nullptr);
    QComboBox* fontededados = nullptr; // the group field
    QLineEdit* formuladedados = nullptr; // "Fórmula de Dados": shown empty, never read

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignBand& band_;
};

class TfrmRLDetailGrid : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLDetailGrid(ReportDesign& design, DesignBand& band, QWidget* parent = nullptr);
    QComboBox* organizacao = nullptr;
    QSpinBox* colunas = nullptr;
    QLineEdit* espaco = nullptr;
    QLineEdit* largura = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignBand& band_;
};

class TfrmRLImage : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLImage(ReportDesign& design, DesignControl& control, QWidget* parent = nullptr);
    PainelDeImagem* imagem = nullptr; // "Visualização (Duplo Clique)"
    QCheckBox* redimensionarimagem = nullptr;
    QCheckBox* ajustar = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignControl& control_;
};

// The label, the angle label and the system information: a caption and the text settings.
class TfrmRLLabel : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLLabel(ReportDesign& design, DesignControl& control, QWidget* parent = nullptr);
    QLineEdit* legenda = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignControl& control_;
};

class TfrmRLAngleLabel : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLAngleLabel(ReportDesign& design, DesignControl& control, QWidget* parent = nullptr);
    QLineEdit* legenda = nullptr;
    QLineEdit* angulo = nullptr; // digits and the decimal separator only
    QCheckBox* bordaangulo = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignControl& control_;
};

class TfrmRLSystemInfo : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLSystemInfo(ReportDesign& design, DesignControl& control, QWidget* parent = nullptr);
    QComboBox* informacao = nullptr; // "Tipo da Informação"
    QLineEdit* legenda = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignControl& control_;
};

// The data text, the data memo and the computed field.
class TfrmRLDBText : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLDBText(ReportDesign& design, DesignControl& control, QWidget* parent = nullptr);

protected:
    std::optional<Refusal> aplicar() override;
    DesignControl& control_;
};

class TfrmRLDBMemo : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLDBMemo(ReportDesign& design, DesignControl& control, QWidget* parent = nullptr);
    QCheckBox* alturaintegral = nullptr;
    QCheckBox* quebradelinha = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignControl& control_;
};

class TfrmRLDBResult : public TfrmPropriedades {
    Q_OBJECT
public:
    TfrmRLDBResult(ReportDesign& design, DesignControl& control, QWidget* parent = nullptr);
    QComboBox* operacao = nullptr; // "Operação Matemática"
    QLineEdit* legenda = nullptr;

protected:
    std::optional<Refusal> aplicar() override;

private:
    DesignControl& control_;
};

// The dialog of a component's kind, or none: a control, else a band, else the page's report.
std::unique_ptr<TfrmPropriedades> dialogodepropriedades(ReportDesign& design, DesignReport& report, DesignBand* band,
                                                        DesignControl* control, QWidget* parent = nullptr);
