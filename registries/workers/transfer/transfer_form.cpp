/*
 * Moves one worker to another establishment, or undoes a move already recorded. primeiraExibicao
 * opens the possible destinations, and dadostransferencia settles the mode: a recorded transfer is
 * shown and can be cancelled, otherwise the worker's present data are proposed. The searches and
 * the level picker fill the shared member destino with codes of the destination selected at that
 * moment, and botao1Click completes it, has it checked and writes it. A change of destination
 * reloads the cost centres and, for a new transfer, looks the bank up again.
 */
#include "registries/workers/transfer/transfer_form.h"
#include "frame/fields/typed_fields.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/date_routines.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/workers/transfer/transfer_list_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

Tftransf2* ftransf2 = nullptr;

namespace {

const char* const unidade = "utransf2";

// The parent owns the returned field. A tamanho of 0 keeps the default length limit of QLineEdit.
QLineEdit* campo(QWidget* pai, const QString& nome, bool somenteleitura, int tamanho = 0) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(somenteleitura);
    if (tamanho > 0) e->setMaxLength(tamanho);
    return e;
}

// The form's own search over one statement: true when a row was chosen (then in `p.Dados`).
bool pesquisar(TPesquisaZ& p, const QString& legenda, const QString& sql, const QStringList& campos,
               const QStringList& titulos, const QStringList& larguras, const QString& foco = {}) {
    p.Caption = legenda;
    p.setSql(sql);
    p.GridFields = campos;
    p.GridDisplay = titulos;
    p.GridColLargura = larguras;
    // Without foco the search starts on the first grid field: pesquisarturno gets TURNOM, while
    // pesquisarbanco asks for bannom and gets BANNOM instead of BANCOD.
    p.Focus = foco.isEmpty() ? campos.value(0).toUpper() : foco.toUpper();
    p.Mostrar();
    // PesqOK alone is not enough for the callers, which read fields of p.Dados straight away; the
    // dataset must also be open and have a row.
    return p.PesqOK && p.Dados.isOpen() && !p.Dados.isEmpty();
}

} // namespace

