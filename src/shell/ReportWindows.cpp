#include "ReportWindows.h"

#include "AppState.h"

#include "platform/frame/FormRegistry.h"
#include "reports/Form11.h"
#include "reports/Form14.h"
#include "reports/Form15.h"

#include <QStringList>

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
    const AppState &s = appState();
    QStringList names;
    for (int i = 0; i <= s.FieldUpperBound && i < AppState::FieldSlots; ++i)
        names << s.FieldNames[size_t(i)];
    // Replaced, not added to: a second Labels command must not list the fields twice.
    Forms::get<Form14>().setFieldList(names);
    Forms::get<Form15>().showForm15();
}

} // namespace ReportWindows
