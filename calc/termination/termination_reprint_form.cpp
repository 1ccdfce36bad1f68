/*
 * Shows the workers of the current establishment whose termination was calculated and starts the
 * prints of their documents, which are done by hooks of Tfselres and by mostrarmediasdarescisao.
 * The list is the shared dataset dm2->funcionarios: abrirlista opens it, a row change refills the
 * entry fields, and a change of selection closes it until the grid takes the focus again. The
 * termination form is printed only after salvar has stored what was typed, because the print reads
 * the worker's row. Commands that write to the row read its keys first, and relocalizar uses them
 * to find the row again after the refresh.
 */
#include "calc/termination/termination_reprint_form.h"

#include "calc/termination/termination_calculation_form.h"
#include "calc/termination/termination_rules.h"
#include "calc/termination/termination_workbench.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/find/dataset_locate.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

Tfrelresc* frelresc = nullptr;

namespace {
// Goes with each mostrarerro call of this form, and also to the registry search and the averages.
const char* const unidade = "urelresc";
}

Tfrelresc::Tfrelresc(QWidget* parent)
    : ModalForm("frelresc", "  RE-IMPRESSÃO DE DADOS RESCISÓRIOS", parent), campos(this) {
    setGlobal(frelresc);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Funcionário", 260},
                           {"FUNADM", "Admissão", 80},
                           {"RESAFA", "Demissão", 80},
                           {"RESMRC", "Complementar", 80}});
    auto* linhas = new QFormLayout;
    const QStringList imprimir = {"IMPRIMIR", "NÃO IMPRIMIR"};
    // The combos hand over their item index and not their text: quitacao and codigofgts are stored
    // as that index, and selecao picks the query in abrirlista by it. Reordering the items would
    // change the meaning of rows already saved. The trailing 1 in campo57 and quitacao starts them
    // on their second item.
    campos.buildBeside(
        linhas,
        {listOption("selecao", "Opção Para Seleção e Impressão",
                    {"RESCISÃO NORMAL+COMPLEMENTAR", "MAIS DE UMA RESC. COMPLEMENTAR"}),
         listOption("campo56", "Campo 56 e 150", imprimir), listOption("campo57", "Campo 57 e 151", imprimir, 1),
         listOption("quitacao", "Termo de Quitação / Homologação",
                    {"NÃO IMPRIMIR", "IMPRIMIR QUITAÇÃO", "IMPRIMIR HOMOLOGAÇÃO"}, 1),
         listOption("codigofgts", "Cód. Afastamento Fgts", {"HOMOLOGNET", "CÓD. ANTIGO"}),
         textOption("chaveidentificacao", "Chave de Identificação", 25),
         amountOption("antepenultimosalario", "Antep. Salário", "0"),
         amountOption("penultimosalario", "Penult. Salário", "0"), amountOption("ultimosalario", "Último Salário", "0"),
         integerOption("vqtdmeses", "Meses", 0), amountOption("resrma", "Remuneração Mês Anterior", "0")});
    // Each widget is fetched by the name and type it was built with above, so renaming an option
    // means changing both places. The lookups must follow buildBeside, which creates the widgets.
    selecao = campos.widget<TQzComboBox>("selecao");
    campo56 = campos.widget<TQzComboBox>("campo56");
    campo57 = campos.widget<TQzComboBox>("campo57");
    quitacao = campos.widget<TQzComboBox>("quitacao");
    codigofgts = campos.widget<TQzComboBox>("codigofgts");
    chaveidentificacao = campos.widget<QLineEdit>("chaveidentificacao");
    antepenultimosalario = campos.widget<CampoValor>("antepenultimosalario");
    penultimosalario = campos.widget<CampoValor>("penultimosalario");
    ultimosalario = campos.widget<CampoValor>("ultimosalario");
    vqtdmeses = campos.widget<CampoInteiro>("vqtdmeses");
    resrma = campos.widget<CampoValor>("resrma");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(RxDBGrid1, 2);
    layout->addLayout(linhas, 1);

    struct Item {
        const char *nome, *legenda;
        QKeySequence tecla;
    };
    // The first text is the key under which comandos_ keeps the action. comando() gives a null
    // pointer for a name that is not in this table, and the calls below use the result without a
    // test, so a renamed entry must be renamed there too.
    const Item itens[] = {
        {"conferenciasemmiolo", "IMPRIMIR CONFERÊNCIA (RESCISÃO NORMAL)", Qt::CTRL | Qt::Key_M},
        {"conferenciacompsemmiolo", "IMPRIMIR CONFERÊNCIA (RESCISÃO COMPLEMENTAR)           ", Qt::ALT | Qt::Key_P},
        {"imprimir1621", "IMPRIMIR RESCISÃO  NORMAL", Qt::Key_F10},
        {"imprimircomp1621", "IMPRIMIR RESCISÃO COMPLEMENTAR", Qt::CTRL | Qt::Key_P},
        {"imprimirgrfc", "IMPRIMIR A G.R.F.C.", Qt::CTRL | Qt::Key_G},
        {"composicaomedias", "IMPRIMIR COMPOSIÇÃO DE MÉDIAS", Qt::CTRL | Qt::Key_I},
        {"atualizarsalarios", "ATUALIZAR OS 3 ÚLTIMOS SALÁRIOS", Qt::Key_F2},
        {"atualizarrma", "ATUALIZAR REMUNERAÇÃO MÊS ANTERIOR", Qt::Key_F3},
        {"imprimircd", "DADOS PARA SEGURO DESEMPREGO", Qt::Key_F4},
        {"selecionarcentro", "SELECIONAR CENTRO DE CUSTOS", Qt::Key_F6},
        {"selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7},
        {"localizar", "LOCALIZAR FUNCIONÁRIO", Qt::ALT | Qt::Key_L},
    };
    QMenu* menu = menudagrade(RxDBGrid1);
    for (const Item& i : itens)
        comandos_.insert(i.nome, comandodagrade(RxDBGrid1, menu, i.nome, i.legenda, i.tecla));
    // The termination form, the guide, the averages and the other selections come with their own work.
    for (auto it = comandos_.begin(); it != comandos_.end(); ++it)
        it.value()->setEnabled(false);
    // A print can be used only when its hook is already set. The test runs once, while the form is
    // being built, so a hook installed later leaves its command disabled for the life of this
    // form.
    comando("conferenciasemmiolo")->setEnabled(bool(Tfselres::imprimirconferencia));
    comando("conferenciacompsemmiolo")->setEnabled(bool(Tfselres::imprimirconferencia));
    comando("imprimircd")->setEnabled(bool(Tfselres::imprimirseguro));
    comando("imprimir1621")->setEnabled(bool(Tfselres::imprimirrescisao));
    comando("imprimircomp1621")->setEnabled(bool(Tfselres::imprimirrescisao));
    connect(comando("imprimir1621"), &QAction::triggered, this, [this] { imprimirClick(false); });
    comando("imprimirgrfc")->setEnabled(bool(Tfselres::imprimirgrrf));
    // The guide of the selection: the complementary months' rows print the complementary guide.
    connect(comando("imprimirgrfc"), &QAction::triggered, this, [this] {
        // The hook is tested again at the click, together with the list, because the list can be
        // closed or empty while the command stays enabled.
        const Dataset& f = dm2->funcionarios;
        if (!f.isOpen() || f.isEmpty() || !Tfselres::imprimirgrrf)
            return;
        Tfselres::imprimirgrrf(1, selecao->currentIndex() == 1, this);
        RxDBGrid1->setFocus();
    });
    connect(comando("imprimircomp1621"), &QAction::triggered, this, [this] { imprimirClick(true); });
    connect(comando("conferenciasemmiolo"), &QAction::triggered, this, [this] { conferenciaClick(false); });
    connect(comando("conferenciacompsemmiolo"), &QAction::triggered, this, [this] { conferenciaClick(true); });
    connect(comando("imprimircd"), &QAction::triggered, this, &Tfrelresc::seguroClick);
    for (const char* c : {"atualizarsalarios", "atualizarrma", "selecionarcentro", "selecionarempresa", "localizar"})
        comando(c)->setEnabled(true);
    comando("selecionarempresa")->setShortcutContext(Qt::WindowShortcut); // F7 anywhere
    connect(comando("selecionarempresa"), &QAction::triggered, this, &Tfrelresc::empresaClick);
    comando("composicaomedias")->setEnabled(bool(Tfselres::imprimirmedias));
    connect(comando("atualizarsalarios"), &QAction::triggered, this, &Tfrelresc::salariosClick);
    connect(comando("atualizarrma"), &QAction::triggered, this, &Tfrelresc::remuneracaoClick);
    connect(comando("selecionarcentro"), &QAction::triggered, this, &Tfrelresc::centroClick);
    connect(comando("composicaomedias"), &QAction::triggered, this, &Tfrelresc::mediasClick);
    connect(comando("localizar"), &QAction::triggered, this, [this] {
        // Locating needs an open list; between a change of selection and the next focus on the
        // grid there is none.
        if (!dm2->funcionarios.isOpen())
            return;
        TDataSetLocate localizador(&dm2->funcionarios, "funnom", "funmat", this);
        localizador.Execute();
    });
    // The new list is not queried here. Closing the dataset is enough, since the next FocusIn on
    // the grid finds it closed and eventFilter builds it with the new index. The cost centre is
    // dropped, so the new selection starts with the whole establishment.
    connect(selecao, &QComboBox::currentIndexChanged, this, [this] {
        contacentro_.clear();
        dm2->funcionarios.close();
    });
    // Keeps the entry fields on the worker under the cursor, however the cursor is moved.
    connect(&dm2->funcionarios, &Dataset::currentRowChanged, this, &Tfrelresc::funcionarioMudou);
    RxDBGrid1->setDataset(&dm2->funcionarios);
    RxDBGrid1->installEventFilter(this);
    setHome(RxDBGrid1);
    for (Dataset* d : {&dm2->funcionarios, &dm2->calculos})
        closeOnDone(*d);
    resize(980, 560);
}

