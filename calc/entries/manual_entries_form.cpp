/*
 * Takes the pay entries of one worker, month and calculation kind from the keyboard into dig, and
 * deletes them from the list. Leaving the code field checks the item, shows its name and reads
 * back an entry already stored; saving reads the whole panel again, runs the shared entry rules,
 * writes, and re-reads the list. Worker, month and kind are not in the panel: they come from the
 * current row of dm2->funcionarios, mesdigitacao and atual(), so that row must stand on the right
 * worker while the form is open. Both flags set after a write tell the destructor and the caller
 * that data changed.
 */
#include "calc/entries/manual_entries_form.h"
#include "calc/entries/entry_cost_centre.h"
#include "calc/entries/entry_lists.h"

#include "calc/monthly/calculation_control.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/record_form.h"
#include "calc/entries/entry_month_dialog.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfdigimen* fdigimen = nullptr;
bool digitacaoalterada = false;

namespace {
// Goes with each error shown and each write made here, as the place it came from.
const char* const unidade = "udigimen";
}

QString legendadadigitacao(int tipo) {
    switch (tipo) {
    case 1: return "   DIGITAÇÃO (CÁLCULO MENSAL)";
    case 2: return "   DIGITAÇÃO (ADIANTAMENTO QUINZENAL)";
    case 3: return "   DIGITAÇÃO (FÉRIAS)";
    case 4: return "   DIGITAÇÃO (RESCISÃO (NORMAL))";
    case 5: return "   DIGITAÇÃO (1ª PARCELA 13º SALÁRIO)";
    case 6: return "   DIGITAÇÃO (2ª PARCELA 13º SALÁRIO)";
    case 7: return "   DIGITAÇÃO (RESCISÃO (COMPLEMENTAR))";
    default: return QString();
    }
}

