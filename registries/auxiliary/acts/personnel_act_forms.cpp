/*
 * Two list-and-edit windows share one base: a grid over a query on top, and below it a box holding
 * the row being typed. Insert or change enables the box and sets the key, 0 for a new row. Saving
 * checks the text, asks for confirmation, writes through gravarnobanco, then refreshes the list
 * and finds the written row by the key the write returned. Moving the focus back to the grid ends
 * the edit, because the grid's focus event clears the box and the row read. The acts window also
 * keeps the chosen kind's code apart from the description it shows.
 */
#include "registries/auxiliary/acts/personnel_act_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/acts/personnel_acts.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

Tftipoatos* ftipoatos = nullptr;
Tfcadatos* fcadatos = nullptr;

// Builds the grid, the box and its save button, then the grid's menu. The subclasses' constructors
// pass `menu` to comandodagrade, so it has to be set here, before their bodies run.
ListaComCaixa::ListaComCaixa(const QString& objectName, const QString& caption, const QList<GridColumn>& colunas,
                             const RecordFields& campos, QWidget* parent, int porlinha)
    : ModalForm(objectName, caption, parent), lista(dm->zco), campos_(campos) {
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns(colunas);
    aparenciaDaGrade(grid1, "Tahoma", 13);
    box = new QGroupBox(this);
    box->setObjectName("box");
    auto* g = new QGridLayout(box);
    // With `porlinha` 0 the number of fields becomes the number of columns: the acts form has
    // three fields, so colunas1 is 3 and the button goes to column 2, in the first row after those
    // the fields take.
    const int colunas1 = porlinha > 0 ? porlinha : int(campos_.size());
    kit_.build(g, campos_, colunas1);
    auto* botao = new QPushButton("[F4]   &Gravar", box);
    botao->setObjectName("botao1");
    g->addWidget(botao, g->rowCount(), colunas1 - 1);
    connect(botao, &QPushButton::clicked, this, [this] { gravar(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid1, 1);
    l->addWidget(box);
    menu = menudagrade(grid1);
    setHome(grid1);
    setSave([this] {
        // The form's save command can come while only the list is in use. The box is enabled only
        // during an insertion or a change, so this test keeps a save from running without one.
        if (box->isEnabled()) gravar();
    });
    // This filter is what makes eventFilter see the grid gaining focus; without it a finished or
    // abandoned edit would stay open in the box.
    grid1->installEventFilter(this);
    box->setEnabled(false);
    resize(680, 480);
}

ListaComCaixa::~ListaComCaixa() {
    fecharaosair(lista);
}

// An empty `lido` sends the next save down the path of a new row. The key of the subclass is not
// reset here, so inserirClick and alterarClick each set it before they enable the box.
void ListaComCaixa::entrarnalista() {
    box->setEnabled(false);
    lido = LoadedRecord();
    for (const RecordField& f : campos_)
        definir(f.widgetName(), "");
}

// The event is only observed and still goes on to ModalForm, so the grid takes the focus normally.
// Every grid1->setFocus() that really moves the focus therefore also discards what is in the box.
bool ListaComCaixa::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid1 && evento->type() == QEvent::FocusIn) entrarnalista();
    return ModalForm::eventFilter(objeto, evento);
}

Tftipoatos::Tftipoatos(QWidget* parent)
    : ListaComCaixa("ftipoatos", "   TIPOS DE ATOS DE PESSOAL", {{"CODIGO", "", 60}, {"DESCRICAO", "Tipo do Ato", 520}},
                    {textField("descricao", "Tipo do Ato", 60)}, parent) {
    setGlobal(ftipoatos);
    lista.setKeyFields("codigo");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR TIPO SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR TIPO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tftipoatos::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tftipoatos::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tftipoatos::excluirClick);
}

// The grid gets the dataset only when the query opened. The read is ended in both cases, and
// temlinha() then keeps the change and delete commands from using a list that is not open.
void Tftipoatos::primeiraExibicao() {
    lista.setSql(sqltiposdeatos());
    if (abrirconsulta(lista, "utipoatos", this)) grid1->setDataset(&lista);
    dm->zco.endRead();
    grid1->setFocus();
}

