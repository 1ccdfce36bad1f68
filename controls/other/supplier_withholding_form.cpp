/*
 * Runs the window where withheld invoices are typed, listed and deleted per supplier and month.
 * Focus drives the flow: entering the month field closes both datasets, and entering either grid
 * checks the month and opens the suppliers if they are closed. Each change of supplier row then
 * reloads the invoices. A save gathers the fields into a NotaRetida, has it checked, writes it and
 * reads the list again. The member mes holds the month used by the invoice query, so it must be
 * set before abrirnotas runs.
 */
#include "controls/other/supplier_withholding_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Tfretenpj* fretenpj = nullptr;

namespace {
const char* const unidade = "uretenpj";
}

// The main data module must already exist, since pju is built on its connection.
Tfretenpj::Tfretenpj(QWidget* parent)
    : ModalForm("fretenpj", "  RETENÇÃO IRF PESSOA JURÍDICA", parent), pju(dm->zco), barra(this) {
    setGlobal(fretenpj);
    auto* topo = new QGridLayout;
    // The month field has to be built before the next line can look it up by name.
    barra.build(topo, {monthOption("mesinformado", "Mês e Ano")}, 1);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    rxdbgrid1 = new DataGrid(this);
    rxdbgrid1->setObjectName("rxdbgrid1");
    rxdbgrid1->setColumns({{"PJUNOM", "Beneficiário - Fornecedor", 280}});
    rxdbgrid1->setDataset(&pju);
    rxdbgrid1->setMinimumWidth(rxdbgrid1->columnsWidth()); // the supplier's whole name
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"VREDIA", "Data", 85},
                           {"VRECRE", "Cód", 45},
                           {"VRENFI", "Nº NF", 70},
                           {"VREVAL", "Valor Base", 95},
                           {"VREOUT", "Outros", 85},
                           {"VREVRE", "V. Retido", 90}});
    auto* direita = new QWidget(this);
    vvredia = new CampoData(direita);
    vvredia->setObjectName("vvredia");
    vvrenfi = new CampoInteiro(direita, "0");
    vvrenfi->setObjectName("vvrenfi");
    vvreval = new CampoValor(direita);
    vvreval->setObjectName("vvreval");
    vvreout = new CampoValor(direita);
    vvreout->setObjectName("vvreout");
    vvrevre = new CampoValor(direita);
    vvrevre->setObjectName("vvrevre");
    descricao = new QComboBox(direita);
    descricao->setObjectName("descricao");
    descricao->addItems(receitasderetencao());
    // A hidden mirror of the code in the combo; gravarClick takes the code from the combo's own
    // text instead.
    vvrecre = new QLineEdit(direita);
    vvrecre->setObjectName("vvrecre");
    vvrecre->setMaxLength(4);
    vvrecre->setVisible(false);
    // The combo was filled before the connection below exists, so its initial selection goes
    // unheard and the first code, "0916", is set by hand.
    vvrecre->setText(codigodareceita(descricao->itemText(0)));
    connect(descricao, &QComboBox::currentIndexChanged, this,
            [this](int) { vvrecre->setText(codigodareceita(descricao->currentText())); });
    gravar = new QPushButton("Gravar", direita);
    gravar->setObjectName("gravar");
    auto* g = new QGridLayout();
    colocarcomlegenda(g, 0, 0, "Data Emissão", vvredia);
    colocarcomlegenda(g, 0, 1, "Nº NF", vvrenfi);
    colocarcomlegenda(g, 0, 2, "Valor Base", vvreval);
    colocarcomlegenda(g, 0, 3, "Outros", vvreout);
    colocarcomlegenda(g, 0, 4, "Irf Retido", vvrevre);
    colocarcomlegenda(g, 2, 0, "Retenção", descricao, 5);
    g->addWidget(gravar, 3, 4);
    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(topo);
    esquerda->addWidget(rxdbgrid1, 1);
    auto* ld = new QVBoxLayout(direita);
    ld->addLayout(g);
    ld->addWidget(RxDBGrid2, 1);
    auto* l = new QHBoxLayout(this);
    l->addLayout(esquerda, 2);
    l->addWidget(direita, 3);
    MainMenu1 = new QMenuBar(this);
    l->setMenuBar(MainMenu1);
    QMenu* opcoes = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    menuoutraempresa = opcoes->addAction("SELECIONAR OUTRA EMPRESA");
    menulocalizar = opcoes->addAction("LOCALIZAR");
    menuexcluir = opcoes->addAction("EXCLUIR A NOTA FISCAL SELECIONADA");
    // Starts hidden because focus begins on the month; mostraropcoes shows it once the invoice
    // grid is entered.
    menuexcluir->setVisible(false);

    QMenu* m1 = menudagrade(rxdbgrid1);
    QAction* localizar = comandodagrade(rxdbgrid1, m1, "localizar", "LOCALIZAR", QKeySequence(Qt::ALT | Qt::Key_L));
    QAction* outra = comandodagrade(rxdbgrid1, m1, "outraempresa", "SELECIONAR OUTRA EMPRESA");
    QMenu* m2 = menudagrade(RxDBGrid2);
    QAction* excluir = comandodagrade(RxDBGrid2, m2, "excluir", "EXCLUIR A NOTA FISCAL SELECIONADA", Qt::Key_Delete);
    // F7 anywhere on the form.
    auto* f7 = new QAction(this);
    f7->setShortcut(Qt::Key_F7);
    f7->setShortcutContext(Qt::WindowShortcut);
    // A QAction's shortcut works only after the action has been added to a widget.
    addAction(f7);
    connect(f7, &QAction::triggered, this, &Tfretenpj::outraempresaClick);
    connect(outra, &QAction::triggered, this, &Tfretenpj::outraempresaClick);
    connect(localizar, &QAction::triggered, this, [this] {
        // The suppliers are closed while the month is being chosen, so there is nothing to search
        // then.
        if (!pju.isOpen()) return;
        TDataSetLocate l(&pju, "pjunom", "pjunom", this);
        l.Execute();
    });
    connect(excluir, &QAction::triggered, this, &Tfretenpj::excluirClick);
    connect(menuoutraempresa, &QAction::triggered, this, &Tfretenpj::outraempresaClick);
    // Forwards to the grid's own command, so the search is written once.
    connect(menulocalizar, &QAction::triggered, localizar, &QAction::trigger);
    connect(menuexcluir, &QAction::triggered, this, &Tfretenpj::excluirClick);
    connect(gravar, &QPushButton::clicked, this, &Tfretenpj::gravarClick);
    // Moving through the supplier grid is what keeps the invoice grid in step.
    connect(&pju, &Dataset::currentRowChanged, this, &Tfretenpj::abrirnotas);
    // eventFilter acts only on controls listed here; a new field that should affect the menu or
    // the checks must be added.
    for (QWidget* w : std::initializer_list<QWidget*>{mesinformado, rxdbgrid1, RxDBGrid2, vvredia, vvrenfi, vvreval,
                                                      vvreout, vvrevre, descricao})
        w->installEventFilter(this);
    // Esc goes back one stage at a time: from the invoice side to the suppliers, from there to the
    // month, and from the month out of the window.
    setEsc([this] {
        if (mesinformado->hasFocus())
            reject();
        else if (rxdbgrid1->hasFocus())
            mesinformado->setFocus();
        else
            rxdbgrid1->setFocus();
    });
    closeOnDone(dm->vretido);
    closeOnDone(pju);
    resize(1140, 520);
}