Tftransf2::Tftransf2(const Dataset& linha, QWidget* parent)
    : ModalForm("ftransf2", "  TRANSFERÊNCIA DE FUNCIONÁRIO", parent), empresas(dm->zco), centro(dm->zco),
      linha_(linha) {
    setGlobal(ftransf2);
    closeOnDone(empresas);
    closeOnDone(centro);

    funnom = campo(this, "funnom", true);
    datatransferencia = campo(this, "datatransferencia", true);
    gridempresas = new DataGrid(this);
    gridempresas->setObjectName("empresas");
    gridempresas->setColumns({{"empcod", "Código", 50}, {"empnom", "Empresa ", 320}, {"empcgc", "Cnpj/Cei/Cpf", 130}});
    aparenciaDaGrade(gridempresas, "Tahoma", 13);
    gridcentro = new DataGrid(this);
    gridcentro->setObjectName("centro");
    gridcentro->setColumns({{"pccnom", "Centro de Custos", 320}});
    aparenciaDaGrade(gridcentro, "Tahoma", 13);

    nturno = campo(this, "nturno", true);
    nfaixa = campo(this, "nfaixa", true);
    funsal = campo(this, "funsal", false);
    aceitarvalor(funsal);
    sindic = campo(this, "sindic", true);
    funcbo = campo(this, "funcbo", true);
    funcao = campo(this, "funcao", true);
    nomelotacao = campo(this, "nomelotacao", true);
    resdes = campo(this, "resdes", true);
    descricao = campo(this, "descricao", true);
    funccc = new QComboBox(this);
    funccc->setObjectName("funccc");
    // The order matters: botao1Click stores the index itself, 0 for NÃO and 1 for SIM.
    funccc->addItems({"NÃO", "SIM"});
    nbanco = campo(this, "nbanco", true);
    nagenc = campo(this, "nagenc", true);
    funcco = campo(this, "funcco", false, 20);
    funcef = campo(this, "funcef", false, 5);
    funcef->setToolTip("CC - Conta Corrente\nCS - Conta Salário \nCP - Conta Poupança");
    botao1 = new QPushButton("TRANSFERIR", this);
    botao1->setObjectName("botao1");
    cancelar = new QPushButton("CANCELAR A TRANSFERÊNCIA", this);
    cancelar->setObjectName("cancelar");
    // Stays hidden until dadostransferencia finds a recorded transfer.
    cancelar->setVisible(false);

    auto* g = new QGridLayout;
    int l = 0;
    // Adds one labelled row to the grid layout and moves the row counter on. With a search method
    // it also adds a "..." button named after the field, such as "buscanturno" for nturno.
    auto linhacom = [&](const QString& rotulo, QWidget* w, void (Tftransf2::*busca)() = nullptr) {
        g->addWidget(new QLabel(rotulo, this), l, 0);
        g->addWidget(w, l, 1);
        if (busca) {
            auto* b = new QPushButton("...", this);
            b->setObjectName("busca" + w->objectName());
            // Keeps the search buttons out of the Tab order, so the keyboard goes from field to
            // field.
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, busca);
            g->addWidget(b, l, 2);
        }
        ++l;
    };
    linhacom("Funcionário", funnom);
    linhacom("Data da Transferência", datatransferencia);
    linhacom("Turno de Trabalho [Enter]", nturno, &Tftransf2::pesquisarturno);
    linhacom("Tabela de Salários", nfaixa, &Tftransf2::pesquisarnivel);
    linhacom("Salário", funsal);
    linhacom("Sindicato [Enter]", sindic, &Tftransf2::pesquisarsindicato);
    linhacom("Cbo", funcbo, &Tftransf2::pesquisarcargo);
    linhacom("Cargo", funcao);
    linhacom("Lotação", nomelotacao, &Tftransf2::pesquisarlotacao);
    linhacom("Créditar", funccc);
    linhacom("Banco", nbanco, &Tftransf2::pesquisarbanco);
    linhacom("Agência", nagenc);
    linhacom("C/Corrente", funcco);
    linhacom("Tipo ou\r\nRazão C/C", funcef);
    linhacom("Motivo", resdes, &Tftransf2::pesquisarmotivo);
    linhacom("", descricao);

    auto* grades = new QVBoxLayout;
    grades->addWidget(gridempresas, 2);
    grades->addWidget(gridcentro, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(grades, 1);
    corpo->addLayout(g, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cancelar);
    botoes->addWidget(botao1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(corpo, 1);
    raiz->addLayout(botoes);

    connect(botao1, &QPushButton::clicked, this, &Tftransf2::botao1Click);
    connect(cancelar, &QPushButton::clicked, this, &Tftransf2::cancelarClick);
    // The cost centres depend on the selected destination, so they are reloaded whenever its row
    // changes.
    connect(&empresas, &Dataset::currentRowChanged, this, [this] { dsempDataChange(); });
    gridempresas->installEventFilter(this);
    setHome(funnom);
    resize(1000, 560);
}

Tftransf2::~Tftransf2() = default;

// Gives 0 when the destinations are not open or are empty, which spares the callers from reading a
// field without a row; buscarbanco takes 0 as nothing to look up.
int Tftransf2::destinoatual() const {
    return empresas.isOpen() && !empresas.isEmpty() ? int(empresas.field("empcod").asInteger()) : 0;
}

// The employer of the selected destination, as distinct from the establishment given by
// destinoatual. Shifts, positions and lotações are searched by employer, while banks, unions and
// salary levels are searched by establishment.
int Tftransf2::empregadordestino() const {
    return empresas.isOpen() && !empresas.isEmpty() ? int(empresas.field("empreg").asInteger()) : 0;
}

void Tftransf2::focar(const QString& name) {
    // The name centro also belongs to a dataset member; the widget that can take the focus is
    // gridcentro.
    if (name == "centro") {
        gridcentro->setFocus();
        return;
    }
    ModalForm::focar(name);
}

// The order of the steps matters: the destinations are opened first, then the cost centres of the
// current one, and dadostransferencia comes last because it locates rows in both.
void Tftransf2::primeiraExibicao() {
    const int tipo = atual().tipotransferencia;
    setWindowTitle(tipo == 0 ? QString("   TRANSFERÊNCIA DE FUNCIONÁRIO - MESMO GRUPO OU CONSÓRCIO")
                             : QString("   TRANSFERÊNCIA DE FUNCIONÁRIO ENTRE ESTABELECIMENTOS DO EMPREGADOR"));
    funnom->setText(linha_.field("funcod").asString() + " - " + linha_.field("funnom").asString());
    // The proposed date is the first day of the competence's month, 01/03/2024 for March 2024. A
    // recorded transfer replaces it with its own date.
    datatransferencia->setText(primeirodiadomes(atual().competenciaatual).toString("dd/MM/yyyy"));
    destino.tipodes = tipo;
    try {
        empresas.setSql(sqldestinos());
        empresas.setParam("opcao", tipo);
        empresas.setParam("empreg", atual().empregadoratual);
        empresas.setParam("empcod", atual().empresaatual);
        empresas.open();
        gridempresas->setDataset(&empresas);
        // Called directly so that the cost centres are loaded even if attaching the dataset
        // signalled no row change.
        dsempDataChange();
        dadostransferencia();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Has two outcomes. With an active transfer it fills the fields from the worker's row at the
// destination and leaves cancelling as the possible action; without one it prepares a new transfer
// from the row the form was opened with.
void Tftransf2::dadostransferencia() {
    gravada_ = transferenciaativa(dm->zco, atual().empresaatual, int(linha_.field("funcod").asInteger()));
    if (gravada_.encontrada) {
        datatransferencia->setText(gravada_.ftrdtr.toString("dd/MM/yyyy"));
        destino.resdes = gravada_.resdes;
        resdes->setText(gravada_.resdes);
        setTextShowingStart(descricao, gravada_.descricao);
        // Selecting the destination comes before locating the cost centre further down, because
        // the change of row closes and reopens centro with the rows of that destination.
        empresas.locate("empcod", {gravada_.ftrdes});
        Dataset f(dm->zco);
        f.sql()
            .add("select funtur, nturno, funniv, nnivel, funtab, nfaixa, funsal, funadc, funpag, funtfu, ")
            .add("       funmat, funccc, funbco, funcco, funcef, nbanco, nagenc, funnbc, funcag, funsin, ")
            .add("       sindic, funcar, funcbo, funcao, lotacao, ")
            .add("       t.nmrazao as nomelotacao ")
            .add("from fun f ")
            .add("left join elot t on (t.empreg=f.empreg and t.codlotacao=f.lotacao) ")
            .add("where funemp=:emp and funcod=:cod ");
        // The worker has another code at the destination, so the row is found by the destination
        // and the new code kept in the transfer, not by the values of linha_.
        f.setParam("emp", gravada_.ftrdes);
        f.setParam("cod", gravada_.ftrnco);
        f.open();
        // If that row is not found, these fields stay as they were, but the transfer is still
        // shown as recorded and can be cancelled.
        if (!f.isEmpty()) {
            nturno->setText(f.field("nturno").asString());
            nfaixa->setText(f.field("nfaixa").asString());
            funsal->setText(f.field("funsal").asMoney().format(",0.00"));
            sindic->setText(f.field("sindic").asString());
            funcbo->setText(f.field("funcbo").asString());
            funcao->setText(f.field("funcao").asString());
            nomelotacao->setText(f.field("nomelotacao").asString());
            funccc->setCurrentIndex(f.field("funccc").asInteger() == 1 ? 1 : 0);
            nbanco->setText(f.field("nbanco").asString());
            nagenc->setText(f.field("nagenc").asString());
            funcco->setText(f.field("funcco").asString());
            funcef->setText(f.field("funcef").asString());
        }
        centro.locate("pcccod", {gravada_.ftrccd});
        // A recorded transfer fixes the destination: the list and the TRANSFERIR button are
        // disabled, so a second transfer cannot be written over it.
        gridempresas->setEnabled(false);
        botao1->setEnabled(false);
        cancelar->setVisible(true);
        cancelar->setEnabled(true);
        return;
    }
    // The present salary is the starting value and remains editable until a level is chosen.
    destino.funsal = linha_.field("funsal").asMoney();
    funsal->setText(destino.funsal.format(",0.00"));
    // A stored value other than 1 is shown as NÃO.
    funccc->setCurrentIndex(linha_.field("funccc").asInteger() == 1 ? 1 : 0);
    funcco->setText(linha_.field("funcco").asString());
    funcef->setText(linha_.field("funcef").asString());
    buscarbanco();
    // Cancelling is offered only with a recorded transfer to undo.
    cancelar->setVisible(false);
}

// Loads the cost centres that can be chosen for the selected destination. These are the rows at
// the deepest level of its plan: with levels 1, 2 and 3 present, max gives 3 and the groups at
// levels 1 and 2 are left out.
void Tftransf2::dsempDataChange() {
    if (!empresas.isOpen()) return;
    // Closed before anything else, so that a cost centre of the previous destination cannot remain
    // selected when the new one has none or the query fails.
    centro.close();
    if (empresas.isEmpty()) return;
    try {
        Dataset nivel(dm->zco);
        nivel.setSql("select max (pccniv) as ultimo from pcc where pccemp=:emp ");
        // The plan is found by emppcc of the destination row, which need not equal its empcod.
        nivel.setParam("emp", empresas.field("emppcc").asInteger());
        nivel.open();
        centro.setSql("select * from pcc where pccemp=:emp and pccniv=:niv ");
        centro.setParam("emp", empresas.field("emppcc").asInteger());
        centro.setParam("niv", nivel.field("ultimo").asInteger());
        centro.open();
        gridcentro->setDataset(&centro);
        // With a recorded transfer the bank comes from the worker's row at the destination, so the
        // lookup is skipped.
        if (!gravada_.encontrada) buscarbanco();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// The worker's bank, looked up among the banks of the selected destination.
void Tftransf2::buscarbanco() {
    // A worker without an account number needs no bank, and without a destination there is nowhere
    // to search.
    if (linha_.field("funcco").asString().trimmed().isEmpty() || destinoatual() == 0) return;
    Dataset b(dm->zco);
    // The match uses the bank and agency numbers because bancod is read per establishment: the
    // worker's bank may have another code at the destination.
    b.setSql("select bancod, bannom, agenom, bannum, agenum "
             "from ban where banemp=:emp and bannum=:nbc and agenum=:cag ");
    b.setParam("emp", destinoatual());
    b.setParam("nbc", linha_.field("funnbc").asInteger());
    b.setParam("cag", linha_.field("funcag").asString());
    b.open();
    if (b.isEmpty()) return;
    destino.funbco = int(b.field("bancod").asInteger());
    destino.nbanco = b.field("bannom").asString();
    destino.nagenc = b.field("agenom").asString();
    destino.funnbc = b.field("bannum").asString();
    destino.funcag = b.field("agenum").asString();
    nbanco->setText(destino.nbanco);
    nagenc->setText(destino.nagenc);
}

// Replaces the proposed bank with one chosen by the user. The code, names and numbers are set
// together so that destino describes a single bank; leaving the search without a choice keeps the
// previous one.
void Tftransf2::pesquisarbanco() {
    TPesquisaZ p(dm->zco);
    if (!pesquisar(p, "  PESQUISA BANCOS",
                   "select bancod, bannum, agenum, bannom, agenom from ban where banemp=" +
                       QString::number(destinoatual()),
                   {"bancod", "bannum", "agenum", "bannom", "agenom"},
                   {"Código", "Nº", "Agência", "Nome do Banco", "Nome da Agência"}, {"39", "52", "53", "215", "156"},
                   "bannom"))
        return;
    destino.funbco = int(p.Dados.field("bancod").asInteger());
    destino.nbanco = p.Dados.field("bannom").asString();
    destino.nagenc = p.Dados.field("agenom").asString();
    destino.funnbc = p.Dados.field("bannum").asString();
    destino.funcag = p.Dados.field("agenum").asString();
    nbanco->setText(destino.nbanco);
    nagenc->setText(destino.nagenc);
}

void Tftransf2::pesquisarlotacao() {
    TPesquisaZ p(dm->zco);
    if (!pesquisar(p, "  Pesquisa Lotação",
                   "select codlotacao, nmrazao from elot where empreg=" + QString::number(empregadordestino()),
                   {"nmrazao"}, {"Nome / Razao Social"}, {"500"}))
        return;
    // The code goes to destino and the name to the screen; the two are set together so that the
    // field shows what will be written.
    destino.lotacao = p.Dados.field("codlotacao").asString();
    nomelotacao->setText(p.Dados.field("nmrazao").asString());
}

// Shifts are kept by month, so the search is limited to the employer's shifts of the current
// competence; for March 2024 the condition compares turmac with '2024-03-01'.
void Tftransf2::pesquisarturno() {
    TPesquisaZ p(dm->zco);
    if (!pesquisar(p, "  PESQUISA TURNOS",
                   "select turcod, turnom, turman, turalm, turtde, tursda from tur where empreg=" +
                       QString::number(empregadordestino()) + " and turmac='" +
                       primeirodiadomes(atual().competenciaatual).toString("yyyy-MM-dd") + "'",
                   {"turnom", "turman", "turalm", "turtde", "tursda"},
                   {"Descrição", "Entrada", "Saída", "Entrada", "Saída"}, {"197", "50", "50", "50", "50"}))
        return;
    destino.funtur = int(p.Dados.field("turcod").asInteger());
    destino.nturno = p.Dados.field("turnom").asString();
    nturno->setText(destino.nturno);
}

// Unions are read by establishment, so the chosen code is valid for the destination selected
// during the search.
void Tftransf2::pesquisarsindicato() {
    TPesquisaZ p(dm->zco);
    if (!pesquisar(p, "  PESQUISA SINDICATOS", "select * from sin where sinemp=" + QString::number(destinoatual()),
                   {"sinnom"}, {"Nome do Sindicato"}, {"500"}))
        return;
    destino.funsin = int(p.Dados.field("sincod").asInteger());
    destino.sindic = p.Dados.field("sinnom").asString();
    sindic->setText(destino.sindic);
}

// One choice sets both the position and its Cbo. That is why the search button stands beside Cbo
// and the Cargo field has none.
void Tftransf2::pesquisarcargo() {
    TPesquisaZ p(dm->zco);
    if (!pesquisar(p, "  PESQUISA CARGOS",
                   "select carcod, carnom, carcbo from car where empreg=" + QString::number(empregadordestino()),
                   {"carnom", "carcbo", "carcod"}, {"Descrição", "Cbo", "Seq"}, {"255", "47", "30"}))
        return;
    destino.funcar = int(p.Dados.field("carcod").asInteger());
    destino.funcbo = p.Dados.field("carcbo").asString();
    destino.funcao = p.Dados.field("carnom").asString();
    funcbo->setText(destino.funcbo);
    funcao->setText(destino.funcao);
}

// Offers three reasons, codes 11, 12 and 13, whichever kind of transfer is under way. The code is
// kept in destino; the description is for display.
void Tftransf2::pesquisarmotivo() {
    TPesquisaZ p(dm->zco);
    if (!pesquisar(p, "  Pesquisa Motivos de Desligamento",
                   "select codigo, descricao from cre where (codigo='11' or codigo='12' or codigo='13')",
                   {"codigo", "descricao"}, {"Cód", "Motivos de Desligamento"}, {"30", "850"}, "descricao"))
        return;
    destino.resdes = p.Dados.field("codigo").asString();
    resdes->setText(destino.resdes);
    setTextShowingStart(descricao, p.Dados.field("descricao").asString());
}

void Tftransf2::pesquisarnivel() {
    // Uses the levels of the destination, not of the worker's present establishment. The picker
    // must live until its row has been read, since q refers to its own dataset.
    std::unique_ptr<Tfnivtransf> picker(new Tfnivtransf(destinoatual(), this));
    const int resultado = picker->exec();
    const Dataset& q = picker->q1;
    if (resultado == QDialog::Accepted && q.isOpen() && !q.isEmpty())
        aplicarnivel(true, int(q.field("cod_pri").asInteger()), q.field("niv_pri").asString(),
                     int(q.field("tab_cod").asInteger()), q.field("tab_des").asString(), q.field("tab_sal").asMoney());
    else
        aplicarnivel(false, 0, {}, 0, {}, {});
}

// Keeps destino, the table field and the salary field consistent after the picker closes. Choosing
// a table of 2500.00 sets that salary and locks the field; removing the level afterwards clears
// the level and table but leaves 2500.00 in the field, now editable.
void Tftransf2::aplicarnivel(bool escolhido, int cod_pri, const QString& niv_pri, int tab_cod,
                             const QString& tab_des, Money tab_sal) {
    if (escolhido) {
        destino.funniv = cod_pri;
        destino.nnivel = niv_pri;
        destino.funtab = tab_cod;
        destino.nfaixa = tab_des;
        // Must be set here, because botao1Click does not read the salary field while a level is
        // chosen.
        destino.funsal = tab_sal;
        funsal->setText(tab_sal.format(",0.00"));
    } else {
        destino.funniv = 0;
        destino.nnivel.clear();
        destino.funtab = 0;
        destino.nfaixa.clear();
    }
    nfaixa->setText(destino.nfaixa);
    // The salary is typed only while no level is chosen.
    funsal->setReadOnly(destino.funniv > 0);
}

// Takes the values of the grids and editable fields at the moment of the click, adds them to what
// the searches stored in destino, checks the result and writes it. An invalid salary, a refusal or
// an error during the check returns early, with the form open and the data kept.
void Tftransf2::botao1Click() {
    const TrabalhadorTransferido t = trabalhadordalinha(linha_);

    destino.tipodes = atual().tipotransferencia;
    destino.empreg = empregadordestino();
    destino.empcod = destinoatual();
    // The test avoids reading a field when there is no destination row.
    destino.empcg1 = destino.empcod ? empresas.field("empcg1").asString() : QString();
    // Without a cost centre the code is sent as 0 and the texts empty, so values from an earlier
    // click do not survive into the check.
    const bool comcentro = centro.isOpen() && !centro.isEmpty();
    destino.pcccod = comcentro ? int(centro.field("pcccod").asInteger()) : 0;
    destino.pcccta = comcentro ? centro.field("pcccta").asString() : QString();
    destino.pccnom = comcentro ? centro.field("pccnom").asString() : QString();
    destino.pccemp = comcentro ? int(centro.field("pccemp").asInteger()) : 0;
    destino.funccc = funccc->currentIndex();
    destino.funcco = funcco->text();
    destino.funcef = funcef->text();
    // A salary from a chosen level is already in destino; the typed text is parsed only when there
    // is no level.
    if (destino.funniv <= 0) {
        const auto salario = Money::parseTyped(funsal->text());
        if (!salario) {
            mensagem(atual().titulosistema, "Salário Inválido");
            funsal->setFocus();
            return;
        }
        destino.funsal = *salario;
    }

    Refusal recusa;
    try {
        recusa = verificartransferencia(dm->zco, t, destino, atual().competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // An empty message means the transfer was accepted.
    if (!recusa.message.isEmpty()) {
        mostrarrecusas({recusa});
        return;
    }
    nfaixa->setText(destino.nfaixa);
    // The tax number of the origin is read inside the same callback as the write, so a database
    // error in either is handled by gravarnobanco.
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] {
        Dataset origem(dm->zco);
        origem.setSql("select empcgc from emp where empcod=:emp");
        origem.setParam("emp", t.funemp);
        origem.open();
        gravartransferencia(dm->zco, t, destino, atual().competenciaatual, origem.field("empcgc").asString());
    });
    if (gravou) mensagem(atual().titulosistema, "Funcionário Transferido");
    // The form closes after the transfer, also after an error.
    done(QDialog::Accepted);
}

// Undoes the transfer loaded by dadostransferencia and does nothing when there was none. A refusal
// keeps the form open after its message; success and a failed write both close it.
void Tftransf2::cancelarClick() {
    if (!gravada_.encontrada) return;
    Refusal recusa;
    // The lambda fills recusa by reference, since gravarnobanco reports only whether the write
    // went through; the two results are examined together afterwards.
    const bool gravou = gravarnobanco(dm->zco, unidade, this, [&] {
        recusa = cancelartransferencia(dm->zco, gravada_, atual().competenciaatual);
    });
    if (gravou && !recusa.message.isEmpty()) {
        mensagem(atual().titulosistema, recusa.message);
        return;
    }
    done(QDialog::Accepted);
}

// A level list like that of Tfpesqniv, but for the establishment passed by the caller and without
// the command that opens the registry. The choice is read from q1 after exec returns.
Tfnivtransf::Tfnivtransf(int estabelecimento, QWidget* parent)
    : ModalForm("fnivtransf", "  PESQUISAR NÍVEIS", parent, Keys::List), q1(dm->zco),
      estabelecimento_(estabelecimento) {
    auto* aviso = new QLabel("ATENÇÃO\nPara excluir a Tabela de Salários do Funcionário,\npressione a tecla [ESC].",
                             this);
    aviso->setObjectName("aviso");
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setStyleSheet("color: red");
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"NIV_COD", "Nível", 50}, {"NIV_DES", "Descrição", 300}, {"TAB_SAL", "Salário", 100}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    grid->installEventFilter(this);
    // A double click accepts the current row without the tab_cod test that Enter applies.
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { done(QDialog::Accepted); });
    setHome(grid);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(aviso);
    raiz->addWidget(grid, 1);
    resize(520, 420);
}

void Tfnivtransf::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // Later show events find the query open and leave the list and its current row alone.
    if (q1.isOpen()) return;
    q1.setSql("select * from sp_tabeladeniveis (:emp, :mac)");
    q1.setParam("emp", estabelecimento_);
    q1.setParam("mac", atual().competenciaatual);
    // On failure the grid stays without a dataset; pesquisarnivel checks isOpen before reading a
    // level.
    if (!abrirconsulta(q1, unidade, this)) return;
    q1.setDisplayFormat("tab_sal", ",0.00");
    grid->setDataset(&q1);
    grid->setFocus();
}

bool Tfnivtransf::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter accepts a row that has a table, such as tab_cod 4; on a level without one,
            // tab_cod 0, it moves the focus to the next widget.
            if (q1.isOpen() && !q1.isEmpty() && q1.field("tab_cod").asInteger() > 0)
                done(QDialog::Accepted);
            else
                focusNextChild();
            // The key is consumed in both cases, so the dialog does not handle Enter a second
            // time.
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}
