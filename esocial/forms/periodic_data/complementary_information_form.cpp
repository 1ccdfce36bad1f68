/*
 * Edits two related sets of data for one employer and month: the information record in icep, shown
 * in box1 through kit1_, and the port operators in lista, entered through the inherited box. An
 * operator can be inserted only once the month has its information, which inserirOperadorClick
 * checks in the database. The actions that open a box first call entrarnalista, which disables
 * both, so at most one is open and teclagravar can tell which save F4 means. After a save the form
 * reads the affected data again and returns to the grid.
 */
#include "esocial/forms/periodic_data/complementary_information_form.h"

#include "esocial/forms/periodic_data/monthly_registers.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadicep* fcadicep = nullptr;

namespace {
const char* const unidade = "ucadicep";

RecordFields camposoperador() { return {lookupField("nmrazao", "Operador Portuário", 60)}; }

// The month's factor is shown with four decimals here and in mostrarinformacoes, and the two must
// agree: with two decimals, 0.1234 would come back from the box as 0.12.
RecordFields camposinformacoes() {
    return {listField("indsubstpatr", "Indicativo de Substituição da Contribuição Previd. Patronal",
                      indicativosdesubstituicao()),
            amountField("percredcontrib", "% Redução Contribuição"),
            amountField("fatormes", "Fator Contrib. Patronal do Mês").formatted(",0.0000"),
            amountField("fator13", "Fator Contribuição Patronal 13º Salário")};
}
} // namespace

Tfcadicep::Tfcadicep(QWidget* parent)
    : CadastroDoMes("fcadicep", "   INFORMAÇÕES COMPLEMENTARES AOS EVENTOS PERIÓDICOS",
                    {{"MESEANO", "Mês e Ano", 80}, {"NMRAZAO", "Operador  Portuário", 500}}, camposoperador(), 1,
                    unidade, parent),
      icep(dm->zco), campos1_(camposinformacoes()) {
    setGlobal(fcadicep);
    // The inherited box belongs to the operator in this form; box1, created below, belongs to the
    // month's information.
    box->setObjectName("box2");
    botaogravar->setText("[F4] &Gravar");
    box1 = new QGroupBox(this);
    box1->setObjectName("box1");
    auto* g = new QGridLayout(box1);
    kit1_.build(g, campos1_, 4);
    auto* gravar1 = new QPushButton("[F4]   &Gravar", box1);
    gravar1->setObjectName("botaogravar1");
    g->addWidget(gravar1, g->rowCount(), 3);
    connect(gravar1, &QPushButton::clicked, this, &Tfcadicep::gravarinformacoesdomes);
    // The cast relies on the base constructor having installed a QVBoxLayout. Index 0 puts box1
    // above the grid.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, box1);
    box1->setEnabled(false);

    inseriroperador = comandodagrade(grid1, menu, "inseriroperador", "INSERIR OPERADOR PORTUÁRIO",
                                     QKeySequence(Qt::ALT | Qt::Key_Insert));
    excluiroperadorselecionado = comandodagrade(grid1, menu, "excluiroperador",
                                                "EXCLUIR OPERADOR  PORTUÁRIO SELECIONADO",
                                                QKeySequence(Qt::ALT | Qt::Key_Delete));
    inseririnformacoes = comandodagrade(grid1, menu, "inseririnformacoes", "INSERIR INFORMAÇÕES DO MÊS", Qt::Key_Insert);
    alterarinformacoes =
        comandodagrade(grid1, menu, "alterarinformacoes", "ALTERAR INFORMAÇÕES  SELECIONADAS", Qt::Key_F2);
    excluirinformacoesdomes =
        comandodagrade(grid1, menu, "excluirinformacoes", "EXCLUIR AS INFORMAÇÕES DO MÊS", Qt::Key_Delete);
    connect(inseriroperador, &QAction::triggered, this, &Tfcadicep::inserirOperadorClick);
    connect(excluiroperadorselecionado, &QAction::triggered, this, &Tfcadicep::excluirOperadorClick);
    connect(inseririnformacoes, &QAction::triggered, this, &Tfcadicep::inserirInformacoesClick);
    connect(alterarinformacoes, &QAction::triggered, this, &Tfcadicep::alterarInformacoesClick);
    connect(excluirinformacoesdomes, &QAction::triggered, this, &Tfcadicep::excluirInformacoesClick);
    if (auto* operador = qobject_cast<TQzComboEdit*>(campo("nmrazao")))
        connect(operador, &TQzComboEdit::buttonClicked, this, &Tfcadicep::escolheroperador);
    // The base class does this for lista alone, so the second dataset needs its own call here and
    // in the destructor.
    closeOnDone(icep);
    resize(760, 560);
}

Tfcadicep::~Tfcadicep() { fecharaosair(icep); }

// With neither box enabled, F4 does nothing.
void Tfcadicep::teclagravar() {
    if (box1->isEnabled())
        gravarinformacoesdomes();
    else if (box->isEnabled())
        gravar();
}

// Opens both datasets in one read. reabrir comes here only while lista is closed; otherwise it
// refreshes lista alone and leaves icep as it was.
void Tfcadicep::abrirlista() {
    abriroperadores(lista, atual().empregadoratual, atual().competenciaatual);
    abririnformacoes(icep, atual().empregadoratual, atual().competenciaatual);
    mostrarinformacoes();
}

// Copies the record into box1. Without a record the fields are emptied, so that no earlier values
// stay on show.
void Tfcadicep::mostrarinformacoes() {
    if (!icep.isOpen() || icep.isEmpty()) {
        kit1_.clear();
        return;
    }
    definirinformacao("indsubstpatr", QString::number(icep.field("indsubstpatr").asInteger()));
    definirinformacao("percredcontrib", icep.field("percredcontrib").asMoney().format(",0.00"));
    definirinformacao("fatormes", icep.field("fatormes").asMoney().format(",0.0000"));
    definirinformacao("fator13", icep.field("fator13").asMoney().format(",0.00"));
}

