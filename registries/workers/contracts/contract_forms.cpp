/*
 * Provides two list-with-entry-box windows for the worker selected in the current values: the
 * hourly contracts of teachers, and the social security benefits of the worker's own pension
 * scheme. Each opens its query on first showing, fills the box from the commands of the grid, and
 * saves through a function that returns the key written, which is then used to find the row again.
 * Codes without a visible field, such as the contract number or the benefit type, are kept in
 * members set before the box is enabled. Entering the list mode resets them, so they have to be
 * assigned after that call and not before.
 */
#include "registries/workers/contracts/contract_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/workers/worker_subregisters.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

Tfcadcdp* fcadcdp = nullptr;
Tfcadbprp* fcadbprp = nullptr;

namespace {
const char* const unidadecdp = "ucadcdp";
const char* const unidadebprp = "ucadbprp";

QString titulo() {
    return atual().titulosistema;
}

// A null date becomes blank text, so the box shows an empty date field.
QString textodadata(const Field& f) {
    return f.isNull() ? QString() : f.asDate().toString("dd/MM/yyyy");
}
} // namespace

// The grid and the box name the same columns; the pay item CDPPRO appears only in the grid, as it
// is not typed here.
Tfcadcdp::Tfcadcdp(QWidget* parent)
    : ListaComCaixa("fcadcdp", "   CONTRATO PROFESSÔRES",
                    {{"CDPDSC", "Descrição do Contrato", 260},
                     {"CDPPRO", "Evento", 60},
                     {"CDPHSE", "Hs Seman.", 80},
                     {"CDPSAL", "Por Hora", 80},
                     {"CDPAUL", "Coefic.", 70}},
                    {textField("cdpdsc", "Descrição do Contrato", 30), amountField("cdphse", "Horas \r\nSemanais"),
                     amountField("cdpsal", "Valor \r\nPor Hora"), amountField("cdpaul", "Coefici.\r\nMensal ")},
                    parent) {
    setGlobal(fcadcdp);
    // Rows are identified by the contract number, which has no column in the grid.
    lista.setKeyFields("cdpctr");
    for (const char* c : {"cdphse", "cdpsal", "cdpaul"})
        lista.setDisplayFormat(c, ",0.00");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR NOVO CONTRATO", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR CONTRATO SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR CONTRATO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadcdp::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadcdp::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadcdp::excluirClick);
}

// A failure to read the worker's name costs only the title; the list is still opened.
void Tfcadcdp::primeiraExibicao() {
    funcod = atual().codigoselecionado;
    try {
        setWindowTitle("   CONTRATO DE TRABALHO PROFESSOES   (" +
                       nomedotrabalhador(dm->zco, atual().empregadoratual, atual().empresaatual, funcod) + ")");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadecdp, this);
    }
    lista.setSql(sqlcontratos());
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("cod", funcod);
    if (abrirconsulta(lista, unidadecdp, this)) grid1->setDataset(&lista);
    grid1->setFocus();
}

// Counts the contracts in the database instead of the rows on screen, before the box is opened, so
// the user does not type a contract that the limit would refuse.
void Tfcadcdp::inserirClick() {
    int n = 0;
    try {
        n = quantidadedecontratos(dm->zco, atual().empresaatual, funcod);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadecdp, this);
        return;
    }
    if (n >= kLimiteDeContratos) {
        mensagem(titulo(), "A Quantidade Limite de Contratos (4 no Total) Foi Atingida");
        return;
    }
    entrarnalista();
    // Zero stands for a contract without a number yet; alterarClick() puts the selected row's
    // number here instead.
    numero = 0;
    // Suggested coefficient of 4.50, written with the decimal comma the amount fields use; the
    // user may overwrite it.
    definir("cdpaul", "4,50");
    box->setEnabled(true);
    campo("cdpdsc")->setFocus();
}

