/*
 * Runs the two period control screens on a shared base. When first shown, the base fills the
 * month, configures the eSocial component and calls the virtual lerselecao, whose result stays in
 * selecionado and is put on screen by mostrarselecao. Sending and status queries ask for the
 * certificate password and configure the component again, then go through the virtual enviarevento
 * and tabeladoevento, so each screen decides only which event is meant. Database errors are caught
 * in the base and shown under the unit name each screen passes in.
 */
#include "esocial/forms/periodic_data/period_control_forms.h"

#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/forms/event_list_form.h"
#include "esocial/forms/esocial_settings_form.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/forms/option_form.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tfcontingencia* fcontingencia = nullptr;
Tffechamento* ffechamento = nullptr;

namespace {
const QString aspas = QStringLiteral("\"");

// Reads the single row the selection returns. No row leaves every default in place, with achou
// false, so callers get empty texts and zero indicators instead of an error. The evt columns and
// compsemmovto are touched only when `indicadores` is true; otherwise they stay 0.
SelecaoDoPeriodo lerlinha(Dataset& q, bool indicadores) {
    SelecaoDoPeriodo s;
    if (q.isEmpty()) return s;
    s.achou = true;
    s.nmctt = q.field("nmctt").asString();
    s.cpfctt = q.field("cpfctt").asString();
    s.dddfone = q.field("dddfone").asString();
    s.fonefixo = q.field("fonefixo").asString();
    s.email = q.field("email").asString();
    s.protocolo = q.field("protocolo").asString();
    s.temtabela = q.field("temtabela").asInteger() == 1;
    if (indicadores) {
        s.evtremun = int(q.field("evtremun").asInteger());
        s.evtpgtos = int(q.field("evtpgtos").asInteger());
        s.evtaqprod = int(q.field("evtaqprod").asInteger());
        s.evtcomprod = int(q.field("evtcomprod").asInteger());
        s.evtcontratavnp = int(q.field("evtcontratavnp").asInteger());
        s.evtinfocomplper = int(q.field("evtinfocomplper").asInteger());
        s.compsemmovto = int(q.field("compsemmovto").asInteger());
    }
    return s;
}

// The procedure name is spliced into the text because SQL cannot bind an identifier as a
// parameter; it comes only from the two literals below, while the values are bound.
SelecaoDoPeriodo selecionar(Connection& c, const char* procedimento, int empreg, const QDate& mes, int calculo,
                            int opcao, bool indicadores) {
    Dataset q(c);
    q.setSql(QString("select * from %1 (:selecao, :meseano, :calculo, :opcao) ").arg(procedimento));
    q.setParam("selecao", empreg);
    // The month is always passed as its first day: 17/03/2024 becomes 01/03/2024, so the day held
    // by the caller's date does not matter.
    q.setParam("meseano", QDate(mes.year(), mes.month(), 1));
    q.setParam("calculo", calculo);
    q.setParam("opcao", opcao);
    q.open();
    return lerlinha(q, indicadores);
}

// ClickFocus keeps the field out of the Tab order while still letting the user click into it to
// select and copy the text.
QLineEdit* somenteleitura(const char* nome, QWidget* pai) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}
} // namespace

// A field of blanks counts as empty, and one such field is enough. The protocol and the indicators
// take no part in the test.
bool SelecaoDoPeriodo::incompleto() const {
    for (const QString* t : {&nmctt, &cpfctt, &dddfone, &fonefixo, &email})
        if (t->trimmed().isEmpty()) return true;
    return false;
}

SelecaoDoPeriodo selecionarcontingencia(Connection& c, int empreg, const QDate& mes, int calculo, int opcao) {
    return selecionar(c, "esocial_selecaos1295", empreg, mes, calculo, opcao, false);
}

// Indicators are read only for a closing (opcao 0). For a reopening they stay 0, which later
// leaves every indicator box unticked.
SelecaoDoPeriodo selecionarfechamento(Connection& c, int empreg, const QDate& mes, int calculo, int opcao) {
    return selecionar(c, "esocial_selecaofechamento", empreg, mes, calculo, opcao, opcao == 0);
}

