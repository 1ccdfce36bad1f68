/*
 * Lets the user edit one establishment of the current employer in a modal form of three tabs, each
 * with its own save. The code shown in `empcod_` is the key of the edited row, with 0 standing for
 * an establishment not yet saved. A new one starts on the first tab alone; a save, or a typed
 * number that already belongs to this employer, sets the code, reads the row into `dados` and
 * opens the other two tabs. Later saves pass on the values as loaded beside the typed ones, then
 * read the row again. `carregando_` and `saindo_` keep the form's own loads and focus moves from
 * setting off its signal handlers.
 */
#include "registries/employers/establishment_form.h"

#include "files/statutory/responsible_form.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/picture_routines.h"
#include "frame/routines/text_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/payitems/default_pay_items.h"
#include "registries/tables/fpas_picker.h"
#include "registries/tables/postal_code_lookup.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

Tfcadestab* fcadestab = nullptr;

namespace {
const QString unidade = "ucadestab";

// Read at each message, so a change of the system title shows without reopening the form.
QString titulo() {
    return atual().titulosistema;
}
} // namespace

// Builds the pages first and connects signals afterwards, because the connections look up fields
// that exist only once the three builders have run.
Tfcadestab::Tfcadestab(QWidget* parent)
    : ModalForm("fcadestab", "   CADASTRO DE ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS", parent),
      dados(dm->zco) {
    setGlobal(fcadestab);
    abas = new QTabWidget(this);
    const QStringList legendas = {"   &Informações do Estabelecimento - Obra - Unidade   ",
                                  "   &Dados Cadastrais e Dados Para Cálculos   ",
                                  "   Dados do &Responsável   "};
    QList<QPushButton*> botoes;
    for (int i = 0; i < 3; ++i) {
        auto* rolagem = new QScrollArea;
        rolagem->setWidgetResizable(true);
        auto* pagina = new QWidget;
        auto* vertical = new QVBoxLayout(pagina);
        auto* grade = new QGridLayout;
        // The grid goes in before the button and the stretch, so fields stay at the top, the save
        // button sits below them at the right, and spare height falls to the bottom.
        vertical->addLayout(grade);
        auto* botao = new QPushButton("[F4] - Gravar", pagina);
        vertical->addWidget(botao, 0, Qt::AlignRight);
        vertical->addStretch();
        botoes << botao;
        rolagem->setWidget(pagina);
        abas->addTab(rolagem, legendas[i]);
        if (i == 0) montarAbaEstabelecimento(pagina, grade);
        if (i == 1) montarAbaCalculo(pagina, grade);
        if (i == 2) montarAbaResponsavel(grade);
    }
    // The list was filled in tab order, so its indexes match the tab positions used by
    // gravarabaatual.
    gravar1 = botoes[0];
    gravar2 = botoes[1];
    gravar3 = botoes[2];
    connect(gravar1, &QPushButton::clicked, this, [this] { gravarestabelecimentoClick(); });
    connect(gravar2, &QPushButton::clicked, this, [this] { gravarcalculoClick(); });
    connect(gravar3, &QPushButton::clicked, this, [this] { gravarresponsavelClick(); });
    // Connected after the tabs were added: adding the first one already emits currentChanged, and
    // abaMudou would then read `empcod_` before it is set.
    connect(abas, &QTabWidget::currentChanged, this, [this](int aba) { abaMudou(aba); });

    // editingFinished comes with Enter as well as with loss of focus, so the handler may run
    // several times for the same number.
    connect(static_cast<QLineEdit*>(campo("empcgc")), &QLineEdit::editingFinished, this,
            [this] { sairdainscricao(); });
    // These fields are watched for FocusIn, where eventFilter places the caret.
    for (const char* c : {"empnom", "empcep", "empcer"})
        campo(c)->installEventFilter(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(abas);
    setSave([this] { gravarabaatual(); });
    setEsc([this] { voltar(); });
    closeOnDone(dados);
    resize(1000, 680);
}

Tfcadestab::~Tfcadestab() {
    // The fields outlive this part of the form while it is destroyed: they must not call back into it.
    for (const RecordField& f : kit_.fields()) {
        QWidget* w = kit_.widget(f.widgetName());
        w->removeEventFilter(this);
        QObject::disconnect(w, nullptr, this, nullptr);
    }
    // The logo label is not a field of the kit, so the loop above does not reach it.
    logotipo->removeEventFilter(this);
    QObject::disconnect(abas, nullptr, this, nullptr);
}

// Has to run before anything calls codigo(), since it sets `empcod_`.
void Tfcadestab::montarAbaEstabelecimento(QWidget* p, QGridLayout* grade) {
    kit_.build(grade, camposestabelecimento());
    empcod_ = kit_.widget<QLineEdit>("empcod");
    ligarpesquisa(kit_.widget<TQzComboEdit>("empcnf"), "cnae", "cnacod", kit_.widget<QLineEdit>("cnanom"),
                  "cnanom");
    // Like every FAP field of the program, a factor beyond its bounds is brought back to the nearest one.
    connect(kit_.widget<QLineEdit>("empfap"), &QLineEdit::editingFinished, this,
            [this] { definir("empfap", fapdoestabelecimento(texto("empfap")).format("0.0000")); });
    // The four process numbers are searched in the same table and, unlike the CNAE above, have no
    // description field to fill.
    for (const char* c : {"ratnrproc", "fapnrproc", "aprnrprocjud", "pcdnrprocjud"})
        ligarpesquisa(kit_.widget<TQzComboEdit>(c), "paj", "pajnum");

    logotipo = new QLabel("Largura do Logotipo = 716   Pixels\nLOGOTIPO\nAltura = 64 Pixels", p);
    logotipo->setObjectName("logotipo");
    logotipo->setAlignment(Qt::AlignCenter);
    logotipo->setFixedSize(716, 64);
    // The picture is stretched to the fixed 716 x 64 area whatever its own proportions.
    logotipo->setScaledContents(true);
    logotipo->setFrameShape(QFrame::Box);
    logotipo->installEventFilter(this);
    // Row 100 leaves the rows above free for the kit's fields, so the logo ends up below them.
    grade->addWidget(logotipo, 100, 0, 1, 3);
}

void Tfcadestab::montarAbaCalculo(QWidget* p, QGridLayout* grade) {
    kit_.build(grade, camposcalculo());
    // textEdited fires for typing but not for text set by code, so loading a row keeps a stored
    // `empdrj` that differs from `empiat`; typing in `empiat` then overwrites it.
    connect(kit_.widget<QLineEdit>("empiat"), &QLineEdit::textEdited, this,
            [this](const QString& t) { definir("empdrj", t); });
    connect(kit_.widget<TQzComboEdit>("empcep"), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarcep(false); });
    ligarpesquisa(kit_.widget<TQzComboEdit>("emplog"), "lograd", "codigo",
                  kit_.widget<QLineEdit>("nomeemplog"), "descricao");
    connect(kit_.widget<TQzComboEdit>("empmun"), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarmunicipio(false); });
    campo("empmun")->setProperty("somentepesquisa", true);
    ligarpesquisa(kit_.widget<TQzComboEdit>("empsin"), "sindicato", "sincod",
                  kit_.widget<QLineEdit>("sinnom"), "sinnom");
    ligarpesquisa(kit_.widget<TQzComboEdit>("empcpg"), "cpg", "cpgcod");
    connect(kit_.widget<TQzComboEdit>("empcfp"), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarfpas(); });
    // Hidden: the days of the month for the calculations, shown as loaded and never written.
    QWidget* dias = kit_.create(listField("empdpc", "Dias do Mês", {"30 (Sempre)"}).notStored(), p);
    dias->setVisible(false);
    auto* rotuloDias = new QLabel("Dias do Mês", p);
    rotuloDias->setBuddy(dias);
    rotuloDias->setVisible(false);
}

