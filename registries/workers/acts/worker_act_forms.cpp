/*
 * Runs three windows that each show a list belonging to one worker, with an edit box beside it:
 * linked personnel acts, medical and dental plans, and payroll loans. On first display a form
 * copies the selected worker's code into funcod and opens its list, and the later saves and
 * removals keep using that copy, while employer, establishment and competence are read from
 * atual() at the moment of use. A list action or a search fills the box and the members holding
 * codes the box does not show. Then gravar checks, asks for confirmation, writes through
 * gravarnobanco and reloads the list, so a refusal or failed write leaves the typing in place. The
 * queries, checks and writes are the functions of worker_acts.
 */
#include "registries/workers/acts/worker_act_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/workers/worker_subregisters.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

// Null until a form is built; each constructor passes its own pointer to setGlobal.
Tfatosfun* fatosfun = nullptr;
Tfassmedo* fassmedo = nullptr;
Tfccfgts* fccfgts = nullptr;

namespace {
const char* const unidadeatos = "uatosfun";
const char* const unidadeassmedo = "uassmedo";
const char* const unidadeccfgts = "uccfgts";

// Read from atual() at every call, so messages follow the current title.
QString titulo() {
    return atual().titulosistema;
}

// The position is the stored value: mostrarlinha selects by number and verificarplano treats 1 as
// discounting, so reordering these texts would reverse the meaning of saved rows.
const QStringList kOpcoesDoPlano = {"Não Descontar", "Descontar"};
} // namespace

// The box has a single field, the act's number, which can only be filled through the search. The
// typed text is never turned into a key: the act written is the one held in sequencia.
Tfatosfun::Tfatosfun(QWidget* parent)
    : ListaComCaixa("fatosfun", "  ATOS DE PESSOAL",
                    {{"NUMERODOATO", "Número do Ato", 160}, {"DATADOATO", "Data do Ato", 100}, {"DESCRICAO", "Tipo do Ato", 360}},
                    {lookupField("numerodoato", "Número do Ato", 15)}, parent) {
    setGlobal(fatosfun);
    // The act's sequence identifies a row here, and gravar uses it to find the saved link again
    // after a refresh.
    lista.setKeyFields("sequencia");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR ATO DE PESSOAL", Qt::Key_Insert);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR ATO DE PESSOAL SELECIONADO", Qt::Key_Delete);
    cadastrar = comandodagrade(grid1, menu, "cadastrar", "CADASTRAR ATOS DE PESSOAL", Qt::Key_F3);
    connect(inserir, &QAction::triggered, this, &Tfatosfun::inserirClick);
    connect(excluir, &QAction::triggered, this, &Tfatosfun::excluirClick);
    connect(cadastrar, &QAction::triggered, this, &Tfatosfun::cadastrarClick);
    auto* numero = kit_.widget<TQzComboEdit>("numerodoato");
    numero->setReadOnly(true); // chosen from the search
    connect(numero, &TQzComboEdit::buttonClicked, this, &Tfatosfun::pesquisarato);
}

void Tfatosfun::primeiraExibicao() {
    funcod = atual().codigoselecionado;
    // The name only decorates the title, so a database error is reported and the list is still
    // loaded.
    try {
        setWindowTitle("  ATOS DE PESSOAL   (" +
                       nomedotrabalhador(dm->zco, atual().empregadoratual, atual().empresaatual, funcod, true) + ")");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadeatos, this);
    }
    lista.setSql(sqlatosdotrabalhador());
    lista.setParam("emp", atual().empregadoratual);
    lista.setParam("cod", atual().empresaatual);
    lista.setParam("fun", funcod);
    // The grid receives the dataset only when the query opened.
    if (abrirconsulta(lista, unidadeatos, this)) grid1->setDataset(&lista);
    grid1->setFocus();
}

void Tfatosfun::inserirClick() {
    entrarnalista();
    // Zero means no act chosen yet. Without this reset, a number left from an earlier insertion
    // could pass the check in gravar.
    sequencia = 0;
    box->setEnabled(true);
    campo("numerodoato")->setFocus();
}

// Sets the key and the visible number together, because gravar writes the first while the user
// sees the second.
void Tfatosfun::escolherato(int s, const QString& numero) {
    sequencia = s;
    definir("numerodoato", numero);
}

