#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// What the record window or a look-up was opened for; the look-up hands its records on
// to the window it was opened for.
enum class RecordWindowMode : qint16 {
    None = 0,
    RecordLookup = 1, // look-up for the record window
    ReportsLookup = 3, // look-up for the Reports window
    ChangeRecords = 9, // record window opened to change records
};

// The report the Reports window is making.
enum class ReportType : qint16 { None = 0, TableList = 1, CustomPage = 2, Labels = 3 };

// The one state object that every window works on. It lives for the whole run;
// nothing of it is saved but the data directory, which start-up keeps in Dir.Dta.
struct AppState
{
    static constexpr int FieldSlots = 49; // indices 0 to 48

    QString CurrentDatabase;
    QString CurrentTable;
    QString RecordSource;
    QString DataDirectory;
    bool KeepStartupDirectory = false;
    ::RecordWindowMode RecordWindowMode = ::RecordWindowMode::None;
    qint16 FieldCount = 0;
    qint16 FieldUpperBound = 0;
    std::array<QString, FieldSlots> FieldNames;
    std::array<qint16, FieldSlots> FieldSizes {};
    std::array<qint16, FieldSlots> FieldTypes {};

    // Report settings
    ::ReportType ReportType = ::ReportType::None;
    QString ReportTitle;
    QString ReportDate;
    std::array<QString, FieldSlots> SelectedFieldNames;
    qint16 SelectedFieldCount = 0;
    qint16 LabelsAcross = 0;
    qint16 LabelSpacing = 0;
    qint16 LinesBetweenLabels = 0;
    qint16 CurrentLineBox = 0;

    // Back to the values of a fresh start (tests use this between cases).
    void reset() { *this = AppState {}; }
};

// The program's state object.
AppState &appState();
