#pragma once

#include "Database.h"
#include "Recordset.h"

#include <QHash>
#include <QString>

namespace engine {

// The texts reports print for a record set's look-up fields: each referred record's shown
// field, read once for the whole print.
class ShownValues
{
public:
    ShownValues() = default;
    ShownValues(const Database &database, const QList<FieldDef> &fields);

    // A look-up's shown text (empty when it refers to no record), any other field's text form.
    QString text(const Recordset &records, const QString &field) const;
    QString text(const Recordset &records, int field) const; // by the place in fields()

private:
    QHash<QString, QHash<qint64, QString>> m_texts; // by field name, lower case
};

} // namespace engine
