/*
 * Prints the rows of the positions registry, whether they are positions, functions or careers, in
 * one three-column layout. montarrelatoriodecargos sets the month and the title for the kind, and
 * the rows are taken from the caller's dataset only when printing starts. The dataset is held by
 * reference and must stay alive until the preview ends.
 */
#include "reports/auxiliary/positions/positions_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

namespace {
const QStringList colunas = {"CARCOD", "CARCBO", "CARNOM"};
}

Tffrtcar::Tffrtcar(Dataset& cargos)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco), cargos_(cargos) {
    caption = "  CARGOS";
    // The default title, which montarrelatoriodecargos replaces for functions and careers.
    nomedorelatorio = "CADASTRO DE CARGOS";
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);
    columnHeader.height = 18;
    // The heading is right-aligned like the code field below it, so both end at 50 and leave a gap
    // before the next column at 70.
    columnHeader.label(QRectF(0, 1, 50, 15), "Código").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    columnHeader.label(QRectF(70, 1, 60, 15), "Cbo").withFont(negrito);
    columnHeader.label(QRectF(140, 1, 400, 15), "Nome / Descrição").withFont(negrito);
    columnHeader.line(QLineF(0, 17, page.contentWidth(), 17));
    data.detail.height = 15;
    data.detail.field(QRectF(0, 0, 50, 14), "CARCOD").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    data.detail.field(QRectF(70, 0, 60, 14), "CARCBO").withFont(fonte);
    data.detail.field(QRectF(140, 0, 400, 14), "CARNOM").withFont(fonte);
}

void Tffrtcar::beforePrint() {
    Tffortes::beforePrint();
    // A closed dataset prints as an empty table with the same columns instead of being read.
    setSource(cargos_.isOpen() ? snapshotOf(cargos_, colunas) : std::make_shared<TableSource>(colunas));
}

std::unique_ptr<Tffrtcar> montarrelatoriodecargos(Dataset& cargos, TipoDoCargo tipo) {
    auto layout = std::make_unique<Tffrtcar>(cargos);
    layout->mesextenso = mesdacompetencia(atual().competenciaatual);
    // Any kind other than these two keeps the title "CADASTRO DE CARGOS" from the constructor.
    if (tipo == TipoDoCargo::Funcao) layout->nomedorelatorio = "CADASTRO DE FUNÇÕES";
    if (tipo == TipoDoCargo::Carreira) layout->nomedorelatorio = "CADASTRO DE CARREIRAS PÚBLICAS";
    return layout;
}

void imprimircargos(Dataset& cargos, TipoDoCargo tipo, QWidget* dono) {
    try {
        auto layout = montarrelatoriodecargos(cargos, tipo);
        previewReport(*layout, dono);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadcar", dono);
    }
}
