/*
 * Shows the vacation periods of the workers in three linked grids, records or erases the forecast
 * date of enjoyment, and prints the same selection. Focus drives the data: entering a grid runs
 * abrirlistas, which fixes mesdetrabalho and opens the centres; a centre's row change then opens
 * its workers, and a worker's the periods. Entering a selection field closes the three lists, so a
 * changed option takes effect at the next opening. filtrodalista gathers the controls,
 * mesdetrabalho and the current centre into the one filter shared by the lists, the bulk forecasts
 * and the report.
 */
#include "controls/vacation/periods_form.h"

#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/date_prompt.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>

Tfqtdmes* fqtdmes = nullptr;
Tfrelvfe* frelvfe = nullptr;
// Empty until a report module assigns it, so imprimirClick tests it before the call.
std::function<void(const RelatorioDosPeriodos&, QWidget*)> Tfrelvfe::imprimir;

namespace {
const char* kUnidade = "urelvfe";

class CampoMeses : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Pads to two digits: 1 shows as 01 and 22 stays 22, while value() still gives the plain
    // number.
    QString textFromValue(int v) const override { return QString("%1").arg(v, 2, 10, QChar('0')); }
};

} // namespace

Tfqtdmes::Tfqtdmes(QWidget* parent) : ModalForm("fqtdmes", "  QUANTIDADE DE MÊSES", parent, Keys::Own) {
    setGlobal(fqtdmes);
    auto* rotulo = new QLabel("Qtd Mêses", this);
    qtdmeses = new CampoMeses(this);
    qtdmeses->setObjectName("qtdmeses");
    // The bulk forecast takes the value as it comes, so this range is what bounds the months.
    qtdmeses->setRange(1, 22);
    qtdmeses->setValue(1);
    rotulo->setBuddy(qtdmeses);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QHBoxLayout(this);
    l->addWidget(rotulo);
    l->addWidget(qtdmeses);
    l->addWidget(ok);
    // After a reject, exec() does not return Accepted and gravarprevisaotodosClick stops before it
    // asks or writes.
    setEsc([this] { reject(); });
}

Tfqtdmes::~Tfqtdmes() = default;

