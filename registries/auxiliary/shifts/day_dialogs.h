#pragma once
#include "frame/forms/modal_form.h"

#include <QDate>

#include <functional>

class DataGrid;
class QGridLayout;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class TCampos;
class TQzComboBox;

// The dialogs of the day list of the shifts (on dm2->turnos and dm2->jornadamensal).

// What every day dialog is: a modal form on the shift and day selected in the lists, with its unit name
// for the error window, its date fields, and writes that run in one transaction and then read both lists
// again.
class DayDialog : public ModalForm {
    Q_OBJECT
public:
    DayDialog(const QString& objectName, const QString& caption, const QString& unidade, QWidget* parent);
    const QString& unidade() const { return unidade_; }

protected:
    // The day selected in the day list: its date, its shift and its month.
    QDate dia() const;
    int turnododia() const;
    QDate mesdodia() const;
    // The shift selected in the shift list.
    int turno() const;
    // A date field "99/99/9999"; a disabled one only shows.
    TCampos* campodedata(const QString& nome, bool habilitado = true);
    // Runs the write in one transaction (a failure rolls back and shows the error window) and, when it
    // was written, reads both lists again.
    bool gravaretualizar(const std::function<void()>& escrita);

private:
    QString unidade_;
};

// "  CONDIÇÃO DA DATA": the condition of the selected day, for its shift or for every shift.
class Tfturopc : public DayDialog {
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
class Tfturalt : public DayDialog {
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

// "  HORA EXTRA PARA DESCANSO": the kind of overtime of the selected rest day.
class Tfhedesc : public DayDialog {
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

// The dialogs of a date typed beside the shift's dates it shows, each in two variants: "  INSERIR
// PERÍODO" and "  EXCLUIR PERÍODO" (the days after the shift's period up to the month's end), "  INSERIR
// NOVA DATA" and "  TROCAR DATA" (a missing date inserted as a normal day, the selected day moved).
class DateDialog : public DayDialog {
    Q_OBJECT
public:
    struct Variante {
        QString objectName, caption, unidade, botao;
    };
    DateDialog(const Variante& variante, QWidget* parent);
    TCampos* inicio = nullptr;
    TCampos* inicio1 = nullptr;
    TCampos* final1 = nullptr;
    QPushButton* gravar = nullptr;
    virtual void gravarClick() = 0;

protected:
    // The dialog's grid: the subclass places the fields; the button stands at row 4, column 3.
    QGridLayout* grade = nullptr;
};

class Tfperiodofinal : public DateDialog {
    Q_OBJECT
public:
    Tfperiodofinal(bool excluir, QWidget* parent = nullptr);
    TCampos* final = nullptr;
    TQzComboBox* opcao = nullptr;
    void gravarClick() override;

protected:
    void primeiraExibicao() override;

private:
    bool excluir_;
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

class Tfdatadodia : public DateDialog {
    Q_OBJECT
public:
    Tfdatadodia(bool trocar, QWidget* parent = nullptr);
    ~Tfdatadodia() override;
    void gravarClick() override;
    void iniciosaiu();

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

// The texts of the conditions of a day, in code order (0 normal ... 5 simple rest).
QStringList textosdacondicao();
