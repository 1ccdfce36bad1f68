/*
 * Drives two windows: a list of workers and, opened from it, the list of accident communications
 * of the chosen worker. The choice travels through the shared values of atual(): the first window
 * writes the worker's code there before opening the second, which copies it when first shown. In
 * the second, the typed dates are checked as their fields are left, and saving checks the whole
 * line again before it writes. Database work runs inside lernobanco and gravarnobanco, and the
 * list is read again only after a write that succeeded. Details, certificate, deletion and
 * printing act on the row under the cursor, and printing also takes the worker's row from the
 * first window.
 */
#include "health/accidents/work_accident_lists_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "health/accidents/accident_certificate_form.h"
#include "health/accidents/accident_details_form.h"
#include "health/accidents/accident_form_report.h"
#include "frame/report/report_preview.h"
#include "health/ppp/ppp_controls.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

// Null until the constructors register their windows through setGlobal, so code that reaches for
// the other window must test the pointer, as imprimirClick does.
Tfselcat* fselcat = nullptr;
Tfcatfun* fcatfun = nullptr;

namespace {
// The menu text names what the next click will show, not what is on the screen: while active
// workers are listed it offers the dismissed ones.
const QString kDesligados = "MOSTRAR FUNCIONÁRIOS DESLIGADOS";
const QString kAtivos = "MOSTRAR FUNCIONÁRIOS ATIVOS";

// An incomplete or impossible date, such as 31/02/2024, gives an invalid QDate, which callers must
// test with isValid.
QDate datadotexto(const QString& t) {
    return QDate::fromString(t.trimmed(), "dd/MM/yyyy");
}
QString textodadata(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
} // namespace

Tfselcat::Tfselcat(QWidget* parent)
    : ModalForm("fselcat", "   ACIDENTE DE TRABALHO   (CAT)", parent, Keys::List), funcionarios(dm->zco) {
    setGlobal(fselcat);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"FUNMAT", "Matricula", 70},
                      {"FUNNOM", "Nome", 300},
                      {"FUNADM", "Admissão", 80},
                      {"FUNCAR", "", 40},
                      {"FUNCAO", "Cargo", 250}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    // The values come from the row being painted, not from the current row. Both text colours are
    // set so that a row stays red while it is selected.
    grid->setItemDelegate(new RowStyleDelegate(grid, [](const Dataset& d, int linha, QStyleOptionViewItem& o) {
        const int afp = d.value(linha, d.columnIndex("funafp")).toInt();
        const int con = d.value(linha, d.columnIndex("funcon")).toInt();
        if (linhaemvermelho(afp, con)) {
            o.palette.setColor(QPalette::Text, Qt::red);
            o.palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    }));
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);
    QMenu* menu = menudagrade(grid);
    montagem = comandodagrade(grid, menu, "montagem", "MONTAGEM DA CAT FUNCIONÁRIO SELECIONADO");
    desligados = comandodagrade(grid, menu, "desligados", kDesligados, Qt::Key_F2);
    localizar = comandodagrade(grid, menu, "localizar", "LOCALIZAR", QKeySequence(Qt::ALT | Qt::Key_L));
    connect(montagem, &QAction::triggered, this, &Tfselcat::montagemClick);
    connect(desligados, &QAction::triggered, this, &Tfselcat::desligadosClick);
    // The dataset stays closed after a failed read, and then there is nothing to search.
    connect(localizar, &QAction::triggered, this, [this] {
        if (!funcionarios.isOpen()) return;
        TDataSetLocate localizador(&funcionarios, "funnom", "funmat", this);
        localizador.Execute();
    });
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfselcat::linhamudou);
    // Without the filter, Enter pressed in the grid would not reach eventFilter and could not open
    // the worker's communications.
    grid->installEventFilter(this);
    setHome(grid);
    resize(820, 520);
}

Tfselcat::~Tfselcat() {
    funcionarios.close();
}

