/*
 * Drives the payroll sheet's window: the options at the top decide which centres, workers and
 * items the grids list, and the commands print or save those same lists. Putting the focus on a
 * grid checks the options, copies them into `folha` and opens the centres; putting it on an option
 * closes the lists again, so they can't go stale. Each output command passes through
 * entrarnasgrades first, which makes `folha.opcoes` and `folha.mes` ready. The reports read
 * through the shared connection `dm->zco`, and both printing methods end that read on success and
 * on a DatabaseError.
 */
#include "reports/payroll/analytic/payroll_sheet_form.h"
#include "reports/payroll/centre_list_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/records/record_writer.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/payroll/analytic/payroll_sheet_dot_matrix.h"
#include "reports/payroll/analytic/payroll_sheet_layouts.h"
#include "reports/payroll/directors_signature.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

// Null until the constructor registers the window through setGlobal.
Tfrelfol* frelfol = nullptr;

namespace {
const char* const unidade = "urelfol";

// The name is trimmed before the slash, so padding in it can't separate it from the year.
QString mesextensodafolha(const QDate& mes) {
    return nomedomes(mes).trimmed() + "/" + QString::number(mes.year());
}
} // namespace

Tfrelfol::Tfrelfol(QWidget* parent)
    : ModalForm("frelfol", "  RELATÓRIO FOLHA DE PAGAMENTO", parent), pastaopcoes(programFolder()),
      barra(this), folha(dm->zco) {
    setGlobal(frelfol);
    auto* opcoesl = new QGridLayout;
    const QStringList naosim = {"NÃO IMPRIMIR", "IMPRIMIR"};
    // Portrait is index 0; the print mode and the font size apply to it alone, so both options
    // share this test.
    const auto retrato = [](const OptionValues& o) { return o.index("modoimpressao") == 0; };
    barra.build(opcoesl,
                {monthOption("mesinformado", "Mês e Ano").notKept(),
                 workersSelectionOption(),
                 // Casual, self-employed and carrier workers have only the monthly payroll.
                 listOption("calculo", "Cálculo",
                            {"MENSAL", "QUINZENAL", "FÉRIAS", "RESCISÃO", "1ª PARCELA 13º ", "2ª PARCELA 13º",
                             "RESCISÃO COMPLEMENTAR", "CÁLCULO MENSAL + RESCISÃO COMPLEMENTAR"})
                     .onlyWhen([](const OptionValues& o) {
                         const int s = o.index("selecao");
                         return !(s == 3 || s == 4 || s == 5);
                     }),
                 listOption("nivel", "Nível", {}),
                 listOption("opcaoimpressao", "Impressão", {"SEQUÊNCIAL", "CÁLC. CHEIO"}).onlyWhen(retrato),
                 yesNoOption("bases", "Valor das Bases", 1, naosim),
                 listOption("modoimpressao", "Modo de Impressão", {"RETRATO", "PAISAGEM"}),
                 yesNoOption("assinatura", "Assinatura Funcionário", 1, naosim),
                 // The directors sign the first level only.
                 yesNoOption("diretoria", "Assinatura Diretoria", 1, naosim)
                     .onlyWhen([](const OptionValues& o) { return o.index("nivel") <= 0; }),
                 listOption("fontepequena", "Tamanho da Fonte", {"FONTE NORMAL", "FONTE PEQUENA"}).onlyWhen(retrato),
                 listOption("selecaocentro", "Centro de Custos", {"TODOS (MAIS RÁPIDO)", "COM FUNCIONÁRIOS"})},
                6);
    // Without this the combos' and month's focus events wouldn't reach eventFilter, which closes
    // the lists and checks the calculation.
    barra.filterEvents(this);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    selecao = barra.widget<TQzComboBox>("selecao");
    calculo = barra.widget<TQzComboBox>("calculo");
    nivel = barra.widget<TQzComboBox>("nivel");
    opcaoimpressao = barra.widget<TQzComboBox>("opcaoimpressao");
    bases = barra.widget<TQzComboBox>("bases");
    modoimpressao = barra.widget<TQzComboBox>("modoimpressao");
    assinatura = barra.widget<TQzComboBox>("assinatura");
    diretoria = barra.widget<TQzComboBox>("diretoria");
    fontepequena = barra.widget<TQzComboBox>("fontepequena");
    selecaocentro = barra.widget<TQzComboBox>("selecaocentro");

    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoesl);
    const GradesDosCentros grades =
        montargradesdoscentros(this, l, folha.centro, folha.funcionarios, folha.cmensal, 260);
    RxDBGrid1 = grades.centros;
    RxDBGrid3 = grades.funcionarios;
    RxDBGrid2 = grades.itens;
    // Each command is tied to the centres' grid and to the menu the three grids were built with.
    const auto comando = [&](const char* nome, const QString& legenda, const QKeySequence& tecla) {
        return comandodajanela(grades.centros, grades.menu, nome, legenda, tecla);
    };
    impressao = comando("impressao", "IMPRIMIR TODOS    (MODO GRÁFICO)", Qt::Key_F10);
    imprimircentro =
        comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO    (MODO GRÁFICO)", Qt::CTRL | Qt::Key_F10);
    impressaomsdos = comando("impressaomsdos", "IMPRIMIR TODOS    (MODO MS-DOS)", Qt::CTRL | Qt::Key_T);
    imprimircentromsdos =
        comando("imprimircentromsdos", "IMPRIMIR CENTRO SELECIONADO    (MODO MS-DOS)", Qt::CTRL | Qt::Key_C);
    selecionarempresa = comandooutraempresa(RxDBGrid1, grades.menu, [this] { empresamudou(); });
    localizarcentro = comando("localizarcentro", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    connect(impressao, &QAction::triggered, this, [this] { imprimirgrafico(false); });
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimirgrafico(true); });
    connect(impressaomsdos, &QAction::triggered, this, [this] { imprimirmatricial(false); });
    connect(imprimircentromsdos, &QAction::triggered, this, [this] { imprimirmatricial(true); });
    connect(localizarcentro, &QAction::triggered, this, &Tfrelfol::localizar);

    setSave([this] { gerararquivo(); });
    setEsc([this] { voltar(); });
    closeOnDone(folha.centro);
    resize(1000, 620);
}

