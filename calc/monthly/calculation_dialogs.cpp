/*
 * Small modal forms that the calculation control form opens to ask for one thing before it goes
 * on: a final month, a kind of calculation, a registration range, a regime, or a warning to
 * acknowledge. Tffinalpp writes to the database itself and rereads the shared lists, and Tfselcalc
 * changes atual().tipodecalculo. The two range forms only hold the answer, which the caller reads
 * once exec() returns Accepted. Tfblink deletes nothing; it only shows its warning.
 */
#include "calc/monthly/calculation_dialogs.h"

#include "calc/monthly/calculation_choices.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

Tffinalpp* ffinalpp = nullptr;
Tfselcalc* fselcalc = nullptr;
Tfblink* fblink = nullptr;

namespace {
const char* const unidadefinal = "ufinalpp";

// Gives 0 for a closed or empty list, so callers can ask for the worker without testing the list
// first.
int funcionarioselecionado() {
    Dataset& f = dm2->funcionarios;
    return f.isOpen() && !f.isEmpty() ? int(f.field("funcod").asInteger()) : 0;
}

// Runs after a save has succeeded. It handles its own errors, so a list that cannot be reread is
// reported without the save being taken for a failed one. A closed list stays closed.
void atualizarlistas() {
    try {
        if (dm2->funcionarios.isOpen()) dm2->funcionarios.refresh();
        if (dm2->cmensal.isOpen()) dm2->cmensal.refresh();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadefinal, nullptr);
    }
}
} // namespace

Tffinalpp::Tffinalpp(QWidget* parent) : ModalForm("ffinalpp", "  MÊS FINAL 1ª PARCELA", parent), opcoes(this) {
    setGlobal(ffinalpp);
    auto* campos = new QGridLayout;
    opcoes.build(campos, {monthOption("mes", "Mês/Ano (Final)")}, 1);
    // The field exists only once build() has created it, so everything that uses mes comes after
    // this line.
    mes = opcoes.widget<CampoMes>("mes");
    auto* texto = new QLabel("                                             ATENÇÃO\r\n\r\nSELECIONE O MÊS FINAL PARA O "
                             "CÁLCULO DO VALOR BRUTO DO \r\n13º SALÁRIO E APÓS A SELEÇÃO,  PRESSIONE UMA DAS "
                             "TECLAS\r\nABAIXO.\r\n\r\n[F3] - GRAVAR SOMENTE PARA O FUNCIONÁRIO SELECIONADO\r\n\r\n[F4] "
                             "- GRAVAR PARA TODOS OS FUNCIONARIOS",
                             this);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(texto);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* selecionado = new QAction("GRAVAR O MÊS FINAL PARA O FUNCIONÁRIO SELECIONADO", this);
    selecionado->setShortcut(Qt::Key_F3);
    selecionado->setShortcutContext(Qt::WindowShortcut);
    addAction(selecionado);
    connect(selecionado, &QAction::triggered, this, &Tffinalpp::gravarselecionadoClick);
    // This action has no shortcut of its own. setSave gives the form's save command the same
    // handler, so both ways end in gravartodosClick.
    auto* todos = new QAction("GRAVAR O MÊS FINAL PARA TODOS OS FUNCIONÁRIOS", this);
    addAction(todos);
    connect(todos, &QAction::triggered, this, &Tffinalpp::gravartodosClick);
    setSave([this] { gravartodosClick(); });
    setHome(mes);
    try {
        mes->setDate(mesfinalmostrado(funcionarioselecionado()));
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadefinal, this);
    }
}

Tffinalpp::~Tffinalpp() = default;

void Tffinalpp::gravarselecionadoClick() {
    if (!mostrarrecusas(opcoes.check())) return;
    const int cod = funcionarioselecionado();
    const QDate escolhido = mes->date();
    try {
        // An unchanged month closes the form without a write. This matters because a save also
        // clears both instalments of the competence.
        if (mesfinalinalterado(cod, escolhido)) {
            mensagem(atual().titulosistema, "Nenhuma Alteração Efetuada");
            accept();
            return;
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadefinal, this);
        accept();
        return;
    }
    // Only a successful write rereads the lists and beeps. The form closes in either case, so
    // after a failure it has to be opened again.
    if (gravarnobanco(dm->zco, unidadefinal, this, [&] { gravarmesfinal(cod, escolhido); })) {
        atualizarlistas();
        sinalsonoro(0);
    }
    accept();
}

void Tffinalpp::gravartodosClick() {
    if (!mostrarrecusas(opcoes.check())) return;
    const QDate escolhido = mes->date();
    if (gravarnobanco(dm->zco, unidadefinal, this, [&] { gravarmesfinaltodos(dm2->funcionarios, escolhido); })) {
        atualizarlistas();
        // The save works over the shared list itself, so the list is put back on its first worker
        // afterwards.
        dm2->funcionarios.first();
        sinalsonoro(0);
    }
    accept();
}

