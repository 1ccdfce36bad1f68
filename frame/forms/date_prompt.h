#pragma once
#include "frame/forms/modal_form.h"

#include <QDate>

#include <optional>

class CampoData;
class QCheckBox;
class QFrame;
class QPushButton;

// "   DATA DE IMPRESSÃO OU PAGAMENTO": asks for one date (of printing, payment, return or forecast) and, for
// the callers that show it, one yes/no option. The caller creates it, may set the caption, propose a date
// (proporData) and show the option (opcaocorrespondencia, ticked and hidden at first), runs exec() and, on
// OK, reads the date and the option. The field shows today's date when the caller proposed none.
// "&Prosseguir" gives OK, Esc Cancel (also after typing). The date is not checked: an empty field reads as
// an invalid date, a text that is no date as nothing (data()).
class Tfdatainf : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdatainf(QWidget* parent = nullptr);
    ~Tfdatainf() override;

    QFrame* painel = nullptr;
    CampoData* datarelatorio = nullptr;
    QCheckBox* opcaocorrespondencia = nullptr;
    QPushButton* prosseguir = nullptr;

    void proporData(const QDate& data);
    // The date typed: invalid when the field is empty, nothing when it holds no date.
    std::optional<QDate> data() const;

protected:
    void primeiraExibicao() override;

private:
    bool proposta_ = false;
};
extern Tfdatainf* fdatainf;
