/*
 * Drives the dialog that lists the casual workers' vacation items of a period and prints one
 * worker's receipt or the general summary. Focus runs the reading: the event filter opens avulsos
 * through entrarnagrade when the grid gets the focus and closes it when either month field does,
 * so that changed months lead to a new read. Both print commands pass through entrarnagrade first
 * and use the inicio and final it stored.
 */
#include "reports/financial/casual_vacation_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"
#include "reports/financial/casual_vacation.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>

Tfpagpfa* fpagpfa = nullptr;

namespace {
const char* const unidade = "upagpfa";
}

Tfpagpfa::Tfpagpfa(QWidget* parent)
    : ModalForm("fpagpfa", "  PAGAMENTO FÉRIAS PROPORCIONAIS (AVULSOS)", parent), barra(this),
      avulsos(dm->zco) {
    setGlobal(fpagpfa);
    mostrar = [this](ReportLayout& r) { previewReport(r, this); };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {dateOption("pagamento", "Data do Recibo"), monthOption("mesinicial", "Mês e Ano Inicial"),
                 monthOption("mesfinal", "Mês e Ano Final")},
                3);
    pagamento = barra.widget<CampoDataCompleta>("pagamento");
    mesinicial = barra.widget<CampoMes>("mesinicial");
    mesfinal = barra.widget<CampoMes>("mesfinal");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns(
        {{"FUN_NOM", "Funcionário", 280}, {"CAL_NOM", "Verba", 220}, {"CAL_TOT", "Total", 100}});
    RxDBGrid1->setDataset(&avulsos);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(RxDBGrid1, 1);
    QMenu* menu = menudagrade(RxDBGrid1);
    QAction* recibo = comandodagrade(RxDBGrid1, menu, "imprimirrecibo",
                                     "IMPRIMIR O RECIBO DO FUNCIONARIO SELECIONADO", Qt::Key_F10);
    QAction* resumo =
        comandodagrade(RxDBGrid1, menu, "imprimirresumo", "IMPRIMIR O RESUMO GERAL", Qt::CTRL | Qt::Key_F10);
    connect(recibo, &QAction::triggered, this, &Tfpagpfa::imprimirrecibo);
    connect(resumo, &QAction::triggered, this, &Tfpagpfa::imprimirresumo);
    // The list is read for the current establishment, so a change closes it and sends the focus to
    // the initial month; the next entry into the grid reads it again.
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] {
        avulsos.close();
        mesinicial->setFocus();
    });
    localizar = comandolocalizar(menu, {{RxDBGrid1, &avulsos, {"fun_nom"}}});
    for (QWidget* w : {static_cast<QWidget*>(pagamento), static_cast<QWidget*>(mesinicial),
                       static_cast<QWidget*>(mesfinal), static_cast<QWidget*>(RxDBGrid1)})
        w->installEventFilter(this);
    // Esc goes from the payment date or the final month to the grid, from there to the initial
    // month, and only there does it leave the form. Passing through the grid opens the list, as
    // its focus does.
    setEsc([this] {
        QWidget* f = focusWidget();
        if (f == mesinicial)
            reject();
        else if (f == RxDBGrid1)
            mesinicial->setFocus();
        else
            RxDBGrid1->setFocus();
    });
    closeOnDone(avulsos);
    resize(720, 500);
}

Tfpagpfa::~Tfpagpfa() = default;

void Tfpagpfa::primeiraExibicao() {
    pagamento->setDate(QDate::currentDate());
    mesinicial->setDate(primeirodiadoano(atual().competenciaatual));
    // The competence stands as final month until the field itself gets the focus, when eventFilter
    // replaces it.
    mesfinal->setDate(atual().competenciaatual);
    mesinicial->setFocus();
}

// An open list is used as it is, relying on the event filter to close it when a month field is
// entered. Otherwise the options and then the period are checked; false means a refusal or a
// failed read, and the callers stop.
bool Tfpagpfa::entrarnagrade() {
    if (avulsos.isOpen()) return true;
    if (!mostrarrecusas(barra.check())) return false;
    // Stored in members so that the prints use the period the list was read with.
    inicio = primeirodiadomes(mesinicial->date());
    final = primeirodiadomes(mesfinal->date());
    if (!mostrarrecusas(conferirperiododosavulsos(inicio, final))) return false;
    return lernobanco(dm->zco, unidade, this,
                      [&] { abriravulsos(avulsos, atual().empresaatual, inicio, final); });
}

void Tfpagpfa::imprimirrecibo() {
    if (!entrarnagrade() || avulsos.isEmpty()) return;
    const int funcod = int(avulsos.field("fun_cod").asInteger());
    ReciboDoAvulso r = recibodoavulso(avulsos, funcod, inicio, final);
    QString cidade, uf;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            Dataset e(dm->zco);
            e.setSql("select empcid, empnuf from emp where empcod=:emp");
            e.setParam("emp", atual().empresaatual);
            e.open();
            cidade = e.isEmpty() ? QString() : e.field("empcid").asString();
            uf = e.isEmpty() ? QString() : e.field("empnuf").asString();
        }))
        return;
    r.datalocal = datadorecibo(cidade, uf, pagamento->date());
    Tffrtpfa2 layout(r, &dm->zco);
    try {
        if (mostrar) mostrar(layout);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Reached after a caught database error too, because the catch falls through.
    dm->zco.endRead();
}

void Tfpagpfa::imprimirresumo() {
    // An empty list is not turned away here, unlike in the receipt, which needs a current row to
    // know its worker.
    if (!entrarnagrade()) return;
    auto r = resumodosavulsos(avulsos, inicio, final, &dm->zco);
    r->mesextenso = nomedomes(atual().competenciaatual).trimmed() + "/" +
                    QString::number(atual().competenciaatual.year());
    try {
        if (mostrar) mostrar(*r);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    dm->zco.endRead();
}

bool Tfpagpfa::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1) {
            entrarnagrade();
        } else if (objeto == mesinicial) {
            avulsos.close();
        } else if (objeto == mesfinal) {
            // Entering the final month again overwrites what was typed there: with 03/2025 as the
            // initial month it becomes 02/2026.
            avulsos.close();
            // Eleven months after the initial one, with no limit at the competence.
            if (mesinicial->date().isValid())
                mesfinal->setDate(primeirodiadomes(mesinicial->date()).addMonths(11));
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}
