/*
 * Holds three forms built on the worker history routines: an editable history that offers to save
 * when it closes, a read-only view of the termination data, and the entry of the cost aid. The
 * first two take their worker from atual() when first shown, while the third takes it from the
 * current row of the list given to its constructor. Database errors while reading are caught and
 * shown in the form, and writes go through gravarnobanco. After a successful write the cost aid
 * form also refreshes that list.
 */
#include "registries/workers/history/worker_history_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"
#include "registries/workers/history/worker_history.h"
#include "registries/workers/worker_subregisters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

Tfcadhist* fcadhist = nullptr;
Tfdadosdesliga* fdadosdesliga = nullptr;
Tfcadacu* fcadacu = nullptr;

Tfcadhist::Tfcadhist(QWidget* parent) : ModalForm("fcadhist", "   HISTÓRICO FUNCIONAL", parent, Keys::Own) {
    setGlobal(fcadhist);
    historico = new QPlainTextEdit(this);
    historico->setObjectName("historico");
    historico->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* l = new QVBoxLayout(this);
    l->addWidget(historico);
    // textChanged is emitted for setPlainText as well as for typing, so carregando_ is what
    // separates the text placed at load from a real edit.
    connect(historico, &QPlainTextEdit::textChanged, this, [this] {
        if (!carregando_) regravar = true;
    });
    setHome(historico);
    // Esc closes from the text itself.
    setEsc([this] { reject(); });
    resize(700, 480);
}

void Tfcadhist::primeiraExibicao() {
    funcod = atual().codigoselecionado;
    QString texto;
    bool existe = false;
    try {
        setWindowTitle("   HISTÓRICO FUNCIONAL   (" +
                       nomedotrabalhador(dm->zco, atual().empregadoratual, atual().empresaatual, funcod) + ")");
        // lido_ holds the row as read until the form closes, when gravarhistorico needs it to tell
        // an existing history from a new one.
        existe = lerhistorico(dm->zco, atual().empresaatual, funcod, texto, &lido_);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadhist", this);
    }
    // The dated line added on opening is not an edit by the user. With the flag raised around it,
    // opening a history and closing it untouched asks nothing and stores no empty dated line.
    carregando_ = true;
    historico->setPlainText(historicoaoabrir(texto, existe, QDate::currentDate()));
    // Leaves the cursor right after the new date, ready for typing.
    historico->moveCursor(QTextCursor::End);
    carregando_ = false;
    regravar = false;
    historico->setFocus();
}

// The question sits here because reject(), which Esc calls, and the window's close button both end
// in done(), so one place covers them.
void Tfcadhist::done(int resultado) {
    if (regravar && !perguntou_) {
        // Set before the question opens, so that another call to done() during or after it does
        // not ask a second time.
        perguntou_ = true;
        if (confirmar(atual().titulosistema, "Deseja Gravar as Informações Inseridas?")) {
            const QString texto = historico->toPlainText();
            gravarnobanco(dm->zco, "ucadhist", this,
                          [&] { gravarhistorico(dm->zco, atual().empresaatual, funcod, texto, lido_); });
        }
    }
    ModalForm::done(resultado);
}

Tfdadosdesliga::Tfdadosdesliga(QWidget* parent) : ModalForm("fdadosdesliga", "     DADOS DE DESLIGAMENTO", parent) {
    setGlobal(fdadosdesliga);
    auto* g = new QGridLayout(this);
    condicaoatual = new TQzComboBox(this);
    condicaoatual->setObjectName("condicaoatual");
    condicaoatual->addItems(kCondicoesDoDesligamento);
    causarescisao = new TQzComboBox(this);
    causarescisao->setObjectName("causarescisao");
    causarescisao->addItems(kCausasDoDesligamento);
    datadoaviso = new CampoData(this);
    datadoaviso->setObjectName("datadoaviso");
    ultimodiatrabalhado = new CampoData(this);
    ultimodiatrabalhado->setObjectName("ultimodiatrabalhado");
    colocarcomlegenda(g, 0, 0, "Condição Atual", condicaoatual, 2);
    colocarcomlegenda(g, 2, 0, "Motivo do Desligamento", causarescisao, 2);
    colocarcomlegenda(g, 4, 0, "Data do Aviso", datadoaviso);
    colocarcomlegenda(g, 4, 1, "Último Dia ", ultimodiatrabalhado);
    for (QWidget* w : {static_cast<QWidget*>(condicaoatual), static_cast<QWidget*>(causarescisao),
                       static_cast<QWidget*>(datadoaviso), static_cast<QWidget*>(ultimodiatrabalhado)})
        w->setEnabled(false);
    // The labels and fields stay hidden until the worker's data is shown.
    for (int i = 0; i < g->count(); ++i)
        g->itemAt(i)->widget()->setVisible(false);
}

