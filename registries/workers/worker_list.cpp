/*
 * Shows the workers of the current establishment in a grid and starts the work on the selected
 * one. Each command reads the current row of lista, checks whether the action is refused, asks for
 * confirmation where needed, and then opens a form or writes to the database. Forms receive their
 * worker through the shared atual() values, so these are set just before the form opens. The field
 * lista_ holds which list is shown, active or dismissed, and prepararlista turns it into SQL and
 * parameters. Writes go through gravarnobanco, and what follows a write depends on its result.
 */
#include "registries/workers/worker_list.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/forms/modal_form.h"
#include "frame/services/messages.h"
#include "frame/app/module_access.h"
#include "registries/auxiliary/unhealthy/unhealthy_conditions_form.h"
#include "registries/workers/acts/worker_act_forms.h"
#include "registries/workers/alimony/alimony_forms.h"
#include "registries/workers/contracts/contract_forms.h"
#include "registries/workers/exams/toxicological_exams_form.h"
#include "registries/workers/history/worker_history_forms.h"
#include "registries/workers/dependents/dependents_form.h"
#include "registries/workers/leaves/leaves_form.h"
#include "registries/workers/vacations/vacations_form.h"
#include "registries/workers/worker_form_hook.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QStyledItemDelegate>

Tfseltrab* fseltrab = nullptr;

namespace {
const char* const unidadedocadastro = "ucadtrab";
const char* const semcadastro = "É Necessário Efetuar Cadastros";

// The list's rows: alternate rows in the list colour, workers in termination or dismissed in red,
// the others in navy.
class LinhasDosTrabalhadores : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Runs for each cell as it is painted, so the colours follow the loaded data without being
    // stored. With a model that is not a DatasetModel, or one without a dataset, the base style
    // stays as it is. Rows count from 0: row 0 keeps the plain background, and rows 1, 3 and 5 get
    // the tint.
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const auto* modelo = qobject_cast<const DatasetModel*>(indice.model());
        if (!modelo || !modelo->dataset()) return;
        opcao->palette.setColor(QPalette::Text, cordalinha(*modelo->dataset(), indice.row()));
        if (indice.row() % 2 == 1) opcao->backgroundBrush = QColor(220, 230, 220);
    }
};

QString titulo() {
    return atual().titulosistema;
}
} // namespace

// Without a funcon column, the row is judged as if its condition were 0, so a query lacking that
// column still gets a colour.
QColor cordalinha(const Dataset& lista, int linha) {
    const int coluna = lista.columnIndex("funcon");
    const int funcon = coluna < 0 ? 0 : lista.value(linha, coluna).toInt();
    return condicaoemvermelho(funcon) ? QColor(Qt::red) : QColor(0, 0, 128);
}

