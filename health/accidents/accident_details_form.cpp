/*
 * Editor window for the details of the communication under the cursor of the list in fcatfun. On
 * first display it takes the row's keys from the open list forms, reads the values through
 * lercomunicacao and sets which fields can be edited for that kind of communication. Values
 * without a widget wait in ocultos_ and rejoin the others when saving. Saving first reads, to see
 * whether the communication was already sent and whether the values pass, and then writes,
 * refreshes the list and closes. The pickers fill codes and descriptions together, so the two stay
 * in step.
 */
#include "health/accidents/accident_details_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "health/accidents/accident_details.h"
#include "health/accidents/work_accident_lists_form.h"
#include "health/accidents/work_accidents.h"
#include "registries/tables/postal_code_lookup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadcat* fcadcat = nullptr;

namespace {
// Returns the fields in the order of the names given, not of the field list. A name without a
// matching field is dropped silently, and its widget would then be missing on the screen.
RecordFields linhadoscampos(const QStringList& colunas) {
    RecordFields r;
    for (const QString& c : colunas)
        for (const RecordField& f : camposdacomunicacao())
            if (f.widgetName() == c) r << f;
    return r;
}

// One inner list is one line of the screen. The constructor and the pickers fetch widgets by these
// names, so a field removed here also needs its uses in the form removed.
const QList<QStringList>& linhasdatela() {
    static const QList<QStringList> l = {
        {"dataac", "dataor", "tipoenvio", "tipoco", "catori", "emiten"},
        {"iniciativa", "ultdia", "horaac", "horatr", "catpar", "aposen", "tipoac", "afasta", "houver", "houveo",
         "comuni"},
        {"cnpjac", "catcep", "locala", "nrlogr", "codcmu", "munici", "ufmuni"},
        {"area", "esploc"},
        {"nomepais"},
        {"tpacid", "nmacid"},
        {"pcadsc", "pcacod", "lateral"},
        {"sgadsc", "sgacod"},
        {"acadsc", "acacod"},
        {"nome01", "fone01", "ende01", "numte1", "bair01", "cep001", "cmute1", "mun001", "uf0001"},
        {"nome02", "fone02", "ende02", "numte2", "bair02", "cep002", "cmute2", "mun002", "uf0002"},
    };
    return l;
}
} // namespace

Tfcadcat::Tfcadcat(QWidget* parent) : ModalForm("fcadcat", "  COMUNICADO ACIDENTE DE TRABALHO (CAT)", parent) {
    setGlobal(fcadcat);
    auto* l = new QVBoxLayout(this);
    for (const QStringList& linha : linhasdatela()) {
        auto* g = new QGridLayout;
        const RecordFields campos = linhadoscampos(linha);
        // The column count equals the number of fields, which keeps the group on a single line.
        kit_.build(g, campos, int(campos.size()));
        l->addLayout(g);
    }
    gravar = new QPushButton("[F4]  &Gravar", this);
    gravar->setObjectName("gravar");
    l->addWidget(gravar);
    connect(gravar, &QPushButton::clicked, this, &Tfcadcat::gravarClick);
    setSave([this] { gravarClick(); });
    kit_.widget("tipoco")->setFocusPolicy(Qt::NoFocus);
    kit_.widget("emiten")->setFocusPolicy(Qt::NoFocus);
    // The code boxes are filled by escolheropcao and not by typing, so a code cannot be changed
    // without its description.
    kit_.widget("pcacod")->setEnabled(false);
    kit_.widget("sgacod")->setEnabled(false);
    kit_.widget("acacod")->setEnabled(false);
    auto botao = [this](const char* campo, auto acao) {
        connect(kit_.widget<TQzComboEdit>(campo), &TQzComboEdit::buttonClicked, this, acao);
    };
    botao("pcadsc", [this] { escolheropcao("pca"); });
    botao("sgadsc", [this] { escolheropcao("sga"); });
    botao("acadsc", [this] { escolheropcao("aca"); });
    botao("codcmu", [this] { escolhermunicipio("codcmu"); });
    botao("cmute1", [this] { escolhermunicipio("cmute1"); });
    botao("cmute2", [this] { escolhermunicipio("cmute2"); });
    botao("catcep", [this] { escolhercepdoacidente(); });
    botao("nomepais", [this] { escolherpais(); });
    botao("tpacid", [this] { escolhertipodeacidente(); });
    connect(kit_.widget<QComboBox>("houveo"), &QComboBox::currentIndexChanged, this, [this] { obitomudou(); });
    kit_.widget("comuni")->setEnabled(false);
    // The hours take only their digits, as "hh:mm".
    for (const char* c : {"horaac", "horatr"})
        kit_.widget<QLineEdit>(c)->setInputMask("99:99");
    setHome(kit_.widget("dataac"));
    resize(1200, 720);
}

