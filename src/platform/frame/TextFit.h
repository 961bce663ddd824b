#pragma once

#include <QList>
#include <QPair>

class QWidget;

// The windows are placed in twips for the English texts. A translated text may need more
// room than its control has: widen the control and move what stands to its right by as
// much, never cutting the text.
namespace textfit {

// On while a translation is in force; English windows keep their geometry exactly. While
// on, every top-level window placed in twips (the program's own forms widen themselves,
// see Form::fitTexts) is widened as it shows.
void setActive(bool active);
bool active();

// A widget carrying this property is a drawing in twips (a paper layout): widening and
// mirroring leave it where it is.
inline constexpr const char *KeepPlace = "filemint_keepPlace";
// A widget carrying this property is placed by a sibling, which follows its own moves.
inline constexpr const char *PlacedBySibling = "filemint_placedBySibling";

// Where the x coordinates of a window's controls went: each old edge and its new place,
// in order; between edges a point moves with the edge before it.
class XMap
{
public:
    int operator()(int x) const;
    bool isIdentity() const;
    QList<QPair<int, int>> edges;
};

// Widens, in a window placed in twips, each control whose text needs more room than it has
// (its size hint against its width; a word-wrapped label by height; a text in a laid-out
// bar against the bar) and moves everything right of it by as much, inside plain
// containers too, so neighbours never overlap; then the window (`outer` its frame), up to
// the screen's width. Returns the map of the window's own x coordinates.
XMap fitWindow(QWidget *window, QWidget *outer);

// In a right-to-left application, places the window's controls from its right edge
// (x' = width - x - w), inside plain containers too; a drawing in twips stays. Runs again
// after any resize: a control the window placed afresh meanwhile is taken as placed from
// the left, one left alone is placed again for the new width.
void mirror(QWidget *window);
// Puts a mirrored window's controls back where the window placed them from the left.
void unmirror(QWidget *window);

} // namespace textfit