// Offers the employer's live acts. The sequence is not a grid column, but the query selects it, so
// it can be read from the chosen row.
void Tfatosfun::pesquisarato() {
    TPesquisaZ pesquisa(dm->zco, this);
    pesquisa.Caption = "  Pesquisa Atos de Pessoal";
    pesquisa.GridFields = {"datadoato", "numerodoato", "descricao"};
    pesquisa.GridDisplay = {"Data do Ato", "Número do Ato", "Ato de Pessoal"};
    pesquisa.GridColLargura = {"70", "150", "500"};
    pesquisa.setSql(sqlpesquisaatos(atual().empregadoratual));
    pesquisa.Mostrar();
    // A search closed without a choice keeps the act chosen before it.
    if (pesquisa.PesqOK)
        escolherato(int(pesquisa.Dados.field("sequencia").asInteger()), pesquisa.Dados.field("numerodoato").asString());
}

void Tfatosfun::gravar() {
    // Right after inserirClick sequencia is 0, so saving stops here until the search supplies a
    // number.
    if (sequencia <= 0) {
        mensagem(titulo(), "Informe o Nº do Ato de Pessoal");
        campo("numerodoato")->setFocus();
        return;
    }
    if (!confirmar(titulo(), "Confirma Atualizar os Dados do Ato de Pessoal?")) return;
    // One copy serves both the write and the later locate, so both refer to the same act.
    const int s = sequencia;
    if (!gravarnobanco(dm->zco, unidadeatos, this, [&] {
            gravaratodotrabalhador(dm->zco, atual().empregadoratual, atual().empresaatual, funcod,
                                   atual().competenciaatual, s);
        })) {
        campo("numerodoato")->setFocus();
        return;
    }
    // The refresh must come first: a newly linked act is not in the loaded rows, and locate would
    // not find it.
    lista.refresh();
    lista.locate("sequencia", {s});
    grid1->setFocus();
    entrarnalista();
}

void Tfatosfun::excluirClick() {
    const QString recusa =
        recusaremoverato(temlinha(), temlinha() ? lista.field("meseano").asDate() : QDate(), atual().competenciaatual);
    if (!recusa.isEmpty()) {
        mensagem(titulo(), recusa);
        return;
    }
    if (!confirmar(titulo(), "Confirma Excluir o Ato de Pessoal Selecionado?")) return;
    // Taken from the selected row, not from the member sequencia, which belongs to the box.
    const int s = int(lista.field("sequencia").asInteger());
    if (gravarnobanco(dm->zco, unidadeatos, this, [&] {
            removeratodotrabalhador(dm->zco, atual().empregadoratual, atual().empresaatual, funcod, s);
        }))
        lista.refresh();
    grid1->setFocus();
}

// Acts registered there can be picked afterwards, since pesquisarato runs its query anew each
// time.
void Tfatosfun::cadastrarClick() {
    abrirmodulo(fcadatos, this);
}

// Holder and dependents share one list and one box. While the box is disabled it mirrors the
// selected row; atualizarClick enables it for editing. There is no insert or delete: gravar only
// changes the plan columns of a row that exists.
Tfassmedo::Tfassmedo(QWidget* parent)
    : ListaComCaixa("fassmedo", "  ASSISTÊNCIA MÉDICA E ODONTOLÓGICA",
                    {{"FUNNOM", "Nome Titular / Dependente", 260},
                     {"PARENTE", "Parentesco", 100},
                     {"AMEDICA", "A. M.", 50},
                     {"FUNVTAM", "Valor Titular AM", 100},
                     {"FUNVAM", "Desc. AM", 90},
                     {"AODONT", "A. O.", 50},
                     {"FUNVTAO", "Valor Titular AO", 100},
                     {"FUNVAO", "Desc. AO", 90}},
                    {textField("funnom", "Nome do Titular / Dependente", 50).locked(),
                     listField("funame", "Assistência Médica", kOpcoesDoPlano), amountField("funvtam", "Valor Titular"),
                     amountField("funvam", "Valor Desconto"), lookupField("nomeoppam", "Operadora", 100),
                     listField("funaod", "Assist. Odontológica", kOpcoesDoPlano), amountField("funvtao", "Valor Titular"),
                     amountField("funvao", "Valor Desconto"), lookupField("nomeoppao", "Operadora", 100)},
                    parent, 4) {
    setGlobal(fassmedo);
    lista.setKeyFields("fdenum");
    for (const char* c : {"funvtam", "funvam", "funvtao", "funvao"})
        lista.setDisplayFormat(c, ",0.00");
    atualizar = comandodagrade(grid1, menu, "atualizar", "ATUALIZAR OS DADOS", Qt::Key_Insert);
    connect(atualizar, &QAction::triggered, this, &Tfassmedo::atualizarClick);
    for (const char* c : {"nomeoppam", "nomeoppao"}) {
        auto* e = kit_.widget<TQzComboEdit>(c);
        // The name cannot be typed, which keeps it in step with the operator code held in
        // operadoram or operadorao.
        e->setReadOnly(true);
        // Captured by value, so each button keeps its own plan after the loop ends.
        const bool medica = QString(c) == "nomeoppam";
        connect(e, &TQzComboEdit::buttonClicked, this, [this, medica] { pesquisaroperadora(medica); });
    }
    connect(&lista, &Dataset::currentRowChanged, this, [this] {
        // An enabled box holds typing in progress, which a change of row must not overwrite.
        if (!box->isEnabled()) mostrarlinha();
    });
}