Tfrelvfe::Tfrelvfe(QWidget* parent)
    : ModalForm("frelvfe", "  VENCIMENTO DE FÉRIAS", parent), barra(this), centro(dm->zco), funcionarios(dm->zco), periodos(dm->zco) {
    setGlobal(frelvfe);
    auto* campos = new QGridLayout;
    // The order of the texts matters because the code works by index: opcao is cast straight to
    // SelecaoDePeriodos, filtro 0 means active workers only, and index 1 turns on calculoprevisao
    // and mostrarfuncao. nivel has no items here; preenchernivel fills it further down.
    barra.build(campos,
                {listOption("selecao", "Seleção", {"FUNCIONÁRIOS", "PROFESSORES", "SERV. PÚBLICOS"}),
                 listOption("filtro", "Opção", {"ATIVOS", "TODOS"}), listOption("nivel", "Nível", {}),
                 listOption("opcao", "Seleção",
                            {"PERÍODO AQUISITIVO", "PREVISÃO DE GOZO", "TODOS OS PERÍODOS", "EM FÉRIAS NO MÊS",
                             "PERÍODOS EM ABERTO (VENCIDOS)", "PERÍODOS EM ABERTO (TODOS)"},
                            4),
                 // Every period is of the current competence: no month to choose.
                 monthOption("mesinformado", "Mês e Ano").onlyWhen([](const OptionValues& o) {
                     return o.index("opcao") != int(SelecaoDePeriodos::TodosOsPeriodos);
                 }),
                 listOption("calculoprevisao", "Valor da Previsão", {"NÃO CALCULAR", "CALCULAR"}),
                 yesNoOption("mostrarfuncao", "Função", 0)},
                7);
    selecao = barra.widget<QComboBox>("selecao");
    filtro = barra.widget<QComboBox>("filtro");
    nivel = barra.widget<QComboBox>("nivel");
    opcao = barra.widget<QComboBox>("opcao");
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculoprevisao = barra.widget<QComboBox>("calculoprevisao");
    mostrarfuncao = barra.widget<QComboBox>("mostrarfuncao");
    connect(selecao, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index 1 gives 7 and index 2 gives 8; anything outside the table, such as -1 for no
        // selection, falls back to 0. The result reaches the queries as the tfu of the filter.
        static const int tipos[] = {0, 7, 8};
        cadselecionado = i >= 0 && i < 3 ? tipos[i] : 0;
    });

    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"PCCNOM", "Centro de Custos", 220}});
    RxDBGrid3->setDataset(&centro);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNMAT", "Matric", 60}, {"FUNNOM", "Funcionário", 240}});
    RxDBGrid1->setDataset(&funcionarios);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FERIPA", "In. Período", 85},
                           {"FERFPA", "Fim Período", 85},
                           {"FERIG1", "Inicio Gozo", 85},
                           {"FERFG1", "Final Gozo", 85},
                           {"FERDFI", "Limite Gozo", 85},
                           {"FERPRV", "Prev. Gozo", 85}});
    RxDBGrid2->setDataset(&periodos);
    // These two connections are the whole master-detail chain: a new centre row reopens the
    // workers, and the worker row that becomes current reopens the periods.
    connect(&centro, &Dataset::currentRowChanged, this, &Tfrelvfe::abrirfuncionarios);
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfrelvfe::abrirperiodos);

    for (DataGrid* g : {RxDBGrid3, RxDBGrid1}) {
        QMenu* m = menudagrade(g);
        const QString s = g->objectName();
        connect(comandodagrade(g, m, "todos" + s, "IMPRIMIR TODOS", Qt::Key_F10), &QAction::triggered, this,
                [this] { imprimirClick(false); });
        connect(comandodagrade(g, m, "centro" + s, "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10),
                &QAction::triggered, this, [this] { imprimirClick(true); });
        connect(comandodagrade(g, m, "outraempresa" + s, "SELECIONAR OUTRA EMPRESA"), &QAction::triggered, this,
                &Tfrelvfe::outraempresaClick);
        connect(comandodagrade(g, m, "localizar" + s, "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered, this,
                &Tfrelvfe::localizarClick);
    }
    QMenu* m = menudagrade(RxDBGrid2);
    connect(comandodagrade(RxDBGrid2, m, "gravarprevisao", "GRAVAR PREVISÃO PARA O PERÍODO SELECIONADO", Qt::Key_F2),
            &QAction::triggered, this, &Tfrelvfe::gravarprevisaoClick);
    connect(comandodagrade(RxDBGrid2, m, "excluirprevisao", "EXCLUIR PREVISÃO SELECIONADA", Qt::Key_Delete),
            &QAction::triggered, this, &Tfrelvfe::excluirprevisaoClick);
    connect(comandodagrade(RxDBGrid2, m, "gravartodos", "GRAVAR PREVISÃO PARA TODOS OS FUNCIONÁRIOS", Qt::Key_F3),
            &QAction::triggered, this, &Tfrelvfe::gravarprevisaotodosClick);
    connect(comandodagrade(RxDBGrid2, m, "excluirtodos", "EXCLUIR PREVISÃO DOS FUNCIONÁRIOS SELECIONADOS",
                           Qt::CTRL | Qt::Key_Delete),
            &QAction::triggered, this, &Tfrelvfe::excluirprevisaotodosClick);
    menujanela = new QMenuBar(this);
    menujanela->setObjectName("menujanela");
    QMenu* opcoes = menujanela->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // The window menu repeats the grid commands without their keys; the shortcuts are given only
    // to the grid commands above. A command added to one place has to be added to the other as
    // well.
    const std::pair<const char*, std::function<void()>> dalista[] = {
        {"IMPRIMIR TODOS", [this] { imprimirClick(false); }},
        {"IMPRIMIR CENTRO SELECIONADO", [this] { imprimirClick(true); }},
        {"SELECIONAR OUTRA EMPRESA", [this] { outraempresaClick(); }},
        {"LOCALIZAR", [this] { localizarClick(); }}};
    for (const auto& [texto, acao] : dalista) {
        QAction* a = opcoes->addAction(QString::fromUtf8(texto));
        // connect keeps its own copy of the function, so the action still works after this local
        // array is gone.
        connect(a, &QAction::triggered, this, acao);
        opcoesdalista << a;
    }
    const std::pair<const char*, std::function<void()>> dosperiodos[] = {
        {"GRAVAR PREVISÃO PARA O PERÍODO SELECIONADO", [this] { gravarprevisaoClick(); }},
        {"EXCLUIR PREVISÃO SELECIONADA", [this] { excluirprevisaoClick(); }},
        {"GRAVAR PREVISÃO PARA TODOS OS FUNCIONÁRIOS", [this] { gravarprevisaotodosClick(); }},
        {"EXCLUIR PREVISÃO DOS FUNCIONÁRIOS SELECIONADOS", [this] { excluirprevisaotodosClick(); }}};
    for (const auto& [texto, acao] : dosperiodos) {
        QAction* a = opcoes->addAction(QString::fromUtf8(texto));
        connect(a, &QAction::triggered, this, acao);
        opcoesdosperiodos << a;
    }
    // Both groups start hidden; the event filter shows one of them once a grid takes the focus.
    mostraropcoes(false, false);

    auto* f7 = new QAction(this);
    f7->setShortcut(Qt::Key_F7);
    // The window context lets F7 work from the selection fields too, not just from a grid.
    f7->setShortcutContext(Qt::WindowShortcut);
    addAction(f7);
    connect(f7, &QAction::triggered, this, &Tfrelvfe::outraempresaClick);
    // The filter treats whatever is in this list and is not one of the three grids as a selection
    // field, so a widget added here closes the lists when it gets the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{RxDBGrid3, RxDBGrid1, RxDBGrid2, selecao, filtro, nivel, opcao,
                                                     mesinformado, calculoprevisao, mostrarfuncao})
        w->installEventFilter(this);

    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid3, 1);
    grades->addWidget(RxDBGrid1, 1);
    auto* l = new QVBoxLayout(this);
    l->setMenuBar(menujanela);
    l->addLayout(campos);
    l->addLayout(grades, 1);
    l->addWidget(RxDBGrid2, 1);
    resize(1000, 640);
    // Esc steps back one level at a time: periods, workers, centres, selecao, and only from
    // selecao does it close the window. From another selection field it goes to the centres, which
    // opens the lists through the event filter.
    setEsc([this] {
        if (selecao->hasFocus())
            reject();
        else if (RxDBGrid2->hasFocus())
            RxDBGrid1->setFocus();
        else if (RxDBGrid1->hasFocus())
            RxDBGrid3->setFocus();
        else if (RxDBGrid3->hasFocus())
            selecao->setFocus();
        else
            RxDBGrid3->setFocus();
    });
    closeOnDone(periodos);
    closeOnDone(funcionarios);
    closeOnDone(centro);
    closeOnDone(dm->empresas);

    mesdetrabalho = atual().competenciaatual;
    mesinformado->setDate(mesdetrabalho);
    // A failure here is shown and the constructor goes on, so the window still opens and the other
    // fields keep working.
    try {
        preenchernivel(nivel, atual().planocentro);
    } catch (const std::exception& e) {
        falha(e);
    }
    // dm->empresas belongs to the shared data module and may hold another query, hence the full
    // reset. outraempresaClick later changes only the parameter and relies on the SQL set here.
    dm->empresas.close();
    dm->empresas.clearParams();
    dm->empresas.setSql("select empnom, empeco, empcgm, emptip, empdpc from emp where empcod=:emp");
    dm->empresas.setParam("emp", atual().empresaatual);
    abrirconsulta(dm->empresas, kUnidade, this);
}

