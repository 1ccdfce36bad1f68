/*
 * Shows the certificate of the accident selected in fcatfun in a grid, with its entry fields
 * beside it. The first display takes the worker, communication and type from that window and opens
 * the query; each change of row then loads the fields. The entry area is disabled until Insert or
 * Change opens it, and closes again when the grid gets the focus. numero_ links those commands to
 * the save: 0 asks for a new number, any other value keeps the row's. Reads and writes go through
 * lernobanco and gravarnobanco, and what depends on their success runs only when they return true.
 */
#include "health/accidents/accident_certificate_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/routines/state_codes.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "health/accidents/accident_certificate.h"
#include "health/accidents/work_accident_lists_form.h"
#include "health/exams/health_certificates.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

Tfcatate* fcatate = nullptr;

// Only builds and connects the window; the query is opened in primeiraExibicao, when the accident
// is known.
Tfcatate::Tfcatate(QWidget* parent)
    : ModalForm("fcatate", "   ATESTADO MÉDICO   (CAT)", parent, Keys::List), lista(dm->zco) {
    setGlobal(fcatate);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"ATECNES", "Un. Atendimento", 110}, {"ATEDIA", "Data", 80}, {"ATEHORA", "Hora ", 60}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    entrada = new QWidget(this);
    auto* g = new QGridLayout(entrada);
    kit_.build(g, camposdoatestadodacat(), 3);
    gravar = new QPushButton("[F4]  &Gravar", entrada);
    gravar->setObjectName("gravar");
    g->addWidget(gravar, g->rowCount(), 0);
    auto* l = new QHBoxLayout(this);
    l->addWidget(grid, 1);
    l->addWidget(entrada, 3);
    QMenu* menu = menudagrade(grid);
    inserir = comandodagrade(grid, menu, "inserir", "INSERIR ATESTADO", Qt::Key_Insert);
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR ATESTADO SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR ATESTADO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcatate::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcatate::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcatate::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfcatate::gravarClick);
    connect(kit_.widget<TQzComboEdit>("atecdl"), &TQzComboEdit::buttonClicked, this, &Tfcatate::escolhernatureza);
    connect(kit_.widget<TQzComboEdit>("atecid"), &TQzComboEdit::buttonClicked, this, &Tfcatate::escolherdoenca);
    // Both signals are needed: one for moving to another row, the other for the list being read
    // again.
    connect(&lista, &Dataset::currentRowChanged, this, &Tfcatate::mostrarlinha);
    connect(&lista, &Dataset::rowsReset, this, &Tfcatate::mostrarlinha);
    // The button is disabled along with the entry area that holds it, but the form's save command
    // is not, so it has to test the state itself.
    setSave([this] {
        if (entrada->isEnabled()) gravarClick();
    });
    // The grid is watched for gaining the focus, the two fields below for being left; eventFilter
    // tells them apart.
    grid->installEventFilter(this);
    for (const char* c : {"atecid", "atecrm"})
        kit_.widget(c)->installEventFilter(this);
    kit_.widget<QLineEdit>("atehora")->setInputMask("99:99");
    // The council's state is empty or one of the state codes.
    auto* uf = kit_.widget<TCampos>("ateufcrm");
    uf->setTipo("A");
    uf->setValidacao(QStringList{QString()} + siglasuf());
    entrada->setEnabled(false);
    setHome(grid);
    resize(1100, 520);
}

Tfcatate::~Tfcatate() {
    lista.close();
}

// Without an accident list, or with an empty one, the communication and type keep their initial
// values.
void Tfcatate::primeiraExibicao() {
    funcod_ = fcatfun ? fcatfun->funcod() : 0;
    if (fcatfun && fcatfun->cat.isOpen() && !fcatfun->cat.isEmpty()) {
        catcod_ = int(fcatfun->cat.field("catcod").asInteger());
        tipoco_ = int(fcatfun->cat.field("tipoco").asInteger());
    }
    lista.setKeyFields("ateseq");
    lista.setSql(sqlatestadosdacat());
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("cod", funcod_);
    lista.setParam("cat", catcod_);
    // The grid gets the dataset only once the query has opened; after a failed read it stays
    // without one.
    if (lernobanco(dm->zco, "ucatate", this, [&] { lista.open(); })) grid->setDataset(&lista);
    mostrarlinha();
    grid->setFocus();
}

// Also runs on signals of the list, so it may find it closed or empty. The fields then keep their
// contents, and inserirClick clears them before a new entry.
void Tfcatate::mostrarlinha() {
    if (!lista.isOpen() || lista.isEmpty()) return;
    kit_.load(lista);
}

