#pragma once

class QWidget;

// The windows are placed in twips for the English texts. A translated text may need more
// room than its control has: widen the window's controls, never cut the text.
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

// The factor by which the window's fixed-placed controls must widen so every text fits
// its control (a word-wrapped label by height), capped at what fits `maxWidth` pixels
// of the window; 1 when all fit.
double neededFactor(QWidget *window, int maxWidth);

// Scales the x and width of every fixed-placed control of the window (inside containers
// without a layout too) by the factor, so neighbours never overlap.
void widenControls(QWidget *window, double factor);

// Widens the window's controls and the window by the needed factor, up to the screen's
// width; returns the factor applied (1 when all fit or it is off).
double fitWindow(QWidget *window, QWidget *outer);

} // namespace textfit
