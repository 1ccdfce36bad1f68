/*
 * Runs the dialogs that recalculate the vacation and 13th salary provisions and edit their
 * balances by hand. Tfopcprov settles a starting month, asks for confirmation and hands the
 * workers to refazerprovisoes, with a callback that feeds the wait window. Tfsalprov and Tfsalpro2
 * read one balance row into lida when first shown, fill their fields from it, and derive charges
 * and totals from focus changes caught in eventFilter. Saving gathers the fields by column name
 * for gravarsaldoanterior or gravarsaldodomes, which choose between insert and update. The dialogs
 * share the connection dm->zco and close each read with endRead.
 */
#include "reports/payroll/provisions/provision_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

Tfopcprov* fopcprov = nullptr;
Tfsalprov* fsalprov = nullptr;
Tfsalpro2* fsalpro2 = nullptr;

// The dataset is bound to dm->zco in the initializer list, so the main data module must exist
// before this form is built.
Tfopcprov::Tfopcprov(QWidget* parent)
    : ModalForm("fopcprov", "  PROVISÃO DE FÉRIAS E 13º SALÁRIO", parent), barra(this), funcionarios(dm->zco) {
    setGlobal(fopcprov);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Funcionário", 360}});
    RxDBGrid1->setDataset(&funcionarios);
    RxDBGrid1->installEventFilter(this);
    auto* caixa = new QGroupBox("   Início dos Cálculos   ", this);
    auto* c = new QVBoxLayout(caixa);
    iniciocalculos = new QButtonGroup(this);
    auto* total = new QRadioButton("Período Total dos Funcionários", caixa);
    auto* especifica = new QRadioButton("A Partir de Uma Competência Específica", caixa);
    // The ids matter: calcular takes 1 as "from a chosen month" and reads the month field only
    // then.
    iniciocalculos->addButton(total, 0);
    iniciocalculos->addButton(especifica, 1);
    total->setChecked(true);
    c->addWidget(total);
    c->addWidget(especifica);
    auto* inicio = new QGridLayout;
    barra.build(inicio, {monthOption("mesinformado", "Mês e Ano Inicial")}, 1);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    // idClicked reports user clicks only, not the setChecked above, so the month field has to be
    // disabled by hand to match the initial choice.
    mesinformado->setEnabled(false);
    connect(iniciocalculos, &QButtonGroup::idClicked, this, [this](int id) { mesinformado->setEnabled(id == 1); });
    BitBtn2 = new QPushButton("&Calcular Provisão", this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn2, &QPushButton::clicked, this, [this] { calcular(); });
    QMenu* menu = menudagrade(RxDBGrid1);
    QAction* calcularitem = comandodagrade(RxDBGrid1, menu, "calcularprovisao", "CALCULAR PROVISÃO", Qt::Key_Insert);
    connect(calcularitem, &QAction::triggered, this, [this] { calcular(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(RxDBGrid1, 1);
    l->addWidget(caixa);
    l->addLayout(inicio);
    l->addWidget(BitBtn2);
    setHome(RxDBGrid1);
    closeOnDone(funcionarios);
    resize(460, 480);
}

// Suggests the first day of the competence's year as the starting month. The explicit abrirlista
// fills the grid even when setFocus brings no FocusIn event at this moment.
void Tfopcprov::primeiraExibicao() {
    mesinformado->setDate(primeirodiadoano(atual().competenciaatual));
    RxDBGrid1->setFocus();
    abrirlista();
}

// Closes and reopens the query so the grid shows the current rows. The list is for display:
// calcular reads its own through trabalhadoresdaprovisao with the same conditions, so the selected
// row does not limit the run. Keep both conditions equal, or the grid will show other workers than
// those recalculated.
void Tfopcprov::abrirlista() {
    try {
        funcionarios.close();
        funcionarios.setSql("select funcod, funnom, funadm, resafa from fun where funemp=:emp and ativo=1 "
                            "and funtfu in (0, 2, 7) order by funnom ");
        funcionarios.setParam("emp", atual().empresaatual);
        funcionarios.open();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "uopcprov", this);
    }
}

// Reloads the list whenever the grid regains focus, then passes the event on so that the grid
// still handles it.
bool Tfopcprov::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusIn) abrirlista();
    return ModalForm::eventFilter(objeto, evento);
}

