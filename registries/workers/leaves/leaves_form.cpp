/*
 * Runs the leave window of one worker: a list of current leaves above an edit area that stays
 * closed until an insert or a rectification opens it. Those two commands set afaseq, which tells
 * gravar whether to write a new leave (0) or an existing one, and prepare the record as read that
 * the write compares with. gravar then checks the typed values, asks for confirmation and writes
 * through gravarnobanco, refreshing the list only on success. Deletion works straight from the
 * list's current row. The searches and focus handlers only fill in fields and write nothing to the
 * database.
 */
#include "registries/workers/leaves/leaves_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/state_codes.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/authorization_boxes.h"
#include "registries/auxiliary/doctors/doctors.h"
#include "registries/workers/leaves/leaves.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>

Tfcadafa* fcadafa = nullptr;

namespace {
const char* const nomedaunidade = "ucadafa";

QString titulo() {
    return atual().titulosistema;
}

// Shows a search; true when a row was chosen. A database failure shows the error window.
bool pesquisar(TPesquisaZ& pesquisa, QWidget* formulario) {
    // A failure and a cancelled search both come back as false, so callers simply leave their
    // fields as they were.
    try {
        pesquisa.Mostrar();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), nomedaunidade, formulario);
        return false;
    }
    return pesquisa.PesqOK;
}
} // namespace

Tfcadafa::Tfcadafa(QWidget* parent)
    : SubcadastroDoTrabalhador("fcadafa", "   CONTROLE DE AFASTAMENTOS", nomedaunidade,
                               {{"MOTIVO", "Motivo", 300}, {"FUNAFA", "Inicio", 90}, {"FUNRET", "Final", 90}},
                               parent) {
    setGlobal(fcadafa);
    // Comes before the kit_.widget and campo lookups below, which need the fields to exist
    // already.
    montarcaixa(camposafastamento(), 4);
    lista.setKeyFields("funafa");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR NOVO AFASTAMENTO", Qt::Key_Insert);
    retificar = comandodagrade(grid1, menu, "retificar", "RETIFICAR AFASTAMENTO SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR AFASTAMENTO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadafa::inserirClick);
    connect(retificar, &QAction::triggered, this, &Tfcadafa::retificarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadafa::excluirClick);
    if (auto* c = kit_.widget<TQzComboEdit>("codmotafast"))
        connect(c, &TQzComboEdit::buttonClicked, this, &Tfcadafa::pesquisarmotivo);
    if (auto* c = kit_.widget<TQzComboEdit>("afacid"))
        connect(c, &TQzComboEdit::buttonClicked, this, &Tfcadafa::pesquisarcid);
    if (auto* c = kit_.widget<TQzComboEdit>("retifnrproc"))
        connect(c, &TQzComboEdit::buttonClicked, this, &Tfcadafa::pesquisarprocesso);
    if (auto* c = kit_.widget<QLineEdit>("afanoc")) connect(c, &QLineEdit::editingFinished, this, &Tfcadafa::sairdainscricao);
    // The proposal of a return date depends on the moment the field gains focus, which is caught
    // as an event in eventFilter.
    campo("funret")->installEventFilter(this);
    resize(1000, 640);
}

void Tfcadafa::primeiraExibicao() {
    // The worker is read before the base class continues with the first display. gravar later
    // takes funadm and resafa from the worker's data.
    lertrabalhador(sqltrabalhadorafastamentos(), "   CONTROLE DE AFASTAMENTOS");
    SubcadastroDoTrabalhador::primeiraExibicao();
}

void Tfcadafa::prepararlista() {
    lista.setSql(sqlafastamentos());
    lista.setParam("empreg", atual().empregadoratual);
    lista.setParam("funcod", funcionario);
}

void Tfcadafa::mostrarlinha() {
    // An empty list also has to empty the edit area, or the values of the last leave shown would
    // remain there.
    if (!temlinha()) {
        kit_.clear();
        return;
    }
    kit_.load(lista);
}

bool Tfcadafa::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is only observed: it still goes to the base class, so the field receives its focus
    // as usual.
    if (objeto == campo("funret") && evento->type() == QEvent::FocusIn) entrarnoretorno();
    return SubcadastroDoTrabalhador::eventFilter(objeto, evento);
}

void Tfcadafa::entrarnoretorno() {
    // Acts only for kind 4, maternity, and only on an empty return, so a date already typed or
    // stored is not replaced.
    if (texto("funcau").toInt() != 4 || !texto("funret").trimmed().isEmpty()) return;
    const QDate retorno = retornomaternidade(valores().date("funafa"), atual().competenciaatual);
    if (retorno.isValid()) definir("funret", retorno.toString("dd/MM/yyyy"));
}

