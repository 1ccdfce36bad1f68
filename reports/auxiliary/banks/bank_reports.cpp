/*
 * Prints the banks and agencies of the current establishment. The constructor lays out the
 * columns, beforePrint runs the procedure and hands its rows to the report, and afterPrint closes
 * the query. imprimirbancos drives the whole and ends the read on the connection whether or not
 * the database fails.
 */
#include "reports/auxiliary/banks/bank_reports.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

namespace {
// The columns taken from the procedure's result; each field name printed in the constructor must
// be among them.
const QStringList colunas = {"BAN_NOM", "AGE_NUM", "AGE_NOM", "AGE_CID",
                             "AGE_EST", "BAN_CMP", "BAN_IDE", "BAN_C_C"};
}

Tffrtban::Tffrtban(Connection& conexao) : Tffortes(&conexao), relatorio(conexao) {
    caption = "  CADASTRO DE BANCOS E AGÊNCIAS";
    nomedorelatorio = "CADASTRO DE BANCOS E AGÊNCIAS";
    mesextenso = mesdacompetencia(atual().competenciaatual);
    const QFont fonte = reportFont("Tahoma", 8);
    struct Coluna {
        qreal x, largura;
        const char* titulo;
        const char* campo;
    };
    const Coluna cols[] = {{0, 140, "Nome", "BAN_NOM"},
                           {142, 45, "Agência", "AGE_NUM"},
                           {188, 140, "", "AGE_NOM"},
                           {330, 110, "Cidade", "AGE_CID"},
                           {442, 22, "Uf", "AGE_EST"},
                           {466, 30, "Cmp", "BAN_CMP"},
                           {498, 100, "Id. Bancária", "BAN_IDE"},
                           {600, 110, "C/Corrente", "BAN_C_C"}};
    columnHeader.height = 16;
    data.detail.height = 13;
    for (const Coluna& c : cols) {
        // An empty title draws no label, so the agency's name at 188 prints under the "Agência"
        // heading, beside its number at 142.
        if (*c.titulo) columnHeader.label(QRectF(c.x, 1, c.largura, 14), QString::fromUtf8(c.titulo)).withFont(fonte);
        data.detail.field(QRectF(c.x, 0, c.largura, 13), c.campo).withFont(fonte);
    }
    columnHeader.line(QLineF(0, 15, page.contentWidth(), 15));
}

// The establishment is read here rather than in the constructor, and closing first lets the same
// layout be rendered again with a fresh query.
void Tffrtban::beforePrint() {
    Tffortes::beforePrint();
    relatorio.close();
    relatorio.setSql("select * from sp_relbancos (:emp) ");
    relatorio.setParam("emp", atual().empresaatual);
    relatorio.open();
    setSource(snapshotOf(relatorio, colunas));
}

void Tffrtban::afterPrint() {
    relatorio.close();
    Tffortes::afterPrint();
}

void imprimirbancos(QWidget* dono) {
    try {
        Tffrtban layout(dm->zco);
        previewReport(layout, dono);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        // The layout is already destroyed when this runs, its query with it, so the read ends
        // after its last user.
        dm->zco.endRead();
        mostrarerro(e.message(), "ucadban", dono);
    }
}