void Tfdadosdesliga::primeiraExibicao() {
    DadosDoDesligamento d;
    try {
        d = lerdesligamento(dm->zco, atual().empregadoratual, atual().empresaatual, atual().codigoselecionado);
    } catch (const DatabaseError& e) {
        // Returning here keeps the fields hidden. Shown with their defaults they would state
        // something untrue, since condition 0 reads "FUNCIONARIO ATIVO".
        mostrarerro(e.message(), "udadosdesliga", this);
        return;
    }
    // The boxes were filled in the order of the two constant lists, so the numbers read serve
    // directly as positions: condition 10 shows "EM DESLIGAMENTO (A CALCULAR)" and cause 12
    // "TRANSFERENCIA MESMO GRUPO".
    condicaoatual->setCurrentIndex(d.condicao);
    causarescisao->setCurrentIndex(d.causa);
    datadoaviso->setData(d.aviso);
    ultimodiatrabalhado->setData(d.ultimodia);
    for (int i = 0; i < layout()->count(); ++i)
        layout()->itemAt(i)->widget()->setVisible(true);
}

// The list must already stand on the wanted worker when the form is built: the code, name and
// current value are taken from its row once, here, and moving the list later does not change which
// worker is saved.
Tfcadacu::Tfcadacu(QWidget* parent, Dataset& lista)
    : ModalForm("fcadacu", "   CONTROLE AJUDA DE CUSTOS", parent), lista_(lista) {
    setGlobal(fcadacu);
    auto* g = new QGridLayout(this);
    funnom = new QLineEdit(this);
    funnom->setObjectName("funnom");
    funnom->setEnabled(false);
    funadc = new CampoValor(this, ",0.00");
    funadc->setObjectName("funadc");
    gravarbotao = new QPushButton("&Gravar", this);
    gravarbotao->setObjectName("gravar");
    colocarcomlegenda(g, 0, 0, "", funnom, 2);
    colocarcomlegenda(g, 2, 0, "Valor Ajuda de Custos", funadc);
    g->addWidget(gravarbotao, 3, 1);
    connect(gravarbotao, &QPushButton::clicked, this, &Tfcadacu::gravarClick);
    setHome(funadc);
    if (lista_.isOpen() && !lista_.isEmpty()) {
        funcod_ = int(lista_.field("funcod").asInteger());
        funnom->setText(lista_.field("funnom").asString());
        funadc->setText(lista_.field("funadc").asMoney().format(",0.00"));
    }
}

void Tfcadacu::gravarClick() {
    // A blank field counts as zero, so clearing it and saving sets the aid to 0. Text that cannot
    // be read as an amount keeps the form open and returns the focus to the field.
    const auto valor = Money::parseTyped(funadc->text().trimmed().isEmpty() ? QString("0") : funadc->text().trimmed(), true);
    if (!valor) {
        mensagem(atual().titulosistema, "Valor Ajuda de Custos Inválido");
        focarcampo(funadc);
        return;
    }
    // Rounded before the write so that fun and DME receive the same two-decimal value; 10.005
    // becomes 10.01.
    const Money v = valor->rounded(2, Rounding::HalfUp);
    if (gravarnobanco(dm->zco, "cadacu", this, [&] {
            gravarajudadecustos(dm->zco, atual().empresaatual, funcod_, atual().competenciaatual, v);
        })) {
        try {
            // Reads the list again only after a successful write, so that it shows the new value.
            // The refresh runs outside gravarnobanco and therefore needs its own error handling.
            lista_.refresh();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), "cadacu", this);
        }
    }
    accept();
}
