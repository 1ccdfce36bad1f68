/*
 * Runs a screen where keyboard focus drives the data. Focusing a grid checks the options, opens
 * the lists, provisions the workers still pending for the month and sets which commands are
 * enabled. Focusing an option closes the lists again, so the next entry starts from the new
 * choices. The print, recalculate, delete and balance commands then work on those open lists, the
 * last three on the selected worker row. The lists, the month's tables and the reports share the
 * connection dm->zco, and the methods that load or print end its read on success and on failure
 * alike.
 */
#include "reports/payroll/provisions/provision_workbench.h"

#include "frame/routines/window_routines.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "reports/payroll/list_helpers.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"
#include "reports/payroll/provisions/provision_forms.h"
#include "reports/payroll/provisions/provision_generation.h"
#include "reports/payroll/provisions/provision_reports.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

Tfrelprov* frelprov = nullptr;

namespace {
const char* const unidade = "urelprov";
const char* const legenda = "  PROVISÃO";
} // namespace

Tfrelprov::Tfrelprov(QWidget* parent)
    : ModalForm("frelprov", legenda, parent), barraopcoes(this), listas(dm->zco) {
    setGlobal(frelprov);
    auto* campos = new QGridLayout;
    // The keys are what the look-ups below and entrarnasgrades find the options by, and the item
    // order fixes the indices tested elsewhere, such as opcao 1 for the 13th salary. The level
    // list starts empty because preencherniveis fills it from the current plan.
    barraopcoes.build(campos,
                      {monthOption("mesinformado", "Mês e Ano"), listOption("opcao", "Opção", {"FÉRIAS", "13º SALÁRIO"}),
                       listOption("tipo", "Tipo", {"INTEGRAL/PAGO NO MÊS", "MENSAL", "MENSAL/SALDO - PAGO NO MÊS"}),
                       listOption("nivel", "Nível", {}), listOption("selecao", "Funcionários", {"ATIVOS DO MÊS", "TODOS"})},
                      5);
    // eventFilter has to see focus reach the option fields, since that is what closes the lists
    // before an option changes under them.
    for (const OptionField& o : barraopcoes.fields())
        barraopcoes.widget(o.key)->installEventFilter(this);
    mesinformado = barraopcoes.widget<CampoMes>("mesinformado");
    opcao = barraopcoes.widget<TQzComboBox>("opcao");
    tipo = barraopcoes.widget<TQzComboBox>("tipo");
    nivel = barraopcoes.widget<TQzComboBox>("nivel");
    selecao = barraopcoes.widget<TQzComboBox>("selecao");
    const int coluna = int(barraopcoes.fields().size());
    botaoresumo = new QPushButton(" Imprimir o &Resumo \n de  Férias  e  13º", this);
    botaoresumo->setObjectName("botaoresumo");
    // Shown by entrarnasgrades once the options pass their checks, and hidden again when an option
    // gets the focus.
    botaoresumo->hide();
    campos->addWidget(botaoresumo, 0, coluna, 2, 1);
    connect(botaoresumo, &QPushButton::clicked, this, &Tfrelprov::imprimirresumo);
    // Index 1 is the 13th salary, which has the month-by-month grid; index 0, vacation, hides it.
    connect(opcao, &QComboBox::currentIndexChanged, this, [this](int i) { RxDBGrid4->setVisible(i == 1); });
    connect(tipo, &QComboBox::currentIndexChanged, this, &Tfrelprov::tipoMudou);

    RxDBGrid1 = novagrade(this, "RxDBGrid1", &listas.centro, {{"PCCNOM", "Centro de Custos", 220}});
    RxDBGrid3 = novagrade(this, "RxDBGrid3", &listas.funcionarios,
                          {{"FUNNOM", "Funcionário", 220}, {"FUNADM", "Admissão", 80}});
    // Created without columns because they depend on the kind; tipoMudou sets them.
    RxDBGrid2 = novagrade(this, "RxDBGrid2", &listas.provisao, {});
    RxDBGrid4 = novagrade(this, "RxDBGrid4", &listas.anual,
                          {{"MESEANO", "Mês/Ano", 60},
                           {"SDEANT", "Anterior", 80},
                           {"SDEPRV", "Provisão", 80},
                           {"SDEDTE", "13º", 80},
                           {"SDEATU", "Atual", 80},
                           {"SDESAL", "Transporte", 80}});
    // The two signals above fire only on a change of index, so the starting state is set by hand:
    // annual grid hidden, columns of the current kind in place.
    RxDBGrid4->hide();
    tipoMudou();

    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1);
    grades->addWidget(RxDBGrid3);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);
    l->addWidget(RxDBGrid4);

    QMenu* menu = menudagrade(RxDBGrid1);
    for (DataGrid* g : {RxDBGrid2, RxDBGrid3})
        menususpenso(g, menu);
    const auto comando = [&](const char* nome, const QString& texto, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid1, menu, nome, texto, tecla);
        // The actions are created on the centres grid, so the window-wide context is what lets
        // their keys work from the other grids too. Whether a key acts at a given moment then
        // depends on habilitar.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    imprimirtodos = comando("imprimirtodos", "IMPRIMIR TODOS", Qt::Key_F10);
    imprimircentro = comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
    selecionarempresa = comando("selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    localizar = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    saldoanterior = comando("saldoanterior", "INFORMAR SALDO ANTERIOR  (FUNCIONÁRIO SELECIONADO)", Qt::CTRL | Qt::Key_S);
    refazertodos = comando("refazertodos", "REFAZER PROVISÃO  (TODOS OS FUNCIONÁRIOS)", {});
    refazerfuncionario = comando("refazerfuncionario", "REFAZER PROVISÃO  (FUNCIONÁRIO SELECIONADO)", Qt::Key_F3);
    excluirprovisoes =
        comando("excluirprovisoes", "EXCLUIR TODAS AS PROVISÕES (FUNCIONÁRIO SELECIONADO)", Qt::Key_Delete);
    consistencia = comando("consistencia", "IMPRESSÃO DE SALDOS (CONSISTÊNCIA)", Qt::ALT | Qt::Key_F10);
    connect(imprimirtodos, &QAction::triggered, this, [this] { imprimir(false); });
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimir(true); });
    connect(selecionarempresa, &QAction::triggered, this, &Tfrelprov::outraempresa);
    connect(localizar, &QAction::triggered, this, &Tfrelprov::localizarClick);
    connect(saldoanterior, &QAction::triggered, this, &Tfrelprov::informarsaldo);
    connect(refazertodos, &QAction::triggered, this, &Tfrelprov::refazertodosClick);
    connect(refazerfuncionario, &QAction::triggered, this, &Tfrelprov::refazer);
    connect(excluirprovisoes, &QAction::triggered, this, &Tfrelprov::excluir);
    connect(consistencia, &QAction::triggered, this, &Tfrelprov::imprimirconsistencia);
    auto* barra = new QMenuBar(this);
    QMenu* opcoes = barra->addMenu("     OPÇÕES DISPONÍVEIS     ");
    const auto item = [&](const QString& texto, auto acao) {
        QAction* a = opcoes->addAction(texto);
        connect(a, &QAction::triggered, this, acao);
        // The order of the item calls below is significant: habilitar enables these entries by
        // position, with 4 as the balance and 6 and 7 as the two worker commands. A new entry in
        // the middle means changing the numbers there.
        opcoesdisponiveis << a;
    };
    item("IMPRIMIR TODOS", [this] { imprimir(false); });
    item("IMPRIMIR CENTRO SELECIONADO", [this] { imprimir(true); });
    item("SELECIONAR OUTRA EMPRESA", [this] { outraempresa(); });
    item("LOCALIZAR", [this] { localizarClick(); });
    item("ATUALIZAR SANDO ANTERIOR", [this] { informarsaldo(); });
    item("REFAZER MÊSES ANTERIORES (T0D0S)", [this] { refazertodosClick(); });
    item("REFAZER MÊSES ANTERIORES (FUNCIONÁRIO SELECIONADO)", [this] { refazer(); });
    item("LIMPAR TABELA DE PROVISÃO (FUNCIONÁRIO SELECIONADO)", [this] { excluir(); });
    l->setMenuBar(barra);
    // No grid has the focus yet, so this disables the commands. It has to come after both menus
    // are built, because it touches every action in them.
    habilitar(nullptr);

    setEsc([this] { voltar(); });
    closeOnDone(listas.centro);
    closeOnDone(listas.consistencia);
    closeOnDone(dm->indices);
    closeOnDone(dm->empresas);
    resize(880, 560);
}

