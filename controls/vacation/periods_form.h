#pragma once
#include "controls/vacation/vacation_periods.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>

#include <functional>

class DataGrid;
class QComboBox;
class QMenuBar;
class QAction;
class QSpinBox;

// "  QUANTIDADE DE MÊSES": the months (1 to 22) added to the period ends for the forecast of all workers.
// "OK" or Enter closes with OK, Esc with Cancel.
class Tfqtdmes : public ModalForm {
    Q_OBJECT
public:
    explicit Tfqtdmes(QWidget* parent = nullptr);
    ~Tfqtdmes() override;
    QSpinBox* qtdmeses = nullptr;
};
extern Tfqtdmes* fqtdmes;

// "  VENCIMENTO DE FÉRIAS": the acquisition periods of the workers of each centre under one of six
// selections, the forecast date of enjoyment of one period or of all listed workers, and the report.
class Tfrelvfe : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelvfe(QWidget* parent = nullptr);
    ~Tfrelvfe() override;

    OptionForm barra;
    QComboBox* selecao = nullptr;
    QComboBox* filtro = nullptr;
    QComboBox* nivel = nullptr;
    QComboBox* opcao = nullptr;
    CampoMes* mesinformado = nullptr;
    QComboBox* calculoprevisao = nullptr;
    QComboBox* mostrarfuncao = nullptr;
    DataGrid* RxDBGrid3 = nullptr; // centres
    DataGrid* RxDBGrid1 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // periods
    // The window menu "     OPÇÕES DISPONÍVEIS     ": the print, picker and find items while the centre or
    // worker grid has the focus, the forecast items while the period grid has it, none in a selection field.
    QMenuBar* menujanela = nullptr;
    QList<QAction*> opcoesdalista;
    QList<QAction*> opcoesdosperiodos;
    Dataset centro;
    Dataset funcionarios;
    Dataset periodos;
    int cadselecionado = 0;
    QDate mesdetrabalho;

    // The filter of the lists as the controls stand.
    FiltroDePeriodos filtrodalista() const;
    void abrirlistas();
    void fecharlistas();
    void gravarprevisaoClick();
    void excluirprevisaoClick();
    void gravarprevisaotodosClick();
    void excluirprevisaotodosClick();
    void imprimirClick(bool somenteatual);
    void outraempresaClick();
    void localizarClick();

    static std::function<void(const RelatorioDosPeriodos&, QWidget*)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirfuncionarios();
    void abrirperiodos();
    void falha(const std::exception& e);
    void mostraropcoes(bool lista, bool periodos);
};
extern Tfrelvfe* frelvfe;
