/*
 * Provides the common window for lists of eSocial events: group buttons on the left choose a
 * query, the grid shows its rows, and four text tabs show what was sent and returned. Choosing a
 * group or changing the category clears the tabs and closes the list, so old results never stay
 * beside a new choice. Sending and status queries are off until ligarenvio supplies the batch
 * group and the function that builds each row's event. Both then apply the settings to the
 * component, work on rows copied from the dataset, show the report and read the list again.
 */
#include "esocial/forms/event_list_form.h"

#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/forms/esocial_menu.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_form.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString aspas = QStringLiteral("\"");
}

ListaDeEventosESocial::ListaDeEventosESocial(const QString& nome, const QString& legenda, int grupo,
                                             const QString& unidade, QWidget* parent,
                                             const QString& pastaprograma)
    : ModalForm(nome, legenda, parent), eventos(dm->zco), grupo_(grupo), unidade_(unidade) {
    eSocial = new TVkteSocial(this, pastaprograma);
    mesinformado = new CampoMes(this);
    mesinformado->setObjectName("mesinformado");
    mesinformado->setEnabled(false);
    mesinformado->setReadOnly(true);
    ambiente = new QComboBox(this);
    ambiente->setObjectName("ambiente");
    ambiente->addItems({"1 - Produção", "2 - Produção Restrita"});
    ambiente->setEnabled(false); // set by the settings only
    formaemissao = new QComboBox(this);
    formaemissao->setObjectName("formaemissao");
    formaemissao->addItems(
        {"Normal", "Contingencia", "SCAN", "DPEC", "FSDA", "SVCAN", "SVCRS", "SVCSP", "OffLine"});
    opcao = new QComboBox(this);
    opcao->setObjectName("opcao");
    opcao->addItems({"TODOS OS EMPREGADORES", "EMPREGADOR SELECIONADO"});
    opcao->setCurrentIndex(1);
    opcao->hide();

    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel("Mês e Ano", this), 0, 0);
    topo->addWidget(mesinformado, 1, 0);
    topo->addWidget(new QLabel("Ambiente de Envio", this), 0, 1);
    topo->addWidget(ambiente, 1, 1);
    topo->addWidget(new QLabel("Forma de Emissão", this), 0, 2);
    topo->addWidget(formaemissao, 1, 2);
    colunaesquerda = new QVBoxLayout;
    colunaesquerda->addLayout(topo);

    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setDataset(&eventos);
    grid1->installEventFilter(this);
    botaogerar = new QPushButton("&Gerar e Enviar  os Arquivos " + aspas + "XML" + aspas, this);
    botaogerar->setObjectName("botaogerar");
    consultastatus = new QPushButton("Gerar Consulta do Status", this);
    consultastatus->setObjectName("consultastatus");
    // Generating and sending from the lists come with the events' generation.
    botaogerar->setEnabled(false);
    consultastatus->setEnabled(false);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // The creation order is the tab order, and index 0, the return data, is the page that
    // limparmemos and mostrarrelato select.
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

    auto* direita = new QVBoxLayout;
    direita->addWidget(grid1, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(botaogerar);
    botoes->addWidget(consultastatus);
    direita->addLayout(botoes);
    direita->addWidget(PageControl1, 2);
    auto* l = new QHBoxLayout(this);
    l->addLayout(colunaesquerda, 2);
    l->addLayout(direita, 5);

    QMenu* menu = popmenu = menudagrade(grid1);
    gerarxml = comandodagrade(grid1, menu, "gerarxml", "GERAR E ENVIAR OS ARQUIVOS " + aspas + "XML" + aspas,
                              QKeySequence(Qt::Key_Insert));
    // The action is disabled along with the button, otherwise the Insert key would still reach it;
    // ligarenvio enables both.
    gerarxml->setEnabled(false);
    consultar = comandodagrade(grid1, menu, "consultar", "CONSULTAR STATUS EVENTO SELECIONADO",
                               QKeySequence(Qt::Key_F3));
    consultar->setEnabled(false);
    configuracoes =
        comandodagrade(grid1, menu, "configuracoes", "CONFIGURAÇÕES GERAIS", QKeySequence(Qt::Key_F4));
    localizar =
        comandodagrade(grid1, menu, "localizar", "LOCALIZAR  (DESCRIÇÃO)", QKeySequence(Qt::ALT | Qt::Key_L));
    connect(configuracoes, &QAction::triggered, this, &ListaDeEventosESocial::abrirconfiguracoes);
    connect(localizar, &QAction::triggered, this, [this] {
        // Searching needs an open list and a first column given by setColunas; without either, the
        // command does nothing.
        if (!eventos.isOpen() || localizar1_.isEmpty()) return;
        TDataSetLocate l(&eventos, localizar1_, localizar2_, this);
        l.Execute();
    });
    // Esc: closing from the grid, back to the grid from anywhere else.
    setHome(grid1);
    closeOnDone(eventos);
    resize(1180, 640);
}

ListaDeEventosESocial::~ListaDeEventosESocial() {
    fecharaosair(eventos);
}