// Checks and confirms first, reads parameters and workers next, and only then deletes and
// regenerates. Each early return happens before anything is written, except the one in the catch
// block, which can come after some workers are already done.
bool Tfopcprov::calcular() {
    const ValoresAtuais& v = atual();
    const bool especifica = iniciocalculos->checkedId() == 1;
    if (especifica && !mostrarrecusas(barra.check())) return false;
    // An invalid QDate stands for the whole period: conferirinicio accepts it and refazerprovisoes
    // then deletes without a month condition.
    const QDate inicio = especifica ? primeirodiadomes(mesinformado->date()) : QDate();
    if (const auto r = conferirinicio(inicio, v.competenciaatual)) {
        mensagem(v.titulosistema, r->message);
        RxDBGrid1->setFocus();
        return false;
    }
    const QString mes = mesinformado->text();
    const QString pergunta =
        especifica ? "ESTA ROTINA VAI RECALCULAR VALORES JÁ PROVISIONADOS\nA PARTIR DE " + mes +
                         " PARA TODOS OS FUNCIONÁRIOS\n\n(OBS: A PARTIR DO MÊS DE " + mes +
                         "\n\nCONFIRMA REFAZER PROVISÃO DE TODOS OS FUNCIONÁRIOS?"
                   : "ESTA ROTINA VAI RECALCULAR VALORES JÁ PROVISIONADOS\nNO PERIODO DE TRABALHO DOS FUNCIONÁRIOS\n\n"
                     "(OBS: DE TODO O PERÍODO DE TRABALHO)\n\nCONFIRMA REFAZER PROVISÃO DE TODOS OS FUNCIONÁRIOS?";
    if (!confirmarpadraonao(v.titulosistema, pergunta)) {
        RxDBGrid1->setFocus();
        return false;
    }
    if (!fsplash) new Tfsplash;
    mensagemdeespera("AGUARDE UM MOMENTO - EXCLUINDO PROVISÕES ANTERIORES PARA O CÁLCULO ");
    try {
        const ParametrosDaProvisao p = lerparametrosdaprovisao(dm->zco, v.empresaatual);
        const QList<TrabalhadorDaProvisao> lista = trabalhadoresdaprovisao(dm->zco, v.empresaatual);
        // Both lists are already in memory here, so the read can end before refazerprovisoes opens
        // its own write for each worker.
        dm->zco.endRead();
        // The callback runs before each month is generated, so the wait window names the worker
        // and month in progress.
        refazerprovisoes(dm->zco, p, lista, v.competenciaatual, inicio,
                         [](const TrabalhadorDaProvisao& t, const QDate& m) { mensagemdeespera(textodorecalculo(t.nome, m)); });
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        // The wait window is closed before a message appears, here as well as after a successful
        // run.
        fecharespera();
        mostrarerro(e.message(), "uopcprov", this);
        mesinformado->setFocus();
        return false;
    }
    fecharespera();
    mensagem(v.titulosistema, "Cálculo da Provisão Efetuado Com Sucesso");
    accept();
    return true;
}

namespace {
// Told once the form is up: a message box opened while the form is being shown for the first time left
// it collapsed to a sliver behind the message.
void avisarprovisaodesativada(QWidget* formulario) {
    // A zero timer fires once control is back in the event loop. Passing the form as context drops
    // the call if the form is destroyed first.
    QTimer::singleShot(0, formulario, [] { mensagem(atual().titulosistema, textoprovisaodesativada()); });
}
CampoValor* campovalor(QWidget* dono, const QString& nome) {
    auto* c = new CampoValor(dono);
    c->setObjectName(nome);
    return c;
}
QGroupBox* caixa(QWidget* dono, const QString& titulo, const QList<CampoValor*>& campos) {
    auto* g = new QGroupBox(titulo, dono);
    auto* l = new QGridLayout(g);
    const QStringList rotulos = {"VALOR", "INSS", "FGTS"};
    // Captions go by position, so callers must pass the fields as value, INSS, FGTS.
    for (int i = 0; i < campos.size(); ++i) {
        colocarcomlegenda(l, 0, i, rotulos.value(i), campos[i]);
    }
    return g;
}
} // namespace

