/*
 * Runs the workbench of the normal termination on two shared datasets: dm2.funcionarios fills the
 * left grid with workers, and dm2.calculos fills the right one with the kind 4 items of the
 * current worker. A change of row runs the items query again, and the commands take their worker
 * from the current row. After a command that can change data, the list is read again and then the
 * items, in that order, because the items query uses the row's resmcr. The list query depends on
 * two pieces of state, condicaoatual and filtrocentro_. The flag rescisaosimulada is set before
 * the calculation form opens, either by the workbench or by the small form that asks for simulated
 * or official.
 */
#include "calc/termination/termination_workbench.h"

#include "calc/monthly/calculation_control.h"
#include "calc/termination/calculation_viewers.h"
#include "calc/termination/notice_cancellation_form.h"
#include "calc/termination/termination_calculation_form.h"
#include "calc/termination/termination_checks.h"
#include "calc/termination/termination_rules.h"
#include "calc/termination/termination_run.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/authorization_codes.h"
#include "registries/workers/worker_form_hook.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tfselres* fselres = nullptr;
Tfopcresc* fopcresc = nullptr;
// These printers are static and empty until something assigns them. The constructor looks at five
// of them once to enable its commands, so they must be assigned before the form is built: one
// assigned later leaves its command disabled for that form.
std::function<void(const segurodesemprego::ValoresDoSeguro&, QWidget*)> Tfselres::imprimirseguro;
std::function<void(bool, QWidget*)> Tfselres::imprimirconferencia;
std::function<void(int, bool, bool, int, int, QWidget*)> Tfselres::imprimirrescisao;
std::function<void()> Tfselres::valoresdasimulacao;
std::function<void(int, bool, QWidget*)> Tfselres::imprimirgrrf;
std::function<void(QWidget*)> Tfselres::imprimirmedias;

namespace {
const char* const unidade = "uselres";

// The upper limit for admissions in the list: 10/02/2024 gives 29/02/2024, since daysInMonth knows
// leap years.
QDate ultimodiadomes(const QDate& d) {
    return QDate(d.year(), d.month(), d.daysInMonth());
}
} // namespace

// `mac` must be the first day of the month, as mediasClick passes it, because funmac is compared
// for equality and not by month. The dataset is left open for the printer; mostrarmediasdarescisao
// closes it afterwards.
void abrirmediasdarescisao(Dataset& medias, int empresa, int funcionario, const QDate& mac) {
    medias.close();
    medias.clearParams();
    medias.setSql("select * from med where funemp=:emp and funcod=:cod and funmac=:mac and calesp=:esp "
                  "order by funemp, funcod, funmac, funesp, iniper, funseq ");
    medias.setParam("emp", empresa);
    medias.setParam("cod", funcionario);
    medias.setParam("mac", mac);
    medias.setParam("esp", 4);
    medias.open();
}

// Gives the select list alone, so the caller's from clause must supply the aliases f (fun), c
// (cre) and a (avp). Column esocial is filled when the avp join found a row: with a left join that
// finds none, a.empreg is null, the test a.empreg>0 is not true and the text is empty.
QString camposrescisao() {
    // Character 128 of the establishment's code page (WIN1252, the euro sign): a bare ascii_char (128)
    // is no text on a UTF8 connection.
    return "select f.*, c.descricao, "
           "iif (a.empreg>0, cast (ascii_char (128) as varchar (1) character set win1252), '') as esocial ";
}

