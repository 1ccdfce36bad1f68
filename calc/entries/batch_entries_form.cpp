/*
 * Two modal windows for entering a pay item for one worker after another or for all at once.
 * Tfselpro lists the employer's active items, refuses those the current calculation does not take,
 * and opens Tfdigilot, which takes the chosen item from the current row of dm->proventos.
 * Tfdigilot follows dm2->funcionarios: a change of row loads that worker's entries for the month
 * in mesdigitacaolote. Saving and deleting go through gravarnobanco, and the operations on all
 * workers cut the row signal while they run.
 */
#include "calc/entries/batch_entries_form.h"
#include "calc/entries/entry_cost_centre.h"
#include "calc/entries/entry_lists.h"

#include "calc/entries/entry_month_dialog.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/payitems/reserved_pay_items.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfselpro* fselpro = nullptr;
Tfdigilot* fdigilot = nullptr;

namespace {
const char* const unidadelote = "udigilot";

// A kind outside 1 to 7 gives an empty legend, so the window title then starts with the dash
// before the worker's name.
QString legendadolote(int tipo) {
    switch (tipo) {
    case 1: return "   DIGITAÇÃO EM LOTE (CÁLCULO MENSAL)";
    case 2: return "   DIGITAÇÃO EM LOTE (ADIANTAMENTO QUINZENAL)";
    case 3: return "   DIGITAÇÃO EM LOTE (FÉRIAS)";
    case 4: return "   DIGITAÇÃO EM LOTE (RESCISÃO (NORMAL))";
    case 5: return "   DIGITAÇÃO EM LOTE (1ª PARCELA 13º SALÁRIO)";
    case 6: return "   DIGITAÇÃO EM LOTE (2ª PARCELA 13º SALÁRIO)";
    case 7: return "   DIGITAÇÃO EM LOTE (RESCISÃO (COMPLEMENTAR))";
    default: return QString();
    }
}
} // namespace

Tfselpro::Tfselpro(QWidget* parent) : ModalForm("fselpro", "  PROVENTOS E DESCONTOS (LOTE)", parent, Keys::List) {
    setGlobal(fselpro);
    itens = new DataGrid(this);
    itens->setObjectName("itens");
    itens->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Descrição", 300}});
    auto* l = new QVBoxLayout(this);
    l->addWidget(itens);
    QMenu* menu = menudagrade(itens);
    QAction* efetuar = comandodagrade(itens, menu, "efetuar", "EFETUAR LANÇAMENTOS", Qt::Key_Return);
    connect(efetuar, &QAction::triggered, this, &Tfselpro::efetuarClick);
    connect(itens, &QAbstractItemView::doubleClicked, this, &Tfselpro::efetuarClick);
    setHome(itens);
    closeOnDone(dm->proventos);
    try {
        // Codes above 8999 and inactive items are not offered. If the query fails, the read is
        // ended and the window still opens, but efetuarClick finds no open dataset or no row and
        // does nothing.
        dm->proventos.close();
        dm->proventos.setSql("select empreg, procod, pronom, prosal, prodig from pro "
                             "where empreg=:emp and ativo=1 and procod<=8999 order by procod ");
        dm->proventos.setParam("emp", atual().empregadoratual);
        dm->proventos.open();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "uselpro", this);
    }
    itens->setDataset(&dm->proventos);
}

Tfselpro::~Tfselpro() = default;

