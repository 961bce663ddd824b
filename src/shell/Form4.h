#pragma once

#include "platform/frame/Form.h"

#include <optional>

class DirList;
class DriveList;
class QLabel;
class QLineEdit;
class QPushButton;

// The directory set-up window: shows the current directory; Change reveals the drive
// and directory lists to choose another, or a folder is typed into the box. O.K. makes
// the folder in the box current and remembers it in Dir.Dta (a folder that is not found
// is refused with a message); Exit changes nothing.
class Form4 : public Form
{
    Q_OBJECT
public:
    Form4();

    // The SetUp commands: the current directory into Text1, then show the window.
    static void open();

    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label6 = nullptr;
    DriveList *Drive1 = nullptr;
    QLabel *Label5 = nullptr;
    DirList *Dir1 = nullptr;
    QPushButton *Command1 = nullptr; // O.K.
    QPushButton *Command2 = nullptr; // Change
    QPushButton *Command3 = nullptr; // Exit

private:
    void change();
    void driveChanged(const QString &root);
    void directoryChanged(const QString &path);
    std::optional<QString> typedFolder();
    void ok();
    void exit();
    void showLists(bool visible);
};
