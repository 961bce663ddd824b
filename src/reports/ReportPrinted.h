#pragma once

#include <QString>

// After a print: the status bar says what went where ("3 pages to Customers labels.pdf").
namespace ReportPrinted {
QString text(int pages, const QString &destination);
void tell(int pages, const QString &destination);
} // namespace ReportPrinted
