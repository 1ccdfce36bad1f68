/*
 * Runs two windows: Tfselcpti lists the call-ups of the current employer and month and edits one
 * in the entry group below the list, and Tfcadcpti moves workers between available and attached.
 * The entry widgets hold the record being edited, some of them hidden to keep codes behind visible
 * texts; gravarClick gathers them into a Convocacao, checks it, asks for confirmation and writes
 * it. Focus on the list ends an edit by clearing and disabling the group. The chosen call-up
 * passes to Tfcadcpti through atual().codigoselecionado, and both windows reread their lists after
 * a write.
 */
#include "controls/other/intermittent_callups_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/forms/row_drag.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/tables/postal_code_lookup.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfselcpti* fselcpti = nullptr;
Tfcadcpti* fcadcpti = nullptr;

namespace {
TQzComboEdit* combo(QWidget* pai, const QString& nome) {
    auto* c = new TQzComboEdit(pai);
    c->setObjectName(nome);
    c->setReadOnly(true);
    return c;
}
TCampos* somenteleitura(QWidget* pai, const QString& nome, int tamanho) {
    TCampos* c = novocampo(pai, nome, tamanho);
    c->setReadOnly(true);
    return c;
}
} // namespace

Tfselcpti::Tfselcpti(QWidget* parent)
    : ModalForm("fselcpti", "  CONVOCAÇÃO PARA TRABALHO INTERMITENTE", parent), cti(dm->zco) {
    setGlobal(fselcpti);
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"CODCONV", "Código", 60}, {"DTINICIO", "Início", 85}, {"DTFIM", "Final", 85},
                       {"DSCJORNADA", "Descrição", 400}});
    grid1->setDataset(&cti);
    entrada = new QGroupBox(this);
    codconv = new QLineEdit(entrada);
    // Hidden number of the call-up being edited: "0" for a new one, empty when no edit is running.
    codconv->setVisible(false);
    dtinicio = new CampoData(entrada);
    dtinicio->setObjectName("dtinicio");
    dtfim = new CampoData(entrada);
    dtfim->setObjectName("dtfim");
    dtprevpgto = new CampoData(entrada);
    dtprevpgto->setObjectName("dtprevpgto");
    horariocontratual = combo(entrada, "horariocontratual");
    codhorcontrat = new QLineEdit(entrada);
    // Hidden code of the schedule shown in horariocontratual; this code is what gets saved, the
    // text is just for display.
    codhorcontrat->setVisible(false);
    dscjornada = new TLabel1(entrada);
    dscjornada->setObjectName("dscjornada");
    dscjornada->setMaxLength(200);
    indlocal = new QComboBox(entrada);
    indlocal->setObjectName("indlocal");
    indlocal->addItems(locaisdeprestacao());
    // Read-only as the list was: a call-up keeps the place it was loaded with.
    indlocal->setEnabled(false);
    cepcpti = combo(entrada, "cepcpti");
    cepcpti->setMaxLength(8);
    nomelograd = combo(entrada, "nomelograd");
    tplograd = new QLineEdit(entrada);
    // Holds the short street type that is saved and that the list query joins on, while nomelograd
    // shows its description.
    tplograd->setVisible(false);
    dsclograd = somenteleitura(entrada, "dsclograd", 80);
    nrlograd = somenteleitura(entrada, "nrlograd", 6);
    bairro = somenteleitura(entrada, "bairro", 20);
    complem = somenteleitura(entrada, "complem", 30);
    codmunic = combo(entrada, "codmunic");
    codmunic->setMaxLength(7);
    municipio = somenteleitura(entrada, "municipio", 22);
    uf = somenteleitura(entrada, "uf", 2);
    gravar = new QPushButton("[F4]   &Gravar", entrada);
    gravar->setObjectName("gravar");
    auto* g = new QGridLayout(entrada);
    colocarcomlegenda(g, 0, 0, "Data de Inicio", dtinicio);
    colocarcomlegenda(g, 0, 1, "Data Final", dtfim);
    colocarcomlegenda(g, 0, 2, "Previsão\ndo Pagamento", dtprevpgto);
    colocarcomlegenda(g, 0, 3, "Horário Contratual", horariocontratual);
    colocarcomlegenda(g, 2, 0, "Descrição da Jornada Intermitente", dscjornada, 4);
    colocarcomlegenda(g, 4, 0, "Indicativo do Local da Prestação do Trabalho Intermitente", indlocal, 4);
    colocarcomlegenda(g, 6, 0, "Cep  [F2]", cepcpti);
    colocarcomlegenda(g, 6, 1, "Tipo de Logradouro  [F2]", nomelograd);
    colocarcomlegenda(g, 6, 2, "Descrição do Logradouro", dsclograd, 2);
    colocarcomlegenda(g, 8, 0, "Número", nrlograd);
    colocarcomlegenda(g, 8, 1, "Bairro", bairro);
    colocarcomlegenda(g, 8, 2, "Complemento", complem, 2);
    colocarcomlegenda(g, 10, 0, "Municipio (Ibge)", codmunic);
    colocarcomlegenda(g, 10, 1, "Municipio", municipio);
    colocarcomlegenda(g, 10, 2, "UF", uf);
    g->addWidget(gravar, 11, 3);
    // Entry opens with INSERIR or ALTERAR; until then the group takes no input, which is also how
    // the save command knows that no edit is running.
    entrada->setEnabled(false);

    QMenu* m = menudagrade(grid1);
    connect(comandodagrade(grid1, m, "inserir", "INSERIR", Qt::Key_Insert), &QAction::triggered, this,
            &Tfselcpti::inserirClick);
    connect(comandodagrade(grid1, m, "alterar", "ALTERAR", Qt::Key_F2), &QAction::triggered, this,
            &Tfselcpti::alterarClick);
    // A deletion has no behaviour of its own: the item is offered and does nothing.
    comandodagrade(grid1, m, "excluir", "EXCLUIR", Qt::Key_Delete);
    connect(comandodagrade(grid1, m, "empregador", "SELECIONAR EMPREGADOR", Qt::Key_F7), &QAction::triggered, this,
            &Tfselcpti::outroempregadorClick);
    connect(comandodagrade(grid1, m, "trabalhadores", "CONTROLE DE TRABALHADORES CONVOCADOS", Qt::Key_F3),
            &QAction::triggered, this, &Tfselcpti::trabalhadoresClick);
    connect(gravar, &QPushButton::clicked, this, &Tfselcpti::gravarClick);
    // The save command belongs to the whole window, so it is ignored unless an edit is open.
    setSave([this] {
        if (entrada->isEnabled()) gravarClick();
    });
    connect(horariocontratual, &TQzComboEdit::buttonClicked, this, &Tfselcpti::pesquisarhorario);
    connect(nomelograd, &TQzComboEdit::buttonClicked, this, &Tfselcpti::pesquisarlogradouro);
    connect(cepcpti, &TQzComboEdit::buttonClicked, this, &Tfselcpti::pesquisarcep);
    connect(codmunic, &TQzComboEdit::buttonClicked, this, &Tfselcpti::pesquisarmunicipio);
    // Coming back to the list by key or mouse drops the edit, as eventFilter calls entrarnagrade.
    grid1->installEventFilter(this);

    auto* l = new QVBoxLayout(this);
    l->addWidget(grid1, 1);
    l->addWidget(entrada);
    resize(900, 640);
    setHome(grid1);
    closeOnDone(cti);
}

