/*
 * Edits the address rows of the account selected in the cost-centre tree: a grid runs the query
 * and a set of editors below it mirrors the current row. The flag `inclusao` decides whether a
 * save inserts or changes. The insert command sets it; the change command, the end of a save and
 * the grid gaining focus clear it. A save passes the typed values to gravarendereco inside
 * gravarnobanco, then refreshes the query and returns to the saved row. Leaving the postal code by
 * Tab or mouse can fill the address from a lookup.
 */
#include "registries/auxiliary/costcentres/taker_addresses_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/costcentres/cost_centre_tree_form.h"
#include "registries/auxiliary/costcentres/takers.h"
#include "registries/tables/postal_code_lookup.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

Tfendtom* fendtom = nullptr;

namespace {
const char* const unidade = "uendtom";
}

Tfendtom::Tfendtom(QWidget* parent) : ModalForm("fendtom", "  ENDEREÇOS", parent), enderecos(dm->zco) {
    setGlobal(fendtom);
    JvDBGrid1 = new DataGrid(this);
    JvDBGrid1->setObjectName("JvDBGrid1");
    JvDBGrid1->setColumns({{"CEP", "Cep", 80},
                           {"TOMEND", "Endereço", 260},
                           {"TOMNUM", "Nº", 50},
                           {"TOMCPL", "Complemento", 130},
                           {"TOMBAI", "Bairro", 130},
                           {"TOMCID", "Cidade", 150},
                           {"TOMEST", "UF", 30}});
    aparenciaDaGrade(JvDBGrid1, "Tahoma", 13);
    auto* editores = new QWidget(this);
    auto* g = new QGridLayout(editores);
    kit_.build(g, camposendereco(), 7);
    BtnColor1 = new QPushButton("[F4] Gravar", editores);
    BtnColor1->setObjectName("BtnColor1");
    g->addWidget(BtnColor1, g->rowCount(), 6);
    auto* l = new QVBoxLayout(this);
    l->addWidget(JvDBGrid1, 1);
    l->addWidget(editores);
    QMenu* m = menudagrade(JvDBGrid1);
    inserir = comandodagrade(JvDBGrid1, m, "inserir", "INSERIR NOVO ENDEREÇO", Qt::Key_Insert);
    alterar = comandodagrade(JvDBGrid1, m, "alterar", "ALTERAR ENDEREÇO SELECIONADO", Qt::Key_F2);
    excluir = comandodagrade(JvDBGrid1, m, "excluir", "EXCLUIR ENDEREÇO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfendtom::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfendtom::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfendtom::excluirClick);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfendtom::gravarClick);
    // The editors follow the grid through this signal, so a refresh or locate that moves the row
    // also replaces what they show.
    connect(&enderecos, &Dataset::currentRowChanged, this, [this] { mostrarlinha(); });
    JvDBGrid1->installEventFilter(this);
    kit_.widget("tomcep")->installEventFilter(this);
    enderecos.setKeyFields("pccseq");
    // With the focus in the grid the editors just mirror the current row, so the save command has
    // nothing typed to write and does nothing.
    setSave([this] {
        if (!JvDBGrid1->hasFocus()) gravarClick();
    });
    setHome(JvDBGrid1);
    closeOnDone(enderecos);
    resize(980, 480);
}

// Child widgets, the grid among them, are destroyed after the members, so the query is closed here
// while both still exist.
Tfendtom::~Tfendtom() {
    enderecos.close();
}

// Read from the tree at each call instead of being stored; without a tree form the account is 0.
int Tfendtom::conta() const {
    return fselpcc ? int(fselpcc->contas.field("pcccod").asInteger()) : 0;
}

void Tfendtom::primeiraExibicao() {
    if (fselpcc) setWindowTitle("  ENDEREÇOS  (" + fselpcc->contas.field("pccnom").asString() + ")");
    enderecos.setSql(sqlenderecos());
    enderecos.setParam("emp", atual().planocentro);
    enderecos.setParam("cod", conta());
    // The grid receives the dataset only once the query has opened. After a failure mostrarlinha
    // still runs and leaves the editors empty.
    if (abrirconsulta(enderecos, unidade, this)) JvDBGrid1->setDataset(&enderecos);
    mostrarlinha();
    JvDBGrid1->setFocus();
}

// With the query closed or without rows the editors are emptied, so values of an earlier row do
// not stay on screen.
void Tfendtom::mostrarlinha() {
    if (!enderecos.isOpen() || enderecos.isEmpty()) {
        for (const RecordField& f : camposendereco())
            kit_.setText(f.widgetName(), {});
        return;
    }
    kit_.load(enderecos);
}

// The grid keeps its current row meanwhile. Going back to the grid abandons the insertion: its
// FocusIn clears the flag and loads that row again.
void Tfendtom::inserirClick() {
    inclusao = true;
    for (const RecordField& f : camposendereco())
        kit_.setText(f.widgetName(), {});
    kit_.widget("tomcep")->setFocus();
}

void Tfendtom::alterarClick() {
    inclusao = false;
    // An empty list gives sequence 0, the same as the main address, so both get the same refusal.
    const int seq = enderecos.isEmpty() ? 0 : int(enderecos.field("pccseq").asInteger());
    const QString recusa = recusadoendereco(seq, false);
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        return;
    }
    kit_.widget("tomcep")->setFocus();
}

