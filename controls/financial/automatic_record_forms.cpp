/*
 * Runs the calculation of a past month in two dialogs. The first takes a month and a kind, sees
 * that the month's tables exist, copying missing ones from the saved competence, and then opens
 * the second, or the vacation menu. The second is a workbench with employees on the left and the
 * calculated lines of the current one on the right, where calculations are run, typed, deleted and
 * printed. Both work through shared state: atual() carries the competence, kind and establishment,
 * and dm and dm2 hold the datasets. The kind and month must be set before the workbench is
 * constructed, because its menu and queries depend on them.
 */
#include "controls/financial/automatic_record_forms.h"

#include "calc/entries/batch_entries_form.h"
#include "calc/entries/entry_rules.h"
#include "calc/entries/manual_entries_form.h"
#include "calc/monthly/calculation_control.h"
#include "calc/monthly/calculation_dialogs.h"
#include "calc/monthly/calculation_form.h"
#include "controls/financial/financial_record.h"
#include "frame/routines/window_routines.h"
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/authorization_codes.h"
#include "registries/workers/worker_form_hook.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Tfcompfic* fcompfic = nullptr;
Tfcalcfin* fcalcfin = nullptr;

namespace {
// Unit name given to the workbench's error messages; the first form passes its own name at each
// call.
const char* const unidade = "ucalcfin";
const char* const perguntadesligamento =
    "             ATENÇÃO      ***    FUNCIONÁRIO EM DESLIGAMENTO    ***\r\rCONFIRMA PROSSEGUIR?";

// The name is trimmed before the slash is added, so padding in it cannot separate month and year.
QString textodomes(const QDate& mes) { return nomedomes(mes).trimmed().toUpper() + "/" + QString::number(mes.year()); }
} // namespace

// ---------------------------------------------------------------------------------------------------------

Tfcompfic::Tfcompfic(QWidget* parent) : ModalForm("fcompfic", "  FICHA FINANCEIRA", parent), opcoes(this) {
    setGlobal(fcompfic);
    // Taken before the user can accept another month: it is the source of the table copies, the
    // reference for the month check and the value that done() puts back.
    competenciasalva = atual().competenciaatual;
    auto* aviso = new QLabel(
        "O recalculo de competências anteriores altera valores\r\nde recolhimentos, guias de inss, imposto de renda, "
        "pis, \r\nsefip, rais, dirf, etc. \r\n\r\nEfetue os recálculos com muita atenção e cuidado. \r\n\r\nNão "
        "deixe funcionário sem cálculo na competência \r\nselecionada, sua rais vai precisar desses dados.",
        this);
    aviso->setObjectName("aviso");
    auto* campos = new QGridLayout;
    // botaoconfirmaClick passes the position of the chosen entry to especiedaselecao, so the order
    // of this list matters: reordering the texts alone would select a different kind.
    opcoes.build(campos,
                 {monthOption("mesinformado", "Mês e Ano"),
                  listOption("selecao", "Cálculo",
                             {"MENSAL", "QUINZENAL", "FÉRIAS", "1ª PARCELA 13º SALÁRIO", "2ª PARCELA 13º SALÁRIO"})});
    mesinformado = opcoes.widget<CampoMes>("mesinformado");
    mesinformado->setDate(competenciasalva);
    selecao = opcoes.widget<QComboBox>("selecao");
    botaoconfirma = new QPushButton("&Prosseguir", this);
    botaoconfirma->setObjectName("botaoconfirma");
    connect(botaoconfirma, &QPushButton::clicked, this, &Tfcompfic::botaoconfirmaClick);

    auto* barra = new QMenuBar(this);
    QMenu* cadastros = barra->addMenu("   CADASTROS   ");
    auto* botoes = new QGridLayout;
    // One row feeds both a button and a menu entry, so the two run the same function. A new
    // operation needs only a new row.
    struct Operacao {
        const char* botao;
        const char* item;
        std::function<void()> fazer;
    };
    const Operacao operacoes[] = {
        {"Tabela de Inss", "TABELA DE INSS", [this] { prepararTabela(TabelaDoMes::Inss); }},
        {"Tabela de Imposto de Renda", "TABELA DE IMPOSTO DE RENDA       ", [this] { prepararTabela(TabelaDoMes::Irf); }},
        {"Índices do Mês", "ÍNDICES DO MÊS", [this] { prepararTabela(TabelaDoMes::Indices); }},
        {"Turnos de Trabalho", "TURNOS DE TRABALHO", [this] { prepararTabela(TabelaDoMes::Turnos); }},
        {"Tabela de Salários", "TABELAS DE SALÁRIOS     ", [this] { prepararTabela(TabelaDoMes::Salarios); }},
        {"Vale Transporte", "VALE TRANSPORTE", [this] { valetransporteClick(); }},
        {"Notas Fiscais Tomadores", "NOTAS FISCAIS DE TOMADORES", [this] { notafiscaltomadoresClick(); }},
    };
    int i = 0;
    for (const Operacao& o : operacoes) {
        auto* b = new QPushButton(o.botao, this);
        // connect keeps its own copy of the function, so it still works after the local table is
        // gone. Passing this as context drops the connection together with the form.
        connect(b, &QPushButton::clicked, this, o.fazer);
        connect(cadastros->addAction(o.item), &QAction::triggered, this, o.fazer);
        // Two buttons per row: i = 3 lands in row 1, column 1, and the seventh entry, i = 6,
        // stands alone in row 3, column 0.
        botoes->addWidget(b, i / 2, i % 2);
        ++i;
    }
    campos->addWidget(botaoconfirma, 1, 2);
    auto* l = new QVBoxLayout(this);
    l->setMenuBar(barra);
    l->addWidget(aviso);
    l->addLayout(campos);
    l->addLayout(botoes);
    setHome(mesinformado);
}

