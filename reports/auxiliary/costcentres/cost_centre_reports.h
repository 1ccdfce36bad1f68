#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/report/fortes_report.h"

#include <QString>

class QPushButton;
class QRadioButton;
class ReportRow;

// The prints of the cost centres: the accounts of the tree (simple or full model) with their print
// options, and the history of a service taker.

// The kind of a taker as the full model prints it ("TOMADOR DE SERVIÇOS (150)"); another value unchanged.
QString tipodotomadorimpresso(const QString& tomtip);
// The registration line of the full model: "Cnpj: 11.222.333/0001-81" for kind 0, "Cei: ..." otherwise;
// empty without a number.
QString inscricaodotomador(const QString& tomtip, const QString& tommat);
// The address line of the full model: street, number (neither empty nor "0"), district, postal code,
// city and state, each part only when filled.
QString enderecodotomador(const ReportRow& linha);

enum class ModeloDeCentros { CompletoTodos, CompletoSelecionado, Simplificado };

// "  CENTRO DE CUSTOS": the accounts as the tree shows them (active or deactivated, in its order).
class Tffrtpcc : public Tffortes {
public:
    Tffrtpcc(Dataset& contas, ModeloDeCentros modelo);
    void beforePrint() override;

private:
    Dataset& contas_;
    ModeloDeCentros modelo_;
};

// The accounts of plan `plano` in a model, titled with the plan's name. Throws DatabaseError.
std::unique_ptr<Tffrtpcc> montarrelatoriodecentros(Dataset& contas, ModeloDeCentros modelo, int plano);

// "  OPÇÕES DE IMPRESSÃO": the model of the plan's print (plan atual().codigoselecionado).
class Tfopcpcc : public ModalForm {
    Q_OBJECT
public:
    Tfopcpcc(Dataset& contas, QWidget* parent = nullptr);

    QRadioButton* completotodos = nullptr;
    QRadioButton* completoselecionado = nullptr;
    QRadioButton* simplificado = nullptr;
    QPushButton* imprimir = nullptr;

    ModeloDeCentros modelo() const;
    // The layout of the chosen model with its title, ready to render.
    std::unique_ptr<Tffrtpcc> montar();
    void imprimirClick();

private:
    Dataset& contas_;
};

// "  HISTORICO CENTRO DE CUSTOS": the additional text of a taker.
class Tffrtpcch : public Tffortes {
public:
    Tffrtpcch(const QString& conta, const QString& texto);
    void beforePrint() override;

private:
    QString texto_;
};

// The preview of a taker's additional text over `dono`.
void imprimirhistoricodotomador(const QString& conta, const QString& texto, QWidget* dono);
