#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/forms/record_form.h"
#include "frame/report/report_document.h"
#include "reports/payslips/guides/gps_guide.h"

#include <QDate>

class CampoData;
class CampoInteiro;
class CampoValor;
class QAction;
class QGroupBox;
class QPushButton;
class TCampos;
class TQzComboBox;

// "  GUIA DE INSS": the GPS of the current establishment computed from the payroll (one guide, one per
// cost centre of a level, per own work or per domestic worker), its conference listing, and the manual
// guide typed box by box. Keeps no options. Opened through abrirmodulo.
class Tfrelgps : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelgps(QWidget* parent = nullptr);
    ~Tfrelgps() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* opcao = nullptr;
    TQzComboBox* impressao = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* calculo = nullptr;
    TQzComboBox* vcentro = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* nftomadores = nullptr;
    CampoValor* vjuromulta = nullptr;
    TQzComboBox* opcaodegps = nullptr;
    CampoData* vctogps = nullptr;
    QPushButton* BtnColor1 = nullptr;

    QGroupBox* gpsmanual = nullptr;
    TCampos *nomedaempresa = nullptr, *fonedaempresa = nullptr, *enderecodaempresa = nullptr,
            *cepdaempresa = nullptr, *competencia = nullptr, *vcnpjm = nullptr, *codigosete = nullptr,
            *codigooito = nullptr, *obs1 = nullptr, *obs2 = nullptr;
    CampoInteiro* codigodagps = nullptr;
    CampoValor *valordoinss = nullptr, *valorsete = nullptr, *valoroito = nullptr, *valornove = nullptr,
               *valordez = nullptr, *valortotal = nullptr;
    QPushButton* imprimirmanual = nullptr;
    QAction* selecionarempresa = nullptr; // F7, wherever the focus is

    QDate mesdaguia; // first day of the guide's month

    OpcoesDaGps opcoes() const;
    // Leaving the month: the month of the guide and the proposed due date.
    void mesmudou();
    // "&Imprimir ": the question of a level other than the first, then the chosen output; the manual
    // guide prints nothing here and moves to its first field.
    void imprimir();
    // What "&Imprimir " previews (no pages: nothing to print, the message, if any, shown). Throws
    // DatabaseError.
    ReportDocument documentodaimpressao();
    // Entering the manual group: the establishment's data and zero amounts.
    void entrarnomanual();
    ReportDocument documentomanual() const;
    void outraempresa();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void opcaomudou(const QString& chave);
    void somarmanual();
    void carregarniveis();
    RecordForm manual_;
    bool nomanual_ = false;
};
extern Tfrelgps* frelgps;
