#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>

#include <optional>

class QPushButton;

// "   COMPETÊNCIA PARA LANÇAMENTOS": another month for the entries of the manual and batch entries forms.
// "Mês e Ano" starts on the competence; "Atualizar" closes it with OK, Esc with Cancel. The caller reads
// the month and frees it.
class Tfdigcomp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdigcomp(QWidget* parent = nullptr);
    ~Tfdigcomp() override;
    OptionForm opcoes;
    CampoMes* mes = nullptr;
    QPushButton* atualizar = nullptr;
    // The first day of the month chosen.
    QDate mesescolhido() const;
};
extern Tfdigcomp* fdigcomp;

// The month dialog over an entries form: nothing when cancelled, else the month chosen (its first day).
// A month before the competence is refused with its message; the answer is then nothing too (the caller
// puts the focus back on its list).
std::optional<QDate> escolhermesdigitacao(QWidget* formulario);
