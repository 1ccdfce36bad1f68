/*
 * Shows the month's workers in a grid and offers the profit-sharing steps as menu commands with
 * shortcuts. The rows live in `linhas`; the grid is only a picture of them, redrawn by mostrar
 * after the commands that change them. primeiraExibicao loads the bands and then the workers, the
 * marking commands choose who takes part, and calcularplrClick fills in the figures. Posting,
 * storing and printing use the rows as they stand, so the calculation has to come first.
 */
#include "calc/plr/profit_sharing_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

Tfdigiplr* fdigiplr = nullptr;
// Printing is plugged in through these two functions. primeiraExibicao disables the command of an
// empty one, so they need to be assigned before it runs.
std::function<void(const ImpressaoDoPlr&, QWidget*)> Tfdigiplr::imprimirlistagem;
std::function<void(const ImpressaoDoPlr&, QWidget*)> Tfdigiplr::imprimirrecibos;

namespace {
const char* const unidade = "udigiplr";

// The order is that of `textos` in mostrar, which also right-aligns columns 2 to 7 by number. A
// column added or moved here must be changed there too.
const char* const colunas[] = {"Nome do Funcionário", "Admissão", "Salário do Mês", "Mêses", "Faltas (Dias)",
                               "Valor PLR", "I. Renda", "Líquido", "Opc"};

// Needs a valid date: QDate gives month 0 for an invalid one, which would index before the table.
// December, month 12, reads entry 11.
QString mesporextenso(const QDate& d) {
    static const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO",
                                        "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return QString::fromUtf8(meses[d.month() - 1]) + "/" + QString::number(d.year());
}
} // namespace

Tfdigiplr::Tfdigiplr(QWidget* parent) : ModalForm("fdigiplr", "    CÁLCULO P.L.R.", parent) {
    setGlobal(fdigiplr);
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    grade = new QTableWidget(this);
    grade->setObjectName("grade");
    grade->setColumnCount(int(std::size(colunas)));
    QStringList titulos;
    for (const char* c : colunas)
        titulos << QString::fromUtf8(c);
    grade->setHorizontalHeaderLabels(titulos);
    // Text typed into a cell would not reach `linhas`, so the cells stay read-only and changes go
    // through the commands.
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // The figures take their own widths and the name the rest, so that names are not cut short.
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call above, which sets the mode of every column and would undo the
    // stretch.
    grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(grade);
    setHome(grade);

    QMenu* menu = menudagrade(grade);
    // The names are walked from this list because a QHash keeps no order for the menu to follow.
    // Each name also tells marcarselecionadoClick what to do, so its wording is part of the logic.
    for (const char* nome : {"marcarselecionado", "desmarcarselecionado", "marcartodos", "desmarcartodos"}) {
        static const QHash<QString, QPair<QString, QKeySequence>> legendas = {
            {"marcarselecionado", {"MARCAR FUNCIONÁRIO SELECIONADO", QKeySequence(Qt::Key_Insert)}},
            {"desmarcarselecionado", {"DESMARCAR FUNCIONÁRIO SELECIONADO", QKeySequence(Qt::Key_Delete)}},
            {"marcartodos", {"MARCAR TODOS OS FUNCIONÁRIOS", QKeySequence(Qt::Key_F3)}},
            {"desmarcartodos", {"DESMARCAR TODOS OS FUNCIONÁRIOS", QKeySequence(Qt::Key_F4)}}};
        const QString n = QString::fromUtf8(nome);
        // Captures n by copy, as the action fires after the loop variable is gone.
        novo(menu, n, legendas[n].first, legendas[n].second, [this, n] { marcarselecionadoClick(n); });
    }
    novo(menu, "desmarcar99", "DESMARCAR SOMENTE OS  DESLIGADOS", QKeySequence(Qt::Key_F8),
         [this] { desmarcar8399Click("desmarcar99"); });
    novo(menu, "desmarcar8399", "DESMARCAR EM DESLIGAMENTO E DESLIGADOS", QKeySequence(Qt::Key_F9),
         [this] { desmarcar8399Click("desmarcar8399"); });
    novo(menu, "calcularplr", "CALCULAR OS VALÔRES DE P.L.R.", QKeySequence(Qt::Key_F5), [this] { calcularplrClick(); });
    novo(menu, "efetuarlancamentos", "EFETUAR OS LANÇAMENTOS NA DIGITAÇÃO MENSAL", QKeySequence(Qt::Key_F6),
         [this] { efetuarlancamentosClick(); });
    novo(menu, "gravarosvalores", "GRAVAR OS VALÔRES CALCULADOS NO BANCO DE DADOS", QKeySequence(Qt::Key_F11),
         [this] { gravarosvaloresClick(); });
    novo(menu, "imprimirosrecibos", "IMPRIMIR RECIBOS DE PAGAMENTO DO P.L.R.", QKeySequence(Qt::CTRL | Qt::Key_P),
         [this] { imprimirosrecibosClick(); });
    novo(menu, "imprimir", "IMPRIMIR OS CÁLCULOS", QKeySequence(Qt::Key_F10), [this] { imprimirClick(); });
    novo(menu, "localizar", "LOCALIZAR", QKeySequence(Qt::ALT | Qt::Key_L), [this] { localizarClick(); });
}

