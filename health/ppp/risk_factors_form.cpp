/*
 * Edits the risk factors of one position and cost centre of a worker, with a list above and an
 * entry box that serves both new and existing factors. The first showing takes the worker,
 * position and period from the shared state left by Tfprofisf and keeps them for every later read
 * and write. mostrar() puts a factor into the box and fator() reads it back; what has no field
 * there travels in private members, so the two must stay in step. gravar() checks the factor,
 * shows it as completed and then writes it.
 */
#include "health/ppp/risk_factors_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "health/ppp/ppp_worker.h"
#include "health/ppp/professiography_form.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

Tfpppfri* fpppfri = nullptr;

namespace {
// The order matters: the box exchanges these fields as numbers, with 0 for no and 1 for yes.
const QStringList naosim = {"NÃO", "SIM"};

// The names are the keys that fator() and mostrar() use with texto() and definir(). tomepc is
// marked as not stored and has no counterpart in FatorDaAtividade, so neither of them touches it.
// descr1 is locked because its text comes from the group's row in fra.
RecordFields camposdofator() {
    return {lookupField("codfat", "Risco  [F2]", 20),
            textField("descr1", "Descrição", 40).locked(),
            textField("descr2", "", 100),
            textField("rfrico", "Intensidade / Concentração", 15),
            textField("tecmed", "Técnica de Medição", 40),
            listField("criava", "Critério de Avaliação", {"QUALITATIVO", "QUANTITATIVO"}),
            listField("utiepi", "Utiliza EPI", {"NÃO UTILIZA", "UTILIZA EPI"}),
            textField("rfrcep", "Nº do Certificado EPI", 20),
            listField("rfrepi", "EPI Eficaz", naosim),
            listField("tomepc", "Utilização do EPC", {"NÃO SE APLICA", "NÃO UTILIZADO", "EFICAZ", "NÃO EFICAZ"})
                .notStored(),
            listField("rfrepc", "EPC Eficaz", naosim),
            listField("medpro", "Medidas de Prot. Coletiva", naosim),
            listField("cndfun", "Cond. Func. e Uso Ininterrupto", naosim),
            listField("przval", "Observado Prazo de Validade", naosim),
            listField("pertrc", "Troca em Época Propria", naosim),
            listField("higien", "Observada a Higienização", naosim),
            listField("rfrtip", "", tiposderisco())};
}
} // namespace

Tfpppfri::Tfpppfri(QWidget* parent)
    : ListaComCaixa("fpppfri", "   FATORES DE RISCO    (PPP)", {{"RISCO", "Tipo", 120}, {"RFRFAT", "Fator", 520}},
                    camposdofator(), parent, 4) {
    setGlobal(fpppfri);
    lista.setKeyFields("lotcod");
    // The kind is derived from the risk code and not chosen by the user, but the hidden field
    // still carries it between mostrar() and fator().
    campo("rfrtip")->hide();
    // This multi-line editor is not one of the box's declared fields, so entrarnalista, fator and
    // mostrar each handle it on their own.
    rfrtut = new QPlainTextEdit(box);
    rfrtut->setObjectName("rfrtut");
    auto* g = static_cast<QGridLayout*>(box->layout());
    // The row count is read before anything is added, so the label and the editor land below the
    // existing fields. The cast above holds only while the box is laid out by a QGridLayout.
    const int linha = g->rowCount();
    g->addWidget(new QLabel("Técnica Utilizada", box), linha, 0);
    g->addWidget(rfrtut, linha + 1, 0, 1, 4);
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR SELECIONADO", Qt::Key_Delete);
    importar = comandodagrade(grid1, menu, "importar", "IMPORTAR FATORES DE RISCO DO CADASTRO DE CARGOS", Qt::Key_F3);
    connect(inserir, &QAction::triggered, this, &Tfpppfri::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfpppfri::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfpppfri::excluirClick);
    connect(importar, &QAction::triggered, this, &Tfpppfri::importarClick);
    connect(qobject_cast<TQzComboEdit*>(campo("codfat")), &TQzComboEdit::buttonClicked, this,
            &Tfpppfri::pesquisarfator);
    // Both filters are needed by eventFilter: one to look the code up on leaving the field, the
    // other to prepare the text on entering it.
    campo("codfat")->installEventFilter(this);
    rfrtut->installEventFilter(this);
    resize(820, 640);
}

