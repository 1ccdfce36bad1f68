/*
 * Edits one tax lotation of the current employer on the first tab and that lotation's judicial
 * processes on the second. The text of codlotacao is the state both tabs share: codigo() turns it
 * into a number, and 0 means the lotation has no row yet. Opening copies the selected code there
 * and selecionardados() fills the fields through kit_; saving checks the typed values, writes
 * them, stores the resulting code and reads the row back. The process list is opened only when its
 * tab is first entered, and its rows are edited through kitprocesso_ in a panel that stays
 * disabled until an insert or a change begins.
 */
#include "registries/employers/lotation_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/employers/lotations.h"
#include "registries/tables/fpas_picker.h"
#include "registries/tables/postal_code_lookup.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Passed to setGlobal() by the constructor; the lotation list hands this pointer to abrirmodulo()
// to open the editor.
Tfcadlotacao* fcadlotacao = nullptr;

namespace {
const char* const unidade = "ucadlotacao";

// Read-only stops typing, and NoFocus keeps both Tab and a mouse click from stopping on the field.
QLineEdit* exibicao(QWidget* dono, const char* nome) {
    auto* c = new QLineEdit(dono);
    c->setObjectName(nome);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

// The order matters: the kit first creates the widgets from camposlotacao(), then the pointers are
// fetched from it by name, and only after that are help texts, layout and signals attached. The
// names asked for here have to match the widget names in that list; "cidade", for example, is the
// name given there to the field cmunom.
Tfcadlotacao::Tfcadlotacao(QWidget* parent)
    : ModalForm("fcadlotacao", "   CADASTRO DE LOTAÇÕES TRIBUTÁRIAS", parent), processos(dm->zco) {
    setGlobal(fcadlotacao);
    setEsc([this] { voltar(); });
    paginas = new QTabWidget(this);
    paginas->setObjectName("paginas");
    dadoscadastrais = new QWidget(paginas);
    processosjudiciais = new QWidget(paginas);
    paginas->addTab(dadoscadastrais, "   &Dados Cadastrais   ");
    paginas->addTab(processosjudiciais, "   &Processos Judiciais (Terceiros)   ");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paginas);

    QWidget* p1 = dadoscadastrais;
    codlotacao = exibicao(p1, "codlotacao");
    nomelotacao = exibicao(p1, "nomelotacao");
    // A field added to camposlotacao() gets its widget here, but it still needs its own place in
    // the grid below.
    for (const RecordField& f : camposlotacao())
        kit_.create(f, p1);
    tplotacao = kit_.widget<TQzComboEdit>("tplotacao");
    tpinsc = kit_.widget<TQzComboBox>("tpinsc");
    nrinsc = kit_.widget<TCampos>("nrinsc");
    nmrazao = kit_.widget<TCampos>("nmrazao");
    fpas = kit_.widget<TQzComboEdit>("fpas");
    codtercs = kit_.widget<QLineEdit>("codtercs");
    codtercssusp = kit_.widget<TCampos>("codtercssusp");
    tpinsccontrat = kit_.widget<TQzComboBox>("tpinsccontrat");
    nrinsccontrat = kit_.widget<TCampos>("nrinsccontrat");
    tpinscprop = kit_.widget<TQzComboBox>("tpinscprop");
    nrinscprop = kit_.widget<TCampos>("nrinscprop");
    cep = kit_.widget<TQzComboEdit>("cep");
    tplograd = kit_.widget<TQzComboEdit>("tplograd");
    nomelogr = kit_.widget<QLineEdit>("nomelogr");
    dsclograd = kit_.widget<TCampos>("dsclograd");
    nrlograd = kit_.widget<TCampos>("nrlograd");
    complemento = kit_.widget<TCampos>("complemento");
    bairro = kit_.widget<TCampos>("bairro");
    codmunic = kit_.widget<TQzComboEdit>("codmunic");
    cidade = kit_.widget<QLineEdit>("cidade");
    uf = kit_.widget<QLineEdit>("uf");
    gravar1 = new QPushButton("[F4] - Gravar", p1);
    gravar1->setObjectName("gravar1");
    const QString regraendereco = "Preenchimento obrigatório quando informado o CEP";
    dsclograd->setTextoHelp({"Descrição do logradouro (eSocial)", regraendereco});
    nrlograd->setTextoHelp({"Número do logradouro. Se não houver número, informar \"S/N\"", regraendereco});
    bairro->setTextoHelp({"Nome do bairro/distrito (eSocial)"});

    auto* g = new QGridLayout(p1);
    int linha = 0;
    // Places a kit field by widget name, with the caption from its RecordField; a name that
    // matches no field places nothing and reports nothing. It captures linha by reference, so it
    // follows the current block. A block takes two grid rows, captions on linha and fields on
    // linha + 1, which is why linha grows by 2: the first block uses rows 0 and 1, the second 2
    // and 3.
    auto rotulo = [&](const QString& nome, int coluna, int largura = 1) {
        for (const RecordField& f : kit_.fields())
            if (f.widgetName() == nome)
                colocarcomlegenda(g, linha, coluna, f.caption, kit_.widget(nome), largura);
    };
    colocarcomlegenda(g, linha, 0, "Código", codlotacao);
    rotulo("tplotacao", 1);
    // No caption of its own: it goes straight into the field row, linha + 1, beside the code it
    // describes. The contractor's and owner's numbers and nomelogr are placed the same way.
    g->addWidget(nomelotacao, linha + 1, 2, 1, 4);
    linha += 2;
    rotulo("tpinsc", 0, 2);
    rotulo("nrinsc", 2);
    rotulo("nmrazao", 3, 3);
    linha += 2;
    rotulo("fpas", 0);
    rotulo("codtercs", 1);
    rotulo("codtercssusp", 2);
    linha += 2;
    rotulo("tpinsccontrat", 0);
    g->addWidget(nrinsccontrat, linha + 1, 1, 1, 2);
    rotulo("tpinscprop", 3);
    g->addWidget(nrinscprop, linha + 1, 4, 1, 2);
    linha += 2;
    rotulo("cep", 0);
    rotulo("tplograd", 1);
    g->addWidget(nomelogr, linha + 1, 2, 1, 2);
    linha += 2;
    rotulo("dsclograd", 0, 3);
    rotulo("nrlograd", 3);
    rotulo("complemento", 4, 2);
    linha += 2;
    rotulo("bairro", 0, 2);
    rotulo("codmunic", 2);
    rotulo("cidade", 3, 2);
    rotulo("uf", 5);
    linha += 2;
    g->addWidget(gravar1, linha, 5);

    QWidget* p2 = processosjudiciais;
    gridprocessos = new DataGrid(p2);
    gridprocessos->setObjectName("gridprocessos");
    gridprocessos->setColumns(
        {{"CODTERC", "Cód. Terceiros", 100}, {"NRPROCJUD", "Nº do Processo Judicial", 260}});
    aparenciaDaGrade(gridprocessos, "Tahoma", 13);
    painelprocesso = new QGroupBox(p2);
    painelprocesso->setObjectName("painelprocesso");
    // Hidden state of the process panel: "0" while a process is being inserted, otherwise the code
    // of the row being changed. gravar2Click() chooses between insert and update by it.
    codigoprocesso = new QLineEdit(painelprocesso);
    codigoprocesso->setObjectName("codigoprocesso");
    codigoprocesso->hide();
    for (const RecordField& f : camposprocessodalotacao())
        kitprocesso_.create(f, painelprocesso);
    codterc = kitprocesso_.widget<TCampos>("codterc");
    nrprocjud = kitprocesso_.widget<TQzComboEdit>("nrprocjud");
    gravar2 = new QPushButton("[F4] - Gravar", painelprocesso);
    gravar2->setObjectName("gravar2");
    auto* gp = new QGridLayout(painelprocesso);
    int coluna = 0;
    // The two process fields take columns 0 and 1, leaving coluna at 2, so the button lands in row
    // 1, column 2, to the right of them.
    for (const RecordField& f : kitprocesso_.fields())
        colocarcomlegenda(gp, 0, coluna++, f.caption, kitprocesso_.widget(f.widgetName()));
    gp->addWidget(gravar2, 1, coluna);
    auto* l2 = new QVBoxLayout(p2);
    l2->addWidget(gridprocessos, 1);
    l2->addWidget(painelprocesso);
    painelprocesso->setEnabled(false);

    QMenu* menu = menudagrade(gridprocessos);
    inserirprocesso = comandodagrade(gridprocessos, menu, "inserirprocesso", "INSERIR", Qt::Key_Insert);
    alterarprocesso = comandodagrade(gridprocessos, menu, "alterarprocesso", "ALTERAR", Qt::Key_F2);
    excluirprocesso = comandodagrade(gridprocessos, menu, "excluirprocesso", "EXCLUIR", Qt::Key_Delete);
    connect(inserirprocesso, &QAction::triggered, this, &Tfcadlotacao::inserirprocessoClick);
    connect(alterarprocesso, &QAction::triggered, this, &Tfcadlotacao::alterarprocessoClick);
    connect(excluirprocesso, &QAction::triggered, this, &Tfcadlotacao::excluirprocessoClick);
    connect(gravar1, &QPushButton::clicked, this, &Tfcadlotacao::gravar1Click);
    connect(gravar2, &QPushButton::clicked, this, &Tfcadlotacao::gravar2Click);
    connect(tplotacao, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisartipo);
    connect(fpas, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarfpas);
    connect(cep, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarcep);
    connect(tplograd, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarlogradouro);
    connect(codmunic, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarmunicipio);
    connect(nrprocjud, &TQzComboEdit::buttonClicked, this, &Tfcadlotacao::pesquisarprocesso);
    // The processes are read on the first visit to their tab and only for a lotation that has a
    // code. Later visits find the dataset open and reuse it, so code that changes processes has to
    // refresh it itself.
    connect(paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1 && codigo() > 0 && !processos.isOpen()) selecionarprocessos();
    });
    processos.setKeyFields("codigo");
    // Both filters end in eventFilter(): one watches the focus leaving the kind of lotation, the
    // other watches it entering the process list.
    tplotacao->installEventFilter(this);
    gridprocessos->installEventFilter(this);
    // Saving goes to the tab in view, so the same command writes the lotation on tab 0 and the
    // process on tab 1.
    setSave([this] {
        if (paginas->currentIndex() == 0)
            gravar1Click();
        else
            gravar2Click();
    });
    // Process rows are keyed by the lotation's code, which a new lotation lacks, so their tab
    // stays hidden until a row has been read or saved.
    mostrarprocessos(false);
    resize(900, 520);
}

