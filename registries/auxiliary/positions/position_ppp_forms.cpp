/*
 * Provides three dialogs on the position chosen in the positions form: a free text of its
 * activities, the exams linked to it and its risk factors. Each one loads in primeiraExibicao from
 * atual().codigoselecionado, which must be set beforehand, and writes through gravarnobanco. The
 * exams and risk dialogs copy that code into cargo_ and use the copy from then on, while the
 * activities dialog reads it again on saving. In the risk dialog a row travels through a
 * FatorDeRisco into the widgets and back, with lido_ keeping the row as it was read.
 */
#include "registries/auxiliary/positions/position_ppp_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/forms/row_drag.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

// The three pointers are null until the constructors hand them to setGlobal; the positions form
// passes them to abrirmodulo.
Tfcarppp* fcarppp = nullptr;
Tfexafunc* fexafunc = nullptr;
Tfriscoppp* friscoppp = nullptr;

namespace {

// Entering a memo: its text trimmed, one blank after it and the caret at the end, so typing continues it.
void continuartexto(QPlainTextEdit* memo) {
    // Trimming first keeps blanks from piling up on repeated visits: "  Opera prensa " becomes
    // "Opera prensa " with the caret at 13. A memo holding only blanks ends up empty.
    QString t = memo->toPlainText().trimmed();
    if (!t.isEmpty()) t += " ";
    memo->setPlainText(t);
    // Needed because setPlainText puts the caret back at the start.
    memo->moveCursor(QTextCursor::End);
}

} // namespace

// Only the memo is watched by the event filter, for continuartexto.
Tfcarppp::Tfcarppp(QWidget* parent) : ModalForm("fcarppp", "   DESCRIÇÃO DAS ATIVIDADES   (PPP)", parent, Keys::Own) {
    setGlobal(fcarppp);
    auto* l = new QVBoxLayout(this);
    atides = new QPlainTextEdit(this);
    atides->setObjectName("atides");
    gravar = new QPushButton("&Gravar", this);
    gravar->setObjectName("gravar");
    l->addWidget(atides);
    l->addWidget(gravar);
    atides->installEventFilter(this);
    connect(gravar, &QPushButton::clicked, this, &Tfcarppp::gravarClick);
    setHome(atides);
    resize(640, 400);
}

void Tfcarppp::primeiraExibicao() {
    try {
        atides->setPlainText(descricaodasatividades(dm->zco, atual().empregadoratual, atual().codigoselecionado));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucarppp", this);
    }
    // Comes after loading, so the focus handling in eventFilter works on the text just read and
    // not on an empty memo.
    atides->setFocus();
}

// The event still goes to the base class, so the memo gets its focus as usual.
bool Tfcarppp::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == atides && evento->type() == QEvent::FocusIn) continuartexto(atides);
    return ModalForm::eventFilter(objeto, evento);
}

// Closes the dialog only after a successful write; on failure it stays open with the text still in
// the memo.
void Tfcarppp::gravarClick() {
    if (gravarnobanco(dm->zco, "ucarppp", this, [&] {
            gravardescricaodasatividades(dm->zco, atual().empregadoratual, atual().codigoselecionado,
                                         atides->toPlainText());
        }))
        accept();
}

