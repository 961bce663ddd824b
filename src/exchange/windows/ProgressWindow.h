#pragma once

#include "exchange/CsvTransfer.h"

#include <QString>

class QWidget;

// "1 record", "3 records": a count with its noun in the right number.
QString counted(qint64 n, const char *singular, const char *plural);

// Long work with a progress dialog whose Cancel stops it (the returned function says
// false once Cancel was pressed). The dialog shows only when the work lasts.
class ProgressWindow
{
public:
    ProgressWindow(QWidget *parent, const QString &label);
    ~ProgressWindow();
    csvtransfer::Progress progress();

private:
    struct Impl;
    Impl *m_impl;
};