Tfdigiplr::~Tfdigiplr() = default;

// With the form as the context of the connection, the handler is no longer called once the form is
// destroyed. The name is the key under which the action is kept, for enabling or disabling it
// later.
void Tfdigiplr::novo(QMenu* menu, const QString& nome, const QString& legenda, const QKeySequence& atalho,
                     const std::function<void()>& acao) {
    QAction* a = comandodagrade(grade, menu, nome, legenda, atalho);
    connect(a, &QAction::triggered, this, acao);
    comandos_.insert(nome, a);
}

// The order counts: the bands give plr_qmi, which then limits how far back dismissed workers are
// listed. The bands are kept for calcularplrClick, which does not read the table again.
void Tfdigiplr::primeiraExibicao() {
    const ValoresAtuais& v = ::atual();
    comando("imprimir")->setEnabled(bool(imprimirlistagem));
    comando("imprimirosrecibos")->setEnabled(bool(imprimirrecibos));
    faixas = faixasdoplr(dm->zco, v.empresaatual, v.competenciaatual);
    plr_qmi = maiormesesplr(faixas);
    // The same date that funcionariosdoplr takes as its limit for condition 99.
    meseanodorelatorio = v.competenciaatual.addMonths(-plr_qmi);
    linhas = funcionariosdoplr(dm->zco, v.empresaatual, v.competenciaatual, plr_qmi);
    mostrar();
    posicionar(0);
}

// Row r of the grid is element r of `linhas`, so the widget must not be sorted on its own.
// currentRow() is -1 when no cell is current; that counts as the first row, and -1 is returned
// only for an empty list.
int Tfdigiplr::linhaatual() const {
    return linhas.isEmpty() ? -1 : std::max(0, grade->currentRow());
}

// Rows out of range are ignored, so callers can pass the -1 of linhaatual, or 0 with an empty
// list, without testing.
void Tfdigiplr::posicionar(int linha) {
    if (linha >= 0 && linha < linhas.size())
        grade->setCurrentCell(linha, 0);
}

void Tfdigiplr::mostrar() {
    // Read before the row count changes, since removing rows can move the current cell.
    const int corrente = grade->currentRow();
    grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        const LinhaPlr& l = linhas[r];
        const QStringList textos = {l.funnom,
                                    l.funadm.toString("dd/MM/yyyy"),
                                    l.salario.format(",0.00"),
                                    QString("%1").arg(l.qtdmes, 3, 10, QChar('0')),
                                    l.qtdfta.format(",0.00"),
                                    l.total.format(",0.00"),
                                    l.irenda.format(",0.00"),
                                    l.liquido.format(",0.00"),
                                    l.simounao};
        for (int c = 0; c < textos.size(); ++c) {
            // The table takes ownership of the item, and setItem deletes the one it replaces, so
            // redrawing does not pile up items.
            auto* item = new QTableWidgetItem(textos[c]);
            if (c >= 2 && c <= 7)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The same limit by which lancarplr passes rows over: a red row gets no entry, even
            // when marked.
            if (l.funcon > 82)
                item->setForeground(Qt::red);
            grade->setItem(r, c, item);
        }
    }
    if (corrente >= 0)
        posicionar(corrente);
}

// The name carries two choices: its start says which mark, its end whether one row or all.
// "desmarcartodos" writes NÃO in every row, "marcarselecionado" writes SIM in the current one.
void Tfdigiplr::marcarselecionadoClick(const QString& nome) {
    const QString marca = nome.startsWith("desmarcar") ? QString::fromUtf8("NÃO") : QStringLiteral("SIM");
    const int corrente = linhaatual();
    if (corrente < 0)
        return;
    if (nome.endsWith("selecionado"))
        linhas[corrente].simounao = marca;
    else
        for (LinhaPlr& l : linhas)
            l.simounao = marca;
    mostrar();
    posicionar(corrente);
}