// The caption is built before the body runs, so dm2->funcionarios must already stand on the worker
// when the form is created.
Tfdigimen::Tfdigimen(QWidget* parent)
    : ModalForm("fdigimen",
                legendadadigitacao(atual().tipodecalculo) + " * " + dm2->funcionarios.field("funnom").asString(), parent) {
    setGlobal(fdigimen);
    itens = new DataGrid(this);
    itens->setObjectName("itens");
    itens->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Descrição", 250}});
    itens->setDataset(&dm->proventos);
    lancamentos = gradedoslancamentos(this);
    // The entry panel: the kit builds it from the one table of the entry fields.
    auto* quadro = new QWidget(this);
    auto* painel = new QGridLayout(quadro);
    painel->setContentsMargins(0, 0, 0, 0);
    campos_.build(painel, camposdolancamento(false), 2);
    procod = campos_.widget<CampoInteiro>("procod");
    nomedoprovento = campos_.widget<TCampos>("nomedoprovento");
    vpcccod = campos_.widget<CampoInteiro>("vpcccod");
    nomedocentro = campos_.widget<QLineEdit>("nomedocentro");
    diginc = campos_.widget<CampoInteiro>("diginc");
    digref = campos_.widget<TCampos>("digref");
    digpct = campos_.widget<CampoValor>("digpct");
    digqtd = campos_.widget<CampoValor>("digqtd");
    dighrs = campos_.widget<CampoValor>("dighrs");
    digval = campos_.widget<CampoValor>("digval");
    // The cost centre comes preset from the worker: Tab passes over it.
    vpcccod->setFocusPolicy(Qt::ClickFocus);
    mes = new QLabel(this);
    mes->setObjectName("mes");
    gravar = new QPushButton("[F4] - Gravar", this);
    // Counted after the panel is built, so the month and the button land below the last row of
    // entry fields however many the table has.
    const int linha = painel->rowCount();
    colocarcomlegenda(painel, linha, 0, "Mês e Ano", mes);
    painel->addWidget(gravar, linha + 1, 1);
    // Zero stands for no item chosen: codigoSaiu, centroSaiu and descricaoSaiu all test for it.
    procod->setValor(0);
    limparvalores();

    auto* topo = new QHBoxLayout;
    topo->addWidget(itens, 1);
    topo->addWidget(quadro, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(lancamentos);

    QMenu* menuitens = menudagrade(itens);
    connect(comandodagrade(itens, menuitens, "trocarmes", "TROCAR COMPETÊNCIA PARA LANÇAMENTOS", Qt::Key_F2),
            &QAction::triggered, this, &Tfdigimen::trocarmesClick);
    connect(comandodagrade(itens, menuitens, "localizar", "LOCALIZAR VERBA", Qt::ALT | Qt::Key_L), &QAction::triggered,
            this, [this] {
                if (!dm->proventos.isOpen()) return;
                TDataSetLocate localizador(&dm->proventos, "pronom", "procod", this);
                localizador.Execute();
            });
    connect(nomedoprovento, &QLineEdit::editingFinished, this, &Tfdigimen::descricaoSaiu);
    QMenu* menu = menudagrade(lancamentos);
    QAction* excluir = comandodagrade(lancamentos, menu, "excluir", "EXCLUIR A VERBA SELECIONADA", Qt::Key_Delete);
    connect(excluir, &QAction::triggered, this, &Tfdigimen::excluirClick);
    connect(lancamentos, &QAbstractItemView::doubleClicked, this, &Tfdigimen::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfdigimen::gravarClick);
    connect(procod, &QLineEdit::editingFinished, this, [this] { codigoSaiu(); });
    connect(vpcccod, &QLineEdit::editingFinished, this, [this] { centroSaiu(); });
    // The form's own save command and the button share one path, so the same checks apply to both.
    setSave([this] { gravarClick(); });
    setHome(lancamentos);
    closeOnDone(dm2->dmensal);

    // The entry month: the competence, or the leaving month of a complementary termination.
    mesdigitacao = atual().competenciaatual;
    // With kind 7 and a leaving date of 18/03/2024, the entries go to 01/03/2024 and the label
    // shows 03/2024. Without a valid leaving date the competence stays.
    if (atual().tipodecalculo == 7) {
        const QDate resafa = dm2->funcionarios.field("resafa").asDate();
        if (resafa.isValid()) mesdigitacao = primeirodiadomes(resafa);
    }
    mes->setText(mesdigitacao.toString("MM/yyyy"));
    // Both calls depend on mesdigitacao, so they come after it is settled. A database error is
    // shown and the form still opens.
    try {
        abrirlancamentos();
        presetcentro();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    lancamentos->setDataset(&dm2->dmensal);
}

Tfdigimen::~Tfdigimen() {
    // The caller's lists are read again only if something was written. An error is swallowed here
    // because an exception must not leave a destructor.
    if (houveatualizacao) {
        try {
            if (dm2->funcionarios.isOpen()) dm2->funcionarios.refresh();
            if (dm2->cmensal.isOpen()) dm2->cmensal.refresh();
        } catch (const DatabaseError&) {
            dm->zco.endRead();
        }
    }
}

// Read from the current row at each call; the code is not cached in the form.
int Tfdigimen::funcionario() const {
    return int(dm2->funcionarios.field("funcod").asInteger());
}

// Must run again after each change of mesdigitacao, or the list would show one month while saving
// and deleting work on another.
void Tfdigimen::abrirlancamentos() {
    abrirlancamentosdofuncionario(funcionario(), mesdigitacao);
}

// The month matters: the worker's monthly row of that month may hold a centre other than his own.
void Tfdigimen::presetcentro() {
    mostrarcentrodofuncionario(vpcccod, nomedocentro, mesdigitacao);
}

// Leaves code, description and cost centre alone, so it can run while an item is being loaded as
// well as after a save.
void Tfdigimen::limparvalores() {
    diginc->setValor(0);
    digref->clear();
    for (CampoValor* c : {digpct, digqtd, dighrs, digval})
        c->setValor(Money());
}

// Clears first, so an item without an entry shows zeros and not the amounts of the item before it.
// With a centre typed only that centre's entry is read; with centre 0 the filter is dropped and an
// entry of any centre will do. A DatabaseError is left to the caller.
void Tfdigimen::carregarlancamento() {
    limparvalores();
    Dataset q(dm->zco);
    q.setSql("select * from dig where digemp=:emp and digcod=:cod and digmac=:mac "
             "and digesp=:esp and digpro=:pro " +
             QString(vpcccod->valor() > 0 ? "and digpcc=:pcc" : ""));
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario());
    q.setParam("mac", mesdigitacao);
    q.setParam("esp", atual().tipodecalculo);
    q.setParam("pro", procod->valor());
    // Bound under the same condition that puts :pcc in the statement above; the two must change
    // together.
    if (vpcccod->valor() > 0) q.setParam("pcc", vpcccod->valor());
    q.open();
    if (q.isEmpty()) return;
    diginc->setValor(int(q.field("diginc").asInteger()));
    digref->setText(q.field("digref").asString());
    digpct->setValor(q.field("digpct").asMoney());
    digqtd->setValor(q.field("digqtd").asMoney());
    dighrs->setValor(q.field("dighrs").asMoney());
    digval->setValor(q.field("digval").asMoney());
}

// Goes from checks that need no database to the item lookup, and loads the stored entry last, once
// the code is known to be good. True means the code was accepted; each refusal puts the focus
// where the user can correct it.
bool Tfdigimen::codigoSaiu() {
    const int codigo = procod->valor();
    const int condicao = int(dm2->funcionarios.field("funcon").asInteger());
    const QString& titulo = atual().titulosistema;
    // An empty code is no error: the focus goes to the item list, without a message, to pick one.
    if (codigo <= 0) {
        itens->setFocus();
        return false;
    }
    if (codigointerno(codigo, condicao)) {
        nomedoprovento->clear();
        mensagem(titulo, "Código Interno do Sistema");
        procod->setFocus();
        return false;
    }
    if (!codigodisponivel(tipotrabalhadorselecionado, codigo)) {
        mensagem(titulo, "Informe Apenas Verba Disponível Para Seleção");
        itens->setFocus();
        return false;
    }
    try {
        Dataset q(dm->zco);
        // Items belong to the employer (empregadoratual), while entries and the cdp descriptions
        // are keyed by the company (empresaatual); the two codes are not interchangeable.
        q.setSql("select * from pro where empreg=:emp and procod=:cod");
        q.setParam("emp", atual().empregadoratual);
        q.setParam("cod", codigo);
        q.open();
        if (q.isEmpty()) {
            mensagem(titulo, "Código Informado Inexistente");
            procod->setFocus();
            return false;
        }
        // Kept as the reference descricaoSaiu compares against and restores when the user declines
        // a typed description.
        pronom_ = q.field("pronom").asString();
        nomedoprovento->setText(pronom_);
        if (dm->proventos.isOpen()) dm->proventos.locate("procod", {codigo});
        // For kind 7, codes 33 to 36 may have a description of the worker's own in cdp, which
        // replaces the one shown. pronom_ still holds the item's general name.
        if (tipotrabalhadorselecionado == 7 && codigo >= 33 && codigo <= 36) {
            Dataset c(dm->zco);
            c.setSql("select cdpdsc from cdp where cdpemp=:emp and cdpcod=:cod and cdppro=:pro");
            c.setParam("emp", atual().empresaatual);
            c.setParam("cod", funcionario());
            c.setParam("pro", codigo);
            c.open();
            if (!c.isEmpty()) nomedoprovento->setText(c.field("cdpdsc").asString());
        }
        carregarlancamento();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return false;
    }
    return true;
}

// The leaving rules are shared; this form supplies only the reactions: load the entry of the typed
// item in the new centre, go back to the worker's preset centre, or go back to it and keep the
// focus there.
bool Tfdigimen::centroSaiu() {
    return sairdocentrodolancamento(
        *this, vpcccod, nomedocentro, unidade,
        [this] {
            if (procod->valor() > 0) carregarlancamento();
        },
        [this] { presetcentro(); },
        [this] {
            presetcentro();
            vpcccod->setFocus();
        });
}

// Refusals name the field to focus as text; the item list is handled here and other names go to
// the base form.
void Tfdigimen::focar(const QString& name) {
    if (name == "itens") {
        itens->setFocus();
        return;
    }
    ModalForm::focar(name);
}

// Runs in a fixed order: field checks, entry rules, showing the adjusted amounts, then the write.
// The rules may alter l, so what is written is l and not the values first read from the panel.
void Tfdigimen::gravarClick() {
    const RecordValues valores = campos_.values(campos_.fields());
    if (!mostrarrecusas(checkTyped(campos_.fields(), valores))) return;
    Lancamento l = lancamentodigitado(valores, false);
    // prosal is not typed; it comes from the listed item, and stays 0 when the list does not have
    // the code.
    if (dm->proventos.isOpen() && !dm->proventos.isEmpty() && dm->proventos.locate("procod", {l.codigo}))
        l.prosal = int(dm->proventos.field("prosal").asInteger());
    ContextoDoLancamento c;
    c.tipo = atual().tipodecalculo;
    c.tipotrabalhador = tipotrabalhadorselecionado;
    c.condicao = int(dm2->funcionarios.field("funcon").asInteger());
    std::optional<Refusal> recusa;
    try {
        recusa = verificarlancamento(l, c);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // What the checks cleared is shown as it will be written.
    digpct->setValor(l.percentual);
    digqtd->setValor(l.dias);
    dighrs->setValor(l.horas);
    digval->setValor(l.valor);
    if (recusa) {
        if (!recusa->message.isEmpty()) mensagem(atual().titulosistema, recusa->message);
        focar(recusa->field);
        return;
    }
    const int cod = funcionario();
    // The panel is emptied only when the write succeeded, so after a failure the typed values
    // remain for another try. The cost centre is kept for the next entry. pronom_ is kept too,
    // without effect while the code is 0.
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { gravarlancamento(l, atual().empresaatual, cod, mesdigitacao, c.tipo); })) {
        limparvalores();
        procod->setValor(0);
        nomedoprovento->clear();
        lerlancamentosdenovo(unidade, this);
        houveatualizacao = true;
        digitacaoalterada = true;
    }
    sinalsonoro(3);
    procod->setFocus();
}

