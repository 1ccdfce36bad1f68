#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payroll/provisions/provision_lists.h"

#include <QDate>

class DataGrid;
class QAction;
class QPushButton;
class TQzComboBox;

// "  PROVISÃO": the vacation and 13th-salary provisions of a month by cost centre and worker. Entering
// the lists first provisions the month's out-of-date workers; its commands print the provision reports,
// the summary and the consistency report, recalculate, delete and type balances. Opened through
// abrirmodulo.
class Tfrelprov : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelprov(QWidget* parent = nullptr);
    ~Tfrelprov() override;

    OptionForm barraopcoes;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* opcao = nullptr;
    TQzComboBox* tipo = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* selecao = nullptr;
    QPushButton* botaoresumo = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // centres
    DataGrid* RxDBGrid3 = nullptr; // workers
    DataGrid* RxDBGrid2 = nullptr; // provision rows
    DataGrid* RxDBGrid4 = nullptr; // the 13th salary's months

    QAction* imprimirtodos = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;
    QAction* saldoanterior = nullptr;
    QAction* refazertodos = nullptr;
    QAction* refazerfuncionario = nullptr;
    QAction* excluirprovisoes = nullptr;
    QAction* consistencia = nullptr;
    // The main menu "     OPÇÕES DISPONÍVEIS     ": print all, print the centre, picker, find, balance,
    // recalculate all, recalculate the worker, clear the worker's table.
    QList<QAction*> opcoesdisponiveis;

    ListasDaProvisao listas;
    bool umcentro = false; // the one-centre flag of the last print command

    // Entering a list: the month from the field and, when the centres are closed, the centres opened and
    // the month's out-of-date provisions generated. False when it failed (the error window was shown).
    bool entrarnasgrades();
    void imprimir(bool centroapenas);
    void imprimirresumo();
    void imprimirconsistencia();
    void refazer();
    void excluir();
    void informarsaldo();
    void refazertodosClick();
    void outraempresa();
    void localizarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The competence's monthly indices and the establishment's charges, open while the form is.
    void abrirtabelasdomes();
    void preencherniveis();
    void tipoMudou();
    void voltar();
    void habilitar(QObject* grade);
    void atualizarprovisao();
};
extern Tfrelprov* frelprov;
