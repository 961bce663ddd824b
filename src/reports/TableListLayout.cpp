/*
 * Works out where each picked field stands on paper, in character cells, and how wide it is in the
 * preview grid, in twips. Columns follow the order of the picked names, not that of the
 * definitions, and both measures come from the same cell width.
 */
#include "TableListLayout.h"

#include "engine/EngineError.h"
#include "engine/FieldValues.h"

#include <QDateTime>

#include <algorithm>

using namespace engine;

int TableListLayout::valueWidth(const FieldDef &field)
{
    switch (field.type) {
    case Text:
        return field.size;
    case Memo:
        return MemoWidth;
    case Boolean:
        return 5; // "False"
    case Byte:
        return 3; // 255
    case Integer:
        return 6; // -32768
    case Long:
        return 11; // -2147483648
    case Currency:
        return 17; // -99999999999.9999
    case Single:
        return 15; // -1.17549435e-38
    case Double:
        return 24; // -2.2250738585072014e-308
    case Date: {
        // The locale's longest date with a time of day: the engine writes a time only
        // when there is one, but a column cannot wait to see the data.
        const QDateTime longest(QDate(2000, 12, 28), QTime(23, 59, 59), Qt::UTC);
        return int(values::formatDate(longest).size());
    }
    case Binary:
    case LongBinary:
        return 13; // "(binary data)"
    default:
        // At least one cell, so a type with no defined size still gets a column.
        return std::max<int>(field.size, 1);
    }
}

TableListLayout TableListLayout::make(const QStringList &fields, const QList<FieldDef> &defs)
{
    TableListLayout layout;
    int p = FirstPrintColumn;
    int total = 0;
    for (const QString &name : fields) {
        const auto def = std::find_if(defs.begin(), defs.end(), [&](const FieldDef &d) {
            return d.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (def == defs.end())
            throw EngineError(ErrorCode::FieldNotFound, name);
        Column c;
        c.field = name;
        c.def = *def;
        c.width = valueWidth(*def);
        // Widths of 10 and 6 put the columns at 2 and 12 and end the line at 17; their preview
        // widths are 1080 and 720 twips.
        c.printColumn = p;
        c.previewTwips = (c.width + 2) * TwipsPerCell;
        layout.lineWidth = p + c.width - 1;
        p += c.width;
        total += c.previewTwips;
        layout.columns.append(c);
    }
    layout.gridWidth = total + GridAllowance;
    // The total is capped along with the grid, because centring uses it: a capped grid starts at
    // 167. The columns keep their own widths.
    if (layout.gridWidth > GridWidthCap) {
        layout.gridWidth = GridWidthCap;
        total = GridWidthCap;
    }
    layout.totalTwips = total;
    layout.gridLeft = (WindowWidthForCentring - total) / 2;
    return layout;
}
