/*
 * Carries the program from its start to its end around the main window. `iniciar` connects the
 * databases in FormCreate, shows the window, then lets FormShow load the working values; later
 * steps read what earlier ones left in `atual()`. A menu choice, or a double click in the tree,
 * triggers a QAction, and the tree is rebuilt when the menu state changes. Caption and panels
 * arrive through `mostrar`, registered as a callback by the constructor. The program ends through
 * closeEvent, which asks first, or through encerrarPorSinal, which does not; both set `saindo_`.
 */
#include "frame/app/main_window.h"

#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/second_data_module.h"
#include "frame/app/startup_rules.h"
#include "frame/core/colors.h"
#include "frame/core/current_values.h"
#include "frame/core/database_engine.h"
#include "frame/core/end_signals.h"
#include "frame/core/ini_file.h"
#include "frame/data/write_transaction.h"
#include "frame/menu/main_menu.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <cstdio>
#include <unistd.h>

Tfprincip* fprincip = nullptr;

namespace {
// Minimum widths in pixels, in the order of the panels in LegendaPrincipal; the constructor and
// `mostrar` both count on six.
constexpr int larguraPaineis[6] = {120, 300, 100, 150, 150, 50};

// A plain function, because definirVisorPrincipal takes a function pointer that cannot carry the
// window; it reaches the window through `fprincip`.
void mostrarNaJanela(const LegendaPrincipal& legenda) {
    if (fprincip) fprincip->mostrar(legenda);
}

// The embedded engine waits without limit on a lock that a killed program left in its lock folder: the
// attach is tried with a limit first. After a second the wait window names the database and the lock
// folder; after the limit the error window says what to do, and the program ends.
bool esperarbanco(const ConnectionSettings& banco, QWidget* janela) {
    QElapsedTimer relogio;
    relogio.start();
    const QString travas = pastadetravasdobanco();
    const bool respondeu = bancoresponde(banco, kEsperaMaximaDoBanco, [&] {
        // The client library puts its own signal handlers in place as it attaches.
        reinstalarsinaisdesaida();
        // The `fsplash` test keeps later calls from creating a second wait window. A database that
        // answers within the first second shows none.
        if (!fsplash && relogio.elapsed() >= 1000) {
            new Tfsplash;
            mensagemdeespera("Aguardando o Banco de Dados " + QDir::toNativeSeparators(banco.database) +
                             " …\nPasta de travas: " + travas);
        }
        // The event loop is not running yet during the start, so without this the wait window
        // would not be painted.
        QCoreApplication::processEvents();
    });
    // The wait window goes away before the error window opens, and also when the database
    // answered.
    fecharespera();
    if (!respondeu)
        mostrarerro(QString("O Banco de Dados %1 Não Respondeu em %2 Segundos.\n\n"
                            "Um programa do sistema que terminou de forma anormal deixou uma trava presa na "
                            "pasta %3. Feche todos os programas do sistema neste computador (também os de "
                            "outros usuários) e apague os arquivos dessa pasta; depois entre novamente no "
                            "sistema.")
                        .arg(QDir::toNativeSeparators(banco.database))
                        .arg(kEsperaMaximaDoBanco)
                        .arg(travas),
                    "uprincip", janela);
    return respondeu;
}
} // namespace

