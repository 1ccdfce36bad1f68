/*
 * Builds the orders for benefit cards: the user moves workers from a list of candidates to a list
 * of selected ones, each with a value, then prints the selection or writes it to a file.
 * FormularioDeCartao holds both lists, the move buttons, the menus and the output, while the
 * derived forms supply the header fields, the queries, the title and the columns of the order.
 * Focus on a list opens the datasets; a button, drag or double click goes through botaoClick to
 * mover, which writes to the database, and the selected list is then read again. Company and
 * competence come from atual() and the connection from dm->zco, so the header choices a query
 * depends on must be set before the lists open. Tfentrsod stands apart as a small entry form whose
 * stored data Tfsodexo adds to its order.
 */
#include "files/benefits/card_order_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/row_drag.h"
#include "frame/records/record_writer.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// These pointers start null, and each form's constructor passes its own one to setGlobal. The menu
// callbacks and the Sodexo delivery command open the forms through them.
Tfrefvisa* frefvisa = nullptr;
Tfreftick* freftick = nullptr;
Tfsodexo* fsodexo = nullptr;
Tfentrsod* fentrsod = nullptr;
Tfalelo* falelo = nullptr;

namespace {

// An invalid date becomes an empty string, so its column in the order stays empty; 5 March 2024
// becomes 05/03/2024.
QString texto(const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); }
QString valortexto(Money v) { return v.toString(2); }

// The lines of the order file: the header fields, then the worker's code, name and value.
PedidoDeCartao pedidodalista(const QString& operadora, const QStringList& cabecalho, const QStringList& valores,
                             Dataset& selecionados, const QStringList& colunas = {},
                             const QStringList& titulos = {}) {
    PedidoDeCartao p;
    p.operadora = operadora;
    // The titles must follow the order of the values below: header fields, the three fixed
    // columns, then the extra ones. A caller therefore keeps cabecalho in step with valores, and
    // titulos in step with colunas.
    p.titulo = cabecalho + QStringList{"CODIGO", "NOME", "VALOR"} + titulos;
    // A closed list still gives the titles, with no lines under them.
    if (!selecionados.isOpen()) return p;
    // The grid shows this same dataset, so the walk below moves the user's current row. It is kept
    // here and put back at the end.
    const int linha = selecionados.row();
    for (selecionados.first(); !selecionados.eof(); selecionados.next()) {
        // Each worker's line repeats the header values. In the Sodexo order that makes 15 header
        // values, 3 fixed columns and 4 extra ones, 22 columns in all.
        QStringList l = valores;
        l << selecionados.field("rvvcod").asString() << selecionados.field("rvvnom").asString()
          << valortexto(selecionados.field("rvvvlr").asMoney());
        for (const QString& c : colunas) {
            // The type of the stored value decides the format: a date goes out as dd/MM/yyyy like
            // the header dates, anything else as its plain text.
            const Field f = selecionados.field(c);
            l << (f.value().typeId() == QMetaType::QDate ? texto(f.asDate()) : f.asString());
        }
        p.linhas << l;
    }
    selecionados.setRow(linha);
    return p;
}

} // namespace

// --- the shared form --------------------------------------------------------------------------------------

