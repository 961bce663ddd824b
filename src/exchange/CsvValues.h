#pragma once

#include "engine/Definitions.h"

#include <QString>
#include <QVariant>

// How field values are written to and read from CSV, so that any program reads them
// back the same: numbers with "." as decimal mark, currency with four decimals, dates
// in ISO 8601 ("2024-03-01", with " 13:05:00" when there is a time of day), yes/no as
// Yes and No, nulls as empty fields.
namespace csvvalues {

QString toCsv(const engine::FieldDef &field, const QVariant &value);

// Bytes in a field whose text form cannot carry them (anything but a binary field): a
// file of another tool may keep an image in a memo or number column. toCsv would write
// them mangled, so exports and copies refuse such a value.
bool holdsBinaryData(const engine::FieldDef &field, const QVariant &value);

// The field's own value from a CSV field: what the engine takes from typed text, and
// besides that a currency sign around amounts. Empty text is null. Throws EngineError
// as engine::values::fromText does.
QVariant fromCsv(const engine::FieldDef &field, const QString &text);

// A currency amount without its sign ("$12.50" -> "12.50"), or the text unchanged.
QString withoutCurrencySign(const QString &text, bool *hadSign = nullptr);

// A date alone in ISO 8601 ("2024-02-29") that the engine takes (years 100 to 9999).
bool isIsoDate(QStringView text);

} // namespace csvvalues
