/*
 * Lets the user edit one worker's PPP options, saves them and previews the printed document with
 * its receipt. On opening, the options row is read, or created when the worker has none, and
 * copied into the widgets. Printing goes the other way: widgets to an OpcoesDoPpp, to the table,
 * then back through lerdadosdoppp into the report. The worker and the current establishment come
 * from shared application state, not from the form. Leaving the issue date empty is refused,
 * except while Esc is being handled.
 */
#include "health/ppp/ppp_print_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/report/report_preview.h"
#include "frame/services/messages.h"
#include "health/ppp/ppp_worker.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

Tfimprime* fimprime = nullptr;

namespace {
// The parent owns the field. largura is a limit in characters, not a width in pixels, and
// QLineEdit applies it to setText as well, so a longer stored value is cut when shown.
QLineEdit* campo(QWidget* pai, const char* nome, int largura, const QString& tipo = {}) {
    auto* c = new TCampos(pai);
    c->setObjectName(nome);
    c->setMaxLength(largura);
    c->setTipo(tipo);
    return c;
}
} // namespace

Tfimprime::Tfimprime(QWidget* parent) : ModalForm("fimprime", "PERFIL PROFISSIOGRÁFICO PREVIDÊNCIÁRIO", parent) {
    setGlobal(fimprime);
    auto* l = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* data = new QVBoxLayout;
    data->addWidget(new QLabel("Data da Emissão", this));
    emissao = new CampoData(this);
    emissao->setObjectName("pppemi");
    data->addWidget(emissao);
    topo->addLayout(data);
    auto* grupo = new QGroupBox("  5 - BR / PDH  ", this);
    auto* g = new QHBoxLayout(grupo);
    brpdh = new QButtonGroup(this);
    for (int i = 0; i < opcoesbrpdh().size(); ++i) {
        auto* r = new QRadioButton(opcoesbrpdh()[i], grupo);
        r->setObjectName("pppbrp" + QString::number(i));
        // The button id is the stored pppbrp value, so the order of opcoesbrpdh() must match the
        // codes: checking "BR" gives 1.
        brpdh->addButton(r, i);
        g->addWidget(r);
    }
    topo->addWidget(grupo);
    auto* revezamento = new QGroupBox("  11 - Regime Revezamento  ", this);
    auto* rv = new QHBoxLayout(revezamento);
    regime = campo(revezamento, "ppprrv", 15, "A1");
    rv->addWidget(regime);
    topo->addWidget(revezamento);
    l->addLayout(topo);
    auto* t = new QGridLayout;
    testemunha1 = campo(this, "pppte1", 40);
    cpf1 = campo(this, "ppprg1", 20);
    testemunha2 = campo(this, "pppte2", 40);
    cpf2 = campo(this, "ppprg2", 20);
    t->addWidget(new QLabel("Testemunha (Recibo de Entrega)", this), 0, 0);
    t->addWidget(new QLabel("Nº do Cpf/Rg (Testemunha)", this), 0, 1);
    t->addWidget(testemunha1, 1, 0);
    t->addWidget(cpf1, 1, 1);
    t->addWidget(new QLabel("Testemunha (Recibo de Entrega)", this), 2, 0);
    t->addWidget(new QLabel("Nº do Cpf/Rg (Testemunha)", this), 2, 1);
    t->addWidget(testemunha2, 3, 0);
    t->addWidget(cpf2, 3, 1);
    l->addLayout(t);
    l->addWidget(new QLabel("É FACULTADA A INCLUSÃO DE INFORMAÇÕES COMPLEMENTARES", this));
    observacoes = new QPlainTextEdit(this);
    observacoes->setObjectName("pppobs");
    l->addWidget(observacoes);
    imprimir = new QPushButton("[F10]  &Imprimir", this);
    imprimir->setObjectName("imprimir");
    l->addWidget(imprimir);
    connect(imprimir, &QPushButton::clicked, this, &Tfimprime::imprimirClick);
    auto* f10 = new QAction(this);
    f10->setShortcut(Qt::Key_F10);
    // Window scope lets F10 print from whichever field has the focus, through the same slot as the
    // button.
    f10->setShortcutContext(Qt::WindowShortcut);
    addAction(f10);
    connect(f10, &QAction::triggered, this, &Tfimprime::imprimirClick);
    emissao->installEventFilter(this);
    observacoes->installEventFilter(this);
    // Esc on the date closes the form; elsewhere it only goes back to the date, so leaving from
    // another field takes two presses. The flag stays set through reject() because hiding the form
    // takes the focus from the date, which would otherwise bring up the prompt for it.
    setEsc([this] {
        teclaesc_ = true;
        if (emissao->hasFocus()) {
            reject();
            return;
        }
        emissao->setFocus();
        teclaesc_ = false;
    });
    // Kept as a replaceable function. The document is handed over with std::move, so the caller
    // must not use it after the call.
    mostrar = [this](ReportDocument& d) {
        ReportPreview preview(std::move(d), this);
        preview.exec();
    };
    resize(720, 460);
}