FormularioDeCartao::FormularioDeCartao(const QString& nome, const QString& legenda, OperadoraCartao op,
                                       QWidget* parent)
    : ModalForm(nome, legenda, parent), operadora(op), cabecalho(this), funcionarios(dm->zco),
      selecionados(dm->zco), unidade("u" + nome.mid(1)) {
    // The unit name passed along with database errors was built above by replacing the first
    // letter of the form name with "u": frefvisa gives urefvisa.
    auto* l = new QVBoxLayout(this);
    gradecabecalho = new QGridLayout;
    l->addLayout(gradecabecalho);
    painellistas = new QWidget(this);
    l->addWidget(painellistas, 1);
    auto* listas = new QHBoxLayout(painellistas);
    listas->setContentsMargins(0, 0, 0, 0);

    gradefuncionarios = new DataGrid(this);
    gradefuncionarios->setObjectName("gradefuncionarios");
    gradefuncionarios->setColumns({{"funnom", "Funcionários Cadastrados", 320}});
    gradefuncionarios->setDataset(&funcionarios);
    gradeselecionados = new DataGrid(this);
    gradeselecionados->setObjectName("gradeselecionados");
    gradeselecionados->setColumns({{"rvvnom", "Funcionários Selecionados", 280}, {"rvvvlr", "Valor", 90}});
    gradeselecionados->setDataset(&selecionados);
    selecionados.setDisplayFormat("rvvvlr", ",0.00");

    auto* botoes = new QVBoxLayout;
    const auto botao = [&](const char* nomebotao, const QString& rotulo, const QString& dica) {
        auto* b = new QPushButton(rotulo, this);
        b->setObjectName(nomebotao);
        b->setToolTip(dica);
        // Without focus on click, the list in use keeps it. This matters because gaining focus
        // opens the lists and the voltar methods decide by the widget that has it.
        b->setFocusPolicy(Qt::NoFocus);
        // The object name is also the command: botaoClick hands it to mover, which compares it as
        // text. Renaming a button means changing those comparisons too.
        connect(b, &QPushButton::clicked, this, [this, b] { botaoClick(b->objectName()); });
        botoes->addWidget(b);
        return b;
    };
    botoes->addStretch();
    inserirselecionado = botao("inserirselecionado", ">", "  Inserir Funcionário Selecionado  ");
    inserirtodos = botao("inserirtodos", ">>>", "  Inserir Todos os Funcionários  ");
    excluirselecionado = botao("excluirselecionado", "<", "  Excluir Funcionário Selecionado");
    excluirtodos = botao("excluirtodos", "<<<", "  Excluir Todos os Funcionários  ");
    botoes->addStretch();
    listas->addWidget(gradefuncionarios, 1);
    listas->addLayout(botoes);
    listas->addWidget(gradeselecionados, 1);

    // The filter is what lets eventFilter see a grid gain focus and open the lists at that moment.
    for (DataGrid* g : {gradefuncionarios, gradeselecionados})
        g->installEventFilter(this);
    // Dragging and double clicking send the same command names as the buttons, so the value check,
    // error handling and rereading in botaoClick apply to them as well.
    arrastarlinhas(gradefuncionarios, gradeselecionados, [this] { botaoClick("inserirselecionado"); });
    arrastarlinhas(gradeselecionados, gradefuncionarios, [this] { botaoClick("excluirselecionado"); });
    connect(gradefuncionarios, &QAbstractItemView::doubleClicked, this,
            [this] { botaoClick("inserirselecionado"); });
    connect(gradeselecionados, &QAbstractItemView::doubleClicked, this,
            [this] { botaoClick("excluirselecionado"); });

    menufuncionarios = menudagrade(gradefuncionarios);
    gerararquivo =
        comandodagrade(gradefuncionarios, menufuncionarios, "gerararquivo", "GERAR O ARQUIVO MAGNÉTICO", Qt::Key_Insert);
    imprimir = comandodagrade(gradefuncionarios, menufuncionarios, "imprimir", "IMPRIMIR", Qt::Key_F10);
    menuselecionados = menudagrade(gradeselecionados);
    // Both menus share the same two action objects, so a caption changed later, as Tfsodexo does,
    // changes in both.
    menuselecionados->addAction(gerararquivo);
    menuselecionados->addAction(imprimir);
    // The window context lets the keys work whichever field or list has the focus. The actions are
    // added to the form itself so that they do not depend on a menu being open.
    for (QAction* a : {gerararquivo, imprimir}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(gerararquivo, &QAction::triggered, this, &FormularioDeCartao::gerararquivoClick);
    connect(imprimir, &QAction::triggered, this, &FormularioDeCartao::imprimirClick);
    // Each change of row in the worker list moves the selected list to the same worker.
    connect(&funcionarios, &Dataset::currentRowChanged, this, &FormularioDeCartao::sincronizar);
    selecionados.setKeyFields("rvvcod");
    // The folder question is held in a member that can be replaced, so gerararquivoClick does not
    // depend on the dialog itself. Cancelling the dialog gives an empty string.
    escolherpasta = [this](const QString& proposta) {
        return QFileDialog::getExistingDirectory(this, "Informe o Local Para Salvar o Arquivo", proposta,
                                                 QFileDialog::ShowDirsOnly);
    };
    setEsc([this] { voltar(); });
    closeOnDone(funcionarios);
    closeOnDone(selecionados);
    resize(960, 600);
}

FormularioDeCartao::~FormularioDeCartao() = default;

void FormularioDeCartao::montarcabecalho(const OptionFields& campos, int porlinha) {
    // The fields must be built before the filter can be installed on their widgets. That filter is
    // how eventFilter reports entry into a header field to entrounocabecalho.
    cabecalho.build(gradecabecalho, campos, porlinha);
    for (const OptionField& o : cabecalho.fields())
        cabecalho.widget(o.key)->installEventFilter(this);
}

void FormularioDeCartao::sincronizar() {
    // Both lists have to be open and a worker must be current, because the lookup takes funcod
    // from one list and searches for it as rvvcod in the other.
    if (!funcionarios.isOpen() || funcionarios.isEmpty() || !selecionados.isOpen()) return;
    selecionados.locate("rvvcod", {funcionarios.field("funcod").asInteger()});
}

// The plain query needs just company and competence. Forms that narrow the list by admission or by
// centre override this and set the extra parameters.
void FormularioDeCartao::prepararselecionados() {
    selecionados.setSql(sqlcartoes::selecionados());
    selecionados.clearParams();
    selecionados.setParam("emp", atual().empresaatual);
    selecionados.setParam("mac", atual().competenciaatual);
}

void FormularioDeCartao::abrirlistas() {
    // Focus events call this again and again, so an open selected list ends it at once. Changed
    // header choices reach the queries after fecharlistas, not before.
    if (selecionados.isOpen()) return;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            // The selected list opens first, so that sincronizar finds it open when the worker
            // list settles on a row. If either step fails, both are closed and the next call
            // starts afresh.
            prepararselecionados();
            selecionados.open();
            prepararfuncionarios();
            funcionarios.open();
        }))
        fecharlistas();
}

// Closing is also the way to have the queries prepared again, since abrirlistas does nothing while
// the selected list is open.
void FormularioDeCartao::fecharlistas() {
    funcionarios.close();
    selecionados.close();
}

void FormularioDeCartao::reabrirselecionados() {
    // A closed list goes through abrirlistas, which also prepares the queries; an open one just
    // reads its rows again. Derived forms bring in their own abrirlistas here.
    if (!selecionados.isOpen()) {
        abrirlistas();
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { selecionados.refresh(); });
}

void FormularioDeCartao::mover(const QString& nome) {
    // Company and competence are read once, so the four commands work on the same pair of keys.
    const int emp = atual().empresaatual;
    const QDate mac = atual().competenciaatual;
    // The leading :: in the calls below is needed: the buttons are members with the same names as
    // the free functions and would hide them.
    if (nome == "inserirselecionado") {
        // With no current worker there is nothing to insert, and the command passes without a
        // message.
        if (funcionarios.isOpen() && !funcionarios.isEmpty())
            ::inserirselecionado(dm->zco, operadora, emp, mac, funcionariodalista(funcionarios), valor());
    } else if (nome == "inserirtodos") {
        ::inserirtodos(dm->zco, operadora, emp, mac, valor(), admitidos());
    } else if (nome == "excluirselecionado") {
        // Removal takes the code from the selected list, not from the worker list, so the row
        // marked on the right is the one that goes.
        if (selecionados.isOpen() && !selecionados.isEmpty())
            ::excluirselecionado(dm->zco, emp, int(selecionados.field("rvvcod").asInteger()), mac);
    } else if (nome == "excluirtodos") {
        ::excluirtodos(dm->zco, emp, mac, admitidos());
    }
}

void FormularioDeCartao::botaoClick(const QString& nome) {
    // A value that is no amount is refused before anything is written.
    if (nome.startsWith("inserir") && !conferirvalores()) return;
    // The single moves read the current row of a list, so the lists must be open before mover
    // runs.
    abrirlistas();
    try {
        mover(nome);
    } catch (const DatabaseError& e) {
        // The error is shown and the method goes on, so the reread below still brings the grid in
        // line with what is stored.
        mostrarerro(e.message(), unidade, this);
    }
    // The free functions write to the database, not to the dataset, so without this reread the
    // grid would keep the old rows.
    reabrirselecionados();
}

