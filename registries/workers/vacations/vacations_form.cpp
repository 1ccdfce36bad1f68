/*
 * Keeps the vacation periods of one worker: a grid lists them, a box edits one, and grid commands
 * add, complete, close, clear, mark lost or delete a period. The handlers decide whether a step is
 * allowed, ask the user and run the write inside gravarnobanco, while the rules and the SQL come
 * from the vacations routines. mostrarlinha carries the selected row into the box, eventFilter
 * runs the check of a field on leaving it, and gravar checks the whole record again before
 * writing. teclafinal_ is shared between them, so that leaving a field with Escape can skip a
 * check.
 */
#include "registries/workers/vacations/vacations_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/authorization_boxes.h"
#include "registries/workers/vacations/vacations.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

Tfcadfer* fcadfer = nullptr;

namespace {
const char* const nomedaunidade = "ucadfer";
// Asked by gravar and perdidoClick. limparClick and excluirClick word the question themselves, and
// baixarClick refuses a worker in this state without asking.
const char* const emdesligamentoferias = "Funcionário em Desligamento, A Rescisão Será Descalculada, \n\n"
                                         "Confirma Prosseguir Com a Atualização das Ferias?";

QString titulo() {
    return atual().titulosistema;
}
} // namespace

Tfcadfer::Tfcadfer(QWidget* parent)
    : SubcadastroDoTrabalhador("fcadfer", "   CONTROLE DE FÉRIAS", nomedaunidade,
                               {{"FERIPA", "Inicio", 100}, {"FERFPA", "Final", 100}}, parent) {
    setGlobal(fcadfer);
    montarcaixa(camposferias(), 6);
    atencao = new QLabel("A T E N Ç Ã O  -  GRAVE INFORMAÇÕES DE GOZO APENAS PARA OS PERÍODOS DE FÉRIAS ANTIGOS E "
                         "JÁ GOZADOS, SOMENTE ATUALIZAÇÃO DE DADOS PARA REGISTRO.\n\nAO CÁLCULAR AS FÉRIAS PELO "
                         "SISTEMA NO MÓDULO CÁLCULO DE FÉRIAS, OS DADOS REFERENTE AO PERÍODO CALCULADO SERÃO "
                         "ATUALIZADOS AUTOMATICAMENTE.",
                         this);
    atencao->setWordWrap(true);
    aviso = new QLabel(this);
    aviso->setObjectName("aviso");
    aviso->hide();
    // The banners enter the layout only when it is a vertical box; the cast gives null for any
    // other kind, and then neither is placed here.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout())) {
        l->insertWidget(0, atencao);
        l->addWidget(aviso);
    }
    // A period enjoyed, closed or lost is drawn in grey.
    grid1->setItemDelegate(new RowStyleDelegate(grid1, [](const Dataset& d, int linha, QStyleOptionViewItem& opcao) {
        // The column is looked up by name at each drawing, and a result without fersta (index -1)
        // keeps the normal colour. A stored 0 also stays normal, while 1 and 9 turn grey.
        const int c = d.columnIndex("fersta");
        if (c >= 0 && d.value(linha, c).toInt() > 0) opcao.palette.setColor(QPalette::Text, QColor(128, 128, 128));
    }));
    // prepararlista narrows the list to one establishment and one worker, so the first day of the
    // period is enough to tell its rows apart.
    lista.setKeyFields("feripa");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR NOVO PERÍODO", Qt::Key_Insert);
    gozo = comandodagrade(grid1, menu, "gozo", "INFORMAR E GRAVAR O PERÍODO DE GOZO", Qt::ALT | Qt::Key_B);
    baixar = comandodagrade(grid1, menu, "baixar", "BAIXAR O PERÍODO (MESMO SEM GOZO)", Qt::ALT | Qt::Key_G);
    limpar1 = comandodagrade(grid1, menu, "limpar1", "LIMPAR DADOS DO PRIMEIRO PERÍODO", Qt::ALT | Qt::Key_1);
    limpar2 = comandodagrade(grid1, menu, "limpar2", "LIMPAR DADOS DO SEGUNDO PERÍODO", Qt::ALT | Qt::Key_2);
    perdido = comandodagrade(grid1, menu, "perdido", "GRAVAR O  PERIODO DE FÉRIAS PARA PERDIDO", Qt::CTRL | Qt::Key_X);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR PERÍODO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadfer::inserirClick);
    connect(gozo, &QAction::triggered, this, &Tfcadfer::gozoClick);
    connect(baixar, &QAction::triggered, this, &Tfcadfer::baixarClick);
    connect(limpar1, &QAction::triggered, this, [this] { limparClick(1); });
    connect(limpar2, &QAction::triggered, this, [this] { limparClick(2); });
    connect(perdido, &QAction::triggered, this, &Tfcadfer::perdidoClick);
    connect(excluir, &QAction::triggered, this, &Tfcadfer::excluirClick);
    // eventFilter sees the keys and focus changes of these fields only because it is installed on
    // each one. This must come after montarcaixa, which builds the widgets from the same
    // camposferias().
    for (const RecordField& f : camposferias())
        campo(f.widgetName())->installEventFilter(this);
    resize(1000, 600);
}

