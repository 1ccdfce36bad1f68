/*
 * Edits the meal price bands of the current establishment and month, in fields below a list. When
 * the list gains the focus, the selected band is loaded into the fields; an insertion blanks them
 * and takes the next band number. vfaixa holds the number of the band being edited and tells
 * gravar which one to write. The upper limit is checked when the user leaves its field or the
 * value's, and the whole band again on saving.
 */
#include "registries/auxiliary/meals/meal_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/meals/meal_table.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfcaddre* fcaddre = nullptr;

namespace {
const char* const unidade = "ucaddre";
}

Tfcaddre::Tfcaddre(QWidget* parent) : ModalForm("fcaddre", "  TABELA DE REFEIÇÕES", parent), drf(dm->drf) {
    setGlobal(fcaddre);
    grid = new DataGrid(this);
    grid->setObjectName("RxDBGrid1");
    grid->setColumns({{"DRFVIN", "De", 100},
                      {"DRFVAL", "Até", 100},
                      {"DRFVRE", "Valor", 100},
                      {"DRFDSC", "Desconto", 100},
                      {"DRFLIQ", "Líquido", 100}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    // The two locked fields are not typed: the start of the band is loaded from its row, and the
    // net amount follows from value and discount.
    campos_ = {amountField("vinicial", "De").locked(), amountField("vvalor", "Até"),
               amountField("vrefeicao", "Valor"), amountField("vdesconto", "Desconto"),
               amountField("vliquido", "Líquido").locked()};
    auto* g = new QGridLayout;
    kit_.build(g, campos_, 5);
    auto* botao = new QPushButton("[F4] Gravar", this);
    botao->setObjectName("BitBtn1");
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addLayout(g);
    l->addWidget(botao, 0, Qt::AlignRight);
    QMenu* menu = menudagrade(grid);
    inserir = comandodagrade(grid, menu, "inserir", "INSERIR NOVA FAIXA", Qt::Key_Insert);
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR FAIXA SELECIONADA", Qt::ALT | Qt::Key_A);
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR FAIXA SELECIONADA", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcaddre::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcaddre::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcaddre::excluirClick);
    connect(botao, &QPushButton::clicked, this, &Tfcaddre::gravar);
    // A value of 25.00 with a discount of 5.00 shows 20.00. textChanged also fires when the code
    // fills the fields, so loading or blanking them runs this too.
    for (const char* c : {"vrefeicao", "vdesconto"})
        connect(kit_.widget<QLineEdit>(c), &QLineEdit::textChanged, this, [this] {
            const RecordValues v = kit_.values(campos_);
            kit_.setText("vliquido", (v.amount("vrefeicao") - v.amount("vdesconto")).format("0.00"));
        });
    setSave([this] { gravar(); });
    setHome(grid);
    grid->installEventFilter(this);
    kit_.widget("vvalor")->installEventFilter(this);
    kit_.widget("vrefeicao")->installEventFilter(this);
    resize(620, 460);
}

Tfcaddre::~Tfcaddre() {
    drf.close();
}

// vfaixa has no field on the screen, so its name is directed to the member and the others go to
// the fields.
void Tfcaddre::definir(const QString& nome, const QString& t) {
    if (nome == "vfaixa")
        vfaixa = t.toInt();
    else
        kit_.setText(nome, t);
}

void Tfcaddre::primeiraExibicao() {
    const QDate c = atual().competenciaatual;
    setWindowTitle("TABELA DE REFEIÇÕES (" + nomedomes(c).trimmed() + "/" + QString::number(c.year()) + ")");
    drf.close();
    drf.setSql(sqlfaixasrefeicao());
    drf.setParam("emp", atual().empresaatual);
    drf.setParam("mac", c);
    if (abrirconsulta(drf, unidade, this)) grid->setDataset(&drf);
    dm->zco.endRead();
    grid->setFocus();
    entrarnalista();
}

// Needs an open list with a current row. Besides the fields it sets vfaixa, so a later save goes
// to this band.
void Tfcaddre::carregar() {
    vfaixa = int(drf.field("drffxa").asInteger());
    kit_.setText("vinicial", drf.field("drfvin").asMoney().format("0.00"));
    kit_.setText("vvalor", drf.field("drfval").asMoney().format("0.00"));
    kit_.setText("vrefeicao", drf.field("drfvre").asMoney().format("0.00"));
    kit_.setText("vdesconto", drf.field("drfdsc").asMoney().format("0.00"));
    // Set last, since filling value and discount has just made the form calculate a net amount;
    // the stored one replaces it.
    kit_.setText("vliquido", drf.field("drfliq").asMoney().format("0.00"));
}

// With no rows the fields and vfaixa stay as they are.
void Tfcaddre::entrarnalista() {
    if (drf.isOpen() && !drf.isEmpty()) carregar();
}

void Tfcaddre::inserirClick() {
    // vliquido comes last in campos_, so it ends up blank even though clearing value and discount
    // recalculates it.
    for (const RecordField& f : campos_)
        kit_.setText(f.column, "");
    try {
        // The number is kept in vfaixa until the save. If the list gains the focus before that,
        // the selected row's number replaces it and the insertion is dropped.
        vfaixa = proximafaixarefeicao(dm->zco, atual().empresaatual, atual().competenciaatual);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    kit_.widget("vvalor")->setFocus();
}

void Tfcaddre::alterarClick() {
    if (!drf.isOpen() || drf.isEmpty() || drf.field("drffxa").asInteger() <= 0) return;
    carregar();
    kit_.widget("vvalor")->setFocus();
}

void Tfcaddre::excluirClick() {
    if (!drf.isOpen() || drf.isEmpty() || drf.field("drffxa").asInteger() <= 0) return;
    // Only the first band's number is passed on; the question warns that the bands after it go
    // too.
    const int faixa = int(drf.field("drffxa").asInteger());
    if (confirmar(atual().titulosistema, "Confirma Excluir a Faixa Selecionada \n\n                            Atenção\n\n"
                                         "As Faixas Subsequentes Também Serão Excluidas") &&
        gravarnobanco(dm->zco, unidade, this, [&] {
            excluirfaixasrefeicao(dm->zco, atual().empresaatual, atual().competenciaatual, faixa);
        }))
        drf.refresh();
    grid->setFocus();
}

// Looks at the start and upper limit alone, so it can run while value and discount are still to be
// typed. False means that a refusal was shown.
bool Tfcaddre::sairteto() {
    const RecordValues v = kit_.values(campos_);
    FaixaRefeicao f;
    f.inicial = v.amount("vinicial");
    f.teto = v.amount("vvalor");
    return mostrarrecusas(verificarteto(f));
}

// What was typed is checked field by field before the amounts are used, then the band as a whole,
// and only then is the user asked to confirm. The net amount is not handed over.
void Tfcaddre::gravar() {
    const RecordValues v = kit_.values(campos_);
    if (!mostrarrecusas(checkTyped(campos_, v))) return;
    FaixaRefeicao f;
    f.faixa = vfaixa;
    f.inicial = v.amount("vinicial");
    f.teto = v.amount("vvalor");
    f.valor = v.amount("vrefeicao");
    f.desconto = v.amount("vdesconto");
    if (!mostrarrecusas(verificarfaixarefeicao(f))) return;
    // Answering no returns to the list, which loads the selected band over what was typed.
    if (!confirmarpadraonao(atual().titulosistema, kPerguntaRefeicao)) {
        grid->setFocus();
        return;
    }
    int gravada = 0;
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            gravada = gravarfaixarefeicao(dm->zco, atual().empresaatual, atual().competenciaatual, f);
        })) {
        // Refresh and search come before the focus change, so that the list's focus event loads
        // the band just saved and not the one selected earlier.
        drf.refresh();
        drf.locate("drffxa", {gravada});
    }
    grid->setFocus();
}

bool Tfcaddre::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::FocusIn) entrarnalista();
    if ((objeto == kit_.widget("vvalor") || objeto == kit_.widget("vrefeicao")) &&
        evento->type() == QEvent::FocusOut && isVisible()) {
        // Only leaving by Tab, Shift+Tab or mouse is checked. Focus moved by code, as in gravar,
        // or lost to another window has a different reason and passes, so the setFocus below does
        // not set off the check again. Leaving vrefeicao also leads back to vvalor, the field that
        // holds the refused limit.
        const auto r = static_cast<QFocusEvent*>(evento)->reason();
        if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) && !sairteto())
            kit_.widget("vvalor")->setFocus();
    }
    return ModalForm::eventFilter(objeto, evento);
}
