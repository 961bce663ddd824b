#pragma once

#include "engine/Definitions.h"

#include <QString>
#include <QVariant>

// How field values are kept in a SQLite file. The mapping is fixed so that statements
// built elsewhere can bind values the same way the record sets store them:
//   Text, Memo           -> text (QString)
//   Boolean, Byte,
//   Integer, Long        -> integer (qint64)
//   Single, Double       -> real (double; single rounded to float precision)
//   Currency             -> real rounded to four decimals (CurrencyValue in the field)
//   Date                 -> ISO 8601 text, "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"
//   Binary, LongBinary   -> blob (QByteArray)
// A null QVariant stays null both ways.
namespace engine::sqlite {

// The value as stored in the file (for binding), from the field's own representation.
QVariant toStorage(const FieldDef &field, const QVariant &value);
// The field's own representation from what the file holds.
QVariant fromStorage(const FieldDef &field, const QVariant &stored);

} // namespace engine::sqlite
