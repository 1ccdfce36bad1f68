/*
 * Drives two dialogs: one in which the user picks pay items into pff, and the financial record
 * itself, with its options, a grid of workers and a grid of the current worker's rows. In the
 * record, focus controls the data: entering a grid checks the options and opens the workers, a
 * change of current worker reads or builds that record, and entering an option field closes the
 * lists and deletes the rows built, so that they are not reused under other options. Printing
 * works on the same lists and opens them first if needed.
 */
#include "reports/financial/financial_record_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/row_drag.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/financial/casual_vacation_form.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfprovsel* fprovsel = nullptr;
Tfrelfin* frelfin = nullptr;

namespace {
const char* const unidadesel = "uprovsel";
const char* const unidade = "urelfin";
} // namespace

// ---- the choice of items ----------------------------------------------------------------------------

Tfprovsel::Tfprovsel(QWidget* parent)
    : ModalForm("fprovsel", "  SELEÇÃO DE EVENTOS", parent), proventos(dm->zco), selecionados(dm->zco) {
    setGlobal(fprovsel);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Proventos e Descontos", 220}});
    RxDBGrid1->setDataset(&proventos);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Proventos e Descontos Selecionados", 220}});
    RxDBGrid2->setDataset(&selecionados);
    auto* incluirb = new QPushButton(">", this);
    auto* retirarb = new QPushButton("<", this);
    auto* limparb = new QPushButton("<<<", this);
    auto* todosb = new QPushButton(">>>", this);
    todosb->setEnabled(false);
    connect(incluirb, &QPushButton::clicked, this, &Tfprovsel::incluir);
    connect(retirarb, &QPushButton::clicked, this, &Tfprovsel::retirar);
    connect(limparb, &QPushButton::clicked, this, &Tfprovsel::limpar);
    // The > and < buttons, double clicks, drags and the Delete key all end in incluir or retirar,
    // which work on the current row of their list and receive no row from the caller.
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, &Tfprovsel::incluir);
    connect(RxDBGrid2, &QAbstractItemView::doubleClicked, this, &Tfprovsel::retirar);
    arrastarlinhas(RxDBGrid1, RxDBGrid2, [this] { incluir(); });
    arrastarlinhas(RxDBGrid2, RxDBGrid1, [this] { retirar(); });
    // Moves the right-hand grid to the same item as the left one when that item is already chosen.
    // The tests cover changes signalled while a list is closed or has no row to read.
    connect(&proventos, &Dataset::currentRowChanged, this, [this] {
        if (proventos.isOpen() && !proventos.isEmpty() && selecionados.isOpen())
            selecionados.locate("procod", {proventos.field("procod").asInteger()});
    });
    QMenu* menu = menudagrade(RxDBGrid2);
    QAction* excluir =
        comandodagrade(RxDBGrid2, menu, "excluir", "EXCLUIR A VERBA SELECIONADA", Qt::Key_Delete);
    connect(excluir, &QAction::triggered, this, &Tfprovsel::retirar);
    localizar = comandolocalizar(menudagrade(RxDBGrid1), {{RxDBGrid1, &proventos, {"pronom", "procod"}}});
    auto* l = new QHBoxLayout(this);
    l->addWidget(RxDBGrid1, 1);
    auto* b = new QVBoxLayout;
    b->addStretch();
    for (QPushButton* x : {incluirb, todosb, retirarb, limparb})
        b->addWidget(x);
    b->addStretch();
    l->addLayout(b);
    l->addWidget(RxDBGrid2, 1);
    setHome(RxDBGrid1);
    closeOnDone(proventos);
    closeOnDone(selecionados);
    resize(700, 460);
}

Tfprovsel::~Tfprovsel() = default;

