/*
 * Builds the menu bar from the item table and carries out the item that is chosen. A triggered
 * QAction calls executar with its table row; executaritem then starts a desktop program, closes
 * the window or goes to abrirModulo, which sets current values, checks rule and guard and opens
 * the registered module. The item's numbers travel through the shared record atual(), so the order
 * of the steps matters. Actions are found again by object name when captions or states are read.
 */
#include "frame/menu/main_menu.h"

#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/menu/desktop_programs.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <optional>

namespace {

// Empty until definirLeiauteContabilUnico sets it, so it is tested before it is called; empty
// counts as one layout per establishment.
std::function<bool()>& consultaLeiauteUnico() {
    static std::function<bool()> consulta;
    return consulta;
}

void avisar(const QString& texto) {
    mensagem(atual().titulosistema, texto);
}

void aplicarvalores(const ItemDoMenu& item, MomentoDoValor momento) {
    for (const AtribuicaoDoItem& a : item.valores)
        if (a.momento == momento) aplicarvalor(a);
}

// The eSocial modules write their numbers with a decimal point; the rest of the program a comma.
class SeparadorDecimalPonto {
public:
    SeparadorDecimalPonto() { QLocale::setDefault(QLocale::c()); }
    ~SeparadorDecimalPonto() { QLocale::setDefault(anterior_); }
    SeparadorDecimalPonto(const SeparadorDecimalPonto&) = delete;
    SeparadorDecimalPonto& operator=(const SeparadorDecimalPonto&) = delete;

private:
    // Default-constructed before the constructor body runs, so it holds the default locale in
    // force before the switch to QLocale::c().
    QLocale anterior_;
};

// Values set before the module and set again after it, also when the module failed.
class ValoresEmVolta {
public:
    explicit ValoresEmVolta(const ItemDoMenu& item) : item_(item) {
        aplicarvalores(item_, MomentoDoValor::AntesEDepoisDoModulo);
    }
    // Runs on every way out of abrirModulo once the object exists, including a refused guard or an
    // exception.
    ~ValoresEmVolta() { aplicarvalores(item_, MomentoDoValor::AntesEDepoisDoModulo); }
    ValoresEmVolta(const ValoresEmVolta&) = delete;
    ValoresEmVolta& operator=(const ValoresEmVolta&) = delete;

private:
    const ItemDoMenu& item_;
};

bool existeTabelaPlr() {
    const ValoresAtuais& v = atual();
    Dataset q(dm->zco);
    q.setSql("select first 1 plremp from tabplr where plremp=:emp and plrmac=:mac ");
    q.setParam("emp", v.empresaatual);
    q.setParam("mac", v.competenciaatual);
    q.open();
    return !q.isEmpty();
}

bool existeLeiauteContabil() {
    const auto& unico = consultaLeiauteUnico();
    Dataset q(dm->zco);
    q.setSql("select first 1 * from lco where lcoemp=:emp and lcopin>0 ");
    // With one shared layout the search goes to establishment 0; without it, an empresaatual of 12
    // searches under 12.
    q.setParam("emp", unico && unico() ? 0 : atual().empresaatual);
    q.open();
    return !q.isEmpty();
}

// A module's write that failed was rolled back by its own write transaction.
void mostrarFalha(const std::exception& e) {
    mostrarerro(QString::fromUtf8(e.what()), "uprincip", nullptr);
}

// Runs the item in a fixed order, each refusal returning early. Values set before the guard stay
// set after a refusal: a refused menumensal still leaves tipodecalculo at 1, while a refused gfip
// leaves arquivocompetencia untouched.
void abrirModulo(const ItemDoMenu& item, const JanelaDoMenu& janela) {
    // An item whose module the program lacks does nothing at all.
    if (!moduloRegistrado(item.nome)) return;
    aplicarvalores(item, MomentoDoValor::AntesDaGuarda);
    ValoresEmVolta valores(item);
    if (item.regra == RegraDoItem::ExigeEmpregador && atual().empregadoratual <= 0) {
        avisar("É Necessário Cadastrar e Selecionar Estabelecimentos");
        return;
    }
    // The warning needs all three: no layout row, usacontabilidade off and exportacaosemleiaute
    // off. Either flag lets the item go on to the guard without a layout.
    if (item.regra == RegraDoItem::ExigeLeiauteContabil && !existeLeiauteContabil() &&
        !atual().usacontabilidade && !atual().exportacaosemleiaute) {
        avisar("Arquivo de Lay-Out Não Configurado, Não Será Possível Gerar Arquivo de Exportação");
        return;
    }
    if (item.guarda && !verificaracesso()) {
        if (item.regra == RegraDoItem::AvisarCadastros) avisar(mensagemCadastrosNecessarios);
        return;
    }
    aplicarvalores(item, MomentoDoValor::DepoisDaGuarda);
    if (item.regra == RegraDoItem::ExigeTabelaPlr && !existeTabelaPlr()) {
        avisar("É Necessário Cadastrar a Tabela de PLR");
        return;
    }
    {
        // The optional lives in this block, so the previous locale is back before the menu step
        // below, also when the module throws.
        std::optional<SeparadorDecimalPonto> ponto;
        if (item.regra == RegraDoItem::SeparadorDecimalPonto) ponto.emplace();
        abrirModuloDoItem(item.nome);
    }
    // The model is read from the database after the module returns, so a change saved there takes
    // effect at once.
    if (item.regra == RegraDoItem::ModeloDoMenu && janela.mostrarMenu)
        janela.mostrarMenu(visibilidadeDoModelo(modelodomenu(atual().usuarioatual)));
}

} // namespace

void definirLeiauteContabilUnico(std::function<bool()> consulta) {
    consultaLeiauteUnico() = std::move(consulta);
}

