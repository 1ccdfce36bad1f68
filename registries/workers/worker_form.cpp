/*
 * Builds and runs the worker registration form. The first tab is kept by kit_ and the other four
 * by kits_[1] to kits_[4], while funcod holds the worker's code, 0 for one not yet saved.
 * dadosdofuncionario opens the worker's row in registro, and atualizarosdados copies that row into
 * whichever tab is current. A save reads the widgets, checks them, asks for confirmation and
 * writes; the first tab must be saved once before the others accept a save. The look-ups run a
 * search window and copy columns of the chosen row into fields by name.
 */
#include "registries/workers/worker_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/state_codes.h"
#include "frame/search/registry_search.h"
#include "frame/services/messages.h"
#include "frame/app/module_access.h"
#include "registries/workers/worker_fields.h"
#include "registries/workers/worker_form_hook.h"
#include "registries/workers/salary_level_picker.h"
#include "registries/workers/worker_registration.h"
#include "registries/workers/worker_tabs.h"
#include "registries/workers/worker_photo.h"
#include "registries/employers/establishments_registry.h"
#include "frame/routines/picture_routines.h"
#include "registries/tables/postal_code_lookup.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

Tfcadtrab* fcadtrab = nullptr;

namespace {
const char* const unidade = "ucadtrab";
const QStringList desativaveis{"fundeff", "fundefv", "fundefa", "fundefm", "fundefi", "fundefr"};

// Locks or unlocks one field. A line edit stays enabled but turns read-only and drops out of the
// Tab order, so its text can still be read normally; any other widget is disabled instead. A null
// widget is ignored, so the result of campo can be passed directly.
void somenteleituracampo(QWidget* w, bool leitura) {
    if (auto* l = qobject_cast<QLineEdit*>(w)) {
        l->setReadOnly(leitura);
        l->setFocusPolicy(leitura ? Qt::NoFocus : Qt::StrongFocus);
    } else if (w) {
        w->setEnabled(!leitura);
    }
}
} // namespace

