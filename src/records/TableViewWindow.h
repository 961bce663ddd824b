#pragma once

#include "platform/frame/Form.h"

class DataControl;
class QTableView;
class RecordTableModel;

// Table View: the current record source as rows and columns, a child window of the main
// window. Rows are read as they come into view (RecordTableModel). A click on a column's
// header sorts by that field (again: descending), Enter or a double click shows that
// record in the record window, Ctrl+C copies the selected cells as tab-separated text, F2
// or typing edits a cell (stored as Save Change stores it; Escape takes the typing back).
class TableViewWindow : public Form
{
    Q_OBJECT
public:
    TableViewWindow();

    // The command: the guards, then the window on the record source as it is now.
    static void run();
    // Shows the record source as it is now (after a sort or another look-up).
    void showRecordSource();
    QString recordSource() const;

    QTableView *Grid;
    DataControl *Data1;
    RecordTableModel *model() const { return m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sortByColumn(int column);
    void openRecord(int row);
    void copySelection();

    RecordTableModel *m_model = nullptr;
};
