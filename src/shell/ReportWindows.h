#pragma once

#include <QtGlobal>
#include <optional>

// The one place where the report commands hand over to the report windows. The
// callers have already applied their guards and read the field names.
namespace ReportWindows {

// Shows the Reports window; the first time (its field list not yet visible) the list
// is filled from FieldNames and SelectedFieldCount cleared. ReportType is set to type
// when given, whether the list was filled now or before; the window's list header
// follows it.
void showFieldPicker(std::optional<qint16> type);

// Fills the label print window's field list and shows the label settings window.
void showLabelSettings();

} // namespace ReportWindows