Tfselres::Tfselres(QWidget* parent) : ModalForm("fselres", "   CÁLCULO DE RESCISÃO (NORMAL)", parent) {
    setGlobal(fselres);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"ESOCIAL", "", 27},
                           {"FUNNOM", "Funcionário", 260},
                           {"FUNADM", "Admissão", 80},
                           {"RESAFA", "Demissão", 80},
                           {"FUNSAL", "Salário", 80}});
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"CALPRO", "Cód", 40}, {"CALNOM", "Descrição", 200}, {"CALREF", "Ref.", 60},
                           {"CALVAL", "Valor", 90}});
    // `nome` is also the key in comandos_ by which comando() finds the action further down, so a
    // name changed in the table has to change in those calls too.
    struct Item {
        const char *nome, *legenda;
        QKeySequence tecla;
    };
    const Item itens[] = {
        {"cadastrodofuncionario", "CADASTRO DO TRABALHADOR", Qt::CTRL | Qt::Key_D},
        {"calculorescisao", "CALCULAR A RESCISÃO", Qt::Key_F10},
        {"descalculorescisao", "CANCELAR AVISO - DESCALCULAR A RESCISÃO", Qt::Key_Delete},
        {"imprimir", "IMPRIMIR A RESCISAO", Qt::CTRL | Qt::Key_F},
        {"imprimirmedias", "IMPRIMIR AS MÉDIAS", Qt::CTRL | Qt::Key_M},
        {"dadosparasd", "DADOS PARA SEGURO DESEMPREGO", Qt::CTRL | Qt::Key_S},
        {"imprimirgrrf", "IMPRIMIR CONFERÊNCIA DA G.R.R.F.", Qt::CTRL | Qt::Key_G},
        {"imprimirconferencia", "IMPRIMIR A CONFERÊNCIA DO CÁLCULO", Qt::CTRL | Qt::Key_H},
        {"visualizarhistorico", "VISUALIZAR O HISTÓRICO FUNCIONAL", {}},
        {"selecionarcentro", "SELECIONAR CENTRO DE CUSTOS ESPECÍFICO", Qt::Key_F6},
        {"controlececasa", "ATUALIZAR CENTRO DE CUSTOS - CARGO - SALÁRIO                      ", Qt::CTRL | Qt::Key_C},
        {"localizarfuncionario", "LOCALIZAR  ", Qt::ALT | Qt::Key_L},
    };
    QMenu* m1 = menudagrade(RxDBGrid1);
    QMenu* m2 = menudagrade(RxDBGrid2);
    // Each command is one action shared by both grids: it is created for RxDBGrid1, then added to
    // the second menu and to RxDBGrid2 so that its key works from there as well. Enabling or
    // disabling it once therefore counts for both.
    for (const Item& i : itens) {
        QAction* a = comandodagrade(RxDBGrid1, m1, i.nome, i.legenda, i.tecla);
        comandos_.insert(i.nome, a);
        m2->addAction(a);
        RxDBGrid2->addAction(a);
    }
    // The documents come with the reports: disabled till they install their printers.
    comando("dadosparasd")->setEnabled(bool(imprimirseguro));
    comando("imprimirconferencia")->setEnabled(bool(imprimirconferencia));
    comando("imprimir")->setEnabled(bool(imprimirrescisao));
    comando("imprimirgrrf")->setEnabled(bool(imprimirgrrf));
    comando("imprimirmedias")->setEnabled(bool(imprimirmedias));
    connect(comando("imprimirmedias"), &QAction::triggered, this, &Tfselres::mediasClick);
    comando("controlececasa")->setEnabled(moduloRegistrado("controlececasa"));
    connect(comando("cadastrodofuncionario"), &QAction::triggered, this, &Tfselres::cadastroClick);
    connect(comando("selecionarcentro"), &QAction::triggered, this, &Tfselres::centroClick);
    connect(comando("controlececasa"), &QAction::triggered, this, [this] {
        // The code is taken before the control opens, so that the list can be put back on the same
        // worker after it is read again. An empty list gives 0.
        const int codigo = dm2->funcionarios.isEmpty() ? 0 : int(dm2->funcionarios.field("funcod").asInteger());
        if (abrircontrolececasa(dm2->funcionarios))
            atualizarlista(codigo);
    });
    connect(comando("localizarfuncionario"), &QAction::triggered, this, [this] {
        if (!dm2->funcionarios.isOpen())
            return;
        TDataSetLocate localizador(&dm2->funcionarios, "funnom", "funmat", this);
        localizador.Execute();
    });
    connect(comando("visualizarhistorico"), &QAction::triggered, this, [this] {
        const Dataset& f = dm2->funcionarios;
        if (!f.isEmpty())
            mostrarhistorico(atual().empresaatual, int(f.field("funcod").asInteger()), f.field("funnom").asString(),
                             unidade, this);
    });
    connect(comando("imprimirconferencia"), &QAction::triggered, this, &Tfselres::conferenciaClick);
    connect(comando("imprimir"), &QAction::triggered, this, &Tfselres::imprimirClick);
    connect(comando("imprimirgrrf"), &QAction::triggered, this, &Tfselres::grrfClick);
    connect(comando("dadosparasd"), &QAction::triggered, this, &Tfselres::dadosparasdClick);
    connect(comando("calculorescisao"), &QAction::triggered, this, &Tfselres::calcularClick);
    connect(comando("descalculorescisao"), &QAction::triggered, this, &Tfselres::descalcularClick);
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, &Tfselres::calcularClick);
    // This action is in neither grid's menu and answers only to its key. The window context makes
    // Ctrl+F10 work whichever control of the form has the focus.
    auto* oculto = new QAction(this);
    oculto->setObjectName("modooculto");
    oculto->setShortcut(Qt::CTRL | Qt::Key_F10);
    oculto->setShortcutContext(Qt::WindowShortcut);
    addAction(oculto);
    comandos_.insert("modooculto", oculto);
    connect(oculto, &QAction::triggered, this, &Tfselres::modoocultoClick);

    // Each grid as wide as its columns: the items' values are not cut off.
    RxDBGrid1->setMinimumWidth(RxDBGrid1->columnsWidth());
    RxDBGrid2->setMinimumWidth(RxDBGrid2->columnsWidth());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(RxDBGrid1, 3);
    layout->addWidget(RxDBGrid2, 2);
    // Esc goes back one step at a time: from the items to the workers, and from the workers out of
    // the form. With the focus on neither grid it takes three presses: items, workers, close.
    setEsc([this] {
        if (RxDBGrid1->hasFocus())
            reject();
        else if (RxDBGrid2->hasFocus())
            RxDBGrid1->setFocus();
        else
            RxDBGrid2->setFocus();
    });
    connect(&dm2->funcionarios, &Dataset::currentRowChanged, this, &Tfselres::funcionarioMudou);
    RxDBGrid1->setDataset(&dm2->funcionarios);
    RxDBGrid2->setDataset(&dm2->calculos);
    for (Dataset* d : {&dm2->funcionarios, &dm2->calculos})
        closeOnDone(*d);
    resize(956, 631);
}

