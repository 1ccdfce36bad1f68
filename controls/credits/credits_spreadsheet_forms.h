#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class DataGrid;
class QPushButton;

// "  IMPORTAR OUTROS CRÉDITOS PLANILHA EXCEL": a filled sheet's values into the other credits of the competence.
class Tfxlsocr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfxlsocr(QWidget* parent = nullptr);
    ~Tfxlsocr() override;

    OptionForm opcoes;
    TQzComboEdit* filename = nullptr;
    TQzComboBox* utilizar = nullptr;
    TQzComboBox* demitidos = nullptr;
    QPushButton* importar = nullptr;
    QPushButton* criarplanilha = nullptr;

    void BitBtn1Click();
};
extern Tfxlsocr* fxlsocr;

// "  CRIAR PLANILHA DE OUTROS CRÉDITOS (EXCEL)": the sheet to fill in for the workers of one centre.
class Tfplnocr : public ModalForm {
    Q_OBJECT
public:
    explicit Tfplnocr(QWidget* parent = nullptr);
    ~Tfplnocr() override;

    OptionForm barra;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* utilizar = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RXDBGrid2 = nullptr;
    Dataset centros;
    Dataset funcionarios;

    void abrircentros();
    void abrirfuncionarios();
    void gerarplanilhaClick();

    // Where the sheet goes (the save dialog; tests answer it) and how it is opened on the desktop.
    static std::function<QString(QWidget*)> destino;
    static std::function<void(const QString&)> abrirplanilha;

protected:
    void primeiraExibicao() override;
};
extern Tfplnocr* fplnocr;