void Tfselpro::efetuarClick() {
    Dataset& p = dm->proventos;
    if (!p.isOpen() || p.isEmpty()) return;
    const int codigo = int(p.field("procod").asInteger());
    const int tipo = atual().tipodecalculo;
    const QString& titulo = atual().titulosistema;
    // Kinds 5 and 6, the two instalments of the 13th salary, have extra rules about the item's
    // incidences. Other kinds go straight to the check of 30 and 5025 below.
    if (tipo == 5 || tipo == 6) {
        if (eventoexclusivoesocial(QString::number(codigo))) {
            mensagem(titulo, "Verba Interna Utilizada Somente Para Fins de Incidências do ESocial");
            itens->setFocus();
            return;
        }
        try {
            // The item's incidences (the employer's key of pro is empreg: it has no column proemp).
            Dataset q(dm->zco);
            q.setSql("select proiap, proidr, profgt, profdr, profdi, profap, proirf, prordr, proife, proifi, "
                     "       profdt, profpp, procod, pronom "
                     "from pro where empreg=:emp and procod=:cod");
            q.setParam("emp", atual().empregadoratual);
            q.setParam("cod", codigo);
            q.open();
            if (!q.isEmpty()) {
                bool recusa = false;
                // One flag set to 1 among these ten is enough to refuse the item in both kinds.
                // The two flags after the loop count in one kind each: an item with only profdt at
                // 1 is refused in kind 5 and accepted in kind 6.
                for (const char* flag : {"proiap", "proidr", "profgt", "profdr", "profdi", "profap", "proirf", "prordr",
                                         "proife", "proifi"})
                    if (q.field(flag).asInteger() == 1) recusa = true;
                if (tipo == 5 && q.field("profdt").asInteger() == 1) recusa = true;
                if (tipo == 6 && q.field("profpp").asInteger() == 1) recusa = true;
                if (recusa) {
                    mensagem(titulo, "Verba Não Habilitada Para Este Cálculo");
                    itens->setFocus();
                    return;
                }
            }
        } catch (const DatabaseError& e) {
            // The return below keeps the entry window closed when the flags could not be read, so
            // an item is not let through unchecked.
            dm->zco.endRead();
            mostrarerro(e.message(), "uselpro", this);
            return;
        }
    }
    // These two codes are refused in every kind. The test comes last, so in kinds 5 and 6 a
    // refusal by incidence shows its own message first.
    if (codigo == 30 || codigo == 5025) {
        mensagem(titulo, "Verba Não Liberada Para Informação Manual");
        itens->setFocus();
        return;
    }
    abrirmodulo(fdigilot, this);
}