// The dataset belongs to dm2 and outlives the form. Qt would drop the connection only in the base
// destructor, after the members of this class are gone, so a row change during the teardown could
// still reach funcionarioMudou.
Tfselres::~Tfselres() {
    disconnect(&dm2->funcionarios, nullptr, this, nullptr);
}

// Each first showing goes back to the ordinary list, whatever mode was left before. contacentro_
// needs no reset, since it is read only while filtrocentro_ is true.
void Tfselres::primeiraExibicao() {
    condicaoatual = 0;
    filtrocentro_ = false;
    try {
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    RxDBGrid1->setFocus();
}

// Builds one of three lists: condition 99 (which wins over the centre filter), one cost centre, or
// the ordinary one. Every variant must contain :emp and :adm, because both are bound below without
// a test. Database errors go to the caller, which shows them.
void Tfselres::abrirlista() {
    const ValoresAtuais& v = atual();
    Dataset& f = dm2->funcionarios;
    f.close();
    f.clearParams();
    QString onde;
    // In the last parenthesis `and` binds tighter than `or`: category 2 is listed whatever its
    // funafp, while other categories need funafp=1 and must not be 17.
    if (condicaoatual == 99)
        onde = "where f.funemp=:emp and f.ativo=1 and f.funcon=99 and f.funftr<>1 and f.funadm<=:adm "
               "and (f.funtfu=0 or f.funtfu=2 or f.funtfu=7 or f.funtfu=8) and (f.funcat=2 or f.funcat<>17 "
               "and f.funafp=1) order by f.funnom ";
    else if (filtrocentro_) {
        onde = "where f.funemp=:emp and f.ativo=1 and f.funcon<>8 and f.funcon<=89 and f.funadm<=:adm ";
        // With tipodecalculo 1 or 2, category 17 stays in the centre list, whereas the ordinary
        // list leaves it out. This list has no test of funtfu either.
        if (v.tipodecalculo > 2)
            onde += "and f.funcat<>17 ";
        onde += "and f.funafp=1 ";
        // The match is by prefix, so account 12 also brings the workers of 1203. An empty account
        // adds no condition and lists all centres.
        if (!contacentro_.isEmpty())
            onde += "and f.functa starting with :pcc ";
        onde += "order by f.funnom ";
    } else
        onde = "where (f.funemp=:emp and f.ativo=1 and f.funadm is not null and "
               "       f.funadm<=:adm and f.funtfu in (0, 2, 7, 8) and (f.funcon <> 8 and f.funcon<=89) "
               "       and f.funcat<>17 and f.funafp=1) or "
               "      (f.funemp=:emp and f.funadm is null and f.funcat<>17 and f.funafp=1) or "
               "      (f.funemp=:emp and f.funcat=2) order by f.funnom ";
    // Both joins are left joins, so a worker without a cre row or a sent notice is still listed.
    // The avp join counts on one active, sent notice per worker: two would show him twice.
    f.setSql(camposrescisao() + "from fun f " + "left join cre c on (c.codigo=f.resdes) " +
             "left join avp a on (a.empreg=f.empreg and a.funcod=f.funcod and a.ativo=1 and a.enviado=1) " + onde);
    f.setParam("emp", v.empresaatual);
    // Workers admitted during the competence month are included: for competence 01/03/2024,
    // admissions up to 31/03/2024 pass.
    f.setParam("adm", ultimodiadomes(v.competenciaatual));
    // Must repeat the conditions under which :pcc was put into the text above, so that the
    // parameter is bound exactly when the statement has it.
    if (filtrocentro_ && condicaoatual != 99 && !contacentro_.isEmpty())
        f.setParam("pcc", contacentro_);
    f.open();
    funcionarioMudou();
}

// After the registry or the control: the list read again, on the same worker.
void Tfselres::atualizarlista(int codigo) {
    try {
        dm2->funcionarios.refresh();
        // The result of locate is not checked: a worker who no longer meets the list's conditions
        // is not found, and the items shown are then those of whichever row is current.
        dm2->funcionarios.locate("funcod", {codigo});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    funcionarioMudou();
}

void Tfselres::cadastroClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty() || f.field("funcon").asInteger() == 99)
        return;
    const int codigo = int(f.field("funcod").asInteger());
    // The registry form is given only its parent window, so the worker travels through atual(),
    // and these values have to be set before it opens.
    atual().codigoselecionado = codigo;
    atual().tipotrabalhador = int(f.field("funtfu").asInteger());
    atual().cadastromensal = false; // not a new worker
    abrircadastrodotrabalhador(this);
    atualizarlista(codigo);
}

