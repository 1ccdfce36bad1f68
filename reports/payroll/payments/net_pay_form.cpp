/*
 * Lists a month's net pay by cost centre and turns it into a printed report, a breakdown into
 * notes and coins, a text file or a spreadsheet. A dataset of centres drives a dataset of workers:
 * moving the centre's row runs the workers' query again, so the line builders walk the centres
 * with setRow and read the workers straight after. They share these datasets with the grids on
 * screen and put the centre's row back when done. The form copies its fields into the options only
 * when the lists open, and focusing one of those fields closes the lists again.
 */
#include "reports/payroll/payments/net_pay_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/records/record_writer.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/spreadsheet/workbook_writer.h"
#include "reports/payroll/centre_list_forms.h"
#include "reports/payroll/payments/bank_credit_form.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include <xlsxwriter.h>

Tfrelliq* frelliq = nullptr;

namespace {
const char* const unidade = "urelliq";
QString v13(const Money& m) {
    return m.format(",0.00");
}
// Zero-pads the count to five digits, so 7 gives "00007 Funcionários"; a longer number is not cut.
QString funcionarios5(int n) {
    return QString("%1").arg(n, 5, 10, QChar('0')) + " Funcionários";
}
LinhaDoRelatorio linha(const QString& tipo, const QString& texto) {
    return linhadorelatorio(tipo, texto);
}
// The centres a print walks by its range.
QList<int> centrosdafaixa(const ListasDoLiquido& l, int faixa) {
    QList<int> r;
    if (!l.centro.isOpen()) return r;
    // Range 0 keeps every row, any other value just the current one. The rows are fixed here,
    // before the caller starts moving the centre; testing row() during the walk would follow the
    // walk itself.
    for (int i = 0; i < l.centro.recordCount(); ++i)
        if (faixa == 0 || i == l.centro.row()) r << i;
    return r;
}
// Only range 2 narrows the workers. The row to keep is passed in because the list is reopened for
// each centre visited, and its own row no longer tells which worker was selected. With -1 (no list
// open at the start) range 2 matches nobody.
QList<int> funcionariosdafaixa(const ListasDoLiquido& l, int faixa, int trabalhador) {
    QList<int> r;
    if (!l.funcionarios.isOpen()) return r;
    for (int i = 0; i < l.funcionarios.recordCount(); ++i)
        if (faixa != 2 || i == trabalhador) r << i;
    return r;
}
} // namespace

ListasDoLiquido::ListasDoLiquido(Connection& conexao, QObject* parent)
    : QObject(parent), centro(conexao), funcionarios(conexao), conexao_(conexao) {
    funcionarios.setDisplayFormat("calval", ",0.00");
    // Makes abrirfuncionarios the reopening step for each change of centre. The line builders
    // below depend on it, since they move the centre and never open the workers themselves.
    followMaster(centro, funcionarios, this, [this] { abrirfuncionarios(); });
}

QStringList ListasDoLiquido::niveis() {
    return niveisdoplano(conexao_, plano);
}

// Opens the centres of one level of the plan, by name. nivel is a list position, so position 0
// asks for level 1.
void ListasDoLiquido::abrircentros() {
    centro.close();
    centro.clearParams();
    centro.setSql("select * from PCC where pccemp=:emp and pccniv=:niv order by pccnom");
    centro.setParam("emp", plano);
    centro.setParam("niv", nivel + 1);
    centro.open();
}

// Expects opcoes, empresa, mes and, for some kinds, the period to be set beforehand. The old list
// is closed before the centre is tested, so without a centre the workers stay closed instead of
// showing those of the previous one; the readers test isOpen() for that reason.
void ListasDoLiquido::abrirfuncionarios() {
    funcionarios.close();
    funcionarios.clearParams();
    if (!centro.isOpen() || centro.isEmpty()) return;
    const QString sql = sqlliquidos(opcoes);
    funcionarios.setSql(sql);
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("mac", mes);
    funcionarios.setParam("adm", ultimodiadomes(mes));
    funcionarios.setParam("cta", centro.field("pcccta").asString());
    // The SQL varies by kind, so a parameter is bound only where the text names it. The kind's
    // position becomes the code for :esp: 0, 1, 2 and 3 give 1, 2, 5 and 6. qBound keeps a higher
    // position inside the table, so 7 would give 6.
    if (sql.contains(":esp")) {
        static const int esp[] = {1, 2, 5, 6};
        funcionarios.setParam("esp", esp[qBound(0, opcoes.calculo, 3)]);
    }
    if (sql.contains(":tfu")) funcionarios.setParam("tfu", opcoes.selecao);
    // The test on :ini stands for :fin too, so the SQL has to carry both or neither. Outside kind
    // 7 the dates are the ones calculoSaida left in iniciopesq and finalpesq.
    if (sql.contains(":ini")) {
        // The G.R.R.F. takes the terminations of the month itself.
        const bool mesinteiro = opcoes.calculo == 7;
        funcionarios.setParam("ini", mesinteiro ? mes : iniciopesq);
        funcionarios.setParam("fin", mesinteiro ? ultimodiadomes(mes) : finalpesq);
    }
    funcionarios.open();
}