Tfselcpti::~Tfselcpti() {
    cti.close();
}

void Tfselcpti::primeiraExibicao() {
    abrirlista();
    grid1->setFocus();
}

void Tfselcpti::abrirlista() {
    cti.setKeyFields("codconv");
    try {
        abrirconvocacoes(cti, atual().empregadoratual, atual().competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uselcpti", this);
    }
}

bool Tfselcpti::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid1 && evento->type() == QEvent::FocusIn) entrarnagrade();
    return ModalForm::eventFilter(objeto, evento);
}

// Hidden fields are cleared as well: gravarClick reads them, so a schedule code left from an
// earlier row would be saved with the next new call-up. indlocal goes back to position 0, and
// since the combo is disabled a new call-up is saved with 0, for which no address is demanded.
void Tfselcpti::entrarnagrade() {
    entrada->setEnabled(false);
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{codconv, dtinicio, dtfim, dtprevpgto, horariocontratual,
                                                          codhorcontrat, dscjornada, cepcpti, nomelograd, tplograd,
                                                          dsclograd, nrlograd, bairro, complem, codmunic, municipio, uf})
        e->clear();
    indlocal->setCurrentIndex(0);
}

// Sets just the number, relying on entrarnagrade for the empty fields. The group is enabled first
// because a disabled widget cannot take the focus.
void Tfselcpti::inserirClick() {
    entrada->setEnabled(true);
    codconv->setText("0");
    dtinicio->setFocus();
}