// The list of one cost centre; without a choice, of every one.
void Tfselres::centroClick() {
    // The condition 99 list ignores the centre filter, so asking for a centre there would change
    // nothing.
    if (condicaoatual == 99)
        return;
    // Cleared before the search, so that a cancelled dialog or a row with pcccod 0 leaves no
    // earlier account behind. filtrocentro_ is still set, and the list becomes that of all centres
    // under the centre query's conditions.
    contacentro_.clear();
    if (escolhernapesquisa("centrocalculo", unidade, this) && Pesquisa1().Dados.field("pcccod").asInteger() > 0)
        contacentro_ = Pesquisa1().Dados.field("pcccta").asString();
    filtrocentro_ = true;
    try {
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    RxDBGrid1->setFocus();
}

// Runs as the slot of the row change and is also called directly after the list is read again.
// With an empty list it queries code 0 and no date, so the previous worker's items do not stay on
// screen.
void Tfselres::funcionarioMudou() {
    Dataset& f = dm2->funcionarios;
    Dataset& c = dm2->calculos;
    c.close();
    c.clearParams();
    // calmac must equal the worker's stored resmcr, so the items shown are those of his recorded
    // calculation month and not of the current competence. Items numbered above 9005 are left out.
    c.setSql("select * from cal where calemp=:emp and calcod=:cod and calmac=:mac "
             "and calpro<=9005 and calesp=4 order by calpro");
    c.setParam("emp", atual().empresaatual);
    c.setParam("cod", f.isEmpty() ? 0 : int(f.field("funcod").asInteger()));
    c.setParam("mac", f.isEmpty() ? QDate() : f.field("resmcr").asDate());
    c.setDisplayFormat("calval", ",0.00");
    // The error is caught here because Qt does not support exceptions leaving a slot.
    try {
        c.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfselres::calcularClick() {
    const ValoresAtuais& v = atual();
    // Set before the early returns, so that an attempt that stops halfway does not leave the flag
    // of an earlier official run.
    rescisaosimulada = true;
    Dataset& f = dm2->funcionarios;
    if (f.isEmpty() || f.field("funcod").isNull())
        return;
    const int cod = int(f.field("funcod").asInteger());
    const int condicao = int(f.field("funcon").asInteger());
    const QString pendencia = pendenciaesocial(v.usuarioatual, v.empregadoratual, v.empresaatual, cod, condicao);
    if (!pendencia.isEmpty()) {
        mensagem(v.titulosistema, pendencia);
        return;
    }
    // When abreoficial accepts the condition, the run is official without a question. Otherwise
    // fopcresc asks, and its button sets the flag and opens the calculation form itself.
    if (abreoficial(condicao)) {
        rescisaosimulada = false;
        abrirmodulo(fcalcres, this);
    } else {
        abrirmodulo(fopcresc, this);
    }
    // Read again however the forms ended: an official run writes to the worker's row, and
    // funcionarioMudou needs the new resmcr to find the items.
    f.refresh();
    funcionarioMudou();
}

void Tfselres::descalcularClick() {
    const ValoresAtuais& v = atual();
    Dataset& f = dm2->funcionarios;
    if (f.isEmpty())
        return;
    // A copy of the row: the checks, the dialogs and the undo below all work on this same worker,
    // even if the list moves meanwhile.
    const TrabalhadorEmRescisao t = trabalhadordalista(f);
    bool ignorar = false;
    // Three outcomes: ignorar ends without a word, a text is shown as the refusal, and an empty
    // text lets the undo go on.
    const QString recusa = recusadodescalculo(t.condicao, t.mesdocalculo, v.competenciaatual, t.aviso, &ignorar);
    if (ignorar)
        return;
    if (!recusa.isEmpty()) {
        mensagem(v.titulosistema, recusa);
        RxDBGrid1->setFocus();
        return;
    }
    // With a sent notice in force the cancellation form takes over, and this branch returns in
    // every case, so the deletion below does not run on top of it. The list is read again only
    // when that form reports the undo as done.
    if (avisoenviado(v.empregadoratual, t.funcionario)) {
        Tfcancavp cancelamento(this);
        cancelamento.setTrabalhador(t);
        cancelamento.exec();
        if (cancelamento.desfeito()) {
            f.refresh();
            funcionarioMudou();
        }
        return;
    }
    if (!confirmar(v.titulosistema, "Confirma Descalcular a Rescisão Selecionada?"))
        return;
    // On failure the undo has been rolled back as a whole, so the list still matches the database
    // and is not read again.
    try {
        excluirocalculodarescisao(OrigemDoDesfazer::bancada, t, v.competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    f.refresh();
    funcionarioMudou();
}

void Tfselres::dadosparasdClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty() || !imprimirseguro)
        return;
    // The figures come from the columns of the worker's row, not from the items in the right grid.
    imprimirseguro(segurodesemprego::valoresdotrabalhador(f.field("ressda").asMoney(), f.field("ressdp").asMoney(),
                                                          f.field("ressdu").asMoney(), f.field("funadm").asDate(),
                                                          f.field("resafa").asDate()),
                   this);
}

void Tfselres::conferenciaClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty() || f.field("funcon").asInteger() == 99 || !imprimirconferencia)
        return;
    imprimirconferencia(false, this);
}

// The list's termination items are its kind 4; the normal termination is printed whatever the worker's
// last print was.
void Tfselres::imprimirClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty() || !imprimirrescisao)
        return;
    imprimirrescisao(0, false, true, int(f.field("resthq").asInteger()), 0, this);
}