Tfrelfol::~Tfrelfol() = default;

// Indexes are copied as they stand, so the order of the texts in the constructor's option lists is
// part of the contract with the report code: inserting a text in the middle changes what the
// stored numbers mean.
OpcoesDaFolha Tfrelfol::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDaFolha o;
    o.selecao = v.index("selecao");
    o.calculo = v.index("calculo");
    // The level list starts empty, and a combo with nothing selected has index -1; that counts as
    // the first level, 0.
    o.nivel = std::max(0, v.index("nivel"));
    o.opcaoimpressao = v.index("opcaoimpressao");
    o.bases = v.index("bases");
    o.modoimpressao = v.index("modoimpressao");
    o.assinatura = v.index("assinatura");
    o.diretoria = v.index("diretoria");
    o.fontepequena = v.index("fontepequena");
    o.selecaocentro = v.index("selecaocentro");
    return o;
}

// The current establishment goes into `folha` first, because the levels are then asked of `folha`.
void Tfrelfol::preencherniveis() {
    tomarempresaatual(folha);
    ::preencherniveis(
        barra, [this] { return folha.niveis(); }, unidade, this);
}

// The levels are filled before the saved options are loaded, so that a saved level has an item to
// select. The month is marked notKept, so it stays at the current one set here.
void Tfrelfol::primeiraExibicao() {
    folha.mes = atual().competenciaatual;
    mesinformado->setDate(folha.mes);
    preencherniveis();
    const QString login = atual().loginusuario;
    barra.save(login, 0, pastaopcoes);
    barra.load(login, pastaopcoes);
    mesinformado->setFocus();
}

// The options are saved while the combos still hold the user's choices, and the lists are closed
// before the base class ends the window.
void Tfrelfol::done(int resultado) {
    barra.save(atual().loginusuario, 1, pastaopcoes);
    folha.fechar();
    ModalForm::done(resultado);
}

// Interns are selection 6, and for them just the first two calculations exist: 1 (QUINZENAL)
// passes, while 2 (FÉRIAS) or above shows the message, goes back to MENSAL and returns the focus
// to the combo.
bool Tfrelfol::calculoSaida() {
    if (selecao->currentIndex() == 6 && calculo->currentIndex() >= 2) {
        mensagem(atual().titulosistema, "Tipo de Cálculo Selecionado Inexistente Para Estagiário");
        calculo->setCurrentIndex(0);
        calculo->setFocus();
        return false;
    }
    return true;
}

// The month is read on each entry, reduced to its first day, which the sheet relies on when
// comparing months. The options are copied just when the centres are closed; with lists already
// open the copy they were built from is kept, and focusing a combo closes them, so a changed
// option leads to a new listing.
bool Tfrelfol::entrarnasgrades() {
    if (!mostrarrecusas(barra.check())) return false;
    folha.mes = primeirodiadomes(mesinformado->date());
    if (folha.centro.isOpen()) return true;
    folha.opcoes = opcoes();
    return abrircentrosdaempresa(folha, unidade, this);
}

