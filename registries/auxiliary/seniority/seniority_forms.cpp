/*
 * Lists and edits the service-time bands of the current company, with one form class for the four
 * kinds of table and a description from tabeladetempo supplying what differs between them. A band
 * goes from the list into a line of fields under the grid and from there, once checked, to the
 * database, after which the list is refreshed. Two smaller dialogs opened from the list generate
 * bands or rewrite descriptions. The forms share the company and month in atual(), the connection
 * dm->zco and the global form pointers, and their writes run inside gravarnobanco.
 */
#include "registries/auxiliary/seniority/seniority_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Four pointers to one class, one for each kind of table; the constructor registers the form under
// its own. The two dialogs have a single pointer each, whatever the kind.
Tfcadtempo* fcadanu = nullptr;
Tfcadtempo* fcadbie = nullptr;
Tfcadtempo* fcadtri = nullptr;
Tfcadtempo* fcadqui = nullptr;
Tfgeracaotempo* fgeracaotempo = nullptr;
Tfregdesc* fregdesc = nullptr;

namespace {
// The datasets belong to the data module and are handed out by reference. Anuenio has no case of
// its own and is served by the default.
Dataset& consultadotempo(TempoDeServico tempo) {
    switch (tempo) {
    case TempoDeServico::Bienio: return dm->bienios;
    case TempoDeServico::Trienio: return dm->trienios;
    case TempoDeServico::Quinquenio: return dm->quinquenios;
    default: return dm->anuenios;
    }
}

// True when the user moved the focus with Tab, Shift+Tab or the mouse. Focus moved by setFocus()
// in code, or lost to another window or a popup, has another reason and gives false. The cast is
// unchecked, so the event must be a focus event.
bool porteclado(QEvent* evento) {
    const auto r = static_cast<QFocusEvent*>(evento)->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason;
}
} // namespace