void Tfselres::grrfClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty() || f.field("funcon").asInteger() == 99 || !imprimirgrrf)
        return;
    imprimirgrrf(0, false, this);
    RxDBGrid1->setFocus();
}

// The caller supplies the query through `abrir`, while the checks, the error message and the
// closing are shared here. The printer receives only a window, so dm2.medias must already be open
// when it is called. `unidade` is the caller's and hides the constant of the same name above.
void mostrarmediasdarescisao(const QDate& afastamento, const std::function<void(Dataset&)>& abrir,
                             const char* unidade, QWidget* grade) {
    if (!Tfselres::imprimirmedias)
        return;
    if (!afastamento.isValid()) {
        mensagem(atual().titulosistema, "Não Existe Cálculo Para Montagem de Médias No Período Selecionado");
        grade->setFocus();
        return;
    }
    try {
        abrir(dm2->medias);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, grade->window());
        return;
    }
    Tfselres::imprimirmedias(grade->window());
    dm2->medias.close();
}

void Tfselres::mediasClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isEmpty())
        return;
    const QDate afastamento = f.field("resafa").asDate();
    const int cod = int(f.field("funcod").asInteger());
    // The day is dropped to match funmac: a resafa of 17/05/2024 looks for 01/05/2024. An empty
    // resafa never reaches the lambda, because the date is checked before `abrir` is called.
    mostrarmediasdarescisao(
        afastamento,
        [&](Dataset& m) {
            abrirmediasdarescisao(m, atual().empresaatual, cod, QDate(afastamento.year(), afastamento.month(), 1));
        },
        unidade, RxDBGrid1);
}

