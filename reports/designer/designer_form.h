#pragma once
#include "frame/forms/modal_form.h"
#include "frame/report/report_document.h"
#include "reports/designer/design_editing.h"
#include "reports/designer/design_preview.h"

#include <QGraphicsView>

#include <functional>

class QAction;
class QActionGroup;
class QComboBox;
class QGraphicsScene;
class QMenu;
class QSpinBox;
class QTabWidget;

// The design surface of one page: its bands one under another, each with its controls, which are
// selected (with their handles), moved on the grid and resized by any of their eight handles.
class VisaoDoRelatorio : public QGraphicsView {
    Q_OBJECT
public:
    explicit VisaoDoRelatorio(QWidget* parent = nullptr);
    // The click of the design surface at a point of the band under it (of the scene outside the bands);
    // true when it inserted a component, which ends the click.
    std::function<bool(QPointF ponto, DesignBand* banda)> aoClicar;
    std::function<void(QPointF ponto, DesignBand* banda, DesignControl* controle)> aoClicarDuasVezes;
    std::function<void()> aoAlterar; // a control moved or resized
    std::function<void(QPoint global)> aoPedirMenu;

    void desenhar(DesignReport& report, const QStringList& selecionados = {});
    QList<designer::Selecionado> selecao() const;
    void selecionartudo();
    DesignReport* relatorio() const { return report_; }
    // The band at a point of the scene and the point within it.
    DesignBand* bandaem(QPointF ponto, QPointF* dentro = nullptr) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QGraphicsScene* cena_ = nullptr;
    DesignReport* report_ = nullptr;
};

// "GERADOR DE RELATÓRIOS": the run-time report designer. Its design's pages are the tabs of `pgcMain`;
// the palette inserts one component a click; the data sources, the property dialogs, the store and the
// preview are its dialogs. The queries hold their statements with "#" replaced while the design is open;
// what is saved and exported is the statement as typed.
class Tfgerador : public ModalForm {
    Q_OBJECT
public:
    explicit Tfgerador(QWidget* parent = nullptr);
    ~Tfgerador() override;

    ReportDesign design;
    QString nomerelatorio;
    designer::SqlOriginal SqlOriginal;

    QTabWidget* pgcMain = nullptr;
    QComboBox* mesinformado = nullptr;
    QSpinBox* anoinformado = nullptr;
    QActionGroup* paleta = nullptr;
    QAction* selecao = nullptr; // "Objeto de Seleção"
    QMenu* alinhamento = nullptr;

    QAction* acao(const QString& texto) const;
    VisaoDoRelatorio* visaoativa() const;

    // The commands.
    void novo();
    void abrir();
    void salvar();
    void exportar();
    void novoRelatorioAgrupado();
    void fecharRelatorio();
    void copiar();
    void recortar();
    void colar();
    void excluir();
    void selecionarTudo();
    void visualizar();
    void origemDosDados();
    void excluirRelatorio();
    void alinhar(designer::Alinhamento a);
    void enviarParaTras();
    void trazerParaFrente();
    void alinharAGrade();

    void setSQLOriginal();
    void getSQLOriginal();
    void ConverteSQL();
    // The month the calculation queries read: the first day of the chosen month and year.
    QDate mesdocalculo() const;

    // What the commands ask beyond the questions (tests answer them).
    std::function<QString(const QString& proposto)> arquivoparaexportar;
    std::function<void(const ReportDocument&)> mostrarpreview;
    // The dialogs run modally; tests look at them before they close.
    std::function<int(QDialog&)> executardialogo;

    // Closing: asks once whether to save the changes.
    void reject() override;

protected:
    void primeiraExibicao() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void montarabas();
    void redesenhar(const QStringList& selecionados = {});
    void atualizarcomandos();
    void legenda(const QString& nome, bool comBranco = false);
public:
    // A click of the active page's surface at a point of a band, as the surface passes it on.
    bool clicarnapagina(QPointF ponto, DesignBand* banda) { return clicar(ponto, banda); }
    void clicarduasvezesnapagina(DesignBand* banda, DesignControl* controle) { clicarDuasVezes(banda, controle); }

private:
    bool clicar(QPointF ponto, DesignBand* banda);
    void clicarDuasVezes(DesignBand* banda, DesignControl* controle);
    bool perguntarsalvar(const QString& pergunta);
    int executar(QDialog& dialogo);
    bool fechando_ = false;
};
extern Tfgerador* fgerador;
