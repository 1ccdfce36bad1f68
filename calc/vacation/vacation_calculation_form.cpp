/*
 * Runs the modal screen where one enjoyment period of a worker's vacation is entered, calculated,
 * undone and printed. The screen takes its subject from outside: the current rows of the dm2
 * datasets plus numeroperiodo and funcionarioferias must be set before it is shown. On first
 * display the stored enjoyment row fills the fields; a calculation packs the fields into a
 * PedidoDeFerias, hands it to calcularferias and writes the adjusted values back. The grid reads
 * its own query, reopened after a calculation or its deletion. Since the acquisition period is
 * read from the current dm2->cferias row, handlers put shared cursors back after work that may
 * move them.
 */
#include "calc/vacation/vacation_calculation_form.h"

#include "calc/entries/manual_entries_form.h"
#include "calc/vacation/vacation_calculation.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/second_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "registries/legaltables/monthly_indices_form.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfcalcfer* fcalcfer = nullptr;
// Both print hooks are empty until something installs them; the two print handlers test them first
// and return without a message when they are unset.
std::function<void(QWidget*)> Tfcalcfer::imprimirmedias;
std::function<void(const QString&, QWidget*)> Tfcalcfer::imprimirfaltas;

namespace {
const char* const unidade = "ucalcfer";
const char* const titulo = "Cálculo de Férias";
// Date treated as "no date" when it comes from the database: pordata shows it as an empty field,
// and digitacaoferiasClick does not take it for a real start.
const QDate kVazia(1899, 12, 30);

// An empty field becomes an invalid QDate, so callers test isValid() instead of handling an
// optional.
QDate datadocampo(const CampoData* campo) {
    const std::optional<QDate> d = campo->data();
    return d ? *d : QDate();
}
void pordata(CampoData* campo, const QDate& d) {
    campo->setData(d == kVazia ? QDate() : d);
}

} // namespace

