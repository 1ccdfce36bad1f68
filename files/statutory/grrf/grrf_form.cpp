/*
 * Shows the workers with termination payments in a period as a chain of three lists: centres, the
 * workers of the current centre, and the amounts of the current worker. A change of row in one
 * list reopens the next. Focus drives the start of the chain: entering a grid opens the centres
 * with the values then in the fields, and entering one of the watched fields closes them. The
 * worker marks are written to the database at once and cleared when the screen closes.
 */
#include "files/statutory/grrf/grrf_form.h"

#include "files/statutory/grrf/grrf_reading.h"
#include "files/statutory/statutory_centre_forms.h"
#include "files/statutory/statutory_centres.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfgrrf* fgrrf = nullptr;

namespace {
const QString unidade = "ugrrf";

// The position in the list is the value of the type, so the items have to keep the order of
// `TipoDeRescisaoGrrf`. With nothing chosen the index is -1, which becomes 0.
TipoDeRescisaoGrrf tipodarescisao(const TQzComboBox* lista) {
    return static_cast<TipoDeRescisaoGrrf>(std::clamp(lista->currentIndex(), 0, 2));
}
} // namespace

Tfgrrf::Tfgrrf(QWidget* parent)
    : ModalForm("fgrrf", "  ARQUIVO PARA VALIDAÇÃO DA GUIA DE RECOLHIMENTO RESCISÓRIO DO FGTS - G.R.R.F.", parent),
      empresas(dm->zco), centro(dm->zco), funcionarios(dm->zco), grrf(dm->zco) {
    setGlobal(fgrrf);
    const CamposDoPeriodo periodo = criarcamposdoperiodo(this);
    inicio = periodo.inicio;
    final_ = periodo.final_;
    nivel = periodo.nivel;
    tiporescisao = new TQzComboBox(this);
    tiporescisao->setObjectName("tiporescisao");
    tiporescisao->addItems({"NORMAL", "COMPLEMENTAR", "TODAS"});
    // Starts at "TODAS", the third item.
    tiporescisao->setCurrentIndex(2);
    pagamento = new CampoData(this);
    pagamento->setObjectName("pagamento");
    empcso = new TQzComboBox(this);
    empcso->setObjectName("empcso");
    empcso->addItems({"Recolher Contribuição Social Normalmente na Grrf", "Empresa Com Liminar Para Não Recolhimento"});
    auto* topo = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> campos = {{"Dia Pgto. Inicial", inicio},
                                                        {"Dia Pgto. Final", final_},
                                                        {"Nível", nivel},
                                                        {"Tipo de Rescisão", tiporescisao},
                                                        {"Dia Recolhimento", pagamento},
                                                        {"Contribuição Social (Recolhimento  X  Liminar)", empcso}};
    colocarnotopo(topo, campos);

    const GradesDoArquivo grades = montargradesdoarquivo(
        this, topo, centro, 240, funcionarios,
        {{"FUNNOM", "Funcionário", 260}, {"RESPAG", "Vencimento", 90}, {"OPCAO", "Opção", 50}}, grrf);
    RxDBGrid1 = grades.centros;
    RxDBGrid3 = grades.funcionarios;
    RxDBGrid2 = grades.verbas;
    QMenu* m1 = grades.menudoscentros;
    QMenu* m3 = grades.menudosfuncionarios;
    // Gives each of the two grids its own pair of file commands. The four actions are gathered in
    // `comandosdoarquivo`, and while disabled they do not answer to their keys either.
    for (auto [grade, menu] : {std::pair{RxDBGrid1, m1}, std::pair{RxDBGrid3, m3}}) {
        for (const auto& [nome, texto, tecla] :
             {std::tuple{"gerartodos", "GERAR (TODOS)", QKeySequence(Qt::Key_Insert)},
              std::tuple{"gerarcentro", "GERAR CENTRO SELECIONADO", QKeySequence(Qt::CTRL | Qt::Key_F10)}}) {
            QAction* a = comandodagrade(grade, menu, nome, texto, tecla);
            a->setEnabled(false);
            comandosdoarquivo << a;
        }
    }
    // Adds a command to the worker grid and its menu. The captures by reference are sound because
    // the helper is used just inside this constructor; the function itself is moved into the
    // connection.
    const auto comando = [&](const char* nome, const char* texto, const QKeySequence& tecla, std::function<void()> f) {
        connect(comandodagrade(RxDBGrid3, m3, nome, QString::fromUtf8(texto), tecla), &QAction::triggered, this,
                std::move(f));
    };
    comando("marcardesmarcar", "MARCAR OU DESMARCAR O FUNCIONÁRIO", Qt::CTRL | Qt::Key_M,
            [this] { marcardesmarcarfuncionarioClick(); });
    comando("marcartodos", "MARCAR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_T, [this] { marcartodosfuncionariosClick(1); });
    comando("desmarcartodos", "DESMARCAR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_D,
            [this] { marcartodosfuncionariosClick(0); });
    // One locate action serves both grids: it is made for the menu of the centres and then added
    // to that of the workers.
    m3->addAction(
        comandolocalizar(m1, {{RxDBGrid3, &funcionarios, {"funnom", "funmat"}}, {RxDBGrid1, &centro, {"pccnom"}}}));
    connect(RxDBGrid3, &QAbstractItemView::doubleClicked, this, [this] { marcardesmarcarfuncionarioClick(); });

    // These two connections are the chain: a new current centre reloads the workers, and a new
    // current worker reloads the amounts.
    connect(&centro, &Dataset::currentRowChanged, this, [this] { abrirfuncionarios(); });
    connect(&funcionarios, &Dataset::currentRowChanged, this, [this] { abrirverbas(); });
    // `empcso` is not watched, so moving to it leaves the centres as they are; none of the queries
    // made here takes its value.
    for (QWidget* w :
         std::initializer_list<QWidget*>{RxDBGrid1, RxDBGrid3, inicio, final_, nivel, tiporescisao, pagamento})
        w->installEventFilter(this);
    funcionarios.setKeyFields("funcod");
    setTabOrder(inicio, final_);
    setTabOrder(final_, nivel);
    setTabOrder(nivel, tiporescisao);
    setTabOrder(tiporescisao, pagamento);
    setTabOrder(pagamento, empcso);
    setTabOrder(empcso, RxDBGrid1);
    setTabOrder(RxDBGrid1, RxDBGrid3);
    closeOnDone(grrf);
    closeOnDone(funcionarios);
    closeOnDone(centro);
    closeOnDone(empresas);
    setEsc([this] { voltar(); });
    resize(1200, 560);
}

Tfgrrf::~Tfgrrf() = default;

void Tfgrrf::primeiraExibicao() {
    mostrarmesdacompetencia({inicio, final_, nivel});
    pagamento->setData(QDate::currentDate());
    // Set inside the read and used after it, so that `conferircepdaempresa` is called once the
    // read is over. When the postal code is refused, the read stops before the contribution choice
    // and the levels are filled in.
    bool recusada = false;
    lernobanco(dm->zco, unidade, this, [&] {
        abrirempresadagrrf(empresas, atual().empresaatual);
        recusada = !empresas.isEmpty() && cepdaempresarecusado(empresas.field("empcep").asString());
        if (recusada) return;
        // Without an establishment row the first choice stands; a stored value outside the list is
        // brought to its nearest end, so 5 becomes 1.
        empcso->setCurrentIndex(empresas.isEmpty() ? 0 : std::clamp(int(empresas.field("empcso").asInteger()), 0, 1));
        preencherniveisdoarquivo(nivel);
    });
    conferircepdaempresa(this, empresas, recusada, inicio);
}


void Tfgrrf::abrircentros() {
    abrircentrosdoarquivo(centro, nivel, unidade, this);
}

void Tfgrrf::abrirfuncionarios() {
    // Closed before the checks, so that with no current centre the list ends up closed instead of
    // keeping the workers of the centre before.
    funcionarios.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    lernobanco(dm->zco, unidade, this, [&] {
        abrirfuncionariosdagrrf(funcionarios, atual().empresaatual, atual().planocentro, centro.field("pcccta").asString(),
                                inicio->data().value_or(QDate()), final_->data().value_or(QDate()),
                                tipodarescisao(tiporescisao));
    });
}

void Tfgrrf::abrirverbas() {
    // Closed first for the same reason as the workers: without a current worker no amounts may
    // remain.
    grrf.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    // What to show is worked out from the chosen type, the three dates in the worker's row and the
    // period, so the row has to be read before the query for the amounts is made.
    const VerbasDaGrrf v =
        verbasdagrrf(tipodarescisao(tiporescisao), funcionarios.field("resmcr").asDate(),
                     funcionarios.field("resmrc").asDate(), funcionarios.field("resprc").asDate(),
                     inicio->data().value_or(QDate()), final_->data().value_or(QDate()));
    lernobanco(dm->zco, unidade, this, [&] {
        abrirverbasdagrrf(grrf, atual().empresaatual, int(funcionarios.field("funcod").asInteger()), v);
    });
}

void Tfgrrf::marcardesmarcarfuncionarioClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    // "NÃO" becomes 1 and any other text 0, so repeating the command switches the mark back and
    // forth.
    const int opcao = funcionarios.field("opcao").asString() == "NÃO" ? 1 : 0;
    try {
        gravaropcaogrrf(dm->zco, atual().empresaatual, {int(funcionarios.field("funcod").asInteger())}, opcao);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        // After a failed write the list is not read again and goes on showing the marks it had.
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { funcionarios.refresh(); });
}

