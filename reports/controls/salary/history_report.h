#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/fortes_report.h"

#include <QDate>
#include <QList>

#include <memory>
#include <vector>

class QRadioButton;
class Tfcecasa;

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

// The layout of the list's model, over its workers (all, or the current one) with each one's history as
// the list reloads it for the month option in force. The list comes back to the worker it was on. Null
// when a history could not be read (the list has shown the error).
std::unique_ptr<Tffrtccs> montarhistoricodesalarios(Tfcecasa& lista, int modelo, bool somenteatual);

// IMPRIMIR of the control list (asks the options first) and of the change form (model 1, the current
// worker, the list's options); then the list goes back to every month.
void imprimirhistoricodesalarios(Tfcecasa* lista, bool doajuste);
