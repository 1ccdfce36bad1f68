/*
 * Shows the municipalities in a list with three entry fields below it, and inserts, changes,
 * deletes and finds them. Moving in the list copies the selected row into the fields and keeps it
 * in lido_ as read. A save checks the typed text, asks for confirmation and hands lido_ to
 * gravarmunicipio, which uses it to choose how to write. After a successful write the query is
 * refreshed. The flag teclaesc tells the event filter that the focus is moving because of Esc.
 */
#include "registries/auxiliary/municipalities/municipalities_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/municipalities/municipalities.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadcmu* fcadcmu = nullptr;

namespace {
const char* const unidade = "ucadcmu";
}

Tfcadcmu::Tfcadcmu(QWidget* parent)
    : ModalForm("fcadcmu", "   CADASTRO DE MUNICÍPIOS", parent), municipios(dm->zco) {
    setGlobal(fcadcmu);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"CMUEST", "UF", 40}, {"CMUCOD", "Cod. Ibge", 90}, {"CMUNOM", "Descricão", 320}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    municipios.setDisplayFormat("cmucod", "000000");
    auto* editores = new QWidget(this);
    cmuest = novocampo(editores, "cmuest", 2, "A");
    cmuest->setProperty("Validacao", ufsdomunicipio());
    cmucod = novocampo(editores, "cmucod", 7, "1");
    cmunom = novocampo(editores, "cmunom", 40);
    BtnColor1 = new QPushButton("F4 - Gravar", editores);
    BtnColor1->setObjectName("BtnColor1");
    auto* g = new QGridLayout(editores);
    colocarcomlegenda(g, 0, 0, "UF", cmuest);
    colocarcomlegenda(g, 0, 1, "Cod. Ibge", cmucod);
    colocarcomlegenda(g, 0, 2, "Descricão", cmunom);
    g->addWidget(BtnColor1, 1, 3);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addWidget(editores);
    QMenu* m = menudagrade(grid);
    inserir = comandodagrade(grid, m, "inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert);
    alterar = comandodagrade(grid, m, "alterar", "ALTERAR CADASTRO SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(grid, m, "excluir", "EXCLUIR CADASTRO SELECIONADO", Qt::Key_Delete);
    localizar = comandodagrade(grid, m, "localizar", "LOCALIZAR MUNICIPIO (PELO NOME)",
                               QKeySequence(Qt::ALT | Qt::Key_L));
    connect(inserir, &QAction::triggered, this, &Tfcadcmu::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadcmu::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadcmu::excluirClick);
    connect(localizar, &QAction::triggered, this, [this] { localizarregistro(this, municipios, {"cmunom", "cmucod"}); });
    connect(BtnColor1, &QPushButton::clicked, this, &Tfcadcmu::gravarClick);
    // lido_ changes together with the fields here, so a later save compares with the row on
    // screen.
    connect(&municipios, &Dataset::currentRowChanged, this, [this] { mostrarlinha(); });
    grid->installEventFilter(this);
    cmuest->installEventFilter(this);
    municipios.setKeyFields("cmucod");
    setSave([this] { gravarClick(); });
    // Esc works in two steps: from a field it goes back to the list, and from the list it closes
    // the form. The flag is set before the focus moves, because the state field's focus-out event
    // runs inside setFocus.
    setEsc([this] {
        teclaesc = true;
        if (grid->hasFocus())
            reject();
        else
            grid->setFocus();
    });
    closeOnDone(municipios);
    resize(620, 520);
}

Tfcadcmu::~Tfcadcmu() {
    municipios.close();
}

void Tfcadcmu::primeiraExibicao() {
    municipios.setSql(sqlmunicipios());
    // The list gets the query only when it opened; mostrarlinha runs either way and leaves the
    // fields empty for a closed or empty query.
    if (abrirconsulta(municipios, unidade, this)) grid->setDataset(&municipios);
    mostrarlinha();
    grid->setFocus();
}

void Tfcadcmu::mostrarlinha() {
    const bool vazio = !municipios.isOpen() || municipios.isEmpty();
    cmuest->setText(vazio ? QString() : municipios.field("cmuest").asString());
    cmucod->setText(vazio ? QString() : municipios.field("cmucod").asString());
    cmunom->setText(vazio ? QString() : municipios.field("cmunom").asString());
    lido_ = vazio ? LoadedRecord() : loadedRecord(camposmunicipio(), municipios);
}

void Tfcadcmu::inserirClick() {
    // With lido_ empty the save cannot take the compare-and-update route, whatever code is typed.
    lido_ = LoadedRecord();
    cmuest->clear();
    cmucod->clear();
    cmunom->clear();
    teclaesc = false;
    cmuest->setFocus();
}

void Tfcadcmu::alterarClick() {
    if (municipios.isEmpty()) return;
    // Fills the fields from the row again, so text typed earlier and not saved is dropped and
    // lido_ matches the selection.
    mostrarlinha();
    teclaesc = false;
    cmuest->setFocus();
}

void Tfcadcmu::gravarClick() {
    // Empty or non-numeric text converts to 0, which verificarmunicipio refuses as a missing code.
    const qlonglong codigo = cmucod->text().trimmed().toLongLong();
    const Refusal r = verificarmunicipio(cmuest->text(), codigo, cmunom->text());
    if (!r.message.isEmpty()) {
        mostrarrecusas({r});
        return;
    }
    // Declining the question skips the write, since && stops there; the focus still goes to the
    // list.
    if (confirmar(atual().titulosistema, "Confirma Inserir ou Alterar os Dados Para o Municipio Selecionado?") &&
        gravarnobanco(dm->zco, unidade, this,
                      [&] { gravarmunicipio(dm->zco, codigo, cmunom->text(), cmuest->text(), lido_); })) {
        municipios.refresh();
        // The list is ordered by name, so a saved row may have moved; its code finds it again.
        municipios.locate("cmucod", {codigo});
    }
    grid->setFocus();
}

void Tfcadcmu::excluirClick() {
    if (municipios.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma a Exclusão do Municipio Selecionado?")) return;
    // Taken before the write, so the delete works on a fixed code rather than on the query's
    // current row.
    const qlonglong codigo = municipios.field("cmucod").asInteger();
    if (gravarnobanco(dm->zco, unidade, this, [&] { excluirmunicipio(dm->zco, codigo); })) municipios.refresh();
}

bool Tfcadcmu::eventFilter(QObject* objeto, QEvent* evento) {
    // The list gaining the focus ends the Esc step, so the next visit to the state field is
    // checked again.
    if (objeto == grid && evento->type() == QEvent::FocusIn) teclaesc = false;
    // Leaving the state empty goes back to the list.
    if (objeto == cmuest && evento->type() == QEvent::FocusOut && isVisible() && !teclaesc &&
        cmuest->text().trimmed().isEmpty()) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Only Tab and Shift+Tab count; after a mouse click on another field or a switch to
        // another window the focus is left where the user put it.
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason) grid->setFocus();
    }
    return ModalForm::eventFilter(objeto, evento);
}
