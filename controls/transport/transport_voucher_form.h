/*
 * Declares the voucher form, which joins three grids, a bar of month options and the fields of a
 * manual entry. Its datasets feed one another: the current row of funcionarios selects what linhas
 * shows, and tabela supplies the company and line for a manual entry. The work on the voucher
 * table itself is done by the functions of transport_vouchers.h.
 */
#pragma once
#include "controls/transport/transport_vouchers.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>

#include <functional>

class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QComboBox;
class QPushButton;

// "CONTROLE DE VALE TRANSPORTE": the voucher rows of the workers flagged for vouchers in a month, one per
// company and line.
class Tfcadvtr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadvtr(QWidget* parent = nullptr);
    ~Tfcadvtr() override;

    // Owns the month, day count and absence options; the three pointers below are looked up in it
    // by name.
    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    CampoInteiro* diasuteisgeral = nullptr;
    QComboBox* faltamesanterior = nullptr;
    // This field and the next are refilled whenever the current worker changes.
    CampoInteiro* quantidade = nullptr;
    CampoInteiro* diasuteis = nullptr;
    CampoValor* valorvtr = nullptr;
    QPushButton* gravar = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // the worker's rows
    DataGrid* RxDBGrid3 = nullptr; // companies and lines
    QAction* regravarselecionado = nullptr;
    QAction* regravartodos = nullptr;
    QAction* regravardiasuteis = nullptr;
    QAction* copiarselecionado = nullptr;
    QAction* copiartodos = nullptr;
    QAction* automaticoselecionado = nullptr;
    QAction* automatico = nullptr;
    QAction* excluirlinha = nullptr;

    Dataset tabela;       // sp_tabeladeetr
    Dataset funcionarios;
    Dataset linhas;
    // First day of the month being worked on. Queries and writes use this and not mesinformado, so
    // it has to be updated before they run.
    QDate meseanodorelatorio;

    void abrirfuncionarios();
    void fecharfuncionarios();
    void BitBtn1Click();
    void diasuteisgeralEnter();
    void automaticoClick(bool somenteatual);
    void regravarClick(Regravacao modo);
    void copiarClick(bool somenteatual);
    void excluirlinhaClick();
    void imprimirClick();
    void selecionarempresaClick();
    void localizarClick();

    // The listing's preview, installed by the reports.
    static std::function<void(const RelatorioVale&, QWidget*)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirtabela();
    void abrirlinhas();
    void trabalhadoratual();
    TrabalhadorVale trabalhadordalinha(int linha) const;
    QList<TrabalhadorVale> trabalhadores(bool somenteatual) const;
    QList<LinhaDaTabela> linhasdatabela() const;
    LinhaDaTabela linhadatabela() const;
    // Takes the worker's code, not a row number; an invalid value keeps the current row.
    void voltarao(const QVariant& funcod);
};
extern Tfcadvtr* fcadvtr;