void Tfselcpti::alterarClick() {
    if (!cti.isOpen() || cti.isEmpty() || cti.field("codconv").asInteger() <= 0) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Convocações");
        return;
    }
    // Copies the row into the widgets, codes together with their texts, since gravarClick saves
    // from the widgets and not from the row: a saved column not copied here would be overwritten
    // with an empty value.
    codconv->setText(cti.field("codconv").asString());
    dtinicio->setData(cti.field("dtinicio").asDate());
    dtfim->setData(cti.field("dtfim").asDate());
    dtprevpgto->setData(cti.field("dtprevpgto").asDate());
    codhorcontrat->setText(cti.field("codhorcontrat").asString());
    horariocontratual->setText(cti.field("horariocontratual").asString());
    dscjornada->setText(cti.field("dscjornada").asString());
    indlocal->setCurrentIndex(int(cti.field("indlocal").asInteger()));
    cepcpti->setText(cti.field("cep").asString());
    tplograd->setText(cti.field("tplograd").asString());
    nomelograd->setText(cti.field("nomelograd").asString());
    dsclograd->setText(cti.field("dsclograd").asString());
    nrlograd->setText(cti.field("nrlograd").asString());
    bairro->setText(cti.field("bairro").asString());
    complem->setText(cti.field("complem").asString());
    // A null municipality becomes an empty text, read back as 0 by gravarClick and written as null
    // again by gravarconvocacao.
    codmunic->setText(cti.field("codmunic").isNull() ? QString() : cti.field("codmunic").asString());
    municipio->setText(cti.field("municipio").asString());
    uf->setText(cti.field("uf").asString());
    entrada->setEnabled(true);
    dtinicio->setFocus();
}

// The order is check, confirm, write, so the user is not asked to confirm a record that would be
// refused.
void Tfselcpti::gravarClick() {
    Convocacao c;
    c.codconv = codconv->text().toInt();
    // A date without a value sets its flag and becomes an invalid QDate; verificarconvocacao
    // refuses on either sign, so such a date does not reach the write.
    const auto ini = dtinicio->data(), fim = dtfim->data(), prev = dtprevpgto->data();
    c.dtinicioilegivel = !ini.has_value();
    c.dtinicio = ini.value_or(QDate());
    c.dtfimilegivel = !fim.has_value();
    c.dtfim = fim.value_or(QDate());
    c.dtprevpgtoilegivel = !prev.has_value();
    c.dtprevpgto = prev.value_or(QDate());
    // toInt gives 0 for empty text, so an unfilled schedule counts as not chosen and the
    // description becomes required; the municipality below works the same way.
    c.codhorcontrat = codhorcontrat->text().toInt();
    c.dscjornada = dscjornada->text();
    c.indlocal = indlocal->currentIndex();
    c.tplograd = tplograd->text();
    c.dsclograd = dsclograd->text();
    c.nrlograd = nrlograd->text();
    c.complem = complem->text();
    c.bairro = bairro->text();
    c.cep = cepcpti->text();
    c.codmunic = codmunic->text().toInt();
    c.uf = uf->text();
    if (!mostrarrecusas(verificarconvocacao(c))) return;
    // The check may have filled the number with "S/N"; the field shows it before the confirmation,
    // so the user sees the number that will be stored.
    nrlograd->setText(c.nrlograd);
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados de Convocação Para Trabalho Intermitente?"))
        return;
    if (!gravarnobanco(dm->zco, "uselcpti", this, [&] {
            gravarconvocacao(dm->zco, atual().empregadoratual, atual().competenciaatual, c);
        })) {
        // After a failed write the widgets keep their values, so the user can correct them and
        // save again.
        dtinicio->setFocus();
        return;
    }
    cti.refresh();
    grid1->setFocus();
    // Called directly as well, so the entry is cleared even if setFocus raises no FocusIn event; a
    // second run changes nothing more.
    entrarnagrade();
}

void Tfselcpti::trabalhadoresClick() {
    if (!cti.isOpen() || cti.isEmpty() || cti.field("codconv").asInteger() <= 0) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar a Convocação Para Vincular Trabalhadores");
        return;
    }
    // Set before abrirmodulo, because the constructor of Tfcadcpti copies it into codconv.
    atual().codigoselecionado = int(cti.field("codconv").asInteger());
    abrirmodulo(fcadcpti, this);
}

