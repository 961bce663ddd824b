#include "ReportWindows.h"

namespace ReportWindows {

void showFieldPicker(std::optional<qint16> typeWhenFilled)
{
    // The Reports window is not part of this build yet; when it lands it is shown
    // here, and only here:
    //   auto &reports = Forms::get<Form11>(); reports.showForm();
    //   if (reports.List1->isVisible()) return;
    //   show List1 and List2, SelectedFieldCount = 0, add FieldNames[0..FieldUpperBound],
    //   then ReportType = *typeWhenFilled when given.
    Q_UNUSED(typeWhenFilled);
}

void showLabelSettings()
{
    // As above for the label print window's field list and the label settings window.
}

} // namespace ReportWindows