// Builds a heading, the column titles, the workers and a total for each centre, then the general
// total. With unico the heading and the centre's total are left out, as the general total already
// says the same. A centre without workers adds nothing, and with no centres at all the result is
// still one "TOTAL GERAL" line.
QList<LinhaDoRelatorio> linhasdeliquidos(ListasDoLiquido& l, int faixa, bool unico) {
    QList<LinhaDoRelatorio> linhas;
    // Both rows are noted before the walk, which moves the centre and reopens the workers.
    const int centroatual = l.centro.row();
    const int trabalhador = l.funcionarios.isOpen() ? l.funcionarios.row() : -1;
    const bool semconta = l.opcoes.ccorrente == 2;
    Money totalgeral;
    int quantidadegeral = 0;
    LinhaDoRelatorio h = linha("H", "FUNCIONÁRIO");
    h.valores = {"Líquido", "MATRIC."};
    if (!semconta) {
        h.valores[2] = "AGENCIA";
        h.valores[3] = "Nº C/C - TIPO";
        h.valores[4] = "BANCO";
    }
    // Ranges 1 and 2 both come down to the current centre here; range 2 is narrowed to one worker
    // in funcionariosdafaixa.
    for (int c : centrosdafaixa(l, unico ? (faixa == 0 ? 0 : 1) : faixa)) {
        l.centro.setRow(c);
        const Dataset& f = l.funcionarios;
        const QList<int> rows = funcionariosdafaixa(l, faixa, trabalhador);
        if (rows.isEmpty()) continue;
        // Reads a column at a given row without moving the dataset's own row.
        const auto campo = [&](const char* n, int i) { return Field(&f, f.columnIndex(n), i); };
        // The heading and its page break depend on the first worker's amount alone; the column
        // titles and the workers follow either way.
        if (!unico && campo("calval", rows.first()).asMoney() > Money()) {
            LinhaDoRelatorio cc = linha("C", l.centro.field("pccnom").asString());
            cc.novapagina = true;
            linhas << cc;
        }
        linhas << h;
        Money total;
        int quantidade = 0;
        for (int i : rows) {
            LinhaDoRelatorio d = linha("D", campo("funnom", i).asString());
            const Money valor = campo("calval", i).asMoney();
            d.valores[0] = v13(valor);
            d.valores[1] = campo("funmat", i).asString();
            // The bank columns are filled only for a worker whose funccc is 1. A type that is not
            // blank is joined to the account, so account 1234 with type 2 reads "1234 - 2".
            if (!semconta && campo("funccc", i).asInteger() == 1) {
                d.valores[2] = campo("funcag", i).asString();
                const QString tipo = campo("funcef", i).asString().trimmed();
                d.valores[3] = campo("funcco", i).asString() + (tipo.isEmpty() ? QString() : " - " + tipo);
                d.valores[4] = campo("nbanco", i).asString();
            }
            linhas << d;
            // A single centre still prints a worker with nothing to receive, but keeps him out of
            // the count and the total. Over several centres each row counts: amounts of 100,00 and
            // 0,00 give one worker in the first case and two in the second, with a total of 100,00
            // in both.
            if (unico && valor <= Money()) continue;
            ++quantidade;
            total += valor;
        }
        if (!unico && total > Money()) {
            LinhaDoRelatorio t = linha("T", "TOTAL DO CENTRO");
            t.valores[0] = v13(total);
            t.valores[1] = funcionarios5(quantidade);
            linhas << t;
        }
        totalgeral += total;
        quantidadegeral += quantidade;
    }
    LinhaDoRelatorio g = linha("T", "TOTAL GERAL");
    g.valores[0] = v13(totalgeral);
    g.valores[1] = funcionarios5(quantidadegeral);
    linhas << g;
    // The centre goes back first because that reopens the workers; the worker's row can be set
    // only afterwards, and only if the reopened list still has it.
    if (l.centro.isOpen() && centroatual >= 0) l.centro.setRow(centroatual);
    if (l.funcionarios.isOpen() && trabalhador >= 0 && trabalhador < l.funcionarios.recordCount())
        l.funcionarios.setRow(trabalhador);
    return linhas;
}