// Condition 83 is unmarked by "desmarcar8399" alone, 99 by both commands. Rows that do not match
// keep their mark, so earlier unmarking is not undone.
void Tfdigiplr::desmarcar8399Click(const QString& nome) {
    for (LinhaPlr& l : linhas)
        if (nome == QLatin1String("desmarcar8399") ? l.funcon > 82 : l.funcon == 99)
            l.simounao = QString::fromUtf8("NÃO");
    const int corrente = linhaatual();
    mostrar();
    posicionar(corrente);
}

void Tfdigiplr::calcularplrClick() {
    const int corrente = linhaatual();
    try {
        calcularplr(dm->zco, ::atual().empresaatual, ::atual().competenciaatual, faixas, linhas);
    } catch (const std::exception& e) {
        // calcularplr works in place and may stop halfway, with the rows before the failing one
        // already new. They are drawn before the message so that the grid agrees with `linhas`.
        mostrar();
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
        return;
    }
    mostrar();
    posicionar(corrente);
}

// Marked rows not yet calculated hold a total of 0, and for conditions up to 82 lancarplr then
// deletes their item 46 entry without writing another. The calculation must therefore have been
// run first.
void Tfdigiplr::efetuarlancamentosClick() {
    if (!confirmar(::atual().titulosistema, "Lançamentos na Digitação Mensal\n\nEventual Digitação do Código "
                                            "Informado Será Excluido\n\nConfirma Prosseguir Com os Lançamentos?"))
        return;
    const int corrente = linhaatual();
    const ValoresAtuais& v = ::atual();
    // lancarplr deletes and inserts worker by worker and counts on a transaction around it, so it
    // is handed to gravarnobanco rather than called directly.
    gravarnobanco(dm->zco, unidade, this,
                  [&] { lancarplr(dm->zco, v.empregadoratual, v.empresaatual, v.competenciaatual, linhas); });
    posicionar(corrente);
}

void Tfdigiplr::gravarosvaloresClick() {
    if (!confirmarpadraonao(::atual().titulosistema, "TODOS OS VALORES ANTERIORMENTE GRAVADOS SERÃO EXCLUIDOS\n\n\n"
                                                     "CONFIRMA INSERIR OS DADOS EM TABELA?"))
        return;
    const ValoresAtuais& v = ::atual();
    // The jump to the first row and the closing message depend on this result; on failure the
    // current row stays.
    if (!gravarnobanco(dm->zco, unidade, this,
                       [&] { gravarcalculoplr(dm->zco, v.empresaatual, v.competenciaatual, linhas); }))
        return;
    posicionar(0);
    mensagem(v.titulosistema, "Os Dados Foram Gravados no Banco de Dados");
}

void Tfdigiplr::imprimirClick() {
    // Calling an empty std::function throws, so the click tests it as well.
    if (!imprimirlistagem)
        return;
    ImpressaoDoPlr p;
    // A copy of the whole list, unmarked rows included; the marks travel with it.
    p.linhas = linhas;
    p.mesextenso = mesporextenso(::atual().competenciaatual);
    p.nomedorelatorio = "CÁLCULO PLR (" + p.mesextenso + ")";
    imprimirlistagem(p, this);
}

void Tfdigiplr::imprimirosrecibosClick() {
    // Today is the suggested date, and the answer comes back in the same variable.
    QString data = QDate::currentDate().toString("dd/MM/yyyy");
    if (!entradadetexto("Data do Pagamento", "Informe a Data do Pagamento", data))
        return;
    // A date that does not exist, such as 31/02/2018, comes out invalid and ends the command.
    const QDate pagamento = QDate::fromString(data.trimmed(), "dd/MM/yyyy");
    if (!pagamento.isValid()) {
        mensagem(::atual().titulosistema, "Erro na Informação da Data Para o Aviso");
        return;
    }
    QString periodo;
    // The result is not tested: the period is optional, so cancelling here does not stop the
    // receipts.
    entradadetexto("Período do Pagamento", "Informe o Período do Pagamento", periodo);
    if (!imprimirrecibos)
        return;
    ImpressaoDoPlr p;
    p.linhas = linhas;
    p.mesextenso = mesporextenso(::atual().competenciaatual);
    p.pagamento = pagamento;
    p.periodo = periodo.trimmed();
    imprimirrecibos(p, this);
}

void Tfdigiplr::localizarClick() {
    QString nome;
    if (!entradadetexto("Localizar", "Nome do Funcionário", nome) || nome.trimmed().isEmpty())
        return;
    // Compares the beginning of the name without regard to case and stops at the first match from
    // the top, so repeating the search finds the same row. Accents count: JOAO does not find JOÃO.
    // Without a match the current row stays.
    for (int r = 0; r < linhas.size(); ++r)
        if (linhas[r].funnom.startsWith(nome.trimmed(), Qt::CaseInsensitive)) {
            posicionar(r);
            return;
        }
}