std::unique_ptr<Tffrtcartao> FormularioDeCartao::relatorio() {
    QList<LinhaDoCartao> linhas;
    // A closed list gives a report without lines. The current row is put back after the walk, as
    // in pedidodalista.
    if (selecionados.isOpen()) {
        const int linha = selecionados.row();
        for (selecionados.first(); !selecionados.eof(); selecionados.next())
            linhas << LinhaDoCartao{selecionados.field("rvvnom").asString(), selecionados.field("rvvvlr").asMoney()};
        selecionados.setRow(linha);
    }
    // The title comes from the derived form, which builds it from its own header fields or from
    // the competence.
    return std::make_unique<Tffrtcartao>(linhas, titulo(), atual().competenciaatual, &dm->zco);
}

void FormularioDeCartao::imprimirClick() {
    // Printing can be asked for before a list ever had the focus, so the lists are opened here
    // too.
    abrirlistas();
    try {
        // Building and previewing sit in the same try block, because the report receives the
        // connection and a database error may come from either step.
        auto r = relatorio();
        previewReport(*r, this);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void FormularioDeCartao::gerararquivoClick() {
    abrirlistas();
    // An empty selection, or lists that could not be opened, stops here, before the user is asked
    // for a folder.
    if (!selecionados.isOpen() || selecionados.isEmpty()) {
        mensagem(atual().titulosistema, "Nenhum Funcionário Selecionado");
        return;
    }
    const QString pasta = escolherpasta(programFolder());
    // An empty folder means the question was cancelled, so the method leaves without a message.
    if (pasta.isEmpty()) return;
    try {
        // pedido() is evaluated at this point, so the file carries the header values as they stand
        // now and the rows the selected list currently shows.
        const QString caminho = gravarpedido(pasta, atual().competenciaatual, pedido());
        mensagem(atual().titulosistema,
                 "Arquivo \"" + QFileInfo(caminho).fileName() + "\" Gerado Com Sucesso\n\n"
                     "Relação dos funcionários selecionados, campos separados por \";\": "
                     "não é o leiaute da operadora.");
    } catch (const RecordError& e) {
        // Refused records and failed file output end in the same message with their own reason
        // added; the form stays open for another try.
        mensagem(atual().titulosistema, "O Arquivo Não Foi Gerado: " + e.message());
    } catch (const FileOutputError& e) {
        mensagem(atual().titulosistema, "O Arquivo Não Foi Gerado: " + e.message());
    }
}

bool FormularioDeCartao::eventFilter(QObject* objeto, QEvent* evento) {
    // Focus on a grid opens the lists. Focus on a widget that the header knows under that object
    // name goes to entrounocabecalho, and other objects are left alone.
    if (evento->type() == QEvent::FocusIn) {
        if (qobject_cast<DataGrid*>(objeto))
            abrirlistas();
        else if (auto* w = qobject_cast<QWidget*>(objeto); w && cabecalho.widget(w->objectName()) == w)
            entrounocabecalho(w);
    }
    // The event is passed on in each case, so the widget still receives its focus normally.
    return ModalForm::eventFilter(objeto, evento);
}

namespace {

// Works on its own copy of the option and returns it, so the call can wrap a dateOption inside the
// list of fields.
OptionField hoje(OptionField o) {
    o.initial = QDate::currentDate().toString("dd/MM/yyyy");
    return o;
}

void sodigitos(OptionForm& f, const QString& chave) {
    // Fields that are missing or are not a TextEntryField are skipped.
    if (auto* c = f.widget<TextEntryField>(chave)) c->setTipo("1");
}

// Gives the text shown in the list, while values().index gives its position. A key that is not a
// combo box yields an empty string.
QString itemdalista(const OptionForm& f, const QString& chave) {
    auto* c = f.widget<QComboBox>(chave);
    return c ? c->currentText() : QString();
}

// The contract number typed, 0 when empty.
qint64 numerodigitado(const OptionForm& f, const QString& chave) { return f.values().text(chave).toLongLong(); }

// Writes the contract number on closing when it changed; a failure is shown and the form closes anyway.
void gravarcontratoaosair(const OptionForm& f, const QString& unidade, QWidget* janela) {
    try {
        gravarcontrato(dm->zco, atual().empresaatual, numerodigitado(f, "numerodocontrato"));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, janela);
    }
}

} // namespace

// --- VisaVale ---------------------------------------------------------------------------------------------

Tfrefvisa::Tfrefvisa(QWidget* parent)
    : FormularioDeCartao("frefvisa", "  GERAÇÃO DE ARQUIVO REFEIÇÃO E ALIMENTAÇÃO VISAVALE", OperadoraCartao::VisaVale,
                         parent) {
    setGlobal(frefvisa);
    // The keys given here are read again by primeiraExibicao, titulo and pedido, so a renamed key
    // must be changed in all of them.
    montarcabecalho({hoje(dateOption("datadopedido", "Data do Pedido")),
                     hoje(dateOption("dataefetivacao", "Data Efetivação")),
                     listOption("tipodovale", "Geração", {"ALIMENTAÇÃO", "REFEIÇÃO"}),
                     listOption("tipodopedido", "Tipo do Pedido", {"NORMAL", "COMPLEMENTAR"}),
                     textOption("numerodocontrato", "Nº do Contrato", 11),
                     textOption("mesbeneficio", "Mês Benef. [MMAAAA]", 6), amountOption("valorrefeicao", "Valor")});
    sodigitos(cabecalho, "numerodocontrato");
}

void Tfrefvisa::primeiraExibicao() {
    // The field expects month and year without a separator, as its caption says; Tfsodexo passes a
    // second argument to get the form with a slash.
    cabecalho.setValue("mesbeneficio", mesbeneficio(atual().competenciaatual));
    // When the read fails, the error is reported and the contract field keeps what it had; the
    // lists are opened all the same.
    lernobanco(dm->zco, unidade, this, [&] {
        cabecalho.setValue("numerodocontrato", QString::number(lercontrato(dm->zco, atual().empresaatual)));
    });
    // The lists are opened before the focus is set, so the focus event finds them open and does
    // nothing more.
    abrirlistas();
    gradefuncionarios->setFocus();
}

// This worker query depends on the company alone, so unlike the Sodexo and Alelo ones it takes no
// date range.
void Tfrefvisa::prepararfuncionarios() {
    funcionarios.setSql(sqlcartoes::funcionariosvisa());
    funcionarios.clearParams();
    funcionarios.setParam("emp", atual().empresaatual);
}

QString Tfrefvisa::titulo() const {
    return titulovisavale(itemdalista(cabecalho, "tipodovale"), itemdalista(cabecalho, "tipodopedido"),
                          cabecalho.values().text("mesbeneficio"));
}

PedidoDeCartao Tfrefvisa::pedido() {
    const OptionValues v = cabecalho.values();
    // Six header values and the three fixed columns make nine columns per worker; names and values
    // must stay in the same order.
    return pedidodalista("VISAVALE",
                         {"CONTRATO", "DATA PEDIDO", "DATA EFETIVACAO", "GERACAO", "TIPO PEDIDO", "MES BENEFICIO"},
                         {v.text("numerodocontrato"), texto(v.date("datadopedido")), texto(v.date("dataefetivacao")),
                          itemdalista(cabecalho, "tipodovale"), itemdalista(cabecalho, "tipodopedido"),
                          v.text("mesbeneficio")},
                         selecionados);
}

void Tfrefvisa::voltar() {
    // Esc closes the form from the worker list. From anywhere else it first returns there, so
    // leaving a header field takes two presses.
    if (focusWidget() == gradefuncionarios)
        reject();
    else
        gradefuncionarios->setFocus();
}

void Tfrefvisa::done(int result) {
    // Accepting and rejecting both pass through done, so the contract number is written whichever
    // way the form closes, and before the lists go.
    gravarcontratoaosair(cabecalho, unidade, this);
    fecharlistas();
    FormularioDeCartao::done(result);
}

// --- Ticket -----------------------------------------------------------------------------------------------

Tfreftick::Tfreftick(QWidget* parent)
    : FormularioDeCartao("freftick", "  GERAÇÃO DE ARQUIVO REFEIÇÃO E ALIMENTAÇÃO TICKET RESTAURANTE",
                         OperadoraCartao::Ticket, parent),
      centros(dm->zco) {
    setGlobal(freftick);
    // The level list starts empty because its items come from the database; primeiraExibicao fills
    // it. The 6 at the end is the number passed to montarcabecalho as fields per line.
    montarcabecalho(
        {listOption("tipodovale", "Benefício",
                    {"TRE - TICKET RESTAURANTE ELETRÔNICO", "TRA - TICKET RESTAURANTE ALIMENTAÇÃO"}),
         listOption("nivel", "Nível", {}), listOption("tktmes", "Mês Referência", mesesticket),
         dateOption("tktdge", "Data do Pedido"), dateOption("tktdli", "Data Liberação"),
         textOption("tktctr", "Código do Contrato", 10), textOption("empnom", "Nome da Empresa (Máximo 24 Caracteres)", 24),
         textOption("undnom", "Nome da Unidade de Entrega", 26),
         listOption("lograd", "Logradouro", logradouros, logradouropadrao), textOption("endnom", "Endereço de Entrega", 30),
         textOption("numero", "Número", 6), textOption("endcpl", "Complemento", 10), textOption("bairro", "Bairro", 15),
         textOption("cidade", "Municipio", 25), textOption("estado", "UF", 2), textOption("endcep", "Cep", 8),
         textOption("respon", "Responsável Pelo Recebimento", 20), amountOption("tktvlr", "Valor")},
        6);
    sodigitos(cabecalho, "tktctr");
    sodigitos(cabecalho, "endcep");
    // Three lists side by side: narrower columns.
    gradefuncionarios->setColumns({{"funnom", "Funcionários Cadastrados", 240}});
    gradeselecionados->setColumns({{"rvvnom", "Funcionários Selecionados", 200}, {"rvvvlr", "Valor", 80}});
    gradecentros = new DataGrid(this);
    gradecentros->setObjectName("gradecentros");
    gradecentros->setColumns({{"pccnom", "Centro de Custos", 240}});
    gradecentros->setDataset(&centros);
    gradecentros->installEventFilter(this);
    // The base constructor gave this panel a QHBoxLayout, which is what makes the cast valid.
    // Position 0 puts the centres to the left of the workers.
    static_cast<QHBoxLayout*>(painellistas->layout())->insertWidget(0, gradecentros, 1);
    QMenu* menu = menudagrade(gradecentros);
    menu->addAction(gerararquivo);
    menu->addAction(imprimir);
    connect(&centros, &Dataset::currentRowChanged, this, [this] {
        // The worker list belongs to the current centre, so it is closed on each change of centre
        // and opened again with that centre's account. Without a centre it stays closed.
        funcionarios.close();
        if (!centros.isOpen() || centros.isEmpty()) return;
        if (!lernobanco(dm->zco, unidade, this, [&] {
                prepararfuncionarios();
                funcionarios.open();
            }))
            funcionarios.close();
    });
    auto* gravar = new QPushButton("[F4]   &Gravar", this);
    gravar->setObjectName("gravar");
    gravar->setFocusPolicy(Qt::NoFocus);
    connect(gravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    // The column index equals the column count, one past the last, so the button lands to the
    // right of the fields on the last row.
    gradecabecalho->addWidget(gravar, gradecabecalho->rowCount() - 1, gradecabecalho->columnCount());
    setSave([this] { gravarClick(); });
    // Workers cannot be entered until a centre list is open. abrirlistas enables both grids after
    // a successful opening, and fecharlistas disables them again.
    gradefuncionarios->setEnabled(false);
    gradeselecionados->setEnabled(false);
    closeOnDone(centros);
}

void Tfreftick::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    // The levels are filled in first, because the focus set at the end opens the centre list, and
    // that query reads the chosen level.
    lernobanco(dm->zco, unidade, this, [&] {
        Dataset n(dm->zco);
        n.setSql("select distinct pccniv as nivel from pcc where pccemp=:emp ");
        n.setParam("emp", v.planocentro);
        n.open();
        QStringList niveis;
        // Levels are shown with three digits, so 2 appears as 002; abrirlistas turns the text back
        // into the number 2.
        for (n.first(); !n.eof(); n.next())
            niveis << QString::number(n.field("nivel").asInteger()).rightJustified(3, u'0');
        cabecalho.setItems("nivel", niveis);
    });
    // The month list counts from 0, so the competence month number already points at the following
    // month: March gives 3, the fourth entry, and December gives 12 % 12 = 0, the first.
    const int proposto = v.competenciaatual.month() % 12; // the month after the competence
    ConfiguracaoTicket t;
    t.tktmes = proposto;
    t.tktdge = t.tktdli = QDate::currentDate();
    // Cut to the 24 characters the field accepts.
    t.empnom = v.nomeempresa.left(24);
    try {
        // Copying the previous settings comes before reading, so that lerticket can find the
        // copied record. An error is shown and the form goes on.
        copiarticketanterior(dm->zco, v.empresaatual, v.competenciaatual, proposto);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // The structure already holds the proposals above, so whatever the read does not fill keeps
    // its proposed value.
    lernobanco(dm->zco, unidade, this, [&] { lerticket(dm->zco, v.empresaatual, v.competenciaatual, t); });
    carregar(t);
    // Focus comes last, because entering the centre grid opens the lists with the header as it
    // then stands.
    gradecentros->setFocus();
}

// List fields are set by position, written as text, and not by their caption. gravarClick reads
// them back with index(), so stored numbers depend on the order of the items.
void Tfreftick::carregar(const ConfiguracaoTicket& t) {
    cabecalho.setValue("tktmes", QString::number(t.tktmes));
    cabecalho.setValue("tktdge", texto(t.tktdge));
    cabecalho.setValue("tktdli", texto(t.tktdli));
    cabecalho.setValue("tktctr", t.tktctr);
    cabecalho.setValue("empnom", t.empnom);
    cabecalho.setValue("undnom", t.undnom);
    cabecalho.setValue("lograd", QString::number(t.lograd));
    cabecalho.setValue("endnom", t.endnom);
    cabecalho.setValue("numero", t.numero);
    cabecalho.setValue("endcpl", t.endcpl);
    cabecalho.setValue("bairro", t.bairro);
    cabecalho.setValue("cidade", t.cidade);
    cabecalho.setValue("estado", t.estado);
    cabecalho.setValue("endcep", t.endcep);
    cabecalho.setValue("respon", t.respon);
    cabecalho.setValue("tktvlr", t.tktvlr.format(",0.00"));
}

void Tfreftick::abrirlistas() {
    // Here the centre list tells whether the lists are open, since the worker list closes and
    // opens with each centre.
    if (centros.isOpen()) return;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            centros.setSql("select pccemp, pcccod, pccnom, pccniv, pcccta, tomtip, tomend, tommat, tomnum, "
                           "tombai, tomcep, tomcid, tomest, tomcad from PCC p where pccemp=:pcc and pccniv=:niv "
                           "order by pccnom");
            centros.clearParams();
            centros.setParam("pcc", atual().planocentro);
            const QString nivel = itemdalista(cabecalho, "nivel");
            // With no level chosen the query falls back to level 1; otherwise "002" becomes 2.
            centros.setParam("niv", nivel.isEmpty() ? 1 : nivel.toInt());
            prepararselecionados();
            // The selected list is opened before the centres, because a current centre opens the
            // workers through the row handler, and sincronizar then needs the selected list. The
            // workers are therefore not opened here.
            selecionados.open();
            centros.open();
        })) {
        // A failure part way may leave one list open, so they are all closed and both grids stay
        // disabled.
        fecharlistas();
        return;
    }
    gradefuncionarios->setEnabled(true);
    gradeselecionados->setEnabled(true);
}