namespace {
// Breaks the amounts down one by one, adds them up by denomination and turns each line of the
// resulting text block into a "D" line.
void blocodotroco(QList<LinhaDoRelatorio>& linhas, const QList<Money>& liquidos, bool detalhado) {
    for (const QString& t : textodotroco(trocodosenvelopes(liquidos), detalhado).split('\n'))
        linhas << linha("D", t);
}
} // namespace

// Walks the centres as linhasdeliquidos does, but collects the single amounts beside the totals,
// because the breakdown is made per worker. Two nets of 50,00 need no note of 100, which their sum
// of 100,00 would ask for.
QList<LinhaDoRelatorio> linhasdetroco(ListasDoLiquido& l, int faixa, bool unico, bool detalhado) {
    QList<LinhaDoRelatorio> linhas;
    const int centroatual = l.centro.row();
    const int trabalhador = l.funcionarios.isOpen() ? l.funcionarios.row() : -1;
    Money totalgeral;
    QList<Money> liquidosgerais;
    for (int c : centrosdafaixa(l, unico ? (faixa == 0 ? 0 : 1) : faixa)) {
        l.centro.setRow(c);
        const Dataset& f = l.funcionarios;
        const QList<int> rows = funcionariosdafaixa(l, faixa, trabalhador);
        if (rows.isEmpty()) continue;
        Money total;
        QList<Money> liquidos;
        for (int i : rows) {
            const Money valor = Field(&f, f.columnIndex("calval"), i).asMoney();
            // An amount of zero or less fills no envelope. Skipping it also stops a negative net
            // from lowering the total, which must equal the sum of the amounts broken down.
            if (valor <= Money()) continue;
            total += valor;
            liquidos << valor;
        }
        totalgeral += total;
        liquidosgerais += liquidos;
        // A single centre gets only the general summary, so it leaves here once its amounts are
        // collected. With several centres the heading is printed even when nothing is payable, but
        // the summary is not.
        if (unico) continue;
        LinhaDoRelatorio cc = linha("C", l.centro.field("pccnom").asString());
        cc.novapagina = true;
        linhas << cc;
        if (total > Money()) {
            LinhaDoRelatorio t = linha("T", "RESUMO DE NOTAS E MOEDAS DO CENTRO DE CUSTOS");
            t.valores[0] = v13(total);
            linhas << t;
            blocodotroco(linhas, liquidos, detalhado);
        }
    }
    if (totalgeral > Money()) {
        LinhaDoRelatorio g = linha("T", "RESUMO GERAL DE NOTAS E MOEDAS");
        g.valores[0] = v13(totalgeral);
        // The general summary breaks the page only when centre pages come before it; as the first
        // line it needs no break.
        g.novapagina = !unico && !linhas.isEmpty();
        linhas << g;
        blocodotroco(linhas, liquidosgerais, detalhado);
    }
    if (l.centro.isOpen() && centroatual >= 0) l.centro.setRow(centroatual);
    if (l.funcionarios.isOpen() && trabalhador >= 0 && trabalhador < l.funcionarios.recordCount())
        l.funcionarios.setRow(trabalhador);
    return linhas;
}