// Brings the selected contract into the box and keeps its number, which gravar() passes on so that
// this contract is the one written.
void Tfcadcdp::alterarClick() {
    if (!temlinha()) {
        mensagem(titulo(), "É Necessário Cadastrar Contratos");
        return;
    }
    numero = int(lista.field("cdpctr").asInteger());
    lerlinha(camposdocontrato());
    definir("cdpdsc", lista.field("cdpdsc").asString());
    // Amounts go in with the same format as the grid columns, thousands separator and two
    // decimals.
    for (const char* c : {"cdphse", "cdpsal", "cdpaul"})
        definir(c, lista.field(c).asMoney().format(",0.00"));
    box->setEnabled(true);
    campo("cdpdsc")->setFocus();
}

// The question warns that the contracts after the selected one go as well. Only the selected
// number is passed; the rest is left to excluircontrato().
void Tfcadcdp::excluirClick() {
    if (!temlinha()) {
        mensagem(titulo(), "É Necessário Cadastrar Contratos");
        return;
    }
    if (!confirmar(titulo(), "Confirma Excluir o Contrato Selecionado?\r\rTodos os Contratos Subsequentes Serão Excluídos"))
        return;
    const int n = int(lista.field("cdpctr").asInteger());
    if (gravarnobanco(dm->zco, unidadecdp, this, [&] { excluircontrato(dm->zco, atual().empresaatual, funcod, n); }))
        lista.refresh();
    grid1->setFocus();
}

// The box is checked in stages and nothing is written until all of them pass.
void Tfcadcdp::gravar() {
    const RecordValues v = kit_.values(campos_);
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    Contrato c;
    c.numero = numero;
    c.descricao = v.text("cdpdsc");
    c.horas = v.amount("cdphse");
    c.valor = v.amount("cdpsal");
    c.coeficiente = v.amount("cdpaul");
    // Computed once but shown in two steps. A refusal of the description comes first, then the
    // question about empty weekly hours, and only then the other refusals, so the user is not
    // asked about hours while the description is still wrong.
    const Refusals recusas = verificarcontrato(c);
    if (!recusas.isEmpty() && recusas.first().field == "cdpdsc") {
        mostrarrecusas(recusas);
        return;
    }
    // Answering "no" returns to the hours field with the rest of the box as typed.
    if (perguntarhoras(c) && !confirmar(titulo(), "Confirma Horas Semanais Sem Preenchimento?")) {
        focarcampo(campo("cdphse"));
        return;
    }
    if (!mostrarrecusas(recusas)) return;
    // Filled inside the lambda with the number actually saved. A new contract has numero 0 until
    // then, so locate() below must use this value.
    int gravado = 0;
    if (!gravarnobanco(dm->zco, unidadecdp, this,
                       [&] { gravado = gravarcontrato(dm->zco, atual().empresaatual, funcod, c, lido); }))
        return;
    lista.refresh();
    lista.locate("cdpctr", {gravado});
    grid1->setFocus();
    entrarnalista();
}