void Tfreftick::fecharlistas() {
    // The centres close first, so the row handler finds no open centre and cannot open the workers
    // again.
    centros.close();
    FormularioDeCartao::fecharlistas();
    // Until the centre list is entered again with the level and value chosen.
    gradefuncionarios->setEnabled(false);
    gradeselecionados->setEnabled(false);
}

void Tfreftick::prepararfuncionarios() {
    funcionarios.setSql(sqlcartoes::funcionariosticket());
    funcionarios.clearParams();
    funcionarios.setParam("emp", atual().empresaatual);
    // The account comes from the current centre, so this must be called with the centre list open
    // and on a row; the row handler checks that beforehand.
    funcionarios.setParam("cta", centros.field("pcccta").asString());
}

void Tfreftick::mover(const QString& nome) {
    // Inserting all is the one command that differs: it passes the workers listed under the
    // current centre, not a request for the whole company. The other three use the base method.
    if (nome != "inserirtodos") {
        FormularioDeCartao::mover(nome);
        return;
    }
    QList<FuncionarioDoCartao> lista;
    if (funcionarios.isOpen()) {
        // The walk moves the current row of the worker grid, so the position is kept and restored.
        const int linha = funcionarios.row();
        for (funcionarios.first(); !funcionarios.eof(); funcionarios.next())
            lista << funcionariodalista(funcionarios);
        funcionarios.setRow(linha);
    }
    ::inserirtodos(dm->zco, operadora, atual().empresaatual, atual().competenciaatual, valor(), false, lista);
}

