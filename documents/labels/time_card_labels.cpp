/*
 * Prints time-card labels from a company's stored measures and its workers. The form loads the
 * measures from table ETQ when it first appears and when the company changes. To print,
 * layoutdaimpressao reads them from the fields, checks and saves them, has each worker made into a
 * block of text and the blocks grouped into rows, and gives measures and rows to Tffrtetq1, which
 * prints one band per row. Ctrl+D flips `demitidos`, which the worker query reads when it is next
 * opened.
 */
#include "documents/labels/time_card_labels.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

Tfreletiq* freletiq = nullptr;

namespace {

constexpr qreal pixelspormm = 96.0 / 25.4;

// Millimetres to whole pixels, rounded half up: 100 mm by "3.7795" is 377.95, so 378. The product
// is already whole, so the division loses nothing. `fator` must be a readable number.
qreal medida(Money mm, const char* fator) {
    return qreal(mm.mul(Money::parse(QString::fromLatin1(fator)).value(), Rounding::HalfUp, 0).units() /
                 Money::kUnit);
}

// Unreadable text counts as zero. For a label's width or height recusadageometria then refuses it;
// for the form's measures it means the default paper.
Money mmdotexto(const QString& t) {
    return Money::parseTyped(t.trimmed()).value_or(Money());
}

} // namespace

// No value means that the company has no saved row, which differs from saved measures of zero.
std::optional<GeometriaDaEtiqueta> lergeometria(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select * from ETQ where empresa=:emp ");
    q.setParam("emp", empresa);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    GeometriaDaEtiqueta g;
    g.quantidade = q.field("quantidade").asInteger();
    g.largura = q.field("largura").asMoney();
    g.altura = q.field("altura").asMoney();
    g.esquerda = q.field("esquerda").asMoney();
    g.superior = q.field("superior").asMoney();
    g.impressora = q.field("impressora").asInteger();
    g.centro = q.field("centro").asInteger();
    g.qtdcolunas = q.field("qtdcolunas").asInteger();
    g.larguraformulario = q.field("larguraformulario").asMoney();
    g.alturaformulario = q.field("alturaformulario").asMoney();
    return g;
}

// `matching (empresa)` updates the company's row if there is one and inserts it otherwise, so the
// same statement serves the first save and the later ones.
void gravargeometria(Connection& conexao, int empresa, const GeometriaDaEtiqueta& g) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.sql().add("update or insert into ETQ (empresa, quantidade, largura, altura, esquerda, superior, ");
        q.sql().add("impressora, centro, qtdcolunas, larguraformulario, alturaformulario) ");
        q.sql().add("values (:emp, :qtd, :lrg, :alt, :esq, :sup, :imp, :cen, :col, :lfr, :afr) ");
        q.sql().add("matching (empresa) ");
        q.setParam("emp", empresa);
        q.setParam("qtd", g.quantidade);
        q.setParam("lrg", g.largura);
        q.setParam("alt", g.altura);
        q.setParam("esq", g.esquerda);
        q.setParam("sup", g.superior);
        q.setParam("imp", g.impressora);
        q.setParam("cen", g.centro);
        q.setParam("col", g.qtdcolunas);
        q.setParam("lfr", g.larguraformulario);
        q.setParam("afr", g.alturaformulario);
        q.exec();
    });
}

// An empty text means accepted. Zero form measures pass, as they choose the default paper. The
// limit of 4 also stands in the layout's clamp and in the input field's range, so the three must
// change together.
QString recusadageometria(const GeometriaDaEtiqueta& g) {
    if (g.largura <= Money() || g.altura <= Money())
        return "Informe a Largura e a Altura de Cada Etiqueta (Maiores Que Zero).";
    if (g.quantidade < 1 || g.quantidade > 4) return "A Quantidade de Etiquetas Por Linha Deve Ser de 1 a 4.";
    return {};
}

// A filled period wins over the month and is printed as typed. With a blank one, February 2025
// gives "FEVEREIRO/2025".
QString meseanodasetiquetas(bool mesano, const QString& periodo, const QDate& mes) {
    if (!mesano) return {};
    if (!periodo.trimmed().isEmpty()) return periodo;
    return nomedomes(mes).trimmed() + "/" + QString::number(anodadata(mes));
}