// Going back to the grid ends an edit without saving. The checks on leaving a field run only while
// the window is visible, and the event is passed on in every case, so the fields behave as usual.
bool Tfcatate::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::FocusIn) entrada->setEnabled(false);
    if (isVisible() && saidadocampo(evento)) {
        if (objeto == kit_.widget("atecid")) sairdocid();
        else if (objeto == kit_.widget("atecrm")) sairdocrm();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// The area has to be enabled first, since a disabled widget cannot take the focus.
void Tfcatate::editar() {
    entrada->setEnabled(true);
    kit_.widget("atecnes")->setFocus();
}

void Tfcatate::inserirClick() {
    // A communication has one certificate: with one already there, Insert opens it for change instead of
    // replacing it unseen.
    if (lista.isOpen() && !lista.isEmpty()) {
        alterarClick();
        return;
    }
    // Zero makes gravaratestadodacat draw a new number when the entry is saved.
    numero_ = 0;
    kit_.clear();
    definir("atedia", QDate::currentDate().toString("dd/MM/yyyy"));
    definir("atedur", "0");
    editar();
}

void Tfcatate::alterarClick() {
    if (!lista.isOpen() || lista.isEmpty()) return;
    numero_ = int(lista.field("ateseq").asInteger());
    // Loaded again even though the row is already shown: an edit left without saving may still
    // have its typed values in the fields.
    kit_.load(lista);
    editar();
}

// Leaving the search without a choice keeps the code and description already there.
void Tfcatate::escolhernatureza() {
    if (!escolhernapesquisa("nle", "ucatate", this)) return;
    definir("atecdl", Pesquisa1().Dados.field("catcod").asString().trimmed());
    definir("cdldsc", Pesquisa1().Dados.field("catdsc").asString().trimmed());
}

void Tfcatate::escolherdoenca() {
    if (!escolhernapesquisa("cid", "ucatate", this)) return;
    const Dataset& d = Pesquisa1().Dados;
    definir("atecid", d.field("cidcod").asString().trimmed());
    definir("ciddsc", d.field("ciddsc").asString().trimmed());
    // The group's code stays in the field with the focus on it, to be corrected; if it is left
    // there, verificaratestadodacat refuses it on saving by the same limit.
    if (d.field("cidniv").asInteger() < 1) {
        mensagem(atual().titulosistema, kCidDeGrupo);
        focar("atecid");
    }
}

// Fills in the description of a typed code or says that the code is unknown. It passes no pointer
// for the level, so a group's code is accepted here and refused only on saving.
void Tfcatate::sairdocid() {
    if (verificando_) return;
    // A check shows its message and moves the focus: the fields it leaves meanwhile are not checked.
    verificando_ = true;
    // Clears the flag on every way out, including the early returns; left set, it would switch off
    // both field checks for good.
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    const QString cid = texto("atecid").trimmed();
    if (cid.isEmpty()) return;
    QString descricao;
    bool achado = false;
    // A failed read ends here, so that it is not taken for an unknown code.
    if (!lernobanco(dm->zco, "ucatate", this, [&] { achado = doencadocid(dm->zco, cid, &descricao, nullptr); }))
        return;
    if (achado) {
        definir("ciddsc", descricao);
        return;
    }
    mensagem(atual().titulosistema, kCidInexistente);
    focar("atecid");
}

// Fills in the professional's name and state from the registration typed. An unknown registration
// clears both, so the details of an earlier one do not stay beside it; an empty one leaves them
// alone. It shares verificando_ with sairdocid.
void Tfcatate::sairdocrm() {
    if (verificando_) return;
    verificando_ = true;
    const auto fim = qScopeGuard([this] { verificando_ = false; });
    if (texto("atecrm").trimmed().isEmpty()) return;
    MedicoDoAtestado m;
    if (!lernobanco(dm->zco, "ucatate", this, [&] { m = lermedico(dm->zco, texto("atecrm")); })) return;
    definir("atemed", m.achado ? m.nome : QString());
    definir("ateufcrm", m.achado ? m.uf : QString());
}

// Reads the fields once and uses those same values for the checks and for the write. A failed
// read, a refusal or a "no" returns early, leaving the entry open with what was typed.
void Tfcatate::gravarClick() {
    const RecordValues v = kit_.values(camposdoatestadodacat());
    Refusals recusas;
    if (!lernobanco(dm->zco, "ucatate", this, [&] { recusas = verificaratestadodacat(dm->zco, v); })) return;
    if (!mostrarrecusas(recusas)) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar o Atestado?")) return;
    // The number drawn goes to a local first and reaches numero_ only after the write succeeded. A
    // failed save of a new certificate thus leaves numero_ at 0, not at a number that was never
    // stored.
    int numero = numero_;
    if (gravarnobanco(dm->zco, "ucatate", this, [&] {
            numero = gravaratestadodacat(dm->zco, atual().empresaatual, funcod_, catcod_, tipoco_, numero_, v);
        })) {
        numero_ = numero;
        lernobanco(dm->zco, "ucatate", this, [&] { lista.refresh(); });
    }
    // The focus moves before the area is disabled; otherwise Qt would have to take it away from a
    // field inside and choose its next place.
    grid->setFocus();
    entrada->setEnabled(false);
}

void Tfcatate::excluirClick() {
    if (!lista.isOpen() || lista.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Atestado Selecionado?")) return;
    // The key is read from the selected row, not from the window's members, so it names the
    // certificate the user sees, and it is copied before the write begins.
    const int fun = int(lista.field("funcod").asInteger());
    const int cat = int(lista.field("catcod").asInteger());
    const int tipo = int(lista.field("tipoco").asInteger());
    const int seq = int(lista.field("ateseq").asInteger());
    if (gravarnobanco(dm->zco, "ucatate", this,
                      [&] { excluiratestadodacat(dm->zco, atual().empresaatual, fun, cat, tipo, seq); }))
        lernobanco(dm->zco, "ucatate", this, [&] { lista.refresh(); });
}