Tfprincip::Tfprincip(QWidget* parent) : QMainWindow(parent) {
    fprincip = this;
    setObjectName("fprincip");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFromBgr(corFormulario));
    setPalette(p);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    setMenuBar(MainMenu);
    menutmp = new QMenu(this);
    menutmp->setObjectName("menutmp");

    treemenu = new QTreeWidget(this);
    treemenu->setObjectName("treemenu");
    treemenu->setHeaderHidden(true);
    treemenu->setFocusPolicy(Qt::NoFocus);
    treemenu->setIndentation(30);
    treemenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont fonte("Tahoma");
    fonte.setPixelSize(12);
    treemenu->setFont(fonte);
    QPalette tp = treemenu->palette();
    tp.setColor(QPalette::Base, colorFromBgr(corFormulario));
    tp.setColor(QPalette::Text, QColor(Qt::darkBlue));
    treemenu->setPalette(tp);
    // The node carries the pointer to its action, stored by montarArvore, so a double click takes
    // the same path as the menu. Nodes without an action do nothing.
    connect(treemenu, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) {
        if (auto* acao = item->data(0, Qt::UserRole).value<QAction*>()) acao->trigger();
    });
    setCentralWidget(treemenu);

    for (int i = 0; i < 6; ++i) {
        paineis_[i] = new QLabel(this);
        paineis_[i]->setObjectName(QString("StatusBar1_%1").arg(i));
        paineis_[i]->setMinimumWidth(larguraPaineis[i]);
        // The first five panels are centred; the last keeps the label's default alignment.
        if (i < 5) paineis_[i]->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(paineis_[i]);
    }
    statusBar()->setObjectName("StatusBar1");

    auto* barra = new QToolBar(this);
    barra->setObjectName("JvToolBar1");
    barra->setMovable(false);
    barra->setFixedHeight(37);
    JvLabel1 = new QLabel("Kalvenor Dados - Suporte ao Usuário", barra);
    JvLabel1->setObjectName("JvLabel1");
    QFont grande = JvLabel1->font();
    grande.setPointSize(14);
    grande.setBold(true);
    JvLabel1->setFont(grande);
    JvLabel1->setStyleSheet("color: navy");
    barra->addWidget(JvLabel1);
    addToolBar(Qt::BottomToolBarArea, barra);

    criarMenu();
    // Key presses go to the focused child widget, so a filter on the window alone would miss them.
    // It sits on the whole application, and eventFilter narrows it down to this window.
    qApp->installEventFilter(this);
    definirVisorPrincipal(&mostrarNaJanela);
}

// The filter and the callback both lead back to this window, so they are withdrawn before it is
// gone.
Tfprincip::~Tfprincip() {
    qApp->removeEventFilter(this);
    definirVisorPrincipal(nullptr);
    if (fprincip == this) fprincip = nullptr;
}

void Tfprincip::criarMenu() {
    JanelaDoMenu janela;
    janela.fechar = [this] { close(); };
    janela.mostrarMenu = [this](VisibilidadeDoMenu v) {
        MainMenu->setVisible(v.barra);
        treemenu->setVisible(v.arvore);
    };
    // `janela` is captured by copy because the handler runs long after this method has returned.
    construirMenuPrincipal(MainMenu, this, [this, janela](const ItemDoMenu& item) {
        const QString antes = estadoDoMenu(this);
        executaritem(item, janela);
        atualizarLegendasDoMenu(this);
        // Permissions applied again by the guard, or the employer's names, change what the tree shows.
        // It is built again after the handler, never while a tree node's double click is running.
        if (estadoDoMenu(this) != antes)
            QTimer::singleShot(0, this, [this] {
                // montarArvore always makes the tree visible, so its state is saved here and put
                // back. isHidden tells whether the tree itself was hidden, while isVisible would
                // also be false when only its parent is not showing.
                const bool visivel = !treemenu->isHidden();
                montarArvore();
                treemenu->setVisible(visivel);
            });
    });
}