// The first line, number and name, is kept even when empty, so a label has at least one line. The
// others are dropped when blank and those below move up.
QStringList linhasdaetiqueta(const ReportRow& t, const QString& empnom, int emptip, const QString& empcgm,
                             const LinhasDaEtiqueta& o) {
    const auto comespaco = [](const QString& s) { return s.isEmpty() ? s : s + " "; };
    QStringList linhas;
    const QString numero = t.value("FUNMAT").isEmpty() ? t.value("FUNCOD") : t.value("FUNMAT");
    linhas << (o.matricula ? comespaco(numero) : QString()) + (o.funcionario ? t.value("FUNNOM") : QString());
    QStringList resto;
    resto << (o.funcao ? comespaco(t.value("FUNCAO").left(20)) : QString()) +
                 (o.relogio ? "REL/CRT: " + t.value("FUNREL") + "/" + t.value("FUNCRT") : QString());
    resto << (o.horario ? t.value("TURNO") + " HS" : QString());
    resto << (o.empresa ? empnom : QString());
    resto << (o.ccustos && o.imprimircentro ? t.value("CENTRO") : QString());
    QString inscricao;
    // Type 1 prints CEI, 2 CPF and any other CNPJ. The month follows on the same line, or stands
    // there alone when the number is off.
    if (o.cnpj) inscricao = QString(emptip == 1 ? "CEI: " : emptip == 2 ? "CPF: " : "CNPJ: ") + empcgm;
    resto << (inscricao.isEmpty() ? inscricao : inscricao + "  ") + o.meseano;
    for (const QString& l : resto)
        if (!l.trimmed().isEmpty()) linhas << l;
    return linhas;
}

// Each centre begins a new row: with 2 a row, centres of 3 and 2 workers give rows of 2, 1 and 2
// labels. `porlinha` must be at least 1; with 0 no row would count as full and a centre's labels
// would all fall into one.
QList<QStringList> linhasdasetiquetas(const QList<CentroImpresso>& centros, int porlinha,
                                      const std::function<QString(const ReportRow&)>& etiqueta) {
    QList<QStringList> linhas;
    for (const CentroImpresso& c : centros) {
        QStringList linha;
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            linha << etiqueta(ReportRow(c.funcionarios, i, nullptr));
            if (linha.size() == porlinha) {
                linhas << linha;
                linha.clear();
            }
        }
        if (!linha.isEmpty()) linhas << linha;
    }
    return linhas;
}

Tffrtetq1::Tffrtetq1(const GeometriaDaEtiqueta& g, const QList<QStringList>& l) : linhas(l) {
    setTitle("ETIQUETAS");
    const qreal mm = pixelspormm;
    // A form width of zero falls back to the printer's paper: 370 mm for column choice 1,
    // otherwise 210 mm.
    const qreal larguradopapel = g.larguraformulario > Money() ? medida(g.larguraformulario, "3.7795")
                                                               : (g.qtdcolunas == 1 ? 370 : 210) * mm;
    page.width = larguradopapel;
    page.height = g.alturaformulario > Money() ? medida(g.alturaformulario, "3.7795") : 297 * mm;
    // On continuous forms each row of labels is one page as high as the label.
    if (g.impressora == 0) page.height = medida(g.altura, "3.7795");
    page.leftMargin = qreal(g.esquerda.rounded(0, Rounding::HalfUp).units() / Money::kUnit) * mm;
    page.topMargin = qreal(g.superior.rounded(0, Rounding::HalfUp).units() / Money::kUnit) * mm;
    page.rightMargin = page.bottomMargin = 0;
    larguradacaixa = medida(g.largura, "3.8");
    alturadacaixa = medida(g.altura, "3.3");
    ReportBand& d = data.detail;
    // At a height of 30 mm the text box gets 99 pixels. A sheet printer's band gets 114, which
    // leaves a gap between rows; on continuous forms the gap comes from the page, 113 high.
    d.height = g.impressora == 1 ? medida(g.altura, "3.8") : alturadacaixa;
    auto src = std::make_shared<TableSource>(QStringList{"LINHA"});
    for (int i = 0; i < linhas.size(); ++i)
        src->addRow({QString::number(i)});
    setSource(src);
    const auto lista = std::make_shared<QList<QStringList>>(linhas);
    // One element per column. A row with fewer labels than columns, as at a centre's end, leaves
    // the remaining ones empty.
    for (int i = 0; i < std::clamp(g.quantidade, 1, 4); ++i)
        d.computed(QRectF(i * larguradacaixa, 0, larguradacaixa, alturadacaixa),
                   [lista, i](const ReportRow& r) {
                       const QStringList& linha = (*lista)[r.value("LINHA").toInt()];
                       return i < linha.size() ? linha[i] : QString();
                   })
            .withFont(reportFont("Arial", 11))
            .aligned(Qt::AlignLeft | Qt::AlignTop);
}

