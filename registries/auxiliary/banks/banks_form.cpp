/*
 * Runs two modal screens over datasets held by dm: the banks grid with its editors, and the
 * current accounts of the bank selected there. Moving a grid's row copies that row into the
 * editors; a save checks what was typed, writes it through gravarnobanco, then refreshes the
 * dataset and finds the row again. The accounts screen receives no argument: on its first showing
 * it takes the bank from the current row of dm->bancos, which must therefore be open and
 * positioned. A hidden code of 0 marks a new bank, and an empty lidaconta_ marks a new account.
 */
#include "registries/auxiliary/banks/banks_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/banks/banks.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadban* fcadban = nullptr;
Tfcadcco* fcadcco = nullptr;
// Empty until it is installed; the print command tests it first, so without it F10 does nothing.
std::function<void(QWidget*)> Tfcadban::imprimir;

namespace {
const char* const unidade = "ucadban";
const char* const unidadecco = "ucadcco";

// True when the focus left because the whole window lost activation, as when a message box opens
// or the user switches programs; the Esc key itself is tracked by teclaesc. The cast is valid for
// focus events alone, so the caller tests the event type before calling.
bool saidaporesc(QEvent* evento) {
    return static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason;
}
} // namespace

Tfcadban::Tfcadban(QWidget* parent) : ModalForm("fcadban", "  CADASTRO DE BANCOS E AGÊNCIAS", parent) {
    setGlobal(fcadban);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    // The column order is tied to the field list in localizarClick: a clicked header's index is
    // used as the index into that list, so both must change together.
    grid->setColumns({{"BANCOD", "Cód.", 50},
                      {"BANNUM", "Nº", 50},
                      {"AGENUM", "Agência", 70},
                      {"BANNOM", "Nome do Banco", 260},
                      {"AGENOM", "Nome Agência", 220}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    // Carries the code of the bank being edited between mostrarlinha, inserirClick and
    // gravarClick, outside the kit's fields.
    bancod = new QLineEdit(this);
    bancod->setObjectName("bancod");
    bancod->hide();
    auto* editores = new QWidget(this);
    auto* g = new QGridLayout(editores);
    kit_.build(g, camposbanco(), 5);
    // The kit creates the editors, so these two can be looked up only after build. They are kept
    // because eventFilter has to recognise them when they lose the focus.
    bannum = kit_.widget<TCampos>("bannum");
    agenum = kit_.widget<TCampos>("agenum");
    BtnColor1 = new QPushButton("[F4] Gravar", editores);
    BtnColor1->setObjectName("BtnColor1");
    g->addWidget(BtnColor1, g->rowCount(), 4);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addWidget(editores);
    QMenu* m = menudagrade(grid);
    inserir = comandodagrade(grid, m, "inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert);
    alterar = comandodagrade(grid, m, "alterar", "ALTERAR CADASTRO SELECIONADO", QKeySequence(Qt::CTRL | Qt::Key_A));
    excluir = comandodagrade(grid, m, "excluir", "EXCLUIR CADASTRO SELECIONADO", Qt::Key_Delete);
    contacorrente = comandodagrade(grid, m, "contacorrente", "CONTA CORRENTE DO BANCO SELECIONADO", Qt::Key_F2);
    imprimirbancos = comandodagrade(grid, m, "imprimirbancos", "IMPRIMIR", Qt::Key_F10);
    // The callback runs the whole selection again, which reads the current establishment anew.
    outraempresa = comandooutraempresa(grid, m, [this] { selecionarbancos(); });
    localizar = comandodagrade(grid, m, "localizar", " LOCALIZAR", QKeySequence(Qt::ALT | Qt::Key_L));
    connect(inserir, &QAction::triggered, this, &Tfcadban::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadban::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadban::excluirClick);
    connect(contacorrente, &QAction::triggered, this, &Tfcadban::contacorrenteClick);
    connect(imprimirbancos, &QAction::triggered, this, [this] {
        if (imprimir) imprimir(this);
    });
    connect(localizar, &QAction::triggered, this, &Tfcadban::localizarClick);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfcadban::gravarClick);
    // Any move of the current row, including the locate after a save, reloads the editors.
    connect(&dm->bancos, &Dataset::currentRowChanged, this, [this] { mostrarlinha(); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { codpesquisa = c; });
    grid->installEventFilter(this);
    bannum->installEventFilter(this);
    agenum->installEventFilter(this);
    setSave([this] {
        if (!bancod->hasFocus()) gravarClick();
    });
    // Esc works in two steps: from an editor it goes back to the grid, from the grid it closes the
    // form. The flag is set before setFocus because the editor's FocusOut is delivered during that
    // call, and eventFilter would otherwise run the leaving checks on a field the user is
    // abandoning.
    setEsc([this] {
        teclaesc = true;
        if (grid->hasFocus())
            reject();
        else
            grid->setFocus();
    });
    closeOnDone(dm->bancos);
    resize(900, 520);
}

// The dataset belongs to dm and outlives the form, so it is closed here.
Tfcadban::~Tfcadban() {
    dm->bancos.close();
}

// Column 3 is bannom, so a search goes by the bank's name until a header is clicked.
void Tfcadban::primeiraExibicao() {
    codpesquisa = 3;
    selecionarbancos();
    grid->setFocus();
}

// Closes the dataset before changing its statement and parameter, so it can be called again for
// another establishment. The last call runs even when the query fails: with the dataset closed it
// blanks the editors instead of leaving a bank from the earlier selection on screen.
void Tfcadban::selecionarbancos() {
    dm->bancos.close();
    dm->bancos.setSql(sqlbancos());
    dm->bancos.setParam("emp", atual().empresaatual);
    dm->bancos.setKeyFields("banemp,bancod");
    dm->bancos.setDisplayFormat("bancod", "000");
    dm->bancos.setDisplayFormat("bannum", "000");
    if (abrirconsulta(dm->bancos, unidade, this)) grid->setDataset(&dm->bancos);
    mostrarlinha();
}

// Without a row the code becomes 0 and the fields empty, so a save from that state is handled as a
// new bank.
void Tfcadban::mostrarlinha() {
    if (!dm->bancos.isOpen() || dm->bancos.isEmpty()) {
        bancod->setText("0");
        for (const RecordField& f : camposbanco())
            kit_.setText(f.widgetName(), {});
        return;
    }
    bancod->setText(dm->bancos.field("bancod").asString());
    kit_.load(dm->bancos);
    // Has to come after the load, which would overwrite it: a stored 1 is shown as 001.
    kit_.setText("bannum", numerodobanco(dm->bancos.field("bannum").asString()));
}

// Returns false only for an empty number, after putting the focus back on it. A failed lookup is
// shown but still returns true, since the name is only a proposal.
bool Tfcadban::sairdonumero() {
    if (bannum->text().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "Informe o Código do Banco (001=Banco do Brasil - 104=Cef)");
        bannum->setFocus();
        return false;
    }
    // Padded before the lookup, so typing 1 searches for 001.
    bannum->setText(numerodobanco(bannum->text()));
    try {
        const QString nome = nomedobanco(dm->zco, bannum->text());
        // A name found replaces what is in the field; an unknown number leaves the typed name
        // alone.
        if (!nome.isEmpty()) kit_.setText("bannom", nome);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    return true;
}

// Requires an agency number, then fills the agency's name, city, state and the reason from a row
// with the same bank and agency. The query has no establishment condition, so a row registered in
// another one can supply them. When nothing is found the fields keep what they have.
bool Tfcadban::sairdaagencia() {
    if (agenum->text().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "Preencha o Número da Agência");
        agenum->setFocus();
        return false;
    }
    Dataset q(dm->zco);
    q.setSql("select first 1 * from ban where bannum=:num and agenum=:age");
    // The bank number is compared as an integer, 001 becoming 1, while the agency is compared as
    // trimmed text.
    q.setParam("num", numerodobanco(bannum->text()).toInt());
    q.setParam("age", agenum->text().trimmed());
    if (abrirconsulta(q, unidade, this) && !q.isEmpty()) {
        kit_.setText("agenom", q.field("agenom").asString());
        kit_.setText("agecid", q.field("agecid").asString());
        kit_.setText("ageest", q.field("ageest").asString());
        kit_.setText("banraz", q.field("banraz").asString());
    }
    return true;
}

// The dataset stays on its row; only the hidden code and the texts change. The 0 is what makes
// gravarClick treat the fields as a new bank.
void Tfcadban::inserirClick() {
    bancod->setText("0");
    for (const RecordField& f : camposbanco())
        kit_.setText(f.widgetName(), {});
    teclaesc = false;
    bannum->setFocus();
}

// Reloads the row before editing, so text left from an unfinished insertion cannot be saved over
// the selected bank.
void Tfcadban::alterarClick() {
    if (dm->bancos.isEmpty() || dm->bancos.field("bancod").asInteger() <= 0) return;
    mostrarlinha();
    teclaesc = false;
    bannum->setFocus();
}

// A refusal returns early and leaves the form as it is. Once a write has been tried, the beep and
// the return to the grid follow whether or not it succeeded.
void Tfcadban::gravarClick() {
    Banco b = bancodosvalores(kit_.values(camposbanco()));
    b.bancod = bancod->text().toInt();
    const Refusal r = verificarbanco(b);
    if (!r.message.isEmpty()) {
        mostrarrecusas({r});
        return;
    }
    int codigo = 0;
    // inserirClick only clears the kit's texts, so for code 0 an empty record is passed
    // explicitly; otherwise the new bank would be compared with the one loaded before it.
    const LoadedRecord lido = b.bancod > 0 ? kit_.loaded() : LoadedRecord();
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { codigo = gravarbanco(dm->zco, atual().empresaatual, b, lido); })) {
        // gravarbanco returns the code, which for a new bank exists only now. The refresh must
        // precede the locate, because a new row is not yet in the open dataset.
        bancod->setText(QString::number(codigo));
        dm->bancos.refresh();
        dm->bancos.locate("bancod", {codigo});
    }
    sinalsonoro(0);
    grid->setFocus();
}