Tfsalprov::Tfsalprov(const TrabalhadorDoSaldo& trabalhador, const QDate& mes, QWidget* parent)
    : ModalForm("fsalprov", "SALDO ANTERIOR", parent), trabalhador_(trabalhador), mes_(mes) {
    setGlobal(fsalprov);
    Label2 = new QLabel(trabalhador.nome, this);
    vlrferias = campovalor(this, "vlrferias");
    inssferias = campovalor(this, "inssferias");
    fgtsferias = campovalor(this, "fgtsferias");
    vlrdecimo = campovalor(this, "vlrdecimo");
    inssdecimo = campovalor(this, "inssdecimo");
    fgtsdecimo = campovalor(this, "fgtsdecimo");
    // Only the two value fields are watched, because the INSS and FGTS fields are derived from
    // them and trigger nothing themselves.
    vlrferias->installEventFilter(this);
    vlrdecimo->installEventFilter(this);
    BitBtn1 = new QPushButton("[F4] - Gravar", this);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfsalprov::gravar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label2);
    l->addWidget(caixa(this, "FÉRIAS", {vlrferias, inssferias, fgtsferias}));
    l->addWidget(caixa(this, "13º SALÁRIO", {vlrdecimo, inssdecimo, fgtsdecimo}));
    l->addWidget(BitBtn1);
    setSave([this] {
        // The save command does not go through BitBtn1, so disabling the button is not enough. The
        // enabled state of vlrferias serves as the sign that the row may be edited.
        if (vlrferias->isEnabled()) gravar();
    });
    setHome(vlrferias);
}

// Loads the row and the percentages, then fills the fields. The lists campos and colunas are
// matched by index, so a change in the order of one must be made in the other.
void Tfsalprov::primeiraExibicao() {
    const ChaveDoSaldo k{atual().empresaatual, trabalhador_.codigo, mes_, trabalhador_.centro, trabalhador_.conta};
    try {
        lida = lerlinhadosaldo(dm->zco, k);
        percentuais = percentuaisdosaldo(dm->zco, k.empresa, trabalhador_.funsat, trabalhador_.funcat);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "usalprov", this);
    }
    const QList<CampoValor*> campos = {vlrferias, inssferias, fgtsferias, vlrdecimo, inssdecimo, fgtsdecimo};
    const QStringList colunas = {"sfeant", "ifeant", "ffeant", "sdeant", "ideant", "fdeant"};
    // Testing existe first keeps a month without a row editable, so that its balance can be
    // entered. A row with situation 0 is still shown, but with its fields and button disabled.
    if (lida.existe && lida.situacao == 0) {
        avisarprovisaodesativada(this);
        for (CampoValor* c : campos)
            c->setEnabled(false);
        BitBtn1->setEnabled(false);
    }
    for (int i = 0; i < campos.size(); ++i)
        campos[i]->setValor(lida.valor(colunas[i]));
    if (vlrferias->isEnabled()) vlrferias->setFocus();
}

bool Tfsalprov::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == vlrferias) vlrferiasSaida();
        if (objeto == vlrdecimo) vlrdecimoSaida();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Derives both charges only when the value differs from the one read, so merely tabbing through
// leaves the stored charges alone. For example, 1200.00 typed over 1000.00 with FGTS at 8 sets
// fgtsferias to 96.00.
void Tfsalprov::vlrferiasSaida() {
    const Money valor = vlrferias->valor();
    if (valor == lida.valor("sfeant")) return;
    inssferias->setValor(encargodosaldo(valor, percentuais.inss));
    fgtsferias->setValor(encargodosaldo(valor, percentuais.fgts));
}

// Follows the same rule as vlrferiasSaida, but compares with sdeant and fills the 13th salary
// charges.
void Tfsalprov::vlrdecimoSaida() {
    const Money valor = vlrdecimo->valor();
    if (valor == lida.valor("sdeant")) return;
    inssdecimo->setValor(encargodosaldo(valor, percentuais.inss));
    fgtsdecimo->setValor(encargodosaldo(valor, percentuais.fgts));
}