void Tfcadfer::primeiraExibicao() {
    // The worker's row is what the handlers later read through fun: the admission for the date
    // checks, functa for the writes and funsfe for the clearing of the first enjoyment.
    lertrabalhador(sqltrabalhadorferias(), "   CONTROLE DE FÉRIAS");
    SubcadastroDoTrabalhador::primeiraExibicao();
}

void Tfcadfer::prepararlista() {
    lista.setSql(sqlferias());
    lista.setParam("emp", atual().empresaatual);
    lista.setParam("cod", funcionario);
}

// Each name must belong to a field already built in the box, since the widget is used without a
// test for null.
void Tfcadfer::habilitar(const QStringList& campos, bool sim) {
    for (const QString& c : campos)
        campo(c)->setEnabled(sim);
}

void Tfcadfer::mostrarlinha() {
    const bool linha = temlinha();
    // The three commands are set before the early return, so a list without rows leaves them
    // disabled. Testing linha first in each condition keeps the fields from being read when there
    // is no row.
    limpar1->setEnabled(linha && !lista.field("ferig1").isNull());
    limpar2->setEnabled(linha && !lista.field("ferig2").isNull());
    // Only a pending period can be marked lost: a fersta of 1 or 9, or a loss already marked by
    // hand, disables the command.
    perdido->setEnabled(linha && lista.field("perdaf").asInteger() == 0 && lista.field("fersta").asInteger() == 0);
    if (!linha) {
        aviso->hide();
        return;
    }
    kit_.load(lista);
    // The list widget works by item, not by stored value, so a stored 9 has to become item 2. This
    // follows the load so that the item is what remains in the field.
    definir("fersta", QString::number(itemdasituacao(int(lista.field("fersta").asInteger()))));
    // The loss is tested before the closing, so a period carrying both marks shows the banner of
    // the loss.
    if (lista.field("perdaf").asInteger() == 1) {
        aviso->setText("A PERDA DO PERÍODO DE FÉRIAS FOI INFORMADA MANUALMENTE");
        aviso->show();
    } else if (lista.field("baixam").asInteger() == 1) {
        aviso->setText("A BAIXA DO PERÍODO DE FÉRIAS FOI INFORMADA MANUALMENTE");
        aviso->show();
    } else {
        aviso->hide();
    }
}

bool Tfcadfer::eventFilter(QObject* objeto, QEvent* evento) {
    // Keys pressed in the grid are left out, so an Escape there is not taken for one pressed in an
    // edit field.
    if (objeto != grid1 && evento->type() == QEvent::KeyPress)
        teclafinal_ = static_cast<QKeyEvent*>(evento)->key();
    if (objeto == campo("ferfpa") && evento->type() == QEvent::FocusIn) entrarnofinal();
    // The checks run only while the box is open for editing. Escape skips the check of the start
    // and the closing question that follows ferdt1, but not the checks of the two enjoyment ends.
    // Their results are not used here: the event goes on to the base class either way.
    if (evento->type() == QEvent::FocusOut && box->isEnabled()) {
        if (objeto == campo("feripa") && campo("feripa")->isEnabled() && teclafinal_ != Qt::Key_Escape) sairdoinicio();
        else if (objeto == campo("ferfg1")) sairdoprimeirogozo();
        else if (objeto == campo("ferfg2")) sairdosegundogozo();
        else if (objeto == campo("ferdt1") && teclafinal_ != Qt::Key_Escape) baixarClick();
    }
    return SubcadastroDoTrabalhador::eventFilter(objeto, evento);
}