Tfcadtrab::Tfcadtrab(QWidget* parent)
    : ModalForm("fcadtrab", "    CADASTRO DO TRABALHADOR (DADOS BÁSICOS)", parent), registro(dm->zco),
      pesquisa(dm->zco) {
    setGlobal(fcadtrab);
    setEsc([this] { esc(); });
    paginas = new QTabWidget(this);
    paginas->setObjectName("paginas");
    const QStringList legendas{"  Dados &Cadastrais   ", "  &Dados Complementares   ",
                               "  Celetista - Estagiário - &Temporário - Aprendiz   ",
                               "  &Estatutário - Autônomo - Dirigente Sindical - Trab. Cedido  ",
                               "  &Estrangeiro - &Processos Judiciais  "};
    // Each tab scrolls: the first holds some hundred fields in a window of fixed size.
    QWidget* conteudo[5] = {};
    for (int i = 0; i < legendas.size(); ++i) {
        auto* rolagem = new QScrollArea(paginas);
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        conteudo[i] = new QWidget(rolagem);
        rolagem->setWidget(conteudo[i]);
        paginas->addTab(rolagem, legendas[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paginas);

    QWidget* p0 = conteudo[0];
    auto* g = new QGridLayout(p0);
    // Read-only because the code comes from the save, never from typing. Many rules below test it:
    // less than 1 means there is no row to load, photograph or save pages for.
    funcod = new QLineEdit(p0);
    funcod->setObjectName("funcod");
    funcod->setReadOnly(true);
    funcod->setFocusPolicy(Qt::NoFocus);
    colocarcomlegenda(g, 0, 0, "Código", funcod);
    // Fields with a caption go to the grid. Those without one are created further down and hidden
    // at once, outside the grid, so that look-ups can still fill them by name and the kit still
    // holds their values.
    RecordFields visiveis;
    for (const RecordField& f : camposdadosbasicos())
        if (!f.caption.isEmpty()) visiveis << f;
    kit_.build(g, visiveis, 6);
    foto = new QLabel(p0);
    foto->setObjectName("foto");
    foto->setFixedSize(120, 150);
    foto->setFrameShape(QFrame::Box);
    foto->setAlignment(Qt::AlignCenter);
    foto->setScaledContents(true);
    foto->setToolTip("Clique Para Selecionar a Foto do Trabalhador");
    excluirfoto = new QAction("EXCLUIR FOTO GRAVADA", foto);
    excluirfoto->setObjectName("excluirfoto");
    excluirfoto->setShortcut(QKeySequence(Qt::Key_Delete));
    // The shortcut is bound to the label and the label takes focus on a click, so Delete removes
    // the photo only while the photo has focus and keeps its usual meaning inside the text fields.
    excluirfoto->setShortcutContext(Qt::WidgetShortcut);
    foto->addAction(excluirfoto);
    foto->setContextMenuPolicy(Qt::ActionsContextMenu);
    foto->setFocusPolicy(Qt::ClickFocus);
    connect(excluirfoto, &QAction::triggered, this, &Tfcadtrab::excluirfotoClick);
    g->addWidget(foto, 0, 6, 8, 1, Qt::AlignTop);
    for (const RecordField& f : camposdadosbasicos())
        if (f.caption.isEmpty()) kit_.create(f, p0)->hide();
    botao1 = new QPushButton("[F4]   &Gravar", p0);
    botao1->setObjectName("botao1");
    g->addWidget(botao1, g->rowCount(), 5);
    connect(botao1, &QPushButton::clicked, this, &Tfcadtrab::botao1Click);
    botoes[0] = botao1;
    // The index is the tab's position, and kits_, botoes and gravarpagina all use it. Button names
    // count from one: tab 1 gets botao2 and tab 4 gets botao5, following botao1 of the first tab.
    for (int pagina = 1; pagina < 5; ++pagina) {
        QWidget* p = conteudo[pagina];
        auto* gp = new QGridLayout(p);
        RecordFields mostrados;
        for (const RecordField& f : camposdapagina(pagina))
            if (!f.caption.isEmpty()) mostrados << f;
        kits_[pagina].build(gp, mostrados, 5);
        for (const RecordField& f : camposdapagina(pagina))
            if (f.caption.isEmpty()) kits_[pagina].create(f, p)->hide();
        auto* b = new QPushButton("[F4]   &Gravar", p);
        b->setObjectName("botao" + QString::number(pagina + 1));
        gp->addWidget(b, gp->rowCount(), 4);
        connect(b, &QPushButton::clicked, this, [this, pagina] { gravarpagina(pagina); });
        botoes[pagina] = b;
    }

    // Connects the search button of a first-tab field. A column whose widget is not a TQzComboEdit
    // is skipped without notice.
    auto ligar = [this](const char* coluna, void (Tfcadtrab::*pesquisar)()) {
        if (auto* c = kit_.widget<TQzComboEdit>(coluna)) connect(c, &TQzComboEdit::buttonClicked, this, pesquisar);
    };
    ligar("funcbo", &Tfcadtrab::pesquisarcargo);
    ligar("nturno", &Tfcadtrab::pesquisarturno);
    ligar("sindic", &Tfcadtrab::pesquisarsindicato);
    ligar("centro", &Tfcadtrab::pesquisarcentro);
    ligar("nbanco", &Tfcadtrab::pesquisarbanco);
    ligar("cateso", &Tfcadtrab::pesquisarcategoria);
    ligar("lotacao", &Tfcadtrab::pesquisarlotacao);
    ligar("nrrecinfprelim", &Tfcadtrab::pesquisarreciboprelimininar);
    ligar("nfaixa", &Tfcadtrab::pesquisarnivel);
    // Does the same through campo, which looks in all the kits, and takes any callable, so one
    // routine can serve several fields by capturing the column that was clicked.
    auto ligarcampo = [this](const QString& coluna, std::function<void()> pesquisar) {
        if (auto* c = qobject_cast<TQzComboEdit*>(campo(coluna)))
            connect(c, &TQzComboEdit::buttonClicked, this, pesquisar);
    };
    // The column is captured by value because the button is clicked long after the loop variable
    // is gone.
    for (const QString& c : QStringList{"paisnacionalidade", "paisnascimento", "paisresidencia", "paisemissor"})
        ligarcampo(c, [this, c] { pesquisarpais(c); });
    for (const QString& c : QStringList{"funcme", "funmun", "funmuc", "cmuien", "cmuage"})
        ligarcampo(c, [this, c] { pesquisarmunicipio(c); });
    for (const QString& c : QStringList{"npjalv", "npjspu", "npjcpr", "npjirf", "npjfgts", "npjcsi"})
        ligarcampo(c, [this, c] { pesquisarprocesso(c); });
    ligarcampo("nomelogr", [this] { pesquisarlogradouro(); });
    for (const QString& c : QStringList{"funcep", "cepien", "cepage"})
        ligarcampo(c, [this, c] { pesquisarcep(c); });
    ligarcampo("fnccbo", [this] {
        definirtexto("fnccbo", "");
        pesquisapropria("funcao", {{"fnccbo", "fnccbo"}, {"fncnom", "fncnom"}, {"fnccod", "fnccod"}});
    });
    // In each pair the first name is the column of the search result and the second the field that
    // receives it, so here cbo lands in cpubcbo.
    ligarcampo("cpubcbo", [this] {
        definirtexto("cpubcbo", "");
        pesquisapropria("carreira", {{"cbo", "cpubcbo"}, {"dsccarreira", "cpubnom"}, {"codcarreira", "funcpub"}});
    });
    ligarcampo("categorigds", [this] {
        pesquisapropria("categoriads", {{"codigo", "categorigds"}, {"descricao", "descricaocategds"}});
    });
    ligarcampo("categorigced", [this] {
        pesquisapropria("categoriaced", {{"codigo", "categorigced"}, {"descricao", "descricaocategced"}});
    });
    ligarcampo("codmotafast", [this] {
        pesquisapropria("afastamento", {{"codigo", "codmotafast"}, {"descricao", "descricaoafastamento"}});
    });
    ligarcampo("funnua", [this] {
        // The four fields describe one act, so they are emptied together before the search.
        // Cancelling it therefore leaves the worker with no act rather than with parts of the
        // former one.
        for (const QString& c : QStringList{"funato", "funnua", "descricaoato", "fundat"})
            definirtexto(c, "");
        pesquisapropria("atopessoal", {{"sequencia", "funato"},
                                       {"numerodoato", "funnua"},
                                       {"descricao", "descricaoato"},
                                       {"datadoato", "fundat"}});
    });

    // Field behaviour of a new worker: the seniority count starts at admission, the time card follows
    // the registration.
    connect(kit_.widget<QLineEdit>("funadm"), &QLineEdit::textChanged, this, [this](const QString& t) {
        // Both codes must be zero. Once the first save puts a code such as 57 in funcod, later
        // changes to funadm no longer overwrite funipq, even though codigoselecionado may still be
        // 0.
        if (atual().codigoselecionado == 0 && funcod->text().toInt() == 0) definirtexto("funipq", t);
    });
    connect(kit_.widget<QLineEdit>("funmat"), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (atual().codigoselecionado == 0 && funcod->text().toInt() == 0) definirtexto("funcrt", t);
    });
    connect(kit_.widget<QLineEdit>("nfaixa"), &QLineEdit::textChanged, this, [this](const QString& t) {
        // This handler only unlocks funsal; the locking is done by travarcargoesalario. For a new
        // worker, the salary opens when the table field becomes blank, as happens when
        // aplicarnivel clears it.
        if (atual().tipotrabalhador == 1 || (atual().codigoselecionado == 0 && t.trimmed().isEmpty()))
            somenteleituracampo(campo("funsal"), false);
    });
    // Keeps fundefnao and the six disability boxes mutually exclusive. Both handlers act only on a
    // box being ticked, so the unticking they cause does not set off the other in a loop.
    // Unticking the last of the six does not tick fundefnao.
    auto* nao = kit_.widget<QCheckBox>("fundefnao");
    connect(nao, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado) return;
        for (const QString& c : desativaveis)
            kit_.widget<QCheckBox>(c)->setChecked(false);
    });
    for (const QString& c : desativaveis)
        connect(kit_.widget<QCheckBox>(c), &QCheckBox::toggled, this, [nao](bool marcado) {
            if (marcado) nao->setChecked(false);
        });
    connect(paginas, &QTabWidget::tabBarClicked, this, [this](int) {
        // tabBarClicked is emitted before the tab widget changes its current index. The zero timer
        // waits for the event loop, so atualizarosdados sees the new tab and not the one being
        // left. Clicking a tab therefore loads it again from registro.
        QTimer::singleShot(0, this, [this] { atualizarosdados(); });
    });

    // Has to come after all the widgets are built, since findChildren sees just those that exist
    // now. eventFilter depends on it for the last key pressed, the Insert key in funmat and the
    // click on the photo.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The form's save action follows the current tab: the first goes through botao1Click, which
    // may create the worker, and the others through gravarpagina, which needs one that exists.
    setSave([this] {
        const int pagina = paginas->currentIndex();
        if (pagina == 0)
            botao1Click();
        else
            gravarpagina(pagina);
    });
    paginas->setCurrentIndex(0);
    // The other tabs stay hidden until there is a saved worker. dadosdofuncionario and botao1Click
    // show them, except in the monthly registry, where the first tab remains alone.
    mostrarpaginas(false);
    resize(1002, 629);
}