Tfcadlotacao::~Tfcadlotacao() {
    processos.close();
}

// Empty or non-numeric text gives 0, which the callers treat as a lotation not yet saved.
int Tfcadlotacao::codigo() const {
    return codlotacao->text().toInt();
}

// Hiding the tab keeps its index, so page 1 means the processes throughout this class whether the
// tab is visible or not.
void Tfcadlotacao::mostrarprocessos(bool visivel) {
    paginas->setTabVisible(1, visivel);
}

// With code 0 nothing is read: the fields stay as created and the first save inserts a row.
void Tfcadlotacao::primeiraExibicao() {
    paginas->setCurrentIndex(0);
    codlotacao->setText(QString::number(atual().codigoselecionado));
    if (atual().codigoselecionado > 0) selecionardados();
    tplotacao->setFocus();
}

// Reads the lotation whose code is in codlotacao, so that text has to be set before the call. A
// failed query or a missing row returns early and leaves the fields and the process tab as they
// were.
void Tfcadlotacao::selecionardados() {
    Dataset q(dm->zco);
    q.setSql(sqllotacao());
    q.setParam("cod", atual().empregadoratual);
    q.setParam("lot", codlotacao->text());
    if (!abrirconsulta(q, unidade, this)) return;
    if (q.isEmpty()) return;
    codlotacao->setText(q.field("codlotacao").asString());
    kit_.load(q);
    // No state of its own: the municipality's.
    if (uf->text().trimmed().isEmpty()) uf->setText(q.field("cmuest").asString());
    // The query returns only the code of the kind of lotation; its name has to be looked up
    // separately, after the kit has filled tplotacao.
    selecionarlotacao();
    mostrarprocessos(true);
}

