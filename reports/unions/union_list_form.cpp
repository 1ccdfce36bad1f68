/*
 * Runs the window where a month and its options are chosen and the matching centres, unions and
 * workers are browsed and printed. Focus drives the reading: entering a grid checks the options,
 * copies them to listas.opcoes and opens the centres, while entering an option field closes the
 * lists again. The row-change connections carry a move in the centres to the unions and from there
 * to the workers. imprimir goes through the same entrance, builds the report from the open lists
 * and hands it to mostrar.
 */
#include "reports/unions/union_list_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/payroll/list_helpers.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

Tfrelcsi* frelcsi = nullptr;

namespace {
const char* const unidade = "urelcsi";
}

Tfrelcsi::Tfrelcsi(QWidget* parent)
    : ModalForm("frelcsi", "  CONTRIBUIÇÃO SINDICAL", parent), barra(this), listas(dm->zco) {
    setGlobal(frelcsi);
    // imprimir calls this with the finished report, if it is set; assigning another function sends
    // the report elsewhere than to the preview.
    mostrar = [this](Tffrtlinhas& r) { previewReport(r, this); };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"), listOption("opcao", "Opção", {}),
                 listOption("nivel", "Nível", {}),
                 listOption("impressao", "Impressão", {"SIMPLES", "DUPLICADA"}),
                 listOption("calculo", "Cálculo", {"CÁLCULO MENSAL", "2ª PARCELA DO 13º SALÁRIO"})},
                5);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    opcao = barra.widget<TQzComboBox>("opcao");
    nivel = barra.widget<TQzComboBox>("nivel");
    impressao = barra.widget<TQzComboBox>("impressao");
    calculo = barra.widget<TQzComboBox>("calculo");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 220}});
    RxDBGrid1->setDataset(&listas.centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setColumns({{"SIN_NOM", "Sindicatos", 260}});
    RxDBGrid2->setDataset(&listas.sindicatos);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setColumns({{"FUNNOM", "Funcionários", 260}, {"CALVAL", "Valor", 90}});
    RxDBGrid3->setDataset(&listas.funcionarios);
    connect(&listas.centro, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidade, this, [&] { listas.abrirsindicatos(); }); });
    connect(&listas.sindicatos, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidade, this, [&] { listas.abrirfuncionarios(); }); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1);
    grades->addWidget(RxDBGrid2);
    grades->addWidget(RxDBGrid3, 1);
    l->addLayout(grades, 1);
    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    menususpenso(RxDBGrid3, menu);
    const auto comando = [&](const char* nome, const QString& texto, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid1, menu, nome, texto, tecla);
        // The action is made for the first grid; window scope lets its key work while the focus is
        // in another control of the form.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    connect(comando("imprimirtodos", "IMPRIMIR TODOS", Qt::Key_F10), &QAction::triggered, this,
            [this] { imprimir(0); });
    connect(comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::ALT | Qt::Key_F10),
            &QAction::triggered, this, [this] { imprimir(1); });
    connect(comando("imprimirsindicato", "IMPRIMIR SINDICATO SELECIONADO", Qt::CTRL | Qt::Key_F10),
            &QAction::triggered, this, [this] { imprimir(2); });
    // The lists and the item names belong to the former company, so the lists are closed before
    // the names are loaded again, and the user starts over from the month.
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] {
        listas.fechar();
        carregaropcoes();
        mesinformado->setFocus();
    });
    localizar = comandolocalizar(menu, {{RxDBGrid1, &listas.centro, {"pccnom"}},
                                        {RxDBGrid2, &listas.sindicatos, {"sin_nom"}},
                                        {RxDBGrid3, &listas.funcionarios, {"funnom"}}});
    // These filters are what lets eventFilter see the focus changes; without one, an option could
    // be changed while the lists still show the former choice.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    for (QWidget* g : {RxDBGrid1, RxDBGrid2, RxDBGrid3})
        g->installEventFilter(this);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid2, RxDBGrid3})) reject();
    });
    closeOnDone(listas.funcionarios);
    closeOnDone(listas.sindicatos);
    closeOnDone(listas.centro);
    resize(980, 560);
}

Tfrelcsi::~Tfrelcsi() = default;

void Tfrelcsi::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    carregaropcoes();
    mesinformado->setFocus();
}

// The levels of the establishment's plan and the names of its employer's contribution items.
void Tfrelcsi::carregaropcoes() {
    ::preencherniveis(nivel, atual().planocentro, unidade, this);
    // Stays empty if the read fails, so the option field then receives an empty list rather than
    // the names of another employer.
    QStringList nomes;
    lernobanco(dm->zco, unidade, this,
               [&] { nomes = opcoesdacontribuicao(dm->zco, atual().empregadoratual); });
    barra.setItems("opcao", nomes, 0);
}

bool Tfrelcsi::entrarnasgrades() {
    // Open centres mean that the options were already accepted; without this test, moving from
    // grid to grid would reopen the lists and could lose the selected rows.
    if (listas.centro.isOpen()) return true;
    if (!mostrarrecusas(barra.check())) return false;
    const OptionValues v = barra.values();
    // Positions in the fields become query values: level position 0 is level 1, and no selection
    // (-1) also gives 1; the second calculation choice becomes 6 and the first 1.
    listas.opcoes = {atual().empresaatual,          v.month("mesinformado"),
                     std::max(0, v.index("opcao")), std::max(0, nivel->currentIndex()) + 1,
                     atual().planocentro,           v.index("calculo") == 1 ? 6 : 1,
                     atual().competenciaatual};
    if (!lernobanco(dm->zco, unidade, this, [&] { listas.abrircentros(); })) {
        // Closing after a failed read keeps the centres from passing for open, so the next entry
        // into a grid tries again.
        listas.fechar();
        return false;
    }
    return true;
}

void Tfrelcsi::imprimir(int faixa) {
    if (!entrarnasgrades()) return;
    // The duplicated list is only for one union: any other range prints the simple list.
    if (faixa != 2) impressao->setCurrentIndex(0);
    std::unique_ptr<Tffrtlinhas> r;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            r = relacaodesindicatos(listas, faixa, impressao->currentIndex() == 1, opcao->currentText(),
                                    &dm->zco);
        }))
        return;
    // Ends the read before the preview appears, so that it does not stay open while the user looks
    // at the report; the call at the end does the same for what the preview itself may have read.
    dm->zco.endRead();
    try {
        if (mostrar) mostrar(*r);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    dm->zco.endRead();
}

bool Tfrelcsi::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3)
            entrarnasgrades();
        else
            listas.fechar();
    }
    return ModalForm::eventFilter(objeto, evento);
}
