#pragma once

#include "exchange/CsvTransfer.h"

#include "platform/engine/Database.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Shows what an import will do before anything is written: for a new table the proposed
// field names, types and lengths, which the user may change; for an existing table which
// column goes to which field and which columns match none. Import writes everything in
// one transaction; the window stays open after an error so the choices can be changed.
class ImportCsvWindow : public QDialog
{
    Q_OBJECT

public:
    ImportCsvWindow(engine::Database database,
                    csvtransfer::Analysis analysis,
                    QWidget *parent = nullptr);

    // The type names the type boxes offer, in their order; "Not imported" first.
    static QStringList typeNames();

private:
    void showColumns();
    void runImport();
    bool planNewTable(QString &table, QList<csvtransfer::Column> &columns);
    bool planExistingTable(QString &table, QList<csvtransfer::Column> &columns);

    engine::Database m_db;
    csvtransfer::Analysis m_analysis;
    QList<csvtransfer::Column> m_proposal;

    QLabel *FileLabel;
    QRadioButton *NewTableOption;
    QLineEdit *TableName;
    QRadioButton *ExistingTableOption;
    QComboBox *TableList;
    QTableWidget *ColumnGrid;
    QLabel *MatchLabel;
    QPushButton *ImportButton;
    QPushButton *CancelButton;
};
