/*
 * Shows the terminations of a period as a chain of three datasets: centres, workers of the current
 * centre, items of the current worker. Focus entering the centres' grid reads the centres, and
 * each change of row reads the next level down. Focus entering a period or level field closes the
 * centres, so the lists have to be asked for again with the new values. The two lower levels close
 * their own dataset first and stay closed when the level above has no row.
 */
#include "files/statutory/homolognet/homolognet_form.h"

#include "files/statutory/homolognet/homolognet_reading.h"
#include "files/statutory/statutory_centre_forms.h"
#include "files/statutory/statutory_centres.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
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

Tfhomolog* fhomolog = nullptr;

namespace {
const QString unidade = "uhomolog";
}

Tfhomolog::Tfhomolog(QWidget* parent)
    : ModalForm("fhomolog", "  ARQUIVO PARA VALIDAÇÃO NO HOMOLOGNET", parent), empresas(dm->zco), centro(dm->zco),
      funcionarios(dm->zco), rescisao(dm->zco) {
    setGlobal(fhomolog);
    // The period and level fields come from a shared helper; the members only keep pointers to
    // them.
    const CamposDoPeriodo periodo = criarcamposdoperiodo(this);
    inicio = periodo.inicio;
    final_ = periodo.final_;
    nivel = periodo.nivel;
    auto* topo = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> campos = {
        {"Data Saída Inicial", inicio}, {"Data Saída Final", final_}, {"Nível", nivel}};
    colocarnotopo(topo, campos);

    // The helper receives the three datasets with the workers' columns and returns the grids and
    // menus, which the commands below are attached to.
    const GradesDoArquivo grades =
        montargradesdoarquivo(this, topo, centro, 260, funcionarios,
                              {{"FUNNOM", "Funcionário", 280}, {"RESAFA", "Rescisão", 90}}, rescisao);
    RxDBGrid1 = grades.centros;
    RxDBGrid3 = grades.funcionarios;
    RxDBGrid2 = grades.verbas;
    QMenu* m1 = grades.menudoscentros;
    QMenu* m3 = grades.menudosfuncionarios;
    const struct {
        const char* nome;
        const char* texto;
        QKeySequence tecla;
    } arquivo[] = {{"gerartodos", "GERAR (TODOS)", Qt::Key_F10},
                   {"gerarcentro", "GERAR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10},
                   {"gerarfuncionario", "GERAR FUNCIONÁRIO SELECIONADO", Qt::ALT | Qt::Key_F10}};
    // Each of the three commands is made once per grid, so `comandosdoarquivo` holds six actions,
    // two for each name. Whoever changes their state has to go through the whole list.
    for (const auto& c : arquivo)
        for (auto [grade, menu] : {std::pair{RxDBGrid1, m1}, std::pair{RxDBGrid3, m3}}) {
            QAction* a = comandodagrade(grade, menu, c.nome, QString::fromUtf8(c.texto), c.tecla);
            a->setEnabled(false);
            comandosdoarquivo << a;
        }
    // One search action serves both menus and carries a target for each grid: centres by name,
    // workers by name or registration.
    m3->addAction(
        comandolocalizar(m1, {{RxDBGrid1, &centro, {"pccnom"}}, {RxDBGrid3, &funcionarios, {"funnom", "funmat"}}}));

    // These two connections drive the chain; nothing else in this class calls abrirfuncionarios or
    // abrirverbas.
    connect(&centro, &Dataset::currentRowChanged, this, [this] { abrirfuncionarios(); });
    connect(&funcionarios, &Dataset::currentRowChanged, this, [this] { abrirverbas(); });
    // The filter has to be on the fields as well as on the grids, because entering a field is what
    // closes the centres.
    for (QWidget* w : std::initializer_list<QWidget*>{RxDBGrid1, RxDBGrid3, inicio, final_, nivel})
        w->installEventFilter(this);
    setTabOrder(inicio, final_);
    setTabOrder(final_, nivel);
    setTabOrder(nivel, RxDBGrid1);
    setTabOrder(RxDBGrid1, RxDBGrid3);
    // Registered from the items up to the establishment, the reverse of the order in which they
    // are opened.
    closeOnDone(rescisao);
    closeOnDone(funcionarios);
    closeOnDone(centro);
    closeOnDone(empresas);
    setHome(inicio);
    resize(1100, 560);
}

Tfhomolog::~Tfhomolog() = default;

void Tfhomolog::primeiraExibicao() {
    mostrarmesdacompetencia({inicio, final_, nivel});
    const bool lido = lernobanco(dm->zco, unidade, this, [&] {
        abrirempresadohomolognet(empresas, atual().empresaatual);
        // Without an establishment, or with a refused CEP, the level list is left unfilled.
        if (empresas.isEmpty() || cepdaempresarecusado(empresas.field("empcep").asString())) return;
        preencherniveisdoarquivo(nivel);
    });
    // The CEP is tested again once the reading is over. `lido` and the empty test keep a failed
    // reading or a missing establishment from being reported as a refused CEP.
    conferircepdaempresa(
        this, empresas,
        lido && !empresas.isEmpty() && cepdaempresarecusado(empresas.field("empcep").asString()), inicio);
}

void Tfhomolog::abrircentros() {
    abrircentrosdoarquivo(centro, nivel, unidade, this);
}

void Tfhomolog::fecharcentros() {
    centro.close();
}

void Tfhomolog::abrirfuncionarios() {
    // Closed before the test, so that the workers of the former centre do not stay on screen when
    // the new one cannot be read.
    funcionarios.close();
    if (!centro.isOpen() || centro.isEmpty()) return;
    // An empty date field becomes an invalid QDate here.
    const QDate ini = inicio->data().value_or(QDate()), fin = final_->data().value_or(QDate());
    lernobanco(dm->zco, unidade, this, [&] {
        abrirfuncionariosdohomolognet(funcionarios, atual().empresaatual, atual().planocentro,
                                      centro.field("pcccta").asString(), ini, fin);
    });
}

void Tfhomolog::abrirverbas() {
    rescisao.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    // The month of the items comes from `resmcr` of the current worker, not from the period typed
    // above.
    lernobanco(dm->zco, unidade, this, [&] {
        abrirverbasdarescisao(rescisao, atual().empresaatual, int(funcionarios.field("funcod").asInteger()),
                              funcionarios.field("resmcr").asDate());
    });
}

bool Tfhomolog::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // The centres are read at every entry into their grid, which is how a changed level takes
        // effect. The workers' grid is watched too but has no branch here.
        if (objeto == RxDBGrid1) abrircentros();
        else if (objeto == inicio || objeto == final_ || objeto == nivel) fecharcentros();
    }
    // The event goes on to the base class in every case; the reading is only a side effect of the
    // focus.
    return ModalForm::eventFilter(objeto, evento);
}