void Tfcadestab::montarAbaResponsavel(QGridLayout* grade) {
    kit_.build(grade, camposresponsavel());
    connect(kit_.widget<TQzComboEdit>("empras"), &TQzComboEdit::buttonClicked, this,
            [this] { abrirresponsavel(); });
    // The argument true sends the choice to the responsible person's address fields; the
    // calculation tab passes false for the establishment's own.
    connect(kit_.widget<TQzComboEdit>("empcer"), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarcep(true); });
    connect(kit_.widget<TQzComboEdit>("empcmr"), &TQzComboEdit::buttonClicked, this,
            [this] { pesquisarmunicipio(true); });
}

// Saves the tab in front by calling the same handler as its button, so the save command and the
// button go through the same checks and confirmation.
void Tfcadestab::gravarabaatual() {
    switch (abas->currentIndex()) {
    case AbaEstabelecimento:
        gravarestabelecimentoClick();
        break;
    case AbaCalculo:
        gravarcalculoClick();
        break;
    default:
        gravarresponsavelClick();
        break;
    }
}

// The displayed text is the form's record of the key. Empty or non-numeric text converts to 0,
// which the other methods take as "not saved yet".
int Tfcadestab::codigo() const {
    return empcod_->text().toInt();
}

void Tfcadestab::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    abas->setCurrentIndex(AbaEstabelecimento);
    // Set before anything else, because dadosdaempresa and mostrarlogotipo find their rows through
    // codigo().
    empcod_->setText(QString::number(v.codigoselecionado));
    estadosalvo(false);
    // A selected code below 1 means a new establishment: number and name are proposed from the
    // employer, and the form stays on the first tab.
    if (v.codigoselecionado < 1) {
        try {
            Dataset empregador(dm->zco);
            empregador.setSql("select tpinsc, nrinsc, nmrazao from empreg where codigo=:emp ");
            empregador.setParam("emp", v.empregadoratual);
            empregador.open();
            if (!empregador.isEmpty()) {
                definir("empcgc", inscricaoinicial(int(empregador.field("tpinsc").asInteger()),
                                                   empregador.field("nrinsc").asString()));
                // The name held in the current values wins; the one in the employer's row is used
                // when that is empty.
                definir("empnom", v.razaoempregador.isEmpty() ? empregador.field("nmrazao").asString()
                                                              : v.razaoempregador);
            }
        } catch (const std::exception& e) {
            // A failed read does not stop the new entry: the error is shown and the defaults below
            // are still filled in.
            falha(e, "empcgc");
        }
        definir("emppccempregador", QString::number(v.planocentroempregador));
        definir("cc0nom", v.nomeplanoempregador);
        definir("empfap", "1,0000");
        definir("contented", "2");
        definir("emppia", "1");
        auto* numero = static_cast<QLineEdit*>(campo("empcgc"));
        numero->setFocus();
        // The zero-delay timer runs after the focus change has been handled, so a selection made
        // on focus does not undo the caret position. With the field as context, the call is
        // dropped if the field is destroyed first.
        QTimer::singleShot(0, numero, [numero] {
            numero->deselect();
            numero->end(false);
        });
        return;
    }
    try {
        dadosdaempresa();
        mostrarlogotipo();
    } catch (const std::exception& e) {
        falha(e, "empnom");
        return;
    }
    focar("empnom");
}

