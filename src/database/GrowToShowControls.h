#pragma once

class Form;
class QLineEdit;
class QWidget;

// A child window's size counts its title bar, which today is taller than the one the
// sizes were made for, so the controls at the foot would be cut off: grow the window's
// frame until every control (hidden ones too, they may show later) fits.
void GrowToShowControls(Form &form);

// A caption, button or check box narrower than its text (one in another language, as a
// rule) is widened to the whole text; the controls to its right on its line move over by
// as much. Returns the width the controls now need. For the main window's status bar, which
// is no window of its own: the windows widen themselves (platform/frame/TextFit).
int WidenToShowTexts(QWidget &area);

// A box whose text is wider than the box shows only part of it: widen the box to the
// right for the whole text, and the window with it, up to the screen's width.
void GrowToShowText(Form &form, QLineEdit *box);