// The first two names become the search columns. value() gives an empty string for a missing one,
// so a short list is accepted.
void ListaDeEventosESocial::setColunas(const QStringList& campos, const QString& chave) {
    localizar1_ = campos.value(0);
    localizar2_ = campos.value(1);
    eventos.setKeyFields(chave);
}

void ListaDeEventosESocial::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    PageControl1->setCurrentIndex(0);
    ajustarbotao(QString());
    configurar();
}

// Applies the employer's settings for this group to the component and the environment box. A false
// result stops sending and status queries before they begin.
bool ListaDeEventosESocial::configurar() {
    return configuraresocial(grupo_, formaemissao->currentIndex(), ambiente, *eSocial, this);
}

void ListaDeEventosESocial::abrirconfiguracoes() {
    // Checked here as well, so a user without the right gets no message; abrirconfiguracoesesocial
    // would show one.
    if (!podeconfiguraresocial()) return;
    abrirconfiguracoesesocial(this);
    // The settings may have changed the environment or certificate, so the component is configured
    // again.
    configurar();
}

void ListaDeEventosESocial::limparmemos() {
    for (QPlainTextEdit* m : {mmoRet, Memo1, Memo2, mmoStatus})
        m->clear();
    PageControl1->setCurrentIndex(0);
}

// Marks the button whose name matches, ignoring case, and unmarks the rest; an empty name unmarks
// them all. The text tabs are cleared too, as they belong to the previous choice.
void ListaDeEventosESocial::ajustarbotao(const QString& nome) {
    limparmemos();
    for (QPushButton* b : grupos) {
        const bool escolhido = !nome.isEmpty() && b->objectName().compare(nome, Qt::CaseInsensitive) == 0;
        b->setProperty("escolhido", escolhido);
        b->setStyleSheet(escolhido ? "QPushButton { text-align: left; border: 5px solid palette(dark); }"
                                   : "QPushButton { text-align: left; }");
    }
}

QPushButton* ListaDeEventosESocial::adicionargrupo(const QString& nome, const QString& legenda,
                                                   std::function<void()> abrir) {
    auto* b = new QPushButton(legenda, this);
    b->setObjectName(nome);
    b->setStyleSheet("QPushButton { text-align: left; }");
    // After the last group button, so that a form's buttons added later stay with the others.
    const int lugar = grupos.isEmpty() ? colunaesquerda->count() : colunaesquerda->indexOf(grupos.last()) + 1;
    // The position has to be worked out before this append. Otherwise grupos.last() would be the
    // new button, not yet in the layout, and indexOf would give -1, placing it at the top. With
    // only the header at 0, the first button goes to 1 and the second to 2, even if a category box
    // was added in between.
    grupos.append(b);
    colunaesquerda->insertWidget(lugar, b);
    connect(b, &QPushButton::clicked, this, [this, nome, abrir] {
        ajustarbotao(nome);
        // The old list closes before the new query opens, so a failure cannot leave rows of
        // another group on the grid. A button without `abrir` stops here, with an empty grid.
        eventos.close();
        if (!abrir) return;
        // No pointer to the wait window is kept; fecharespera() is called on both the success and
        // the error path. In the error path it comes before the message box.
        new Tfsplash(this);
        mensagemselecao();
        try {
            abrir();
            fecharespera();
        } catch (const DatabaseError& e) {
            fecharespera();
            eventos.close();
            mostrarerro(e.message(), unidade_, this);
        }
    });
    return b;
}

QComboBox* ListaDeEventosESocial::adicionarcategoria(const QString& legenda, const QStringList& itens,
                                                     bool aoentrar) {
    categoria = new QComboBox(this);
    categoria->setObjectName("categoria");
    categoria->addItems(itens);
    // The last item is the starting choice. It is set before the signal is connected below, so
    // filling the box does not trigger fecharlista.
    categoria->setCurrentIndex(int(itens.size()) - 1);
    colunaesquerda->addWidget(new QLabel(legenda, this));
    colunaesquerda->addWidget(categoria);
    connect(categoria, &QComboBox::currentIndexChanged, this, &ListaDeEventosESocial::fecharlista);
    // With aoentrar, merely entering the box also closes the list, even if the category is not
    // changed.
    if (aoentrar) categoria->installEventFilter(this);
    return categoria;
}

void ListaDeEventosESocial::fecharlista() {
    ajustarbotao(QString());
    eventos.close();
}

// Runs when the grid gains focus, and does nothing if a list is already open or no statement was
// given. A database error is shown and the grid stays closed.
void ListaDeEventosESocial::abrirlistavazia() {
    if (eventos.isOpen() || listavazia_.isEmpty()) return;
    try {
        eventos.setSql(listavazia_);
        eventos.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade_, this);
    }
}

bool ListaDeEventosESocial::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid1 && evento->type() == QEvent::FocusIn) abrirlistavazia();
    if (objeto == categoria && evento->type() == QEvent::FocusIn) fecharlista();
    // The event is passed on after both reactions, so focus handling continues as usual.
    return ModalForm::eventFilter(objeto, evento);
}

