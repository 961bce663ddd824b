#pragma once

#include <QtGlobal>
#include <optional>

// The one place where the report commands hand over to the report windows. The
// callers have already applied their guards and read the field names.
namespace ReportWindows {

// Shows the Reports window; the first time (its field list not yet visible) the list
// is filled from FieldNames, SelectedFieldCount cleared and, when given, ReportType
// set to typeWhenFilled.
void showFieldPicker(std::optional<qint16> typeWhenFilled);

// Fills the label print window's field list and shows the label settings window.
void showLabelSettings();

} // namespace ReportWindows
