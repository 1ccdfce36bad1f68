/*
 * Builds the modal form that asks for the receipt date, the signature list model and three receipt
 * texts, and decides which print commands need it. The texts are written through a reference to
 * the caller's TextosDoRecibo, so that object must outlive the form. Date and model stay in the
 * widgets and are read back through data() and opcaomodelo().
 */
#include "reports/payslips/receipt_options_dialog.h"

#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/record_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QVBoxLayout>

Tfopcrpa* fopcrpa = nullptr;

namespace {
// Typed in lower case, as the receipt prints it.
class MinusculasValidator : public QValidator {
public:
    using QValidator::QValidator;
    // QLineEdit passes its pending text by reference and takes the changed one back, so "Servicos"
    // turns into "servicos" as it is typed. Nothing is refused.
    State validate(QString& texto, int&) const override {
        texto = texto.toLower();
        return Acceptable;
    }
};
} // namespace

Tfopcrpa::Tfopcrpa(TextosDoRecibo& textos, QWidget* parent)
    : ModalForm("fopcrpa", "   RECIBO PAGAMENTO AUTONOMOS", parent), textos_(textos) {
    setGlobal(fopcrpa);
    auto* l = new QGridLayout(this);
    datarelatorio = new CampoData(this);
    datarelatorio->setObjectName("datarelatorio");
    datarelatorio->setData(QDate::currentDate());
    colocarcomlegenda(l, 0, 0, "Data do Recibo", datarelatorio);
    auto* grupo = new QGroupBox("  Modelo do Recibo  ", this);
    grupo->setObjectName("opcaomodelo");
    auto* gl = new QVBoxLayout(grupo);
    listasimples = new QRadioButton("Lista Simples", grupo);
    listadetalhada = new QRadioButton("Lista Detalhada", grupo);
    listasimples->setChecked(true);
    gl->addWidget(listasimples);
    gl->addWidget(listadetalhada);
    l->addWidget(grupo, 2, 0);
    descritivorpa = new QLineEdit(textos_.descritivorpa, this);
    descritivorpa->setObjectName("descritivorpa");
    descritivorpa->setMaxLength(40);
    colocarcomlegenda(l, 3, 0, "Referência Descritivo Rpa", descritivorpa);
    outroscreditos = new TCampos(this);
    outroscreditos->setObjectName("outroscreditos");
    outroscreditos->setMaxLength(40);
    // The limit of 40 is set first, so a longer stored text shows cut, while textos_ keeps the
    // full one until the field is edited.
    outroscreditos->setText(textos_.outroscreditos);
    colocarcomlegenda(l, 5, 0, "Refereência Outros Créditos", outroscreditos);
    outrosdebitos = new TCampos(this);
    outrosdebitos->setObjectName("outrosdebitos");
    outrosdebitos->setMaxLength(40);
    outrosdebitos->setText(textos_.outrosdebitos);
    colocarcomlegenda(l, 7, 0, "Referência Outros Débitos", outrosdebitos);
    descritivorpa->setValidator(new MinusculasValidator(descritivorpa));
    // Connected after the fields got their first texts, so filling them does not write back into
    // textos_.
    connect(descritivorpa, &QLineEdit::textChanged, this, [this](const QString& t) { textos_.descritivorpa = t; });
    connect(outroscreditos, &QLineEdit::textChanged, this, [this](const QString& t) { textos_.outroscreditos = t; });
    connect(outrosdebitos, &QLineEdit::textChanged, this, [this](const QString& t) { textos_.outrosdebitos = t; });
    BtnColor1 = new QPushButton("&Prosseguir", this);
    BtnColor1->setObjectName("BtnColor1");
    l->addWidget(BtnColor1, 9, 0, Qt::AlignRight);
    connect(BtnColor1, &QPushButton::clicked, this, [this] { done(1); });
    setEsc([this] { done(2); });
}

int Tfopcrpa::opcaomodelo() const { return listadetalhada->isChecked() ? 1 : 0; }

void Tfopcrpa::setOpcaomodeloEnabled(bool on) {
    // The parent of both radio buttons is the group box, so one call switches the whole group. The
    // checked button stays, and opcaomodelo() still answers.
    listasimples->parentWidget()->setEnabled(on);
}

std::optional<QDate> Tfopcrpa::data() const { return datarelatorio->data(); }

// The texts are compared exactly, accents and case included. Selection 4 or 5 asks whatever the
// model; selection 1 with model 4 asks only when the text is one of the three.
bool pedeopcoesdorecibo(int selecao, int modelo, const QString& textodomodelo) {
    return (modelo == 4 && selecao != 1) || textodomodelo == "RECIBO C/ DESCRITIVO (MODELO I)" ||
           textodomodelo == "RECIBO C/ DESCRITIVO (MODELO II)" || textodomodelo == "RECIBO COM DESCRITIVO DE SERVIÇOS" ||
           selecao == 4 || selecao == 5;
}
