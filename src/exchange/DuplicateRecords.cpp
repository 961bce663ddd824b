/*
 * Looks up the rows of a file among the records of a table by digest rather than by value.
 * DuplicateRecords::find first reads the whole table and keeps one Digest per record, sorts them,
 * then reads the file once and searches each row's digest in that list. Both passes build their
 * digests with Key, feeding the same fields in the same order, or equal records would not match.
 * File values go through csvvalues::fromCsv first, so both sides reach Key as field values.
 */
#include "DuplicateRecords.h"

#include "CsvReader.h"
#include "CsvValues.h"
#include "ExchangeError.h"
#include "SheetSpill.h"
#include "SpreadsheetReader.h"

#include "engine/EngineError.h"
#include "engine/RecordStream.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

using namespace engine;

namespace {
constexpr int ProgressEvery = 4096;

using Digest = std::array<quint64, 2>;

// A record's values on the compared fields, in one text; kept as its digest, so that a
// large table costs 16 bytes a record.
class Key
{
public:
    void add(const FieldDef &field, const QVariant &value)
    {
        // Empty and null are one: an empty text is stored as null.
        QString text = csvvalues::toCsv(field, value);
        // Folded on both sides, so "Smith" and "SMITH" give one digest; other types are compared
        // by their CSV text as it is.
        if (field.type == Text || field.type == Memo)
            text = text.toCaseFolded();
        // The length first: no two lists of values run together into the same text.
        const QByteArray bytes = text.toUtf8();
        // The values "ab", "c" are hashed with lengths 2 and 1, "a", "bc" with 1 and 2, so their
        // digests differ although the joined text is "abc" both times.
        const qint64 size = bytes.size();
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        m_hash.addData(bytes);
    }
    // Ends one record and resets the hash for the next, so a Key can serve a whole pass. The copy
    // relies on an MD5 result being 16 bytes, the size of Digest.
    Digest take()
    {
        Digest out;
        const QByteArrayView bytes = m_hash.resultView();
        std::memcpy(out.data(), bytes.data(), sizeof out);
        m_hash.reset();
        return out;
    }

private:
    QCryptographicHash m_hash {QCryptographicHash::Md5};
};

void report(const csvtransfer::Progress &progress, qint64 done, qint64 total)
{
    if (progress && !progress(done, total))
        throw ExchangeCancelled();
}
} // namespace

QList<qint64> DuplicateRecords::find(const Database &database,
                                     const QString &path,
                                     const QString &table,
                                     const QList<csvtransfer::Column> &columns,
                                     const csvtransfer::Progress &progress,
                                     int sheet,
                                     const SheetSpill *rows)
{
    QList<int> fileColumn; // per compared field
    QList<FieldDef> fields;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].imported) {
            // Collected in ascending order, so the last entry is the highest column a row must
            // have.
            fileColumn << i;
            fields << columns[i].field;
        }
    if (fields.isEmpty())
        return {};

    std::vector<Digest> stored; // sorted once read
    {
        RecordStream stream(database, table);
        QList<int> streamIndex;
        for (const FieldDef &f : fields)
            for (int i = 0; i < stream.fields().size(); ++i)
                if (stream.fields()[i].name.compare(f.name, Qt::CaseInsensitive) == 0)
                    streamIndex << i;
        // A compared field the table does not have leaves nothing to compare.
        if (streamIndex.size() != fields.size())
            return {};
        const qint64 total = progress ? stream.count() : 0;
        QList<RecordStream::Raw> raw;
        Key key;
        qint64 done = 0;
        while (stream.next(raw)) {
            for (int k = 0; k < fields.size(); ++k)
                key.add(fields[k], stream.value(streamIndex[k]));
            stored.push_back(key.take());
            // The table is the first half of the work: of 10000 records, the first report says
            // 4096 of 20000.
            if (++done % ProgressEvery == 0)
                report(progress, done, 2 * total);
        }
        if (stored.empty())
            return {};
        std::sort(stored.begin(), stored.end());
    }

    QList<qint64> equal;
    const auto compare = [&](auto &reader) {
        QStringList values;
        reader.next(values); // the header
        qint64 record = 0;
        Key key;
        while (reader.next(values)) {
            ++record;
            // A row too short for the last compared column is no duplicate, and its values are not
            // touched.
            bool fits = values.size() > fileColumn.last();
            for (int k = 0; k < fields.size() && fits; ++k) {
                try {
                    key.add(fields[k], csvvalues::fromCsv(fields[k], values[fileColumn[k]]));
                } catch (const EngineError &) {
                    fits = false;
                }
            }
            // Taken even when the row does not fit, since values already added would otherwise run
            // into the next row's digest.
            const Digest digest = key.take();
            if (fits && std::binary_search(stored.begin(), stored.end(), digest))
                equal << record;
            // The second half: the reader's size stands for the finished table pass, its position
            // for the rows read.
            if (record % ProgressEvery == 0)
                report(progress, reader.size() + reader.position(), 2 * reader.size());
        }
    };
    if (sheet >= 0 && rows && rows->holds(path, sheet)) {
        try {
            SheetSpill::Reader reader(*rows);
            compare(reader);
            return equal;
        } catch (const SheetSpill::Unreadable &) {
            equal.clear(); // compared again from the file
        }
    }
    if (sheet >= 0) {
        SpreadsheetReader reader(path);
        reader.open(sheet);
        compare(reader);
    } else {
        CsvReader reader(path);
        compare(reader);
    }
    return equal;
}
