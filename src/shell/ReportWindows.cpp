#include "ReportWindows.h"

#include "AppState.h"

#include "platform/FormRegistry.h"
#include "reports/Form11.h"

namespace ReportWindows {

void showFieldPicker(std::optional<qint16> type)
{
    auto &reports = Forms::get<Form11>();
    reports.showForm();
    reports.fillFieldList();
    // Set whether or not the list was already shown: a Table List after a Custom Page
    // must not make a custom page.
    if (type)
        appState().ReportType = *type;
    reports.followReportType();
}

void showLabelSettings()
{
    // As above for the label print window's field list and the label settings window.
}

} // namespace ReportWindows
