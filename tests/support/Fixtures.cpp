/*
 * Builds table definitions, writes small databases from them through the engine, reads their
 * contents back, and clears the program's shared state between tests. The definition builders only
 * return values; nothing reaches a file until createDatabase or createOrders hands them to
 * createTable. createDatabase makes the file, which the other file helpers expect to exist
 * already. They open it by name for themselves and hold their Database only for the length of the
 * call.
 */
#include "Fixtures.h"

#include "engine/Database.h"
#include "engine/FieldValues.h"
#include "engine/Recordset.h"
#include "platform/frame/FormRegistry.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QEvent>

namespace fixtures {

engine::FieldDef text(const QString &name, qint16 size)
{
    return engine::FieldDef {name, engine::Text, size, engine::Updatable};
}

engine::FieldDef field(const QString &name, qint16 type)
{
    return engine::FieldDef {name, type, engine::values::storageSize(type), engine::Updatable};
}

engine::TableDef table(const QString &name, const QList<engine::FieldDef> &fields)
{
    engine::TableDef def;
    def.name = name;
    def.fields << engine::FieldDef {QStringLiteral("ID"), engine::Long, 4, engine::AutoIncrement};
    def.fields << fields;
    return def;
}

// The count includes the ID that table() adds, so the loop starts at 1: a count of 4 gives ID, F1,
// F2 and F3, and a count of 1 gives ID alone. With a size of 0 each field is as long as its index,
// so F3 holds 3 characters.
static engine::TableDef wide(const QString &name, int count, qint16 size)
{
    QList<engine::FieldDef> fields;
    for (int i = 1; i < count; ++i)
        fields << text(QStringLiteral("F%1").arg(i), size > 0 ? size : qint16(i));
    return table(name, fields);
}

void createOrders(const QString &file)
{
    engine::Database db = engine::Database::open(file);
    db.createTable(table(QStringLiteral("Customers"), {text(QStringLiteral("Name"), 20)}));
    engine::FieldDef customer = field(QStringLiteral("Customer"), engine::Long);
    customer.lookupTable = QStringLiteral("Customers");
    customer.lookupShow = QStringLiteral("Name");
    db.createTable(table(QStringLiteral("Orders"), {text(QStringLiteral("Item"), 20), customer}));
    engine::Recordset people = db.openRecordset(QStringLiteral("Customers"));
    // The ID counter numbers these in the order they are added: John 1, Mary 2, Ann 3. The orders
    // below store those numbers, so another order of names would hand the Tea to someone else.
    for (const char *name : {"John", "Mary", "Ann"}) {
        people.addNew();
        people.setText(QStringLiteral("Name"), QLatin1String(name));
        people.update();
    }
    engine::Recordset orders = db.openRecordset(QStringLiteral("Orders"));
    const std::pair<const char *, int> stored[] = {{"Tea", 2}, {"Cake", 1}, {"Jam", 1}};
    for (const auto &o : stored) {
        orders.addNew();
        orders.setText(QStringLiteral("Item"), QLatin1String(o.first));
        orders.setValue(QStringLiteral("Customer"), o.second);
        orders.update();
    }
}

engine::TableDef wideTable(const QString &name, int count)
{
    return wide(name, count, 0);
}

engine::TableDef wideTable(const QString &name, int count, qint16 size)
{
    return wide(name, count, size);
}

void createDatabase(const QString &file, const QList<engine::TableDef> &tables)
{
    engine::Database::create(file, QString::fromLatin1(engine::Database::GeneralCollatingOrder));
    engine::Database db = engine::Database::open(file);
    for (const engine::TableDef &def : tables)
        db.createTable(def);
}

void addRecord(const QString &file,
               const QString &table,
               const QList<QPair<QString, QString>> &values)
{
    engine::Database db = engine::Database::open(file);
    engine::Recordset rs = db.openRecordset(table);
    rs.addNew();
    for (const auto &[name, value] : values)
        rs.setText(name, value);
    rs.update();
}

QStringList userTables(const QString &file)
{
    QStringList names;
    for (const engine::TableDef &def : engine::Database::open(file).tableDefs())
        if (!def.isSystem())
            names << def.name;
    return names;
}

QStringList column(const QString &file, const QString &source, const QString &field)
{
    engine::Database db = engine::Database::open(file);
    engine::Recordset rs = db.openRecordset(source);
    QStringList out;
    // Both are true at once only when the source has no records; moveFirst needs a record to go
    // to, so the empty list is returned before it.
    if (rs.bof() && rs.eof())
        return out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(field);
    return out;
}

void chooseTable(const QString &file, const QString &tableName)
{
    CurrentPlace::setDatabase(file);
    CurrentPlace::setTable(tableName);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Filemint"));
}

void settle()
{
    // processEvents alone can leave deferred deletions waiting for an outer event loop, which a
    // test may not have. They are sent by type first, for every receiver, and then whatever else
    // is posted gets handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void resetAll()
{
    // Windows are unloaded and their deletions carried out first, so that their destructors run
    // before the shared state is emptied.
    FormRegistry::instance().unloadAll();
    settle();
    // Lets go of a server database's connection, so its test database can be dropped.
    CurrentPlace::setDatabase(QString());
    appState().reset();
}

} // namespace fixtures