// Until the row exists the two later tabs are hidden, as their saves need its code. Once it
// exists, number, type and name are locked on the form.
void Tfcadestab::estadosalvo(bool salvo) {
    abas->setTabVisible(AbaCalculo, salvo);
    abas->setTabVisible(AbaResponsavel, salvo);
    static_cast<QLineEdit*>(campo("empcgc"))->setReadOnly(salvo);
    campo("emptip")->setEnabled(!salvo);
    static_cast<QLineEdit*>(campo("empnom"))->setReadOnly(salvo);
}

// Reads the row of codigo() under the current employer, so `empcod_` must be set first. Errors
// pass to the caller, which chooses the field to focus. Reloading after a save also renews the
// loaded values that the next save hands over.
void Tfcadestab::dadosdaempresa() {
    abrirdadosdaempresa(dados, atual().empregadoratual, codigo());
    carregarcampos();
    estadosalvo(true);
}

void Tfcadestab::carregarcampos() {
    // With no row, the fields keep what they show.
    if (dados.isEmpty()) return;
    // While the flag is up, abaMudou and sairdainscricao return at once, so filling the fields
    // cannot start another read or a search.
    carregando_ = true;
    kit_.load(dados);
    // The RAT of the first tab is a whole number, shown as its list position.
    definir("emppat", QString::number(dados.field("emppat").asMoney().units() / Money::kUnit));
    carregando_ = false;
}

