#pragma once
#include "frame/report/report_layout.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The components of a run-time report design. Each keeps, as plain text, the names of the data source
// and field it is bound to (they travel in the design file); after a design is read, the live bindings
// are restored from these names. The drawing settings are the banded layer's own: a control carries a
// ReportElement, a band the kind and height of a ReportBand.

// The class names a design file gives its components, in the order they are registered: a file naming
// any other class cannot be read.
namespace designclass {
inline const QString report = "TReport";
inline const QString expressionParser = "TRLExpressionParser";
inline const QString label = "TRLLabel";
inline const QString band = "TRLBand";
inline const QString subDetail = "Tmkr2RLSubDetail";
inline const QString detailGrid = "TRLDetailGrid";
inline const QString dataSource = "TDataSource";
inline const QString readOnlyQuery = "TZReadOnlyQuery";
inline const QString image = "TRLImage";
inline const QString tabSheet = "TTabSheet";
inline const QString pageReport = "Tmkr2RLReport";
inline const QString dataText = "Tmkr2RLDBText";
inline const QString group = "Tmkr2RLGroup";
inline const QString angleLabel = "TRLAngleLabel";
inline const QString systemInfo = "TRLSystemInfo";
inline const QString dataMemo = "Tmkr2RLDBMemo";
inline const QString dataResult = "Tmkr2RLDBResult";
} // namespace designclass

const QStringList& registeredDesignClasses(); // the seventeen, in registration order
bool isBandClass(const QString& className);
bool isControlClass(const QString& className);

struct DesignQuery;

// The data source of a design: "LNK_" + the name of the query it shows.
struct DesignDataSource {
    QString name;
    QString datasetName; // the query it refers to, as written in the file
    bool autoEdit = false;
    const DesignQuery* dataset = nullptr; // live binding
};

// A read-only query of a design; its SQL keeps the establishment marks and parameters as typed.
struct DesignQuery {
    QString name;
    QString sql;
    QString masterSourceName; // the "LNK_" source it is linked to, empty for none
    const DesignDataSource* masterSource = nullptr;
};

// A control on a band: label, data text, memo, computed field, image, angle label or system info.
struct DesignControl {
    QString className;
    QString name;
    ReportElement element;
    int angle = 0; // angle labels
    QString StrDataField;
    QString StrDataSource;
    QString StrDataFormula;
    // Live bindings of the data-bound controls.
    const DesignDataSource* dataSource = nullptr;
    QString dataField;
};

// A band of a design report: plain band, group, sub-detail or detail grid.
struct DesignBand {
    QString className;
    QString name;
    BandKind kind = BandKind::Detail;
    qreal height = 45;
    QString StrDataField;  // groups: the field whose change starts a new group
    QString StrDataSource; // sub-details
    // Live bindings.
    QString dataFields;
    const DesignDataSource* dataSource = nullptr;
    std::vector<DesignControl> controls;
};

// The report of one design page, named "Report" + its position.
struct DesignReport {
    QString className = designclass::report;
    QString name;
    QPageSize::PageSizeId paperSize = QPageSize::A4;
    bool landscape = false;
    qreal leftMargin = 38, topMargin = 38, rightMargin = 38, bottomMargin = 38;
    QString StrDataSource;
    QString StrNextReport;
    std::vector<DesignBand> bands;
    // Live bindings.
    const DesignDataSource* dataSource = nullptr;
    const DesignReport* nextReport = nullptr;
};
