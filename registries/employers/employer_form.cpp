/*
 * Edits one employer over three tabs: general data, exemption certificates with their renewal
 * protocols, and public-body data. The fields are built from RecordField tables by RecordForm
 * kits, which hand the typed values to the checks and writes of the empregadores namespace. The
 * code in codigo ties the tabs together: 0 means an employer not saved yet, and the second and
 * third tabs stay hidden until selecionardados has read a saved one. The four saves share one
 * path: check, show the refusals, ask for confirmation, write, then read again what the screen
 * shows. prosseguir carries the result of the checks from mostrarfalhas back to the save that
 * called it.
 */
#include "registries/employers/employer_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/field_colors.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace empregadores;

Tfcadempreg* fcadempreg = nullptr;

namespace {

const QString unidade = "ucadempreg";

// Selects by position and falls back to the first item when the value is outside the list: with
// three items, 2 selects the third, while 3 and -1 select the first.
void lista(TQzComboBox* c, qlonglong valor) {
    c->setCurrentIndex(valor >= 0 && valor < c->count() ? int(valor) : 0);
}

} // namespace

Tfcadempreg::Tfcadempreg(QWidget* parent)
    : ModalForm("fcadempreg", "  CADASTRO EMPREGADOR - CONTRIBUINTE - ORGÃO PÚBLICO", parent) {
    setGlobal(fcadempreg);
    setEsc([this] { voltar(); });
    empregador = new Dataset(dm->zco, this);
    certificados = new Dataset(dm->zco, this);
    certificados->setKeyFields("codigo");
    protocolos = new Dataset(dm->zco, this);
    protocolos->setKeyFields("sequencia");

    auto* raiz = new QVBoxLayout(this);
    paginas = new QTabWidget(this);
    paginas->setObjectName("paginas");
    raiz->addWidget(paginas);

    // ---- first tab ----
    tabempregador = new QWidget(paginas);
    tabempregador->setObjectName("tabempregador");
    auto* g = new QGridLayout(tabempregador);
    for (const RecordField& c : camposempregador())
        kitempregador_.create(c, tabempregador);
    // These pointers are looked up by widget name among the fields the kit has just created. A
    // name changed in the field table has to change here, in the layout calls below and in
    // campo().
    codigo = kitempregador_.widget<QLineEdit>("codigo");
    nrinsc = kitempregador_.widget<TCampos>("nrinsc");
    tpinsc = kitempregador_.widget<TQzComboBox>("tpinsc");
    transmissor = kitempregador_.widget<TCgcCpf>("transmissor");
    tipoempregador = kitempregador_.widget<TQzComboBox>("tipoempregador");
    nmrazao = kitempregador_.widget<TCampos>("nmrazao");
    natjurid = kitempregador_.widget<TQzComboEdit>("natjurid");
    nomenatjurid = kitempregador_.widget<QLineEdit>("nomenatjurid");
    indsitpj = kitempregador_.widget<TQzComboBox>("indsitpj");
    indsitpf = kitempregador_.widget<TQzComboBox>("indsitpf");
    nomeplano = kitempregador_.widget<TQzComboEdit>("nomeplano");
    emppcc = kitempregador_.widget<QLineEdit>("emppcc");
    nomeclasstrib = kitempregador_.widget<TQzComboEdit>("nomeclasstrib");
    classtrib = kitempregador_.widget<QLineEdit>("classtrib");
    emprir = kitempregador_.widget<TQzComboBox>("emprir");
    dpagto = kitempregador_.widget<TQzComboBox>("dpagto");
    indcoop = kitempregador_.widget<TQzComboBox>("indcoop");
    indconstr = kitempregador_.widget<TQzComboBox>("indconstr");
    inddesfolha = kitempregador_.widget<TQzComboBox>("inddesfolha");
    indoptregeletron = kitempregador_.widget<TQzComboBox>("indoptregeletron");
    indented = kitempregador_.widget<TQzComboBox>("indented");
    indett = kitempregador_.widget<TQzComboBox>("indett");
    nrregett = kitempregador_.widget<TCampos>("nrregett");
    nmctt = kitempregador_.widget<TCampos>("nmctt");
    cpfctt = kitempregador_.widget<TCampos>("cpfctt");
    dddfone = kitempregador_.widget<TCampos>("dddfone");
    fonefixo = kitempregador_.widget<TCampos>("fonefixo");
    dddcelular = kitempregador_.widget<TCampos>("dddcelular");
    fonecel = kitempregador_.widget<TCampos>("fonecel");
    email = kitempregador_.widget<QLineEdit>("email");
    nrinsc->setToolTip("Informe o Cnpj Pela Raiz (8 Posições), Exceto Para as Naturezas Jurídicas da "
                       "Administração Direta Federal [101-5], [104-0], [107-4] e [116-3], Onde é "
                       "Obrigatório o Cnpj Completo (14 Posições)");
    transmissor->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
    // What is only shown beside a code: flat, on the fields' colour, never focused.
    for (QLineEdit* c : {codigo, nomenatjurid, emppcc, classtrib}) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        c->setFrame(false);
        pintarfundo(c, corFundoCampo());
    }
    // A new employer starts with the second item in both lists; a row loaded later brings its own
    // values. dpagto is hidden but still belongs to the kit, so its value goes into the save with
    // the others.
    emprir->setCurrentIndex(1);
    dpagto->setCurrentIndex(1);
    dpagto->hide();
    // Turns the address to lower case as it is typed. setText moves the cursor to the end, so its
    // position is put back: typing B between a and c leaves the cursor at 2, and after the change
    // to abc it returns to 2 instead of 3. textEdited is not emitted by setText, so the handler
    // does not call itself.
    connect(email, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toLower()) {
            const int p = email->cursorPosition();
            email->setText(t.toLower());
            email->setCursorPosition(p);
        }
    });
    gravar = new QPushButton("[F4] - Gravar", tabempregador);
    gravar->setObjectName("gravar");

    // First of the two grid rows a line of the form takes, the caption's; the field goes on the
    // row below. That is why linha moves on by 2, and why the lambdas capture it by reference.
    int linha = 0;
    // The field's caption from the table, over it; a field shown beside a code goes without one.
    auto rotulo = [&](const QString& nome, int col, int span = 1) {
        // A name that is not in the table places nothing and gives no error, so a misspelt one
        // shows up as a field missing from the layout.
        for (const RecordField& c : camposempregador())
            if (c.widgetName() == nome)
                colocarcomlegenda(g, linha, col, c.caption, kitempregador_.widget(nome), span);
    };
    auto aolado = [&](const QString& nome, int col, int span = 1) {
        // Uses linha + 1, the row of the fields, so that the description lines up with its code
        // and not with the caption.
        g->addWidget(kitempregador_.widget(nome), linha + 1, col, 1, span);
    };
    rotulo("codigo", 0);
    rotulo("nrinsc", 1);
    rotulo("tpinsc", 2);
    rotulo("transmissor", 3);
    linha += 2;
    rotulo("tipoempregador", 0, 2);
    rotulo("nmrazao", 2, 2);
    linha += 2;
    rotulo("natjurid", 0);
    aolado("nomenatjurid", 1, 3);
    linha += 2;
    rotulo("indsitpj", 0, 2);
    rotulo("indsitpf", 2, 2);
    linha += 2;
    rotulo("nomeplano", 0, 2);
    aolado("emppcc", 2);
    linha += 2;
    rotulo("nomeclasstrib", 0, 2);
    aolado("classtrib", 2);
    linha += 2;
    rotulo("emprir", 0, 2);
    rotulo("indcoop", 2, 2);
    linha += 2;
    rotulo("indconstr", 0, 2);
    rotulo("inddesfolha", 2, 2);
    linha += 2;
    rotulo("indoptregeletron", 0, 2);
    rotulo("indented", 2, 2);
    linha += 2;
    rotulo("indett", 0, 2);
    rotulo("nrregett", 2, 2);
    linha += 2;
    rotulo("nmctt", 0, 2);
    rotulo("cpfctt", 2);
    linha += 2;
    rotulo("dddfone", 0);
    rotulo("fonefixo", 1);
    rotulo("dddcelular", 2);
    rotulo("fonecel", 3);
    linha += 2;
    rotulo("email", 0, 3);
    g->addWidget(gravar, linha + 1, 3);
    paginas->addTab(tabempregador, "  &Informações do Empregador   ");

    // ---- second tab ----
    tabisencao = new QWidget(paginas);
    tabisencao->setObjectName("tabisencao");
    auto* v2 = new QVBoxLayout(tabisencao);
    gradecertificados = new DataGrid(tabisencao);
    gradecertificados->setObjectName("gradecertificados");
    gradecertificados->setColumns({{"IDEMINLEI", "Ministério ou Lei", 250},
                                   {"NRCERTIF", "Nº do Certificado", 200},
                                   {"DTEMISCERTIF", "Emissão", 90},
                                   {"DTVENCCERTIF", "Vencimento", 90}});
    gradecertificados->setDataset(certificados);
    v2->addWidget(gradecertificados);
    // A panel's fields from its table, each under its caption: `lugares` gives the grid row, column and
    // span of each field by widget name, in the table's order.
    struct Lugar {
        int linha, coluna, span;
    };
    const auto montarpainel = [](QGroupBox* painel, QGridLayout* grade, RecordForm& kit, const RecordFields& campos,
                                 const QList<Lugar>& lugares) {
        // Fields and places are paired by position, so lugares needs at least as many items as the
        // table has fields, in the same order. In the certificate panel {0, 2, 2} is the second
        // item: the table's second field, at row 0 and column 2, two columns wide.
        for (int i = 0; i < campos.size(); ++i) {
            QWidget* w = kit.create(campos[i], painel);
            colocarcomlegenda(grade, lugares[i].linha, lugares[i].coluna, campos[i].caption, w, lugares[i].span);
        }
    };
    painelcertificado = new QGroupBox(tabisencao);
    painelcertificado->setObjectName("painelcertificado");
    auto* f2 = new QGridLayout(painelcertificado);
    // Code of the certificate in the panel: 0 for a new one, the saved code for a change, empty
    // while the panel is closed. The save reads it from here and not from the selected row.
    codcertificado = new QLineEdit(painelcertificado);
    codcertificado->setObjectName("codcertificado");
    codcertificado->hide();
    montarpainel(painelcertificado, f2, kitcertificado_, camposcertificado(),
                 {{0, 0, 2}, {0, 2, 2}, {2, 0, 1}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}});
    ideminlei = kitcertificado_.widget<TCampos>("ideminlei");
    nrcertif = kitcertificado_.widget<TCampos>("nrcertif");
    dtemiscertif = kitcertificado_.widget<TQzComboEdit>("dtemiscertif");
    dtvenccertif = kitcertificado_.widget<TQzComboEdit>("dtvenccertif");
    dtdoucertificado = kitcertificado_.widget<TQzComboEdit>("dtdoucertificado");
    pagdoucertificado = kitcertificado_.widget<TCampos>("pagdoucertificado");
    gravarcertificado = new QPushButton("&Gravar", painelcertificado);
    gravarcertificado->setObjectName("gravarcertificado");
    f2->addWidget(gravarcertificado, 3, 4);
    v2->addWidget(painelcertificado);
    gradeprotocolos = new DataGrid(tabisencao);
    gradeprotocolos->setObjectName("gradeprotocolos");
    gradeprotocolos->setColumns({{"NRPROTRENOV", "Protocolo", 200},
                                 {"DTPROTRENOV", "Data Prot.", 90},
                                 {"DTDOU", "Data DOU", 90},
                                 {"PAGDOU", "Página", 60}});
    gradeprotocolos->setDataset(protocolos);
    v2->addWidget(gradeprotocolos);
    painelprotocolo = new QGroupBox(tabisencao);
    painelprotocolo->setObjectName("painelprotocolo");
    auto* f3 = new QGridLayout(painelprotocolo);
    // Certificate code and sequence of the protocol in the panel. Together they identify it, and a
    // sequence of 0 marks a new protocol.
    codprotocolo = new QLineEdit(painelprotocolo);
    codprotocolo->setObjectName("codprotocolo");
    codprotocolo->hide();
    seqprotocolo = new QLineEdit(painelprotocolo);
    seqprotocolo->setObjectName("seqprotocolo");
    seqprotocolo->hide();
    montarpainel(painelprotocolo, f3, kitprotocolo_, camposprotocolo(), {{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}});
    nrprotrenov = kitprotocolo_.widget<TCampos>("nrprotrenov");
    dtprotrenov = kitprotocolo_.widget<TQzComboEdit>("dtprotrenov");
    dtdouprotocolo = kitprotocolo_.widget<TQzComboEdit>("dtdouprotocolo");
    pagdouprotocolo = kitprotocolo_.widget<TCampos>("pagdouprotocolo");
    gravarprotocolo = new QPushButton("&Gravar", painelprotocolo);
    gravarprotocolo->setObjectName("gravarprotocolo");
    f3->addWidget(gravarprotocolo, 1, 4);
    v2->addWidget(painelprotocolo);
    paginas->addTab(tabisencao, "  &Dados de Isenção  ");

    // Both lists take Ins, F2 and Del: each command works only while its own list has the focus.
    menucertificados = menudagrade(gradecertificados);
    inserircertificado = comandodagrade(gradecertificados, menucertificados, "inserircertificado",
                                        "INSERIR CERTIFICADO", Qt::Key_Insert);
    alterarcertificado = comandodagrade(gradecertificados, menucertificados, "alterarcertificado",
                                        "ALTERAR DADOS DO CERTIFICADO", Qt::Key_F2);
    excluircertificado = comandodagrade(gradecertificados, menucertificados, "excluircertificado",
                                        "EXCLUIR CERTIFICADO", Qt::Key_Delete);
    menuprotocolos = menudagrade(gradeprotocolos);
    inserirprotocolo = comandodagrade(gradeprotocolos, menuprotocolos, "inserirprotocolo",
                                      "INSERIR PROTOCOLO", Qt::Key_Insert);
    alterarprotocolo =
        comandodagrade(gradeprotocolos, menuprotocolos, "alterarprotocolo", "ALTERAR PROTOCOLO", Qt::Key_F2);
    excluirprotocolo = comandodagrade(gradeprotocolos, menuprotocolos, "excluirprotocolo",
                                      "EXCLUIR PROTOCOLO", Qt::Key_Delete);
    // The filter sees the focus entering either list, which is what closes an open panel.
    gradecertificados->installEventFilter(this);
    gradeprotocolos->installEventFilter(this);
    connect(inserircertificado, &QAction::triggered, this, &Tfcadempreg::inserircertificadoClick);
    connect(alterarcertificado, &QAction::triggered, this, &Tfcadempreg::alterarcertificadoClick);
    connect(excluircertificado, &QAction::triggered, this, &Tfcadempreg::excluircertificadoClick);
    connect(inserirprotocolo, &QAction::triggered, this, &Tfcadempreg::inserirprotocoloClick);
    connect(alterarprotocolo, &QAction::triggered, this, &Tfcadempreg::alterarprotocoloClick);
    connect(excluirprotocolo, &QAction::triggered, this, &Tfcadempreg::excluirprotocoloClick);
    connect(gravarcertificado, &QPushButton::clicked, this, &Tfcadempreg::gravarcertificadoClick);
    connect(gravarprotocolo, &QPushButton::clicked, this, &Tfcadempreg::gravarprotocoloClick);
    // Moving to another certificate reads the protocols again, so that the lower list follows the
    // upper one.
    connect(certificados, &Dataset::currentRowChanged, this, &Tfcadempreg::abrirprotocolos);

    // ---- third tab ----
    taborgao = new QWidget(paginas);
    taborgao->setObjectName("taborgao");
    auto* g3 = new QGridLayout(taborgao);
    for (const RecordField& c : camposorgaopublico())
        kitorgao_.create(c, taborgao);
    nrsiafi = kitorgao_.widget<TCampos>("nrsiafi");
    ideefr = kitorgao_.widget<TQzComboBox>("ideefr");
    cnpjefr = kitorgao_.widget<TCampos>("cnpjefr");
    nmente = kitorgao_.widget<TCampos>("nmente");
    codmunic = kitorgao_.widget<TQzComboEdit>("codmunic");
    nomemunic = kitorgao_.widget<QLineEdit>("nomemunic");
    uf = kitorgao_.widget<QLineEdit>("uf");
    indrpps = kitorgao_.widget<TQzComboBox>("indrpps");
    subteto = kitorgao_.widget<TQzComboBox>("subteto");
    vrsubteto = kitorgao_.widget<TCampos>("vrsubteto");
    indacordoisenmulta = kitorgao_.widget<TQzComboBox>("indacordoisenmulta");
    for (QLineEdit* c : {nomemunic, uf}) {
        c->setFrame(false);
        pintarfundo(c, corFundoCampo());
    }
    gravarorgao = new QPushButton("[F4] - Gravar", taborgao);
    gravarorgao->setObjectName("gravarorgao");
    int l3 = 0;
    const auto rotulo3 = [&](const QString& coluna, int col, int span = 1) {
        // This tab is searched by column, and the same text is then given to the kit as a widget
        // name, so both names have to be equal for the fields placed here.
        for (const RecordField& c : camposorgaopublico())
            if (c.column == coluna) colocarcomlegenda(g3, l3, col, c.caption, kitorgao_.widget(coluna), span);
    };
    rotulo3("nrsiafi", 0);
    rotulo3("ideefr", 1);
    rotulo3("cnpjefr", 2);
    l3 += 2;
    rotulo3("nmente", 0, 3);
    l3 += 2;
    rotulo3("codmunic", 0);
    rotulo3("nomemunic", 1);
    rotulo3("uf", 2);
    l3 += 2;
    rotulo3("indrpps", 0);
    rotulo3("subteto", 1);
    rotulo3("vrsubteto", 2);
    l3 += 2;
    rotulo3("indacordoisenmulta", 0, 2);
    g3->addWidget(gravarorgao, l3 + 1, 2);
    // The empty last row takes the spare height, which keeps the fields together at the top of the
    // tab.
    g3->setRowStretch(l3 + 2, 1);
    paginas->addTab(taborgao, "  Informações Relativas a &Orgãos Públicos  ");

    // Buttons in a dialog are auto-default unless told otherwise, and Enter would press one of
    // them; with this off, Enter in a field does not start a save that way.
    for (QPushButton* b : {gravar, gravarcertificado, gravarprotocolo, gravarorgao})
        b->setAutoDefault(false);
    connect(gravar, &QPushButton::clicked, this, &Tfcadempreg::gravarClick);
    connect(gravarorgao, &QPushButton::clicked, this, &Tfcadempreg::gravarorgaoClick);
    connect(natjurid, &TQzComboEdit::buttonClicked, this, &Tfcadempreg::pesquisarnatureza);
    connect(nomeclasstrib, &TQzComboEdit::buttonClicked, this, &Tfcadempreg::pesquisarclassificacao);
    connect(nomeplano, &TQzComboEdit::buttonClicked, this, &Tfcadempreg::pesquisarplano);
    connect(codmunic, &TQzComboEdit::buttonClicked, this, &Tfcadempreg::pesquisarmunicipio);
    // activated comes from a choice made by the user, not from setCurrentIndex, so filling the
    // list from a saved row does not replace the saved employer type through this connection.
    connect(tpinsc, &QComboBox::activated, this, &Tfcadempreg::atualizartipoempregador);
    tpinsc->installEventFilter(this);
    nrinsc->installEventFilter(this);
    // The second and third tabs read their data when entered, not when the form opens. The
    // certificates are opened once, while the public-body fields are loaded again at each entry,
    // which replaces anything typed there and not saved.
    connect(paginas, &QTabWidget::currentChanged, this, [this](int i) {
        if (paginas->widget(i) == tabisencao)
            abrircertificados();
        else if (paginas->widget(i) == taborgao)
            mostrarorgaopublico();
    });
    // A shortcut, so that F4 saves also from a value list, which would open its drop-down with it.
    auto* gravarpagina = new QAction(this);
    gravarpagina->setShortcut(QKeySequence(Qt::Key_F4));
    gravarpagina->setShortcutContext(Qt::WindowShortcut);
    addAction(gravarpagina);
    connect(gravarpagina, &QAction::triggered, this, &Tfcadempreg::gravarpaginaatual);
    // Both panels start closed; a command of one of the lists has to open a panel before it can be
    // filled in or saved.
    desabilitarpaineis();
    resize(820, 640);
}