// Covers the case where done leaves registro open because the first load failed.
Tfcadtrab::~Tfcadtrab() {
    registro.close();
}

// Hands the code on screen back through codigoselecionado, so a worker created here becomes the
// selected one after closing. If the first load failed, the earlier selection is left untouched.
void Tfcadtrab::done(int result) {
    if (!erroformulario) {
        registro.close();
        atual().codigoselecionado = funcod->text().toInt();
    }
    ModalForm::done(result);
}

// Falls back on kit_ for a column that no page holds, so the result does not prove that the column
// exists. definirtexto tests campo first for that reason.
RecordForm& Tfcadtrab::kitdocampo(const QString& coluna) {
    for (int pagina = 1; pagina < 5; ++pagina)
        if (kits_[pagina].widget(coluna)) return kits_[pagina];
    return kit_;
}

// Gives null for an unknown column, which lets campo return null and texto return an empty string
// without further tests.
const RecordForm* Tfcadtrab::kitdocampo(const QString& coluna) const {
    if (kit_.widget(coluna)) return &kit_;
    for (int pagina = 1; pagina < 5; ++pagina)
        if (kits_[pagina].widget(coluna)) return &kits_[pagina];
    return nullptr;
}

QWidget* Tfcadtrab::campo(const QString& coluna) const {
    const RecordForm* k = kitdocampo(coluna);
    return k ? k->widget(coluna) : nullptr;
}

QString Tfcadtrab::texto(const QString& coluna) const {
    const RecordForm* k = kitdocampo(coluna);
    return k ? k->text(coluna) : QString();
}

// A column that no kit holds is ignored. The look-ups can thus pass pairs without checking each
// destination.
void Tfcadtrab::definirtexto(const QString& coluna, const QString& valor) {
    if (campo(coluna)) kitdocampo(coluna).setText(coluna, valor);
}

// Reads back the state set by somenteleituracampo: the read-only flag for a line edit, the
// disabled state for other widgets. An unknown column counts as not read-only.
bool Tfcadtrab::somenteleitura(const QString& coluna) const {
    QWidget* w = campo(coluna);
    if (auto* l = qobject_cast<QLineEdit*>(w)) return l->isReadOnly();
    return w && !w->isEnabled();
}

// Starts at 1, so the first tab is never hidden.
void Tfcadtrab::mostrarpaginas(bool visiveis) {
    for (int i = 1; i < paginas->count(); ++i)
        paginas->setTabVisible(i, visiveis);
}

