#pragma once

// The hand-overs from report set-up and the Reports window to the label windows and
// the custom page, one place each.
namespace ReportHandOvers {

// Report set-up's "  Labels" and the chooser's Labels: the label print window's field
// list becomes the current table's fields (when a table is chosen; replaced, not added
// to), then the label settings window (Form15) is shown with the focus in its "Number of
// Labels across :" box. A caller that has just loaded FieldNames for the current table
// says so, and they are not read again.
void showLabelSettings(bool fieldNamesLoaded = false);

// "Run Report" for a custom page: SelectedFieldCount capped at 24, field label i - 1 of
// Form3 shown with SelectedFieldNames[i], the date and title labels from ReportDate and
// ReportTitle when not empty; then Form3 is shown. The Reports window is already hidden.
void runCustomPage();

// "Run Report" for labels: m = SelectedFieldCount, or 6 with SelectedFieldCount set to 5
// when above 5; SelectedFieldNames[1..m] go into Form14's field list, CurrentLineBox = 0,
// Form14 is shown with the focus in its line box 1. The Reports window is already hidden.
void runLabels();

} // namespace ReportHandOvers
