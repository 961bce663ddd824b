#pragma once

#include <QList>
#include <QString>

// The order a record source asks for: up to three fields, each ascending or descending,
// written as the statement's "ORDER BY" (the engine's order: text in the look-ups'
// collating order, numbers and dates by value, empty values last, ties by record id).
// The source keeps it, so every window reading the record source follows it.
class SortOrder
{
public:
    struct Key
    {
        QString field;
        bool descending = false;
        bool operator==(const Key &) const = default;
    };
    static constexpr int MaxKeys = 3;

    QList<Key> keys;
    bool isEmpty() const { return keys.isEmpty(); }
    bool operator==(const SortOrder &) const = default;

    // The order a source carries; empty when it has none.
    static SortOrder of(const QString &source);
    // The source without its order: the table's own name when nothing else is left.
    static QString withoutOrder(const QString &source, const QString &table);
    // Whether the source picks records (criteria), not just orders the table.
    static bool picks(const QString &source, const QString &table);
    // The source in this order instead of its own; an empty order gives it back unordered.
    QString appliedTo(const QString &source, const QString &table) const;
    // "Name, Born descending"
    QString describe() const;
};
