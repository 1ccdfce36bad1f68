/*
 * Prints a user's own document models filled with the data of listed workers, and also edits and
 * deletes those models. Focus drives the form: entering either list loads the models and the
 * workers for the options shown, and going back to an option that affects them empties both.
 * Whether `funcionarios` is open is the shared sign that the lists are loaded. A print command
 * takes the selected model and fills it worker by worker through `atualizarosdados`, which works
 * on the current row of `funcionarios`. The result goes to a report preview or, on the word
 * processor's route, to a file opened by the desktop.
 */
#include "documents/personalised/personalised_form.h"

#include "documents/admission/admission_layouts.h"
#include "documents/admission/office_merge.h"
#include "documents/admission/placeholder_list.h"
#include "documents/editor/editor_main_form.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/option_widgets.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/document_models.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/text/rtf_document.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

Tfrelpers* frelpers = nullptr;

namespace {
const char* const unidade = "urelpers";
} // namespace

// Widgets come first, then the menu commands, the signals and the replaceable hooks. Nothing is
// read from the database or the disk for the lists here; that waits for a list to take the focus.
Tfrelpers::Tfrelpers(QWidget* parent)
    : ModalForm("frelpers", "  IMPRESSÃO PERSONALIZADA", parent, Keys::Own), funcionarios(dm->zco) {
    setGlobal(frelpers);
    resize(900, 560);
    auto* raiz = new QVBoxLayout(this);
    auto* opcoes = new QGridLayout;
    raiz->addLayout(opcoes);
    outrodia = novadataopcao(this, "outrodia");
    // The positions count, not the texts: `imprimir` tests index 0 for the first layout and 2 for
    // the word processor's route, and takes the remaining one as the second layout.
    impressao = novalistaopcao(this, "impressao", {"MODELO 1", "MODELO 2", "MODELO WORD"}, 2);
    outradata = novadataopcao(this, "outradata");
    // The index of this list and of the next one goes as it stands into `OpcoesPersonalizadas`, so
    // inserting or reordering items changes which workers are asked for.
    selecao = novalistaopcao(this, "selecao",
                        {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADOR",
                         "ESTAGIÁRIOS", "PROFESSORES", "SERVID. PÚBLICOS", "TODOS"},
                        0);
    opcao = novalistaopcao(this, "opcao",
                      {"ATIVOS", "EM FÉRIAS", "AFASTADOS", "EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS",
                       "ADMITIDOS/DEMITIDOS", "TODOS"},
                      0);
    // ODT: the office route fills OpenDocument models too, and its refusal of a .DOC points the user to them.
    extensao = novalistaopcao(this, "extensao", {"RTF", "DOC", "DOCX", "ODT"}, 0);
    // Read-only, so the path changes only by `setText`; that still emits `textChanged`, which
    // closes the lists of the former folder.
    localarquivos = new QLineEdit(this);
    localarquivos->setObjectName("localarquivos");
    localarquivos->setReadOnly(true);
    auto* procurar = new QToolButton(this);
    procurar->setText("...");
    auto* pasta = new QHBoxLayout;
    pasta->addWidget(localarquivos, 1);
    pasta->addWidget(procurar);
    // `c` is the next free column and later the span: six calls of `colocar` use columns 0 to 5
    // and leave it at 6, so the folder's label and field below stretch across the whole row.
    int c = 0;
    auto colocar = [&](const QString& texto, QWidget* campo) { colocarcomlegenda(opcoes, 0, c++, texto, campo); };
    colocar("Data (TRDIA)", outrodia);
    colocar("Impressão", impressao);
    colocar("Data (TRODA)", outradata);
    colocar("Seleção", selecao);
    colocar("Opção", opcao);
    colocar("Extensão", extensao);
    opcoes->addWidget(new QLabel("Pasta de Armazenamento", this), 2, 0, 1, c);
    opcoes->addLayout(pasta, 3, 0, 1, c);

    auto* meio = new QHBoxLayout;
    raiz->addLayout(meio, 1);
    RxDBGrid1 = new QListWidget(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setToolTip("Título");
    meio->addWidget(RxDBGrid1, 1);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"funnom", "Funcionário", 320}});
    RxDBGrid2->setDataset(&funcionarios);
    meio->addWidget(RxDBGrid2, 1);

    // The list's menu is opened by hand. The position in the signal is relative to the viewport of
    // the list, hence the mapping from there and not from the widget.
    QMenu* modelos = new QMenu(this);
    RxDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RxDBGrid1, &QWidget::customContextMenuRequested, this,
            [this, modelos](const QPoint& p) { modelos->popup(RxDBGrid1->viewport()->mapToGlobal(p)); });
    editordetextos = comandodagrade(RxDBGrid1, modelos, "editordetextos", "EDITOR DE TEXTOS", QKeySequence(Qt::Key_Insert));
    editararquivo = comandodagrade(RxDBGrid1, modelos, "editararquivo", "EDITAR ARQUIVO SELECIONADO",
                                   QKeySequence(Qt::Key_F2));
    excluirmodelo = comandodagrade(RxDBGrid1, modelos, "excluirmodelo", "EXCLUIR MODELO SELECIONADO",
                                   QKeySequence(Qt::Key_Delete));
    QAction* variaveis = comandodagrade(RxDBGrid1, modelos, "variaveis", "VARIÁVEIS DISPONÍVEIS PARA IMPRESSÃO",
                                        QKeySequence(Qt::Key_F3));
    QAction* modeloum = comandodagrade(RxDBGrid1, modelos, "imprimirselecionado1",
                                       "IMPRIMIR O MODELO FUNCIONÁRIO SELECIONADO", QKeySequence(Qt::Key_F10));
    QAction* modelotodos = comandodagrade(RxDBGrid1, modelos, "imprimirtodos1",
                                          "IMPRIMIR O MODELO PARA TODOS OS FUNCIONÁRIOS",
                                          QKeySequence(Qt::CTRL | Qt::Key_F10));
    QMenu* trabalhadores = menudagrade(RxDBGrid2);
    imprimirselecionado = comandodagrade(RxDBGrid2, trabalhadores, "imprimirselecionado",
                                         "IMPRIMIR O MODELO FUNCIONÁRIO SELECIONADO", QKeySequence(Qt::Key_F10));
    imprimirtodos = comandodagrade(RxDBGrid2, trabalhadores, "imprimirtodos", "IMPRIMIR O MODELO TODOS OS FUNCIONÁRIOS",
                                   QKeySequence(Qt::CTRL | Qt::Key_F10));
    QAction* variaveis2 = comandodagrade(RxDBGrid2, trabalhadores, "variaveis2", "VARIÁVEIS DISPONÍVEIS PARA IMPRESSÃO",
                                         QKeySequence(Qt::Key_F3));
    QAction* centro = comandodagrade(RxDBGrid2, trabalhadores, "selecionarcentro", "SELECIONAR CENTRO DE CUSTOS",
                                     QKeySequence(Qt::Key_F6));
    // The handler rereads the establishment's data kept in `empresa_`, then drops the lists, which
    // belong to the former establishment. Focusing `outrodia` closes them through the event
    // filter, but no focus event comes when it already had the focus, as with F7 pressed there;
    // the explicit `fecharlistas` covers that case and does nothing otherwise.
    selecionarempresa = comandooutraempresa(RxDBGrid2, trabalhadores, [this] {
        try {
            empresa_ = lerempresadodocumento(dm->zco, atual().empresaatual);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
        outrodia->setFocus();
        fecharlistas();
    });
    // Starts disabled because neither list has the focus yet; the event filter switches it from
    // then on.
    selecionarempresa->setEnabled(false);
    // The same action is put in the models' menu too, above the print command, so both menus share
    // one enabled state.
    modelos->insertAction(modeloum, selecionarempresa);
    comandolocalizar(trabalhadores, {{RxDBGrid2, &funcionarios, {"funnom", "funmat"}}});

    connect(editordetextos, &QAction::triggered, this, [this] { editar(true); });
    connect(editararquivo, &QAction::triggered, this, [this] { editar(false); });
    connect(excluirmodelo, &QAction::triggered, this, &Tfrelpers::excluir);
    for (QAction* a : {variaveis, variaveis2})
        connect(a, &QAction::triggered, this, [this] { abrirmodulo(fvarctr, this); });
    for (QAction* a : {modeloum, imprimirselecionado})
        connect(a, &QAction::triggered, this, [this] { imprimir(false); });
    for (QAction* a : {modelotodos, imprimirtodos})
        connect(a, &QAction::triggered, this, [this] { imprimir(true); });
    // A cancelled search, or a centre whose code is zero or negative, leaves the worker list as it
    // was. Only the dataset is closed, not both lists by `fecharlistas`, so the model chosen stays
    // selected while the workers are read again for the centre's account.
    connect(centro, &QAction::triggered, this, [this] {
        if (!escolhernapesquisa("centrocalculo", unidade, this)) return;
        if (Pesquisa1().Dados.field("pcccod").asInteger() <= 0) return;
        funcionarios.close();
        abrirfuncionarios(Pesquisa1().Dados.field("pcccta").asString());
    });
    connect(procurar, &QToolButton::clicked, this, &Tfrelpers::escolherlocal);
    connect(localarquivos, &QLineEdit::textChanged, this, &Tfrelpers::fecharlistas);

    // The filter sees focus, F7 and double clicks before these controls do. A control left out of
    // this list would neither open nor close the lists on focus.
    for (QWidget* w : std::initializer_list<QWidget*>{RxDBGrid1, RxDBGrid2, outrodia, opcao, selecao, outradata,
                                                      extensao, localarquivos, impressao})
        w->installEventFilter(this);
    // The focus rule alone misses an index changed without a new focus event, for instance by
    // picking another item while the box already has the focus. `impressao` is left out because it
    // picks the layout and not the content of the lists.
    connect(extensao, &QComboBox::currentIndexChanged, this, &Tfrelpers::fecharlistas);
    connect(selecao, &QComboBox::currentIndexChanged, this, &Tfrelpers::fecharlistas);
    connect(opcao, &QComboBox::currentIndexChanged, this, &Tfrelpers::fecharlistas);
    closeOnDone(funcionarios);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), outrodia, {RxDBGrid1})) reject();
    });
    // The outside effects go through these members, so a caller can replace one after construction
    // without touching the print or edit logic.
    visualizar = [this](ReportLayout& l) { previewReport(l, this); };
    abrirdocumento = [](const QString& caminho) { QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)); };
    abrireditor = [] { abrireditordetextos(); };
    escolherpasta = [this](const QString& atualpasta) {
        return QFileDialog::getExistingDirectory(this, "Pasta de Armazenamento", atualpasta);
    };
}

