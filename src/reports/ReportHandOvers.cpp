/*
 * Hands the selections held in AppState to the label windows and the custom page, then shows the
 * window. Nothing is returned, so AppState must be filled before a call.
 */
#include "ReportHandOvers.h"

#include "Form14.h"
#include "Form15.h"
#include "Form3.h"

#include "platform/frame/FormRegistry.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"

#include <QStringList>

namespace ReportHandOvers {

void showLabelSettings(bool fieldNamesLoaded)
{
    AppState &s = appState();
    if (fieldNamesLoaded || (!s.CurrentDatabase.isEmpty() && !s.RecordSource.isEmpty())) {
        if (!fieldNamesLoaded)
            LoadFieldNames(s.CurrentDatabase, s.RecordSource, s.FieldNames, s.FieldUpperBound);
        QStringList names;
        // FieldUpperBound is the last index rather than a count, so the loop includes it;
        // FieldSlots keeps the index inside the array.
        for (int i = 0; i <= s.FieldUpperBound && i < AppState::FieldSlots; ++i)
            names << s.FieldNames[size_t(i)];
        Forms::get<Form14>().setFieldList(names);
    }
    Forms::get<Form15>().showForm15();
}

void runCustomPage()
{
    AppState &s = appState();
    if (s.SelectedFieldCount > Form3::FieldLabels)
        s.SelectedFieldCount = Form3::FieldLabels;
    QStringList fields;
    // Selected names are read from slot 1, unlike FieldNames above, which is read from 0.
    for (int i = 1; i <= s.SelectedFieldCount; ++i)
        fields << s.SelectedFieldNames[size_t(i)];
    Forms::get<Form3>().openReport(fields, s.ReportTitle, s.ReportDate);
}

void runLabels()
{
    AppState &s = appState();
    int m = s.SelectedFieldCount;
    // With 8 fields selected, names 1 to 6 go into the list while the stored count becomes 5.
    if (s.SelectedFieldCount > 5) {
        s.SelectedFieldCount = 5;
        m = 6;
    }
    QStringList names;
    for (int i = 1; i <= m && i < AppState::FieldSlots; ++i)
        names << s.SelectedFieldNames[size_t(i)];
    auto &print = Forms::get<Form14>();
    print.setFieldList(names);
    s.CurrentLineBox = 0;
    print.showWithFocusOnLine1();
}

} // namespace ReportHandOvers
