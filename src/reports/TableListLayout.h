#pragma once

#include "engine/Definitions.h"

#include <QList>
#include <QStringList>

// The columns of the table list, on paper and in the preview, from the picked fields'
// definitions. A field's width in cells is its defined size for text, and for every
// other type the longest text the engine writes for it, so no value of a number or a
// date pushes the rest of its record onto the next line. A memo gets a fixed column
// and continues on the following lines inside it.
struct TableListLayout
{
    static constexpr int MemoWidth = 30;
    static constexpr int FirstPrintColumn = 2;
    static constexpr int TwipsPerCell = 90;
    static constexpr int GridWidthCap = 7600;
    static constexpr int GridAllowance = 125; // the grid's borders
    static constexpr int WindowWidthForCentring = 7935;

    struct Column
    {
        QString field;
        engine::FieldDef def;
        int width = 0; // cells
        int printColumn = 0; // from 1 at the left margin
        int previewTwips = 0; // (width + 2) x 90
    };

    // Width in cells of a field's values.
    static int valueWidth(const engine::FieldDef &field);

    // Throws engine::EngineError FieldNotFound for a name the table does not define.
    static TableListLayout make(const QStringList &fields, const QList<engine::FieldDef> &defs);

    QList<Column> columns;
    int lineWidth = 0; // the last print column a full-width record reaches
    int totalTwips = 0; // T: the columns' widths, capped with the grid
    int gridWidth = 0;
    int gridLeft = 0;
};
