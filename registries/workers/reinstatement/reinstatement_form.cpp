/*
 * Lists the workers who can be reinstated and edits the reinstatement of the selected one in a box
 * below the list. The box being enabled is the editing state: reintegrarClick enables it, and
 * returning to the list disables it and shows the stored data again. Saving goes through the typed
 * checks, the rules of verificarreintegracao, a confirmation and the write, and then rereads the
 * list. Cancelling works directly on the selected row, without opening the box.
 */
#include "registries/workers/reinstatement/reinstatement_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/workers/reinstatement/reinstatement.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadrei* fcadrei = nullptr;

namespace {
const char* const unidadedareintegracao = "ucadrei";
const char* const semtrabalhadores = "É Necessário Cadastrar Trabalhadores";

QString titulo() {
    return atual().titulosistema;
}
} // namespace

Tfcadrei::Tfcadrei(QWidget* parent)
    : RegistryList("fcadrei", "   REINTEGRAÇÃO", unidadedareintegracao,
                   {{"FUNNOM", "Nome do Funcionário", 280},
                    {"FUNADM", "Admissão", 90},
                    {"PIS", "Nº Nis", 120},
                    {"RESAFA", "Demissão", 90},
                    {"FUNDEM", "Afastamento", 105}},
                   parent) {
    setGlobal(fcadrei);
    box = new QGroupBox(this);
    box->setObjectName("box");
    auto* grade = new QGridLayout(box);
    kit_.build(grade, camposreintegracao(), 3);
    gravar = new QPushButton("[F4]   &Gravar", box);
    gravar->setObjectName("gravar");
    grade->addWidget(gravar, grade->rowCount(), 2);
    static_cast<QVBoxLayout*>(layout())->addWidget(box);
    // The box starts closed. Saving, the search for the judicial process and the proposal of the
    // effect date test this same enabled state, so it must be kept in step with whether a
    // reinstatement is being typed.
    box->setEnabled(false);

    reintegrar = comando("reintegrar", "REINTEGRAR", Qt::Key_Insert, [this] { reintegrarClick(); });
    cancelar = comando("cancelar", "CANCELAR REINTEGRAÇÃO", Qt::Key_Delete, [this] { cancelarClick(); });
    localizarfun = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L, [this] { localizar("funnom", "funmat"); });
    cancelar->setEnabled(false);

    connect(gravar, &QPushButton::clicked, this, &Tfcadrei::gravarClick);
    auto* tipo = kit_.widget<QComboBox>(camporeintegracao::reitre);
    connect(tipo, &QComboBox::currentIndexChanged, this, [this] { ajustarlei(); });
    auto* processo = kit_.widget<TQzComboEdit>(camporeintegracao::reipja);
    // The process number is taken from the registry search: pesquisacadastro prepares it before
    // Mostrar, and the text changes only when PesqOK tells that a row was chosen.
    connect(processo, &TQzComboEdit::buttonClicked, this, [this, processo] {
        if (!box->isEnabled()) return;
        pesquisacadastro("paj");
        Pesquisa1().Mostrar();
        if (Pesquisa1().PesqOK) processo->setText(Pesquisa1().Dados.field("pajnum").asString());
    });
    connect(&lista, &Dataset::currentRowChanged, this, [this] { mostrarlinha(); });
    // The form's save command does nothing while the box is closed, so it cannot write data that
    // is merely being shown.
    setSave([this] {
        if (box->isEnabled()) gravarClick();
    });
    ajustarlei();
    resize(900, 600);
}

Tfcadrei::~Tfcadrei() {
    // The dataset belongs to the base class and outlives kit_. Without the disconnection, a row
    // change signalled while the base is being destroyed would call mostrarlinha on members
    // already gone.
    QObject::disconnect(&lista, nullptr, this, nullptr);
}

void Tfcadrei::prepararlista() {
    lista.setSql(sqlreintegraveis());
    lista.setParam("emp", atual().empregadoratual);
    lista.setParam("cod", atual().empresaatual);
    lista.setParam("mac", atual().competenciaatual);
    lista.setKeyFields("funcod");
}

// Watches focus arriving at the list or at the effect date and then hands the event on to the
// base, so the normal focus handling still takes place.
bool Tfcadrei::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == grid)
            entrarnalista();
        else if (objeto == kit_.widget(camporeintegracao::reidef))
            entrarnoefeito();
    }
    return RegistryList::eventFilter(objeto, evento);
}

// Going back to the list abandons what was typed and not saved, since mostrarlinha fills the box
// again from the row.
void Tfcadrei::entrarnalista() {
    box->setEnabled(false);
    mostrarlinha();
}