Tfseltrab::Tfseltrab(QWidget* parent)
    : RegistryList("fseltrab", "   CADASTRO DE TRABALHADORES", unidadedocadastro,
                   {{"ESOCIAL", "", 18},
                    {"ARQDIG", "ESocial", 50},
                    {"FUNNOM", "Nome do Funcionário", 280},
                    {"FUNMAT", "Matric", 70},
                    {"FUNADM", "Admissão", 80},
                    {"PIS", "Nº Nis", 110},
                    {"FUNCAO", "Cargo", 200},
                    {"CENTRO", "Centro de Custos", 200}},
                   parent) {
    setGlobal(fseltrab);
    grid->setItemDelegate(new LinhasDosTrabalhadores(grid));
    grid->verticalHeader()->setDefaultSectionSize(19);
    // A click on a title orders by its column; from the name on, workers alike in it by their names.
    grid->datasetModel()->setSortThenBy("funnom", 2);
    resize(1000, 560);

    inserir = comando("inserir", "INSERIR DADOS CADASTRAIS BÁSICOS", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR DADOS CADASTRAIS  (TRABALHADOR SELECIONADO)", {},
                      [this] { alterarClick(); });
    excluir = comando("excluir", "EXCLUIR TRABALHADOR SELECIONADO", Qt::Key_Delete, [this] { excluirClick(); });
    // The object name given here is the key by which ligarsubcadastro finds the command later; a
    // name changed on one side alone leaves the command disabled.
    const struct {
        const char* nome;
        const char* legenda;
        QKeySequence tecla;
    } sub[] = {
        {"ferias", "CONTROLE DE FÉRIAS", Qt::ALT | Qt::Key_F},
        {"dependentes", "CONTROLE DE DEPENDENTES", Qt::ALT | Qt::Key_D},
        {"afastamentos", "CONTROLE DE AFASTAMENTOS", Qt::ALT | Qt::Key_A},
        {"contratos", "CONTRATOS DE PROFESSORES", Qt::ALT | Qt::Key_P},
        {"pensao", "PENSÃO DE ALIMENTOS", Qt::ALT | Qt::Key_N},
        {"historico", "HISTÓRICO FUNCIONAL", Qt::ALT | Qt::Key_H},
        {"toxicologicos", "EXAMES TOXICOLÓGICOS", Qt::ALT | Qt::Key_T},
        {"atos", "ATOS DE PESSOAL", Qt::ALT | Qt::Key_E},
        {"ajudadecustos", "CONTROLE DE AJUDA DE CUSTOS", Qt::ALT | Qt::Key_J},
        {"beneficios", "BENEFÍCIOS PREVIDENCIÁRIOS", Qt::ALT | Qt::Key_B},
        {"assistenciamedica", "ASSISTÊNCIA MÉDICA E ODONTOLÓGICA", Qt::ALT | Qt::Key_M},
        {"consignado", "CRÉDITO CONSIGNADO COM GARANTIA DE FGTS", Qt::ALT | Qt::Key_C},
        {"insalubridade", "INSALUBRIDADE - PERICULOSIDADE - APOSENTADORIA ESPECIAL", Qt::ALT | Qt::Key_I},
        {"desligamento", "DADOS DO DESLIGAMENTO", Qt::ALT | Qt::Key_R},
    };
    // Each command starts disabled with an empty handler. Its real action is connected, and the
    // command enabled, by ligarsubcadastros.
    for (const auto& s : sub) {
        QAction* a = comando(s.nome, s.legenda, s.tecla, [] {});
        a->setEnabled(false);
        subcadastros << a;
    }
    inverter = comando("inverter", "INVERTER ATIVOS-DESLIGADOS", Qt::Key_F2, [this] { inverterClick(); });
    protocolo = comando("protocolo", "CONSULTAR PROTOCOLO DE ENVIO ESOCIAL", Qt::CTRL | Qt::Key_P,
                        [this] { protocoloClick(); });
    retificar = comando("retificar", "RETIFICAR O TRABALHADOR SELECIONADO", Qt::CTRL | Qt::Key_R,
                        [this] { retificarClick(); });
    localizarfun = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L, [this] { localizar("funnom", "funmat"); });
    aoabrir([this] { alterarClick(); });
    // Must follow the loop above, because the wiring searches subcadastros and finds nothing while
    // it is empty.
    ligarsubcadastros();
}

// Finds the command by its object name; an unknown name changes nothing. A second call for the
// same name would add another connection, and one trigger would then run both handlers.
void Tfseltrab::ligarsubcadastro(const QString& nome, bool perguntar, std::function<QString()> recusa,
                                 std::function<void()> abrir) {
    for (QAction* a : std::as_const(subcadastros)) {
        if (a->objectName() != nome) continue;
        a->setEnabled(true);
        // The two functions are captured by copy because the handler outlives this call.
        // Everything else is read at the moment of the trigger, so it concerns the row selected
        // then.
        connect(a, &QAction::triggered, this, [this, perguntar, recusa, abrir] {
            if (!temlinha()) {
                mensagem(titulo(), semcadastro);
                return;
            }
            // An empty recusa function means the command has no refusal of its own, and an empty
            // text means the worker is accepted. The refusal comes before the question, so the
            // user is not asked about something that would be denied anyway.
            const QString r = recusa ? recusa() : QString();
            if (!r.isEmpty()) {
                mensagem(titulo(), r);
                return;
            }
            if (perguntar && emdesligamento(campo("funcon")) && !confirmarpadraonao(titulo(), perguntadesligamento())) {
                grid->setFocus();
                return;
            }
            // Set last, after every check has passed, so a refused or cancelled command leaves the
            // previously selected code untouched.
            atual().codigoselecionado = campo("funcod");
            abrir();
        });
    }
}

