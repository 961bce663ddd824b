#pragma once

#include "engine/Definitions.h"

#include <QVariant>

// Field values as they travel to and from the server: libpq's text format, in the forms
// the session fixes (ISO dates, shortest floats, UTC).
//   Text, Memo     <-> UTF-8 text            Boolean  <-> t / f
//   Byte .. Long   <-> decimal integer       Single, Double <-> shortest decimal
//   Currency       <-> exact decimal (numeric(15,4))
//   Date           <-> YYYY-MM-DD HH:MM:SS (timestamp) or YYYY-MM-DD (date)
namespace engine::postgres::values {

// A parameter for the field from its own representation (coerced first); null stays null.
// Throws DataTypeMismatch for a text with a NUL character, which the server cannot hold.
QVariant toParam(const FieldDef &field, const QVariant &value);
// The field's own representation from the server's text. A text that does not have the
// field's form (a foreign column's odd value) is kept as text.
QVariant fromServer(const FieldDef &field, const char *data, int length);

} // namespace engine::postgres::values