Tfrelvfe::~Tfrelvfe() = default;

void Tfrelvfe::primeiraExibicao() {
    selecao->setFocus();
}

void Tfrelvfe::mostraropcoes(bool lista, bool periodos_) {
    for (QAction* a : opcoesdalista)
        a->setVisible(lista);
    for (QAction* a : opcoesdosperiodos)
        a->setVisible(periodos_);
}

void Tfrelvfe::falha(const std::exception& e) {
    // The exception text is decoded as UTF-8, so messages thrown with accents must be in that
    // encoding.
    mostrarerro(QString::fromUtf8(e.what()), kUnidade, this);
}

bool Tfrelvfe::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // The lists are opened or closed before the base class sees the event, and its answer is
        // returned unchanged, so the focus change itself is not swallowed.
        if (objeto == RxDBGrid3 || objeto == RxDBGrid1 || objeto == RxDBGrid2) {
            abrirlistas();
            mostraropcoes(objeto != RxDBGrid2, objeto == RxDBGrid2);
        } else {
            fecharlistas();
            mostraropcoes(false, false);
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

// The month comes from mesdetrabalho and not from the field, so abrirlistas or imprimirClick must
// have set it first. Call it anew for each use, since the centre is read from the current row.
FiltroDePeriodos Tfrelvfe::filtrodalista() const {
    FiltroDePeriodos f;
    f.empresa = atual().empresaatual;
    f.selecao = SelecaoDePeriodos(opcao->currentIndex());
    f.mes = mesdetrabalho;
    f.tfu = cadselecionado;
    f.ativos = filtro->currentIndex() == 0;
    // With the centres closed or empty, pcccta keeps its default value instead of reading a field
    // from no row.
    if (centro.isOpen() && !centro.isEmpty()) f.pcccta = centro.field("pcccta").asString();
    return f;
}

void Tfrelvfe::abrirlistas() {
    // This selection has no month to choose, so the current competence is used and written back to
    // the field. For the others a refused check leaves the lists as they were.
    if (opcao->currentIndex() == int(SelecaoDePeriodos::TodosOsPeriodos)) {
        mesdetrabalho = atual().competenciaatual;
        mesinformado->setDate(mesdetrabalho);
    } else {
        if (!mostrarrecusas(barra.check())) return;
        mesdetrabalho = primeirodiadomes(mesinformado->date());
    }
    // Moving from one grid to another lands here with the centres open; returning keeps the rows
    // where they are instead of querying again.
    if (centro.isOpen()) return;
    try {
        abrircentros(centro, atual().planocentro, nivel->currentIndex() + 1);
    } catch (const std::exception& e) {
        falha(e);
    }
}

// Closes from the detail up to the master, so no list stays open after the one it depends on.
void Tfrelvfe::fecharlistas() {
    periodos.close();
    funcionarios.close();
    centro.close();
}

void Tfrelvfe::abrirfuncionarios() {
    // Without a current centre the details are closed, otherwise the workers and periods of the
    // previous centre would stay on screen.
    if (!centro.isOpen() || centro.isEmpty()) {
        periodos.close();
        funcionarios.close();
        return;
    }
    try {
        abrirfuncionariosdosperiodos(funcionarios, filtrodalista());
    } catch (const std::exception& e) {
        falha(e);
    }
}

void Tfrelvfe::abrirperiodos() {
    // The period query needs the funcod of a current worker, so with none the grid is emptied by
    // closing it.
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) {
        periodos.close();
        return;
    }
    try {
        abrirperiodosdofuncionario(periodos, filtrodalista(), int(funcionarios.field("funcod").asInteger()));
        Tdm2::vincular(periodos, "ferab1", Tdm2::abferias);
        Tdm2::vincular(periodos, "ferdt1", Tdm2::addecimo);
    } catch (const std::exception& e) {
        falha(e);
    }
}

