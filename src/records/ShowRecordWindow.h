#pragma once

#include "state/AppState.h"

#include <QtGlobal>

// Lays the record window out for the current record source and shows it; the caption
// says "Change Record" for ChangeRecords and "Browse Records" otherwise.
void ShowRecordWindow(qint16 &fieldCount, RecordWindowMode mode);
