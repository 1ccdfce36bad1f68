/*
 * Runs the window where materials are issued to workers, with its print-model dialog and its
 * materials picker. Three datasets form a chain, centre to workers to issued items, and a change
 * of row in one reopens the next. Focus drives the window: entering the kind or level box closes
 * the lists, and entering a grid opens them with the values chosen there. Leaving the code field
 * looks the item up or opens the picker, and the group of the chosen item is kept in material.
 * Writes go through gravarnobanco, after which the item list is read again.
 */
#include "controls/other/materials_forms.h"

#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/date_prompt.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

Tfmatuni* fmatuni = nullptr;
Tfpesqmat* fpesqmat = nullptr;
// The printing routine is plugged in from outside. While it is empty, imprimirClick still gathers
// the data but prints nothing.
std::function<void(ModeloDosMateriais, const QDate&, const QList<TrabalhadorDosMateriais>&, QWidget*)> Tfmatuni::imprimir;

namespace {
// Passed along with error messages and writes to tell which unit they came from.
const char* const unidade = "umatuni";
}

// The three datasets share the connection of the main data module. Lists are not opened here: that
// waits until a grid receives the focus.
Tfmatuni::Tfmatuni(QWidget* parent)
    : ModalForm("fmatuni", "  CONTROLE MATERIAIS-UNIFORMES-EPI'S", parent), barra(this), centro(dm->zco),
      funcionarios(dm->zco), materiais(dm->zco) {
    setGlobal(fmatuni);
    auto* topo = new QGridLayout;
    barra.build(topo, {listOption("selecao", "Seleção", tiposdamaterial(), 9), listOption("nivel", "Nível", {})});
    selecao = barra.widget<QComboBox>("selecao");
    nivel = barra.widget<QComboBox>("nivel");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 240}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNNOM", "Funcionário", 260}});
    RxDBGrid2->setDataset(&funcionarios);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"MATNOM", "Descrição", 260}, {"MATQTD", "Qtde", 70}, {"MATUNI", "Unitário", 80},
                           {"MATTOT", "Total", 80}});
    RxDBGrid3->setDataset(&materiais);
    RxDBGrid3->setItemDelegate(new RowStyleDelegate(RxDBGrid3, [](const Dataset& q, int linha, QStyleOptionViewItem& o) {
        // The column is looked up on each paint because the list may be closed or lack it, in
        // which case the index is negative and the row keeps its normal colour. A matsit of 1
        // turns the text red.
        const int c = q.columnIndex("matsit");
        if (c >= 0 && Field(&q, c, linha).asInteger() == 1) o.palette.setColor(QPalette::Text, Qt::red);
    }));
    // These are the same three columns by which excluiremissao and devolvermaterial single out one
    // issue.
    materiais.setKeyFields("fmuemp,fmucod,fmuseq");
    // These two connections form the chain: a new centre reopens the workers, and a new worker
    // reopens the items. Code that walks either list therefore also changes the lists below it.
    connect(&centro, &Dataset::currentRowChanged, this, &Tfmatuni::abrirfuncionarios);
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfmatuni::abrirmateriais);

    codigo = new CampoInteiro(this, "0");
    codigo->setObjectName("codigo");
    codigo->setMaxLength(4);
    // Builds a text field with its length limit. The name and the CA number come from the
    // materials table and are read-only, while kind, model and reference may be adjusted for the
    // issue.
    auto leitura = [this](const QString& nome, int tamanho, bool somente) {
        TCampos* c = novocampo(this, nome, tamanho);
        c->setReadOnly(somente);
        return c;
    };
    descricao = leitura("descricao", 40, true);
    vmatcam = leitura("vmatcam", 20, true);
    vmatesp = leitura("vmatesp", 20, false);
    vmatmod = leitura("vmatmod", 20, false);
    vmatref = leitura("vmatref", 20, false);
    numero = new CampoInteiro(this, "0");
    numero->setObjectName("numero");
    numero->setMaxLength(2);
    quantidade = new CampoValor(this);
    quantidade->setObjectName("quantidade");
    unitario = new CampoValor(this);
    unitario->setObjectName("unitario");
    // The price comes from the materials table through escolher or saircodigo and cannot be typed.
    unitario->setReadOnly(true);
    dataentrega = new CampoData(this);
    dataentrega->setObjectName("dataentrega");
    gravar = new QPushButton("&Gravar", this);
    gravar->setObjectName("gravar");
    connect(gravar, &QPushButton::clicked, this, &Tfmatuni::gravarClick);

    auto* campos = new QGridLayout;
    colocarcomlegenda(campos, 0, 0, "Descrição [Enter]", codigo);
    colocarcomlegenda(campos, 0, 1, " ", descricao, 3);
    colocarcomlegenda(campos, 0, 4, "Autorização MTB (CA-MTE)", vmatcam);
    colocarcomlegenda(campos, 2, 0, "Espécie", vmatesp);
    colocarcomlegenda(campos, 2, 1, "Modelo", vmatmod);
    colocarcomlegenda(campos, 2, 2, "Referência", vmatref);
    colocarcomlegenda(campos, 2, 3, "Nº", numero);
    colocarcomlegenda(campos, 2, 4, "Quantidade", quantidade);
    colocarcomlegenda(campos, 4, 0, "Unitário", unitario);
    colocarcomlegenda(campos, 4, 1, "Data Entrega", dataentrega);
    campos->addWidget(gravar, 5, 4);

    // Pop-ups of the centre and worker grids, of the issued items, and the window menu.
    MainMenu1 = new QMenuBar(this);
    QMenu* opcoes = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // Adds a window command and files it under one of two groups, which eventFilter enables and
    // disables according to the grid in focus: doitem marks commands that act on the selected
    // issued item, the others belong to the centre and worker lists.
    auto janela = [&](const QString& legenda, auto alvo, bool doitem) {
        QAction* a = opcoes->addAction(legenda);
        connect(a, &QAction::triggered, this, alvo);
        (doitem ? acoesdoitem_ : acoesdalista_).append(a);
    };
    janela("IMPRIMIR TODOS", [this] { imprimirClick(false); }, false);
    janela("IMPRIMIR SELECIONADO", [this] { imprimirClick(true); }, false);
    janela("INSERIR O ÍTEM PARA TODOS (CENTRO SELECIONADO)", [this] { inserirtodosClick(); }, true);
    janela("EXCLUIR O ÍTEM SELECIONADO", [this] { excluirClick(); }, true);
    janela("DEVOLUÇÃO ÍTEM SELECIONADO", [this] { devolucaoClick(); }, true);
    janela("LOCALIZAR", [this] {
        if (!funcionarios.isOpen()) return;
        TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
        l.Execute();
    }, false);
    janela("SELECIONAR OUTRA EMPRESA", [this] { outraempresaClick(); }, false);
    // The centre and worker grids get the same commands; the grid's name is appended to each
    // action name to keep the two sets distinct.
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2}) {
        QMenu* m = menudagrade(g);
        const QString s = g->objectName();
        connect(comandodagrade(g, m, "outraempresa" + s, "SELECIONAR OUTRA EMPRESA", Qt::Key_F7), &QAction::triggered,
                this, &Tfmatuni::outraempresaClick);
        connect(comandodagrade(g, m, "todos" + s, "IMPRIMIR TODOS", Qt::Key_F10), &QAction::triggered, this,
                [this] { imprimirClick(false); });
        connect(comandodagrade(g, m, "selecionado" + s, "IMPRIMIR SELECIONADO", Qt::CTRL | Qt::Key_F10),
                &QAction::triggered, this, [this] { imprimirClick(true); });
        connect(comandodagrade(g, m, "localizar" + s, "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered,
                acoesdalista_.value(3), &QAction::trigger);
    }
    QMenu* m3 = menudagrade(RxDBGrid3);
    connect(comandodagrade(RxDBGrid3, m3, "inserirtodos", "INSERIR O ÍTEM PARA TODOS (CENTRO SELECIONADO)",
                           Qt::Key_Insert),
            &QAction::triggered, this, &Tfmatuni::inserirtodosClick);
    connect(comandodagrade(RxDBGrid3, m3, "excluir", "EXCLUIR O ÍTEM SELECIONADO", Qt::Key_Delete), &QAction::triggered,
            this, &Tfmatuni::excluirClick);
    connect(comandodagrade(RxDBGrid3, m3, "devolucao", "DEVOLUÇÃO ÍTEM SELECIONADO", Qt::Key_F2), &QAction::triggered,
            this, &Tfmatuni::devolucaoClick);
    connect(comandodagrade(RxDBGrid3, m3, "outraempresa3", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7), &QAction::triggered,
            this, &Tfmatuni::outraempresaClick);

    // These are the widgets whose focus opens, closes or checks something in eventFilter. A new
    // widget with such a role has to be added here as well.
    for (QWidget* w : std::initializer_list<QWidget*>{selecao, nivel, RxDBGrid1, RxDBGrid2, RxDBGrid3, codigo})
        w->installEventFilter(this);

    topo->setColumnStretch(2, 1);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1, 1);
    grades->addWidget(RxDBGrid2, 1);
    auto* l = new QVBoxLayout(this);
    l->setMenuBar(MainMenu1);
    l->addLayout(topo);
    l->addLayout(grades, 1);
    l->addWidget(RxDBGrid3, 1);
    l->addLayout(campos);
    resize(980, 680);
    // Esc goes back one step at a time: items to workers, workers to centres, centres to the kind
    // box, and from there out of the window. From an entry field it goes to the centres.
    setEsc([this] {
        // Set before the focus moves, because setFocus gives the same focus reason that makes
        // eventFilter check the code. Without it, Esc in the code field could bring up the picker.
        teclaesc = true;
        if (selecao->hasFocus())
            reject();
        else if (RxDBGrid1->hasFocus())
            selecao->setFocus();
        else if (RxDBGrid2->hasFocus())
            RxDBGrid1->setFocus();
        else if (RxDBGrid3->hasFocus())
            RxDBGrid2->setFocus();
        else
            RxDBGrid1->setFocus();
    });
    // The dependent lists come first and the centre last, the same order as in fecharlistas.
    closeOnDone(materiais);
    closeOnDone(funcionarios);
    closeOnDone(centro);
    // A failure while filling the levels is shown as a message, so the window is still built.
    try {
        preenchernivel(nivel, atual().planocentro);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
    }
}

