#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

class Money;
struct lxw_workbook;

// The one way the program writes an Excel workbook of its own (a sheet to fill in, an export): libxlsxwriter
// writes it whole in a temporary folder of its own, and only the finished bytes go to their place, all or
// nothing (FileOutput). A full disk or any failure leaves the chosen file as it was and nothing beside it.

// The bytes of the workbook `fill` builds (its sheets, formats and cells). Throws FileOutputError when
// libxlsxwriter cannot write it; whatever `fill` throws passes through, the workbook discarded.
QByteArray workbookBytes(const std::function<void(lxw_workbook*)>& fill);

// The workbook `fill` builds, written to `path` all or nothing; throws FileOutputError.
void writeWorkbook(const QString& path, const std::function<void(lxw_workbook*)>& fill);

// An amount as a cell's number: the one place an exact amount becomes the binary number a spreadsheet holds.
double numerodacelula(const Money& valor);