Tfcadempreg::~Tfcadempreg() {}

// Gives 0 for an empty or non-numeric text, which the rest of the form takes as an employer not
// saved yet.
int Tfcadempreg::codigoeditado() const {
    return codigo->text().trimmed().toInt();
}

QWidget* Tfcadempreg::campo(const QString& nome) const {
    // A refusal names the column, but the focus has to go to a widget that can take it. emppcc and
    // classtrib are read-only with no focus, so their refusals lead to the search field that fills
    // them.
    static const QMap<QString, QString> nomes = {{"emppcc", "nomeplano"},
                                                 {"classtrib", "nomeclasstrib"},
                                                 {"dtdou", "dtdoucertificado"},
                                                 {"pagdou", "pagdoucertificado"}};
    QString n = nomes.value(nome, nome);
    // The certificate and the protocol both have dtdou and pagdou. The enabled panel decides: with
    // the protocol panel open, dtdou leads to dtdouprotocolo, otherwise to dtdoucertificado.
    if (painelprotocolo->isEnabled() && (nome == "dtdou" || nome == "pagdou"))
        n = nome == "dtdou" ? "dtdouprotocolo" : "pagdouprotocolo";
    return findChild<QWidget*>(n);
}

void Tfcadempreg::mostrarfalhas(const Refusals& falhas) {
    // Shows the messages in order and leaves the focus on the field of the first one. prosseguir
    // is set to false here but not back to true, so a save has to set it to true before calling
    // and test it afterwards.
    for (const Refusal& f : falhas) {
        prosseguir = false;
        mensagem(atual().titulosistema, f.message);
    }
    if (falhas.isEmpty()) return;
    // The checks of the other tabs also receive the registration number and may refuse it. Its
    // field is on the first tab, which has to be in front before the field can take the focus.
    if (falhas.first().field == "nrinsc" && paginas->currentWidget() != tabempregador)
        paginas->setCurrentWidget(tabempregador);
    // campo() returns null for a name with no widget; the message has then been shown and the
    // focus stays where it is.
    if (QWidget* w = campo(falhas.first().field)) w->setFocus();
}

