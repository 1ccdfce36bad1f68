#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/forms/record_form.h"
#include "frame/report/report_document.h"
#include "reports/takers/taker_invoice.h"

#include <functional>

class DataGrid;
class QAction;
class QPushButton;
class TQzComboBox;

// "  FATURA TOMADORES": the month, the kind of calculation and the taker whose invoice is made.
class Tffattom : public ModalForm {
    Q_OBJECT
public:
    explicit Tffattom(QWidget* parent = nullptr);
    ~Tffattom() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* calculo = nullptr;
    Dataset centro; // the takers
    DataGrid* RxDBGrid1 = nullptr;
    QAction* cadastro = nullptr;
    QAction* emissao = nullptr;
    QAction* outraempresa = nullptr;
    QAction* localizar = nullptr;

    void abrircentros();
    // The invoice's key of the options and the selected taker.
    ChaveDaFatura chave() const;
    void cadastroClick();
    void emissaoClick();

protected:
    void primeiraExibicao() override;
};
extern Tffattom* ffattom;

// "  DADOS PARA FATURA": the fee, retentions, repasses and other credits and debits of the taker's invoice,
// stored in dft, and its demonstrative.
class Tfdadosfa : public ModalForm {
    Q_OBJECT
public:
    Tfdadosfa(const ChaveDaFatura& chave, const QString& pccnom, const QString& mesextenso,
              QWidget* parent = nullptr);
    ~Tfdadosfa() override;

    int codigotomador = 0;
    int especiefatura = 1;
    RecordForm campos;
    QPushButton* gerar = nullptr;
    // The preview; tests replace it to read the document.
    std::function<void(ReportDocument&)> mostrar;

    QWidget* campo(const QString& nome) const { return campos.widget(nome); }
    // "Gerar a &Fatura".
    void gerarfatura();

protected:
    void primeiraExibicao() override;

private:
    void carregar();
    ChaveDaFatura chave_;
    QString pccnom_;
    QString mesextenso_;
};
extern Tfdadosfa* fdadosfa;