Tfrelresc::~Tfrelresc() {
    // The dataset belongs to dm2 and not to this form. Its signals are cut here, before the
    // members are destroyed, so that a later row change cannot reach funcionarioMudou on a form
    // that is half gone.
    disconnect(&dm2->funcionarios, nullptr, this, nullptr);
}

void Tfrelresc::primeiraExibicao() {
    rescisaosimulada = false;
    // Focusing the grid is also what loads the first list: the dataset is closed at this point
    // unless someone left it open, and the FocusIn goes through eventFilter to abrirlista.
    RxDBGrid1->setFocus();
}

bool Tfrelresc::eventFilter(QObject* objeto, QEvent* evento) {
    // The list is built when the grid is entered while it is closed (first entry, a new selection).
    if (objeto == RxDBGrid1 && evento->type() == QEvent::FocusIn && !dm2->funcionarios.isOpen()) {
        // The error is shown here and goes no further, because Qt does not support exceptions that
        // leave an event handler.
        try {
            abrirlista();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
    }
    // The event is passed on even when the list failed to open, so the grid still receives its
    // focus.
    return ModalForm::eventFilter(objeto, evento);
}

// Chooses between three shapes of query by the selection and by contacentro_, which must therefore
// hold its new value before the call. Database errors are left to the caller, and each caller
// shows them.
void Tfrelresc::abrirlista() {
    Dataset& f = dm2->funcionarios;
    f.close();
    // Parameters of the former query are removed first, because :pcc exists only in the queries
    // limited to a cost centre.
    f.clearParams();
    if (selecao->currentIndex() == 0 && !contacentro_.isEmpty())
        f.setSql("select * from FUN where funemp=:emp and ativo=1 and funcon>=83 and functa starting with :pcc "
                 "order by funnom ");
    else if (selecao->currentIndex() == 0)
        f.setSql("select * from FUN where funemp=:emp and ativo=1 and funcon>=83 order by funnom ");
    else
        // One row per complementary month, with the worker's keys under the names the prints read.
        f.setSql("select distinct d.dmeemp as funemp, d.dmecod as funcod, d.funnom, d.resmrc, f.resmcr, f.funadm, "
                 "f.funcon, f.resafa, f.resavp, f.respag, f.rescau, f.funcat, f.funsal, f.funsin, f.funpag, "
                 "f.funtfu, f.funmat, f.funpis, f.funcpf, f.funpen, f.resfpa, f.ressda, f.ressdp, f.ressdu, "
                 "f.resrma, f.reschi, f.resthq, f.rescfr, f.funmae, f.funend, f.funnum, f.funbai, f.funcpm, "
                 "f.funcep, f.funest, f.funddd, f.funfon, f.funcel, f.functp, f.funser, f.funufc, f.funnct, "
                 "f.funsex, f.funesc, f.resapi, f.funcbo, f.funcao "
                 "from dme d "
                 "left join fun f on (f.funemp=d.dmeemp and f.funcod=d.dmecod) "
                 "where d.dmeemp=:emp and d.funcon>=83 and d.resmrc is not null " +
                 QString(contacentro_.isEmpty() ? "order by d.funnom " : "and d.functa starting with :pcc order by d.funnom "));
    f.setParam("emp", atual().empresaatual);
    // The same test that put :pcc into the text, in both selections, so the parameter is set
    // exactly when the query has it.
    if (!contacentro_.isEmpty())
        f.setParam("pcc", contacentro_);
    f.open();
    // Called directly so that the first row fills the fields without depending on a row change
    // signal from the opening.
    funcionarioMudou();
}

// Copies the stored values of the current row into the entry fields, replacing what was typed
// there. With a closed or empty list the fields keep what they show.
void Tfrelresc::funcionarioMudou() {
    const Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty())
        return;
    antepenultimosalario->setValor(f.field("ressda").asMoney());
    penultimosalario->setValor(f.field("ressdp").asMoney());
    ultimosalario->setValor(f.field("ressdu").asMoney());
    resrma->setValor(f.field("resrma").asMoney());
    chaveidentificacao->setText(f.field("reschi").asString());
    // The term and the code table shown are the worker's own: printing saves what is shown, so the
    // combos' defaults would overwrite the choices of the calculation.
    const int termo = int(f.field("resthq").asInteger()), tabela = int(f.field("rescfr").asInteger());
    // The index is checked against the items the combo has: 0 to 2 for the term and 0 to 1 for the
    // code table. A number outside that range does not move the combo.
    if (termo >= 0 && termo < quitacao->count()) quitacao->setCurrentIndex(termo);
    if (tabela >= 0 && tabela < codigofgts->count()) codigofgts->setCurrentIndex(tabela);
}

