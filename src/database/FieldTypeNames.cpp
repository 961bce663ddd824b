#include "FieldTypeNames.h"

#include "engine/Definitions.h"

#include <utility>

namespace fieldtypes {

namespace {
const QList<std::pair<QString, qint16>> &table()
{
    static const QList<std::pair<QString, qint16>> types = {
        {QStringLiteral("Text"), engine::Text},
        {QStringLiteral("Integer"), engine::Integer},
        {QStringLiteral("Currency"), engine::Currency},
        {QStringLiteral("Single"), engine::Single},
        {QStringLiteral("Long"), engine::Long},
        {QStringLiteral("Date"), engine::Date},
        {QStringLiteral("Yes/No"), engine::Boolean},
        {QStringLiteral("Memo"), engine::Memo},
        {QStringLiteral("Double"), engine::Double},
        {QStringLiteral("Byte"), engine::Byte},
    };
    return types;
}
} // namespace

QStringList names()
{
    QStringList out;
    for (const auto &t : table())
        out.append(t.first);
    return out;
}

QString lookupName()
{
    return QStringLiteral("Look-up");
}

qint16 code(const QString &name)
{
    if (name == lookupName())
        return engine::Long;
    for (const auto &t : table())
        if (t.first == name)
            return t.second;
    return engine::Text;
}

QString name(qint16 code)
{
    for (const auto &t : table())
        if (t.second == code)
            return t.first;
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
    default: // Currency, Double, Date
        return 8;
    }
}

} // namespace fieldtypes