// Builds only the widgets; the first selection waits for primeiraExibicao, because lerselecao is
// pure virtual and cannot be reached from a base constructor. The derived constructors run after
// this one and rely on `campos` already existing, with columns 0 and 1 of its first two rows
// taken.
TelaDoPeriodo::TelaDoPeriodo(const QString& nome, const QString& legenda, const QString& unidade, QWidget* parent,
                             const QString& pastaprograma)
    : ModalForm(nome, legenda, parent), unidade_(unidade) {
    eSocial = new TVkteSocial(this, pastaprograma);
    mesinformado = new CampoMes(this);
    mesinformado->setObjectName("mesinformado");
    mesinformado->setEnabled(false);
    indapuracao = new GrupoRadioESocial("indapuracao", "", {"Mensal", "Anual - 13º Salário"}, 0, this);
    nmctt = somenteleitura("nmctt", this);
    cpfctt = somenteleitura("cpfctt", this);
    dddfone = somenteleitura("dddfone", this);
    fonefixo = somenteleitura("fonefixo", this);
    email = somenteleitura("email", this);
    // Locked on the second choice, since selection and sending both work for the current employer
    // alone.
    selecao = new GrupoRadioESocial("selecao", "", {"Todos os Empregadores", "Empregador Selecionado"}, 1, this);
    selecao->travar(true);
    ambiente = new QComboBox(this);
    ambiente->setObjectName("ambiente");
    ambiente->addItems({"1 - Produção", "2 - Produção Restrita"});
    ambiente->setEnabled(false);
    // Disabled for the user; its index (0, "Normal") is what each call of configuraresocial
    // receives.
    formaemissao = new QComboBox(this);
    formaemissao->setObjectName("formaemissao");
    formaemissao->addItems({"Normal", "Contingencia", "SCAN", "DPEC", "FSDA", "SVCAN", "SVCRS", "SVCSP", "OffLine"});
    formaemissao->setEnabled(false);
    botaogerar = new QPushButton("&Gerar e Enviar  os Arquivos " + aspas + "XML" + aspas, this);
    botaogerar->setObjectName("botaogerar");
    consultastatus = new QPushButton("Gerar Consulta do Status", this);
    consultastatus->setObjectName("consultastatus");
    connect(botaogerar, &QPushButton::clicked, this, &TelaDoPeriodo::gerareenviar);
    connect(consultastatus, &QPushButton::clicked, this, &TelaDoPeriodo::consultarstatus);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // The pages appear in the order of these calls, so mmoRet is page 0, the one limparmemos
    // brings to the front.
    auto memo = [this](const char* nomememo, const QString& pagina) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(nomememo);
        m->setReadOnly(true);
        PageControl1->addTab(m, pagina);
        return m;
    };
    mmoRet = memo("mmoRet", "  Dados de Retorno Eventos");
    Memo1 = memo("Memo1", "  XML de Envio   ");
    Memo2 = memo("Memo2", "  XML Retorno  ");
    mmoStatus = memo("mmoStatus", "  Consulta Status   ");

    campos = new QGridLayout;
    colocarcomlegenda(campos, 0, 0, "Mês e Ano", mesinformado);
    campos->addWidget(indapuracao, 0, 1, 2, 1);
    auto* contato = new QGridLayout;
    colocarcomlegenda(contato, 0, 0, "Responsável / Contato na Empresa", nmctt, 2);
    colocarcomlegenda(contato, 0, 2, "Cpf  (Contato)", cpfctt);
    colocarcomlegenda(contato, 2, 0, "DDD", dddfone);
    colocarcomlegenda(contato, 2, 1, "Fone  (Contato)", fonefixo);
    colocarcomlegenda(contato, 2, 2, "Endereço Eletrônico  (Contato)", email);
    auto* envio = new QGridLayout;
    envio->addWidget(selecao, 0, 0, 2, 1);
    colocarcomlegenda(envio, 0, 1, "Ambiente de Envio", ambiente);
    colocarcomlegenda(envio, 0, 2, "Forma de Emissão", formaemissao);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(botaogerar);
    botoes->addWidget(consultastatus);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addLayout(contato);
    l->addLayout(envio);
    l->addLayout(botoes);
    l->addWidget(PageControl1, 1);

    selecionarempregador = new QAction("Selecionar Empregador", this);
    selecionarempregador->setObjectName("selecionarempregador");
    selecionarempregador->setShortcut(Qt::Key_F7);
    selecionarempregador->setShortcutContext(Qt::WindowShortcut);
    // The action must belong to the widget for F7 to work in this window and for the context menu
    // policy below to list it.
    addAction(selecionarempregador);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(selecionarempregador, &QAction::triggered, this, &TelaDoPeriodo::escolherempregador);
    resize(860, 640);
}

