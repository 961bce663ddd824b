#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

// Where the About box's parts stand, in twips, and how removing a row closes its gap:
// every information label below moves up by the row's own height (a full line, or the
// thin height of a separator) and the box and its rectangle grow that much shorter.
class AboutLayout
{
public:
    static constexpr int Rows = 15;
    static constexpr int LineHeight = 255; // the height of OptLabel(0)
    static constexpr int SeparatorHeight = 120;
    static constexpr int Width = 5880;

    static constexpr QRect IconPicture {240, 240, 480, 480};
    static constexpr QRect CommandOK {4560, 240, 1080, 375};
    static constexpr QRect NameLabel {960, 240, 3480, 255};
    static constexpr QRect CoprLabel {960, 540, 3480, 255};

    AboutLayout();

    QRect label(int index) const;
    QRect shape() const; // the decorative rectangle around the information rows
    int height() const { return m_height; }
    bool isRemoved(int row) const { return m_removed[size_t(row)]; }

    static bool isSeparator(int row) { return row == 2 || row == 5; }
    // A value label shares the row of the caption before it.
    static bool isValue(int index) { return index == 10 || index == 12 || index == 14; }
    static int rowHeight(int row) { return isSeparator(row) ? SeparatorHeight : LineHeight; }

    // RemoveAboutLine's arithmetic; a row already removed stays as it is.
    void removeRow(int row);

    // Top left corner of the box, in pixels: centred on the screen, or near the owner's
    // top left corner moved by `offset`, kept `inset` inside the screen's right and
    // bottom edges.
    static QPoint position(
        QSize box, bool centre, const QRect &screen, QPoint ownerTopLeft, QPoint offset, int inset);

private:
    std::array<int, Rows> m_top {};
    std::array<bool, Rows> m_removed {};
    int m_shapeBottom = 0;
    int m_height = 0;
};
