/*
 * Lists an employer's preliminary registrations for a competence and edits one at a time in a box.
 * Insert and Alter enable the box, and gravarClick() gathers it into a RegistroPreliminar, has it
 * checked, asks for confirmation and writes it through gravarnobanco(). The members codigo and
 * lido_ carry the row being changed from alterarClick() to gravarClick(); code 0 with an empty
 * lido_ means a new row. Focus takes part in this: the grid empties the box when it gains focus,
 * so a row is loaded only after focus has been moved to the box.
 */
#include "registries/workers/preliminary/preliminary_registration_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/fields/typed_fields.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tfprecadastro* fprecadastro = nullptr;

namespace {
const char* const unidadepreliminar = "uprecadastro";

QLineEdit* texto(QWidget* pai, const QString& nome, int tamanho) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaxLength(tamanho);
    return e;
}
} // namespace

Tfprecadastro::Tfprecadastro(QWidget* parent)
    : RegistryList("fprecadastro", "   REGISTRO PRELIMINAR DE TRABALHADORES", unidadepreliminar,
                   {{"NOME", "Nome do Trabalhador", 366}, {"DTADM", "Admissão", 80}, {"CPF", "Nº Cpf", 90},
                    {"PIS", "Nº Nis", 90}},
                   parent) {
    setGlobal(fprecadastro);
    lista.setKeyFields("codigo");
    inserir = comando("inserir", "INSERIR", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR", Qt::Key_F2, [this] { alterarClick(); });
    excluir = comando("excluir", "EXCLUIR", Qt::Key_Delete, [this] { excluirClick(); });
    estabelecimento =
        comando("estabelecimento", "SELECIONAR ESTABELECIMENTO", Qt::Key_F7, [this] { estabelecimentoClick(); });
    alternar = comando("alternar", "ALTERNAR PRÉ CADASTROS ENVIAR E ENVIADOS", Qt::Key_F3,
                       [this] { alternarClick(); });

    caixa = new QGroupBox(this);
    caixa->setObjectName("caixa");
    nome = texto(caixa, "nome", 70);
    cpftrab = texto(caixa, "cpftrab", 11);
    nistrab = texto(caixa, "nistrab", 11);
    aceitarinteiro(cpftrab);
    aceitarinteiro(nistrab);
    dtadm = new CampoData(caixa);
    dtadm->setObjectName("dtadm");
    dtnascto = new CampoData(caixa);
    dtnascto->setObjectName("dtnascto");
    gravar = new QPushButton("[F4]   &Gravar", caixa);
    gravar->setObjectName("gravar");
    auto* g = new QGridLayout(caixa);
    g->addWidget(new QLabel("Nome do Trabalhador", caixa), 0, 0, 1, 3);
    g->addWidget(nome, 1, 0, 1, 3);
    g->addWidget(new QLabel("Nº Cpf", caixa), 2, 0);
    g->addWidget(new QLabel("Nº Nis", caixa), 2, 1);
    g->addWidget(cpftrab, 3, 0);
    g->addWidget(nistrab, 3, 1);
    g->addWidget(new QLabel("Admissão", caixa), 4, 0);
    g->addWidget(new QLabel("Nascimento", caixa), 4, 1);
    g->addWidget(dtadm, 5, 0);
    g->addWidget(dtnascto, 5, 1);
    g->addWidget(gravar, 5, 2);
    layout()->addWidget(caixa);
    // Stays disabled until Insert or Alter; the save handler below relies on this to ignore a save
    // before either was used.
    caixa->setEnabled(false);
    connect(gravar, &QPushButton::clicked, this, &Tfprecadastro::gravarClick);
    setSave([this] {
        if (caixa->isEnabled()) gravarClick();
    });
    grid->installEventFilter(this);
}

Tfprecadastro::~Tfprecadastro() = default;

// The employer, the competence and the sent flag are bound anew here, so a list prepared after a
// change of establishment or after F3 follows the new values.
void Tfprecadastro::prepararlista() {
    lista.setSql(sqlpreliminares());
    lista.setParam("emp", atual().empregadoratual);
    lista.setParam("mac", atual().competenciaatual);
    lista.setParam("pre", precadastro);
}

void Tfprecadastro::primeiraExibicao() {
    // Set before the base call, so that a list opened there already starts with the rows to send.
    precadastro = 0;
    RegistryList::primeiraExibicao();
}

bool Tfprecadastro::eventFilter(QObject* objeto, QEvent* evento) {
    // Entering the grid empties the edit box, so that a later save without Insert adds a new row.
    if (objeto == grid && evento->type() == QEvent::FocusIn) limpar();
    // Emptying the box does not consume the event: the base still decides whether the grid
    // receives it.
    return RegistryList::eventFilter(objeto, evento);
}

// The code, the snapshot and the fields go together. A code or lido_ left behind would turn the
// next save into a change of the row loaded earlier.
void Tfprecadastro::limpar() {
    codigo = 0;
    lido_ = LoadedRecord();
    nome->clear();
    cpftrab->clear();
    nistrab->clear();
    dtadm->setData({});
    dtnascto->setData({});
}

void Tfprecadastro::inserirClick() {
    // The box may still hold a row loaded by Alter if focus has not returned to the grid since.
    limpar();
    caixa->setEnabled(true);
    nome->setFocus();
}

void Tfprecadastro::alterarClick() {
    const bool linha = temlinha();
    // The && keeps enviado from being read when there is no current row.
    const QString recusa = recusaalterarpreliminar(linha, linha && lista.field("enviado").asInteger() != 0);
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        return;
    }
    const int cod = int(lista.field("codigo").asInteger());
    const QString n = lista.field("nome").asString(), c = lista.field("cpftrab").asString(),
                  p = lista.field("nistrab").asString();
    const QDate a = lista.field("dtadm").asDate(), b = lista.field("dtnascto").asDate();
    // Enabled before setFocus(), since Qt gives no focus to a disabled widget.
    caixa->setEnabled(true);
    nome->setFocus(); // leaving the grid keeps what is loaded below
    codigo = cod;
    // Taken from the same list row that fills the fields, so gravarpreliminar() can tell what was
    // typed differently.
    lido_ = loadedRecord(campospreliminar(), lista);
    nome->setText(n);
    cpftrab->setText(c);
    nistrab->setText(p);
    dtadm->setData(a);
    dtnascto->setData(b);
}

