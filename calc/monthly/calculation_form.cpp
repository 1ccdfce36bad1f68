/*
 * Runs the payroll calculation screen: a list of workers beside the calculated items of the
 * current one, with the same command menu on both grids. A change of row in dm->empresas or
 * dm2->funcionarios calls empresaMudou or funcionarioMudou, which reopen what depends on that row.
 * Commands take the worker from the shared dataset, write through executar or a run of the
 * calculation rules, and then reread the list. atual().tipodecalculo decides which commands appear
 * and which queries and deletions are used. modulochamador is changed around a child form and then
 * set back to the kind.
 */
#include "calc/monthly/calculation_form.h"

#include "calc/entries/batch_entries_form.h"
#include "calc/entries/entry_rules.h"
#include "calc/entries/manual_entries_form.h"
#include "calc/monthly/calculation_dialogs.h"
#include "calc/termination/complementary_termination_form.h"
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/text_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/workers/worker_form_hook.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

Tfcalculo* fcalculo = nullptr;
// Empty until some other module assigns the printing routine. While it is empty, dadosiniciais
// disables both commands for the averages and mediasClick returns at once.
std::function<void(bool, QWidget*)> Tfcalculo::imprimirmedias;

namespace {
const char* const unidade = "ucalculo";

// The cost-centre filter outlives the form.
int centroselecionado = 0;
// Kept as a pair with centroselecionado: the constructor copies both into filtros and the
// destructor copies them back.
QString contaselecionada;

// Normal gives an invalid colour. Both style functions return before asking for it, so the grid's
// own palette is left alone for ordinary rows.
QColor cordalinha(CorDaLinha cor) {
    switch (cor) {
    case CorDaLinha::Cinza: return QColor(93, 93, 93);
    case CorDaLinha::Vermelho: return QColor(Qt::red);
    case CorDaLinha::Verde: return QColor(43, 123, 61);
    case CorDaLinha::Marinho: return QColor(0, 0, 128);
    case CorDaLinha::Normal: break;
    }
    return {};
}

// Reads the row being painted, not the dataset's current row, so painting does not move the
// dataset. A column that the query lacks counts as 0.
int inteirodalinha(const Dataset& q, int linha, const char* coluna) {
    const int c = q.columnIndex(coluna);
    return c < 0 ? 0 : int(Field(&q, c, linha).asInteger());
}

// The worker list: calculated workers in grey (white on the selected row), those in termination in red.
void estilodofuncionario(const Dataset& q, int linha, QStyleOptionViewItem& opcao) {
    const int c = q.columnIndex("resmrc");
    const QDate resmrc = c < 0 ? QDate() : Field(&q, c, linha).asDate();
    const CorDaLinha cor = cordofuncionario(atual().tipodecalculo, inteirodalinha(q, linha, "funcon"),
                                            inteirodalinha(q, linha, "funsit"), resmrc);
    if (cor == CorDaLinha::Normal) return;
    opcao.palette.setColor(QPalette::Text, cordalinha(cor));
    // Grey text turns white under the selection bar; the other colours stay the same when
    // selected.
    opcao.palette.setColor(QPalette::HighlightedText, cor == CorDaLinha::Cinza ? QColor(Qt::white) : cordalinha(cor));
}

// The item grid: the three totals in bold colours; white on the selected row while the grid has the focus.
void estilodoitem(const Dataset& q, int linha, QStyleOptionViewItem& opcao) {
    const CorDaLinha cor = cordoitem(inteirodalinha(q, linha, "calpro"));
    if (cor == CorDaLinha::Normal) return;
    opcao.font.setBold(true);
    opcao.palette.setColor(QPalette::Text, cordalinha(cor));
    // The selected total turns white only while the grid has the focus. Without the focus it keeps
    // its own colour.
    const bool focada = opcao.widget && opcao.widget->hasFocus();
    opcao.palette.setColor(QPalette::HighlightedText, focada ? QColor(Qt::white) : cordalinha(cor));
}

QString perguntadocalculo(const QString& primeira) {
    return centralizar(primeira, 100) + "\n\n" +
           "NÃO EFETUE OUTROS PROCEDIMENTOS ATÉ O FINAL DOS CÁLCULOS PARA DEIXAR A MEMORIA LIVRE";
}

// The tax tables of the competence in the shared datasets.
void abrirtabelas() {
    const QDate mac = atual().competenciaatual;
    struct Tabela {
        Dataset& consulta;
        const char* sql;
    };
    for (const Tabela& t : {Tabela{dm->inss, "select insmac, insfxa, insvin, insval, insper from ins where insmac=:mac "
                                             "order by insmac, insfxa"},
                            Tabela{dm->irf, "select irfmac, irffxa, irfvin, irfval, irfper, irfded from irf where "
                                            "irfmac=:mac order by irfmac, irffxa"},
                            Tabela{dm->indices, "select indsal, indirf, indmir, indlva, indvad, indsf1, indsf2, indqt1, "
                                                "indqt2 from ime where indmac=:mac"}}) {
        t.consulta.close();
        t.consulta.setSql(t.sql);
        t.consulta.setParam("mac", mac);
        t.consulta.open();
    }
}
} // namespace