// Shows the catalogue of exams on the left and the position's links on the right. The queries wait
// for primeiraExibicao, since the position is not read here.
Tfexafunc::Tfexafunc(QWidget* parent)
    : ModalForm("fexafunc", "  CADASTRO DE EXAMES POR FUNÇÃO", parent, Keys::List), exames(dm->zco),
      vinculados(dm->zco) {
    setGlobal(fexafunc);
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"DESCRICAO", "Exames Cadastrados", 300}});
    grid2 = new DataGrid(this);
    grid2->setObjectName("grid2");
    grid2->setColumns({{"EFUDSC", "Exames Vinculados", 300}});
    aparenciaDaGrade(grid1, "Tahoma", 13);
    aparenciaDaGrade(grid2, "Tahoma", 13);
    auto* l = new QHBoxLayout(this);
    l->addWidget(grid1);
    l->addWidget(grid2);
    // Both lists get the same four commands with the same handlers, so the keys work whichever
    // list has the focus. Inserting and deleting one exam still act on the left list's current
    // row.
    for (DataGrid* g : {grid1, grid2}) {
        QMenu* menu = menudagrade(g);
        connect(comandodagrade(g, menu, "inserir", "INSERIR EXAME SELECIONADO PARA O CARGO", Qt::Key_Insert),
                &QAction::triggered, this, &Tfexafunc::inserirClick);
        connect(comandodagrade(g, menu, "excluir", "EXCLUIR EXAME VINCULADO PARA O CARGO", Qt::Key_Delete),
                &QAction::triggered, this, &Tfexafunc::excluirClick);
        connect(comandodagrade(g, menu, "inserirtodos", "INSERIR TODOS OS EXAMES PARA O CARGO",
                               QKeySequence(Qt::CTRL | Qt::Key_Insert)),
                &QAction::triggered, this, &Tfexafunc::inserirtodosClick);
        connect(comandodagrade(g, menu, "excluirtodos", "EXCLUIR TODOS OS EXAMES VINCULADOS",
                               QKeySequence(Qt::CTRL | Qt::Key_Delete)),
                &QAction::triggered, this, &Tfexafunc::excluirtodosClick);
    }
    connect(grid1, &QAbstractItemView::doubleClicked, this, &Tfexafunc::inserirClick);
    // Dropping a row on the right list takes the same path as the insert command.
    arrastarlinhas(grid1, grid2, [this] { inserirClick(); });
    setHome(grid1);
    resize(700, 420);
}

// Closes both queries while the grids showing them still exist; QWidget deletes the child grids
// only after this body and the members' destruction.
Tfexafunc::~Tfexafunc() {
    exames.close();
    vinculados.close();
}

void Tfexafunc::primeiraExibicao() {
    // Copied once, so a later change of the shared selection cannot send this dialog's links to
    // another position. The other handlers depend on it being set.
    cargo_ = atual().codigoselecionado;
    try {
        // A short-lived query that only fetches the position's name for the title.
        Dataset nome(dm->zco);
        nome.setSql("select carnom from car where empreg=:emp and carcod=:cod ");
        nome.setParam("emp", atual().empregadoratual);
        nome.setParam("cod", cargo_);
        nome.open();
        setWindowTitle("  CADASTRO DE EXAMES POR FUNÇÃO   (" + nome.field("carnom").asString().trimmed() + ")");
        exames.setSql("select sequencia, descricao from exames order by descricao ");
        exames.open();
        grid1->setDataset(&exames);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uexafunc", this);
    }
    // Outside the try block above and with one of its own, so a failure in the catalogue does not
    // keep the linked exams from being shown.
    atualizar();
    grid1->setFocus();
}

// Runs once on loading and again after each successful write, which is how the right list follows
// the database.
void Tfexafunc::atualizar() {
    try {
        vinculados.close();
        vinculados.setSql("select * from efu where efuemp=:emp and efucar=:car order by efudsc ");
        // The links are keyed by empresaatual here and in the four writing handlers, whereas the
        // position's name above is looked up by empregadoratual. Reading and writing must keep the
        // same key, or new links would not appear in this list.
        vinculados.setParam("emp", atual().empresaatual);
        vinculados.setParam("car", cargo_);
        vinculados.open();
        grid2->setDataset(&vinculados);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uexafunc", this);
    }
}

void Tfexafunc::inserirClick() {
    // Covers both an empty catalogue and one that failed to open; there is no current row to link
    // in either case.
    if (!exames.isOpen() || exames.isEmpty()) return;
    const int exame = int(exames.field("sequencia").asInteger());
    // Passed along with the number because the right list shows efudsc from efu itself, without a
    // join to the exams table.
    const QString descricao = exames.field("descricao").asString();
    if (gravarnobanco(dm->zco, "uexafunc", this,
                      [&] { vincularexame(dm->zco, atual().empresaatual, cargo_, exame, descricao); }))
        atualizar();
}

// The link removed is the one of the exam current in the left list.
void Tfexafunc::excluirClick() {
    if (!exames.isOpen() || exames.isEmpty()) return;
    const int exame = int(exames.field("sequencia").asInteger());
    if (gravarnobanco(dm->zco, "uexafunc", this,
                      [&] { desvincularexame(dm->zco, atual().empresaatual, cargo_, exame); }))
        atualizar();
}

