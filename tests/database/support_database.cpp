/*
 * Builds table definitions and database files for the tests and drives the windows' widgets with
 * simulated mouse clicks. The definition builders feed createDatabase, and userTables opens the
 * file anew to read the result back, so a test checks what was stored and not what a window
 * remembers. The click helpers share one look-up by exact text, and resetAll brings the program
 * back to its starting state between tests.
 */
#include "support_database.h"

#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/engine/Database.h"
#include "shell/AppState.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QtTest>

namespace databasetest {

engine::FieldDef text(const QString &name, qint16 size)
{
    return engine::FieldDef{name, engine::Text, size, engine::Updatable};
}

engine::TableDef table(const QString &name, const QList<engine::FieldDef> &fields)
{
    engine::TableDef def;
    def.name = name;
    def.fields << engine::FieldDef{QStringLiteral("ID"), engine::Long, 4, engine::AutoIncrement};
    def.fields << fields;
    return def;
}

// The loop starts at 1 because table() puts ID first: a count of 60 gives ID and F1 to F59. Each
// number is also the field's size, so F48 is 48 long and can be recognised by its size.
engine::TableDef wideTable(const QString &name, int count)
{
    QList<engine::FieldDef> fields;
    for (int i = 1; i < count; ++i)
        fields << text(QStringLiteral("F%1").arg(i), qint16(i));
    return table(name, fields);
}

void createDatabase(const QString &file, const QList<engine::TableDef> &tables)
{
    engine::Database::create(file, QString::fromLatin1(engine::Database::GeneralCollatingOrder));
    engine::Database db = engine::Database::open(file);
    for (const engine::TableDef &def : tables)
        db.createTable(def);
}

QStringList userTables(const QString &file)
{
    QStringList names;
    for (const engine::TableDef &def : engine::Database::open(file).tableDefs())
        if (!def.isSystem())
            names << def.name;
    return names;
}

static QListWidgetItem *entry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void clickEntry(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = entry(list, text);
    QVERIFY2(item, qPrintable(text));
    // An entry scrolled out of view has its rectangle outside the viewport, and the click would
    // miss it.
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

void trigger(Form &form, const QString &objectName)
{
    QAction *action = form.menuAction(objectName);
    // A failed check returns from this helper alone; the calling test runs on.
    QVERIFY2(action, qPrintable(objectName));
    QVERIFY2(action->isEnabled(), qPrintable(objectName));
    action->trigger();
}

void clickInto(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void nameApplication() { QCoreApplication::setApplicationName(QStringLiteral("Filemint")); }

void resetAll()
{
    FormRegistry::instance().unloadAll();
    // Deferred deletions are not delivered by processEvents() here, so they are sent by hand. The
    // state is reset last, after windows being destroyed can no longer write to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    appState().reset();
}

} // namespace databasetest