// Works on the selected row of the list, not on what the panel holds; a row without an item code
// is ignored.
void Tfdigimen::excluirClick() {
    Dataset& d = dm2->dmensal;
    if (!d.isOpen() || d.isEmpty() || d.field("digpro").asInteger() <= 0) return;
    const int tipo = atual().tipodecalculo;
    const int meses = int(d.field("diginc").asInteger());
    // The stronger question goes with the cases where the deletion below also reaches the entries
    // of kind 4.
    const QString pergunta = tipo == 1 && meses >= 2 ? "Eventual Rescisão Calculada Será Excluida, Prosseguir?"
                                                     : "Confirma Excluir o Lançamento Selecionado";
    if (!confirmar(atual().titulosistema, pergunta)) return;
    const int codigo = int(d.field("digpro").asInteger());
    const int centro = int(d.field("digpcc").asInteger());
    const int cod = funcionario();
    // Both deletions run inside one write, so the entry and its related ones are handled together.
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            excluirlancamento(atual().empresaatual, cod, mesdigitacao, tipo, codigo, centro);
            // Picks a second kind to clean. Kind 1 with 3 months gives 4, kind 1 with 1 month
            // gives none, and kind 3 gives 1 whatever the months.
            int outra = 0;
            if (tipo == 1 && meses >= 2) outra = 4;
            if (tipo == 3) outra = 1;
            if (outra) {
                Dataset q(dm->zco);
                // Wider than the first deletion: it takes the item from this month onward and in
                // every cost centre, since there is no digpcc filter.
                q.setSql("delete from dig where digemp=:emp and digcod=:cod and digmac>=:mac "
                         "and digesp=:esp and digpro=:pro");
                q.setParam("emp", atual().empresaatual);
                q.setParam("cod", cod);
                q.setParam("mac", mesdigitacao);
                q.setParam("esp", outra);
                q.setParam("pro", codigo);
                q.exec();
            }
        })) {
        // Caught apart from the write: the deletion has already gone through, so the flags below
        // are set even if the list cannot be read again.
        try {
            d.refresh();
        } catch (const DatabaseError& e) {
            dm->zco.endRead();
            mostrarerro(e.message(), unidade, this);
        }
        houveatualizacao = true;
        digitacaoalterada = true;
    }
}

// Nothing to compare until a code has been accepted and its name read.
void Tfdigimen::descricaoSaiu() {
    if (procod->valor() <= 0 || pronom_.isEmpty()) return;
    if (!manterdescricao(nomedoprovento->text(), pronom_)) nomedoprovento->setText(pronom_);
}

// The dialog helper receives the month and its label to update; when it returns false the list is
// left as it is.
void Tfdigimen::trocarmesClick() {
    if (!trocarmesdigitacao(this, mesdigitacao, mes, itens)) return;
    try {
        abrirlancamentos();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}