QString Tfreftick::titulo() const {
    // The title receives the position of the month, counted from 0, and not its name.
    return tituloticket(itemdalista(cabecalho, "tipodovale"), cabecalho.values().index("tktmes"));
}

PedidoDeCartao Tfreftick::pedido() {
    const OptionValues v = cabecalho.values();
    // Sixteen header values and the three fixed columns make nineteen per worker. The value field
    // is left out of the header because each line carries the worker's own value.
    return pedidodalista("TICKET",
                         {"CONTRATO", "BENEFICIO", "MES REFERENCIA", "DATA PEDIDO", "DATA LIBERACAO", "EMPRESA",
                          "UNIDADE DE ENTREGA", "LOGRADOURO", "ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO",
                          "MUNICIPIO", "UF", "CEP", "RESPONSAVEL"},
                         {v.text("tktctr"), itemdalista(cabecalho, "tipodovale"), itemdalista(cabecalho, "tktmes"),
                          texto(v.date("tktdge")), texto(v.date("tktdli")), v.text("empnom"), v.text("undnom"),
                          itemdalista(cabecalho, "lograd"), v.text("endnom"), v.text("numero"), v.text("endcpl"),
                          v.text("bairro"), v.text("cidade"), v.text("estado"), v.text("endcep"), v.text("respon")},
                         selecionados);
}

