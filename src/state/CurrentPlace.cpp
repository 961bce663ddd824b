/*
 * Changes the current directory, database and table in one place and tells the windows through
 * signals of a single shared object. The static methods write the values to the shared state,
 * while the object itself keeps the server connection, the table rights and the status bar's
 * message and note. Values are stored before the signals go out, so a slot that reads them back
 * finds the new ones. Choosing a database clears the table, so a table is set after its database.
 */
#include "CurrentPlace.h"

#include "AppState.h"
#include "ShellError.h"

#include "engine/EngineError.h"
#include "exchange/ServerAddress.h"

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
    // An empty path stands for the directory already current, which is then announced again.
    const QFileInfo info(path.isEmpty() ? QDir::currentPath() : path);
    if (!info.isDir() || !QDir::setCurrent(info.absoluteFilePath()))
        throw ShellError(ShellError::FolderNotFound, path);
    // The signals carry the directory as Qt reports it after the change, so a relative path given
    // by the caller reaches the windows in full.
    const QString current = QDir::currentPath();
    emit instance().directoryShown(current);
    emit instance().directoryChanged(current);
}

void CurrentPlace::setDatabase(const QString &file)
{
    const QString name = resolved(file);
    engine::Database &server = instance().m_server;
    // Choosing the same server database again keeps its connection; a file or another server name
    // replaces it with an unopened one.
    if (server.isOpen() && server.filePath() != name)
        server = engine::Database();
    makeCurrent(name);
}

void CurrentPlace::setServerDatabase(const engine::Database &database)
{
    // Stored before makeCurrent(), because the panel text built there looks at this connection for
    // the display name and the encryption mark.
    instance().m_server = database;
    makeCurrent(database.filePath());
}

void CurrentPlace::makeCurrent(const QString &name)
{
    AppState &s = appState();
    // Both flags are taken before the state is overwritten. Choosing the same database again with
    // a table open sends tableChanged but not databaseChanged.
    const bool changed = name != s.CurrentDatabase;
    const bool hadTable = !s.CurrentTable.isEmpty();
    s.CurrentDatabase = name;
    if (!name.isEmpty() && !engine::Database::isServerName(name))
        instance().m_lastFile = name;
    s.CurrentTable.clear();
    s.RecordSource.clear();
    instance().m_rights = {};
    showMessage(QString());
    showDatabase();
    if (changed)
        emit instance().databaseChanged(name);
    if (hadTable)
        emit instance().tableChanged();
    emit instance().recordSourceChanged();
}

QString CurrentPlace::resolved(const QString &name)
{
    if (name.isEmpty() || engine::Database::isServerName(name))
        return name;
    // With /data as the current directory, "SHOP.Mdb" becomes "/data/SHOP.Mdb". The file need not
    // exist for this.
    return QFileInfo(name).absoluteFilePath();
}

QString CurrentPlace::displayName(const QString &name)
{
    if (name.isEmpty())
        return QString();
    if (!engine::Database::isServerName(name))
        return QFileInfo(name).fileName();
    // The parts the URI names; a form the parts cannot say as the open connection names
    // it, or shown whole, but never with its password.
    const engine::Database &server = instance().m_server;
    return ServerAddress::displayName(name,
                                      server.isOpen() && server.filePath() == name
                                          ? server.displayName()
                                          : engine::Database::withoutPassword(name));
}

void CurrentPlace::setTable(const QString &table, const QList<engine::FieldDef> &fields)
{
    AppState &s = appState();
    constexpr int LastSlot = AppState::FieldSlots - 1; // 48
    const int stored = int(std::min<qsizetype>(fields.size(), LastSlot + 1));
    // A table deleted and defined again under its name is another table too.
    bool changed
        = table != s.CurrentTable || s.FieldCount != std::min<qsizetype>(fields.size(), LastSlot);
    for (int i = 0; i < stored && !changed; ++i)
        changed = s.FieldNames[size_t(i)] != fields[i].name
            || s.FieldSizes[size_t(i)] != fields[i].size
            || s.FieldTypes[size_t(i)] != fields[i].type;
    s.CurrentTable = table;
    s.RecordSource = table;
    // Reset first, so that a file database, or a server that fails to answer, leaves the default
    // rights and not those of the previous table.
    instance().m_rights = {};
    if (engine::Database::isServerName(s.CurrentDatabase)) {
        try {
            instance().m_rights = engine::Database::open(s.CurrentDatabase).tableRights(table);
        } catch (const engine::EngineError &) {
            // Unknown rights refuse nothing beforehand: the server still refuses the write.
        }
    }
    for (int i = 0; i < stored; ++i) {
        s.FieldNames[size_t(i)] = fields[i].name;
        s.FieldSizes[size_t(i)] = fields[i].size;
        s.FieldTypes[size_t(i)] = fields[i].type;
    }
    // A 49th field is stored but not counted: the record window has 48 slots.
    s.FieldCount = qint16(std::min<qsizetype>(fields.size(), LastSlot));
    showMessage(QString());
    showDatabase();
    if (changed)
        emit instance().tableChanged();
    emit instance().recordSourceChanged();
}

