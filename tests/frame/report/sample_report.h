/*
 * Builds the fixed report that the tests render, and gives the means to work out its expected
 * figures apart from the report code. Row values come from the row index alone, so a test can
 * recompute a sector, centre or amount without reading the table. The report's constructor does
 * the whole set-up, so an instance is ready to render. Its groups rely on the order in which the
 * table adds its rows.
 */
#pragma once
#include "frame/report/fortes_report.h"
#include "tests/support/report_pdf.h"

#include <QLocale>
#include <QTemporaryDir>

#include <map>

// A payroll-like report over a few hundred rows: sectors and cost centres as nested groups with their
// totals, a summary, a page footer, and the establishment header of the base layout.
struct SampleData {
    static constexpr int rows = 300;
    // The amount in ten-thousandths, which the remainder keeps between 100.00 and 9099.99. Row 0
    // gives 1000000, that is 100.00; row 1 gives 100 * 17919 = 1791900, that is 179.19.
    static qint64 units(int i) { return 100 * (10000 + (i * 7919) % 900000); } // whole cents
    static QString sector(int i) { return QString("SETOR %1").arg(i / 60 + 1); }
    // The centre changes every 20 rows and starts again with each sector: row 59 is CENTRO 3 of
    // SETOR 1, row 60 is CENTRO 1 of SETOR 2.
    static QString centre(int i) { return QString("CENTRO %1").arg((i / 20) % 3 + 1); }

    // Rows are added in sector and centre order, so rows with equal keys stand together for the
    // groups.
    static std::shared_ptr<TableSource> table() {
        auto t = std::make_shared<TableSource>(QStringList{"setor", "centro", "codigo", "nome", "salario"});
        for (int i = 0; i < rows; ++i) {
            const qint64 u = units(i);
            // The salary is text with a point and four decimals: 1791900 becomes "179.1900". The
            // padding keeps leading zeros of the fraction, so a remainder of 500 is written 0500.
            t->addRow({sector(i), centre(i), QString::number(i + 1), QString("TRABALHADOR %1").arg(i + 1),
                       QString("%1.%2").arg(u / 10000).arg(u % 10000, 4, 10, QChar('0'))});
        }
        return t;
    }

    // "1.234,56" from a count of ten-thousandths, independently of the report's own formatting.
    static QString money(qint64 u) {
        // 1791900 gives 17919 cents, then "179" and "19" around the comma. u must not be negative,
        // as the remainder would carry a sign of its own.
        const qint64 cents = u / 100;
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(cents / 100) + "," +
               QString("%1").arg(cents % 100, 2, 10, QChar('0'));
    }
};

class SampleReport : public Tffortes {
public:
    SampleReport() {
        mesextenso = "NOVEMBRO/2018";
        nomedorelatorio = "RELAÇÃO DE SALÁRIOS";
        empresas = {"EMPRESA MODELO LTDA", "RUA DAS FLORES, 100", "12345678000195", 0};
        setSource(SampleData::table());
        // The amount columns are placed back from the content width, so title, salaries and totals
        // share the same right edge.
        const qreal w = page.contentWidth();
        columnHeader.height = 20;
        columnHeader.label(QRectF(0, 2, 60, 16), "CÓDIGO").withFont(reportFont("Arial", 12, true));
        columnHeader.label(QRectF(70, 2, 300, 16), "NOME").withFont(reportFont("Arial", 12, true));
        columnHeader.label(QRectF(w - 150, 2, 150, 16), "SALÁRIO")
            .withFont(reportFont("Arial", 12, true))
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        columnHeader.line(QLineF(0, 19, w, 19));

        ReportGroup& sector = data.addGroup("setor");
        sector.header.height = 22;
        sector.header.field(QRectF(0, 3, 300, 18), "setor")
            .prefixed("Setor: ")
            .withFont(reportFont("Arial", 13, true));
        sector.footer.height = 22;
        sector.footer.label(QRectF(300, 3, 200, 18), "TOTAL DO SETOR")
            .withFont(reportFont("Arial", 13, true));
        sector.footer.sum(QRectF(w - 150, 3, 150, 18), "salario").withFont(reportFont("Arial", 13, true));

        // Added after the sector group, so it nests inside it; each centre total covers 20 rows.
        ReportGroup& centre = data.addGroup("centro");
        centre.header.height = 18;
        centre.header.field(QRectF(20, 1, 300, 16), "centro").prefixed("Centro: ");
        centre.footer.height = 18;
        centre.footer.label(QRectF(300, 1, 200, 16), "TOTAL DO CENTRO");
        centre.footer.sum(QRectF(w - 150, 1, 150, 16), "salario");
        centre.footer.count(QRectF(500, 1, 60, 16), "salario");

        data.detail.height = 16;
        data.detail.field(QRectF(0, 0, 60, 16), "codigo", "00000");
        data.detail.field(QRectF(70, 0, 300, 16), "nome");
        data.detail.field(QRectF(w - 150, 0, 150, 16), "salario", "#,##0.00");

        summary.height = 24;
        summary.line(QLineF(0, 2, w, 2));
        summary.label(QRectF(300, 4, 200, 18), "TOTAL GERAL").withFont(reportFont("Arial", 13, true));
        summary.sum(QRectF(w - 150, 4, 150, 18), "salario").withFont(reportFont("Arial", 13, true));

        pageFooter.height = 18;
        pageFooter.label(QRectF(0, 2, 200, 14), "Remvara").withFont(reportFont("Arial", 10));
        pageFooter.systemInfo(QRectF(w - 200, 2, 200, 14), SystemInfoKind::Date, "Emitido em ")
            .withFont(reportFont("Arial", 10))
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
};