// kit1_ is deliberately not cleared: box1 is only disabled and goes on showing the month's
// information, while the base class clears the operator's fields.
void Tfcadicep::entrarnalista() {
    CadastroDoMes::entrarnalista();
    box1->setEnabled(false);
    codlotacao.clear();
    inscricao.clear();
}

// Saving over an existing record updates it, because gravarinformacoes matches on employer and
// month.
void Tfcadicep::inserirInformacoesClick() {
    entrarnalista();
    box1->setEnabled(true);
    focarcampo(campoinformacao("indsubstpatr"));
}

void Tfcadicep::alterarInformacoesClick() {
    entrarnalista();
    // Puts the values last read back into the fields, dropping whatever an abandoned edit left
    // there.
    mostrarinformacoes();
    box1->setEnabled(true);
    focarcampo(campoinformacao("indsubstpatr"));
}

void Tfcadicep::gravarinformacoesdomes() {
    if (!box1->isEnabled() || !conferirvalores()) return;
    const RecordValues v = kit1_.values(campos1_);
    // The struct is filled by position, and its first field, the period, is the current
    // competence.
    const InformacoesComplementares i{atual().competenciaatual, v.integer("indsubstpatr"), v.amount("percredcontrib"),
                                      v.amount("fatormes"), v.amount("fator13")};
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados Informados?")) return;
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            gravarinformacoes(dm->zco, atual().empregadoratual, atual().competenciaatual, i);
        })) {
        focarcampo(campoinformacao("indsubstpatr"));
        return;
    }
    // reabrir would refresh only the operators, so the record is read here and shown as it was
    // stored.
    lernobanco(dm->zco, unidade, this, [this] {
        abririnformacoes(icep, atual().empregadoratual, atual().competenciaatual);
        mostrarinformacoes();
    });
    voltarparalista();
}

void Tfcadicep::excluirInformacoesClick() {
    const QString titulo = atual().titulosistema;
    if (!icep.isOpen() || icep.isEmpty()) {
        mensagem(titulo, "É Necessário Cadastrar Valôres");
        return;
    }
    if (!confirmarpadraonao(titulo, "Confirma Excluir os Dados Gravados?")) return;
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            excluirinformacoes(dm->zco, atual().empregadoratual, atual().competenciaatual);
        }))
        return;
    lernobanco(dm->zco, unidade, this,
               [this] { abririnformacoes(icep, atual().empregadoratual, atual().competenciaatual); });
    // abririnformacoes touches no field, so without this the deleted values would stay in box1.
    kit1_.clear();
}

void Tfcadicep::inserirOperadorClick() {
    bool ha = false;
    // A failed read leaves the method here, before ha is tested; otherwise a database error would
    // be reported as missing information.
    if (!lernobanco(dm->zco, unidade, this,
                    [&] { ha = haminformacoes(dm->zco, atual().empregadoratual, atual().competenciaatual); }))
        return;
    if (!ha) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Indicativo e Valôres Primeiramente");
        return;
    }
    entrarnalista();
    abrircaixa("nmrazao");
}

void Tfcadicep::escolheroperador() {
    TPesquisaZ pesquisa(dm->zco);
    pesquisa.Caption = "  Pesquisa Operador Portuário";
    pesquisa.Focus = "NMRAZAO";
    pesquisa.GridFields = {"nmrazao"};
    pesquisa.GridDisplay = {"Operador Portuário"};
    pesquisa.GridColLargura = {"650"};
    // The employer is a bound parameter, never part of the statement's text.
    pesquisa.setSql(sqllotacoesdeoperadores());
    // The name has to match the :empreg of the statement from sqllotacoesdeoperadores.
    pesquisa.Parametros = {{"empreg", atual().empregadoratual}};
    pesquisa.Mostrar();
    // Leaving the search without a choice keeps the operator chosen before.
    if (!pesquisa.PesqOK) return;
    // The field shows only the name; the save uses the lotation and registration number kept in
    // these two members.
    codlotacao = pesquisa.Dados.field("codlotacao").asString();
    inscricao = pesquisa.Dados.field("nrinsc").asString();
    definir("nmrazao", pesquisa.Dados.field("nmrazao").asString());
}

void Tfcadicep::gravar() {
    if (!box->isEnabled()) return;
    // The check looks at the hidden codlotacao, not at the name in the field, so an operator has
    // to come from the search.
    if (const auto recusa = conferiroperador(codlotacao)) {
        mostrarrecusas({*recusa});
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Operador Portuário Informados")) return;
    // Copies, because entrarnalista clears both members when the grid takes the focus, and the
    // locate after the reread still needs the lotation.
    const QString lotacao = codlotacao, insc = inscricao;
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            // The competence is passed twice, as the month of the row and as its perapur.
            gravaroperador(dm->zco, atual().empregadoratual, atual().competenciaatual, atual().competenciaatual,
                           lotacao, insc);
        })) {
        focar("nmrazao");
        return;
    }
    reabrir();
    lista.locate("codlotacao", {lotacao});
    voltarparalista();
}

void Tfcadicep::excluirOperadorClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Operador Portuário");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Operador Portuário Selecionado?")) return;
    // Read before the write, while the list still stands on the selected row.
    const QString lotacao = lista.field("codlotacao").asString();
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            excluiroperador(dm->zco, atual().empregadoratual, atual().competenciaatual, lotacao);
        })) {
        reabrir();
        // The deleted operator is no longer in the list, so the cursor goes to the first row.
        lista.first();
    }
}