void Tfimprime::primeiraExibicao() {
    const TrabalhadorPpp& t = trabalhadorppp();
    setWindowTitle("  P. P. P. (" + t.funnom + ")");
    teclaesc_ = false;
    OpcoesDoPpp o;
    o.pppemi = QDate::currentDate();
    bool achado = false;
    // A row is created only when the read succeeded and found nothing; a failed read must not lead
    // to an insert.
    if (lernobanco(dm->zco, "uimprime", this,
                   [&] { achado = lerppp(dm->zco, atual().empresaatual, t.funcod, &o); }) &&
        !achado) {
        o = OpcoesDoPpp();
        o.pppemi = QDate::currentDate();
        if (gravarnobanco(dm->zco, "uimprime", this,
                          [&] { criarppp(dm->zco, atual().empresaatual, t.funcod, o.pppemi); }))
            lernobanco(dm->zco, "uimprime", this, [&] { lerppp(dm->zco, atual().empresaatual, t.funcod, &o); });
    }
    // A stored row may hold no issue date, which arrives here as an invalid QDate.
    if (!o.pppemi.isValid()) o.pppemi = QDate::currentDate();
    mostraropcoes(o);
    emissao->setFocus();
}

void Tfimprime::mostraropcoes(const OpcoesDoPpp& o) {
    emissao->setData(o.pppemi);
    // A code with no button, such as 7, yields null and leaves the selection as it was.
    if (QAbstractButton* b = brpdh->button(o.pppbrp)) b->setChecked(true);
    regime->setText(o.ppprrv);
    observacoes->setPlainText(o.pppobs);
    testemunha1->setText(o.pppte1);
    cpf1->setText(o.ppprg1);
    testemunha2->setText(o.pppte2);
    cpf2->setText(o.ppprg2);
}

// One-line fields are trimmed; the remarks keep their spaces and line breaks as typed.
OpcoesDoPpp Tfimprime::opcoesdatela() const {
    OpcoesDoPpp o;
    o.pppemi = emissao->data().value_or(QDate());
    // checkedId() is -1 when no button is checked, which becomes 0, "NA".
    o.pppbrp = std::max(0, brpdh->checkedId());
    o.ppprrv = regime->text().trimmed();
    o.pppobs = observacoes->toPlainText();
    o.pppte1 = testemunha1->text().trimmed();
    o.ppprg1 = cpf1->text().trimmed();
    o.pppte2 = testemunha2->text().trimmed();
    o.ppprg2 = cpf2->text().trimmed();
    return o;
}

void Tfimprime::sairdaemissao() {
    if (teclaesc_) return;
    if (emissao->data().has_value() && emissao->data()->isValid()) return;
    // Today's date goes in before the message, so a further loss of focus while the message is
    // open finds a valid date and does not prompt again.
    emissao->setData(QDate::currentDate());
    mensagem(atual().titulosistema, "Informe a Data de Emissão do PPP");
    emissao->setFocus();
}

bool Tfimprime::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == emissao && isVisible() && saidadocampo(evento)) sairdaemissao();
    // Puts the cursor at the end of the remarks, so typing adds to the text already there. The
    // event still goes on to the base class.
    if (objeto == observacoes && evento->type() == QEvent::FocusIn) {
        QTextCursor c = observacoes->textCursor();
        c.movePosition(QTextCursor::End);
        observacoes->setTextCursor(c);
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfimprime::imprimirClick() {
    // A copy, so the save and the read that follows use the same worker.
    const TrabalhadorPpp t = trabalhadorppp();
    // Filled in on the screen before the options are collected, so the form shows the same "NA"
    // that is saved.
    if (regime->text().trimmed().isEmpty()) regime->setText("NA");
    const OpcoesDoPpp tela = opcoesdatela();
    // A failed save is shown, and the document prints with the options last read.
    gravarnobanco(dm->zco, "uimprime", this, [&] { gravarppp(dm->zco, atual().empresaatual, t.funcod, tela); });
    DadosDoPpp dados;
    // Without the data there is nothing to print, so a failed read ends here and the form stays
    // open.
    if (!lernobanco(dm->zco, "uimprime", this, [&] {
            dados = lerdadosdoppp(dm->zco, atual().empregadoratual, atual().empresaatual, atual().planocentro, t);
        }))
        return;
    // The receipt's witnesses as they stand on the screen.
    dados.opcoes.pppte1 = tela.pppte1;
    dados.opcoes.ppprg1 = tela.ppprg1;
    dados.opcoes.pppte2 = tela.pppte2;
    dados.opcoes.ppprg2 = tela.ppprg2;
    ReportDocument documento = documentodoppp(dados);
    mostrar(documento);
    emissao->setFocus();
}
