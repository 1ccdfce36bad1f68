/*
 * Runs the voucher screen for one company and one month. Focusing a grid opens the worker list for
 * the month in mesinformado, and each change of current worker reloads that worker's rows. The
 * commands copy grid rows into plain structs, hand them to the write functions of
 * transport_vouchers.cpp, show database errors, and normally end in voltarao, which shows the
 * stored rows again. Going back to the month field closes the worker list and its rows, so a new
 * month always starts from a fresh read.
 */
#include "controls/transport/transport_voucher_form.h"

#include "controls/transport/transport_companies.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadvtr* fcadvtr = nullptr;
// Empty until something assigns it. imprimirClick tests it before the call, so without a preview
// the report is built but not shown.
std::function<void(const RelatorioVale&, QWidget*)> Tfcadvtr::imprimir;

namespace {
const char* kUnidade = "ucadvtr";


void avisar(const QString& texto) {
    mensagem(atual().titulosistema, texto);
}
} // namespace

// The three datasets are built on dm->zco, so dm must exist before this form is constructed.
Tfcadvtr::Tfcadvtr(QWidget* parent)
    : ModalForm("fcadvtr", "  CONTROLE DE VALE TRANSPORTE", parent), barra(this), tabela(dm->zco), funcionarios(dm->zco),
      linhas(dm->zco) {
    setGlobal(fcadvtr);
    const QDate competencia = atual().competenciaatual;
    // The title names the competence month at construction and does not follow the month typed in
    // mesinformado.
    setWindowTitle("CONTROLE DE VALE TRANSPORTE (" + nomedomes(competencia).trimmed() + "/" +
                   QString::number(competencia.year()) + ")");
    auto* campos = new QGridLayout;
    OptionField opcaodiasuteis = integerOption("diasuteisgeral", "Dias Úteis ", 2);
    // Drops the option's initial value so the field starts blank; diasuteisgeralEnter fills it on
    // entry while its value is 0.
    opcaodiasuteis.initial.clear();
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"), opcaodiasuteis,
                 listOption("faltamesanterior", "Faltas Mês Anterior", {"NÃO DESCONTAR", "DESCONTAR"})},
                7);
    // The widgets are found by the names given to build above, so a renamed option must be renamed
    // here too.
    mesinformado = barra.widget<CampoMes>("mesinformado");
    diasuteisgeral = barra.widget<CampoInteiro>("diasuteisgeral");
    faltamesanterior = barra.widget<QComboBox>("faltamesanterior");
    quantidade = new CampoInteiro(this);
    quantidade->setObjectName("quantidade");
    diasuteis = new CampoInteiro(this);
    diasuteis->setObjectName("diasuteis");
    valorvtr = new CampoValor(this);
    valorvtr->setObjectName("valorvtr");
    gravar = new QPushButton("[F4] Gravar", this);
    connect(gravar, &QPushButton::clicked, this, &Tfcadvtr::BitBtn1Click);
    // The form's save command runs the same handler as the button, so both pass the same checks.
    setSave([this] { BitBtn1Click(); });

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Funcionário", 260}});
    RxDBGrid1->setDataset(&funcionarios);
    RxDBGrid3 = new DataGrid(this);
    // recusavalemanual returns this same name in its refusal, so the two texts must change
    // together.
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"ETR_NOM", "Empresa / Linha", 260}, {"ETR_VPA", "Unitário", 80}});
    RxDBGrid3->setDataset(&tabela);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"VTRNET", "Empresa de Transporte", 180},
                           {"VTRITI", "Itinerário", 180},
                           {"QTDDIA", "Dias", 50},
                           {"QTDFER", "Férias", 50},
                           {"QTDFTA", "Faltas", 50},
                           {"QTDAFA", "Afast.", 50},
                           {"VTRQTD", "Qtd VT", 50},
                           {"VTRTOT", "Total", 80}});
    RxDBGrid2->setDataset(&linhas);
    // The month is left out of the key because sqlvale::linhas already fixes one month and one
    // worker; company and line tell the remaining rows apart.
    linhas.setKeyFields("vtremp,vtrcod,vtretr,vtrlin");
    // Links the grids as master and detail: moving to another worker reloads the rows and the two
    // quantity fields.
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfcadvtr::trabalhadoratual);

    QMenu* m = menudagrade(RxDBGrid1);
    regravarselecionado = comandodagrade(RxDBGrid1, m, "regravarselecionado", "REGRAVAR SELECIONADO (COM DADOS DO CADASTRO)",
                                         Qt::Key_Insert);
    regravartodos = comandodagrade(RxDBGrid1, m, "regravartodos", "REGRAVAR TODOS (COM DADOS DO CADASTRO)",
                                   Qt::CTRL | Qt::Key_Insert);
    regravardiasuteis = comandodagrade(RxDBGrid1, m, "regravardiasuteis", legendaregravardiasuteis(0), Qt::CTRL | Qt::Key_U);
    copiarselecionado = comandodagrade(RxDBGrid1, m, "copiarselecionado", "IMPORTAR ÚLTIMO MÊS (FUNCIONÁRIO SELECIONADO)",
                                       Qt::CTRL | Qt::Key_C);
    copiartodos = comandodagrade(RxDBGrid1, m, "copiartodos", "IMPORTAR ÚLTIMO MÊS (TODOS OS FUNCIONÁRIOS)", Qt::ALT | Qt::Key_C);
    automaticoselecionado = comandodagrade(RxDBGrid1, m, "automaticoselecionado",
                                           "GRAVAR MODO AUTOMÁTICO (FUNCIONÁRIO SELECIONADO)", Qt::CTRL | Qt::Key_S);
    automatico = comandodagrade(RxDBGrid1, m, "automatico", "GRAVAR MODO AUTOMÁTICO (TODOS OS FUNCIONÁRIOS)", Qt::CTRL | Qt::Key_A);
    QAction* imprimiritem = comandodagrade(RxDBGrid1, m, "imprimir", "IMPRIMIR", Qt::Key_F10);
    QAction* localizar = comandodagrade(RxDBGrid1, m, "localizar", "LOCALIZAR FUNCIONÁRIO", Qt::ALT | Qt::Key_L);
    QAction* empresa = comandodagrade(RxDBGrid1, m, "selecionarempresa", "SELECIONAR OUTRA EMPRESA");
    connect(regravarselecionado, &QAction::triggered, this, [this] { regravarClick(Regravacao::Selecionado); });
    connect(regravartodos, &QAction::triggered, this, [this] { regravarClick(Regravacao::Todos); });
    connect(regravardiasuteis, &QAction::triggered, this, [this] { regravarClick(Regravacao::DiasUteis); });
    connect(copiarselecionado, &QAction::triggered, this, [this] { copiarClick(true); });
    connect(copiartodos, &QAction::triggered, this, [this] { copiarClick(false); });
    connect(automaticoselecionado, &QAction::triggered, this, [this] { automaticoClick(true); });
    connect(automatico, &QAction::triggered, this, [this] { automaticoClick(false); });
    connect(imprimiritem, &QAction::triggered, this, &Tfcadvtr::imprimirClick);
    connect(localizar, &QAction::triggered, this, &Tfcadvtr::localizarClick);
    connect(empresa, &QAction::triggered, this, &Tfcadvtr::selecionarempresaClick);
    QMenu* ml = menudagrade(RxDBGrid2);
    excluirlinha = comandodagrade(RxDBGrid2, ml, "excluirlinha", "EXCLUIR DADOS DA EMPRESA / LINHA SELECIONADA", Qt::Key_Delete);
    connect(excluirlinha, &QAction::triggered, this, &Tfcadvtr::excluirlinhaClick);
    // A shortcut held by the form itself, so F7 works from anywhere in the window and not just
    // from the grid that owns the menu.
    auto* f7 = new QAction(this);
    f7->setShortcut(Qt::Key_F7);
    f7->setShortcutContext(Qt::WindowShortcut);
    addAction(f7);
    connect(f7, &QAction::triggered, this, &Tfcadvtr::selecionarempresaClick);
    // Another month has its own working days: once filled, they are counted again when the month changes.
    connect(mesinformado, &CampoMes::dateChanged, this, [this](const QDate& d) {
        // A count typed by hand is replaced as well; a 0 is left alone for diasuteisgeralEnter to
        // fill.
        if (diasuteisgeral->valor() != 0) diasuteisgeral->setValor(diasuteisdomes(primeirodiadomes(d)));
    });
    // Keeps the menu caption equal to the count that regravarClick will pass on, so the user sees
    // the number before choosing the command.
    connect(diasuteisgeral, &QLineEdit::textChanged, this,
            [this] { regravardiasuteis->setText(legendaregravardiasuteis(diasuteisgeral->valor())); });
    // eventFilter acts on these widgets alone; a new field that needs a current worker has to be
    // added both here and there.
    for (QWidget* w : std::initializer_list<QWidget*>{mesinformado, diasuteisgeral, quantidade, diasuteis, valorvtr,
                                                      RxDBGrid1, RxDBGrid2, RxDBGrid3})
        w->installEventFilter(this);

    colocarcomlegenda(campos, 0, 3, "Qtde\nDiária", quantidade);
    colocarcomlegenda(campos, 0, 4, "Qtde\nde Dias", diasuteis);
    colocarcomlegenda(campos, 0, 5, "Valor\nFornecido", valorvtr);
    campos->addWidget(gravar, 1, 6);
    campos->setColumnStretch(7, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(RxDBGrid3, 1);
    direita->addWidget(RxDBGrid2, 1);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addLayout(direita, 2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addLayout(grades);
    resize(1100, 600);
    // Esc walks back one step at a time: company table, worker's rows, workers, month, then out of
    // the form. From other fields it goes to the workers. Reaching the month field also closes the
    // lists, through eventFilter.
    setEsc([this] {
        if (mesinformado->hasFocus())
            reject();
        else if (RxDBGrid3->hasFocus())
            RxDBGrid2->setFocus();
        else if (RxDBGrid2->hasFocus())
            RxDBGrid1->setFocus();
        else if (RxDBGrid1->hasFocus())
            mesinformado->setFocus();
        else
            RxDBGrid1->setFocus();
    });
    closeOnDone(linhas);
    closeOnDone(funcionarios);
    closeOnDone(tabela);

    // Must be set before abrirtabela, which binds it as the month. The worker list is not opened
    // here: it waits for a grid to receive the focus.
    meseanodorelatorio = primeirodiadomes(competencia);
    mesinformado->setDate(meseanodorelatorio);
    abrirtabela();
}

Tfcadvtr::~Tfcadvtr() = default;

// Starts on the month, so that it can be changed before any worker is read.
void Tfcadvtr::primeiraExibicao() {
    mesinformado->setFocus();
}

// Uses focus changes to decide when the worker list is opened and closed, so no separate "load"
// command is needed.
bool Tfcadvtr::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3) {
            // Opens only a closed list: moving between the grids keeps the current worker and does
            // not read again.
            if (!funcionarios.isOpen()) abrirfuncionarios();
        } else if (objeto == mesinformado) {
            // The list belongs to the month it was read for. Closing it here makes the next grid
            // focus read again with whatever month is then in the field.
            fecharfuncionarios();
        } else if (objeto == diasuteisgeral) {
            diasuteisgeralEnter();
        } else if ((objeto == quantidade || objeto == diasuteis || objeto == valorvtr) &&
                   (!funcionarios.isOpen() || funcionarios.isEmpty())) {
            // These three fields apply to the current worker, so without one the focus goes to the
            // worker grid, whose own focus event opens the list if it is closed.
            RxDBGrid1->setFocus();
            // The field has already lost the focus again: its own entry (the focus colour) must not follow.
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Loads the companies and lines for the current establishment and meseanodorelatorio. Both must be
// up to date before the call.
void Tfcadvtr::abrirtabela() {
    tabela.close();
    tabela.clearParams();
    tabela.setSql(sqltransporte::tabela());
    tabela.setParam("emp", atual().empresaatual);
    tabela.setParam("mac", meseanodorelatorio);
    // Formats the column for the grid; linhadatabela reads the fare as Money and not from this
    // text.
    tabela.setDisplayFormat("etr_vpa", ",0.00");
    abrirconsulta(tabela, kUnidade, this);
}

// Reads the workers for the month typed in the form and makes that month the one used by the later
// writes.
void Tfcadvtr::abrirfuncionarios() {
    // A month that is no month opens nothing: the message puts the focus back on it.
    if (!mostrarrecusas(barra.check())) return;
    // Months are stored and compared as their first day: 17 March 2024 becomes 1 March here, while
    // the admission limit below is 31 March.
    meseanodorelatorio = primeirodiadomes(mesinformado->date());
    funcionarios.close();
    funcionarios.clearParams();
    funcionarios.setSql(sqlvale::funcionarios());
    funcionarios.setParam("mac", meseanodorelatorio);
    funcionarios.setParam("emp", atual().empresaatual);
    funcionarios.setParam("adm", ultimodiadomes(meseanodorelatorio));
    abrirconsulta(funcionarios, kUnidade, this);
    // Called directly so that the rows and fields of the first worker are filled without depending
    // on a row change signal.
    trabalhadoratual();
}

// The rows depend on the current worker, so they are closed before the list.
void Tfcadvtr::fecharfuncionarios() {
    linhas.close();
    funcionarios.close();
}

// Closes before testing for a worker, so with no list or an empty one the previous worker's rows
// do not stay on screen.
void Tfcadvtr::abrirlinhas() {
    linhas.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    linhas.clearParams();
    linhas.setSql(sqlvale::linhas());
    linhas.setParam("emp", atual().empresaatual);
    linhas.setParam("cod", funcionarios.field("funcod").asInteger());
    linhas.setParam("mac", meseanodorelatorio);
    for (const char* c : {"vtrtot", "qtddia", "qtdfer", "qtdafa", "qtdfta"})
        linhas.setDisplayFormat(c, ",0.00");
    abrirconsulta(linhas, kUnidade, this);
}

// Refills the two quantity fields from the worker's own record, dropping what was typed for the
// previous worker. valorvtr is not touched, so an amount entered there stays for the next worker.
void Tfcadvtr::trabalhadoratual() {
    abrirlinhas();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    quantidade->setValor(int(funcionarios.field("funqvt").asInteger()));
    diasuteis->setValor(int(funcionarios.field("diasuteis").asInteger()));
}

// Reads a row by its index without moving the current one. Moving through the dataset would fire
// currentRowChanged and query the voucher rows again for each worker.
TrabalhadorVale Tfcadvtr::trabalhadordalinha(int linha) const {
    auto v = [&](const char* c) { return funcionarios.value(linha, funcionarios.columnIndex(c)); };
    TrabalhadorVale t;
    t.codigo = v("funcod").toInt();
    t.nome = v("funnom").toString().trimmed();
    t.qvt = v("funqvt").toInt();
    t.conta = v("functa").toString();
    t.condicao = v("funcon").toInt();
    t.diasuteis = v("diasuteis").toInt();
    return t;
}

// Gives the current worker or the whole list in grid order. A closed or empty list gives an empty
// result, on which the loops in transport_vouchers.cpp do nothing.
QList<TrabalhadorVale> Tfcadvtr::trabalhadores(bool somenteatual) const {
    QList<TrabalhadorVale> r;
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return r;
    if (somenteatual) return {trabalhadordalinha(funcionarios.row())};
    for (int i = 0; i < funcionarios.recordCount(); ++i)
        r << trabalhadordalinha(i);
    return r;
}

// Without a current row the result is an empty struct, which recusavalemanual turns into a
// refusal. The name comes from etr_pri, not from the etr_nom column shown in the grid.
LinhaDaTabela Tfcadvtr::linhadatabela() const {
    if (!tabela.isOpen() || tabela.isEmpty()) return {};
    return {int(tabela.field("cod_pri").asInteger()), int(tabela.field("etr_lin").asInteger()),
            tabela.field("etr_pri").asString().trimmed(), tabela.field("etr_iti").asString().trimmed(),
            tabela.field("etr_vpa").asMoney()};
}

// The fare is left at zero on purpose: valeautomatico takes just the names and itineraries from
// this list and reads each fare itself.
QList<LinhaDaTabela> Tfcadvtr::linhasdatabela() const {
    QList<LinhaDaTabela> r;
    if (!tabela.isOpen()) return r;
    auto v = [&](int linha, const char* c) { return tabela.value(linha, tabela.columnIndex(c)); };
    for (int i = 0; i < tabela.recordCount(); ++i)
        r << LinhaDaTabela{v(i, "cod_pri").toInt(), v(i, "etr_lin").toInt(), v(i, "etr_pri").toString().trimmed(),
                           v(i, "etr_iti").toString().trimmed(), Money()};
    return r;
}

// Common end of the commands: returns to the worker, reads the rows again and focuses the grid.
// abrirlinhas is called even if locate stays on the same row, since no row change would then
// refresh what was just written. An invalid funcod skips the search.
void Tfcadvtr::voltarao(const QVariant& funcod) {
    if (!funcionarios.isOpen()) return;
    if (funcod.isValid()) funcionarios.locate("funcod", {funcod});
    abrirlinhas();
    RxDBGrid1->setFocus();
}

// Checks run from the list to the company line to the typed values, and each failure leaves before
// anything is written.
void Tfcadvtr::BitBtn1Click() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) {
        RxDBGrid1->setFocus();
        return;
    }
    const LinhaDaTabela l = linhadatabela();
    if (const auto r = recusavalemanual(l)) {
        mostrarrecusas({*r});
        return;
    }
    if (!conferirvalores()) return;
    // Kept before the write so voltarao can find the same worker afterwards. This also runs after
    // a database error, so the grid shows what is really stored.
    const QVariant funcod = funcionarios.field("funcod").value();
    try {
        gravarvalemanual(dm->zco, atual().empresaatual, meseanodorelatorio, trabalhadordalinha(funcionarios.row()), l,
                         {quantidade->valor(), diasuteis->valor(), valorvtr->valor()});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarao(funcod);
}

