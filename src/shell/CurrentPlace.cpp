/*
 * Static calls change the shared AppState or the process's working directory, put the result in
 * the status bar and then emit a signal from the one instance, so listeners must connect to
 * instance(). The state is written before the signal goes out, and a handler therefore already
 * reads the new values. A database has to be set before its table: setDatabase clears the table,
 * and the one-argument setTable opens whatever database is current.
 */
#include "CurrentPlace.h"

#include "AppState.h"
#include "MDIForm1.h"
#include "ShellError.h"

#include "platform/engine/Database.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

CurrentPlace &CurrentPlace::instance()
{
    static CurrentPlace place;
    return place;
}

void CurrentPlace::setDirectory(const QString &path)
{
    const QFileInfo info(path.isEmpty() ? QDir::currentPath() : path);
    if (!info.isDir() || !QDir::setCurrent(info.absoluteFilePath()))
        throw ShellError(ShellError::FolderNotFound, path);
    // Read back instead of reusing path, so an empty or relative argument still reaches the panel
    // and the listeners as a full path.
    const QString current = QDir::currentPath();
    StatusPanels::setDirectory(current);
    emit instance().directoryChanged(current);
}

void CurrentPlace::setDatabase(const QString &file)
{
    AppState &s = appState();
    const QString resolved = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    // Compared before the assignment below. Choosing the same file again still clears the table,
    // but emits no signal.
    const bool changed = resolved != s.CurrentDatabase;
    s.CurrentDatabase = resolved;
    s.CurrentTable.clear();
    s.RecordSource.clear();
    showDatabase();
    if (changed)
        emit instance().databaseChanged(resolved);
}

void CurrentPlace::setTable(const QString &table, const QList<engine::FieldDef> &fields)
{
    AppState &s = appState();
    s.CurrentTable = table;
    s.RecordSource = table;
    constexpr int LastSlot = AppState::FieldSlots - 1; // 48
    // With 60 fields 49 are stored and FieldCount becomes 48; with 20 both are 20, and the later
    // slots keep their earlier contents.
    const int stored = int(std::min<qsizetype>(fields.size(), LastSlot + 1));
    for (int i = 0; i < stored; ++i) {
        s.FieldNames[size_t(i)] = fields[i].name;
        s.FieldSizes[size_t(i)] = fields[i].size;
        s.FieldTypes[size_t(i)] = fields[i].type;
    }
    // A 49th field is stored but not counted: the record window has 48 slots.
    s.FieldCount = qint16(std::min<qsizetype>(fields.size(), LastSlot));
    showDatabase();
}

void CurrentPlace::setTable(const QString &table)
{
    const engine::Database database = engine::Database::open(appState().CurrentDatabase);
    setTable(table, database.fieldDefs(table));
}

QString CurrentPlace::databaseName()
{
    const QString &path = appState().CurrentDatabase;
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

QString CurrentPlace::databasePanelText()
{
    const AppState &s = appState();
    if (s.CurrentDatabase.isEmpty())
        return QString();
    return databaseName() + QStringLiteral(" - ") + s.CurrentTable;
}

void CurrentPlace::showDatabase() { StatusPanels::setDatabase(databasePanelText()); }

void CurrentPlace::announceNewDatabase(const QString &path)
{
    emit instance().databaseCreated(QFileInfo(path).absoluteFilePath());
}

void CurrentPlace::announceNewTable(const QString &databasePath)
{
    emit instance().tableCreated(QFileInfo(databasePath).absoluteFilePath());
}
