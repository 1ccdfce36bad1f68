/*
 * Sends a chosen event file again, asks for the status of a protocol and searches XML files on
 * disk. Sending and querying share one eSocial component, set up for the chosen batch group when
 * the form first appears and again whenever a group button is clicked. Answers from the service go
 * to the status page, the files found go to the first two pages and the content of a single file
 * is drawn as a tree. The file and folder pickers are function members, and an empty string from
 * them means that the user gave up.
 */
#include "esocial/forms/resend_form.h"

#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/forms/esocial_settings_form.h"
#include "esocial/forms/resend_listing.h"
#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/events/event_lists.h"
#include "esocial/writer/transport/web_services.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QFile>

Tfreenvioeconsulta* freenvioeconsulta = nullptr;

Tfreenvioeconsulta::Tfreenvioeconsulta(QWidget* parent, const QString& pastaprograma)
    : ModalForm("freenvioeconsulta", "   RE-ENVIO E CONSULTA PROTOCOLOS", parent), pastaprograma_(pastaprograma) {
    setGlobal(freenvioeconsulta);
    eSocial = new TVkteSocial(this, pastaprograma);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel("Nº do Protocolo Para Consulta", this), 0, 0);
    protocolo = new TCampos(this);
    protocolo->setObjectName("protocolo");
    protocolo->setMaxLength(40);
    l->addWidget(protocolo, 1, 0);
    JvSpeedButton1 = new QPushButton("Consultar", this);
    JvSpeedButton1->setObjectName("JvSpeedButton1");
    l->addWidget(JvSpeedButton1, 1, 1);
    grupo = new GrupoRadioESocial("grupo", QString(), {"Iniciais ou Tabelas ", "Não periódicos", "Periódicos."}, 1, this);
    l->addWidget(grupo, 0, 2, 2, 1);
    JvSpeedButton3 = new QPushButton("Reenviar", this);
    JvSpeedButton3->setObjectName("JvSpeedButton3");
    l->addWidget(JvSpeedButton3, 1, 3);
    formaemissao = new QComboBox(this);
    formaemissao->setObjectName("formaemissao");
    // The box is hidden, yet configurar passes its index on. Filling an empty combo selects its
    // first item, so the index is 0, "Normal", unless code changes it.
    formaemissao->addItems({"Normal", "Contingencia", "SCAN", "DPEC", "FSDA", "SVCAN", "SVCRS", "SVCSP", "OffLine"});
    formaemissao->hide();
    ambiente = new QComboBox(this);
    ambiente->setObjectName("ambiente");
    ambiente->addItems({"1 - Produção", "2 - Produção Restrita"});
    // Hidden and disabled as well, but configurar hands over the box itself, not its index.
    ambiente->setEnabled(false);
    ambiente->hide();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // Creates a text page and adds it as the next tab. The order of the calls is therefore the
    // order of the pages, and setCurrentIndex(0) elsewhere relies on Memo1 being the first.
    auto memo = [this](const char* nome, const QString& pagina) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(nome);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        PageControl1->addTab(m, pagina);
        return m;
    };
    Memo1 = memo("Memo1", "     Arquivos a Serem Pesquisados     ");
    Memo2 = memo("Memo2", "     Arquivos Com Conteúdo Pesquisado     ");
    mmoStatus = memo("mmoStatus", "     Status do Protocolo     ");
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    PageControl1->addTab(TreeView1, "     Conteúdo de Arquivo XML     ");
    Memo3 = memo("Memo3", "     Manuseio de Conteúdo Pesquisado     ");
    // These three pages only show results; Memo3 is left editable so that text can be worked on
    // there.
    Memo1->setReadOnly(true);
    Memo2->setReadOnly(true);
    mmoStatus->setReadOnly(true);
    l->addWidget(PageControl1, 2, 0, 1, 4);
    resize(1000, 600);

    connect(JvSpeedButton1, &QPushButton::clicked, this, &Tfreenvioeconsulta::consultar);
    JvSpeedButton5 = new QPushButton("Selecionar e Visualizar Conteúdo de um Arquivo XML", this);
    JvSpeedButton5->setObjectName("JvSpeedButton5");
    l->addWidget(JvSpeedButton5, 3, 0, 1, 4);
    connect(JvSpeedButton5, &QPushButton::clicked, this, &Tfreenvioeconsulta::verconteudo);
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel("Conteúdo EXATO da Tag Para Localizar", this));
    conteudodatag = new TCampos(this);
    conteudodatag->setObjectName("conteudodatag");
    conteudodatag->setMaxLength(40);
    busca->addWidget(conteudodatag);
    JvSpeedButton2 = new QPushButton("Pesquisar", this);
    JvSpeedButton2->setObjectName("JvSpeedButton2");
    busca->addWidget(JvSpeedButton2);
    busca->addWidget(new QLabel("Nome do Arquivo Para Localizar", this));
    arquivoparalocalizar = new TCampos(this);
    arquivoparalocalizar->setObjectName("arquivoparalocalizar");
    busca->addWidget(arquivoparalocalizar);
    JvSpeedButton4 = new QPushButton("Localizar", this);
    JvSpeedButton4->setObjectName("JvSpeedButton4");
    busca->addWidget(JvSpeedButton4);
    l->addLayout(busca, 4, 0, 1, 4);
    connect(JvSpeedButton2, &QPushButton::clicked, this, &Tfreenvioeconsulta::pesquisarconteudo);
    connect(JvSpeedButton4, &QPushButton::clicked, this, &Tfreenvioeconsulta::localizararquivo);
    // The popup menu of the form and its pages.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Adds a command to the form's context menu, which is built from the widget's actions. The
    // window-wide shortcut makes the key work whichever field of the form has the focus. The
    // parameter executar is auto because each lambda has a type of its own.
    auto acao = [this](const char* nome, const QString& legenda, const QKeySequence& tecla, auto executar) {
        auto* a = new QAction(legenda, this);
        a->setObjectName(nome);
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, executar);
        addAction(a);
    };
    // This command and the next only move the focus to the field to fill in; the search itself
    // starts from the button beside it. The two after them act at once.
    acao("consultaprotocolo", "CONSULTAR PROTOCOLO", QKeySequence("Ctrl+P"), [this] { protocolo->setFocus(); });
    acao("localizarconteudo", "LOCALIZAR ARQUIVO COM CONTEÚDO", QKeySequence("Ctrl+L"),
         [this] { conteudodatag->setFocus(); });
    acao("reenviararquivo", "RE-ENVIAR ARQUIVO PARA RETORNAR PROTOCOLO", QKeySequence("Ctrl+R"),
         [this] { reenviar(); });
    acao("verconteudo", "VISUALIZAR CONTEÚDO DE UM ARQUIVO XML", QKeySequence("Ctrl+A"), [this] { verconteudo(); });
    for (QPlainTextEdit* m : {Memo1, Memo2, mmoStatus, Memo3})
        m->setContextMenuPolicy(Qt::NoContextMenu); // the form's menu shows over the pages
    // Gives an empty string when the dialog is cancelled, and both searches stop on it.
    escolherpasta = [this] {
        return QFileDialog::getExistingDirectory(this, "Pasta Para Pesquisa", pastaprograma_,
                                                 QFileDialog::DontUseNativeDialog);
    };
    connect(JvSpeedButton3, &QPushButton::clicked, this, &Tfreenvioeconsulta::reenviar);
    // The component's settings depend on the group, so each choice sets it up anew. A radio button
    // is already checked when clicked is emitted, so itemIndex gives the new choice.
    for (QAbstractButton* b : grupo->botoes())
        connect(b, &QAbstractButton::clicked, this, [this] { configurar(); });
    setHome(protocolo);
    // Shared by reenviar and verconteudo, which both work on one file even when several are
    // marked. Cancelling gives an empty string, and both then return before changing anything.
    escolherarquivoxml = [this] {
        QFileDialog dialogo(this, "Arquivo XML", pastaprograma_);
        dialogo.setObjectName("arquivoxml");
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setFileMode(QFileDialog::ExistingFiles); // several may be marked; the first is sent
        dialogo.setNameFilters({"Arquivos Xml (*.XML *.xml)", "Text Files (*.TXT *.txt)"});
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return QString();
        return dialogo.selectedFiles().first();
    };
}

