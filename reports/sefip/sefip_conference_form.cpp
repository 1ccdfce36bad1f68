/*
 * Runs the window that asks for month, calculation and model, shows centres and workers, and
 * prints the conference. Moving the focus drives the data: entering a grid validates the options
 * and opens the lists through entrarnasgrades(), and focusing another watched object closes them,
 * so the lists do not outlive a change of options. Printing takes the same entry path, then builds
 * the document and hands it to mostrar. Database work goes through lernobanco(), whose result
 * decides whether entry and printing go on.
 */
#include "reports/sefip/sefip_conference_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_preview.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/sefip/sefip_summary.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

Tfrelsefi* frelsefi = nullptr;

namespace {
const char* const unidade = "urelsefi";
}

Tfrelsefi::Tfrelsefi(QWidget* parent)
    : ModalForm("frelsefi", "   RELATÓRIO DE CONFERÊNCIA SEFIP   (FOLHA DE PAGAMENTO)", parent), barra(this),
      listas(dm->zco) {
    setGlobal(frelsefi);
    mostrar = [this](ReportDocument& d) { previewDocument(d, this); };
    auto* campos = new QGridLayout;
    // The position of each text is the value used later: index 0 to 4 of calculo goes to
    // filtrodocalculosefip(), and index 0 or 1 of modelo chooses the lists. Reordering the texts
    // would change what is calculated.
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"),
                 listOption("calculo", "Cálculo",
                            {"SALÁRIO MENSAL", "SALÁRIO MENSAL + 1ª PARCELA 13º SALÁRIO",
                             "SALÁRIO MENSAL + 2ª PARCELA 13º SALÁRIO", "1ª PARCELA 13º SALÁRIO",
                             "2ª PARCELA 13º SALÁRIO"}),
                 listOption("modelo", "Modelo de  Impressão", {"MODELO 1", "MODELO 2"})},
                3);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculo = barra.widget<TQzComboBox>("calculo");
    modelo = barra.widget<TQzComboBox>("modelo");
    RxDBGrid1 = novagrade(this, "RxDBGrid1", &listas.centro, {{"PCCNOM", "Centro de Custos", 280}});
    RxDBGrid4 = novagrade(this, "RxDBGrid4", &listas.funcionarios, {{"FUNNOM", "Funcionários", 320}});
    // Keeps the workers' grid in step with the selected centre.
    connect(&listas.centro, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidade, this, [&] { listas.abrirfuncionarios(); }); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    colocarladoalado(l, {RxDBGrid1, RxDBGrid4});
    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid4, menu);
    imprimirtodos = comandodajanela(RxDBGrid1, menu, "imprimir", "IMPRIMIR (TODOS)", Qt::Key_F10);
    connect(imprimirtodos, &QAction::triggered, this, [this] { imprimir(false); });
    imprimircentro = comandodajanela(RxDBGrid1, menu, "imprimircentro", "IMPRIMIR (CENTRO SELECIONADO)",
                                     Qt::CTRL | Qt::Key_F10);
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimir(true); });
    localizar = comandolocalizar(menu, {{RxDBGrid1, &listas.centro, {"pccnom", "pcccta"}},
                                        {RxDBGrid4, &listas.funcionarios, {"funnom", "funmat"}}});
    barra.filterEvents(this);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1})) reject();
    });
    // Registers the dependent lists before the centres, the same order as in fechar().
    closeOnDone(listas.fungrrf);
    closeOnDone(listas.funnormal);
    closeOnDone(listas.funcionarios);
    closeOnDone(listas.centro);
    resize(760, 520);
}

Tfrelsefi::~Tfrelsefi() = default;

void Tfrelsefi::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    mesinformado->setFocus();
}

// Returns true when the lists are ready. If the centres are already open it keeps the options they
// were opened with, without reading the fields again.
bool Tfrelsefi::entrarnasgrades() {
    if (listas.centro.isOpen()) return true;
    if (!mostrarrecusas(barra.check())) return false;
    const OptionValues v = barra.values();
    // The values fill OpcoesDaConferencia by position, and five of the six are integers, so a
    // swapped pair would still compile. An index of -1, no choice in the list, becomes 0.
    listas.opcoes = {atual().empresaatual,         atual().planocentro,          atual().niveiscentro,
                     v.month("mesinformado"),      std::max(0, v.index("calculo")), std::max(0, v.index("modelo"))};
    // A failure may come after the centres opened, while the workers were loading. Closing
    // everything makes the next attempt start over instead of being accepted by the isOpen() test
    // above.
    if (!lernobanco(dm->zco, unidade, this, [&] { listas.abrircentros(); })) {
        listas.fechar();
        return false;
    }
    return true;
}

// Can be triggered without visiting a grid, since it opens the lists itself. If the reading fails,
// the document is dropped and no preview appears.
void Tfrelsefi::imprimir(bool centroselecionado) {
    if (!entrarnasgrades()) return;
    mesdorelatorio = listas.opcoes.mes;
    ReportDocument documento;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            documento = documentodaconferenciasefip(listas, centroselecionado, mesinformado->text());
        }))
        return;
    if (mostrar) mostrar(documento);
}

// Acts on focus changes only and still passes every event to the base class, so normal handling
// goes on.
bool Tfrelsefi::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid4)
            entrarnasgrades();
        else
            listas.fechar();
    }
    return ModalForm::eventFilter(objeto, evento);
}
