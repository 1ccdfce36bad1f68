/*
 * Shows the responsibles registered for the current worker's cost centre and edits them through an
 * entry box beside the list. Inserting or altering only prepares the box and numero_; gravar later
 * collects the fields, checks them and writes them in a transaction. The chosen cost centre
 * travels in pcccod_, since its field holds just the name. After a successful write or deletion
 * the list is read again with the parameters bound when the form was first shown.
 */
#include "health/ppp/ppp_responsibles_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "health/ppp/ppp_worker.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

Tfrespppp* frespppp = nullptr;

namespace {
// Reads "05/03/2020" as 5 March 2020. Blank text or an impossible date such as "31/02/2020" gives
// an invalid QDate, which counts as empty.
QDate datadotexto(const QString& t) {
    return QDate::fromString(t.trimmed(), "dd/MM/yyyy");
}
} // namespace

Tfrespppp::Tfrespppp(QWidget* parent)
    : ListaComCaixa("frespppp", "   RESPONSÁVEIS PPP",
                    {{"REPDIN", "Início", 80},
                     {"REPDTE", "Final", 80},
                     {"REPNIT", "NIT / PIS", 100},
                     {"TIPO", "Responsável Por", 170},
                     {"REPNOM", "Nome do Responsável", 280},
                     {"REPRCC", "Reg. Conselho Classe", 150}},
                    {listField("reptip", "Responsável Pela", tiposderesponsavel()),
                     listField("forma", "Cadastrar", formasdecadastro()).notStored(),
                     lookupField("centro", "Centro de Custos [Enter]", 50).notStored(),
                     textField("repnit", "NIT / PIS", 11).registrationOf("PIS"),
                     textField("repnom", "Nome do Responsável", 50),
                     dateField("repdin", "Data de Início"),
                     dateField("repdte", "Data de Término"),
                     textField("reprcc", "Registro Conselho de Classe", 40)},
                    parent, 3) {
    setGlobal(frespppp);
    // The number alone does not identify a row, because one responsible repeats in several
    // centres; the same three columns select the row in excluirresponsavel.
    lista.setKeyFields("repemp,repcod,reppcc");
    // The name can't be typed, so it changes only together with the code kept by escolhercentro.
    qobject_cast<TQzComboEdit*>(campo("centro"))->setReadOnly(true);
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR (SELECIONADO)", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR (SELECIONADO)", Qt::Key_Delete);
    excluirtodos = comandodagrade(grid1, menu, "excluirtodos", "EXCLUIR TODOS OS RESPONSÁVEIS CADASTRADOS",
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(inserir, &QAction::triggered, this, &Tfrespppp::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfrespppp::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfrespppp::excluirClick);
    connect(excluirtodos, &QAction::triggered, this, &Tfrespppp::excluirtodosClick);
    // Both combos lead to the same method, which works out the visibility of all dependent fields
    // from the two current values.
    connect(qobject_cast<QComboBox*>(campo("reptip")), &QComboBox::currentIndexChanged, this, &Tfrespppp::mostrartipo);
    connect(qobject_cast<QComboBox*>(campo("forma")), &QComboBox::currentIndexChanged, this, &Tfrespppp::mostrartipo);
    connect(qobject_cast<TQzComboEdit*>(campo("centro")), &TQzComboEdit::buttonClicked, this, [this] {
        if (!escolhernapesquisa("ultimocentro", "urespppp", this)) return;
        const Dataset& d = Pesquisa1().Dados;
        escolhercentro(int(d.field("pcccod").asInteger()), d.field("pccnom").asString(), d.field("pcccta").asString());
    });
    // Sets the visibility for the initial values, before either combo has sent a change.
    mostrartipo();
    resize(860, 520);
}

// Binds the establishment and the worker's centre once. A responsible registered only for another
// centre therefore does not appear in this list.
void Tfrespppp::primeiraExibicao() {
    lista.setSql(sqlresponsaveis());
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("pcc", trabalhadorppp().funpcc);
    // The grid receives the dataset only after it has opened; a failed read leaves the form
    // without a list.
    if (!lernobanco(dm->zco, "urespppp", this, [&] { lista.open(); })) return;
    grid1->setDataset(&lista);
    grid1->setFocus();
}

// Runs the same query again with the parameters from primeiraExibicao, so a change of the current
// worker is not picked up here.
void Tfrespppp::atualizar() {
    lernobanco(dm->zco, "urespppp", this, [&] { lista.refresh(); });
}

// Kinds 1 and 2 show their dates and council registration; "SELECIONAR CENTRO DE CUSTOS" its field.
void Tfrespppp::mostrartipo() {
    const bool profissional = texto("reptip").toInt() != 0;
    // The caption is a separate label, found through its buddy, and has to be hidden along with
    // its field.
    const auto mostrarcampo = [this](const char* nome, bool visivel) {
        campo(nome)->setVisible(visivel);
        for (QLabel* legenda : box->findChildren<QLabel*>())
            if (legenda->buddy() == campo(nome)) legenda->setVisible(visivel);
    };
    for (const char* c : {"repdin", "repdte", "reprcc"})
        mostrarcampo(c, profissional);
    mostrarcampo("centro", texto("forma").toInt() == 1);
}

