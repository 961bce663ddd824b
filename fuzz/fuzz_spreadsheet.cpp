// Arbitrary bytes as an xlsx or ods file: the reader must list the sheets and give their
// rows, or refuse the file with its own error, never crash, hang or read out of bounds.
// Each sheet is read again through the rows parsed ahead on a thread and the rows kept
// in a temporary file, as the import reads it: the same rows, then the same error.
// The same bytes also go to the sheet scanner as a sheet's XML, in small uneven pieces,
// since few inputs get through the zip to it.
#include "exchange/ExchangeError.h"
#include "exchange/SheetRowsAhead.h"
#include "exchange/SheetSpill.h"
#include "exchange/SpreadsheetReader.h"
#include "exchange/XlsxSheetScanner.h"

#include <QLocale>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A row repeated a million times is a valid sheet; a few thousand rows say enough.
constexpr int MostRows = 5000;

struct Rows
{
    std::vector<std::pair<int, QList<QByteArray>>> rows;
    QString error;
};

QList<QByteArray> fieldsOf(const CsvRecord &record)
{
    QList<QByteArray> fields;
    for (qsizetype i = 0; i < record.size(); ++i)
        fields << record.field(i).toByteArray();
    return fields;
}

template<class Reader> Rows readAll(Reader &reader, SheetSpill *keep = nullptr)
{
    Rows out;
    try {
        CsvRecord record;
        while (int(out.rows.size()) < MostRows && reader.next(record)) {
            out.rows.emplace_back(reader.line(), fieldsOf(record));
            if (keep)
                keep->add(reader.line(), record);
        }
    } catch (const ExchangeError &e) {
        out.error = e.text();
    }
    return out;
}

void same(const Rows &a, const Rows &b)
{
    if (a.rows != b.rows || a.error != b.error)
        __builtin_trap();
}

} // namespace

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
            try {
                reader.open(sheet);
            } catch (const ExchangeError &) {
                continue; // refused at its start, before any thread
            }
            const Rows direct = readAll(reader);
            SpreadsheetReader again(bytes, QStringLiteral("fuzz.xlsx"));
            again.open(sheet);
            SheetSpill kept(QStringLiteral("fuzz.xlsx"), sheet, again.sheetName());
            {
                SheetRowsAhead ahead(again);
                same(direct, readAll(ahead, &kept));
            }
            kept.finish();
            if (kept.usable() && direct.error.isEmpty()) {
                SheetSpill::Reader back(kept);
                same(direct, readAll(back));
            }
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
