#pragma once
#include "frame/report/report_data.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/designer/report_file.h"

#include <functional>

#include <QDate>
#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

class Connection;

// The preview of a design: the statements as typed ("#" for the establishment, ":MAC" and
// ":CENTRODECUSTO", the links to a master's columns) turned into the statements that run, their rows
// read on the read-only connection within the time limit, and the pages of the chain that starts at page
// 1 laid out over them.

namespace designer {

// The statements as typed, by query name; kept while the design works on converted ones.
using SqlOriginal = QHash<QString, QString>;
SqlOriginal setSQLOriginal(const ReportDesign& design);
void getSQLOriginal(ReportDesign& design, const SqlOriginal& original);
// Every "#" of every statement becomes the establishment's code.
void ConverteSQL(ReportDesign& design, int empresa);
// The word after the first "FROM" (as written: "from" in lower case is not found); empty for none.
QString ExtrairTabela(const QString& sql);

// The statement that runs for a query: ":MAC" for the first day of the month on a query of CAL, the
// establishment's cost-centre plan for ":CENTRODECUSTO" on a query of PCC, and each condition linking it
// to its master's current row left out (the rows are matched to the master's after reading).
QString instrucaodopreview(const QString& sql, int plano);

// The link conditions of a detail statement: its column and the master's column name.
struct LigacaoDaFonte {
    QString coluna;       // FDECOD
    QString nomeNoMestre; // COD. FUNCIONARIO
};
QList<LigacaoDaFonte> ligacoesdainstrucao(const QString& sql);

// The rows each query gave, by query name.
using LinhasDasFontes = QHash<QString, std::shared_ptr<const TableSource>>;
// Reads every query of the design on `somenteLeitura` in a read-only transaction, each cancelled past
// `limite` seconds. Throws DatabaseError (a refused or failing statement, a write, a cancelled one).
LinhasDasFontes lerfontes(Connection& somenteLeitura, const ReportDesign& design, int empresa, const QDate& mes,
                          int plano, int limite);

// What a band or a page paints behind its controls over an area of `tamanho`: the gradient from white to
// the opposite colour across or down it, then the picture, stretched or arranged (aligned at the top-left,
// centred, distributed: scaled to fill with its proportions, side by side: repeated). Null when it paints
// nothing.
QImage imagemdofundo(const DesignBackground& fundo, const QSizeF& tamanho);

// The reports that print, page 1 first and then each one's next report, none twice.
QList<const DesignReport*> cadeiadorelatorio(const ReportDesign& design);
// The layout of a page's report over the rows read.
std::unique_ptr<ReportLayout> leiautedapagina(const ReportDesign& design, const DesignReport& report,
                                              const LinhasDasFontes& linhas);
// How far the chain has got: reports done and reports of the chain.
using ProgressoDaCadeia = std::function<void(int feitos, int total)>;
// The pages of the whole chain, one report after another. When the first report of the chain shows its
// progress ("Apresentar Progresso na Impressão"), `progresso` hears of each report done.
ReportDocument documentodacadeia(const ReportDesign& design, const LinhasDasFontes& linhas,
                                 const ProgressoDaCadeia& progresso = {});

} // namespace designer
