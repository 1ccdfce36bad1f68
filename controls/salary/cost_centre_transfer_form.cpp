/*
 * Lets the user pick an origin and a destination cost centre, type a reason and move the workers
 * from one to the other. Each pick fills a CentroDeCustos next to its field, and the button runs
 * the checks on those codes, reads both centres again, asks for confirmation and only then starts
 * the transfer. The form keeps no SQL of its own; database errors from the reading and from the
 * transfer are caught here and shown.
 */
#include "controls/salary/cost_centre_transfer_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

Tfcenpcc* fcenpcc = nullptr;

namespace {
const char* const unidade = "ucenpcc";
const char* const dica = "Clique Nos 3 Pontinhos Para Acesso ao Cadastro do Campo Solicitado";
} // namespace

Tfcenpcc::Tfcenpcc(QWidget* parent)
    : ModalForm("fcenpcc", "   TRANSFERÊNCIA ENTRE CENTRO DE CUSTOS  (GERAL)", parent) {
    setGlobal(fcenpcc);
    // The fields are read-only because the code behind each one lives in origem or destino. Text
    // typed by hand would show a centre other than the one to be transferred.
    auto combo = [this](const QString& nome) {
        auto* c = new TQzComboEdit(this);
        // These object names, and "motivo1" below, are the ones verificartransferencia returns in
        // campo. Renaming one on one side only would leave a refusal without its focus change.
        c->setObjectName(nome);
        c->setReadOnly(true);
        c->setToolTip(dica);
        return c;
    };
    centro = combo("centro");
    centro2 = combo("centro2");
    motivo1 = new TCampos(this);
    motivo1->setObjectName("motivo1");
    motivo1->setMaxLength(60);
    transferir = new QPushButton("&Transferir", this);
    transferir->setObjectName("transferir");
    auto* aviso = new QLabel("SERÃO TRANSFERIDOS TODOS OS FUNCIONÁRIOS DO CENTRO DE CUSTOS DE ORIGEM PARA O CENTRO "
                             "DE CUSTOS DE DESTINO\r\n\r\nFUNCIONÁRIOS EM DESLIGAMENTO NÃO SERÃO TRANSFERIDOS.\r\n\r\n"
                             "TODOS OS CÁLCULOS EFETUADOS SERÃO DESCALCULADOS.",
                             this);
    aviso->setWordWrap(true);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel("Centro de Custos de Origem", this), 0, 0);
    g->addWidget(centro, 1, 0);
    g->addWidget(new QLabel("Centro de Custos de Destino", this), 2, 0);
    g->addWidget(centro2, 3, 0);
    g->addWidget(new QLabel("Motivo da Alteração do Centro de Custos", this), 4, 0);
    g->addWidget(motivo1, 5, 0);
    g->addWidget(aviso, 6, 0);
    g->addWidget(transferir, 7, 0);
    // Each button passes its field together with the matching structure, so the two picks share
    // one routine without mixing.
    connect(centro, &TQzComboEdit::buttonClicked, this, [this] { escolher(centro, origem); });
    connect(centro2, &TQzComboEdit::buttonClicked, this, [this] { escolher(centro2, destino); });
    connect(transferir, &QPushButton::clicked, this, &Tfcenpcc::transferirClick);
    resize(560, 360);
}

Tfcenpcc::~Tfcenpcc() = default;

// A cancelled search leaves both the field and the structure as they were, so an earlier pick
// survives.
void Tfcenpcc::escolher(TQzComboEdit* campo, CentroDeCustos& c) {
    if (!escolhernapesquisa("ultimocentro", unidade, this)) return;
    TPesquisaZ& pesquisa = Pesquisa1();
    // Copied at once from the search's current row, because both fields use the same Pesquisa1()
    // and a later search would replace its rows.
    c = CentroDeCustos{int(pesquisa.Dados.field("pcccod").asInteger()), pesquisa.Dados.field("pcccta").asString(),
                       pesquisa.Dados.field("pccnom").asString(), int(pesquisa.Dados.field("tomtip").asInteger())};
    campo->setText(c.pccnom);
}

// Works in stages that each can stop it: the checks, the fresh reading, the confirmation. Those
// exits return before done(), so the form stays open with what was entered.
void Tfcenpcc::transferirClick() {
    const QString& titulo = atual().titulosistema;
    const RecusaTransferencia recusa = verificartransferencia(origem.pcccod, destino.pcccod, motivo1->text());
    if (!recusa.vazia()) {
        mensagem(titulo, recusa.mensagem);
        if (auto* w = findChild<QWidget*>(recusa.campo)) w->setFocus();
        return;
    }
    try {
        // The picks may be old by now: a centre could have been removed or renamed since the
        // search, so both are read again by code.
        const auto o = lercentrodecustos(dm->zco, atual().planocentro, origem.pcccod);
        const auto d = lercentrodecustos(dm->zco, atual().planocentro, destino.pcccod);
        // Ends the read before any message box waits for the user and before the transfer starts
        // its own transaction.
        dm->zco.endRead();
        if (!o) {
            mensagem(titulo, "Centro de Custos de Origem é Inexistente");
            centro->setFocus();
            return;
        }
        if (!d) {
            mensagem(titulo, "Centro de Custos de Destino é Inexistente");
            centro2->setFocus();
            return;
        }
        // From here on the confirmation text, the fields and the transfer all use the values just
        // read.
        origem = *o;
        destino = *d;
        centro->setText(origem.pccnom);
        centro2->setText(destino.pccnom);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (!confirmarpadraonao(titulo, "Confirma Transferir os Funcionários do Centro de Custos de Origem\r(" +
                                        origem.pccnom + ")" + "\r\r" + "Para o Centro de Custos de Destino\r" + "(" +
                                        destino.pccnom + ")")) {
        centro->setFocus();
        return;
    }
    // Filled by position, so the order must follow the fields of Transferencia: establishment,
    // competence, login, origin, destination, reason.
    Transferencia t{atual().empresaatual, atual().competenciaatual, atual().loginusuario, origem, destino,
                    motivo1->text()};
    if (!fsplash) new Tfsplash;
    try {
        transferircentrodecustos(dm->zco, t, [](const QString& texto) { mensagemdeespera(texto); });
        // The wait window is closed on both paths before a message is shown.
        fecharespera();
        mensagem(titulo, "Alterações Efetuadas Com Sucesso");
    } catch (const DatabaseError& e) {
        fecharespera();
        mostrarerro(e.message(), unidade, this);
    }
    done(QDialog::Accepted);
}
