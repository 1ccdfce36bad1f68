#include "reports/payslips/alimony/alimony_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/services/messages.h"
#include "reports/payroll/synthetic/summary_preview.h"
#include "reports/payslips/payslip_receipts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

Tfrelpda* frelpda = nullptr;

namespace {
const char* const unidade = "urelpda";
}

Tfrelpda::Tfrelpda(QWidget* parent)
    : ModalForm("frelpda", "    RECIBO DE PAGAMENTO PENSÃO ALIMENTÍCIA", parent), barra(this) {
    setGlobal(frelpda);
    auto* opcoesl = new QGridLayout;
    barra.build(opcoesl,
                {dateOption("dataimpressao", "Data Pagamento").notKept(), monthOption("mesinformado", "Mês e Ano").notKept(),
                 listOption("calculo", "Cálculo", calculosdapensao()).notKept()},
                3);
    dataimpressao = barra.widget<CampoData>("dataimpressao");
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculo = barra.widget<TQzComboBox>("calculo");
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    grid = new QTableWidget(0, 4, this);
    grid->setObjectName("grid");
    grid->setHorizontalHeaderLabels({"Colaborador", "Beneficiário", "Código", "Valor"});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 280);
    grid->setColumnWidth(1, 240);
    grid->installEventFilter(this);
    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoesl);
    l->addWidget(grid, 1);
    QMenu* menu = menudagrade(grid);
    imprimir = comandodagrade(grid, menu, "imprimir", "IMPRIMIR FUNCIONÁRIO SELECIONADO", Qt::Key_F10);
    imprimir->setShortcutContext(Qt::WindowShortcut);
    connect(imprimir, &QAction::triggered, this, &Tfrelpda::imprimirrecibos);
    setEsc([this] { voltar(); });
    resize(760, 520);
}

void Tfrelpda::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    dataimpressao->setData(QDate::currentDate());
    mesinformado->setFocus();
}

void Tfrelpda::montarlista() {
    if (aberta_) return;
    const QDate mes = mesinformado->date().isValid() ? primeirodiadomes(mesinformado->date()) : QDate();
    const int especie = especiedapensao(std::max(0, calculo->currentIndex()));
    QList<PensaoDoRecibo> l;
    if (!lernobanco(dm->zco, unidade, this, [&] { l = lerpensoes(dm->zco, atual().empresaatual, mes, especie); }))
        return;
    lista_ = l;
    aberta_ = true;
    {
        const QSignalBlocker b(grid);
        grid->setRowCount(int(lista_.size()));
        for (int i = 0; i < lista_.size(); ++i) {
            const PensaoDoRecibo& p = lista_[i];
            grid->setItem(i, 0, new QTableWidgetItem(p.funnom));
            grid->setItem(i, 1, new QTableWidgetItem(p.funndp));
            grid->setItem(i, 2, new QTableWidgetItem(QString::number(p.calpro)));
            auto* v = new QTableWidgetItem(p.calval.format(",0.00"));
            v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(i, 3, v);
        }
    }
    if (lista_.isEmpty()) {
        mensagem(atual().titulosistema, "Não Foram Localizados Cálculos Referente a Pensão de Alimentos");
        return;
    }
    grid->setCurrentCell(0, 0);
    const QString aviso = avisosembeneficiario(lista_);
    if (!aviso.isEmpty()) mensagem(atual().titulosistema, aviso);
}

void Tfrelpda::fecharlista() {
    aberta_ = false;
    lista_.clear();
    const QSignalBlocker b(grid);
    grid->setRowCount(0);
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
    for (const PensaoDoRecibo& p : lista_)
        d.beneficiarios << lerbeneficiario(dm->zco, empresa, p);
    Tffrtpda layout(lista_, d);
    return renderReport(layout);
}

void Tfrelpda::imprimirrecibos() {
    if (lista_.isEmpty()) {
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
