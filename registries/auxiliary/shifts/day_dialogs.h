#pragma once
#include "frame/forms/modal_form.h"

#include <QDate>

class DataGrid;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class TCampos;
class TQzComboBox;

// The dialogs of the day list of the shifts (on dm2->turnos and dm2->jornadamensal).

// "  CONDIÇÃO DA DATA": the condition of the selected day, for its shift or for every shift.
class Tfturopc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfturopc(QWidget* parent = nullptr);
    QButtonGroup* condicaododia = nullptr;
    QPushButton* gravartodos = nullptr;
    QPushButton* gravar = nullptr;
    void gravarClick(bool todos);

protected:
    void primeiraExibicao() override;
};
extern Tfturopc* fturopc;

// "  ALTERAR HORÁRIO": the times and condition of the selected day, for its shift or for every shift.
class Tfturalt : public ModalForm {
    Q_OBJECT
public:
    explicit Tfturalt(QWidget* parent = nullptr);
    TCampos* entrada1 = nullptr;
    TCampos* saida1 = nullptr;
    TCampos* entrada2 = nullptr;
    TCampos* saida2 = nullptr;
    TQzComboBox* condicao = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    QPushButton* gravarturno = nullptr;
    QPushButton* gravartodos = nullptr;
    void gravarClick(bool todos);

protected:
    void primeiraExibicao() override;
};
extern Tfturalt* fturalt;

// "  INSERIR PERÍODO" and "  EXCLUIR PERÍODO": the days after the shift's period up to the month's end.
class Tfperiodofinal : public ModalForm {
    Q_OBJECT
public:
    Tfperiodofinal(bool excluir, QWidget* parent = nullptr);
    TCampos* inicio = nullptr;
    TCampos* final = nullptr;
    TCampos* inicio1 = nullptr;
    TCampos* final1 = nullptr;
    TQzComboBox* opcao = nullptr;
    QPushButton* gravar = nullptr;
    void gravarClick();

protected:
    void primeiraExibicao() override;

private:
    bool excluir_;
    QDate minimo_, maximo_;
};
class Tfnovoper : public Tfperiodofinal {
    Q_OBJECT
public:
    explicit Tfnovoper(QWidget* parent = nullptr);
};
class Tfexcltme : public Tfperiodofinal {
    Q_OBJECT
public:
    explicit Tfexcltme(QWidget* parent = nullptr);
};
extern Tfnovoper* fnovoper;
extern Tfexcltme* fexcltme;

// "  INSERIR NOVA DATA" (a missing date as a normal day) and "  TROCAR DATA" (the selected day moved).
class Tfdatadodia : public ModalForm {
    Q_OBJECT
public:
    Tfdatadodia(bool trocar, QWidget* parent = nullptr);
    TCampos* inicio = nullptr;
    TCampos* inicio1 = nullptr;
    TCampos* final1 = nullptr;
    QPushButton* gravar = nullptr;
    void gravarClick();

protected:
    void primeiraExibicao() override;

private:
    bool trocar_;
};
class Tfnovadta : public Tfdatadodia {
    Q_OBJECT
public:
    explicit Tfnovadta(QWidget* parent = nullptr);
};
class Tftrocadt : public Tfdatadodia {
    Q_OBJECT
public:
    explicit Tftrocadt(QWidget* parent = nullptr);
};
extern Tfnovadta* fnovadta;
extern Tftrocadt* ftrocadt;

// "  HORA EXTRA PARA DESCANSO": the kind of overtime of the selected rest day.
class Tfhedesc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfhedesc(QWidget* parent = nullptr);
    TCampos* fap_dia = nullptr;
    QButtonGroup* tipodahoraextra = nullptr;
    QPushButton* gravar = nullptr;
    void gravarClick();

protected:
    void primeiraExibicao() override;
};
extern Tfhedesc* fhedesc;

// The texts of the conditions of a day, in code order (0 normal ... 5 simple rest).
QStringList textosdacondicao();
