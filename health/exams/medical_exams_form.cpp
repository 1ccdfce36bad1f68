/*
 * Lists one worker's medical exams and edits a single exam, with two small pickers for exam and
 * clinic codes. The list hands over through shared state: it sets atual().codigoselecionado to 0
 * for a new exam or 1 for the selected one, and the editor then reads that row's key straight from
 * the list's open dataset. Leaving a code field looks the code up or opens a picker, while the
 * combo rules keep the result fields consistent with each other. Saving rebuilds the record from
 * the fields, applies the rules, checks it, reads both descriptions again, writes, refreshes the
 * list and closes.
 */
#include "health/exams/medical_exams_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "health/ppp/ppp_controls.h"
#include "health/ppp/ppp_worker.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QScopeGuard>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

// Both start null and are registered by the constructors through setGlobal. The editor tests
// fexamef before using it, so it can run with no list behind it.
Tfexamef* fexamef = nullptr;
Tfexames* fexames = nullptr;

namespace {
// An empty field or an impossible date such as 31/02 gives an invalid QDate, not an error, so
// whatever receives the result has to allow for one.
QDate datadotexto(const QString& t) {
    return QDate::fromString(t.trimmed(), "dd/MM/yyyy");
}
} // namespace

// The query is bound to the connection but has no SQL yet. The caller sets the text and
// parameters, opens q1 and attaches it to the grid, in that order, before exec.
SeletorDoExame::SeletorDoExame(const QString& nome, const QString& legenda, const GridColumn& coluna, QWidget* parent)
    : ModalForm(nome, legenda, parent, Keys::List), q1(dm->zco) {
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({coluna});
    aparenciaDaGrade(grid, "Tahoma", 13);
    grid->installEventFilter(this);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { done(QDialog::Accepted); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    setHome(grid);
    resize(460, 360);
}

// Enter is consumed even when the query has no rows, so on an empty result it does nothing and the
// picker stays open. Accepting therefore implies a current row, except by double click, which is
// why callers also test isEmpty.
bool SeletorDoExame::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (q1.isOpen() && !q1.isEmpty()) done(QDialog::Accepted);
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

Tfpesqexa::Tfpesqexa(QWidget* parent)
    : SeletorDoExame("fpesqexa", "  PESQUISA EXAMES", {"DESCRICAO", "Exames", 400}, parent) {}

Tfpesqclin::Tfpesqclin(QWidget* parent)
    : SeletorDoExame("fpesqclin", "  PESQUISA CLINICAS", {"NOME", "Clinicas", 400}, parent) {}

Tfexamef::Tfexamef(QWidget* parent)
    : ModalForm("fexamef", "   EXAMES MÉDICOS E PERIÓDICOS ", parent, Keys::List), lista(dm->zco) {
    setGlobal(fexamef);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"RMBDIA", "Data", 80}, {"RMBDSC", "Descrição", 300}, {"TIPO", "Tipo", 170},
                      {"STATUS", "Situação", 100}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);
    QMenu* menu = menudagrade(grid);
    agendar = comandodagrade(grid, menu, "agendar", "AGENDAR EXAME", Qt::Key_Insert);
    // No key is given here: eventFilter reaches the same handler through enternagrade.
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR/CONCLUIR EXAME SELECIONADO");
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR EXAME SELECIONADO", Qt::Key_Delete);
    automatico = comandodagrade(grid, menu, "automatico", "INSERIR AUTOMATICAMENTE EXAMES PERIÓDICOS", Qt::Key_F2);
    connect(agendar, &QAction::triggered, this, &Tfexamef::agendarClick);
    connect(alterar, &QAction::triggered, this, &Tfexamef::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfexamef::excluirClick);
    connect(automatico, &QAction::triggered, this, &Tfexamef::automaticoClick);
    grid->installEventFilter(this);
    setHome(grid);
    resize(700, 420);
}

// lista is a member and is destroyed before the base class deletes the child grid that shows it,
// so it is closed here while both still exist.
Tfexamef::~Tfexamef() {
    lista.close();
}

