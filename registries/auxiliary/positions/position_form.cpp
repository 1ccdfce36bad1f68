/*
 * Keeps an employer's positions, functions and public careers in one window, where a tab bar picks
 * the type and all three share one list. Changing the tab rebuilds the query in mudarpagina, the
 * list's commands open that tab's editor group, and gravarClick turns its fields into a Cargo,
 * checks it, asks and writes it. Focus closes an editor: when the list receives it, the event
 * filter empties and disables the groups. carcod and lido_ carry the edit's identity and starting
 * row from inserirClick or alterarClick to gravarClick. The PPP dialogs learn their position from
 * atual().codigoselecionado.
 */
#include "registries/auxiliary/positions/position_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "registries/auxiliary/positions/position_ppp_forms.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

// Null until the constructor hands it to setGlobal.
Tfcadcar* fcadcar = nullptr;
// Starts empty, which is why the print action tests it before calling.
std::function<void(Tfcadcar*)> Tfcadcar::imprimircargos;

namespace {
// Unit name passed along with the queries, writes and database errors of this form.
const char* const unidade = "ucadcar";

// The mask takes digits only and keeps both slashes in place, so an untouched field reads as "//"
// and not as an empty text. gravarClick relies on this when it looks for typed digits.
TCampos* campodata(QWidget* pai, const char* nome) {
    TCampos* c = novocampo(pai, nome, 10);
    c->setInputMask("99/99/9999;_");
    return c;
}

// Gives an invalid QDate both for an untouched field ("//") and for an incomplete or impossible
// date such as "31/02/2020". Callers that must tell the two apart have to look at the text as
// well.
QDate datade(const TCampos* c) {
    return QDate::fromString(c->text().trimmed(), "dd/MM/yyyy");
}
} // namespace

