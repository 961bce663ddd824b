#pragma once

#include "CsvReader.h"

#include <QString>
#include <QStringList>

#include <memory>

// Reads a sheet of an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) row
// by row, each zip entry inflated as it is parsed, so memory does not grow with the sheet
// (an xlsx file's shared strings aside). Rows come as CsvRecord, every cell in the text
// form the CSV import takes: numbers as the shortest text that reads back the same,
// amounts with "$", dates in ISO 8601 (from either day-number system), Yes and No, texts as
// they are, a formula's cached value, empty and merged-away cells empty; rows holding
// nothing are skipped. Throws ExchangeError naming the file for anything it cannot read.
//
// Hostile files are refused with a plain message: an entry that claims or inflates to more
// than a sheet can hold, or far more than its compressed size (a zip bomb), a document
// type declaration (entity expansion), an entry whose path climbs out of the archive or a
// part that points outside it, a password, a damaged archive or XML, a zip that is no
// spreadsheet, and a sheet with more rows or columns than a spreadsheet program holds.
class SpreadsheetReader
{
public:
    // Parts inflated to more bytes than these are refused: a sheet's content, the other
    // parts (the shared strings, which are held, among them), and the ratio to the
    // compressed size past the first megabyte.
    static constexpr qint64 MaxSheetBytes = qint64(3) << 30;
    static constexpr qint64 MaxPartBytes = qint64(512) << 20;
    static constexpr qint64 MaxRatio = 500;
    static constexpr int MaxRows = 1048576;

    explicit SpreadsheetReader(const QString &path);
    // The same for a file's bytes (the fuzz target); name is used in the messages.
    SpreadsheetReader(const QByteArray &bytes, const QString &name);
    ~SpreadsheetReader();

    QStringList sheets() const;
    // Starts reading a sheet, by its place in sheets().
    void open(int sheet);
    QString sheetName() const;

    bool next(CsvRecord &record);
    bool next(QStringList &fields);
    // 1-based row of the sheet the record last returned is on.
    int line() const;
    // Bytes of the sheet inflated so far and its size, for progress.
    qint64 position() const;
    qint64 size() const;

    // The CSV reader's questions, answered for a sheet.
    CsvReader::Encoding encoding() const { return CsvReader::Encoding::Utf8; }
    QChar separator() const { return u','; }

    class Private;

private:
    static void fill(CsvRecord &record, const QStringList &cells, qsizetype width);
    std::unique_ptr<Private> d;
};