Tfreenvioeconsulta::~Tfreenvioeconsulta() = default;

// Sets the component up before the user can send or query, with the group selected at that moment.
void Tfreenvioeconsulta::primeiraExibicao() {
    PageControl1->setCurrentIndex(0);
    configurar();
    protocolo->setFocus();
}

bool Tfreenvioeconsulta::configurar() {
    return configuraresocial(grupo->itemIndex(), formaemissao->currentIndex(), ambiente, *eSocial, this,
                             pastaprograma_);
}

// Empties the result pages and goes back to the first one. The XML tree and Memo3 are not touched,
// so what the user has there survives a new search or sending.
void Tfreenvioeconsulta::limparmemos() {
    Memo1->clear();
    Memo2->clear();
    mmoStatus->clear();
    PageControl1->setCurrentIndex(0);
}

// Replaces the earlier status instead of adding to it, and brings its page to the front so that
// the answer is seen at once.
void Tfreenvioeconsulta::mostrarstatus(const QStringList& linhas) {
    mmoStatus->setPlainText(linhas.join(u'\n'));
    PageControl1->setCurrentWidget(mmoStatus);
}

// Nothing is cleared or loaded until a file is chosen and the sending confirmed. Loading, sending
// and showing the answer share one try block, so a failure in any of them skips the rest and ends
// in a message.
void Tfreenvioeconsulta::reenviar() {
    const QString arquivo = escolherarquivoxml();
    if (arquivo.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma Enviar o Arquivo Selecionado?")) return;
    limparmemos();
    // Events left in the component would otherwise go out in the same batch as the chosen file.
    eSocial->Eventos().Clear();
    try {
        eSocial->Eventos().LoadFromFile(arquivo, true);
        // The radio positions start at 0 and the batch groups at 1: "Periódicos." is position 2
        // and is sent as group 3.
        eSocial->Enviar(grupo->itemIndex() + 1);
        mostrarstatus(linhasdoenvio(eSocial->WebServices().EnvioLote.RetEnvioLote()));
    } catch (const EVktDFeException& e) {
        // The form stays, with the pages cleared: the message says what failed.
        mensagem(atual().titulosistema, e.mensagem());
    } catch (const EVkteSocialException& e) {
        // The batch refused the file (an event of another group, a batch out of its schema).
        mensagem(atual().titulosistema, e.mensagem());
    }
    // Placed after the handlers, so it runs both when the sending succeeds and when one of them
    // has shown its message. The next operation then starts without this file's event and with the
    // component idle.
    eSocial->Eventos().Clear();
    eSocial->SetStatus(stIdle);
}

void Tfreenvioeconsulta::consultar() {
    if (protocolo->text().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "Informe o Nº do Protocolo Para Pesquisa");
        protocolo->setFocus();
        return;
    }
    try {
        // The pages are cleared only once the query has succeeded. When it gives false or throws,
        // the earlier results remain on screen.
        if (!eSocial->Consultar(protocolo->text())) return;
        limparmemos();
        mostrarstatus(linhasdaconsulta(eSocial->WebServices().ConsultaLote.RetConsultaLote()));
    } catch (const EVktDFeException& e) {
        mensagem(atual().titulosistema, e.mensagem());
    }
    eSocial->Eventos().Clear();
    eSocial->SetStatus(stIdle);
}

