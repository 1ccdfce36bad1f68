#pragma once
#include "controls/credits/other_credits.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class CampoValor;
class DataGrid;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;

// "  OUTROS CRÉDITOS": the cost centres of a level and, for the current one, its workers with their other
// credit of the competence.
class Tfcadocr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadocr(QWidget* parent = nullptr);
    ~Tfcadocr() override;

    OptionForm barra;
    QComboBox* nivel = nullptr;
    QComboBox* opcao = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid2 = nullptr; // workers
    QAction* atualizarfuncionario = nullptr;
    QAction* excluirvalor = nullptr;
    QAction* excluircentro = nullptr;
    QAction* excluirtodos = nullptr;
    QAction* importarplanilha = nullptr;

    Dataset centro;
    Dataset funcionarios;

    void abrirlistas();
    void fecharlistas();
    void atualizarfuncionarioClick();
    // The deletions, by their menu item.
    enum class Exclusao { Funcionario, Centro, Todos };
    void excluirvalorClick(Exclusao qual);
    void imprimirClick(bool somenteatual);
    void selecionarempresaClick();
    void localizarClick();
    void importarplanilhaClick();
    // Makes the centre and the worker current again (by pcccod and funcod), rereading the workers.
    void voltarpara(const QVariant& pcccod, const QVariant& funcod);

    // The listing's preview, installed by the reports.
    static std::function<void(const RelatorioOutrosCreditos&, QWidget*)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirfuncionarios();
};
extern Tfcadocr* fcadocr;

// "   OUTROS CRÉDITOS": the value for the current worker of the control, or for every listed worker.
class Tfoutroc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfoutroc(Tfcadocr* lista, QWidget* parent = nullptr);
    Tfcadocr* lista;
    QLabel* funnom = nullptr;
    CampoValor* ocrval = nullptr;
    QPushButton* gravarfuncionario = nullptr;
    QPushButton* gravarcentro = nullptr;
    void gravarClick(bool paraocentro);
};
extern Tfoutroc* foutroc;
