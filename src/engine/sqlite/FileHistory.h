#pragma once

#include "engine/Definitions.h"
#include "engine/History.h"

#include <QJsonObject>
#include <QList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace engine::sqlite {

class FileConnection;

// The history table of a file (History.h), as the file's record sets write it and the
// undo reads it back.
namespace filehistory {

inline constexpr const char *Table = "filemint_history";

bool enabled();
// A record's stored values (as SQLite holds them) as the history keeps them.
QJsonObject encode(const QList<FieldDef> &fields, const QVector<QVariant> &raw);
// Writes one change inside the caller's transaction, making the table first when the file
// has none, and lets the oldest rows go beyond the limit.
void write(FileConnection &connection,
           const QString &table,
           qint64 record,
           History::Action action,
           const QJsonObject &before,
           const QJsonObject &after);
std::optional<History::Change> last(FileConnection &connection, const QString &table);
void undo(FileConnection &connection, const History::Change &change);
QList<History::Change> deleted(FileConnection &connection, const QString &table);
qint64 restoreDeleted(FileConnection &connection, const History::Change &change);
void emptyBin(FileConnection &connection, const QString &table);

} // namespace filehistory
} // namespace engine::sqlite
