/*
 * Prints two register lists, occurrence types and courses, from a dataset handed in by the caller.
 * The constructors fix titles, columns and bands, and beforePrint later supplies the rows, so the
 * page is laid out before data is read. Both public functions go through one template that builds
 * the layout, sets the month text and opens the preview. The layouts hold the dataset by
 * reference, so it has to outlive them.
 */
#include "reports/auxiliary/registers/occurrence_and_course_reports.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"

namespace {
QString mesdacompetenciaatual() {
    const QDate c = atual().competenciaatual;
    return nomedomes(c).trimmed() + "/" + QString::number(c.year());
}

// The layout lives on the stack, so previewReport has to be done with it when it returns.
template <class Layout> void imprimir(Dataset& lista, QWidget* dono) {
    Layout layout(lista);
    layout.mesextenso = mesdacompetenciaatual();
    previewReport(layout, dono);
}
} // namespace

Tffrtoco2::Tffrtoco2(Dataset& lista) : Tffortes(&dm->zco), lista_(lista) {
    caption = "  IMPRESSÃO DO CADASTRO DE OCORRÊNCIAS";
    nomedorelatorio = "RELATÓRIO CADASTRO DE OCORRÊNCIAS";
    const QFont fonte = reportFont("Tahoma", 10);
    columnHeader.height = 18;
    data.detail.height = 15;
    columnHeader.label(QRectF(0, 1, 400, 15), "Descrição da Ocorrência").withFont(fonte);
    columnHeader.line(QLineF(0, 17, page.contentWidth(), 17));
    data.detail.field(QRectF(0, 0, 400, 15), "OCODSC").withFont(fonte);
}

void Tffrtoco2::beforePrint() {
    Tffortes::beforePrint();
    // A closed dataset is replaced by an empty table with the same column, so the layout still has
    // a source to bind to.
    setSource(lista_.isOpen() ? snapshotOf(lista_, {"OCODSC"}) : std::make_shared<TableSource>(QStringList{"OCODSC"}));
}

Tffrtcrs::Tffrtcrs(Dataset& lista) : Tffortes(&dm->zco), lista_(lista) {
    caption = "  IMPRESSÃO CADASTRO DE CURSOS";
    nomedorelatorio = "IMPRESSÃO CADASTRO DE CURSOS";
    const QFont fonte = reportFont("Tahoma", 10);
    columnHeader.height = 18;
    data.detail.height = 15;
    columnHeader.label(QRectF(0, 1, 200, 15), "Descrição do Curso").withFont(fonte);
    columnHeader.label(QRectF(205, 1, 230, 15), "Conteúdo do Curso").withFont(fonte);
    // The last column takes the width left after x = 440 and so follows the page size.
    columnHeader.label(QRectF(440, 1, page.contentWidth() - 440, 15), "Nº Registro").withFont(fonte);
    columnHeader.line(QLineF(0, 17, page.contentWidth(), 17));
    data.detail.field(QRectF(0, 0, 200, 15), "CRSDSC").withFont(fonte);
    data.detail.memoField(QRectF(205, 0, 230, 15), "CRSCTD").withFont(fonte).stretching();
    data.detail.field(QRectF(440, 0, page.contentWidth() - 440, 15), "CRSREG").withFont(fonte).aligned(Qt::AlignRight);
}

void Tffrtcrs::beforePrint() {
    Tffortes::beforePrint();
    const QStringList colunas{"CRSDSC", "CRSREG", "CRSCTD"};
    // The column order differs from the printed order, which does no harm because the bands find
    // their fields by name.
    setSource(lista_.isOpen() ? snapshotOf(lista_, colunas) : std::make_shared<TableSource>(colunas));
}

void imprimirtiposdeocorrencia(Dataset& lista, QWidget* dono) {
    imprimir<Tffrtoco2>(lista, dono);
}

void imprimircadastrodecursos(Dataset& lista, QWidget* dono) {
    imprimir<Tffrtcrs>(lista, dono);
}
