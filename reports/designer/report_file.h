#pragma once
#include "reports/designer/design_components.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

// Why a design cannot be read or kept; the message is the user's.
class ReportFileError : public std::runtime_error {
public:
    explicit ReportFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A run-time report design: its pages, each holding the report "Report" + n, and the data sources with
// their queries, which all pages share. Data sources and queries are kept in the order the designer
// made them (the order its lists show).
class ReportDesign {
public:
    ReportDesign() = default;
    ReportDesign(const ReportDesign&) = delete;
    ReportDesign& operator=(const ReportDesign&) = delete;
    ReportDesign(ReportDesign&&) = default;
    ReportDesign& operator=(ReportDesign&&) = default;

    std::vector<std::unique_ptr<DesignReport>> pages; // page n (1-based) is pages[n - 1]
    std::vector<std::unique_ptr<DesignDataSource>> dataSources;
    std::vector<std::unique_ptr<DesignQuery>> queries;
    int activePage = -1; // 0-based; -1 with no pages

    // The name shown in the designer's caption and the file an update of a stored report writes.
    QString arquivorelatorio;
    // The design has changes not saved yet.
    bool relatorioalterado = false;

    DesignReport* activeReport() const;
    DesignReport* reportNamed(const QString& name) const;
    const DesignDataSource* dataSourceNamed(const QString& name) const;
    const DesignQuery* queryNamed(const QString& name) const;

    // A query "Q" with its companion data source "LNK_Q".
    DesignQuery& addQuery(const QString& name, const QString& sql, const QString& masterSourceName = {});
};

// The count of pages is one byte in the file.
inline constexpr int maximoPaginas = 255;

// Adds a page "Report" + n and makes it the active page; a 256th page is refused (ReportFileError).
DesignReport& criarpagina(ReportDesign& design);
// Makes the page of this report the active one.
void ativarpagina(ReportDesign& design, const DesignReport& report);
// Frees page n (1-based) with everything on it. The pages after it take the names of their new positions
// and the chains follow them; a chain to the freed page is cut. The page in its place becomes active.
void excluirpagina(ReportDesign& design, int n);
// Removes every page and every data source.
void limparpaginas(ReportDesign& design);
// Binds one page's report and its controls to the data sources by the names they keep, and every data
// source to its query.
void ligarfontes(ReportDesign& design, DesignReport& report);

// The design as the bytes of a ".mkr2" file: the signature 1973 (B5 07 00 00), the page count as one
// byte, the reports of pages 1 to N, then the data sources and then the queries, each from the last
// made to the first. Refuses a design of more than 255 pages.
QByteArray designBytes(const ReportDesign& design);
// Reads a design from those bytes; throws ReportFileError on anything it cannot read. The signature is
// not examined.
ReportDesign designFromBytes(const QByteArray& bytes);

// Writes the design to the file, all or nothing (an existing file stays as it was on a failure), and
// clears relatorioalterado; throws ReportFileError or FileOutputError.
void gravararquivorelatorio(const QString& fileName, ReportDesign& design);
// Replaces the design by the one in the file, page 1 active. A file that cannot be read leaves the open
// design as it was (throws ReportFileError).
void lerarquivorelatorio(const QString& fileName, ReportDesign& design);

// "Nenhum" and the data sources, in the order they were made.
QStringList listarfontes(const ReportDesign& design);
// "Nenhum" and "Report" + n of every page but the active one.
QStringList listarproximos(const ReportDesign& design);
// The queries, in the order they were made.
QStringList listarconsultas(const ReportDesign& design);

// The paper of one of the fourteen descriptions A0 to A10 and B0 to B2 ("A4 210 x 297 mm"); any other
// text gives A4.
QPageSize::PageSizeId papelparaindice(const QString& description);
// The description of papers A0 to B2; any other paper gives "A4 210 x 297 mm".
QString indiceparapapel(QPageSize::PageSizeId paper);
// The descriptions of every paper of the page-size table, in its order (A0 to B2 as above).
QStringList listarpapeis();

// Controls as the component streams the design file keeps them in, one after another (the designer's
// clipboard), and back; throws ReportFileError on anything else.
QByteArray controlesembytes(const std::vector<const DesignControl*>& controles);
std::vector<DesignControl> controlesdebytes(const QByteArray& bytes);