void Tfpppfri::primeiraExibicao() {
    const TrabalhadorPpp& t = trabalhadorppp();
    setWindowTitle("   FATORES DE RISCO    (PPP - " + t.funnom + "  -  ADMISSÃO: " + t.funadm.toString("dd/MM/yyyy") +
                   ")");
    // fatoresClick left the worker's code here, not a record number.
    funcod_ = atual().codigoselecionado;
    cargo_ = cargoatividade();
    // A copy taken once: the query below and all later writes use this period even if the other
    // list moves. Without that form the default period stays, with cost centre 0. It must precede
    // the pcc parameter, which is read from it.
    if (fprofisf) atividade = fprofisf->atividadeselecionada();
    lista.setSql(sqlfatoresdaatividade());
    lista.setParam("emp", atual().empregadoratual);
    lista.setParam("est", atual().empresaatual);
    lista.setParam("fun", funcod_);
    lista.setParam("car", cargo_);
    lista.setParam("pcc", atividade.lotpcc);
    if (!lernobanco(dm->zco, "upppfri", this, [&] { lista.open(); })) return;
    grid1->setDataset(&lista);
    grid1->setFocus();
}

void Tfpppfri::atualizar() {
    lernobanco(dm->zco, "upppfri", this, [&] { lista.refresh(); });
}

// Both cases act and then let the event go on to the base class, so normal focus handling is kept.
bool Tfpppfri::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == campo("codfat") && saidadocampo(evento) && !texto("codfat").trimmed().isEmpty())
        preencher();
    if (objeto == rfrtut && evento->type() == QEvent::FocusIn) {
        // Leaves exactly one blank after the text and the cursor behind it, ready for more typing.
        // Trimming first keeps blanks from piling up with each entry: "abc" and "abc  " both
        // become "abc ". An empty text stays empty.
        QString t = rfrtut->toPlainText().trimmed();
        if (!t.isEmpty()) t += " ";
        rfrtut->setPlainText(t);
        rfrtut->moveCursor(QTextCursor::End);
    }
    return ListaComCaixa::eventFilter(objeto, evento);
}

// Going back to the list forgets which record was being edited, so its number and friseq cannot
// reach a later save.
void Tfpppfri::entrarnalista() {
    ListaComCaixa::entrarnalista();
    numero_ = 0;
    friseq_ = 0;
    rfrtut->clear();
}

// The record number, friseq, descr3, descr4 and rfrfat come from members because the box has no
// fields for them. toInt() gives 0 for a blank or non-numeric text, so an unset list field is read
// as its first entry.
FatorDaAtividade Tfpppfri::fator() const {
    FatorDaAtividade f;
    f.lotcod = numero_;
    f.friseq = friseq_;
    f.codfat = texto("codfat");
    f.rfrtip = texto("rfrtip").toInt();
    f.descr1 = texto("descr1");
    f.descr2 = texto("descr2");
    f.descr3 = descr3_;
    f.descr4 = descr4_;
    f.rfrfat = rfrfat_;
    f.rfrico = texto("rfrico");
    f.tecmed = texto("tecmed");
    f.criava = texto("criava").toInt();
    f.rfrtut = rfrtut->toPlainText();
    f.utiepi = texto("utiepi").toInt();
    f.rfrcep = texto("rfrcep");
    f.rfrepi = texto("rfrepi").toInt();
    f.rfrepc = texto("rfrepc").toInt();
    f.medpro = texto("medpro").toInt();
    f.cndfun = texto("cndfun").toInt();
    f.przval = texto("przval").toInt();
    f.pertrc = texto("pertrc").toInt();
    f.higien = texto("higien").toInt();
    return f;
}

// Does not set numero_ or friseq_: the caller decides whether the box now holds a new factor or an
// existing one.
void Tfpppfri::mostrar(const FatorDaAtividade& f) {
    definir("codfat", f.codfat);
    definir("rfrtip", QString::number(f.rfrtip));
    definir("descr1", f.descr1);
    definir("descr2", f.descr2);
    descr3_ = f.descr3;
    descr4_ = f.descr4;
    rfrfat_ = f.rfrfat;
    definir("rfrico", f.rfrico);
    definir("tecmed", f.tecmed);
    definir("criava", QString::number(f.criava));
    rfrtut->setPlainText(f.rfrtut);
    definir("utiepi", QString::number(f.utiepi));
    definir("rfrcep", f.rfrcep);
    definir("rfrepi", QString::number(f.rfrepi));
    definir("rfrepc", QString::number(f.rfrepc));
    definir("medpro", QString::number(f.medpro));
    definir("cndfun", QString::number(f.cndfun));
    definir("przval", QString::number(f.przval));
    definir("pertrc", QString::number(f.pertrc));
    definir("higien", QString::number(f.higien));
}

void Tfpppfri::inserirClick() {
    // Zero makes gravarfator draw a number, and friseq 0 marks the factor as typed rather than
    // copied from the position. The default factor then shows its yes/no answers as 1.
    numero_ = 0;
    friseq_ = 0;
    mostrar(FatorDaAtividade());
    box->setEnabled(true);
    focar("codfat");
}

