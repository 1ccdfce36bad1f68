/*
 * Builds the dialogs that edit the properties of a report page, a band or a control, and the
 * picture editor they share. dialogodepropriedades picks the dialog; its constructor fills the
 * form layout dados with its own rows and with the common sections for borders, background, text
 * and data link. OK runs the dialog's aplicar, which writes the widgets back to the edited object
 * or returns a refusal that keeps the dialog open. A reader such as bordas or aplicarTexto may run
 * only in a dialog whose constructor built the matching section, because it reads that section's
 * widgets.
 */
#include "reports/designer/property_dialogs.h"

#include "frame/core/current_values.h"
#include "frame/services/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNenhum = "Nenhum";

// A decimal number typed with the decimal comma ("12,5"); nullopt for anything else.
std::optional<qreal> decimal(const QString& texto) {
    // After trimming, the text must be digits with at most one comma part and an optional minus:
    // "-3,25" passes, while an empty text, "12.5", ",5" and "5," give nullopt.
    static const QRegularExpression numero("^-?[0-9]+(,[0-9]+)?$");
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch()) return std::nullopt;
    return QString(t).replace(',', '.').toDouble();
}

// The reverse of decimal: up to 12 significant digits without trailing zeros, so 12.5 becomes
// "12,5" and 10 becomes "10", and decimal reads both back.
QString textodecimal(qreal valor) {
    return QString::number(valor, 'g', 12).replace('.', ',');
}

QComboBox* lista(QWidget* pai, const QString& nome, const QStringList& itens = {}) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    return c;
}

QCheckBox* marca(QWidget* pai, const QString& nome, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    c->setChecked(marcada);
    return c;
}

// The range goes before the value because a new QSpinBox covers 0 to 99 and cuts values to its
// range: a first page of 150 set first would become 99. A stored value outside the range is shown
// at the nearest limit and OK writes that limit back, so a border width of 0 returns as 1.
QSpinBox* numero(QWidget* pai, const QString& nome, int minimo, int maximo, int valor) {
    auto* s = new QSpinBox(pai);
    s->setObjectName(nome);
    s->setRange(minimo, maximo);
    s->setValue(valor);
    return s;
}

// findText gives -1 when no entry equals texto; senao is selected then, which is 0, the first
// entry, in the calls below.
void escolher(QComboBox* c, const QString& texto, int senao) {
    const int i = c->findText(texto);
    c->setCurrentIndex(i >= 0 ? i : senao);
}

// TfrmRLBand fills its combo in the order of this list and turns the combo index back into a kind
// through it: index 2 is BandKind::Detail. The static list keeps the returned reference valid. A
// kind that is missing here appears as no selection in the dialog.
const QList<std::pair<QString, BandKind>>& tiposdebanda() {
    static const QList<std::pair<QString, BandKind>> tipos{
        {"Rodapé da Coluna", BandKind::LevelFooter},     {"Cabeçalho da Coluna", BandKind::ColumnHeader},
        {"Detalhe - Repetição de Dados", BandKind::Detail}, {"Rodapé da Página", BandKind::PageFooter},
        {"Cabeçalho da Página", BandKind::PageHeader},   {"Sumário (Resumo)", BandKind::Summary},
        {"Título", BandKind::Title}};
    return tipos;
}

// The same pairing for the combo of TfrmRLSystemInfo. The design receives the kind and not the
// index, so the entries can change places here as long as each text stays with its kind.
const QList<std::pair<QString, SystemInfoKind>>& tiposdeinformacao() {
    static const QList<std::pair<QString, SystemInfoKind>> tipos{
        {"Data", SystemInfoKind::Date},
        {"Contar Registros", SystemInfoKind::DetailCount},
        {"Data Completa", SystemInfoKind::FullDate},
        {"Hora", SystemInfoKind::Time},
        {"Nº Última Página", SystemInfoKind::LastPageNumber},
        {"Data e Hora", SystemInfoKind::DateTime},
        {"Nº Página", SystemInfoKind::PageNumber},
        {"Paginação (Ex.: Pag 1 de 10)", SystemInfoKind::PageOfPages},
        {"Nº Registro", SystemInfoKind::RecordNumber},
        {"Título do Relatório", SystemInfoKind::ReportTitle}};
    return tipos;
}

// TfrmRLDBResult goes through this list in both directions, from aggregate to combo index and
// back: index 1 is Aggregate::Average.
const QList<std::pair<QString, Aggregate>>& operacoes() {
    static const QList<std::pair<QString, Aggregate>> ops{{"SOMAR", Aggregate::Sum},
                                                          {"MÉDIA", Aggregate::Average},
                                                          {"MÍNIMO", Aggregate::Minimum},
                                                          {"MÁXIMO", Aggregate::Maximum}};
    return ops;
}

} // namespace

namespace designer {

// Takes the field names from the quoted aliases of the statement's select list, without running
// the query. For SELECT c.nome AS "Nome", c.uf AS "UF" FROM clientes c ORDER BY "Nome", the text
// is cut at FROM and the result is Nome, UF. A name found twice is listed once, in the place of
// its first occurrence. A null source or one without a dataset gives an empty list, and an opening
// quote with no closing one ends the scan.
QStringList camposdafonte(const DesignDataSource* fonte) {
    if (!fonte || !fonte->dataset) return {};
    const QString& sql = fonte->dataset->sql;
    const qsizetype from = sql.indexOf("FROM", 0, Qt::CaseInsensitive);
    const QString lista = from < 0 ? sql : sql.left(from);
    QStringList nomes;
    for (qsizetype abre = lista.indexOf('"'); abre >= 0;) {
        const qsizetype fecha = lista.indexOf('"', abre + 1);
        if (fecha < 0) break;
        const QString nome = lista.mid(abre + 1, fecha - abre - 1);
        if (!nomes.contains(nome)) nomes << nome;
        // The search resumes behind the closing quote; starting on it would take it for the
        // opening quote of the next name.
        abre = lista.indexOf('"', fecha + 1);
    }
    return nomes;
}

} // namespace designer

