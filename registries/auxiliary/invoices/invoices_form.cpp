/*
 * Runs the invoice window: takers on the left, the selected taker's invoices on the right, with
 * the entry fields above them. Moving to another taker reloads the invoices through
 * currentRowChanged. Focus drives much of the rest: entering the takers' list resets the entry
 * fields, entering the retention field proposes its value, and the focused area decides which menu
 * options show. The invoices live in dm->nfiscais, a dataset of the data module that outlasts the
 * window, while the takers' dataset belongs to the form.
 */
#include "registries/auxiliary/invoices/invoices_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/invoices/invoices.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Tfnfiscal* fnfiscal = nullptr;

namespace {
const char* const unidade = "unfiscal";
}

// The takers' dataset is built on dm->zco, so the data module must exist before this form. No
// query is opened here; the first ones run in primeiraExibicao.
Tfnfiscal::Tfnfiscal(QWidget* parent) : ModalForm("fnfiscal", "  NOTAS FISCAIS (TOMADORES)", parent), pcc(dm->zco) {
    setGlobal(fnfiscal);
    rxdbgrid1 = new DataGrid(this);
    rxdbgrid1->setObjectName("rxdbgrid1");
    rxdbgrid1->setColumns({{"PCCNOM", "Tomadores", 260}, {"CNPJ", "Cnpj", 140}});
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"NFT_CGC", "Cnpj / Cei", 140},
                           {"NFTDIA", "Data", 90},
                           {"NFTNUM", "Nº NF", 70},
                           {"NFTVAL", "Valor Base", 100},
                           {"NFTVRE", "V. Retido", 100}});
    aparenciaDaGrade(rxdbgrid1, "Tahoma", 13);
    aparenciaDaGrade(RxDBGrid2, "Tahoma", 13);
    auto* direita = new QWidget(this);
    vnftdia = new CampoData(direita);
    vnftdia->setObjectName("vnftdia");
    vnftnum = new CampoInteiro(direita, "0");
    vnftnum->setObjectName("vnftnum");
    vnftval = new CampoValor(direita);
    vnftval->setObjectName("vnftval");
    vnftpct = new CampoValor(direita);
    vnftpct->setObjectName("vnftpct");
    vnftvre = new CampoValor(direita);
    vnftvre->setObjectName("vnftvre");
    vnftpct->setValor(Money::fromInt(11));
    BtnColor1 = new QPushButton("Gravar", direita);
    BtnColor1->setObjectName("BtnColor1");
    auto* g = new QGridLayout();
    colocarcomlegenda(g, 0, 0, "Data Emissão", vnftdia);
    colocarcomlegenda(g, 0, 1, "Nº NF", vnftnum);
    colocarcomlegenda(g, 0, 2, "Valor Base", vnftval);
    colocarcomlegenda(g, 0, 3, "% Ret.", vnftpct);
    colocarcomlegenda(g, 0, 4, "Valor Retido", vnftvre);
    g->addWidget(BtnColor1, 1, 5);
    auto* ld = new QVBoxLayout(direita);
    ld->addLayout(g);
    ld->addWidget(RxDBGrid2, 1);
    auto* l = new QHBoxLayout(this);
    l->addWidget(rxdbgrid1, 2);
    l->addWidget(direita, 3);
    MainMenu1 = new QMenuBar(this);
    l->setMenuBar(MainMenu1);
    QMenu* opcoes = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    menuoutraempresa = opcoes->addAction("SELECIONAR OUTRA EMPRESA");
    menulocalizar = opcoes->addAction("LOCALIZAR");
    menuexcluir = opcoes->addAction("EXCLUIR A NOTA FISCAL SELECIONADA");
    menuexcluir->setVisible(false);

    QMenu* m1 = menudagrade(rxdbgrid1);
    outraempresa = comandodagrade(rxdbgrid1, m1, "outraempresa", "SELECIONAR OUTRA EMPRESA        ", Qt::Key_F7);
    localizar = comandodagrade(rxdbgrid1, m1, "localizar", "LOCALIZAR", QKeySequence(Qt::ALT | Qt::Key_L));
    QMenu* m2 = menudagrade(RxDBGrid2);
    excluir = comandodagrade(RxDBGrid2, m2, "excluir", "EXCLUIR A NOTA FISCAL SELECIONADA         ", Qt::Key_Delete);
    connect(outraempresa, &QAction::triggered, this, &Tfnfiscal::outraempresaClick);
    connect(localizar, &QAction::triggered, this, [this] { localizarregistro(this, pcc, {"pccnom", "pccnom"}); });
    connect(excluir, &QAction::triggered, this, &Tfnfiscal::excluirClick);
    connect(menuoutraempresa, &QAction::triggered, this, &Tfnfiscal::outraempresaClick);
    // The menu entry triggers the grid's own action instead of repeating its handler, so both run
    // the same search.
    connect(menulocalizar, &QAction::triggered, localizar, &QAction::trigger);
    connect(menuexcluir, &QAction::triggered, this, &Tfnfiscal::excluirClick);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfnfiscal::gravarClick);
    // Connected before the takers are first opened, so each later change of row brings that
    // taker's invoices.
    connect(&pcc, &Dataset::currentRowChanged, this, [this] { selecionarnotas(); });
    // These are the widgets eventFilter tests for; one left out would never reach its branch
    // there.
    for (QWidget* w :
         std::initializer_list<QWidget*>{rxdbgrid1, RxDBGrid2, vnftdia, vnftnum, vnftval, vnftpct, vnftvre})
        w->installEventFilter(this);
    pcc.setKeyFields("pcccod");
    setHome(rxdbgrid1);
    closeOnDone(pcc);
    closeOnDone(dm->nfiscais);
    resize(1000, 520);
}