// The code is read once, before any dialog, and used for both the check and the deletion. A worker
// paid through the bank stops it, and so does a failure of that check, so nothing is deleted while
// the answer is unknown.
void Tfcadban::excluirClick() {
    if (!dm->bancos.isOpen() || dm->bancos.isEmpty()) return;
    const int codigo = int(dm->bancos.field("bancod").asInteger());
    QString funcionario;
    try {
        funcionario = funcionariodobanco(dm->zco, atual().empresaatual, codigo);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (!funcionario.isEmpty()) {
        mensagem(atual().titulosistema, recusadaexclusaodobanco(funcionario));
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir Cadastro Selecionado?")) return;
    if (gravarnobanco(dm->zco, unidade, this, [&] { excluirbanco(dm->zco, atual().empresaatual, codigo); }))
        dm->bancos.refresh();
}

void Tfcadban::contacorrenteClick() {
    if (dm->bancos.isEmpty()) return;
    abrirmodulo(fcadcco, this);
}

// Searches by the column last clicked: a click on Agência gives index 2, so agenum. The bound
// keeps the index within the five fields.
void Tfcadban::localizarClick() {
    static const char* const campos[] = {"bancod", "bannum", "agenum", "bannom", "agenom"};
    const QString campo = campos[qBound(0, codpesquisa, 4)];
    localizarregistro(this, dm->bancos, {campo, "agenom"});
}

// Only watches the events and then hands them to ModalForm. The grid receiving the focus ends any
// Esc in progress and shows its row again. The leaving checks are skipped when the form is hidden,
// after Esc, and when the window lost activation, so that a dialog or another program does not
// trigger them.
bool Tfcadban::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::FocusIn) {
        teclaesc = false;
        mostrarlinha();
    }
    if (evento->type() == QEvent::FocusOut && isVisible() && !teclaesc && !saidaporesc(evento)) {
        if (objeto == bannum) sairdonumero();
        if (objeto == agenum) sairdaagencia();
    }
    return ModalForm::eventFilter(objeto, evento);
}