// The layout depends on how many centres the list holds, not on how many are printed: one centre
// picked out of several still gets the form for several, with its heading. troco is the position
// in the "Opção" field: 0 net amounts, 1 the short breakdown, 2 the detailed one.
std::unique_ptr<Tffrtlinhas> relatoriodeliquidos(ListasDoLiquido& l, int faixa, int troco,
                                                 Connection* conexao) {
    const bool unico = l.centro.isOpen() && l.centro.recordCount() == 1;
    std::unique_ptr<Tffrtlinhas> r;
    if (troco == 0) {
        r = std::make_unique<Tffrtlinhas>("  LÍQUIDOS E TRÔCO", QStringList{"", "", "", "", "", ""}, false,
                                          conexao);
        r->linhas = linhasdeliquidos(l, faixa, unico);
        if (!unico) {
            // Over the centres the page header prints only while there are workers to list.
            const bool comtrabalhadores = std::any_of(
                r->linhas.begin(), r->linhas.end(), [](const LinhaDoRelatorio& x) { return x.tipo == "D"; });
            // The flag is captured by value, because the condition is evaluated while printing,
            // after this function has returned.
            r->pageHeader.visibleWhen = [comtrabalhadores](const ReportRow&) { return comtrabalhadores; };
        }
    } else {
        r = std::make_unique<Tffrtlinhas>(unico ? "  LÍQUIDOS E TRÔCO" : "  TRÔCO", QStringList{"", ""},
                                          false, conexao);
        r->linhas = linhasdetroco(l, faixa, unico, troco == 2);
    }
    r->nomedorelatorio = titulodoliquido(l.opcoes.calculo, troco != 0);
    return r;
}

// Takes all the workers of the open level, whatever is selected in the grids, and includes amounts
// of zero. The total line closes the file and is written even when there are no workers.
QStringList linhasdoarquivodeliquidos(ListasDoLiquido& l) {
    QStringList linhas;
    Money total;
    const int centroatual = l.centro.row();
    for (int c = 0; l.centro.isOpen() && c < l.centro.recordCount(); ++c) {
        l.centro.setRow(c);
        const Dataset& f = l.funcionarios;
        for (int i = 0; f.isOpen() && i < f.recordCount(); ++i) {
            const auto campo = [&](const char* n) { return Field(&f, f.columnIndex(n), i); };
            const Money valor = campo("calval").asMoney();
            linhas << linhadeliquido(l.empresa, campo("funcpf").asString(), campo("funnom").asString(),
                                     valor);
            total += valor;
        }
    }
    linhas << totaldeliquidos(total);
    if (l.centro.isOpen() && centroatual >= 0) l.centro.setRow(centroatual);
    return linhas;
}

// Writes the workers the dataset holds at the moment, so the centre current on screen decides the
// content. The first five columns go in as text, which keeps the leading zeros of a number such as
// 00123. Row 0 has the titles, so worker i lands on row i + 1.
void gravarplanilhadeliquidos(const Dataset& f, const QString& caminho) {
    writeWorkbook(caminho, [&](lxw_workbook* livro) {
        lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
        lxw_format* valor = workbook_add_format(livro);
        format_set_num_format(valor, "#,##0.00");
        const char* titulos[] = {"Matricula", "Nome do Colaborador", "Banco",
                                 "Agência",   "Conta Corrente",      "Valor"};
        const char* colunas[] = {"funmat", "funnom", "nbanco", "funcag", "funcco"};
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(folha, 0, lxw_col_t(c), titulos[c], nullptr);
        for (int i = 0; f.isOpen() && i < f.recordCount(); ++i) {
            const lxw_row_t r = lxw_row_t(i + 1);
            for (int c = 0; c < 5; ++c)
                worksheet_write_string(
                    folha, r, lxw_col_t(c),
                    Field(&f, f.columnIndex(colunas[c]), i).asString().toUtf8().constData(), nullptr);
            // The amount goes in as a number so the sheet can add it up. The cell format only
            // changes how it looks; rounding first makes the stored value agree with the one
            // shown, so 10,005 is stored as 10,01.
            const Money m = Field(&f, f.columnIndex("calval"), i).asMoney().rounded(2, Rounding::HalfUp);
            worksheet_write_number(folha, r, 5, numerodacelula(m), valor);
        }
        worksheet_set_column(folha, 1, 1, 40, nullptr);
    });
}