// The plan field is locked because it shows the plan stored for the worker, and the benefit and
// the reason are look-ups whose codes are kept in tipo and motivo.
Tfcadbprp::Tfcadbprp(QWidget* parent)
    : ListaComCaixa("fcadbprp", "   BENEFÍCIOS PREVIDENCIÁRIOS  -  REGIME PRÓPRIO DE PREVIDENCIA SOCIAL",
                    {{"OPCAOCADASTRO", "Opção", 90},
                     {"DATABENEF", "Data", 90},
                     {"BENEFICIO", "Beneficio", 380},
                     {"VRBENEF", "Valor", 100}},
                    {listField("opcao", "Opção", {"Inicio do Benefício", "Alteração do Benefício", "Final do Benefício"}),
                     dateField("databenef", "Data  Benefício"),
                     lookupField("beneficio", "Tipo de Benefício Previdenciário", 200),
                     listField("tpplanrp", "Tipo de Plano de Segregação da Massa",
                               {"  ", "Plano Previdenciário ou Único", "Plano Financeiro"})
                         .locked(),
                     amountField("vrbenef", "Valor do Benefício"),
                     textField("nrbenefic", "Nº do Benefício", 20),
                     textField("idquota", "Identificação da quota do Benefício  (Por Morte)", 30),
                     textField("cpfinst", "Cpf Instituidor \r\nPensão Por Morte", 11, "1").registrationOf("CPF"),
                     lookupField("motivo", "Motivo da Cessação do Benefício ", 200)},
                    parent, 3) {
    setGlobal(fcadbprp);
    lista.setKeyFields("sequencia");
    lista.setDisplayFormat("vrbenef", ",0.00");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR BENEFÍCIO", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR O BENEFÍCIO SELECIONADO", Qt::Key_F2);
    finalizar = comandodagrade(grid1, menu, "finalizar", "FINALIZAR O BENEFÍCIO SELECIONADO", Qt::Key_F3);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR O BENEFÍCIO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadbprp::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadbprp::alterarClick);
    connect(finalizar, &QAction::triggered, this, &Tfcadbprp::finalizarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadbprp::excluirClick);
    // These two are chosen in a search and not typed, so that the text always goes with a code.
    for (const char* c : {"beneficio", "motivo"})
        if (auto* e = kit_.widget<TQzComboEdit>(c)) e->setReadOnly(true);
    connect(kit_.widget<TQzComboEdit>("beneficio"), &TQzComboEdit::buttonClicked, this, &Tfcadbprp::pesquisartipo);
    connect(kit_.widget<TQzComboEdit>("motivo"), &TQzComboEdit::buttonClicked, this, &Tfcadbprp::pesquisarmotivo);
    // The reason of the end is typed only for an end.
    connect(kit_.widget<QComboBox>("opcao"), &QComboBox::currentIndexChanged, this, [this](int i) {
        auto* m = kit_.widget<TQzComboEdit>("motivo");
        m->setEnabled(i == kFinalDoBeneficio);
    });
    // The signal above fires on a change of option only, so the starting state has to be set by
    // hand.
    kit_.widget<TQzComboEdit>("motivo")->setEnabled(false);
}

// One query serves both the window title and the worker's plan. The plan is kept in plano_, since
// entrarnalista() has to show it again each time the box is reset.
void Tfcadbprp::primeiraExibicao() {
    funcod = atual().codigoselecionado;
    try {
        Dataset q(dm->zco);
        q.setSql("select funnom, tpplanrp from fun where empreg=:emp and funemp=:cod and funcod=:fun ");
        q.setParam("emp", atual().empregadoratual);
        q.setParam("cod", atual().empresaatual);
        q.setParam("fun", funcod);
        q.open();
        setWindowTitle("  BENEFÍCIOS PREVIDENCIÁRIOS - REGIME PRÓPRIO DE PREVIDENCIA SOCIAL  (" +
                       q.field("funnom").asString() + ")");
        plano_ = int(q.field("tpplanrp").asInteger());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadebprp, this);
    }
    lista.setSql(sqlbeneficios());
    lista.setParam("emp", atual().empregadoratual);
    lista.setParam("cod", atual().empresaatual);
    lista.setParam("fun", funcod);
    if (abrirconsulta(lista, unidadebprp, this)) grid1->setDataset(&lista);
    grid1->setFocus();
}

// Extends the base reset with what it cannot know: the three hidden codes go back to zero, the
// lock left by an end is lifted, and the worker's plan is shown again. The base call comes first
// so that the plan is not wiped by it.
void Tfcadbprp::entrarnalista() {
    ListaComCaixa::entrarnalista();
    sequencia = 0;
    tipo = 0;
    motivo = 0;
    travar(false);
    definir("tpplanrp", QString::number(plano_));
}