// The table's prefix forms the form's object name and the column names, which lets the other
// methods work with short names such as "fai" and "lim".
Tfcadtempo::Tfcadtempo(TempoDeServico tempo, QWidget* parent)
    : ModalForm("fcad" + tabeladetempo(tempo).prefixo, tabeladetempo(tempo).legenda, parent),
      tabela(tabeladetempo(tempo)), faixas(consultadotempo(tempo)) {
    switch (tempo) {
    case TempoDeServico::Anuenio: setGlobal(fcadanu); break;
    case TempoDeServico::Bienio: setGlobal(fcadbie); break;
    case TempoDeServico::Trienio: setGlobal(fcadtri); break;
    case TempoDeServico::Quinquenio: setGlobal(fcadqui); break;
    }
    const QString p = tabela.prefixo.toUpper();
    grid = new DataGrid(this);
    grid->setObjectName("RxDBGrid1");
    grid->setColumns({{p + "FAI", "Faixa", 60},
                      {p + "LIM", "Limite Adm.", 100},
                      {p + "QTD", "Até Meses", 80},
                      {p + "PER", "Percentual", 90},
                      {p + "VAL", "Valor Adic.", 100},
                      {p + "DES", "Descrição da Verba", 240}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    // This list builds the inputs and is also what gravar reads and checks. A field added here is
    // saved only if gravar copies it into FaixaDeTempo as well.
    campos_ = {integerField(nome("fai"), "Faixa", 3), dateField(nome("lim"), "Limite Admissão"),
               integerField(nome("qtd"), "Até Mêses", 3), amountField(nome("per"), "Percentual"),
               amountField(nome("val"), "Valor Adicional"), textField(nome("des"), "Descrição da Verba", 30, "A1")};
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    auto* g = new QGridLayout;
    l->addLayout(g);
    kit_.build(g, campos_, 6);
    campo("lim")->setToolTip("Para Admitidos Até a Data Abaixo");
    // The cast relies on "lim" being declared as a date field in campos_.
    static_cast<CampoData*>(campo("lim"))->setTituloCalendario("Selecione a Data Limite de Admissão");
    auto* botao = new QPushButton("[F4] - Gravar", this);
    botao->setObjectName("BitBtn1");
    l->addWidget(botao, 0, Qt::AlignRight);
    connect(botao, &QPushButton::clicked, this, &Tfcadtempo::gravar);
    setSave([this] { gravar(); });
    setHome(grid);

    QMenu* menu = menudagrade(grid);
    const QKeySequence teclaalterar =
        tempo == TempoDeServico::Anuenio || tempo == TempoDeServico::Bienio ? QKeySequence(Qt::CTRL | Qt::Key_A)
                                                                            : QKeySequence(Qt::ALT | Qt::Key_A);
    inserir = comandodagrade(grid, menu, "inserir", "INSERIR NOVA FAIXA", Qt::Key_Insert);
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR FAIXA SELECIONADA", teclaalterar);
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR FAIXA SELECIONADA", Qt::Key_Delete);
    automatico = comandodagrade(grid, menu, "automatico", "CADASTRAR FAIXAS AUTOMATICAMENTE", Qt::Key_F2);
    regravar = comandodagrade(grid, menu, "regravar", "REGRAVAR DESCRIÇÃO AUTOMATICAMENTE", Qt::Key_F3);
    outraempresa = comandodagrade(grid, menu, "outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    connect(inserir, &QAction::triggered, this, &Tfcadtempo::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadtempo::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadtempo::excluirClick);
    connect(automatico, &QAction::triggered, this, &Tfcadtempo::automaticoClick);
    connect(regravar, &QAction::triggered, this, &Tfcadtempo::regravarClick);
    connect(outraempresa, &QAction::triggered, this, &Tfcadtempo::outraempresaClick);
    // eventFilter needs both objects: the grid to blank the fields on entry, and the band number
    // to load its band on exit. The filters go in last, when the fields they look up exist.
    grid->installEventFilter(this);
    campo("fai")->installEventFilter(this);
    resize(820, 520);
}

Tfcadtempo::~Tfcadtempo() {
    faixas.close();
}

QWidget* Tfcadtempo::campo(const QString& n) const {
    return kit_.widget(nome(n));
}

QString Tfcadtempo::texto(const QString& n) const {
    return kit_.text(nome(n));
}

void Tfcadtempo::definir(const QString& n, const QString& t) {
    kit_.setText(nome(n), t);
}

// A short band name is tried first; a name that is not one of the band fields goes to the base
// class.
void Tfcadtempo::focar(const QString& name) {
    if (QWidget* w = campo(name))
        focarcampo(w);
    else
        ModalForm::focar(name);
}

void Tfcadtempo::primeiraExibicao() {
    const QDate c = atual().competenciaatual;
    // A pay item without a name leaves the table's own caption ("  TABELA DE ANUÊNIO").
    if (tabela.nomedaverba().trimmed().isEmpty())
        setWindowTitle(tabela.legenda);
    else
        setWindowTitle("TABELA DE " + tabela.nomedaverba() + " (" + nomedomes(c).trimmed() + "/" +
                       QString::number(c.year()) + ")");
    abrirlista();
    grid->setFocus();
    // If the grid already has the focus, setFocus() sends no FocusIn and the event filter does not
    // run, so the fields are blanked here too. Doing it twice changes nothing.
    entrarnalista();
}

// The company is bound to :emp only here, so this must run again whenever the current company
// changes. The dataset is closed before it gets its statement and parameter.
void Tfcadtempo::abrirlista() {
    faixas.close();
    faixas.setSql(sqlfaixasdetempo(tabela));
    faixas.setParam("emp", atual().empresaatual);
    abrirconsulta(faixas, tabela.unidade, this);
    grid->setDataset(&faixas);
}

// The yearly table keeps the band number and blanks the rest. The other kinds keep the description
// instead, so it carries over to the next band inserted.
void Tfcadtempo::entrarnalista() {
    const QStringList limpar = tabela.tempo == TempoDeServico::Anuenio
                                   ? QStringList{"lim", "qtd", "per", "val", "des"}
                                   : QStringList{"fai", "lim", "qtd", "per", "val"};
    for (const QString& c : limpar)
        definir(c, "");
}

// A limit that is not a valid date is shown as blank, and both amounts get two decimals.
void Tfcadtempo::mostrar(const FaixaDeTempo& f) {
    definir("fai", QString::number(f.faixa));
    definir("lim", f.limite.isValid() ? f.limite.toString("dd/MM/yyyy") : QString());
    definir("qtd", QString::number(f.meses));
    definir("per", f.percentual.format("0.00"));
    definir("val", f.valor.format("0.00"));
    definir("des", f.descricao);
}

// The next number is only proposed: no row exists until gravar writes it. endRead is called on the
// failure path too, so the read does not stay open behind the error message.
void Tfcadtempo::inserirClick() {
    try {
        definir("fai", QString::number(proximafaixadetempo(dm->zco, tabela, atual().empresaatual)));
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), tabela.unidade, this);
        return;
    }
    campo("lim")->setFocus();
}

// The band is read again from the database instead of being copied from the list row, so the
// fields show what is stored now. If the band is no longer there, the fields keep their content.
void Tfcadtempo::alterarClick() {
    if (!faixas.isOpen() || faixas.isEmpty() || faixas.field(tabela.prefixo + "fai").asInteger() < 1) return;
    try {
        if (auto f = lerfaixadetempo(dm->zco, tabela, atual().empresaatual,
                                     int(faixas.field(tabela.prefixo + "fai").asInteger())))
            mostrar(*f);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), tabela.unidade, this);
        return;
    }
    campo("lim")->setFocus();
}