// Counterpart of gravados: both fill the same structure, one from the screen and one from the row,
// so the saving functions can compare them value by value. A new stored field has to be added to
// both. campo56 and vqtdmeses are left out because they go straight to the prints as arguments.
ValoresDaReimpressao Tfrelresc::digitados() const {
    ValoresDaReimpressao v;
    v.antepenultimo = antepenultimosalario->valor();
    v.penultimo = penultimosalario->valor();
    v.ultimo = ultimosalario->valor();
    v.remuneracaoanterior = resrma->valor();
    v.chave = chaveidentificacao->text();
    v.termo = quitacao->currentIndex();
    v.codigofgts = codigofgts->currentIndex();
    return v;
}

ValoresDaReimpressao Tfrelresc::gravados() const {
    const Dataset& f = dm2->funcionarios;
    ValoresDaReimpressao v;
    v.antepenultimo = f.field("ressda").asMoney();
    v.penultimo = f.field("ressdp").asMoney();
    v.ultimo = f.field("ressdu").asMoney();
    v.remuneracaoanterior = f.field("resrma").asMoney();
    v.chave = f.field("reschi").asString();
    v.termo = int(f.field("resthq").asInteger());
    v.codigofgts = int(f.field("rescfr").asInteger());
    return v;
}

// Stores the typed values in the row of the current worker. Callers must have an open list with a
// current row, as the keys and the values of gravados are read from it without a test.
bool Tfrelresc::salvar() {
    if (!conferirvalores()) return false;
    const Dataset& f = dm2->funcionarios;
    // The keys are copied before anything is written, since the refresh in relocalizar can move
    // the cursor off this row.
    const int cod = int(f.field("funcod").asInteger());
    const QDate mes = f.field("resmcr").asDate();
    const QDate complementar = f.field("resmrc").asDate();
    try {
        // An empty result counts as success and skips the refresh; otherwise the row is read again
        // below, so that the next gravados compares with what is now stored.
        if (salvarreimpressao(atual().empresaatual, cod, digitados(), gravados()).isEmpty())
            return true;
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return false;
    }
    relocalizar(cod, mes, complementar);
    return true;
}

