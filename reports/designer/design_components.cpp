/*
 * Holds the list of class names a design may use and sorts them by role. Four are bands and seven
 * are controls, with no overlap; the other six, such as the query and the data source, answer
 * false to both tests.
 */
#include "reports/designer/design_components.h"

const QStringList& registeredDesignClasses() {
    using namespace designclass;
    static const QStringList classes{report,     expressionParser, label,    band,       subDetail, detailGrid,
                                     dataSource, readOnlyQuery,    image,    tabSheet,   pageReport, dataText,
                                     group,      angleLabel,       systemInfo, dataMemo, dataResult};
    return classes;
}

bool isBandClass(const QString& className) {
    using namespace designclass;
    return className == band || className == group || className == subDetail || className == detailGrid;
}

// A new control class must be added here as well as to the registered list, as neither is derived
// from the other.
bool isControlClass(const QString& className) {
    using namespace designclass;
    return className == label || className == dataText || className == image || className == angleLabel ||
           className == systemInfo || className == dataMemo || className == dataResult;
}
