#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/forms/refusal.h"
#include "frame/report/fortes_report.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class Connection;
class Dataset;
class QLineEdit;

// "VENCIMENTO DE EXAMES": the medical exams of the establishment's workers in a period.

struct OpcoesDosExames {
    QDate inicio, final;
    int centro = 0;  // pcccod, 0 every centre
    int exame = 0;   // exames.sequencia, 0 every exam
    int clinica = 0; // clinicas.codigo, 0 every clinic
    int selecao = 0; // 0 to do in the period, 1 done in it, 2 all
};

// The period's refusals in the order the form asks them: "Informe o Inicio do Período", "Informe o Final
// do Período", "Informe o Período Corretamente".
std::optional<Refusal> conferirperiododosexames(const std::optional<QDate>& inicio, const std::optional<QDate>& final);
// The centre typed: its name, or the refusal ("Centro de Custos Informado Não Localizado", "Informe
// Centro de Último Nivel"). Throws DatabaseError.
struct CentroDosExames {
    QString nome;
    QString recusa;
};
CentroDosExames conferircentrodosexames(Connection& conexao, int plano, int codigo, int niveiscentro);
// The clinic and the exam typed: the name, or "Clinica Inexistente" / "Exame Inexistente". Throw
// DatabaseError.
CentroDosExames conferirclinicadosexames(Connection& conexao, int codigo);
CentroDosExames conferirexamedosexames(Connection& conexao, int codigo);

// Opens the exams of the options for establishment `empresa` by date. Throws DatabaseError.
void abrirexames(Dataset& exames, const OpcoesDosExames& o, int empresa);

class Tffrtvcte : public Tffortes {
public:
    Tffrtvcte(const Dataset& exames, const QString& nomecentro);
};

// "VENCIMENTO DE EXAMES": the period, centre, exam, clinic and which exams; "&Imprimir" previews them.
class Tfrelvcte : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelvcte(QWidget* parent = nullptr);
    ~Tfrelvcte() override;

    OptionForm barra;
    QString nomecentro;
    QLineEdit* nomecentroedit = nullptr;
    QLineEdit* nomeexame = nullptr;
    QLineEdit* nomeclinica = nullptr;
    void imprimirClick();
    // Leaving a code ([F2] chooses it): its name, or the refusal shown and the focus back. False when
    // refused.
    bool centroExit();
    bool clinicaExit();
    bool exameExit();
    std::function<void(ReportLayout& layout, QWidget* dono)> visualizar;

protected:
    void primeiraExibicao() override;
};
extern Tfrelvcte* frelvcte;
