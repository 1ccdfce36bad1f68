/*
 * Lets the user list, insert, change and delete the dependents of one worker. Inserting and
 * changing merely fill and enable the edit area; gravar does the writing, and an fdenum of 0 is
 * what tells it that the dependent is new. The number, the row and the undoing of a termination go
 * through one gravarnobanco call, so they stand or fall together.
 */
#include "registries/workers/dependents/dependents_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "registries/workers/dependents/dependents.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>

Tfcadfde* fcadfde = nullptr;

namespace {
const char* const nomedaunidade = "ucadfde";
const char* const semdependentes = "É Necessário Cadastrar Dependentes";
} // namespace

Tfcadfde::Tfcadfde(QWidget* parent)
    : SubcadastroDoTrabalhador("fcadfde", "   CADASTRO DE DEPENDENTES", nomedaunidade, {{"FDENOM", "Dependentes", 420}},
                               parent) {
    setGlobal(fcadfde);
    montarcaixa(camposdependente(), 4);
    // The medical-plan choice and values stay in a hidden group: kept and written, never shown.
    auto* grupo = new QGroupBox(box);
    grupo->setObjectName("planodependente");
    auto* g = new QGridLayout(grupo);
    kit_.build(g, camposplanodependente(), 3);
    grupo->hide();
    plano = grupo;
    // Joining the plan fields to campos_ puts them under the same checkTyped call in gravar as the
    // visible ones.
    campos_ += camposplanodependente();
    lista.setKeyFields("fdenum");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR DEPENDENTE", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR DADOS DO DEPENDENTE", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR DEPENDENTE", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadfde::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadfde::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadfde::excluirClick);
    resize(900, 560);
}

void Tfcadfde::primeiraExibicao() {
    // funpis and funadm, two columns of this query, are what gravar later takes from fun to write
    // with the dependent.
    lertrabalhador(sqltrabalhadordependentes(), "   CONTROLE DE DEPENDENTES");
    SubcadastroDoTrabalhador::primeiraExibicao();
}

void Tfcadfde::prepararlista() {
    lista.setSql(sqldependentes());
    lista.setParam("cod", atual().empresaatual);
    lista.setParam("fun", funcionario);
}

void Tfcadfde::mostrarlinha() {
    if (!temlinha()) {
        kit_.clear();
        return;
    }
    kit_.load(lista);
}

void Tfcadfde::inserirClick() {
    kit_.forget();
    kit_.show(dependentenovo());
    box->setEnabled(true);
    campo("fdenom")->setFocus();
}

void Tfcadfde::alterarClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, semdependentes);
        return;
    }
    // Loads the selected row again, since an insertion begun and left may still have its starting
    // values in the area.
    mostrarlinha();
    box->setEnabled(true);
    campo("fdenom")->setFocus();
}

void Tfcadfde::gravar() {
    // The area is enabled by inserirClick and alterarClick; a save asked for before either of them
    // does nothing.
    if (!box->isEnabled()) return;
    const RecordValues digitado = valores();
    if (!mostrarrecusas(checkTyped(campos_, digitado))) return;
    const bool desfazer = funcionario > 0 && emdesligamentoatual();
    if (funcionario > 0 &&
        !confirmardesligamento("Funcionário em Desligamento, A Rescisão Será Descalculada\n\n"
                               "CONFIRMA PROSSEGUIR COM A ATUALIZAÇÃO NO CADASTRO?"))
        return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Dependente?")) return;
    ChaveDependente chave{atual().empregadoratual, atual().empresaatual, funcionario, digitado.integer("fdenum")};
    const QString funpis = fun.field("funpis").asString();
    const QDate funadm = fun.field("funadm").asDate();
    // An empty record makes gravardependente write the whole row; the loaded one limits it to the
    // changed fields and lets it notice another user's change.
    const LoadedRecord lido = chave.numero == 0 ? LoadedRecord() : kit_.loaded();
    const bool gravou = gravarnobanco(dm->zco, nomedaunidade, this, [&] {
        // Drawn inside the transaction. With rows 1 to 4, number 4 being deleted, the new one is
        // 5. The capture is by reference, so atualizar below receives this number too.
        if (chave.numero == 0) chave.numero = proximodependente(dm->zco, chave.empresa, chave.funcionario);
        gravardependente(dm->zco, chave, atual().competenciaatual, funpis, funadm, digitado, lido);
        if (desfazer) desfazerdotrabalhador();
    });
    // Nothing is reloaded after a failure, so what was typed stays for another try, which draws
    // its number again.
    if (!gravou) {
        campo("fdenom")->setFocus();
        return;
    }
    atualizar("fdenum", chave.numero);
    voltaralista();
}

void Tfcadfde::excluirClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, semdependentes);
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "Não Será Possível Recuperar o Cadastro\n\n"
                                                   "Confirma Excluir o Dependente Selecionado?"))
        return;
    const int numero = int(lista.field("fdenum").asInteger());
    if (gravarnobanco(dm->zco, nomedaunidade, this,
                      [&] { excluirdependente(dm->zco, atual().empresaatual, funcionario, numero); }))
        atualizar();
    voltaralista();
}