Tfreletiq::Tfreletiq(QWidget* parent) : WorkerReportForm("freletiq", " ETIQUETAS PARA CARTÃO PONTO", parent) {
    QuadroDoRelatorio q;
    // Other methods read these lists by index, and ETQ stores the indexes of "impressora" and
    // "imprimirdepartamento", so a new order of items would change what saved rows mean.
    q.opcoes = {monthOption("mesinformado", "Mês e Ano"),
                listOption("selecao", "Seleção", {"FUNCIONÁRIOS", "AVULSOS", "ESTAGIÁRIOS", "PROFESSORES"}),
                listOption("nivel", "Nível", {}),
                listOption("opcao", "Opção", {"TODOS ", "ADMITIDOS NO MÊS"}),
                listOption("imprimirdepartamento", "Nome C. de Custos", {"NÃO IMPRIMIR", "IMPRIMIR"}, 1),
                listOption("impressora", "Modelo Impressora", {"MATRICIAL", "JATO/LASER"}),
                textOption("periodo", "Impressão do Período", 18)};
    q.colunas = {{"FUNNOM", "Nome", 300}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.imprimirfuncionario = true;
    q.porlinha = 7;
    montar(q);
    setGlobal(freletiq);
    imprimirfuncionario->setText("IMPRIMIR FUNCIONARIO SELECIONADO            ");

    auto* impressao = new QGroupBox("  Impressão da Etiqueta  ", this);
    auto* il = new QGridLayout(impressao);
    // Five boxes a row: number 6 goes to row 1, column 1.
    const auto caixa = [&](const char* nome, const char* legenda, int i) {
        auto* c = new QCheckBox(legenda, impressao);
        c->setObjectName(nome);
        c->setChecked(true);
        il->addWidget(c, i / 5, i % 5);
        return c;
    };
    _matricula = caixa("_matricula", "Matricula", 0);
    _funcionario = caixa("_funcionario", "Nome do Funcionário", 1);
    _funcao = caixa("_funcao", "Função", 2);
    _relogio = caixa("_relogio", "Nº Relogio-Cartão", 3);
    _horario = caixa("_horario", "Horário de Trabalho", 4);
    _empresa = caixa("_empresa", "Nome da Empresa", 5);
    _ccustos = caixa("_ccustos", "Centro de Custos", 6);
    _cnpj = caixa("_cnpj", "Cnpj da Empresa", 7);
    _mesano = caixa("_mesano", "Mês e Ano", 8);

    auto* dados = new QGroupBox("  Dados da Etiqueta  ", this);
    auto* dl = new QGridLayout(dados);
    const auto decimal = [&](const char* nome) {
        auto* e = new QLineEdit("0,000", dados);
        e->setObjectName(nome);
        e->setMaximumWidth(80);
        // A typed "." is the decimal comma.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t.contains('.')) {
                // setText moves the cursor to the end, so its place is put back. It does not emit
                // textEdited, so the handler does not call itself.
                const int c = e->cursorPosition();
                e->setText(QString(t).replace('.', ','));
                e->setCursorPosition(c);
            }
        });
        return e;
    };
    // QSpinBox holds later values to the range too: a stored count of 0 would show as 1.
    const auto inteiro = [&](const char* nome, int minimo, int maximo, int valor) {
        auto* s = new QSpinBox(dados);
        s->setObjectName(nome);
        s->setRange(minimo, maximo);
        s->setValue(valor);
        return s;
    };
    quantidade = inteiro("quantidade", 1, 4, 1);
    largura = decimal("largura");
    altura = decimal("altura");
    margemesquerda = inteiro("margemesquerda", 0, 99, 0);
    margemsuperior = inteiro("margemsuperior", 0, 99, 0);
    modeloimpressora = new QComboBox(dados);
    modeloimpressora->setObjectName("modeloimpressora");
    modeloimpressora->addItems({"80 COLUNAS", "132 COLUNAS"});
    larguraformulario = decimal("larguraformulario");
    alturaformulario = decimal("alturaformulario");
    const QList<std::pair<const char*, QWidget*>> campos = {
        {"Quantidade Etiquetas Por Linha", quantidade},
        {"Largura de Cada Etiqueta (Mm)", largura},
        {"Altura de Cada Etiqueta (Mm)", altura},
        {"Margem Esquerda do Formulário (Mm)", margemesquerda},
        {"Margem Superior do Formulário (Mm)", margemsuperior},
        {"Impressora", modeloimpressora},
        {"Largura do Formulário (Mm)", larguraformulario},
        {"Altura do Formulário (Mm)", alturaformulario}};
    // Four fields a row, each under its label: field 5 has its label in row 2 and itself in row 3,
    // both in column 1.
    for (int i = 0; i < campos.size(); ++i) {
        dl->addWidget(new QLabel(campos[i].first, dados), (i / 4) * 2, i % 4);
        dl->addWidget(campos[i].second, (i / 4) * 2 + 1, i % 4);
    }
    dl->addWidget(new QLabel("  80 Colunas = 210mm\n132 Colunas = 370mm", dados), 0, 4, 2, 1);
    dl->addWidget(new QLabel("Padrão  = 297mm\nCarta    = 280mm", dados), 2, 4, 2, 1);
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) {
        l->insertWidget(1, impressao);
        l->insertWidget(2, dados);
    }
    auto* ctrld = new QAction(this);
    ctrld->setShortcut(Qt::CTRL | Qt::Key_D);
    ctrld->setShortcutContext(Qt::WindowShortcut);
    addAction(ctrld);
    connect(ctrld, &QAction::triggered, this, &Tfreletiq::alternardemitidos);
}

