#pragma once

#include <QtGlobal>

// Lays the record window out for the current record source and shows it; the caption
// says "Change Record" for mode 9 and "Browse Records" otherwise.
void ShowRecordWindow(qint16 &fieldCount, qint16 &mode);