Tfcalcfer::Tfcalcfer(QWidget* parent) : ModalForm("fcalcfer", "   CÁLCULO DE FÉRIAS", parent), barra(this) {
    setGlobal(fcalcfer);
    // Query owned by this form, apart from the shared dm2->calculos. It is narrowed to the period
    // shown, so the two have to be refreshed separately.
    calculos = new Dataset(dm->zco, this);
    calculos->setDisplayFormat("calval", ",0.00");

    auto* campos = new QGridLayout;
    barra.buildBeside(campos, {textOption("nomedofuncionario", "Funcionário", 0)}, 1);
    barra.buildBeside(campos,
                      {textOption("periodoferias", "Período Aquisitivo", 0),
                       textOption("periodoacalcular", "Período do Cálculo", 0), dateOption("vfunig", "Inicio de Gozo"),
                       integerOption("vfunab", "Abono", 3), dateOption("vfunfg", "Final de Gozo"),
                       dateOption("vfunpa", "Data Pagamento"), yesNoOption("vfundt", "Antecipação\n50% 13ºSal", 0),
                       yesNoOption("vfunfd", "Pgto. Férias\nEm    Dobro", 1),
                       yesNoOption("feriam", "Imprimir\nAs Médias", 1),
                       listOption("ferida", "Imp. Data", {"SIM", "NÃO"}, 0)},
                      2);
    barra.buildBeside(campos, {dateOption("vfunfgi", "Final  de  Gozo\r\nPara Compensar\r\nFeriados (C.C.T)")}, 1);
    barra.buildBeside(campos,
                      {amountOption("mediaferiasinformada", "Média Férias\r\nInformada", "0"),
                       amountOption("mediadecimoinformada", "Média 13º\r\nInformada", "0")},
                      2);
    // The lookups use the names given to buildBeside above, so the fields must be built first and
    // a rename has to be made in both places. The same names serve focar, which looks for a child
    // widget by name.
    nomedofuncionario = barra.widget<QLineEdit>("nomedofuncionario");
    periodoferias = barra.widget<QLineEdit>("periodoferias");
    periodoacalcular = barra.widget<QLineEdit>("periodoacalcular");
    for (QLineEdit* e : {nomedofuncionario, periodoferias, periodoacalcular})
        e->setReadOnly(true); // the worker and his periods are shown, never typed
    vfunig = barra.widget<CampoData>("vfunig");
    vfunab = barra.widget<CampoInteiro>("vfunab");
    vfunfg = barra.widget<CampoData>("vfunfg");
    vfunpa = barra.widget<CampoData>("vfunpa");
    vfundt = barra.widget<TQzComboBox>("vfundt");
    vfunfd = barra.widget<TQzComboBox>("vfunfd");
    feriam = barra.widget<TQzComboBox>("feriam");
    ferida = barra.widget<TQzComboBox>("ferida");
    vfunfgi = barra.widget<CampoData>("vfunfgi");
    mediaferiasinformada = barra.widget<CampoValor>("mediaferiasinformada");
    mediadecimoinformada = barra.widget<CampoValor>("mediadecimoinformada");
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"CALPRO", "Cód", 45},
                       {"CALNOM", "Descrição", 220},
                       {"CALREF", "Ref.", 70},
                       {"CALVAL", "Valor", 100}});
    calcular = new QPushButton("&Calcular        Férias Normais", this);
    calcular->setObjectName("calcular");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(calcular);
    layout->addWidget(grid1, 1);
    setHome(grid1);

    // The menu has to exist before the first call of novo, which places each command in it.
    menu = menudagrade(grid1);
    novo("digitacaoferias", "DIGITAÇÃO NORMAL", Qt::Key_F2);
    novo("calcularnormais", "CALCULAR FÉRIAS NORMAIS", Qt::Key_F10);
    novo("calcularcoletivas", "CALCULAR COMO COLETIVAS                   ", Qt::Key_F9);
    novo("descalculo", "DESCALCULAR FÉRIAS", Qt::Key_Delete);
    novo("impressaomedias", "IMPRIMIR AS MÉDIAS", Qt::CTRL | Qt::Key_M);
    novo("imprimirfaltas", "IMPRIMIR FALTAS", Qt::CTRL | Qt::Key_G);
    novo("controlececasa", "C. DE CUSTOS - CARGO - SALÁRIO", Qt::CTRL | Qt::Key_E);
    novo("tabeladeirf", "TABELA DE IMPOSTO DE RENDA - INSS", Qt::CTRL | Qt::Key_B);
    // The cost-centre, position and salary control comes with its own subsystem.
    comando("controlececasa")->setEnabled(false);
    // The actions are also added to the form, so that with the window context set in novo their
    // keys answer outside the grid too.
    for (QAction* a : comandos_)
        addAction(a);

    // comando returns null for a name that novo did not register, so these strings must match the
    // ones above exactly.
    connect(comando("digitacaoferias"), &QAction::triggered, this, &Tfcalcfer::digitacaoferiasClick);
    connect(comando("calcularnormais"), &QAction::triggered, this, &Tfcalcfer::calcularnormaisClick);
    connect(comando("calcularcoletivas"), &QAction::triggered, this, &Tfcalcfer::calcularcoletivasClick);
    connect(comando("descalculo"), &QAction::triggered, this, &Tfcalcfer::descalculoClick);
    connect(comando("impressaomedias"), &QAction::triggered, this, &Tfcalcfer::impressaomediasClick);
    connect(comando("imprimirfaltas"), &QAction::triggered, this, &Tfcalcfer::imprimirfaltasClick);
    connect(comando("tabeladeirf"), &QAction::triggered, this, &Tfcalcfer::tabeladeirfClick);
    connect(calcular, &QPushButton::clicked, this, &Tfcalcfer::calcularnormaisClick);
    connect(vfunig, &QLineEdit::editingFinished, this, &Tfcalcfer::iniciosaiu);
    // textEdited fires for typing and not for setValor, so loading a stored row or writing back a
    // calculation result does not recompute the end date.
    connect(vfunab, &QLineEdit::textEdited, this, &Tfcalcfer::abonomudou);
    // textChanged, unlike textEdited, also fires when the program sets the end. Whatever changes
    // vfunfg therefore overwrites vfunfgi, and code that needs a different vfunfgi must set it
    // after vfunfg.
    connect(vfunfg, &QLineEdit::textChanged, this, [this](const QString& t) { vfunfgi->setText(t); });
    grid1->setDataset(calculos);
    resize(760, 560);
}

Tfcalcfer::~Tfcalcfer() = default;

// Creates a grid command and files it in comandos_ under its name, which is how the constructor
// finds it again to connect or disable it.
QAction* Tfcalcfer::novo(const QString& nome, const QString& legenda, const QKeySequence& atalho) {
    QAction* a = comandodagrade(grid1, menu, nome, legenda, atalho);
    a->setShortcutContext(Qt::WindowShortcut);
    comandos_.insert(nome, a);
    return a;
}

// Reads the current row of dm2->cferias at each call, so the answer changes if that cursor moves.
// Handlers that refresh or delete take a copy beforehand.
QDate Tfcalcfer::inicioaquisitivo() const {
    return dm2->cferias.field("feripa").asDate();
}
QDate Tfcalcfer::fimaquisitivo() const {
    return dm2->cferias.field("ferfpa").asDate();
}

