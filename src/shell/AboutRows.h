#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

class SystemInfo;

// Bits of the About box's hide mask, and the rows each removes.
namespace AboutHide {
enum : qint16 {
    User = 1, // row 3 (with separator row 2)
    Company = 2, // row 4 (with separator row 2)
    WindowsVersion = 4, // row 6
    DosVersion = 8, // row 7
    Mode = 16, // row 8
    Memory = 32, // rows 9 and 10
    Coprocessor = 64, // rows 11 and 12
    Resources = 128, // rows 13 and 14
};
}

// Doubles every "&", so a control that shows access keys shows the character instead.
QString EscapeAmpersands(const QString &text);

// What the box's load step makes of the hide mask and the system's answers: the text
// of each information label, the rows to remove (in the order the step removes them)
// and the value labels to hide. A value the system cannot give removes its row, as a
// set bit would, so no row is left showing its default text.
struct AboutRows
{
    static constexpr int Count = 15;
    static const std::array<const char *, Count> DefaultTexts; // English; defaultText() as shown
    static QString defaultText(int row);

    std::array<QString, Count> texts;
    std::array<bool, Count> hidden {};
    QList<int> removed;

    static AboutRows fromSystem(qint16 hideMask, const SystemInfo &info);

    // Rows 0 and 1 with the caller's extra texts; an empty one is removed.
    void setExtraLines(const QString &extra1, const QString &extra2);

    // "12,345 KB Free" from a number of bytes, grouped as the user's locale groups.
    static QString freeMemoryText(quint64 bytes);

private:
    void remove(int row);
};