void Tfselcat::primeiraExibicao() {
    abrirfuncionarios(1);
    grid->setFocus();
}

// Enter on the grid does the same as the menu command and goes no further; other events pass to
// the base form.
bool Tfselcat::eventFilter(QObject* objeto, QEvent* evento) {
    if (enternagrade(objeto, evento, grid, [this] { montagemClick(); })) return true;
    return ModalForm::eventFilter(objeto, evento);
}

// Replaces the list: the dataset is closed before its SQL and parameter change. When the read
// fails it stays closed, which the other actions test before they touch a row.
void Tfselcat::abrirfuncionarios(int selecao) {
    modo = selecao;
    funcionarios.close();
    funcionarios.setKeyFields("funcod");
    funcionarios.setSql(sqlfuncionarioscat(selecao));
    funcionarios.setParam("emp", atual().empresaatual);
    if (!lernobanco(dm->zco, "uselcat", this, [&] { funcionarios.open(); })) return;
    grid->setDataset(&funcionarios);
    desligados->setText(selecao == 0 ? kAtivos : kDesligados);
    // Called directly so that the first row's worker type is set without waiting for the cursor to
    // move.
    linhamudou();
}

// Keeps the shared worker type in step with the cursor. With an empty list the last value stays.
void Tfselcat::linhamudou() {
    if (funcionarios.isOpen() && !funcionarios.isEmpty())
        atual().tipotrabalhador = int(funcionarios.field("funtfu").asInteger());
}

// The code must be stored before the window opens, because Tfcatfun reads it in primeiraExibicao.
void Tfselcat::montagemClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    atual().codigoselecionado = int(funcionarios.field("funcod").asInteger());
    abrirmodulo(fcatfun, this);
}

void Tfselcat::desligadosClick() {
    abrirfuncionarios(modo == 1 ? 0 : 1);
}

Tfcatfun::Tfcatfun(QWidget* parent)
    : ModalForm("fcatfun", "   COMUNICADO DE ACIDENTE DE TRABALHO", parent, Keys::List), cat(dm->zco) {
    setGlobal(fcatfun);
    auto* linha = new QGridLayout;
    // The names given here are the keys by which texto, definir and campo find the fields, so a
    // renamed field must be renamed in those calls too.
    kit_.build(linha,
               {dateField("dataac", "Data Acidente"), dateField("dataem", "Data Registro"),
                textField("catnum", "Número do Cat", 13, "1"),
                listField("tipoco", "Tipo de Comunicado", tiposdecomunicado())},
               4);
    gravar = new QPushButton("[F4]   &Gravar", this);
    gravar->setObjectName("gravar");
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"DATAAC", "Data Acidente", 90},
                      {"DATAEM", "Data Registro", 90},
                      {"CATNUM", "Número Cat", 130},
                      {"TIPO", "Tipo de Comunicado", 200}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addLayout(linha);
    l->addWidget(gravar);
    l->addWidget(grid);
    QMenu* menu = menudagrade(grid);
    detalhes = comandodagrade(grid, menu, "detalhes", "PREENCHER DADOS DA CAT SELECIONADA", Qt::Key_F2);
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR CAT SELECIONADA", Qt::Key_Delete);
    atestado = comandodagrade(grid, menu, "atestado", "ATESTADO MÉDICO (CAT SELECIONADA)", Qt::Key_F3);
    imprimir = comandodagrade(grid, menu, "imprimir", "IMPRIMIR CAT SELECIONADA", Qt::Key_F10);
    connect(imprimir, &QAction::triggered, this, &Tfcatfun::imprimirClick);
    // Printing hands its finished report to this function, so the preview can be replaced by
    // assigning another one.
    mostrar = [this](ReportLayout& r) { previewReport(r, this); };
    connect(atestado, &QAction::triggered, this, &Tfcatfun::atestadoClick);
    connect(detalhes, &QAction::triggered, this, &Tfcatfun::detalhesClick);
    connect(excluir, &QAction::triggered, this, &Tfcatfun::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfcatfun::gravarClick);
    // The registration date follows the accident date as it is typed.
    connect(kit_.widget<QLineEdit>("dataac"), &QLineEdit::textChanged, this,
            [this](const QString& t) { definir("dataem", t); });
    // Both date fields are watched so that eventFilter can check a date when its field is left.
    for (const char* c : {"dataac", "dataem"})
        kit_.widget(c)->installEventFilter(this);
    setSave([this] { gravarClick(); });
    setHome(grid);
    resize(720, 460);
}

