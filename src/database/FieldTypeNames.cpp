/*
 * Maps the field type names shown in the user's language to the engine's type codes and back, and
 * gives the size of types whose size is not free. One table in display order feeds names, code and
 * name. The texts are translated at each call, so a name is found again only under the language it
 * was shown in.
 */
#include "FieldTypeNames.h"

#include "engine/Definitions.h"

#include <QCoreApplication>
#include <utility>

namespace fieldtypes {

namespace {
// English here; the lists show, and compare, the texts in the user's language.
const QList<std::pair<const char *, qint16>> &table()
{
    static const QList<std::pair<const char *, qint16>> types = {
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Text"), engine::Text},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Integer"), engine::Integer},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Currency"), engine::Currency},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Single"), engine::Single},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Long"), engine::Long},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Date"), engine::Date},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Yes/No"), engine::Boolean},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Memo"), engine::Memo},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Double"), engine::Double},
        {QT_TRANSLATE_NOOP("FieldTypeNames", "Byte"), engine::Byte},
    };
    return types;
}
QString shown(const char *name)
{
    return QCoreApplication::translate("FieldTypeNames", name);
}
} // namespace

QStringList names()
{
    QStringList out;
    for (const auto &t : table())
        out.append(shown(t.first));
    return out;
}

QString lookupName()
{
    return QCoreApplication::translate("FieldTypeNames", "Look-up");
}

qint16 code(const QString &name)
{
    // Look-up is not in the table, so without this test it would end as Text. The way back
    // differs: name turns the resulting Long into "Long", not "Look-up".
    if (name == lookupName())
        return engine::Long;
    for (const auto &t : table())
        if (shown(t.first) == name)
            return t.second;
    return engine::Text;
}

QString name(qint16 code)
{
    for (const auto &t : table())
        if (t.second == code)
            return shown(t.first);
    return QString();
}

qint16 fixedSize(qint16 type)
{
    switch (type) {
    case engine::Boolean:
    case engine::Byte:
        return 1;
    case engine::Integer:
        return 2;
    case engine::Long:
    case engine::Single:
        return 4;
    case engine::Memo:
        return 0;
    // Text ends here too and would get 8, so a caller must rule it out first, as showLengthForType
    // does.
    default: // Currency, Double, Date
        return 8;
    }
}

} // namespace fieldtypes