void Tfpppfri::alterarClick() {
    if (!temlinha()) return;
    FatorDaAtividade f;
    f.lotcod = int(lista.field("lotcod").asInteger());
    f.friseq = int(lista.field("friseq").asInteger());
    f.codfat = lista.field("codfat").asString().trimmed();
    f.rfrtip = int(lista.field("rfrtip").asInteger());
    f.descr1 = lista.field("descr1").asString().trimmed();
    f.descr2 = lista.field("descr2").asString().trimmed();
    f.descr3 = lista.field("descr3").asString().trimmed();
    f.descr4 = lista.field("descr4").asString().trimmed();
    f.rfrfat = lista.field("rfrfat").asString().trimmed();
    f.rfrico = lista.field("rfrico").asString().trimmed();
    f.tecmed = lista.field("tecmed").asString().trimmed();
    f.criava = int(lista.field("criava").asInteger());
    f.rfrtut = lista.field("rfrtut").asString();
    f.utiepi = int(lista.field("utiepi").asInteger());
    f.rfrcep = lista.field("rfrcep").asString().trimmed();
    f.rfrepi = int(lista.field("rfrepi").asInteger());
    f.rfrepc = int(lista.field("rfrepc").asInteger());
    f.medpro = int(lista.field("medpro").asInteger());
    f.cndfun = int(lista.field("cndfun").asInteger());
    f.przval = int(lista.field("przval").asInteger());
    f.pertrc = int(lista.field("pertrc").asInteger());
    f.higien = int(lista.field("higien").asInteger());
    // Both go back to gravarfator unchanged, because its matching clause uses them; a lost friseq
    // would insert a second row instead of updating this one.
    numero_ = f.lotcod;
    friseq_ = f.friseq;
    mostrar(f);
    box->setEnabled(true);
    focar("codfat");
}

// The whole box is read, completed from fra and shown again, so what the user typed in the other
// fields survives. On a database error the box is left as it was.
void Tfpppfri::preencher() {
    FatorDaAtividade f = fator();
    try {
        buscarfatores(dm->zco, f.codfat, f);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upppfri", this);
        return;
    }
    mostrar(f);
}

void Tfpppfri::pesquisarfator() {
    // buscarfatores leaves levels it does not find untouched. Without this clearing, going from a
    // code with four levels to one with two would keep the old third and fourth descriptions.
    definir("descr1", "");
    definir("descr2", "");
    descr3_.clear();
    descr4_.clear();
    if (!escolhernapesquisa("fra", "upppfri", this)) return;
    // The field takes matriz, the column verificarfator searches, while the lookup below is given
    // conta, the column buscarfatores compares. The field is set before fator() runs so that
    // mostrar(f) does not bring the former code back.
    definir("codfat", Pesquisa1().Dados.field("matriz").asString().trimmed());
    FatorDaAtividade f = fator();
    try {
        buscarfatores(dm->zco, Pesquisa1().Dados.field("conta").asString(), f);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upppfri", this);
        return;
    }
    mostrar(f);
}

// The checks complete f with "NA" and the texts from fra, and their read is ended before the write
// starts. A refusal returns early, leaving the box as the user filled it.
void Tfpppfri::gravar() {
    FatorDaAtividade f = fator();
    Refusals recusas;
    try {
        recusas = verificarfator(dm->zco, f);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "upppfri", this);
        return;
    }
    if (!mostrarrecusas(recusas)) return;
    // Shows what is about to be stored, so the box agrees with the row even if the write then
    // fails.
    mostrar(f);
    if (gravarnobanco(dm->zco, "upppfri", this, [&] {
            // The period columns come from atividade, the period selected when the form opened,
            // and not from the list's row.
            gravarfator(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, cargo_, atividade, f);
        }))
        atualizar();
    grid1->setFocus();
}

void Tfpppfri::excluirClick() {
    if (!temlinha()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Fator de Risco Selecionado?")) return;
    // Both values are read from the row before the write, as the refresh afterwards may move the
    // list.
    const int lotcod = int(lista.field("lotcod").asInteger());
    const int lotcar = int(lista.field("lotcar").asInteger());
    if (gravarnobanco(dm->zco, "upppfri", this, [&] {
            excluirfator(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, lotcod, lotcar);
        }))
        atualizar();
    grid1->setFocus();
}

// Unlike the automatic filling, this deletes nothing: factors already present keep their edits,
// and only the position's missing ones are added, with the columns of the period held in
// atividade.
void Tfpppfri::importarClick() {
    if (!confirmar(atual().titulosistema, perguntaimportarfatores())) return;
    if (!gravarnobanco(dm->zco, "upppfri", this, [&] {
            importarfatoresdocargo(dm->zco, atual().empregadoratual, atual().empresaatual, funcod_, cargo_,
                                   atividade);
        }))
        return;
    atualizar();
    mensagem(atual().titulosistema, "Os Fatores de Risco dos Cargos Foram Importados");
}