void Tfselcpti::outroempregadorClick() {
    // The employer is compared before and after, as the chooser may be left without a change; the
    // list is reread only when another employer is current.
    const int antes = atual().empregadoratual;
    abrirmodulo(fselemp, this);
    if (atual().empregadoratual != antes) abrirlista();
    grid1->setFocus();
}

void Tfselcpti::pesquisarhorario() {
    TPesquisaZ p(dm->zco);
    p.Caption = "  Pesquisa Horário Contratual";
    p.Focus = "hraman";
    p.GridFields = {"hraman"};
    p.GridDisplay = {"Horário"};
    p.GridColLargura = {"200"};
    p.setSql(sqlconvocacao::horarios());
    p.Parametros = {{"empreg", atual().empregadoratual}};
    p.Mostrar();
    // A search closed without a choice leaves the previous code and text untouched.
    if (!p.PesqOK) return;
    codhorcontrat->setText(p.Dados.field("hracod").asString());
    horariocontratual->setText(p.Dados.field("hraman").asString());
}

void Tfselcpti::pesquisarlogradouro() {
    pesquisacadastro("lograd");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    // resumo is the key the list query joins on, so it goes to the hidden field, and descricao
    // goes to the visible one.
    tplograd->setText(Pesquisa1().Dados.field("resumo").asString());
    nomelograd->setText(Pesquisa1().Dados.field("descricao").asString());
}

// Needs an accepted dialog and a row with a street name; otherwise the address stays as it was.
// The street type is not filled here, yet verificarconvocacao demands it for a place outside the
// establishment, so it is chosen separately with its own button.
void Tfselcpti::pesquisarcep() {
    Tfpesqcep p(this);
    if (p.exec() != QDialog::Accepted || !p.cep.isOpen() || p.cep.isEmpty() ||
        p.cep.field("logradouro").asString().isEmpty())
        return;
    cepcpti->setText(p.numerocep->text());
    // Cut to 80 here, and to 20 for bairro below, the sizes given to these fields in the
    // constructor.
    dsclograd->setText(p.cep.field("logradouro").asString().left(80));
    complem->setText(p.cep.field("complemento").asString());
    municipio->setText(p.cep.field("municipio").asString());
    bairro->setText(p.cep.field("bairro").asString().left(20));
    uf->setText(p.cep.field("uf").asString());
    codmunic->setText(p.cep.field("ibgemunicipio").asString());
}

void Tfselcpti::pesquisarmunicipio() {
    if (escolhermunicipio(codmunic, municipio, uf)) municipio->setText(municipio->text().left(20));
}