// With final set, the data copied from the benefit cannot be changed, and only the date and the
// reason stay open. NoFocus also makes Tab skip the locked fields.
void Tfcadbprp::travar(bool final) {
    for (const char* c : {"nrbenefic", "vrbenef", "idquota", "cpfinst"}) {
        auto* e = kit_.widget<QLineEdit>(c);
        e->setReadOnly(final);
        e->setFocusPolicy(final ? Qt::NoFocus : Qt::StrongFocus);
    }
    kit_.widget<QComboBox>("opcao")->setEnabled(!final);
    // The text of the benefit is already read-only, so locking it means disabling its search
    // button.
    kit_.widget<TQzComboEdit>("beneficio")->button()->setEnabled(!final);
    kit_.widget<TQzComboEdit>("beneficio")->setFocusPolicy(final ? Qt::NoFocus : Qt::StrongFocus);
}

// Starts from a full reset, so sequencia is 0 and the entry does not carry the key of the selected
// row.
void Tfcadbprp::inserirClick() {
    entrarnalista();
    box->setEnabled(true);
    campo("databenef")->setFocus();
}

// An alteration is entered as a new record and the selected row is not loaded into the box. The
// selected row's option only decides whether this is allowed; with an empty list it acts as a
// plain insertion.
void Tfcadbprp::alterarClick() {
    if (temlinha()) {
        const QString recusa = recusaalterarbeneficio(int(lista.field("opcao").asInteger()));
        if (!recusa.isEmpty()) {
            mensagem(titulo(), recusa);
            return;
        }
    }
    inserirClick();
}

// Prepares the end of the selected benefit. The refusal depends on the row's option and month and
// on the current competence, and is tested before the box is touched.
void Tfcadbprp::finalizarClick() {
    if (!temlinha()) return;
    const int opcao = int(lista.field("opcao").asInteger());
    const QString recusa = recusafinalizarbeneficio(opcao, lista.field("meseano").asDate(), atual().competenciaatual);
    if (!recusa.isEmpty()) {
        mensagem(titulo(), recusa);
        return;
    }
    // Zero means that a new end record will be added; above zero, the selected row is itself an
    // end and is written again under its own sequence.
    const int s = sequenciadofinal(opcao, int(lista.field("sequencia").asInteger()));
    const int t = int(lista.field("tpbenef").asInteger());
    const int m = int(lista.field("mtvfim").asInteger());
    // All values are copied out of the row before entrarnalista(), which zeroes sequencia, tipo
    // and motivo; they are put back afterwards. The reason is carried over only from a row that is
    // already an end, since in other rows there is none to keep.
    const QString campos[][2] = {{"databenef", textodadata(lista.field("databenef"))},
                                 {"beneficio", lista.field("beneficio").asString()},
                                 {"vrbenef", lista.field("vrbenef").asMoney().format(",0.00")},
                                 {"nrbenefic", lista.field("nrbenefic").asString()},
                                 {"idquota", lista.field("idquota").asString()},
                                 {"cpfinst", lista.field("cpfinst").asString()},
                                 {"motivo", opcao == kFinalDoBeneficio ? lista.field("motivo").asString() : QString()}};
    entrarnalista();
    if (s > 0) lerlinha(camposbeneficio()); // the end itself, rewritten
    for (const auto& c : campos)
        definir(c[0], c[1]);
    // Must follow entrarnalista(), otherwise the reset would erase the three codes and the save
    // would lose the type and the sequence.
    sequencia = s;
    tipo = t;
    motivo = opcao == kFinalDoBeneficio ? m : 0;
    // Selecting the end also enables the reason field through the option's signal. travar() then
    // disables the option, so the entry cannot be turned into another kind.
    definir("opcao", QString::number(kFinalDoBeneficio));
    travar(true);
    box->setEnabled(true);
    campo("databenef")->setFocus();
}

// The sequence is read from the row after the confirmation and identifies the single benefit to
// remove.
void Tfcadbprp::excluirClick() {
    if (!temlinha()) {
        mensagem(titulo(), "É Necessário Inserir Benefícios");
        return;
    }
    if (!confirmar(titulo(), "Confirma Excluir o Benefício Selecionado?")) return;
    const int s = int(lista.field("sequencia").asInteger());
    if (gravarnobanco(dm->zco, unidadebprp, this, [&] {
            excluirbeneficio(dm->zco, atual().empregadoratual, atual().empresaatual, funcod, s);
        }))
        lista.refresh();
    grid1->setFocus();
}