// The second argument tells whether a worker in termination needs a confirmation first; history,
// exams, credit, unhealthy conditions and termination data open without it. The refusals are
// lambdas so that the worker's kind and row fields are evaluated on each trigger, not once during
// construction.
void Tfseltrab::ligarsubcadastros() {
    ligarsubcadastro("dependentes", true, {}, [this] { abrirmodulo(fcadfde, this); });
    ligarsubcadastro("afastamentos", true, {}, [this] { abrirmodulo(fcadafa, this); });
    ligarsubcadastro("ferias", true, {}, [this] { abrirmodulo(fcadfer, this); });
    ligarsubcadastro("contratos", true, [] { return recusacontratos(atual().tipotrabalhador); },
                     [this] { abrirmodulo(fcadcdp, this); });
    ligarsubcadastro("pensao", true, {}, [this] { abrirmodulo(fpensao, this); });
    ligarsubcadastro("historico", false, {}, [this] { abrirmodulo(fcadhist, this); });
    ligarsubcadastro("toxicologicos", false, {}, [this] { abrirmodulo(fcadetox, this); });
    ligarsubcadastro("atos", true, {}, [this] { abrirmodulo(fatosfun, this); });
    ligarsubcadastro("beneficios", true,
                     [this] { return recusabeneficios(atual().tipotrabalhador, campo("funrpp"), campo("bprpps")); },
                     [this] { abrirmodulo(fcadbprp, this); });
    ligarsubcadastro("assistenciamedica", true, {}, [this] { abrirmodulo(fassmedo, this); });
    ligarsubcadastro("consignado", false, {}, [this] { abrirmodulo(fccfgts, this); });
    ligarsubcadastro("insalubridade", false, {}, [this] { abrirmodulo(fcadipap, this); });
    ligarsubcadastro("desligamento", false, [this] { return recusadesligamento(campo("funcon")); },
                     [this] { abrirmodulo(fdadosdesliga, this); });
    // The cost aid reads the list's current row (codigoselecionado is not set); an empty list does
    // nothing.
    for (QAction* a : std::as_const(subcadastros)) {
        if (a->objectName() != "ajudadecustos") continue;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] {
            if (temlinha()) abrirmodulo(fcadacu, this, lista);
        });
    }
}

Tfseltrab::~Tfseltrab() = default;

// The caption is chosen here and not in the constructor, so it follows the kind of worker in force
// when the list is first shown. A kind without a caption of its own keeps the constructor's title.
void Tfseltrab::primeiraExibicao() {
    const QString legenda = legendadotipo(atual().tipotrabalhador);
    if (!legenda.isEmpty()) setWindowTitle(legenda);
    RegistryList::primeiraExibicao();
}

// Here lista is the dataset and lista_ the choice between active and dismissed. Both queries take
// the establishment parameters.
void Tfseltrab::prepararlista() {
    lista.setSql(sqltrabalhadores(lista_));
    lista.setParam("emp", atual().empregadoratual);
    lista.setParam("cod", atual().empresaatual);
    // The competence and the kind of worker are bound for the active list alone; the dismissed
    // list is therefore not narrowed by these two values.
    if (lista_ == ListaDeTrabalhadores::Ativos) {
        lista.setParam("mac", atual().competenciaatual);
        lista.setParam("tfu", atual().tipotrabalhador);
    }
    lista.setKeyFields("funcod");
}

// The choice is stored before the reload because prepararlista picks the SQL by it. The old query
// is closed first, since its statement and parameters are about to change.
void Tfseltrab::abrirfuncionarios(ListaDeTrabalhadores qual) {
    lista_ = qual;
    lista.close();
    atualizar();
}

// Reads the current row, so callers check temlinha first or pass a fixed value when the list is
// empty.
int Tfseltrab::campo(const char* nome) const {
    return int(lista.field(nome).asInteger());
}

void Tfseltrab::inserirClick() {
    // The code 0 asks the form for a new worker, and the form leaves there the code of the worker
    // it showed. If 57 comes back, the list reloads with funcod 57 as the row to find; if it is
    // still 0, nothing was created and a plain reload follows.
    atual().codigoselecionado = 0;
    atual().cadastromensal = false;
    abrircadastrodotrabalhador(this);
    const int novo = atual().codigoselecionado;
    if (novo > 0)
        atualizar("funcod", novo);
    else
        atualizar();
}

void Tfseltrab::alterarClick() {
    if (!temlinha()) {
        mensagem(titulo(), semcadastro);
        return;
    }
    // The refusal weighs the row's funcon and funftr together with the user's permission and
    // login, so the same worker may be open to one user and refused to another.
    const QString recusa = recusaalterar(campo("funcon"), campo("funftr"), atual().podealterarfuncionario,
                                         atual().loginusuario);
    if (!recusa.isEmpty()) {
        mensagem(titulo(), recusa);
        return;
    }
    if (emdesligamento(campo("funcon")) && !confirmarpadraonao(titulo(), perguntadesligamento())) {
        grid->setFocus();
        return;
    }
    atual().codigoselecionado = campo("funcod");
    atual().cadastromensal = false;
    abrircadastrodotrabalhador(this);
    // The form reports no result here, so the list reloads whether or not something was saved.
    atualizar();
}

