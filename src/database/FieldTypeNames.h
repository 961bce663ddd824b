#pragma once

#include <QString>
#include <QStringList>

// The type names the definition windows offer, in their list's order, and the engine's
// codes and sizes behind them.
namespace fieldtypes {

QStringList names();
// The type Define Table offers after those: a Long holding another table's record ID.
QString lookupName();
qint16 code(const QString &name); // Text for a name not in the list
QString name(qint16 code); // empty for a type the list does not offer
// The size the engine gives every field of a type other than Text, whatever is asked.
qint16 fixedSize(qint16 type);

} // namespace fieldtypes
