/*
 * Drives two linked grids: the row chosen among the plans decides which accounts are queried, and
 * each change of that row runs the account query again. Most commands follow one path: take the
 * codes from the current rows, refuse or ask, write through gravarnobanco, then reload what the
 * grids show. The editors get their input through shared values (atual().codigoselecionado,
 * planodaconta, contaanterior), so these must be set before abrirmodulo. The flag pccativo decides
 * whether the account query brings active or deactivated accounts, and must be set before that
 * query runs.
 */
#include "registries/auxiliary/costcentres/cost_centre_tree_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/costcentres/account_form.h"
#include "registries/auxiliary/costcentres/cost_centres.h"
#include "registries/auxiliary/costcentres/plan_form.h"
#include "registries/auxiliary/costcentres/taker_addresses_form.h"
#include "registries/auxiliary/costcentres/taker_information_form.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyledItemDelegate>

Tfselpcc* fselpcc = nullptr;
int planodaconta = 0;
QString contaanterior;
// Empty until the reports install it, so it is tested before each call: calling an empty
// std::function throws.
std::function<void(QWidget*)> Tfselpcc::imprimir;

namespace {
const char* const unidade = "uselpcc";

// Draws in red the rows that the test picks (the current establishment's plan, a deactivated account).
class LinhaEmVermelho : public QStyledItemDelegate {
public:
    LinhaEmVermelho(QObject* dono, std::function<bool(const Dataset&, int)> teste)
        : QStyledItemDelegate(dono), teste_(std::move(teste)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        // The base class fills the option from the model first; setting the colour before this
        // call would let it be overwritten.
        QStyledItemDelegate::initStyleOption(opcao, indice);
        // The test needs the dataset behind the row. With any other kind of model the cast gives
        // null and the row keeps its normal colour.
        const auto* modelo = qobject_cast<const DatasetModel*>(indice.model());
        if (modelo && modelo->dataset() && teste_(*modelo->dataset(), indice.row()))
            opcao->palette.setColor(QPalette::Text, Qt::red);
    }

private:
    std::function<bool(const Dataset&, int)> teste_;
};

// A column the dataset lacks reads as 0, the same as a stored 0. A test that compares with 0
// therefore can't tell the two apart.
qlonglong valordalinha(const Dataset& q, int linha, const QString& coluna) {
    const int c = q.columnIndex(coluna);
    return c < 0 ? 0 : q.value(linha, c).toLongLong();
}
} // namespace

