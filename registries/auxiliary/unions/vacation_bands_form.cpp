/*
 * Lists the vacation bonus bands of one union in the current competence and edits one band at a
 * time in the fields under the list. Focus drives the state: entering the list empties the fields
 * and goes back to band 1, Insert asks for a new band's number, and Alt+A copies the selected row
 * into the fields. A save goes through verificarfaixa and then gravarfaixa, with lido_ telling a
 * changed band from a new one. After a successful write the list is read again.
 */
#include "registries/auxiliary/unions/vacation_bands_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/unions/union_list.h"
#include "registries/auxiliary/unions/unions.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

Tfcadtfe* fcadtfe = nullptr;

namespace {
const char* const unidade = "ucadtfe";

// An empty field and a text that does not parse both come out as a default Money, so the result
// alone cannot tell one from the other. gravarClick runs conferirvalores before it reads the
// amounts through here.
Money valorde(const TCampos* c) {
    const QString t = c->text().trimmed();
    return t.isEmpty() ? Money() : Money::parseTyped(t).value_or(Money());
}
} // namespace

// Takes the union from the selected row of the union list; with no list form, a closed list or an
// empty one it passes 0 on to the other constructor.
Tfcadtfe::Tfcadtfe(QWidget* parent)
    : Tfcadtfe(fselsind && fselsind->sindicatos.isOpen() && !fselsind->sindicatos.isEmpty()
                   ? int(fselsind->sindicatos.field("sincod").asInteger())
                   : 0,
               parent) {}

Tfcadtfe::Tfcadtfe(int sindicato, QWidget* parent)
    : ModalForm("fcadtfe", "  TABELA DE FÉRIAS", parent), tfe(dm->zco), sindicato_(sindicato) {
    setGlobal(fcadtfe);
    auto* g = new QGridLayout(this);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"TFEINI", "De (Mêses)", 80},
                           {"TFEFIN", "Até (Mêses)", 80},
                           {"TFEVIN", "De (Faltas)", 80},
                           {"TFEVAL", "Até (Faltas)", 80},
                           {"TFEPER", "Percentual", 80}});
    aparenciaDaGrade(RxDBGrid1, "Tahoma", 13);
    for (const char* c : {"tfeini", "tfefin", "tfevin", "tfeval", "tfeper"})
        tfe.setDisplayFormat(c, ",0.00");
    // Six columns wide: the five fields stand under it in columns 0 to 4 and the save button in
    // column 5.
    g->addWidget(RxDBGrid1, 0, 0, 1, 6);
    int coluna = 0;
    for (auto [campo, nome, legenda] :
         {std::tuple{&tfeini, "tfeini", "De (Mêses)"}, std::tuple{&tfefin, "tfefin", "Até (Mêses)"},
          std::tuple{&inicial, "inicial", "De (Faltas)"}, std::tuple{&valor, "valor", "Até (Faltas)"},
          std::tuple{&percentual, "percentual", "Percentual"}}) {
        *campo = novocampo(this, nome, 12, "V");
        (*campo)->setAlignment(Qt::AlignRight);
        colocarcomlegenda(g, 1, coluna++, QString::fromUtf8(legenda), *campo);
    }
    // Holds the number of the band being edited between the command that starts the edit and
    // gravarClick, which reads it back.
    faixa = new QLineEdit(this);
    faixa->setObjectName("faixa");
    faixa->hide();
    botao1 = new QPushButton("[F4] Gravar", this);
    botao1->setObjectName("botao1");
    g->addWidget(botao1, 2, 5);
    QMenu* menu = menudagrade(RxDBGrid1);
    inserir = comandodagrade(RxDBGrid1, menu, "inserir", "INSERIR NOVA FAIXA", Qt::Key_Insert);
    alterar = comandodagrade(RxDBGrid1, menu, "alterar", "ALTERAR FAIXA SELECIONADA", QKeySequence(Qt::ALT | Qt::Key_A));
    excluir = comandodagrade(RxDBGrid1, menu, "excluir", "EXCLUIR FAIXA SELECIONADA", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadtfe::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadtfe::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadtfe::excluirClick);
    connect(botao1, &QPushButton::clicked, this, &Tfcadtfe::gravarClick);
    RxDBGrid1->installEventFilter(this);
    setSave([this] { gravarClick(); });
    setHome(RxDBGrid1);
    // The first focus on the list comes later, so the fields and the band number get their
    // starting state here.
    limpar();
}

