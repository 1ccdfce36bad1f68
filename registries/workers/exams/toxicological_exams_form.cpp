/*
 * Shows one worker's two exams in two boxes and saves them together. The constructor builds the
 * widgets from the shared field list, primeiraExibicao loads the selected worker's row into them,
 * and gravarClick checks the entries, asks for confirmation and writes. The worker's code is kept
 * from the load to the save, while the company is read from atual() each time.
 */
#include "registries/workers/exams/toxicological_exams_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/state_codes.h"
#include "frame/services/messages.h"
#include "registries/workers/exams/toxicological_exams.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadetox* fcadetox = nullptr;

Tfcadetox::Tfcadetox(QWidget* parent) : ModalForm("fcadetox", "   EXAMES TOXICOLÓGICOS", parent) {
    setGlobal(fcadetox);
    auto* l = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    funnom = new QLineEdit(this);
    funnom->setObjectName("funnom");
    funnom->setReadOnly(true);
    funnom->setFocusPolicy(Qt::NoFocus);
    colocarcomlegenda(topo, 0, 0, "  Trabalhador", funnom);
    l->addLayout(topo);
    const RecordFields todos = camposdosexames();
    const QString titulos[] = {"     Exame Admissional     ", "     Exame Demissional     "};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QGroupBox(titulos[i], this);
        auto* g = new QGridLayout(box);
        // For i = 0 this takes fields 0 to 4, the admission exam, and for i = 1 fields 5 to 9, the
        // dismissal exam.
        kit_.build(g, todos.mid(i * 5, 5), 5);
        l->addWidget(box);
    }
    QStringList ufs = siglasuf();
    // The blank entry joins the states in the list, so that an exam without a state is among the
    // choices.
    ufs.prepend(QString());
    for (const char* c : {"ufexamee", "ufexames"})
        if (auto* uf = kit_.widget<TCampos>(c)) uf->setValidacao(ufs);
    gravarbotao = new QPushButton("[F4] Gravar", this);
    gravarbotao->setObjectName("gravar");
    l->addWidget(gravarbotao, 0, Qt::AlignRight);
    connect(gravarbotao, &QPushButton::clicked, this, &Tfcadetox::gravarClick);
    // The form's save command presses the button instead of calling gravarClick, so it does
    // nothing while the button is disabled.
    setSave([this] { gravarbotao->click(); });
    setHome(campo("dtexamee"));
}

void Tfcadetox::primeiraExibicao() {
    // Kept so that the save goes to the worker loaded here, even if the selection changes
    // meanwhile.
    funcod = atual().codigoselecionado;
    try {
        Dataset q1(dm->zco);
        q1.setSql(sqlexamestoxicologicos());
        q1.setParam("funemp", atual().empresaatual);
        q1.setParam("funcod", funcod);
        q1.open();
        funnom->setText(q1.field("funnom").asString());
        kit_.load(q1);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadetox", this);
    }
    campo("dtexamee")->setFocus();
}

void Tfcadetox::gravarClick() {
    // The values are taken once, so the ones checked are the ones written. A refused check or a
    // declined question leaves the form open with what was typed.
    const RecordValues v = kit_.values(kit_.fields());
    if (!mostrarrecusas(checkTyped(kit_.fields(), v))) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados dos Exames Toxicológicos Informados?")) return;
    if (!gravarnobanco(dm->zco, "ucadetox", this, [&] { gravarexamestoxicologicos(dm->zco, atual().empresaatual, funcod, v); })) {
        campo("dtexamee")->setFocus();
        return;
    }
    accept();
}