// The old name is cleared first, so an empty code, an unknown code or a failed query leaves the
// name blank instead of describing another kind.
void Tfcadlotacao::selecionarlotacao() {
    nomelotacao->clear();
    if (tplotacao->text().trimmed().isEmpty()) return;
    Dataset q(dm->zco);
    q.setSql("select lotnom from lotacoes where lotcod=:cod ");
    q.setParam("cod", tplotacao->text().trimmed());
    try {
        q.open();
        if (!q.isEmpty()) nomelotacao->setText(q.field("lotnom").asString());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// After a failed open the grid still receives the dataset, but closed. The process commands test
// isOpen() for that reason, and entering the tab again retries while it is closed.
void Tfcadlotacao::selecionarprocessos() {
    processos.setSql(sqlprocessosdalotacao());
    processos.setParam("cod", atual().empregadoratual);
    processos.setParam("lot", codlotacao->text());
    try {
        processos.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    gridprocessos->setDataset(&processos);
}

// Turns the field name of a Refusal into the widget to correct. Fields of both tabs are handled
// because both save handlers use it; a name not listed leaves the focus where it is. A new refusal
// in lotations.cpp on another field needs a branch here.
void Tfcadlotacao::focarcampo(const QString& nome) {
    if (nome == campolotacao::tpinsc)
        tpinsc->setFocus();
    else if (nome == campolotacao::nrinsc)
        nrinsc->setFocus();
    else if (nome == campolotacao::nmrazao)
        nmrazao->setFocus();
    else if (nome == campolotacao::tplotacao)
        tplotacao->setFocus();
    else if (nome == campolotacao::fpas)
        fpas->setFocus();
    else if (nome == campolotacao::codterc)
        codterc->setFocus();
    else if (nome == campolotacao::nrprocjud)
        nrprocjud->setFocus();
}

// The values are taken once, so what is checked is also what is written, even though a
// confirmation comes in between. Lotacao carries just the code and the fields verificarlotacao()
// judges; the write uses the whole of digitado. Each refusal is shown in turn, then the focus goes
// to the first: with name and Fpas both empty, two messages appear and the focus ends on nmrazao.
void Tfcadlotacao::gravar1Click() {
    const RecordValues digitado = kit_.values(camposlotacao());
    Lotacao l;
    l.codlotacao = codigo();
    l.nmrazao = digitado.raw("nmrazao");
    l.tplotacao = digitado.raw("tplotacao");
    l.tpinsc = digitado.integer("tpinsc");
    l.nrinsc = digitado.raw("nrinsc");
    l.fpas = digitado.raw("fpas");
    const auto falhas = verificarlotacao(l);
    for (const Refusal& f : falhas)
        mensagem(atual().titulosistema, f.message);
    if (!falhas.isEmpty()) {
        focarcampo(falhas.first().field);
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados da Lotação Tributária?")) return;
    int gravado = 0;
    // For a new lotation l.codlotacao is 0 and gravado receives the generated code; for an
    // existing one it comes back unchanged. It is used only when the write succeeded, and it must
    // reach codlotacao before selecionardados(), which queries by that text. Otherwise the next
    // save would insert a second row.
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            gravado = gravarlotacao(dm->zco, atual().empregadoratual, l.codlotacao, kit_.loaded(), digitado);
        })) {
        codlotacao->setText(QString::number(gravado));
        // Saved, the row is the one now read: a further save is written over it. The reading ends
        // with the save, holding no transaction open.
        selecionardados();
        dm->zco.endRead();
        mostrarprocessos(true);
    }
    tplotacao->setFocus();
}

// With the panel disabled gravar2Click() returns at once, so the save command pressed on the list
// writes nothing.
void Tfcadlotacao::entrarnalista() {
    painelprocesso->setEnabled(false);
}

// Starts an empty process with code "0". Values loaded by an earlier ALTERAR belong to another
// row, so the kit is told to forget them. The panel is enabled before codterc gets the focus,
// because a disabled widget cannot take it.
void Tfcadlotacao::inserirprocessoClick() {
    if (codigo() <= 0) return;
    codigoprocesso->setText("0");
    codterc->clear();
    nrprocjud->clear();
    kitprocesso_.forget();
    painelprocesso->setEnabled(true);
    codterc->setFocus();
}

// Copies the list's current row into the panel. Its code goes to codigoprocesso so that the save
// updates that row, and kitprocesso_ keeps the loaded record that the update receives.
void Tfcadlotacao::alterarprocessoClick() {
    if (!processos.isOpen() || processos.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Cadastrar Processos Jurídicos");
        return;
    }
    codigoprocesso->setText(processos.field("codigo").asString());
    kitprocesso_.load(processos);
    painelprocesso->setEnabled(true);
    codterc->setFocus();
}

// The code is read before the write, so the deletion names the row the user confirmed. The
// deletion marks the row instead of removing it; the refresh makes it vanish because the list
// query takes only ativo=1.
void Tfcadlotacao::excluirprocessoClick() {
    if (!processos.isOpen() || processos.isEmpty()) {
        mensagem(atual().titulosistema, "Necessário Cadastrar Processos Jurídicos");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Atenção - Não Será Possível Recuperar os Dados do Processo\n\n"
                            "Confirma Prosseguir a Exclusão do Processo Selecionado?"))
        return;
    const int processo = int(processos.field("codigo").asInteger());
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            ::excluirprocessodalotacao(dm->zco, atual().empregadoratual, codigo(), processo);
        })) {
        gridprocessos->setFocus();
        return;
    }
    processos.refresh();
    mensagem(atual().titulosistema, "Processo Jurídico Excluído Com Sucesso");
}