void Tfcadempreg::falhou(const std::exception& e, QWidget* foco) {
    // The read is ended before the message appears, so it is not held open while the user has the
    // message on screen.
    dm->zco.endRead();
    mostrarerro(QString::fromUtf8(e.what()), unidade, this);
    if (foco) foco->setFocus();
}

void Tfcadempreg::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Going on would read the employer again and replace what was typed.
    if (evento->spontaneous()) return;
    paginas->setCurrentWidget(tabempregador);
    // Tabs 1 and 2 are the certificates and the public body, numbered by the order of addTab. Both
    // need a saved employer, so they stay hidden until travarinscricao shows them.
    paginas->setTabVisible(1, false);
    paginas->setTabVisible(2, false);
    codigo->setText(QString::number(atual().codigoselecionado));
    if (atual().codigoselecionado > 0) selecionardados();
    // The registration number of a saved employer is locked, so the editing starts at the name;
    // for a new one it starts at the number.
    if (codigoeditado() > 0)
        nmrazao->setFocus();
    else
        nrinsc->setFocus();
}

// ---- first tab ----------------------------------------------------------------------------------

DadosEmpregador Tfcadempreg::dadosdatela() const {
    return empregadordigitado(kitempregador_.values(camposempregador()));
}

void Tfcadempreg::selecionardados() {
    // Reads the employer whose code is in codigo, so callers set that field first. When a row is
    // found it fills the first tab, locks the registration and shows the other two tabs.
    try {
        empregador->setSql(sqlselecionarempregador());
        empregador->setParam("codigo", codigoeditado());
        empregador->open();
        // The public-body reading may belong to an earlier row. It is dropped here and taken again
        // from the new row when the third tab is entered.
        kitorgao_.forget();
        // With no row found, the reading is forgotten and the method leaves before the lock, so
        // the registration number can still be typed.
        if (empregador->isEmpty()) {
            kitempregador_.forget();
            return;
        }
        // The row read is what the tab's next save writes over.
        kitempregador_.load(*empregador);
        const qlonglong plano = empregador->field("emppcc").asInteger();
        if (plano <= 0) emppcc->clear(); // no chart
        // The chart can be chosen only while the employer has neither a chart nor a worker.
        const bool travado = plano > 0 || temfuncionario(dm->zco, codigoeditado());
        nomeplano->setEnabled(!travado);
        travarinscricao();
    } catch (const std::exception& e) {
        falhou(e, nmrazao);
    }
}

