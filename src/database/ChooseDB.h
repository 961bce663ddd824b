#pragma once

#include "platform/frame/Form.h"

class DataControl;
class FileList;
class QLabel;
class QListWidget;

// The database chooser: pick a database file and one of its tables.
class ChooseDB : public Form
{
    Q_OBJECT
public:
    ChooseDB();
    void load() override;

    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    FileList *File1 = nullptr;
    QListWidget *List1 = nullptr;
    DataControl *Data1 = nullptr;

    // The steps of a click in the file list and in the table list.
    void pickFile();
    // Makes a database file (an absolute path) current and lists its tables.
    void openFile(const QString &path);
    void pickTable();
    void deleteTable();
    // Reports, "&Print Report": the report set-up window for the current table.
    void openReportSetUp();
    void closeWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildMenu();
    void refreshFiles();
    // Lists the tables of m_listedDatabase; keepPick keeps the picked table picked.
    void listTables(bool keepPick = true);
    // Gives each entry of List1 its size, worked out once.
    void sizeEntries();
    // Another file became current elsewhere: no file picked here any more.
    void forgetFile();
    // Lists the tables of a server database made current elsewhere.
    void listServerDatabase(const QString &uri);
    QMenu *m_reports = nullptr;
    QString m_listedDatabase; // the file (absolute path) or server URI whose tables List1 shows
};