// Builds the three editors together and leaves them disabled. No query runs here: the list is read
// when the window is first shown.
Tfcadcar::Tfcadcar(QWidget* parent)
    : ModalForm("fcadcar", "  CADASTRO DE CARGOS - FUNÇÕES - CARREIRAS PÚBLICAS", parent), cargos(dm->zco) {
    setGlobal(fcadcar);
    pagecontrol = new QTabBar(this);
    pagecontrol->setObjectName("pagecontrol");
    // The tab order is a contract: tipodocargo casts the tab index to TipoDoCargo, and
    // mudarpagina, gravarClick and pesquisarcbo use the same 0, 1, 2 for positions, functions and
    // careers.
    pagecontrol->addTab("   Cadastro de &Cargos   ");
    pagecontrol->addTab("   Cadastro de &Funções - Cargos em Comissão  ");
    pagecontrol->addTab("   Cadastro de Carreiras &Públicas   ");
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"CARCOD", "", 50}, {"CARCBO", "C.b.o.", 70}, {"CARNOM", "Nome / Descrição", 320}});
    aparenciaDaGrade(grid1, "Tahoma", 13);
    carcod = new QLineEdit("0", this);
    carcod->setObjectName("carcod");
    carcod->hide();

    box1 = new QGroupBox(this);
    auto* g1 = new QGridLayout(box1);
    carcbo = new TQzComboEdit(box1);
    carcbo->setObjectName("carcbo");
    carcbo->setMaxLength(6);
    carqcd = novocampo(box1, "carqcd", 6, "1");
    carnom = novocampo(box1, "carnom", 30);
    spuacu = novalista(box1, "spuacu", textosdaacumulacao());
    spucnt = novalista(box1, "spucnt", textosdacontagem());
    spuded = novalista(box1, "spuded", textosdadedicacao());
    spusit = novalista(box1, "spusit", textosdasituacao());
    spulei = novocampo(box1, "spulei", 12);
    spudle = campodata(box1, "spudle");
    botao1 = new QPushButton("[F4] Gravar", box1);
    colocarcomlegenda(g1, 0, 0, "Cbo   [F2]", carcbo);
    colocarcomlegenda(g1, 0, 1, "Quantidade\nDisponível", carqcd);
    colocarcomlegenda(g1, 2, 0, "Nome / Descrição do Cargo", carnom, 2);
    auto* publicos = new QGroupBox("  Cargos e Empregos Públicos  ", box1);
    auto* gp = new QGridLayout(publicos);
    colocarcomlegenda(gp, 0, 0, "Acumulação de Cargos", spuacu);
    colocarcomlegenda(gp, 0, 1, "Contagem de Tempo Especial", spucnt);
    colocarcomlegenda(gp, 2, 0, "Dedicação Exclusiva", spuded);
    colocarcomlegenda(gp, 2, 1, "Situação do Cargo", spusit);
    colocarcomlegenda(gp, 4, 0, "Número da Lei", spulei);
    colocarcomlegenda(gp, 4, 1, "Data da Lei", spudle);
    g1->addWidget(publicos, 4, 0, 1, 2);
    g1->addWidget(botao1, 5, 1);

    box3 = new QGroupBox(this);
    auto* g3 = new QGridLayout(box3);
    carcbo2 = new TQzComboEdit(box3);
    carcbo2->setObjectName("carcbo2");
    carcbo2->setMaxLength(6);
    carnom2 = novocampo(box3, "carnom2", 30);
    botao2 = new QPushButton("[F4] Gravar", box3);
    colocarcomlegenda(g3, 0, 0, "Cbo   [F2]", carcbo2);
    colocarcomlegenda(g3, 2, 0, "Nome / Descrição da Função", carnom2);
    g3->addWidget(botao2, 4, 0);

    box4 = new QGroupBox(this);
    auto* g4 = new QGridLayout(box4);
    carcbo3 = new TQzComboEdit(box4);
    carcbo3->setObjectName("carcbo3");
    carcbo3->setMaxLength(6);
    carnom3 = novocampo(box4, "carnom3", 30);
    sitcarr = novalista(box4, "sitcarr", textosdasituacao());
    leicarr = novocampo(box4, "leicarr", 12);
    dtleicarr = campodata(box4, "dtleicarr");
    botao3 = new QPushButton("[F4] Gravar", box4);
    colocarcomlegenda(g4, 0, 0, "Cbo   [F2]", carcbo3);
    colocarcomlegenda(g4, 2, 0, "Nome / Descrição da Carreira Pública", carnom3, 2);
    colocarcomlegenda(g4, 4, 0, "Situação da Carreira", sitcarr);
    colocarcomlegenda(g4, 4, 1, "Lei que criou a Carreira", leicarr);
    colocarcomlegenda(g4, 6, 0, "Data da Lei", dtleicarr);
    g4->addWidget(botao3, 8, 1);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(pagecontrol);
    auto* corpo = new QHBoxLayout;
    // The list keeps room for its three columns while an editor is open beside it; the editor keeps its
    // natural height instead of spreading its fields over the window.
    grid1->setMinimumWidth(440);
    // These lists hold long texts. Sizing them for 24 characters instead of their longest entry
    // keeps the editor from taking the list's width.
    for (QComboBox* longa : {static_cast<QComboBox*>(spucnt), static_cast<QComboBox*>(spusit), static_cast<QComboBox*>(sitcarr)}) {
        longa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        longa->setMinimumContentsLength(24);
    }
    // Only the list has a stretch factor, so extra window width goes to it and not to the editors.
    corpo->addWidget(grid1, 1);
    auto* editores = new QVBoxLayout;
    editores->addWidget(box1);
    editores->addWidget(box3);
    editores->addWidget(box4);
    editores->addStretch(1);
    corpo->addLayout(editores);
    raiz->addLayout(corpo);

    QMenu* menu = menudagrade(grid1);
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR", Qt::Key_F2);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR", Qt::Key_Delete);
    fatores = comandodagrade(grid1, menu, "fatores", "FATORES DE RISCO (PPP)", Qt::Key_F3);
    exames = comandodagrade(grid1, menu, "exames", "EXAMES VINCULADOS AO CARGO", Qt::Key_F4);
    atividades = comandodagrade(grid1, menu, "atividades", "DESCRIÇÃO DAS ATIVIDADES   (PPP)", Qt::Key_F5);
    imprimir = comandodagrade(grid1, menu, "imprimir", "IMPRIMIR", Qt::Key_F10);
    connect(inserir, &QAction::triggered, this, &Tfcadcar::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadcar::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadcar::excluirClick);
    connect(fatores, &QAction::triggered, this, [this] { ppp("fatores"); });
    connect(exames, &QAction::triggered, this, [this] { ppp("exames"); });
    connect(atividades, &QAction::triggered, this, [this] { ppp("atividades"); });
    // Calling an empty std::function throws, so without an installed print the command does
    // nothing.
    connect(imprimir, &QAction::triggered, this, [this] {
        if (imprimircargos) imprimircargos(this);
    });
    for (QPushButton* b : {botao1, botao2, botao3})
        connect(b, &QPushButton::clicked, this, &Tfcadcar::gravarClick);
    connect(grid1, &QAbstractItemView::doubleClicked, this, &Tfcadcar::alterarClick);
    // Connected only now because adding the first tab already makes it current and emits
    // currentChanged, which would run mudarpagina while the editor groups were still null.
    connect(pagecontrol, &QTabBar::currentChanged, this, &Tfcadcar::mudarpagina);
    // The names matched are the ones the three PPP actions pass to ppp; another name opens
    // nothing.
    abrirdialogo = [this](const QString& item) {
        if (item == "fatores")
            abrirmodulo(friscoppp, this);
        else if (item == "exames")
            abrirmodulo(fexafunc, this);
        else if (item == "atividades")
            abrirmodulo(fcarppp, this);
    };
    for (TQzComboEdit* c : {carcbo, carcbo2, carcbo3})
        connect(c, &TQzComboEdit::buttonClicked, this, &Tfcadcar::pesquisarcbo);
    // Lets eventFilter see the list gaining focus, the moment at which the open editor is dropped.
    grid1->installEventFilter(this);
    setSave([this] { gravarClick(); });
    // Esc on another page's list goes back to the positions; on the positions' list it closes.
    setEsc([this] {
        if (!grid1->hasFocus()) {
            grid1->setFocus();
        } else if (pagecontrol->currentIndex() != 0) {
            pagecontrol->setCurrentIndex(0);
            grid1->setFocus();
        } else {
            reject();
        }
    });
    limpar();
    // Only the first page's editor is open: with the three stacked the window would open 780 high and
    // leave a 768 screen.
    box3->hide();
    box4->hide();
    resize(980, 560);
}