Tfrelprov::~Tfrelprov() = default;

// The month starts at the current competence. The focus goes to the month field last, so the lists
// wait until the user moves into a grid.
void Tfrelprov::primeiraExibicao() {
    listas.mes = atual().competenciaatual;
    mesinformado->setDate(listas.mes);
    umcentro = false;
    abrirtabelasdomes();
    preencherniveis();
    mesinformado->setFocus();
}

// Called on first display and again after a change of establishment, which is why both datasets
// are closed and their parameters cleared before the new SQL. The indices follow the current
// competence, not the month typed in the field. A failure is reported and the form stays open.
void Tfrelprov::abrirtabelasdomes() {
    try {
        dm->indices.close();
        dm->indices.clearParams();
        dm->indices.setSql("select * from ime where indmac=:mac");
        dm->indices.setParam("mac", atual().competenciaatual);
        dm->indices.open();
        dm->empresas.close();
        dm->empresas.clearParams();
        dm->empresas.setSql("select empreg, empcod, empnom, emptip, empeco, empcgm, emppfp, emprir, empalm, empcrf, "
                            "       empdal, empceb, empccb, empdcb, empcam, empccm, empdcm, empvam, empsvg, empcpm, "
                            "       emppat, emppvs, empsim, emppte, empfap, empppe "
                            "from emp where empcod=:emp ");
        dm->empresas.setParam("emp", atual().empresaatual);
        dm->empresas.open();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// The plan is stored in the lists first, as the level choices come from it. The :: is needed
// because this method has the same name as the free function and would hide it.
void Tfrelprov::preencherniveis() {
    listas.empresa = atual().empresaatual;
    listas.plano = atual().planocentro;
    ::preencherniveis(nivel, listas.plano, unidade, this);
}

// Binds each title to a field by position: the first title shows SPR1, the second SPR2 and so on,
// so the order of titulosdaprovisao must match the order of the SPR fields.
void Tfrelprov::tipoMudou() {
    const QStringList t = titulosdaprovisao(tipo->currentIndex());
    QList<GridColumn> colunas;
    for (int i = 0; i < t.size(); ++i)
        colunas.append({QString("SPR%1").arg(i + 1), t[i], 75});
    RxDBGrid2->setColumns(colunas);
}

// The month is taken over on each call, but the options only when the centres are closed, so
// moving from one grid to another does not reload anything. This relies on eventFilter closing the
// lists whenever an option is focused.
bool Tfrelprov::entrarnasgrades() {
    if (!mostrarrecusas(barraopcoes.check())) return false;
    listas.mes = primeirodiadomes(mesinformado->date());
    botaoresumo->show();
    if (listas.centro.isOpen()) return true;
    const OptionValues o = barraopcoes.values();
    // A combo box without a selection has index -1; max turns that into level 0, the first level.
    listas.opcoes = {o.index("opcao"), o.index("tipo"), std::max(0, o.index("nivel")), o.index("selecao")};
    listas.empresa = atual().empresaatual;
    listas.plano = atual().planocentro;
    try {
        // The order matters: the pending provisions are generated before the workers are opened,
        // so the worker list is read after the generation has written its values.
        listas.abrircentros();
        const ParametrosDaProvisao p = lerparametrosdaprovisao(dm->zco, listas.empresa);
        dm->zco.endRead();
        // The title names the worker being checked. Events are processed so that it repaints
        // during the loop, with user input left out so that a key or click cannot start another
        // command halfway through.
        gerarprovisoespendentes(dm->zco, p, listas.mes, [this](const QString& nome) {
            setWindowTitle("  UM MOMENTO - VERIFICANDO PROVISÃO DE " + nome);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        listas.abrirfuncionarios();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        // Closing the lists undoes a partial opening; otherwise the next entry would find the
        // centres open and return early without generating the provisions.
        dm->zco.endRead();
        setWindowTitle(legenda);
        listas.fechar();
        mostrarerro(e.message(), unidade, this);
        return false;
    }
    setWindowTitle(legenda);
    return true;
}

// Reads the selected worker's data again. The commands that change it, refazer, excluir and
// informarsaldo, end here so that the grids show the stored values.
void Tfrelprov::atualizarprovisao() {
    try {
        listas.abrirdadosdofuncionario();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// Takes the object that has the focus. Null and the annual grid both count as no list, which
// disables the commands.
void Tfrelprov::habilitar(QObject* grade) {
    const bool lista = grade == RxDBGrid1 || grade == RxDBGrid2 || grade == RxDBGrid3;
    for (QAction* a : {imprimirtodos, selecionarempresa, localizar, refazertodos, consistencia})
        a->setEnabled(lista);
    // Level 0 prints no centre bands, so printing a single centre needs a deeper level.
    imprimircentro->setEnabled(lista && nivel->currentIndex() > 0);
    const bool trabalhador = grade == RxDBGrid3;
    refazerfuncionario->setEnabled(trabalhador);
    excluirprovisoes->setEnabled(trabalhador);
    // The field's date is brought to the first day of its month before comparing: 15/03 becomes
    // 01/03 and equals a March competence of 01/03.
    const bool competencia = primeirodiadomes(mesinformado->date()) == atual().competenciaatual;
    saldoanterior->setEnabled(trabalhador && competencia);
    // Entries 0 to 5 need one of the three lists, 6 and 7 need the worker list. Entry 4, the
    // balance, also needs the competence month while the worker list has the focus.
    for (int i = 0; i < opcoesdisponiveis.size(); ++i)
        opcoesdisponiveis[i]->setEnabled(i < 6 ? lista && (i != 4 || !trabalhador || competencia) : trabalhador);
}

bool Tfrelprov::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3 || objeto == RxDBGrid4) {
            // When entry fails the commands keep their previous state, and the base class still
            // gets the event.
            if (!entrarnasgrades()) return ModalForm::eventFilter(objeto, evento);
            habilitar(objeto);
        } else if (qobject_cast<QComboBox*>(objeto) || objeto == mesinformado) {
            // The open lists belong to the options they were opened with, so reaching any combo
            // box or the month field discards them.
            listas.fechar();
            botaoresumo->hide();
            habilitar(nullptr);
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == RxDBGrid3) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        // Ctrl+D in the worker list enables the balance command outside the competence month,
        // which is how informarsaldo is reached for an earlier month. The next call of habilitar
        // sets the usual state again.
        if (k->key() == Qt::Key_D && (k->modifiers() & Qt::ControlModifier)) saldoanterior->setEnabled(true);
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfrelprov::voltar() {
    if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid3, RxDBGrid2})) reject();
}

void Tfrelprov::imprimir(bool centroapenas) {
    if (!entrarnasgrades()) return;
    // Kept in the form because imprimirresumo uses it too: after printing one centre, the summary
    // covers that centre until everything is printed or the establishment changes.
    umcentro = centroapenas;
    try {
        auto layout = relatoriodaprovisao(listas, {listas.opcoes.nivel == 0, umcentro}, &dm->zco);
        layout->mesextenso = mesdacompetencia(listas.mes);
        // The lines are already built, so the read is ended before the preview opens and is not
        // held while the user looks at the report. The second call covers whatever the preview
        // itself reads.
        dm->zco.endRead();
        previewReport(*layout, this);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfrelprov::imprimirresumo() {
    if (!entrarnasgrades()) return;
    try {
        auto layout = resumodaprovisao(listas, {listas.opcoes.nivel == 0, umcentro}, &dm->zco);
        layout->mesextenso = mesdacompetencia(listas.mes);
        dm->zco.endRead();
        previewReport(*layout, this);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfrelprov::imprimirconsistencia() {
    if (!mostrarrecusas(barraopcoes.check())) return;
    listas.mes = primeirodiadomes(mesinformado->date());
    // Tested before the lists are entered, so a refused month generates nothing. The report sets
    // the month against the one before it: 03/2024 goes on, 01/2024 stops here.
    if (listas.mes.month() == 1) {
        mensagem(atual().titulosistema, "Mês Inicial, Sem Dados de 13º do Mês Anterior");
        RxDBGrid3->setFocus();
        return;
    }
    if (!entrarnasgrades()) return;
    try {
        listas.abrirconsistencia();
        auto layout = consistenciadaprovisao(listas, &dm->zco);
        layout->mesextenso = mesdacompetencia(listas.mes);
        dm->zco.endRead();
        previewReport(*layout, this);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfrelprov::refazer() {
    // The worker comes from the current row, so a closed or empty list leaves nothing to do.
    if (!listas.funcionarios.isOpen() || listas.funcionarios.isEmpty()) return;
    const ValoresAtuais& v = atual();
    TrabalhadorDaProvisao t{int(listas.funcionarios.field("funcod").asInteger()),
                            listas.funcionarios.field("funnom").asString(),
                            listas.funcionarios.field("funadm").asDate(), listas.funcionarios.field("resafa").asDate()};
    // The period runs to the current competence, whatever month the field shows. The list serves
    // only the question below; when it is empty both dates come out blank and the question is
    // still asked.
    const QList<QDate> meses = mesesdaprovisao(t, v.competenciaatual);
    const QString primeiro = meses.isEmpty() ? QString() : meses.first().toString("MM/yyyy");
    const QString ultimo = meses.isEmpty() ? QString() : meses.last().toString("MM/yyyy");
    if (!confirmar(v.titulosistema, "ESTA ROTINA VAI RECALCULAR VALORES JÁ PROVISIONADOS\nNO PERIODO DE " + primeiro +
                                        " À " + ultimo +
                                        "\n\n(OBSERVE QUE O PERÍODO É DA ADMISSÃO ATÉ O MÊS EM CÁLCULO)\n\n"
                                        "CONFIRMA REFAZER PROVISÃO DO FUNCIONÁRIO SELECIONADO?")) {
        RxDBGrid3->setFocus();
        return;
    }
    if (!fsplash) new Tfsplash;
    try {
        const ParametrosDaProvisao p = lerparametrosdaprovisao(dm->zco, v.empresaatual);
        dm->zco.endRead();
        // The list holds just this worker. The callback puts the worker's name and the month in
        // progress into the wait window.
        refazerprovisoes(dm->zco, p, {t}, v.competenciaatual, {}, [](const TrabalhadorDaProvisao& x, const QDate& m) {
            mensagemdeespera(textodorecalculoindividual(x.nome, m));
        });
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        // The wait window closes before the error appears. Moving the focus to the month field
        // then closes the lists through eventFilter, so the next entry reads them afresh.
        fecharespera();
        mostrarerro(e.message(), unidade, this);
        mesinformado->setFocus();
        return;
    }
    atualizarprovisao();
    fecharespera();
    sinalsonoro(0);
}

void Tfrelprov::excluir() {
    const ValoresAtuais& v = atual();
    // The month is checked before the worker and before the question, so a refused month ends with
    // its message alone.
    if (const auto r = conferirexclusao(primeirodiadomes(mesinformado->date()), v.competenciaatual)) {
        mensagem(v.titulosistema, r->message);
        return;
    }
    if (!listas.funcionarios.isOpen() || listas.funcionarios.isEmpty()) return;
    if (!confirmarpadraonao(v.titulosistema, "Tem Certeza de Limpar Todas as Provisões Gravadas Anteriormente?")) return;
    // The call carries the establishment and the worker but no month, in line with the question
    // about all provisions. The :: reaches the free function, which the action of the same name
    // would hide.
    try {
        ::excluirprovisoes(dm->zco, v.empresaatual, int(listas.funcionarios.field("funcod").asInteger()));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    atualizarprovisao();
    mensagem(v.titulosistema, "Provisão Excluída Com Sucesso");
}

void Tfrelprov::informarsaldo() {
    if (!listas.funcionarios.isOpen() || listas.funcionarios.isEmpty()) return;
    const QDate mes = primeirodiadomes(mesinformado->date());
    const QDate competencia = atual().competenciaatual;
    const Dataset& f = listas.funcionarios;
    const TrabalhadorDoSaldo t{int(f.field("funcod").asInteger()), f.field("funnom").asString(),
                               int(f.field("funpcc").asInteger()), f.field("functa").asString(),
                               f.field("funsat").asMoney(), int(f.field("funcat").asInteger())};
    // The month chooses the window. With a competence of 05/2024, a field of 03/2024 opens
    // fsalpro2 and 05/2024 opens fsalprov, while 06/2024 opens none and skips the refresh.
    if (competencia > mes)
        abrirmodulo(fsalpro2, t, mes, this);
    else if (competencia == mes)
        abrirmodulo(fsalprov, t, mes, this);
    else
        return;
    atualizarprovisao();
}

// The worker list is opened again afterwards, since the recalculation may have changed what it
// shows.
void Tfrelprov::refazertodosClick() {
    abrirmodulo(fopcprov, this);
    try {
        listas.abrirfuncionarios();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfrelprov::outraempresa() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    if (atual().empresaatual != antes) {
        // Only a real change gets here; picking the same establishment keeps the lists. The
        // one-centre flag is dropped because the centre belonged to the old establishment, and the
        // tables and levels are loaded again for the new one.
        umcentro = false;
        listas.fechar();
        abrirtabelasdomes();
        preencherniveis();
        mesinformado->setFocus();
    }
}

// The focused grid decides what is searched: workers by funnom or funmat, centres by pccnom. With
// the focus elsewhere nothing happens.
void Tfrelprov::localizarClick() {
    if (RxDBGrid3->hasFocus() && listas.funcionarios.isOpen())
        localizarregistro(this, listas.funcionarios, {"funnom", "funmat"});
    else if (RxDBGrid1->hasFocus() && listas.centro.isOpen())
        localizarregistro(this, listas.centro, {"pccnom", "pccnom"});
}