void Tfseltrab::excluirClick() {
    if (!temlinha()) {
        mensagem(titulo(), semcadastro);
        return;
    }
    const QString recusa = recusaexcluir(campo("funcon"), campo("funftr"));
    if (!recusa.isEmpty()) {
        mensagem(titulo(), recusa);
        grid->setFocus();
        return;
    }
    if (!confirmarpadraonao(titulo(), "Não Será Possível Restaurar os Dados do Trabalhador\n\n"
                                      "CONFIRMA PROSSEGUIR COM A EXCLUSÃO DO TRABALHADOR SELECIONADO?"))
        return;
    // The code is copied before the write starts, so the deletion does not depend on the list's
    // current row while it runs. The list reloads only when gravarnobanco reports success.
    const int funcod = campo("funcod");
    if (gravarnobanco(dm->zco, unidadedocadastro, this, [&] {
            excluirtrabalhador(dm->zco, atual().empregadoratual, atual().empresaatual, funcod);
        }))
        atualizar();
}

// The next list depends on the selected row's condition as well as on whether there is a row. With
// an empty list, 0 is passed because there is no field to read.
void Tfseltrab::inverterClick() {
    const bool linha = temlinha();
    abrirfuncionarios(listaaoinverter(linha, linha ? campo("funcon") : 0));
}

void Tfseltrab::protocoloClick() {
    // The row test comes first, so enviado is not read from an empty list. Any value of enviado
    // other than 1 counts as not sent.
    if (!temlinha() || campo("enviado") != 1) {
        mensagem(titulo(), "Ops, Tem Que Enviar Primeiro Para Depois Consultar Protocolo OK!!!");
        return;
    }
    const QString nome = lista.field("funnom").asString();
    const QString prot = lista.field("protocolo").asString();
    const QString envio = lista.field("envio").asString();
    const QString id = lista.field("id").asString();
    // The clipboard text and the message carry the same four values but are built separately, so a
    // field added to one must be added to the other.
    QApplication::clipboard()->setText("TRABALHADOR(a): " + nome + "\r\r" + "PROTOCOLO.....: " + prot + "\r\r" +
                                       "ENVIADO EM....: " + envio + "\r\r" + "IDENTIFICACAO.: " + id);
    mensagem(titulo(), "TRABALHADOR(a): " + nome + "\n\n" + "PROTOCOLO:  " + prot + "\n\n" + "ENVIADO EM: " + envio +
                           "\n\n" + "IDENTIFICACAO: " + id + "\n\n\n" + "Na Área de Transferência, Utilize [CTRL+V]");
}

void Tfseltrab::retificarClick() {
    const bool linha = temlinha();
    // Whether a row exists is passed along, so the empty list is refused by recusaretificar too.
    // The code below reads the row's fields without another check and relies on that.
    const QString recusa =
        recusaretificar(linha, linha ? campo("enviado") : 0, linha ? campo("funcon") : 0);
    if (!recusa.isEmpty()) {
        mensagem(titulo(), recusa);
        return;
    }
    const int empregador = atual().empregadoratual;
    const int funcod = campo("funcod");
    bool nafila = false;
    try {
        // The queue is looked up only when an open rectification exists, because the second query
        // is skipped once the first answers false. On a database error the read is ended before
        // the message is shown, so it does not stay open while the user reads.
        nafila = temretificacaoaberta(dm->zco, empregador, funcod) && retificacaonafila(dm->zco, empregador, funcod);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidadedocadastro, this);
        return;
    }
    // For a rectification still in the queue, the same command works as a cancel. This branch
    // returns whatever the answer or result, so cancelling never goes on to create a new one.
    if (nafila) {
        if (!confirmarpadraonao(titulo(), "DESEJA CANCELAR A RETIFICAÇÃO JÁ INFORMADA?")) return;
        gravarnobanco(dm->zco, unidadedocadastro, this, [&] { cancelarretificacao(dm->zco, empregador, funcod); });
        return;
    }
    if (!confirmarpadraonao(titulo(), "Não Será Possível Retroceder a Retificação do Trabalhador\n\n"
                                      "CONFIRMA PROSSEGUIR COM A RETIFICAÇÃO DO TRABALHADOR SELECIONADO?"))
        return;
    // Read before the write, together with funcod above, so the transaction works with values
    // fixed beforehand. The success message appears only if the write succeeded.
    const QString cateso = lista.field("cateso").asString();
    if (gravarnobanco(dm->zco, unidadedocadastro, this, [&] {
            gravarretificacao(dm->zco, empregador, atual().competenciaatual, funcod, cateso);
        }))
        mensagem(titulo(), "Retificação Criada Com Sucesso, Enviar o Evento S-2200 Disponível");
}
