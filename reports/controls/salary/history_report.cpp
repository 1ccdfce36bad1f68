/*
 * Asks for the options of the salary history report, gathers the histories and previews them in a
 * one-line or two-line layout. The option form's button positions become the plain numbers of
 * OpcoesDoHistorico. The builder walks the worker list, lets each move reload the shared history
 * dataset and copies its rows before moving on. The layout then works on those copies alone,
 * finding each worker's table through the HISTORICO index. Database errors raised while building
 * or previewing end in the error window.
 */
#include "reports/controls/salary/history_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Both layouts read their cells by these names from the copied tables, so a column added to a
// layout has to be added here too.
const QStringList colunashistorico = {"TCEMEX",  "TCECEN1", "TCECEN2", "TCEMOT1", "TCENCA1",
                                      "TCENCA2", "TCEMOT2", "TCESAL1", "TCESAL2", "TCEMOT3"};

// Builds one titled set of radio buttons with the first one checked, so itens must not be empty.
// The buttons exclude each other because they share the group box as parent, and the returned
// order is what escolhido turns into option numbers.
QList<QRadioButton*> grupo(QWidget* dono, QVBoxLayout* raiz, const QString& nome, const QStringList& itens) {
    auto* caixa = new QGroupBox(dono);
    caixa->setObjectName(nome);
    auto* l = new QVBoxLayout(caixa);
    QList<QRadioButton*> botoes;
    for (const QString& texto : itens) {
        auto* r = new QRadioButton(texto, caixa);
        l->addWidget(r);
        botoes << r;
    }
    botoes.first()->setChecked(true);
    raiz->addWidget(caixa);
    return botoes;
}

RowText motivo(const QString& coluna) {
    // The column name is captured by value because the function runs later, once per printed row.
    return [coluna](const ReportRow& r) { return motivoimpresso(r.value(coluna)); };
}
} // namespace

QString motivoimpresso(const QString& motivo) {
    QString s = motivo.trimmed();
    // Line feeds stay, so a reason typed on several lines keeps its breaks: "A\r\nB" prints as "A"
    // above "B".
    s.remove('\r');
    return s;
}

// Each group starts on its first button, so accepting the form untouched means model 1, all months
// and all workers.
Tfopcrel::Tfopcrel(QWidget* parent) : ModalForm("fopcrel", "  OPÇÕES DE IMPRESSÃO", parent), barra(this) {
    auto* raiz = new QVBoxLayout(this);
    modeloselecionado = grupo(this, raiz, "modeloselecionado", {"MODELO 1", "MODELO 2"});
    opcaomeseano = grupo(this, raiz, "opcaomeseano", {"TODOS OS MÊSES", "MÊS E ANO SELECIONADO"});
    auto* mes = new QGridLayout;
    barra.build(mes, {monthOption("opcaomesinformado", "Mês e Ano")}, 1);
    // The month field exists only after build, which creates it under this name; asking for it
    // earlier would find nothing.
    opcaomesinformado = barra.widget<CampoMes>("opcaomesinformado");
    raiz->addLayout(mes);
    opcaoimpressao = grupo(this, raiz, "opcaoimpressao", {"TODOS OS FUNCIONÁRIOS", "FUNCIONÁRIO SELECIONADO"});
    auto* prosseguir = new QPushButton("&Prosseguir", this);
    prosseguir->setObjectName("prosseguir");
    raiz->addWidget(prosseguir);
    connect(prosseguir, &QPushButton::clicked, this, &Tfopcrel::confirmar);
    setEsc([this] { confirmar(); });
    setHome(modeloselecionado.first());
}

// Only option 1 of the month group makes the month field matter: a refusal there is shown and
// keeps the form open. With all months chosen, whatever the field holds is ignored.
void Tfopcrel::confirmar() {
    // The month counts only when it is the one chosen.
    if (escolhido(opcaomeseano) == 1 && !mostrarrecusas(barra.check())) return;
    accept();
}

int Tfopcrel::escolhido(const QList<QRadioButton*>& grupo) {
    for (int i = 0; i < grupo.size(); ++i)
        if (grupo[i]->isChecked()) return i;
    // With no button checked the first option counts, so the result is usable as an option number
    // in every case.
    return 0;
}