// Passes lida along with the typed values, because gravarsaldoanterior works out the month's
// provision from the final balance that was read when the form opened.
void Tfsalprov::gravar() {
    if (!conferirvalores()) return;
    const ChaveDoSaldo k{atual().empresaatual, trabalhador_.codigo, mes_, trabalhador_.centro, trabalhador_.conta};
    const QMap<QString, Money> digitados = {{"sfeant", vlrferias->valor()}, {"ifeant", inssferias->valor()},
                                            {"ffeant", fgtsferias->valor()}, {"sdeant", vlrdecimo->valor()},
                                            {"ideant", inssdecimo->valor()}, {"fdeant", fgtsdecimo->valor()}};
    try {
        if (const auto r = gravarsaldoanterior(dm->zco, k, lida, digitados)) mensagem(atual().titulosistema, r->message);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "usalprov", this);
    }
    accept();
}

namespace {
// The eighteen fields by column, in the forms' names.
const QStringList& nomesdoscampos() {
    // Must stay parallel to colunasdosaldo: the constructor takes both lists at the same index.
    // Index 3, for instance, pairs vfsaprv with sfeprv, and index 9 pairs vlrdecimo with sdeant.
    static const QStringList n = {"vlrferias", "inssferias", "fgtsferias", "vfsaprv", "vfinprv", "vffgprv",
                                  "vfsaatu",   "vfinatu",    "vffgatu",    "vlrdecimo", "inssdecimo", "fgtsdecimo",
                                  "vdsaprv",   "vdinprv",    "vdfgprv",    "vdsaatu", "vdinatu",    "vdfgatu"};
    return n;
}
} // namespace

Tfsalpro2::Tfsalpro2(const TrabalhadorDoSaldo& trabalhador, const QDate& mes, QWidget* parent)
    : ModalForm("fsalpro2", "SALDO ANTERIOR", parent), trabalhador_(trabalhador), mes_(mes) {
    setGlobal(fsalpro2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(trabalhador.nome, this));
    const QStringList caixas = {"  Anterior  ", "  do Mês  ", "  Saldo Final  "};
    for (int g = 0; g < 2; ++g) {
        auto* grupo = new QGroupBox(g == 0 ? "FÉRIAS" : "13º SALÁRIO", this);
        auto* gl = new QGridLayout(grupo);
        for (int b = 0; b < 3; ++b) {
            QList<CampoValor*> tres;
            for (int i = 0; i < 3; ++i) {
                // Nine fields per provision, three per box. With g=1, b=2, i=0 the index is 9 + 6
                // + 0 = 15, which is vdsaatu in the names and sdeatu in the columns.
                const int k = g * 9 + b * 3 + i;
                CampoValor* c = campovalor(this, nomesdoscampos()[k]);
                // The tag holds the provision digit and then the box digit, so "12" is the final
                // balance of the 13th salary. eventFilter reads it to learn which box was entered.
                c->setProperty("grupo", QString("%1%2").arg(g).arg(b));
                c->installEventFilter(this);
                campos[colunasdosaldo()[k]] = c;
                tres << c;
            }
            gl->addWidget(caixa(grupo, caixas[b], tres), 0, b);
        }
        l->addWidget(grupo);
    }
    l->addWidget(new QLabel("SERÁ ATUALIZADO SOMENTE\nO MÊS SELECIONADO", this));
    BitBtn1 = new QPushButton("[F4] - Gravar", this);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfsalpro2::gravar);
    l->addWidget(BitBtn1);
    setSave([this] {
        if (campos["sfeant"]->isEnabled()) gravar();
    });
    setHome(campos["sfeant"]);
}