void Tfcadtrab::primeiraExibicao() {
    erroformulario = false;
    try {
        funcod->setText(QString::number(atual().codigoselecionado));
        dadosdofuncionario();
    } catch (const DatabaseError& e) {
        // Set before the close is requested, because done looks at it to decide whether the
        // selected code may be replaced.
        erroformulario = true;
        mostrarerro(e.message(), unidade, this);
        // The rejection is queued and not made here, so the display in progress can finish before
        // the dialog closes.
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    campo("funnom")->setFocus();
}

// Fills the form for the code in funcod, both at first display and after each save of the basic
// data. A code below 1 gives the starting values of a new worker; otherwise the row is read from
// the registry or, in monthly mode, for the current competence. A database error passes to the
// caller, which reports it.
void Tfcadtrab::dadosdofuncionario() {
    const QDate competencia = atual().competenciaatual;
    if (funcod->text().toInt() < 1) {
        // Forgets whatever an earlier row left in the kit and in lidobasicos_, so a new worker
        // starts with no loaded values to be compared with.
        kit_.forget();
        lidobasicos_ = LoadedRecord();
        registro.close();
        // For a new worker, this change also fills funipq through the textChanged handler set up
        // in the constructor.
        definirtexto("funadm", competencia.toString("dd/MM/yyyy"));
        // 216 months are 18 years: with a competence of 01/03/2024 the date proposed is
        // 01/03/2006.
        definirtexto("funnct", competencia.addMonths(-216).toString("dd/MM/yyyy"));
        definirtexto("esodofg", competencia.toString("dd/MM/yyyy"));
        // Value lists whose default is not their first item.
        for (const QString& c : QStringList{"funcpo", "funpre", "esoopcf", "funrai", "funtcp", "indresbr"})
            definirtexto(c, "1");
        mostrarfoto();
        return;
    }
    const bool mensal = atual().cadastromensal;
    registro.setSql(sqltrabalhador::ficha(mensal));
    registro.setParam("emp", atual().empregadoratual);
    registro.setParam("cod", atual().empresaatual);
    registro.setParam("fun", funcod->text().toInt());
    // The competence is a parameter of the monthly reading only, so it is bound under the same
    // flag that chose the statement.
    if (mensal) registro.setParam("mac", competencia);
    registro.open();
    // registro stays open but empty here, which is why atualizarosdados and ficha test isEmpty as
    // well as isOpen.
    if (registro.isEmpty()) {
        mensagem(atual().titulosistema, "Trabalhador Não Localizado");
        return;
    }
    // atualizarosdados loads the current tab alone. Going to the first one beforehand makes sure
    // that the basic data, lidobasicos_ and the position and salary locks are the ones renewed.
    paginas->setCurrentIndex(0);
    atualizarosdados();
    setWindowTitle("Cadastro do Trabalhador - Dados Básicos  (" + registro.field("funnom").asString() + ")");
    mostrarfoto();

    const int enviado = int(registro.field("enviado").asInteger());
    // A filled funcpf is locked at once, while funpis is locked only if enviado is also above
    // zero. Blank ones stay open so they can be completed.
    if (!texto("funcpf").trimmed().isEmpty()) somenteleituracampo(campo("funcpf"), true);
    if (!texto("funpis").trimmed().isEmpty() && enviado > 0) somenteleituracampo(campo("funpis"), true);

    // Union contribution at admission.
    const int tipo = atual().tipotrabalhador;
    if (tipo != 0 && tipo != 3 && tipo != 7) {
        somenteleituracampo(campo("funcsi"), true);
    } else {
        const QDate admissao = registro.field("funadm").asDate();
        // The field stays open for a new worker or a recent admission. With a competence of
        // 01/05/2024, an admission on 01/04/2024 or later leaves it open, and one on 31/03/2024
        // locks it.
        somenteleituracampo(campo("funcsi"), !(atual().codigoselecionado == 0 ||
                                                 admissao >= competencia.addMonths(-1)));
        // Must follow atualizarosdados, which sets funcomcarregado_ from the row. The zero put
        // here is what ficha then passes on as funcom.
        if (tipo == 7) {
            definirtexto("funpag", "1");
            funcomcarregado_ = 0;
        }
    }
    if (!mensal) mostrarpaginas(true);
}

// Clears the label before anything else, so the photo of the worker shown earlier cannot remain
// when the current one has no code yet.
void Tfcadtrab::mostrarfoto() {
    foto->clear();
    const int codigo = funcod->text().toInt();
    if (codigo < 1) return;
    carregarimagem(QVariant(fotodotrabalhador(dm->zco, atual().empresaatual, codigo)), foto);
}

// Stores a photo for the saved worker. A path given by the caller is used as it is; an empty one
// opens the file dialog, and cancelling that changes nothing.
void Tfcadtrab::fotoClick(const QString& arquivoDado) {
    const int codigo = funcod->text().toInt();
    // The photo is stored under the worker's code, so there is nowhere to put it before the first
    // save.
    if (codigo < 1) {
        mensagem(atual().titulosistema, "É Necessário Gravar os Dados do Trabalhador");
        return;
    }
    QString arquivo = arquivoDado;
    if (arquivo.isEmpty()) arquivo = QFileDialog::getOpenFileName(this, QString(), QString(), "Arquivos Jpg (*.jpg)");
    if (arquivo.isEmpty()) return;
    QByteArray bytes;
    // The file is read only when its extension is accepted, and its bytes are then tested too. A
    // name ending in .png is refused without being opened, because bytes stays empty and the
    // extension test below fails first.
    if (extensaojpeg(arquivo)) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) {
            mensagem(atual().titulosistema, "Não Foi Possível Ler o Arquivo " + arquivo);
            return;
        }
        bytes = f.readAll();
    }
    if (!extensaojpeg(arquivo) || !conteudojpeg(bytes)) {
        mensagem(atual().titulosistema, "Permitido Somente Arquivos JPG ou JPEG");
        return;
    }
    if (!gravarnobanco(dm->zco, unidade, this,
                       [&] { gravarfotodotrabalhador(dm->zco, atual().empresaatual, codigo, bytes); }))
        return;
    // Reached only after the write succeeded, so a failed write leaves the former picture on
    // screen.
    carregarimagem(QVariant(bytes), foto);
}

void Tfcadtrab::excluirfotoClick() {
    const int codigo = funcod->text().toInt();
    if (codigo < 1) return;
    // The picture leaves the screen only if the deletion succeeded.
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { excluirfotodotrabalhador(dm->zco, atual().empresaatual, codigo); }))
        foto->clear();
}

// Copies the open row into the current tab and leaves the other tabs as they are. It does not
// query the database: it shows registro as last opened or refreshed, and typed values not yet
// saved on that tab give way to the row.
void Tfcadtrab::atualizarosdados() {
    if (!registro.isOpen() || registro.isEmpty()) return;
    const int pagina = paginas->currentIndex();
    if (pagina > 0) {
        kits_[pagina].load(registro);
        if (pagina == 1) {
            // The row holds the state as a number and the field shows its abbreviation, so this
            // has to come after load, which works from the row itself.
            definirtexto("funest", siglauf(int(registro.field("funest").asInteger())));
            definirtexto("funoem", siglauf(int(registro.field("funoem").asInteger())));
        }
        return;
    }
    kit_.load(registro);
    // Keeps the stored columns as they were read. ficha hands them to the checks and to the save
    // as the state of the row before editing.
    lidobasicos_ = loadedRecord(camposgravadosdadosbasicos(), registro);
    definirtexto("funufc", siglauf(int(registro.field("funufc").asInteger())));
    // fundefnao has no column of its own, so it is derived: a fundef of 0 ticks it and any other
    // value unticks it.
    definirtexto("fundefnao", registro.field("fundef").asInteger() == 0 ? "1" : "0");
    funcomcarregado_ = int(registro.field("funcom").asInteger());
    somenteleituracampo(campo("cateso"), registro.field("enviado").asInteger() > 0);
    travarcargoesalario();
}