// Call it once per form: each call adds connections, and a second one would make a single click
// send twice.
void ListaDeEventosESocial::ligarenvio(int grupodolote, MontadorDaLinha montar) {
    grupodolote_ = grupodolote;
    montar_ = std::move(montar);
    for (QPushButton* b : {botaogerar, consultastatus})
        b->setEnabled(true);
    gerarxml->setEnabled(true);
    consultar->setEnabled(true);
    connect(botaogerar, &QPushButton::clicked, this, &ListaDeEventosESocial::gerareenviar);
    connect(gerarxml, &QAction::triggered, this, &ListaDeEventosESocial::gerareenviar);
    connect(consultastatus, &QPushButton::clicked, this, &ListaDeEventosESocial::consultarstatus);
    connect(consultar, &QAction::triggered, this, &ListaDeEventosESocial::consultarstatus);
}

void ListaDeEventosESocial::ligarenvio(int grupodolote, MontadorDaLinha montar,
                                       std::function<LinhaDeEvento(const Dataset&)> ler) {
    // The row reader is stored before the shared setup. The shorter overload leaves lerlinha_ as
    // it is.
    lerlinha_ = std::move(ler);
    ligarenvio(grupodolote, std::move(montar));
}

void ListaDeEventosESocial::gerareenviar() {
    // The checks run left to right and stop at the first failure, so the component is configured
    // only when there is an event builder and the password check has passed.
    if (!montar_ || !senhadocertificadonasessao() || !configurar()) return;
    QList<LinhaDeEvento> linhas;
    if (eventos.isOpen()) {
        // The loop below moves the dataset's current row, so the position is kept and restored
        // afterwards.
        const int atualnalista = eventos.row();
        // Rows with a blank `tabela` are skipped. The rest are copied into `linhas`, so the
        // sending does not depend on the dataset's position.
        for (eventos.first(); !eventos.eof(); eventos.next())
            if (!eventos.field("tabela").asString().trimmed().isEmpty()) linhas << lerlinha_(eventos);
        // The range test covers an empty list, where there is no row to return to.
        if (atualnalista >= 0 && atualnalista < eventos.recordCount()) eventos.setRow(atualnalista);
    }
    limparmemos();
    new Tfsplash(this);
    mensagemselecao();
    try {
        EnvioDeEventos envio(dm->zco, *eSocial, atual().empregadoratual, grupodolote_);
        const RelatoDoEnvio relato = envio.gerareenviar(linhas, montar_);
        fecharespera();
        mostrarrelato(relato);
        // Read again after the report, so the grid shows what the sending changed in the database.
        lerlistadenovo();
    } catch (const DatabaseError& e) {
        fecharespera();
        mostrarerro(e.message(), unidade_, this);
    }
}

// Works on the current row only, unlike gerareenviar, which goes through the whole list.
void ListaDeEventosESocial::consultarstatus() {
    if (!montar_ || !eventos.isOpen() || eventos.isEmpty() || !senhadocertificadonasessao() || !configurar()) return;
    const LinhaDeEvento linha = lerlinha_(eventos);
    limparmemos();
    try {
        EnvioDeEventos envio(dm->zco, *eSocial, atual().empregadoratual, grupodolote_);
        const int lote = envio.lotedalinha(linha);
        // Zero means that no batch is waiting for a reply for this event, so the user is told in
        // the status tab and nothing is queried.
        if (!lote) {
            mmoStatus->setPlainText(QStringLiteral("Nenhum Lote Aguardando Resposta Para Este Evento"));
            PageControl1->setCurrentWidget(mmoStatus);
            return;
        }
        mostrarrelato(envio.consultar(lote));
        // Has to follow mostrarrelato, which selects the first tab; in the other order the status
        // would be filled in but not in view.
        PageControl1->setCurrentWidget(mmoStatus);
        lerlistadenovo();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade_, this);
    }
}

// Takes the widgets as parameters, so a form that does not derive from this list can show a report
// the same way.
void mostrarrelato(const RelatoDoEnvio& relato, QPlainTextEdit* mmoRet, QPlainTextEdit* Memo1, QPlainTextEdit* Memo2,
                   QPlainTextEdit* mmoStatus, QTabWidget* PageControl1) {
    mmoRet->setPlainText(relato.retorno.join(QStringLiteral("\n")));
    Memo1->setPlainText(relato.xmlenvio);
    Memo2->setPlainText(relato.xmlretorno);
    mmoStatus->setPlainText(relato.status);
    PageControl1->setCurrentIndex(0);
}

// The member hides the free function of the same name, so the call needs `::` to reach it.
void ListaDeEventosESocial::mostrarrelato(const RelatoDoEnvio& relato) {
    ::mostrarrelato(relato, mmoRet, Memo1, Memo2, mmoStatus, PageControl1);
}

void ListaDeEventosESocial::lerlistadenovo() {
    // A statement containing the exact text codigo=0 is left alone. The match is literal, so
    // "codigo = 0" with spaces would be refreshed.
    if (eventos.isOpen() && !eventos.sql().text().contains(QLatin1String("codigo=0"))) eventos.refresh();
}