// Uses the data module's shared picture dataset. When there is no stored picture the label is left
// as it is, so a caller that wants it blank must clear it first.
void Tfcadestab::mostrarlogotipo() {
    dm->imagens.setSql("select * from img where imgcod=:cod ");
    dm->imagens.setParam("cod", codigo());
    dm->imagens.open();
    if (!dm->imagens.isEmpty()) carregarimagem(dm->imagens.field("imagem").value(), logotipo);
}

// Showing another tab reads the row again and refills all the fields, so typing not yet saved on
// the tab being left is replaced. Nothing is read for an unsaved establishment, with the dataset
// closed, or while the form itself is moving between tabs.
void Tfcadestab::abaMudou(int aba) {
    Q_UNUSED(aba);
    if (carregando_ || codigo() < 1 || !dados.isOpen()) return;
    try {
        carregando_ = true;
        dados.refresh();
        // Lowered before carregarcampos, which raises and lowers the flag itself.
        carregando_ = false;
        carregarcampos();
    } catch (const std::exception& e) {
        carregando_ = false;
        falha(e, "empnom");
    }
}

void Tfcadestab::focar(const QString& coluna) {
    // Bringing a tab forward here must not read the row again over what was typed.
    QWidget* w = campo(coluna);
    if (!w) return;
    // The flag also silences sairdainscricao when focus leaves `empcgc` here. It ends false
    // whatever it was before, so code relying on it must raise it again after calling focar.
    carregando_ = true;
    focarcampo(w);
    carregando_ = false;
}

// The common end of a failed operation: the connection's read is ended before the message appears,
// and focus then goes to a field from which the user can go on.
void Tfcadestab::falha(const std::exception& erro, const QString& foco) {
    dm->zco.endRead();
    mostrarerro(QString::fromUtf8(erro.what()), unidade, this);
    focar(foco);
}

// Kept apart from falha because a changed row is a refusal to explain, not a database error. The
// form is not reloaded.
void Tfcadestab::recusado(const RowChanged& recusa, const QString& foco) {
    // What was typed stays on the form; another tab shown reads the row again.
    mensagem(titulo(), recusa.message());
    focar(foco);
}

// The typed values come from the widgets, while employer, code and period come from the form's
// context and are set over them.
DadosEstabelecimento Tfcadestab::dadosEstabelecimento() const {
    DadosEstabelecimento d = estabelecimentodigitado(kit_.values(camposestabelecimento()));
    d.empreg = atual().empregadoratual;
    d.empcod = codigo();
    d.empmes = atual().competenciaatual;
    return d;
}

// On an unsaved form, a number found under this employer turns the form into an edit of that
// establishment; one found under another employer is reported and focus returns to the number; one
// not found stays for a new entry. With a code already set, the text is just trimmed.
void Tfcadestab::sairdainscricao() {
    // Moving the focus or showing a message in here can emit editingFinished again; `saindo_`
    // stops that second run.
    if (saindo_ || carregando_) return;
    saindo_ = true;
    auto* numero = static_cast<QLineEdit*>(campo("empcgc"));
    numero->setText(numero->text().trimmed());
    if (numero->text().isEmpty()) {
        numero->setFocus();
    } else if (codigo() == 0) {
        try {
            const auto achado = localizarinscricao(dm->zco, numero->text());
            if (achado && achado->empreg == atual().empregadoratual) {
                // The code goes in first because the two calls after it read by codigo().
                empcod_->setText(QString::number(achado->empcod));
                dadosdaempresa();
                mostrarlogotipo();
                focar("empnom");
            } else if (achado) {
                mensagem(titulo(), "Nº de Inscrição Cadastrado em Estabelecimento de Outro Empregador");
                numero->setFocus();
            }
        } catch (const std::exception& e) {
            falha(e, "empcgc");
        }
    }
    saindo_ = false;
}

