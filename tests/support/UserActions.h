#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class DirList;
class Form;
class QListWidget;
class QMenu;
class QProgressDialog;
class QWidget;

// Steps a user takes, for the window tests. Each fails the running test when what it
// needs is missing.
namespace fixtures {

// Clicks the entry with this text as the user does.
void clickEntry(QListWidget *list, const QString &text);
void doubleClickEntry(QListWidget *list, const QString &text);
// The texts of a list's entries, in order.
QStringList entries(const QListWidget *list);
// Makes the entry with this text the chosen one, as arrow keys would.
void choose(QListWidget *list, const QString &text);
// Clicks the directory list's entry for this folder (one click opens it).
void clickDirectory(DirList *dirs, const QString &path);
// Triggers a window's own menu item; it must be there and not greyed.
void trigger(Form &form, const QString &objectName);
// A click into a widget (a text box) at its centre.
void clickInto(QWidget *widget);

// The progress bar of a wait for records ("readingRecords") on screen, or nullptr.
QProgressDialog *readingBar();
// Presses Cancel on the progress bar of the next wait for records ("readingRecords") as
// soon as it shows; the flag turns true when it did, the bar modal and on screen.
std::shared_ptr<bool> cancelReadingWhenShown();

// A menu's items as "objectName=text/helpId" ("-" for a separator), greyed items marked
// " greyed" when asked.
QStringList describeMenu(QMenu *menu, bool markGreyed = false);

} // namespace fixtures
