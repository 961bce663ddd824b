#pragma once

class Form;

// A child window's size counts its title bar, which today is taller than the one the
// sizes were made for, so the controls at the foot would be cut off: grow the window's
// frame until every control (hidden ones too, they may show later) fits.
void GrowToShowControls(Form &form);