// Needs no current row: it works on the position's code alone, so there is no test of the left
// list.
void Tfexafunc::inserirtodosClick() {
    if (gravarnobanco(dm->zco, "uexafunc", this,
                      [&] { vinculartodososexames(dm->zco, atual().empresaatual, cargo_); }))
        atualizar();
}

void Tfexafunc::excluirtodosClick() {
    // Removing all links asks first; removing a single one does not, as it can be linked again
    // from the left list.
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir Todos os Exames Vinculados Para o Cargo?"))
        return;
    if (gravarnobanco(dm->zco, "uexafunc", this,
                      [&] { desvinculartodososexames(dm->zco, atual().empresaatual, cargo_); }))
        atualizar();
}

// Puts the list of factors above one group of fields that serves both to display the current row
// and to edit it. The group starts disabled, so moving through the list shows values that cannot
// be changed by accident.
Tfriscoppp::Tfriscoppp(QWidget* parent)
    : ModalForm("friscoppp", "   FATORES DE RISCO    (PPP)", parent), riscos(dm->zco) {
    setGlobal(friscoppp);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"DESCR1", "Tipo", 160}, {"RFRFAT", "Fator", 360}});
    aparenciaDaGrade(RxDBGrid1, "Tahoma", 13);
    boxdados = new QGroupBox(this);
    auto* g = new QGridLayout(boxdados);
    // Hidden carrier of the row's key, read back by fator() when saving.
    carseq = new QLineEdit("0", boxdados);
    carseq->hide();
    conta = new TQzComboEdit(boxdados);
    conta->setObjectName("conta");
    descr1 = new QLineEdit(boxdados);
    descr1->setObjectName("descr1");
    // Read-only because the text comes from the factor's lookup in preencher, not from typing.
    descr1->setReadOnly(true);
    descr2 = novocampo(boxdados, "descr2", 100);
    rfrico = novocampo(boxdados, "rfrico", 15);
    tecmed = novocampo(boxdados, "tecmed", 40);
    rfrcep = novocampo(boxdados, "rfrcep", 20);
    // Position is the value: 0 is "NÃO" and 1 is "SIM", and that index goes to and from the
    // database.
    const QStringList naosim = {"NÃO", "SIM"};
    // The index is what gets stored, so reordering these entries would change the meaning of saved
    // rows: a stored 2 shows "B - BIOLÓGICO". The letters could not serve as the key, since P and
    // A each occur twice.
    rfrtip = novalista(boxdados, "rfrtip",
                       {"F - FÍSICO", "Q - QUÍMICO", "B - BIOLÓGICO", "E - ERGONÔMICO-PSICOSSOCIAL",
                        "M - MECÂNICO-DE ACIDENTE", "P - PERICULOSO", "P - PENOSO", "A - ASSOC", "A - AUSENCIA"});
    // Never shown: it only holds the type's index, which mostrar and preencher set and fator()
    // reads.
    rfrtip->hide();
    criava = novalista(boxdados, "criava", {"QUALITATIVO", "QUANTITATIVO"});
    utiepi = novalista(boxdados, "utiepi", {"NÃO UTILIZA", "UTILIZA EPI"});
    rfrepi = novalista(boxdados, "rfrepi", naosim);
    tomepc = novalista(boxdados, "tomepc", {"NÃO SE APLICA", "UTILIZADO", "NÃO UTILIZADO"});
    rfrepc = novalista(boxdados, "rfrepc", naosim);
    medpro = novalista(boxdados, "medpro", naosim);
    cndfun = novalista(boxdados, "cndfun", naosim);
    przval = novalista(boxdados, "przval", naosim);
    pertrc = novalista(boxdados, "pertrc", naosim);
    higien = novalista(boxdados, "higien", naosim);
    rfrtut = new QPlainTextEdit(boxdados);
    rfrtut->setObjectName("rfrtut");
    gravar = new QPushButton("&Gravar", boxdados);
    gravar->setObjectName("gravar");
    colocarcomlegenda(g, 0, 0, "Risco  [F2]", conta);
    colocarcomlegenda(g, 0, 1, "Descrição", descr1, 2);
    colocarcomlegenda(g, 2, 0, "Fator", descr2, 3);
    colocarcomlegenda(g, 4, 0, "Intensidade / Concentração", rfrico);
    colocarcomlegenda(g, 4, 1, "Técnica de Medição", tecmed);
    colocarcomlegenda(g, 4, 2, "Critério de Avaliação", criava);
    colocarcomlegenda(g, 6, 0, "Utiliza EPI", utiepi);
    colocarcomlegenda(g, 6, 1, "Nº do Certificado EPI", rfrcep);
    colocarcomlegenda(g, 6, 2, "EPI Eficaz", rfrepi);
    colocarcomlegenda(g, 8, 0, "Utilização do EPC", tomepc);
    colocarcomlegenda(g, 8, 1, "EPC Eficaz", rfrepc);
    colocarcomlegenda(g, 10, 0, "Medidas de Proteção Coletiva", medpro);
    colocarcomlegenda(g, 10, 1, "Condições de Funcionamento", cndfun);
    colocarcomlegenda(g, 10, 2, "Prazo de Validade", przval);
    colocarcomlegenda(g, 12, 0, "Periodicidade de Troca", pertrc);
    colocarcomlegenda(g, 12, 1, "Higienização", higien);
    colocarcomlegenda(g, 14, 0, "Técnica Utilizada", rfrtut, 3);
    g->addWidget(gravar, 16, 2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RxDBGrid1, 1);
    l->addWidget(boxdados);
    QMenu* menu = menudagrade(RxDBGrid1);
    connect(comandodagrade(RxDBGrid1, menu, "inserir", "INSERIR", Qt::Key_Insert), &QAction::triggered, this,
            &Tfriscoppp::inserirClick);
    connect(comandodagrade(RxDBGrid1, menu, "alterar", "ALTERAR SELECIONADO", Qt::Key_F2), &QAction::triggered, this,
            &Tfriscoppp::alterarClick);
    connect(comandodagrade(RxDBGrid1, menu, "excluir", "EXCLUIR SELECIONADO", Qt::Key_Delete), &QAction::triggered,
            this, &Tfriscoppp::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfriscoppp::gravarClick);
    connect(conta, &TQzComboEdit::buttonClicked, this, &Tfriscoppp::pesquisarfator);
    // Keeps the fields in step with the list: each move to another row loads that row.
    connect(&riscos, &Dataset::currentRowChanged, this, &Tfriscoppp::carregardalinha);
    // Three widgets share one filter: the list to lock the fields, conta to look up descriptions
    // and the memo to place its caret.
    RxDBGrid1->installEventFilter(this);
    conta->installEventFilter(this);
    rfrtut->installEventFilter(this);
    setSave([this] { gravarClick(); });
    setHome(RxDBGrid1);
    boxdados->setEnabled(false);
    resize(760, 640);
}