VisibilidadeDoMenu visibilidadeDoModelo(int modelo) {
    if (modelo == 0) return {true, false};
    if (modelo == 1) return {false, true};
    return {true, true};
}

int modelodomenu(int usuario) {
    Dataset q(dm->zco);
    q.setSql("select modelo from usuarios where usu_id=:usu ");
    q.setParam("usu", usuario);
    q.open();
    return q.isEmpty() ? 0 : int(q.field("modelo").asInteger());
}

void executaritem(const ItemDoMenu& item, const JanelaDoMenu& janela) {
    const QString pasta = janela.pastaPrograma.isEmpty() ? programFolder() : janela.pastaPrograma;
    try {
        switch (item.acao) {
        case AcaoDoItem::Submenu:
            return;
        case AcaoDoItem::Calculadora:
            iniciarprogramadesktop(chaveCalculadora, caminhoIni(pasta));
            return;
        case AcaoDoItem::BlocoDeNotas:
            iniciarprogramadesktop(chaveBlocoDeNotas, caminhoIni(pasta));
            return;
        case AcaoDoItem::Manual:
            abrirmanual(pasta);
            return;
        case AcaoDoItem::Sair:
            if (janela.fechar) janela.fechar();
            return;
        case AcaoDoItem::Modulo:
            break;
        }
        abrirModulo(item, janela);
    } catch (const std::exception& e) {
        mostrarFalha(e);
    }
    // Reached by module items alone, as the other actions have returned; a refused guard or a
    // failed module gets here too.
    if (item.regra == RegraDoItem::RecarregarEmpresa) {
        // The financial record moves the competence while it works: caption, status bar and the
        // database context return to what is current now, however the module ended.
        try {
            carregarempresa();
            definircontexto();
        } catch (const std::exception& e) {
            mostrarFalha(e);
        }
    }
}

// True means that the item exists, even when its module was refused, failed or is not registered.
bool executaritem(const QString& nome, const JanelaDoMenu& janela) {
    const ItemDoMenu* item = itemDoMenu(nome);
    if (!item) return false;
    executaritem(*item, janela);
    return true;
}

void construirMenuPrincipal(QMenuBar* barra, QWidget* dono,
                            const std::function<void(const ItemDoMenu&)>& executar) {
    // A disabled group keeps its actions disabled even when setEnabled(true) is called on one of
    // them, so permissions cannot bring back an item without a module.
    auto* semModulo = new QActionGroup(dono);
    semModulo->setObjectName("itenssemmodulo");
    semModulo->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    semModulo->setEnabled(false);

    QHash<QString, QMenu*> submenus;
    for (const ItemDoMenu& item : itensDoMenuPrincipal()) {
        // submenus fills as the table is walked, so a parent's row has to come before its
        // children; the assert below catches a wrong order in debug builds.
        QMenu* pai = item.pai.isEmpty() ? nullptr : submenus.value(item.pai);
        Q_ASSERT(item.pai.isEmpty() || pai);
        if (item.acao == AcaoDoItem::Submenu) {
            auto* menu = new QMenu(item.legenda, dono);
            menu->setObjectName(item.nome);
            // atualizarLegendasDoMenu and estadoDoMenu search for QAction objects by name, so the
            // submenu's action needs the name as well as the QMenu.
            menu->menuAction()->setObjectName(item.nome);
            if (pai)
                pai->addMenu(menu);
            else
                barra->addMenu(menu);
            submenus.insert(item.nome, menu);
            continue;
        }
        auto* acao = new QAction(item.legenda, dono);
        acao->setObjectName(item.nome);
        acao->setVisible(item.visivel);
        if (!item.atalho.isEmpty()) {
            acao->setShortcut(QKeySequence(item.atalho, QKeySequence::PortableText));
            // The keys work also while the window shows only the tree.
            dono->addAction(acao);
        }
        if (item.acao == AcaoDoItem::Modulo && !moduloRegistrado(item.nome)) semModulo->addAction(acao);
        // The lambda outlives this call: it copies executar and keeps a pointer to the row, which
        // stays valid because the table is static.
        const ItemDoMenu* linha = &item;
        QObject::connect(acao, &QAction::triggered, dono, [executar, linha] { executar(*linha); });
        if (pai)
            pai->addAction(acao);
        else
            barra->addAction(acao);
    }
    // The names are current values and can change while the program runs, so captions are
    // refreshed each time the submenu opens.
    if (QMenu* anuenios = submenus.value("menuanuenio"))
        QObject::connect(anuenios, &QMenu::aboutToShow, dono, [dono] { atualizarLegendasDoMenu(dono); });
    atualizarLegendasDoMenu(dono);
}

bool atualizarLegendasDoMenu(QWidget* dono) {
    bool mudou = false;
    for (const ItemDoMenu& item : itensDoMenuPrincipal()) {
        if (!item.legendaAtual) continue;
        QAction* acao = dono->findChild<QAction*>(item.nome);
        if (!acao) continue;
        const QString nome = atual().*item.legendaAtual;
        // A name of blanks counts as none, and the table's caption returns.
        const QString legenda = nome.trimmed().isEmpty() ? item.legenda : nome;
        if (acao->text() != legenda) {
            acao->setText(legenda);
            mudou = true;
        }
    }
    return mudou;
}

QString estadoDoMenu(QWidget* dono) {
    QString estado;
    for (const ItemDoMenu& item : itensDoMenuPrincipal()) {
        const QAction* acao = dono->findChild<QAction*>(item.nome);
        if (!acao) continue;
        // One line per item, state digit first: an enabled item CALCULADORA adds "1CALCULADORA".
        estado += QString(acao->isEnabled() ? "1" : "0") + acao->text() + "\n";
    }
    return estado;
}