// This body runs before the members are destroyed and before QWidget deletes the child grid, so
// the query is closed while both the dataset and the grid showing it still exist.
Tfcadcar::~Tfcadcar() {
    cargos.close();
}

// Valid only while the tabs stand in the order of the enum's values; the third tab, index 2, has
// to be TipoDoCargo::Carreira.
TipoDoCargo Tfcadcar::tipodocargo() const {
    return TipoDoCargo(pagecontrol->currentIndex());
}

void Tfcadcar::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // An open query means the list was already read, so showing the window again keeps the current
    // row and any edit under way. If opening failed, the next show tries again.
    if (cargos.isOpen()) return;
    mudarpagina(pagecontrol->currentIndex());
    grid1->setFocus();
}

// Reached from the tab bar's signal, when the index already matches, and from showEvent for the
// first reading.
void Tfcadcar::mudarpagina(int pagina) {
    if (pagecontrol->currentIndex() != pagina) pagecontrol->setCurrentIndex(pagina);
    box1->setVisible(pagina == 0);
    box3->setVisible(pagina == 1);
    box4->setVisible(pagina == 2);
    // The query depends on the tab, so it is closed before the new text and parameter go in. The
    // key field is what gravarClick later locates the saved row by.
    cargos.close();
    cargos.setKeyFields("carcod");
    cargos.setSql(sqlcargos(tipodocargo()));
    cargos.setParam("emp", atual().empregadoratual);
    // The grid is attached only to a query that opened. limpar runs either way, so no editor stays
    // enabled with values from the previous tab.
    if (abrirconsulta(cargos, unidade, this)) grid1->setDataset(&cargos);
    limpar();
}

