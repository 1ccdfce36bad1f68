#pragma once
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <memory>

// The worker report forms on the report's database: the form shown, its prints rendered instead of
// previewed (the document, its texts in order, its pages and pictures), the focus given to a field or grid as
// the user's Tab would, and a list's column as the grid shows it.
class WorkerReportTest : public ReportDatabaseTest {
protected:
    // `nivel`: the level chosen after the form opened (-1 leaves it).
    template <class F> std::unique_ptr<F> formulario(int nivel = 1) {
        auto f = std::make_unique<F>();
        f->visualizar = [this](ReportLayout& l, QWidget*) {
            documento = renderReport(l);
            textos.clear();
            paginas = documento.pageCount();
            imagens = 0;
            for (int p = 0; p < paginas; ++p)
                for (const DrawOp& op : documento.pages[size_t(p)].ops) {
                    textos << documento.textOf(op, p);
                    if (op.kind == DrawOp::Image) ++imagens;
                }
        };
        f->show();
        if (auto* n = f->barra.template widget<QComboBox>("nivel"); n && nivel >= 0) n->setCurrentIndex(nivel);
        return f;
    }
    static void entrar(QWidget* w) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    }
    static QStringList coluna(const Dataset& d, const QString& campo) {
        QStringList t;
        for (int i = 0; i < d.recordCount(); ++i)
            t << Field(&d, d.columnIndex(campo), i).displayText();
        return t;
    }

    ReportDocument documento;
    QStringList textos;
    int paginas = 0;
    int imagens = 0;
};
