#pragma once

#include "platform/frame/Form.h"

class DataControl;
class DirList;
class FileList;
class QLabel;
class QLineEdit;
class QPushButton;
class SSCheck;

// The create-table window: names the new table, then hands over to the definition editor.
class Form9 : public Form
{
    Q_OBJECT
public:
    Form9();
    void load() override;

    QLabel *Label3 = nullptr;
    QLineEdit *Text1 = nullptr; // current directory
    QLabel *Label4 = nullptr;
    QLineEdit *Text2 = nullptr; // current database
    QLabel *Label7 = nullptr;
    QLineEdit *Text3 = nullptr; // new table name
    SSCheck *Check3D1 = nullptr; // Change Directory
    SSCheck *Check3D2 = nullptr; // Change DataBase
    FileList *File1 = nullptr;
    DirList *Dir1 = nullptr;
    QPushButton *Command1 = nullptr; // Create Table
    QPushButton *Command2 = nullptr; // Exit
    DataControl *Data1 = nullptr;

    void changeDirectory(const QString &directory);
    void pickFile();
    void noDatabaseFile();
    void createTable();
    void exitWindow();
    void deleteTable();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildMenu();
    bool m_exited = false; // Exit hid the boxes; they come back when the window is shown again
};