// Covers the three editors, not just the visible one, so nothing typed on one tab survives to be
// seen on another. Setting carcod to "0" makes the form hold no existing record.
void Tfcadcar::limpar() {
    for (QGroupBox* b : {box1, box3, box4})
        b->setEnabled(false);
    carcod->setText("0");
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{carcbo, carqcd, carnom, spulei, spudle, carcbo2, carnom2,
                                                          carcbo3, carnom3, leicarr, dtleicarr})
        e->clear();
    // Goes to the first entry rather than to no selection, because gravarClick stores currentIndex
    // as it stands and -1 would be saved for an untouched list.
    for (QComboBox* c : std::initializer_list<QComboBox*>{spuacu, spucnt, spuded, spusit, sitcarr})
        c->setCurrentIndex(0);
}

// The casts give the branches one common type. pesquisarcbo casts the result back to QLineEdit, so
// whatever is returned here must remain one.
QWidget* Tfcadcar::campodecbo() const {
    return tipodocargo() == TipoDoCargo::Cargo ? static_cast<QWidget*>(carcbo)
           : tipodocargo() == TipoDoCargo::Funcao ? static_cast<QWidget*>(carcbo2)
                                                 : static_cast<QWidget*>(carcbo3);
}

// Only observes the focus change; the event goes on to the base class, so the list still receives
// it.
bool Tfcadcar::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid1 && evento->type() == QEvent::FocusIn) limpar();
    return ModalForm::eventFilter(objeto, evento);
}

// Also the first half of alterarClick, which fills the emptied editor afterwards. The blank lido_
// tells gravarcargo there is no starting row.
void Tfcadcar::inserirClick() {
    limpar();
    lido_ = LoadedRecord();
    carcod->setText("0");
    QGroupBox* box = tipodocargo() == TipoDoCargo::Cargo ? box1 : tipodocargo() == TipoDoCargo::Funcao ? box3 : box4;
    // Enabled before the focus call, since Qt ignores setFocus on a disabled widget and the focus
    // would stay on the list.
    box->setEnabled(true);
    campodecbo()->setFocus();
}

void Tfcadcar::alterarClick() {
    if (!cargos.isOpen() || cargos.isEmpty()) {
        mensagem(atual().titulosistema, "É Necessário Efetuar Cadastro");
        return;
    }
    const QString codigo = cargos.field("carcod").asString();
    const QString cbo = cargos.field("carcbo").asString();
    const QString nome = cargos.field("carnom").asString();
    // A missing date becomes an empty text, which leaves just the mask showing. Used by the two
    // tabs that have a law date.
    const auto data = [&] {
        const QDate d = cargos.field("spudle").asDate();
        return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
    };
    // Must come before the lines below: it resets both lido_ and carcod, and running it later
    // would turn the change into a new record.
    inserirClick();
    lido_ = cargolido(tipodocargo(), cargos);
    carcod->setText(codigo);
    switch (tipodocargo()) {
    case TipoDoCargo::Cargo:
        carcbo->setText(cbo);
        carnom->setText(nome);
        carqcd->setText(cargos.field("carqcd").asString());
        spuacu->setCurrentIndex(int(cargos.field("spuacu").asInteger()));
        spucnt->setCurrentIndex(int(cargos.field("spucnt").asInteger()));
        spuded->setCurrentIndex(int(cargos.field("spuded").asInteger()));
        spusit->setCurrentIndex(int(cargos.field("spusit").asInteger()));
        spulei->setText(cargos.field("spulei").asString());
        spudle->setText(data());
        break;
    case TipoDoCargo::Funcao:
        carcbo2->setText(cbo);
        carnom2->setText(nome);
        break;
    case TipoDoCargo::Carreira:
        carcbo3->setText(cbo);
        carnom3->setText(nome);
        // Careers have widgets of their own but share the position's columns: status, law number
        // and law date come from spusit, spulei and spudle, and gravarClick puts them back there.
        sitcarr->setCurrentIndex(int(cargos.field("spusit").asInteger()));
        leicarr->setText(cargos.field("spulei").asString());
        dtleicarr->setText(data());
        break;
    }
}