void Tfcadestab::gravarestabelecimentoClick() {
    const DadosEstabelecimento d = dadosEstabelecimento();
    if (!mostrarrecusas(verificarestabelecimento(d))) return;
    // Fixed now, as the code is filled in during the save and could no longer tell a new
    // establishment from an old one afterwards.
    const bool novo = d.empcod == 0;
    // For a new establishment, a match under another employer is enough to refuse. For a saved
    // one, the match must also carry the same code.
    try {
        // A number of another employer's establishment never becomes a row of this employer.
        if (const auto achado = localizarinscricao(dm->zco, d.empcgc);
            achado && achado->empreg != d.empreg && (novo || achado->empcod == d.empcod)) {
            mensagem(titulo(), "Nº de Inscrição Cadastrado em Estabelecimento de Outro Empregador");
            focar("empcgc");
            return;
        }
    } catch (const std::exception& e) {
        falha(e, "empnom");
        return;
    }
    if (!confirmar(titulo(), "Confirma Atualizar os Dados do Estabelecimento?")) return;
    try {
        if (novo) {
            const int cod = gravarestabelecimento(dm->zco, d);
            // From here codigo() gives the new key, which the pay items and the reload below
            // depend on.
            empcod_->setText(QString::number(cod));
        } else {
            // The overload for an existing row takes the values as loaded together with the typed
            // ones; a RowChanged from it goes to recusado.
            gravarestabelecimento(dm->zco, d.empreg, d.empcod, d.empmes, kit_.loaded(),
                                  kit_.values(camposestabelecimento()));
        }
        // Runs after an update too, not just for a new establishment, and before the reload.
        criarproventospadrao(atual().empregadoratual, codigo());
        dadosdaempresa();
    } catch (const RowChanged& e) {
        recusado(e, "empnom");
        return;
    } catch (const std::exception& e) {
        falha(e, "empnom");
        // A new row may already be saved when a later step, such as the pay items, fails. The code
        // is then set, so the row is loaded and the form goes on as an edit instead of a second
        // insertion.
        if (codigo() > 0) {
            try {
                dadosdaempresa();
            } catch (const std::exception&) {
                // The first error has already been shown, so this one just ends the read.
                dm->zco.endRead();
            }
        }
        return;
    }
    // After a first save the calculation tab comes forward before the message, so the user sees
    // the fields it speaks of.
    if (novo) {
        focar("empiat");
        mensagem(titulo(), "Complemente e Grave as Informações Abaixo, Necessárias Para os Cálculos");
    } else {
        focar("empnom");
    }
}

void Tfcadestab::gravarcalculoClick() {
    RecordValues d = kit_.values(camposcalculo());
    // The type is taken from the row as read, when there is one, because the checks need it beside
    // this tab's own values. The cost-centre plan below is chosen the same way, with the current
    // employer's as fallback.
    d.set("emptip", dados.isOpen() && !dados.isEmpty() ? dados.field("emptip").asString() : texto("emptip"));
    const int plano = dados.isOpen() && !dados.isEmpty() ? int(dados.field("emppccempregador").asInteger())
                                                         : atual().planocentroempregador;
    if (!mostrarrecusas(verificarcalculo(d, texto("empcgc"), plano))) return;
    aplicarcodigogps(d);
    // When `empsim` is 1, the four values as they stand in `d` after aplicarcodigogps are put back
    // in their fields, so the user confirms what will be written. Declining leaves them on the
    // form.
    if (d.integer("empsim") == 1)
        for (const char* c : {"emppte", "emppat2", "emppfp", "empvpa"})
            definir(c, d.raw(c));
    if (!confirmar(titulo(), "Confirma Atualizar os Dados Cadastrais e de Cálculos do Estabelecimento?"))
        return;
    try {
        gravarcalculo(dm->zco, atual().empregadoratual, codigo(), kit_.loaded(), d);
        dadosdaempresa();
    } catch (const RowChanged& e) {
        recusado(e, "empiat");
        return;
    } catch (const std::exception& e) {
        falha(e, "empiat");
        return;
    }
    focar("empiat");
}

void Tfcadestab::gravarresponsavelClick() {
    const RecordValues d = kit_.values(camposresponsavel());
    // These are warnings: the result is ignored, and the user may still confirm the save.
    mostrarrecusas(avisosresponsavel(d));
    if (!confirmar(titulo(), "Confirma Atualizar os Dados do Responsável?")) return;
    try {
        gravardadosresponsavel(dm->zco, atual().empregadoratual, codigo(), kit_.loaded(), d);
        dadosdaempresa();
    } catch (const RowChanged& e) {
        recusado(e, "empras");
        return;
    } catch (const std::exception& e) {
        falha(e, "empras");
        return;
    }
    focar("empras");
}