// Employees, teachers and kind 8 admitted before the competence and registered in an earlier month
// change position and pay through the controls, not here; a teacher keeps table and salary.
void Tfcadtrab::travarcargoesalario() {
    const int tipo = atual().tipotrabalhador;
    if (tipo != 0 && tipo != 7 && tipo != 8) return;
    const QDate competencia = atual().competenciaatual;
    // All four conditions are needed. With a competence of 01/05/2024, a worker admitted on
    // 10/02/2024 with funcad 01/02/2024 is locked, but one with funcad 01/05/2024 is not. A worker
    // being added, or the monthly registry, stays open.
    const bool travar = atual().codigoselecionado != 0 && registro.field("funadm").asDate() < competencia &&
                        registro.field("funcad").asDate() != competencia && !atual().cadastromensal;
    // The calls run with travar false as well, so fields locked by an earlier load are opened
    // again when the conditions no longer hold.
    somenteleituracampo(campo("centro"), travar);
    somenteleituracampo(campo("funcbo"), travar);
    somenteleituracampo(campo("nfaixa"), travar && tipo != 7);
    somenteleituracampo(campo("funsal"), travar && tipo != 7);
}

// Gathers what the checks and the write need besides the typed values: the session's selection,
// the row as read and the last key pressed. It changes nothing on the form.
FichaDoTrabalhador Tfcadtrab::ficha() const {
    FichaDoTrabalhador f;
    f.empregador = atual().empregadoratual;
    f.empresa = atual().empresaatual;
    f.funcionario = funcod->text().toInt();
    f.selecionado = atual().codigoselecionado;
    f.tipotrabalhador = atual().tipotrabalhador;
    f.mensal = atual().cadastromensal;
    f.competencia = atual().competenciaatual;
    // Tells the checks that the last key was Escape or Up, the same two keys that make
    // testamatricula skip its test.
    f.teclaescape = teclapressionada == Qt::Key_Escape || teclapressionada == Qt::Key_Up;
    // The row's values are copied only when there is a row for a saved worker; otherwise these
    // members keep the defaults of FichaDoTrabalhador.
    if (registro.isOpen() && !registro.isEmpty() && f.funcionario > 0) {
        f.funadm = registro.field("funadm").asDate();
        f.funmac = registro.field("funmac").asDate();
        f.funcad = registro.field("funcad").asDate();
        f.funcon = int(registro.field("funcon").asInteger());
        f.funftr = int(registro.field("funftr").asInteger());
        f.resant = int(registro.field("resant").asInteger());
        f.funpen = registro.field("funpen").asMoney();
        f.funcat = int(registro.field("funcat").asInteger());
        f.funbpe = int(registro.field("funbpe").asInteger());
        f.funape = int(registro.field("funape").asInteger());
        f.funpdc = int(registro.field("funpdc").asInteger());
        f.funpfc = int(registro.field("funpfc").asInteger());
        f.funvco = registro.field("funvco").asMoney();
    }
    // Taken from the member and not from registro, because dadosdofuncionario sets it to zero for
    // kind 7 whatever the row says.
    f.funcom = funcomcarregado_;
    // These are the basic data's loaded values. gravarpagina replaces them with those of its own
    // tab.
    if (f.funcionario > 0) f.lido = lidobasicos_;
    return f;
}

// Tests the registration number and writes the resulting one back to the field. It returns true
// only for a number found duplicated but not refused; false also covers a skipped test and a
// refusal, which has already been reported and given focus.
bool Tfcadtrab::testamatricula() {
    if (teclapressionada == Qt::Key_Escape || teclapressionada == Qt::Key_Up || atual().cadastromensal)
        return false;
    const TesteDaMatricula t = testarmatricula(dm->zco, atual().empregadoratual, atual().empresaatual,
                                               funcod->text().toInt(), texto("funmat"));
    definirtexto("funmat", t.matricula);
    // For a new worker the textChanged handler already copies funmat to funcrt. This line does it
    // for a saved worker too, but only when the number was proposed by the test and not typed.
    if (t.proposta) definirtexto("funcrt", t.matricula);
    if (!t.recusa.message.isEmpty()) {
        mensagem(atual().titulosistema, t.recusa.message);
        focar("funmat");
        return false;
    }
    return t.duplicada;
}