// Works in a fixed order: field checks, law date, CBO lookup, confirmation, write. A return along
// the way leaves the editor open with what was typed.
void Tfcadcar::gravarClick() {
    Cargo c;
    // "0" stands for a new record; a change carries the code of the row it began with.
    c.codigo = carcod->text().toInt();
    switch (tipodocargo()) {
    case TipoDoCargo::Cargo:
        c.cbo = carcbo->text();
        c.nome = carnom->text();
        // A blank or non-numeric quantity becomes 0.
        c.quantidade = carqcd->text().trimmed().toInt();
        c.spuacu = spuacu->currentIndex();
        c.spucnt = spucnt->currentIndex();
        c.spuded = spuded->currentIndex();
        c.spusit = spusit->currentIndex();
        c.spulei = spulei->text();
        c.spudle = datade(spudle);
        break;
    // A function has only a CBO and a name; the other members keep the values a new Cargo starts
    // with.
    case TipoDoCargo::Funcao:
        c.cbo = carcbo2->text();
        c.nome = carnom2->text();
        break;
    case TipoDoCargo::Carreira:
        c.cbo = carcbo3->text();
        c.nome = carnom3->text();
        c.spusit = sitcarr->currentIndex();
        c.spulei = leicarr->text();
        c.spudle = datade(dtleicarr);
        break;
    }
    Refusals recusas = verificarcargo(c);
    // verificarcargo is not told the tab, so its field name is mapped to the visible editor's
    // widget before it is shown. On tab 1, "carcbo" becomes "carcbo2"; a first refusal about
    // another field is placed on "carnom2".
    if (!recusas.isEmpty()) {
        const int pagina = pagecontrol->currentIndex();
        const QString campo = recusas.first().field == "carcbo" ? (pagina == 0   ? QString("carcbo")
                                                                    : pagina == 1 ? QString("carcbo2")
                                                                                  : QString("carcbo3"))
                                                                 : (pagina == 0   ? QString("carnom")
                                                                    : pagina == 1 ? QString("carnom2")
                                                                                  : QString("carnom3"));
        recusas.first().field = campo;
        mostrarrecusas(recusas);
        return;
    }
    // A date typed and not read is not dropped silently.
    const TCampos* data = tipodocargo() == TipoDoCargo::Carreira ? dtleicarr : spudle;
    // Without slashes and blanks, an untouched field leaves "" and passes as no date. "12/3/"
    // leaves "123" and does not parse, so the save stops with the message.
    QString digitos = data->text();
    digitos.remove('/').remove(' ');
    if (tipodocargo() != TipoDoCargo::Funcao && !digitos.isEmpty() && !datade(data).isValid()) {
        mensagem(atual().titulosistema, "Informe a Data da Lei Corretamente");
        return;
    }
    bool existe = false;
    try {
        existe = cboexiste(dm->zco, c.cbo);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // An unknown CBO is a question and not a refusal: the user may go on, or return to the CBO
    // field.
    if (!existe && !confirmarpadraonao(atual().titulosistema,
                                       "O Cbo Informado Não Foi Localizado, Deseja Prosseguir Assim Mesmo?")) {
        campodecbo()->setFocus();
        return;
    }
    // Code 0 gets the short question; an existing code, say 37, gets the warning that linked
    // employees will be updated too.
    const QString pergunta = c.codigo <= 0 ? QString("Confirma Atualizar o Cadastro Selecionado?")
                                           : QString("Você Está Alterando Um Cadastro Já Existente e Todos os "
                                                     "Colaboradores Ligados ao\r\rCadastro Serão Atualizados!\r\r"
                                                     "Confirma Atualizar o Cadastro Selecionado?");
    if (!confirmar(atual().titulosistema, pergunta)) {
        campodecbo()->setFocus();
        return;
    }
    // Filled inside the lambda, so it means something only after gravarnobanco returns true. A new
    // record has no code in c, hence the returned one is used to find its row.
    int codigo = 0;
    if (!gravarnobanco(dm->zco, unidade, this,
                       [&] { codigo = gravarcargo(dm->zco, atual().empregadoratual, tipodocargo(), c, lido_); })) {
        campodecbo()->setFocus();
        return;
    }
    // The record is already written here. A failed refresh is reported, and the form still goes on
    // to close the editor.
    try {
        cargos.refresh();
        cargos.locate("carcod", {codigo});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Through eventFilter this also empties and disables the editor.
    grid1->setFocus();
}

// Deletion exists only for positions; on the other two tabs the command just shows the message.
void Tfcadcar::excluirClick() {
    if (tipodocargo() != TipoDoCargo::Cargo || !cargos.isOpen() || cargos.isEmpty()) {
        mensagem(atual().titulosistema, "Não é Possível a Exclusão");
        return;
    }
    const int codigo = int(cargos.field("carcod").asInteger());
    bool ativo = false;
    try {
        // Checked before the question, so the user is not asked to confirm a deletion that active
        // employees rule out.
        ativo = cargocomfuncionarioativo(dm->zco, atual().empregadoratual, codigo);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (ativo) {
        mensagem(atual().titulosistema, "Cadastro Com Funcionário Ativo Vinculado, NÃO SERÁ POSSÍVEL EXCLUIR");
        grid1->setFocus();
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "Não Será Possível Recuperar o Cadastro Após a Exclusão.\r\r"
                                                   "Confirma Excluir o Cadastro Selecionado?"))
        return;
    if (gravarnobanco(dm->zco, unidade, this, [&] { excluircargo(dm->zco, atual().empregadoratual, codigo); }))
        cargos.refresh();
}

// The PPP data belongs to positions, so the other tabs and an empty list are turned away before a
// dialog opens.
void Tfcadcar::ppp(const QString& item) {
    if (tipodocargo() != TipoDoCargo::Cargo || !cargos.isOpen() || cargos.isEmpty()) {
        mensagem(atual().titulosistema, "Permitido Somente Para Cargos - Necessário Efetuar Cadastros");
        return;
    }
    // Set before opening because the dialogs take their position from here when they load;
    // otherwise they would show the one selected earlier.
    atual().codigoselecionado = int(cargos.field("carcod").asInteger());
    abrirdialogo(item);
}

void Tfcadcar::pesquisarcbo() {
    // The search object comes by reference, so its caption, columns and query are set again before
    // each use.
    TPesquisaZ& pesquisa = Pesquisa1();
    pesquisa.Caption = "  PESQUISA CBO";
    pesquisa.Focus = "CBONOM";
    pesquisa.GridFields = QStringList{"cbocod", "cbocro", "cbonom"};
    pesquisa.GridDisplay = QStringList{"Cbo", "   ", "Descrição"};
    pesquisa.GridColLargura = QStringList{"33", "19", "355"};
    pesquisa.setSql("select * from cbo");
    pesquisa.Mostrar();
    if (!pesquisa.PesqOK) return;
    // The catalogue splits the code over two columns: "2521" and "05" become "252105", which fills
    // the field's six characters.
    const QString codigo = pesquisa.Dados.field("cbocod").asString().trimmed() +
                           pesquisa.Dados.field("cbocro").asString().trimmed();
    const QString nome = pesquisa.Dados.field("cbonom").asString().left(30);
    // Holds because the three CBO widgets are line edits, as limpar also requires.
    auto* cbo = static_cast<QLineEdit*>(campodecbo());
    cbo->setText(codigo);
    // Indexed by tab, so the order has to follow the tab bar.
    TCampos* nomes[] = {carnom, carnom2, carnom3};
    nomes[pagecontrol->currentIndex()]->setText(nome);
    cbo->setFocus();
}