void Tfexamef::primeiraExibicao() {
    setWindowTitle("  EXAMES MÉDICOS E PERIÓDICOS   (" + trabalhadorppp().funnom + ")");
    lista.setKeyFields("rmbcod");
    lista.setSql(sqlexamesdotrabalhador());
    // In this query :emp takes the establishment (empresaatual). In the exam picker :emp is the
    // employer and the establishment goes into :cod, so the two sets of parameters are not
    // interchangeable.
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("cod", trabalhadorppp().funcod);
    // The grid gets the dataset only after a successful open. After a failed read the form still
    // shows, and the change and delete commands return early because they test isOpen first.
    if (lernobanco(dm->zco, "uexamef", this, [&] { lista.open(); })) grid->setDataset(&lista);
    grid->setFocus();
}

// Runs after this form's own writes, and the editor calls it after a save, before closing, so the
// list is already current when the user returns to it.
void Tfexamef::atualizar() {
    lernobanco(dm->zco, "uexamef", this, [&] { lista.refresh(); });
}

bool Tfexamef::eventFilter(QObject* objeto, QEvent* evento) {
    if (enternagrade(objeto, evento, grid, [this] { alterarClick(); })) return true;
    return ModalForm::eventFilter(objeto, evento);
}

void Tfexamef::agendarClick() {
    // Must be set before the editor opens, because its primeiraExibicao reads this value once to
    // decide between a new and an existing exam.
    atual().codigoselecionado = 0;
    abrirmodulo(fexames, this);
}

void Tfexamef::alterarClick() {
    if (!lista.isOpen() || lista.isEmpty()) return;
    // The 1 is only a flag for "existing exam", not its number. The editor takes the exam and
    // worker numbers from the current row of lista, so that row must remain current until it has
    // opened.
    atual().codigoselecionado = 1;
    abrirmodulo(fexames, this);
}

