/*
 * Shows the send-file records in a grid of takers and a grid of the current taker's workers, below
 * an option bar. Moving the focus into a grid is what loads data: the event filter calls
 * entrarnasgrades, which compares the options on screen with those the lists were opened with and
 * reads only what differs. Moving to another taker row reloads the workers, and printing passes
 * through the same check before the document is built.
 */
#include "reports/sefip/send_file_conference_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_preview.h"
#include "frame/routines/window_routines.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

Tfrelconf* frelconf = nullptr;

namespace {
const char* const unidade = "urelconf";
}

Tfrelconf::Tfrelconf(QWidget* parent)
    : ModalForm("frelconf", "   RELATÓRIO DE CONFERÊNCIA SEFIP   (ARQUIVO DE ENVIO)", parent), barra(this),
      listas(dm->zco) {
    setGlobal(frelconf);
    mostrar = [this](ReportDocument& d) { previewDocument(d, this); };
    auto* campos = new QGridLayout;
    // The position in the Cálculo list is the choice number handed to the lists, so the order of
    // these texts decides which kinds are read. The last two lists start empty: primeiraExibicao
    // fills the FPAS codes and entrarnasgrades the guide codes.
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"),
                 listOption("calculo", "Cálculo",
                            {"SALÁRIO MENSAL", "SALÁRIO + 1ª PARCELA 13º SALÁRIO", "SALÁRIO + 2ª PARCELA 13º SALÁRIO",
                             "1ª PARCELA 13º SALÁRIO", "2ª PARCELA 13º SALÁRIO", "GPS 13º SALÁRIO"}),
                 listOption("codigosfpas", "Fpas", {}), listOption("codigosgerados", "Códigos Gerados", {})},
                4);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculo = barra.widget<TQzComboBox>("calculo");
    codigosfpas = barra.widget<TQzComboBox>("codigosfpas");
    codigosgerados = barra.widget<TQzComboBox>("codigosgerados");
    RxDBGrid1 = novagrade(this, "RxDBGrid1", &listas.r20, {{"R20054", "Centro de Custos", 300}});
    RxDBGrid2 = novagrade(this, "RxDBGrid2", &listas.r30, {{"R30054", "Funcionários", 320}});
    connect(&listas.r20, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidade, this, [&] { listas.abrirtomador(); }); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    colocarladoalado(l, {RxDBGrid1, RxDBGrid2});
    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    imprimir = comandodajanela(RxDBGrid1, menu, "imprimir", "IMPRIMIR", Qt::Key_F10);
    connect(imprimir, &QAction::triggered, this, [this] { imprimirconferencia(); });
    localizar = comandolocalizar(menu, {{RxDBGrid1, &listas.r20, {"r20054"}}, {RxDBGrid2, &listas.r30, {"r30054"}}});
    barra.filterEvents(this);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid2})) reject();
    });
    closeOnDone(listas.r32);
    closeOnDone(listas.r30);
    closeOnDone(listas.r20);
    closeOnDone(listas.guiafgts);
    resize(760, 520);
}

Tfrelconf::~Tfrelconf() = default;

void Tfrelconf::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    // Stays empty when the read fails, and the FPAS list is then set without codes.
    QStringList fpas;
    lernobanco(dm->zco, unidade, this, [&] { fpas = codigosfpasdoarquivo(dm->zco, atual().empresaatual); });
    barra.setItems("codigosfpas", fpas, 0);
    mesinformado->setFocus();
}

bool Tfrelconf::entrarnasgrades() {
    RxDBGrid2->setEnabled(true);
    if (!mostrarrecusas(barra.check())) return false;
    const OptionValues v = barra.values();
    const OpcoesDoArquivo o{atual().empresaatual, v.month("mesinformado"), std::max(0, v.index("calculo")),
                            codigosfpas->currentText().trimmed()};
    // Closed lists or other options need the guide codes read again. With equal options and the
    // same code nothing is read, so moving between the grids costs no query.
    const bool outras = !listas.aberta() || !(listas.opcoes == o);
    if (!outras && codigosgerados->currentText().toInt() == listas.codigo) return true;
    return lernobanco(dm->zco, unidade, this, [&] {
        // The code list is refilled before its text is read for abrir; otherwise the code chosen
        // under the old options would be opened with the new ones. An empty list gives code 0.
        if (outras) barra.setItems("codigosgerados", listas.lercodigos(o), 0);
        listas.abrir(o, codigosgerados->currentText().toInt());
    });
}

void Tfrelconf::imprimirconferencia() {
    if (!entrarnasgrades()) return;
    ReportDocument documento;
    if (!lernobanco(dm->zco, unidade, this,
                    [&] { documento = documentodoarquivodeenvio(listas, mesinformado->text()); }))
        return;
    if (mostrar) mostrar(documento);
}

bool Tfrelconf::eventFilter(QObject* objeto, QEvent* evento) {
    // Focus on a watched object other than the grids disables the worker grid, and entrarnasgrades
    // enables it again.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2)
            entrarnasgrades();
        else
            RxDBGrid2->setEnabled(false);
    }
    return ModalForm::eventFilter(objeto, evento);
}