// A grid receiving the focus opens the lists and an option receiving it closes them. The
// calculation is checked on leaving its combo, not on each change, so the user can scroll past a
// refused one.
bool Tfrelfol::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid3 || objeto == RxDBGrid2)
            entrarnasgrades();
        else if (qobject_cast<QComboBox*>(objeto) || objeto == mesinformado)
            folha.fechar();
    } else if (evento->type() == QEvent::FocusOut && objeto == calculo) {
        calculoSaida();
    }
    // The event is still handed on after the handling above, so the widgets keep their normal
    // focus behaviour.
    return ModalForm::eventFilter(objeto, evento);
}

// The helper decides from the focused widget whether Esc steps back through the grids or leaves;
// the window is rejected just in the second case.
void Tfrelfol::voltar() {
    if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid3, RxDBGrid2})) reject();
}

// The focused grid chooses the list searched: workers by name or registration, or centres by name.
// With the focus elsewhere, or the list closed, nothing happens.
void Tfrelfol::localizar() {
    if (RxDBGrid3->hasFocus() && folha.funcionarios.isOpen())
        localizarregistro(this, folha.funcionarios, {"funnom", "funmat"});
    else if (RxDBGrid1->hasFocus() && folha.centro.isOpen())
        localizarregistro(this, folha.centro, {"pccnom", "pccnom"});
}

// The open rows belong to the previous establishment, so they are closed before its levels are
// replaced.
void Tfrelfol::empresamudou() {
    folha.fechar();
    preencherniveis();
    mesinformado->setFocus();
}

// Building the report walks the same datasets the grids show, so the selected centre and worker
// are remembered first and found again afterwards, also after a failed print. An invalid QVariant
// stands for no selection.
void Tfrelfol::imprimirgrafico(bool centroapenas) {
    if (!entrarnasgrades()) return;
    const QVariant centro = folha.centro.isEmpty() ? QVariant() : folha.centro.field("pcccod").value();
    const QVariant trabalhador = folha.funcionarios.isOpen() && !folha.funcionarios.isEmpty()
                                     ? folha.funcionarios.field("dmecod").value()
                                     : QVariant();
    if (folha.opcoes.diretoria == 1) abrirmodulo(fassdir, this);
    // Grouped means centre titles and totals. Level 2 with five centres is grouped; level 0, or a
    // level that lists a single centre, prints plain unless the selected centre was asked for.
    const bool agrupada = centroapenas || (folha.opcoes.nivel != 0 && folha.centro.recordCount() != 1);
    try {
        Tffrtfol layout(folha, agrupada, centroapenas, &dm->zco);
        layout.mesextenso = mesextensodafolha(folha.mes);
        // Set after construction, since the layout's constructor puts a default title here.
        layout.nomedorelatorio = titulodafolha(folha.opcoes.calculo, folha.opcoes.selecao);
        previewReport(layout, this);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    // The centre comes first: the workers listed are those of the selected centre, so the worker
    // can be found just after it.
    if (centro.isValid()) folha.centro.locate("pcccod", {centro});
    if (trabalhador.isValid() && folha.funcionarios.isOpen())
        folha.funcionarios.locate("dmecod", {trabalhador});
}

// The landscape test reads the combo itself and comes before the lists are opened, so a refusal
// costs no query.
void Tfrelfol::imprimirmatricial(bool centroapenas) {
    if (modoimpressao->currentIndex() == 1) {
        mensagem(atual().titulosistema,
                 "Impressão Modo Paisagem Não Disponível Nesta Forma (MS-DOS) de Impressão");
        RxDBGrid1->setFocus();
        return;
    }
    if (!entrarnasgrades()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const CabecalhoEmpresa empresa = lerCabecalhoEmpresa(dm->zco, atual().empresaatual);
        ReportDocument documento = folhamatricial(folha, centroapenas, empresa);
        // The document is already complete, so the read ends and the wait cursor goes before the
        // modal preview opens; the graphic print keeps its read open until the preview returns.
        dm->zco.endRead();
        QApplication::restoreOverrideCursor();
        ReportPreview preview(std::move(documento), this);
        preview.exec();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        // Qt stacks override cursors, so the one set above needs exactly one restore on each path.
        QApplication::restoreOverrideCursor();
        mostrarerro(e.message(), unidade, this);
    }
}

// The options are taken from `folha` after entrarnasgrades has filled them, so the file's name and
// its lines describe the same listing. The lines are produced inside the callback, which leaves
// the database work to the helper that writes the file.
void Tfrelfol::gerararquivo() {
    if (!entrarnasgrades()) return;
    const OpcoesDaFolha& o = folha.opcoes;
    const QString nome = nomedoarquivodafolha(o.calculo, o.selecao, atual().empresaatual,
                                              primeirodiadomes(mesinformado->date()));
    gravararquivonapasta(
        nome, [&] { return linhasdoarquivodafolha(folha); }, unidade, this);
}
