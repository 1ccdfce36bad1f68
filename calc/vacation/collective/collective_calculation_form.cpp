/*
 * Runs one collective vacation over every worker in dm2->funcionarios, then undoes it, takes typed
 * entries or prints it. The option fields are gathered by opcoes(), checked, and handed to
 * calcularcoletivas, whose log is read through `erros` and shown by Tferrofer, which borrows that
 * dataset from fcalcfco. The current row of dm2->funcionarios drives the rest: funcionarioMudou
 * reopens the worker's periods and periodoMudou then reopens the period's items and sets the undo
 * command. Whatever refreshes or walks the list must call funcionarioMudou again before relying on
 * dm2->cferias, dm2->calculos or the command states.
 */
#include "calc/vacation/collective/collective_calculation_form.h"

#include "calc/entries/manual_entries_form.h"
#include "calc/monthly/calculation_control.h"
#include "calc/vacation/collective/collective_vacation.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/app/second_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "registries/legaltables/monthly_indices_form.h"
#include "registries/workers/worker_form_hook.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfcalcfco* fcalcfco = nullptr;
Tferrofer* ferrofer = nullptr;
// These print hooks stay empty until the reports assign them, so callers test each one first and
// do nothing while it is unset.
std::function<void(Tfcalcfco*)> Tfcalcfco::imprimiraviso;
std::function<void(Tfcalcfco*)> Tfcalcfco::imprimirabono;
std::function<void(Tfcalcfco*)> Tfcalcfco::imprimirmedias;
std::function<void(const QString&, Tfcalcfco*)> Tfcalcfco::imprimirfaltas;
std::function<void(const QString&, Dataset&, QWidget*)> Tferrofer::imprimirlog;

namespace {
const char* const unidade = "ucalcfco";
const char* const titulo = "Cálculo de Férias Coletivas";

// Turns an empty or unreadable field into an invalid QDate, so callers test isValid() instead of
// an optional.
QDate datadocampo(const CampoData* campo) {
    const std::optional<QDate> d = campo->data();
    return d ? *d : QDate();
}
} // namespace

