#pragma once

// Start-up, run by the frame's load step before it is first shown: the splash window,
// the data directory read from Dir.Dta and made current (the file is repaired
// silently when it is missing or names a directory that is gone), and the
// "Current Directory :" panel.
void RunStartUp();