void Tfcadempreg::travarinscricao() {
    // From here on the employer is identified by its saved code. The number and its type can no
    // longer be changed on the form, and the tabs that save under that code become available.
    nrinsc->setReadOnly(true);
    tpinsc->setEnabled(false);
    paginas->setTabVisible(1, true);
    paginas->setTabVisible(2, true);
}

void Tfcadempreg::nrinscSaida() {
    // Runs after the user leaves the registration number, queued by eventFilter. An empty number
    // brings the focus back to the field.
    nrinsc->setText(nrinsc->text().trimmed());
    if (nrinsc->text().isEmpty()) {
        nrinsc->setFocus();
        return;
    }
    // The search for an existing employer serves a new entry; one already loaded, or chosen before
    // the form opened, is not swapped for another.
    if (codigoeditado() != 0 || atual().codigoselecionado != 0) return;
    try {
        // An active employer with the same number is opened for change instead of being entered
        // again. When none is found the form stays as it is, with code 0, and a save creates the
        // employer.
        const int existente = empregadorativo(dm->zco, inscricaoparapesquisa(nrinsc->text()));
        if (existente > 0) {
            codigo->setText(QString::number(existente));
            selecionardados();
            nmrazao->setFocus();
        }
    } catch (const std::exception& e) {
        falhou(e, nrinsc);
    }
}