// Loads the screen from the stored enjoyment, if there is one. Without a matching row the fields
// stay as they were built, mac remains an invalid date, and the grid query is still opened with
// it.
void Tfcalcfer::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    const QString nome = dm2->funcionarios.field("funnom").asString();
    setWindowTitle("   CÁLCULO DE FÉRIAS  (" + mesdacompetencia(v.competenciaatual) + ") - " + nome);
    nomedofuncionario->setText(nome);
    periodoferias->setText(inicioaquisitivo().toString("dd/MM/yyyy") + " A " +
                           fimaquisitivo().toString("dd/MM/yyyy"));
    periodoacalcular->setText("PERÍODO " + QString::number(numeroperiodo));
    feriascoletivas = false;

    Dataset& g = dm2->fergozo;
    QDate mac;
    // The pair of acquisition start and period number identifies the enjoyment. A successful
    // locate also leaves the shared dm2->fergozo cursor on that row.
    if (g.isOpen() && g.locate("feripa;ferper", {inicioaquisitivo(), numeroperiodo})) {
        pordata(vfunig, g.field("ferigo").asDate());
        pordata(vfunfg, g.field("ferfgo").asDate());
        // Must come after vfunfg: setting that field copies its text here, and the reverse order
        // would replace the stored compensation date with the plain end date.
        pordata(vfunfgi, g.field("ferfgi").asDate());
        // Money counts in fractions of kUnit, so the division yields days: a stored 10,00 becomes
        // 10.
        vfunab->setValor(int(g.field("ferabo").asMoney().units() / Money::kUnit));
        pordata(vfunpa, g.field("cfrpag").asDate());
        vfundt->setCurrentIndex(g.field("ferdte").asInteger() == 1 ? 1 : 0);
        vfunfd->setCurrentIndex(g.field("cfrfed").asInteger() == 1 ? 1 : 0);
        mediaferiasinformada->setValor(g.field("mediaf").asMoney());
        mediadecimoinformada->setValor(g.field("mediad").asMoney());
        // Index 0 is SIM and index 1 is NÃO, so a stored 1 means that place and date are left off
        // the documents.
        ferida->setCurrentIndex(dm2->cferias.field("ferida").asInteger() == 1 ? 1 : 0);
        // Null counts as 1 here, as it does when the documents are prepared; an explicitly stored
        // 0 is what selects index 0.
        feriam->setCurrentIndex(
            dm2->cferias.field("feriam").asInteger() == 0 && !dm2->cferias.field("feriam").isNull() ? 0 : 1);
        mac = g.field("cfrmac").asDate();
    }
    // A failed query is reported and the form stays open with its fields filled, so the user can
    // still work on the dates.
    try {
        abrircalculos(mac, inicioaquisitivo());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    vfunig->setFocus();
}

// Reopens the grid for one month, period and acquisition start. The period and the acquisition
// start are part of the filter because two enjoyments of the same worker may be stored under the
// same month, and their items would otherwise be mixed.
void Tfcalcfer::abrircalculos(const QDate& mes, const QDate& ipa) {
    calculos->close();
    calculos->clearParams();
    calculos->setSql(
        "select * from cal where calemp=:emp and calcod=:cod and calmac=:mac and calpro<=9999 and "
        "calesp=3 and ferper=:per and feripa=:ipa order by calpro");
    calculos->setParam("emp", atual().empresaatual);
    calculos->setParam("cod", funcionarioferias);
    calculos->setParam("mac", mes);
    calculos->setParam("per", numeroperiodo);
    calculos->setParam("ipa", ipa);
    calculos->open();
}

void Tfcalcfer::focar(const QString& name) {
    // An unknown name is ignored, so a result naming a field this form lacks does no harm.
    if (auto* w = findChild<QWidget*>(name)) focarcampo(w);
}

void Tfcalcfer::iniciosaiu() {
    const QDate inicio = datadocampo(vfunig);
    if (!inicio.isValid()) return;
    // Both dates are proposals that replace what the fields held. Setting vfunfg also carries the
    // new end into vfunfgi.
    vfunpa->setData(pagamentodasferias(inicio));
    vfunfg->setData(fimdogozo(inicio, vfunab->valor()));
}

void Tfcalcfer::abonomudou() {
    // Ten characters is the length of a complete dd/MM/yyyy date, so a half-typed start such as
    // 01/07/2 is left alone. The payment date is not touched here because it depends on the start
    // and not on the sold days.
    if (!vfunab->hasFocus() || vfunig->text().trimmed().size() != 10) return;
    const QDate inicio = datadocampo(vfunig);
    if (inicio.isValid()) vfunfg->setData(fimdogozo(inicio, vfunab->valor()));
}