Tfdigilot::Tfdigilot(QWidget* parent)
    : ModalForm("fdigilot",
                legendadolote(atual().tipodecalculo) + " - " + dm2->funcionarios.field("funnom").asString(), parent) {
    setGlobal(fdigilot);
    // The entry panel: the kit builds it from the one table of the entry fields.
    auto* quadro = new QWidget(this);
    auto* painel = new QGridLayout(quadro);
    painel->setContentsMargins(0, 0, 0, 0);
    // The panel and lancamento() work from the same field table. The names looked up below must
    // match the names in that table, since they are the only link between the members and the
    // widgets it builds.
    campos_.build(painel, camposdolancamento(true), 2);
    vprocod = campos_.widget<CampoInteiro>("vprocod");
    nomedoprovento = campos_.widget<TCampos>("nomedoprovento");
    vpcccod = campos_.widget<CampoInteiro>("vpcccod");
    nomedocentro = campos_.widget<QLineEdit>("nomedocentro");
    vdiginc = campos_.widget<CampoInteiro>("vdiginc");
    vdigref = campos_.widget<TCampos>("vdigref");
    vdigpct = campos_.widget<CampoValor>("vdigpct");
    vdigqtd = campos_.widget<CampoValor>("vdigqtd");
    vdighrs = campos_.widget<CampoValor>("vdighrs");
    vdigval = campos_.widget<CampoValor>("vdigval");
    mes = new QLabel(this);
    mes->setObjectName("mes");
    auto* gravar = new QPushButton("[F4] - Gravar", this);
    const int linha = painel->rowCount();
    colocarcomlegenda(painel, linha, 0, "Mês e Ano", mes);
    auto* instrucao = new QLabel("INFORME APENAS UM CAMPO PARA CÁLCULO\r\n\r\nAo informar um Valor, o campo Horas,  "
                                 "Dias ou \r\nQuantidade e Percentual serão zerados.\r\n\r\nAo Informar Horas, os "
                                 "campos Dias ou Quantidade \r\ne Percentual serão zerados.\r\n\r\nAo Informar Dias, o "
                                 "campo Percentual será zerado.",
                                 this);
    painel->addWidget(instrucao, linha + 2, 0, 1, 2);
    painel->addWidget(gravar, linha + 3, 1);
    vdiginc->setValor(0);
    for (CampoValor* c : {vdigpct, vdigqtd, vdighrs, vdigval})
        c->setValor(Money());
    funcionarios = new DataGrid(this);
    funcionarios->setObjectName("funcionarios");
    funcionarios->setColumns({{"FUNNOM", "Funcionário", 300}});
    lancamentos = gradedoslancamentos(this);

    auto* topo = new QHBoxLayout;
    topo->addWidget(quadro, 1);
    topo->addWidget(funcionarios, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(lancamentos);

    QMenu* menufuncionarios = menudagrade(funcionarios);
    connect(comandodagrade(funcionarios, menufuncionarios, "trocarmes", "TROCAR COMPETÊNCIA PARA LANÇAMENTOS",
                           Qt::Key_F2),
            &QAction::triggered, this, &Tfdigilot::trocarmesClick);
    connect(comandodagrade(funcionarios, menufuncionarios, "localizar", "LOCALIZAR FUNCIONÁRIO", Qt::ALT | Qt::Key_L),
            &QAction::triggered, this, &Tfdigilot::localizarClick);
    connect(nomedoprovento, &QLineEdit::editingFinished, this, &Tfdigilot::descricaoSaiu);
    connect(vpcccod, &QLineEdit::editingFinished, this, [this] { centroSaiu(); });
    QMenu* menu = menudagrade(lancamentos);
    connect(comandodagrade(lancamentos, menu, "excluir", "EXCLUIR A VERBA SELECIONADA", Qt::Key_Delete),
            &QAction::triggered, this, &Tfdigilot::excluirClick);
    connect(comandodagrade(lancamentos, menu, "excluirtodos", "EXCLUIR A VERBA DE TODOS OS FUNCIONÁRIOS",
                           Qt::CTRL | Qt::Key_Delete),
            &QAction::triggered, this, &Tfdigilot::excluirtodosClick);
    connect(comandodagrade(lancamentos, menu, "inserirtodos", "INSERIR A VERBA PARA TODOS OS FUNCIONÁRIOS",
                           Qt::Key_Insert),
            &QAction::triggered, this, &Tfdigilot::inserirtodosClick);
    connect(lancamentos, &QAbstractItemView::doubleClicked, this, &Tfdigilot::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfdigilot::gravarClick);
    setSave([this] { gravarClick(); });
    setHome(lancamentos);
    closeOnDone(dm2->dmensal);

    vprocod->setValor(int(dm->proventos.field("procod").asInteger()));
    nomedoprovento->setText(dm->proventos.field("pronom").asString());
    // Entries start in the current competence. From here on the form uses mesdigitacaolote, which
    // trocarmesClick can change without touching the session's competence.
    mesdigitacaolote = atual().competenciaatual;
    mes->setText(mesdigitacaolote.toString("MM/yyyy"));
    // The move to the first worker comes before the connection, so it does not trigger a load. The
    // direct call to funcionarioMudou then loads that worker once, before the grids receive their
    // datasets.
    dm2->funcionarios.first();
    connect(&dm2->funcionarios, &Dataset::currentRowChanged, this, &Tfdigilot::funcionarioMudou);
    funcionarioMudou();
    funcionarios->setDataset(&dm2->funcionarios);
    lancamentos->setDataset(&dm2->dmensal);
}

Tfdigilot::~Tfdigilot() {
    // dm2->funcionarios outlives this window. Cutting the connection first keeps a row change
    // during destruction from reaching a form that is already partly gone.
    disconnect(&dm2->funcionarios, nullptr, this, nullptr);
}

// Runs on each row change and also by direct call after a write or a change of month. Without a
// current worker it returns and leaves the entries and the cost centre as they are. The entries
// load first, so if that fails the preset centre is not touched.
void Tfdigilot::funcionarioMudou() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    try {
        abrirlancamentosdofuncionario(f.field("funcod").value(), mesdigitacaolote);
        presetcentro();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadelote, this);
    }
}

void Tfdigilot::presetcentro() {
    mostrarcentrodofuncionario(vpcccod, nomedocentro, mesdigitacaolote);
}