Tfreletiq::~Tfreletiq() = default;

void Tfreletiq::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    demitidos = false;
    carregargeometria();
}

void Tfreletiq::empresamudou() {
    carregargeometria();
}

// The fields change only when lernobanco returns true and a row exists; otherwise they keep what
// they show.
void Tfreletiq::carregargeometria() {
    std::optional<GeometriaDaEtiqueta> g;
    if (lernobanco(dm->zco, unidade(), this, [&] { g = lergeometria(dm->zco, atual().empresaatual); }) && g)
        mostrargeometria(*g);
}

void Tfreletiq::antesdeabrir() {
    if (barra.values().text("periodo").isEmpty()) {
        const QDate mes = mesdasopcoes();
        barra.setValue("periodo", nomedomes(mes).trimmed() + "/" + QString::number(anodadata(mes)));
    }
}

// The message announces the state about to begin, so it tests `demitidos` before the flip. Lists
// already open were read under the old condition and are closed, as abrirfuncionarios writes the
// flag into its SQL.
void Tfreletiq::alternardemitidos() {
    mensagem(atual().titulosistema, demitidos ? "Não Imprimir Etiqueta de Funcionários Demitidos."
                                              : "Imprimir Etiqueta de Funcionários Demitidos.");
    demitidos = !demitidos;
    fecharlistas();
    if (QWidget* w = barra.widget("selecao")) w->setFocus();
}

// The inverse of mostrargeometria. A negative index from the option lists is raised to 0 before it
// can be saved.
GeometriaDaEtiqueta Tfreletiq::geometria() const {
    GeometriaDaEtiqueta g;
    g.quantidade = quantidade->value();
    g.largura = mmdotexto(largura->text());
    g.altura = mmdotexto(altura->text());
    g.esquerda = Money::fromInt(margemesquerda->value());
    g.superior = Money::fromInt(margemsuperior->value());
    g.impressora = std::max(0, barra.values().index("impressora"));
    g.centro = std::max(0, barra.values().index("imprimirdepartamento"));
    g.qtdcolunas = modeloimpressora->currentIndex();
    g.larguraformulario = mmdotexto(larguraformulario->text());
    g.alturaformulario = mmdotexto(alturaformulario->text());
    return g;
}

// The margin fields take whole millimetres: a stored 5,5 shows as 6, and the next save writes 6.
void Tfreletiq::mostrargeometria(const GeometriaDaEtiqueta& g) {
    quantidade->setValue(g.quantidade);
    largura->setText(g.largura.format("0.000"));
    altura->setText(g.altura.format("0.000"));
    margemesquerda->setValue(int(g.esquerda.rounded(0, Rounding::HalfUp).units() / Money::kUnit));
    margemsuperior->setValue(int(g.superior.rounded(0, Rounding::HalfUp).units() / Money::kUnit));
    barra.setValue("impressora", QString::number(g.impressora));
    barra.setValue("imprimirdepartamento", QString::number(g.centro));
    modeloimpressora->setCurrentIndex(g.qtdcolunas);
    larguraformulario->setText(g.larguraformulario.format("0.000"));
    alturaformulario->setText(g.alturaformulario.format("0.000"));
}