// The month has to be set before selecionar, because lerselecao reads it from the field.
void TelaDoPeriodo::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    limparmemos();
    configuraresocial(2, formaemissao->currentIndex(), ambiente, *eSocial, this);
    selecionar();
    nmctt->setFocus();
}

void TelaDoPeriodo::limparmemos() {
    for (QPlainTextEdit* m : {mmoRet, Memo1, Memo2, mmoStatus})
        m->clear();
    PageControl1->setCurrentIndex(0);
}

// The result is assigned only if the reading succeeds, so after a database error selecionado and
// the fields keep the previous selection. endRead is called on both paths so that the read does
// not stay open while the screen is idle.
bool TelaDoPeriodo::selecionar() {
    new Tfsplash(this);
    mensagemselecao();
    try {
        selecionado = lerselecao();
        dm->zco.endRead();
        fecharespera();
    } catch (const DatabaseError& e) {
        // The wait window goes first, so that it is not left up behind the error window.
        fecharespera();
        dm->zco.endRead();
        mostrarerro(e.message(), unidade_, this);
        return false;
    }
    // Done after the wait window has closed, since the closing screen's override may put up a
    // message of its own.
    mostrarselecao();
    return true;
}

void TelaDoPeriodo::mostrarselecao() {
    nmctt->setText(selecionado.nmctt);
    cpfctt->setText(selecionado.cpfctt);
    dddfone->setText(selecionado.dddfone);
    fonefixo->setText(selecionado.fonefixo);
    email->setText(selecionado.email);
}

// The picker changes the employer in the shared current values, so comparing before and after
// tells whether there is anything to do; leaving the picker with the same employer keeps the
// screen untouched. The component is configured for the new employer before the data is selected.
void TelaDoPeriodo::escolherempregador() {
    const int antes = atual().empregadoratual;
    abrirmodulo(fselemp, this);
    if (atual().empregadoratual != antes) {
        configuraresocial(2, formaemissao->currentIndex(), ambiente, *eSocial, this);
        selecionar();
    }
}

// Kind of period is the radio index: 0 monthly, 1 annual (13th salary). The selections receive the
// same index as `calculo`, so reading and sending refer to the same period.
PeriodoDeControle TelaDoPeriodo::periodo() const {
    return {atual().empregadoratual, mesinformado->date(), indapuracao->itemIndex()};
}

void TelaDoPeriodo::gerareenviar() {
    // The password comes first; if it is not given, the component is not configured. Returning
    // here precedes limparmemos, so the answers of an earlier sending remain visible.
    if (!senhadocertificadonasessao() || !configuraresocial(2, formaemissao->currentIndex(), ambiente, *eSocial, this))
        return;
    limparmemos();
    new Tfsplash(this);
    mensagemselecao();
    try {
        const RelatoDoEnvio relato = enviarevento();
        fecharespera();
        mostrarrelato(relato, mmoRet, Memo1, Memo2, mmoStatus, PageControl1);
        // An answer without a protocol leaves the one already shown in place.
        if (!relato.protocolo.isEmpty()) mostrarprotocolo(relato.protocolo);
    } catch (const DatabaseError& e) {
        fecharespera();
        mostrarerro(e.message(), unidade_, this);
    }
}

// tabeladoevento is evaluated at the click, so on the closing screen the query follows the option
// marked at that moment, not the one last sent.
void TelaDoPeriodo::consultarstatus() {
    if (!senhadocertificadonasessao() || !configuraresocial(2, formaemissao->currentIndex(), ambiente, *eSocial, this))
        return;
    limparmemos();
    try {
        const RelatoDoEnvio relato = consultarperiodo(dm->zco, *eSocial, tabeladoevento(), periodo());
        mostrarrelato(relato, mmoRet, Memo1, Memo2, mmoStatus, PageControl1);
        // Set after mostrarrelato, so that the status page ends up in front whatever page the
        // report chose.
        PageControl1->setCurrentWidget(mmoStatus);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade_, this);
    }
}