using namespace designer;

PainelDeCor::PainelDeCor(QWidget* parent) : QLabel(parent) {
    setMinimumSize(40, 20);
    setFrameShape(QFrame::Box);
    // The label has to fill its own background, or the Window colour that setCor puts in the
    // palette would not be painted.
    setAutoFillBackground(true);
    setCor(Qt::black);
}

void PainelDeCor::setCor(const QColor& cor) {
    cor_ = cor;
    QPalette p = palette();
    p.setColor(QPalette::Window, cor);
    setPalette(p);
}

void PainelDeCor::mouseDoubleClickEvent(QMouseEvent*) {
    const QColor escolhida = QColorDialog::getColor(cor_, this);
    // Cancelling the colour dialog returns an invalid colour, and the old one stays.
    if (escolhida.isValid()) setCor(escolhida);
}

PainelDeImagem::PainelDeImagem(QWidget* parent) : QLabel(parent) {
    setMinimumSize(120, 120);
    setFrameShape(QFrame::Box);
}

void PainelDeImagem::setImagem(const QImage& i) {
    imagem = i;
    update();
}

// Draws the picture in one of three ways: stretched over the whole area when esticar is set,
// centred at its own size when it fits, and otherwise shrunk with its proportions kept. In an area
// of 200 by 200, a picture of 400 by 100 is drawn 200 by 50 from the top left corner, and one of
// 100 by 40 is centred unscaled. A width of 0 marks the missing picture and shows a text instead.
void PainelDeImagem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = contentsRect();
    if (imagem.width() == 0) {
        p.drawText(area, Qt::AlignCenter, "Nenhuma");
        return;
    }
    if (esticar) {
        p.drawImage(area, imagem);
    } else if (imagem.width() <= area.width() && imagem.height() <= area.height()) {
        p.drawImage(area.center() - QPoint(imagem.width() / 2, imagem.height() / 2), imagem);
    } else {
        const QSize s = imagem.size().scaled(area.size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(area.topLeft(), s), imagem);
    }
}

void PainelDeImagem::mouseDoubleClickEvent(QMouseEvent*) {
    if (aoClicarDuasVezes) aoClicarDuasVezes();
}