Tfmatuni::~Tfmatuni() = default;

void Tfmatuni::primeiraExibicao() {
    // A starting value for the delivery date; limparentrada does not clear it, so a changed date
    // stays for the issues that follow.
    dataentrega->setData(QDate::currentDate());
    // This focus also passes through eventFilter, so the window starts with its lists closed and
    // its menu commands disabled.
    selecao->setFocus();
}

// Observes the focus changes and then hands the event to the base class; none is swallowed here.
bool Tfmatuni::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == selecao || objeto == nivel) {
            // abrirlistas does nothing while the centre list is open, so the lists must be closed
            // here for a new kind or level to take effect.
            fecharlistas();
            if (objeto == selecao)
                for (QAction* a : acoesdoitem_ + acoesdalista_)
                    a->setEnabled(false);
        } else if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3) {
            // A grid has been reached, so an earlier Esc no longer counts and the next exit from
            // the code field is checked again.
            teclaesc = false;
            abrirlistas();
            const bool itens = objeto == RxDBGrid3;
            for (QAction* a : acoesdalista_)
                a->setEnabled(!itens);
            for (QAction* a : acoesdoitem_)
                a->setEnabled(itens);
            // Going to the issued items abandons the entry in progress, including the chosen
            // group.
            if (itens) limparentrada();
        }
    }
    // Opening a menu also takes the focus from the grid. For those two reasons the commands stay
    // enabled, otherwise they would be greyed out just as the user reaches for them.
    if (objeto == RxDBGrid3 && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::PopupFocusReason && razao != Qt::MenuBarFocusReason)
            for (QAction* a : acoesdoitem_)
                a->setEnabled(false);
    }
    if (objeto == codigo && evento->type() == QEvent::FocusOut && isVisible() && !teclaesc) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Tab, Shift+Tab and a focus set by code start the check. A mouse click elsewhere or an
        // opened menu does not.
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::OtherFocusReason)
            QTimer::singleShot(0, this, &Tfmatuni::saircodigo);
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Resets the group together with the visible fields: with material at 0, the next exit from the
// code field goes to the picker and not to a lookup. The delivery date is kept.
void Tfmatuni::limparentrada() {
    material = 0;
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{codigo, descricao, vmatcam, vmatesp, vmatmod, vmatref, numero,
                                                          quantidade, unitario})
        e->clear();
}

