#pragma once

#include "platform/frame/Form.h"

class DataControl;
class QLabel;
class QListWidget;
class SSCommand;

// The Reports window: the fields a report shows, picked in order from the current
// table's, then "Run Report" for the report type of the shared state.
class Form11 : public Form
{
    Q_OBJECT
public:
    // Picks beyond what SelectedFieldNames holds (indices 1 to 48) are refused.
    static constexpr int MaxPicks = 48;

    Form11();
    void load() override;

    // The report commands' fill: when the field list is hidden, shows both lists and
    // lists FieldNames[0..FieldUpperBound]; SelectedFieldCount starts again at 0.
    void fillFieldList();
    // Report set-up's open: a fresh window (lists empty and hidden), then shown.
    static Form11 &resetAndOpen();
    // Label4 names the right-hand list, and the heading Label2 the report, for the
    // current ReportType.
    void followReportType();

    void chooseFields();
    void pick(const QString &field);
    void runReport();
    void runQuery();
    void helpRequested();
    void exitWindow();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QListWidget *List1 = nullptr; // the table's fields
    QListWidget *List2 = nullptr; // the picks, in order
    SSCommand *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr,
              *Command3D4 = nullptr, *Command3D5 = nullptr;
    DataControl *Data1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void emptyAndHideLists();
};
