#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace engine {

// Field type codes as the windows and stored definitions know them.
enum FieldType : qint16 {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
};

// Field attribute flags.
enum FieldAttribute : qint32 {
    AutoIncrement = 16,
    Updatable = 32,
};

// Table definitions whose attributes AND this mask are non-zero are the engine's own.
constexpr quint32 SystemObjectMask = 0x80000002u;

struct FieldDef
{
    QString name;
    qint16 type = Text;
    // Text: the defined length in characters. Every other type: its storage size
    // in bytes (integer 2, long 4, single 4, double 8, currency 8, date 8).
    qint16 size = 0;
    qint32 attributes = 0;
    // A look-up field: a Long holding the record ID (the counter) of lookupTable, declared
    // as a reference to it, and shown as that record's field lookupShow.
    QString lookupTable {};
    QString lookupShow {};

    bool isAutoIncrement() const { return attributes & AutoIncrement; }
    bool isLookup() const { return !lookupTable.isEmpty(); }
    bool isUpdatable() const { return attributes & Updatable; }
};

struct IndexDef
{
    QString name; // as the caller named it; unique per table, not per file
    QString field;
};

struct TableDef
{
    QString name;
    quint32 attributes = 0;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;

    bool isSystem() const { return (attributes & SystemObjectMask) != 0; }
};

// What the user may do with a table's records: a server grants each right per table.
struct TableRights
{
    bool read = true;
    bool add = true;
    bool change = true;
    bool remove = true;

    bool readOnly() const { return !add && !change && !remove; }
    bool operator==(const TableRights &) const = default;
};

} // namespace engine