TPictureEditorDlg::TPictureEditorDlg(QWidget* parent)
    : ModalForm("PictureEditorDlg", "Localizar Imagem", parent, Keys::Own) {
    painel = new PainelDeImagem(this);
    painel->setObjectName("painel");
    painel->setFixedSize(220, 220);
    const auto botao = [this](const QString& nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        // QDialog buttons are autoDefault from the start, and the one with the focus would then
        // answer Enter. With this off, Enter goes to OK, the default button.
        b->setAutoDefault(false);
        return b;
    };
    carregar = botao("carregar", "&Carregar...");
    salvar = botao("salvar", "&Salvar...");
    limpar = botao("limpar", "&Limpar");
    ok = botao("ok", "OK");
    ok->setDefault(true);
    cancelar = botao("cancelar", "Cancelar");
    auto* lado = new QVBoxLayout;
    for (QPushButton* b : {carregar, salvar, limpar})
        lado->addWidget(b);
    lado->addStretch();
    lado->addWidget(ok);
    lado->addWidget(cancelar);
    auto* l = new QHBoxLayout(this);
    l->addWidget(painel);
    l->addLayout(lado);
    connect(carregar, &QPushButton::clicked, this, [this] { carregarClick(); });
    connect(salvar, &QPushButton::clicked, this, &TPictureEditorDlg::salvarClick);
    connect(limpar, &QPushButton::clicked, this, &TPictureEditorDlg::limparClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    setEsc([this] { reject(); });

    QStringList formatos;
    // The open dialog offers exactly the formats the installed Qt image plugins can read, joined
    // into one pattern list such as "Imagens (*.bmp *.png)".
    for (const QByteArray& f : QImageReader::supportedImageFormats())
        formatos << "*." + QString::fromLatin1(f);
    const QString filtro = "Imagens (" + formatos.join(' ') + ")";
    // The file questions are replaceable functions, so a caller can supply a path without a file
    // dialog. filtro is captured by value because the function outlives this constructor.
    arquivoparacarregar = [this, filtro] {
        return QFileDialog::getOpenFileName(this, "Localizar Imagem", QString(), filtro);
    };
    arquivoparasalvar = [this] {
        return QFileDialog::getSaveFileName(this, "Salvar Imagem", QString(), "PNG (*.png)");
    };
    // No picture is loaded yet, so this starts the dialog with Salvar and Limpar disabled.
    atualizar();
}

void TPictureEditorDlg::setImagem(const QImage& imagem) {
    painel->setImagem(imagem);
    atualizar();
}

// Has to run after each change of the picture; setImagem does so, which is why loading and
// clearing go through it and not straight to the panel.
void TPictureEditorDlg::atualizar() {
    const bool tem = !painel->imagem.isNull();
    salvar->setEnabled(tem);
    limpar->setEnabled(tem);
}

// Returns true only when a new picture was put in place. A cancelled question and an unreadable
// file both keep the current picture, the second with a message that carries the reader's error
// text.
bool TPictureEditorDlg::carregarClick() {
    const QString arquivo = arquivoparacarregar ? arquivoparacarregar() : QString();
    if (arquivo.isEmpty()) return false;
    QImageReader leitor(arquivo);
    const QImage lida = leitor.read();
    if (lida.isNull()) {
        mensagem(atual().titulosistema, "Não foi possível ler a imagem " + arquivo + ": " + leitor.errorString());
        return false;
    }
    setImagem(lida);
    return true;
}

void TPictureEditorDlg::salvarClick() {
    if (painel->imagem.isNull()) return;
    QString arquivo = arquivoparasalvar ? arquivoparasalvar() : QString();
    if (arquivo.isEmpty()) return;
    // QImageWriter picks the format from the file extension, so the suffix must be there before
    // the writer is made: "logo" becomes "logo.png", while "logo.jpg" is kept and written as JPEG.
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += ".png";
    QImageWriter escritor(arquivo);
    if (!escritor.write(painel->imagem))
        mensagem(atual().titulosistema, "Não foi possível gravar a imagem " + arquivo + ": " + escritor.errorString());
}

void TPictureEditorDlg::limparClick() {
    setImagem(QImage());
}

// Edits a copy: Picture goes into the dialog and is replaced only when the dialog ends accepted.
// aoMostrar, when set, takes the place of exec and has to leave a result in the dialog. Clearing
// the picture and pressing OK also returns true, with a null Picture.
bool TPictureEditor::Execute(QWidget* parent) {
    TPictureEditorDlg dlg(parent);
    dlg.setImagem(Picture);
    if (aoMostrar)
        aoMostrar(dlg);
    else
        dlg.exec();
    if (dlg.result() != QDialog::Accepted) return false;
    Picture = dlg.imagem();
    return true;
}

// Sets up the frame common to the property dialogs: one tab whose layout dados the derived
// constructors fill, and the two buttons. Widgets they create with the dialog as parent move to
// the tab's page once they are added to dados; findChild searches the whole tree, so okClick still
// finds them by name. The design is held by reference and has to outlive the dialog.
TfrmPropriedades::TfrmPropriedades(const QString& objectName, const QString& caption, ReportDesign& design,
                                   QWidget* parent)
    : ModalForm(objectName, caption, parent), design_(design) {
    auto* abas = new QTabWidget(this);
    auto* geral = new QWidget;
    dados = new QFormLayout(geral);
    abas->addTab(geral, "Dados Gerais");
    ok = new QPushButton("&OK", this);
    ok->setObjectName("ok");
    ok->setAutoDefault(false);
    cancelar = new QPushButton("Cancela&r", this);
    cancelar->setObjectName("cancelar");
    cancelar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(abas);
    l->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &TfrmPropriedades::okClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    setEsc([this] { reject(); });
}

// A refusal shows its message, moves the focus to the widget whose object name equals the
// refusal's field, and leaves the dialog open. The names in the Refusal values below must
// therefore match the setObjectName calls. The design is marked as changed on a successful aplicar
// even if no value differs from before.
void TfrmPropriedades::okClick() {
    if (const std::optional<Refusal> r = aplicar()) {
        mensagem(atual().titulosistema, r->message);
        if (QWidget* w = findChild<QWidget*>(r->field)) w->setFocus();
        return;
    }
    design_.relatorioalterado = true;
    accept();
}

// topoEmbaixo changes only the captions of the upper and lower boxes; object names and meaning
// stay the same. bordas reads these widgets, so it needs this section.
void TfrmPropriedades::secaoBordas(const DesignBorders& b, bool topoEmbaixo) {
    esquerda = marca(this, "esquerda", "Esquerda", b.drawLeft);
    direita = marca(this, "direita", "Direita", b.drawRight);
    superior = marca(this, "superior", topoEmbaixo ? "Topo" : "Superior", b.drawTop);
    inferior = marca(this, "inferior", topoEmbaixo ? "Embaixo" : "Inferior", b.drawBottom);
    corborda = new PainelDeCor(this);
    corborda->setObjectName("corborda");
    corborda->setCor(b.color);
    espessura = numero(this, "espessura", 1, 10, b.width);
    auto* linha = new QHBoxLayout;
    for (QCheckBox* c : {esquerda, direita, superior, inferior})
        linha->addWidget(c);
    dados->addRow("Bordas", linha);
    dados->addRow("Cor da Borda (Duplo Clique)", corborda);
    dados->addRow("Espessura da Borda", espessura);
}

DesignBorders TfrmPropriedades::bordas() const {
    // The values are given by position in the order left, top, right, bottom, colour, width, which
    // differs from the order of the boxes on the dialog. Swapping two of the four flags would
    // still compile.
    return {esquerda->isChecked(), superior->isChecked(), direita->isChecked(), inferior->isChecked(), corborda->cor(),
            espessura->value()};
}

void TfrmPropriedades::secaoFundo(const DesignBackground& f, const QString& legendaArranjo,
                                  const QStringList& arranjos, const QStringList& direcoes, bool comGranulometria) {
    panodefundo = new PainelDeImagem(this);
    panodefundo->setObjectName("panodefundo");
    // The panel stretches whatever picture it holds, independently of the "Redimensionar" box,
    // which sets only the design's own flag.
    panodefundo->esticar = true;
    panodefundo->setImagem(f.picture);
    panodefundo->aoClicarDuasVezes = [this] { editarImagem(panodefundo); };
    redimensionarfundo = marca(this, "redimensionarfundo", "Redimensionar", f.stretch);
    tamanhooriginal = marca(this, "tamanhooriginal", "Tamanho Original", f.autoSize);
    arranjo = lista(this, "arranjo", arranjos);
    arranjo->setCurrentIndex(int(f.arrange));
    degrade = lista(this, "degrade", direcoes);
    degrade->setCurrentIndex(int(f.direction));
    coroposta = new PainelDeCor(this);
    coroposta->setObjectName("coroposta");
    coroposta->setCor(f.oppositeColor);
    dados->addRow("Pano de Fundo (Duplo Clique)", panodefundo);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(redimensionarfundo);
    marcas->addWidget(tamanhooriginal);
    dados->addRow(QString(), marcas);
    dados->addRow(legendaArranjo, arranjo);
    dados->addRow("Degrade - Direção", degrade);
    dados->addRow("Cor Oposta (Duplo Clique)", coroposta);
    if (comGranulometria) {
        granulometria = numero(this, "granulometria", 1, 100, f.granularity);
        dados->addRow("Granulometria", granulometria);
    }
}

// Starts from the earlier background so that what this dialog does not offer is kept: without the
// granulometria box, granularity passes through unchanged.
DesignBackground TfrmPropriedades::fundoEscolhido(const DesignBackground& antes) const {
    DesignBackground f = antes;
    f.picture = panodefundo->imagem;
    f.stretch = redimensionarfundo->isChecked();
    f.autoSize = tamanhooriginal->isChecked();
    // A combo with no selection has index -1; it is raised to 0, the first value, before the cast
    // to the enum.
    f.arrange = ArranjoDoFundo(std::max(0, arranjo->currentIndex()));
    f.direction = DirecaoDoDegrade(std::max(0, degrade->currentIndex()));
    f.oppositeColor = coroposta->cor();
    if (granulometria) f.granularity = granulometria->value();
    return f;
}

// The preview label doubles as the store of the choices: the font and colour dialogs change only
// visualizacao, and aplicarTexto later reads font and background from it, so cancelling leaves
// those two values of the control alone. pelosBotoes decides whether the buttons show the
// control's alignment, and it has to match the flag given to aplicarTexto.
void TfrmPropriedades::secaoTexto(const DesignControl& c, const QString& texto, bool pelosBotoes) {
    auto* rolagem = new QScrollArea(this);
    visualizacao = new QLabel(texto);
    visualizacao->setObjectName("visualizacao");
    visualizacao->setFont(c.element.font);
    visualizacao->setAutoFillBackground(true);
    QPalette p = visualizacao->palette();
    p.setColor(QPalette::Window, c.background);
    visualizacao->setPalette(p);
    // Only the horizontal part is edited here; the preview is centred vertically whatever the
    // control uses.
    alinhamento_ = c.element.alignment & Qt::AlignHorizontal_Mask;
    visualizacao->setAlignment(alinhamento_ | Qt::AlignVCenter);
    rolagem->setWidget(visualizacao);
    rolagem->setWidgetResizable(true);
    rolagem->setMinimumHeight(60);
    dados->addRow("Visualização", rolagem);

    fonte = new QPushButton("Fonte", this);
    fonte->setObjectName("fonte");
    fundo = new QPushButton("Fundo", this);
    fundo->setObjectName("fundo");
    connect(fonte, &QPushButton::clicked, this, [this] {
        bool escolheu = false;
        const QFont f = QFontDialog::getFont(&escolheu, visualizacao->font(), this);
        if (escolheu) visualizacao->setFont(f);
    });
    connect(fundo, &QPushButton::clicked, this, [this] {
        const QColor cor = QColorDialog::getColor(visualizacao->palette().color(QPalette::Window), this);
        if (!cor.isValid()) return;
        QPalette q = visualizacao->palette();
        q.setColor(QPalette::Window, cor);
        visualizacao->setPalette(q);
    });
    botoesalinhamento_ = new QButtonGroup(this);
    botoesalinhamento_->setExclusive(true);
    const auto alinhador = [this](const QString& nome, const QString& dica, Qt::Alignment a) {
        auto* b = new QToolButton(this);
        b->setObjectName(nome);
        b->setToolTip(dica);
        b->setText(dica.left(1));
        b->setCheckable(true);
        botoesalinhamento_->addButton(b);
        // clicked also comes when the button is already checked, so pressing "Esquerda" takes
        // effect even where it is checked only as the starting state.
        connect(b, &QToolButton::clicked, this, [this, a] {
            alinhamento_ = a;
            visualizacao->setAlignment(a | Qt::AlignVCenter);
        });
        return b;
    };
    alinharesquerda = alinhador("alinharesquerda", "Esquerda", Qt::AlignLeft);
    alinharcentro = alinhador("alinharcentro", "Centro", Qt::AlignHCenter);
    alinhardireita = alinhador("alinhardireita", "Direita", Qt::AlignRight);
    alinharesquerda->setChecked(true);
    // Without pelosBotoes, "Esquerda" stays checked even for a right-aligned control, while
    // alinhamento_ keeps the real value. With it, the button follows the control, and anything
    // that is neither centred nor right counts as left.
    if (pelosBotoes) {
        if (alinhamento_ & Qt::AlignHCenter)
            alinharcentro->setChecked(true);
        else if (alinhamento_ & Qt::AlignRight)
            alinhardireita->setChecked(true);
    }
    redimensionar = marca(this, "redimensionar", "Redimensionar", c.autoSize);
    transparente = marca(this, "transparente", "Transparente", c.transparent);
    auto* linha = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{fonte, fundo, alinharesquerda, alinharcentro, alinhardireita,
                                                      redimensionar, transparente})
        linha->addWidget(w);
    dados->addRow(QString(), linha);
}