// An empty argument opens the file dialog; a given path skips it. The establishment must be saved
// first, because the picture is stored under its code.
void Tfcadestab::logotipoClick(const QString& arquivoDado) {
    if (codigo() < 1) {
        mensagem(titulo(), "É Necessário Gravar os Dados do Estabalecimento");
        return;
    }
    QString arquivo = arquivoDado;
    if (arquivo.isEmpty())
        arquivo = QFileDialog::getOpenFileName(this, QString(), QString(), "JPEG Image File (*.jpg *.jpeg)");
    if (arquivo.isEmpty()) return;
    QByteArray bytes;
    // A file with another extension is not opened at all; the test below then refuses it.
    if (extensaojpeg(arquivo)) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) {
            mensagem(titulo(), "Não Foi Possível Ler o Arquivo " + arquivo);
            return;
        }
        bytes = f.readAll();
    }
    // Only a real JPEG reaches the panel and the database: the reports read the logo as one.
    if (!extensaojpeg(arquivo) || !conteudojpeg(bytes)) {
        mensagem(titulo(), "Permitido Somente Arquivos JPG ou JPEG");
        focar("empnom");
        return;
    }
    // Shown before the question, so the user judges the picture as the panel scales it.
    carregarimagem(QVariant(bytes), logotipo);
    try {
        if (!confirmar(titulo(), "Confirma Gravar a Imagem Selecionada?")) {
            // The stored logo stays; the panel shows it again.
            logotipo->clear();
            mostrarlogotipo();
            return;
        }
        gravarlogotipo(dm->zco, codigo(), bytes);
        // Closed so that the shared dataset does not go on holding the picture from before the
        // save.
        dm->imagens.close();
    } catch (const std::exception& e) {
        falha(e, "empnom");
    }
}

// Cancelling leaves the fields alone. Texts are cut to fixed lengths, so a municipality of 25
// characters keeps its first 22. The district keeps 19 characters for the responsible person and
// 20 for the establishment, and the complement is filled for the establishment alone.
void Tfcadestab::pesquisarcep(bool responsavel) {
    const EscolhaCep e = escolhercep(this);
    if (!e.escolhido) return;
    if (responsavel) {
        definir("empcer", e.cep);
        definir("empere", e.endereco.logradouro.left(30));
        definir("empcre", e.endereco.municipio.left(22));
        definir("empbre", e.endereco.bairro.left(19));
        definir("empufr", e.endereco.uf);
        definir("empcmr", e.ibgemunicipio);
    } else {
        definir("empcep", e.cep);
        definir("empend", e.endereco.logradouro.left(30));
        definir("empcpl", e.endereco.complemento);
        definir("empcid", e.endereco.municipio.left(22));
        definir("empbai", e.endereco.bairro.left(20));
        definir("empest", e.endereco.uf);
        definir("empmun", e.ibgemunicipio);
    }
}

// One choice replaces the code, `empcte` and the rate together, so the three keep matching each
// other.
void Tfcadestab::pesquisarfpas() {
    const EscolhaFpas e = escolherfpas(this);
    if (!e.escolhido) return;
    definir("empcfp", e.codigo);
    definir("empcte", e.terc);
    definir("emppte", e.aliq.format(",0.00"));
}

// The same search serves both addresses; the flag selects which code, municipality name and state
// fields it receives.
void Tfcadestab::pesquisarmunicipio(bool responsavel) {
    auto linha = [this](const char* coluna) { return qobject_cast<QLineEdit*>(campo(coluna)); };
    escolhermunicipio(linha(responsavel ? "empcmr" : "empmun"), linha(responsavel ? "empcre" : "empcid"),
                      linha(responsavel ? "empufr" : "empest"));
}