void Tfreletiq::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    // Values of funtfu in the order of the "Seleção" items: the second, AVULSOS, selects 3. The
    // two lists must change together.
    static const int tipos[4] = {0, 3, 6, 7};
    const OptionValues v = barra.values();
    const bool admitidos = v.index("opcao") == 1;
    const QDate m = mesdasopcoes(), c = atual().competenciaatual;
    linhas.close();
    linhas.sql().clear();
    linhas.sql().add("select f.funcod, f.funmat, f.funnom, f.funcao, f.funrel, f.funcrt, f.centro, ");
    // A time that is only ':' is left out with its dash, so a shift without the last two times
    // reads like "08:00 - 12:00".
    linhas.sql().add("case vkt_trim (t.turman) when ':' then '' else t.turman end || ");
    linhas.sql().add("case vkt_trim (t.turalm) when ':' then '' else ' - '||t.turalm end || ");
    linhas.sql().add("case vkt_trim (t.turtde) when ':' then '' else ' - '||t.turtde end || ");
    linhas.sql().add("case vkt_trim (t.tursda) when ':' then '' else ' - '||t.tursda end ");
    linhas.sql().add("as turno from FUN f ");
    // The condition on d.funcon below is not met by null, so a worker without a dme row for the
    // month drops out despite the left join. One without a TUR row stays, with a null turno.
    linhas.sql().add("left join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac) ");
    linhas.sql().add("left join TUR t on (t.empreg=f.empreg and t.turcod=f.funtur and t.turmac=:mac) ");
    linhas.sql().add("where f.funemp=:emp and f.ativo=1 and f.funtfu=:tfu and f.funafp=1 ");
    linhas.sql().add("and f.functa starting with :cta and f.funcpo=1 ");
    if (admitidos) linhas.sql().add("and f.funadm>=:mac and f.funadm<=:fin ");
    // Codes up to 82 are listed either way; `demitidos` adds 83.
    linhas.sql().add(demitidos ? "and d.funcon<=83 " : "and d.funcon<=82 ");
    linhas.sql().add("order by f.funnom ");
    linhas.clearParams();
    linhas.setParam("emp", atual().empresaatual);
    linhas.setParam("tfu", tipos[std::clamp(v.index("selecao"), 0, 3)]);
    linhas.setParam("cta", pcccta);
    // A month after the current one is replaced by the current one: with February current and
    // March chosen, :mac is February. Not so for admissions, where :mac also begins the admission
    // range and stays March.
    linhas.setParam("mac", m > c && !admitidos ? c : m);
    // The parameter exists only in the statement for admissions. The range ends with the later
    // month: March chosen, February current, gives 31 March.
    if (admitidos) linhas.setParam("fin", ultimodiadomes(std::max(m, c)));
    linhas.open();
}

// Returns null when the measures are refused, after telling the user why and before anything is
// saved.
std::unique_ptr<ReportLayout> Tfreletiq::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    const GeometriaDaEtiqueta g = geometria();
    if (const QString recusa = recusadageometria(g); !recusa.isEmpty()) {
        mensagem(atual().titulosistema, recusa);
        return nullptr;
    }
    gravargeometria(dm->zco, atual().empresaatual, g);
    // The print uses the row as the table gives it back, so a change made by storing, such as
    // rounding, shows on paper too. Without a row the screen's values serve.
    const GeometriaDaEtiqueta salva = lergeometria(dm->zco, atual().empresaatual).value_or(g);
    Dataset e(dm->zco);
    e.setSql("select empnom, empeco, empcgm, emptip from emp where empcod=:emp ");
    e.setParam("emp", atual().empresaatual);
    e.open();
    LinhasDaEtiqueta o;
    o.matricula = _matricula->isChecked();
    o.funcionario = _funcionario->isChecked();
    o.funcao = _funcao->isChecked();
    o.relogio = _relogio->isChecked();
    o.horario = _horario->isChecked();
    o.empresa = _empresa->isChecked();
    o.ccustos = _ccustos->isChecked();
    o.cnpj = _cnpj->isChecked();
    o.mesano = _mesano->isChecked();
    o.imprimircentro = salva.centro == 1;
    o.meseano = meseanodasetiquetas(o.mesano, barra.values().text("periodo"), mesdasopcoes());
    const QString empnom = e.field("empnom").asString(), empcgm = e.field("empcgm").asString();
    const int emptip = e.field("emptip").asInteger();
    // Grouping and layout take the count from the same `salva`; if they differed, labels past the
    // last column would not print.
    return std::make_unique<Tffrtetq1>(salva,
                                       linhasdasetiquetas(centros, salva.quantidade, [&](const ReportRow& r) {
                                           return linhasdaetiqueta(r, empnom, emptip, empcgm, o).join('\n');
                                       }));
}
