#pragma once

#include "exchange/CsvTransfer.h"

#include "engine/Database.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Shows what an import of a CSV file or a spreadsheet's sheet will do before anything is written,
// once the user has chosen where the records go (nothing is chosen for them while there is a
// current table): for a new table the proposed field names, types and lengths, which the user may
// change; for the current table which column goes to which field and which columns match none.
// Import writes everything in one transaction; the window stays open after an error so
// the choices can be changed, and after an import that stored the good records only, to
// list the others.
class ImportCsvWindow : public QDialog
{
    Q_OBJECT

public:
    // currentTable: the table records may be added to; empty for none. mayAdd false: the
    // user has no right to add to it (a server's grant), so only a new table is offered.
    ImportCsvWindow(engine::Database database,
                    csvtransfer::Analysis analysis,
                    const QString &currentTable,
                    QWidget *parent = nullptr,
                    bool mayAdd = true);

    // The type names the type boxes offer, in their order; "Not imported" first.
    static QStringList typeNames();

private:
    void showFileLabel();
    void chooseSheet(int sheet);
    void showColumns();
    void runImport();
    bool planNewTable(QString &table, QList<csvtransfer::Column> &columns);
    bool planExistingTable(QString &table, QList<csvtransfer::Column> &columns);
    // Asks about records equal to those already in the table; false: cancelled.
    bool askAboutDuplicates(const QString &table,
                            const QList<csvtransfer::Column> &columns,
                            QList<qint64> &leaveOut);
    void showBadRecords(const csvtransfer::ImportResult &result);

    engine::Database m_db;
    csvtransfer::Analysis m_analysis;
    QList<csvtransfer::Column> m_proposal;
    QString m_currentTable;
    bool m_mayAdd = true;
    QString m_title; // for the messages: which import this is

    QLabel *FileLabel;
    QComboBox *SheetBox; // a spreadsheet's sheets, when it has several
    QRadioButton *NewTableOption;
    QLineEdit *TableName;
    QRadioButton *ExistingTableOption;
    QTableWidget *ColumnGrid;
    QPlainTextEdit *BadRecordList;
    QCheckBox *StoreGoodOption;
    QLabel *MatchLabel;
    QPushButton *ImportButton;
    QPushButton *CancelButton;
};