// The invoices' dataset is not destroyed with the form, so it has to be closed explicitly.
Tfnfiscal::~Tfnfiscal() {
    pcc.close();
    dm->nfiscais.close();
}

// The issue date starts at the current competence. Entering the takers' list does not reset it, so
// it carries over from one invoice to the next.
void Tfnfiscal::primeiraExibicao() {
    vnftdia->setData(atual().competenciaatual);
    selecionartomadores();
    rxdbgrid1->setFocus();
}

// Used on opening and after a change of establishment. The invoices are reloaded explicitly at the
// end, which also covers a plan without takers, where the right-hand list must not keep the
// previous rows.
void Tfnfiscal::selecionartomadores() {
    pcc.close();
    pcc.setSql(sqltomadores());
    pcc.setParam("emp", atual().planocentro);
    pcc.setParam("niv", atual().niveiscentro);
    if (abrirconsulta(pcc, unidade, this)) rxdbgrid1->setDataset(&pcc);
    selecionarnotas();
}

void Tfnfiscal::selecionarnotas() {
    Dataset& n = dm->nfiscais;
    n.close();
    n.setSql(sqlnotas());
    n.setParam("emp", atual().empresaatual);
    // Without a current taker the query runs with 0, the value NotaFiscal uses for no taker.
    n.setParam("pcc", pcc.isOpen() && !pcc.isEmpty() ? int(pcc.field("pcccod").asInteger()) : 0);
    n.setKeyFields("nftemp,nftmac,nftpcc,nftnum");
    for (const char* c : {"nftval", "nftpct", "nftvre"})
        n.setDisplayFormat(c, ",0.00");
    if (abrirconsulta(n, unidade, this)) RxDBGrid2->setDataset(&n);
}

// Runs on every entry to the field, so a retention typed earlier is replaced by the proposal: a
// base of 1500.00 at 11 shows 165.00.
void Tfnfiscal::entrarnaretencao() {
    vnftvre->setValor(retencaoproposta(vnftval->valor(), vnftpct->valor()));
    vnftvre->end(false);
}

// A retention equal to the base passes; one above it is refused and the focus returns. That return
// counts as a new entry, so the refused value gives way to the proposal.
bool Tfnfiscal::sairdaretencao() {
    const QString recusa = recusadaretencao(vnftval->valor(), vnftvre->valor());
    if (recusa.isEmpty()) return true;
    mensagem(atual().titulosistema, recusa);
    vnftvre->setFocus();
    return false;
}

// Prepares the fields for a new invoice. The percentage returns to 11, the value set in the
// constructor, instead of being emptied.
void Tfnfiscal::entrarnostomadores() {
    vnftnum->clear();
    vnftval->clear();
    vnftvre->clear();
    vnftpct->setValor(Money::fromInt(11));
    mostraropcoes(Opcoes::Tomadores);
}

// Shows the options of one area and hides those of the other; with Nenhuma all three are hidden,
// as happens while an entry field has the focus.
void Tfnfiscal::mostraropcoes(Opcoes opcoes) {
    menuoutraempresa->setVisible(opcoes == Opcoes::Tomadores);
    menulocalizar->setVisible(opcoes == Opcoes::Tomadores);
    menuexcluir->setVisible(opcoes == Opcoes::Notas);
}