// The save command reaches this from anywhere on the second tab, so it first makes sure that a
// process is being edited and that its lotation has a code.
void Tfcadlotacao::gravar2Click() {
    if (!painelprocesso->isEnabled() || codigo() <= 0) return;
    const ProcessoDaLotacao p{codigoprocesso->text().toInt(), codterc->text(), nrprocjud->text()};
    const auto falhas = verificarprocessodalotacao(p);
    for (const Refusal& f : falhas)
        mensagem(atual().titulosistema, f.message);
    if (!falhas.isEmpty()) {
        focarcampo(falhas.first().field);
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Processo Judicial?")) return;
    int gravado = 0;
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            gravado = gravarprocessodalotacao(dm->zco, atual().empregadoratual, codigo(), p.codigo,
                                              kitprocesso_.loaded(),
                                              kitprocesso_.values(camposprocessodalotacao()));
        })) {
        // The list may be closed, for instance after a failed open, and then it is opened instead
        // of refreshed. The locate comes afterwards because a newly inserted row exists only in
        // the fresh result.
        if (processos.isOpen())
            processos.refresh();
        else
            selecionarprocessos();
        processos.locate("codigo", {gravado});
    }
    // Reached after a failed write too: either way the focus returns to the list and the panel is
    // disabled. The explicit call does not depend on the focus event arriving, which it may not if
    // the window is inactive.
    gridprocessos->setFocus();
    entrarnalista();
}