void CurrentPlace::setTable(const QString &table)
{
    // The definitions are read before any state changes, so an exception here leaves the previous
    // table current.
    const engine::Database database = engine::Database::open(appState().CurrentDatabase);
    setTable(table, database.fieldDefs(table));
}

void CurrentPlace::setRecordSource(const QString &source)
{
    appState().RecordSource = source;
    emit instance().recordSourceChanged();
}

engine::TableRights CurrentPlace::tableRights()
{
    return instance().m_rights;
}

QString CurrentPlace::lastFile()
{
    return instance().m_lastFile;
}

QString CurrentPlace::databaseName()
{
    return displayName(appState().CurrentDatabase);
}

QString CurrentPlace::databasePanelText()
{
    const AppState &s = appState();
    if (s.CurrentDatabase.isEmpty())
        return QString();
    const engine::Database &server = instance().m_server;
    const bool encrypted
        = server.isOpen() && server.filePath() == s.CurrentDatabase && server.isEncrypted();
    const QString name = encrypted ? tr("%1 (encrypted)").arg(databaseName()) : databaseName();
    // Gives "SHOP.Mdb - Customers"; with no table chosen the text ends after the dash.
    const QString place = name + QStringLiteral(" - ") + s.CurrentTable;
    return !s.CurrentTable.isEmpty() && instance().m_rights.readOnly()
        ? tr("%1 - read only").arg(place)
        : place;
}

void CurrentPlace::showDatabase()
{
    QString text = databasePanelText();
    // The note is added only to a panel that names a database: "SHOP.Mdb - Customers - Look-up: 3
    // of 4".
    if (!instance().m_lookupNote.isEmpty() && !text.isEmpty())
        text += QStringLiteral(" - ") + instance().m_lookupNote;
    emit instance().databaseShown(text);
}

void CurrentPlace::setLookupNote(const QString &note)
{
    if (instance().m_lookupNote == note)
        return; // the count is set again as its reading goes on
    instance().m_lookupNote = note;
    showDatabase();
}

void CurrentPlace::showMessage(const QString &text)
{
    instance().m_message = text;
    emit instance().messageShown(text);
}

QString CurrentPlace::message()
{
    return instance().m_message;
}

void CurrentPlace::announceNewDatabase(const QString &path)
{
    emit instance().databaseCreated(resolved(path));
}

void CurrentPlace::announceNewTable(const QString &databasePath)
{
    emit instance().tableCreated(resolved(databasePath));
}

bool CurrentPlace::prepareTableChange(const QString &databasePath, const QString &table)
{
    bool kept = false;
    // The answer comes back through a pointer to a local variable, so slots must be connected
    // directly: a queued one would run after this method has returned. With no window objecting,
    // kept stays false and the change may go ahead.
    emit instance().tableChanging(resolved(databasePath), table, &kept);
    return !kept;
}

void CurrentPlace::announceChangedTable(const QString &databasePath, const QString &table)
{
    emit instance().tableRedefined(resolved(databasePath), table);
}

void CurrentPlace::forgetDeletedTable(const QString &databasePath, const QString &table)
{
    // CurrentDatabase holds a resolved name, so the path must be resolved too before the two are
    // compared.
    const QString database = resolved(databasePath);
    AppState &s = appState();
    if (database == s.CurrentDatabase && table == s.CurrentTable) {
        instance().m_rights = {};
        s.CurrentTable.clear();
        s.RecordSource.clear();
        s.FieldCount = 0;
        s.FieldUpperBound = 0;
        s.FieldNames = {};
        s.FieldSizes = {};
        s.FieldTypes = {};
        showDatabase();
        emit instance().tableChanged();
    }
    // Sent for a table that was not current as well, and after the state is cleared, so windows
    // reading their lists again no longer find the deleted table as the current one.
    emit instance().tableDeleted(database, table);
}