Tfselpcc::Tfselpcc(QWidget* parent)
    : ModalForm("fselpcc", "    CENTRO DE CUSTOS", parent), planos(dm->zco), contas(dm->zco) {
    setGlobal(fselpcc);
    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setColumns({{"CC0COD", "", 40}, {"CC0NOM", "Nome / Modelo", 220}, {"CC0MCC", "Mascara", 100}});
    DBGrid2 = new DataGrid(this);
    DBGrid2->setObjectName("DBGrid2");
    DBGrid2->setColumns({{"PCCCOD", "", 50},
                         {"PCCCTA", "Conta", 110},
                         {"TIPO", "Tipo", 50},
                         {"PCCNOM", "Nome / Razão Social", 320},
                         {"PCCNIV", "Nível", 50}});
    aparenciaDaGrade(DBGrid1, "Tahoma", 13);
    aparenciaDaGrade(DBGrid2, "Tahoma", 13);
    // The guard on planocentro matters because 0 means that the establishment has no plan, and
    // valordalinha also returns 0 for a missing column.
    DBGrid1->setItemDelegate(new LinhaEmVermelho(DBGrid1, [](const Dataset& q, int linha) {
        return atual().planocentro > 0 && valordalinha(q, linha, "cc0cod") == atual().planocentro;
    }));
    // pccafp is 0 for a deactivated account and 1 for an active one, so a list of deactivated
    // accounts is drawn wholly in red.
    DBGrid2->setItemDelegate(
        new LinhaEmVermelho(DBGrid2, [](const Dataset& q, int linha) { return valordalinha(q, linha, "pccafp") == 0; }));
    auto* l = new QHBoxLayout(this);
    l->addWidget(DBGrid1, 2);
    l->addWidget(DBGrid2, 5);

    QMenu* m1 = menudagrade(DBGrid1);
    criarcentro = comandodagrade(DBGrid1, m1, "criarcentro", "CRIAR NOVO CENTRO DE CUSTOS", Qt::Key_Insert);
    alterarcentro = comandodagrade(DBGrid1, m1, "alterarcentro", "ALTERAR DADOS DO CENTRO DE CUSTOS SELECIONADO",
                                   Qt::Key_F2);
    excluircentro = comandodagrade(DBGrid1, m1, "excluircentro", "EXCLUIR O CENTRO DE CUSTOS E CONTAS SELECIONADO",
                                   Qt::Key_Delete);
    criarcentrovkt = comandodagrade(DBGrid1, m1, "criarcentrovkt", "CRIAR NOVO CENTRO DE CUSTOS COM CONTAS PADRÃO VKT",
                                    QKeySequence(Qt::CTRL | Qt::Key_Insert));
    imprimircentro = comandodagrade(DBGrid1, m1, "imprimircentro", "IMPRIMIR", Qt::Key_F10);
    QMenu* m2 = menudagrade(DBGrid2);
    inserirconta = comandodagrade(DBGrid2, m2, "inserirconta", "INSERIR NOVA CONTA", Qt::Key_Insert);
    alterarconta = comandodagrade(DBGrid2, m2, "alterarconta", "ALTERAR CONTA SELECIONADA", Qt::Key_F2);
    excluirconta = comandodagrade(DBGrid2, m2, "excluirconta", "EXCLUIR CONTA SELECIONADA", Qt::Key_Delete);
    ativarconta = comandodagrade(DBGrid2, m2, "ativarconta", "ATIVAR OU DESATIVAR CENTRO SELECIONADO", Qt::Key_F5);
    visualizar = comandodagrade(DBGrid2, m2, "visualizar", "VISUALIZAR CENTROS ATIVOS OU INATIVOS", Qt::Key_F6);
    informacoes = comandodagrade(DBGrid2, m2, "informacoes", "INFORMAÇÕES ADICIONAIS DO TOMADOR", Qt::Key_F3);
    enderecos = comandodagrade(DBGrid2, m2, "enderecos", "CONTROLE DE ENDEREÇOS DE TRABALHO (SIRETT)",
                               QKeySequence(Qt::CTRL | Qt::Key_E));
    localizar = comandodagrade(DBGrid2, m2, "localizar", "LOCALIZAR CONTA", QKeySequence(Qt::ALT | Qt::Key_L));
    connect(criarcentro, &QAction::triggered, this, &Tfselpcc::criarcentroClick);
    connect(alterarcentro, &QAction::triggered, this, &Tfselpcc::alterarcentroClick);
    connect(excluircentro, &QAction::triggered, this, &Tfselpcc::excluircentroClick);
    connect(criarcentrovkt, &QAction::triggered, this, &Tfselpcc::criarcentrovktClick);
    connect(imprimircentro, &QAction::triggered, this, &Tfselpcc::imprimircentroClick);
    connect(inserirconta, &QAction::triggered, this, &Tfselpcc::inserircontaClick);
    connect(alterarconta, &QAction::triggered, this, &Tfselpcc::alterarcontaClick);
    connect(excluirconta, &QAction::triggered, this, &Tfselpcc::excluircontaClick);
    connect(ativarconta, &QAction::triggered, this, &Tfselpcc::ativarcontaClick);
    connect(visualizar, &QAction::triggered, this, &Tfselpcc::visualizarClick);
    connect(informacoes, &QAction::triggered, this, &Tfselpcc::informacoesClick);
    connect(enderecos, &QAction::triggered, this, &Tfselpcc::enderecosClick);
    connect(localizar, &QAction::triggered, this, &Tfselpcc::localizarClick);
    // A double click does the same as F2 on that grid, through the same slot and so with the same
    // checks.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &Tfselpcc::alterarcentroClick);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &Tfselpcc::alterarcontaClick);
    // This is what keeps the two grids in step: moving to another plan queries its accounts again.
    // Commands that may leave the plan row where it was call selecionarcontas themselves.
    connect(&planos, &Dataset::currentRowChanged, this, [this] { selecionarcontas(); });
    // The header clicked is remembered by its position in the column list above, so reordering
    // those columns also changes what localizarClick searches.
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        codpesquisa = coluna;
        contas.first();
    });
    // Lets eventFilter see the plan grid gaining focus, which ends the view of deactivated
    // accounts.
    DBGrid1->installEventFilter(this);
    planos.setKeyFields("cc0cod");
    contas.setKeyFields("pcccod");
    setHome(DBGrid1);
    closeOnDone(planos);
    closeOnDone(contas);
    resize(1000, 540);
}