// Code and name are emptied before the search, so leaving it without a choice means no kind of
// lotation; selecionarlotacao() then finds the code empty and just keeps the name blank.
// pesquisacadastro() has to prepare the shared search window before Mostrar(), and the result is
// read only when PesqOK is set.
void Tfcadlotacao::pesquisartipo() {
    tplotacao->clear();
    nomelotacao->clear();
    pesquisacadastro("lotacoes");
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) tplotacao->setText(Pesquisa1().Dados.field("lotcod").asString());
    selecionarlotacao();
}

// Both codes are cleared together, since codtercs follows from the chosen Fpas and must not
// outlive it. Leaving the picker without a choice therefore leaves both empty.
void Tfcadlotacao::pesquisarfpas() {
    fpas->clear();
    codtercs->clear();
    aplicarfpas(escolherfpas(this));
}

void Tfcadlotacao::aplicarfpas(const EscolhaFpas& escolha) {
    if (!escolha.escolhido) return;
    fpas->setText(escolha.codigo);
    codtercs->setText(escolha.terc);
}

void Tfcadlotacao::pesquisarcep() {
    aplicarcep(escolhercep(this));
}

// Nothing is cleared beforehand: without a choice, or with an address that has no street, the form
// keeps its contents, including the old cep. Texts are shortened before being set; a bairro of 25
// letters keeps its first 20, the length camposlotacao() gives the field. The number and the kind
// of street are not touched.
void Tfcadlotacao::aplicarcep(const EscolhaCep& escolha) {
    if (!escolha.escolhido || escolha.endereco.logradouro.isEmpty()) return;
    cep->setText(escolha.cep.left(8));
    dsclograd->setText(escolha.endereco.logradouro.left(30));
    complemento->setText(escolha.endereco.complemento.left(40));
    cidade->setText(escolha.endereco.municipio.left(22));
    bairro->setText(escolha.endereco.bairro.left(20));
    uf->setText(escolha.endereco.uf);
    codmunic->setText(escolha.ibgemunicipio);
}