Tfrelliq::Tfrelliq(QWidget* parent)
    : ModalForm("frelliq", "  LÍQUIDO - TRÔCO - CHEQUES (FORM. CONTÍNUO)", parent), barra(this), listas(dm->zco) {
    setGlobal(frelliq);
    perguntar = perguntarperiodo;
    // Adds the extension when the typed name lacks it, in upper or lower case: "liquidos" becomes
    // "liquidos.xlsx". An empty name stays empty, since gerarplanilhaClick reads it as a cancelled
    // dialog.
    escolherplanilha = [this] {
        QString f = QFileDialog::getSaveFileName(this, QString(), QString(), "Arquivo Excel (*.xlsx)");
        if (!f.isEmpty() && !f.endsWith(".xlsx", Qt::CaseInsensitive)) f += ".xlsx";
        return f;
    };
    abrirplanilha = [](const QString& f) { QDesktopServices::openUrl(QUrl::fromLocalFile(f)); };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"),
                 // Self-employed and carrier workers have only the monthly payroll.
                 listOption("calculo", "Cálculo", calculosdoliquido()).onlyWhen([](const OptionValues& o) {
                     const int s = o.index("selecao");
                     return s != 4 && s != 5;
                 }),
                 workersSelectionOption(),
                 listOption("troco", "Opção", {"LÍQUIDO", "TROCO COMPLETO", "TROCO DETALHADO"}),
                 listOption("nivel", "Nível", {}),
                 listOption("ccorrente", "C/Corrente", {"TODOS", "COM CONTA", "SEM CONTA"}, 1)},
                6);
    // Routes the fields' events to eventFilter, which closes the lists and notices when the kind
    // of calculation is left.
    barra.filterEvents(this);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculo = barra.widget<TQzComboBox>("calculo");
    selecao = barra.widget<TQzComboBox>("selecao");
    troco = barra.widget<TQzComboBox>("troco");
    nivel = barra.widget<TQzComboBox>("nivel");
    ccorrente = barra.widget<TQzComboBox>("ccorrente");
    periodo = new QLabel(this);
    periodo->hide();
    campos->addWidget(periodo, 2, 0, 1, 3);
    connect(troco, &QComboBox::currentIndexChanged, this, &Tfrelliq::trocoMudou);

    RxDBGrid1 = novagrade(this, "RxDBGrid1", &listas.centro, {{"PCCNOM", "Centro de Custos", 240}});
    RxDBGrid2 = novagrade(this, "RxDBGrid2", &listas.funcionarios,
                          {{"FUNNOM", "Funcionário", 260}, {"CALVAL", "Líquido", 90}});
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    colocarladoalado(l, {RxDBGrid1, RxDBGrid2});

    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    const auto comando = [&](const char* nome, const QString& texto, const QKeySequence& tecla) {
        return comandodajanela(RxDBGrid1, menu, nome, texto, tecla);
    };
    imprimirtodos = comando("imprimirtodos", "IMPRIMIR TODOS", Qt::Key_F10);
    imprimircentro = comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
    imprimirfuncionario =
        comando("imprimirfuncionario", "IMPRIMIR FUNCIONÁRIO SELECIONADO", Qt::ALT | Qt::Key_F10);
    gerarplanilha = comando("gerarplanilha", "GERAR PLANILHA EXCEL", Qt::CTRL | Qt::Key_X);
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] { empresamudou(); });
    // The three print commands differ only in the range they pass, which goes unchanged through
    // relatoriodeliquidos to the line builders.
    connect(imprimirtodos, &QAction::triggered, this, [this] { imprimir(0); });
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimir(1); });
    connect(imprimirfuncionario, &QAction::triggered, this, [this] { imprimir(2); });
    connect(gerarplanilha, &QAction::triggered, this, &Tfrelliq::gerarplanilhaClick);
    setSave([this] { gerararquivo(); });
    setEsc([this] { voltar(); });
    closeOnDone(listas.centro);
    resize(820, 560);
}

Tfrelliq::~Tfrelliq() = default;

// Starts on the current payroll month and loads the levels of the current establishment, so the
// fields are filled before the user reaches them.
void Tfrelliq::primeiraExibicao() {
    listas.mes = atual().competenciaatual;
    mesinformado->setDate(listas.mes);
    niveisdaempresaatual(listas, barra, nivel, unidade, this);
    mesinformado->setFocus();
}

// Swaps the choices of the account field: the detailed breakdown shows bank names, the other two
// options the account filter. The kind of calculation goes back to the first one at each change.
void Tfrelliq::trocoMudou() {
    if (troco->currentIndex() == 2)
        barra.setItems("ccorrente", {"ITAÚ", "BRASIL (1)", "BRADESCO", "BANCO REAL", "BRASIL (2)"});
    else
        barra.setItems("ccorrente", {"TODOS", "COM CONTA", "SEM CONTA"});
    calculo->setCurrentIndex(0);
}