// Collects the key before reading, since lercomunicacao needs it whole. Without an open list the
// code and kind stay 0 and the read finds its row only if such a key exists.
void Tfcadcat::primeiraExibicao() {
    catcod_ = fcatfun && fcatfun->cat.isOpen() && !fcatfun->cat.isEmpty()
                  ? int(fcatfun->cat.field("catcod").asInteger())
                  : 0;
    tipoco_ = catcod_ ? int(fcatfun->cat.field("tipoco").asInteger()) : 0;
    funcod_ = fcatfun ? fcatfun->funcod() : 0;
    if (fselcat && fselcat->funcionarios.isOpen() && !fselcat->funcionarios.isEmpty())
        funnom_ = fselcat->funcionarios.field("funnom").asString().trimmed();
    setWindowTitle("  COMUNICADO DE ACIDENTE DE TRABALHO  (" + tiposdecomunicado().value(tipoco_) + ")");
    RecordValues v;
    bool achado = false;
    lernobanco(dm->zco, "ucadcat", this, [&] {
        achado = lercomunicacao(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, catcod_, tipoco_, v);
    });
    if (achado) {
        kit_.show(v);
        // These columns are not on the screen. Without this copy the save would write empty values
        // over them.
        for (const char* c : {"dataem", "scmte1", "scmte2", "catpais"})
            ocultos_.set(c, v.raw(c));
    }
    // Set again outside the branch above, so the kind is shown even when no row was read.
    definir("tipoco", QString::number(tipoco_));
    const bool inicial = tipoco_ == 0;
    // An initial communication owns its accident date and has no origin; the other kinds take the
    // accident date from the initial one and may have their origin date and number edited.
    kit_.widget<QLineEdit>("dataac")->setReadOnly(!inicial);
    kit_.widget<QLineEdit>("dataor")->setReadOnly(inicial);
    kit_.widget<QLineEdit>("catori")->setReadOnly(inicial);
    // Called directly because the combo box signals only a change of index, so loading the same
    // index would leave the date box in its earlier state.
    obitomudou();
    setHome(kit_.widget(inicial ? "dataac" : "dataor"));
    kit_.widget(inicial ? "dataac" : "dataor")->setFocus();
}

// The text of a list field is its position, so "1" stands for "Sim".
void Tfcadcat::obitomudou() {
    kit_.widget("comuni")->setEnabled(texto("houveo") == "1");
}

// Joins screen and hidden values into the complete record that gravarcomunicacao binds.
RecordValues Tfcadcat::valores() const {
    RecordValues v = kit_.values(camposdacomunicacao());
    for (const char* c : {"dataem", "scmte1", "scmte2", "catpais"})
        v.set(c, ocultos_.raw(c));
    return v;
}