bool Tfreftick::gravarClick() {
    const OptionValues v = cabecalho.values();
    // The check takes dates, state and amount as typed, before they are converted, so a refusal
    // can still judge the original text. Nothing is written when it refuses.
    if (!mostrarrecusas(conferirticket({v.text("tktdge"), v.text("tktdli"), v.text("estado"), v.text("tktvlr")})))
        return false;
    ConfiguracaoTicket t;
    // Month and street type are stored as list positions from 0, the same form carregar expects.
    t.tktmes = v.index("tktmes");
    t.tktdge = v.date("tktdge");
    t.tktdli = v.date("tktdli");
    t.tktctr = v.text("tktctr");
    t.empnom = v.text("empnom");
    t.undnom = v.text("undnom");
    t.lograd = v.index("lograd");
    t.endnom = v.text("endnom");
    t.numero = v.text("numero");
    t.endcpl = v.text("endcpl");
    t.bairro = v.text("bairro");
    t.cidade = v.text("cidade");
    // The state is stored in capitals, so "pr" is written as "PR".
    t.estado = v.text("estado").toUpper();
    t.endcep = v.text("endcep");
    t.respon = v.text("respon");
    t.tktvlr = v.amount("tktvlr");
    try {
        gravarticket(dm->zco, atual().empresaatual, atual().competenciaatual, t);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        // After a failed write the form keeps the typed values and the focus stays where it was.
        return false;
    }
    // Going to the centre grid opens the lists if they are still closed, which leads the user on
    // to choosing workers.
    gradecentros->setFocus();
    return true;
}

void Tfreftick::voltar() {
    // The centre list is the starting point of this form: Esc closes from there and returns to it
    // from elsewhere.
    if (focusWidget() == gradecentros)
        reject();
    else
        gradecentros->setFocus();
}

// --- Sodexo -----------------------------------------------------------------------------------------------

Tfsodexo::Tfsodexo(QWidget* parent)
    : FormularioDeCartao("fsodexo", "  GERAÇÃO DE ARQUIVO REFEIÇÃO SODEXO", OperadoraCartao::Sodexo, parent) {
    setGlobal(fsodexo);
    montarcabecalho({hoje(dateOption("datacredito", "Data Crédito")), hoje(dateOption("dataentrega", "Data Entrega")),
                     textOption("numerodocontrato", "Codigo Cliente", 11),
                     textOption("mesreferencia", "Mês Benef. [MM/AAAA]", 7),
                     listOption("opcao", "Seleção", {"TODOS ", "ADMITIDOS NO MÊS"}), amountOption("valorrefeicao", "Valor")});
    sodigitos(cabecalho, "numerodocontrato");
    // Just the caption changes; the action keeps its key and its slot from the base form.
    gerararquivo->setText("GERAR A PLANILHA DE PEDIDO");
    // The menu of both lists: the order spreadsheet, the delivery data, the print.
    dadosentrega = comandodagrade(gradefuncionarios, menufuncionarios, "dadosentrega", "CADASTRAR DADOS PARA ENTREGA",
                                  Qt::Key_F2);
    // As with the base actions, the window context and adding it to the form make F2 work outside
    // the lists.
    dadosentrega->setShortcutContext(Qt::WindowShortcut);
    addAction(dadosentrega);
    // Removing and adding again settles the order in both menus: spreadsheet, delivery data,
    // print. Removing an action from a menu does not delete it, so it can go straight back in.
    for (QMenu* m : {menufuncionarios, menuselecionados}) {
        m->removeAction(imprimir);
        m->removeAction(dadosentrega);
        m->addAction(dadosentrega);
        m->addAction(imprimir);
    }
    connect(dadosentrega, &QAction::triggered, this, [this] { abrirmodulo(fentrsod, this); });
}

void Tfsodexo::primeiraExibicao() {
    // The second argument asks for the form with a slash that this field's caption shows.
    cabecalho.setValue("mesreferencia", mesbeneficio(atual().competenciaatual, true));
    lernobanco(dm->zco, unidade, this, [&] {
        cabecalho.setValue("numerodocontrato", QString::number(lercontrato(dm->zco, atual().empresaatual)));
    });
    // The lists are left closed here and open when one of them gets the focus, which gives the
    // user time to choose the selection and value first.
    cabecalho.widget("datacredito")->setFocus();
}

void Tfsodexo::prepararselecionados() {
    const QDate mac = atual().competenciaatual;
    selecionados.setSql(sqlcartoes::selecionados(admitidos()));
    selecionados.clearParams();
    selecionados.setParam("emp", atual().empresaatual);
    selecionados.setParam("mac", mac);
    // The range parameters are set just for the query variant restricted to admissions. For a
    // competence of 01/02/2024 the range runs to 29/02/2024.
    if (admitidos()) {
        selecionados.setParam("ini", mac);
        selecionados.setParam("fin", ultimodiadomes(mac));
    }
}

void Tfsodexo::prepararfuncionarios() {
    const QDate mac = atual().competenciaatual;
    // Unlike the selected list, this query receives the date range in both variants.
    funcionarios.setSql(sqlcartoes::funcionariossodexo(admitidos()));
    funcionarios.clearParams();
    funcionarios.setParam("emp", atual().empresaatual);
    funcionarios.setParam("ini", mac);
    funcionarios.setParam("fin", ultimodiadomes(mac));
}

QString Tfsodexo::titulo() const { return titulosodexo(cabecalho.values().text("mesreferencia")); }

PedidoDeCartao Tfsodexo::pedido() {
    const OptionValues v = cabecalho.values();
    EntregaSodexo e;
    // The delivery data is read at each order, so changes saved in Tfentrsod reach the next file
    // without reopening this form.
    lernobanco(dm->zco, unidade, this, [&] { lerentrega(dm->zco, atual().empresaatual, e); });
    // The extra field names and their titles pair up by position, from rvvmat with MATRICULA to
    // rvvnct with NASCIMENTO.
    return pedidodalista("SODEXO",
                         {"CODIGO CLIENTE", "DATA CREDITO", "DATA ENTREGA", "MES BENEFICIO", "DEPARTAMENTO",
                          "NOME DEPARTAMENTO", "RESPONSAVEL", "LOGRADOURO", "ENDERECO", "NUMERO", "COMPLEMENTO",
                          "BAIRRO", "CIDADE", "UF", "CEP"},
                         {v.text("numerodocontrato"), texto(v.date("datacredito")), texto(v.date("dataentrega")),
                          v.text("mesreferencia"), e.depcod, e.depnom, e.deprsp, e.deplog, e.depend, e.depnum,
                          e.depcpl, e.depbai, e.depcid, e.depest, e.depcep},
                         selecionados, {"rvvmat", "rvvcpf", "rvvadm", "rvvnct"},
                         {"MATRICULA", "CPF", "ADMISSAO", "NASCIMENTO"});
}