void TfrmPropriedades::aplicarTexto(DesignControl& c, bool alinhamentoDosBotoes) const {
    c.element.font = visualizacao->font();
    c.background = visualizacao->palette().color(QPalette::Window);
    // With alinhamentoDosBotoes false, alinhamento_ is written, which is the control's own
    // alignment until a button is clicked. Reading the buttons in such a dialog would turn an
    // untouched right-aligned field into a left-aligned one.
    Qt::Alignment horizontal = alinhamento_;
    if (alinhamentoDosBotoes)
        horizontal = alinharcentro->isChecked()    ? Qt::AlignHCenter
                     : alinhardireita->isChecked() ? Qt::AlignRight
                                                   : Qt::AlignLeft;
    // The vertical half of the flags is kept and only the horizontal half replaced: right and
    // bottom with "Centro" chosen becomes centre and bottom.
    c.element.alignment = (c.element.alignment & Qt::AlignVertical_Mask) | horizontal;
    c.autoSize = redimensionar->isChecked();
    c.transparent = transparente->isChecked();
}

// Finds the source again from its stored name, then offers the field names of its statement.
// Without a source the field combo stays empty until one is chosen. The handler below keeps a
// reference to c, so the control has to outlive the dialog.
void TfrmPropriedades::secaoLigacao(DesignControl& c) {
    c.dataSource = design_.dataSourceNamed(c.StrDataSource);
    origem = lista(this, "origem", listarfontes(design_));
    campo = lista(this, "campo");
    escolher(origem, c.dataSource ? c.StrDataSource : kNenhum, 0);
    if (c.dataSource) {
        campo->addItems(camposdafonte(c.dataSource));
        // Filling an empty combo selects its first entry, so the stored field is set explicitly; a
        // field that the statement no longer has shows as no selection.
        campo->setCurrentIndex(campo->findText(c.StrDataField));
    }
    // activated fires only for a choice made by the user, not for the escolher call above. The
    // field list is rebuilt because it belongs to the source picked before.
    connect(origem, &QComboBox::activated, this, [this, &c](int i) {
        if (origem->itemText(i) == kNenhum) return;
        c.dataSource = design_.dataSourceNamed(origem->itemText(i));
        campo->clear();
        campo->addItems(camposdafonte(c.dataSource));
    });
    dados->addRow("Origem de Dados", origem);
    dados->addRow("Campo da Tabela", campo);
}