Tffrtccs::Tffrtccs(std::shared_ptr<TableSource> funcionarios, std::vector<std::shared_ptr<TableSource>> historicos,
                   bool duaslinhas)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  IMPRESSÃO";
    nomedorelatorio = "IMPRESSÃO DE RELATORIO";
    // Landscape is set before the header is mounted and the width is read, because the columns
    // below reach beyond 942 and are laid out on the wide page.
    page.landscape = true;
    montarcabecalho();
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 9);
    const QFont negrito = reportFont("Arial", 9, true);
    setSource(funcionarios);

    data.detail.height = 20;
    // A worker whose table is empty, or whose index is outside the vector, loses his name band as
    // well, so no name is left standing without lines.
    data.detail.visibleWhen = [historicos](const ReportRow& r) {
        const int i = r.value("HISTORICO").toInt();
        return i >= 0 && i < int(historicos.size()) && historicos[size_t(i)]->rowCount() > 0;
    };
    data.detail.field(QRectF(0, 3, w, 15), "FUNNOM").withFont(reportFont("Arial", 11, true));
    ReportLevel& linhas = data.addSubLevel([historicos](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        const int i = r.value("HISTORICO").toInt();
        return i >= 0 && i < int(historicos.size()) ? historicos[size_t(i)] : nullptr;
    });
    ReportBand& titulos = linhas.header;
    ReportBand& linha = linhas.detail;
    constexpr Qt::Alignment direita = Qt::AlignRight | Qt::AlignTop;
    // Cells are inset by 2 on each side of their column: a column from 52 to 172 gets a field at
    // 54 with a width of 116, which keeps text off the vertical rules.
    const auto texto = [&](ReportBand& b, qreal x, qreal y, qreal largura, const QString& coluna) -> ReportElement& {
        return b.field(QRectF(x + 2, y, largura - 4, 13), coluna).withFont(fonte).aligned(Qt::AlignLeft | Qt::AlignTop);
    };
    // Reasons can run over several lines, so these cells go through motivo and may grow with the
    // text, unlike the single-line cells made by texto.
    const auto memo = [&](ReportBand& b, qreal x, qreal y, qreal largura, const QString& coluna) {
        b.computed(QRectF(x + 2, y, largura - 4, 13), motivo(coluna))
            .withFont(fonte)
            .aligned(Qt::AlignLeft | Qt::AlignTop)
            .stretching();
    };
    const auto titulo = [&](qreal x, qreal y, qreal largura, const QString& t) {
        titulos.label(QRectF(x + 2, y, largura - 4, 13), t).withFont(negrito);
    };
    if (!duaslinhas) {
        // Mês e Ano, the two centres and their reason, the two functions and their reason, the two salaries
        // and their reason.
        const qreal x[] = {0, 52, 172, 292, 422, 542, 662, 792, 867, 942, w};
        const QStringList nomes = {"Mês e Ano",     "Centro de Custos Anterior", "Centro de Custos Atual", "Motivo",
                                   "Função Anterior", "Função Atual",            "Motivo",                 "Salário Ant.",
                                   "Salário Atual", "Motivo"};
        titulos.height = 17;
        // Eleven edges bound the ten columns, each running from x[i] to x[i + 1]; the last edge is
        // the page width, so the final reason takes the remaining space.
        for (int i = 0; i < 10; ++i)
            titulo(x[i], 2, x[i + 1] - x[i], nomes[i]);
        titulos.box(QRectF(0, 0, w, 17));
        linha.height = 15;
        texto(linha, x[0], 1, x[1] - x[0], "TCEMEX");
        texto(linha, x[1], 1, x[2] - x[1], "TCECEN1");
        texto(linha, x[2], 1, x[3] - x[2], "TCECEN2");
        memo(linha, x[3], 1, x[4] - x[3], "TCEMOT1");
        texto(linha, x[4], 1, x[5] - x[4], "TCENCA1");
        texto(linha, x[5], 1, x[6] - x[5], "TCENCA2");
        memo(linha, x[6], 1, x[7] - x[6], "TCEMOT2");
        texto(linha, x[7], 1, x[8] - x[7], "TCESAL1").formatted("#,##0.00").aligned(direita);
        texto(linha, x[8], 1, x[9] - x[8], "TCESAL2").formatted("#,##0.00").aligned(direita);
        memo(linha, x[9], 1, x[10] - x[9], "TCEMOT3");
        // The nine rules between the columns end 2 pixels above the row's foot, whatever its tallest reason.
        for (int i = 1; i <= 9; ++i)
            linha.line(QLineF(x[i], 0, x[i], linha.height - 2)).stretching();
        // Both models fill the same bands, so leaving here keeps the two-line titles and cells
        // from being added on top of these.
        return;
    }
    // Two lines per change: the previous values above, the month, the current values and the reasons below.
    const qreal x[] = {0, 52, 232, 382, 562, 712, 812, w};
    titulos.height = 30;
    // The previous values use columns 1, 3 and 5, the same ones that hold the current values
    // below, so each pair stands one above the other.
    titulo(x[1], 1, x[2] - x[1], "Centro de Custos Anterior");
    titulo(x[3], 1, x[4] - x[3], "Função Anterior");
    titulo(x[5], 1, x[6] - x[5], "Salário Anterior");
    const QStringList abaixo = {"Mês e Ano", "Centro de Custos Atual", "Motivo", "Função Atual",
                                "Motivo",    "Salário Atual",          "Motivo"};
    for (int i = 0; i < 7; ++i)
        titulo(x[i], 15, x[i + 1] - x[i], abaixo[i]);
    titulos.line(QLineF(0, 29, w, 29));
    // The two lines start at 1 and 15 and are 13 high, so the lower one ends at 28 within the 30
    // of the row.
    linha.height = 30;
    texto(linha, x[1], 1, x[2] - x[1], "TCECEN1");
    texto(linha, x[3], 1, x[4] - x[3], "TCENCA1");
    texto(linha, x[5], 1, x[6] - x[5], "TCESAL1").formatted("#,##0.00").aligned(direita);
    texto(linha, x[0], 15, x[1] - x[0], "TCEMEX");
    texto(linha, x[1], 15, x[2] - x[1], "TCECEN2");
    memo(linha, x[2], 15, x[3] - x[2], "TCEMOT1");
    texto(linha, x[3], 15, x[4] - x[3], "TCENCA2");
    memo(linha, x[4], 15, x[5] - x[4], "TCEMOT2");
    texto(linha, x[5], 15, x[6] - x[5], "TCESAL2").formatted("#,##0.00").aligned(direita);
    memo(linha, x[6], 15, x[7] - x[6], "TCEMOT3");
}