Tfcalcfco::Tfcalcfco(QWidget* parent)
    : ModalForm("fcalcfco", "   CÁLCULO DE FÉRIAS  (COLETIVAS - EM GRUPO)", parent), barra(this), oculta(this) {
    setGlobal(fcalcfco);
    erros = new Dataset(dm->zco, this);
    auto* campos = new QGridLayout;
    barra.buildBeside(campos,
                      {dateOption("vfunig", "Inicio de Gozo"), dateOption("vfunfg", "Final de Gozo"),
                       integerOption("vfunab", "Abono", 3), dateOption("vfunpa", "Data Pagamento"),
                       yesNoOption("vfundt", "Antecipação\n50% 13º Salário", 0, {"Não Antecipar", "Antecipar"}),
                       yesNoOption("vfunfd", "Pgto. Férias\nFérias em Dobro", 1, {"Não Pagar", "Pagar"}),
                       yesNoOption("imprimirasmedias", "Médias no Recibo", 1, {"Não Imprimir", "Imprimir"}),
                       listOption("impdata", "Data por Extenso", {"Imprimir", "Não Imprimir"}, 0),
                       dateOption("vfunfgi", "Final  de  Gozo\r\n(Para Retorno)"),
                       amountOption("mediaferiasinformada", "Média Férias\r\n  Informada", "0"),
                       amountOption("mediadecimoinformada", "Média 13º\r\nInformada", "0")},
                      4);
    // The widgets are fetched by the option names given to buildBeside above, so renaming an
    // option means changing both places. The same names reach focar() when a check fails.
    vfunig = barra.widget<CampoData>("vfunig");
    vfunfg = barra.widget<CampoData>("vfunfg");
    vfunab = barra.widget<CampoInteiro>("vfunab");
    vfunpa = barra.widget<CampoData>("vfunpa");
    vfundt = barra.widget<TQzComboBox>("vfundt");
    vfunfd = barra.widget<TQzComboBox>("vfunfd");
    imprimirasmedias = barra.widget<TQzComboBox>("imprimirasmedias");
    impdata = barra.widget<TQzComboBox>("impdata");
    vfunfgi = barra.widget<CampoData>("vfunfgi");
    mediaferiasinformada = barra.widget<CampoValor>("mediaferiasinformada");
    mediadecimoinformada = barra.widget<CampoValor>("mediadecimoinformada");
    // This choice sits in a hidden widget, so the user cannot change it and opcoes() reads the
    // index set here, 0 for "SIM", unless other code alters the public coletivanovoperiodo.
    auto* escondida = new QWidget(this);
    escondida->hide();
    oculta.build(new QGridLayout(escondida), {listOption("coletivanovoperiodo", "", {"SIM", "NÃO"}, 0)}, 1);
    coletivanovoperiodo = oculta.widget<TQzComboBox>("coletivanovoperiodo");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Funcionário(s) Selecionado(s)", 220},
                           {"FERIPA", "Inicio Per.", 80},
                           {"FERFPA", "Final Per.", 80},
                           {"FERIGO", "Inicio Gozo", 80},
                           {"FERFGO", "Final Gozo", 80},
                           {"FERABO", "Abono", 45},
                           {"FERFGI", "Gozo (Ret)", 80},
                           {"CFRPAG", "Data Pagto", 80},
                           {"DECIMO", "50% 13º", 50},
                           {"MEDFERIAS", "Média Férias", 70},
                           {"MEDDECIMO", "Média 13ºS", 70}});
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns(
        {{"CALPRO", "Cód", 45}, {"CALNOM", "Descrição", 220}, {"CALREF", "Ref.", 70}, {"CALVAL", "Valor", 100}});
    dm2->calculos.setDisplayFormat("calval", ",0.00");


    QMenu* menu = menudagrade(RxDBGrid1);
    novo(menu, "cadastrofuncionario", "CADASTRO DO COLABORADOR", Qt::CTRL | Qt::Key_D);
    novo(menu, "calcularnormais", "CALCULAR FÉRIAS   (TODOS OS COLABORADORES)             ", Qt::Key_F10);
    novo(menu, "digitacaoferias", "DIGITAÇÃO NORMAL", Qt::Key_F2);
    novo(menu, "descalculo", "DESCALCULAR FÉRIAS  (COLABORADOR SELECIONADO)                ", Qt::Key_Delete);
    novo(menu, "descalculartodos", "DESCALCULAR FÉRIAS  (TODOS OS COLABORADORES)", Qt::CTRL | Qt::Key_Delete);
    novo(menu, "impressaoferias", "IMPRIMIR AVISO E RECIBO DE FÉRIAS", Qt::CTRL | Qt::Key_F);
    novo(menu, "imprimirabono", "IMPRIMIR SOLICITAÇÃO E RECIBO DE ABONO", Qt::CTRL | Qt::Key_A);
    novo(menu, "impressaomedias", "IMPRIMIR AS MÉDIAS", Qt::CTRL | Qt::Key_M);
    novo(menu, "imprimirfaltas2", "IMPRIMIR FALTAS", Qt::CTRL | Qt::Key_G);
    novo(menu, "controlececasa", "CENTRO DE CUSTOS - CARGO - SALÁRIO", Qt::CTRL | Qt::Key_E);
    novo(menu, "tabeladeirf", "TABELA DE IMPOSTO DE RENDA - INSS", Qt::CTRL | Qt::Key_B);
    novo(menu, "localizarfuncionario", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    // Stays disabled when no such module is registered. funcionarioMudou later changes only its
    // visibility, so this setting is kept.
    comando("controlececasa")->setEnabled(moduloRegistrado("controlececasa"));
    // The actions are also added to the form itself, because a window shortcut works only through
    // a widget the action belongs to; this way F10 or Delete answers wherever the focus is in the
    // window.
    for (QAction* a : comandos_)
        addAction(a);
    connect(comando("cadastrofuncionario"), &QAction::triggered, this, &Tfcalcfco::cadastrofuncionarioClick);
    connect(comando("controlececasa"), &QAction::triggered, this, [] {
        // The list is read again only when the module reports a change by returning true.
        if (abrircontrolececasa(dm2->funcionarios)) dm2->funcionarios.refresh();
    });
    connect(comando("tabeladeirf"), &QAction::triggered, this, [this] { abrirmodulo(firfins, this); });
    connect(comando("calcularnormais"), &QAction::triggered, this, &Tfcalcfco::calcularnormaisClick);
    connect(comando("digitacaoferias"), &QAction::triggered, this, &Tfcalcfco::digitacaoferiasClick);
    connect(comando("descalculo"), &QAction::triggered, this, &Tfcalcfco::descalculoClick);
    connect(comando("descalculartodos"), &QAction::triggered, this, &Tfcalcfco::descalculartodosClick);
    connect(comando("impressaoferias"), &QAction::triggered, this, &Tfcalcfco::impressaoferiasClick);
    connect(comando("imprimirabono"), &QAction::triggered, this, &Tfcalcfco::imprimirabonoClick);
    connect(comando("impressaomedias"), &QAction::triggered, this, &Tfcalcfco::impressaomediasClick);
    connect(comando("imprimirfaltas2"), &QAction::triggered, this, &Tfcalcfco::imprimirfaltasClick);
    connect(comando("localizarfuncionario"), &QAction::triggered, this, &Tfcalcfco::localizarClick);

    auto* botoes = new QGridLayout;
    // Each button runs the same method as its menu command, so guards belong in the method and not
    // in the menu alone.
    auto botao = [&](const char* nome, const char* legenda, void (Tfcalcfco::*acao)(), int l, int c) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(nome);
        connect(b, &QPushButton::clicked, this, acao);
        botoes->addWidget(b, l, c);
    };
    botao("botaoaviso", " Imprimir &Aviso e Recibo das Férias                               ",
          &Tfcalcfco::impressaoferiasClick, 0, 0);
    botao("botaoabono", " Imprimir &Solicitação e Recibo de Abono de Férias          ",
          &Tfcalcfco::imprimirabonoClick, 0, 1);
    botao("botaomedias", " Imprimir as &Médias                                                          ",
          &Tfcalcfco::impressaomediasClick, 1, 0);
    botao("botaofaltas", " Imprimir as &Faltas                                                            ",
          &Tfcalcfco::imprimirfaltasClick, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(new QLabel("Posicione-se na grade abaixo para liberar as opções de cálculo e impressão das férias",
                                 this));
    layout->addWidget(RxDBGrid1, 3);
    layout->addWidget(RxDBGrid2, 2);
    layout->addLayout(botoes);
    setHome(RxDBGrid1);
    // Esc walks backwards: from an option field to the items grid, from there to the workers grid,
    // and only from the workers grid does it close the form.
    setEsc([this] {
        // Raised before the focus moves: leaving vfunig fires editingFinished, and iniciosaiu
        // would otherwise answer Esc with its message about the missing start date.
        teclaesc = true;
        if (RxDBGrid1->hasFocus())
            reject();
        else if (RxDBGrid2->hasFocus())
            RxDBGrid1->setFocus();
        else
            RxDBGrid2->setFocus();
    });

    connect(vfunig, &QLineEdit::editingFinished, this, &Tfcalcfco::iniciosaiu);
    // textEdited fires only for the user's typing, so the setValor in calcularnormaisClick does
    // not propose a new end date over the one being calculated.
    connect(vfunab, &QLineEdit::textEdited, this, &Tfcalcfco::abonomudou);
    // textChanged also fires when the program sets the text, so a proposed end date reaches the
    // return date too. The copy goes one way: a return date typed afterwards stays until vfunfg
    // changes again.
    connect(vfunfg, &QLineEdit::textChanged, this, [this](const QString& t) { vfunfgi->setText(t); });
    // Connected before the dataset is attached to the grid, and to a dataset that lives in dm2 and
    // not in this form, which is why the destructor cuts the link.
    connect(&dm2->funcionarios, &Dataset::currentRowChanged, this, &Tfcalcfco::funcionarioMudou);
    RxDBGrid1->setDataset(&dm2->funcionarios);
    RxDBGrid2->setDataset(&dm2->calculos);
    // dm2->funcionarios is not in this list because done() closes it itself, after the log has
    // been cleared.
    for (Dataset* d : {&dm->inss, &dm->irf, &dm->indices, &dm->sequencia, &dm->anuenios, &dm->bienios, &dm->trienios,
                       &dm->quinquenios, &dm->contratos, &dm->proventos, &dm2->dados, &dm2->dmensal, &dm2->cferias,
                       &dm2->afastamentos, &dm2->pensao, &dm2->calculos})
        closeOnDone(*d);
    resize(1000, 660);
}

