/*
 * Shows a worker's condition events in a grid with an entry box below the same form's control, and
 * a picker that supplies the environment and risk factor. Each command first returns the box to
 * its resting state and then prepares it; gravar builds a Condicao from the fields and from the
 * members sequencia, codamb and fator. Those members carry what the visible texts cannot: which
 * event is rewritten and which codes were chosen. After a successful write the list is read again
 * and placed on the saved event.
 */
#include "registries/auxiliary/unhealthy/unhealthy_conditions_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/workers/worker_subregisters.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include <memory>

Tfpesqipap* fpesqipap = nullptr;
Tfcadipap* fcadipap = nullptr;

namespace {
const char* const unidadeipap = "ucadipap";

QString titulo() {
    return atual().titulosistema;
}
} // namespace

Tfpesqipap::Tfpesqipap(QWidget* parent)
    : ModalForm("fpesqipap", "  PESQUISAR AMBIENTE DE TRABALHO / FATOR DE RISCO", parent, Keys::List), q1(dm->zco) {
    setGlobal(fpesqipap);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"DSCAMB", "Ambiente de Trabalho", 360}, {"DESCRICAO", "Fator de Risco", 420}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    grid->installEventFilter(this);
    // A double click closes the picker just as Enter does; the caller then reads the current row
    // of q1.
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { done(QDialog::Accepted); });
    auto* menu = menudagrade(grid);
    localizar = comandodagrade(grid, menu, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    connect(localizar, &QAction::triggered, this, [this] {
        // The search works on the open dataset, so it does nothing if the query failed.
        if (!q1.isOpen()) return;
        TDataSetLocate localizador(&q1, "dscamb", QString(), this);
        localizador.Execute();
    });
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    resize(820, 420);
}

Tfpesqipap::~Tfpesqipap() = default;

void Tfpesqipap::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // The query runs once for each picker; a later show event would otherwise reopen it and lose
    // the current row.
    if (q1.isOpen()) return;
    q1.setSql(sqlambientesefatores());
    q1.setParam("emp", atual().empregadoratual);
    // The grid gets the dataset only after a successful open. On failure it stays empty and the
    // caller's isOpen test rejects the result.
    if (abrirconsulta(q1, "upesqipap", this)) grid->setDataset(&q1);
    grid->setFocus();
}

bool Tfpesqipap::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            done(QDialog::Accepted);
            // The key is consumed here so that neither the grid nor the dialog handles the same
            // Enter again.
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

Tfcadipap::Tfcadipap(QWidget* parent)
    : ListaComCaixa("fcadipap", "   INSALUBRIDADE - PERICULOSIDADE - APOSENTADORIA ESPECIAL",
                    {{"CONDICAO", "Condição", 200},
                     {"IPDATA", "Data", 90},
                     {"AMBIENTE", "Ambiente", 240},
                     {"RISCO", "Fator de Risco", 260},
                     {"OPCAOCONDICAO", "Opção", 90}},
                    {dateField("ipdata", "Data  Condição"), listField("tipo", "Condição", kTiposDeCondicao),
                     listField("opcao", "Opção", kOpcoesDeCondicao), lookupField("ambiente", "Ambiente de Trabalho", 100),
                     textField("risco", "Fator de Risco", 400).locked()},
                    parent, 3) {
    setGlobal(fcadipap);
    // The sequence identifies a row of the list, and gravar uses the same column to find the saved
    // event.
    lista.setKeyFields("sequencia");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR CONDIÇÃO", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR A CONDIÇÃO SELECIONADA", Qt::Key_F2);
    finalizar = comandodagrade(grid1, menu, "finalizar", "FINALIZAR A CONDIÇÃO SELECIONADA", Qt::Key_F3);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR A CONDIÇÃO SELECIONADA", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadipap::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadipap::alterarClick);
    connect(finalizar, &QAction::triggered, this, &Tfcadipap::finalizarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadipap::excluirClick);
    auto* ambiente = kit_.widget<TQzComboEdit>("ambiente");
    ambiente->setReadOnly(true); // chosen in the picker, never typed
    connect(ambiente, &TQzComboEdit::buttonClicked, this, &Tfcadipap::pesquisarambiente);
    resize(960, 520);
}

// The worker's code is copied into funcod at the first display, and the later writes use this copy
// rather than the current selection.
void Tfcadipap::primeiraExibicao() {
    funcod = atual().codigoselecionado;
    // The name only completes the title. A database error while reading it is shown, and the list
    // is still opened.
    try {
        setWindowTitle("   INSALUBRIDADE - PERICULOSIDADE - APOSENTADORIA ESPECIAL  (" +
                       nomedotrabalhador(dm->zco, atual().empregadoratual, atual().empresaatual, funcod, true) + ")");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidadeipap, this);
    }
    lista.setSql(sqlcondicoes());
    lista.setParam("emp", atual().empregadoratual);
    lista.setParam("cod", atual().empresaatual);
    lista.setParam("fun", funcod);
    lista.setDisplayFormat("ipdata", "dd/MM/yyyy");
    if (abrirconsulta(lista, unidadeipap, this)) grid1->setDataset(&lista);
    grid1->setFocus();
}

// Clears what the previous entry left behind. A sequencia that survived would make the next save
// aim at an old event, and a locked box would stay locked for a new one.
void Tfcadipap::entrarnalista() {
    ListaComCaixa::entrarnalista();
    sequencia = 0;
    codamb = 0;
    fator.clear();
    travar(false);
}