// With a return date of 10/03/2024 and no effect date, the effect date becomes 10/03/2024, the
// earliest one verificarreintegracao accepts for that return. A date already typed is kept.
void Tfcadrei::entrarnoefeito() {
    using namespace camporeintegracao;
    if (box->isEnabled() && kit_.text(reidef).isEmpty() && !kit_.text(reider).isEmpty())
        kit_.setText(reidef, kit_.text(reider));
}

// The selected row's reinstatement data, kinds by position and empty dates empty; "CANCELAR" only for a
// reinstatement of the competence.
void Tfcadrei::mostrarlinha() {
    if (!temlinha()) {
        kit_.clear();
        cancelar->setEnabled(false);
        return;
    }
    kit_.show(valuesOfRow(kit_.fields(), lista));
    // The button follows reimac alone; cancelarClick also requires funcon 0, through podecancelar,
    // before it changes anything.
    cancelar->setEnabled(lista.field("reimac").asDate() == atual().competenciaatual);
    ajustarlei();
}

// The amnesty law is typed only for an amnesty.
void Tfcadrei::ajustarlei() {
    auto* lei = qobject_cast<QLineEdit*>(kit_.widget(camporeintegracao::reinla));
    const bool anistia = kit_.text(camporeintegracao::reitre).toInt() == reintegracaoporanistia;
    lei->setReadOnly(!anistia);
    // Besides being read-only, the field stops taking focus from Tab or the mouse when the kind is
    // not an amnesty.
    lei->setFocusPolicy(anistia ? Qt::StrongFocus : Qt::NoFocus);
}

void Tfcadrei::focar(const QString& name) {
    if (QWidget* w = kit_.widget(name)) w->setFocus();
}

// Opens the box without writing anything; the row changes only in gravarClick.
void Tfcadrei::reintegrarClick() {
    if (!temlinha()) {
        mensagem(titulo(), semtrabalhadores);
        return;
    }
    if (!podereintegrar(int(lista.field("funcon").asInteger()), lista.field("reimac").asDate(),
                        atual().competenciaatual)) {
        mensagem(titulo(), kReintegracaoNaoPermitida);
        return;
    }
    box->setEnabled(true);
    ajustarlei();
    focar(camporeintegracao::reitre);
}

void Tfcadrei::gravarClick() {
    if (!box->isEnabled() || !temlinha()) return;
    using namespace camporeintegracao;
    // Trimmed before the values are read, so the checks, the screen and the stored row agree on
    // the same text.
    for (const QString& c : {reipja, reinla})
        kit_.setText(c, kit_.text(c).trimmed());
    const RecordValues v = kit_.values(kit_.fields());
    if (!mostrarrecusas(checkTyped(kit_.fields(), v))) return;
    const Reintegracao r{v.integer(reitre), v.text(reipja), v.text(reinla),
                         v.date(reider), v.date(reidef), v.integer(reirpj)};
    if (const auto recusa = verificarreintegracao(r, lista.field("funadm").asDate(), atual().competenciaatual)) {
        mostrarrecusas({*recusa});
        return;
    }
    if (!confirmar(titulo(), "Confirma Atualizar a Reintegração do Trabalhador?")) return;
    // The code is taken before the write because the list is reread afterwards, and atualizar
    // needs it to return to this worker.
    const int cod = int(lista.field("funcod").asInteger());
    if (!gravarnobanco(dm->zco, unidadedareintegracao, this,
                       [&] { gravarreintegracao(dm->zco, atual().empresaatual, cod, r, atual().competenciaatual); })) {
        // A failed write leaves the box open with its contents, ready for another attempt.
        focar(reitre);
        return;
    }
    atualizar("funcod", cod);
    grid->setFocus();
    // Called explicitly because setFocus sends no focus event when the grid already has the focus;
    // the box must close in that case too.
    entrarnalista();
}

// Checks the row again instead of relying on the command being enabled, and asks for confirmation
// before the update.
void Tfcadrei::cancelarClick() {
    if (!temlinha()) {
        mensagem(titulo(), semtrabalhadores);
        return;
    }
    if (!podecancelar(int(lista.field("funcon").asInteger()), lista.field("reimac").asDate(),
                      atual().competenciaatual)) {
        mensagem(titulo(), kReintegracaoNaoPermitida);
        return;
    }
    if (!confirmar(titulo(), "Confirma Cancelar a Reintegração do Trabalhador?")) return;
    const int cod = int(lista.field("funcod").asInteger());
    if (!gravarnobanco(dm->zco, unidadedareintegracao, this, [&] { cancelarreintegracao(dm->zco, atual().empresaatual, cod); })) {
        focar(camporeintegracao::reitre);
        return;
    }
    atualizar("funcod", cod);
    // Shows the reread row directly, so that the box and the command do not depend on a row change
    // being signalled.
    mostrarlinha();
}