// Qt drops connections only in the QObject destructor, when this class's members are already gone.
// Cutting the link here keeps a late row change from running funcionarioMudou on a half-destroyed
// form.
Tfcalcfco::~Tfcalcfco() {
    disconnect(&dm2->funcionarios, nullptr, this, nullptr);
}

// Creates a command and files it under its name. comando() returns null for a name that was not
// filed here, so the names used in the connects and in the methods must match exactly.
QAction* Tfcalcfco::novo(QMenu* menu, const QString& nome, const QString& legenda, const QKeySequence& atalho) {
    QAction* a = comandodagrade(RxDBGrid1, menu, nome, legenda, atalho);
    a->setShortcutContext(Qt::WindowShortcut);
    comandos_.insert(nome, a);
    return a;
}

// Opens the tables before the workers, then the log. One try covers all of it, so the first
// database error skips the remaining opens, yet the form still appears.
void Tfcalcfco::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    setWindowTitle("   CÁLCULO DE FÉRIAS  (" + mesdacompetencia(v.competenciaatual) + ")");
    try {
        struct Tabela {
            Dataset& consulta;
            const char* sql;
            int valor;
        };
        // The scm rows belong to the employer while the four seniority tables belong to the
        // company, so two different keys are needed. The employer of the open company row wins
        // over the one in the current values.
        const int empregador = dm->empresas.isOpen() ? int(dm->empresas.field("empreg").asInteger())
                                                     : v.empregadoratual;
        const int empresa = v.empresaatual;
        for (const Tabela& t :
             {Tabela{dm->sequencia, "select * from scm where empreg=:emp order by scmseq", empregador},
              Tabela{dm->anuenios, "select * from anu where anuemp=:emp order by anuemp, anufai", empresa},
              Tabela{dm->bienios, "select * from bie where bieemp=:emp order by bieemp, biefai", empresa},
              Tabela{dm->trienios, "select * from tri where triemp=:emp order by triemp, trifai", empresa},
              Tabela{dm->quinquenios, "select * from qui where quiemp=:emp order by quiemp, quifai", empresa}}) {
            // The query is closed and its parameters dropped before the new SQL is set, because
            // these shared datasets may still hold another form's statement and values.
            t.consulta.close();
            t.consulta.clearParams();
            t.consulta.setSql(t.sql);
            t.consulta.setParam("emp", t.valor);
            t.consulta.open();
        }
        // These three tables are keyed by month: their rows are those of the current competence,
        // whichever company is selected.
        for (const auto& [d, sql] :
             {std::pair<Dataset*, const char*>{&dm->inss, "select * from ins where insmac=:mac order by insmac, insfxa"},
              {&dm->irf, "select * from irf where irfmac=:mac order by irfmac, irffxa"},
              {&dm->indices, "select * from ime where indmac=:mac"}}) {
            d->close();
            d->clearParams();
            d->setSql(sql);
            d->setParam("mac", v.competenciaatual);
            d->open();
        }
        abrirselecionados();
        erros->setSql(sqlcoletivas::lerlog());
        erros->open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Runs even after an error above. With the list closed or empty it works with worker code 0
    // and does not touch the fields of a missing row.
    funcionarioMudou();
    RxDBGrid1->setFocus();
}

