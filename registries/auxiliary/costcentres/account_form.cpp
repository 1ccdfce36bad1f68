/*
 * Edits one account of a cost-centre plan together with the data of its taker. The first show
 * reads the plan's mask and depth, then loads the selected account or obtains a code for a new
 * one. The account's level decides whether the taker's fields can be filled in, and the kind
 * chosen in tomtip narrows them further. Leaving the account or the postal code starts a check or
 * a lookup through the event filter. The save checks the typed values, lets prepararconta complete
 * them, asks the user and then writes.
 */
#include "registries/auxiliary/costcentres/account_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/text_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/costcentres/account_rules.h"
#include "registries/auxiliary/costcentres/cost_centre_tree_form.h"
#include "registries/tables/postal_code_lookup.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

Tfcadpcc* fcadpcc = nullptr;

namespace {
const char* const unidade = "ucadpcc";

// The taker's fields: enabled for an account of the last level.
const QStringList camposdotomador = {"tomtip", "tomcad", "tommat", "tomgps", "empcte", "tompte", "empcfp",
                                     "tomrat", "tomfap", "tomcnf", "tomcep", "tomcmu", "tplograd", "nomelogr",
                                     "tomend", "tomnum", "tomcpl", "tombai", "tomcid", "tomest", "tomddd",
                                     "tomfon", "tomram", "tomddd2", "tomfon2", "tomram2", "sfpnom", "relnom"};
// Enabled only for a kind other than 0 (plain cost centre).
const QStringList camposdotipo = {"tomcad", "tommat", "tomgps", "empcte", "empcfp", "tomrat", "tompte",
                                  "tomcep", "tomcmu", "tplograd", "tomend", "tomnum", "tomcpl", "tombai",
                                  "sfpnom", "tomcnf", "tomddd", "tomfon", "tomram", "tomddd2", "tomfon2",
                                  "tomram2"};
} // namespace

Tfcadpcc::Tfcadpcc(QWidget* parent) : ModalForm("fcadpcc", "   CADASTRO DO CENTRO DE CUSTOS", parent) {
    setGlobal(fcadpcc);
    // Hidden fields hold the keys: cc0cod shows the plan's number and pcccod the account's code,
    // which gravarClick reads back. The "novo" property of pcccod marks a new account.
    cc0cod = new QLineEdit(this);
    cc0cod->setObjectName("cc0cod");
    cc0cod->hide();
    pcccod = new QLineEdit(this);
    pcccod->setObjectName("pcccod");
    pcccod->hide();
    auto* g = new QGridLayout(this);
    kit_.build(g, camposconta(), 4);
    // These pointers can be taken only after build has created the kit's widgets.
    pcccta = kit_.widget<TCampos>("pcccta");
    pccnom = kit_.widget<TCampos>("pccnom");
    tomtip = kit_.widget<TQzComboBox>("tomtip");
    tomcad = kit_.widget<TQzComboBox>("tomcad");
    tomcep = kit_.widget<TQzComboEdit>("tomcep");
    if (auto* m = kit_.widget<TQzComboEdit>("tomcmu"))
        m->setToolTip("Preenchimento obrigatório para Brasileiro nato");
    BtnColor1 = new QPushButton("[F4] Gravar", this);
    BtnColor1->setObjectName("BtnColor1");
    g->addWidget(BtnColor1, g->rowCount(), 3);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfcadpcc::gravarClick);
    // The signal also comes when code changes the kind, as habilitartomador does.
    connect(tomtip, &QComboBox::currentIndexChanged, this, [this] { tipoalterado(); });
    connect(tomcep, &TQzComboEdit::buttonClicked, this, [this] { aplicarcep(escolhercep(this)); });
    connect(kit_.widget<TQzComboEdit>("tomgps"), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisar("cpg", "tomgps", "cpgcod"); });
    // One choice fills two fields, the code in empcte and the ctecfp value in empcfp; a cancelled
    // search leaves both as they were.
    connect(kit_.widget<TQzComboEdit>("empcte"), &TQzComboEdit::buttonClicked, this, [this] {
        pesquisacadastro("ter");
        Pesquisa1().Mostrar();
        if (!Pesquisa1().PesqOK) return;
        kit_.setText("empcte", Pesquisa1().Dados.field("ctecod").asString());
        kit_.setText("empcfp", Pesquisa1().Dados.field("ctecfp").asString());
    });
    connect(kit_.widget<TQzComboEdit>("tomcnf"), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisar("cnae", "tomcnf", "cnacod"); });
    connect(kit_.widget<TQzComboEdit>("tomcmu"), &TQzComboEdit::buttonClicked, this, [this] {
        pesquisacadastro("municipio");
        Pesquisa1().Mostrar();
        if (!Pesquisa1().PesqOK) return;
        kit_.setText("tomcmu", Pesquisa1().Dados.field("cmucod").asString());
        kit_.setText("tomcid", Pesquisa1().Dados.field("cmunom").asString().left(20));
        kit_.setText("tomest", Pesquisa1().Dados.field("cmuest").asString());
    });
    // Both street-type fields are emptied before the search, so cancelling it clears them.
    connect(kit_.widget<TQzComboEdit>("tplograd"), &TQzComboEdit::buttonClicked, this, [this] {
        kit_.setText("tplograd", {});
        kit_.setText("nomelogr", {});
        pesquisacadastro("lograd");
        Pesquisa1().Mostrar();
        if (!Pesquisa1().PesqOK) return;
        kit_.setText("tplograd", Pesquisa1().Dados.field("resumo").asString());
        kit_.setText("nomelogr", Pesquisa1().Dados.field("descricao").asString());
    });
    pcccta->installEventFilter(this);
    tomcep->installEventFilter(this);
    setSave([this] { gravarClick(); });
    setHome(pcccta);
    resize(900, 560);
}

