#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TCampos;
class TQzComboBox;
class TQzComboEdit;

// "   PROCESSOS ADMINISTRATIVOS E JUDICIAIS": the editor of one process of the current employer, opened
// with atual().codigoselecionado (0 for a new process).
class Tfcadpaj : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadpaj(QWidget* parent = nullptr);

    QLineEdit* pajcod = nullptr; // hidden
    TCampos* pajnum = nullptr;
    TQzComboBox* pajtip = nullptr;
    TQzComboBox* pajaut = nullptr;
    TQzComboBox* pajsus = nullptr;
    TQzComboBox* indmatproc = nullptr;
    TCampos* codsusp = nullptr;
    TQzComboEdit* pajmun = nullptr;
    QLineEdit* cmunom = nullptr;
    TCampos* pajuf = nullptr;
    TCampos* pajvar = nullptr;
    QLineEdit* pajdec = nullptr;
    TQzComboBox* pajdep = nullptr;
    TQzComboBox* extdecisao = nullptr;
    TQzComboBox* tributo1 = nullptr;
    TQzComboBox* tributo2 = nullptr;
    TQzComboBox* tributo3 = nullptr;
    TQzComboBox* tributo4 = nullptr;
    TCampos* observacao = nullptr;
    QPushButton* gravar = nullptr;

    // "[F4]   Gravar".
    void gravarClick();
    // F2 on the municipality: the registry search of municipalities.
    void pesquisarmunicipio();
    // Loads the saved process of the code and locks its number and type.
    void abrirprocessos();

protected:
    void primeiraExibicao() override;

private:
    RecordForm kit_;
};

extern Tfcadpaj* fcadpaj;
