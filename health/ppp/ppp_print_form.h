#pragma once
#include "frame/forms/modal_form.h"
#include "frame/report/report_document.h"
#include "health/ppp/ppp_document.h"

#include <functional>

class CampoData;
class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "PERFIL PROFISSIOGRÁFICO PREVIDÊNCIÁRIO": the PPP options of the current PPP worker (issue date, BR/PDH,
// shift regime, complementary text, the receipt's witnesses), saved in ppp; F10 saves them and previews the
// PPP followed by its delivery receipt.
class Tfimprime : public ModalForm {
    Q_OBJECT
public:
    explicit Tfimprime(QWidget* parent = nullptr);

    CampoData* emissao = nullptr;
    QButtonGroup* brpdh = nullptr;
    QLineEdit *regime = nullptr, *testemunha1 = nullptr, *cpf1 = nullptr, *testemunha2 = nullptr, *cpf2 = nullptr;
    QPlainTextEdit* observacoes = nullptr;
    QPushButton* imprimir = nullptr;
    // Shows the document; the preview by default.
    std::function<void(ReportDocument&)> mostrar;

    void sairdaemissao();
    void imprimirClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    OpcoesDoPpp opcoesdatela() const;
    void mostraropcoes(const OpcoesDoPpp& o);
    bool teclaesc_ = false;
};
extern Tfimprime* fimprime;