bool Tfcadfer::sairdoinicio() {
    const QDate inicio = valores().date("feripa");
    if (!mostrarrecusas(verificarinicio(inicio, fun.field("funadm").asDate(), atual().competenciaatual))) return false;
    try {
        // A start that no period has yet means a new record, so enjoyments, allowances, state and
        // absences still in the box from another row are reset. When a period already starts on
        // that day, the box keeps its values.
        if (!periodoexiste(dm->zco, atual().empresaatual, funcionario, inicio)) {
            for (const char* c : {"ferig1", "ferfg1", "ferig2", "ferfg2"})
                definir(c, "");
            for (const char* c : {"ferab1", "ferdt1", "feref1", "ferab2", "ferdt2", "feref2", "fersta"})
                definir(c, "0");
            definir("faltashoras", "0,00");
            definir("faltasdias", "0,00");
        }
    } catch (const DatabaseError& e) {
        // A failed query is shown but does not refuse the start, which has already passed
        // verificarinicio.
        mostrarerro(e.message(), nomedaunidade, this);
    }
    return true;
}

void Tfcadfer::entrarnofinal() {
    const QDate inicio = valores().date("feripa");
    // Only an empty end is filled, so one typed by hand is kept. A start of 01/03/2024 gives
    // 28/02/2025.
    if (inicio.isValid() && texto("ferfpa").trimmed().isEmpty())
        definir("ferfpa", fimdoperiodo(inicio).toString("dd/MM/yyyy"));
}

bool Tfcadfer::sairdoprimeirogozo() {
    const RecordValues v = valores();
    const QDate ig1 = v.date("ferig1"), fg1 = v.date("ferfg1");
    // With either date missing there is nothing to count yet, so the second enjoyment keeps its
    // values and its enabled state.
    if (!ig1.isValid() || !fg1.isValid()) return true;
    if (!mostrarrecusas(verificarprimeirogozo(v))) return false;
    // The first enjoyment and its abono may use up the whole 30 days. From 01/03/2024 to
    // 20/03/2024 is 20 days, and with an abono of 10 the second enjoyment is emptied and disabled;
    // with an abono of 0 it stays open.
    const bool inteiro = diasdegozo(ig1, fg1) + v.integer("ferab1") == 30;
    if (inteiro)
        for (const QString& c : camposdosegundogozo())
            definir(c, c == "ferig2" || c == "ferfg2" ? "" : "0");
    habilitar(camposdosegundogozo(), !inteiro);
    return true;
}

bool Tfcadfer::sairdosegundogozo() {
    return mostrarrecusas(verificarsegundogozo(valores()));
}

void Tfcadfer::inserirClick() {
    // The next period starts the day after the selected one ends: an end of 28/02/2025 proposes
    // 01/03/2025. Without a row, or with an empty end, the date is invalid and the start is left
    // blank.
    const QDate proximo = temlinha() ? lista.field("ferfpa").asDate().addDays(1) : QDate();
    // Forgets the row read into the box, so that the new period is not compared with the values of
    // the selected one. The grid itself stays on that row.
    kit_.forget();
    for (const RecordField& f : camposferias())
        definir(f.widgetName(), f.kind == FieldKind::List ? "0" : "");
    definir("faltashoras", "0,00");
    definir("faltasdias", "0,00");
    definir("feripa", proximo.isValid() ? proximo.toString("dd/MM/yyyy") : QString());
    aviso->hide();
    box->setEnabled(true);
    habilitar(camposdoperiodo(), true);
    habilitar(camposdosegundogozo(), true);
    campo("feripa")->setFocus();
}

void Tfcadfer::gozoClick() {
    if (!temlinha()) return;
    // Reloads the row first, which drops anything typed before. The period's own fields are then
    // disabled, because the start is part of the key and must go on naming this row.
    mostrarlinha();
    box->setEnabled(true);
    habilitar(camposdoperiodo(), false);
    habilitar(camposdosegundogozo(), true);
    campo("ferig1")->setFocus();
}

