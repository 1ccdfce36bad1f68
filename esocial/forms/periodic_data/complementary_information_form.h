#pragma once
// "   INFORMAÇÕES COMPLEMENTARES AOS EVENTOS PERIÓDICOS": the current employer's complementary information
// of the competence (payroll-tax relief: the substitution of the employer contribution, its reduction and
// factors) and the port operators it applies to (the data of event S-1280).
#include "esocial/forms/periodic_data/monthly_register_form.h"

class QAction;
class QGroupBox;

class Tfcadicep : public CadastroDoMes {
    Q_OBJECT
public:
    explicit Tfcadicep(QWidget* parent = nullptr);
    ~Tfcadicep() override;

    Dataset icep; // the month's information
    QGroupBox* box1 = nullptr; // the month's information; `box` is the operator's
    QAction* inseriroperador = nullptr;
    QAction* excluiroperadorselecionado = nullptr;
    QAction* inseririnformacoes = nullptr;
    QAction* alterarinformacoes = nullptr;
    QAction* excluirinformacoesdomes = nullptr;
    QString codlotacao, inscricao; // the chosen operator (the hidden fields)

    QString textoinformacao(const QString& nome) const { return kit1_.text(nome); }
    void definirinformacao(const QString& nome, const QString& t) { kit1_.setText(nome, t); }
    QWidget* campoinformacao(const QString& nome) const { return kit1_.widget(nome); }

    void inserirInformacoesClick();
    void alterarInformacoesClick();
    void excluirInformacoesClick();
    void inserirOperadorClick();
    void excluirOperadorClick();
    // The employer's live lotations of kind "08", in the form's own search.
    void escolheroperador();
    void gravarinformacoesdomes();
    void gravar() override; // the operator
    void teclagravar() override;

protected:
    void abrirlista() override;
    void entrarnalista() override;

private:
    void mostrarinformacoes();
    RecordForm kit1_;
    RecordFields campos1_;
};

extern Tfcadicep* fcadicep;