// The number is copied out of the list before the write starts, and the list is read again only
// when the write succeeded. A row whose number is below 1 is ignored.
void Tfcadtempo::excluirClick() {
    if (!faixas.isOpen() || faixas.isEmpty()) return;
    const int faixa = int(faixas.field(tabela.prefixo + "fai").asInteger());
    if (faixa < 1) return;
    if (gravarnobanco(dm->zco, tabela.unidade, this,
                      [&] { excluirfaixadetempo(dm->zco, tabela, atual().empresaatual, faixa); }))
        faixas.refresh();
    grid->setFocus();
}

// The refresh counts on abrirmodulo returning once the dialog has closed. It runs whether the
// dialog saved or was cancelled.
void Tfcadtempo::automaticoClick() {
    abrirmodulo(fgeracaotempo, tabela.tempo, this);
    faixas.refresh();
    grid->setFocus();
}

void Tfcadtempo::regravarClick() {
    abrirmodulo(fregdesc, tabela.tempo, this);
    faixas.refresh();
    grid->setFocus();
}

// The picker changes atual().empresaatual itself, so comparing it before and after shows whether
// another company was chosen. If it is the same, the title, list and selected row stay as they
// are.
void Tfcadtempo::outraempresaClick() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp);
    if (atual().empresaatual == antes) return;
    setWindowTitle(tabela.nomedaverba().trimmed().isEmpty() ? tabela.legenda : "  TABELA DE " + tabela.nomedaverba());
    abrirlista();
}

// Blank or non-numeric text converts to 0 and is turned back with a message, like a negative
// number. Typing 5 loads band 5 if it exists; if not, the other fields stay as typed and can be
// saved as a new band. The result depends on the number alone, so a failed read still gives true.
bool Tfcadtempo::sairfaixa() {
    const int faixa = texto("fai").trimmed().toInt();
    if (faixa <= 0) {
        mensagem(atual().titulosistema, "Pressione [Insert] Para Nova Faixa");
        campo("fai")->setFocus();
        return false;
    }
    try {
        if (auto f = lerfaixadetempo(dm->zco, tabela, atual().empresaatual, faixa)) mostrar(*f);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), tabela.unidade, this);
    }
    return true;
}

// Two rounds of checks: checkTyped looks at the text typed, before it is converted, and
// verificarfaixadetempo at the resulting values. A refusal in either returns at once, leaving the
// form and its fields as typed.
void Tfcadtempo::gravar() {
    const RecordValues v = kit_.values(campos_);
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    FaixaDeTempo f;
    f.faixa = v.integer(nome("fai"));
    f.limite = v.date(nome("lim"));
    f.meses = v.integer(nome("qtd"));
    f.percentual = v.amount(nome("per"));
    f.valor = v.amount(nome("val"));
    f.descricao = v.text(nome("des"));
    if (!mostrarrecusas(verificarfaixadetempo(f))) return;
    if (gravarnobanco(dm->zco, tabela.unidade, this, [&] {
            gravarfaixadetempo(dm->zco, tabela, atual().empresaatual, f, atual().competenciaatual,
                               tabela.nomedaverba());
        })) {
        // The list has to be read again before the search, because a new band is not in the old
        // result. Locating it by number leaves the saved band selected.
        faixas.refresh();
        faixas.locate(tabela.prefixo + "fai", {f.faixa});
    }
    grid->setFocus();
}