Tfcadcpti::Tfcadcpti(QWidget* parent)
    : ModalForm("fcadcpti", "   CONVOCAÇÃO PARA TRABALHO INTERMITENTE  -  CONTROLE DE TRABALHADORES CONVOCADOS", parent),
      disponiveis(dm->zco), vinculados(dm->zco) {
    setGlobal(fcadcpti);
    // Copied once because codigoselecionado is shared with other forms and could change while this
    // window is open; the later queries and writes use this copy.
    codconv = atual().codigoselecionado;
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"FUNNOM", "Trabalhadores Disponíveis", 300}});
    grid1->setDataset(&disponiveis);
    grid2 = new DataGrid(this);
    grid2->setObjectName("grid2");
    grid2->setColumns({{"FUNNOM", "Trabalhadores Selecionados", 300}});
    grid2->setDataset(&vinculados);
    auto botao = [this](const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, this);
        b->setToolTip(dica);
        return b;
    };
    QPushButton* um = botao(">", "  Inserir Funcionário Selecionado  ");
    QPushButton* todos = botao(">>>", "  Inserir Todos os Funcionários  ");
    QPushButton* tira = botao("<", "  Excluir Funcionário Selecionado");
    QPushButton* tiratodos = botao("<<<", "  Excluir Todos os Funcionários  ");
    // Buttons, menu commands, double clicks and drags all end in the same four slots, which work
    // from the current rows of the lists and not from the widget used, so a rule added to a slot
    // covers each way in.
    connect(um, &QPushButton::clicked, this, &Tfcadcpti::inserirClick);
    connect(todos, &QPushButton::clicked, this, &Tfcadcpti::inserirtodosClick);
    connect(tira, &QPushButton::clicked, this, &Tfcadcpti::excluirClick);
    connect(tiratodos, &QPushButton::clicked, this, &Tfcadcpti::excluirtodosClick);
    QMenu* m1 = menudagrade(grid1);
    connect(comandodagrade(grid1, m1, "inserir", "INSERIR", Qt::Key_Insert), &QAction::triggered, this,
            &Tfcadcpti::inserirClick);
    connect(comandodagrade(grid1, m1, "inserirtodos", "INSERIR TODOS", Qt::CTRL | Qt::Key_Insert), &QAction::triggered,
            this, &Tfcadcpti::inserirtodosClick);
    QMenu* m2 = menudagrade(grid2);
    connect(comandodagrade(grid2, m2, "excluir", "EXCLUIR", Qt::Key_Delete), &QAction::triggered, this,
            &Tfcadcpti::excluirClick);
    connect(comandodagrade(grid2, m2, "excluirtodos", "EXCLUIR TODOS", Qt::CTRL | Qt::Key_Delete), &QAction::triggered,
            this, &Tfcadcpti::excluirtodosClick);
    connect(grid1, &QAbstractItemView::doubleClicked, this, &Tfcadcpti::inserirClick);
    connect(grid2, &QAbstractItemView::doubleClicked, this, &Tfcadcpti::excluirClick);
    arrastarlinhas(grid1, grid2, [this] { inserirClick(); });
    arrastarlinhas(grid2, grid1, [this] { excluirClick(); });
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {um, todos, tira, tiratodos})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* l = new QHBoxLayout(this);
    l->addWidget(grid1, 1);
    l->addLayout(botoes);
    l->addWidget(grid2, 1);
    resize(820, 480);
    setEsc([this] { reject(); });
    closeOnDone(vinculados);
    closeOnDone(disponiveis);
}

Tfcadcpti::~Tfcadcpti() = default;

void Tfcadcpti::primeiraExibicao() {
    abrirlistas();
    grid1->setFocus();
}

// Both lists are reread together after a write. An attached worker stays in the available list,
// since its query does not look at cpti; attaching him again just sets the same values on his
// unsent row.
void Tfcadcpti::abrirlistas() {
    try {
        abrirdisponiveis(disponiveis, atual().empregadoratual);
        abrirvinculados(vinculados, atual().empregadoratual, codconv);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadcpti", this);
    }
}

void Tfcadcpti::inserirClick() {
    if (!disponiveis.isOpen() || disponiveis.isEmpty()) {
        mensagem(atual().titulosistema, "Não Localizado Trabalhador Ativo Para Convocação");
        return;
    }
    // Both values are read before the write, and functa travels with the code because vincular
    // stores it.
    const int funcod = int(disponiveis.field("funcod").asInteger());
    const QString functa = disponiveis.field("functa").asString();
    if (gravarnobanco(dm->zco, "ucadcpti", this, [&] {
            vincular(dm->zco, atual().empregadoratual, atual().competenciaatual, codconv, funcod, functa);
        }))
        abrirlistas();
}

// The list is used just to test for rows: vinculartodos selects the workers again in the database,
// so the selected row plays no part.
void Tfcadcpti::inserirtodosClick() {
    if (!disponiveis.isOpen() || disponiveis.isEmpty()) return;
    if (gravarnobanco(dm->zco, "ucadcpti", this,
                      [&] { vinculartodos(dm->zco, atual().empregadoratual, atual().competenciaatual, codconv); }))
        abrirlistas();
}

void Tfcadcpti::excluirClick() {
    if (!vinculados.isOpen() || vinculados.isEmpty()) return;
    // The code must be above 0 here: desvincular takes 0 as all the workers of the call-up.
    const int funcod = int(vinculados.field("funcod").asInteger());
    if (gravarnobanco(dm->zco, "ucadcpti", this, [&] {
            desvincular(dm->zco, atual().empregadoratual, atual().competenciaatual, codconv, funcod);
        }))
        abrirlistas();
}

void Tfcadcpti::excluirtodosClick() {
    if (!vinculados.isOpen() || vinculados.isEmpty()) return;
    // The last argument, 0, stands for all: the active unsent rows of this call-up are set to 9 in
    // one statement.
    if (gravarnobanco(dm->zco, "ucadcpti", this,
                      [&] { desvincular(dm->zco, atual().empregadoratual, atual().competenciaatual, codconv, 0); }))
        abrirlistas();
}