// Acts only when a real source is selected; with "Nenhum" or no selection the link keeps its
// values. Source name and pointer are set together, and the field name goes to StrDataField,
// dataField and element.column, which have to agree.
void TfrmPropriedades::aplicarLigacao(DesignControl& c) const {
    if (origem->currentText() == kNenhum || origem->currentIndex() < 0) return;
    c.StrDataSource = origem->currentText();
    c.StrDataField = campo->currentText();
    c.dataSource = design_.dataSourceNamed(c.StrDataSource);
    c.dataField = c.StrDataField;
    c.element.column = c.StrDataField;
}

// One editor serves all panels of the dialog, so Picture must be loaded first, as it may still
// hold the picture of another panel. The result of Execute is not needed: after a cancel, Picture
// is what was put in, and the panel gets its own picture back.
void TfrmPropriedades::editarImagem(PainelDeImagem* painel) {
    editordeimagem.Picture = painel->imagem;
    editordeimagem.Execute(this);
    painel->setImagem(editordeimagem.Picture);
}

// ---- the report --------------------------------------------------------------------------------

TfrmRLReport::TfrmRLReport(ReportDesign& design, DesignReport& report, QWidget* parent)
    : TfrmPropriedades("frmRLReport", "Propriedades do Relatório", design, parent), report_(report) {
    origem = lista(this, "origem", listarfontes(design));
    escolher(origem, report.dataSource ? report.dataSource->name : kNenhum, 0);
    papel = lista(this, "papel", listarpapeis());
    // indiceparapapel gives the list text of the stored size, and aplicar goes the other way with
    // papelparaindice. A text not found in the list selects the first paper, which OK then stores.
    escolher(papel, indiceparapapel(report.paperSize), 0);
    orientacao = lista(this, "orientacao", {"Retrato", "Paisagem"});
    orientacao->setCurrentIndex(report.landscape ? 1 : 0);
    dados->addRow("Origem de Dados", origem);
    dados->addRow("Padrão do Papel", papel);
    dados->addRow("Orientação", orientacao);
    secaoFundo(report.background, "Posição Imagem", {"Alinhado", "Centro", "Distribuído", "Lado a Lado"},
               {"Horizontal", "Nenhum", "Vertical"}, false);
    secaoBordas(report.borders);
    progresso = marca(this, "progresso", "Apresentar Progresso na Impressão", report.showProgress);
    primeirapagina = numero(this, "primeirapagina", 1, 1000000, report.firstPageNumber);
    proximo = lista(this, "proximo", listarproximos(design));
    escolher(proximo, report.StrNextReport.isEmpty() ? kNenhum : report.StrNextReport, 0);
    titulo = new QLineEdit(report.title, this);
    titulo->setObjectName("titulo");
    dados->addRow(QString(), progresso);
    dados->addRow("Número da Primeira Página", primeirapagina);
    dados->addRow("Próximo Relatório", proximo);
    dados->addRow("Título do Relatório", titulo);
}

std::optional<Refusal> TfrmRLReport::aplicar() {
    if (origem->currentText() != kNenhum) {
        report_.StrDataSource = origem->currentText();
        // The pointer is looked up from the name just stored, so the two stay in step; the next
        // report below is handled the same way.
        report_.dataSource = design_.dataSourceNamed(report_.StrDataSource);
    }
    report_.paperSize = papelparaindice(papel->currentText());
    report_.landscape = orientacao->currentText() == "Paisagem";
    report_.background = fundoEscolhido(report_.background);
    report_.borders = bordas();
    report_.showProgress = progresso->isChecked();
    report_.firstPageNumber = primeirapagina->value();
    if (proximo->currentText() != kNenhum) {
        report_.StrNextReport = proximo->currentText();
        report_.nextReport = design_.reportNamed(report_.StrNextReport);
    }
    report_.title = titulo->text();
    return std::nullopt;
}

// ---- the bands ---------------------------------------------------------------------------------

