/*
 * Shows the responsible person in a modal form, lets the user edit the details and saves them. The
 * constructor builds the fields and fills them through carregar; gravarClick takes them back as
 * one DadosResponsavel from dados, has it checked, and then makes up to two separate writes, each
 * behind its own question. The search dialog fills municipality code, name and state together. The
 * object names of the fields match the names carried by the refusals of verificarresponsavel, so
 * renaming one means renaming the other.
 */
#include "files/statutory/responsible_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/field_colors.h"
#include "frame/fields/registration_checks.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

Tfcadresp* fcadresp = nullptr;

namespace {
TLabel1* campo(QWidget* dono, const char* nome, const QString& rotulo, int tamanho, const QString& tipo) {
    auto* c = new TLabel1(dono);
    c->setObjectName(nome);
    c->editLabel()->setText(rotulo);
    c->setMaxLength(tamanho);
    c->setTipo(tipo);
    return c;
}

} // namespace

Tfcadresp::Tfcadresp(QWidget* parent) : ModalForm("fcadresp", "  RESPONSÁVEL ÚNICO", parent) {
    setGlobal(fcadresp);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    empras = campo(this, "empras", "Nome - Razão Social do Responsável", 40, "A1");
    empctc = campo(this, "empctc", "Contato", 40, "A1");
    empndr = new QLineEdit(this);
    empndr->setObjectName("empndr");
    // The mask keeps its slashes in text(), so the field does not read as empty even when nothing
    // was typed.
    empndr->setInputMask("99/99/9999");
    auto* rotuloData = new QLabel("Data Nascimento", this);
    empdra = campo(this, "empdra", "DDD", 2, "1");
    empfra = campo(this, "empfra", "Fone", 9, "1");
    emptip = new TQzComboBox(this);
    emptip->setObjectName("emptip");
    // The position in this list is the stored emptip: 0 CNPJ, 1 CEI, 2 CPF. Reordering the items
    // would change the meaning of saved rows.
    emptip->addItems({"CNPJ", "CEI", "CPF"});
    auto* rotuloTipo = new QLabel("Tipo", this);
    // Wide enough for a CNPJ typed with its punctuation ("11.222.333/0001-81").
    emprcp = campo(this, "emprcp", "Nº do Cnpj / Cei / Cpf", 18, "");
    empcra = campo(this, "empcra", "Cargo", 20, "A1");
    empere = campo(this, "empere", "Endereço", 40, "A1");
    empnre = campo(this, "empnre", "Nº", 6, "1");
    empbre = campo(this, "empbre", "Bairro", 19, "A1");
    empcmr = new TQzComboEdit(this);
    empcmr->setObjectName("empcmr");
    auto* rotuloMunicipio = new QLabel("Municipio (Ibge)", this);
    empcre = campo(this, "empcre", "Municipio", 60, "");
    // Name and state are filled by the picker, not typed; click focus lets their text be selected
    // while Tab passes over them.
    empcre->setReadOnly(true);
    empcre->setFocusPolicy(Qt::ClickFocus);
    empufr = campo(this, "empufr", "UF", 2, "");
    empufr->setReadOnly(true);
    empufr->setFocusPolicy(Qt::ClickFocus);
    empcer = campo(this, "empcer", "Cep", 8, "1");
    empemr = campo(this, "empemr", "E-Mail", 40, "");
    // The e-mail is the one field kept in lower case.
    connect(empemr, &QLineEdit::textEdited, empemr, [this](const QString& t) {
        if (t != t.toLower()) {
            // setText moves the cursor to the end, so the position is kept and put back; otherwise
            // a capital typed mid-word would throw the cursor out of place. setText does not emit
            // textEdited, so this does not call itself again.
            const int pos = empemr->cursorPosition();
            empemr->setText(t.toLower());
            empemr->setCursorPosition(pos);
        }
    });
    gravar = new QPushButton("[F4] - Gravar", this);
    gravar->setObjectName("gravar");
    gravar->setAutoDefault(false);

    // Each TLabel1 keeps its caption just above it, so the grid leaves a row for it.
    auto* g = new QGridLayout;
    g->setVerticalSpacing(18);
    g->addWidget(empras, 0, 0, 1, 3);
    g->addWidget(empctc, 0, 3, 1, 3);
    g->addWidget(rotuloData, 1, 0);
    g->addWidget(empndr, 2, 0);
    g->addWidget(empdra, 2, 1);
    g->addWidget(empfra, 2, 2);
    g->addWidget(rotuloTipo, 1, 3);
    g->addWidget(emptip, 2, 3);
    g->addWidget(emprcp, 2, 4);
    g->addWidget(empcra, 2, 5);
    g->addWidget(empere, 3, 0, 1, 3);
    g->addWidget(empnre, 3, 3);
    g->addWidget(empbre, 3, 4, 1, 2);
    g->addWidget(rotuloMunicipio, 4, 0);
    g->addWidget(empcmr, 5, 0);
    g->addWidget(empcre, 5, 1, 1, 2);
    g->addWidget(empufr, 5, 3);
    g->addWidget(empcer, 5, 4);
    g->addWidget(empemr, 6, 0, 1, 3);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addWidget(gravar, 0, Qt::AlignRight);

    QWidget* ordem[] = {empras, empctc, empndr, empdra, empfra, emptip, emprcp, empcra,
                        empere, empnre, empbre, empcmr, empcer, empemr, gravar};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    setSave([this] { gravarClick(); });
    setHome(empras);
    connect(gravar, &QPushButton::clicked, this, &Tfcadresp::gravarClick);
    connect(empcmr, &TQzComboEdit::buttonClicked, this, &Tfcadresp::pesquisarmunicipio);
    empcmr->installEventFilter(this);

    // A failed read is reported and the form can still open; without the catch the exception would
    // leave the constructor.
    try {
        carregar();
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), "ucadresp", this);
    }
    resize(760, 320);
}