void Tfmatuni::fecharlistas() {
    materiais.close();
    funcionarios.close();
    centro.close();
}

// The early return lets the user move between the grids without a new query and without losing the
// current centre.
void Tfmatuni::abrirlistas() {
    if (centro.isOpen()) return;
    try {
        // Levels count from 1 and the box from 0, so the first entry asks for level 1.
        abrircentrosdemateriais(centro, atual().planocentro, atual().empresaatual, nivel->currentIndex() + 1,
                                selecao->currentIndex(), atual().competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Also runs after an error, where it closes the two lower lists if the centre list is not
    // open.
    abrirfuncionarios();
}

// Reached both directly and through the row change of the centre list. Without a current centre
// the lower lists are closed, so they do not go on showing rows of an earlier one.
void Tfmatuni::abrirfuncionarios() {
    if (!centro.isOpen() || centro.isEmpty()) {
        funcionarios.close();
        materiais.close();
        return;
    }
    // The kind is read from the box again, and must still be the one the centres were opened with;
    // eventFilter ensures this by closing the lists when the box is entered.
    try {
        abrirfuncionariosdemateriais(funcionarios, atual().empresaatual, selecao->currentIndex(),
                                     atual().competenciaatual, centro.field("pcccta").asString());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    abrirmateriais();
}

void Tfmatuni::abrirmateriais() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) {
        materiais.close();
        return;
    }
    // The leading :: calls the function of materials_control; inside the class, the member of the
    // same name would hide it.
    try {
        ::abrirmateriais(materiais, atual().empresaatual, int(funcionarios.field("funcod").asInteger()));
        for (const char* c : {"matqtd", "matuni", "mattot"})
            materiais.setDisplayFormat(c, ",0.00");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Copies the picked row into the entry. The group goes into material, as the code field shows just
// the item number within it; quantity and delivery date are left alone.
void Tfmatuni::escolher(const Dataset& t) {
    material = int(t.field("mat_cod").asInteger());
    codigo->setValor(int(t.field("mat_cad").asInteger()));
    descricao->setText(t.field("mat_nom").asString().trimmed());
    unitario->setValor(t.field("mat_uni").asMoney());
    vmatcam->setText(t.field("mat_cam").asString());
    vmatesp->setText(t.field("mat_esp").asString());
    vmatmod->setText(t.field("mat_mod").asString());
    vmatref->setText(t.field("mat_ref").asString());
    numero->setValor(int(t.field("mat_num").asInteger()));
}

void Tfmatuni::saircodigo() {
    bool achou = false;
    // A lookup needs both the group and the item: with group 2 picked earlier, typing 7 looks for
    // item 7 of group 2. A number typed before a group was picked cannot be looked up and leads to
    // the picker below.
    if (material > 0 && codigo->valor() > 0) {
        MaterialEmitido m;
        try {
            achou = lermaterial(dm->zco, atual().empresaatual, atual().competenciaatual, material, codigo->valor(), m);
            // The read is ended on success and on failure alike, and before a message or the
            // picker can keep the user waiting.
            dm->zco.endRead();
        } catch (const DatabaseError& e) {
            dm->zco.endRead();
            mostrarerro(e.message(), unidade, this);
            return;
        }
        if (!achou) {
            mensagem(atual().titulosistema, "Material/Uniforme/Epi Não Localizado");
            codigo->setFocus();
            // Returns without opening the picker, so the user can correct the number first.
            return;
        }
        // The table's values replace whatever was typed in these fields, so changes to kind, model
        // or reference have to be made after leaving the code field.
        descricao->setText(m.matnom);
        unitario->setValor(m.matuni);
        vmatcam->setText(m.matnca);
        vmatesp->setText(m.matesp);
        vmatmod->setText(m.matmod);
        vmatref->setText(m.matref);
        numero->setValor(m.matnum);
    }
    // Here achou is false when no lookup was possible. After a successful lookup the code is above
    // 0, and the picker stays closed.
    if (codigo->valor() <= 0 || !achou) {
        Tfpesqmat p(this);
        if (p.exec() == QDialog::Accepted && p.tabela.isOpen() && !p.tabela.isEmpty()) escolher(p.tabela);
    }
    // Closing the picker without a choice while the code is empty brings the user back to the
    // field.
    if (codigo->valor() <= 0) codigo->setFocus();
}

// Issues the entered item to the current worker: the field values are conferred first, then the
// date, then the rules of verificaremissao, and the write comes last.
void Tfmatuni::gravarClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    if (!conferirvalores()) return;
    MaterialEmitido m;
    m.funcod = int(funcionarios.field("funcod").asInteger());
    m.funnom = funcionarios.field("funnom").asString();
    m.matcod = material;
    m.matcad = codigo->valor();
    m.matnom = descricao->text();
    m.matnca = vmatcam->text();
    m.matesp = vmatesp->text();
    m.matmod = vmatmod->text();
    m.matref = vmatref->text();
    m.matnum = numero->valor();
    m.matqtd = quantidade->valor();
    m.matuni = unitario->valor();
    m.fmudia = dataentrega->data().value_or(QDate());
    // Two cases are told apart: no value at all means a date that could not be read and is
    // refused, while a value holding an invalid QDate means an empty field, which is accepted.
    if (!dataentrega->data().has_value()) {
        mostrarrecusas({{"Data Inválida", "dataentrega"}});
        return;
    }
    if (!mostrarrecusas(verificaremissao(m))) return;
    // An empty field is filled with today, so the screen shows the same date that emitirmaterial
    // falls back on.
    if (!m.fmudia.isValid()) dataentrega->setData(QDate::currentDate());
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { emitirmaterial(dm->zco, atual().empresaatual, atual().competenciaatual, m, QDate::currentDate()); }))
        materiais.refresh();
    // Done whether or not the write succeeded: the next exit from the code field goes to the
    // picker, not to the group used before.
    material = 0;
    RxDBGrid2->setFocus();
}