// Saves the first tab, creating the worker when funcod is 0. proximo tells whether the checks
// passed, not whether the row was written: it stays true when the user declines the confirmation
// or the write fails.
void Tfcadtrab::botao1Click() {
    proximo = true;
    RecordValues valores = kit_.values(kit_.fields());
    // Typing errors are caught before the database is consulted, so verificardadosbasicos receives
    // values that can be read as their kinds.
    if (!mostrarrecusas(checkTyped(kit_.fields(), valores))) {
        proximo = false;
        return;
    }
    const FichaDoTrabalhador f = ficha();
    VerificacaoDaFicha v;
    try {
        v = verificardadosbasicos(dm->zco, f, valores);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        proximo = false;
        return;
    }
    // The values go back to the widgets before the refusal test, so the user sees them as the
    // verification left them whether or not it passed.
    kit_.show(valores);
    proximo = v.proximo;
    if (!proximo) {
        if (v.campo == "funnom") paginas->setCurrentIndex(0);
        focar(v.campo);
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Trabalhador?")) return;
    int codigo = 0;
    if (!gravarnobanco(dm->zco, unidade, this,
                       [&] { codigo = gravardadosbasicos(dm->zco, f, valores, v.desfazerdesligamento); })) {
        focar("funnom");
        return;
    }
    // Must come before the reload, which reads the code from this field. For a new worker it goes
    // from 0 to the code just created; left at 0, the reload would reset the form to a blank
    // registration.
    funcod->setText(QString::number(codigo));
    try {
        dadosdofuncionario();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Repeated here because dadosdofuncionario shows the tabs only at its end, which it does not
    // reach if the reload fails.
    if (!atual().cadastromensal) mostrarpaginas(true);
    focar("funnom");
}

// Takes a column name first and leaves other names to the base form, so the checks can name a
// field of any tab.
void Tfcadtrab::focar(const QString& name) {
    if (QWidget* w = campo(name)) {
        focarcampo(w);
        return;
    }
    ModalForm::focar(name);
}

// Saves one of the tabs 1 to 4 in the same steps as botao1Click, but only updates a worker that
// has a code. Without one, or with a tab outside that range, it returns before touching anything.
void Tfcadtrab::gravarpagina(int pagina) {
    if (pagina < 1 || pagina > 4 || funcod->text().toInt() < 1) return;
    proximo = true;
    RecordForm& kit = kits_[pagina];
    RecordValues valores = kit.values(kit.fields());
    if (!mostrarrecusas(checkTyped(kit.fields(), valores))) {
        proximo = false;
        return;
    }
    FichaDoTrabalhador f = ficha();
    // Each tab compares with its own loaded values, so those of the first tab, put there by ficha,
    // are replaced.
    f.lido = kit.loaded();
    // The admission date is read from the first tab's widget, so the page is checked against the
    // date on screen even if that tab has not been saved.
    const VerificacaoDaFicha v = verificarpagina(pagina, f, valores, kit_.values(kit_.fields()).date("funadm"));
    kit.show(valores);
    if (pagina == 1 && valores.text("funche").isEmpty()) definirtexto("funche", "");
    proximo = v.proximo;
    if (!proximo) {
        // A refusal may point to funnom, which lives on the first tab; that tab has to be current
        // before the field can take focus.
        if (v.campo == "funnom") paginas->setCurrentIndex(0);
        focar(v.campo);
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Atualizar os Dados do Trabalhador?")) return;
    // The leading colons are required: the member of the same name hides the free function that
    // does the write.
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { ::gravarpagina(dm->zco, pagina, f, valores, v.desfazerdesligamento); })) {
        try {
            // Reads the row again, since atualizarosdados fills the tabs from registro and would
            // otherwise bring back the values from before the save.
            registro.refresh();
            if (!registro.isEmpty()) kit.keepLoaded(registro); // the next save writes over the row as saved
            dm->zco.endRead();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
    }
    static const char* const primeiro[] = {"", "esoregt", "funpre", "esodnom", "esopres"};
    // Runs after a failed write too. Tab 2, for example, returns to funpre and tab 4 to
    // paisresidencia.
    focar(pagina == 4 ? "paisresidencia" : primeiro[pagina]);
}

void Tfcadtrab::aplicar(const Dataset& escolhido, const QList<QPair<QString, QString>>& colunas) {
    for (const auto& [origem, destino] : colunas)
        definirtexto(destino, escolhido.field(origem).asString());
}

// Uses the shared search window, set up by the global pesquisacadastro. The fields are filled only
// if a row was chosen.
void Tfcadtrab::pesquisaregistro(const QString& palavra, const QList<QPair<QString, QString>>& colunas) {
    ::pesquisacadastro(palavra);
    Pesquisa1().Mostrar();
    if (Pesquisa1().PesqOK) aplicar(Pesquisa1().Dados, colunas);
}

// Uses the form's own search object instead. Without the colons, pesquisacadastro here is the
// member below, which knows this form's searches; a word defined only in the global one must go
// through pesquisaregistro.
void Tfcadtrab::pesquisapropria(const QString& palavra, const QList<QPair<QString, QString>>& colunas) {
    pesquisacadastro(palavra);
    pesquisa.Mostrar();
    if (pesquisa.PesqOK) aplicar(pesquisa.Dados, colunas);
}

void Tfcadtrab::pesquisarcargo() {
    definirtexto("funcbo", "");
    pesquisaregistro("cargo", {{"carcbo", "funcbo"}, {"carnom", "funcao"}, {"carcod", "funcar"}});
}

void Tfcadtrab::pesquisarturno() {
    pesquisaregistro("turno", {{"turcod", "funtur"}, {"turnom", "nturno"}});
}

void Tfcadtrab::pesquisarsindicato() {
    pesquisaregistro("sindicato", {{"sincod", "funsin"}, {"sinnom", "sindic"}});
}

// Besides the name shown in centro, the chosen row fills the codes funpcc, functa and tomtip,
// which have to stay in step with it.
void Tfcadtrab::pesquisarcentro() {
    pesquisaregistro("ultimocentro",
                     {{"pcccod", "funpcc"}, {"pccnom", "centro"}, {"pcccta", "functa"}, {"tomtip", "tomtip"}});
}

void Tfcadtrab::pesquisarbanco() {
    pesquisaregistro("banco", {{"bancod", "funbco"},
                               {"bannom", "nbanco"},
                               {"agenom", "nagenc"},
                               {"bannum", "funnbc"},
                               {"agenum", "funcag"}});
}

void Tfcadtrab::pesquisarcategoria() {
    pesquisapropria("categoria", {{"codigo", "cateso"}, {"descricao", "descricaocateg"}});
}

void Tfcadtrab::pesquisarlotacao() {
    pesquisapropria("lotacao", {{"codlotacao", "lotacao"}, {"nmrazao", "nomelotacao"}});
}

void Tfcadtrab::pesquisarreciboprelimininar() {
    pesquisapropria("nrrecinfprelim", {{"recibo", "nrrecinfprelim"}});
}

// Choosing and applying are separate, so aplicarnivel can work on a choice obtained in any other
// way.
void Tfcadtrab::pesquisarnivel() {
    aplicarnivel(escolhernivel(this));
}

void Tfcadtrab::aplicarnivel(const EscolhaNivel& escolha) {
    // A chosen level replaces its codes, its names and the salary together, so the salary on
    // screen is that of the chosen table row.
    if (escolha.escolhido) {
        definirtexto("funniv", QString::number(escolha.cod_pri));
        definirtexto("nnivel", escolha.niv_pri);
        definirtexto("funtab", QString::number(escolha.tab_cod));
        definirtexto("nfaixa", escolha.tab_des);
        definirtexto("funsal", escolha.tab_sal.format(",0.00"));
        return;
    }
    // Nothing was chosen. If the worker had no level, leftover names are cleared without asking;
    // if there was one, it is dropped only after a confirmation.
    if (texto("funniv").toInt() < 1) {
        for (const QString& c : QStringList{"nnivel", "funtab", "nfaixa"})
            definirtexto(c, "");
        return;
    }
    // The salary stays as it is.
    if (confirmarpadraonao(atual().titulosistema, "Confirma Não Utilizar a Tabela de Salários?"))
        for (const QString& c : QStringList{"funniv", "nnivel", "funtab", "nfaixa"})
            definirtexto(c, "");
}

// Each country field receives the name and sends the code to its own companion field. The
// nationality fills two of them, funnac and esopnac, and the last branch serves paisemissor.
void Tfcadtrab::pesquisarpais(const QString& campo) {
    QList<QPair<QString, QString>> colunas{{"nome", campo}};
    if (campo == "paisnacionalidade")
        colunas << qMakePair(QString("codigo"), QString("funnac")) << qMakePair(QString("codeso"), QString("esopnac"));
    else if (campo == "paisnascimento")
        colunas << qMakePair(QString("codeso"), QString("esopnct"));
    else if (campo == "paisresidencia")
        colunas << qMakePair(QString("codeso"), QString("esopres"));
    else
        colunas << qMakePair(QString("codeso"), QString("funppa"));
    pesquisapropria("nacionalidade", colunas);
}

void Tfcadtrab::pesquisarmunicipio(const QString& campo) {
    // The city and the state each code fills.
    static const QMap<QString, QPair<QString, QString>> destinos{
        {"funcme", {"funcid", "funest"}}, {"funmun", {"funcnc", "funenc"}}, {"funmuc", {"", "funuec"}},
        {"cmuien", {"cidien", "estien"}}, {"cmuage", {"cidage", "estage"}}};
    definirtexto(campo, "");
    ::pesquisacadastro("municipio");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) return;
    const Dataset& d = Pesquisa1().Dados;
    definirtexto(campo, d.field("cmucod").asString());
    const auto destino = destinos.value(campo);
    // funmuc has no city field, so its destination is empty and only the state is filled. City
    // names are cut to 20 characters here.
    if (!destino.first.isEmpty()) definirtexto(destino.first, d.field("cmunom").asString().left(20));
    definirtexto(destino.second, d.field("cmuest").asString());
}

// Type and name of the street are cleared together, so cancelling the search leaves neither
// without the other.
void Tfcadtrab::pesquisarlogradouro() {
    definirtexto("tipolog", "");
    definirtexto("nomelogr", "");
    pesquisaregistro("lograd", {{"resumo", "tipolog"}, {"descricao", "nomelogr"}});
}

void Tfcadtrab::pesquisarprocesso(const QString& campo) {
    definirtexto(campo, "");
    pesquisaregistro("paj", {{"pajnum", campo}});
}

// The field is emptied first, and aplicarcep does nothing without a choice, so cancelling leaves
// the postal code blank.
void Tfcadtrab::pesquisarcep(const QString& campo) {
    definirtexto(campo, "");
    aplicarcep(campo, escolhercep(this));
}

void Tfcadtrab::aplicarcep(const QString& campo, const EscolhaCep& escolha) {
    // The fields of each address: street, complement (the worker's only), city, district, state and
    // IBGE municipality.
    struct Endereco {
        const char *rua, *complemento, *cidade, *bairro, *estado, *municipio;
    };
    static const QMap<QString, Endereco> enderecos{
        {"funcep", {"funend", "funcpm", "funcid", "funbai", "funest", "funcme"}},
        {"cepien", {"endien", "", "cidien", "baiien", "estien", "cmuien"}},
        {"cepage", {"endage", "", "cidage", "baiage", "estage", "cmuage"}}};
    // Nothing is filled unless a postal code was chosen and the field is one of the three keys of
    // the map; value would otherwise return an Endereco of null pointers, and the test on
    // complemento would read through one.
    if (!escolha.escolhido || !enderecos.contains(campo)) return;
    const Endereco e = enderecos.value(campo);
    definirtexto(campo, escolha.cep);
    definirtexto(e.rua, escolha.endereco.logradouro.left(30));
    // An empty string literal starts with the terminating zero, so this is true only for the
    // address of funcep.
    if (*e.complemento) definirtexto(e.complemento, escolha.endereco.complemento);
    definirtexto(e.cidade, escolha.endereco.municipio.left(22));
    definirtexto(e.bairro, escolha.endereco.bairro.left(20));
    definirtexto(e.estado, escolha.endereco.uf);
    definirtexto(e.municipio, escolha.ibgemunicipio);
}

// Prepares the form's own search for one word: caption, first search column, grid columns and
// statement. It does not open the window; pesquisapropria does that next.
void Tfcadtrab::pesquisacadastro(const QString& palavra) {
    const QString empregador = QString::number(atual().empregadoratual);
    // The same object serves all these searches, so the former parameters and columns have to go
    // first; colunas appends and would otherwise add to the previous grid.
    pesquisa.Parametros.clear();
    pesquisa.GridFields.clear();
    pesquisa.GridDisplay.clear();
    pesquisa.GridColLargura.clear();
    // Fills three parallel lists in one step, which keeps field, title and width at the same
    // position. Widths are stored as text.
    auto colunas = [this](const QList<std::tuple<QString, QString, int>>& c) {
        for (const auto& [campo, titulo, largura] : c) {
            pesquisa.GridFields << campo;
            pesquisa.GridDisplay << titulo;
            pesquisa.GridColLargura << QString::number(largura);
        }
    };
    // The prefix covers categoria, categoriads and categoriaced, which share the grid and differ
    // only in the rows they accept.
    if (palavra.startsWith("categoria")) {
        pesquisa.Caption = "  Pesquisa Categorias";
        pesquisa.Focus = "descricao";
        colunas({{"codigo", "Categ", 40}, {"descricao", "Descrição da Categoria", 850}});
        if (palavra == "categoria") {
            // Teachers are searched as employees.
            const int tipo = atual().tipotrabalhador == 7 ? 0 : atual().tipotrabalhador;
            pesquisa.setSql("select codigo, descricao, categoria from categ where categoria=" +
                            QString::number(tipo));
        } else if (palavra == "categoriads") {
            pesquisa.setSql("select codigo, descricao, categoria from categ where codigo<>'401'");
        } else {
            pesquisa.setSql("select codigo, descricao, categoria from categ where codigo='101' or codigo='301' "
                            "or codigo='302' or codigo='306'");
        }
    } else if (palavra == "nacionalidade") {
        pesquisa.Caption = "  Pesquisa Países";
        pesquisa.Focus = "nome";
        colunas({{"nome", "Países", 300}});
        // The table holds no codtot or antigo column, which the look-up never read.
        pesquisa.setSql("select codigo, codeso, nome, nacion from paises where codigo>0");
    } else if (palavra == "funcao") {
        pesquisa.Caption = "  Pesquisa Funções (Estatutários)";
        pesquisa.Focus = "fncnom";
        colunas({{"fncnom", "Funções (Estatutários)", 300}});
        pesquisa.setSql("select fnccod, fnccbo, fncnom from fnc where empreg=" + empregador);
    } else if (palavra == "carreira") {
        pesquisa.Caption = "  Pesquisa Carreiras Públicas (Estatutários)";
        pesquisa.Focus = "dsccarreira";
        colunas({{"dsccarreira", "Carreiras Públicas (Estatutários)", 300}});
        pesquisa.setSql("select codcarreira, cbo, dsccarreira from cpub where empreg=" + empregador);
    } else if (palavra == "afastamento") {
        pesquisa.Caption = "  Pesquisa Motivos de Afastamento";
        pesquisa.Focus = "descricao";
        colunas({{"descricao", "Descrição do Afastamento", 800}});
        pesquisa.setSql("select codigo, descricao from maf");
    } else if (palavra == "atopessoal") {
        pesquisa.Caption = "  Pesquisa Atos de Pessoal";
        pesquisa.Focus = "datadoato";
        colunas({{"datadoato", "Data do Ato", 70},
                 {"numerodoato", "Nº de Ato Pessoal", 200},
                 {"descricao", "Tipo de Ato Pessoal", 600}});
        // The left join keeps acts whose type is not found in tipoatos; they appear without a
        // description.
        pesquisa.setSql("select sequencia, datadoato, tipodoato, numerodoato, a.ativo, t.descricao from atos a "
                        "left join tipoatos t on (t.codigo=a.tipodoato) where empreg=" +
                        empregador + " and a.ativo=1");
    } else if (palavra == "lotacao") {
        pesquisa.Caption = "  Pesquisa Lotação";
        pesquisa.Focus = "nmrazao";
        colunas({{"nmrazao", "Nome / Razao Social", 500}});
        pesquisa.setSql("select codlotacao, nmrazao from elot where empreg=" + empregador);
    } else if (palavra == "nrrecinfprelim") {
        pesquisa.Caption = "  Pesquisa Recibo Registro Preliminar";
        pesquisa.Focus = "nome";
        colunas({{"nome", "Nome do Trabalhador", 300},
                 {"cpftrab", "Cpf", 100},
                 {"nisTrab", "Nis (Pis-Pasep-Nit)", 100},
                 {"recibo", "Nº Recibo de Envio", 200}});
        // The typed CPF or NIS goes as a parameter, never into the statement's text.
        QString sql = "select nome, cpfTrab, nisTrab, recibo from pre where empreg=" + empregador + " and ativo=1 ";
        const QString cpf = texto("funcpf").trimmed();
        const QString nis = texto("funpis").trimmed();
        // The CPF takes precedence, and the NIS is used only when the CPF is blank. With both
        // blank, the search lists all the employer's active preliminary registrations.
        if (!cpf.isEmpty()) {
            sql += "and cpfTrab=:cpf";
            pesquisa.Parametros.insert("cpf", cpf);
        } else if (!nis.isEmpty()) {
            sql += "and nisTrab=:nis";
            pesquisa.Parametros.insert("nis", nis);
        }
        pesquisa.setSql(sql);
    }
}

// Escape works in two steps. From any other field it returns to the name on the first tab, and
// from the name it closes the form.
void Tfcadtrab::esc() {
    // The form's own focus field, not the application's: while the window is not the active one (just
    // opened, or behind a message) the name field has no application focus, and Esc must still close.
    if (focusWidget() == campo("funnom")) {
        reject();
        return;
    }
    // The tab changes first because atualizarosdados loads the current one. An existing worker's
    // first tab is thus restored from the row, while a worker being added keeps what was typed.
    paginas->setCurrentIndex(0);
    if (atual().codigoselecionado > 0) atualizarosdados();
    campo("funnom")->setFocus();
}

// Sees the events of all the widgets built in the constructor before they do. Returning true stops
// the event there; the rest goes on to the base form.
bool Tfcadtrab::eventFilter(QObject* objeto, QEvent* evento) {
    // Only the left button opens the file choice, which leaves the right one to the context menu
    // with the deletion.
    if (objeto == foto && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        fotoClick();
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Recorded before the Insert test on purpose: testamatricula gives up when the last key
        // was Escape or Up, so it has to see Insert here and not the key pressed earlier.
        teclapressionada = tecla;
        if (tecla == Qt::Key_Insert && objeto == campo("funmat")) {
            testamatricula();
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Registers how this form is opened, so that callers can go through the hook without depending on
// the form's class. It must run before the hook is used to open the form.
void registrarcadastrodotrabalhador() {
    definirabrircadastrodotrabalhador([](QWidget* dono) { abrirmodulo(fcadtrab, dono); });
}
