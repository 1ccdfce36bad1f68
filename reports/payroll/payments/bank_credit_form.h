#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "reports/payroll/line_report.h"

#include <QDate>
#include <QObject>

#include <functional>

class DataGrid;
class QAction;
class QLabel;
class TQzComboBox;

// The bank credit list's lists: the centres of a level with calculated net pay, the banks (or banks and
// branches) of the current centre and the workers credited at the current bank. Moving the centre rebuilds
// the banks; moving the bank rebuilds the workers.
struct OpcoesDoCredito {
    int calculo = 0;    // index of the kinds ("MENSAL", ...), passed as its code
    int selecao = 9;    // funtfu 0..8, 9 "TODOS"
    int nivel = 0;      // level index; the level is index + 1
    int agrupamento = 1; // 0 "BANCO", 1 "BANCO E AGÊNCIA"
    int sninicial = 2;  // 0 "NÃO", 1 "SIM", 2 "NÃO MUDAR"
};

class ListasDoCredito : public QObject {
    Q_OBJECT
public:
    explicit ListasDoCredito(Connection& conexao, QObject* parent = nullptr);

    OpcoesDoCredito opcoes;
    QDate mes;
    QDate iniciopesq, finalpesq; // the period of the search (terminations and vacations)
    int empresa = 0;
    int plano = 0;

    Dataset centro;
    Dataset bancos;
    Dataset funcionarios;

    QStringList niveis(); // throws DatabaseError
    void abrircentros();  // throws DatabaseError
    void fechar() { centro.close(); }
    void abrirbancos();
    void abrirfuncionarios();

private:
    Connection& conexao_;
};

struct AssinaturaDiretoria;
// The list's lines over the centres, their banks and their workers marked "S" (all centres, or the current
// centre and bank only), with the general count and total and, when given, the directors' signatures.
// Throws DatabaseError.
QList<LinhaDoRelatorio> linhasdocredito(ListasDoCredito& listas, bool agencia, bool selecionado,
                                        const AssinaturaDiretoria* assinatura);
// "RELAÇÃO DE CRÉDITO BANCÁRIO": Tffrtcred (bank and branch) or Tffrtcre2 (bank only).
std::unique_ptr<Tffrtlinhas> relacaodecredito(ListasDoCredito& listas, bool selecionado,
                                              const AssinaturaDiretoria* assinatura, Connection* conexao);

// "   PERÍODO PARA PESQUISA": a start and an end inside the limits; Enter in the end accepts (a date that
// does not read is refused, its field named), Esc cancels.
class Tfperiodo : public ModalForm {
    Q_OBJECT
public:
    Tfperiodo(const QDate& limiteinicial, const QDate& limitefinal, const QString& pergunta = {},
              QWidget* parent = nullptr);
    OptionForm barra;
    CampoDataCompleta* inicio = nullptr;
    CampoDataCompleta* final_ = nullptr;
    QLabel* Label3 = nullptr;
    void inicioSaida();
    void finalSaida();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QDate limiteinicial_, limitefinal_;
};
extern Tfperiodo* fperiodo;
// Asks for the period inside the month; Esc keeps the period as it was.
void perguntarperiodo(const QDate& mes, bool ferias, QDate& inicio, QDate& fim, QWidget* dono);
// The dialog's dates when it ended with Enter; nothing changes after Esc.
void aplicarperiodo(const Tfperiodo& dialogo, int resultado, QDate& inicio, QDate& fim);
using PerguntaDoPeriodo = std::function<void(const QDate& mes, bool ferias, QDate& inicio, QDate& fim, QWidget* dono)>;
// Leaving "Cálculo": for a termination or the vacation (`ferias`) asks the period of the search and shows
// it in `rotulo`; for the other kinds (`pergunta` false) hides the label.
void periododocalculo(bool pergunta, bool ferias, const QDate& mes, const PerguntaDoPeriodo& perguntar, QDate& inicio,
                      QDate& fim, QLabel* rotulo, QWidget* dono);
// "De 01/06 à 30/06".
QString textodoperiodo(const QDate& inicio, const QDate& fim);
// Whether `evento` leaves the field "Cálculo" of `formulario` so that the period is asked: a focus out, not
// to the field's own list (the choice is not made yet) nor to another window in front of the form (a
// message, the period dialog itself). The form is modal itself: it does not count as another window.
bool saidadocalculo(const QEvent* evento, const QWidget* formulario);

// "  RELAÇÃO DE CRÉDITOS BANCÁRIOS": the centres, banks and workers of the month and kind; prints the list,
// marks the workers and writes the CPF + amount file. Opened through abrirmodulo.
class Tfrelcred : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelcred(QWidget* parent = nullptr);
    ~Tfrelcred() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* opcaobanco = nullptr;
    TQzComboBox* diretoria = nullptr;
    TQzComboBox* sninicial = nullptr;
    QLabel* periodo = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    DataGrid* RxDBGrid3 = nullptr;
    QAction* imprimirtodos = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* gerartexto = nullptr;
    QAction* marcarum = nullptr;
    QAction* marcartodos = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* localizar = nullptr;

    ListasDoCredito listas;
    // The folder chooser of the text file (the system's dialog in the program); empty: cancelled.
    std::function<QString(const QString& proposta)> escolherpasta;
    // The period dialog (Tfperiodo in the program).
    PerguntaDoPeriodo perguntar;

    bool entrarnasgrades();
    void calculoSaida();
    void marcar(bool todos);
    void imprimir(bool selecionado);
    void gerararquivo();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void empresamudou(); // another establishment chosen: its levels, back to the month
    void voltar();
    void atualizarmarcas();
};
extern Tfrelcred* frelcred;