void Tftipoatos::inserirClick() {
    // Has to come before the box is enabled, since it disables it; a disabled field would not
    // accept the focus set below.
    entrarnalista();
    codigo = 0;
    box->setEnabled(true);
    campo("descricao")->setFocus();
}

// A reserved kind is refused before anything is loaded, so code 37 leaves the box as it was and
// code 38 opens it.
void Tftipoatos::alterarClick() {
    if (!temlinha()) return;
    const int c = int(lista.field("codigo").asInteger());
    if (!mostrarrecusas(verificartiporeservado(c))) return;
    codigo = c;
    // The row is kept as read from the list, so that gravartipo can compare it with the typed text
    // and with what is stored by then.
    lerlinha(campostipo());
    definir("descricao", lista.field("descricao").asString());
    box->setEnabled(true);
    campo("descricao")->setFocus();
}

void Tftipoatos::excluirClick() {
    if (!temlinha()) return;
    const int c = int(lista.field("codigo").asInteger());
    if (!mostrarrecusas(verificartiporeservado(c))) return;
    if (!confirmar(atual().titulosistema, "Confirma Excluir o Tipo de Ato Selecionado?")) return;
    // The code was copied to `c` before the question, so the deletion does not depend on the
    // list's current row. The list is read again only if the write succeeded.
    if (gravarnobanco(dm->zco, "utipoatos", this, [&] { excluirtipo(dm->zco, c); })) lista.refresh();
    grid1->setFocus();
}

// Serves both insertion and change; `codigo` and `lido` tell gravartipo which one it is.
void Tftipoatos::gravar() {
    const QString descricao = texto("descricao");
    if (!mostrarrecusas(verificartipo(descricao))) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Topo de Ato de Pessoal?")) return;
    int gravado = 0;
    if (!gravarnobanco(dm->zco, "utipoatos", this, [&] { gravado = gravartipo(dm->zco, codigo, descricao, lido); })) {
        // After a failed write the box stays enabled with the typed text, `codigo` and `lido`
        // untouched, so the user can correct it and save again.
        campo("descricao")->setFocus();
        return;
    }
    lista.refresh();
    // The code of a new kind is known only from the write, so the row is located by the returned
    // value and not by `codigo`, which is still 0.
    lista.locate("codigo", {gravado});
    grid1->setFocus();
}

// The description field is a lookup: its button opens the picker, and the code that is saved
// travels in `tipodoato`, not in the field.
Tfcadatos::Tfcadatos(QWidget* parent)
    : ListaComCaixa("fcadatos", "   CADASTRO DE ATOS DE PESSOAL",
                    {{"NUMERODOATO", "Número do Ato", 160}, {"DATADOATO", "Data do Ato", 100}, {"DESCRICAO", "Tipo do Ato", 360}},
                    {dateField("datadoato", "Data do Ato"), lookupField("descricao", "Tipo do Ato", 60),
                     textField("numerodoato", "Nº do Ato", 15, "A1")},
                    parent) {
    setGlobal(fcadatos);
    lista.setKeyFields("sequencia");
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR ATO DE PESSOAL", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR ATO DE PESSOAL SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR ATO DE PESSOAL SELECIONADO", Qt::Key_Delete);
    tipos = comandodagrade(grid1, menu, "tipos", "CADASTRAR TIPOS DE ATOS DE PESSOAL", Qt::Key_F3);
    connect(inserir, &QAction::triggered, this, &Tfcadatos::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadatos::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadatos::excluirClick);
    connect(tipos, &QAction::triggered, this, &Tfcadatos::tiposClick);
    if (auto* tipo = kit_.widget<TQzComboEdit>("descricao"))
        connect(tipo, &TQzComboEdit::buttonClicked, this, &Tfcadatos::pesquisartipo);
}