// An empty result means the refusals were already shown to the user, so callers just return.
// prosal is not typed: it comes from the item's row in dm->proventos, which must still stand on
// the item chosen in Tfselpro.
std::optional<Lancamento> Tfdigilot::lancamento() {
    const RecordValues valores = campos_.values(campos_.fields());
    if (!mostrarrecusas(checkTyped(campos_.fields(), valores))) return std::nullopt;
    Lancamento l = lancamentodigitado(valores, true);
    l.prosal = int(dm->proventos.field("prosal").asInteger());
    return l;
}

bool Tfdigilot::centroSaiu() {
    // The last two callbacks both send the focus back to the centre code. One clears the name; the
    // other puts back the worker's own centre, which needs a current worker, hence the test before
    // presetcentro.
    return sairdocentrodolancamento(
        *this, vpcccod, nomedocentro, unidadelote, [] {},
        [this] {
            nomedocentro->clear();
            vpcccod->setFocus();
        },
        [this] {
            if (dm2->funcionarios.isOpen() && !dm2->funcionarios.isEmpty()) presetcentro();
            vpcccod->setFocus();
        });
}

void Tfdigilot::descricaoSaiu() {
    if (!dm->proventos.isOpen() || dm->proventos.isEmpty()) return;
    const QString pronom = dm->proventos.field("pronom").asString();
    // A typed description stays only if manterdescricao accepts it against the registered name;
    // otherwise the registered name returns to the field.
    if (!manterdescricao(nomedoprovento->text(), pronom)) nomedoprovento->setText(pronom);
}

void Tfdigilot::trocarmesClick() {
    // mesdigitacaolote and its label are handed over to be changed by the dialog. When it returns
    // false nothing is reloaded; otherwise the same worker's entries are read again for the new
    // month.
    if (!trocarmesdigitacao(this, mesdigitacaolote, mes, funcionarios)) return;
    funcionarioMudou();
    dm->zco.endRead();
}

void Tfdigilot::localizarClick() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen()) return;
    QString resposta;
    if (!entradadetexto("Localizar Funcionário", "Informe o Código ou Nome Para Pesquisa", resposta)) return;
    // An empty text means there is nothing to report. If the search moves the current row, the
    // connected funcionarioMudou loads the worker found, so no reload is needed here.
    const QString naolocalizado = localizarfuncionariodolote(f, resposta);
    if (!naolocalizado.isEmpty()) mensagem(atual().titulosistema, naolocalizado);
}

void Tfdigilot::mostrar(const Lancamento& l) {
    vdigpct->setValor(l.percentual);
    vdigqtd->setValor(l.dias);
    vdighrs->setValor(l.horas);
    vdigval->setValor(l.valor);
}

// The worker list is a grid outside the entry panel, so a refusal that names it is handled here;
// other names go to the base form.
void Tfdigilot::focar(const QString& name) {
    if (name == "funcionarios") {
        funcionarios->setFocus();
        return;
    }
    ModalForm::focar(name);
}

// Returns true when the caller must stop. A refusal with an empty message still stops the
// operation, but only moves the focus.
bool Tfdigilot::recusar(const std::optional<Refusal>& recusa) {
    if (!recusa) return false;
    if (!recusa->message.isEmpty()) mensagem(atual().titulosistema, recusa->message);
    focar(recusa->field);
    return true;
}

void Tfdigilot::gravarClick() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    std::optional<Lancamento> digitado = lancamento();
    if (!digitado) return;
    Lancamento& l = *digitado;
    ContextoDoLancamento c;
    c.tipo = atual().tipodecalculo;
    c.tipotrabalhador = int(f.field("funtfu").asInteger());
    c.condicao = int(f.field("funcon").asInteger());
    const auto recusa = verificarlancamentolote(l, c);
    // The amounts go back to the panel before the refusal is handled, so the user sees the figures
    // as they stand after the check even when the entry is turned down.
    mostrar(l);
    if (recusar(recusa)) return;
    const int cod = int(f.field("funcod").asInteger());
    // The entries are read again only when gravarnobanco returns true. The focus goes back to the
    // worker list in either case, ready for the next worker.
    if (gravarnobanco(dm->zco, unidadelote, this,
                      [&] { gravarlancamento(l, atual().empresaatual, cod, mesdigitacaolote, c.tipo); })) {
        lerlancamentosdenovo(unidadelote, this);
    }
    sinalsonoro(3);
    funcionarios->setFocus();
}

