// Arbitrary bytes as an xlsx or ods file: the reader must list the sheets and give their
// rows, or refuse the file with its own error, never crash, hang or read out of bounds.
// The same bytes also go to the sheet scanner as a sheet's XML, in small uneven pieces,
// since few inputs get through the zip to it.
#include "exchange/ExchangeError.h"
#include "exchange/SpreadsheetReader.h"
#include "exchange/XlsxSheetScanner.h"

#include <QLocale>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool once = [] {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    (void)once;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        SpreadsheetReader reader(bytes, QStringLiteral("fuzz.xlsx"));
        const qsizetype sheets = reader.sheets().size();
        for (int sheet = 0; sheet < sheets && sheet < 4; ++sheet) {
            reader.open(sheet);
            CsvRecord record;
            // A row repeated a million times is a valid sheet; a few thousand rows say enough.
            for (int rows = 0; rows < 5000 && reader.next(record); ++rows)
                for (qsizetype i = 0; i < record.size(); ++i)
                    (void)record.field(i);
        }
    } catch (const ExchangeError &) { }
    size_t at = 0;
    XlsxSheetScanner scanner([&](char *out, qint64 max) {
        const size_t n = std::min({size_t(max), size - at, at % 5 + 1});
        std::memcpy(out, data + at, n);
        at += n;
        return qint64(n);
    });
    try {
        scanner.start();
        for (int rows = 0; rows < 5000 && scanner.nextRow(); ++rows)
            for (const auto &cell : scanner.cells())
                (void)scanner.value(cell);
    } catch (const XlsxSheetScanner::Error &) { }
    return 0;
}