// resumo is the value kept in tplograd, and sqllotacao() joins on it to find the description
// again; descricao is only displayed.
void Tfcadlotacao::pesquisarlogradouro() {
    tplograd->clear();
    nomelogr->clear();
    pesquisacadastro("lograd");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    tplograd->setText(Pesquisa1().Dados.field("resumo").asString());
    nomelogr->setText(Pesquisa1().Dados.field("descricao").asString());
}

void Tfcadlotacao::pesquisarmunicipio() {
    escolhermunicipio(codmunic, cidade, uf);
}

void Tfcadlotacao::pesquisarprocesso() {
    nrprocjud->clear();
    pesquisacadastro("paj");
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) nrprocjud->setText(Pesquisa1().Dados.field("pajnum").asString());
}

// Only reacts to focus changes and consumes nothing: the event goes on to ModalForm in each case.
bool Tfcadlotacao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == gridprocessos && evento->type() == QEvent::FocusIn) entrarnalista();
    if (objeto == tplotacao && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Moving on by keys with no kind of lotation brings the focus back to it.
        if ((razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason) &&
            tplotacao->text().trimmed().isEmpty() && isVisible() && paginas->currentIndex() == 0)
            QTimer::singleShot(0, tplotacao, [this] {
                if (isVisible() && paginas->currentIndex() == 0) tplotacao->setFocus();
            });
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Goes back one step per call. From the process panel the first Esc returns to the list, which
// disables the panel; the second shows the first tab with the focus on tplotacao; the third closes
// the window.
void Tfcadlotacao::voltar() {
    if (paginas->currentIndex() == 0) {
        if (tplotacao->hasFocus())
            reject();
        else
            tplotacao->setFocus();
    } else if (gridprocessos->hasFocus()) {
        paginas->setCurrentIndex(0);
        tplotacao->setFocus();
    } else {
        gridprocessos->setFocus();
    }
}
