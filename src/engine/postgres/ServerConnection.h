#pragma once

#include "ServerSession.h"
#include "engine/Backend.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace engine::postgres {

// A database on a PostgreSQL server, shared by every Database handle on the same URI in
// the program. Table changes run in one transaction each; record writes are single
// statements that commit at once, so no lock outlives a call and other users' work
// shows on the next read.
class ServerConnection : public Database::Connection
{
public:
    // uri: postgresql://user@host:port/dbname, its host=/socket/dir forms, or libpq's
    // keyword form. password: only when the server asked for one; kept in memory only.
    // A user signing in (signIn) to a database already open with a password must know
    // it: without one PasswordNeeded, with another one the server is asked whether it
    // takes it (LoginRefused if not); a handle opened by name shares the connection.
    static std::shared_ptr<ServerConnection>
    open(const QString &uri, const QString &password = {}, bool signIn = false);
    // The URI without any password in it, as it may be shown or remembered.
    static QString withoutPassword(const QString &uri);
    // The server's fixed limit of columns a table has, dropped ones among them.
    static constexpr int MaxColumns = 1600;

    ServerConnection(const QString &uri, const QString &password);
    ~ServerConnection() override;

    QString filePath() const override { return m_publicUri; }
    QString displayName() const override;
    bool isServer() const override { return true; }
    bool isEncrypted() const override { return m_session.encrypted(); }
    bool isReadOnly() const override { return m_readOnly; }
    QString collatingOrder() const override;

    QList<TableDef> tableDefs() override;
    std::optional<TableDef> findTable(const QString &name) override;
    TableDef tableDef(const QString &name) override;
    TableRights tableRights(const QString &name) override;
    std::unique_ptr<ChangeWatch> watchChanges(const QString &table,
                                              std::function<void()> changed) override;
    // The table's notify trigger, made when missing and the user may; false without it.
    bool prepareLiveChanges(const QString &table);
    // The name of the channel the triggers notify on (their payload: the table's name).
    static constexpr const char *ChangeChannel = "filemint_changes";
    QString uri() const { return m_uri; }
    const QString &password() const { return m_password; }
    void createTable(const TableDef &definition) override;
    void createIndex(const QString &table, const IndexDef &index) override;
    void deleteTable(const QString &name) override;
    // In one transaction by ALTER TABLE; fields keep their order (a new one goes last).
    QList<ConversionProblem> changeTable(const QString &table,
                                         const TableChange &change,
                                         const Recordset::ProgressHandler &progress) override;
    void transaction(const std::function<void()> &work) override;
    std::optional<History::Change> lastChange(const QString &table) override;
    void undoChange(const History::Change &change) override;
    QList<History::Change> deletedRecords(const QString &table) override;
    qint64 restoreDeleted(const History::Change &change) override;
    void emptyBin(const QString &table) override;

    QList<Database::SavedLookup> savedLookups() override;
    void saveLookup(const Database::SavedLookup &lookup) override;
    void renameLookup(const QString &from, const QString &to) override;
    void deleteLookup(const QString &name) override;

    std::unique_ptr<Recordset::Impl> openRecordset(const QString &source,
                                                   bool readOnlyAccess,
                                                   Recordset::ProgressHandler progress) override;
    std::unique_ptr<Recordset::Impl> openJoin(const Database::JoinDef &join,
                                              bool readOnlyAccess,
                                              Recordset::ProgressHandler progress) override;
    std::unique_ptr<RecordStream::Source> openStream(const QString &source) override;
    std::unique_ptr<RecordAppender::Target>
    openAppender(const QString &table,
                 const QList<FieldDef> &fields,
                 RecordAppender::Conversion convert) override;

    ServerSession &session() { return m_session; }
    // The collation that "Greater than" and "Less than" compare text in.
    const QString &textCollation() const { return m_collation; }
    // A table's definition with the column that keys its records (quoted; empty when
    // it has no integer primary key), found by name ignoring case.
    struct ServerTable
    {
        TableDef def;
        QString key;
        QString oid;
        QString shape; // the columns' names and types, to tell whether the table changed
        struct Column
        {
            QString name;
            unsigned type = 0;
            int modifier = -1;
        };
        QList<Column> columns; // every column in order, the hidden key included
        QString quoted; // the table's name, quoted
        QString firstSteps; // a set's opening statement (ServerKeyset), made once
    };
    std::optional<ServerTable> describe(const QString &name, bool withIndexes);
    // The definition the last describe() of this name found, without asking the server:
    // the caller checks it with shapeSql() in its own first statement.
    std::optional<ServerTable> cachedTable(const QString &name) const;
    static QString shapeSql(const QString &oidParameter);
    // Writes one change of a record set inside the caller's transaction (making the table
    // at the first one): the record's row before and after, as the server's JSON has it.
    void writeHistory(const QString &tableName,
                      qint64 record,
                      History::Action action,
                      const QString &before,
                      const QString &after);
    // The record's row as JSON, or empty when there is none.
    QString rowJson(const QString &quotedTable, const QString &key, qint64 record);
    QStringList historyColumns(); // in order; empty without the table
    void forgetTables();
    void checkWritable() const; // throws ReadOnlyDatabase

private:
    static QList<ServerTable> describe(const PgResult &columns);
    void readIndexes(ServerTable &table);
    void addIndex(const QString &table, const QList<FieldDef> &fields, const IndexDef &index);

    ServerSession m_session;
    QString m_uri, m_password; // for the connections that listen
    QString m_publicUri;
    bool m_readOnly = false;
    QString m_collation;
    QHash<QString, ServerTable> m_described; // by the name asked for
    // Denied: the user may not make or write the history table (not the schema's owner).
    enum class HistoryState { Unknown, Ours, Altered, Denied } m_history = HistoryState::Unknown;
};

} // namespace engine::postgres