// ---- S-1295 ----

Tfcontingencia::Tfcontingencia(QWidget* parent, const QString& pastaprograma)
    : TelaDoPeriodo("fcontingencia", "   SOLICITAÇÃO DE TOTALIZAÇÃO PARA PAGAMENTO EM CONTINGÊNCIA", "ucontingencia",
                    parent, pastaprograma) {
    setGlobal(fcontingencia);
    retificacao = new QCheckBox(" Retificação", this);
    retificacao->setObjectName("retificacao");
    campos->addWidget(retificacao, 1, 2);
    protocolo = somenteleitura("protocolo", this);
    colocarcomlegenda(campos, 2, 0, "Protocolo de Envio da Solicitação", protocolo, 3);
}

// The protocol is shown only when the row says temtabela is 1; otherwise the field is cleared, so
// that no protocol of a previous employer lingers.
void Tfcontingencia::mostrarselecao() {
    TelaDoPeriodo::mostrarselecao();
    protocolo->setText(selecionado.temtabela ? selecionado.protocolo : QString());
}

RelatoDoEnvio Tfcontingencia::enviarevento() {
    return enviarcontingencia(dm->zco, *eSocial, periodo());
}

void Tfcontingencia::mostrarprotocolo(const QString& p) {
    protocolo->setText(p);
}

// A ticked rectification box passes opcao 1, an unticked one 0; the box is read at each selection.
SelecaoDoPeriodo Tfcontingencia::lerselecao() {
    return selecionarcontingencia(dm->zco, atual().empregadoratual, mesinformado->date(), indapuracao->itemIndex(),
                                  retificacao->isChecked() ? 1 : 0);
}

// ---- S-1299 / S-1298 ----

Tffechamento::Tffechamento(QWidget* parent, const QString& pastaprograma)
    : TelaDoPeriodo("ffechamento", "   FECHAMENTO OU REABERTURA DOS EVENTOS PERIÓDICOS", "ufechamento", parent,
                    pastaprograma) {
    setGlobal(ffechamento);
    opcaodeenvio =
        new GrupoRadioESocial("opcaodeenvio", "", {"Fechamento dos Eventos", "Reabertura dos Eventos"}, 0, this);
    campos->addWidget(opcaodeenvio, 0, 2, 2, 1);
    auto caixa = [this](const char* nome, const QString& legenda) {
        auto* c = new QCheckBox(legenda, this);
        c->setObjectName(nome);
        return c;
    };
    evtremun = caixa("evtremun", "Possui informações relativas a remuneração de trabalhadores no período de apuração?");
    evtpgtos = caixa("evtpgtos", "Possui informações de pagamento de rendimentos do trabalho no período de apuração");
    evtaqprod = caixa("evtaqprod", "Possui informações sobre a aquisição de produto rural de pesoas físicas?");
    evtcomprod = caixa("evtcomprod", "Possui informações de comercialização de produção?");
    evtcontratavnp = caixa("evtcontratavnp",
                           "Contratou, por intermédio de sindicato, serviços de trabalhadores avulsos não portuários?");
    evtinfocomplper = caixa("evtinfocomplper",
                            "Possui informações de desoneração de folha de pagamento ou, sendo empresa enquadrada no "
                            "Simples, ");
    compsemmovto = caixa("compsemmovto", "Enviar Informação de Competência Sem Movimento no Mês e Ano em Cálculo");
    meseanosemmovto = new CampoMes(this);
    meseanosemmovto->setObjectName("meseanosemmovto");
    meseanosemmovto->setReadOnly(true);
    protocolofechamento = somenteleitura("protocolofechamento", this);
    // Rows 0 and 1 are taken by the base fields and the option group. The six boxes use rows 2 to
    // 7, the two labels 8 and 9, compsemmovto 10 and the next label 11. The last label sits on row
    // 12 without advancing `linha`, so `linha - 1` puts the month's caption on row 11, and adding
    // 2 puts the protocol on row 14.
    int linha = 2;
    for (QCheckBox* c : {evtremun, evtpgtos, evtaqprod, evtcomprod, evtcontratavnp, evtinfocomplper})
        campos->addWidget(c, linha++, 0, 1, 3);
    // These two labels continue the question begun in the evtinfocomplper box, because a QCheckBox
    // does not wrap its text.
    campos->addWidget(new QLabel("possui informações sobre  a receita obtida em atividades cuja contribuição "
                                 "previdenciária incidente sobre",
                                 this),
                      linha++, 0, 1, 3);
    campos->addWidget(new QLabel("a folha de pagamento é concomitantemente substituída e também não substituída?", this),
                      linha++, 0, 1, 3);
    campos->addWidget(compsemmovto, linha++, 0, 1, 3);
    campos->addWidget(new QLabel("Informar a primeira competência a partir da qual não houve", this), linha++, 0, 1, 2);
    campos->addWidget(new QLabel("movimento,  cuja situação perdura até a competência atual", this), linha, 0, 1, 2);
    colocarcomlegenda(campos, linha - 1, 2, "Mês e Ano", meseanosemmovto);
    linha += 2;
    colocarcomlegenda(campos, linha, 0, "Protocolo de Envio do Fechamento ", protocolofechamento, 3);
    // Replaces the height of 640 set by the base constructor, which has already run.
    resize(860, 760);
}