// Kinds 4 and 5 work on a period, and 5 is also flagged on its own for the question. The answer
// goes straight into iniciopesq and finalpesq, so this has to run before the lists open with such
// a kind.
void Tfrelliq::calculoSaida() {
    if (!mesinformado->date().isValid()) return; // refused when the lists open
    const int c = calculo->currentIndex();
    periododocalculo(c == 4 || c == 5, c == 5, mesinformado->date(), perguntar, listas.iniciopesq,
                     listas.finalpesq, periodo, this);
}

// The gate for the grids and for each command: returns true only when the fields pass their checks
// and the lists are open. The month is brought to its first day, so 15/02/2018 becomes 01/02/2018,
// the value bound to :mac.
bool Tfrelliq::entrarnasgrades() {
    if (!mostrarrecusas(barra.check())) return false;
    listas.mes = primeirodiadomes(mesinformado->date());
    // Open lists still match the fields, because focusing a field closes them; opening them again
    // would lose the selected rows.
    if (listas.centro.isOpen()) return true;
    // A level field without items has index -1 and counts as 0. In the options below, the five
    // bank positions 0 to 4 become 0, 1, 2, 0, 0, since ccorrente knows only three values:
    // "BRADESCO" selects as 2 and "BANCO REAL" as 0. With three levels in the plan, index 2 is the
    // last one.
    listas.nivel = std::max(0, nivel->currentIndex());
    // "TROCO DETALHADO" lists banks in the account field: by position they select as the account choices do.
    listas.opcoes = {calculo->currentIndex(), selecao->currentIndex(),
                     troco->currentIndex() == 2
                         ? (ccorrente->currentIndex() == 1 || ccorrente->currentIndex() == 2
                                ? ccorrente->currentIndex()
                                : 0)
                         : ccorrente->currentIndex(),
                     listas.nivel + 1 == atual().niveiscentro};
    return abrircentrosdaempresa(listas, unidade, this);
}

// Focus drives the lists: entering a grid opens them with the current fields, and entering a combo
// box or the month closes them, so a changed field cannot leave old results on screen. The event
// is then passed on to the base class, so the widgets keep their normal behaviour.
bool Tfrelliq::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2)
            entrarnasgrades();
        else if (qobject_cast<QComboBox*>(objeto) || objeto == mesinformado)
            listas.fechar();
    } else if (objeto == calculo && saidadocalculo(evento, this)) {
        calculoSaida();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Closes the form only when voltarnasgrades returns true; otherwise the key has been used up
// inside the form.
void Tfrelliq::voltar() {
    if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid2})) reject();
}

// Builds all the lines inside lernobanco, because walking the centres queries the database once
// per centre.
void Tfrelliq::imprimir(int faixa) {
    if (!entrarnasgrades()) return;
    lernobanco(dm->zco, unidade, this, [&] {
        auto layout = relatoriodeliquidos(listas, faixa, troco->currentIndex(), &dm->zco);
        layout->mesextenso = mesdacompetencia(listas.mes);
        // The report already holds its lines, so the read ends before the preview opens and does
        // not last as long as the user looks at it.
        dm->zco.endRead();
        previewReport(*layout, this);
    });
}

// The name follows the fields and the month set by entrarnasgrades. The lines are handed over as a
// function, so the walk over the centres runs inside gravararquivonapasta and not before it.
void Tfrelliq::gerararquivo() {
    if (!entrarnasgrades()) return;
    const QString nome =
        nomedoarquivodeliquidos(calculo->currentIndex(), selecao->currentIndex(), listas.empresa, listas.mes);
    gravararquivonapasta(
        nome, [&] { return linhasdoarquivodeliquidos(listas); }, unidade, this);
}

// A cancelled dialog ends the command without a message. A failed write is shown and returns
// early, so the desktop is asked to open the file only after it was written.
void Tfrelliq::gerarplanilhaClick() {
    if (!entrarnasgrades()) return;
    const QString arquivo = escolherplanilha ? escolherplanilha() : QString();
    if (arquivo.isEmpty()) return;
    try {
        gravarplanilhadeliquidos(listas.funcionarios, arquivo);
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    if (abrirplanilha) abrirplanilha(arquivo);
}

// The lists go first, as they belong to the establishment just left; then the level field is
// filled again, because the plan's levels may differ.
void Tfrelliq::empresamudou() {
    listas.fechar();
    niveisdaempresaatual(listas, barra, nivel, unidade, this);
    mesinformado->setFocus();
}