void Tfendtom::gravarClick() {
    // gravarendereco takes a sequence of 0 or less as a request for a new one. A change on the
    // main address or on an empty list therefore has to stop below, or it would insert another
    // row.
    const int seq = inclusao ? 0 : (enderecos.isEmpty() ? 0 : int(enderecos.field("pccseq").asInteger()));
    // Changing writes only a further address; the main one never.
    if (!inclusao && seq <= 0) {
        JvDBGrid1->setFocus();
        return;
    }
    int gravado = 0;
    // An insertion passes an empty record, since the kit may still hold the row loaded before the
    // editors were cleared.
    const LoadedRecord lido = seq > 0 ? kit_.loaded() : LoadedRecord();
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            gravado = gravarendereco(dm->zco, atual().planocentro, conta(), seq, kit_.values(camposendereco()), lido);
        })) {
        enderecos.refresh();
        // `gravado` carries the sequence out of the write. For a new address it is the generated
        // number, which is not known before, and it puts the grid on the saved row.
        enderecos.locate("pccseq", {gravado});
        if (!enderecos.isEmpty()) kit_.keepLoaded(enderecos); // the next save writes over the row as saved
    }
    inclusao = false;
    JvDBGrid1->setFocus();
}

void Tfendtom::excluirClick() {
    if (enderecos.isEmpty()) return;
    const int seq = int(enderecos.field("pccseq").asInteger());
    const QString recusa = recusadoendereco(seq, true);
    if (!recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        return;
    }
    // When deleting, recusadoendereco has a text for sequence 0 alone; a negative one stops here
    // silently, before the question.
    if (seq < 0 || !confirmar(atual().titulosistema, "Confirma Excluir o Endereço Selecionado")) return;
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { excluirendereco(dm->zco, atual().planocentro, conta(), seq); }))
        enderecos.refresh();
}

void Tfendtom::sairdocep() {
    const QString cep = kit_.text("tomcep").trimmed();
    // The lookup needs all 8 characters and an empty street: "0131010" does nothing, and an
    // address already typed is not replaced.
    if (cep.size() != 8 || !kit_.text("tomend").trimmed().isEmpty()) return;
    aplicarenderecos(buscarcep(cep));
}

void Tfendtom::aplicarenderecos(const RespostaCep& resposta) {
    if (!resposta.ok && !resposta.erro.isEmpty()) {
        mensagem(atual().titulosistema, resposta.erro);
        return;
    }
    // Accents are removed before the cut, so the length is counted on the text that goes into the
    // editor. The cuts of complement, city and district (20, 22, 20) match the widths in
    // camposendereco.
    for (const EnderecoCep& e : resposta.enderecos) {
        kit_.setText("tomend", removeracentos(e.logradouro).left(30));
        kit_.setText("tomcpl", removeracentos(e.complemento).left(20));
        kit_.setText("tomcid", removeracentos(e.municipio).left(22));
        kit_.setText("tombai", removeracentos(e.bairro).left(20));
        kit_.setText("tomest", removeracentos(e.uf));
    }
}

bool Tfendtom::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == JvDBGrid1 && evento->type() == QEvent::FocusIn) {
        inclusao = false;
        mostrarlinha();
    }
    // Other focus reasons, such as another window becoming active, start no lookup, nor does
    // losing the focus while the form is hidden. The event still goes on to the base class, so
    // normal focus handling is kept.
    if (objeto == kit_.widget("tomcep") && evento->type() == QEvent::FocusOut && isVisible()) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason)
            sairdocep();
    }
    return ModalForm::eventFilter(objeto, evento);
}