void Tfassmedo::primeiraExibicao() {
    funcod = atual().codigoselecionado;
    lista.setSql(sqlassistencia());
    lista.setParam("emprega", atual().empregadoratual);
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("codigo", funcod);
    if (abrirconsulta(lista, unidadeassmedo, this)) {
        grid1->setDataset(&lista);
        // The holder's row is the one with cadastro 0 and gives the name for the title; first()
        // then undoes the move.
        if (lista.locate("cadastro", {0}))
            setWindowTitle("  ASSISTÊNCIA MÉDICA E ODONTOLÓGICA   (" + lista.field("funnom").asString() + ")");
        lista.first();
    }
    grid1->setFocus();
    // Fills the box directly instead of depending on a row change signal having arrived.
    mostrarlinha();
}

// Copies the selected row into the box and the operator codes into the members. With no row it
// returns at once and the box keeps what it had.
void Tfassmedo::mostrarlinha() {
    if (!temlinha()) return;
    definir("funnom", lista.field("funnom").asString());
    definir("funame", QString::number(lista.field("funame").asInteger()));
    definir("funaod", QString::number(lista.field("funaod").asInteger()));
    for (const char* c : {"funvtam", "funvam", "funvtao", "funvao"})
        definir(c, lista.field(c).asMoney().format(",0.00"));
    definir("nomeoppam", lista.field("nomeoppam").asString());
    definir("nomeoppao", lista.field("nomeoppao").asString());
    // The box shows only operator names, so the codes are kept here for gravar.
    operadoram = int(lista.field("oppame").asInteger());
    operadorao = int(lista.field("oppaod").asInteger());
}

// Leaving an edit this way drops unsaved typing and any operator just picked, because both are
// reloaded from the row.
void Tfassmedo::entrarnalista() {
    box->setEnabled(false);
    mostrarlinha();
}

void Tfassmedo::atualizarClick() {
    if (!temlinha()) return;
    // Editing starts from the row's values, including its operator codes.
    mostrarlinha();
    box->setEnabled(true);
    campo("funame")->setFocus();
}

// The conditional yields the member itself, so the assignment changes the medical or the dental
// code, and the name goes to the matching field.
void Tfassmedo::escolheroperadora(bool medica, int codigo, const QString& nome) {
    (medica ? operadoram : operadorao) = codigo;
    definir(medica ? "nomeoppam" : "nomeoppao", nome);
}

void Tfassmedo::pesquisaroperadora(bool medica) {
    TPesquisaZ pesquisa(dm->zco, this);
    pesquisa.Caption = "  Pesquisa Operadoras Plano de Saúde";
    pesquisa.GridFields = {"oppnom", "cnpj"};
    pesquisa.GridDisplay = {"Operadora", "Cnpj"};
    pesquisa.GridColLargura = {"400", "120"};
    pesquisa.setSql("select oppcod, oppnom, (select numero from sp_mascaras (1, oppcgc)) as cnpj from opp where empreg=" +
                    QString::number(atual().empregadoratual));
    pesquisa.Mostrar();
    if (pesquisa.PesqOK)
        escolheroperadora(medica, int(pesquisa.Dados.field("oppcod").asInteger()),
                          pesquisa.Dados.field("oppnom").asString());
}

// Combines typed values with values taken from the selected row, checks them in two stages and
// writes both plans in one update.
void Tfassmedo::gravar() {
    if (!temlinha()) return;
    const RecordValues v = kit_.values(campos_);
    // Typed text is checked field by field before it is converted to numbers and amounts below.
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    Assistencia a;
    // This decides the table written: cadastro 1 with fdenum 2 updates the worker's dependent 2 in
    // fde, while cadastro 0 updates the worker in fun.
    a.dependente = lista.field("cadastro").asInteger() == 1;
    a.fdenum = int(lista.field("fdenum").asInteger());
    // The pay item has no field in the box, so it comes from the row and is written back
    // unchanged.
    a.medica = {v.integer("funame"), v.amount("funvtam"), v.amount("funvam"), int(lista.field("proame").asInteger()),
                operadoram};
    a.odontologica = {v.integer("funaod"), v.amount("funvtao"), v.amount("funvao"),
                      int(lista.field("proaod").asInteger()), operadorao};
    if (!mostrarrecusas(verificarassistencia(a))) return;
    if (!confirmar(titulo(), "Confirma Atualizar os Dados Informados?")) return;
    if (!gravarnobanco(dm->zco, unidadeassmedo, this, [&] {
            gravarassistencia(dm->zco, atual().empregadoratual, atual().empresaatual, funcod, a);
        })) {
        campo("funame")->setFocus();
        return;
    }
    // Disabled before the refresh, so that the row change handler may show the reloaded row again.
    box->setEnabled(false);
    lista.refresh();
    grid1->setFocus();
    mostrarlinha();
}

