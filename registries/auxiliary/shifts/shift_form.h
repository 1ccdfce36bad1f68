#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class QLabel;
class QPushButton;
class TCampos;
class TQzComboBox;
struct Turno;

// "  CADASTRO DE TURNOS": the editor of one shift of the current employer in the competence, opened with
// atual().codigoselecionado (0 for a new shift). While a new shift is typed, Monday's times are copied
// to Tuesday to Friday.
class Tfcadtur : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadtur(QWidget* parent = nullptr);

    QLabel* turcod = nullptr;
    TCampos* turnom = nullptr;
    TQzComboBox* turdin = nullptr;
    TCampos* turmen = nullptr;
    TCampos* turhme = nullptr;
    TCampos* turhde = nullptr;
    TCampos* turdsr = nullptr;
    TCampos* turpav = nullptr;
    TCampos* turhmt = nullptr;
    TQzComboBox* turflx = nullptr;
    TQzComboBox* turtdi = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // One of the 28 time fields (turman ... domsda).
    TCampos* horario(const QString& coluna) const;

    // "[F4] Gravar": checks, writes and stays open when a check or the write fails.
    void gravarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void copiarsegunda(const QString& coluna);
    RecordForm kit_;
    LoadedRecord lido_; // the shift as read on opening; empty for a new one
};

extern Tfcadtur* fcadtur;
