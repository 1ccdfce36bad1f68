#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/fortes_report.h"

#include <QDate>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Dataset;
class QRadioButton;

// "  OPÇÃO RELATORIO" (shown as "  OPÇÕES DE IMPRESSÃO"): the model, the months and the workers of the
// history report. Prosseguir and Esc both close it as accepted.
class Tfopcrel : public ModalForm {
    Q_OBJECT
public:
    explicit Tfopcrel(QWidget* parent = nullptr);

    QList<QRadioButton*> modeloselecionado; // MODELO 1, MODELO 2
    QList<QRadioButton*> opcaomeseano;      // TODOS OS MÊSES, MÊS E ANO SELECIONADO
    OptionForm barra;
    CampoMes* opcaomesinformado = nullptr;
    QList<QRadioButton*> opcaoimpressao;    // TODOS OS FUNCIONÁRIOS, FUNCIONÁRIO SELECIONADO

    // Prosseguir and Esc: closes as accepted, unless the month chosen is no month.
    void confirmar();
    static int escolhido(const QList<QRadioButton*>& grupo);
};

// The history of cost-centre, position and salary changes of the control list's workers: model 1 one line
// per change (Tffrtccs), model 2 two lines (Tffrtccs2). `funcionarios` holds FUNNOM and HISTORICO (the
// index of the worker's rows in `historicos`, which hold the tce columns); a worker without rows prints
// nothing.
class Tffrtccs : public Tffortes {
public:
    Tffrtccs(std::shared_ptr<TableSource> funcionarios, std::vector<std::shared_ptr<TableSource>> historicos,
             bool duaslinhas = false);
};
class Tffrtccs2 : public Tffrtccs {
public:
    Tffrtccs2(std::shared_ptr<TableSource> funcionarios, std::vector<std::shared_ptr<TableSource>> historicos)
        : Tffrtccs(std::move(funcionarios), std::move(historicos), true) {}
};

// A reason as the report prints it: trimmed, without carriage returns.
QString motivoimpresso(const QString& motivo);

// The history report's options as the list keeps them.
struct OpcoesDoHistorico {
    int modelo = 0;           // 0 model 1, 1 model 2
    int opcaomes = 0;         // 0 all months, 1 the month below
    QDate mesrelatorio;       // the first day of the month chosen
    int opcaofuncionario = 0; // 0 every worker of the list, 1 the current one
};

// Asks the options (Tfopcrel); none when the form was not accepted.
std::optional<OpcoesDoHistorico> perguntaropcoesdohistorico(QWidget* dono);

// The layout of a model over the workers of the list (all, or the current one), each one's history read
// by `abrirhistorico` into `historico` as the month option in force gives it. The list comes back to the
// worker it was on. Null when a history could not be read (the reading has shown the error).
std::unique_ptr<Tffrtccs> montarhistoricodesalarios(Dataset& funcionarios, Dataset& historico,
                                                     const std::function<void()>& abrirhistorico, int modelo,
                                                     bool somenteatual);

// The preview of that layout over `dono`; a failed reading shows the error window of the list.
void imprimirhistoricodesalarios(Dataset& funcionarios, Dataset& historico,
                                 const std::function<void()>& abrirhistorico, int modelo, bool somenteatual,
                                 QWidget* dono);