// Saves in the order the checks require: taker and date, confirmation of an unusual month,
// amounts, allocated workers, write. Each failure returns before anything is written.
void Tfnfiscal::gravarClick() {
    if (!conferirvalores()) return;
    NotaFiscal n;
    n.pcccod = pcc.isOpen() && !pcc.isEmpty() ? int(pcc.field("pcccod").asInteger()) : 0;
    n.nftdia = vnftdia->data().value_or(QDate());
    Refusal r = verificartomadoredata(n);
    if (r.message.isEmpty() && !vnftdia->data().has_value()) r = {"Informe a Data da Emissão da Nota Fiscal", "vnftdia"};
    if (!r.message.isEmpty()) {
        mostrarrecusas({r});
        return;
    }
    // An issue date outside the competence month is allowed, but only after an explicit yes.
    // Declining puts the user back in the date field.
    if (foradacompetencia(n.nftdia, atual().competenciaatual) &&
        !confirmarpadraonao(atual().titulosistema, "Data Fora do Mês em Cálculo, Confirma Prosseguir? ")) {
        vnftdia->setFocus();
        return;
    }
    n.nftnum = vnftnum->valor();
    n.nftval = vnftval->valor();
    n.nftpct = vnftpct->valor();
    n.nftvre = vnftvre->valor();
    r = verificarvalores(n);
    if (!r.message.isEmpty()) {
        mostrarrecusas({r});
        return;
    }
    // The count uses the month of the invoice's date, not the current competence. The read is
    // ended on both paths, before the write begins on the same connection.
    int alocados = 0;
    try {
        alocados = funcionariosalocados(dm->zco, atual().empresaatual, n.pcccod, n.nftdia);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (alocados == 0) {
        mensagem(atual().titulosistema, kSemFuncionarios);
        rxdbgrid1->setFocus();
        return;
    }
    // gravarnota may have replaced a retention of 0 or less, so the field takes the amount
    // actually written. The list is refreshed only if the write succeeded.
    if (gravarnobanco(dm->zco, unidade, this, [&] { vnftvre->setValor(gravarnota(dm->zco, atual().empresaatual, n)); }))
        dm->nfiscais.refresh();
    // Focusing the takers' list already resets the fields through eventFilter, but no focus event
    // comes if it had the focus before; the direct call covers that case.
    rxdbgrid1->setFocus();
    entrarnostomadores();
}

void Tfnfiscal::excluirClick() {
    Dataset& notas = dm->nfiscais;
    if (!notas.isOpen() || notas.isEmpty()) return;
    if (confirmarpadraonao(atual().titulosistema, "Confirma Excluir a Nota Fiscal Selecionada?")) {
        // The key is taken from the selected row, not from the entry fields: nftmac is the month
        // the invoice was stored under, and the number stays text as read.
        const QDate mes = notas.field("nftmac").asDate();
        const int tomador = int(notas.field("nftpcc").asInteger());
        const QString numero = notas.field("nftnum").asString();
        if (gravarnobanco(dm->zco, unidade, this,
                          [&] { excluirnota(dm->zco, atual().empresaatual, mes, tomador, numero); }))
            notas.refresh();
    }
    RxDBGrid2->setFocus();
}

// The takers are reloaded only if the establishment really changed, so closing the selection
// without a new choice keeps the current row.
void Tfnfiscal::outraempresaClick() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp);
    if (atual().empresaatual != antes) selecionartomadores();
    rxdbgrid1->setFocus();
}

// Handles the focus side effects and then passes every event on to the base class, so the widgets
// still behave normally.
bool Tfnfiscal::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == rxdbgrid1 && evento->type() == QEvent::FocusIn) entrarnostomadores();
    if (objeto == RxDBGrid2 && evento->type() == QEvent::FocusIn) mostraropcoes(Opcoes::Notas);
    if (objeto == RxDBGrid2 && evento->type() == QEvent::FocusOut) {
        // Opening a menu does not leave the list.
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::PopupFocusReason && razao != Qt::MenuBarFocusReason)
            mostraropcoes(Opcoes::Tomadores);
    }
    if (evento->type() == QEvent::FocusIn && (objeto == vnftdia || objeto == vnftnum || objeto == vnftval ||
                                              objeto == vnftpct || objeto == vnftvre))
        mostraropcoes(Opcoes::Nenhuma);
    // Delayed until control returns to the event loop, so the field finishes its own focus
    // handling before its value is replaced.
    if (objeto == vnftvre && evento->type() == QEvent::FocusIn) QTimer::singleShot(0, this, [this] { entrarnaretencao(); });
    // Only leaving by keyboard or mouse is checked, and only while the form is visible, so closing
    // it or opening a menu raises no message. The check is delayed too, because it may show a
    // message and move the focus, which should not happen in the middle of a focus change.
    if (objeto == vnftvre && evento->type() == QEvent::FocusOut && isVisible()) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] { sairdaretencao(); });
    }
    return ModalForm::eventFilter(objeto, evento);
}