void Tfcadempreg::atualizartipoempregador() {
    // The employer type follows from the registration type; a result outside the list selects the
    // first item.
    lista(tipoempregador, tipoempregadorpara(tpinsc->currentIndex()));
}

void Tfcadempreg::gravarClick() {
    prosseguir = true;
    // The values are taken once, before the questions, so the checks and the write work on the
    // same copy.
    const DadosEmpregador d = dadosdatela();
    mostrarfalhas(verificarempregador(d));
    if (!prosseguir) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Empregador?")) return;
    try {
        int novo = d.codigo;
        // With a saved code and a row read, the write receives that row and can refuse with
        // RowChanged. Otherwise the other form of gravarempregador runs and returns the code of
        // the employer saved.
        if (d.codigo > 0 && !kitempregador_.loaded().isEmpty())
            gravarempregador(dm->zco, d, kitempregador_.loaded());
        else
            novo = gravarempregador(dm->zco, d);
        // selecionardados reads the code from this field, so it has to be set first: a new
        // employer still shows 0 here until this line.
        codigo->setText(QString::number(novo));
        transmissor->setText(inscricoesagravar(d).transmissor);
        selecionardados();
        nmrazao->setFocus();
    } catch (const RowChanged& e) {
        // What was typed stays on the form; opened again, it shows the row as it is now.
        mensagem(atual().titulosistema, e.message());
        nmrazao->setFocus();
    } catch (const std::exception& e) {
        falhou(e, nmrazao);
    }
}