// Switches between the ordinary list and that of condition 99, once the authorization is granted.
// The centre filter is dropped, so that coming back shows the ordinary list and not the last
// centre.
void Tfselres::modoocultoClick() {
    if (!autorizacaoliberada(GrupoAutorizacao::Calculos))
        return;
    condicaoatual = condicaoatual == 0 ? 99 : 0;
    filtrocentro_ = false;
    try {
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

Tfopcresc::Tfopcresc(QWidget* parent) : ModalForm("fopcresc", "   Cálculo de Rescisão  (Normal)", parent) {
    setGlobal(fopcresc);
    simulada = new QRadioButton("Rescisão SIMULADA", this);
    simulada->setObjectName("simulada");
    oficial = new QRadioButton("Rescisão OFICIAL", this);
    oficial->setObjectName("oficial");
    QFont fonte("Tahoma", 16, QFont::Bold);
    simulada->setFont(fonte);
    oficial->setFont(fonte);
    simulada->setChecked(true);
    botao1 = new QPushButton("&PROSSEGUIR", this);
    botao1->setObjectName("botao1");
    botao1->setStyleSheet("color: red; font: bold 18pt \"Tahoma\";");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(simulada);
    layout->addWidget(oficial);
    layout->addWidget(botao1);
    connect(botao1, &QPushButton::clicked, this, &Tfopcresc::prosseguirClick);
    // Agrees with the button checked above: closing this form without pressing botao1 leaves the
    // run marked as simulated.
    rescisaosimulada = true;
    setFixedSize(412, 317);
}

void Tfopcresc::prosseguirClick() {
    // The flag has to be set before the calculation form opens. This form is that one's parent, so
    // it is accepted only after abrirmodulo returns.
    rescisaosimulada = !oficial->isChecked();
    abrirmodulo(fcalcres, this);
    accept();
}
