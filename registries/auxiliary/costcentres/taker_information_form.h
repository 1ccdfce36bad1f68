#pragma once
#include "frame/forms/modal_form.h"

#include <functional>

class QPlainTextEdit;

// "   INFORMAÇÕES ADICIONAIS <account>": free text about the taker selected in the tree (fselpcc), kept
// per establishment; written while it is typed. F10 prints it through the hook the reports install.
class Tfpccinfo : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpccinfo(QWidget* parent = nullptr);
    ~Tfpccinfo() override;

    QPlainTextEdit* DBMemo1 = nullptr;
    int pcccod = 0;
    QString nomedaconta;

    // The history print (reports/auxiliary/costcentres): the form, the account's name and the text.
    static std::function<void(QWidget*, const QString&, const QString&)> imprimir;

    // Writes the text as it stands (what each key and the closing do).
    void aplicar();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString gravado_;
};

extern Tfpccinfo* fpccinfo;