void Tfmatuni::excluirClick() {
    if (!materiais.isOpen() || materiais.isEmpty()) return;
    // The key is copied out of the row before the write, and the worker number is taken from the
    // issue itself, not from the worker list.
    const int cod = int(materiais.field("fmucod").asInteger());
    const int seq = int(materiais.field("fmuseq").asInteger());
    if (gravarnobanco(dm->zco, unidade, this, [&] { excluiremissao(dm->zco, atual().empresaatual, cod, seq); }))
        abrirmateriais();
}

void Tfmatuni::devolucaoClick() {
    if (!materiais.isOpen() || materiais.isEmpty()) return;
    QDate data;
    {
        Tfdatainf p(this);
        p.setWindowTitle("  BAIXA");
        if (p.exec() != QDialog::Accepted) return;
        data = p.data().value_or(QDate());
    }
    devolver(data);
}

// Tests the list again because it does not rely on having been reached through devolucaoClick. An
// invalid date is passed on and clears the return.
void Tfmatuni::devolver(const QDate& data) {
    if (!materiais.isOpen() || materiais.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma a Data?")) return;
    const int cod = int(materiais.field("fmucod").asInteger());
    const int seq = int(materiais.field("fmuseq").asInteger());
    if (gravarnobanco(dm->zco, unidade, this, [&] { devolvermaterial(dm->zco, atual().empresaatual, cod, seq, data); }))
        materiais.refresh();
}

void Tfmatuni::inserirtodosClick() {
    if (!materiais.isOpen() || materiais.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma Inserir o Ítem Para Todos (Centro Selecionado)")) return;
    // Copied by value before the walk: as inserirparatodos moves through the workers, their row
    // changes reopen materiais, and the selected row is lost.
    const MaterialEmitido fonte = emissaodalinha(materiais);
    // One transaction for the whole centre: a failure leaves none of the copies.
    gravarnobanco(dm->zco, unidade, this,
                  [&] { inserirparatodos(dm->zco, atual().empresaatual, atual().competenciaatual, funcionarios, fonte); });
    funcionarios.first();
    // Reads the items of the first worker again, since he may have just received one of the
    // copies.
    abrirmateriais();
    RxDBGrid2->setFocus();
}

// Asks for the model and receipt date first, so cancelling costs no queries. The report data is
// gathered in full before the printing routine is called.
void Tfmatuni::imprimirClick(bool selecionado) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    ModeloDosMateriais modelo;
    QDate recibo;
    {
        Tfmodelomat m(this);
        if (m.exec() != QDialog::Accepted) return;
        modelo = m.escolhido();
        recibo = m.recibo();
    }
    QList<TrabalhadorDosMateriais> r;
    try {
        // The callback reopens the items for whichever worker is current, which
        // montarrelatoriomateriais relies on for each block.
        r = montarrelatoriomateriais(funcionarios, materiais, [this] { abrirmateriais(); }, selecionado);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (imprimir) imprimir(modelo, recibo, r, this);
    // Leaves the list on the first worker in both modes, also after printing just the selected
    // one.
    funcionarios.first();
}

Tfmodelomat::Tfmodelomat(QWidget* parent) : ModalForm("fmodelomat", "  MODELO", parent, Keys::Own) {
    auto* g = new QGridLayout(this);
    // The three buttons share one parent, so Qt keeps them exclusive and checking one clears the
    // others.
    for (int i = 0; i < 3; ++i) {
        modelo[i] = new QRadioButton(QString("MODELO %1").arg(i + 1), this);
        g->addWidget(modelo[i], i, 0, 1, 2);
    }
    modelo[0]->setChecked(true);
    datarecibo = new CampoData(this);
    datarecibo->setObjectName("datarecibo");
    colocarcomlegenda(g, 3, 0, "Data Recibo", datarecibo);
    ok = new QPushButton("&OK", this);
    ok->setDefault(true);
    g->addWidget(ok, 5, 1);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    setFixedSize(194, 160);
}

Tfmodelomat::~Tfmodelomat() = default;

// Model 1 is the fallback, so the caller gets a usable model whatever the state of the buttons.
ModeloDosMateriais Tfmodelomat::escolhido() const {
    if (modelo[1]->isChecked()) return ModeloDosMateriais::Modelo2;
    if (modelo[2]->isChecked()) return ModeloDosMateriais::Modelo3;
    return ModeloDosMateriais::Modelo1;
}

// An empty or unreadable date becomes today, so the printed receipt has a valid date.
QDate Tfmodelomat::recibo() const {
    const QDate d = datarecibo->data().value_or(QDate());
    return d.isValid() ? d : QDate::currentDate();
}

void Tfmatuni::outraempresaClick() {
    // The lists are closed through the callback because they hold rows of the previous company.
    // After a change, focusing the kind box leaves them closed until a grid is entered, when they
    // open for the new one.
    if (outroestabelecimento(this, unidade, [this] { fecharlistas(); }, nivel)) selecao->setFocus();
}

// Loads the materials table of the current company and competence as soon as it is built. If that
// fails, the window still opens with an empty grid, and saircodigo tests that tabela is open
// before reading a row.
Tfpesqmat::Tfpesqmat(QWidget* parent)
    : ModalForm("fpesqmat", "  PESQUISAR MATERIAIS - UNIFORMES - EPI'S", parent, Keys::List), tabela(dm->zco) {
    setGlobal(fpesqmat);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"MAT_NOM", "Descrição", 280}, {"MAT_MOD", "Modelo", 120}, {"MAT_NUM", "Nº", 40},
                      {"MAT_UNI", "Unitário", 90}});
    grid->installEventFilter(this);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);
    resize(600, 460);
    setEsc([this] { reject(); });
    try {
        tabela.setSql(sqlmateriais::tabela());
        tabela.setParam("emp", atual().empresaatual);
        tabela.setParam("mac", atual().competenciaatual);
        tabela.open();
        tabela.setDisplayFormat("mat_uni", ",0.00");
        grid->setDataset(&tabela);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // The table stays open after the choice: the caller reads the chosen row, and it closes with the form.
}

Tfpesqmat::~Tfpesqmat() = default;

// Enter on an item accepts the dialog, and returning true keeps the key from being handled a
// second time. On an empty list, or a row whose mat_cad is not above 0, the key goes on to the
// base class.
bool Tfpesqmat::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && tabela.isOpen() && !tabela.isEmpty() &&
            tabela.field("mat_cad").asInteger() > 0) {
            accept();
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}