bool Tfcadpcc::novo() const {
    return pcccod->property("novo").toBool();
}

void Tfcadpcc::primeiraExibicao() {
    cc0cod->setText(QString::number(planodaconta));
    try {
        const PlanoDaConta p = lerplano(dm->zco, planodaconta);
        // Kept for the life of the form: the mask serves the proposal and the check of the
        // account, the depth tells which accounts are of the last level.
        mascaradomodelo = p.mascara;
        niveldomodelo = p.niveis;
        const int codigo = atual().codigoselecionado;
        // A selected code of 0 means a new account.
        pcccod->setProperty("novo", codigo == 0);
        if (codigo != 0) {
            pcccod->setText(QString::number(codigo));
            Dataset q(dm->zco);
            q.setSql(sqlconta());
            q.setParam("emp", planodaconta);
            q.setParam("cod", codigo);
            q.open();
            if (!q.isEmpty()) {
                kit_.load(q);
                // The number of an existing account cannot be edited, and the event filter skips
                // its check while the field is read-only.
                pcccta->setReadOnly(true);
            }
            dm->zco.endRead();
        } else {
            // The code comes from a write of its own while the form opens, so it is ready before
            // the save needs it.
            pcccod->setText(QString::number(runWrite(dm->zco, [] { return novaconta(dm->zco, planodaconta); })));
            // The proposal starts from the previous account and only fills a field the user can
            // still change.
            if (!contaanterior.isEmpty()) pcccta->setText(propostadeconta(contaanterior, mascaradomodelo));
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    const QString conta = pcccta->text().trimmed();
    // The level is one more than the number of dots: "1.02.003" has two dots and is level 3, which
    // enables the taker's fields when the plan has 3 levels. An empty account is ruled out first,
    // as it would count as level 1.
    habilitartomador(!conta.isEmpty() && 1 + conta.count('.') == niveldomodelo);
    pcccta->setFocus();
}

void Tfcadpcc::habilitartomador(bool ultimonivel) {
    // Stored first, because tipoalterado reads it, including when the index change below triggers
    // it.
    ultimonivel_ = ultimonivel;
    for (const QString& nome : camposdotomador)
        if (QWidget* w = kit_.widget(nome)) w->setEnabled(ultimonivel);
    if (!ultimonivel) tomtip->setCurrentIndex(0);
    // Called directly as well, since an unchanged index sends no signal. It must follow the loop,
    // which enables fields that the kind may have to disable again.
    tipoalterado();
}

void Tfcadpcc::tipoalterado() {
    if (!ultimonivel_) return;
    // The position in the combo box is the kind. tomtip is not among the fields switched here, so
    // a plain cost centre can still be given another kind.
    const int tipo = tomtip->currentIndex();
    for (const QString& nome : camposdotipo)
        if (QWidget* w = kit_.widget(nome)) w->setEnabled(tipo != 0);
    // Kind 1 enables tomcad but not tomfap; kinds 3 and 4 enable both.
    if (QWidget* fap = kit_.widget("tomfap")) fap->setEnabled(tipo == 3 || tipo == 4);
}

// Checks the typed account against the plan and its mask. A refusal shows its message and brings
// the focus back; an accepted account sets the taker's fields by the level that the check found.
bool Tfcadpcc::sairdaconta() {
    pcccta->setText(pcccta->text().trimmed());
    ContaVerificada v;
    try {
        v = verificarconta(dm->zco, planodaconta, mascaradomodelo, pcccta->text(), novo());
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return false;
    }
    if (!v.recusa.message.isEmpty()) {
        mensagem(atual().titulosistema, v.recusa.message);
        pcccta->setFocus();
        return false;
    }
    habilitartomador(v.nivel == niveldomodelo);
    return true;
}

void Tfcadpcc::gravarClick() {
    Conta c = contadosvalores(kit_.values(camposconta()));
    c.plano = planodaconta;
    c.pcccod = pcccod->text().toInt();
    // These checks need no database, so they come before prepararconta, and only the first refusal
    // is shown.
    const Refusals tipados = checkTyped(camposconta(), kit_.values(camposconta()));
    if (!tipados.isEmpty()) {
        mostrarrecusas({tipados.first()});
        return;
    }
    Refusal r;
    try {
        // The record is passed to be completed as well as checked; its fields are copied back to
        // the form below.
        r = prepararconta(dm->zco, c, niveldomodelo, atual().empresaatual);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // What the checks completed is shown.
    kit_.setText("tomgps", c.tomgps);
    kit_.setText("empcte", c.tomcte);
    kit_.setText("empcfp", c.tomcfp);
    kit_.setText("tomcid", c.tomcid);
    kit_.setText("tomest", c.tomest);
    // Tested after the fields are filled, so the completed values stay on view even when the save
    // is refused.
    if (!r.message.isEmpty()) {
        mostrarrecusas({r});
        return;
    }
    // Answering no closes the form without writing, whereas a refusal leaves it open for
    // correction.
    if (!confirmar(atual().titulosistema, "Confirma Inserir / Atualizar os Dados?")) {
        reject();
        return;
    }
    // Done on the record after the user agrees; the form's fields are not filled from it again.
    limparconta(c, niveldomodelo, novo());
    gravarnobanco(dm->zco, unidade, this, [&] {
        if (manterotipo(dm->zco, c, atual().niveiscentro)) mensagem(atual().titulosistema, kTipoMantido);
        // A new account has no earlier values, so it passes an empty record; an existing one
        // passes what the kit loaded on show.
        gravarconta(dm->zco, c, novo() ? LoadedRecord() : kit_.loaded());
    });
    accept();
}

// The search dialog is shared: it is set up for `palavra` first, and its row is read only after
// the user has picked one. Cancelling keeps the field.
void Tfcadpcc::pesquisar(const QString& palavra, const QString& campo, const QString& coluna) {
    pesquisacadastro(palavra);
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) kit_.setText(campo, Pesquisa1().Dados.field(coluna).asString());
}

void Tfcadpcc::aplicarcep(const EscolhaCep& escolha) {
    // A choice without a street changes nothing, not even the postal code.
    if (!escolha.escolhido || escolha.endereco.logradouro.isEmpty()) return;
    kit_.setText("tomcep", escolha.cep.left(8));
    // Texts are cut to a set length on the way in: a street of 35 characters keeps its first 30.
    kit_.setText("tomend", escolha.endereco.logradouro.left(30));
    kit_.setText("tomcpl", escolha.endereco.complemento.left(20));
    kit_.setText("tomcid", escolha.endereco.municipio.left(22));
    kit_.setText("tombai", escolha.endereco.bairro.left(20));
    kit_.setText("tomest", escolha.endereco.uf);
    kit_.setText("tomcmu", escolha.ibgemunicipio);
}

void Tfcadpcc::sairdocep() {
    // The lookup needs exactly 8 characters and an empty street, so an address already filled in
    // is not replaced. A code typed with a hyphen has 9 characters and starts no lookup.
    if (tomcep->text().trimmed().size() != 8 || !kit_.text("tomend").trimmed().isEmpty()) return;
    aplicarenderecos(buscarcep(tomcep->text().trimmed()));
}

void Tfcadpcc::aplicarenderecos(const RespostaCep& resposta) {
    // A failure that brings a message stops here; one without a message goes on, and with no
    // addresses the loop changes nothing.
    if (!resposta.ok && !resposta.erro.isEmpty()) {
        mensagem(atual().titulosistema, resposta.erro);
        return;
    }
    // Every address in turn: the last one stays.
    for (const EnderecoCep& e : resposta.enderecos) {
        // Accents are removed before the cut. Unlike aplicarcep, this leaves tomcep and tomcmu
        // untouched.
        kit_.setText("tomend", removeracentos(e.logradouro).left(30));
        kit_.setText("tomcpl", removeracentos(e.complemento).left(20));
        kit_.setText("tomcid", removeracentos(e.municipio).left(22));
        kit_.setText("tombai", removeracentos(e.bairro).left(20));
        kit_.setText("tomest", e.uf);
    }
}

bool Tfcadpcc::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut && isVisible()) {
        // Only a real move to another field counts as leaving: focus lost to a pop-up or to
        // another window has a different reason and starts no check or lookup.
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        const bool saida = razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason ||
                           razao == Qt::MouseFocusReason || razao == Qt::OtherFocusReason;
        if (saida && objeto == pcccta && !pcccta->isReadOnly()) sairdaconta();
        if (saida && objeto == tomcep) sairdocep();
    }
    // The event still goes on to ModalForm, so the field completes its own loss of focus.
    return ModalForm::eventFilter(objeto, evento);
}