void Tfprecadastro::excluirClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Registros Preliminares");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Registro Preliminar Selecionado?")) return;
    const int cod = int(lista.field("codigo").asInteger());
    const bool enviado = lista.field("enviado").asInteger() == 1;
    // The list is read again only when the write succeeded.
    if (gravarnobanco(dm->zco, unidadepreliminar, this,
                      [&] { excluirpreliminar(dm->zco, atual().empregadoratual, cod, enviado); }))
        atualizar();
}

void Tfprecadastro::estabelecimentoClick() {
    const int antes = atual().empregadoratual;
    abrirmodulo(fselemp, this);
    // An unchanged employer, whether the picker was cancelled or the same one was chosen, leaves
    // the list as it is.
    if (atual().empregadoratual == antes) return;
    lista.close();
    atualizar();
}

void Tfprecadastro::alternarClick() {
    precadastro = precadastro == 0 ? 1 : 0;
    lista.close();
    atualizar();
}

void Tfprecadastro::gravarClick() {
    RegistroPreliminar r;
    r.codigo = codigo;
    r.nome = nome->text();
    // Both numbers stay text, so a leading zero, as in 01234567890, is kept.
    r.cpftrab = cpftrab->text();
    r.nistrab = nistrab->text();
    // An empty date field becomes an invalid QDate, which RegistroPreliminar takes as empty.
    r.dtadm = dtadm->data().value_or(QDate());
    r.dtnascto = dtnascto->data().value_or(QDate());
    const Refusal recusa = verificarpreliminar(r);
    if (!recusa.message.isEmpty()) {
        mostrarrecusas({recusa});
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados Informados?")) return;
    // On failure the box, codigo and lido_ are left untouched, so the same save can be tried
    // again.
    if (!gravarnobanco(dm->zco, unidadepreliminar, this,
                       [&] { gravarpreliminar(dm->zco, atual().empregadoratual, atual().competenciaatual, r, lido_); })) {
        nome->setFocus();
        return;
    }
    atualizar();
    grid->setFocus();
    // Repeated after setFocus() because a grid that already has the focus gets no FocusIn, and the
    // filter would then not empty the box.
    limpar();
}