bool Tfprincip::FormCreate(const QString& pastaPrograma) {
    definirPastaPrograma(pastaPrograma);
    ValoresAtuais& v = atual();
    v.titulosistema = " FOLHA DE PAGAMENTO (REMVARA ESOCIAL)";
    v.usacontabilidade = false;
    // The display mode cannot be switched here; the call says so and changes nothing.
    if (QScreen* tela = QGuiApplication::primaryScreen(); tela && tela->geometry().width() < 1024)
        mudarresolucao(1024, 768);
    const QString ini = caminhoIni(pastaPrograma);
    // Tested before the data module exists, so this failure leaves `dm` null; fecharBancos and
    // prepararSaidaPorSinal allow for that.
    if (!QFileInfo::exists(ini)) {
        mostrarerro("Arquivo de Configuração Não Encontrado: " + QDir::cleanPath(QFileInfo(ini).absoluteFilePath()) +
                        "\nEle Informa o Banco de Dados (Seção [dmzeos]) e Fica na Pasta do Programa",
                    "uprincip", this);
        return false;
    }
    try {
        dm_ = std::make_unique<Tdm>();
        // The global is set before Tdm2 is built on the same module, so code that uses `dm` finds
        // it from here on.
        dm = dm_.get();
        dm2 = new Tdm2(*dm, this);
        const ConnectionSettings principal = lerConexaoPrincipal(ini);
        const ConnectionSettings folha = lerConexaoFolha(ini);
        // The limited wait must come before `open`, which would otherwise block on a lock left
        // behind.
        if (!esperarbanco(principal, this)) return false;
        dm->zco.open(principal);
        // When both sections name the same database, it has just answered and is not waited for
        // again.
        if (folha.database != principal.database && !esperarbanco(folha, this)) return false;
        dm->SQLConnection1.open(folha);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), "uprincip", this);
        return false;
    }
    return true;
}

// The current month comes from the last open month and today's date. Depending on the decision,
// the stored month is moved, a new one is inserted, or the database is left alone; in each case
// `d.competencia` becomes the current one.
void Tfprincip::lerCompetencia() {
    ValoresAtuais& v = atual();
    Dataset q(dm->zco);
    q.setSql(sqlinicio::ultimomesaberto());
    q.open();
    // Stays empty when the query returns no row, so decidirCompetencia can tell that there is no
    // open month.
    std::optional<QDate> ultimo;
    if (!q.isEmpty()) ultimo = q.field("ultimo").asDate();
    q.close();
    const DecisaoCompetencia d = decidirCompetencia(ultimo, QDate::currentDate());
    if (d.acao == DecisaoCompetencia::Acao::Mover) {
        runWrite(dm->zco, [&] {
            q.setSql(sqlinicio::moveromes());
            q.setParam("mac", d.competencia);
            q.setParam("ant", d.anterior);
            q.exec();
        });
    } else if (d.acao == DecisaoCompetencia::Acao::Inserir) {
        runWrite(dm->zco, [&] {
            q.setSql(sqlinicio::abrirmes());
            q.setParam("mesmac", d.competencia);
            q.exec();
        });
    }
    // Reached only when the write, if there was one, succeeded: an exception skips these lines and
    // ends the start in FormShow.
    v.competenciaatual = d.competencia;
    v.anocompetencia = d.competencia.year();
}

// Reads the row of the SUPERVISOR login. Without that row, the values in `atual()` stay as they
// were.
void Tfprincip::lerUsuario() {
    ValoresAtuais& v = atual();
    Dataset q(dm->zco);
    q.setSql(sqlinicio::usuariodologin());
    q.setParam("login", QString("SUPERVISOR"));
    q.open();
    if (q.isEmpty()) return;
    v.usuarioatual = int(q.field("usu_id").asInteger());
    v.loginusuario = q.field("usu_login").asString();
    v.tipousuario = int(q.field("usutipo").asInteger());
    // The establishment stored for the user is the one carregarempresa loads later in FormShow.
    v.empresaatual = int(q.field("empcod").asInteger());
    v.podeexcluirempresa = q.field("excluirempresa").asInteger() == 1;
    v.podeinserirfuncionario = q.field("inserirfuncionario").asInteger() == 1;
    v.podealterarfuncionario = q.field("alterarfuncionario").asInteger() == 1;
    v.podeexcluirfuncionario = q.field("excluirfuncionario").asInteger() == 1;
    v.podedesligarfuncionario = q.field("desligarfuncionario").asInteger() == 1;
}