// Closes the query before the dataset is destroyed and while the grid attached to it still exists.
Tfriscoppp::~Tfriscoppp() {
    riscos.close();
}

void Tfriscoppp::primeiraExibicao() {
    // Kept for saving and deleting, so both stay on the position the list was read for.
    cargo_ = atual().codigoselecionado;
    riscos.setKeyFields("carseq");
    riscos.sql()
        .add("select p.*, c.carnom from carppp p ")
        .add("left join car c on (c.carcod=p.carcod) ")
        .add("where p.empreg=:emp and p.carcod=:cod order by p.rfrtip ");
    riscos.setParam("emp", atual().empregadoratual);
    riscos.setParam("cod", cargo_);
    if (!abrirconsulta(riscos, "uriscoppp", this)) return;
    RxDBGrid1->setDataset(&riscos);
    // The name arrives with the rows, so it can be read only when there is one; an empty list
    // leaves the title's parentheses empty.
    const QString nome = riscos.isEmpty() ? QString() : riscos.field("carnom").asString().trimmed();
    setWindowTitle("   FATORES DE RISCO    (PPP)  -  (" + nome + ")");
    // Called directly so the first row is in the fields without depending on a row-change signal
    // during opening.
    carregardalinha();
    RxDBGrid1->setFocus();
}