bool Tfcadfer::autorizado() {
    return autorizacaoliberada(GrupoAutorizacao::RescisaoFerias);
}

void Tfcadfer::gravar() {
    if (!box->isEnabled()) return;
    // Drops the remembered key, so an earlier Escape does not silence the checks of later focus
    // changes.
    teclafinal_ = 0;
    const RecordValues digitado = valores();
    if (!mostrarrecusas(checkTyped(campos_, digitado))) return;
    // Above 83 each save needs the authorisation. The later test for an enjoyed period applies
    // only up to 83, so one save never asks for both.
    if (condicao() > 83 && !autorizado()) {
        mensagem(titulo(), "Permitido Apenas Para Funcionários Ativos/Em Desligamento");
        voltaralista();
        return;
    }
    const bool desfazer = emdesligamentoatual();
    if (!confirmardesligamento(emdesligamentoferias)) return;
    const QDate inicio = digitado.date("feripa");
    // Protects an enjoyed, closed or lost period only when the typed start is that of the selected
    // row. A different start is left to the checks of verificarferias.
    if (temlinha() && inicio.isValid() && inicio == lista.field("feripa").asDate() &&
        lista.field("fersta").asInteger() > 0 && condicao() <= 83 && !autorizado()) {
        mensagem(titulo(), "Período Gozado (Não Poderá Ser Atualizado)");
        return;
    }
    if (!inicio.isValid()) return;
    // The values are normalised before they are checked, so verificarferias judges exactly what
    // will be written, for example an abono of 0 where a negative one was typed.
    const RecordValues v = ferias(digitado);
    if (!mostrarrecusas(verificarferias(v, fun.field("funadm").asDate(), atual().competenciaatual))) return;
    const QString functa = fun.field("functa").asString();
    const LoadedRecord lido = temlinha() ? kit_.loaded() : LoadedRecord();
    // gravarferias does not commit, so undoing the termination calculation belongs in the same
    // call as the period. On failure the box stays open with what was typed and the focus returns
    // to the start.
    if (!gravarnobanco(dm->zco, nomedaunidade, this, [&] {
            gravarferias(dm->zco, atual().empresaatual, funcionario, functa, atual().competenciaatual, v, lido);
            if (desfazer) desfazerdotrabalhador();
        })) {
        focar("feripa");
        return;
    }
    atualizar("feripa", inicio);
    voltaralista();
}

// Clears one enjoyment, 1 or 2. The number also forms the column names, so 2 reads cfrmic2 and
// cfrmfc2 as the months to search for calculated items.
void Tfcadfer::limparClick(int qual) {
    if (!temlinha()) return;
    if (qual == 1 && fun.field("funsfe").asInteger() == 1) {
        mensagem(titulo(), "Férias Calculadas, Limpeza Não Permitida (Utilize Descálculo de Férias)");
        return;
    }
    const QString sufixo = QString::number(qual);
    const QDate ini = lista.field("cfrmic" + sufixo).asDate();
    const QDate fin = lista.field("cfrmfc" + sufixo).asDate();
    auto calculado = [&] {
        bool sim = false;
        try {
            sim = gozocalculado(dm->zco, atual().empresaatual, funcionario, ini, fin);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), nomedaunidade, this);
            // A failed query counts as calculated: the caller stops, and nothing is cleared
            // without knowing the answer.
            return true;
        }
        if (sim) mensagem(titulo(), "Dados das Férias Com Cálculo Efetuado\n\n       Não Será Possível Excluir os Dados");
        return sim;
    };
    const QString pergunta = "Funcionário em Desligamento, A Rescisão Será Descalculada, \n\n"
                             "Confirma Prosseguir Com a Atualização dos Dependentes?";
    // The first asks before looking for calculated items, the second after.
    if (qual == 2 && calculado()) return;
    const bool desfazer = emdesligamentoatual();
    if (!confirmardesligamento(pergunta)) return;
    if (qual == 1 && calculado()) return;
    const QDate ipa = lista.field("feripa").asDate();
    const QString functa = fun.field("functa").asString();
    if (gravarnobanco(dm->zco, nomedaunidade, this, [&] {
            if (desfazer) desfazerdotrabalhador();
            limpargozo(dm->zco, atual().empresaatual, funcionario, ipa, qual, functa, atual().competenciaatual);
        }))
        atualizar();
    voltaralista();
}

