#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// Message box styles and answers as the windows pass and test them.
namespace MsgBoxStyle {
enum : int {
    OkOnly = 0,
    OkCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    Notice = 6, // what the windows pass for a plain notice: shown with one OK button
    StopIcon = 16,
    DefaultButton2 = 256,
};
}
namespace MsgBoxAnswer {
enum : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
}

// Shows a modal message box and returns the answer. An empty title shows the
// program's name, "Filemint".
int MsgBox(const QString &text, int style = MsgBoxStyle::Notice, const QString &title = {});

// Puts the buttons, icon and default of a style on a box and returns each button's
// answer; the real box is this one, shown modally. Tests look at it without showing it.
class QMessageBox;
class QPushButton;
QList<QPair<QPushButton *, int>>
setUpMessageBox(QMessageBox &box, const QString &text, int style, const QString &title);

// Room in pixels, beside the title's own width, for the window manager's icon and its
// three title bar buttons: the box is at least that much wider than its title.
inline constexpr int MsgBoxTitleAllowance = 160;

// Replaces the real box, for tests; an empty handler restores it.
using MsgBoxHandler = std::function<int(const QString &text, int style, const QString &title)>;
void setMsgBoxHandler(MsgBoxHandler handler);