void Tfsodexo::voltar() {
    // Esc walks backwards: from the selected list to the workers, then to the credit date, and
    // from there it closes. Any other field goes to the workers first.
    QWidget* f = focusWidget();
    if (f == cabecalho.widget("datacredito"))
        reject();
    else if (f == gradeselecionados)
        gradefuncionarios->setFocus();
    else if (f == gradefuncionarios)
        cabecalho.widget("datacredito")->setFocus();
    else
        gradefuncionarios->setFocus();
}

void Tfsodexo::done(int result) {
    // The contract number is written on each way out, as in Tfrefvisa, before the lists are
    // closed.
    gravarcontratoaosair(cabecalho, unidade, this);
    fecharlistas();
    FormularioDeCartao::done(result);
}

// --- Sodexo delivery data -----------------------------------------------------------------------------------

Tfentrsod::Tfentrsod(QWidget* parent) : ModalForm("fentrsod", "   DADOS PARA ENTREGA SODEXO", parent) {
    setGlobal(fentrsod);
    auto* l = new QFormLayout(this);
    // The order of these eleven rows is a contract: primeiraExibicao fills the fields and entrega
    // reads them by position. A new row in the middle shifts the indexes in both.
    const QList<std::tuple<const char*, QString, int>> tabela{
        {"depcod", "Código", 10},  {"depnom", "Nome Departamento", 35}, {"deprsp", "Responsável", 20},
        {"deplog", "Logradouro", 6}, {"depend", "Endereço", 40},        {"depnum", "Número", 5},
        {"depcpl", "Complemento", 20}, {"depbai", "Bairro", 15},        {"depcid", "Cidade", 20},
        {"depest", "UF", 2},       {"depcep", "Cep", 8}};
    for (const auto& [nome, legenda, tamanho] : tabela) {
        TCampos* c = novocampo(this, nome, tamanho);
        // The fields are kept in table order, which gives them their index: depcod is 0 and depcep
        // is 10.
        campos << c;
        l->addRow(legenda, c);
    }
    auto* gravar = new QPushButton("[F4] &Gravar", this);
    gravar->setFocusPolicy(Qt::NoFocus);
    l->addRow(gravar);
    connect(gravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    setSave([this] { gravarClick(); });
}

void Tfentrsod::primeiraExibicao() {
    EntregaSodexo e;
    // The fields are filled only after a successful read. Otherwise the error is reported and the
    // form still opens for typing.
    if (lernobanco(dm->zco, "uentrsod", this, [&] { lerentrega(dm->zco, atual().empresaatual, e); })) {
        const QStringList v{e.depcod, e.depnom, e.deprsp, e.deplog, e.depend, e.depnum,
                            e.depcpl, e.depbai, e.depcid, e.depest, e.depcep};
        for (int i = 0; i < campos.size(); ++i)
            campos[i]->setText(v.value(i));
    }
    campos.first()->setFocus();
}

EntregaSodexo Tfentrsod::entrega() const {
    // Spaces around the text are dropped here, so both the check and the write see the trimmed
    // values.
    const auto t = [&](int i) { return campos[i]->text().trimmed(); };
    // The values are assigned by position, so the members of EntregaSodexo must be declared in the
    // order of the table in the constructor.
    return EntregaSodexo{t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10)};
}

bool Tfentrsod::gravarClick() {
    const EntregaSodexo e = entrega();
    // A refusal or a database error returns false and leaves the form open with its contents; it
    // closes through accept once the write has succeeded.
    if (!mostrarrecusas(conferirentrega(e))) return false;
    try {
        gravarentrega(dm->zco, atual().empresaatual, e);
    } catch (const DatabaseError& er) {
        mostrarerro(er.message(), "uentrsod", this);
        return false;
    }
    accept();
    return true;
}

// --- Alelo ------------------------------------------------------------------------------------------------

Tfalelo::Tfalelo(QWidget* parent)
    : FormularioDeCartao("falelo", "  GERAÇÃO DE ARQUIVO ALIMENTAÇÃO ALELO", OperadoraCartao::Alelo, parent),
      pastaopcoes(programFolder()) {
    setGlobal(falelo);
    montarcabecalho({listOption("opcao", "Seleção", {"TODOS ", "ADMITIDOS NO MÊS"}),
                     listOption("beneficio", "Benefício", {"VALE ALIMENTAÇÃO", "VALE REFEIÇÃO"}),
                     listOption("tipopedido", "Tipo do Pedido", {"NORMAL", "COMPLEMENTAR"}),
                     textOption("contrato", "Nº do Contrato", 11), hoje(dateOption("datapedido", "Data Pedido")),
                     hoje(dateOption("efetivacao", "Data Efetivação")), textOption("mesbeneficio", "Mês Benefício", 6),
                     amountOption("valorrefeicao", "Valor"), textOption("codigoalelo", "Código PJ Alelo", 10),
                     textOption("interlocutor", "Nome do Interlocutor de Entrega", 35)},
                    5);
    sodigitos(cabecalho, "mesbeneficio");
    // The code is shown but cannot be typed, and without focus the Tab key passes over it. It
    // still goes into the order as the first column.
    cabecalho.widget<QLineEdit>("codigoalelo")->setReadOnly(true);
    cabecalho.widget("codigoalelo")->setFocusPolicy(Qt::NoFocus);
    gerararquivo->setText("GERAR A PLANILHA DE PEDIDO");
    gerartexto = comandodagrade(gradefuncionarios, menufuncionarios, "gerartexto", "GERAR ARQUIVO TEXTO DE PEDIDO",
                                Qt::Key_F2);
    selecionarcentro =
        comandodagrade(gradefuncionarios, menufuncionarios, "selecionarcentro", "SELECIONAR CENTRO DE CUSTOS");
    // The order of the menu: the two files, the centre, then the print.
    for (QMenu* m : {menufuncionarios, menuselecionados}) {
        // The first loop takes the three actions out and the second puts them back, so they follow
        // the file command in the same order in both menus.
        for (QAction* a : {gerartexto, selecionarcentro, imprimir})
            m->removeAction(a);
        for (QAction* a : {gerartexto, selecionarcentro, imprimir})
            m->addAction(a);
    }
    gerartexto->setShortcutContext(Qt::WindowShortcut);
    addAction(gerartexto);
    connect(gerartexto, &QAction::triggered, this, &FormularioDeCartao::gerararquivoClick);
    connect(selecionarcentro, &QAction::triggered, this, &Tfalelo::selecionarcentroClick);
}

