#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class DataGrid;
class QPushButton;
class TCampos;
class TQzComboBox;
class TQzComboEdit;

// "  IMPORTAR AUMENTO PLANILHA EXCEL": the raises of a spreadsheet into the workers' salaries.
class Tfxlsaum : public ModalForm {
    Q_OBJECT
public:
    explicit Tfxlsaum(QWidget* parent = nullptr);
    ~Tfxlsaum() override;

    OptionForm opcoes;
    TQzComboEdit* filename = nullptr;
    TQzComboBox* utilizar = nullptr; // 0 "PIS", 1 "MATRICULA"
    QPushButton* importar = nullptr;
    QPushButton* criarplanilha = nullptr;

    void importarClick();
};
extern Tfxlsaum* fxlsaum;

// "  CRIAR PLANILHA DE AUMENTO (EXCEL)": the sheet of the workers of one cost centre to fill in.
class Tfplnaum : public ModalForm {
    Q_OBJECT
public:
    explicit Tfplnaum(QWidget* parent = nullptr);
    ~Tfplnaum() override;

    OptionForm opcoes;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* selecao = nullptr;
    TQzComboBox* utilizar = nullptr; // 0 "Nº DO PIS", 1 "MATRICULA"
    TCampos* motivo = nullptr;
    Dataset centros;
    Dataset funcionarios;
    DataGrid* gridcentros = nullptr;
    DataGrid* gridfuncionarios = nullptr;

    void abrircentros();
    void abrirfuncionarios();
    void gerarClick();

    // Where the sheet goes: asks the user by default ("" when cancelled); the tests name a file.
    static std::function<QString(QWidget*)> destino;
    // Opens the written sheet on the desktop.
    static std::function<void(const QString&)> abrirplanilha;

protected:
    void primeiraExibicao() override;
};
extern Tfplnaum* fplnaum;