void Tfcadafa::sairdainscricao() {
    const QString crm = texto("afanoc").trimmed();
    if (crm.isEmpty()) return;
    Dataset q(dm->zco);
    q.setSql(sqlmedico());
    q.setParam("cod", crm);
    // When the registration is not found, a name and state typed by hand are kept.
    if (!abrirconsulta(q, nomedaunidade, this) || q.isEmpty()) return;
    definir("medico", q.field("nome").asString());
    // The doctors' registry holds the state as a number, while afaufo takes the letters.
    definir("afaufo", siglauf(int(q.field("uf").asInteger())));
}

void Tfcadafa::pesquisarmotivo() {
    TPesquisaZ pesquisa(dm->zco, this);
    pesquisa.Caption = "  Pesquisa Motivos de Afastamento";
    pesquisa.setSql(sqlmotivosafastamento());
    pesquisa.GridFields = {"codigo", "descricao"};
    pesquisa.GridDisplay = {"Código", "Motivo do Afastamento"};
    pesquisa.GridColLargura = {"20", "850"};
    pesquisa.Focus = "DESCRICAO";
    if (!pesquisar(pesquisa, this)) return;
    definir("codmotafast", pesquisa.Dados.field("codigo").asString());
    definir("emotivo", pesquisa.Dados.field("descricao").asString());
}

void Tfcadafa::pesquisarcid() {
    // pesquisarprocesso uses Pesquisa1 as well, so each of the two sets its own registry before
    // showing the search.
    TPesquisaZ& pesquisa = Pesquisa1();
    pesquisacadastro("cid");
    if (!pesquisar(pesquisa, this)) return;
    definir("afacid", pesquisa.Dados.field("cidcod").asString());
    definir("ciddsc", pesquisa.Dados.field("ciddsc").asString());
    // A level below 1 is a group and not a disease. The chosen code stays in the field; the user
    // gets a message and the focus goes back to it.
    if (pesquisa.Dados.field("cidniv").asInteger() < 1) {
        mensagem(titulo(), "o código Selecionado Pertence a um Grupo\n\nInforme Código Refente a Doença");
        focar("afacid");
    }
}

void Tfcadafa::pesquisarprocesso() {
    TPesquisaZ& pesquisa = Pesquisa1();
    pesquisacadastro("paj");
    if (pesquisar(pesquisa, this)) definir("retifnrproc", pesquisa.Dados.field("pajnum").asString());
}

// Refuses while any leave is open in the employer, then prepares an empty record. Nothing is
// written until gravar.
void Tfcadafa::inserirClick() {
    QDate aberto;
    try {
        aberto = afastamentoaberto(dm->zco, atual().empregadoratual, funcionario);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), nomedaunidade, this);
        return;
    }
    if (aberto.isValid()) {
        mensagem(titulo(), recusaafastamentoaberto(aberto));
        voltaralista();
        return;
    }
    // Zero marks a new leave for gravar. The rectified values and the loaded record are dropped as
    // well, so nothing of the leave shown before is taken for the new one's origin.
    afaseq = 0;
    rectificado_ = RecordValues();
    kit_.forget();
    // The eSocial reason and the same-reason choice keep what was shown.
    for (const RecordField& f : camposafastamento()) {
        if (f.column == "codmotafast" || f.column == "emotivo" || f.column == "mesmomtv") continue;
        // Lists go back to their first entry. For funcau that is 0, which verificarafastamento
        // refuses on a new leave, so the user has to choose a kind.
        definir(f.widgetName(), f.kind == FieldKind::List ? "0" : "");
    }
    // Has to follow the loop, which has just blanked this field.
    definir("afaqda", "0");
    box->setEnabled(true);
    campo("funcau")->setFocus();
}

void Tfcadafa::retificarClick() {
    if (!temlinha()) {
        mensagem(titulo(), "É Necessário Criar Afastamento Para Retificação");
        return;
    }
    // Loads the row again, so leftovers in the edit area are discarded and the record kept by the
    // kit matches the row being rectified. The copy in rectificado_ must be taken after this.
    mostrarlinha();
    afaseq = int(lista.field("afaseq").asInteger());
    rectificado_ = valores();
    box->setEnabled(true);
    campo("funcau")->setFocus();
}