// The visibility is worked out again after the base class has done its own part.
void Tfrespppp::entrarnalista() {
    ListaComCaixa::entrarnalista();
    mostrartipo();
}

// Keeps the code that gravar will use and shows the name; both the search and alterarClick come
// through here so that the two stay in step.
void Tfrespppp::escolhercentro(int pcccod, const QString& pccnom, const QString& pcccta) {
    pcccod_ = pcccod;
    pcccta_ = pcccta.trimmed();
    definir("centro", pccnom.trimmed());
}

// Number 0 makes gravarresponsavel allocate a new one.
void Tfrespppp::inserirClick() {
    numero_ = 0;
    box->setEnabled(true);
    focar("reptip");
}

// Loads the selected row and its number, so that gravar updates it. With "POR EMPRESA" chosen the
// same data goes to the plan's other centres too, and is inserted where the number is missing.
void Tfrespppp::alterarClick() {
    if (!temlinha()) return;
    numero_ = int(lista.field("repcod").asInteger());
    definir("reptip", QString::number(lista.field("reptip").asInteger()));
    escolhercentro(int(lista.field("reppcc").asInteger()), lista.field("repncc").asString(),
                   lista.field("repcta").asString());
    definir("repnit", lista.field("repnit").asString().trimmed());
    definir("repnom", lista.field("repnom").asString().trimmed());
    // A null date is shown as blank text, which datadotexto turns back into an invalid date on
    // saving.
    definir("repdin", lista.field("repdin").isNull() ? QString() : lista.field("repdin").asDate().toString("dd/MM/yyyy"));
    definir("repdte", lista.field("repdte").isNull() ? QString() : lista.field("repdte").asDate().toString("dd/MM/yyyy"));
    definir("reprcc", lista.field("reprcc").asString().trimmed());
    mostrartipo();
    box->setEnabled(true);
    focar("repnit");
}

// Turns the box into a Responsavel, checks it and writes it. A refusal or a failed check returns
// before anything is written.
void Tfrespppp::gravar() {
    Responsavel r;
    r.repcod = numero_;
    r.reptip = texto("reptip").toInt();
    r.todososcentros = texto("forma").toInt() == 0;
    r.pcccod = pcccod_;
    r.repnit = texto("repnit");
    r.repnom = texto("repnom");
    r.repdin = datadotexto(texto("repdin"));
    r.repdte = datadotexto(texto("repdte"));
    r.reprcc = texto("reprcc");
    // These fields are hidden for kind 0 but may still hold values from an earlier kind, which
    // must not be saved.
    if (r.reptip == 0) {
        r.repdin = QDate();
        r.repdte = QDate();
        r.reprcc.clear();
    }
    Refusals recusas;
    try {
        recusas = verificarresponsavel(dm->zco, atual().planocentro, r);
        // Ends the read made by the check before the write starts.
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "urespppp", this);
        return;
    }
    if (!mostrarrecusas(recusas)) return;
    // The list is read again only when the write succeeded; the focus returns to the grid either
    // way.
    if (gravarnobanco(dm->zco, "urespppp", this,
                      [&] { gravarresponsavel(dm->zco, atual().empresaatual, atual().planocentro, r); }))
        atualizar();
    grid1->setFocus();
}

// Deletes the responsible from the listed centre only. The key is copied from the row before the
// write begins.
void Tfrespppp::excluirClick() {
    if (!temlinha()) return;
    if (!confirmarpadraonao(atual().titulosistema, " Confirma Excluir o Responsavel Selecionado?")) return;
    const int emp = int(lista.field("repemp").asInteger());
    const int cod = int(lista.field("repcod").asInteger());
    const int pcc = int(lista.field("reppcc").asInteger());
    if (gravarnobanco(dm->zco, "urespppp", this, [&] { excluirresponsavel(dm->zco, emp, cod, pcc); })) atualizar();
    grid1->setFocus();
}

// Wider than the list on screen: it removes the responsibles of all the establishment's centres,
// though the grid shows one centre. It still needs a row in the grid, which supplies the
// establishment.
void Tfrespppp::excluirtodosClick() {
    if (!temlinha()) return;
    if (!confirmarpadraonao(atual().titulosistema, " Confirma Excluir Todos os Responsaveis Cadastrados?")) return;
    const int emp = int(lista.field("repemp").asInteger());
    if (gravarnobanco(dm->zco, "urespppp", this, [&] { excluirtodososresponsaveis(dm->zco, emp); })) atualizar();
    grid1->setFocus();
}