// Suggests the month's weekdays on entry, but only over a 0, so a typed count survives leaving the
// field and coming back.
void Tfcadvtr::diasuteisgeralEnter() {
    if (diasuteisgeral->valor() == 0 && mesinformado->date().isValid())
        diasuteisgeral->setValor(diasuteisdomes(primeirodiadomes(mesinformado->date())));
}

void Tfcadvtr::automaticoClick(bool somenteatual) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const QVariant funcod = funcionarios.field("funcod").value();
    ValeAutomatico a;
    a.empresa = atual().empresaatual;
    a.plano = atual().planocentro;
    // Two months travel together: the competence month and the month on screen. valeautomatico
    // compares them to tell whether an earlier month is being processed.
    a.competencia = atual().competenciaatual;
    a.mes = meseanodorelatorio;
    // Index 1 is "DESCONTAR" in the list built in the constructor, so the order of those options
    // matters.
    a.descontarfaltas = faltamesanterior->currentIndex() == 1;
    try {
        const ResultadoAutomatico r = valeautomatico(dm->zco, a, trabalhadores(somenteatual), linhasdatabela());
        // A nonzero value is the code of a worker with no voucher row in any month. The form stops
        // on that worker instead of going back to the starting one, so that a line can be entered
        // by hand.
        if (r.semlinhas != 0) {
            funcionarios.locate("funcod", {r.semlinhas});
            abrirlinhas();
            avisar("É Necessário Cadastrar Uma Linha e Quantidade Manualmente");
            RxDBGrid1->setFocus();
            return;
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarao(funcod);
}

// The day count is checked before the list, so DiasUteis with 0 days is refused even while no
// workers are open.
void Tfcadvtr::regravarClick(Regravacao modo) {
    if (const auto r = recusaregravacao(modo, diasuteisgeral->valor())) {
        mostrarrecusas({*r});
        return;
    }
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const QVariant funcod = funcionarios.field("funcod").value();
    try {
        // The competence month picks the fare and meseanodorelatorio picks the rows to change;
        // swapping the two dates would still compile.
        regravarvale(dm->zco, atual().empresaatual, atual().competenciaatual, meseanodorelatorio, modo,
                     diasuteisgeral->valor(), trabalhadores(modo == Regravacao::Selecionado));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarao(funcod);
}

void Tfcadvtr::copiarClick(bool somenteatual) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const QVariant funcod = funcionarios.field("funcod").value();
    try {
        copiarultimomes(dm->zco, atual().empresaatual, meseanodorelatorio, trabalhadores(somenteatual));
        // Inside the try, so a database error skips it. It also appears when no worker had another
        // month to copy.
        avisar("Lançamentos Importados Com Sucesso");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarao(funcod);
}

// Deletes the current row at once, without asking. The key is taken from the row itself, while the
// worker is remembered for voltarao.
void Tfcadvtr::excluirlinhaClick() {
    if (!linhas.isOpen() || linhas.isEmpty()) return;
    const QVariant funcod = funcionarios.field("funcod").value();
    try {
        excluirlinhavale(dm->zco, atual().empresaatual, int(linhas.field("vtrcod").asInteger()), meseanodorelatorio,
                         int(linhas.field("vtretr").asInteger()), int(linhas.field("vtrlin").asInteger()));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarao(funcod);
}

// Prints the whole list, whichever worker is current, and opens the list first if it is closed. If
// the month is refused the list stays closed and the report has no workers.
void Tfcadvtr::imprimirClick() {
    if (!funcionarios.isOpen()) abrirfuncionarios();
    // Stays invalid when there is no worker, which tells voltarao not to search.
    const QVariant funcod = funcionarios.isOpen() && !funcionarios.isEmpty() ? funcionarios.field("funcod").value() : QVariant();
    try {
        const RelatorioVale r = montarrelatoriovale(dm->zco, atual().empresaatual, meseanodorelatorio, trabalhadores(false));
        if (imprimir) imprimir(r, this);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), kUnidade, this);
    }
    voltarao(funcod);
}

void Tfcadvtr::selecionarempresaClick() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    // Leaving the picker with the same company keeps the lists and the current worker as they
    // were.
    if (atual().empresaatual == antes) return;
    // Takes over the typed month before abrirtabela binds it; an invalid date keeps the previous
    // month.
    if (mesinformado->date().isValid()) meseanodorelatorio = primeirodiadomes(mesinformado->date());
    abrirtabela();
    // The open workers belong to the former company. They are read again when a grid next gets the
    // focus.
    fecharfuncionarios();
    mesinformado->setFocus();
}

// Searches the loaded list by funnom or funmat; with the list closed there is nothing to search
// and no dialog opens.
void Tfcadvtr::localizarClick() {
    if (!funcionarios.isOpen()) return;
    TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
    l.Execute();
}
