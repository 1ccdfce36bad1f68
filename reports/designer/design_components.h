#pragma once
#include "frame/report/report_layout.h"

#include <QColor>
#include <QImage>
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

// The borders a report, a band or a control draws around itself.
struct DesignBorders {
    bool drawLeft = false, drawTop = false, drawRight = false, drawBottom = false;
    QColor color = Qt::black;
    int width = 1; // 1 to 10
    friend bool operator==(const DesignBorders&, const DesignBorders&) = default;
};

// What the report and the bands paint behind their controls: a picture, arranged or stretched, and a
// gradient from the band's colour to the opposite one.
enum class ArranjoDoFundo : quint8 { Aligned, Center, Distributed, SideBySide };
enum class DirecaoDoDegrade : quint8 { Horizontal, None, Vertical };
struct DesignBackground {
    QImage picture;
    bool stretch = false;
    bool autoSize = false;
    ArranjoDoFundo arrange = ArranjoDoFundo::Aligned;
    DirecaoDoDegrade direction = DirecaoDoDegrade::None;
    QColor oppositeColor = Qt::white;
    int granularity = 1; // 1 to 100
};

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
    qreal angle = 0; // angle labels
    bool angleBorders = false;
    DesignBorders borders;
    QColor background = Qt::white; // the control's colour, behind its text unless transparent
    bool autoSize = false;
    bool transparent = true;
    bool integralHeight = false; // memos: only whole lines
    bool stretchPicture = false; // images: the picture stretched to the control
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
    DesignBorders borders;
    DesignBackground background;
    bool pageBreakBefore = false;
    // Detail grids: rows laid in columns (or in rows), their count, spacing and width.
    bool inRows = false;
    int colCount = 1;
    qreal colSpacing = 0, colWidth = 0;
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
    QString title;
    bool showProgress = true;
    int firstPageNumber = 1;
    DesignBorders borders;
    DesignBackground background;
    std::vector<DesignBand> bands;
    // Live bindings.
    const DesignDataSource* dataSource = nullptr;
    const DesignReport* nextReport = nullptr;
};
