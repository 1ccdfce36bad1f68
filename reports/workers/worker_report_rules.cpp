/*
 * Turns an open centre list into the data of a grouped print. lercentrosdaimpressao copies each
 * centre's workers into memory, niveldoscentros joins those copies to one row per centre by
 * position, and titulodocentro and colunasdorelatorio fill the bands. Since the rows are copies,
 * the layout can be drawn after the datasets that read them are gone. The remaining functions
 * build the filters and texts that the statements and layouts share.
 */
#include "reports/workers/worker_report_rules.h"

#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

namespace {
const QDate dataVazia(1899, 12, 30);
} // namespace

QString filtrodocentro(int nivel, int niveiscentro, const QString& alias) {
    const QString coluna = alias.isEmpty() ? QStringLiteral("functa") : alias + ".functa";
    // With a plan of three levels, level 3 compares the whole account, while level 1 with account
    // "1" also takes "101" and "12". The trailing space lets more conditions be appended.
    return nivel == niveiscentro ? "and " + coluna + " = :cta " : "and " + coluna + " starting with :cta ";
}

QString contadocentro(FiltroDoCentro forma, const QString& pcccta) {
    return forma == FiltroDoCentro::ProcedimentoComPadrao ? pcccta + "%" : pcccta;
}

QString mesextensodorelatorio(const QDate& mes) {
    return mesdacompetencia(mes);
}

QString pisdorelatorio(const QString& pis) {
    const QString p = pis.trimmed();
    if (p.isEmpty()) return {};
    // "12345678901" gives "12.34567.890-1". The length is not checked: a short "123" gives
    // "12.3.-", and characters after the eleventh are dropped.
    return p.mid(0, 2) + "." + p.mid(2, 5) + "." + p.mid(7, 3) + "-" + p.mid(10, 1);
}

QString datadorelatorio(const QDate& data) {
    return data.isValid() && data != dataVazia ? data.toString("dd/MM/yyyy") : QString();
}

QString datadorelatorio(const QString& iso) {
    // Only the date part is read, so "2026-12-05T00:00:00" prints 05/12/2026. Text that is not an
    // ISO date gives an invalid date and prints blank.
    return datadorelatorio(QDate::fromString(iso.left(10), Qt::ISODate));
}

int CentroImpresso::linhas() const {
    return funcionarios ? funcionarios->rowCount() : 0;
}

QList<CentroImpresso> lercentrosdaimpressao(Connection& conexao, Dataset& centro, bool somenteatual,
                                            const std::function<void(Dataset& linhas, const QString& pcccta)>& abrir) {
    QList<CentroImpresso> centros;
    if (!centro.isOpen() || centro.isEmpty()) return centros;
    // Rows are read by index, so the cursor never moves and no row change is signalled. With the
    // cursor on row 4, somenteatual walks from 4 up to, but not including, 5.
    const int inicio = somenteatual ? centro.row() : 0;
    const int fim = somenteatual ? centro.row() + 1 : centro.recordCount();
    const int cod = centro.columnIndex("pcccod"), cta = centro.columnIndex("pcccta"), nom = centro.columnIndex("pccnom");
    for (int i = inicio; i < fim; ++i) {
        CentroImpresso c;
        // The code is optional: a centre list that selects only account and name gives 0 here.
        c.pcccod = cod >= 0 ? centro.value(i, cod).toInt() : 0;
        c.pcccta = centro.value(i, cta).toString();
        c.pccnom = centro.value(i, nom).toString();
        Dataset linhas(conexao);
        abrir(linhas, c.pcccta);
        QStringList colunas;
        for (int k = 0; k < linhas.columnCount(); ++k)
            colunas << linhas.columnName(k);
        // The copy has to be made inside the loop, because the scratch dataset is destroyed at the
        // end of each turn.
        c.funcionarios = snapshotOf(linhas, colunas);
        centros << c;
    }
    return centros;
}

std::shared_ptr<TableSource> somenteolinha(const TableSource& linhas, const QString& coluna, const QString& valor) {
    // The columns are copied even if no row matches, so the result is then an empty table of the
    // same shape.
    auto uma = std::make_shared<TableSource>(linhas.columns());
    for (int i = 0; i < linhas.rowCount(); ++i) {
        if (linhas.value(i, coluna) != valor) continue;
        QStringList valores;
        for (const QString& c : linhas.columns())
            valores << linhas.value(i, c);
        uma->addRow(valores);
    }
    return uma;
}

ReportLevel& niveldoscentros(ReportLayout& layout, const QList<CentroImpresso>& centros) {
    auto fonte = std::make_shared<TableSource>(QStringList{"PCCCOD", "PCCCTA", "PCCNOM", "CENTRO", "LINHAS"});
    std::vector<std::shared_ptr<TableSource>> linhas;
    for (const CentroImpresso& c : centros) {
        // CENTRO is the size of linhas before the push below, so the first centre gets 0 and each
        // number is the index of its own rows.
        fonte->addRow({QString::number(c.pcccod), c.pcccta, c.pccnom, QString::number(linhas.size()),
                       QString::number(c.linhas())});
        linhas.push_back(c.funcionarios);
    }
    layout.setSource(fonte);
    // The lambda holds its own copy of the shared pointers, which keeps the rows alive after
    // centros is gone.
    return layout.data.addSubLevel([linhas](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const int i = row.value("CENTRO").toInt();
        return i >= 0 && i < int(linhas.size()) ? linhas[size_t(i)] : nullptr;
    });
}

ReportGroup& titulodocentro(ReportLayout& layout, bool sotemlinhas) {
    // Groups by position and not by PCCCOD, so centres whose code is 0 still stay apart.
    ReportGroup& centro = layout.data.addGroup("CENTRO");
    centro.newPage = true;
    centro.header.height = 22;
    if (sotemlinhas) centro.header.visibleWhen = [](const ReportRow& r) { return r.value("LINHAS").toInt() > 0; };
    centro.header.field(QRectF(0, 2, layout.page.contentWidth(), 18), "PCCNOM").withFont(reportFont("Arial", 12, true));
    return centro;
}

void colunasdorelatorio(ReportBand& titulos, ReportBand& linhas, const QList<ColunaDoRelatorio>& colunas, qreal y) {
    const QFont titulo = reportFont("Arial", 9, true);
    const QFont valor = reportFont("Arial", 9);
    for (const ColunaDoRelatorio& c : colunas) {
        const Qt::Alignment a =
            (c.tipo == ColunaDoRelatorio::Valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        titulos.label(QRectF(c.x, y, c.largura, 16), c.titulo).withFont(titulo).aligned(a);
        const QRectF r(c.x, 0, c.largura, 14);
        // A copy for the lambda below, which runs when the row is drawn, after colunas may be
        // gone.
        const QString campo = c.campo;
        if (c.tipo == ColunaDoRelatorio::Data)
            linhas.computed(r, [campo](const ReportRow& x) { return datadorelatorio(x.value(campo)); }).withFont(valor);
        else if (c.tipo == ColunaDoRelatorio::Valor)
            linhas.field(r, campo, ",0.00").withFont(valor).aligned(a);
        else
            linhas.field(r, campo).withFont(valor);
    }
}