void Tfprovsel::primeiraExibicao() {
    lernobanco(dm->zco, unidadesel, this, [&] {
        proventos.setSql(
            "select empreg, procod, pronom from pro where empreg=:emp and ativo=1 order by procod");
        proventos.setParam("emp", atual().empregadoratual);
        proventos.open();
        // The items offered depend on the employer, the chosen ones only on the user, so a choice
        // made under one employer is still listed under another.
        selecionados.setSql("select * from pff where codigo=:cod order by procod");
        selecionados.setParam("cod", atual().usuarioatual);
        selecionados.setKeyFields("procod");
        selecionados.open();
    });
    RxDBGrid1->setFocus();
}

void Tfprovsel::incluir() {
    if (!proventos.isOpen() || proventos.isEmpty()) return;
    const int codigo = int(proventos.field("procod").asInteger());
    const QString nome = proventos.field("pronom").asString();
    // The chosen list is read again only if the write went through. Including an item already
    // there updates its row, so a repeat adds no line.
    if (gravarnobanco(dm->zco, unidadesel, this, [&] {
            incluirverbadaficha(dm->zco, atual().empresaatual, atual().usuarioatual, codigo, nome);
        }))
        lernobanco(dm->zco, unidadesel, this, [&] { selecionados.refresh(); });
}

void Tfprovsel::retirar() {
    if (!selecionados.isOpen() || selecionados.isEmpty()) return;
    const int codigo = int(selecionados.field("procod").asInteger());
    if (gravarnobanco(dm->zco, unidadesel, this,
                      [&] { retirarverbadaficha(dm->zco, atual().usuarioatual, codigo); }))
        lernobanco(dm->zco, unidadesel, this, [&] { selecionados.refresh(); });
}

void Tfprovsel::limpar() {
    // Removes the user's whole choice, not only the selected row.
    if (gravarnobanco(dm->zco, unidadesel, this, [&] { limparverbasdaficha(dm->zco, atual().usuarioatual); }))
        lernobanco(dm->zco, unidadesel, this, [&] { selecionados.refresh(); });
}

// ---- the record -------------------------------------------------------------------------------------