bool Tfriscoppp::eventFilter(QObject* objeto, QEvent* evento) {
    // Returning to the list ends the edit by locking the fields, much as the positions form does,
    // but the values stay in them.
    if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusIn) boxdados->setEnabled(false);
    if (objeto == rfrtut && evento->type() == QEvent::FocusIn) continuartexto(rfrtut);
    // Leaving the code field looks up its descriptions. A blank code is skipped, which
    // pesquisarfator counts on.
    if (objeto == conta && evento->type() == QEvent::FocusOut && !conta->text().trimmed().isEmpty()) preencher();
    return ModalForm::eventFilter(objeto, evento);
}

// Mirror of mostrar: a member added to one needs its line in the other and in carregardalinha, or
// its value is lost between reading and saving.
FatorDeRisco Tfriscoppp::fator() const {
    FatorDeRisco f;
    f.carseq = carseq->text().toInt();
    f.codfat = conta->text();
    f.rfrtip = rfrtip->currentIndex();
    f.descr1 = descr1->text();
    f.descr2 = descr2->text();
    // These two descriptions have no widget, so they travel in members beside the form.
    f.descr3 = descr3_;
    f.descr4 = descr4_;
    f.rfrico = rfrico->text();
    f.tecmed = tecmed->text();
    f.criava = criava->currentIndex();
    f.utiepi = utiepi->currentIndex();
    f.rfrcep = rfrcep->text();
    f.rfrepi = rfrepi->currentIndex();
    f.tomepc = tomepc->currentIndex();
    f.rfrepc = rfrepc->currentIndex();
    f.medpro = medpro->currentIndex();
    f.cndfun = cndfun->currentIndex();
    f.przval = przval->currentIndex();
    f.pertrc = pertrc->currentIndex();
    f.higien = higien->currentIndex();
    f.rfrtut = rfrtut->toPlainText();
    return f;
}

// Fills every widget from f, so nothing of the previously shown factor remains. It does not touch
// lido_, which the callers set themselves.
void Tfriscoppp::mostrar(const FatorDeRisco& f) {
    carseq->setText(QString::number(f.carseq));
    conta->setText(f.codfat);
    rfrtip->setCurrentIndex(f.rfrtip);
    descr1->setText(f.descr1);
    descr2->setText(f.descr2);
    descr3_ = f.descr3;
    descr4_ = f.descr4;
    rfrico->setText(f.rfrico);
    tecmed->setText(f.tecmed);
    criava->setCurrentIndex(f.criava);
    utiepi->setCurrentIndex(f.utiepi);
    rfrcep->setText(f.rfrcep);
    rfrepi->setCurrentIndex(f.rfrepi);
    tomepc->setCurrentIndex(f.tomepc);
    rfrepc->setCurrentIndex(f.rfrepc);
    medpro->setCurrentIndex(f.medpro);
    cndfun->setCurrentIndex(f.cndfun);
    przval->setCurrentIndex(f.przval);
    pertrc->setCurrentIndex(f.pertrc);
    higien->setCurrentIndex(f.higien);
    rfrtut->setPlainText(f.rfrtut);
}

void Tfriscoppp::carregardalinha() {
    // Without a row there is nothing to read, and both the fields and lido_ stay as they are.
    if (!riscos.isOpen() || riscos.isEmpty()) return;
    FatorDeRisco f;
    f.carseq = int(riscos.field("carseq").asInteger());
    f.codfat = riscos.field("codfat").asString();
    f.rfrtip = int(riscos.field("rfrtip").asInteger());
    f.descr1 = riscos.field("descr1").asString();
    f.descr2 = riscos.field("descr2").asString();
    f.descr3 = riscos.field("descr3").asString();
    f.descr4 = riscos.field("descr4").asString();
    f.rfrico = riscos.field("rfrico").asString();
    f.tecmed = riscos.field("tecmed").asString();
    f.criava = int(riscos.field("criava").asInteger());
    f.utiepi = int(riscos.field("utiepi").asInteger());
    f.rfrcep = riscos.field("rfrcep").asString();
    f.rfrepi = int(riscos.field("rfrepi").asInteger());
    f.tomepc = int(riscos.field("tomepc").asInteger());
    f.rfrepc = int(riscos.field("rfrepc").asInteger());
    f.medpro = int(riscos.field("medpro").asInteger());
    f.cndfun = int(riscos.field("cndfun").asInteger());
    f.przval = int(riscos.field("przval").asInteger());
    f.pertrc = int(riscos.field("pertrc").asInteger());
    f.higien = int(riscos.field("higien").asInteger());
    f.rfrtut = riscos.field("rfrtut").asString();
    // Taken from the row itself and not from the widgets, so it records what the database
    // returned. gravarfatordocargo receives it along with the edited values.
    lido_ = loadedRecord(camposfatordocargo(), riscos);
    mostrar(f);
}