Tfselcalc::Tfselcalc(QWidget* parent) : ModalForm("fselcalc", "  SELECIONAR CÁLCULO", parent, Keys::Own) {
    setGlobal(fselcalc);
    lista = new QListWidget(this);
    lista->setObjectName("lista");
    lista->addItems({"MENSAL", "QUINZENAL", "1ª PARCELA 13º SALÁRIO", "2ª PARCELA 13º SALÁRIO", "COMPLEMENTO RESCISÃO"});
    auto* texto = new QLabel("PRESSIONE\r\n\r\nM - CÁLCULO MENSAL\r\nQ - ADIANTAMENTO QUINZENAL\r\n1 - 1ª PARCELA 13º "
                             "SALÁRIO\r\n2 - 2ª PARCELA 13º SALÁRIO\r\nC - RESCISÃO COMPLEMENTAR",
                             this);
    prosseguir = new QPushButton("&PROSSEGUIR", this);
    prosseguir->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lista);
    l->addWidget(texto);
    l->addWidget(prosseguir);
    connect(prosseguir, &QPushButton::clicked, this, &Tfselcalc::prosseguirClick);
    // A negative row from itemdotipo is raised to 0, so the form opens with an item selected for
    // prosseguirClick to read.
    lista->setCurrentRow(std::max(0, itemdotipo(atual().tipodecalculo)));
    setHome(lista);
}

Tfselcalc::~Tfselcalc() = default;

void Tfselcalc::prosseguirClick() {
    try {
        // If the call throws, the assignment does not happen and the old kind stays. The form
        // closes either way, and the caller compares the kinds to learn whether anything changed.
        atual().tipodecalculo = trocartipodecalculo(atual().usuarioatual, lista->currentRow(), atual().tipodecalculo);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "uselcalc", this);
    }
    accept();
}

Tffaixamat::Tffaixamat(QWidget* parent) : ModalForm("ffaixamat", "  FAIXA DE MATRICULAS", parent) {
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Matricula Inicial", this));
    inicial = novocampo(this, "inicial", 10, "1");
    l->addWidget(inicial);
    l->addWidget(new QLabel("Matricula Final", this));
    final_ = novocampo(this, "final", 10, "1");
    l->addWidget(final_);
    auto* prosseguir = new QPushButton("&PROSSEGUIR", this);
    l->addWidget(prosseguir);
    connect(prosseguir, &QPushButton::clicked, this, &Tffaixamat::prosseguirClick);
    setHome(inicial);
}

void Tffaixamat::prosseguirClick() {
    // A field holding only blanks counts as empty. The form then stays open with the focus on that
    // field, and nothing reaches the caller.
    if (inicial->text().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "Informe a Matricula Inicial Para Prosseguir");
        inicial->setFocus();
        return;
    }
    if (final_->text().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "Informe a Matricula Final Para Prosseguir");
        final_->setFocus();
        return;
    }
    accept();
}

Tffaixareg::Tffaixareg(QWidget* parent) : ModalForm("ffaixareg", "  FAIXA DE REGIME   (SERVIDORES PÚBLICOS)", parent) {
    auto* l = new QVBoxLayout(this);
    // The position of a caption is the value indice() returns and the caller stores in
    // faixaderegistros: 0 for no selection, 2 for commissioned, 4 for retired. Changing the order
    // here changes the filter with no compile error.
    for (const char* texto : {"Não Selecionar", "Servidores Efetivos", "Servidores Comissionados", "Servidores Eletivos",
                              "Servidores Aposentados"}) {
        auto* r = new QRadioButton(texto, this);
        opcoes_ << r;
        l->addWidget(r);
    }
    opcoes_.first()->setChecked(true);
    auto* prosseguir = new QPushButton("&PROSSEGUIR", this);
    l->addWidget(prosseguir);
    connect(prosseguir, &QPushButton::clicked, this, &QDialog::accept);
    setHome(opcoes_.first());
}

int Tffaixareg::indice() const {
    for (int i = 0; i < opcoes_.size(); ++i)
        if (opcoes_[i]->isChecked()) return i;
    return 0;
}

void Tffaixareg::escolher(int indice) {
    // An index outside the list is ignored and the current choice stays.
    if (indice >= 0 && indice < opcoes_.size()) opcoes_[indice]->setChecked(true);
}

Tfblink::Tfblink(QWidget* parent)
    : ModalForm("fblink", "   EXCLUSÃO DE DIGITAÇÃO MENSAL   (TODOS OS FUNCIONÁRIOS)", parent, Keys::Own) {
    setGlobal(fblink);
    atencao = new QLabel(" A T E N Ç Ã O  " + atual().loginusuario, this);
    atencao->setObjectName("atencao");
    atencao->setStyleSheet("color: red; font-weight: bold; font-size: 16pt;");
    rolagem = new QLabel(" Não Tem Retorno e Toda Digitação do Mês Será Excluída ", this);
    rolagem->setObjectName("rolagem");
    ok = new QPushButton("OK", this);
    ok->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(atencao);
    l->addWidget(rolagem);
    l->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    pisca_ = new QTimer(this);
    connect(pisca_, &QTimer::timeout, this, [this] { atencao->setVisible(!atencao->isVisible()); });
    pisca_->start(220);
    rola_ = new QTimer(this);
    // Each tick moves the first character to the end, so "ABC" becomes "BCA" and then "CAB". The
    // blanks at both ends of the text keep its end apart from its beginning as it turns.
    connect(rola_, &QTimer::timeout, this, [this] {
        const QString t = rolagem->text();
        if (!t.isEmpty()) rolagem->setText(t.mid(1) + t.left(1));
    });
    rola_->start(500);
    setHome(ok);
}

Tfblink::~Tfblink() = default;