namespace {
// Adds a node and then, by recursion, its children beneath it; a node without children ends the
// descent. Building the item with its parent attaches it to the tree, which then owns it.
void adicionarnos(QTreeWidgetItem* pai, const NoArvoreXml& no) {
    auto* item = new QTreeWidgetItem(pai, QStringList{no.texto});
    for (const NoArvoreXml& f : no.filhos)
        adicionarnos(item, f);
}
} // namespace

void Tfreenvioeconsulta::verconteudo() {
    const QString arquivo = escolherarquivoxml();
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    NoArvoreXml raiz;
    QString erro;
    if (!f.open(QIODevice::ReadOnly)) {
        mensagem(atual().titulosistema, "Não Foi Possível Abrir o Arquivo " + arquivo);
        return;
    }
    if (!gerararvorexml(f.readAll(), raiz, erro)) {
        mensagem(atual().titulosistema, erro);
        return;
    }
    // Reached only when the file has been read and parsed, so a file that fails leaves the
    // previous tree in place.
    TreeView1->clear();
    // The root is created here because its parent is the widget, while adicionarnos expects an
    // item as parent. From the root's children down, the recursion does the work.
    auto* topo = new QTreeWidgetItem(TreeView1, QStringList{raiz.texto});
    for (const NoArvoreXml& n : raiz.filhos)
        adicionarnos(topo, n);
    TreeView1->collapseAll();
    TreeView1->expandAll();
    PageControl1->setCurrentWidget(TreeView1);
}