void Tfprincip::montarArvore() {
    menutmp->clear();
    copiarmenu(MainMenu, menutmp, this);
    treemenu->clear();
    // A std::function rather than a plain lambda, because it calls itself for each submenu. A null
    // parent puts the node at the top level.
    std::function<void(QMenu*, QTreeWidgetItem*)> adicionar = [&](QMenu* menu, QTreeWidgetItem* pai) {
        for (QAction* acao : menu->actions()) {
            if (acao->isSeparator()) continue;
            auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(treemenu);
            // The text is a copy, so the menu keeps its shortcut mark: "&Arquivo" appears in the
            // tree as "Arquivo".
            no->setText(0, acao->text().remove('&').trimmed());
            no->setData(0, Qt::UserRole, QVariant::fromValue(acao));
            if (acao->menu()) adicionar(acao->menu(), no);
        }
    };
    adicionar(menutmp, nullptr);
    treemenu->expandAll();
    treemenu->setVisible(true);
}

// Needs the connections opened by FormCreate. The user is read before the permissions, which are
// looked up by `usuarioatual`, and the tree is built after them so that it reflects the enabled
// items.
bool Tfprincip::FormShow() {
    if (QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(tela->availableGeometry());
    try {
        lerCompetencia();
        lerUsuario();
        aplicarpermissoesdousuario(this);
        montarArvore();
        if (!verificarbanco()) return false; // it told the user why
        // The check ran on the line above, hence `false`. Here a false result means that the
        // stored establishment does not exist, so the user is sent to the picker.
        if (!carregarempresa(false)) {
            abrirmodulo(fselemp);
        }
        // The establishment's employer names some menu items (the seniority ones).
        if (atualizarLegendasDoMenu(this)) montarArvore();
        // The context is set only now, when the user and the establishment are both settled.
        definircontexto();
        gravarauditoria("ENTRADA NO SISTEMA");
    } catch (const std::exception& e) {
        // Ends the read on `zco` before the error window, which stays open as long as the user
        // likes.
        dm->zco.endRead();
        mostrarerro("Não Foi Possível Iniciar o Sistema Com o Banco de Dados " +
                        dm->zco.database().databaseName() + "\n\n" + QString::fromUtf8(e.what()),
                    "uprincip", this);
        return false;
    }
    sinalsonoro(0);
    return true;
}

int Tfprincip::iniciar(const QString& pastaPrograma) {
    if (!FormCreate(pastaPrograma)) return 1;
    show();
    if (!FormShow()) return 1;
    return 0;
}

void Tfprincip::encerrarPorSinal() {
    // A second signal during the shutdown returns here, so the rollback and the audit line are not
    // started twice.
    if (encerrandoPorSinal_) return;
    encerrandoPorSinal_ = true;
    prepararSaidaPorSinal();
    // Nothing of what the program was doing runs on (a dialog, a wait, the start). The engine ends every
    // attachment at once: closing them one by one after the signal has made the engine spin in the detach.
    // What was committed is written already; an engine stuck on a lock is not waited for long.
    encerrarmotordobanco(1500);
    // `_exit` runs no exit handlers and flushes no streams, so buffered output would be lost
    // without this.
    std::fflush(nullptr);
    _exit(0);
}

void Tfprincip::prepararSaidaPorSinal() {
    saindo_ = true; // a close that follows asks nothing
    if (dm) {
        // A write the signal came in the middle of (a question while saving) is undone.
        for (Connection* c : {&dm->zco, &dm->zfotos, &dm->SQLConnection1})
            if (c->holdsWrites()) c->rollback();
        try {
            if (dm->zco.isOpen()) gravarauditoria("SAÍDA DO SISTEMA");
        } catch (const std::exception& e) {
            // The failure goes to stderr because no window may ask anything here, and the shutdown
            // continues.
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
}

void Tfprincip::fecharBancos() {
    if (!dm) return;
    dm->zco.close();
    dm->zfotos.close();
    dm->SQLConnection1.close();
}

void Tfprincip::mostrar(const LegendaPrincipal& legenda) {
    setWindowTitle(legenda.caption);
    // Stops at the shorter of the two: with four texts, the last two panels keep what they showed.
    for (int i = 0; i < 6 && i < legenda.painel.size(); ++i)
        paineis_[i]->setText(legenda.painel[i]);
}

// Allowed only while no employer is registered. The early returns leave both the database and
// `atual()` unchanged.
void Tfprincip::mudarMesInicial() {
    ValoresAtuais& v = atual();
    Dataset q(dm->zco);
    q.setSql(sqlinicio::algumempregador());
    q.open();
    const bool comDados = !q.isEmpty();
    q.close();
    if (comDados) {
        mensagem(v.titulosistema, "Não Será Possível, Sistema Com Dados Cadastrados");
        return;
    }
    const QString proposto = mesAnoProposto(v.competenciaatual);
    QString resposta = proposto;
    // Cancelling empties the answer, so it ends in the same message as leaving the proposed text
    // untouched.
    if (!entradadetexto("Mês e Ano Inicial", "Informe o Mês e Ano Inicial Desejado", resposta))
        resposta.clear();
    if (resposta.isEmpty() || resposta == proposto) {
        mensagem(v.titulosistema, "Nada a Ser Alterado");
        return;
    }
    const std::optional<QDate> novo = mesAnoInformado(resposta);
    if (!novo) {
        // A text that is not a month and a year changes nothing.
        mensagem(v.titulosistema, "Mês e Ano Inválidos: " + resposta + "\nInforme no Formato MM/AAAA");
        return;
    }
    // Compares dates, not texts, and so catches an answer written differently from the proposal
    // that still gives the current month.
    if (*novo == v.competenciaatual) {
        mensagem(v.titulosistema, "Nada a Alterar");
        return;
    }
    if (!confirmar(v.titulosistema, "Confirma Regravar o Novo Mês e ano Para " + resposta + " ?")) return;
    try {
        runWrite(dm->zco, [&] {
            q.setSql(sqlinicio::moveromes());
            q.setParam("mac", *novo);
            q.setParam("ant", v.competenciaatual);
            q.exec();
        });
        // Changed only after the write went through, so memory and database agree; then the load
        // refreshes the caption and panels.
        v.competenciaatual = *novo;
        carregarempresa();
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), "uprincip", this);
    }
}

// Returning true consumes the key, so the focused widget never sees Escape or Shift+D. Other keys,
// and keys pressed while a modal window is active, pass through.
bool Tfprincip::eventFilter(QObject* watched, QEvent* event) {
    // The main window previews every key typed in it (not in the modules it opens).
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && !QApplication::activeModalWidget()) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
        if (tecla->key() == Qt::Key_D && tecla->modifiers() == Qt::ShiftModifier) {
            mudarMesInicial();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfprincip::closeEvent(QCloseEvent* event) {
    if (saindo_) {
        event->accept();
        return;
    }
    if (!confirmar(atual().titulosistema, "CONFIRMA A SAÍDA DO SISTEMA ???")) {
        event->ignore();
        return;
    }
    // Set before processEvents, so another close handled there is accepted without a second
    // question.
    saindo_ = true;
    int codigo = 0;
    try {
        QApplication::processEvents();
        gravarauditoria("SAÍDA DO SISTEMA");
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), "uprincip", this);
        // A failed audit line does not keep the program open; it only changes the exit status to
        // 1.
        codigo = 1;
    }
    // Comes after the audit line, which needs `zco` open.
    encerrar(codigo);
    event->accept();
}

void Tfprincip::encerrar(int codigo) {
    fecharBancos();
    QApplication::exit(codigo);
}