TfrmRLBand::TfrmRLBand(ReportDesign& design, DesignBand& band, QWidget* parent)
    : TfrmPropriedades("frmRLBand", "Propriedades da Banda", design, parent), band_(band) {
    tipo = lista(this, "tipo");
    for (const auto& [texto, kind] : tiposdebanda()) {
        tipo->addItem(texto);
        if (kind == band.kind) tipo->setCurrentIndex(tipo->count() - 1);
    }
    // The first addItem selects entry 0 by itself, so a band whose kind is not in the list would
    // seem to be "Rodapé da Coluna". Index -1 shows no selection instead.
    if (std::none_of(tiposdebanda().begin(), tiposdebanda().end(), [&](const auto& t) { return t.second == band.kind; }))
        tipo->setCurrentIndex(-1);
    quebrar = lista(this, "quebrar", {"Não", "Sim"});
    quebrar->setCurrentIndex(band.pageBreakBefore ? 1 : 0);
    dados->addRow("Tipo da Banda", tipo);
    dados->addRow("Quebrar Página Ao Imprimir Esta Banda", quebrar);
    secaoFundo(band.background, "Posição da Imagem", {"Alinhado", "Centro", "Distribuído", "Lado a Lado"},
               {"Horizontal", "Nenhum", "Vertical"}, false);
    secaoBordas(band.borders);
}

std::optional<Refusal> TfrmRLBand::aplicar() {
    // With no selection the band keeps the kind that the list does not offer, so opening the
    // dialog and pressing OK does not change it.
    if (tipo->currentIndex() >= 0) band_.kind = tiposdebanda()[tipo->currentIndex()].second;
    band_.pageBreakBefore = quebrar->currentText() == "Sim";
    band_.background = fundoEscolhido(band_.background);
    band_.borders = bordas();
    return std::nullopt;
}

TfrmRLSubDetail::TfrmRLSubDetail(ReportDesign& design, DesignBand& band, QWidget* parent)
    : TfrmPropriedades("frmRLSubDetail", "Propriedades do Sub-Detalhe", design, parent), band_(band) {
    // The pointer is resolved from the stored name first, since it decides whether the combo shows
    // that name or "Nenhum".
    band.dataSource = design.dataSourceNamed(band.StrDataSource);
    fontededados = lista(this, "fontededados", listarfontes(design));
    escolher(fontededados, band.dataSource ? band.StrDataSource : kNenhum, 0);
    dados->addRow("Fonte de Dados", fontededados);
    secaoFundo(band.background, "Arranjar Imagem", {"Alinhado", "Centro", "Distruibuído", "Lado a Lado"},
               {"Horizontal", "Nenhum", "Vertical"}, true);
    secaoBordas(band.borders, true);
}

std::optional<Refusal> TfrmRLSubDetail::aplicar() {
    if (fontededados->currentText() != kNenhum) {
        band_.StrDataSource = fontededados->currentText();
        band_.dataSource = design_.dataSourceNamed(band_.StrDataSource);
    }
    band_.background = fundoEscolhido(band_.background);
    band_.borders = bordas();
    return std::nullopt;
}

TfrmRLGroup::TfrmRLGroup(ReportDesign& design, DesignBand& band, const DesignDataSource* mestre, QWidget* parent)
    : TfrmPropriedades("frmRLGroup", "Propriedades do Agrupamento", design, parent), band_(band) {
    // Despite its object name, this combo lists the fields of the master source, on which the
    // group breaks. Without a master it is empty, and aplicar then leaves the band's field alone.
    fontededados = lista(this, "fontededados", camposdafonte(mestre));
    fontededados->setCurrentIndex(band.StrDataField.isEmpty() ? -1 : fontededados->findText(band.StrDataField));
    dados->addRow("Fonte de Dados", fontededados);
    // Offered as the dialog has always shown it; a group breaks on its field only, so nothing fills it
    // and nothing reads it.
    formuladedados = new QLineEdit(this);
    formuladedados->setObjectName("formuladedados");
    dados->addRow("Fórmula de Dados", formuladedados);
    secaoFundo(band.background, "Arranjar Imagem", {"baAligned", "baCenter", "baDistributed", "baSidebySide"},
               {"ddHorizontal", "ddNone", "ddVertical"}, true);
    secaoBordas(band.borders, true);
}

std::optional<Refusal> TfrmRLGroup::aplicar() {
    if (fontededados->currentIndex() >= 0 && fontededados->currentText() != kNenhum) {
        // Both members carry the group's field and have to be written together.
        band_.StrDataField = fontededados->currentText();
        band_.dataFields = band_.StrDataField;
    }
    band_.background = fundoEscolhido(band_.background);
    band_.borders = bordas();
    return std::nullopt;
}

TfrmRLDetailGrid::TfrmRLDetailGrid(ReportDesign& design, DesignBand& band, QWidget* parent)
    : TfrmPropriedades("frmRLDetailGrid", "Propriedades da Grade de Detalhamento", design, parent), band_(band) {
    organizacao = lista(this, "organizacao", {"goInColumns", "goInRows"});
    // Index 0 is by columns and 1 by rows; aplicar compares the text "goInRows", so changing that
    // entry means changing both places.
    organizacao->setCurrentIndex(band.inRows ? 1 : 0);
    colunas = numero(this, "colunas", 1, 100, band.colCount);
    espaco = new QLineEdit(textodecimal(band.colSpacing), this);
    espaco->setObjectName("espaco");
    largura = new QLineEdit(textodecimal(band.colWidth), this);
    largura->setObjectName("largura");
    dados->addRow("Organização", organizacao);
    dados->addRow("Número de Colunas", colunas);
    dados->addRow("Espaço entre Colunas", espaco);
    dados->addRow("Largura da Coluna", largura);
    secaoFundo(band.background, "Arranjar Imagem", {"baAligned", "baCenter", "baDistributed", "baSidebySide"},
               {"ddHorizontal", "ddNone", "ddVertical"}, true);
    secaoBordas(band.borders, true);
}