void Tfcadestab::abrirresponsavel() {
    try {
        abrirmodulo(fcadresp, this);
        // Read after the module returns. No result leaves the fields unchanged, and a result
        // reaches the database only when the tab is saved.
        const auto r = lerresponsavel(dm->zco);
        if (!r) return;
        definir("empras", r->empras);
        definir("empdra", r->empdra);
        definir("empfra", r->empfra);
        definir("emprcp", r->emprcp);
        definir("empcra", r->empcra);
        // 30/12/1899 is day zero of Delphi-style dates, so it is shown as an empty field, like an
        // invalid date.
        definir("empndr", r->empndr.isValid() && r->empndr != QDate(1899, 12, 30)
                              ? r->empndr.toString("dd/MM/yyyy")
                              : QString());
        definir("empere", r->empere);
        definir("empnre", r->empnre);
        definir("empbre", r->empbre);
        definir("empcmr", r->empcmr);
        definir("empcre", r->empcre);
        definir("empufr", r->empufr);
        definir("empcer", r->empcer);
        definir("empemr", r->empemr);
        definir("empctc", r->empctc);
    } catch (const std::exception& e) {
        falha(e, "empras");
    }
}

// Accepting or rejecting the dialog ends here, so this is where closing can be refused. The state
// is read from the database, not from the field: one typed but not saved still counts as blank and
// keeps the form open.
void Tfcadestab::done(int resultado) {
    if (codigo() > 0 && dados.isOpen()) {
        bool semEstado = true;
        try {
            Dataset q(dm->zco);
            q.setSql("select empest from emp where empreg=:emp and empcod=:cod ");
            q.setParam("emp", atual().empregadoratual);
            q.setParam("cod", codigo());
            q.open();
            // A stored value of blanks trims to empty and holds the form; a missing row lets it
            // close.
            semEstado = q.isEmpty() ? false : q.field("empest").asString().trimmed().isEmpty();
        } catch (const std::exception&) {
            dm->zco.endRead();
            // If the check itself fails, the form may close, so a database error cannot trap the
            // user in it.
            semEstado = false;
        }
        if (semEstado) {
            // Focused before the message to bring the calculation tab forward behind it, and again
            // afterwards to return the caret there.
            focar("empiat");
            mensagem(
                titulo(),
                "Por Gentileza, Evite Graves Erros Futuros Preenchendo Todos os Dados Solicitados Abaixo");
            focar("empiat");
            return;
        }
    }
    ModalForm::done(resultado);
}

// Goes back one step at a time: from another field to the tab's first field, then to the first
// tab, and from the name to the number, where the next step closes the form. From `empcep`, for
// example, the steps are `empiat`, `empnom`, `empcgc`, close.
void Tfcadestab::voltar() {
    QWidget* foco = focusWidget();
    if (foco == campo("empcgc")) {
        reject();
    } else if (abas->currentIndex() == AbaEstabelecimento) {
        focar(foco == campo("empnom") ? "empcgc" : "empnom");
    } else if (abas->currentIndex() == AbaCalculo) {
        if (foco == campo("empiat")) {
            // Changed without raising `carregando_`, so abaMudou reads the row again and unsaved
            // typing is dropped; focar then finds the tab already in front.
            abas->setCurrentIndex(AbaEstabelecimento);
            focar("empnom");
        } else {
            focar("empiat");
        }
    } else {
        if (foco == campo("empras")) {
            abas->setCurrentIndex(AbaEstabelecimento);
            focar("empnom");
        } else {
            focar("empras");
        }
    }
}

bool Tfcadestab::eventFilter(QObject* objeto, QEvent* evento) {
    // The label has no click signal, so the release of a mouse button stands in for it. Returning
    // true ends the event here.
    if (objeto == logotipo && evento->type() == QEvent::MouseButtonRelease) {
        logotipoClick();
        return true;
    }
    if (evento->type() == QEvent::FocusIn &&
        (objeto == campo("empnom") || objeto == campo("empcep") || objeto == campo("empcer"))) {
        // The caret goes after the last character, with nothing selected.
        auto* e = static_cast<QLineEdit*>(objeto);
        // Delayed until the field has handled its own focus event, which is passed on below and
        // may select the text.
        QTimer::singleShot(0, e, [e] {
            e->deselect();
            e->end(false);
        });
    }
    return ModalForm::eventFilter(objeto, evento);
}