Tfretenpj::~Tfretenpj() {
    // This dataset belongs to the data module rather than to the form, so it would otherwise stay
    // open after the form is gone.
    dm->vretido.close();
    pju.close();
}

// Proposes the current period as month and as issue date. Focusing the month field also triggers
// the filter that closes the datasets.
void Tfretenpj::primeiraExibicao() {
    mes = atual().competenciaatual;
    mesinformado->setDate(mes);
    vvredia->setData(mes);
    mesinformado->setFocus();
}

// Accepts the month and makes sure the suppliers are loaded. Any day becomes the first of its
// month, so 17/03/2024 is kept as 01/03/2024. The result speaks for the month only: a database
// error is shown here and does not turn it into false.
bool Tfretenpj::conferirmes() {
    if (!mostrarrecusas(barra.check())) return false;
    mes = primeirodiadomes(mesinformado->date());
    if (mes > atual().competenciaatual) {
        mensagem(atual().titulosistema, "Informe Período Anterior ou Igual oo Mês em Cálculo");
        // This can run inside a focus event, so the move back waits until the event loop has
        // finished the current focus change.
        QTimer::singleShot(0, mesinformado, [this] { mesinformado->setFocus(); });
        return false;
    }
    // Suppliers already open are kept, so moving between the grids does not repeat the query.
    if (!pju.isOpen()) {
        try {
            abrirfornecedores(pju, atual().empresaatual);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
        // If opening the suppliers failed, this call closes the invoices instead of loading them.
        abrirnotas();
    }
    return true;
}

// Prepares for a new invoice: number and values are emptied, while the date and the revenue entry
// stay for the next one. A refused month leaves the fields untouched.
void Tfretenpj::entrarnosfornecedores() {
    if (!conferirmes()) return;
    vvrenfi->clear();
    vvreval->clear();
    vvrevre->clear();
    vvreout->setValor(Money());
    mostraropcoes(Opcoes::Fornecedores);
}

void Tfretenpj::entrarnasnotas() {
    if (!conferirmes()) return;
    mostraropcoes(Opcoes::Notas);
}

void Tfretenpj::abrirnotas() {
    Dataset& n = dm->vretido;
    // Without a current supplier there is no code to query by, so the previous supplier's invoices
    // must not stay on view.
    if (!pju.isOpen() || pju.isEmpty()) {
        n.close();
        return;
    }
    n.setKeyFields("vreseq");
    // The leading :: selects the free function; the bare name would find this method, which takes
    // no arguments.
    try {
        ::abrirnotas(n, atual().empresaatual, mes, int(pju.field("pjucod").asInteger()));
        for (const char* c : {"vreval", "vreout", "vrevre"})
            n.setDisplayFormat(c, ",0.00");
        // The grid is attached here, after a successful open, and not in the constructor as the
        // supplier grid is.
        RxDBGrid2->setDataset(&n);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Nenhuma matches none of the three tests, so it hides every command.
void Tfretenpj::mostraropcoes(Opcoes opcoes) {
    menuoutraempresa->setVisible(opcoes == Opcoes::Fornecedores);
    menulocalizar->setVisible(opcoes == Opcoes::Fornecedores);
    menuexcluir->setVisible(opcoes == Opcoes::Notas);
}

// Returns true when the pair is acceptable, including equal values or a base of zero; otherwise it
// warns and puts the cursor back in the field.
bool Tfretenpj::sairdoretido() {
    if (!retidomaiorquebase(vvreval->valor(), vvrevre->valor())) return true;
    mensagem(atual().titulosistema, "Valor Retido Não Pode Ser Maior Que a Base de Cálculo.");
    vvrevre->setFocus();
    return false;
}

// Reads the fields into a NotaRetida, stops at the first refusal and otherwise writes the invoice,
// reloading the list only if the write succeeded.
void Tfretenpj::gravarClick() {
    if (!conferirvalores()) return;
    NotaRetida n;
    const bool temfornecedor = pju.isOpen() && !pju.isEmpty();
    // Zero stands for no supplier and makes verificarnota refuse the save with its first message.
    n.fornecedor = temfornecedor ? int(pju.field("pjucod").asInteger()) : 0;
    n.pjucgc = temfornecedor ? pju.field("pjucgc").asString() : QString();
    // The month is read again from the field, so the check, the stored row and the reloaded list
    // all use the same one.
    mes = primeirodiadomes(mesinformado->date());
    n.mes = mes;
    n.mesdigitado = mesinformado->text();
    // Two cases are kept apart: no value at all means the text is not a date, while an invalid
    // date inside the value means the field is empty.
    const auto emissao = vvredia->data();
    n.emissaoilegivel = !emissao.has_value();
    n.emissao = emissao.value_or(QDate());
    n.numero = vvrenfi->valor();
    n.base = vvreval->valor();
    n.outros = vvreout->valor();
    n.retido = vvrevre->valor();
    n.entrada = descricao->currentText();
    const Refusals r = verificarnota(n, atual().competenciaatual);
    if (!r.isEmpty()) {
        mostrarrecusas(r);
        return;
    }
    if (gravarnobanco(dm->zco, unidade, this, [&] { gravarnota(dm->zco, n, atual().empresaatual, atual().raizcnpj); }))
        abrirnotas();
    rxdbgrid1->setFocus();
    // Called directly because setFocus sends no focus event when the grid already has the focus,
    // and the fields would then keep the saved invoice.
    entrarnosfornecedores();
}

void Tfretenpj::excluirClick() {
    Dataset& n = dm->vretido;
    // A null vreseq means the grid is not on a stored invoice.
    if (!n.isOpen() || n.isEmpty() || n.field("vreseq").isNull()) return;
    if (confirmarpadraonao(atual().titulosistema, "Confirma Excluir a Nota Fiscal Selecionada?")) {
        // The key comes from the selected row, not from the entry fields, which may hold another
        // invoice. It is copied out before the write begins.
        const QDate m = n.field("vremac").asDate();
        const int cod = int(n.field("vrecod").asInteger());
        const int nfi = int(n.field("vrenfi").asInteger());
        const QString cre = n.field("vrecre").asString();
        if (gravarnobanco(dm->zco, unidade, this, [&] { excluirnota(dm->zco, atual().empresaatual, m, cod, nfi, cre); }))
            abrirnotas();
    }
    // The confirmation takes the focus away; returning it to this grid also brings back the delete
    // command.
    RxDBGrid2->setFocus();
}

void Tfretenpj::outraempresaClick() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    // Choosing the same company, or leaving the picker without a choice, keeps the lists as they
    // are.
    if (atual().empresaatual != antes) {
        dm->vretido.close();
        pju.close();
        rxdbgrid1->setFocus();
        // Focusing the grid normally reopens the suppliers through eventFilter; if it already had
        // the focus, no event comes and they are opened here.
        if (!pju.isOpen()) conferirmes();
    }
}

// Turns focus changes into loading, menu and check steps, then hands the event to ModalForm, so
// the controls still get their normal handling.
bool Tfretenpj::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // Going back to the month drops both lists, so the next grid entered loads them for the
        // month then shown.
        if (objeto == mesinformado) {
            dm->vretido.close();
            pju.close();
        } else if (objeto == rxdbgrid1)
            entrarnosfornecedores();
        else if (objeto == RxDBGrid2)
            entrarnasnotas();
        else if (objeto == vvredia || objeto == vvrenfi || objeto == vvreval || objeto == vvreout)
            mostraropcoes(Opcoes::Nenhuma);
        else if (objeto == descricao)
            vvrecre->setText(codigodareceita(descricao->currentText()));
    }
    if (objeto == RxDBGrid2 && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Opening a menu also takes the focus from the grid. Switching commands then would hide
        // the delete item just as the user reaches for it.
        if (razao != Qt::PopupFocusReason && razao != Qt::MenuBarFocusReason) mostraropcoes(Opcoes::Fornecedores);
    }
    if (objeto == vvrevre && evento->type() == QEvent::FocusOut && isVisible()) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Only a deliberate move by keyboard or mouse triggers the check, not a switch to another
        // window. It is deferred because sairdoretido may move the focus, which has to wait until
        // this change is complete.
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] { sairdoretido(); });
    }
    return ModalForm::eventFilter(objeto, evento);
}
