#pragma once

#include "platform/frame/Form.h"

class DataControl;
class DirList;
class QLabel;
class QLineEdit;
class SSCheck;
class SSCommand;

// The create-database window.
class Form18 : public Form
{
    Q_OBJECT
public:
    // Longer names are cut. The old limit of 8 was the old file system's; 64 keeps a
    // name readable in the lists and, with ".Mdb", within every file system's limit.
    static constexpr int MaxNameLength = 64;

    Form18();
    void load() override;

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // the current directory
    QLabel *Label4 = nullptr;
    QLineEdit *Text2 = nullptr; // the new name, then the path
    SSCommand *Command3D1 = nullptr; // Create
    QLabel *Label2 = nullptr; // "Define Table ?"
    DirList *Dir1 = nullptr;
    SSCommand *Command3D2 = nullptr; // Yes
    QLabel *Label3 = nullptr;
    SSCheck *Check3D1 = nullptr; // change the directory
    SSCheck *Check3D2 = nullptr; // keep it
    DataControl *Data1 = nullptr;

    void changeDirectory(const QString &directory);
    void processName();
    void create();
    void goOn();
    void closeWindow();

    // The path Create will use; empty until a name is processed and after each Create.
    QString newDatabasePath() const { return m_newDatabasePath; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    QString m_baseName;
    QString m_newDatabasePath;
    QString m_shownPath; // the processed path last put into the name box
};