// While an end is being entered the kind, option and environment are fixed and the date stays
// open. The environment's text is read-only already, so disabling its button is enough.
void Tfcadipap::travar(bool final) {
    kit_.widget<QComboBox>("tipo")->setEnabled(!final);
    kit_.widget<QComboBox>("opcao")->setEnabled(!final);
    kit_.widget<TQzComboEdit>("ambiente")->button()->setEnabled(!final);
}

// The reset leaves sequencia at 0, so what is typed next is saved as a new event.
void Tfcadipap::inserirClick() {
    entrarnalista();
    box->setEnabled(true);
    campo("ipdata")->setFocus();
}

// An alteration never rewrites the selected row: after the refusal check it opens the box as an
// insertion does. With no row selected the check is skipped.
void Tfcadipap::alterarClick() {
    if (temlinha()) {
        const QString recusa = recusaalterarcondicao(int(lista.field("opcao").asInteger()));
        if (!recusa.isEmpty()) {
            mensagem(titulo(), recusa);
            return;
        }
    }
    inserirClick();
}

// Prepares the end of the selected condition, with its kind, environment and factor taken over.
// The row's values are copied before entrarnalista, which clears the members that are filled
// afterwards.
void Tfcadipap::finalizarClick() {
    if (!temlinha()) return;
    const int opcao = int(lista.field("opcao").asInteger());
    const QString recusa = recusafinalizarcondicao(opcao, lista.field("meseano").asDate(), atual().competenciaatual);
    if (!recusa.isEmpty()) {
        mensagem(titulo(), recusa);
        return;
    }
    // A start or an alteration (option 0 or 1) gives 0, and the end becomes a new event. An end
    // with sequence 7 that passed the refusal check gives 7, and that row is rewritten.
    const int s = opcao == kFinalDaCondicao ? int(lista.field("sequencia").asInteger()) : 0;
    const QDate data = lista.field("ipdata").asDate();
    const int tipo = int(lista.field("tipo").asInteger());
    const int amb = int(lista.field("codamb").asInteger());
    const QString ambiente = lista.field("ambiente").asString();
    const QString f = lista.field("fator").asString();
    const QString risco = lista.field("risco").asString();
    entrarnalista();
    if (s > 0) lerlinha(camposcondicao()); // the end itself, rewritten
    box->setEnabled(true);
    // This must follow entrarnalista, which sets the member back to 0.
    sequencia = s;
    // A row without a valid date leaves the field empty, and verificarcondicao then asks for it.
    definir("ipdata", data.isValid() ? data.toString("dd/MM/yyyy") : QString());
    definir("tipo", QString::number(tipo));
    escolherambiente(amb, ambiente, f, risco);
    definir("opcao", QString::number(kFinalDaCondicao));
    travar(true);
    campo("ipdata")->setFocus();
}

void Tfcadipap::excluirClick() {
    if (!temlinha()) {
        mensagem(titulo(), "É Necessário Inserir Condições");
        return;
    }
    if (!confirmar(titulo(), "Confirma Excluir a Condição Selecionada?")) return;
    // The number is taken before the write, since the refresh that follows may change the current
    // row.
    const int s = int(lista.field("sequencia").asInteger());
    if (gravarnobanco(dm->zco, unidadeipap, this, [&] {
            excluircondicao(dm->zco, atual().empregadoratual, atual().empresaatual, funcod, s);
        }))
        lista.refresh();
    grid1->setFocus();
}

// The codes go to the members that gravar reads, the descriptions to the fields the user sees.
// Both are set together so that they cannot disagree.
void Tfcadipap::escolherambiente(int amb, const QString& ambiente, const QString& f, const QString& risco) {
    codamb = amb;
    fator = f;
    definir("ambiente", ambiente);
    definir("risco", risco);
}

void Tfcadipap::pesquisarambiente() {
    // The picker must outlive the reading of its dataset below; the pointer deletes it on leaving
    // the function.
    std::unique_ptr<Tfpesqipap> picker(new Tfpesqipap(this));
    const int resultado = picker->exec();
    const Dataset& q = picker->q1;
    // A null environment code means there is no usable row, and the previous choice is kept. A
    // null factor is accepted here and refused later, when the event is saved.
    if (resultado == QDialog::Accepted && q.isOpen() && !q.isEmpty() && !q.field("codamb").isNull())
        escolherambiente(int(q.field("codamb").asInteger()), q.field("dscamb").asString(),
                         q.field("codfatris").asString(), q.field("descricao").asString());
}

// Checks, asks, writes and then resets, in that order. A refusal, a No or a failed write returns
// early and leaves the members unchanged, so the user can try again.
void Tfcadipap::gravar() {
    const RecordValues v = kit_.values(campos_);
    Condicao c;
    c.sequencia = sequencia;
    c.tipo = v.integer("tipo");
    c.opcao = v.integer("opcao");
    // The raw text goes along with the parsed date because the check for a missing date looks at
    // the text.
    c.datadigitada = texto("ipdata");
    c.data = v.date("ipdata");
    c.ambiente = codamb;
    c.fator = fator;
    if (!mostrarrecusas(verificarcondicao(c))) return;
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    if (!confirmar(titulo(), "Confirma Atualizar os Dados Informados?")) return;
    int gravado = 0;
    if (!gravarnobanco(dm->zco, unidadeipap, this, [&] {
            // For a new event sequencia is 0, so gravarcondicao ignores lido even if it still
            // holds values.
            gravado = gravarcondicao(dm->zco, atual().empregadoratual, atual().empresaatual, funcod,
                                     atual().competenciaatual, c, lido);
        })) {
        campo("ipdata")->setFocus();
        return;
    }
    lista.refresh();
    // The returned number is used because a new event has no number until the database gives it
    // one. The row can be found only after the refresh.
    lista.locate("sequencia", {gravado});
    grid1->setFocus();
    entrarnalista();
}