// Empties the log on every way out, accepted or rejected, so that its rows do not outlive the
// form. A failure is shown but does not keep the form open.
void Tfcalcfco::done(int result) {
    try {
        runWrite(dm->zco, [] {
            Dataset q(dm->zco);
            q.setSql(sqlcoletivas::limparlog());
            q.exec();
        });
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    erros->close();
    dm2->funcionarios.close();
    ModalForm::done(result);
}

// Also receives the field name that verificaropcoes returns. A name that matches no child widget
// is ignored.
void Tfcalcfco::focar(const QString& name) {
    if (auto* w = findChild<QWidget*>(name)) focarcampo(w);
}

// The combo boxes are passed on as indexes, and their order is not uniform: vfundt and vfunfd have
// 0 for no and 1 for yes, while impdata has 0 for "Imprimir" and 1 for "Não Imprimir". Reordering
// the captions changes the meaning of the values sent to the calculation.
OpcoesDaColetiva Tfcalcfco::opcoes() const {
    OpcoesDaColetiva o;
    o.inicio = datadocampo(vfunig);
    o.fim = datadocampo(vfunfg);
    o.fimretorno = datadocampo(vfunfgi);
    o.pagamento = datadocampo(vfunpa);
    o.abono = vfunab->valor();
    o.adiantamento = vfundt->currentIndex();
    o.dobro = vfunfd->currentIndex();
    o.imprimirmedias = imprimirasmedias->currentIndex();
    o.imprimirdata = impdata->currentIndex();
    o.novoperiodo = coletivanovoperiodo->currentIndex();
    o.mediaferias = mediaferiasinformada->valor();
    o.mediadecimo = mediadecimoinformada->valor();
    return o;
}

// Leaving the start date proposes the payment and end dates again, replacing whatever was typed in
// them. Without a valid start it complains and takes the focus back.
void Tfcalcfco::iniciosaiu() {
    if (teclaesc) return;
    const QDate inicio = datadocampo(vfunig);
    if (!inicio.isValid()) {
        mensagem(titulo, "Informe o Inicio das Férias do Funcionário");
        focar("vfunig");
        return;
    }
    vfunpa->setData(pagamentoproposto(inicio));
    vfunfg->setData(fimproposto(inicio, vfunab->valor()));
}

// Only the end date follows the sold days; the payment date depends on the start alone. Ten
// characters is the length of a full date with a four-digit year, so a start still being typed is
// passed over without a message.
void Tfcalcfco::abonomudou() {
    if (!vfunab->hasFocus() || vfunig->text().trimmed().size() != 10) return;
    const QDate inicio = datadocampo(vfunig);
    if (inicio.isValid()) vfunfg->setData(fimproposto(inicio, vfunab->valor()));
}

// Brings all that hangs on the worker into line with the current row. It runs on each row change
// and is also called directly after refreshes, so it must stay harmless when repeated.
void Tfcalcfco::funcionarioMudou() {
    Dataset& f = dm2->funcionarios;
    const bool tem = f.isOpen() && !f.isEmpty();
    const int cod = tem ? int(f.field("funcod").asInteger()) : 0;
    // Kept outside the form's own fields and read later by digitacaoferiasClick. With no current
    // row it keeps the previous worker's value.
    if (tem) tipotrabalhadorselecionado = int(f.field("funtfu").asInteger());
    try {
        // The open company row is preferred; the company of the current values is used when that
        // dataset is closed or empty.
        const int empresa = dm->empresas.isOpen() && !dm->empresas.isEmpty()
                                ? int(dm->empresas.field("empcod").asInteger())
                                : atual().empresaatual;
        // Must come before periodoMudou, which reads the period in dm2->cferias.
        abrirperiododoselecionado(empresa);
        for (const auto& [d, sql] :
             {std::pair<Dataset*, const char*>{&dm->contratos, "select * from cdp where cdpemp=:emp and cdpcod=:cod"},
              {&dm2->pensao, "select * from dpa where dpaemp=:emp and dpacod=:cod and (dpaseq=5010 or dpaseq=5044 or "
                             "dpaseq=5045 or dpaseq=5046) "}}) {
            d->close();
            d->clearParams();
            d->setSql(sql);
            d->setParam("emp", empresa);
            d->setParam("cod", cod);
            d->open();
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    if (tem) {
        const int tipo = int(f.field("funtfu").asInteger());
        comando("controlececasa")->setVisible(tipo == 0 || tipo == 2 || tipo == 7 || tipo == 8);
    }
    // Called last and outside the try, so the items and the undo command are handled even if one
    // of the queries failed.
    periodoMudou();
}

void Tfcalcfco::periodoMudou() {
    Dataset& f = dm2->funcionarios;
    Dataset& c = dm2->cferias;
    const bool tem = f.isOpen() && !f.isEmpty() && c.isOpen() && !c.isEmpty();
    const int periodo = tem ? int(f.field("periodof").asInteger()) : 0;
    if (tem) {
        // The answer has three states: true and false set the command, while an empty one leaves
        // it as it was for the previous row or period.
        const std::optional<bool> habilitado = descalculohabilitado(
            int(f.field("funsfe").asInteger()), f.field("funmac").asDate(), periodo, c.field("cfrmac1").asDate(),
            c.field("cfrmac2").asDate(), atual().competenciaatual);
        if (habilitado) comando("descalculo")->setEnabled(*habilitado);
    }
    try {
        abrircalculosdoselecionado();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Checks in order of cost: the field values, then the options as a whole, then the question about
// more than 30 days. Nothing is calculated until all three pass, and each stop after the first
// puts the focus on the field to correct.
void Tfcalcfco::calcularnormaisClick() {
    if (!conferirvalores()) return;
    OpcoesDaColetiva o = opcoes();
    const VerificacaoDaColetiva v = verificaropcoes(o, atual().competenciaatual);
    // Written back before the message is tested, so the field shows the sold days held in `o`
    // after the check, even when the calculation is refused.
    vfunab->setValor(o.abono);
    if (!v.mensagem.isEmpty()) {
        mensagem(titulo, v.mensagem);
        focar(v.foco);
        return;
    }
    if (excedetrintadias(o) &&
        !confirmarpadraonao(titulo, "O PERÍODO INFORMADO EXCEDE A \"30 DIAS\"\r\r\rCONFIRMA PROSSEGUIR COM O "
                                    "CÁLCULO???")) {
        focar("vfunig");
        return;
    }
    try {
        calcularcoletivas(o);
        dm2->funcionarios.refresh();
        // The run leaves the list at an unknown row, so it returns to the first and reloads that
        // worker's details. The log is read again here because Tferrofer shows this same dataset
        // without refreshing it.
        dm2->funcionarios.first();
        funcionarioMudou();
        erros->refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    sinalsonoro(0);
    // Reached only when the run raised no database error; otherwise the error is shown and the log
    // form does not open.
    abrirmodulo(ferrofer, this);
    RxDBGrid1->setFocus();
}

// Shared by the single undo, the undo of all and the typed entries. The caller must already have
// the worker and his period current.
int Tfcalcfco::descalcularoatual() {
    // The period's start is remembered because funcionarioMudou opens the periods again and may
    // stop at another one.
    const QDate ipa = dm2->cferias.isOpen() ? dm2->cferias.field("feripa").asDate() : QDate();
    bool descalculado = false;
    try {
        descalculado = descalcularcoletiva();
        dm2->funcionarios.refresh();
        funcionarioMudou();
        sinalsonoro(0);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        RxDBGrid1->setFocus();
        return -1;
    }
    // Goes back to the period that was undone, so the user, or digitacaoferiasClick, continues on
    // the same one.
    if (dm2->cferias.isOpen() && dm2->cferias.field("feripa").asDate() != ipa) dm2->cferias.locate("feripa", {ipa});
    return descalculado ? 1 : 0;
}

void Tfcalcfco::descalculoClick() {
    // The enabled state is tested here as well, since the method is public and can be called
    // without passing through the action.
    if (!comando("descalculo")->isEnabled() || !dm2->funcionarios.isOpen() || dm2->funcionarios.isEmpty()) return;
    descalcularoatual();
}

// Walks the list by row position and undoes each worker in turn. With three workers of whom the
// second has his command disabled, `ignorados` ends at 1 and the closing message reports one
// worker not undone.
void Tfcalcfco::descalculartodosClick() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    if (!confirmarpadraonao(titulo, "Confirma Descalcular as Férias de Todos os Funcionários?")) return;
    int ignorados = 0;
    // Counted once before the loop, because descalcularoatual refreshes the list on each round.
    // Each round sets its row again from `linha` and does not trust the position the refresh left.
    const int total = f.recordCount();
    for (int linha = 0; linha < total; ++linha) {
        f.setRow(linha);
        // Called before the command is tested, so that its enabled state and the current period
        // are this worker's and not the previous one's.
        funcionarioMudou();
        // A worker whose command is disabled, or with nothing to undo, keeps his vacation as it was.
        const int r = comando("descalculo")->isEnabled() ? descalcularoatual() : 0;
        // The error was already shown, so the loop stops there without the closing message,
        // leaving the list on the worker that failed.
        if (r < 0) return;
        if (r == 0) ++ignorados;
    }
    f.first();
    if (ignorados > 0)
        mensagem(titulo, "Férias Não Descalculadas Para " + QString::number(ignorados) + " Funcionário(s)");
    else
        mensagem(titulo, "As Férias de Todos os Funcionários Foram Descalculadas");
}

// Typed entries are refused for a vacation calculated in an earlier competence. Otherwise, after a
// confirmation, the entries form opens, and a change made there undoes the calculation.
void Tfcalcfco::digitacaoferiasClick() {
    Dataset& f = dm2->funcionarios;
    Dataset& c = dm2->cferias;
    if (!f.isOpen() || f.isEmpty()) return;
    const QDate competencia = atual().competenciaatual;
    const QDate s1 = c.isEmpty() ? QDate() : c.field("ferig1").asDate();
    // 30/12/1899 is the zero of Delphi-style dates, so a field holding it counts as having no
    // start.
    if (s1.isValid() && s1 != QDate(1899, 12, 30)) {
        bool recusa = false;
        // The first case is a single enjoyment of 30 days, refused only if it began before the
        // competence and has items: a start on 15/07/2024 with the competence at 01/08/2024 is
        // refused once calculated. In the other case the second enjoyment decides, and it must
        // have its start and its month filled in, with that start before the competence.
        if (!c.field("ferig2").asDate().isValid() && c.field("ferdgo").asMoney() == Money::fromInt(30) &&
            c.field("cfrmac1").asDate().isValid() && s1 < competencia)
            recusa = !dm2->calculos.isEmpty();
        else
            recusa = c.field("fersta").asInteger() > 0 && c.field("cfrmac2").asDate().isValid() &&
                     c.field("ferig2").asDate().isValid() && c.field("ferig2").asDate() < competencia;
        if (recusa) {
            mensagem(titulo, "Férias Calculadas em Competência Anterior - Digitação Sem Acesso");
            RxDBGrid1->setFocus();
            return;
        }
    }
    const int tipo = tipotrabalhadorselecionado;
    // For workers outside these limits, or when the answer is no, the method goes straight to the
    // refresh at the end without a message.
    if (f.field("funcon").asInteger() <= 82 && (tipo == 0 || tipo == 2 || tipo == 7 || tipo == 8) &&
        confirmarpadraonao(titulo, "ATENÇÃO, AO EFETUAR QUALQUER LANÇAMENTO O CÁLCULO DE FÉRIAS SERÁ EXCLUÍDO\rE O "
                                   "CÁLCULO DEVERÁ SER REFEITO\r\rCONFIRMA PROSSEGUIR?")) {
        // Taken before the modal form, which may move dm2->cferias.
        const QDate ipa = c.field("feripa").asDate();
        // Cleared before the entries form opens, so the test after it sees only changes from this
        // visit.
        digitacaoalterada = false;
        try {
            dm->proventos.close();
            dm->proventos.clearParams();
            dm->proventos.setSql("select empreg, procod, pronom, prosal, prodig from pro where empreg=:emp and "
                                 "ativo=1 and procod<=9000 order by procod");
            dm->proventos.setParam("emp", atual().empregadoratual);
            dm->proventos.open();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
            return;
        }
        // The entries form is opened with 19 as its caller. Afterwards the value returns to
        // tipodecalculo, not to whatever it held before.
        atual().modulochamador = 19;
        abrirmodulo(fdigimen, this);
        atual().modulochamador = atual().tipodecalculo;
        // The period is found again before the undo, because descalcularoatual takes the current
        // row of dm2->cferias as the one to return to.
        c.locate("feripa", {ipa});
        if (digitacaoalterada && comando("descalculo")->isEnabled()) descalcularoatual();
    }
    try {
        if (dm2->calculos.isOpen()) dm2->calculos.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcalcfco::cadastrofuncionarioClick() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    const int codigo = int(f.field("funcod").asInteger());
    const int tipo = int(f.field("funtfu").asInteger());
    atual().tipotrabalhador = tipo;
    const bool outromes = f.field("funmac").asDate() != atual().competenciaatual;
    // A worker whose row belongs to another month opens only if his type is 0. With the competence
    // at 01/07/2024 and funmac at 01/06/2024, type 0 opens with cadastromensal true, while type 2
    // returns here with only tipotrabalhador changed.
    if (outromes && tipo != 0) return;
    atual().codigoselecionado = codigo;
    atual().cadastromensal = outromes;
    abrircadastrodotrabalhador(this);
    try {
        f.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcalcfco::localizarClick() {
    if (!dm2->funcionarios.isOpen()) return;
    TDataSetLocate l(&dm2->funcionarios, "funnom", "funmat", this);
    l.Execute();
}

// Wraps every print so that the list can be walked by the report: worker and period are noted
// first and restored afterwards, also when the print fails.
void Tfcalcfco::imprimir(const std::function<void()>& impressao) {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    const int cod = int(f.field("funcod").asInteger());
    const QDate ipa = dm2->cferias.isOpen() ? dm2->cferias.field("feripa").asDate() : QDate();
    try {
        impressao();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // The order matters: the worker first, then his periods through funcionarioMudou, and only
    // then the period among them.
    f.locate("funcod", {cod});
    funcionarioMudou();
    if (dm2->cferias.isOpen()) dm2->cferias.locate("feripa", {ipa});
    RxDBGrid1->setFocus();
}

void Tfcalcfco::impressaoferiasClick() {
    if (imprimiraviso) imprimir([this] { imprimiraviso(this); });
}

// locate matches one exact value, so sold days from 1 to 10 are tried in turn. The lowest number
// wins, not the first row: a worker with 5 days is found before an earlier one with 10. More than
// 10 days would not be found.
void Tfcalcfco::imprimirabonoClick() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    bool achou = false;
    for (int dias = 1; dias <= 10 && !achou; ++dias)
        achou = f.locate("ferabo", {dias});
    if (!achou) {
        mensagem(titulo, "Cálculo Com Abono de Férias Inexistente Para Impressão");
        return;
    }
    // imprimir() notes the row found above, so after the print the list rests on that worker and
    // not on the one selected before.
    funcionarioMudou();
    if (imprimirabono) imprimir([this] { imprimirabono(this); });
}

// The test looks only at the items of the current worker's period: on a worker without items it
// refuses, even if others in the list have some.
void Tfcalcfco::impressaomediasClick() {
    if (!dm2->calculos.isOpen() || dm2->calculos.isEmpty()) {
        mensagem(titulo, "Médias Não Detectadas Para Impressão");
        return;
    }
    if (imprimirmedias) imprimir([this] { imprimirmedias(this); });
}

void Tfcalcfco::imprimirfaltasClick() {
    if (imprimirfaltas)
        imprimir([this] { imprimirfaltas(mesdacompetencia(atual().competenciaatual), this); });
}

Tferrofer::Tferrofer(QWidget* parent)
    : ModalForm("ferrofer", "  INFORMAÇÕES / ERROS DO CÁLCULO COLETIVO DE FÉRIAS", parent, Keys::List) {
    setGlobal(ferrofer);
    grade = new DataGrid(this);
    grade->setObjectName("DBGrid1");
    grade->setColumns({{"FUNNOM", "Funcionário", 260}, {"DESCRI", "Descrição", 620}});
    QMenu* menu = menudagrade(grade);
    imprimir = comandodagrade(grade, menu, "imprimir", "IMPRIMIR                   ", Qt::Key_F10);
    imprimir->setShortcutContext(Qt::WindowShortcut);
    addAction(imprimir);
    connect(imprimir, &QAction::triggered, this, [this] {
        // The log dataset belongs to Tfcalcfco, so printing needs that form alive as well as the
        // report installed.
        if (imprimirlog && fcalcfco) imprimirlog(mesdacompetencia(atual().competenciaatual), *fcalcfco->erros, this);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grade);
    setHome(grade);
    setEsc([this] { reject(); });
    resize(900, 420);
}

// Attaches the caller's dataset rather than a copy, so this form must be closed before Tfcalcfco
// is destroyed. Without fcalcfco the grid stays empty.
void Tferrofer::primeiraExibicao() {
    if (fcalcfco) grade->setDataset(fcalcfco->erros);
    grade->setFocus();
}