// The box edits the institution's registration and the contract number; the worker's name stands
// in a separate read-only line above the list.
Tfccfgts::Tfccfgts(QWidget* parent)
    : ListaComCaixa("fccfgts", "   CRÉDITO CONSIGNADO COM GARANTIA DE FGTS",
                    {{"INSCONSIG", "Matricula Instituição", 160}, {"NRCONTR", "Nº do Contrato", 360}},
                    {textField("insconsig", "Matricula Instituição", 5, "1"), textField("nrcontr", "Nº do Contrato", 40)},
                    parent) {
    setGlobal(fccfgts);
    lista.setKeyFields("codigo");
    funnom = new QLineEdit(this);
    funnom->setObjectName("funnom");
    funnom->setReadOnly(true);
    funnom->setFocusPolicy(Qt::NoFocus);
    funnom->setAlignment(Qt::AlignCenter);
    funnom->setToolTip("Nome do Trabalhador");
    // The cast is not checked at run time, so the base form's layout has to remain a QVBoxLayout.
    // Index 0 puts the name on top.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, funnom);
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR", Qt::Key_F2);
    connect(inserir, &QAction::triggered, this, &Tfccfgts::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfccfgts::alterarClick);
    // The save is the button's: F4 is not bound here.
    setSave([] {});
}

void Tfccfgts::primeiraExibicao() {
    funcod = atual().codigoselecionado;
    // A failure here costs only the name shown; the loans are loaded regardless.
    try {
        Dataset q(dm->zco);
        q.setSql("select funnom from fun where empreg=:empreg and funcod=:funcod ");
        q.setParam("empreg", atual().empregadoratual);
        q.setParam("funcod", funcod);
        q.open();
        funnom->setText(q.field("funnom").asString());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadeccfgts, this);
    }
    lista.setSql(sqlconsignados());
    lista.setParam("empreg", atual().empregadoratual);
    lista.setParam("funcod", funcod);
    if (abrirconsulta(lista, unidadeccfgts, this)) grid1->setDataset(&lista);
    grid1->setFocus();
}

void Tfccfgts::inserirClick() {
    entrarnalista();
    // Zero sends gravarconsignado to the insertion with a new code, whatever lido holds.
    codigo = 0;
    box->setEnabled(true);
    campo("insconsig")->setFocus();
}

void Tfccfgts::alterarClick() {
    if (!temlinha()) return;
    entrarnalista();
    codigo = int(lista.field("codigo").asInteger());
    // Reads the row with the same field list that gravarconsignado gives to updateRecord, so the
    // comparison at saving covers the same columns.
    lerlinha(camposconsignado());
    definir("insconsig", lista.field("insconsig").asString());
    definir("nrcontr", lista.field("nrcontr").asString());
    box->setEnabled(true);
    campo("insconsig")->setFocus();
}

void Tfccfgts::gravar() {
    Consignado c{codigo, texto("insconsig").trimmed(), texto("nrcontr").trimmed()};
    // The trimmed text goes back to the box, so the user sees what will be stored: " 123 " becomes
    // "123", and spaces alone become empty and are refused below.
    definir("insconsig", c.instituicao);
    definir("nrcontr", c.contrato);
    if (!mostrarrecusas(verificarconsignado(c))) return;
    if (!confirmar(titulo(), "Confirma Atualizar os Dados da Consignação?")) return;
    // Receives the code from inside the write. For a new loan it is the only way to learn the
    // generated number that locate needs.
    int gravado = 0;
    if (!gravarnobanco(dm->zco, unidadeccfgts, this, [&] {
            gravado = gravarconsignado(dm->zco, atual().empregadoratual, funcod, atual().competenciaatual, c, lido);
        })) {
        campo("insconsig")->setFocus();
        return;
    }
    lista.refresh();
    lista.locate("codigo", {gravado});
    grid1->setFocus();
    entrarnalista();
}