// Works on one snapshot of the values, so what was checked is what gets written. A failed read, a
// sent communication, a refusal or a failed write leaves the window open.
void Tfcadcat::gravarClick() {
    RecordValues v = valores();
    RecusaDaComunicacao recusa;
    bool enviada = false;
    // The values are checked only if the communication was not sent yet, so the sent notice takes
    // precedence over a refusal.
    if (!lernobanco(dm->zco, "ucadcat", this, [&] {
            enviada = comunicadoenviado(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, catcod_);
            if (!enviada) recusa = verificarcomunicacao(dm->zco, v);
        }))
        return;
    if (enviada) {
        mensagem(atual().titulosistema, kCatEnviada);
        return;
    }
    if (!recusa.recusas.isEmpty()) {
        mensagem(atual().titulosistema, recusa.recusas.first().message);
        // Choosing an option here fills the fields but does not resume the save; the user has to
        // save again.
        if (!recusa.pesquisa.isEmpty()) escolheropcao(recusa.pesquisa);
        focar(recusa.recusas.first().field);
        return;
    }
    // Shows the descriptions verificarcomunicacao refreshed in `v`, which may differ from those
    // loaded earlier.
    for (const char* c : {"pcadsc", "sgadsc", "acadsc"})
        definir(c, v.raw(c));
    if (!gravarnobanco(dm->zco, "ucadcat", this, [&] {
            gravarcomunicacao(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, catcod_, tipoco_,
                              funnom_, v);
        })) {
        focar("dataac");
        return;
    }
    // The list is refreshed before closing, so it already shows the saved data when the user
    // returns to it.
    if (fcatfun) fcatfun->atualizar();
    accept();
}

// The word selects the search and also builds the field names: "pca" fills pcacod and pcadsc.
// Cancelling leaves both as they were.
void Tfcadcat::escolheropcao(const QString& palavra) {
    if (!escolhernapesquisa(palavra, "ucadcat", this)) return;
    const Dataset& d = Pesquisa1().Dados;
    definir(palavra + "cod", d.field("catcod").asString().trimmed());
    definir(palavra + "dsc", d.field("catdsc").asString().trimmed());
}

void Tfcadcat::escolhermunicipio(const QString& codigo) {
    if (!escolhernapesquisa("municipio", "ucadcat", this)) return;
    const Dataset& d = Pesquisa1().Dados;
    const QString nome = d.field("cmunom").asString().trimmed().left(20);
    const QString uf = d.field("cmuest").asString().trimmed();
    definir(codigo, d.field("cmucod").asString());
    if (codigo == "codcmu") {
        definir("munici", nome);
        definir("ufmuni", uf);
    } else {
        // The last digit tells the witness: "cmute2" gives "2", and so mun002 and uf0002.
        const QString n = codigo.right(1);
        definir("mun00" + n, nome);
        definir("uf000" + n, uf);
    }
}

// Fills the address from the postal code but leaves the house number to the user. The municipality
// code set here is still looked up in cmu when saving.
void Tfcadcat::escolhercepdoacidente() {
    const EscolhaCep e = escolhercep(this);
    if (!e.escolhido) return;
    definir("catcep", e.cep);
    definir("locala", e.endereco.logradouro.left(30));
    definir("munici", e.endereco.municipio.left(22));
    definir("ufmuni", e.endereco.uf);
    definir("codcmu", e.ibgemunicipio);
}

void Tfcadcat::escolherpais() {
    TPesquisaZ p(dm->zco);
    p.Caption = "  Pesquisa Países";
    p.setSql("select codigo, codeso, nome, nacion from paises where codigo>0");
    p.GridFields = {"nome"};
    p.GridDisplay = {"Países"};
    p.GridColLargura = {"300"};
    p.Focus = "NOME";
    p.Mostrar();
    if (!p.PesqOK) return;
    // Keeps codeso because sqlcomunicacao joins the country on it; the name is for display and is
    // not stored.
    ocultos_.set("catpais", p.Dados.field("codeso").asString().trimmed());
    definir("nomepais", p.Dados.field("nome").asString().trimmed());
}

void Tfcadcat::escolhertipodeacidente() {
    TPesquisaZ p(dm->zco);
    p.Caption = "  Pesquisa Tipo de Acidente";
    p.setSql("select codigo, descricao from cdat");
    p.GridFields = {"codigo", "descricao"};
    p.GridDisplay = {"Código", "Tipo de Acidente"};
    p.GridColLargura = {"45", "950"};
    p.Focus = "DESCRICAO";
    p.Mostrar();
    if (!p.PesqOK) return;
    // The code is what the row stores; the description beside it is read again from cdat the next
    // time the communication is opened.
    definir("tpacid", p.Dados.field("codigo").asString().trimmed());
    definir("nmacid", p.Dados.field("descricao").asString().trimmed());
}
