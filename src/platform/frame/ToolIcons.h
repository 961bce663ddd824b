#pragma once

#include <QIcon>
#include <QPixmap>

// The tool bar's pictures, drawn here so the program needs no icon theme. Each is
// drawn at 32 x 32 and again at twice that size for high-density screens.
class ToolIcons
{
public:
    enum Icon {
        MinimizeWindow,
        RestoreWindow,
        NewDatabase,
        NewTable,
        CreateReport,
        BrowseRecords,
        AddRecord,
        ChangeRecord,
        PrinterSetup,
        Help,
        DragLabel, // what a dragged label shows under the mouse
    };

    static QIcon icon(Icon which);
    // One picture of `size` x `size` pixels (device pixel ratio 1).
    static QPixmap pixmap(Icon which, int size = 32);
};