// Reads the list again and returns to the same row. The worker alone is not enough as a key: in
// the complementary selection one worker has a row for each resmrc, and only that month tells them
// apart.
void Tfrelresc::relocalizar(int funcionario, const QDate& mes, const QDate& complementar) {
    Dataset& f = dm2->funcionarios;
    f.refresh();
    f.locate("funemp;funcod;resmcr;resmrc", {atual().empresaatual, funcionario, mes, complementar});
}

void Tfrelresc::conferenciaClick(bool complementar) {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty() || !Tfselres::imprimirconferencia)
        return;
    // Only the normal check print needs this step, which works on the worker and the calculation
    // month. When it fails the error is shown and nothing is printed.
    if (!complementar) {
        try {
            garantirliquidodacopia(atual().empresaatual, int(f.field("funcod").asInteger()),
                                   f.field("resmcr").asDate());
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
            return;
        }
    }
    Tfselres::imprimirconferencia(complementar, this);
}

void Tfrelresc::imprimirClick(bool complementar) {
    const Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty() || !Tfselres::imprimirrescisao)
        return;
    // What the user corrected goes into the worker's row before the form reads it.
    if (!salvar())
        return;
    Tfselres::imprimirrescisao(1, complementar, false, quitacao->currentIndex(), campo56->currentIndex(), this);
}

