#include "PendingReportWindows.h"

namespace PendingReportWindows {

void showLabelSettings()
{
    // Forms::get<Form15>().showForm(); Form15.Text1->setFocus();
}

void runCustomPage()
{
    // See the header: Form3's field labels, date and title labels, then Form3 shown.
}

void runLabels()
{
    // See the header: Form14's field list, CurrentLineBox = 0, Form14 shown.
}

} // namespace PendingReportWindows