Tfcompfic::~Tfcompfic() = default;

// Accepting and rejecting a QDialog both end here, so the saved competence returns whichever way
// the form closes. It is restored before the base call, so code that reacts to the closing already
// sees it.
void Tfcompfic::done(int result) {
    atual().competenciaatual = competenciasalva;
    ModalForm::done(result);
}

// Gate for every operation of this form. The options are checked first, then the month, reduced to
// its first day, is compared with the saved competence. A refusal is shown and leaves
// competenciaatual untouched; on success the new month stays in force after the return, which is
// why callers read it from atual().
bool Tfcompfic::aceitarmes() {
    if (!mostrarrecusas(opcoes.check())) return false;
    const QDate mes = primeirodiadomes(mesinformado->date());
    if (const auto recusa = verificarmesanterior(mes, competenciasalva)) {
        mostrarrecusas({*recusa});
        return false;
    }
    atual().competenciaatual = mes;
    return true;
}

// Looks for the table before copying, so a month that already has one keeps its contents. After a
// database error the registry is not opened; the message is shown and the focus goes back to the
// month.
void Tfcompfic::prepararTabela(TabelaDoMes tabela) {
    if (!aceitarmes()) return;
    const QDate mes = atual().competenciaatual;
    try {
        if (!tabeladomesexiste(tabela, mes)) {
            new Tfsplash(this);
            mensagemdeespera(textodacopia(tabela));
            // The destructor closes the wait window on normal exit and also when the copy throws.
            // In that case it runs before the catch block, so the error message does not appear
            // behind the wait window.
            struct Fechar {
                ~Fechar() { fecharespera(); }
            } fechar;
            // The source is always the saved competence, not the month just before the chosen one.
            runWrite(dm->zco, [&] { copiartabeladomes(tabela, mes, competenciasalva); });
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucompfic", this);
        mesinformado->setFocus();
        return;
    }
    abrirModuloDoItem(registrodatabela(tabela));
    mesinformado->setFocus();
}

// Unlike the table operations, nothing is checked or copied for the month here; accepting the
// month is the only condition.
void Tfcompfic::valetransporteClick() {
    if (!aceitarmes()) return;
    abrirModuloDoItem("valetransporte");
}

void Tfcompfic::notafiscaltomadoresClick() {
    if (!aceitarmes()) return;
    abrirModuloDoItem("notasfiscais");
    mesinformado->setFocus();
}

// Opens the calculation only when primeiralacuna reports nothing. A gap stops this click even if
// the user agrees to prepare the table: the button has to be pressed again, and the check then
// starts over and may report another gap.
void Tfcompfic::botaoconfirmaClick() {
    if (!aceitarmes()) return;
    const QDate mes = atual().competenciaatual;
    try {
        if (const auto lacuna = primeiralacuna(mes)) {
            if (confirmar(atual().titulosistema, lacuna->pergunta))
                prepararTabela(lacuna->tabela);
            else
                mesinformado->setFocus();
            return;
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucompfic", this);
        return;
    }
    // The list position is translated because the kinds tested in this code are 1, 2, 3, 5 and 6,
    // with no 4. This must come before the workbench is opened, since its constructor reads the
    // kind to build the menu.
    atual().tipodecalculo = especiedaselecao(selecao->currentIndex());
    {
        // The inner block bounds the life of ficha: it exists while the chosen module is being
        // opened and run, and is destroyed before the focus returns to the month.
        CompetenciaDaFicha ficha(mes, competenciasalva);
        atual().modulochamador = 21;
        if (atual().tipodecalculo == 3)
            abrirModuloDoItem("menuferias");
        else
            abrirmodulo(fcalcfin, this);
    }
    mesinformado->setFocus();
}

// ---------------------------------------------------------------------------------------------------------

Tfcalcfin::Tfcalcfin(QWidget* parent) : ModalForm("fcalcfin", "   LANÇAMENTOS E CALCULOS", parent) {
    setGlobal(fcalcfin);
    lista = new DataGrid(this);
    lista->setObjectName("lista");
    lista->setColumns({{"FUNNOM", "Funcionário", 300}});
    itens = new DataGrid(this);
    itens->setObjectName("itens");
    itens->setColumns({{"CALTIP", "", 20},
                       {"CALPRO", "Cód", 45},
                       {"CALNOM", "Descrição", 220},
                       {"CALNCC", "C. Custos", 160},
                       {"CALREF", "Ref.", 70},
                       {"CALVAL", "Valor", 100}});
    // The format is set on the shared dataset rather than on the grid, so it belongs to the calval
    // field wherever cmensal is displayed.
    dm2->cmensal.setDisplayFormat("calval", ",0.00");
    // Writes the line whose calpro is 9005 in blue. The column is looked up on each call and a
    // negative index is skipped, so a dataset without calpro is drawn in the normal colour.
    itens->setItemDelegate(new RowStyleDelegate(itens, [](const Dataset& q, int linha, QStyleOptionViewItem& opcao) {
        const int c = q.columnIndex("calpro");
        if (c >= 0 && Field(&q, c, linha).asInteger() == 9005) opcao.palette.setColor(QPalette::Text, QColor(Qt::blue));
    }));
    auto* grades = new QHBoxLayout(this);
    grades->addWidget(lista, 0);
    grades->addWidget(itens, 1);
    setHome(lista);

    // Read once: the menu is built for this kind and does not change while the form lives. Kinds 5
    // and 6 are the instalments and get their own captions and commands.
    const int tipo = atual().tipodecalculo;
    const bool decimo = tipo == 5 || tipo == 6;
    menu = menudagrade(lista);
    // Commands left out for a kind are missing from comandos_, so comando() returns null for them.
    // That is why the code below tests the pointer before using cadastro, criardados, mesfinal,
    // multiplosvinculos and avulsos.
    if (!decimo) novo("cadastro", "CADASTRO DO TRABALHADOR", Qt::CTRL | Qt::Key_D);
    novo("centro", "SELECIONAR CENTRO DE CUSTOS", Qt::Key_F6);
    novo("digitar", "DIGITAÇÃO NORMAL", Qt::Key_F2);
    novo("digitarlote", "DIGITAÇÃO EM LOTE", Qt::Key_F3);
    menu->addSeparator();
    novo("calcular", decimo ? "CALCULAR SELECIONADO" : "CALCULAR FUNCIONÁRIO SELECIONADO", Qt::Key_F10);
    novo("calculartodos", decimo ? "CALCULAR TODOS" : "CALCULAR TODOS OS FUNCIONÁRIOS", Qt::Key_F9);
    // F4 serves two commands, mesfinal here and avulsos in the other branch. Since only one branch
    // runs, the shortcut is not ambiguous.
    if (decimo) {
        novo("mesfinal", "MÊS FINAL PARA CONTAGEM", Qt::Key_F4);
    } else {
        novo("multiplosvinculos", "LANÇAMENTO INSS (MULTIPLOS VÍNCULOS)", Qt::Key_F11);
        novo("avulsos", "PRODUÇÃO AVULSOS-RPA-FRETES", Qt::Key_F4);
    }
    menu->addSeparator();
    novo("excluir", decimo ? "EXCLUIR CÁLCULO SELECIONADO                " : "EXCLUIR CÁLCULO SELECIONADO",
         Qt::Key_Delete);
    novo("excluirtodos", "EXCLUIR TODOS OS CÁLCULOS", Qt::CTRL | Qt::Key_Delete);
    menu->addSeparator();
    novo("mediasselecionado", "IMPRIMIR AS MÉDIAS (SELECIONADO)", Qt::CTRL | Qt::Key_M);
    novo("mediastodos", "IMPRIMIR AS MÉDIAS (TODOS)", Qt::ALT | Qt::Key_M);
    if (!decimo) novo("criardados", "CRIAR DADOS DO MÊS (FUNCIONÁRIOS SEM DADOS)               ", Qt::ALT | Qt::Key_D);
    menu->addSeparator();
    novo("outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    novo("localizar", decimo ? "LOCALIZAR" : "LOCALIZAR ", Qt::ALT | Qt::Key_L);
    if (decimo) {
        // The item grid carries the same menu for the instalments.
        menususpenso(itens, menu);
        // The same QAction objects are added, not copies, so enabling or hiding a command takes
        // effect in both grids.
        for (QAction* a : comandos_)
            itens->addAction(a);
    }
    comando("calculartodos")->setEnabled(true);
    // Kind 6 shows the final month command but cannot use it; only kind 5 can.
    if (comando("mesfinal")) comando("mesfinal")->setEnabled(tipo == 5);
    // The averages exist for kinds 1, 5 and 6. With kind 2 both commands are hidden.
    const bool medias = tipo == 1 || decimo;
    comando("mediasselecionado")->setVisible(medias);
    comando("mediastodos")->setVisible(medias);
    // Tfcalculo::imprimirmedias is a replaceable function. It has to be assigned before this form
    // is constructed, because the commands are enabled only here.
    comando("mediasselecionado")->setEnabled(bool(Tfcalculo::imprimirmedias));
    comando("mediastodos")->setEnabled(bool(Tfcalculo::imprimirmedias));

    connect(comando("calcular"), &QAction::triggered, this, &Tfcalcfin::calcularClick);
    connect(lista, &QAbstractItemView::doubleClicked, this, &Tfcalcfin::calcularClick);
    connect(comando("calculartodos"), &QAction::triggered, this, &Tfcalcfin::calculartodosClick);
    connect(comando("centro"), &QAction::triggered, this, &Tfcalcfin::centroClick);
    connect(comando("digitar"), &QAction::triggered, this, &Tfcalcfin::digitarClick);
    connect(comando("digitarlote"), &QAction::triggered, this, [this] {
        if (!temfuncionario()) return;
        abrirmodulo(fselpro, this);
        atualizar();
    });
    connect(comando("excluir"), &QAction::triggered, this, &Tfcalcfin::excluirClick);
    connect(comando("excluirtodos"), &QAction::triggered, this, &Tfcalcfin::excluirtodosClick);
    connect(comando("mediasselecionado"), &QAction::triggered, this, [this] { mediasClick(false); });
    connect(comando("mediastodos"), &QAction::triggered, this, [this] { mediasClick(true); });
    connect(comando("outraempresa"), &QAction::triggered, this, &Tfcalcfin::outraempresaClick);
    connect(comando("localizar"), &QAction::triggered, this, &Tfcalcfin::localizarClick);
    if (QAction* a = comando("cadastro")) connect(a, &QAction::triggered, this, &Tfcalcfin::cadastroClick);
    if (QAction* a = comando("criardados")) connect(a, &QAction::triggered, this, &Tfcalcfin::criardadosClick);
    if (QAction* a = comando("mesfinal"))
        connect(a, &QAction::triggered, this, [this] {
            // The kind is tested again at the moment of use, in addition to the enabled state set
            // above.
            if (!temfuncionario() || atual().tipodecalculo != 5) return;
            abrirmodulo(ffinalpp, this);
        });
    if (QAction* a = comando("multiplosvinculos"))
        connect(a, &QAction::triggered, this, [this] {
            if (!temfuncionario()) return;
            atual().tipotrabalhador = int(dm2->funcionarios.field("funtfu").asInteger());
            abrirpelomodulo("pagamentomvi", 17);
        });
    if (QAction* a = comando("avulsos"))
        connect(a, &QAction::triggered, this, [this] {
            if (!temfuncionario()) return;
            const int t = int(dm2->funcionarios.field("funtfu").asInteger());
            // Worker type 4 goes to the self-employed item, 5 to the carriers and 0 or 3 to the
            // casual workers. Other types give null and nothing opens, so type 1, for instance, is
            // ignored.
            const char* item = t == 4 ? "pagamentoautonomos" : t == 5 ? "pagamentotransportadores"
                             : t == 0 || t == 3 ? "pagamentoavulsos" : nullptr;
            if (item) abrirpelomodulo(item, 15);
        });

    // Connected before the dataset is handed to the grid, so the items follow the current employee
    // from the first row change on.
    connect(&dm2->funcionarios, &Dataset::currentRowChanged, this, &Tfcalcfin::funcionarioMudou);
    lista->setDataset(&dm2->funcionarios);
    itens->setDataset(&dm2->cmensal);
    for (Dataset* d : {&dm->empresas, &dm->inss, &dm->irf, &dm->indices, &dm2->funcionarios, &dm2->cmensal,
                       &dm2->dados, &dm2->dmensal})
        closeOnDone(*d);
    resize(980, 580);
}

// The employees dataset belongs to dm2 and not to the form. Cutting the connection while the form
// is still whole keeps a late row change from calling funcionarioMudou on a partly destroyed
// object.
Tfcalcfin::~Tfcalcfin() { disconnect(&dm2->funcionarios, nullptr, this, nullptr); }

// Creates the command in the employee grid's menu and records it under nome, the key that
// comando() looks up. Names must be unique: a repeated one would replace the earlier entry in the
// hash.
QAction* Tfcalcfin::novo(const QString& nome, const QString& legenda, const QKeySequence& atalho) {
    QAction* a = comandodagrade(lista, menu, nome, legenda, atalho);
    comandos_.insert(nome, a);
    return a;
}

// Precondition of funcionario(), which reads the current row without checking that there is one.
bool Tfcalcfin::temfuncionario() const { return dm2->funcionarios.isOpen() && !dm2->funcionarios.isEmpty(); }
int Tfcalcfin::funcionario() const { return int(dm2->funcionarios.field("funcod").asInteger()); }

// modulochamador is shared by the whole program, so the caller's value is put back once the module
// returns. The list is then refreshed because the module may have changed the employee's data.
void Tfcalcfin::abrirpelomodulo(const char* item, int modulo) {
    const int anterior = atual().modulochamador;
    atual().modulochamador = modulo;
    abrirModuloDoItem(item);
    atual().modulochamador = anterior;
    atualizar();
}

// Sets the month texts, opens the establishments that have something to calculate for this kind
// and month, and then the employee list. An establishment outside that result is replaced by the
// first one in it, whose data must load before the list can open.
void Tfcalcfin::primeiraExibicao() {
    const QDate mes = atual().competenciaatual;
    mesextenso = textodomes(mes);
    atual().competenciatexto = mesextenso;
    // The main window and its panel are optional here; without them only their texts are skipped.
    if (fprincip) {
        const ValoresAtuais& v = atual();
        fprincip->setWindowTitle("   " + mesextenso + "   -   (" + numerocomzeros(5, 0, v.empresaatual) + ") - " +
                                 v.nomeempresa + "    (" + v.inscricaoformatada + ") - " + v.cidadeempresa + "/" +
                                 siglauf(v.ufempresa));
        if (fprincip->painel(3)) fprincip->painel(3)->setText(mesextenso);
    }
    try {
        abrirempresasdaficha(dm->empresas, atual().tipodecalculo, mes);
        if (dm->empresas.isEmpty()) {
            mensagem(atual().titulosistema, "Não Foram Localizados Funcionários Para Cálculo");
            // The dialog is still being shown at this point, so the rejection is queued and runs
            // when control returns to the event loop.
            QTimer::singleShot(0, this, &QDialog::reject);
            return;
        }
        // When the current establishment is found, locate leaves the dataset on its row and no
        // reload is needed.
        if (!dm->empresas.locate("empcod", {atual().empresaatual})) {
            dm->empresas.first();
            atual().empresaatual = int(dm->empresas.field("empcod").asInteger());
            if (!carregarempresa()) {
                mensagem(atual().titulosistema, "Não Foi Possível Atualizar os Dados da Empresa");
                QTimer::singleShot(0, this, &QDialog::reject);
                return;
            }
        }
        setWindowTitle(legendadaficha(atual().tipodecalculo) + mesextenso);
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    lista->setFocus();
}

// Requeries the employees, limited to the cost centre account only when codpcc is above zero. The
// direct call to funcionarioMudou brings items and menu into line with the new list without
// relying on a row signal, also when the list is empty. Database errors go to the caller.
void Tfcalcfin::abrirlista() {
    abrirfuncionariosdaficha(dm2->funcionarios, atual().empresaatual, atual().tipodecalculo, atual().competenciaatual,
                             codpcc > 0 ? ctapcc : QString());
    funcionarioMudou();
}

// Closes the items first, so that without an employee the grid shows nothing instead of the
// previous person's lines. Errors are left to the caller.
void Tfcalcfin::abriritens() {
    Dataset& c = dm2->cmensal;
    c.close();
    if (!temfuncionario()) return;
    c.setSql(sqlitensdaficha());
    c.clearParams();
    c.setParam("emp", atual().empresaatual);
    c.setParam("cod", funcionario());
    c.setParam("mac", atual().competenciaatual);
    c.setParam("esp", atual().tipodecalculo);
    c.open();
}

// Runs on every row change and also directly after the list is reopened or refreshed. It keeps the
// selected worker type, which digitarClick needs for its query, adjusts the avulsos command and
// reloads the items.
void Tfcalcfin::funcionarioMudou() {
    if (!temfuncionario()) {
        dm2->cmensal.close();
        return;
    }
    const Dataset& f = dm2->funcionarios;
    tipotrabalhadorselecionado = int(f.field("funtfu").asInteger());
    if (QAction* a = comando("avulsos")) {
        const int t = tipotrabalhadorselecionado;
        // Types 3, 4 and 5 always qualify, type 0 only up to funcon 82. So type 0 with 82 is
        // enabled, type 0 with 83 is not, and type 3 with 83 still is.
        a->setEnabled(t == 3 || t == 4 || t == 5 || (t == 0 && f.field("funcon").asInteger() <= 82));
    }
    // While the whole list is being calculated, moving from row to row must not run an item query
    // for each employee. The menu state above is still updated.
    if (calculandotodos) return;
    try {
        abriritens();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Remembers the employee before the refresh and looks the same one up afterwards, so the user
// keeps the place in the list. Code 0 stands for no employee and skips the search.
void Tfcalcfin::atualizar() {
    const int cod = temfuncionario() ? funcionario() : 0;
    try {
        dm2->funcionarios.refresh();
        if (cod) dm2->funcionarios.locate("funcod", {cod});
        funcionarioMudou();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Follows a calculation that was held back because the employee is leaving. It applies only to
// kind 1 and a single employee. Answering no to the first question ends it; answering no to the
// second only means that the typed entries are not used, and the reconstruction still runs.
void Tfcalcfin::desligamento(int cod) {
    if (calculandotodos || atual().tipodecalculo != 1) return;
    if (!confirmarpadraonao(atual().titulosistema, perguntadesligamento)) return;
    bool dadigitacao = false;
    try {
        // The second question is put only when monthly entries exist for this employee; otherwise
        // dadigitacao stays false.
        if (temdigitacaomensal(cod, atual().competenciaatual))
            dadigitacao = confirmarpadraonao(atual().titulosistema, "Deseja Calcular a Rescisão Com Base Na Digitação ?");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    gravarnobanco(dm->zco, unidade, this,
                  [&] { reconstruirdesligamento(cod, atual().competenciaatual, dadigitacao); });
    atualizar();
}

// Check and calculation share one write, and the calculation runs only if the check passes. The
// result is carried out in v so that the questions of desligamento are asked after the write has
// ended, not with a transaction open.
void Tfcalcfin::calcularClick() {
    calculandotodos = false;
    const int tipo = atual().tipodecalculo;
    if (!temfuncionario() || (tipo != 1 && tipo != 2 && tipo != 5 && tipo != 6)) return;
    const int cod = funcionario();
    VerificacaoDaFicha v = VerificacaoDaFicha::Passa;
    gravarnobanco(dm->zco, unidade, this, [&] {
        v = verificacaodaficha(cod, tipo, atual().competenciaatual);
        if (v == VerificacaoDaFicha::Passa) calculomensal(cod, atual().competenciaatual, tipo);
    });
    if (v == VerificacaoDaFicha::Desligamento) {
        desligamento(cod);
        lista->setFocus();
        return;
    }
    atualizar();
    sinalsonoro(0);
}

// Calculates the whole list after a confirmation, within the cost centre filter in force. The item
// grid is disabled and its dataset closed during the run, then both come back, whether the run
// succeeded or not.
void Tfcalcfin::calculartodosClick() {
    calculandotodos = false;
    if (!temfuncionario()) return;
    if (!confirmarpadraonao(atual().titulosistema, "CONFIRMA CALCULAR TODOS OS FUNCIONÁRIOS?")) {
        lista->setFocus();
        return;
    }
    const int tipo = atual().tipodecalculo;
    itens->setEnabled(false);
    // Only kind 2 asks the question. For the other kinds the left side is already true, so newly
    // admitted employees are included without a prompt.
    const bool admitidos = tipo != 2 || confirmar(atual().titulosistema, "CALCULAR FUNCIONÁRIOS ADMITIDOS NO MÊS?");
    dm2->cmensal.close();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One transaction for the whole run: a failure keeps the month's earlier results.
    const bool calculou = gravarnobanco(dm->zco, unidade, this, [&] {
        calculartodosdaficha(dm2->funcionarios, tipo, atual().competenciaatual, admitidos, codpcc, ctapcc);
    });
    // Must be cleared before the funcionarioMudou call below, which would otherwise return early
    // and leave the items closed.
    calculandotodos = false;
    // Qt stacks override cursors, so this has to match the single setOverrideCursor above.
    QApplication::restoreOverrideCursor();
    try {
        dm2->funcionarios.refresh();
        dm2->funcionarios.first();
        funcionarioMudou();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    if (calculou) sinalsonoro(0);
    itens->setEnabled(true);
    lista->setFocus();
}

// The old filter is dropped before the search opens. Leaving the search without a choice therefore
// brings back the employees of all cost centres.
void Tfcalcfin::centroClick() {
    codpcc = 0;
    ctapcc.clear();
    pesquisacadastro("centrocalculo");
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) {
        codpcc = int(Pesquisa1().Dados.field("pcccod").asInteger());
        ctapcc = Pesquisa1().Dados.field("pcccta").asString();
    }
    try {
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Needs the employee's dme row for this month; without it the user is told to create the data
// through the registry and nothing opens. The earnings list is then built for this employee's
// condition, worker type and funfgd.
void Tfcalcfin::digitarClick() {
    if (!temfuncionario()) return;
    const Dataset& f = dm2->funcionarios;
    try {
        Dataset q(dm->zco);
        q.setSql("select funcon from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ");
        q.setParam("emp", atual().empresaatual);
        q.setParam("cod", funcionario());
        q.setParam("mac", atual().competenciaatual);
        q.open();
        if (q.isEmpty()) {
            mensagem(atual().titulosistema, "Pressione [Ctrl+D] Para Atualizar os Dados do Funcionário");
            return;
        }
        dm->proventos.close();
        dm->proventos.setSql(sqlproventosdocalculo(int(f.field("funcon").asInteger()), tipotrabalhadorselecionado,
                                                   int(f.field("funfgd").asInteger())));
        // The earnings are looked up by employer, whereas the dme query above uses the
        // establishment.
        dm->proventos.setParam("emp", atual().empregadoratual);
        dm->proventos.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    abrirmodulo(fdigimen, this);
    // proventos stays open for as long as the entry form runs and is released only here.
    dm->proventos.close();
}

// Instalments, kinds 5 and 6, are deleted only if lines are showing, and without a question. For
// other kinds the calculation is deleted, with a warning first when kind 1 meets an employee who
// is leaving.
void Tfcalcfin::excluirClick() {
    if (!temfuncionario()) return;
    const int tipo = atual().tipodecalculo;
    const int cod = funcionario();
    const QDate mes = atual().competenciaatual;
    if (tipo == 5 || tipo == 6) {
        if (!dm2->cmensal.isOpen() || dm2->cmensal.isEmpty()) return;
        if (gravarnobanco(dm->zco, unidade, this, [&] { excluirparceladaficha(cod, tipo, mes); })) sinalsonoro(0);
        atualizar();
        return;
    }
    if (tipo == 1 && !calculandotodos) {
        const Dataset& f = dm2->funcionarios;
        const int cond = int(f.field("funcon").asInteger());
        const QDate resafa = f.field("resafa").asDate();
        const QDate adm = f.field("funadm").asDate();
        // Above 82 the question always comes. At exactly 82 it needs resafa within the month and
        // funadm after its end: for March 2024, resafa 15 March and funadm 1 April ask, while
        // funadm 31 March does not.
        const bool pergunta = cond > 82 || (cond == 82 && resafa.isValid() &&
                                            primeirodiadomes(resafa) == mes && adm > ultimodiadomes(mes));
        if (pergunta && !confirmarpadraonao(atual().titulosistema, perguntadesligamento)) return;
    }
    gravarnobanco(dm->zco, unidade, this, [&] { excluircalculodaficha(cod, tipo, mes); });
    atualizar();
    lista->setFocus();
}

void Tfcalcfin::excluirtodosClick() {
    if (!temfuncionario()) return;
    const int tipo = atual().tipodecalculo;
    const QDate mes = atual().competenciaatual;
    if (tipo == 5 || tipo == 6) {
        if (gravarnobanco(dm->zco, unidade, this, [&] { excluirtodasasparcelasdaficha(dm2->funcionarios, tipo, mes); }))
            sinalsonoro(0);
        atualizar();
        return;
    }
    // Uses runWrite so that the failure is caught here and a fixed message replaces the database
    // text. The list is refreshed in either case.
    try {
        runWrite(dm->zco, [&] { excluirtodososcalculosdaficha(dm2->funcionarios, tipo, mes); });
    } catch (const DatabaseError&) {
        mensagem(atual().titulosistema, "Não Foi Possível Excluir o Cálculo");
    }
    atualizar();
    if (temfuncionario()) dm2->funcionarios.first();
    lista->setFocus();
}

// Works on the month and not on the selected row, so it does not require an employee and can run
// with an empty list.
void Tfcalcfin::criardadosClick() {
    if (!confirmarpadraonao(atual().titulosistema,
                            "CONFIRMA CRIAR DADOS DO MÊS PARA TODOS OS FUNCIONÁRIOS?\r\rSERÁ CRIADO DADOS DO MÊS IGUAL "
                            "AO MÊS ANTERIOR\rCASO NÃO SEJA ENCONTRADO O DO MÊS ANTERIOR, SERÁ CRIADO CÓPIA DO "
                            "CADASTRO ATUAL DO FUNCIONÁRIO")) {
        lista->setFocus();
        return;
    }
    if (!gravarnobanco(dm->zco, unidade, this, [&] { criardadosdomes(atual().competenciaatual); })) return;
    try {
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Also shown if reopening the list failed, because the month's data has already been written
    // by then.
    mensagem(atual().titulosistema, "Criação de Dados do Mês Concluída.\rNecessitando Fazer Alguma Alteração,\rPressione "
                                    "CTRL+D Emcima do Funcionário Desejado.");
}

void Tfcalcfin::cadastroClick() {
    if (!temfuncionario()) return;
    const int cod = funcionario();
    atual().codigoselecionado = cod;
    atual().tipotrabalhador = int(dm2->funcionarios.field("funtfu").asInteger());
    // The registry editor works on the worker's data of this month.
    atual().cadastromensal = true;
    abrircadastrodotrabalhador(this);
    // The flag is shared, so it is cleared as soon as the editor returns; otherwise the next
    // registry opened would still work on monthly data.
    atual().cadastromensal = false;
    atualizar();
}

// Reached only through the keys in keyPressEvent, not from the menu. It needs kind 1 and visible
// items; since abriritens leaves the items closed without an employee, that also covers the call
// to funcionario().
void Tfcalcfin::lancamentosClick(bool todos) {
    if (atual().tipodecalculo != 1 || !dm2->cmensal.isOpen() || dm2->cmensal.isEmpty()) return;
    // The code lives in the program's settings, never in the program.
    if (!autorizacaoliberada(GrupoAutorizacao::Calculos)) return;
    const int cod = funcionario();
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { lancamentosdoscalculos(dm2->funcionarios, todos, atual().competenciaatual); }))
        mensagem(atual().titulosistema, "Concluído a Digitação");
    try {
        // The run receives the employee dataset itself and may leave it on another row, so the
        // remembered employee is located again.
        dm2->funcionarios.refresh();
        dm2->funcionarios.locate("funcod", {cod});
        funcionarioMudou();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// For all employees the list goes to its first row and the print function takes over from there.
// For one employee the medias dataset is filled here first. In both cases medias is closed once
// printing returns.
void Tfcalcfin::mediasClick(bool todos) {
    if (!Tfcalculo::imprimirmedias || !temfuncionario()) return;
    if (todos) {
        dm2->funcionarios.first();
        Tfcalculo::imprimirmedias(true, this);
        dm2->medias.close();
        return;
    }
    const int tipo = atual().tipodecalculo;
    try {
        Dataset& m = dm2->medias;
        m.close();
        m.clearParams();
        // Kind 1 searches with funesp 1 and calesp 1. Kind 5 searches with funesp 2 and calesp 5
        // and also requires finper to equal the month, which reuses the mac parameter.
        m.setSql(QString("select * from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp=:cal \n") +
                 (tipo != 1 ? "and finper=:mac \n" : "") +
                 "and calesp=:esp order by funemp, funcod, funmac, funesp, iniper, funseq ");
        m.setParam("emp", atual().empresaatual);
        m.setParam("cod", funcionario());
        m.setParam("mac", atual().competenciaatual);
        m.setParam("cal", tipo == 1 ? 1 : 2);
        m.setParam("esp", tipo);
        m.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    Tfcalculo::imprimirmedias(false, this);
    dm2->medias.close();
}

// The picker leaves its choice as the current row of dm->empresas, which is read after it returns.
// Choosing the same establishment changes nothing and skips the reload.
void Tfcalcfin::outraempresaClick() {
    abrirmodulo(fempcalc, this);
    if (!dm->empresas.isOpen() || dm->empresas.isEmpty()) return;
    const int escolhida = int(dm->empresas.field("empcod").asInteger());
    const int anterior = atual().empresaatual;
    if (escolhida == anterior) return;
    atual().empresaatual = escolhida;
    if (!carregarempresa()) {
        // The workbench closes on the establishment it had; the program goes on.
        mensagem(atual().titulosistema, "Dados da Empresa Não Localizados, Não É Possível Prosseguir");
        atual().empresaatual = anterior;
        carregarempresa();
        reject();
        return;
    }
    try {
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// If the search moves the current row, the row signal connected in the constructor brings the
// items along.
void Tfcalcfin::localizarClick() {
    if (!temfuncionario()) return;
    TDataSetLocate localizador(&dm2->funcionarios, "funnom", "funmat", this);
    localizador.Execute();
}

// Control must be the only modifier: Ctrl+K handles the selected employee and Ctrl+L all of them,
// while Ctrl+Shift+K goes to the base class. Alt+L is a different command, the search in the list.
void Tfcalcfin::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_K) {
            lancamentosClick(false);
            return;
        }
        if (event->key() == Qt::Key_L) {
            lancamentosClick(true);
            return;
        }
    }
    ModalForm::keyPressEvent(event);
}