// Both numbers are parsed before the band is touched, so a refusal leaves it entirely unchanged.
// "2,5" is stored as 2.5, while "2.5" is refused and the focus goes to the field named in the
// Refusal.
std::optional<Refusal> TfrmRLDetailGrid::aplicar() {
    const std::optional<qreal> e = decimal(espaco->text());
    if (!e) return Refusal{"Valor Incorreto em Espaço entre Colunas", "espaco"};
    const std::optional<qreal> w = decimal(largura->text());
    if (!w) return Refusal{"Valor Incorreto em Largura da Coluna", "largura"};
    band_.inRows = organizacao->currentText() == "goInRows";
    band_.colCount = colunas->value();
    band_.colSpacing = *e;
    band_.colWidth = *w;
    band_.background = fundoEscolhido(band_.background);
    band_.borders = bordas();
    return std::nullopt;
}

// ---- the controls ------------------------------------------------------------------------------

TfrmRLImage::TfrmRLImage(ReportDesign& design, DesignControl& control, QWidget* parent)
    : TfrmPropriedades("frmRLImage", "Imagem Simples", design, parent), control_(control) {
    imagem = new PainelDeImagem(this);
    imagem->setObjectName("imagem");
    // The panel previews the stretching of the control itself, so it starts from stretchPicture
    // and follows the "Ajustar" box.
    imagem->esticar = control.stretchPicture;
    imagem->setImagem(control.element.image);
    imagem->aoClicarDuasVezes = [this] { editarImagem(imagem); };
    redimensionarimagem = marca(this, "redimensionarimagem", "Redimensionar", control.autoSize);
    ajustar = marca(this, "ajustar", "Ajustar", control.stretchPicture);
    connect(ajustar, &QCheckBox::toggled, this, [this](bool on) {
        imagem->esticar = on;
        // esticar is a plain member, so changing it does not repaint the panel; update asks for
        // that.
        imagem->update();
    });
    dados->addRow("Visualização (Duplo Clique)", imagem);
    auto* linha = new QHBoxLayout;
    linha->addWidget(redimensionarimagem);
    linha->addWidget(ajustar);
    dados->addRow(QString(), linha);
    secaoBordas(control.borders);
}

std::optional<Refusal> TfrmRLImage::aplicar() {
    control_.element.image = imagem->imagem;
    control_.autoSize = redimensionarimagem->isChecked();
    control_.stretchPicture = ajustar->isChecked();
    control_.borders = bordas();
    return std::nullopt;
}

TfrmRLLabel::TfrmRLLabel(ReportDesign& design, DesignControl& control, QWidget* parent)
    : TfrmPropriedades("frmRLLabel", "Legenda Simples", design, parent), control_(control) {
    legenda = new QLineEdit(control.element.text, this);
    legenda->setObjectName("legenda");
    dados->addRow("Legenda", legenda);
    secaoTexto(control, control.element.text, true);
    // Has to come after secaoTexto, which creates visualizacao. From here on the preview repeats
    // each change of the legend.
    connect(legenda, &QLineEdit::textChanged, visualizacao, &QLabel::setText);
    secaoBordas(control.borders);
}

std::optional<Refusal> TfrmRLLabel::aplicar() {
    // Reads the preview and not the line edit; the two are equal because of the connection made in
    // the constructor.
    control_.element.text = visualizacao->text();
    aplicarTexto(control_, true);
    control_.borders = bordas();
    return std::nullopt;
}

TfrmRLAngleLabel::TfrmRLAngleLabel(ReportDesign& design, DesignControl& control, QWidget* parent)
    : TfrmPropriedades("frmRLAngleLabel", "Legenda em Ângulo", design, parent), control_(control) {
    legenda = new QLineEdit(control.element.text, this);
    legenda->setObjectName("legenda");
    angulo = new QLineEdit(textodecimal(control.angle), this);
    angulo->setObjectName("angulo");
    // The validator keeps out letters, signs and points while typing, but it lets an empty text or
    // "1,2,3" through, so aplicar still has to run decimal.
    angulo->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,]*"), angulo));
    bordaangulo = marca(this, "bordaangulo", "Borda Ângulo", control.angleBorders);
    dados->addRow("Legenda", legenda);
    dados->addRow("Ângulo", angulo);
    dados->addRow(QString(), bordaangulo);
    // Here the preview is not connected to the line edit and keeps the text from the opening of
    // the dialog, which is why aplicar reads legenda itself.
    secaoTexto(control, control.element.text, true);
    secaoBordas(control.borders);
}

std::optional<Refusal> TfrmRLAngleLabel::aplicar() {
    // The angle is checked before the first assignment, so a refused value leaves the control as
    // it was.
    const std::optional<qreal> a = decimal(angulo->text());
    if (!a) return Refusal{"Valor Incorreto em Ângulo", "angulo"};
    control_.element.text = legenda->text();
    control_.angle = *a;
    control_.angleBorders = bordaangulo->isChecked();
    aplicarTexto(control_, true);
    control_.borders = bordas();
    return std::nullopt;
}

TfrmRLSystemInfo::TfrmRLSystemInfo(ReportDesign& design, DesignControl& control, QWidget* parent)
    : TfrmPropriedades("frmRLSystemInfo", "Informação do Relatório", design, parent), control_(control) {
    informacao = lista(this, "informacao");
    informacao->setCurrentIndex(-1);
    for (const auto& [texto, kind] : tiposdeinformacao()) {
        informacao->addItem(texto);
        if (kind == control.element.info) informacao->setCurrentIndex(informacao->count() - 1);
    }
    legenda = new QLineEdit(control.element.text, this);
    legenda->setObjectName("legenda");
    dados->addRow("Tipo da Informação", informacao);
    dados->addRow("Legenda", legenda);
    secaoTexto(control, control.element.text, true);
    connect(legenda, &QLineEdit::textChanged, visualizacao, &QLabel::setText);
    // Choosing the page-of-pages entry puts its pattern into the legend, and the connection above
    // carries it on to the preview. activated reacts only to the user, so opening the dialog does
    // not overwrite a stored legend.
    connect(informacao, &QComboBox::activated, this, [this](int i) {
        if (tiposdeinformacao().value(i).second == SystemInfoKind::PageOfPages) legenda->setText("Pag # de #");
    });
    secaoBordas(control.borders);
}

