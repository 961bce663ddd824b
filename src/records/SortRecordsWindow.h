#pragma once

#include "state/SortOrder.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QPushButton;

// Sort Records: up to three fields of the current table, each ascending or descending.
// O.K. puts the order on the current record source (the table or the look-up), so the
// record window, the reports and the exports follow it; a first field of "(none)" ends
// the order. What was typed into the record window is stored first.
class SortRecordsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SortRecordsWindow(QWidget *parent = nullptr);

    // The command: the guards, then the window over the main window.
    static void run();
    // Puts order on the record source and shows it where the source is shown; false when
    // the record window's typing could not be stored (nothing changed then).
    static bool apply(const SortOrder &order);

    QList<QComboBox *> SortField; // "(none)" first, then the table's fields
    QList<QComboBox *> SortDirection; // "Ascending", "Descending"
    QPushButton *OKButton;
    QPushButton *CancelButton;

    SortOrder chosen() const;

private:
    void confirm();
    void follow(); // a field after "(none)" is of no use: greyed
};