// Code and description change together: the code goes into the saved record, and the text is what
// the user sees.
void Tfcadbprp::escolhertipo(int codigo, const QString& descricao) {
    tipo = codigo;
    definir("beneficio", descricao);
}

void Tfcadbprp::escolhermotivo(int codigo, const QString& descricao) {
    motivo = codigo;
    definir("motivo", descricao);
}

// Uses a search window of its own on table tbrp. Only the description is shown, while the code
// comes along in the query for escolhertipo(). Cancelling keeps the former choice.
void Tfcadbprp::pesquisartipo() {
    TPesquisaZ pesquisa(dm->zco, this);
    pesquisa.Caption = "  Pesquisa Beneficios Previdenciarios";
    pesquisa.Focus = "descricao";
    pesquisa.GridFields = {"descricao"};
    pesquisa.GridDisplay = {"Benefícios"};
    pesquisa.GridColLargura = {"850"};
    pesquisa.setSql("select codigo, descricao from tbrp");
    pesquisa.Mostrar();
    if (pesquisa.PesqOK)
        escolhertipo(int(pesquisa.Dados.field("codigo").asInteger()), pesquisa.Dados.field("descricao").asString());
}

// Works as pesquisartipo() does, on the reasons in table mcbp.
void Tfcadbprp::pesquisarmotivo() {
    TPesquisaZ pesquisa(dm->zco, this);
    pesquisa.Caption = "  Pesquisa Motivos de Fim de Beneficios Previdenciarios";
    pesquisa.Focus = "descricao";
    pesquisa.GridFields = {"descricao"};
    pesquisa.GridDisplay = {"Motivos"};
    pesquisa.GridColLargura = {"400"};
    pesquisa.setSql("select codigo, descricao from mcbp");
    pesquisa.Mostrar();
    if (pesquisa.PesqOK)
        escolhermotivo(int(pesquisa.Dados.field("codigo").asInteger()), pesquisa.Dados.field("descricao").asString());
}

// Gathers the record from the typed fields and from the members that hold codes, checks it, asks
// for confirmation and writes it.
void Tfcadbprp::gravar() {
    const RecordValues v = kit_.values(campos_);
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    Beneficio b;
    b.sequencia = sequencia;
    b.opcao = v.integer("opcao");
    // Taken from the worker's stored plan and not from the field, which is there for display.
    b.plano = plano_;
    b.tipo = tipo;
    // The type and the date are passed both ways, as code or parsed value and as the text on
    // screen, so verificarbeneficio() has both to work with.
    b.tipodigitado = v.text("beneficio");
    b.numero = v.text("nrbenefic");
    b.data = v.date("databenef");
    b.datadigitada = texto("databenef");
    b.valor = v.amount("vrbenef");
    b.quota = v.text("idquota");
    b.cpf = v.text("cpfinst");
    b.motivo = motivo;
    if (!mostrarrecusas(verificarbeneficio(b))) return;
    if (!confirmar(titulo(), "Confirma Atualizar os Dados Informados?")) return;
    int gravado = 0;
    if (!gravarnobanco(dm->zco, unidadebprp, this, [&] {
            gravado = gravarbeneficio(dm->zco, atual().empregadoratual, atual().empresaatual, funcod,
                                      atual().competenciaatual, b, lido);
        })) {
        // After a failed write the method leaves before the reset, so the typed data stays in the
        // box for another try.
        campo("databenef")->setFocus();
        return;
    }
    // Refresh, then locate: the sequence of a new benefit is known only from the save, and the row
    // has to be in the list to be found. The reset comes last, clearing the codes for the next
    // entry.
    lista.refresh();
    lista.locate("sequencia", {gravado});
    grid1->setFocus();
    entrarnalista();
}
