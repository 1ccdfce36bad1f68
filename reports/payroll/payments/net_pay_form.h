#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payroll/line_report.h"
#include "reports/payroll/payments/net_pay.h"

#include <QDate>
#include <QObject>

#include <functional>

class DataGrid;
class QAction;
class QLabel;
class TQzComboBox;

// The net-pay list's lists: every centre of the level and the workers of the current centre by kind.
class ListasDoLiquido : public QObject {
    Q_OBJECT
public:
    explicit ListasDoLiquido(Connection& conexao, QObject* parent = nullptr);

    OpcoesDoLiquido opcoes;
    int nivel = 0; // level index; the level is index + 1
    QDate mes;
    QDate iniciopesq, finalpesq;
    int empresa = 0;
    int plano = 0;

    Dataset centro;
    Dataset funcionarios;

    QStringList niveis(); // throws DatabaseError
    void abrircentros();  // throws DatabaseError
    void fechar() { centro.close(); }
    void abrirfuncionarios();

private:
    Connection& conexao_;
};

// The print range: 0 every centre, 1 the current centre, 2 the current worker.
// Net amounts (Tffrtliq, or Tffrtliqg for a single centre). Throws DatabaseError.
QList<LinhaDoRelatorio> linhasdeliquidos(ListasDoLiquido& listas, int faixa, bool unico);
// Notes and coins (Tffrtltroco, or Tffrtltrg for a single centre). Throws DatabaseError.
QList<LinhaDoRelatorio> linhasdetroco(ListasDoLiquido& listas, int faixa, bool unico, bool detalhado);
// The layout of the choice: net amounts or change, by the number of centres.
std::unique_ptr<Tffrtlinhas> relatoriodeliquidos(ListasDoLiquido& listas, int faixa, int troco, Connection* conexao);

// The text file's lines: every centre's workers, then "Total Geral". Throws DatabaseError.
QStringList linhasdoarquivodeliquidos(ListasDoLiquido& listas);
// The spreadsheet of the current centre's workers (Matricula, Nome do Colaborador, Banco, Agência, Conta
// Corrente, Valor), written all or nothing. Throws FileOutputError.
void gravarplanilhadeliquidos(const Dataset& funcionarios, const QString& caminho);

// "  LÍQUIDO - TRÔCO - CHEQUES (FORM. CONTÍNUO)": the net pay of a month by centre, printed as net amounts
// or as notes and coins, written as a text file (F4) and as a spreadsheet. Opened through abrirmodulo.
class Tfrelliq : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelliq(QWidget* parent = nullptr);
    ~Tfrelliq() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* troco = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* ccorrente = nullptr;
    QLabel* periodo = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    QAction* imprimirtodos = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* imprimirfuncionario = nullptr;
    QAction* gerarplanilha = nullptr;
    QAction* selecionarempresa = nullptr;

    ListasDoLiquido listas;
    std::function<void(const QDate& mes, bool ferias, QDate& inicio, QDate& fim, QWidget* dono)> perguntar; // Tfperiodo
    // The save dialog of the spreadsheet (empty: cancelled) and the desktop's opening of the file.
    std::function<QString()> escolherplanilha;
    std::function<void(const QString&)> abrirplanilha;

    bool entrarnasgrades();
    void trocoMudou();
    void calculoSaida();
    void imprimir(int faixa);
    void gerararquivo();
    void gerarplanilhaClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void empresamudou(); // another establishment chosen: its levels, back to the month
    void voltar();
};
extern Tfrelliq* frelliq;