// The events are only observed: each one still goes on to the base class, so the grid and the
// field handle focus as usual.
bool Tfcadtempo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::FocusIn) entrarnalista();
    if (objeto == campo("fai")) {
        // In the yearly table, entering the number field takes over the number of the row selected
        // in the list.
        if (evento->type() == QEvent::FocusIn && tabela.tempo == TempoDeServico::Anuenio && faixas.isOpen() &&
            !faixas.isEmpty())
            definir("fai", faixas.field(tabela.prefixo + "fai").asString());
        // Without isVisible(), the focus lost while the form closes could bring up the message
        // asking for a band. The reason test likewise keeps the check from running when code moves
        // the focus or a message window takes it.
        if (evento->type() == QEvent::FocusOut && isVisible() && porteclado(evento)) sairfaixa();
    }
    return ModalForm::eventFilter(objeto, evento);
}

namespace {
// Tfgeracaotempo::gravar reads the values back by these names, so a name changed here must change
// there as well.
RecordFields camposgeracao() {
    return {dateField("vlimite2", "Limite Admissão"),
            integerField("vintervalo", "Intervalo", 3),
            amountField("vpercentual2", "Percentual"),
            amountField("vvalor2", "Valor Adicional"),
            integerField("vatemeses2", "Até Mêses", 3),
            textField("descricao", "Descrição da Verba", 30, "A1")};
}
} // namespace

// Caption, unit and object name come from the table of the kind asked for, so this one class
// generates bands for all four.
Tfgeracaotempo::Tfgeracaotempo(TempoDeServico tempo, QWidget* parent)
    : RegistryEditor("f" + tabeladetempo(tempo).prefixo + "aut", tabeladetempo(tempo).legendageracao,
                     tabeladetempo(tempo).unidadegeracao, camposgeracao(), "[F4] - Gravar", parent),
      tabela_(tabeladetempo(tempo)) {
    setGlobal(fgeracaotempo);
    campo("vlimite2")->setToolTip("Para Admitidos Até a Data Abaixo");
    static_cast<CampoData*>(campo("vlimite2"))->setTituloCalendario("Selecione a Data Limite de Admissão");
}

// The dialog closes with accept() only after the write succeeded. After a refusal or a failed
// write it stays open.
void Tfgeracaotempo::gravar() {
    const RecordValues v = valores();
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    GeracaoDeFaixas g;
    g.limite = v.date("vlimite2");
    g.intervalo = v.integer("vintervalo");
    g.percentual = v.amount("vpercentual2");
    g.valor = v.amount("vvalor2");
    // Set only when something was typed, so a blank field leaves the default of GeracaoDeFaixas
    // and stays distinct from a typed 0.
    if (!v.text("vatemeses2").isEmpty()) g.atemeses = v.integer("vatemeses2");
    g.descricao = v.text("descricao");
    if (!mostrarrecusas(verificargeracao(g))) return;
    if (gravarnobanco(dm->zco, unidade(), this, [&] {
            gerarfaixasdetempo(dm->zco, tabela_, atual().empresaatual, g, atual().competenciaatual,
                               tabela_.nomedaverba());
        }))
        accept();
}

namespace {
RecordFields camposregravacao() {
    return {integerField("faixainicial", "Faixa Inicial", 3), integerField("faixafinal", "Faixa Final", 3),
            textField("descricao", "Nova Descrição", 30, "A1")};
}
} // namespace

// The caption is the same for every kind; only tabela_ tells which table the new description goes
// to.
Tfregdesc::Tfregdesc(TempoDeServico tempo, QWidget* parent)
    : RegistryEditor("fregdesc", "  REGRAVAR DESCRIÇÃO", "uregdesc", camposregravacao(), "[F4] - Gravar", parent),
      tabela_(tabeladetempo(tempo)) {
    setGlobal(fregdesc);
}

// Both ends of the range and the new text are checked together before the write, and the dialog
// closes only if that write succeeds.
void Tfregdesc::gravar() {
    const RecordValues v = valores();
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    const int inicial = v.integer("faixainicial");
    // The word final is special only in class and virtual function declarations, so it is allowed
    // as a variable name here.
    const int final = v.integer("faixafinal");
    const QString descricao = v.text("descricao");
    if (!mostrarrecusas(verificarregravacao(inicial, final, descricao))) return;
    if (gravarnobanco(dm->zco, unidade(), this, [&] {
            regravardescricoes(dm->zco, tabela_, atual().empresaatual, inicial, final, descricao);
        }))
        accept();
}