Tfrelfin::Tfrelfin(QWidget* parent)
    : ModalForm("frelfin", "  FICHA FINANCEIRA", parent), barra(this), listas(dm->zco) {
    setGlobal(frelfin);
    mostrar = [this](ReportLayout& r) { previewReport(r, this); };
    const QStringList naosim = {"NÃO", "SIM"};
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinicial", "Mês e Ano Inicial"), monthOption("mesfinal", "Mês e Ano Final"),
                 yesNoOption("bases", "Bases", 0),
                 listOption("selecao", "Seleção",
                            {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS",
                             "TRANSPORTADOR", "ESTAGIÁRIOS", "PROFESSORES", "SERVID. PÚBLICOS"}),
                 yesNoOption("saltar", "1 funcionário por     página", 1),
                 listOption("condicao", "Condição", {"TODOS ", "ATIVOS", "DESLIGADOS"}),
                 listOption("calculo", "Cálculo",
                            {"MENSAL", "QUINZENAL", "FÉRIAS", "RESCISAO", "1ª PARCELA 13º SALÁRIO",
                             "2ª PARCELA 13ª SALÁRIO", "RESCISÃO COMPLEMENTAR"}),
                 listOption("quantidades", "Horas- Dias- Quantidade", {"NÃO LISTAR", "LISTAR"}),
                 listOption("impressao", "Impressão", {"RETRATO", "PAISAGEM"}),
                 yesNoOption("verba", "Selecionar Verbas", 0),
                 listOption("opcao", "Opção Empresas", {"TODAS AS EMPRESAS", "EMPRESA SELECIONADA"}, 1)},
                6);
    mesinicial = barra.widget<CampoMes>("mesinicial");
    mesfinal = barra.widget<CampoMes>("mesfinal");
    verba = barra.widget<TQzComboBox>("verba");
    botaodasverbas = new QPushButton("Verbas [F2]", this);
    botaodasverbas->setObjectName("botaodasverbas");
    // Starts disabled because verba starts at index 0; index 1 enables it. The F2 key in
    // eventFilter follows the same condition.
    botaodasverbas->setEnabled(false);
    campos->addWidget(botaodasverbas, 3, 5);
    connect(verba, &QComboBox::currentIndexChanged, this,
            [this](int i) { botaodasverbas->setEnabled(i == 1); });
    connect(botaodasverbas, &QPushButton::clicked, this, [this] { abrirmodulo(fprovsel, this); });
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNMAT", "Matricula", 70},
                           {"FUNNOM", "Funcionário", 240},
                           {"FUNADM", "Admissão", 80},
                           {"FUNCAO", "Função", 160},
                           {"RESAFA", "Demissão", 80},
                           {"NCAUSA", "Condição", 120}});
    RxDBGrid1->setDataset(&listas.funcionarios);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setDataset(&listas.ficha);
    // Records are read one worker at a time as the current row changes, so opening a long list
    // does not build them all. Printing every worker is what goes through the whole list.
    connect(&listas.funcionarios, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidade, this, [&] { listas.abrirficha(); }); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(RxDBGrid1, 1);
    l->addWidget(RxDBGrid2, 1);
    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    QAction* um = comandodagrade(RxDBGrid1, menu, "imprimirfuncionario", "IMPRIMIR FUNCIONÁRIO SELECIONADO",
                                 Qt::Key_F10);
    QAction* todos = comandodagrade(RxDBGrid1, menu, "imprimirtodos", "IMPRIMIR TODOS OS FUNCIONÁRIOS",
                                    Qt::CTRL | Qt::Key_F10);
    // With the window context the keys also work while an option field has the focus and the lists
    // are closed, which is why imprimir opens them itself.
    for (QAction* a : {um, todos})
        a->setShortcutContext(Qt::WindowShortcut);
    connect(um, &QAction::triggered, this, [this] { imprimir(false); });
    connect(todos, &QAction::triggered, this, [this] { imprimir(true); });
    // Giving the focus to the initial month is enough to drop the previous establishment's list,
    // because the event filter closes it there.
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] { mesinicial->setFocus(); });
    // On either grid the search goes through the workers, since the lower grid only shows the
    // record of the current one.
    localizar = comandolocalizar(menu, {{RxDBGrid1, &listas.funcionarios, {"funnom", "funmat"}},
                                        {RxDBGrid2, &listas.funcionarios, {"funnom", "funmat"}}});
    localizar->setText("LOCALIZAR FUNCIONÁRIO");
    // The filter must sit on each option field that shapes the record: if one were left out, its
    // value could change with the lists open and rows built under the old value would stay on
    // show.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    for (QWidget* g : {RxDBGrid1, RxDBGrid2})
        g->installEventFilter(this);
    // Esc goes from an option field or the lower grid to the workers' grid, from there to the
    // initial month, and from the initial month out of the form.
    setEsc([this] {
        QWidget* f = focusWidget();
        if (f == mesinicial)
            reject();
        else if (f == RxDBGrid1)
            mesinicial->setFocus();
        else
            RxDBGrid1->setFocus();
    });
    resize(1000, 640);
}

Tfrelfin::~Tfrelfin() {
    // An exception leaving a destructor ends the program, so a failed delete is swallowed here,
    // while fecharlista reports it.
    try {
        listas.fechar();
    } catch (const DatabaseError&) {
        // The rows are this connection's alone and go with it.
    }
}

void Tfrelfin::primeiraExibicao() {
    mesinicial->setDate(primeirodiadoano(atual().competenciaatual));
    mesfinal->setDate(atual().competenciaatual);
    colunas = colunasdaficha(mesinicial->date(), mesfinal->date());
    RxDBGrid2->setColumns(colunas);
    mesinicial->setFocus();
}