void Tfriscoppp::inserirClick() {
    // An empty record marks a new factor; left alone, it would still describe the row last shown.
    lido_ = LoadedRecord();
    mostrar(FatorDeRisco());
    // Comes before the focus call because conta sits inside the group, and Qt does not focus a
    // widget whose parent is disabled.
    boxdados->setEnabled(true);
    conta->setFocus();
}

void Tfriscoppp::alterarClick() {
    if (!riscos.isOpen() || riscos.isEmpty()) return;
    // Read again even though the row may already be displayed: after an insert that was abandoned
    // by going back to the list, the fields are blank while the current row has not changed, so no
    // signal reloaded them.
    carregardalinha();
    boxdados->setEnabled(true);
    conta->setFocus();
}

// Works on a copy of the form and writes back only the type and the four descriptions, so the
// measurements and choices already typed are left alone. If the lookup fails, the form stays as it
// was.
void Tfriscoppp::preencher() {
    FatorDeRisco f = fator();
    try {
        preencherdescricoes(dm->zco, f);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uriscoppp", this);
        return;
    }
    rfrtip->setCurrentIndex(f.rfrtip);
    descr1->setText(f.descr1);
    descr2->setText(f.descr2);
    descr3_ = f.descr3;
    descr4_ = f.descr4;
}

// Collects the form, checks it against the database, then writes. An error or refusal during the
// check returns early with the fields still enabled.
void Tfriscoppp::gravarClick() {
    FatorDeRisco f = fator();
    Refusals recusas;
    try {
        recusas = verificarfatordocargo(dm->zco, f);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uriscoppp", this);
        return;
    }
    // Written back before the refusals are examined, so the two texts show as the check left them
    // even when the save stops.
    rfrico->setText(f.rfrico);
    rfrcep->setText(f.rfrcep);
    if (!mostrarrecusas(recusas)) return;
    if (gravarnobanco(dm->zco, "uriscoppp", this,
                      [&] { gravarfatordocargo(dm->zco, atual().empregadoratual, cargo_, f, lido_); }))
        riscos.refresh();
    // Through eventFilter this also locks the fields again.
    RxDBGrid1->setFocus();
}

void Tfriscoppp::excluirClick() {
    if (!riscos.isOpen() || riscos.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Fator de Risco Selecionado?")) return;
    // Taken from the list's current row and not from the hidden carseq, which may belong to a new
    // factor still in the fields.
    const int sequencia = int(riscos.field("carseq").asInteger());
    if (gravarnobanco(dm->zco, "uriscoppp", this,
                      [&] { excluirfatordocargo(dm->zco, atual().empregadoratual, cargo_, sequencia); }))
        riscos.refresh();
    RxDBGrid1->setFocus();
}

void Tfriscoppp::pesquisarfator() {
    // Cleared before the search opens, so conta losing focus to that window finds a blank code and
    // does not start preencher. Cancelling the search therefore leaves these fields empty.
    conta->clear();
    descr1->clear();
    descr2->clear();
    descr3_.clear();
    descr4_.clear();
    TPesquisaZ& pesquisa = Pesquisa1();
    pesquisacadastro(pesquisa, "fra");
    pesquisa.Mostrar();
    if (!pesquisa.PesqOK) return;
    // The level goes along with the code because it decides whether the chosen entry is accepted.
    escolherfator(pesquisa.Dados.field("conta").asString(), int(pesquisa.Dados.field("nivel").asInteger()));
}

void Tfriscoppp::escolherfator(const QString& codigo, int nivel) {
    // A refused level stops here, before the code reaches the field.
    if (!mostrarrecusas(verificarfatorescolhido(nivel))) return;
    conta->setText(codigo.trimmed());
    // Called explicitly because setText causes no focus change, so the lookup tied to leaving
    // conta would not have run yet.
    preencher();
}
