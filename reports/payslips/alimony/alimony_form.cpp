/*
 * Lets the keyboard focus drive the alimony receipts: an event filter on the options and the grid
 * opens the list when the grid gains the focus and drops it when an option does. Dropping it there
 * keeps a list from outliving the month and kind it was read with. The open rows feed the warning
 * about missing registers and the receipts, for which F10 reads the establishment and the
 * beneficiary of each row from the database again.
 */
#include "reports/payslips/alimony/alimony_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/services/messages.h"
#include "reports/payroll/synthetic/summary_preview.h"
#include "reports/payslips/payslip_receipts.h"

#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>

Tfrelpda* frelpda = nullptr;

namespace {
const char* const unidade = "urelpda";
}

Tfrelpda::Tfrelpda(QWidget* parent)
    : ModalForm("frelpda", "    RECIBO DE PAGAMENTO PENSÃO ALIMENTÍCIA", parent), barra(this), funcionarios(dm->zco) {
    setGlobal(frelpda);
    auto* opcoesl = new QGridLayout;
    barra.build(opcoesl,
                {dateOption("dataimpressao", "Data Pagamento").notKept(), monthOption("mesinformado", "Mês e Ano").notKept(),
                 listOption("calculo", "Cálculo", calculosdapensao()).notKept()},
                3);
    dataimpressao = barra.widget<CampoData>("dataimpressao");
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculo = barra.widget<TQzComboBox>("calculo");
    // The filter goes on each option because the focus entering one of them is what closes the
    // list.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    funcionarios.setDisplayFormat("calval", ",0.00");
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns(
        {{"funnom", "Colaborador", 280}, {"funndp", "Beneficiário", 240}, {"calpro", "Código", 60}, {"calval", "Valor", 100}});
    grid->setDataset(&funcionarios);
    grid->installEventFilter(this);
    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoesl);
    l->addWidget(grid, 1);
    QMenu* menu = menudagrade(grid);
    imprimir = comandodagrade(grid, menu, "imprimir", "IMPRIMIR FUNCIONÁRIO SELECIONADO", Qt::Key_F10);
    // Window scope lets F10 fire with the focus on an option too, where the list has already been
    // closed.
    imprimir->setShortcutContext(Qt::WindowShortcut);
    connect(imprimir, &QAction::triggered, this, &Tfrelpda::imprimirrecibos);
    localizar = comandodagrade(grid, menu, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    connect(localizar, &QAction::triggered, this, &Tfrelpda::localizarClick);
    setEsc([this] { voltar(); });
    resize(760, 520);
}

void Tfrelpda::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    dataimpressao->setData(QDate::currentDate());
    mesinformado->setFocus();
}

void Tfrelpda::montarlista() {
    // The focus can come back to the grid with the list still open, so the flag avoids a second
    // query.
    if (aberta_) return;
    const QDate mes = mesinformado->date().isValid() ? primeirodiadomes(mesinformado->date()) : QDate();
    // Without a chosen item the index is -1; the clamp makes it 0, which is kind 1 (MENSAL).
    const int especie = especiedapensao(std::max(0, calculo->currentIndex()));
    bool ha = false;
    if (!lernobanco(dm->zco, unidade, this,
                    [&] { ha = abrirpensoes(dm->zco, funcionarios, atual().empresaatual, mes, especie); }))
        return;
    // Set before the messages and also when nothing was found: a message box hands the focus back
    // to the grid, and that FocusIn would otherwise query and warn again.
    aberta_ = true;
    if (!ha) {
        mensagem(atual().titulosistema, "Não Foram Localizados Cálculos Referente a Pensão de Alimentos");
        return;
    }
    const QString aviso = avisosembeneficiario(pensoesdalista(funcionarios));
    if (!aviso.isEmpty()) mensagem(atual().titulosistema, aviso);
}

void Tfrelpda::fecharlista() {
    aberta_ = false;
    funcionarios.close();
}

void Tfrelpda::localizarClick() {
    localizarregistro(this, funcionarios, {"funnom", "funmat"});
}

ReportDocument Tfrelpda::documento() const {
    DadosDaPensao d;
    const int empresa = atual().empresaatual;
    d.empresa = lerempresadapensao(dm->zco, empresa);
    d.nomeempresa = atual().nomeempresa;
    d.mes = mesinformado->date();
    d.calculo = calculo->currentText();
    d.datalocal = datalocaldorecibo(atual().cidadeempresa, siglauf(atual().ufempresa),
                                    dataimpressao->data().value_or(QDate::currentDate()));
    const QList<PensaoDoRecibo> lista = pensoesdalista(funcionarios);
    // A row without beneficiary still adds its nullopt, because Tffrtpda pairs beneficiaries with
    // rows by position.
    for (const PensaoDoRecibo& p : lista)
        d.beneficiarios << lerbeneficiario(dm->zco, empresa, p);
    Tffrtpda layout(lista, d);
    return renderReport(layout);
}

void Tfrelpda::imprimirrecibos() {
    if (funcionarios.isEmpty()) {
        mensagem(atual().titulosistema, "Sem Dados e Valores Para Impressão");
        return;
    }
    previsualizardocumento(this, unidade, [&] { return documento(); });
}

bool Tfrelpda::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == grid)
            montarlista();
        else if (aberta_)
            fecharlista();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Esc in the month closes the form and in the grid goes back to the month. From the other options
// it moves into the grid, which opens the list through the event filter.
void Tfrelpda::voltar() {
    QWidget* foco = focusWidget();
    if (foco == mesinformado) {
        reject();
        return;
    }
    if (foco == grid) {
        mesinformado->setFocus();
        return;
    }
    grid->setFocus();
}