std::optional<OpcoesDoHistorico> perguntaropcoesdohistorico(QWidget* dono) {
    Tfopcrel opcoes(dono);
    // A form closed without acceptance gives no options at all, which the caller can tell apart
    // from the default ones.
    if (opcoes.exec() != QDialog::Accepted) return std::nullopt;
    OpcoesDoHistorico o;
    o.modelo = Tfopcrel::escolhido(opcoes.modeloselecionado);
    o.opcaomes = Tfopcrel::escolhido(opcoes.opcaomeseano);
    o.opcaofuncionario = Tfopcrel::escolhido(opcoes.opcaoimpressao);
    if (o.opcaomes == 1) {
        // The month is reduced to its first day, so 17 May becomes 1 May. With all months chosen
        // this is skipped and mesrelatorio stays a null date.
        const QDate m = opcoes.opcaomesinformado->date();
        o.mesrelatorio = QDate(m.year(), m.month(), 1);
    }
    return o;
}

// Modelo 1 selects the two-line layout and any other value the one-line layout. A closed or empty
// worker list still yields a layout, just one without rows.
std::unique_ptr<Tffrtccs> montarhistoricodesalarios(Dataset& funcionarios, Dataset& historico,
                                                     const std::function<void()>& abrirhistorico, int modelo,
                                                     bool somenteatual) {
    auto nomes = std::make_shared<TableSource>(QStringList{"FUNNOM", "HISTORICO"});
    std::vector<std::shared_ptr<TableSource>> historicos;
    if (funcionarios.isOpen() && !funcionarios.isEmpty()) {
        const int lembrado = funcionarios.row();
        // Both ends are included: a list of three runs from 0 to 2, while the current worker alone
        // gives a range of one row.
        const int de = somenteatual ? lembrado : 0;
        const int ate = somenteatual ? lembrado : funcionarios.recordCount() - 1;
        // Moving through the workers reloads each one's history with the month option in force.
        for (int i = de; i <= ate; ++i) {
            // The starting row may already be the current one, in which case there is no move to
            // trigger the reload and the history is read directly.
            if (funcionarios.row() == i)
                abrirhistorico();
            else
                funcionarios.setRow(i);
            // The reading has shown why it could not read it.
            if (!historico.isOpen()) return nullptr;
            // The index is the position in historicos, taken before the push, not the row in the
            // list: printing only the worker on row 7 gives HISTORICO 0.
            nomes->addRow({funcionarios.field("funnom").asString(), QString::number(historicos.size())});
            // The copy has to be taken now, since the same dataset is refilled for the next
            // worker.
            historicos.push_back(snapshotOf(historico, colunashistorico));
        }
        // Going back to the remembered row also brings that worker's history back into the
        // dataset; when the walk ended on it there is nothing to undo.
        if (funcionarios.row() != lembrado) funcionarios.setRow(lembrado);
    }
    std::unique_ptr<Tffrtccs> layout;
    if (modelo == 1)
        layout = std::make_unique<Tffrtccs2>(nomes, historicos);
    else
        layout = std::make_unique<Tffrtccs>(nomes, historicos);
    layout->mesextenso = mesdacompetencia(atual().competenciaatual);
    return layout;
}

void imprimirhistoricodesalarios(Dataset& funcionarios, Dataset& historico,
                                 const std::function<void()>& abrirhistorico, int modelo, bool somenteatual,
                                 QWidget* dono) {
    try {
        auto layout = montarhistoricodesalarios(funcionarios, historico, abrirhistorico, modelo, somenteatual);
        // A null layout means the reading already reported its failure, so nothing more is shown.
        if (layout) previewReport(*layout, dono);
    } catch (const DatabaseError& e) {
        // The read is closed before the error window opens, so it does not stay open while the
        // user reads the message.
        dm->zco.endRead();
        mostrarerro(e.message(), "ucecasa", dono);
    }
}