void Tfalelo::primeiraExibicao() {
    cabecalho.save("alelo", 0, pastaopcoes);
    // The header is filled from the options kept under "alelo" in pastaopcoes, which done saves
    // when the form closes.
    cabecalho.load("alelo", pastaopcoes);
    // A loaded date of 30/12/1899 counts as empty, just like an invalid one, and today's date
    // takes its place.
    const QDate vazia(1899, 12, 30);
    for (const char* chave : {"datapedido", "efetivacao"}) {
        const QDate d = cabecalho.values().date(chave);
        if (!d.isValid() || d == vazia) cabecalho.setValue(chave, QDate::currentDate().toString("dd/MM/yyyy"));
    }
    // Focus on the selection field also runs entrounocabecalho, so the form starts with its lists
    // closed.
    cabecalho.widget("opcao")->setFocus();
}

void Tfalelo::fecharlistas() {
    // -1 stands for no centre. Closing the lists drops the narrowing, so the next opening shows
    // the full selection.
    centro_ = -1;
    FormularioDeCartao::fecharlistas();
}

void Tfalelo::entrounocabecalho(QWidget* campo) {
    // The selection decides which queries are used, and abrirlistas skips lists that are open.
    // Closing them on entry makes the next focus on a grid apply the new choice.
    if (campo == cabecalho.widget("opcao")) fecharlistas();
}

void Tfalelo::prepararselecionados() {
    const QDate mac = atual().competenciaatual;
    // Admission and centre are independent, so the query has four variants, and the parameters set
    // below must match the one chosen. With centre 12 and admissions on, pcc, ini and fin are set
    // besides emp and mac.
    selecionados.setSql(sqlcartoes::selecionadosalelo(admitidos(), centro_ >= 0));
    selecionados.clearParams();
    selecionados.setParam("emp", atual().empresaatual);
    selecionados.setParam("mac", mac);
    if (centro_ >= 0) selecionados.setParam("pcc", centro_);
    if (admitidos()) {
        selecionados.setParam("ini", mac);
        selecionados.setParam("fin", ultimodiadomes(mac));
    }
}

void Tfalelo::prepararfuncionarios() {
    const QDate mac = atual().competenciaatual;
    // The centre does not narrow the worker list; just the admission choice changes it, with the
    // date range given in both cases.
    funcionarios.setSql(sqlcartoes::funcionariosalelo(admitidos()));
    funcionarios.clearParams();
    funcionarios.setParam("emp", atual().empresaatual);
    funcionarios.setParam("ini", mac);
    funcionarios.setParam("fin", ultimodiadomes(mac));
}

void Tfalelo::mover(const QString& nome) {
    // The move runs first. If it throws, the lines below are skipped and the narrowing to a centre
    // remains.
    FormularioDeCartao::mover(nome);
    // The narrowing to a centre ends at the next move.
    if (centro_ >= 0) {
        // The full query is prepared here and its rows are fetched afterwards by
        // reabrirselecionados, which botaoClick calls next.
        centro_ = -1;
        prepararselecionados();
    }
}

void Tfalelo::restringiraocentro(int pcccod) {
    // The lists are opened before the centre is set, because a failed opening runs fecharlistas,
    // which would reset the centre to -1.
    abrirlistas();
    centro_ = pcccod;
    lernobanco(dm->zco, unidade, this, [&] {
        // Just the selected list gets a new query. Printing and the order file walk this list, so
        // until the next move they contain that centre's workers alone.
        prepararselecionados();
        selecionados.open();
    });
}

void Tfalelo::selecionarcentroClick() {
    // The centre code is read from the search's current row, and only when the search reports a
    // choice; otherwise the list stays as it is.
    if (escolhernapesquisa("ultimocentro", unidade, this))
        restringiraocentro(int(Pesquisa1().Dados.field("pcccod").asInteger()));
}

QString Tfalelo::titulo() const { return tituloalelo(atual().competenciaatual); }

PedidoDeCartao Tfalelo::pedido() {
    const OptionValues v = cabecalho.values();
    // Eight header values, the three fixed columns and seven extra ones make eighteen per worker.
    // Extra fields and titles pair up by position, ending with sexo and SEXO.
    return pedidodalista("ALELO",
                         {"CODIGO PJ", "CONTRATO", "BENEFICIO", "TIPO PEDIDO", "DATA PEDIDO", "DATA EFETIVACAO",
                          "MES BENEFICIO", "INTERLOCUTOR"},
                         {v.text("codigoalelo"), v.text("contrato"), itemdalista(cabecalho, "beneficio"),
                          itemdalista(cabecalho, "tipopedido"), texto(v.date("datapedido")),
                          texto(v.date("efetivacao")), v.text("mesbeneficio"), v.text("interlocutor")},
                         selecionados, {"rvvmat", "rvvcpf", "rvvpis", "rvvadm", "rvvnct", "rvvpcc", "sexo"},
                         {"MATRICULA", "CPF", "PIS", "ADMISSAO", "NASCIMENTO", "CENTRO", "SEXO"});
}

void Tfalelo::voltar() {
    // The same backward path as in Tfsodexo, with the selection field as the last stop before
    // closing. Arriving there also closes the lists through entrounocabecalho.
    QWidget* f = focusWidget();
    if (f == cabecalho.widget("opcao"))
        reject();
    else if (f == gradeselecionados)
        gradefuncionarios->setFocus();
    else if (f == gradefuncionarios)
        cabecalho.widget("opcao")->setFocus();
    else
        gradefuncionarios->setFocus();
}

void Tfalelo::done(int result) {
    fecharlistas();
    centro_ = -1;
    // The header is saved while its widgets still hold the user's values, whichever way the form
    // closes, so that the next primeiraExibicao can load them.
    cabecalho.save("alelo", 1, pastaopcoes);
    FormularioDeCartao::done(result);
}