void Tfrelvfe::gravarprevisaoClick() {
    if (!periodos.isOpen() || periodos.isEmpty() || periodos.field("feripa").isNull()) return;
    // A period with both ends of its enjoyment filled takes no forecast; one with just the start
    // or just the end still does.
    if (!periodos.field("ferig1").isNull() && !periodos.field("ferfg1").isNull()) return;
    // The keys are copied before the dialog runs its own event loop, so the date is written to the
    // period that was selected when it opened.
    const QDate ferfpa = periodos.field("ferfpa").asDate();
    const QDate feripa = periodos.field("feripa").asDate();
    const int funcod = int(funcionarios.field("funcod").asInteger());
    Tfdatainf d(this);
    d.setWindowTitle("PREVISÃO DE FÉRIAS");
    // The proposed date is derived from the forecast already stored, if there is one, and from the
    // end of the period.
    d.proporData(previsaoproposta(periodos.field("ferprv").asDate(), ferfpa));
    if (d.exec() != QDialog::Accepted) return;
    const std::optional<QDate> data = d.data();
    if (!data || !data->isValid()) return;
    try {
        // Two kinds of failure: a returned text is a refusal, shown as a plain message with
        // nothing to refresh, while an exception goes to falha.
        const QString recusa = gravarprevisao(atual().empresaatual, funcod, feripa, ferfpa, *data);
        if (!recusa.isEmpty()) {
            mensagem(atual().titulosistema, recusa);
            return;
        }
        if (periodos.isOpen()) periodos.refresh();
    } catch (const std::exception& e) {
        falha(e);
    }
}

void Tfrelvfe::excluirprevisaoClick() {
    if (!periodos.isOpen() || periodos.isEmpty() || periodos.field("ferprv").isNull()) return;
    try {
        // Erasing is the same write with a null QDate as the forecast, keyed by worker and period.
        gravarprevisao(atual().empresaatual, int(funcionarios.field("funcod").asInteger()),
                       periodos.field("feripa").asDate(), periodos.field("ferfpa").asDate(), QDate());
        periodos.refresh();
    } catch (const std::exception& e) {
        falha(e);
    }
}