// Filled before the base runs its selection, which may stop on the incomplete data message.
void Tffechamento::primeiraExibicao() {
    meseanosemmovto->setDate(atual().competenciaatual);
    TelaDoPeriodo::primeiraExibicao();
}

SelecaoDoPeriodo Tffechamento::lerselecao() {
    return selecionarfechamento(dm->zco, atual().empregadoratual, mesinformado->date(), indapuracao->itemIndex(),
                                opcaodeenvio->itemIndex());
}

// Each selection overwrites the ticks, including those the user changed by hand. Only the value 1
// ticks a box; anything else unticks it. The contact fields are read-only here, so missing data
// has to be completed elsewhere and selected again.
void Tffechamento::mostrarselecao() {
    TelaDoPeriodo::mostrarselecao();
    evtremun->setChecked(selecionado.evtremun == 1);
    evtpgtos->setChecked(selecionado.evtpgtos == 1);
    evtaqprod->setChecked(selecionado.evtaqprod == 1);
    evtcomprod->setChecked(selecionado.evtcomprod == 1);
    evtcontratavnp->setChecked(selecionado.evtcontratavnp == 1);
    evtinfocomplper->setChecked(selecionado.evtinfocomplper == 1);
    compsemmovto->setChecked(selecionado.compsemmovto == 1);
    protocolofechamento->setText(selecionado.protocolo);
    if (selecionado.incompleto())
        mensagem(atual().titulosistema, "Os Dados Estão Incompletos, Atualize os Dados Para Gerar a Solicitação");
}

// Taken from the boxes and not from selecionado, so what the user ticked or unticked after the
// selection is what gets sent.
IndicadoresDoFechamento Tffechamento::indicadores() const {
    IndicadoresDoFechamento i;
    i.evtremun = evtremun->isChecked();
    i.evtpgtos = evtpgtos->isChecked();
    i.evtaqprod = evtaqprod->isChecked();
    i.evtcomprod = evtcomprod->isChecked();
    i.evtcontratavnp = evtcontratavnp->isChecked();
    i.evtinfocomplper = evtinfocomplper->isChecked();
    i.compsemmovto = compsemmovto->isChecked();
    return i;
}

// Must make the same choice as enviarevento: index 0 is the closing, index 1 the reopening. If
// they diverged, the status query would look for a different event from the one sent.
QString Tffechamento::tabeladoevento() const {
    return opcaodeenvio->itemIndex() == 0 ? QStringLiteral("S1299") : QStringLiteral("S1298");
}

// Only the closing carries the indicators; a reopening is identified by its period alone.
RelatoDoEnvio Tffechamento::enviarevento() {
    if (opcaodeenvio->itemIndex() == 0) return enviarfechamento(dm->zco, *eSocial, periodo(), indicadores());
    return enviarreabertura(dm->zco, *eSocial, periodo());
}

// The field holds the closing's protocol, so that of a reopening is not written over it.
void Tffechamento::mostrarprotocolo(const QString& p) {
    if (opcaodeenvio->itemIndex() == 0) protocolofechamento->setText(p);
}
