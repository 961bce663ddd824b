/*
 * Loads the choices of the look-up fields into maps by id up front, so that printing a record
 * costs a hash lookup instead of a query; other fields go straight to the record set.
 */
#include "ShownValues.h"

namespace engine {

ShownValues::ShownValues(const Database &database, const QList<FieldDef> &fields)
{
    for (const FieldDef &f : fields) {
        if (!f.isLookup())
            continue;
        QHash<qint64, QString> &texts = m_texts[f.name.toLower()];
        for (const Database::LookupChoice &c : database.lookupChoices(f))
            texts.insert(c.id, c.shown);
    }
}

QString ShownValues::text(const Recordset &records, const QString &field) const
{
    const auto lookup = m_texts.constFind(field.toLower());
    if (lookup == m_texts.cend())
        return records.text(field);
    const QVariant id = records.value(field);
    // An id without an entry gives an empty text, as null does.
    return id.isNull() ? QString() : lookup->value(id.toLongLong());
}

QString ShownValues::text(const Recordset &records, int field) const
{
    if (m_texts.isEmpty())
        return records.text(field);
    return text(records, records.fields().value(field).name);
}

} // namespace engine
