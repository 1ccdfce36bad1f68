/*
 * Builds a small modal dialog around one date field, with a checkbox that starts ticked and
 * hidden. proporData and the first showing share the flag proposta_, which decides whether today's
 * date is filled in. The widgets live as long as the dialog, so data() can still be read after
 * exec() returns.
 */
#include "frame/forms/date_prompt.h"

#include "frame/fields/typed_fields.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfdatainf* fdatainf = nullptr;

Tfdatainf::Tfdatainf(QWidget* parent) : ModalForm("fdatainf", "   DATA DE IMPRESSÃO OU PAGAMENTO", parent) {
    setGlobal(fdatainf);
    painel = new QFrame(this);
    painel->setObjectName("painel");
    painel->setAutoFillBackground(true);
    auto* rotulo = new QLabel("Data do Recibo", painel);
    datarelatorio = new CampoData(painel);
    datarelatorio->setObjectName("datarelatorio");
    rotulo->setBuddy(datarelatorio);
    opcaocorrespondencia = new QCheckBox("Imprimir Linha de Contribuição Inss", painel);
    opcaocorrespondencia->setObjectName("opcaocorrespondencia");
    opcaocorrespondencia->setChecked(true);
    opcaocorrespondencia->setVisible(false);
    prosseguir = new QPushButton("&Prosseguir", painel);
    prosseguir->setObjectName("prosseguir");
    connect(prosseguir, &QPushButton::clicked, this, &QDialog::accept);

    auto* l = new QVBoxLayout(painel);
    l->addWidget(rotulo);
    l->addWidget(datarelatorio);
    l->addWidget(opcaocorrespondencia);
    l->addWidget(prosseguir);
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(painel);
    setHome(datarelatorio);
    // Esc cancels at once from any control; with the home field alone, the base would first move
    // the focus from the button back to the date.
    setEsc([this] { reject(); });
}

Tfdatainf::~Tfdatainf() = default;

void Tfdatainf::proporData(const QDate& data) {
    // Raised whatever the date is, so even an invalid QDate keeps primeiraExibicao from filling in
    // today.
    proposta_ = true;
    datarelatorio->setData(data);
}

std::optional<QDate> Tfdatainf::data() const {
    return datarelatorio->data();
}

void Tfdatainf::primeiraExibicao() {
    // The panel paints its own background, so it takes the form's palette here, after the base has
    // coloured the window.
    painel->setPalette(palette());
    if (!proposta_) datarelatorio->setData(QDate::currentDate());
    datarelatorio->setFocus();
}