void Tfcadtfe::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // The query is opened once; a form shown again keeps the dataset it has, with the competence
    // bound at the first opening.
    if (tfe.isOpen()) return;
    tfe.setKeyFields("tfefxa");
    tfe.setSql(sqlfaixas());
    tfe.setParam("emp", atual().empresaatual);
    tfe.setParam("sin", sindicato_);
    tfe.setParam("mac", atual().competenciaatual);
    if (!abrirconsulta(tfe, unidade, this)) return;
    RxDBGrid1->setDataset(&tfe);
    RxDBGrid1->setFocus();
}

bool Tfcadtfe::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusIn) limpar();
    return ModalForm::eventFilter(objeto, evento);
}

void Tfcadtfe::limpar() {
    // Dropping the row read makes the next save a new band: gravarfaixa compares against lido_
    // when it has one and writes the whole band when it is empty.
    lido_ = LoadedRecord();
    for (TCampos* c : {tfeini, tfefin, inicial, valor, percentual})
        c->clear();
    faixa->setText("1");
}

void Tfcadtfe::inserirClick() {
    // The other fields are not emptied here, since entering the list already did so through
    // limpar. If the number cannot be read, the focus stays where it was and no edit starts.
    try {
        faixa->setText(QString::number(proximafaixa(dm->zco, atual().empresaatual, sindicato_, atual().competenciaatual)));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    tfeini->setFocus();
}

void Tfcadtfe::alterarClick() {
    if (!tfe.isOpen() || tfe.isEmpty() || tfe.field("tfefxa").asInteger() <= 0) return;
    const QString numero = tfe.field("tfefxa").asString();
    const auto texto = [&](const char* c) { return tfe.field(c).asMoney().format(",0.00"); };
    const QString ini = QString::number(tfe.field("tfeini").asInteger());
    const QString fin = QString::number(tfe.field("tfefin").asInteger());
    const QString vin = texto("tfevin"), val = texto("tfeval"), per = texto("tfeper");
    tfeini->setFocus(); // leaves the list, which no longer empties the fields
    // Must come from the same row as the texts below: the save compares the typed values with this
    // reading to find the changed columns and to notice another user's change.
    lido_ = loadedRecord(camposfaixa(), tfe);
    faixa->setText(numero);
    tfeini->setText(ini);
    tfefin->setText(fin);
    inicial->setText(vin);
    valor->setText(val);
    percentual->setText(per);
}

void Tfcadtfe::gravarClick() {
    if (!conferirvalores()) return;
    Faixa f;
    f.tfefxa = faixa->text().toInt();
    // toInt gives 0 for a blank or non-numeric text, so an empty month reaches the checks as 0.
    f.tfeini = tfeini->text().trimmed().toInt();
    f.tfefin = tfefin->text().trimmed().toInt();
    f.tfevin = valorde(inicial);
    f.tfeval = valorde(valor);
    f.tfeper = valorde(percentual);
    Refusals recusas;
    try {
        recusas = verificarfaixa(dm->zco, atual().empresaatual, sindicato_, atual().competenciaatual, f);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (!mostrarrecusas(recusas)) return;
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { gravarfaixa(dm->zco, atual().empresaatual, sindicato_, atual().competenciaatual, f, lido_); })) {
        // The band is already saved at this point, so a failed reading of the list is reported on
        // its own and undoes nothing.
        try {
            tfe.refresh();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
    }
    // Entering the list runs limpar, which drops lido_, so the next save cannot compare against
    // the reading from before this write.
    RxDBGrid1->setFocus();
}

void Tfcadtfe::excluirClick() {
    if (!tfe.isOpen() || tfe.isEmpty()) return;
    const int numero = int(tfe.field("tfefxa").asInteger());
    if (numero <= 0) return;
    // The deletion takes the later bands too: with bands 1 to 5 and band 3 selected, bands 3, 4
    // and 5 go. The number was taken from the row before the question is shown.
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir a Faixa Selecionada \n\n"
                                                   "                            Atenção\n\n"
                                                   "As Faixas Subsequentes Também Serão Excluidas"))
        return;
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { excluirfaixa(dm->zco, atual().empresaatual, sindicato_, atual().competenciaatual, numero); }))
        tfe.refresh();
}
