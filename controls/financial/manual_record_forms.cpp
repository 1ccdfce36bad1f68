/*
 * Lets the user enter and delete a worker's payroll items by hand for one month and one kind of
 * calculation. The first window checks the month and opens the item window for it; from there a
 * small third window sets the worker's FGTS balance. They share the current company and month
 * through atual() and the worker's rows through dm2, so selecionarfuncionario has to load a worker
 * before the list or the balance window has anything to work on. Checks hand back an optional
 * refusal, shown by mostrarrecusas, while writes run inside gravarnobanco and the affected query
 * is then reopened to show the result.
 */
#include "controls/financial/manual_record_forms.h"
#include "frame/fields/entry_fields.h"

#include "calc/monthly/calculation_control.h"
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"
#include "registries/workers/worker_form_hook.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// These start null. Each constructor passes its own pointer to setGlobal, and the opener passes
// the same pointer to abrirmodulo.
Tfcompffi* fcompffi = nullptr;
Tfficha* fficha = nullptr;
Tfsaldofg* fsaldofg = nullptr;

namespace {
// Module name given along with database errors raised in the item window. The balance window
// passes its own name, "usaldofg", instead.
const char* const unidade = "uficha";

// Builds the month caption for the title bar and the status panel. The name is trimmed and
// upper-cased before the year is added, so a month name of " Março " in 2024 gives "MARÇO/2024".
QString textodomes(const QDate& mes) { return nomedomes(mes).trimmed().toUpper() + "/" + QString::number(mes.year()); }

// Makes a display field for text that the code fills in, such as a name found from a typed code.
// With Qt::NoFocus both Tab and the mouse pass it by, so focus moves straight between the fields
// that take input. The parent widget owns it.
QLineEdit* somenteleitura(QWidget* pai, const QString& nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------

Tfcompffi::Tfcompffi(QWidget* parent) : ModalForm("fcompffi", "  COMPETÊNCIA ", parent), opcoes(this) {
    setGlobal(fcompffi);
    // The month in force before this window opened. It is the starting value of the field, the
    // reference for verificarmesanterior, and what done() puts back.
    competenciasalva = atual().competenciaatual;
    auto* campos = new QGridLayout;
    opcoes.build(campos, {monthOption("mesinformado", "Mês e Ano")}, 1);
    mesinformado = opcoes.widget<CampoMes>("mesinformado");
    mesinformado->setDate(competenciasalva);
    prosseguir = new QPushButton("&PROSSEGUIR", this);
    prosseguir->setObjectName("prosseguir");
    connect(prosseguir, &QPushButton::clicked, this, &Tfcompffi::prosseguirClick);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(prosseguir);
    setHome(mesinformado);
}

Tfcompffi::~Tfcompffi() = default;

// Accepting, cancelling and closing a dialog all end in done(), so restoring the month here covers
// each way out. Without it, the rest of the program would go on working in whatever month was left
// in atual().
void Tfcompffi::done(int result) {
    atual().competenciaatual = competenciasalva;
    ModalForm::done(result);
}

void Tfcompffi::prosseguirClick() {
    if (!mostrarrecusas(opcoes.check())) return;
    // The typed date is normalised once, and the same value then goes to the check and to the item
    // window, so both work on an identical date.
    const QDate mes = primeirodiadomes(mesinformado->date());
    // A filled optional is a refusal and stops the action; an empty one means the month is
    // accepted. The other verificar... calls below follow the same convention.
    if (const auto recusa = verificarmesanterior(mes, competenciasalva)) {
        mostrarrecusas({*recusa});
        return;
    }
    {
        // The braces limit this object's life to the abrirmodulo call. It is destroyed as soon as
        // the item window returns, before focus goes back to the month field, so keep the two
        // statements together in their own block.
        CompetenciaDaFicha ficha(mes, competenciasalva);
        abrirmodulo(fficha, this);
    }
    mesinformado->setFocus();
}

// ---------------------------------------------------------------------------------------------------------

Tfficha::Tfficha(QWidget* parent) : ModalForm("fficha", "  FICHA FINANCEIRA", parent), financeira(dm->zco) {
    setGlobal(fficha);
    vfuncod = new CampoInteiro(this, "000");
    vfuncod->setObjectName("vfuncod");
    vfuncod->clear(); // the code typed is the code: no "000" before it
    vfunnom = somenteleitura(this, "vfunnom");
    calculo = new QComboBox(this);
    calculo->setObjectName("calculo");
    // especie() translates the position in this list into the kind of calculation, so the order of
    // the entries matters. Inserting or moving one means changing especiedoindice as well.
    calculo->addItems({"CÁLCULO MENSAL", "ADIANTAMENTO QUINZENAL", "FÉRIAS", "1ª PARCELA DO 13º", "2ª PARCELA DO 13º"});
    mesinformado = somenteleitura(this, "mesinformado");
    lista = new DataGrid(this);
    lista->setObjectName("financeira");
    lista->setColumns({{"CALTIP", "", 20},
                       {"CALPRO", "Cód", 45},
                       {"CALNOM", "Descrição", 220},
                       {"CALNCC", "C. Custos", 160},
                       {"CALQTD", "Dias", 60},
                       {"CALHRS", "Horas", 60},
                       {"CALVAL", "Valor", 90}});
    for (const char* c : {"calqtd", "calhrs", "calval"})
        financeira.setDisplayFormat(c, ",0.00");
    // Shows the numeric type as a letter in the narrow first column: 0 is A, 1 is I, 3 is C and 4
    // is M. A null or any other number, 2 for instance, leaves the cell blank. The stored value
    // stays a number.
    financeira.setDisplayText("caltip", [](const Field& f) {
        if (f.isNull()) return QString();
        switch (f.asInteger()) {
        case 0: return QString("A");
        case 1: return QString("I");
        case 3: return QString("C");
        case 4: return QString("M");
        default: return QString();
        }
    });
    // These four fields together identify a row. The kind of calculation is not among them;
    // abrirlista passes it to the query as a parameter.
    financeira.setKeyFields("calemp,calcod,calmac,calpro");
    vprocod = new CampoInteiro(this, "0");
    vprocod->setObjectName("vprocod");
    nomedoprovento = somenteleitura(this, "nomedoprovento");
    vpcccod = new CampoInteiro(this, "0");
    vpcccod->setObjectName("vpcccod");
    nomedocentro = somenteleitura(this, "nomedocentro");
    vdigref = new QLineEdit(this);
    vdigref->setObjectName("vdigref");
    vdigref->setMaxLength(6);
    // Upper-cases while typing. textEdited fires for user edits but not for setText, so the
    // handler does not call itself. setText moves the cursor to the end, hence the saved position:
    // typing b between A and C leaves the cursor at 2, after the B, not at 3.
    connect(vdigref, &QLineEdit::textEdited, vdigref, [this](const QString& t) {
        const int p = vdigref->cursorPosition();
        vdigref->setText(t.toUpper());
        vdigref->setCursorPosition(p);
    });
    vdigqtd = new CampoValor(this);
    vdigqtd->setObjectName("vdigqtd");
    vdighrs = new CampoValor(this);
    vdighrs->setObjectName("vdighrs");
    vdigval = new CampoValor(this);
    vdigval->setObjectName("vdigval");
    gravar = new QPushButton("Gravar", this);
    gravar->setObjectName("gravar");

    auto* topo = new QGridLayout;
    colocarcomlegenda(topo, 0, 0, "Código   Nome do Funcionário  [Enter]  ", vfuncod);
    topo->addWidget(vfunnom, 1, 1);
    colocarcomlegenda(topo, 0, 2, "Cálculo", calculo);
    colocarcomlegenda(topo, 0, 3, "Mês e Ano", mesinformado);
    auto* linha = new QGridLayout;
    colocarcomlegenda(linha, 0, 0, "Evento [Enter]", vprocod);
    linha->addWidget(nomedoprovento, 1, 1);
    colocarcomlegenda(linha, 0, 2, "Centro de Custos [Enter]", vpcccod);
    linha->addWidget(nomedocentro, 1, 3);
    colocarcomlegenda(linha, 0, 4, "Refer.", vdigref);
    colocarcomlegenda(linha, 0, 5, "Dias", vdigqtd);
    colocarcomlegenda(linha, 0, 6, "Horas", vdighrs);
    colocarcomlegenda(linha, 0, 7, "Valor", vdigval);
    linha->addWidget(gravar, 1, 8);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(lista, 1);
    l->addLayout(linha);

    menu = menudagrade(lista);
    connect(novo("excluir", "EXCLUIR A VERBA SELECIONADA                      ", Qt::Key_Delete), &QAction::triggered,
            this, &Tfficha::excluirClick);
    connect(novo("excluirtodas", "EXCLUIR TODAS AS VERBAS", Qt::CTRL | Qt::Key_Delete), &QAction::triggered, this,
            &Tfficha::excluirtodasClick);
    menu->addSeparator();
    connect(novo("atualizardados", "ATUALIZAR DADOS MENSAIS", Qt::CTRL | Qt::Key_D), &QAction::triggered, this,
            &Tfficha::atualizardadosClick);
    connect(novo("atualizarindices", "ATUALIZAR ÍNDICES MENSAIS ", Qt::CTRL | Qt::Key_I), &QAction::triggered, this,
            &Tfficha::atualizarindicesClick);
    menu->addSeparator();
    connect(novo("trocarcentro", "TROCAR LANÇAMENTOS PARA O CENTRO ATUAL", Qt::CTRL | Qt::Key_T), &QAction::triggered,
            this, &Tfficha::trocarcentroClick);
    connect(novo("refazprovisao", "GERAR PROVISÃO MENSAL PARA QUEM NÃO TEM", Qt::CTRL | Qt::Key_P), &QAction::triggered,
            this, &Tfficha::refazprovisaoClick);
    menu->addSeparator();
    connect(novo("informarsaldo", "INFORMAR SALDO FGTS (MULTA)", Qt::CTRL | Qt::Key_S), &QAction::triggered, this,
            &Tfficha::informarsaldoClick);
    connect(novo("grrfautomatica", "GERAR VERBAS PARA GRRF", Qt::CTRL | Qt::Key_G), &QAction::triggered, this,
            &Tfficha::grrfautomaticaClick);
    menu->addSeparator();
    connect(novo("selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7), &QAction::triggered, this,
            &Tfficha::selecionarempresaClick);
    connect(novo("lancardigitados", "", Qt::CTRL | Qt::Key_A), &QAction::triggered, this, &Tfficha::lancardigitados);
    // Kept out of the menu for good: it has no caption, and mostrarcomandos skips it by name when
    // it shows or hides the others.
    comando("lancardigitados")->setVisible(false);
    // The commands act on the list, so they start hidden and appear when entrarnalista has
    // accepted the worker.
    mostrarcomandos(false);

    // editingFinished fires on Enter and also when the field loses focus. teclaesc tells an Esc
    // from a normal exit, so that backing out does not start a lookup or a search.
    connect(vfuncod, &QLineEdit::editingFinished, this, [this] {
        if (!teclaesc) selecionarfuncionario();
    });
    // activated is emitted for a choice made by the user, not for changes made in code. A new kind
    // of calculation needs the whole selection again, because the item query and the GRRF
    // permission both depend on it.
    connect(calculo, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (!teclaesc) selecionarfuncionario();
    });
    connect(vprocod, &QLineEdit::editingFinished, this, &Tfficha::codigodoeventoSaiu);
    connect(vpcccod, &QLineEdit::editingFinished, this, &Tfficha::codigodocentroSaiu);
    connect(gravar, &QPushButton::clicked, this, &Tfficha::gravarClick);
    // These three need their focus events watched: entering the code clears the window, entering
    // the list prepares the entry line, and leaving the list may close it.
    for (QWidget* w : {static_cast<QWidget*>(vfuncod), static_cast<QWidget*>(calculo), static_cast<QWidget*>(lista)})
        w->installEventFilter(this);
    lista->setDataset(&financeira);

    mesinformado->setText(atual().competenciaatual.toString("MM/yyyy"));
    setHome(vfuncod);
    // Esc goes back one step at a time: from the entry line or the calculation box to the list,
    // from the list to the code, and from the code out of the window. The flag must be set before
    // setFocus, since the focus change itself triggers editingFinished on the field being left.
    setEsc([this] {
        teclaesc = true;
        if (vfuncod->hasFocus()) {
            reject();
        } else if (lista->hasFocus()) {
            vfuncod->setFocus();
        } else {
            lista->setFocus();
        }
    });
    // These datasets live in the data modules and outlast this window, so they are registered to
    // be closed when it ends.
    for (Dataset* d : {&dm->empresas, &dm2->funcionarios, &dm->indices, &dm2->dados})
        closeOnDone(*d);

    // What the main window shows while the record is open.
    const QString mes = textodomes(atual().competenciaatual);
    // An error here is reported but does not stop the window from opening. The steps run in order,
    // so a failure in the first query also leaves the title, the index query and the company query
    // undone.
    try {
        Dataset q(dm->zco);
        q.setSql("select empcgm from emp where empcod=:emp ");
        q.setParam("emp", atual().empresaatual);
        q.open();
        atual().competenciatexto = mes;
        // The main window and its panel are optional here: both pointers are tested before use.
        if (fprincip) {
            fprincip->setWindowTitle("   " + mes + "   -   " + atual().nomeempresa + "    (" +
                                     q.field("empcgm").asString() + ")");
            if (fprincip->painel(3)) fprincip->painel(3)->setText(mes);
        }
        dm->indices.close();
        dm->indices.setSql("select * from ime where indmac=:mac");
        dm->indices.setParam("mac", atual().competenciaatual);
        dm->indices.open();
        dm->empresas.close();
        dm->empresas.setSql("select empsim from emp where empcod=:cod ");
        dm->empresas.setParam("cod", atual().empresaatual);
        dm->empresas.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    resize(900, 560);
}

Tfficha::~Tfficha() = default;

// Creates a grid command and files it under its name. mostrarcomandos works through comandos_, so
// a command created without this method would not be shown and hidden with the rest.
QAction* Tfficha::novo(const QString& nome, const QString& legenda, const QKeySequence& atalho) {
    QAction* a = comandodagrade(lista, menu, nome, legenda, atalho);
    comandos_.insert(nome, a);
    return a;
}

void Tfficha::mostrarcomandos(bool visivel) {
    for (QAction* a : comandos_)
        if (a->objectName() != "lancardigitados") a->setVisible(visivel);
}

int Tfficha::funcionario() const { return vfuncod->valor(); }
int Tfficha::especie() const { return especiedoindice(calculo->currentIndex()); }

// The grid answers to two names: "financeira", which is its object name, and "lista". Other names
// go to the base form.
void Tfficha::focar(const QString& name) {
    if (name == "financeira" || name == "lista") {
        lista->setFocus();
        return;
    }
    ModalForm::focar(name);
}

// Runs when the code field is entered, so nothing of the previous worker stays on screen. Closing
// dm2->funcionarios matters beyond display: entrarnalista and informarsaldoClick take a closed
// dataset to mean that no worker is loaded. The typed code and the chosen calculation are kept.
void Tfficha::limpar() {
    dm2->funcionarios.close();
    financeira.close();
    vfunnom->clear();
    vprocod->clear();
    nomedoprovento->clear();
    vpcccod->clear();
    nomedocentro->clear();
    vdigqtd->setValor(Money());
    vdighrs->setValor(Money());
    vdigval->setValor(Money());
    vdigref->clear();
    // The percentage has no field on screen but belongs to the event in the entry line, so it is
    // cleared with it.
    vdigpct = Money();
}

// Watches the code, the calculation box and the list. Each path ends in the base filter, so the
// widgets still get their events after the work done here.
bool Tfficha::eventFilter(QObject* objeto, QEvent* evento) {
    // A message box or another window taking the focus and giving it back neither leaves nor enters a field:
    // the list stays open behind a refusal and its entry line keeps what was typed.
    const bool janela = (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) &&
                        static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason;
    if (janela) return ModalForm::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == vfuncod) {
            // The field has been reached, so an earlier Esc is over. If the flag stayed set, the
            // next normal exit would skip the lookup.
            teclaesc = false;
            limpar();
        } else if (objeto == calculo) {
            teclaesc = false;
        } else if (objeto == lista) {
            entrarnalista();
        }
    } else if (evento->type() == QEvent::FocusOut && objeto == lista &&
               static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
        // The list's own pop-up menu keeps the list and its items.
        mostrarcomandos(false);
        // Qt records the new focus widget before it sends FocusOut, so this is already the
        // destination. It is null when focus leaves for no widget of the program.
        QWidget* proximo = QApplication::focusWidget();
        const bool nalinha = proximo == vprocod || proximo == vpcccod || proximo == vdigqtd || proximo == vdighrs ||
                             proximo == vdigval || proximo == nullptr;
        // Going from the list to the event code keeps the rows open; going to the calculation box
        // closes them. A closed list is opened again by entrarnalista, using the SQL and
        // parameters bound in abrirlista.
        if (!nalinha) financeira.close();
    } else if (evento->type() == QEvent::MouseButtonDblClick && objeto == vfuncod) {
        // Does the same as leaving the field: a code above zero loads that worker, otherwise the
        // search opens.
        selecionarfuncionario();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfficha::keyPressEvent(QKeyEvent* event) {
    // F2 picks the search from the focused field and puts the chosen code and name on screen. It
    // does no checking of its own: the field keeps the code, and its usual handler validates it
    // when the field is left, which is also when an event's percentage is read. In other fields F2
    // goes on to the base form.
    if (event->key() == Qt::Key_F2) {
        QWidget* foco = focusWidget();
        const QString palavra = foco == vfuncod ? "funcionario" : foco == vprocod ? "provento"
                              : foco == vpcccod ? "ultimocentro" : QString();
        if (!palavra.isEmpty()) {
            pesquisacadastro(palavra);
            Pesquisa1().Mostrar();
            if (Pesquisa1().PesqOK) {
                const Dataset& d = Pesquisa1().Dados;
                if (foco == vfuncod) {
                    vfuncod->setValor(int(d.field("funcod").asInteger()));
                    setTextShowingStart(vfunnom, d.field("funnom").asString());
                } else if (foco == vprocod) {
                    vprocod->setValor(int(d.field("procod").asInteger()));
                    setTextShowingStart(nomedoprovento, d.field("pronom").asString());
                } else {
                    vpcccod->setValor(int(d.field("pcccod").asInteger()));
                    setTextShowingStart(nomedocentro, d.field("pccnom").asString());
                }
            }
            return;
        }
    }
    // The menu command with this key is hidden while the list is not in use, so the key is also
    // handled here for the rest of the window.
    if (event->key() == Qt::Key_F7) {
        selecionarempresaClick();
        return;
    }
    ModalForm::keyPressEvent(event);
}

// Caches the worker's cost centre for the month, which trocarcentroClick later uses. With true the
// old centre is dropped first, so nothing of another worker survives when centrodomes finds no
// data; with false the old one stays in that case. The parameter hides the method limpar() inside
// this body.
void Tfficha::lercentroatual(bool limpar) {
    if (limpar) {
        pcc_atual = 0;
        centro_atual.clear();
        cta_atual.clear();
    }
    if (const auto c = centrodomes(funcionario(), atual().competenciaatual)) {
        pcc_atual = c->centro;
        centro_atual = c->nomecentro;
        cta_atual = c->conta;
    }
}

// Binds the list to the current company, worker, month and kind of calculation. Later refreshes
// reopen the dataset without setting these again, so a change to any of them has to come back
// through here.
void Tfficha::abrirlista() {
    financeira.close();
    financeira.setSql(sqlficha::itens());
    financeira.setParam("emp", atual().empresaatual);
    financeira.setParam("cod", funcionario());
    financeira.setParam("mac", atual().competenciaatual);
    financeira.setParam("esp", especie());
    financeira.open();
}

// Loads the worker whose code was typed: centre and name first, then the worker's records, the
// date checks, the month's indices and last the item list. Each stop on the way returns before
// abrirlista, so items are not loaded for a code that was refused.
void Tfficha::selecionarfuncionario() {
    const QDate mes = atual().competenciaatual;
    try {
        int cod = vfuncod->valor();
        if (cod > 0) {
            const auto c = centrodomes(cod, mes);
            if (!c) {
                mensagem(atual().titulosistema, semdadosdomes);
                vfuncod->setFocus();
                return;
            }
            setTextShowingStart(vfunnom, c->nome);
            vpcccod->setValor(c->centro);
            setTextShowingStart(nomedocentro, c->nomecentro);
        } else {
            // With no code, a search limited to the company and month is offered. The choice is
            // put in the code field and focus returns there; nothing is loaded yet. Finishing the
            // field again, now with a code above zero, takes the other branch.
            TPesquisaZ pesquisa(dm->zco);
            pesquisacadastro(pesquisa, "funcionario");
            pesquisa.setSql(sqlficha::pesquisa());
            pesquisa.Parametros = {{"emp", atual().empresaatual}, {"mac", mes}};
            pesquisa.Mostrar();
            if (pesquisa.PesqOK) {
                const Dataset& d = pesquisa.Dados;
                vfuncod->setValor(int(d.field("dmecod").asInteger()));
                setTextShowingStart(vfunnom, d.field("funnom").asString());
                vpcccod->setValor(int(d.field("funpcc").asInteger()));
                setTextShowingStart(nomedocentro, d.field("centro").asString());
            }
            vfuncod->setFocus();
            return;
        }
        // Must come before the reads below: the checks use dm2->funcionarios, and the GRRF
        // decision uses dm2->dados.
        abrirtrabalhadordaficha(cod, mes);
        const Dataset& f = dm2->funcionarios;
        tipotrabalhadorselecionado = int(f.field("funtfu").asInteger());
        if (const auto r = verificardatasdaficha(f.field("funadm").asDate(), int(f.field("funcon").asInteger()),
                                                 int(f.field("funftr").asInteger()), f.field("fundtr").asDate(),
                                                 f.field("resafa").asDate(), mes)) {
            mostrarrecusas({*r});
            return;
        }
        Dataset ime(dm->zco);
        ime.setSql(sqlficha::indices());
        ime.setParam("mac", mes);
        ime.open();
        // A month without an index row opens the index module so that it can be filled in. Loading
        // then continues whether or not a row was added.
        if (ime.isEmpty()) abrirModuloDoItem("indices");
        const Dataset& d = dm2->dados;
        // Decided again for each selection, since it depends on the worker's termination data, the
        // month and the kind of calculation. grrfautomaticaClick tests this state again before
        // writing.
        comando("grrfautomatica")->setEnabled(grrfpermitida(int(d.field("funcon").asInteger()),
                                                            int(d.field("rescau").asInteger()),
                                                            d.field("resafa").asDate(), mes, especie()));
        abrirlista();
        lercentroatual(true);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Prepares the entry line each time the list gets focus. Without a loaded worker it sends focus
// back to the code field, and a refusal on the worker's dates leaves the commands hidden. The cost
// centre is deliberately not among the fields emptied, so the next item starts with the same
// centre.
void Tfficha::entrarnalista() {
    if (funcionario() <= 0 || !dm2->funcionarios.isOpen()) {
        vfuncod->setFocus();
        return;
    }
    try {
        if (const auto r = verificardatasdotrabalhador(funcionario(), atual().competenciaatual)) {
            mostrarrecusas({*r});
            return;
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // The list may have been reached by Esc. Left set, the flag would make the event and centre
    // handlers return at once and skip their checks.
    teclaesc = false;
    vprocod->clear();
    nomedoprovento->clear();
    vdigqtd->setValor(Money());
    vdighrs->setValor(Money());
    vdigval->setValor(Money());
    vdigref->clear();
    if (!financeira.isOpen()) abrirconsulta(financeira, unidade, this);
    mostrarcomandos(true);
}

// Runs when the event code is finished. Internal codes are refused first, then a code above zero
// is looked up for its name and percentage, and a code of zero opens the search. Whenever no
// usable code results, focus returns to the field.
void Tfficha::codigodoeventoSaiu() {
    if (teclaesc) return;
    const int codigo = vprocod->valor();
    if (codigointerno(codigo)) {
        mensagem(atual().titulosistema, codigointernomsg);
        vprocod->setFocus();
        return;
    }
    if (codigo > 0) {
        Dataset q(dm->zco);
        q.setSql(sqlficha::verba());
        // Events are looked up under empregadoratual, cost centres under planocentro and a
        // worker's items under empresaatual. These are separate values in atual(), so keep each
        // query with its own.
        q.setParam("emp", atual().empregadoratual);
        q.setParam("cod", codigo);
        if (!abrirconsulta(q, unidade, this)) return;
        if (q.isEmpty()) {
            mensagem(atual().titulosistema, "Código Informado Inexistente");
            vprocod->setFocus();
            return;
        }
        setTextShowingStart(nomedoprovento, q.field("pronom").asString());
        vdigpct = q.field("propct").asMoney();
        return;
    }
    pesquisacadastro("provento");
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) {
        vprocod->setValor(int(Pesquisa1().Dados.field("procod").asInteger()));
        setTextShowingStart(nomedoprovento, Pesquisa1().Dados.field("pronom").asString());
    }
    if (vprocod->valor() < 1) vprocod->setFocus();
}

// Checks the cost centre in two steps: that the code exists, or is picked from the search, and
// then that it is deep enough in the chart of accounts.
void Tfficha::codigodocentroSaiu() {
    if (teclaesc) return;
    int codigo = vpcccod->valor();
    Dataset q(dm->zco);
    if (codigo > 0) {
        q.setSql(sqlficha::centro());
        q.setParam("emp", atual().planocentro);
        q.setParam("cod", codigo);
        if (!abrirconsulta(q, unidade, this)) return;
        if (q.isEmpty()) {
            mensagem(atual().titulosistema, "Centro de Custos Informado Não Localizado");
            vpcccod->setFocus();
            return;
        }
        setTextShowingStart(nomedocentro, q.field("pccnom").asString());
    } else {
        pesquisacadastro("ultimocentro");
        Pesquisa1().Mostrar();
        if (Pesquisa1().PesqOK) {
            vpcccod->setValor(int(Pesquisa1().Dados.field("pcccod").asInteger()));
            setTextShowingStart(nomedocentro, Pesquisa1().Dados.field("pccnom").asString());
        }
        // Read again because the search may have changed the field; the level check below must use
        // the code now on screen.
        codigo = vpcccod->valor();
        if (codigo <= 0) {
            vpcccod->setFocus();
            return;
        }
    }
    q.setSql(sqlficha::nivel());
    q.setParam("emp", atual().planocentro);
    q.setParam("cod", codigo);
    if (!abrirconsulta(q, unidade, this)) return;
    // Items may be booked to the last level alone. With niveiscentro at 4, a centre of level 3 is
    // refused and one of level 4 passes.
    if (q.field("pccniv").asInteger() < atual().niveiscentro) {
        mensagem(atual().titulosistema, "Nivel da Conta Selecionada Inferior ao Último Nível");
        vpcccod->setFocus();
    }
}

// Collects the entry line into one record, checks it, writes it and refreshes the list. Returns
// true only when the write succeeded; a failed check leaves the typed line in place to be
// corrected.
bool Tfficha::gravarlinha() {
    if (!conferirvalores()) return false;
    LancamentoDaFicha l;
    l.funcionario = funcionario();
    l.item = vprocod->valor();
    l.centro = vpcccod->valor();
    l.especie = especie();
    l.nomedaverba = nomedoprovento->text();
    l.referencia = vdigref->text();
    l.dias = vdigqtd->valor();
    l.horas = vdighrs->valor();
    l.valor = vdigval->valor();
    l.percentual = vdigpct;
    try {
        if (const auto r = verificarlancamento(l, atual().competenciaatual)) {
            mostrarrecusas({*r});
            return false;
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return false;
    }
    // l is captured by reference, so the value shown at the end comes from the same record the
    // write worked on.
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] { gravarlancamentodaficha(l, atual().competenciaatual); });
    // Reopened after a failed write too, so the list shows what the database holds.
    abrirconsulta(financeira, unidade, this);
    lista->setFocus();
    // The value field shows what was written: the typed value less what the item already held. Entering
    // the list empties it, so it is shown after.
    if (gravou) vdigval->setValor(l.valor);
    return gravou;
}

void Tfficha::gravarClick() { gravarlinha(); }

// Feeds each typed entry through the entry line and gravarlinha, so it meets the same checks as
// one keyed by hand. The fields are filled anew on each turn because gravarlinha moves focus to
// the list, which empties most of them. A refused entry shows its message and the loop goes on to
// the next.
void Tfficha::lancardigitados() {
    if (funcionario() <= 0) return;
    QList<LancamentoDaFicha> digitados;
    try {
        digitados = digitadosdaficha(funcionario(), especie(), atual().competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    const auto c = centrodomes(funcionario(), atual().competenciaatual);
    for (const LancamentoDaFicha& l : digitados) {
        vprocod->setValor(l.item);
        setTextShowingStart(nomedoprovento, l.nomedaverba);
        vpcccod->setValor(l.centro);
        vdigref->clear();
        vdigqtd->setValor(Money());
        vdighrs->setValor(Money());
        vdigval->setValor(l.valor);
        // Set directly, because filling the code from here does not run codigodoeventoSaiu, which
        // normally reads the percentage.
        vdigpct = l.percentual;
        Dataset n(dm->zco);
        n.setSql("select centro from fun where funemp=:emp and funcod=:cod ");
        n.setParam("emp", atual().empresaatual);
        n.setParam("cod", funcionario());
        if (abrirconsulta(n, unidade, this)) setTextShowingStart(nomedocentro, n.field("centro").asString());
        gravarlinha();
    }
    Q_UNUSED(c);
}

namespace {
// Copies the selected row into a plain value, so that the check and the deletion act on the same
// item without reading the dataset again.
ItemDaFicha itematual(const Dataset& d) {
    return {int(d.field("calpro").asInteger()), int(d.field("calpcc").asInteger()), d.field("calref").asString(),
            d.field("calval").asMoney()};
}
} // namespace

// The check runs outside the write and can refuse; the deletion then gets the very item that was
// checked. An empty or closed list makes the command do nothing.
void Tfficha::excluirClick() {
    if (!financeira.isOpen() || financeira.isEmpty()) return;
    const ItemDaFicha item = itematual(financeira);
    const QDate mes = atual().competenciaatual;
    try {
        if (const auto r = verificarexclusao(funcionario(), especie(), item, mes)) {
            mostrarrecusas({*r});
            return;
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    gravarnobanco(dm->zco, unidade, this, [&] { excluirverbadaficha(funcionario(), especie(), item, mes); });
    abrirconsulta(financeira, unidade, this);
}

// One call removes the items of this worker, month and kind of calculation, inside a single
// gravarnobanco.
void Tfficha::excluirtodasClick() {
    if (!financeira.isOpen() || financeira.isEmpty()) return;
    gravarnobanco(dm->zco, unidade, this,
                  [&] { excluirtodasdaficha(funcionario(), especie(), atual().competenciaatual); });
    abrirconsulta(financeira, unidade, this);
}

void Tfficha::trocarcentroClick() {
    if (funcionario() <= 0) return;
    // Uses the centre cached by lercentroatual, not the one typed in the entry line. Changing
    // vpcccod therefore has no effect on this command.
    const CentroDoMes centro{vfunnom->text(), pcc_atual, centro_atual, cta_atual};
    gravarnobanco(dm->zco, unidade, this,
                  [&] { trocarcentrodaficha(funcionario(), especie(), atual().competenciaatual, centro); });
    abrirconsulta(financeira, unidade, this);
}

void Tfficha::atualizardadosClick() {
    const Dataset& f = dm2->funcionarios;
    if (f.isOpen() && !f.isEmpty()) {
        // The registry editor takes no worker argument; it is told whom to open through these
        // shared values, so they must be set before the call.
        atual().codigoselecionado = int(f.field("funcod").asInteger());
        atual().tipotrabalhador = int(f.field("funtfu").asInteger());
        // The registry editor works on the worker's data of this month.
        atual().cadastromensal = true;
        abrircadastrodotrabalhador(this);
        atual().cadastromensal = false;
    }
    try {
        // The edit may have changed the worker's centre, so the cached one is read again. False
        // keeps the previous centre if the month has no data.
        lercentroatual(false);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfficha::atualizarindicesClick() {
    abrirModuloDoItem("indices");
    try {
        lercentroatual(true);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfficha::refazprovisaoClick() {
    new Tfsplash(this);
    mensagemdeespera("AGUARDE ALGUNS INSTANTES, GERANDO PROVISÃO.");
    mensagem(atual().titulosistema, "Temporariamente Indisponível");
    sinalsonoro(0);
    fecharespera();
}

void Tfficha::informarsaldoClick() {
    // The balance window reads the name and the balance from this dataset in its constructor, so
    // it must be open and on a row before the window is created.
    if (!dm2->funcionarios.isOpen() || dm2->funcionarios.isEmpty()) return;
    abrirmodulo(fsaldofg, this);
}

void Tfficha::grrfautomaticaClick() {
    if (!comando("grrfautomatica")->isEnabled() || funcionario() <= 0) return;
    // One transaction: a failure part-way leaves the month's items as they were.
    gravarnobanco(dm->zco, unidade, this, [&] { gerarverbasgrrf(funcionario(), atual().competenciaatual); });
    abrirconsulta(financeira, unidade, this);
}

void Tfficha::selecionarempresaClick() {
    // Remembered so that cancelling, or choosing the same company, changes nothing. After a real
    // change, focus moves to the code field, and entering it from another field clears the former
    // company's worker and items.
    const int anterior = atual().empresaatual;
    abrirmodulo(fselemp, this);
    if (atual().empresaatual != anterior) vfuncod->setFocus();
}

// ---------------------------------------------------------------------------------------------------------

Tfsaldofg::Tfsaldofg(QWidget* parent) : ModalForm("fsaldofg", "  SALDO FGTS (MULTA)", parent) {
    setGlobal(fsaldofg);
    const QString funnom = dm2->funcionarios.field("funnom").asString();
    nome = somenteleitura(this, "nome");
    // The second argument is what the name leaves of 100 characters: a name of 30 letters gives
    // 70.
    nome->setText(centralizar(funnom, 100 - funnom.length()));
    saldofgts = new CampoValor(this);
    saldofgts->setObjectName("saldofgts");
    // Starts from the balance already held for the worker, so confirming without typing writes the
    // same amount back.
    saldofgts->setValor(dm2->funcionarios.field("ressfg").asMoney());
    atualizar = new QPushButton("Atualizar Saldo", this);
    atualizar->setObjectName("atualizar");
    connect(atualizar, &QPushButton::clicked, this, &Tfsaldofg::atualizarClick);
    auto* l = new QGridLayout(this);
    colocarcomlegenda(l, 0, 0, "Nome do Funcionário", nome);
    colocarcomlegenda(l, 0, 1, "Saldo de Fgts", saldofgts);
    l->addWidget(atualizar, 2, 1);
    setHome(saldofgts);
}

Tfsaldofg::~Tfsaldofg() = default;

// Checks the amount, asks for confirmation and writes it for the worker loaded in the item window.
// A refusal or a No keeps the window open for another try; once the write has been attempted, the
// window closes.
void Tfsaldofg::atualizarClick() {
    const Money saldo = saldofgts->valor();
    if (const auto r = verificarsaldofgts(saldo)) {
        mostrarrecusas({*r});
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar o Saldo de Fgts Informado?")) {
        saldofgts->setFocus();
        return;
    }
    const int cod = int(dm2->funcionarios.field("funcod").asInteger());
    // After a successful write the worker's query is reopened, so the next opening of this window
    // starts from the new balance.
    if (gravarnobanco(dm->zco, "usaldofg", this, [&] { gravarsaldofgts(cod, saldo); }))
        abrirconsulta(dm2->funcionarios, "usaldofg", this);
    accept();
}