void Tfdigilot::inserirtodosClick() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    std::optional<Lancamento> digitado = lancamento();
    if (!digitado) return;
    Lancamento& l = *digitado;
    ContextoDoLancamento c;
    c.tipo = atual().tipodecalculo;
    // The context comes from the worker selected now, although the entry goes to the whole list;
    // this check runs once, before the writing starts.
    c.tipotrabalhador = int(f.field("funtfu").asInteger());
    c.condicao = int(f.field("funcon").asInteger());
    const auto recusa = verificarlancamentotodos(l, c);
    mostrar(l);
    if (recusar(recusa)) return;
    // Without this, each step through the list during the write would reload entries and reset the
    // centre field. It removes every connection from f to this form, so one added in the
    // constructor must also be restored below.
    disconnect(&f, nullptr, this, nullptr);
    gravarnobanco(dm->zco, unidadelote, this,
                  [&] { gravarlancamentotodos(l, f, atual().empresaatual, mesdigitacaolote, c.tipo); });
    connect(&f, &Dataset::currentRowChanged, this, &Tfdigilot::funcionarioMudou);
    f.first();
    // Called directly because first() need not signal a change when the list already stands on its
    // first row. The selection ends on the first worker, not on the one selected before.
    funcionarioMudou();
    sinalsonoro(3);
    funcionarios->setFocus();
}

void Tfdigilot::excluirClick() {
    Dataset& f = dm2->funcionarios;
    Dataset& d = dm2->dmensal;
    if (!f.isOpen() || f.isEmpty()) return;
    // Workers with funcon 83 or above are turned away before the entry is looked at, so the
    // message appears even when they have no entries.
    if (f.field("funcon").asInteger() >= 83) {
        mensagem(atual().titulosistema, "Funcionário Em Desligamento - Lançamentos Somente No Cálculo da Rescisão");
        return;
    }
    if (!d.isOpen() || d.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma Excluir o Lançamento Selecionado")) return;
    // The key is copied into locals before the write. It includes the entry's own cost centre,
    // digpcc, because the item code alone does not say which centre the selected entry belongs to.
    const int cod = int(f.field("funcod").asInteger());
    const int codigo = int(d.field("digpro").asInteger());
    const int centro = int(d.field("digpcc").asInteger());
    if (gravarnobanco(dm->zco, unidadelote, this, [&] {
            excluirlancamento(atual().empresaatual, cod, mesdigitacaolote, atual().tipodecalculo, codigo, centro);
        }))
        funcionarioMudou();
}

void Tfdigilot::excluirtodosClick() {
    Dataset& f = dm2->funcionarios;
    Dataset& d = dm2->dmensal;
    if (!f.isOpen() || f.isEmpty() || !d.isOpen() || d.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma Excluir o Lançamento Selecionado Para Todos os Funcionários")) return;
    // Only the item code is taken from the selected entry. It is read before the walk starts, so
    // the loop does not depend on where dm2->dmensal stands.
    const int codigo = int(d.field("digpro").asInteger());
    disconnect(&f, nullptr, this, nullptr);
    gravarnobanco(dm->zco, unidadelote, this, [&] {
        for (f.first(); !f.eof(); f.next()) {
            // The limit of 83 that stops a single deletion with a message only skips the worker
            // here, and the walk goes on. With funcon values 1, 83 and 95, only the first worker's
            // entry is deleted.
            if (f.field("funcon").asInteger() >= 83) continue;
            // The centre passed is each worker's own funpcc, since the digpcc of the selected
            // entry belongs to the current worker. An exception here leaves the loop, so the
            // workers after it are not processed.
            excluirlancamento(atual().empresaatual, int(f.field("funcod").asInteger()), mesdigitacaolote,
                              atual().tipodecalculo, codigo, int(f.field("funpcc").asInteger()));
        }
    });
    connect(&f, &Dataset::currentRowChanged, this, &Tfdigilot::funcionarioMudou);
    f.first();
    funcionarioMudou();
}