// Sets the starting values: the models' folder, created with its parents when absent, the current
// month for `outrodia` and today for `outradata`. `empresa_` has to be read before a print, since
// `atualizarosdados` uses it without reading it again.
void Tfrelpers::primeiraExibicao() {
    // The models live in the establishment's models folder of the data folder, which the user may write.
    const QString pasta = QDir::cleanPath(pastadosmodelos(atual().empresaatual));
    QDir().mkpath(pasta);
    localarquivos->setText(pasta);
    outrodia->setDate(atual().competenciaatual);
    outradata->setDate(QDate::currentDate());
    try {
        empresa_ = lerempresadodocumento(dm->zco, atual().empresaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    outrodia->setFocus();
}

bool Tfrelpers::eventFilter(QObject* objeto, QEvent* evento) {
    const bool grade = objeto == RxDBGrid1 || objeto == RxDBGrid2;
    switch (evento->type()) {
    case QEvent::FocusIn:
        // `abrirlistas` returns at once when the lists are loaded, so moving from one list to the
        // other keeps the selected model and a cost centre chosen with F6.
        if (grade) {
            selecionarempresa->setEnabled(true);
            abrirlistas();
        } else {
            selecionarempresa->setEnabled(false);
            // Entering `impressao` keeps the lists: the user can choose a worker, change the
            // layout and print without loading them again.
            if (objeto != impressao) fecharlistas();
        }
        break;
    case QEvent::FocusOut: {
        // A pop-up menu or another window taking the focus does not leave the list: its menu item stays usable.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (grade && razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason)
            selecionarempresa->setEnabled(false);
        break;
    }
    case QEvent::KeyPress: {
        // While a list has the focus its menu item takes F7 as its shortcut; elsewhere the key comes here.
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_F7 && tecla->modifiers() == Qt::NoModifier) {
            outraempresa();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (objeto == localarquivos) {
            escolherlocal();
            return true;
        }
        break;
    default:
        break;
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Catches F7 from controls without the event filter, such as the folder button, when they leave
// the key unhandled and Qt passes it up to the form.
void Tfrelpers::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F7 && evento->modifiers() == Qt::NoModifier) {
        outraempresa();
        return;
    }
    ModalForm::keyPressEvent(evento);
}

// A disabled action ignores `trigger`, so it is enabled for the call. Afterwards its state is
// taken from the real focus and not from the former state, because the handler may have moved the
// focus to `outrodia`.
void Tfrelpers::outraempresa() {
    selecionarempresa->setEnabled(true);
    selecionarempresa->trigger();
    selecionarempresa->setEnabled(RxDBGrid1->hasFocus() || RxDBGrid2->hasFocus());
}

// An empty answer means the dialog was cancelled. Choosing the same folder again changes no text,
// so no signal comes and the lists stay.
void Tfrelpers::escolherlocal() {
    const QString escolhida = escolherpasta(localarquivos->text());
    if (escolhida.isEmpty()) return;
    localarquivos->setText(QDir::cleanPath(escolhida));
}

// The first model becomes the current one, so a print command has a model without a click. With no
// file found there is no current item and `modeloselecionado` gives an empty text. A rebuild does
// not keep the former selection.
void Tfrelpers::buscararquivosrtf() {
    RxDBGrid1->clear();
    RxDBGrid1->addItems(buscararquivosdomodelo(localarquivos->text(), extensao->currentText()));
    if (RxDBGrid1->count() > 0) RxDBGrid1->setCurrentRow(0);
}

// The open dataset stands for both lists, so the models are searched again only when the workers
// are too.
void Tfrelpers::abrirlistas() {
    if (funcionarios.isOpen()) return;
    buscararquivosrtf();
    abrirfuncionarios({});
}

void Tfrelpers::abrirfuncionarios(const QString& contadocentro) {
    OpcoesPersonalizadas o;
    o.selecao = selecao->currentIndex();
    o.opcao = opcao->currentIndex();
    o.competencia = atual().competenciaatual;
    lernobanco(dm->zco, unidade, this,
               [&] { abrirfuncionariospersonalizados(funcionarios, o, atual().empresaatual, contadocentro); });
}

// Safe to call repeatedly: going through several options in a row closes once, and the later calls
// return here.
void Tfrelpers::fecharlistas() {
    if (!funcionarios.isOpen()) return;
    funcionarios.close();
    RxDBGrid1->clear();
}

QString Tfrelpers::modeloselecionado() const {
    return RxDBGrid1->currentItem() ? RxDBGrid1->currentItem()->text() : QString();
}

// Works on whatever row `funcionarios` stands on, so the caller sets the row first. Each call
// overwrites `dadoscontrato` and `RichEdit1`. The flag limits this costly reading to a print in
// progress; outside `imprimir` the call does nothing.
void Tfrelpers::atualizarosdados() {
    if (!imprimindo) return;
    OpcoesPersonalizadas o;
    o.outrodia = outrodia->date();
    o.outradata = outradata->date();
    o.competencia = atual().competenciaatual;
    dadoscontrato = lerdadospersonalizados(dm->zco, funcionarios, empresa_, o, atual().empresaatual,
                                           atual().empregadoratual, atual().planocentro);
    if (!modeloselecionado().isEmpty())
        RichEdit1 = modelopersonalizado(QDir(localarquivos->text()).filePath(modeloselecionado()), dadoscontrato);
}

void Tfrelpers::imprimir(bool todos) {
    if (modeloselecionado().isEmpty() || !funcionarios.isOpen() || funcionarios.isEmpty() || funcionarios.row() < 0)
        return;
    imprimindo = true;
    // Filling the copies moves the current row, so the worker is remembered by code and looked up
    // at the end. If he was at row 3 of 40, the loop stops at 3 whatever row the print finished
    // on.
    const int lembrado = int(funcionarios.field("funcod").asInteger());
    struct Fim {
        Tfrelpers* f;
        int cod;
        ~Fim() {
            for (int i = 0; i < f->funcionarios.recordCount(); ++i) {
                f->funcionarios.setRow(i);
                if (f->funcionarios.field("funcod").asInteger() == cod) break;
            }
            f->imprimindo = false;
        }
    } fim{this, lembrado};
    try {
        // The office route returns before the rows and the layouts are built: it produces a
        // document file and not a report.
        if (impressao->currentIndex() == 2) {
            imprimiroffice();
            return;
        }
        auto linhas = linhasdaimpressao(funcionarios, !todos);
        // The layout asks for a text by row number. The row must be set before the fill, and the
        // text is returned as a copy, so the next worker's fill cannot change one already handed
        // over.
        TextoDoTrabalhador texto = [this](int linha) {
            funcionarios.setRow(linha);
            atualizarosdados();
            return RichEdit1;
        };
        if (impressao->currentIndex() == 0) {
            // The layout lives only until the end of this block, so `visualizar` must finish with
            // the reference before it returns.
            Tfqrpadm layout(linhas, texto, 10);
            visualizar(layout);
        } else {
            Tffrtctr layout(linhas, texto, 10, titulodomodelopersonalizado(modeloselecionado()));
            visualizar(layout);
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    } catch (const RtfError& e) {
        messageService().buttonDialog(QString::fromUtf8(e.what()), QMessageBox::Critical, QMessageBox::Ok, {});
    }
}

// The word processor's route: the current worker's copy of the model filled by the office merge into a
// file of his own, handed to the desktop; the model itself is never changed.
void Tfrelpers::imprimiroffice() {
    const QString modelo = QDir(localarquivos->text()).filePath(modeloselecionado());
    try {
        // The fill comes first because the copy is written from `dadoscontrato`, which would
        // otherwise still hold the last worker filled. A `DatabaseError` or `RtfError` raised here
        // is not caught below and goes on to the handlers of `imprimir`.
        atualizarosdados();
        abrirdocumento(gravarcopiadotrabalhador(modelo, atual().empresaatual, dadoscontrato));
    } catch (const OfficeMergeError& e) {
        mostrarerro(e.message(), unidade, this);
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfrelpers::excluir() {
    // The name is taken once, before the question, so the file removed is the one named in it. The
    // list is rebuilt only when the removal succeeds; after a failure the selection stays.
    const QString nome = modeloselecionado();
    if (nome.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir " + nome)) return;
    if (QFile::remove(QDir(localarquivos->text()).filePath(nome))) buscararquivosrtf();
    else mensagem(atual().titulosistema, "Não Foi Possível Excluir");
}

void Tfrelpers::editar(bool novo) {
    if (!novo && modeloselecionado().isEmpty()) novo = true; // no model: a new document, not the folder
    // The editor gets its document through this shared value, and an empty one stands for a new
    // document. It is cleared right after the call, so `abrireditor` must have read it by the time
    // it returns. The rebuild then shows models saved or renamed meanwhile.
    atual().documentoeditor = novo ? QString() : QDir(localarquivos->text()).filePath(modeloselecionado());
    abrireditor();
    atual().documentoeditor.clear();
    buscararquivosrtf();
}