void Tfrelfin::fecharlista() {
    try {
        listas.fechar();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Called when the final month gets the focus, so it replaces what the field held; an invalid
// initial month leaves it alone.
void Tfrelfin::propormesfinal() {
    if (mesinicial->date().isValid())
        mesfinal->setDate(mesfinalproposto(mesinicial->date(), atual().competenciaatual));
}

bool Tfrelfin::entrarnasgrades() {
    // The checks are skipped for an open list, relying on the event filter, which closes it when
    // an option field is entered.
    if (listas.funcionarios.isOpen()) return true;
    if (!mostrarrecusas(barra.check())) return false;
    const OptionValues v = barra.values();
    const QDate ini = v.month("mesinicial"), fin = v.month("mesfinal");
    if (!mostrarrecusas(conferirperiododaficha(ini, fin))) return false;
    // The values must follow the field order of OpcoesDaFicha; nearly all are int, so a swap would
    // compile unnoticed. A negative index, as a combo box gives with nothing selected, becomes the
    // first choice. The calculation counts from 1, so MENSAL at index 0 gives 1 and the seventh
    // entry gives 7.
    listas.opcoes = {atual().empresaatual,
                     ini,
                     fin,
                     std::max(0, v.index("bases")),
                     std::max(0, v.index("selecao")),
                     std::max(0, v.index("condicao")),
                     std::max(0, v.index("calculo")) + 1,
                     std::max(0, v.index("quantidades")),
                     std::max(0, v.index("verba")),
                     std::max(0, v.index("opcao")),
                     atual().usuarioatual};
    bool semverbas = false;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            // A record limited to chosen items is refused when the user has none in pff; the
            // grid's columns then stay as they were.
            semverbas = listas.opcoes.verbas == 1 && !temverbasdaficha(dm->zco, listas.opcoes.usuario);
            if (!semverbas) {
                colunas = colunasdaficha(ini, fin);
                RxDBGrid2->setColumns(colunas);
            }
            listas.abrirfuncionarios();
        }))
        return false;
    // The message waits until the read is over. Moving the focus to verba makes the event filter
    // close the workers opened above, so the next entry into a grid repeats the check.
    if (semverbas) {
        mensagem("", "É Necessário Selecionar as Verbas Para a Montagem da Ficha Financeira");
        verba->setFocus();
        return false;
    }
    return true;
}

void Tfrelfin::imprimir(bool todos) {
    if (!entrarnasgrades() || listas.funcionarios.isEmpty()) return;
    const OptionValues v = barra.values();
    // Kept because printing moves the current row; the locate below returns to this worker.
    // beforePrint puts the row back itself, but not when a database error cuts it short.
    const int codigo = int(listas.funcionarios.field("funcod").asInteger());
    Tffrtfin layout(listas, colunas, todos, v.index("saltar") == 1, v.index("impressao") == 1, &dm->zco);
    layout.mesextenso = nomedomes(atual().competenciaatual).trimmed() + "/" +
                        QString::number(atual().competenciaatual.year());
    // Records not built yet are built by beforePrint through abrirficha, so showing the layout can
    // raise database errors.
    try {
        if (mostrar) mostrar(layout);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    dm->zco.endRead();
    listas.funcionarios.locate("funcod", {codigo});
    RxDBGrid1->setFocus();
}

bool Tfrelfin::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2) {
            entrarnasgrades();
        } else {
            // Only the grids and the option fields carry this filter, so whatever is not a grid is
            // an option field. The lists close before a new final month is proposed.
            fecharlista();
            if (objeto == mesfinal) propormesfinal();
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == RxDBGrid1) {
        // Ctrl+F2 on the workers' grid opens the casual workers' vacation dialog; returning true
        // stops the key from going on to the grid.
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_F2 && (k->modifiers() & Qt::ControlModifier)) {
            abrirmodulo(fpagpfa, this);
            return true;
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == verba) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // F2 opens the choice of items only at index 1; otherwise the key takes its usual path to
        // the combo box.
        if (k->key() == Qt::Key_F2 && verba->currentIndex() == 1) {
            abrirmodulo(fprovsel, this);
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}