Tfcatfun::~Tfcatfun() {
    cat.close();
}

// Copies the worker's code once, so a later change of the shared value does not affect this
// window. One guarded read brings the name for the title, the admission date for the checks and
// the list itself. If no worker row matches, the name stays empty and the admission date invalid.
void Tfcatfun::primeiraExibicao() {
    funcod_ = atual().codigoselecionado;
    QString nome;
    lernobanco(dm->zco, "ucatfun", this, [&] {
        Dataset q(dm->zco);
        q.sql()
            .add("select funnom, funadm, functa, funcon, resant, funsfe from fun where empreg=:emp and funemp=:cod ")
            .add("and funcod=:fun and ativo=1 ");
        q.setParam("emp", atual().empregadoratual);
        q.setParam("cod", atual().empresaatual);
        q.setParam("fun", funcod_);
        q.open();
        if (!q.isEmpty()) {
            nome = q.field("funnom").asString().trimmed();
            admissao_ = q.field("funadm").asDate();
        }
        cat.setKeyFields("funcod,dataac");
        cat.setSql(sqlcomunicacoes());
        cat.setParam("emp", atual().empregadoratual);
        cat.setParam("cod", atual().empresaatual);
        cat.setParam("fun", funcod_);
        cat.open();
    });
    setWindowTitle("   COMUNICAÇÃO DE ACIDENTE DE TRABALHO - CAT   (" + nome + ")");
    if (cat.isOpen()) grid->setDataset(&cat);
    grid->setFocus();
}

// The parameters set at the first showing still hold, so the same worker's list is read again.
void Tfcatfun::atualizar() {
    lernobanco(dm->zco, "ucatfun", this, [&] { cat.refresh(); });
}

