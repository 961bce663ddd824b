#pragma once

class Form;
class QLineEdit;

// A child window's size counts its title bar, which today is taller than the one the
// sizes were made for, so the controls at the foot would be cut off: grow the window's
// frame until every control (hidden ones too, they may show later) fits.
void GrowToShowControls(Form &form);

// A box whose text is wider than the box shows only part of it: widen the box to the
// right for the whole text, and the window with it, up to the screen's width.
void GrowToShowText(Form &form, QLineEdit *box);