void Tfrelvfe::gravarprevisaotodosClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    Tfqtdmes q(this);
    if (q.exec() != QDialog::Accepted) return;
    const int meses = q.qtdmeses->value();
    // The question quotes the chosen number of months; leaving the dialog or answering no ends
    // here with nothing written.
    if (!confirmar(atual().titulosistema, perguntaprevisao(meses))) return;
    // The worker dataset itself is handed to the bulk run, which may move its row, so the current
    // funcod is kept to come back to.
    const QVariant atual_ = funcionarios.field("funcod").value();
    gravarprevisaotodos(funcionarios, filtrodalista(), meses,
                        [this](const QString& m) { mostrarerro(m, kUnidade, this); });
    try {
        periodos.refresh();
    } catch (const std::exception& e) {
        falha(e);
    }
    // Runs even when the refresh failed, so the user returns to the same worker; a row change on
    // the way reopens the periods through the usual chain.
    funcionarios.locate("funcod", {atual_});
}

void Tfrelvfe::excluirprevisaotodosClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const QVariant atual_ = funcionarios.field("funcod").value();
    // Takes the same filter as the bulk recording, so it acts on the workers as now listed. Its
    // errors come back as text through the callback.
    excluirprevisaotodos(funcionarios, filtrodalista(), [this](const QString& m) { mostrarerro(m, kUnidade, this); });
    try {
        periodos.refresh();
    } catch (const std::exception& e) {
        falha(e);
    }
    funcionarios.locate("funcod", {atual_});
}

void Tfrelvfe::imprimirClick(bool somenteatual) {
    if (!centro.isOpen() || centro.isEmpty() || !mostrarrecusas(barra.check())) return;
    // The month is worked out again because the field may differ from what it was when the lists
    // were opened; filtrodalista below reads the result.
    mesdetrabalho = opcao->currentIndex() == int(SelecaoDePeriodos::TodosOsPeriodos)
                        ? atual().competenciaatual
                        : primeirodiadomes(mesinformado->date());
    // The report receives centro itself, so both positions are noted first; funcod stays an
    // invalid QVariant when there is no worker to return to.
    const QVariant pcccod = centro.field("pcccod").value();
    const QVariant funcod = funcionarios.isOpen() && !funcionarios.isEmpty() ? funcionarios.field("funcod").value()
                                                                              : QVariant();
    try {
        const RelatorioDosPeriodos r =
            montarrelatorioperiodos(centro, somenteatual, filtrodalista(), atual().competenciaatual,
                                    nivel->currentIndex() <= 0, calculoprevisao->currentIndex() == 1,
                                    mostrarfuncao->currentIndex() == 1);
        if (imprimir) imprimir(r, this);
    } catch (const std::exception& e) {
        falha(e);
    }
    // The centre goes first: its row change reloads the workers, and a worker located earlier
    // would be lost in that reload. This also runs after a failed report.
    centro.locate("pcccod", {pcccod});
    if (funcod.isValid() && funcionarios.isOpen()) funcionarios.locate("funcod", {funcod});
}

void Tfrelvfe::outraempresaClick() {
    // The callback lets the picker close the lists of the old company; the block below runs only
    // when the picker returns true.
    if (outroestabelecimento(this, kUnidade, [this] { fecharlistas(); }, nivel)) {
        // This form lists the centres of the last level.
        nivel->setCurrentIndex(nivel->count() - 1);
        dm->empresas.close();
        dm->empresas.setParam("emp", atual().empresaatual);
        abrirconsulta(dm->empresas, kUnidade, this);
    }
    // Focus on selecao already closes the lists through the event filter, but no FocusIn comes if
    // it had the focus before, so they are also closed explicitly.
    selecao->setFocus();
    fecharlistas();
}

void Tfrelvfe::localizarClick() {
    // The centre grid's focus selects the search by centre name; in the other cases the search
    // goes through the workers, provided they are open.
    if (RxDBGrid3->hasFocus() && centro.isOpen()) {
        TDataSetLocate l(&centro, "pccnom", "pccnom", this);
        l.Execute();
    } else if (funcionarios.isOpen()) {
        TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
        l.Execute();
    }
}