// The order matters here. The remembered cost centre goes into filtros before the first list is
// opened, and the labels and commands exist before the row signal is connected, because
// funcionarioMudou uses both. The grids receive their datasets last, whether or not the opening
// worked.
Tfcalculo::Tfcalculo(QWidget* parent) : ModalForm("fcalculo", legendainicialdocalculo, parent) {
    setGlobal(fcalculo);
    filtros.centroselecionado = centroselecionado;
    filtros.contaselecionada = contaselecionada;

    progresso = new QLabel("CALCULANDO TODOS OS FUNCIONÁRIOS", this);
    progresso->setObjectName("progresso");
    progresso->setStyleSheet("color: red; font-size: 21pt;");
    progresso->hide();
    condicao = new QLabel(this);
    admissao = new QLabel(this);
    funcao = new QLabel(this);
    salario = new QLabel(this);
    for (QLabel* l : {condicao, admissao, funcao, salario})
        l->setStyleSheet("color: red; font-weight: bold;");

    lista = new DataGrid(this);
    lista->setObjectName("lista");
    lista->setColumns({{"FUNMAT", "Matric", 70}, {"FUNNOM", "Funcionários", 300}});
    itens = new DataGrid(this);
    itens->setObjectName("itens");
    itens->setColumns({{"CALTIP", "", 20},
                       {"CALPRO", "Cód", 45},
                       {"CALNOM", "Descrição", 220},
                       {"CALNCC", "Centro de Custos", 180},
                       {"CALREF", "Refer.", 70},
                       {"CALVAL", "Valor", 100}});
    // The format is set on the shared dataset, not on the grid, so it belongs to dm2->cmensal and
    // not to this form alone.
    dm2->cmensal.setDisplayFormat("calval", ",0.00");
    lista->setItemDelegate(new RowStyleDelegate(lista, estilodofuncionario));
    itens->setItemDelegate(new RowStyleDelegate(itens, estilodoitem));
    // A click on a title orders the list by that column and makes it the one bold title.
    connect(lista->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { lista->setBoldTitle(coluna); });

    auto* cabecalho = new QHBoxLayout;
    for (QLabel* l : {condicao, admissao, funcao, salario})
        cabecalho->addWidget(l);
    auto* grades = new QHBoxLayout;
    // Both grids show all their columns; the items take what the window has beyond.
    lista->setMinimumWidth(lista->columnsWidth());
    // The list gets stretch 0 and the items stretch 1, so widening the window widens only the
    // items, while the minimum widths keep every column of both in view.
    itens->setMinimumWidth(itens->columnsWidth());
    grades->addWidget(lista, 0);
    grades->addWidget(itens, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progresso);
    layout->addLayout(cabecalho);
    layout->addLayout(grades);
    setHome(lista);

    menu = menudagrade(lista);
    novo("cadastro", "CADASTRO DO COLABORADOR", Qt::CTRL | Qt::Key_D);
    novo("centro", "SELECIONAR CENTRO DE CUSTOS", Qt::Key_F6);
    novo("faixamatriculas", "SELECIONAR FAIXAS DE MATRICULAS", Qt::CTRL | Qt::Key_F);
    novo("faixaregime", "SELECIONAR REGIME  (SERVIDORES PÚBLICOS)", Qt::CTRL | Qt::Key_R);
    novo("digitar", "DIGITAÇÃO NORMAL", Qt::Key_F2);
    novo("digitarlote", "DIGITAÇÃO EM LOTE", Qt::Key_F3);
    novo("planilha", "IMPORTAR PLANILHA EXCEL", Qt::CTRL | Qt::Key_F2);
    novo("diferencacct", "CÁLCULO E DIGITAÇÃO DIFERENÇA CCT", Qt::Key_F8);
    novo("calcular", "CALCULAR COLABORADOR SELECIONADO", Qt::Key_F10);
    novo("calculartodos", "CALCULAR TODOS OS COLABORADORES", Qt::Key_F9);
    novo("calcularempresas", "CALCULAR TODAS AS EMPRESAS");
    novo("avulsos", "PRODUÇÃO AVULSOS-RPA-FRETES");
    novo("mesfinal", "MÊS FINAL PARA CONTAGEM");
    novo("multiplosvinculos", "LANÇAMENTO INSS (MULTIPLOS VÍNCULOS)", Qt::Key_F11);
    novo("excluir", "EXCLUIR CÁLCULO SELECIONADO", Qt::Key_Delete);
    novo("excluirtodos", "EXCLUIR TODOS OS CÁLCULOS", Qt::CTRL | Qt::Key_Delete);
    novo("trocartipo", "TROCAR O TIPO DE CÁLCULO", Qt::Key_F5);
    novo("liberarcomplementar", "LIBERAR OUTRO CÁLCULO COMPLEMENTAR", Qt::CTRL | Qt::Key_J);
    novo("mediasselecionado", "IMPRIMIR AS MÉDIAS (SELECIONADO)", Qt::CTRL | Qt::Key_M);
    novo("mediastodos", "IMPRIMIR AS MÉDIAS (TODOS)", Qt::ALT | Qt::Key_M);
    novo("excluirdigitacao", "EXCLUIR TODOS OS \"LANÇAMENTOS\" DIGITADOS", Qt::CTRL | Qt::Key_T);
    novo("cargosalario", "CENTRO DE CUSTOS - CARGO - SALÁRIO", Qt::CTRL | Qt::Key_A);
    novo("tabelairf", "TABELA DE IMPOSTO DE RENDA - INSS", Qt::ALT | Qt::Key_B);
    novo("proventos", "PROVENTOS E DESCONTOS", Qt::CTRL | Qt::Key_P);
    novo("outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    novo("localizar", "LOCALIZAR ", Qt::ALT | Qt::Key_L);
    // Both grids carry the same menu and its keys.
    itens->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the coordinates of the viewport, so it is mapped through the viewport.
    // Mapping it through the grid would shift the menu by the height of the titles.
    connect(itens, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        menu->popup(itens->viewport()->mapToGlobal(p));
    });
    for (QAction* a : comandos_)
        itens->addAction(a);

    connect(comando("calcular"), &QAction::triggered, this, &Tfcalculo::calcularClick);
    connect(comando("calculartodos"), &QAction::triggered, this, &Tfcalculo::calculartodosClick);
    connect(comando("calcularempresas"), &QAction::triggered, this, &Tfcalculo::calcularempresasClick);
    connect(comando("digitar"), &QAction::triggered, this, &Tfcalculo::digitarClick);
    connect(comando("digitarlote"), &QAction::triggered, this, &Tfcalculo::digitarloteClick);
    connect(comando("excluir"), &QAction::triggered, this, &Tfcalculo::excluirClick);
    connect(comando("excluirtodos"), &QAction::triggered, this, &Tfcalculo::excluirtodosClick);
    connect(comando("excluirdigitacao"), &QAction::triggered, this, &Tfcalculo::excluirdigitacaoClick);
    connect(comando("trocartipo"), &QAction::triggered, this, &Tfcalculo::trocartipoClick);
    connect(comando("mesfinal"), &QAction::triggered, this, &Tfcalculo::mesfinalClick);
    connect(comando("centro"), &QAction::triggered, this, &Tfcalculo::centroClick);
    connect(comando("faixamatriculas"), &QAction::triggered, this, &Tfcalculo::faixamatriculasClick);
    connect(comando("faixaregime"), &QAction::triggered, this, &Tfcalculo::faixaregimeClick);
    connect(comando("outraempresa"), &QAction::triggered, this, &Tfcalculo::outraempresaClick);
    connect(comando("localizar"), &QAction::triggered, this, &Tfcalculo::localizarClick);
    connect(comando("proventos"), &QAction::triggered, this, &Tfcalculo::proventosClick);
    // The cost-centre, position and salary control, on the selected worker.
    connect(comando("cargosalario"), &QAction::triggered, this, [this] {
        if (!temfuncionario()) return;
        // The code is taken before the control opens, because atualizar rereads the list and the
        // current row may change. When the control was not opened, nothing is reread.
        const int codigo = int(dm2->funcionarios.field("funcod").asInteger());
        if (!abrircontrolececasa(dm2->funcionarios)) return;
        atualizar();
        localizarfuncionario(codigo);
    });
    connect(comando("cadastro"), &QAction::triggered, this, &Tfcalculo::cadastroClick);
    connect(comando("liberarcomplementar"), &QAction::triggered, this, &Tfcalculo::liberarcomplementarClick);
    connect(comando("mediasselecionado"), &QAction::triggered, this, [this] { mediasClick(false); });
    connect(comando("mediastodos"), &QAction::triggered, this, [this] { mediasClick(true); });
    connect(lista, &QAbstractItemView::doubleClicked, this, &Tfcalculo::calcularClick);
    // The spreadsheet import, opened with modulochamador 13.
    connect(comando("planilha"), &QAction::triggered, this, [] {
        // The called module finds out who opened it from modulochamador, so the number is set
        // before the call. Afterwards it goes back to the kind of calculation, its usual value
        // while this form is in charge. The other commands follow the same pattern with their own
        // numbers.
        atual().modulochamador = 13;
        abrirModuloDoItem("importarplanilha");
        atual().modulochamador = atual().tipodecalculo;
    });
    // The payments of the selected worker by its kind (modulochamador 15): casual workers and employees paid by
    // production, self-employed workers, carriers.
    connect(comando("avulsos"), &QAction::triggered, this, [] {
        const Dataset& f = dm2->funcionarios;
        if (!f.isOpen() || f.isEmpty())
            return;
        const int tipo = int(f.field("funtfu").asInteger());
        // For example, funtfu 4 opens pagamentoautonomos and 5 opens pagamentotransportadores,
        // while 0 and 3 share pagamentoavulsos. With another kind, such as 7, the command does
        // nothing and modulochamador is not touched.
        const char* item = tipo == 4 ? "pagamentoautonomos" : tipo == 5 ? "pagamentotransportadores"
                         : tipo == 0 || tipo == 3 ? "pagamentoavulsos" : nullptr;
        if (!item)
            return;
        atual().modulochamador = 15;
        abrirModuloDoItem(item);
        atual().modulochamador = atual().tipodecalculo;
    });
    // The INSS of other jobs of a worker in condition 82 or less (modulochamador 17).
    connect(comando("multiplosvinculos"), &QAction::triggered, this, [] {
        const Dataset& f = dm2->funcionarios;
        if (!f.isOpen() || f.isEmpty() || f.field("funcon").asInteger() > 82)
            return;
        atual().tipotrabalhador = int(f.field("funtfu").asInteger());
        atual().modulochamador = 17;
        abrirModuloDoItem("pagamentomvi");
        atual().modulochamador = atual().tipodecalculo;
    });
    // The agreement differences of the list, opened with modulochamador 14.
    connect(comando("diferencacct"), &QAction::triggered, this, [] {
        atual().modulochamador = 14;
        abrirModuloDoItem("diferencacct");
        atual().modulochamador = atual().tipodecalculo;
    });

    // Connected only now, since the slot writes to the labels and looks up commands created above.
    connect(&dm2->funcionarios, &Dataset::currentRowChanged, this, &Tfcalculo::funcionarioMudou);

    comando("diferencacct")->setVisible(atual().tipodecalculo == 1);
    try {
        // A false answer means there is no establishment to work with. The worker list and the tax
        // tables are then not opened here, and primeiraExibicao closes the form as soon as it is
        // shown.
        if (abrirarquivoempresas()) {
            abrirarquivofuncionarios();
            abrirtabelas();
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    lista->setDataset(&dm2->funcionarios);
    itens->setDataset(&dm2->cmensal);
    // These datasets belong to the data modules and outlive the form, so they are handed over to
    // be closed with it. dm->proventos and dm2->medias are not in the list: digitarClick and
    // mediasClick close them after use.
    for (Dataset* d : {&dm->empresas, &dm->inss, &dm->irf, &dm->indices, &dm->sequencia, &dm->anuenios, &dm->bienios,
                       &dm->trienios, &dm->quinquenios, &dm2->funcionarios, &dm2->cmensal, &dm2->dados, &dm2->dmensal})
        closeOnDone(*d);
    resize(1000, 600);
}

// The datasets outlive the form, so their signals are cut before its members are destroyed;
// otherwise a late change of row could call a slot on a half-destroyed object. The cost centre is
// saved for the next opening, while the range and the regime are not.
Tfcalculo::~Tfcalculo() {
    disconnect(&dm2->funcionarios, nullptr, this, nullptr);
    disconnect(&dm->empresas, nullptr, this, nullptr);
    centroselecionado = filtros.centroselecionado;
    contaselecionada = filtros.contaselecionada;
}

// The name is the key by which comando() finds the action. dadosiniciais passes each action's
// objectName back to mostrar, so the object name and this key must be equal.
QAction* Tfcalculo::novo(const QString& nome, const QString& legenda, const QKeySequence& atalho) {
    QAction* a = comandodagrade(lista, menu, nome, legenda, atalho);
    comandos_.insert(nome, a);
    return a;
}

void Tfcalculo::mostrar(const QString& nome, bool visivel, bool habilitado) {
    QAction* a = comando(nome);
    a->setVisible(visivel);
    a->setEnabled(habilitado);
}

void Tfcalculo::primeiraExibicao() {
    if (fecharaoexibir_) {
        // A dialog cannot be rejected properly while it is still being shown, so the closing is
        // queued and happens when control returns to the event loop.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    // Must come before dadosiniciais, which reads this state and carries it over. The run over all
    // establishments starts enabled in the monthly kind, and dadosiniciais enables it for kinds 5
    // and 6.
    comando("calcularempresas")->setEnabled(atual().tipodecalculo == 1);
    dadosiniciais();
    lista->setBoldTitle(1);
    lista->setFocus();
}

// Sets the commands for the current kind by first showing and enabling all of them and then taking
// away what the kind does not use. Starting from the full set is what lets it run again after
// trocartipoClick, since nothing hidden for the former kind stays hidden by accident.
void Tfcalculo::dadosiniciais() {
    const int tipo = atual().tipodecalculo;
    setWindowTitle(legendadocalculo(tipo));
    // Read before the loop below enables every command, and put back after it. A change of kind
    // therefore keeps the state chosen at the first showing.
    const bool empresas = comando("calcularempresas")->isEnabled();
    for (QAction* a : comandos_)
        mostrar(a->objectName(), true, true);
    // Forms that come later stay disabled until they exist.
    comando("tabelairf")->setEnabled(false);
    comando("avulsos")->setEnabled(moduloRegistrado("pagamentoavulsos"));
    comando("multiplosvinculos")->setEnabled(moduloRegistrado("pagamentomvi"));
    comando("planilha")->setEnabled(moduloRegistrado("importarplanilha"));
    comando("diferencacct")->setEnabled(moduloRegistrado("diferencacct"));
    comando("cargosalario")->setEnabled(moduloRegistrado("controlececasa"));
    comando("mediasselecionado")->setEnabled(bool(imprimirmedias));
    comando("mediastodos")->setEnabled(bool(imprimirmedias));
    comando("proventos")->setEnabled(moduloRegistrado("provdescontos"));
    comando("calcularempresas")->setEnabled(empresas);
    // F4 is the first instalment's final month in the 13th-salary kinds and the casual workers' production
    // in the others; one key for both would answer neither.
    const bool decimo = tipo == 5 || tipo == 6;
    comando("mesfinal")->setShortcut(decimo ? QKeySequence(Qt::Key_F4) : QKeySequence());
    comando("avulsos")->setShortcut(decimo ? QKeySequence() : QKeySequence(Qt::Key_F4));
    // The final month stays visible in both 13th-salary kinds but works only in kind 5. The INSS
    // of other jobs is the reverse, shown only in kind 6. The kind cannot be switched from here,
    // as trocartipo is hidden.
    if (tipo == 5 || tipo == 6) {
        for (const char* nome : {"faixamatriculas", "faixaregime", "planilha", "diferencacct", "avulsos",
                                 "liberarcomplementar", "excluirdigitacao", "cargosalario", "proventos"})
            comando(nome)->setVisible(false);
        comando("mesfinal")->setEnabled(tipo == 5);
        comando("multiplosvinculos")->setVisible(tipo == 6);
        comando("trocartipo")->setVisible(false);
        comando("calcularempresas")->setEnabled(true);
    } else {
        comando("mesfinal")->setVisible(false);
        comando("diferencacct")->setVisible(tipo == 1);
        comando("multiplosvinculos")->setVisible(tipo != 2);
        comando("mediasselecionado")->setVisible(tipo == 1 || tipo == 7);
        comando("mediastodos")->setVisible(tipo == 1 || tipo == 7);
        comando("liberarcomplementar")->setVisible(false);
        // Kind 7 keeps "calcular", which opens the complementary termination form from the menu,
        // its key or a double click. Typing, deletions, the run over all and the change of kind
        // are both hidden and disabled, so their keys do not answer either.
        if (tipo == 7)
            for (const char* nome : {"centro", "digitar", "digitarlote", "diferencacct", "calculartodos", "avulsos",
                                     "multiplosvinculos", "excluir", "excluirtodos", "trocartipo", "cadastro"})
                mostrar(nome, false, false);
    }
    // Comes last because the loop above showed every command and the branches know nothing of the
    // worker. funcionarioMudou then decides from the current row whether liberarcomplementar is
    // offered.
    funcionarioMudou();
}

// Opens the establishments the user may calculate and makes sure that the current row and
// atual().empresaatual agree. It returns false, after a message and with fecharaoexibir_ set, when
// there are none or when the new current one cannot be loaded. Database errors pass to the caller,
// which has to catch them.
bool Tfcalculo::abrirarquivoempresas() {
    const int lembrada = atual().empresaatual;
    Dataset& e = dm->empresas;
    // Cut while the query is replaced, so that closing, opening and locating do not run
    // empresaMudou halfway. It also prevents a second connection when the method runs again from
    // outraempresaClick.
    disconnect(&e, nullptr, this, nullptr);
    e.close();
    e.clearParams();
    e.setSql("select e.empreg, e.empcod, e.empnom, e.empadq, e.emparm, e.emparh, e.empaad, e.empsim, "
             "e.emprir, e.empalm, e.empcrf, e.empdal, e.empceb, e.empccb, e.empdcb, e.empcam, e.empccm, "
             "e.empdcm, e.empvam, e.empsvg, e.empcid, e.empras, e.empcdf, e.empcpm, e.empmun, e.emptip, "
             "e.empcgm, e.empeco, e.emprsp, e.empend, e.empbai, e.empcep, e.empcfp, e.empcg1, e.empcgc, "
             "e.empcnf, e.empcpa, e.empddd, e.empfon, e.empnuf, e.empnum, e.emppru, e.empbcs, e.empvtr, "
             "e.empdpc, e.empprp, e.empsrp, e.emppcc, e.emphmr, e.empdre, e.empafr, e.empfmm, e.empcra "
             "from emp e "
             "where empreg>0 and e.empafp=1 ");
    // A user of type 2 gets every establishment that passes the base filter. Any other user gets
    // only those listed in aem under his own code, which is why :cod is bound in that branch
    // alone.
    if (atual().tipousuario == 2) {
        e.sql().add("order by e.empnom ");
    } else {
        e.sql().add("and (select a.aememp from aem a where a.aemcod=:cod and a.aememp=e.empcod)=e.empcod ");
        e.sql().add("order by e.empnom ");
        e.setParam("cod", atual().usuarioatual);
    }
    e.open();
    if (e.isEmpty()) {
        if (atual().empresaatual != lembrada) {
            atual().empresaatual = lembrada;
            carregarempresa();
        }
        mensagem(atual().titulosistema, "Não Foram Localizados Empresas e Funcionários Para Cálculo");
        fecharaoexibir_ = true;
        return false;
    }
    // The current establishment is kept when the user may see it. If it is 7 and the query
    // returned only 3 and 5, the row the query stands on becomes the current one and its data is
    // loaded.
    if (!e.locate("empcod", {atual().empresaatual})) {
        atual().empresaatual = int(e.field("empcod").asInteger());
        if (!carregarempresa()) {
            mensagem(atual().titulosistema, "Não Foi Possível Atualizar os Dados da Empresa");
            fecharaoexibir_ = true;
            return false;
        }
    }
    connect(&e, &Dataset::currentRowChanged, this, &Tfcalculo::empresaMudou);
    // Called by hand because the signal was cut while the row was being chosen, so nothing has
    // reacted to it yet.
    empresaMudou();
    return true;
}

void Tfcalculo::empresaMudou() {
    Dataset& e = dm->empresas;
    if (!e.isOpen() || e.isEmpty()) return;
    const int empcod = int(e.field("empcod").asInteger());
    const bool outra = empcod != atual().empresaatual;
    struct Tabela {
        Dataset& consulta;
        const char* sql;
        QVariant emp;
    };
    // The sequence table is keyed by empreg, while the four others use empcod. The two codes come
    // from the same row but are not interchangeable.
    for (const Tabela& t : {Tabela{dm->sequencia, "select * from scm where empreg=:emp order by scmseq", e.field("empreg").value()},
                            Tabela{dm->anuenios, "select * from anu where anuemp=:emp order by anuemp, anufai", empcod},
                            Tabela{dm->bienios, "select * from bie where bieemp=:emp order by bieemp, biefai", empcod},
                            Tabela{dm->trienios, "select * from tri where triemp=:emp order by triemp, trifai", empcod},
                            Tabela{dm->quinquenios, "select * from qui where quiemp=:emp order by quiemp, quifai", empcod}}) {
        if (t.consulta.isOpen() && !outra) continue;
        t.consulta.close();
        t.consulta.setSql(t.sql);
        t.consulta.setParam("emp", t.emp);
        t.consulta.open();
    }
    if (!dm2->funcionarios.isOpen() || outra) abrirarquivofuncionarios();
}

// Rebuilds the list with the filters of the form. The establishment comes from the row of
// dm->empresas, and empresaatual serves only when that dataset is closed or empty.
void Tfcalculo::abrirarquivofuncionarios() {
    const int empresa = dm->empresas.isOpen() && !dm->empresas.isEmpty() ? int(dm->empresas.field("empcod").asInteger())
                                                                         : atual().empresaatual;
    abrirfuncionarios(dm2->funcionarios, atual().tipodecalculo, filtros, empresa, atual().competenciaatual);
    // The range and the regime hold for one opening. After listing registrations 100 to 200, the
    // next rebuild shows the whole range again, while the cost centre stays. If the opening
    // throws, these lines are not reached and the filters wait for the next attempt.
    filtros.imatric.clear();
    filtros.fmatric.clear();
    filtros.faixaderegistros = 0;
}

bool Tfcalculo::temfuncionario() const {
    return dm2->funcionarios.isOpen() && !dm2->funcionarios.isEmpty();
}

// Brings the item grid, the labels and the commands that depend on the worker into line with the
// current row. It is the slot of the row signal, but other methods also call it directly after a
// change that leaves the same worker current.
void Tfcalculo::funcionarioMudou() {
    Dataset& f = dm2->funcionarios;
    const int tipo = atual().tipodecalculo;
    // With no worker there is nothing to show, so the items are closed and the labels emptied;
    // otherwise they would still describe the last worker.
    if (!temfuncionario()) {
        dm2->cmensal.close();
        for (QLabel* l : {condicao, admissao, funcao, salario})
            l->clear();
        return;
    }
    // Kept in a global that digitarClick reads to choose the earnings and deductions, so it has to
    // follow every change of row, even during a run.
    tipotrabalhadorselecionado = int(f.field("funtfu").asInteger());
    const QDate resmrc = f.field("resmrc").asDate();
    // The month must be earlier than the competence. In competence March, a complementary
    // termination of February can be released, but one of March cannot.
    const bool liberar = tipo == 7 && resmrc.isValid() && resmrc < atual().competenciaatual;
    mostrar("liberarcomplementar", liberar, liberar);
    // During a run the list moves through every worker. Leaving here saves one item query and a
    // rewriting of the labels for each of them.
    if (calculandotodos) return;
    try {
        Dataset& c = dm2->cmensal;
        c.close();
        c.setSql(sqlitensdocalculo());
        c.setParam("emp", dm->empresas.isOpen() && !dm->empresas.isEmpty() ? dm->empresas.field("empcod").value()
                                                                           : QVariant(atual().empresaatual));
        c.setParam("cod", f.field("funcod").value());
        // In kind 7 the items are stored under the month of the complementary termination, which
        // may be older than the competence, so that month is the one searched.
        c.setParam("mac", tipo == 7 ? resmrc : atual().competenciaatual);
        c.setParam("esp", tipo);
        c.open();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    condicao->setText(f.field("ncausa").asString() + " " + f.field("fundfe").asString());
    admissao->setText(" ADM: " + f.field("funadm").asString());
    funcao->setText(f.field("funcao").asString());
    // Any value of funpag other than 0 means pay by the hour: the salary is shown with four
    // decimals and (H). Zero means monthly pay, with two decimals and (M).
    const bool horista = f.field("funpag").asInteger() != 0;
    salario->setText(" SALÁRIO: " + f.field("funsal").asMoney().format(horista ? ",0.0000" : ",0.00") +
                     (horista ? " (H)" : " (M)"));
    const int tfu = tipotrabalhadorselecionado;
    comando("cargosalario")->setVisible(tfu == 0 || tfu == 7 || tfu == 8);
}

// An opcao of 1 swaps the grids and labels for the progress line, and any other value swaps them
// back. Each call with 1 needs a later call with 0, on the failure path too, or the grids stay
// hidden and without updates.
void Tfcalculo::prepararparacalculo(int opcao) {
    const bool calculando = opcao == 1;
    for (QWidget* w : {static_cast<QWidget*>(lista), static_cast<QWidget*>(itens), static_cast<QWidget*>(condicao),
                       static_cast<QWidget*>(admissao), static_cast<QWidget*>(funcao), static_cast<QWidget*>(salario)})
        w->setVisible(!calculando);
    progresso->setVisible(calculando);
    lista->setUpdatesEnabled(!calculando);
    itens->setUpdatesEnabled(!calculando);
    // The run blocks the event loop, so the new layout is painted now; otherwise the progress line
    // would not appear before the work starts.
    QApplication::processEvents();
}

// Rereads the list and then calls funcionarioMudou itself, so the items and labels are loaded
// again even if the same worker stays current. Errors are shown here, and callers can go on
// without a check.
void Tfcalculo::atualizar() {
    try {
        if (dm2->funcionarios.isOpen()) dm2->funcionarios.refresh();
        funcionarioMudou();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// Used after a reread or a rebuild, with a code taken beforehand. Callers without a worker pass 0.
void Tfcalculo::localizarfuncionario(int codigo) {
    if (dm2->funcionarios.isOpen()) dm2->funcionarios.locate("funcod", {codigo});
}

// The single way for most commands to write: the whole function is one write, and false means it
// failed. Callers reread the lists or announce success on true, except where a reread is harmless
// in both cases.
bool Tfcalculo::executar(const std::function<void()>& escrita) {
    return gravarnobanco(dm->zco, unidade, this, escrita);
}

void Tfcalculo::keyPressEvent(QKeyEvent* event) {
    // The reversal of a complementary termination has no menu entry; this key is its only way in,
    // and only with the focus on the worker list.
    if (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier) && lista->hasFocus()) {
        descalcularcomplementarClick();
        return;
    }
    // From the items, Escape goes back to the worker list. Passed on to the base class, it could
    // close the whole form.
    if (event->key() == Qt::Key_Escape && itens->hasFocus()) {
        lista->setFocus();
        return;
    }
    ModalForm::keyPressEvent(event);
}

void Tfcalculo::calcularClick() {
    // Cleared so that the refusals of verificacaoinicial appear as messages and funcionarioMudou
    // loads the items again.
    calculandotodos = false;
    if (!temfuncionario()) return;
    const int tipo = atual().tipodecalculo;
    if (tipo == 7) {
        abrirmodulo(fcalcrco, this);
        atualizar();
        return;
    }
    if (tipo != 1 && tipo != 2 && tipo != 5 && tipo != 6) return;
    const QDate competencia = atual().competenciaatual;
    // Taken before the write, so both procedures work on the same worker whatever the checks do
    // with the datasets.
    const int cod = int(dm2->funcionarios.field("funcod").asInteger());
    // The checks (which may clear the month) and the calculation are one write: a failure in either
    // leaves the database as it was.
    bool calcular = false;
    // Two results are needed: executar says whether the write succeeded, and calcular whether the
    // checks allowed the calculation. A refusal is a successful write that calculates nothing, so
    // testing executar alone would beep as if the worker had been calculated.
    if (!executar([&] {
            calcular = verificacaoinicial(dm2->funcionarios, competencia, tipo);
            if (!calcular) return;
            // Both procedures receive the same worker, month and kind inside the one write. If the
            // calculation fails, the exclusion is undone with it and the former result remains.
            exclusaoindividual(cod, competencia, tipo);
            calculomensal(cod, competencia, tipo);
        }) ||
        !calcular)
        return;
    atualizar();
    sinalsonoro(0);
}

void Tfcalculo::calculartodosClick() {
    calculandotodos = false;
    if (!temfuncionario()) {
        lista->setFocus();
        return;
    }
    const QString& titulo = atual().titulosistema;
    if (!confirmar(titulo, perguntadocalculo("CONFIRMA CALCULAR TODOS OS FUNCIONÁRIOS?"))) {
        lista->setFocus();
        return;
    }
    const int tipo = atual().tipodecalculo;
    // Only kind 2 asks about workers admitted in the month. For the other kinds the answer is
    // fixed at true, so nobody is skipped for the admission date.
    const bool admitidos = tipo == 2 ? confirmar(titulo, "CALCULAR FUNCIONÁRIOS ADMITIDOS NO MÊS?") : true;
    if (tipo != 1 && tipo != 2 && tipo != 5 && tipo != 6) return;
    // The items would otherwise keep showing a result that the run is about to replace. They are
    // opened again by the funcionarioMudou at the end, on success and on failure alike.
    dm2->cmensal.close();
    prepararparacalculo(1);
    try {
        // calculartodos commits once at the end, so an error here means that no worker of this run
        // was saved. The callback repaints the progress line between workers, as the run holds the
        // event loop.
        const ExecucaoDoCalculo execucao = calculartodos(dm2->funcionarios, tipo, admitidos, [this](const QString& t) {
            progresso->setText(t);
            QApplication::processEvents();
        });
        dm2->funcionarios.refresh();
        dm2->funcionarios.first();
        mensagem(titulo, resumodocalculo(execucao));
        prepararparacalculo(0);
        sinalsonoro(0);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        prepararparacalculo(0);
    }
    funcionarioMudou();
    lista->setFocus();
}

// Unlike the run over one list, this one commits establishment by establishment, so after an error
// the ones already finished stay calculated. It does not need a current worker, since each
// establishment opens its own list.
void Tfcalculo::calcularempresasClick() {
    const QString& titulo = atual().titulosistema;
    if (!confirmarpadraonao(titulo, perguntadocalculo("CONFIRMA CALCULAR TODAS AS EMPRESAS?"))) {
        lista->setFocus();
        return;
    }
    const int tipo = atual().tipodecalculo;
    const bool admitidos = tipo == 2 ? confirmar(titulo, "CALCULAR FUNCIONÁRIOS ADMITIDOS NO MÊS?") : true;
    prepararparacalculo(1);
    dm2->cmensal.close();
    try {
        const ExecucaoDoCalculo execucao = calcularempresas(
            dm->empresas, dm2->funcionarios, tipo, admitidos, [this] { abrirarquivofuncionarios(); },
            [this](const QString& t) {
                progresso->setText(t);
                QApplication::processEvents();
            });
        abrirarquivofuncionarios();
        mensagem(titulo, resumodocalculo(execucao));
        sinalsonoro(0);
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        // Tries to leave a usable list after the failure. A second error is not shown, since the
        // first already was, and the list may then be closed, hence the isOpen() test below.
        try {
            abrirarquivofuncionarios();
        } catch (const DatabaseError&) {
        }
    }
    prepararparacalculo(0);
    if (dm2->funcionarios.isOpen()) dm2->funcionarios.first();
    funcionarioMudou();
    lista->setFocus();
}

void Tfcalculo::digitarClick() {
    if (!temfuncionario()) return;
    Dataset& f = dm2->funcionarios;
    const int tipo = atual().tipodecalculo;
    const int cond = int(f.field("funcon").asInteger());
    // Checked before anything is opened or modulochamador changes, so a refusal leaves no state to
    // restore.
    if (desligamentoimpedelancamento(cond, f.field("resafa").asDate(), atual().competenciaatual, tipo)) {
        mensagem(atual().titulosistema, "Funcionário em Desligamento, Permitido Lançamento Somente no Módulo Específico");
        return;
    }
    try {
        dm->proventos.close();
        // The list of earnings and deductions depends on the worker's condition, kind and funfgd,
        // so it is built again each time. It is filtered by the employer, empregadoratual, and not
        // by the establishment.
        dm->proventos.setSql(sqlproventosdocalculo(cond, tipotrabalhadorselecionado, int(f.field("funfgd").asInteger())));
        dm->proventos.setParam("emp", atual().empregadoratual);
        atual().modulochamador = 11;
        dm->proventos.open();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        // The failure path has to put modulochamador back as well, or later modules would believe
        // they were called for typing.
        atual().modulochamador = tipo;
        return;
    }
    abrirmodulo(fdigimen, this);
    dm->proventos.close();
    atual().modulochamador = atual().tipodecalculo;
}

void Tfcalculo::digitarloteClick() {
    if (!temfuncionario()) return;
    atual().modulochamador = 12;
    abrirmodulo(fselpro, this);
    atualizar();
    atual().modulochamador = atual().tipodecalculo;
}

void Tfcalculo::excluirClick() {
    if (!temfuncionario()) return;
    Dataset& f = dm2->funcionarios;
    const int tipo = atual().tipodecalculo;
    const int cod = int(f.field("funcod").asInteger());
    const int cond = int(f.field("funcon").asInteger());
    const QDate resafa = f.field("resafa").asDate();
    if (tipo == 1 || tipo == 2) {
        // Condition 83 is always refused. Condition 82 is refused when the leaving month is not
        // after the competence: in competence March, leaving in February or March blocks the
        // deletion and leaving in April does not.
        if (condicaoimpedeexclusao(cond, resafa, atual().competenciaatual)) {
            mensagem(atual().titulosistema, "A Condição Atual do Funcionário Não Permite Exclusão");
            sinalsonoro(0);
            lista->setFocus();
            return;
        }
        executar([&] { excluircalculo(cod, tipo); });
        atualizar();
        lista->setFocus();
    } else if (tipo == 5 || tipo == 6) {
        // For the 13th salary the open item grid serves as the test: without items there is no
        // calculated instalment to delete.
        if (!dm2->cmensal.isOpen() || dm2->cmensal.isEmpty()) return;
        if (condicaoimpedeexclusao(cond, resafa, atual().competenciaatual)) {
            mensagem(atual().titulosistema, "A Condição Atual do Funcionário Não Permite a Exclusão do Cálculo");
            sinalsonoro(0);
            lista->setFocus();
            return;
        }
        // Starts with a value other than Excluido, so a write that fails before the assignment
        // cannot pass for a deletion. PagoAntes and SemTotal end without a reread, as nothing was
        // deleted.
        ExclusaoDoDecimo resultado = ExclusaoDoDecimo::SemTotal;
        if (executar([&] { resultado = excluirdecimo(cod, tipo); }) && resultado == ExclusaoDoDecimo::Excluido) {
            atualizar();
            sinalsonoro(0);
        }
    }
}

void Tfcalculo::excluirtodosClick() {
    if (!temfuncionario()) return;
    const int tipo = atual().tipodecalculo;
    // The deletion works through the shared list and the list is then reread, so the worker is
    // remembered here and found again at the end.
    const int lembrado = int(dm2->funcionarios.field("funcod").asInteger());
    if (tipo == 1 || tipo == 2) {
        executar([&] { excluirtodososcalculos(dm2->funcionarios, tipo); });
    } else if (tipo == 5 || tipo == 6) {
        if (executar([&] { excluirtodososdecimos(dm2->funcionarios, tipo); })) sinalsonoro(0);
    } else {
        return;
    }
    atualizar();
    localizarfuncionario(lembrado);
    lista->setFocus();
}

void Tfcalculo::excluirdigitacaoClick() {
    // The warning comes first in every kind, and its result is not read. The deletion depends on
    // the kind being 1 and on the two confirmations that follow.
    abrirmodulo(fblink, this);
    const QString& titulo = atual().titulosistema;
    const int tipo = atual().tipodecalculo;
    if (tipo != 1) {
        mensagem(titulo, "Disponível Somente Para o Cálculo Mensal");
        return;
    }
    if (!confirmarpadraonao(titulo, "CONFIRMA EXCLUIR A DIGITAÇÃO DE TODOS OS FUNCIONÁRIOS?\r\rNÃO SERÁ POSSÍVEL "
                                    "RECUPERAR OS LANÇAMENTOS"))
        return;
    if (!confirmarpadraonao(titulo, "RECONFIRMAÇÃO - EXCLUSÃO DA DIGITAÇÃO DE TODOS OS FUNCIONÁRIOS\r\rNÃO SERÁ "
                                    "POSSÍVEL RECUPERAR OS LANÇAMENTOS\r\r\rCONFIRMA PROSSEGUIR E EXCLUIR TODOS OS "
                                    "LANÇAMENTOS GRAVADOS?"))
        return;
    if (executar([&] { excluirdigitacao(tipo); })) {
        atualizar();
        mensagem(titulo, "Os Lançamentos Digitados Foram Excluídos OK");
    }
}

void Tfcalculo::trocartipoClick() {
    const int anterior = atual().tipodecalculo;
    const int lembrado = temfuncionario() ? int(dm2->funcionarios.field("funcod").asInteger()) : 0;
    atual().modulochamador = 18;
    abrirmodulo(fselcalc, this);
    atual().modulochamador = atual().tipodecalculo;
    // The form may close with the same kind, either by choice or because the change was not
    // granted; the list and the commands are then left as they are.
    if (atual().tipodecalculo != anterior) {
        try {
            // The list comes first, because dadosiniciais ends in funcionarioMudou, which needs
            // the workers of the new kind. If the list fails to open, dadosiniciais still runs, so
            // the caption and the commands match the kind in force.
            abrirarquivofuncionarios();
        } catch (const DatabaseError& e) {
            dm->zco.endRead();
            mostrarerro(e.message(), unidade, this);
        }
        dadosiniciais();
    }
    localizarfuncionario(lembrado);
    lista->setFocus();
}

void Tfcalculo::mesfinalClick() {
    atual().modulochamador = 16;
    // The final month exists only for the first instalment, kind 5. The dialog saves and rereads
    // the lists itself, so here only the worker's details are loaded again.
    if (atual().tipodecalculo == 5 && temfuncionario()) abrirmodulo(ffinalpp, this);
    atual().modulochamador = atual().tipodecalculo;
    funcionarioMudou();
}

void Tfcalculo::centroClick() {
    // Goes back to the default before the search. Leaving the search without a choice is therefore
    // the way to drop the cost centre, since the list is rebuilt in both cases.
    filtros.centroselecionado = 0;
    pesquisacadastro("centrocalculo");
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) {
        filtros.centroselecionado = int(Pesquisa1().Dados.field("pcccod").asInteger());
        filtros.contaselecionada = Pesquisa1().Dados.field("pcccta").asString();
    }
    try {
        abrirarquivofuncionarios();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcalculo::faixamatriculasClick() {
    // Emptied first, so a cancelled dialog also rebuilds the list, without a range.
    filtros.imatric.clear();
    filtros.fmatric.clear();
    Tffaixamat faixa(this);
    if (faixa.exec() == QDialog::Accepted) {
        filtros.imatric = faixa.inicial->text().trimmed();
        filtros.fmatric = faixa.final_->text().trimmed();
    }
    try {
        abrirarquivofuncionarios();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcalculo::faixaregimeClick() {
    filtros.faixaderegistros = 0;
    Tffaixareg faixa(this);
    // The index goes straight into the filter: choosing the third button gives 2, the commissioned
    // workers. Cancelling leaves 0, no regime.
    if (faixa.exec() == QDialog::Accepted) filtros.faixaderegistros = faixa.indice();
    try {
        abrirarquivofuncionarios();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcalculo::outraempresaClick() {
    const int anterior = atual().empresaatual;
    abrirmodulo(fselemp);
    if (atual().empresaatual == anterior) return;
    try {
        // The explicit rebuild is needed: once the new establishment is located, its row equals
        // empresaatual, and empresaMudou then leaves an open worker list alone. Without it the
        // workers of the former establishment would remain on screen.
        if (abrirarquivoempresas()) abrirarquivofuncionarios();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcalculo::localizarClick() {
    if (!dm2->funcionarios.isOpen()) return;
    TDataSetLocate localizador(&dm2->funcionarios, "funnom", "funmat", this);
    localizador.Execute();
}

void Tfcalculo::proventosClick() {
    // Becomes 0 when no worker is listed, since this command is allowed with an empty list.
    const int lembrado = temfuncionario() ? int(dm2->funcionarios.field("funcod").asInteger()) : 0;
    abrirModuloDoItem("provdescontos");
    atualizar();
    localizarfuncionario(lembrado);
}

void Tfcalculo::cadastroClick() {
    if (!temfuncionario()) return;
    const int codigo = int(dm2->funcionarios.field("funcod").asInteger());
    // The worker form receives its worker through these shared values and not through parameters,
    // so all of them are set before the call.
    atual().codigoselecionado = codigo;
    atual().tipotrabalhador = int(dm2->funcionarios.field("funtfu").asInteger());
    atual().cadastromensal = false;
    abrircadastrodotrabalhador(this);
    atualizar();
    localizarfuncionario(codigo);
}

// Reverses a complementary termination of an earlier month: it resets the worker's termination
// fields and deletes what was calculated, in one write. It applies in kind 7 only, with resmrc
// filled and before the competence; in other cases it returns without a message.
void Tfcalculo::descalcularcomplementarClick() {
    if (atual().tipodecalculo != 7 || !temfuncionario()) return;
    Dataset& f = dm2->funcionarios;
    // A copy taken before the update, which empties resmrc. The deletions below still need the old
    // month to find their rows.
    const QDate resmrc = f.field("resmrc").asDate();
    if (!resmrc.isValid() || resmrc >= atual().competenciaatual) return;
    const QString& titulo = atual().titulosistema;
    if (!confirmar(titulo, "Rescisão Complementar Já Calculada Em " + resmrc.toString("MM/yyyy") + "\n\n" +
                               "Confirma Excluir Cálculo de Rescisão Complementar?"))
        return;
    if (confirmar(titulo, "O Calculo da Rescisão Complementar Será Apagado.\r\rConfirma Excluir Realmente? O Processo "
                          "Será Irreversível!")) {
        const int cod = int(f.field("funcod").asInteger());
        if (executar([&] {
                Dataset q(dm->zco);
                q.setSql("update fun set funtat=2, funcon=99, resbrc=:brc, resprc=:prc, resmrc=:mrc where funemp=:emp "
                         "and funcod=:cod ");
                q.setParam("brc", 0);
                q.setParam("prc", QDate());
                q.setParam("mrc", QDate());
                q.setParam("emp", atual().empresaatual);
                q.setParam("cod", cod);
                q.exec();
                // The three statements share the same parameters. Their month is that of the
                // termination: with competence March and a termination calculated in February, the
                // rows of February go and those of March stay. In cal and BASEFGTS only kinds 1, 4
                // and 7 are removed.
                for (const char* sql :
                     {"delete from cal where calemp=:emp and calcod=:cod and calmac=:mac and (calesp=1 or calesp=4 or "
                      "calesp=7) ",
                      "delete from BASEFGTS where funemp=:emp and funcod=:cod and funmac=:mac and funesp in (1, 4, 7) ",
                      "delete from rco where calemp=:emp and calcod=:cod and calmac=:mac "}) {
                    Dataset d(dm->zco);
                    d.setSql(sql);
                    d.setParam("emp", atual().empresaatual);
                    d.setParam("cod", cod);
                    d.setParam("mac", resmrc);
                    d.exec();
                }
            })) {
            atualizar();
            mensagem(titulo, "Complemento Descalculado");
        }
    }
    sinalsonoro(0);
    lista->setFocus();
}

// For all workers the printing routine does the whole work. For the selected one, this method
// first fills dm2->medias, so the routine finds the rows ready, and closes it after printing.
void Tfcalculo::mediasClick(bool todos) {
    if (!imprimirmedias || !temfuncionario()) return;
    if (todos) {
        imprimirmedias(true, this);
        funcionarioMudou();
        return;
    }
    const int tipo = atual().tipodecalculo;
    Dataset& f = dm2->funcionarios;
    try {
        Dataset& m = dm2->medias;
        m.close();
        // The statement changes with the kind, so parameters of an earlier one are removed before
        // the new text is set.
        m.clearParams();
        m.setSql(sqlmediasdocalculo(tipo));
        m.setParam("emp", atual().empresaatual);
        m.setParam("cod", f.field("funcod").value());
        m.setParam("mac", tipo == 4 || tipo == 7 ? f.field("resmcr").asDate() : atual().competenciaatual);
        // The monthly payroll of December asks for averages of kind 2; the monthly payroll of
        // November, or another kind in December, asks for kind 1.
        m.setParam("cal", especiedamediadocalculo(tipo, atual().competenciaatual));
        m.setParam("esp", tipo);
        m.open();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    imprimirmedias(false, this);
    dm2->medias.close();
}

// Empties resmrc so that another complementary calculation can be made. Unlike
// descalcularcomplementarClick, it deletes no calculated rows and leaves funcon, resbrc and resprc
// as they are.
void Tfcalculo::liberarcomplementarClick() {
    if (!temfuncionario() || !dm2->funcionarios.field("resmrc").asDate().isValid()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Liberar a Complementar Selecionada?\r\rNÃO TEM RETORNO"))
        return;
    const int cod = int(dm2->funcionarios.field("funcod").asInteger());
    runWrite(dm->zco, [&] {
        Dataset q(dm->zco);
        q.setSql("update fun set funtat=2, resmrc=null where funemp=:emp and funcod=:cod ");
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", cod);
        q.exec();
    });
    atualizar();
}