Tfcadresp::~Tfcadresp() {}

void Tfcadresp::carregar() {
    // With no stored row the other fields stay blank and the type stays at the first item.
    emptip->setCurrentIndex(0);
    const std::optional<DadosResponsavel> d = lerresponsavel(dm->zco);
    if (!d) return;
    empras->setText(d->empras);
    empctc->setText(d->empctc);
    empndr->setText(d->empndr.isValid() ? d->empndr.toString("dd/MM/yyyy") : QString());
    empdra->setText(d->empdra);
    empfra->setText(d->empfra);
    // A stored type outside 0 to 2, such as 5, shows as CNPJ, because an index with no item would
    // leave the combo with nothing selected.
    emptip->setCurrentIndex(d->emptip >= 0 && d->emptip <= 2 ? d->emptip : 0);
    emprcp->setText(d->emprcp);
    empcra->setText(d->empcra);
    empere->setText(d->empere);
    empnre->setText(d->empnre);
    empbre->setText(d->empbre);
    empcmr->setText(d->empcmr);
    empcre->setText(d->empcre);
    empufr->setText(d->empufr);
    empcer->setText(d->empcer);
    empemr->setText(d->empemr);
}

DadosResponsavel Tfcadresp::dados() const {
    DadosResponsavel d;
    d.empras = empras->text().trimmed();
    d.empctc = empctc->text().trimmed();
    // An incomplete or impossible date becomes an invalid QDate, and verificarresponsavel refuses
    // it.
    d.empndr = QDate::fromString(empndr->text(), "dd/MM/yyyy");
    d.empdra = empdra->text().trimmed();
    d.empfra = empfra->text().trimmed();
    d.emptip = emptip->currentIndex();
    d.emprcp = emprcp->text().trimmed();
    d.empcra = empcra->text().trimmed();
    d.empere = empere->text().trimmed();
    d.empnre = empnre->text().trimmed();
    d.empbre = empbre->text().trimmed();
    d.empcmr = empcmr->text().trimmed();
    d.empcre = empcre->text().trimmed();
    d.empufr = empufr->text().trimmed();
    d.empcer = empcer->text().trimmed();
    d.empemr = empemr->text().trimmed();
    return d;
}

// The record is saved in its own write before the copy is offered. Saying no to the copy, or a
// failure in it, therefore leaves the responsible stored and the form open; accept is reached
// after a successful copy.
void Tfcadresp::gravarClick() {
    const DadosResponsavel d = dados();
    if (!mostrarrecusas(verificarresponsavel(d, empndr->text()))) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Responsável?")) return;

    Connection& zco = dm->zco;
    if (!gravarnobanco(zco, "ucadresp", this, [&] { gravarresponsavel(zco, d); })) {
        empras->setFocus();
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Deseja Atualizar o Cadastro de Todas as Empresas Com os Dados Cadastrados?"))
        return;
    // The copy is one write of plain updates: nothing is switched off for other users meanwhile, and a
    // failure leaves every establishment as it was.
    if (!gravarnobanco(zco, "ucadresp", this, [&] { copiarresponsavelparaempresas(zco, d); })) {
        empras->setFocus();
        return;
    }
    accept();
}

void Tfcadresp::pesquisarmunicipio() {
    // The three fields are cleared before the search, so they cannot mix two municipalities.
    // Cancelling leaves them empty, and the empcmr check then refuses a save until a code is
    // filled in.
    empcmr->clear();
    empcre->clear();
    empufr->clear();
    TPesquisaZ& pesquisa = Pesquisa1();
    pesquisacadastro(pesquisa, "municipio");
    pesquisa.Mostrar();
    if (!pesquisa.PesqOK) return;
    empcmr->setText(pesquisa.Dados.field("cmucod").asString());
    empcre->setText(pesquisa.Dados.field("cmunom").asString());
    empufr->setText(pesquisa.Dados.field("cmuest").asString());
}

bool Tfcadresp::eventFilter(QObject* objeto, QEvent* evento) {
    // The filter reacts to the focus but does not consume it: the event still goes on to
    // ModalForm.
    if (objeto == empcmr && evento->type() == QEvent::FocusIn) corentrada(empcmr);
    return ModalForm::eventFilter(objeto, evento);
}
