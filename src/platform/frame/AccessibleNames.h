#pragma once

#include <QString>

class QWidget;

// Screen readers name a control by its accessible name. A control that has none and no
// caption of its own is given the caption of the label beside it (to its left on the
// same row, else just above it), or its tool tip. The name is worked out again whenever
// the control is shown or takes the focus, so a caption changed since still names it.
// The control-placing helper (twips::place) does this for every control it places.
namespace accessiblenames {

void follow(QWidget *control);
// Works the names of the followed controls in a window out again, for a window that is
// shown again after its captions changed while it stayed on screen.
void refresh(QWidget *window);

// The name the rule above gives the control now (empty when nothing names it).
QString derivedName(const QWidget *control);

// True for the widgets a user works: buttons, entry boxes, lists, grids, combo boxes.
bool isControl(const QWidget *widget);

} // namespace accessiblenames
