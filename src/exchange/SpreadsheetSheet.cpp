/*
 * Helpers for writing a workbook: refusals that end an export by throwing ExchangeError with a
 * translated message, a column width estimate, and the last step that puts the file in place. A
 * writer takes a name from hiddenPath, writes the whole workbook there, then calls moveIntoPlace.
 * Nothing here keeps state between calls.
 */
#include "SpreadsheetSheet.h"

#include <QCoreApplication>

#include "ExchangeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace engine;

namespace spreadsheetsheet {

void checkRecordCount(qint64 records)
{
    // Exactly MaxRecords still passes: 1048575 records and the header row make 1048576 rows.
    if (records > MaxRecords)
        throw ExchangeError(
            QCoreApplication::translate("SpreadsheetSheet",
                                        "The %1 records do not fit in a spreadsheet: a sheet "
                                        "holds %2 records below its header. Export to CSV "
                                        "instead, which has no such limit. Nothing was exported.")
                .arg(QLocale().toString(records), QLocale().toString(MaxRecords)));
}

void textTooLong(qint64 record, const QString &field, qsizetype characters)
{
    // The multi-argument arg() fills all places in one pass, so a field name containing "%1" is
    // left as it is.
    throw ExchangeError(
        QCoreApplication::translate("SpreadsheetSheet",
                                    "Record %1, field %2 holds a text of %3 characters; a "
                                    "spreadsheet cell holds at most %4. Export to CSV instead, "
                                    "which has no such limit. Nothing was exported.")
            .arg(QLocale().toString(record), field, QLocale().toString(characters),
                 QLocale().toString(MaxCellText)));
}

void binaryData(qint64 record, const QString &field)
{
    throw ExchangeError(
        QCoreApplication::translate("SpreadsheetSheet",
                                    "Record %1, field %2 holds binary data, which a "
                                    "spreadsheet cannot hold. Nothing was exported.")
            .arg(QLocale().toString(record), field));
}

int columnChars(const FieldDef &field)
{
    int chars = 12;
    switch (field.type) {
    case Boolean:
        chars = 6;
        break;
    case Byte:
        chars = 5;
        break;
    case Integer:
        chars = 8;
        break;
    case Long:
        chars = 12;
        break;
    case Currency:
        chars = 16;
        break;
    case Single:
    case Double:
        chars = 14;
        break;
    case Date:
        chars = 20;
        break;
    case Text:
        chars = field.size > 0 ? field.size : 50;
        break;
    case Memo:
        chars = 60;
        break;
    default:
        chars = 12;
    }
    // A long field name widens the column, and two characters are added as margin before the
    // limits apply: a Text of size 1 named "A" gives 3, raised to 4, and one of size 255 gives
    // 257, cut to 80.
    chars = std::max<int>(chars, int(field.name.size()));
    return std::clamp(chars + 2, 4, 80);
}

QString hiddenPath(const QString &path)
{
    const QFileInfo target(path);
    // The name stays in the target's own directory because a rename cannot cross file systems. The
    // random part keeps two exports to the same path from sharing a file.
    return target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.tmp")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
}

void cannotWrite(const QString &path, const QString &why)
{
    QString reason = why;
    // The message adds its own full stop after the reason.
    while (reason.endsWith(u'.'))
        reason.chop(1);
    throw ExchangeError(
        QCoreApplication::translate("SpreadsheetSheet", "The file \"%1\" cannot be written: %2.")
            .arg(QFileInfo(path).fileName(), reason));
}

void moveIntoPlace(const QString &hidden, const QString &path)
{
    // POSIX rename replaces an older file in one step.
    if (std::rename(QFile::encodeName(hidden).constData(), QFile::encodeName(path).constData())
        != 0) {
        // The error text is taken before the removal, which may change errno.
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        // cannotWrite throws, so the hidden file has to be removed first.
        QFile::remove(hidden);
        cannotWrite(path, why);
    }
}

} // namespace spreadsheetsheet
