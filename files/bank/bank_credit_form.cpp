/*
 * Drives the screen that lists company accounts, cost centres and workers and turns the marked
 * ones into a bank file or a printed list. The layout gives the bank number, the bank number
 * selects the accounts, and the current centre selects the workers. Lists open when the focus
 * enters a grid and close when it returns to an option, so the rows shown match the options they
 * were read with. Marks are written to the database first and the lists read again afterwards.
 * Listing, printing and generating take their criteria from selecaoatual, and database work shares
 * the connection dm->zco, whose reads are ended after use and on errors.
 */
#include "files/bank/bank_credit_form.h"

#include "files/bank/bank_records.h"
#include "files/bank/credit_list.h"
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/date_prompt.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/records/record_writer.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "reports/payroll/list_helpers.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

Tfrelcre* frelcre = nullptr;

namespace {
const QString unidade = "urelcre";

// Zero shows as "NÃO" and any other number as "SIM". Only the display changes: the marking methods
// still read the number from the field.
QString simounao(const Field& f) { return f.asInteger() == 0 ? "NÃO" : "SIM"; }

// Cancelling and confirming an invalid date both give an empty result, so callers treat the two
// alike.
std::optional<QDate> perguntardata(const QString& legenda, const QString& rotulo, QWidget* dono) {
    Tfdatainf d(dono);
    d.setWindowTitle(legenda);
    // findChild returns the first label it meets in the dialog, and its text becomes the question.
    // Without a label the prompt still works, with only the window title telling the dates apart.
    if (auto* r = d.findChild<QLabel*>()) r->setText(rotulo);
    d.proporData(QDate::currentDate());
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const std::optional<QDate> data = d.data();
    if (!data || !data->isValid()) return std::nullopt;
    return data;
}
} // namespace

