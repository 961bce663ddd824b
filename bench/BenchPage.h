#pragma once

// The page the printing benchmarks print on.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace bench {

// A4 with the half-inch margins Printer SetUp starts with.
inline QPageLayout a4()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
            QPageLayout::Point};
}

} // namespace bench