void Tfcadempreg::pesquisarnatureza() {
    // Both fields are emptied before the search, so closing it without a choice leaves the
    // employer with no legal nature on the form.
    natjurid->clear();
    nomenatjurid->clear();
    pesquisacadastro("nju");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    natjurid->setText(Pesquisa1().Dados.field("codigo").asString());
    nomenatjurid->setText(Pesquisa1().Dados.field("descricao").asString());
}

void Tfcadempreg::pesquisarclassificacao() {
    // Unlike the search for the legal nature, this one keeps the present code and name when it is
    // closed without a choice.
    pesquisacadastro("empctr");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    classtrib->setText(Pesquisa1().Dados.field("codigo").asString());
    nomeclasstrib->setText(Pesquisa1().Dados.field("descricao").asString());
}

void Tfcadempreg::pesquisarplano() {
    // The chart is locked once the employer has one or has a worker. Leaving here keeps the search
    // from changing it, however the method was called.
    if (!nomeplano->isEnabled()) return;
    pesquisacadastro("centro0");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    emppcc->setText(Pesquisa1().Dados.field("cc0cod").asString());
    nomeplano->setText(Pesquisa1().Dados.field("cc0nom").asString());
}

// ---- exemption certificates ---------------------------------------------------------------------

void Tfcadempreg::desabilitarpaineis() {
    // Closes and empties both panels. The hidden code fields are line edits inside the panels and
    // are emptied as well, so callers run this before they set a code or fill a panel. Since the
    // commands that open a panel call it first, at most one panel is enabled at a time.
    for (QGroupBox* p : {painelcertificado, painelprotocolo}) {
        p->setEnabled(false);
        for (QLineEdit* e : p->findChildren<QLineEdit*>())
            e->clear();
    }
}

void Tfcadempreg::abrircertificados() {
    // Does nothing for an employer without a saved code or when the list is already open, so
    // entering the tab again keeps the selected row.
    if (codigoeditado() < 1 || certificados->isOpen()) return;
    try {
        certificados->setSql(sqlcertificados());
        certificados->setParam("empreg", codigoeditado());
        certificados->setParam("nrinsc", nrinsc->text().trimmed());
        certificados->setParam("ativo", 1);
        certificados->open();
        // Called directly as well, so that the protocols are read on opening without depending on
        // the signal of a row change.
        abrirprotocolos();
    } catch (const std::exception& e) {
        falhou(e, gradecertificados);
    }
}

void Tfcadempreg::abrirprotocolos() {
    // Reads the protocols of the certificate selected at this moment. Whoever moves or refreshes
    // the certificate list and needs a given certificate has to select it before calling.
    if (!certificados->isOpen()) return;
    try {
        protocolos->setSql(sqlprotocolos());
        protocolos->setParam("empreg", codigoeditado());
        protocolos->setParam("codigo", certificados->field("codigo").asInteger());
        protocolos->setParam("ativo", 1);
        protocolos->open();
    } catch (const std::exception& e) {
        falhou(e, gradeprotocolos);
    }
}

void Tfcadempreg::inserircertificadoClick() {
    desabilitarpaineis();
    // 0 makes the save treat the certificate as a new one. It is set after the panels are emptied,
    // which would erase it.
    codcertificado->setText("0");
    painelcertificado->setEnabled(true);
    ideminlei->setFocus();
}

void Tfcadempreg::alterarcertificadoClick() {
    // A code below 1 means there is no certificate to work on; the deletion and the new protocol
    // use the same test.
    if (!certificados->isOpen() || certificados->field("codigo").asInteger() < 1) {
        mensagem(atual().titulosistema, "É Necessário um Certificado Cadastrado Para Alteração");
        return;
    }
    // The order matters: this empties both panels, so the code and the values of the row are put
    // in afterwards.
    desabilitarpaineis();
    codcertificado->setText(certificados->field("codigo").asString());
    kitcertificado_.show(valuesOfRow(camposcertificado(), *certificados));
    painelcertificado->setEnabled(true);
    ideminlei->setFocus();
}

void Tfcadempreg::excluircertificadoClick() {
    if (!certificados->isOpen() || certificados->field("codigo").asInteger() < 1) {
        mensagem(atual().titulosistema, "É Necessário um Certificado Cadastrado Para Exclusão");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Atenção - Não Será Possível Recuperar os Dados do Certificado\n\n"
                            "Confirma Prosseguir a Exclusão do Certificado Selecionado?"))
        return;
    try {
        // The namespace is written out because the form has a member of the same name, the menu
        // action, and inside a method that member hides the function. The same holds for the other
        // calls qualified this way.
        empregadores::excluircertificado(dm->zco, codigoeditado(),
                                         int(certificados->field("codigo").asInteger()));
        certificados->refresh();
        // After the refresh another certificate may be selected, and the protocols have to be read
        // for that one.
        abrirprotocolos();
        mensagem(atual().titulosistema, "Certificado Excluído Com Sucesso");
    } catch (const std::exception& e) {
        falhou(e, gradecertificados);
    }
}

