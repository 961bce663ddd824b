#include "UserActions.h"

#include "platform/DirList.h"
#include "platform/Form.h"
#include "platform/Help.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace fixtures {

static QListWidgetItem *entry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void clickEntry(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void doubleClickEntry(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    list->scrollToItem(item);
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
            QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(dirs->item(i)).center());
            return;
        }
    QFAIL(qPrintable(path));
}

void trigger(Form &form, const QString &objectName)
{
    QAction *action = form.menuAction(objectName);
    QVERIFY2(action, qPrintable(objectName));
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
        if (const int id = help::contextId(a))
            line += '/' + QString::number(id);
        if (markGreyed && !a->isEnabled())
            line += QStringLiteral(" greyed");
        out << line;
    }
    return out;
}

} // namespace fixtures