// Stores only the salaries, through salvarsalarios, and not the key, the term or the code table
// that salvar also handles.
void Tfrelresc::seguroClick() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty() || !Tfselres::imprimirseguro)
        return;
    const int cod = int(f.field("funcod").asInteger());
    const QDate mes = f.field("resmcr").asDate();
    const QDate complementar = f.field("resmrc").asDate();
    if (!conferirvalores()) return;
    // The sheet is printed from this copy. The refresh that follows a save may refill the entry
    // fields, and the copy keeps the values as they were typed.
    const ValoresDaReimpressao v = digitados();
    try {
        if (salvarsalarios(atual().empresaatual, cod, v, gravados()))
            relocalizar(cod, mes, complementar);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    // A number above 0 in vqtdmeses replaces the counted months. With 0, an admission on 10
    // January and a last day on 20 June of the same year give 6, both end months included.
    Tfselres::imprimirseguro(segurodesemprego::valoresdotrabalhador(v.antepenultimo, v.penultimo, v.ultimo,
                                                                    f.field("funadm").asDate(),
                                                                    f.field("resafa").asDate(), vqtdmeses->valor()),
                             this);
    // Done after the sheet whether or not the salaries were changed, so the list goes on from the
    // same worker with fresh data.
    relocalizar(cod, mes, complementar);
}

// Recomputes values of the current row's termination month and saves them (`atualizar`), then reads the
// row again; false when there is no row or the work failed (shown).
bool Tfrelresc::atualizarlinha(const std::function<void(int funcionario, const QDate& mes)>& atualizar) {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty())
        return false;
    const int cod = int(f.field("funcod").asInteger());
    // resmcr is the month the callback works on; resmrc serves only to find the same line again
    // afterwards.
    const QDate mes = f.field("resmcr").asDate();
    const QDate complementar = f.field("resmrc").asDate();
    try {
        atualizar(cod, mes);
        relocalizar(cod, mes, complementar);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return false;
    }
    return true;
}

void Tfrelresc::salariosClick() {
    if (atualizarlinha([](int cod, const QDate& mes) { atualizarultimossalarios(atual().empresaatual, cod, mes); }))
        funcionarioMudou();
}

void Tfrelresc::remuneracaoClick() {
    atualizarlinha([this](int cod, const QDate& mes) {
        // The recomputed value comes back from the call and goes straight into its field. The
        // result of atualizarlinha is not used, because a failure has already been shown.
        resrma->setValor(atualizarremuneracaoanterior(atual().empresaatual, cod, mes));
    });
}

// The list of one cost centre; a search left changes nothing.
void Tfrelresc::centroClick() {
    if (!escolhernapesquisa("centrocalculo", unidade, this))
        return;
    const QString conta = Pesquisa1().Dados.field("pcccta").asString();
    if (conta.isEmpty())
        return;
    // Set before abrirlista, which builds the query from it, and kept until the selection or the
    // establishment changes.
    contacentro_ = conta;
    try {
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    RxDBGrid1->setFocus();
}

// The averages of every kind of the month of the last day worked.
void Tfrelresc::mediasClick() {
    const Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty())
        return;
    const QDate afastamento = f.field("resafa").asDate();
    const int cod = int(f.field("funcod").asInteger());
    // The function passed in holds afastamento and cod by reference, so it may run only while this
    // method is still active.
    mostrarmediasdarescisao(
        afastamento,
        [&](Dataset& m) {
            m.close();
            m.clearParams();
            m.setSql("select * from med where funemp=:emp and funcod=:cod and funmac=:mac "
                     "order by funemp, funcod, funmac, funesp, funseq ");
            m.setParam("emp", atual().empresaatual);
            m.setParam("cod", cod);
            // The averages are keyed by the first day of the month: a last day worked on 18 March
            // 2024 looks for funmac 1 March 2024.
            m.setParam("mac", QDate(afastamento.year(), afastamento.month(), 1));
            m.open();
        },
        unidade, RxDBGrid1);
}

// Another establishment: its list at once.
void Tfrelresc::empresaClick() {
    // The chooser gives no answer of its own here. Comparing the establishment before and after
    // tells a real change from a cancelled or repeated choice, which leaves the list as it is.
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    if (atual().empresaatual == antes)
        return;
    // The account was picked for the establishment just left, so the new list starts without that
    // filter.
    contacentro_.clear();
    try {
        abrirlista();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    campo56->setFocus();
}