// Reached from the grid command and also from eventFilter on leaving ferdt1, so it returns without
// a message when there is no row or when ferst1 or ferst2 is set.
void Tfcadfer::baixarClick() {
    if (!temlinha() || lista.field("ferst1").asInteger() != 0 || lista.field("ferst2").asInteger() != 0) return;
    if (emdesligamentoatual()) {
        mensagem(titulo(), "Funcionário em Desligamento");
        return;
    }
    if (!confirmar(titulo(), "Baixar o Período Sem Complementar o Período?")) return;
    const QDate ipa = valores().date("feripa");
    const QDate mes = atual().competenciaatual;
    // The month is marked for recalculation only when the competence falls within the period, both
    // ends included. For 01/03/2024 to 28/02/2025, a competence of 01/06/2024 marks it and one of
    // 01/03/2025 does not.
    const bool contem = lista.field("feripa").asDate() <= mes && lista.field("ferfpa").asDate() >= mes;
    if (gravarnobanco(dm->zco, nomedaunidade, this,
                      [&] { baixarperiodo(dm->zco, atual().empresaatual, funcionario, ipa, contem, mes); }))
        atualizar();
    voltaralista();
}

void Tfcadfer::perdidoClick() {
    if (!temlinha()) return;
    teclafinal_ = 0;
    // From 84 on this is refused outright, while gravar still lets an authorisation through.
    if (condicao() >= 84) {
        mensagem(titulo(), "Permitido Apenas Para Funcionários Ativos/Em Desligamento");
        return;
    }
    const bool desfazer = emdesligamentoatual();
    if (!confirmardesligamento(emdesligamentoferias)) return;
    // A state above 0 blocks the change only when days were enjoyed, that is when ferdg1 and
    // ferdg2 add up to more than zero.
    if (lista.field("fersta").asInteger() > 0 &&
        lista.field("ferdg1").asMoney() + lista.field("ferdg2").asMoney() > Money()) {
        mensagem(titulo(), "Período Gozado (Não Poderá Ser Atualizado)");
        return;
    }
    if (!confirmarpadraonao(titulo(), "Confirma Atualizar o Período Selecionado Para Perdido?")) return;
    const QDate ipa = valores().date("feripa");
    if (gravarnobanco(dm->zco, nomedaunidade, this, [&] {
            // The period is looked up again inside the write, so the termination calculation is
            // not undone for a period that is no longer there.
            if (desfazer && periodoexiste(dm->zco, atual().empresaatual, funcionario, ipa)) desfazerdotrabalhador();
            marcarperdido(dm->zco, atual().empresaatual, funcionario, ipa, atual().competenciaatual);
        }))
        atualizar();
    voltaralista();
}

void Tfcadfer::excluirClick() {
    // A period with ferst1 or ferst2 set is left alone without a message, by the same test as in
    // baixarClick.
    if (!temlinha() || lista.field("ferst1").asInteger() != 0 || lista.field("ferst2").asInteger() != 0) return;
    const bool desfazer = emdesligamentoatual();
    if (!confirmardesligamento("Funcionário em Desligamento, A Rescisão Será Descalculada, \n\n"
                               "Confirma Prosseguir Com a Exclusão do Período de Férias?"))
        return;
    if (!confirmar(titulo(), "Confirma Excluir o Período Aquisitivo Selecionado")) return;
    const QDate ipa = lista.field("feripa").asDate();
    if (gravarnobanco(dm->zco, nomedaunidade, this, [&] {
            // The undo and the deletion share one gravarnobanco call, because excluirperiodo
            // leaves the commit to its caller.
            if (desfazer) desfazerdotrabalhador();
            excluirperiodo(dm->zco, atual().empresaatual, funcionario, ipa, atual().competenciaatual);
        }))
        atualizar();
    voltaralista();
}