// The datasets receive dm->zco in the initialiser list, so the data module must exist before this
// form is constructed.
Tfrelcre::Tfrelcre(QWidget* parent)
    : ModalForm("frelcre", "  CRÉDITOS BANCÁRIOS", parent), barra(this), ccorrente(dm->zco), centro(dm->zco),
      funcionarios(dm->zco) {
    setGlobal(frelcre);
    // Payment is asked first and becomes the first of the pair, which gerararquivo relies on.
    // Cancelling the second question discards the first answer too.
    perguntardatas = [this]() -> std::optional<std::pair<QDate, QDate>> {
        const auto pagamento = perguntardata("   DATA DE PAGAMENTO", "Data de Pagamento", this);
        if (!pagamento) return std::nullopt;
        const auto remessa = perguntardata("   DATA DE REMESSA", "Data de Remessa", this);
        if (!remessa) return std::nullopt;
        return std::make_pair(*pagamento, *remessa);
    };
    escolherpasta = [this] {
        return QFileDialog::getExistingDirectory(this, "Selecione a Pasta de Destino", QDir::homePath());
    };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"),
                 listOption("selecao", "Seleção",
                            {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADOR",
                             "ESTAGIÁRIOS", "PROFESSORES", "SERV. PÚBLICOS", "TODOS"},
                            9),
                 listOption("nivel", "Nível", {}),
                 // Only the kinds of worker paid by more than the monthly payroll choose the calculation.
                 listOption("calculo", "Cálculo", calculosdecreditobancario()).onlyWhen([](const OptionValues& o) {
                     // These are positions in the "selecao" list above: FUNCIONÁRIOS, DOMÉSTICOS,
                     // ESTAGIÁRIOS, PROFESSORES and SERV. PÚBLICOS. Reordering that list means
                     // changing these numbers as well.
                     const int s = o.index("selecao");
                     return s == 0 || s == 2 || s == 6 || s == 7 || s == 8;
                 }),
                 listOption("leiaute", "LayOut", leiautesdocredito()),
                 textOption("nomedoarq", "Nome do arquivo+extensão", 12)},
                6);
    // Lets eventFilter see the focus arriving at an option, which is what closes lists read with
    // the earlier choices.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    // The widgets exist only after barra.build, and each key here must equal the one given there.
    mesinformado = barra.widget<CampoMes>("mesinformado");
    selecao = barra.widget<TQzComboBox>("selecao");
    nivel = barra.widget<TQzComboBox>("nivel");
    calculo = barra.widget<TQzComboBox>("calculo");
    leiaute = barra.widget<TQzComboBox>("leiaute");
    nomedoarq = barra.widget<TCampos>("nomedoarq");
    // Raises the limit to at least 40 characters and leaves a larger one alone.
    nomedoarq->setMaxLength(qMax(nomedoarq->maxLength(), 40));
    // textEdited fires for typing but not for setText, so this does not call itself. The
    // comparison avoids a needless setText, which would send the cursor to the end of the text.
    connect(nomedoarq, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toLower()) nomedoarq->setText(t.toLower());
    });
    // Read-only because leiauteChange fills it from the layout; its text is then the bank number
    // in the account queries.
    febraban = new QLineEdit(this);
    febraban->setObjectName("febraban");
    febraban->setReadOnly(true);
    febraban->setMaximumWidth(50);
    campos->addWidget(febraban, 1, 6);
    connect(leiaute, &QComboBox::currentIndexChanged, this, &Tfrelcre::leiauteChange);

    gradecontas = novagrade(this, "gradecontas", &ccorrente,
                            {{"BANNUM", "Nº", 40},
                             {"AGENUM", "Ag.", 60},
                             {"BANNOM", "Nome do Banco", 200},
                             {"BANC_C", "C/Corrente", 120}});
    gradecentros = novagrade(this, "gradecentros", &centro,
                             {{"PCCNOM", "Centro de Custos", 250}, {"PCCSON", "Opção", 50}});
    gradefuncionarios = novagrade(this, "gradefuncionarios", &funcionarios,
                                  {{"FUNNOM", "Funcionário", 260},
                                   {"FUNCAO", "Cargo", 160},
                                   {"CALVAL", "Líquido", 90},
                                   {"FUNSON", "Opc", 40}});
    centro.setDisplayText("pccson", simounao);
    funcionarios.setDisplayText("funson", simounao);
    funcionarios.setDisplayFormat("calval", ",0.00");
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(gradecontas);
    auto* grades = new QHBoxLayout;
    grades->addWidget(gradecentros);
    grades->addWidget(gradefuncionarios, 1);
    l->addLayout(grades, 1);

    QMenu* menucentros = menudagrade(gradecentros);
    QMenu* menufuncionarios = menudagrade(gradefuncionarios);
    // The accounts grid borrows the centres' menu, so a command chosen there acts on the centres.
    menususpenso(gradecontas, menucentros);
    // The helper captures the constructor's locals by reference, which is fine only because it is
    // called before the constructor ends; the handler f itself is copied into the connection.
    const auto nocentro = [&](const char* nome, const QString& texto, const QKeySequence& tecla, auto f) {
        connect(comandodagrade(gradecentros, menucentros, nome, texto, tecla), &QAction::triggered, this, f);
    };
    const auto nofuncionario = [&](const char* nome, const QString& texto, const QKeySequence& tecla, auto f) {
        connect(comandodagrade(gradefuncionarios, menufuncionarios, nome, texto, tecla), &QAction::triggered,
                this, f);
    };
    gerar = comandodagrade(gradecentros, menucentros, "gerar", "GERAR O ARQUIVO DE EXPORTAÇÃO", Qt::Key_Insert);
    connect(gerar, &QAction::triggered, this, &Tfrelcre::gerararquivo);
    // Stays disabled until abrircontacorrente finds a company account at the layout's bank.
    gerar->setEnabled(false);
    nocentro("marcarcentro", "MARCAR OU DESMARCAR CENTRO SELECIONADO", Qt::Key_Delete, [this] { marcarcentro(-1); });
    nocentro("marcarcentros", "MARCAR TODOS OS CENTROS", Qt::CTRL | Qt::Key_Insert, [this] { marcarcentro(1); });
    nocentro("desmarcarcentros", "DESMARCAR TODOS OS CENTROS", Qt::CTRL | Qt::Key_Delete, [this] { marcarcentro(0); });
    nofuncionario("marcarfuncionario", "MARCAR OU DESMARCAR FUNCIONÁRIO SELECIONADO", Qt::Key_Delete,
                  [this] { marcarfuncionario(-1); });
    nofuncionario("marcarfuncionarios", "MARCAR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Insert,
                  [this] { marcarfuncionario(1); });
    nofuncionario("desmarcarfuncionarios", "DESMARCAR TODOS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_Delete,
                  [this] { marcarfuncionario(0); });
    nofuncionario("inverter", "INVERTER AS MARCAÇÕES A DA OPÇÃO ATUAL", Qt::CTRL | Qt::Key_R,
                  [this] { marcarfuncionario(2); });
    nofuncionario("filtrarcargo", "FILTRAR CARGO ESPECÍFICO", Qt::CTRL | Qt::Key_C, [this] { filtrarcargo(); });
    for (auto [g, m] : {std::pair{gradecentros, menucentros}, std::pair{gradefuncionarios, menufuncionarios}}) {
        connect(comandodagrade(g, m, "imprimirtodos", "IMPRIMIR TODOS", Qt::Key_F10), &QAction::triggered, this,
                [this] { imprimir(false); });
        connect(comandodagrade(g, m, "imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10),
                &QAction::triggered, this, [this] { imprimir(true); });
        connect(comandodagrade(g, m, "outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7), &QAction::triggered,
                this, [this] { outraempresa(); });
        // A plain copy is captured because a structured binding cannot be captured by a lambda
        // before C++20. Each action thus keeps its own grid after the loop ends.
        DataGrid* grade = g;
        connect(comandodagrade(g, m, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered, this,
                [this, grade] {
                    if (grade == gradecentros && centro.isOpen()) localizarregistro(this, centro, {"pccnom", "pccnom"});
                    if (grade == gradefuncionarios && funcionarios.isOpen())
                        localizarregistro(this, funcionarios, {"funnom", "funnom"});
                });
    }
    connect(gradefuncionarios, &QAbstractItemView::doubleClicked, this, [this] { marcarfuncionario(-1); });
    // Moving to another centre reloads its workers. Code that refreshes the centres must block
    // this signal or the workers are read for a passing row.
    connect(&centro, &Dataset::currentRowChanged, this, &Tfrelcre::abrirfuncionarios);
    // Ctrl+D wherever the focus is on the form (a list or field does not take it first).
    auto* lote = new QAction(this);
    lote->setShortcut(Qt::CTRL | Qt::Key_D);
    lote->setShortcutContext(Qt::WindowShortcut);
    addAction(lote);
    connect(lote, &QAction::triggered, this, &Tfrelcre::numerodolote);
    setEsc([this] { voltar(); });
    closeOnDone(ccorrente);
    closeOnDone(centro);
    closeOnDone(funcionarios);
    resize(980, 640);
}

Tfrelcre::~Tfrelcre() = default;

// The month is set before the rest, and leiauteChange comes before the name because it fills the
// bank number but also writes a name of its own. The name set last stands until the layout
// changes: on 5 March it is "fp0503.rem".
void Tfrelcre::primeiraExibicao() {
    mesescolhido = atual().competenciaatual;
    mesinformado->setDate(mesescolhido);
    preencherniveis();
    leiauteChange();
    nomedoarq->setText(("FP" + hoje().toString("ddMM") + ".REM").toLower());
    mesinformado->setFocus();
}

// The leading :: is needed to reach the free function; without it the name would resolve to this
// method.
void Tfrelcre::preencherniveis() { ::preencherniveis(nivel, atual().planocentro, unidade, this); }

// Collects the criteria into one value. Centres are looked up by planocentro and workers by
// empresaatual, which may differ, so both are carried.
SelecaoDoCredito Tfrelcre::selecaoatual() const {
    const ValoresAtuais& v = atual();
    SelecaoDoCredito s;
    s.empresa = v.empresaatual;
    s.plano = v.planocentro;
    // Levels count from 1 and combo positions from 0: the third item gives level 3. With nothing
    // selected the index is -1, which max turns into 0, giving level 1.
    s.nivel = std::max(0, nivel->currentIndex()) + 1;
    s.mes = primeirodiadomes(mesescolhido);
    s.competenciaatual = v.competenciaatual;
    s.selecao = selecao->currentIndex();
    // A disabled field may still hold an old choice, so 0 is sent for the kinds of worker that do
    // not choose a calculation.
    s.calculo = calculo->isEnabled() ? calculo->currentIndex() : 0;
    s.leiaute = leiaute->currentIndex();
    s.cargo = cargo;
    return s;
}

void Tfrelcre::leiauteChange() {
    const int escolha = leiaute->currentIndex();
    // Must come before the query below, which reads the bank number back from this field.
    febraban->setText(febrabandoleiaute(escolha));
    if (escolha != 8 && escolha != 9) {
        nomedoarq->setText(nomedoarquivodocredito(escolha, hoje()));
        return;
    }
    // The Caixa names carry the company code at bank 104 and the next batch.
    try {
        // A local dataset keeps this lookup from disturbing the account list on the screen.
        Dataset contas(dm->zco);
        contas.setSql("select * from cco where ccoemp=:emp and bannum=:num ");
        contas.setParam("emp", atual().empresaatual);
        contas.setParam("num", febraban->text());
        contas.open();
        // Without an account at the bank the code is empty and the name is still built; with
        // several, the first row returned supplies it.
        const QString codigo = contas.eof() ? QString() : contas.field("banide").asString();
        const int lote = lersequencia(dm->zco, atual().empresaatual, "caixa");
        dm->zco.endRead();
        nomedoarq->setText(nomedoarquivodocredito(escolha, hoje(), codigo, lote));
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// Closing the centres also makes the next entry into a grid read everything again, since
// entrarnasgrades takes an open centro as a sign that the lists are loaded.
void Tfrelcre::fecharlistas() {
    funcionarios.close();
    ccorrente.close();
    centro.close();
    gerar->setEnabled(false);
}

void Tfrelcre::abrircontacorrente() {
    ccorrente.close();
    ccorrente.setSql("select * from cco where ccoemp=:emp and bannum=:num ");
    ccorrente.setParam("emp", atual().empresaatual);
    ccorrente.setParam("num", febraban->text());
    ccorrente.open();
    // The file needs a company account to debit its data from, so generation is offered only when
    // the query found a row.
    gerar->setEnabled(!ccorrente.isEmpty());
}

// Returns true when the options are valid and the lists are loaded. gerararquivo and imprimir call
// it too, so they work even if no grid has had the focus.
bool Tfrelcre::entrarnasgrades() {
    if (!mostrarrecusas(barra.check())) return false;
    // Set before the lists are opened because selecaoatual takes the month from here, not from the
    // field.
    mesescolhido = primeirodiadomes(mesinformado->date());
    // Moving between grids stops here, which keeps the current rows and avoids new queries.
    if (centro.isOpen()) return true;
    const bool ok = lernobanco(dm->zco, unidade, this, [&] {
        abrircontacorrente();
        centro.setSql("select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom");
        centro.setParam("emp", atual().planocentro);
        centro.setParam("niv", selecaoatual().nivel);
        centro.open();
        // This call handles its own database errors, so a failure in the workers is reported while
        // the centres stay open.
        abrirfuncionarios();
    });
    // A failure may leave some lists open; closing them all lets the next attempt start from the
    // beginning.
    if (!ok) fecharlistas();
    return ok;
}

// Closes first, so an empty centre list leaves no workers of the previous centre behind. Errors
// are caught here because the method also runs as a slot, and an exception must not escape into
// Qt's event loop.
void Tfrelcre::abrirfuncionarios() {
    funcionarios.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    try {
        prepararfuncionariosdocredito(funcionarios, selecaoatual(), centro.field("pcccta").asString());
        funcionarios.open();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// Gathers a code and a new mark for each affected row, writes them in one call and then reloads
// the list.
void Tfrelcre::marcarfuncionario(int como) {
    Dataset& f = funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    // Kept because the reload closes the dataset and loses the position; the code finds the row
    // again afterwards.
    const int atualcod = int(f.field("funcod").asInteger());
    QList<std::pair<int, int>> marcas;
    // Rows are read by index, so the current row does not move while the marks are collected.
    for (int i = 0; i < f.recordCount(); ++i) {
        const int cod = int(Field(&f, f.columnIndex("funcod"), i).asInteger());
        const bool marcado = Field(&f, f.columnIndex("funson"), i).asInteger() != 0;
        if (como == -1 && cod != atualcod) continue;
        // Codes -1 and 2 both invert; the test above limits -1 to the current worker. With code 2,
        // marks 1, 0, 1 become 0, 1, 0.
        const bool novo = como == 0 ? false : como == 1 ? true : !marcado;
        marcas.append({cod, novo ? 1 : 0});
    }
    try {
        marcarfuncionarios(dm->zco, atual().empresaatual, marcas);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        // Leaves before the reload, so the list stays as it was when the write fails.
        return;
    }
    abrirfuncionarios();
    f.locate("funcod", {atualcod});
    gradefuncionarios->setFocus();
}

void Tfrelcre::marcarcentro(int como) {
    if (!centro.isOpen() || centro.isEmpty()) return;
    const int atualcod = int(centro.field("pcccod").asInteger());
    // Only -1 is worked out from the current row; any other value is stored as the mark itself, so
    // the 2 used for workers has no inverting effect here.
    const int marca = como == -1 ? (centro.field("pccson").asInteger() == 0 ? 1 : 0) : como;
    try {
        // The empty list stands for all centres of the plan, while a toggle names just the current
        // one.
        marcarcentros(dm->zco, atual().planocentro, como == -1 ? QList<int>{atualcod} : QList<int>{}, marca);
        // Keeps the refresh from reloading the workers through currentRowChanged while the
        // position is still unsettled. The blocker ends with the try block, before the centre is
        // located again.
        const QSignalBlocker semseguir(&centro);
        centro.refresh();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    }
    centro.locate("pcccod", {atualcod});
    // Called directly because locating a row that is already current may send no change signal.
    abrirfuncionarios();
    gradecentros->setFocus();
}

void Tfrelcre::numerodolote() {
    const QString titulo = atual().titulosistema;
    // An empty column name means the layout keeps no batch counter.
    const QString coluna = colunadelote(leiaute->currentIndex());
    if (coluna.isEmpty()) {
        mensagem(titulo, "Este Layout Não Necessita de Numeração de Lote");
        leiaute->setFocus();
        return;
    }
    try {
        const int empresa = atual().empresaatual;
        QString resposta = QString::number(lersequencia(dm->zco, empresa, coluna));
        // The read ends before the prompt opens, so it is not held while the user thinks.
        dm->zco.endRead();
        // resposta carries the stored number in as the proposal and brings the typed text back.
        if (!entradadetexto("NÚMERO DO LOTE", "Informe o Número do Último Lote Gerado.", resposta)) return;
        // remove changes the string in place, so the test uses a copy. An answer of only dots and
        // spaces counts as empty and leaves quietly, while the original text is what gets parsed
        // and quoted in the message.
        QString semponto = resposta;
        if (semponto.remove('.').remove(' ').isEmpty()) return;
        const std::optional<int> numero = ::numerodolote(resposta);
        if (!numero) {
            mensagem(titulo, "'" + resposta.trimmed() + "' Não é Um Número de Lote Válido");
            return;
        }
        // Zero is accepted, but only after confirmation, because it restarts the count.
        if (*numero == 0 && !confirmar(titulo, "Confirma Gravar Valor Zerado?")) {
            leiaute->setFocus();
            return;
        }
        gravarnumerodolote(dm->zco, empresa, coluna, *numero);
        // These two layouts carry the batch number in the file name, so the name is rebuilt from
        // the counter just stored.
        if (leiaute->currentIndex() == 8 || leiaute->currentIndex() == 9) leiauteChange();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// Checks the lists, layout and name before asking anything, then asks for dates, folder and
// replacement in turn. Any refusal leaves before the file is touched.
void Tfrelcre::gerararquivo() {
    const QString titulo = atual().titulosistema;
    if (!entrarnasgrades() || ccorrente.isEmpty()) return;
    const int escolha = leiaute->currentIndex();
    if (!leiautecomgerador(escolha)) {
        mensagem(titulo, "A Geração do Arquivo Deste LayOut Ainda Não Está Disponível");
        return;
    }
    const QString nome = nomedoarq->text().trimmed();
    // Separators and the names "." and ".." are refused so that the name stays a plain file inside
    // the folder chosen later.
    if (nome.isEmpty() || nome.contains('/') || nome.contains('\\') || nome == "." || nome == "..") {
        mensagem(titulo, "Informe o Nome do Arquivo");
        nomedoarq->setFocus();
        return;
    }
    // The test is needed because calling an empty std::function throws; an unset one counts as
    // cancelled.
    const auto datas = perguntardatas ? perguntardatas() : std::nullopt;
    if (!datas) return;
    const QString pasta = escolherpasta ? escolherpasta() : QString();
    if (pasta.isEmpty()) return;
    const QString caminho = QDir(pasta).filePath(nome);
    if (QFileInfo::exists(caminho) && !confirmar(titulo, "O Arquivo " + caminho + " Já Existe. Deseja Substituí-lo?"))
        return;
    ArquivoDoCredito a;
    a.leiaute = escolha;
    a.pagamento = datas->first;
    a.remessa = datas->second;
    a.hora = QTime::currentTime();
    try {
        // The current row of the accounts grid decides which account is used when the company has
        // several at the bank.
        a.empresa = empresadocredito(dm->zco, atual().empresaatual, febraban->text(),
                                     ccorrente.field("banc_c").asString());
        gerararquivodocredito(dm->zco, selecaoatual(), a, caminho);
        dm->zco.endRead();
    } catch (const BankFileError& e) {
        // Each handler ends the read before showing its message and then returns, so the success
        // message below is reached only when nothing was thrown.
        dm->zco.endRead();
        mensagem(titulo, e.message());
        return;
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
        return;
    } catch (const FileOutputError& e) {
        dm->zco.endRead();
        mensagem(titulo, "Não Foi Possível Gravar o Arquivo " + caminho + ": " + e.message());
        return;
    } catch (const RecordError& e) {
        dm->zco.endRead();
        mensagem(titulo, "Não Foi Possível Gravar o Arquivo " + caminho + ": " + e.message());
        return;
    }
    mensagem(titulo, "Arquivo " + caminho + " Gerado Com Sucesso");
}

void Tfrelcre::imprimir(bool selecionado) {
    if (!entrarnasgrades()) return;
    QString banco, conta;
    // Without a company account the list is still printed, with the bank and account headings left
    // blank.
    if (!ccorrente.isEmpty()) {
        const auto t = [&](const char* c) { return ccorrente.field(c).asString().trimmed(); };
        banco = t("bannum") + " " + t("bannom") + "    " + t("agenum") + " " + t("agenom") + " " + t("agecid") + "/" +
                t("ageest");
        conta = "C/CORRENTE " + t("banc_c");
    }
    try {
        // The centres come from a fresh query with the current criteria, not from the grid rows.
        QList<CentroDoCredito> centros = centrosdocredito(dm->zco, selecaoatual());
        if (selecionado) {
            const int cod = int(centro.field("pcccod").asInteger());
            // Drops all but the current centre; if the query did not return that centre, the
            // report receives an empty list.
            centros.removeIf([cod](const CentroDoCredito& c) { return c.pcccod != cod; });
        }
        auto layout = Tffrtcre(centros, banco, conta, calculo->currentText(), &dm->zco);
        layout->mesextenso = nomedomes(mesescolhido).trimmed() + "/" + QString::number(mesescolhido.year());
        dm->zco.endRead();
        previewReport(*layout, this);
        // The report was given the connection and may read through it during the preview, so the
        // read is ended again once the preview returns.
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfrelcre::filtrarcargo() {
    pesquisacadastro("cargo");
    Pesquisa1().Mostrar();
    // Leaving the search without choosing sets 0, which is also how the filter is removed. The
    // value stays in force when the lists close and reaches printing and generation through
    // selecaoatual.
    cargo = Pesquisa1().PesqOK ? int(Pesquisa1().Dados.field("carcod").asInteger()) : 0;
    abrirfuncionarios();
    gradefuncionarios->setFocus();
}

void Tfrelcre::outraempresa() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    // Choosing the same company keeps the lists. After a real change the levels are filled again,
    // because they depend on the new company's centre plan.
    if (atual().empresaatual != antes) {
        fecharlistas();
        preencherniveis();
        mesinformado->setFocus();
    }
}

bool Tfrelcre::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // Entering any grid loads all three lists, while entering an option closes them before its
        // value can change.
        if (objeto == gradecontas || objeto == gradecentros || objeto == gradefuncionarios)
            entrarnasgrades();
        else if (barra.widget("mesinformado") == objeto || qobject_cast<QComboBox*>(objeto) || objeto == nomedoarq)
            fecharlistas();
    }
    // The event is passed on in every case, so the focus change itself still takes place.
    return ModalForm::eventFilter(objeto, evento);
}

void Tfrelcre::keyPressEvent(QKeyEvent* evento) {
    // Compares the modifiers for equality, so Ctrl+Shift+D goes on to the base class.
    if (evento->key() == Qt::Key_D && evento->modifiers() == Qt::ControlModifier) {
        numerodolote();
        return;
    }
    ModalForm::keyPressEvent(evento);
}

void Tfrelcre::voltar() {
    // Closes the form only when voltarnasgrades answers true for the focused widget; otherwise Esc
    // leaves the form open.
    if (voltarnasgrades(focusWidget(), mesinformado, {gradecontas, gradecentros, gradefuncionarios})) reject();
}

void registrarmodulosbancarios() {
    // The lambda reads frelcre and fprincip when the command runs, so registration can happen
    // while they are still null.
    registrarModulo("creditosbancarios", [] { abrirmodulo(frelcre, fprincip); }, Guarda::Acesso);
}