void Tfexamef::excluirClick() {
    if (!lista.isOpen() || lista.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Exame Selecionado")) return;
    // The three key values are copied out of the row first, so the delete does not depend on the
    // dataset once the write begins.
    const int emp = int(lista.field("rmbemp").asInteger());
    const int fun = int(lista.field("rmbfun").asInteger());
    const int cod = int(lista.field("rmbcod").asInteger());
    if (gravarnobanco(dm->zco, "uexamef", this, [&] { excluirexame(dm->zco, emp, fun, cod); })) atualizar();
}

void Tfexamef::automaticoClick() {
    const TrabalhadorPpp& t = trabalhadorppp();
    // The limit is inclusive: a funcon of 80 goes on to the question, 81 gets the message and
    // nothing is written.
    if (t.funcon > 80) {
        mensagem(atual().titulosistema, "A Condição do Funcionário Não Permite o Cadastramento");
        return;
    }
    if (!confirmar(atual().titulosistema, perguntaperiodicosdotrabalhador(atual().competenciaatual))) return;
    if (gravarnobanco(dm->zco, "uexamef", this,
                      [&] { vencimentoexames(dm->zco, atual().empresaatual, atual().competenciaatual, t.funcod); }))
        atualizar();
}

// The record is split over two RecordForms: kit_ holds the exam's own fields, resultadoskit_ the
// three result lists inside their own group box. That lets regradasituacao switch the whole
// results block with one setEnabled call.
Tfexames::Tfexames(QWidget* parent) : ModalForm("fexames", "   EXAMES MÉDICOS REALIZADOS", parent) {
    setGlobal(fexames);
    auto* g = new QGridLayout;
    kit_.build(g,
               {listField("situacao", "Opção do Exame", situacoesdoexame()), dateField("rmbdia", "Data"),
                listField("rmbtip", "Tipo", tiposdeexame()), listField("rmbexa", "Exame", ordensdoexame()),
                integerField("rmbcex", "Exame    [Enter]", 6), textField("rmbdsc", "", 100).locked(),
                integerField("clinica", "Clinica   [Enter]", 6), textField("rmbncl", "", 100).locked()},
               4);
    rmbnat = new QPlainTextEdit(this);
    rmbnat->setObjectName("rmbnat");
    resultados = new QGroupBox("  Indicação de Resultados  ", this);
    auto* gr = new QGridLayout(resultados);
    // These lists exchange their index as text, so "1" in rmbre1 means the second entry,
    // "ALTERADO", and "2" in rmbre2 the third, "AGRAVAMENTO". Reordering the lists would change
    // what the rules below test.
    resultadoskit_.build(gr,
                         {listField("rmbre1", "Resultado", resultadosdoexame()),
                          listField("rmbre2", "Condição", condicoesdoexame()),
                          listField("rmbre3", "Característica", caracteristicasdoexame())},
                         3);
    gravar = new QPushButton("[F4]  &Gravar", this);
    gravar->setObjectName("gravar");
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(new QLabel("Natureza", this));
    l->addWidget(rmbnat, 1);
    l->addWidget(resultados);
    l->addWidget(gravar);
    connect(gravar, &QPushButton::clicked, this, &Tfexames::gravarClick);
    // These connections also fire while primeiraExibicao loads a record, so the rules run between
    // one field and the next. Results stored as 1, 2, 1 survive: the first opens the condition,
    // the second opens the characteristic, and the third is then kept.
    connect(kit_.widget<QComboBox>("situacao"), &QComboBox::currentIndexChanged, this, &Tfexames::regradasituacao);
    connect(resultadoskit_.widget<QComboBox>("rmbre1"), &QComboBox::currentIndexChanged, this,
            &Tfexames::regradoresultado);
    connect(resultadoskit_.widget<QComboBox>("rmbre2"), &QComboBox::currentIndexChanged, this,
            &Tfexames::regradacondicao);
    // The filter needs these fields for two purposes: the date and the two codes are checked when
    // left, and situacao resets the Esc flag when entered.
    for (const char* c : {"situacao", "rmbdia", "rmbcex", "clinica"})
        kit_.widget(c)->installEventFilter(this);
    rmbnat->installEventFilter(this);
    setSave([this] { gravarClick(); });
    // Esc works in two steps: from another field it goes back to situacao, and from situacao it
    // closes the form. The flag is set before the focus moves, because that move leaves a field,
    // and an empty code field would otherwise open its picker.
    setEsc([this] {
        teclaesc_ = true;
        if (focusWidget() == kit_.widget("situacao")) reject();
        else kit_.widget("situacao")->setFocus();
    });
    resize(760, 520);
}


void Tfexames::primeiraExibicao() {
    const TrabalhadorPpp& t = trabalhadorppp();
    funcod_ = t.funcod;
    setWindowTitle("  EXAMES MÉDICOS   (" + t.funnom + ")");
    teclaesc_ = false;
    novo_ = atual().codigoselecionado == 0;
    try {
        if (novo_) {
            numero_ = novonumerodeexame(dm->zco);
        } else if (fexamef && fexamef->lista.isOpen() && !fexamef->lista.isEmpty()) {
            numero_ = int(fexamef->lista.field("rmbcod").asInteger());
            // The worker is taken from the row as well, so the later save is addressed to the same
            // worker the exam was listed under.
            funcod_ = int(fexamef->lista.field("rmbfun").asInteger());
        }
        const ExameRealizado e = examelido(dm->zco, atual().empresaatual, funcod_, numero_);
        dm->zco.endRead();
        if (!novo_) {
            definir("situacao", QString::number(e.situacao));
            definir("rmbdia", e.rmbdia.isValid() ? e.rmbdia.toString("dd/MM/yyyy") : QString());
            definir("rmbtip", QString::number(e.rmbtip));
            definir("rmbexa", QString::number(e.rmbexa));
            // A zero code is shown as an empty field. exame() turns it back into 0, since toInt of
            // an empty text is 0.
            definir("rmbcex", e.rmbcex > 0 ? QString::number(e.rmbcex) : QString());
            definir("rmbdsc", e.rmbdsc);
            definir("clinica", e.clinica > 0 ? QString::number(e.clinica) : QString());
            definir("rmbncl", e.rmbncl);
            rmbnat->setPlainText(e.rmbnat);
            resultadoskit_.setText("rmbre1", QString::number(e.rmbre1));
            resultadoskit_.setText("rmbre2", QString::number(e.rmbre2));
            resultadoskit_.setText("rmbre3", QString::number(e.rmbre3));
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uexames", this);
    }
    // The rules are run by hand because currentIndexChanged is not emitted when a list is set to
    // the index it already has. A new exam, with its lists untouched, would otherwise open with
    // the wrong fields enabled.
    regradoresultado();
    regradacondicao();
    regradasituacao();
    kit_.widget("situacao")->setFocus();
}

// "ALTERADO" only opens the condition; the characteristic waits for regradacondicao. Back on
// "NORMAL", both are cleared here, because a condition already at 0 emits no signal that would
// make regradacondicao clear the characteristic.
void Tfexames::regradoresultado() {
    const bool alterado = resultadoskit_.text("rmbre1").toInt() == 1;
    resultadoskit_.widget("rmbre2")->setEnabled(alterado);
    if (!alterado) {
        resultadoskit_.setText("rmbre2", "0");
        resultadoskit_.setText("rmbre3", "0");
        resultadoskit_.widget("rmbre3")->setEnabled(false);
    }
}

// Index 2 is "AGRAVAMENTO". Moving from it to "ESTÁVEL" (1) disables the characteristic and sets
// it back to 0, so no hidden choice reaches the saved record.
void Tfexames::regradacondicao() {
    const bool agravamento = resultadoskit_.text("rmbre2").toInt() == 2;
    resultadoskit_.widget("rmbre3")->setEnabled(agravamento);
    if (!agravamento) resultadoskit_.setText("rmbre3", "0");
}

// Splits the form in two: a scheduled exam has its data open and the results closed, a taken one
// the reverse.
void Tfexames::regradasituacao() {
    // Choosing 1 on a new exam puts the list back to 0, and that change calls this method again
    // through the signal. The inner call finds "0" and stops there; the outer one then reads the
    // text afresh and sets the same state.
    if (novo_ && texto("situacao") != "0") definir("situacao", "0");
    const bool agendado = texto("situacao").toInt() == 0;
    for (const char* c : {"rmbdia", "rmbcex", "rmbtip", "rmbexa", "clinica"})
        kit_.widget(c)->setEnabled(agendado);
    rmbnat->setEnabled(agendado);
    resultados->setEnabled(!agendado);
}

bool Tfexames::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // The field being left gets its FocusOut before situacao gets FocusIn, so the flag is
        // still set while the exit checks run and is cleared only afterwards.
        if (objeto == kit_.widget("situacao")) teclaesc_ = false;
        if (objeto == rmbnat) rmbnat->moveCursor(QTextCursor::End);
    }
    // Exit checks run only while the form is visible, so focus changes outside that time bring up
    // no message or picker.
    if (isVisible() && saidadocampo(evento)) {
        if (objeto == kit_.widget("rmbdia")) sairdadata();
        else if (objeto == kit_.widget("rmbcex")) sairdoexame();
        else if (objeto == kit_.widget("clinica")) sairdaclinica();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfexames::sairdadata() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    // The guard resets the flag on each way out of the method, an exception included. Left set, it
    // would silence the exit checks for as long as the form lives.
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    mostrarrecusas(verificardatadoexame(datadotexto(texto("rmbdia")), texto("rmbtip").toInt(), trabalhadorppp().funadm));
}

// A typed code is looked up and its description shown; an empty or zero code opens the picker. If
// the picker is cancelled the code is still 0, so the description is cleared and the focus returns
// to the field.
void Tfexames::sairdoexame() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    if (teclaesc_) return;
    try {
        int codigo = texto("rmbcex").toInt();
        if (codigo > 0) {
            bool achado = false;
            const QString descricao = descricaodoexame(dm->zco, codigo, &achado);
            dm->zco.endRead();
            if (!achado) {
                mostrarrecusas({{"Exame Inexistente", "rmbcex"}});
                return;
            }
            definir("rmbdsc", descricao);
        } else {
            Tfpesqexa picker(this);
            // The query depends on the kind currently chosen, and the position comes from the
            // worker, so the same empty field can offer different exams after the kind changes.
            picker.q1.setSql(sqlpesquisaexames(texto("rmbtip").toInt()));
            picker.q1.setParam("emp", atual().empregadoratual);
            picker.q1.setParam("cod", atual().empresaatual);
            picker.q1.setParam("car", trabalhadorppp().funcar);
            if (lernobanco(dm->zco, "uexames", this, [&] { picker.q1.open(); })) {
                picker.grid->setDataset(&picker.q1);
                if (picker.exec() == QDialog::Accepted && !picker.q1.isEmpty()) {
                    definir("rmbcex", QString::number(picker.q1.field("sequencia").asInteger()));
                    definir("rmbdsc", picker.q1.field("descricao").asString().trimmed());
                }
            }
            // The picker shows rows of this read, so the read is ended only after exec has
            // returned and the chosen values have been copied.
            dm->zco.endRead();
            codigo = texto("rmbcex").toInt();
        }
        if (codigo < 1) {
            definir("rmbdsc", "");
            focar("rmbcex");
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uexames", this);
    }
}

// Follows the same course as sairdoexame, but its picker is narrowed by the exam code on the form.
// The exam therefore has to be filled in first: with that field empty the query runs with 0.
void Tfexames::sairdaclinica() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    if (teclaesc_) return;
    try {
        int codigo = texto("clinica").toInt();
        if (codigo > 0) {
            bool achado = false;
            const QString nome = nomedaclinica(dm->zco, codigo, &achado);
            dm->zco.endRead();
            if (!achado) {
                mostrarrecusas({{"Clinica Inexistente", "clinica"}});
                return;
            }
            definir("rmbncl", nome);
        } else {
            Tfpesqclin picker(this);
            picker.q1.setSql(sqlpesquisaclinicas());
            picker.q1.setParam("cod", texto("rmbcex").toInt());
            if (lernobanco(dm->zco, "uexames", this, [&] { picker.q1.open(); })) {
                picker.grid->setDataset(&picker.q1);
                if (picker.exec() == QDialog::Accepted && !picker.q1.isEmpty()) {
                    definir("clinica", QString::number(picker.q1.field("eclcli").asInteger()));
                    definir("rmbncl", picker.q1.field("nome").asString().trimmed());
                }
            }
            dm->zco.endRead();
            codigo = texto("clinica").toInt();
        }
        if (codigo < 1) {
            definir("rmbncl", "");
            focar("clinica");
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uexames", this);
    }
}

// Disabled fields are read too. When a taken exam is saved, its locked date, kind, exam and clinic
// still go into the record along with the results.
ExameRealizado Tfexames::exame() const {
    ExameRealizado e;
    e.rmbcod = numero_;
    e.situacao = texto("situacao").toInt();
    e.rmbdia = datadotexto(texto("rmbdia"));
    e.rmbtip = texto("rmbtip").toInt();
    e.rmbexa = texto("rmbexa").toInt();
    e.rmbcex = texto("rmbcex").toInt();
    e.rmbdsc = texto("rmbdsc");
    e.clinica = texto("clinica").toInt();
    e.rmbncl = texto("rmbncl");
    e.rmbnat = rmbnat->toPlainText();
    e.rmbre1 = resultadoskit_.text("rmbre1").toInt();
    e.rmbre2 = resultadoskit_.text("rmbre2").toInt();
    e.rmbre3 = resultadoskit_.text("rmbre3").toInt();
    return e;
}

void Tfexames::gravarClick() {
    ExameRealizado e = exame();
    // The rules change this copy before the checks, so what is verified is what will be written,
    // whatever the lists still show.
    aplicarregrasdoexame(e, novo_);
    if (!mostrarrecusas(verificarexame(e))) return;
    // A code typed and saved at once (F4 in its field) is looked up here, as leaving the field would.
    bool exameachado = false, clinicaachada = false;
    try {
        // The texts on the form are replaced by the registry's, so the record never pairs a newly
        // typed code with the description of the previous one.
        e.rmbdsc = descricaodoexame(dm->zco, e.rmbcex, &exameachado);
        e.rmbncl = nomedaclinica(dm->zco, e.clinica, &clinicaachada);
        dm->zco.endRead();
    } catch (const DatabaseError& erro) {
        mostrarerro(erro.message(), "uexames", this);
        return;
    }
    if (!exameachado) {
        mostrarrecusas({{"Exame Inexistente", "rmbcex"}});
        return;
    }
    if (!clinicaachada) {
        mostrarrecusas({{"Clinica Inexistente", "clinica"}});
        return;
    }
    // Shown before the write, so if it fails the form stays open with texts that match its codes.
    definir("rmbdsc", e.rmbdsc);
    definir("rmbncl", e.rmbncl);
    if (!gravarnobanco(dm->zco, "uexames", this,
                       [&] { gravarexame(dm->zco, atual().empresaatual, funcod_, e); }))
        return;
    // The list is refreshed only after a successful write, and before accept hands control back to
    // it.
    if (fexamef) fexamef->atualizar();
    accept();
}
