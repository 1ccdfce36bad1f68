/*
 * Shows the placeholder words of table vcp in a modal grid and prints them as a two-column report.
 * The constructor binds the grid to the form's dataset before it has a query; primeiraExibicao
 * then sets the SQL and opens it. imprimir puts the open rows into a Tffrtvar and hands it to
 * visualizar, which previews it unless it was replaced.
 */
#include "documents/admission/placeholder_list.h"

#include "frame/app/main_data_module.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

Tfvarctr* fvarctr = nullptr;

Tffrtvar::Tffrtvar(std::shared_ptr<TableSource> variaveis) {
    setTitle("  VARIÁVEIS CONTRATO PERSONALIZADO");
    setSource(std::move(variaveis));
    const qreal w = page.contentWidth();
    data.header.height = 62;
    data.header.label(QRectF(0, 4, w, 28), "VARIÁVEIS PARA SUBSTITUIÇÃO NO TEXTO DE RELATÓRIOS PERSONALIZADOS")
        .withFont(reportFont("Tahoma", 16, true))
        .aligned(Qt::AlignCenter);
    data.header.line(QLineF(0, 36, w, 36));
    data.header.label(QRectF(0, 40, 120, 18), "Variável").withFont(reportFont("Arial", 13, true));
    data.header.label(QRectF(130, 40, w - 130, 18), "Descrição").withFont(reportFont("Arial", 13, true));
    data.header.line(QLineF(0, 60, w, 60));
    data.detail.height = 20;
    data.detail.field(QRectF(0, 1, 120, 18), "vcpvar");
    data.detail.field(QRectF(130, 1, w - 130, 18), "vcpdsc");
    data.detail.line(QLineF(0, 19, w, 19));
}

Tfvarctr::Tfvarctr(QWidget* parent)
    : ModalForm("fvarctr", "  VARIÁVEIS DISPONÍVEIS PARA IMPRESSÃO", parent, Keys::List), variaveis(dm->zco) {
    setGlobal(fvarctr);
    resize(620, 460);
    auto* layout = new QVBoxLayout(this);
    grade = new DataGrid(this);
    grade->setObjectName("RXDBGrid1");
    grade->setColumns({{"vcpvar", "Variável", 140}, {"vcpdsc", "Descrição", 420}});
    grade->setDataset(&variaveis);
    layout->addWidget(grade);
    setHome(grade);
    closeOnDone(variaveis);
    QMenu* menu = menudagrade(grade);
    connect(comandodagrade(grade, menu, "imprimir", "IMPRIMIR", QKeySequence(Qt::Key_F10)), &QAction::triggered, this,
            &Tfvarctr::imprimir);
    // Set here so that printing works by default; whoever replaces it afterwards gets the finished
    // layout from imprimir and no preview opens.
    visualizar = [this](ReportLayout& l) { previewReport(l, this); };
}

void Tfvarctr::primeiraExibicao() {
    variaveis.setSql("select * from vcp order by vcptip, vcpdsc ");
    abrirconsulta(variaveis, "uvarctr", this);
    grade->setFocus();
}

void Tfvarctr::imprimir() {
    // Without an open query there are no rows to take, so F10 does nothing. The layout lives on
    // the stack, so visualizar must be done with it before returning.
    if (!variaveis.isOpen()) return;
    Tffrtvar layout(snapshotOf(variaveis, {"vcpvar", "vcpdsc", "vcptip"}));
    visualizar(layout);
}