std::optional<Refusal> TfrmRLSystemInfo::aplicar() {
    if (informacao->currentIndex() >= 0) control_.element.info = tiposdeinformacao()[informacao->currentIndex()].second;
    control_.element.text = legenda->text();
    aplicarTexto(control_, true);
    control_.borders = bordas();
    return std::nullopt;
}

TfrmRLDBText::TfrmRLDBText(ReportDesign& design, DesignControl& control, QWidget* parent)
    : TfrmPropriedades("frmRLDBText", "Campo de Tabela", design, parent), control_(control) {
    secaoLigacao(control);
    // The text is only a sample for showing font, colour and alignment; aplicar does not write it
    // to the control. The last argument must stay equal to the one aplicar passes to aplicarTexto.
    secaoTexto(control, "mkr2RLDBText", false);
    secaoBordas(control.borders);
}

std::optional<Refusal> TfrmRLDBText::aplicar() {
    aplicarLigacao(control_);
    aplicarTexto(control_, false);
    control_.borders = bordas();
    return std::nullopt;
}

TfrmRLDBMemo::TfrmRLDBMemo(ReportDesign& design, DesignControl& control, QWidget* parent)
    : TfrmPropriedades("frmRLDBMemo", "Texto Longo de Tabela", design, parent), control_(control) {
    secaoLigacao(control);
    secaoTexto(control, "mkr2RLDBMemo", false);
    alturaintegral = marca(this, "alturaintegral", "Altura Integral", control.integralHeight);
    quebradelinha = marca(this, "quebradelinha", "Quebra de Linha", control.element.wordWrap);
    auto* linha = new QHBoxLayout;
    linha->addWidget(alturaintegral);
    linha->addWidget(quebradelinha);
    dados->addRow(QString(), linha);
}

// This dialog has no border section, so bordas must not be called here: its widgets do not exist.
std::optional<Refusal> TfrmRLDBMemo::aplicar() {
    aplicarLigacao(control_);
    aplicarTexto(control_, false);
    control_.integralHeight = alturaintegral->isChecked();
    control_.element.wordWrap = quebradelinha->isChecked();
    return std::nullopt;
}

TfrmRLDBResult::TfrmRLDBResult(ReportDesign& design, DesignControl& control, QWidget* parent)
    : TfrmPropriedades("frmRLDBResult", "Expressão Calculada", design, parent), control_(control) {
    secaoLigacao(control);
    operacao = lista(this, "operacao");
    for (const auto& [texto, a] : operacoes())
        operacao->addItem(texto);
    // Undoes the automatic selection of the first entry. An aggregate outside the list then shows
    // as no selection, and aplicar leaves it unchanged instead of turning it into "SOMAR".
    operacao->setCurrentIndex(-1);
    for (int i = 0; i < operacoes().size(); ++i)
        if (operacoes()[i].second == control.element.aggregate) operacao->setCurrentIndex(i);
    legenda = new QLineEdit(control.element.text, this);
    legenda->setObjectName("legenda");
    dados->addRow("Operação Matemática", operacao);
    dados->addRow("Legenda", legenda);
    secaoTexto(control, "mkr2RLDBResult", false);
    secaoBordas(control.borders);
}

std::optional<Refusal> TfrmRLDBResult::aplicar() {
    aplicarLigacao(control_);
    if (operacao->currentIndex() >= 0) control_.element.aggregate = operacoes()[operacao->currentIndex()].second;
    control_.element.text = legenda->text();
    // The legend is stored twice, as the element's text and as StrDataFormula, so a change to one
    // assignment has to be made to the other.
    control_.StrDataFormula = legenda->text();
    aplicarTexto(control_, false);
    control_.borders = bordas();
    return std::nullopt;
}

// Looks for the most specific object first: a control wins over a band, and a band over the
// report, which is used when both are null. The dialog returned belongs to the caller and keeps
// references to the design and to the edited object, so it has to be destroyed before them.
std::unique_ptr<TfrmPropriedades> dialogodepropriedades(ReportDesign& design, DesignReport& report, DesignBand* band,
                                                        DesignControl* control, QWidget* parent) {
    using namespace designclass;
    if (control) {
        const QString& k = control->className;
        if (k == dataText) return std::make_unique<TfrmRLDBText>(design, *control, parent);
        if (k == dataResult) return std::make_unique<TfrmRLDBResult>(design, *control, parent);
        if (k == image) return std::make_unique<TfrmRLImage>(design, *control, parent);
        if (k == label) return std::make_unique<TfrmRLLabel>(design, *control, parent);
        if (k == angleLabel) return std::make_unique<TfrmRLAngleLabel>(design, *control, parent);
        if (k == systemInfo) return std::make_unique<TfrmRLSystemInfo>(design, *control, parent);
        if (k == dataMemo) return std::make_unique<TfrmRLDBMemo>(design, *control, parent);
        // A control of another class has no dialog, so callers have to expect null; a band always
        // gets one, with TfrmRLBand for the classes not named below.
        return nullptr;
    }
    if (band) {
        const QString& k = band->className;
        if (k == subDetail) return std::make_unique<TfrmRLSubDetail>(design, *band, parent);
        // The group offers the fields of the report's own source, so that source decides what can
        // be chosen.
        if (k == group) return std::make_unique<TfrmRLGroup>(design, *band, report.dataSource, parent);
        if (k == detailGrid) return std::make_unique<TfrmRLDetailGrid>(design, *band, parent);
        return std::make_unique<TfrmRLBand>(design, *band, parent);
    }
    return std::make_unique<TfrmRLReport>(design, report, parent);
}
