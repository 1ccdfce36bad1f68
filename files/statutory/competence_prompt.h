#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>
#include <QString>

#include <functional>

class QPushButton;

// The competence confirmed in the prompt, the first day of a month: the month of the statutory screens
// it opens, kept for the whole run. Only an accepted month becomes it.
extern QDate competenciainformada;

// The refusal of a month for the screen of kind `tipodearquivo` (1 SEFIP, 2 CAGED, 3 unemployment
// insurance, 4 SEFIP of complementary terminations) while `competenciaatual` is the program's month;
// empty when the month is accepted. Months up to the current one are accepted for all kinds, however
// far back; CAGED and unemployment insurance also take the month after it.
QString recusadacompetencia(int tipodearquivo, const QDate& mes, const QDate& competenciaatual);

// "  COMPETÊNCIA ": asks for the month and year whose data a statutory screen prepares, keeps the
// accepted month in `competenciainformada` and opens the screen of `tipodearquivo` (the current value
// `arquivocompetencia`) modally; it stays open behind it, with the focus back in the month field when
// the screen closes. Esc goes to the month field, and from there closes the prompt.
class Tfcompete : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcompete(QWidget* parent = nullptr);
    ~Tfcompete() override;

    OptionForm opcoes;
    CampoMes* mesinformado = nullptr;
    QPushButton* botaoconfirma = nullptr; // "&PROSSEGUIR"

    // Opens the screen of a kind (1 the SEFIP workbench, 4 the complementary terminations). Replaced by tests.
    std::function<void(int tipodearquivo)> abrirtela;

    void botaoconfirmaClick();

protected:
    void showEvent(QShowEvent* evento) override;
};
extern Tfcompete* fcompete;

// Opens the screen of a kind of statutory file: 1 the SEFIP workbench, 2 the CAGED and 3 the unemployment
// insurance (behind the wait window they take over), 4 the SEFIP of complementary terminations; any other
// kind opens nothing.
void abrirteladacompetencia(int tipodearquivo, QWidget* dono);