void Tfcadafa::gravar() {
    // A closed edit area means that neither command has opened a leave, so there is nothing to
    // save.
    if (!box->isEnabled()) return;
    RecordValues digitado = valores();
    if (!mostrarrecusas(checkTyped(campos_, digitado))) return;
    if (condicao() > 83 && !autorizacaoliberada(GrupoAutorizacao::Calculos)) {
        mensagem(titulo(), "Permitido Apenas Para Funcionários Ativos/Em Desligamento");
        voltaralista();
        return;
    }
    SituacaoDoAfastamento s;
    s.funcon = condicao();
    s.funadm = fun.field("funadm").asDate();
    s.resafa = fun.field("resafa").asDate();
    s.competencia = atual().competenciaatual;
    s.afaseq = afaseq;
    s.atualsemretorno = temlinha() && lista.field("funret").isNull();
    // Needed only for a new leave, because verificarafastamento ignores abertonaempresa when
    // afaseq is not 0. If the query fails, the save stops instead of going on as if no leave were
    // open.
    if (afaseq == 0) {
        Dataset q(dm->zco);
        q.setSql("select funafa from faf where funemp=:emp and funcod=:cod and ativo=1 and funret is null");
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", funcionario);
        if (!abrirconsulta(q, nomedaunidade, this)) return;
        if (!q.isEmpty()) s.abertonaempresa = q.field("funafa").asDate();
    }
    const Refusals recusas = verificarafastamento(digitado, s);
    // This refusal arises only with afaseq above 0, so rectificado_ has been filled by
    // retificarClick. The comparison uses the shared constant; a copy of the text here would stop
    // matching once the message changed.
    if (!recusas.isEmpty() && recusas.front().message == kInformeApenasRetorno) {
        // The rectified leave's stored start, return and kind are put back.
        for (const char* c : {"funafa", "funret", "funcau"})
            definir(c, rectificado_.raw(c));
    }
    if (!mostrarrecusas(recusas)) return;
    // Worked out before the question, since it selects the text shown and also decides whether the
    // undo runs with the write.
    const bool desfazer = emdesligamentoatual();
    const QString pergunta =
        desfazer ? QString("Funcionário em Desligamento, A Rescisão Será Descalculada, \n\n"
                           "Confirma Prosseguir Com a Atualização dos Dependentes?")
                 : QString("ATENÇÃO - HOUVE ALTERAÇÃO CRÍTICA NOS DADOS CADASTRAIS DO FUNCIONÁRIO\n\n"
                           "O Cálculo Mensal ou Rescisão Efetuado No Mês Será Excluído Para Adequação\n\n"
                           "Aos Novos Dados Informados - Confirma Prosseguir Com a Alteração dos Dados?");
    if (!confirmarpadraonao(titulo(), pergunta)) {
        voltaralista();
        return;
    }
    const ChaveAfastamento chave{atual().empregadoratual, atual().empresaatual, funcionario, afaseq};
    int gravado = 0;
    // An empty record sends gravarafastamento to its insert path; the loaded one makes it write
    // only over the row as it was read.
    const LoadedRecord lido = afaseq == 0 ? LoadedRecord() : kit_.loaded();
    // The leave and the undo of the termination run inside the same call. gravado carries the
    // number out of the lambda so that the refreshed list can be placed on the saved leave.
    if (gravarnobanco(dm->zco, nomedaunidade, this, [&] {
            gravado = gravarafastamento(dm->zco, chave, atual().competenciaatual, digitado, lido);
            if (desfazer) desfazerdotrabalhador();
        }))
        atualizar("afaseq", gravado);
    voltaralista();
}

void Tfcadafa::excluirClick() {
    if (!temlinha()) {
        mensagem(titulo(), "É Necessário Cadastrar Afastamento Para Exclusão");
        return;
    }
    if (!confirmar(titulo(), "Não Será Possível Restaurar Dados e Cálculos, Confirma Prosseguir a Exclusão?")) return;
    const bool desfazer = emdesligamentoatual();
    if (desfazer && !confirmarpadraonao(titulo(), "Funcionário em Desligamento, A Rescisão Será Descalculada, \n\n"
                                                  "Confirma Prosseguir Com a Atualização dos Dependentes?")) {
        voltaralista();
        return;
    }
    // The row's values and the condition are copied before any write, so excluirafastamento works
    // with the condition read before the undo, which runs first inside the lambda.
    AfastamentoExcluido a;
    a.funafa = lista.field("funafa").asDate();
    a.funcau = int(lista.field("funcau").asInteger());
    a.afaseq = int(lista.field("afaseq").asInteger());
    a.enviado = int(lista.field("enviado").asInteger());
    const int funcon = condicao();
    if (gravarnobanco(dm->zco, nomedaunidade, this, [&] {
            if (desfazer) desfazerdotrabalhador();
            excluirafastamento(dm->zco, atual().empregadoratual, atual().empresaatual, funcionario, funcon,
                               atual().competenciaatual, a);
        }))
        atualizar();
    voltaralista();
}