// Calculates the enjoyment from what the fields hold now. Nothing is sent while conferirvalores
// reports a problem. The request is both input and output: calcularferias may change it, so the
// fields are set from it afterwards.
void Tfcalcfer::calcularnormaisClick() {
    if (!conferirvalores()) return;
    PedidoDeFerias p;
    p.empresa = atual().empresaatual;
    p.funcionario = funcionarioferias;
    p.periodo = numeroperiodo;
    p.nome = dm2->funcionarios.field("funnom").asString();
    p.inicioaquisitivo = inicioaquisitivo();
    p.fimaquisitivo = fimaquisitivo();
    p.iniciogozo = datadocampo(vfunig);
    p.fimgozo = datadocampo(vfunfg);
    p.pagamento = datadocampo(vfunpa);
    p.fimferiados = datadocampo(vfunfgi);
    p.abono = vfunab->valor();
    p.adiantamento = vfundt->currentIndex();
    p.dobro = vfunfd->currentIndex();
    p.imprimirmedias = feriam->currentIndex();
    p.imprimirdata = ferida->currentIndex();
    p.mediaferiasinformada = mediaferiasinformada->valor();
    p.mediadecimoinformada = mediadecimoinformada->valor();
    p.coletivas = feriascoletivas;
    const ResultadoDasFerias r = calcularferias(p, this);
    // What the checks changed goes back to the fields.
    vfunab->setValor(p.abono);
    vfundt->setCurrentIndex(p.adiantamento);
    // Written just when it differs, because setting vfunfg would also overwrite the vfunfgi the
    // user may have typed for the holiday compensation.
    if (p.fimgozo != datadocampo(vfunfg)) vfunfg->setData(p.fimgozo);
    try {
        // The calculation writes behind these shared datasets, so the open ones are read again;
        // closed ones are skipped.
        for (Dataset* d : {&dm2->fergozo, &dm2->calculos, &dm2->funcionarios, &dm2->cferias})
            if (d->isOpen()) d->refresh();
        // The grid is reopened just when a calculation was made, under the month of the
        // enjoyment's start: a start on 15/07/2024 is looked up as 01/07/2024. Otherwise the items
        // already shown stay.
        if (r.calculado) abrircalculos(primeirodiadomes(p.iniciogozo), p.inicioaquisitivo);
        // Refreshing may leave the cursor on another acquisition period; the copy kept in the
        // request brings it back, whereas inicioaquisitivo() would read whatever row is current.
        dm2->cferias.locate("feripa", {p.inicioaquisitivo});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // A refused calculation can name the field to correct; with no name the focus goes to the
    // items.
    focar(r.foco.isEmpty() ? "grid1" : r.foco);
}

void Tfcalcfer::calcularcoletivasClick() {
    feriascoletivas = false;
    const QDate inicio = datadocampo(vfunig);
    const QDate admissao = dm2->funcionarios.field("funadm").asDate();
    // The collective form is used when the enjoyment starts before the term fimdoprazo gives for
    // the admission and 12. Admitted on 10/03/2024, a worker leaving on 01/07/2024 is calculated
    // as collective, while one leaving on 01/07/2026 goes through the normal calculation. A
    // missing start or admission date also means normal.
    if (inicio.isValid() && admissao.isValid() && inicio < fimdoprazo(admissao, 12))
        feriascoletivas = true;
    calcularnormaisClick();
}

void Tfcalcfer::descalculoClick() {
    // The acquisition start and the calculation month are read before the deletion, which may
    // remove or move the rows they come from. The grid is then reopened with these copies.
    const QDate ipa = inicioaquisitivo();
    Dataset& g = dm2->fergozo;
    const QDate mac =
        g.isOpen() && g.locate("feripa;ferper", {ipa, numeroperiodo}) ? g.field("cfrmac").asDate() : QDate();
    descalcularogozo(numeroperiodo, ipa, this);
    try {
        abrircalculos(mac, ipa);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Opens the typed entries of the vacation. A change made there invalidates the stored calculation,
// so the calculation is undone afterwards and the user has to run it again.
void Tfcalcfer::digitacaoferiasClick() {
    Dataset& g = dm2->fergozo;
    const bool temgozo = g.isOpen() && g.locate("feripa;ferper", {inicioaquisitivo(), numeroperiodo});
    const QDate igo = temgozo ? g.field("ferigo").asDate() : QDate();
    const QDate mac = temgozo ? g.field("cfrmac").asDate() : QDate();
    // Refuses entries for a vacation already calculated whose start lies before the current
    // competence. With competenciaatual at 01/08/2024, a start on 15/07/2024 is refused and one on
    // 05/08/2024 goes on.
    if (igo.isValid() && igo != kVazia && dm2->cferias.field("fersta").asInteger() > 0 && mac.isValid() &&
        igo < atual().competenciaatual) {
        mensagem(titulo, "Férias Calculadas em Competência Anterior - Digitação Sem Acesso");
        return;
    }
    const int condicao = int(dm2->funcionarios.field("funcon").asInteger());
    const int tipo = int(dm2->funcionarios.field("funtfu").asInteger());
    // The question is asked last, so workers whose codes do not admit entries are not prompted;
    // for them the handler goes straight to the refresh below.
    if (condicao <= 82 && (tipo == 0 || tipo == 2 || tipo == 7 || tipo == 8) &&
        confirmarpadraonao(titulo,
                           "ATENÇÃO, AO EFETUAR QUALQUER LANÇAMENTO O CÁLCULO DE FÉRIAS SERÁ EXCLUÍDO\rE AS "
                           "FÉRIAS DEVEM SER CALCULADAS NOVAMENTE\r\rCONFIRMA PROSSEGUIR?")) {
        // Cleared before the entries form opens, so that the test after it reflects this visit and
        // not an earlier one.
        digitacaoalterada = false;
        try {
            dm->proventos.close();
            dm->proventos.setSql(
                "select empreg, procod, pronom, prosal, prodig from pro where empreg=:emp and ativo=1 "
                "and procod<=9000 order by procod");
            dm->proventos.setParam("emp", atual().empregadoratual);
            dm->proventos.open();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
            return;
        }
        // The caller code is in force just while the entries form is open and is then set to
        // tipodecalculo. This, and the reading of digitacaoalterada below, rely on abrirmodulo
        // returning after that form has closed.
        atual().modulochamador = 19;
        abrirmodulo(fdigimen, this);
        dm->proventos.close();
        atual().modulochamador = atual().tipodecalculo;
        dm2->cferias.locate("feripa", {inicioaquisitivo()});
        // igo was read before the entries were opened, so the month undone is that of the
        // enjoyment as it stood on arrival.
        if (digitacaoalterada && igo.isValid())
            descalcularferias(atual().empresaatual, funcionarioferias, numeroperiodo,
                              dm2->funcionarios.field("funnom").asString(), inicioaquisitivo(),
                              primeirodiadomes(igo), {&dm2->funcionarios, &dm2->calculos, &dm2->cferias});
    }
    // Reached also when the user declines, which costs a refresh but changes nothing.
    try {
        if (calculos->isOpen()) calculos->refresh();
        if (dm2->calculos.isOpen()) dm2->calculos.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcalcfer::impressaomediasClick() {
    // Averages are printed for a calculated vacation: with no items in the grid there is nothing
    // to compose, and the command ends quietly.
    if (!imprimirmedias || !calculos->isOpen() || calculos->isEmpty()) return;
    Dataset& g = dm2->fergozo;
    if (!g.isOpen() || !g.locate("feripa;ferper", {inicioaquisitivo(), numeroperiodo})) return;
    try {
        abrirmediasdogozo(dm2->medias, atual().empresaatual, funcionarioferias, g.field("ferigo").asDate(),
                          inicioaquisitivo(), fimaquisitivo(), g.field("ferdte").asInteger() > 0,
                          g.field("ferabo").asMoney() > Money());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // dm2->medias is shared and is closed on the next line, so the installed print must finish
    // reading it before it returns.
    imprimirmedias(this);
    dm2->medias.close();
    dm2->funcionarios.locate("funcod", {funcionarioferias});
    dm2->cferias.locate("feripa", {inicioaquisitivo()});
}

void Tfcalcfer::imprimirfaltasClick() {
    // Unlike the averages, the absences need no calculation; a valid acquisition start is enough.
    if (!imprimirfaltas || !inicioaquisitivo().isValid()) return;
    try {
        abrirfaltas(dm2->faltas, atual().empresaatual, funcionarioferias, inicioaquisitivo(),
                    fimaquisitivo());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    imprimirfaltas(mesdacompetencia(atual().competenciaatual), this);
    dm2->faltas.close();
    // The print may have moved the worker cursor, and this form reads the name, admission and
    // codes from the current row.
    dm2->funcionarios.locate("funcod", {funcionarioferias});
    dm2->cferias.locate("feripa", {inicioaquisitivo()});
}

void Tfcalcfer::tabeladeirfClick() {
    abrirmodulo(firfins, this);
}