Tfcadcco::Tfcadcco(QWidget* parent) : ModalForm("fcadcco", "  CONTAS-CORRENTES", parent) {
    setGlobal(fcadcco);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"BANNUM", "Nº", 50},
                      {"AGENUM", "Agência", 70},
                      {"BANNOM", "Nome do Banco", 220},
                      {"AGENOM", "Nome Agência", 200},
                      {"BANC_C", "Conta Corrente", 130}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    // Takes no focus, so the keyboard moves only among the grid, the editors and the button.
    dadosdobanco = new QLineEdit(this);
    dadosdobanco->setObjectName("dadosdobanco");
    dadosdobanco->setReadOnly(true);
    dadosdobanco->setFocusPolicy(Qt::NoFocus);
    auto* editores = new QWidget(this);
    banc_c = novocampo(editores, "banc_c", 15);
    banide = novocampo(editores, "banide", 12);
    banedo = novocampo(editores, "banedo", 12);
    bancgc = novocampo(editores, "bancgc", 14, "1");
    BtnColor1 = new QPushButton("[F4] Gravar", editores);
    BtnColor1->setObjectName("BtnColor1");
    auto* g = new QGridLayout(editores);
    colocarcomlegenda(g, 0, 0, "Conta Corrente", banc_c);
    colocarcomlegenda(g, 0, 1, "Id. Bancária (Convênio)", banide);
    colocarcomlegenda(g, 0, 2, "Nº Contrato EDO (BB)", banedo);
    colocarcomlegenda(g, 0, 3, "Cnpj ou Cpf\nVinculado da Conta", bancgc);
    g->addWidget(BtnColor1, 1, 4);
    auto* l = new QVBoxLayout(this);
    l->addWidget(dadosdobanco);
    l->addWidget(grid, 1);
    l->addWidget(editores);
    QMenu* m = menudagrade(grid);
    inserir = comandodagrade(grid, m, "inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert);
    alterar = comandodagrade(grid, m, "alterar", "ALTERAR CADASTRO SELECIONADO", QKeySequence(Qt::CTRL | Qt::Key_A));
    excluir = comandodagrade(grid, m, "excluir", "EXCLUIR CADASTRO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfcadcco::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfcadcco::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadcco::excluirClick);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfcadcco::gravarClick);
    // Keeps the fields and lidaconta_ on the same account as the row changes.
    connect(&dm->ccorrente, &Dataset::currentRowChanged, this, [this] { mostrarlinha(); });
    setSave([this] { gravarClick(); });
    setHome(grid);
    closeOnDone(dm->ccorrente);
    resize(820, 440);
}

// As with the banks, the dataset is dm's and is not released with the form.
Tfcadcco::~Tfcadcco() {
    dm->ccorrente.close();
}

// Fixes the bank for the life of the form: the query, the writes and the deletion all use this
// bancod. If no bank is selected it stays 0 and the heading stays empty.
void Tfcadcco::primeiraExibicao() {
    if (dm->bancos.isOpen() && !dm->bancos.isEmpty()) {
        bancod = int(dm->bancos.field("bancod").asInteger());
        dadosdobanco->setText(numerodobanco(dm->bancos.field("bannum").asString()) + " - " +
                              dm->bancos.field("bannom").asString() + "   Cmp: " +
                              dm->bancos.field("bancmp").asString() + "   Agência: " +
                              dm->bancos.field("agenum").asString() + " - " + dm->bancos.field("agenom").asString());
    }
    dm->ccorrente.close();
    dm->ccorrente.setSql(sqlcontascorrentes());
    dm->ccorrente.setParam("emp", atual().empresaatual);
    dm->ccorrente.setParam("cod", bancod);
    dm->ccorrente.setKeyFields("ccoemp,ccocod,banc_c");
    if (abrirconsulta(dm->ccorrente, unidadecco, this)) grid->setDataset(&dm->ccorrente);
    mostrarlinha();
    grid->setFocus();
}

// The fields and lidaconta_ are filled from the same row in one step, because the save compares
// what was typed with that record. Without a row both are empty, which means a new account.
void Tfcadcco::mostrarlinha() {
    const bool vazio = !dm->ccorrente.isOpen() || dm->ccorrente.isEmpty();
    banc_c->setText(vazio ? QString() : dm->ccorrente.field("banc_c").asString());
    banide->setText(vazio ? QString() : dm->ccorrente.field("banide").asString());
    banedo->setText(vazio ? QString() : dm->ccorrente.field("banedo").asString());
    bancgc->setText(vazio ? QString() : dm->ccorrente.field("bancgc").asString());
    lidaconta_ = vazio ? LoadedRecord() : loadedRecord(camposcontacorrente(), dm->ccorrente);
}

// Dropping the record read is what turns the next save into an insertion; clearing the texts alone
// would leave it tied to the account shown before.
void Tfcadcco::inserirClick() {
    lidaconta_ = LoadedRecord();
    for (TCampos* c : {banc_c, banide, banedo, bancgc})
        c->clear();
    banc_c->setFocus();
}

// Discards unfinished typing and takes a fresh record of the row before editing.
void Tfcadcco::alterarClick() {
    mostrarlinha();
    banc_c->setFocus();
}

// Follows the same course as the bank's save, with lidaconta_ deciding between a new account and a
// change. The account is found again by its trimmed number, so surrounding spaces typed by the
// user do not prevent the match.
void Tfcadcco::gravarClick() {
    const ContaCorrente c{banc_c->text(), banide->text(), banedo->text(), bancgc->text()};
    const Refusal r = verificarcontacorrente(c);
    if (!r.message.isEmpty()) {
        mostrarrecusas({r});
        return;
    }
    if (gravarnobanco(dm->zco, unidadecco, this,
                      [&] { gravarcontacorrente(dm->zco, atual().empresaatual, bancod, c, lidaconta_); })) {
        dm->ccorrente.refresh();
        dm->ccorrente.locate("banc_c", {c.banc_c.trimmed()});
    }
    sinalsonoro(0);
    grid->setFocus();
}

// The number comes from the dataset's row, not from the editor, whose text may have been changed
// without saving.
void Tfcadcco::excluirClick() {
    if (dm->ccorrente.isEmpty()) return;
    if (!confirmar(atual().titulosistema, "Confirma Excluir o Cadastro Selecionado ? ")) return;
    const QString conta = dm->ccorrente.field("banc_c").asString();
    if (gravarnobanco(dm->zco, unidadecco, this,
                      [&] { excluircontacorrente(dm->zco, atual().empresaatual, bancod, conta); }))
        dm->ccorrente.refresh();
}