// Fields are checked only while the window is visible. The event still goes on to the base form,
// so the check does not swallow the change of focus.
bool Tfcatfun::eventFilter(QObject* objeto, QEvent* evento) {
    if (isVisible() && saidadocampo(evento)) {
        if (objeto == kit_.widget("dataac")) sairdadatadoacidente();
        else if (objeto == kit_.widget("dataem")) sairdadatadoregistro();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Checks the date against the admission date and then looks for a communication already registered
// on that day. If there is one, its registration date, number and kind fill the entry line.
void Tfcatfun::sairdadatadoacidente() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    // Clears the flag on every way out; an early return would otherwise leave both date checks
    // switched off.
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    const QDate dia = datadotexto(texto("dataac"));
    if (!mostrarrecusas(verificardatadalinha(dia, admissao_, "dataac"))) return;
    if (!dia.isValid()) return;
    LinhaDeComunicado registrado;
    bool achado = false;
    // A failed read leaves achado false and ends like a day with no communication: the typed
    // values stay.
    lernobanco(dm->zco, "ucatfun", this, [&] {
        achado = comunicadodadata(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, dia, &registrado);
    });
    if (!achado) return;
    // Replaces the copy of the accident date that was made while it was being typed.
    definir("dataem", textodadata(registrado.dataem));
    definir("catnum", registrado.catnum);
    definir("tipoco", QString::number(registrado.tipoco));
}

// Shares the flag with the accident date, so a message about one date does not set off the check
// of the other.
void Tfcatfun::sairdadatadoregistro() {
    if (verificando_) return;
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    mostrarrecusas(verificardatadalinha(datadotexto(texto("dataem")), admissao_, "dataem"));
}

// Takes the entry line as typed, without judging it: unreadable dates come out invalid and a kind
// that is not a number becomes 0.
LinhaDeComunicado Tfcatfun::linha() const {
    LinhaDeComunicado l;
    l.dataac = datadotexto(texto("dataac"));
    l.dataem = datadotexto(texto("dataem"));
    l.catnum = texto("catnum").trimmed();
    l.tipoco = texto("tipoco").toInt();
    return l;
}

// The line is read once, and that same copy is checked, looked up and saved. A refusal, a failed
// read or a communication already sent ends the method before anything is written.
void Tfcatfun::gravarClick() {
    const LinhaDeComunicado l = linha();
    if (!mostrarrecusas(verificarlinha(l))) return;
    bool enviada = false;
    // Looks for a communication of the same worker, accident date and kind, and asks whether it
    // was sent only when a code above 0 was found. If this read fails nothing is saved, since the
    // answer is not known.
    if (!lernobanco(dm->zco, "ucatfun", this, [&] {
            const int existente = comunicadoexistente(dm->zco, atual().empregadoratual, atual().empresaatual,
                                                      funcod_, l.dataac, l.tipoco);
            enviada = existente > 0 && comunicadoenviado(dm->zco, atual().empregadoratual, atual().empresaatual,
                                                         funcod_, existente);
        }))
        return;
    if (enviada) {
        mensagem(atual().titulosistema, kCatEnviada);
        grid->setFocus();
        return;
    }
    if (gravarnobanco(dm->zco, "ucatfun", this, [&] {
            gravarlinhadecomunicado(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, l);
        }))
        atualizar();
    grid->setFocus();
}

// The guard matters because the window opened here works on the row under the cursor.
void Tfcatfun::detalhesClick() {
    if (!cat.isOpen() || cat.isEmpty()) return;
    abrirmodulo(fcadcat, this);
}

void Tfcatfun::atestadoClick() {
    if (!cat.isOpen() || cat.isEmpty()) return;
    abrirmodulo(fcatate, this);
}

// The codes are taken from the row before the question is asked, so the deletion applies to the
// communication the user was asked about. One marked as sent is refused without asking.
void Tfcatfun::excluirClick() {
    if (!cat.isOpen() || cat.isEmpty()) return;
    const int empcod = int(cat.field("empcod").asInteger());
    const int fun = int(cat.field("funcod").asInteger());
    const int catcod = int(cat.field("catcod").asInteger());
    if (cat.field("enviado").asInteger() == 1) {
        mensagem(atual().titulosistema, kCatEnviada);
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir a CAT Selecionada? ")) return;
    if (gravarnobanco(dm->zco, "ucatfun", this,
                      [&] { excluircomunicado(dm->zco, atual().empregadoratual, empcod, fun, catcod); }))
        atualizar();
}

// Joins three rows: the establishment, read now; the worker, from the other window; and the
// communication under the cursor. Only the first needs the database, and if that read fails
// nothing is shown.
void Tfcatfun::imprimirClick() {
    if (!cat.isOpen() || cat.isEmpty()) return;
    LinhaDaCat empresa;
    if (!lernobanco(dm->zco, "ucatfun", this, [&] {
            Dataset q(dm->zco);
            q.sql()
                .add("select empreg, empnom, emptip, empcid, empnuf, empcnf, empend, empnum, empbai, empcep, ")
                .add("empfon, empcgm from emp where empcod=:emp ");
            q.setParam("emp", atual().empresaatual);
            q.open();
            empresa = linhaatualdacat(q);
        }))
        return;
    LinhaDaCat funcionario;
    // Relies on the worker list staying on the same worker while this window is open. Without that
    // window the row is empty and the form is still built.
    if (fselcat) funcionario = linhaatualdacat(fselcat->funcionarios);
    Tffrtcat formulario(itensdacat(linhaatualdacat(cat), empresa, funcionario));
    // The report is a local object, so whatever is set in mostrar must be done with it before
    // returning.
    mostrar(formulario);
}