void Tfcadempreg::gravarcertificadoClick() {
    // Saving makes sense with the panel open. Closed, its fields and its code are empty and there
    // is nothing to write.
    if (!painelcertificado->isEnabled()) return;
    prosseguir = true;
    Certificado c = certificadodigitado(kitcertificado_.values(camposcertificado()));
    // The kit covers the visible fields; the code comes from the hidden one, filled when the panel
    // was opened: 0 for a new certificate, the saved code for a change.
    c.codigo = codcertificado->text().toInt();
    mostrarfalhas(verificarcertificado(nrinsc->text(), c));
    if (!prosseguir) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Certificado?")) return;
    try {
        const int gravado = empregadores::gravarcertificado(dm->zco, codigoeditado(), nrinsc->text(), c);
        // A list already open is read again to show the saved row; a closed one is opened now.
        if (certificados->isOpen())
            certificados->refresh();
        else
            abrircertificados();
        // The saved certificate is selected first, because abrirprotocolos reads the protocols of
        // the selected row.
        certificados->locate("codigo", {gravado});
        abrirprotocolos();
        desabilitarpaineis();
        gradecertificados->setFocus();
    } catch (const std::exception& e) {
        falhou(e, gradecertificados);
    }
}

void Tfcadempreg::inserirprotocoloClick() {
    if (!certificados->isOpen() || certificados->field("codigo").asInteger() < 1) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Certificado de Isenção");
        return;
    }
    desabilitarpaineis();
    // The certificate is fixed when the panel opens. Selecting another one later does not move the
    // new protocol to it.
    codprotocolo->setText(certificados->field("codigo").asString());
    seqprotocolo->setText("0");
    painelprotocolo->setEnabled(true);
    nrprotrenov->setFocus();
}

void Tfcadempreg::alterarprotocoloClick() {
    if (!protocolos->isOpen() || protocolos->isEmpty()) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Protocolo de Renovação");
        return;
    }
    // Empties the panels first; both parts of the key are then taken from the protocol's own row
    // and not from the certificate list.
    desabilitarpaineis();
    codprotocolo->setText(protocolos->field("codigo").asString());
    seqprotocolo->setText(protocolos->field("sequencia").asString());
    kitprotocolo_.show(valuesOfRow(camposprotocolo(), *protocolos));
    painelprotocolo->setEnabled(true);
    nrprotrenov->setFocus();
}

void Tfcadempreg::excluirprotocoloClick() {
    if (!protocolos->isOpen() || protocolos->isEmpty()) {
        mensagem(atual().titulosistema, "É Necessário Cadastrar Protocolo Para Exclusão");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema,
                            "Atenção - Não Será Possível Recuperar os Dados do Protocolo\n\n"
                            "Confirma Prosseguir a Exclusão do Protocolo Selecionado?"))
        return;
    try {
        // The sequence alone is not enough: the protocol is deleted by employer, certificate code
        // and sequence together.
        empregadores::excluirprotocolo(dm->zco, codigoeditado(), int(protocolos->field("codigo").asInteger()),
                                       int(protocolos->field("sequencia").asInteger()));
        protocolos->refresh();
        mensagem(atual().titulosistema, "Protocolo Excluído Com Sucesso");
    } catch (const std::exception& e) {
        falhou(e, gradeprotocolos);
    }
}

void Tfcadempreg::gravarprotocoloClick() {
    // As with the certificate, a closed panel has nothing to save, since its code and sequence are
    // empty.
    if (!painelprotocolo->isEnabled()) return;
    prosseguir = true;
    Protocolo p = protocolodigitado(kitprotocolo_.values(camposprotocolo()));
    p.codigo = codprotocolo->text().toInt();
    p.sequencia = seqprotocolo->text().toInt();
    mostrarfalhas(verificarprotocolo(nrinsc->text(), p));
    if (!prosseguir) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Protocolo de Renovação?")) return;
    try {
        // The protocol's certificate is the one it was opened under, whatever row the list shows now.
        QString nrcertificado;
        // Besides giving the number, this selects the protocol's certificate in the list, so the
        // reading after the write brings the protocols of that same certificate.
        if (certificados->locate("codigo", {p.codigo}))
            nrcertificado = certificados->field("nrcertif").asString();
        const int gravado =
            empregadores::gravarprotocolo(dm->zco, codigoeditado(), nrinsc->text(), nrcertificado, p);
        abrirprotocolos();
        // Selects the protocol just written by the sequence the write returned, since a new one
        // had 0 in the panel.
        protocolos->locate("sequencia", {gravado});
        desabilitarpaineis();
        gradeprotocolos->setFocus();
    } catch (const std::exception& e) {
        falhou(e, gradeprotocolos);
    }
}

// ---- public-body data ---------------------------------------------------------------------------

DadosOrgaoPublico Tfcadempreg::dadosdoorgao() const {
    return orgaodigitado(kitorgao_.values(kitorgao_.fields()));
}

void Tfcadempreg::mostrarorgaopublico() {
    // A saved employer whose registration number is blank on the form is sent back to the first
    // tab to type it, before any public-body data is shown.
    if (codigoeditado() > 0 && nrinsc->text().trimmed().isEmpty()) {
        mensagem(atual().titulosistema, "Informe o Nº de Cnpj ou Cpf Para Vincular Certificados");
        paginas->setCurrentWidget(tabempregador);
        nrinsc->setFocus();
        return;
    }
    // The fields of this tab come from the row read by selecionardados; without that row they are
    // left alone.
    if (!empregador->isOpen() || empregador->isEmpty()) return;
    lerorgaopublico();
}

void Tfcadempreg::lerorgaopublico() {
    // The row read is what the tab's next save writes over.
    kitorgao_.load(*empregador);
    // A stored 0 stands for no municipality and is shown as an empty field.
    if (codmunic->text().trimmed() == "0") codmunic->clear(); // no municipality
}