void Tfcadatos::primeiraExibicao() {
    lista.setSql(sqlatos());
    lista.setParam("emp", atual().empregadoratual);
    if (abrirconsulta(lista, "ucadatos", this)) grid1->setDataset(&lista);
    dm->zco.endRead();
    grid1->setFocus();
}

void Tfcadatos::inserirClick() {
    entrarnalista();
    sequencia = 0;
    // Zero means no kind chosen yet, which verificarato refuses until the picker supplies one.
    tipodoato = 0;
    box->setEnabled(true);
    campo("datadoato")->setFocus();
}

void Tfcadatos::alterarClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Atos de Pessoal");
        return;
    }
    sequencia = int(lista.field("sequencia").asInteger());
    tipodoato = int(lista.field("tipodoato").asInteger());
    // Reads camposato() and not the box's own fields: the box shows the kind's description, while
    // the table stores its code.
    lerlinha(camposato());
    // The same day/month/year form that gravarato gives to the typed date, for example 05/03/2024.
    definir("datadoato", lista.field("datadoato").asDate().toString("dd/MM/yyyy"));
    definir("descricao", lista.field("descricao").asString());
    definir("numerodoato", lista.field("numerodoato").asString());
    box->setEnabled(true);
    campo("datadoato")->setFocus();
}

void Tfcadatos::excluirClick() {
    if (!temlinha()) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Atos de Pessoal");
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Excluir o Ato de Pessoal Selecionado?")) return;
    const int s = int(lista.field("sequencia").asInteger());
    if (gravarnobanco(dm->zco, "ucadatos", this, [&] { excluirato(dm->zco, atual().empregadoratual, s); }))
        lista.refresh();
    grid1->setFocus();
}

void Tfcadatos::tiposClick() {
    abrirmodulo(ftipoatos, this);
}

// Code and description are set together, so the text shown matches the code that will be saved.
void Tfcadatos::escolhertipo(int codigo, const QString& descricao) {
    tipodoato = codigo;
    definir("descricao", descricao);
}

void Tfcadatos::pesquisartipo() {
    TPesquisaZ pesquisa(dm->zco, this);
    pesquisa.Caption = "  Pesquisa Tipos de Atos de Pessoal";
    pesquisa.Focus = "descricao";
    pesquisa.GridFields = {"descricao"};
    pesquisa.GridDisplay = {"Tipo de Ato"};
    pesquisa.GridColLargura = {"600"};
    pesquisa.setSql(sqlpesquisatipos());
    pesquisa.Mostrar();
    // The picker's grid shows only the description, but its query also brings the code, which is
    // read from the chosen row. Closing without a choice leaves the previous kind in place.
    if (pesquisa.PesqOK)
        escolhertipo(int(pesquisa.Dados.field("codigo").asInteger()), pesquisa.Dados.field("descricao").asString());
}

void Tfcadatos::gravar() {
    AtoDePessoal ato;
    ato.sequencia = sequencia;
    // Both the raw text and the parsed date are handed over, because verificarato refuses an empty
    // text as well as a date that is not valid.
    ato.datadigitada = texto("datadoato");
    const RecordValues v = kit_.values(campos_);
    ato.data = v.date("datadoato");
    ato.tipo = tipodoato;
    ato.numero = texto("numerodoato");
    Refusals recusas;
    // The check for a repeated number queries the database, so it can fail by itself. The read is
    // ended on both paths, before the confirmation waits for the user.
    try {
        recusas = verificarato(dm->zco, atual().empregadoratual, ato);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "ucadatos", this);
        return;
    }
    if (!mostrarrecusas(recusas)) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Ato de Pessoal?")) return;
    int gravado = 0;
    if (!gravarnobanco(dm->zco, "ucadatos", this,
                       [&] { gravado = gravarato(dm->zco, atual().empregadoratual, ato, lido); })) {
        campo("datadoato")->setFocus();
        return;
    }
    lista.refresh();
    lista.locate("sequencia", {gravado});
    grid1->setFocus();
}