void Tfgrrf::marcartodosfuncionariosClick(int opcao) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    QList<int> cods;
    const int c = funcionarios.columnIndex("funcod");
    // The codes come from the open list, so the command reaches the workers of the current centre,
    // period and type, not the whole establishment. Reading by index does not move the current
    // row, which would reload the amounts at each step.
    for (int i = 0; i < funcionarios.recordCount(); ++i)
        cods << funcionarios.value(i, c).toInt();
    try {
        // The whole list of codes goes in one call, and the workers are read again once, after it.
        gravaropcaogrrf(dm->zco, atual().empresaatual, cods, opcao);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    lernobanco(dm->zco, unidade, this, [&] { funcionarios.refresh(); });
}

bool Tfgrrf::eventFilter(QObject* objeto, QEvent* evento) {
    // Acts on focus coming in. The event is still handed to the base class, so the widget gets its
    // focus as usual.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid3) abrircentros();
        else centro.close();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfgrrf::done(int resultado) {
    // The options belong to this screen's run: the next one starts with every worker in the file.
    try {
        limparopcoesgrrf(dm->zco);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    ModalForm::done(resultado);
}

void Tfgrrf::voltar() {
    // Esc goes back one step at a time: from the workers to the centres, from there to the first
    // date, and from there out of the screen. From any other place, the second date for instance,
    // it goes to the centres, whose list opens through `eventFilter`.
    QWidget* foco = focusWidget();
    if (foco == inicio) reject();
    else if (foco == RxDBGrid3) RxDBGrid1->setFocus();
    else if (foco == RxDBGrid1) inicio->setFocus();
    else RxDBGrid1->setFocus();
}