Tfselpcc::~Tfselpcc() {
    contas.close();
    planos.close();
}

// The flags come first because the account query binds pccativo. The establishment's own plan is
// located before the explicit call to selecionarcontas, so the accounts loaded are that plan's,
// whether or not locating it moved the row.
void Tfselpcc::primeiraExibicao() {
    pccativo = 1;
    codpesquisa = 3;
    selecionarplanos();
    if (atual().planocentro > 0) planos.locate("cc0cod", {atual().planocentro});
    selecionarcontas();
    DBGrid1->setFocus();
}

// Returns 0 when the list is closed or empty. The callers use 0 as "no plan", so no real plan may
// have that code.
int Tfselpcc::planoselecionado() const {
    if (!planos.isOpen() || planos.isEmpty()) return 0;
    return int(planos.field("cc0cod").asInteger());
}

// The first call opens the query and ties it to the grid; later calls only refresh it. A database
// error is shown here and does not reach the caller, which goes on with its next step.
void Tfselpcc::selecionarplanos() {
    try {
        if (planos.isOpen()) {
            planos.refresh();
        } else {
            planos.setSql(sqlplanos());
            planos.open();
            DBGrid1->setDataset(&planos);
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfselpcc::selecionarcontas() {
    // With no plan selected the level falls back to 1 and the query below runs for plan 0.
    niveldomodelo = planoselecionado() > 0 ? int(planos.field("cc0niv").asInteger()) : 1;
    try {
        contas.setSql(sqlcontas());
        // The level bound here is the establishment's, not niveldomodelo. With niveiscentro 3,
        // accounts of level 3 can get a value in the "Tipo" column, while those of levels 1 and 2
        // stay blank.
        contas.setParam("niv", atual().niveiscentro);
        contas.setParam("emp", planoselecionado());
        contas.setParam("afp", pccativo);
        contas.open();
        DBGrid2->setDataset(&contas);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfselpcc::criarcentroClick() {
    // Code 0 tells the plan editor to draw a new code instead of loading a plan.
    atual().codigoselecionado = 0;
    abrirmodulo(fcadcc0, this);
    selecionarplanos();
}

void Tfselpcc::alterarcentroClick() {
    if (planoselecionado() == 0) return;
    atual().codigoselecionado = planoselecionado();
    abrirmodulo(fcadcc0, this);
    selecionarplanos();
}

void Tfselpcc::excluircentroClick() {
    // The code is taken once, before the check and the question, so the plan checked is the plan
    // deleted.
    const int plano = planoselecionado();
    if (plano == 0) return;
    bool emuso = false;
    try {
        emuso = planoemuso(dm->zco, plano);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        // When the check itself fails nothing is known about the plan's use, so the deletion stops
        // here.
        return;
    }
    if (emuso) {
        mensagem(atual().titulosistema,
                 "Não Será Possível Excluir o Modelo Selecionado. Modelo Com Empresa Vinculada ");
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma a Exclusão do Modelo e Contas Vinculadas?")) return;
    // The deletes in excluirplano go through one gravarnobanco call, and the grids are reloaded
    // only when it reports success.
    if (gravarnobanco(dm->zco, unidade, this, [&] { excluirplano(dm->zco, plano); })) {
        selecionarplanos();
        selecionarcontas();
    }
}

void Tfselpcc::criarcentrovktClick() {
    if (!confirmar(atual().titulosistema, "Confirma Criar Centro de Custos Padrão VKT?")) return;
    try {
        criarcentropadrao(); // one write transaction: a failure leaves nothing behind
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Both lists are read again after a failure too, so the grids show what the database really
    // holds.
    selecionarplanos();
    selecionarcontas();
}

void Tfselpcc::imprimircentroClick() {
    if (planoselecionado() == 0 || contas.isEmpty()) return;
    // Passes the plan to the print, which also reads the open account list; that is why an empty
    // list is refused above.
    atual().codigoselecionado = planoselecionado();
    if (imprimir) imprimir(this);
    // The print reads the same dataset as the grid and may leave it on another row, so the list
    // goes back to its first account.
    contas.first();
}

void Tfselpcc::inserircontaClick() {
    if (planoselecionado() == 0) {
        mensagem(atual().titulosistema, "Necessário Criar Centro de Custos Para Vincular Contas");
        return;
    }
    planodaconta = planoselecionado();
    // An empty text tells the account editor that the list had no account to start from. Otherwise
    // it gets the code of the selected one, without padding.
    contaanterior = contas.isEmpty() ? QString() : contas.field("pcccta").asString().trimmed();
    atual().codigoselecionado = 0;
    abrirmodulo(fcadpcc, this);
    selecionarcontas();
}

void Tfselpcc::alterarcontaClick() {
    if (planoselecionado() == 0) {
        mensagem(atual().titulosistema, "Necessário Criar Centro de Custos Para Vincular Contas");
        return;
    }
    if (contas.isEmpty()) {
        mensagem(atual().titulosistema, "Conta Inexistente Para Alteração");
        return;
    }
    planodaconta = planoselecionado();
    // The code is kept in a local because the refresh below may lose the current row. It also
    // still finds the account if the editor changed pcccta, by which the list is sorted.
    const int codigo = int(contas.field("pcccod").asInteger());
    atual().codigoselecionado = codigo;
    abrirmodulo(fcadpcc, this);
    contas.refresh();
    contas.locate("pcccod", {codigo});
}

void Tfselpcc::excluircontaClick() {
    if (!contas.isOpen() || contas.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Conta Existente Para Exclusão");
        return;
    }
    const int plano = planoselecionado();
    // Deletion works on the account's position in the tree (pcccta) and not on pcccod, because the
    // accounts below it are found by that prefix.
    const QString conta = contas.field("pcccta").asString().trimmed();
    bool emuso = false;
    try {
        // The check covers the same branch as the deletion: the account and those below it. A
        // worker on 1.2.001 therefore blocks deleting 1.2.
        emuso = contaemuso(dm->zco, plano, conta);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (emuso) {
        mensagem(atual().titulosistema,
                 "Não Será Possível Excluir a Conta Selecionada - Foram Localizados Funcionários Vinculados");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Confirma Excluir a Conta Selecionada (E SEUS CADASTROS SUBSEQUENTES) ?"))
        return;
    // The "::" is needed: inside the class, excluirconta is the QAction member, which hides the
    // function of that name. The same holds for ativarconta.
    if (gravarnobanco(dm->zco, unidade, this, [&] { ::excluirconta(dm->zco, plano, conta); })) contas.refresh();
}

// Switches the selected account to the opposite state. Deactivating must pass the level check, the
// check for active workers and the question, in that order; activating needs only the question.
void Tfselpcc::ativarcontaClick() {
    if (!contas.isOpen() || contas.isEmpty()) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Centro Para Ativar / Desativar");
        return;
    }
    const int plano = planoselecionado();
    const int codigo = int(contas.field("pcccod").asInteger());
    const bool ativa = contas.field("pccafp").asInteger() == 1;
    if (ativa) {
        // With niveiscentro 3, an account of level 2 is refused here and one of level 3 goes on to
        // the check for workers.
        const QString recusa = recusadadesativacao(int(contas.field("pccniv").asInteger()), atual().niveiscentro);
        if (!recusa.isEmpty()) {
            mensagem(atual().titulosistema, recusa);
            return;
        }
        bool comativos = false;
        try {
            comativos = contacomfuncionariosativos(dm->zco, plano, codigo);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
            return;
        }
        if (comativos) {
            mensagem(atual().titulosistema,
                     "Localizado Funcionário(s) Ativo(s) no Centro Selecionado, Não Será Possível Desativar");
            DBGrid2->setFocus();
            return;
        }
        if (!confirmarpadraonao(atual().titulosistema, "Confirma Desativar a Conta Selecionada?")) return;
    } else if (!confirmarpadraonao(atual().titulosistema, "Confirma Ativar a Conta Selecionada?")) {
        return;
    }
    // After the write the account no longer matches the pccafp the list was opened with, so the
    // refresh takes it out of view. visualizarClick shows it again.
    if (gravarnobanco(dm->zco, unidade, this, [&] { ::ativarconta(dm->zco, plano, codigo, ativa ? 0 : 1); }))
        contas.refresh();
}

void Tfselpcc::visualizarClick() {
    // The next view is chosen from the selected row, not from pccativo. An active row leads to the
    // deactivated accounts; a deactivated row or an empty list leads to the active ones.
    const bool ativa = !contas.isEmpty() && contas.field("pccafp").asInteger() == 1;
    pccativo = ativa ? 0 : 1;
    selecionarcontas();
}

void Tfselpcc::informacoesClick() {
    // The last level is taken from the selected plan (cc0niv, kept by selecionarcontas). When it
    // is 3, only accounts with pccniv 3 pass.
    if (contas.isEmpty() || contas.field("pccniv").asInteger() != niveldomodelo) {
        mensagem(atual().titulosistema, "Somente Para Cadastros de Último Nível");
        return;
    }
    abrirmodulo(fpccinfo, this);
}

void Tfselpcc::enderecosClick() {
    // Here the last level is that of the current establishment, unlike in informacoesClick, which
    // uses the selected plan's.
    if (contas.isEmpty() || contas.field("pccniv").asInteger() != atual().niveiscentro) {
        mensagem(atual().titulosistema, "Permitido Somente Para o Último Nível do Cadastro");
        return;
    }
    abrirmodulo(fendtom, this);
}

void Tfselpcc::localizarClick() {
    // Column 0 searches by pcccod, while columns 2 to 4 fall through to pccnom. The form starts
    // with 3, so the search is by name until a header is clicked.
    const QString campo = codpesquisa == 0 ? "pcccod" : codpesquisa == 1 ? "pccpsp" : "pccnom";
    localizarregistro(this, contas, {campo, "pccnom"});
}

bool Tfselpcc::eventFilter(QObject* objeto, QEvent* evento) {
    // Entering the plans while the deactivated accounts are shown brings the active ones back.
    if (objeto == DBGrid1 && evento->type() == QEvent::FocusIn && pccativo == 0) {
        // Must change before the query, which binds it. It also makes the condition above false,
        // so later focus changes do not query again.
        pccativo = 1;
        selecionarcontas();
    }
    // The focus event is passed on, not consumed, so the grid still handles it as usual.
    return ModalForm::eventFilter(objeto, evento);
}
