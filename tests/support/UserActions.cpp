/*
 * Drives list boxes, menus and a progress dialog from window tests by sending Qt mouse events or
 * calling the widgets directly, and reads their contents back as strings for comparison. The list
 * helpers share one exact-text lookup. A failed check returns from the helper alone, so the
 * calling test runs on to its next statement.
 */
#include "UserActions.h"

#include "platform/controls/DirList.h"
#include "platform/frame/Form.h"
#include "platform/help/Help.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

namespace fixtures {

// With duplicate texts the first match wins; no match gives nullptr, which the callers turn into a
// failure naming the text.
static QListWidgetItem *entry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void clickEntry(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    // The item's rectangle is in viewport coordinates, so it must be scrolled into view before its
    // centre can be clicked.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void doubleClickEntry(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    list->scrollToItem(item);
    // Taken once, so both gestures land on the same spot even if the first click changes the list.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList entries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void choose(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    list->setCurrentItem(item);
}

void clickDirectory(DirList *dirs, const QString &path)
{
    for (int i = 0; i < dirs->count(); ++i)
        if (dirs->entryPath(i) == path) {
            dirs->scrollToItem(dirs->item(i));
            QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {},
                              dirs->visualItemRect(dirs->item(i)).center());
            // Leaves before the list is read again, as the click may have refilled it.
            return;
        }
    QFAIL(qPrintable(path));
}

void trigger(Form &form, const QString &objectName)
{
    QAction *action = form.menuAction(objectName);
    QVERIFY2(action, qPrintable(objectName));
    // Triggering a disabled action does nothing, so without this check the test would carry on
    // unaware.
    QVERIFY2(action->isEnabled(), qPrintable(objectName));
    action->trigger();
}

void clickInto(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QStringList describeMenu(QMenu *menu, bool markGreyed)
{
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator()) {
            out << QStringLiteral("-");
            continue;
        }
        QString line = a->objectName() + '=' + a->text();
        // An id of 0 adds no suffix: a disabled "open" with text "&Open" and id 12 gives
        // "open=&Open/12 greyed" when marking is on.
        if (const int id = help::contextId(a))
            line += '/' + QString::number(id);
        if (markGreyed && !a->isEnabled())
            line += QStringLiteral(" greyed");
        out << line;
    }
    return out;
}

QProgressDialog *readingBar()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *bar = qobject_cast<QProgressDialog *>(top);
        if (bar && bar->objectName() == QStringLiteral("readingRecords") && bar->isVisible())
            return bar;
    }
    return nullptr;
}

// Call it before starting the wait. The flag stays false if no bar shows within ten seconds or the
// bar was not modal.
std::shared_ptr<bool> cancelReadingWhenShown()
{
    auto shown = std::make_shared<bool>(false);
    // Polled from the events the wait lets run between its slices.
    auto *poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, shown] {
        if (QProgressDialog *bar = readingBar()) {
            *shown = bar->isModal();
            bar->cancel();
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
    QTimer::singleShot(10000, poll, &QObject::deleteLater); // none came
    return shown;
}

} // namespace fixtures