// Reads the same kind of row as Tfsalprov but fills all eighteen fields, each found by its column
// name rather than by position.
void Tfsalpro2::primeiraExibicao() {
    const ChaveDoSaldo k{atual().empresaatual, trabalhador_.codigo, mes_, trabalhador_.centro, trabalhador_.conta};
    try {
        lida = lerlinhadosaldo(dm->zco, k);
        percentuais = percentuaisdosaldo(dm->zco, k.empresa, trabalhador_.funsat, trabalhador_.funcat);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "usalpro2", this);
    }
    if (lida.existe && lida.situacao == 0) {
        avisarprovisaodesativada(this);
        // as_const keeps the loop from detaching the map, which a non-const range loop over a
        // shared Qt container could do.
        for (CampoValor* c : std::as_const(campos))
            c->setEnabled(false);
        BitBtn1->setEnabled(false);
    }
    for (const QString& c : colunasdosaldo())
        campos[c]->setValor(lida.valor(c));
    // "00" is the vacation "Anterior" box, where the home field sits, so the first move into
    // another box counts as a change.
    grupo_ = "00";
}

// Qt sends FocusOut to the old field before FocusIn to the new one. Leaving "Anterior" therefore
// refreshes its charges before entrarnomes divides them by 12.
bool Tfsalpro2::eventFilter(QObject* objeto, QEvent* evento) {
    if (auto* c = qobject_cast<CampoValor*>(objeto)) {
        const QString grupo = c->property("grupo").toString();
        if (evento->type() == QEvent::FocusOut && (c == campos["sfeprv"] || c == campos["sfeatu"] || c == campos["sfeant"]))
            valorSaida(false);
        if (evento->type() == QEvent::FocusOut && (c == campos["sdeprv"] || c == campos["sdeatu"] || c == campos["sdeant"]))
            valorSaida(true);
        // Calculates only when the focus comes from a different box. Moving among the three fields
        // of one box keeps what was typed there, while coming back from another box calculates
        // again.
        if (evento->type() == QEvent::FocusIn && !grupo.isEmpty() && grupo != grupo_) {
            grupo_ = grupo;
            const bool decimo = grupo.startsWith('1');
            if (grupo.endsWith('1')) entrarnomes(decimo);
            if (grupo.endsWith('2')) entrarnosaldo(decimo);
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Column names are put together from charge letter, provision and suffix, as in "s" + "fe" +
// "ant". A name outside colunasdosaldo would make operator[] insert a null pointer, so the pieces
// must match that list.
void Tfsalpro2::valorSaida(bool decimo) {
    const QString p = decimo ? "de" : "fe";
    const Money valor = campos["s" + p + "ant"]->valor();
    if (valor == lida.valor("s" + p + "ant")) return;
    campos["i" + p + "ant"]->setValor(encargodosaldo(valor, percentuais.inss));
    campos["f" + p + "ant"]->setValor(encargodosaldo(valor, percentuais.fgts));
}

void Tfsalpro2::entrarnomes(bool decimo) {
    const QString p = decimo ? "de" : "fe";
    for (const char* e : {"s", "i", "f"}) {
        const Money anterior = campos[e + p + "ant"]->valor();
        // Each charge is tested by itself, and a zero or negative "Anterior" leaves its "do Mês"
        // field as it was. An amount of 1000.00 gives 83.33.
        if (anterior > Money()) campos[e + p + "prv"]->setValor(domesdosaldo(anterior));
    }
}

// Overwrites the three final balances with month plus brought forward: 83.33 + 1000.00 gives
// 1083.33.
void Tfsalpro2::entrarnosaldo(bool decimo) {
    const QString p = decimo ? "de" : "fe";
    for (const char* e : {"s", "i", "f"})
        campos[e + p + "atu"]->setValor(campos[e + p + "prv"]->valor() + campos[e + p + "ant"]->valor());
}

// Sends all eighteen fields as they stand, without lida, since gravarsaldodomes reads the row
// again itself. After a refusal or a database error the form stays open with the typed values;
// only a completed write closes it.
void Tfsalpro2::gravar() {
    if (!conferirvalores()) return;
    const ChaveDoSaldo k{atual().empresaatual, trabalhador_.codigo, mes_, trabalhador_.centro, trabalhador_.conta};
    QMap<QString, Money> digitados;
    for (const QString& c : colunasdosaldo())
        digitados[c] = campos[c]->valor();
    try {
        if (const auto r = gravarsaldodomes(dm->zco, k, digitados)) {
            mensagem(atual().titulosistema, r->message);
            return;
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "usalpro2", this);
        return;
    }
    accept();
}