void Tfreenvioeconsulta::pesquisarconteudo() {
    // The text is taken as typed, without trimming, so a space at either end is part of what is
    // searched for and a lone space is not refused as empty.
    const QString valor = conteudodatag->text();
    if (valor.isEmpty()) {
        mensagem(atual().titulosistema, "Informe o Conteúdo da Tag Para Pesquisa");
        conteudodatag->setFocus();
        return;
    }
    limparmemos();
    const QString pasta = escolherpasta();
    if (pasta.isEmpty()) return;
    const QStringList arquivos = listararquivos(pasta, ".xml");
    // First pass: the page lists every file to be searched before any is opened. Processing events
    // lets the list be painted as it grows. It also lets the user type meanwhile, which does not
    // alter this search, since valor and arquivos are local copies.
    for (const QString& a : arquivos) {
        Memo1->appendPlainText(a);
        QCoreApplication::processEvents();
    }
    for (const QString& a : arquivos) {
        QFile f(a);
        // A file that cannot be opened is skipped without a message; it remains in the first page
        // but cannot appear in the second.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const int n = elementoscomconteudo(f.readAll(), valor);
        // The file is written once for each matching element: with three matches its path appears
        // on three lines, and with none it does not appear.
        for (int i = 0; i < n; ++i)
            Memo2->appendPlainText(a);
        QCoreApplication::processEvents();
    }
    // Tells that the search has ended, whether or not anything was found; the result is what the
    // second page holds.
    mensagem(atual().titulosistema, "Arquivos Pesquisados");
}

// Looks for files by name and does not open them. Here the first page receives only the files
// found, whereas pesquisarconteudo lists there all those it will search. The pages are cleared
// before the folder is asked for, so cancelling that dialog leaves them empty.
void Tfreenvioeconsulta::localizararquivo() {
    const QString texto = arquivoparalocalizar->text();
    if (texto.isEmpty()) {
        mensagem(atual().titulosistema, "Informe o Nome do Arquivo Para Localizar");
        arquivoparalocalizar->setFocus();
        return;
    }
    limparmemos();
    const QString pasta = escolherpasta();
    if (pasta.isEmpty()) return;
    for (const QString& a : localizararquivos(pasta, texto))
        Memo1->appendPlainText(a);
    // Shown even when no file matched, in which case the first page is empty.
    mensagem(atual().titulosistema, "OK!!!");
}