void Tfcadempreg::gravarorgaoClick() {
    prosseguir = true;
    // An amount typed that does not parse stops the save on its field.
    const Refusals recusas = checkTyped(kitorgao_.fields(), kitorgao_.values(kitorgao_.fields()));
    // These refusals go through mostrarrecusas, which does not touch prosseguir, so it is set here
    // by hand. Stopping now also keeps text that does not parse from reaching the database checks.
    if (!recusas.isEmpty()) {
        prosseguir = false;
        mostrarrecusas(recusas);
        return;
    }
    DadosOrgaoPublico d = dadosdoorgao();
    Refusals falhas;
    // This check reads the database and may fail by itself; the error is then shown and nothing is
    // written.
    try {
        falhas = verificarorgaopublico(dm->zco, nrinsc->text(), d);
    } catch (const std::exception& e) {
        falhou(e, nrsiafi);
        return;
    }
    // The municipality goes back to the screen as it stands in d after the check, even when there
    // are refusals. The write below takes its values from the fields and not from d, so these
    // three have to be set before it.
    codmunic->setText(d.codmunic);
    nomemunic->setText(d.nomemunic);
    uf->setText(d.uf);
    mostrarfalhas(falhas);
    if (!prosseguir) return;
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados Relativos a Orgão Público?")) return;
    try {
        gravarorgaopublico(dm->zco, codigoeditado(), kitorgao_.values(kitorgao_.fields()), kitorgao_.loaded());
        // The row has to be read again before the fields are loaded from it. Loaded from the old
        // row, the next save would be compared with values from before this write.
        empregador->refresh();
        // The tab shows what was saved: the row read again is what the next save writes over.
        lerorgaopublico();
        nrsiafi->setFocus();
    } catch (const RowChanged& e) {
        mensagem(atual().titulosistema, e.message());
        nrsiafi->setFocus();
    } catch (const std::exception& e) {
        falhou(e, nrsiafi);
    }
}

void Tfcadempreg::pesquisarmunicipio() {
    // Code, name and state belong together, so all three are emptied before the choice and an old
    // name cannot remain beside another code.
    codmunic->clear();
    nomemunic->clear();
    uf->clear();
    escolhermunicipio(codmunic, nomemunic, uf);
}

// ---- keys ---------------------------------------------------------------------------------------

void Tfcadempreg::gravarpaginaatual() {
    QWidget* pagina = paginas->currentWidget();
    if (pagina == tabempregador)
        gravarClick();
    else if (pagina == tabisencao) {
        // At most one panel is open, so the order of the two tests does not matter; with both
        // closed, F4 on this tab does nothing.
        if (painelcertificado->isEnabled())
            gravarcertificadoClick();
        else if (painelprotocolo->isEnabled())
            gravarprotocoloClick();
    } else if (pagina == taborgao)
        gravarorgaoClick();
}

void Tfcadempreg::keyPressEvent(QKeyEvent* evento) {
    // Handles a plain F4 that reaches the form as a key press; with Shift, Ctrl or Alt it goes on
    // to the code below. What tratarteclas does not take is left to the base form.
    if (evento->key() == Qt::Key_F4 && evento->modifiers() == Qt::NoModifier) {
        gravarpaginaatual();
        return;
    }
    if (tratarteclas(this, evento)) return;
    ModalForm::keyPressEvent(evento);
}

void Tfcadempreg::voltar() {
    // Esc goes back one step at a time. On the first tab, from the e-mail, the first press goes to
    // the name, the second to the registration number and the third closes the form. On the other
    // tabs it goes to the tab's main list or first field, and from there to the name on the first
    // tab.
    QWidget* foco = focusWidget();
    QWidget* pagina = paginas->currentWidget();
    if (pagina == tabempregador) {
        if (foco == nrinsc)
            close();
        else if (foco == nmrazao)
            nrinsc->setFocus();
        else
            nmrazao->setFocus();
    } else if (pagina == tabisencao) {
        if (foco == gradecertificados) {
            paginas->setCurrentWidget(tabempregador);
            nmrazao->setFocus();
        } else
            gradecertificados->setFocus();
    } else {
        if (foco == nrsiafi) {
            paginas->setCurrentWidget(tabempregador);
            nmrazao->setFocus();
        } else
            nrsiafi->setFocus();
    }
}

bool Tfcadempreg::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn &&
               (objeto == gradecertificados || objeto == gradeprotocolos)) {
        // Entering either list ends the editing in the panels, which is also why the commands open
        // a panel before moving the focus into it.
        desabilitarpaineis();
    } else if (objeto == nrinsc && evento->type() == QEvent::FocusOut) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        // Counts as leaving the field when the user moves by Tab, Shift+Tab or the mouse; a change
        // of window or a setFocus from the code has another reason and is ignored. The call is
        // queued because nrinscSaida may move the focus itself, which has to wait until the
        // present change is finished.
        if (!nrinsc->isReadOnly() &&
            (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason))
            QMetaObject::invokeMethod(
                this, [this] { nrinscSaida(); }, Qt::QueuedConnection);
    } else if (objeto == tpinsc &&
               (evento->type() == QEvent::FocusIn || evento->type() == QEvent::MouseButtonPress)) {
        // The employer type is set again as the list of registration types is entered or clicked,
        // so it matches the type shown even if the user picks nothing. A locked registration
        // leaves the saved employer type alone.
        if (tpinsc->isEnabled()) atualizartipoempregador();
    }
    // The events are watched and not consumed here, so the lists and fields still receive them
    // unless the base form stops them.
    return ModalForm::eventFilter(objeto, evento);
}

void Tfcadempreg::done(int resultado) {
    // When no employer is current yet, the one on the form becomes current on closing. If employer
    // 3 is already current, closing the form on employer 7 leaves 3 in place.
    if (atual().empregadoratual == 0 && codigoeditado() > 0) atual().empregadoratual = codigoeditado();
    ModalForm::done(resultado);
}
