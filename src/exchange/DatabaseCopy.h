#pragma once

#include "CsvTransfer.h"

#include "engine/Database.h"

#include <QList>

// Copies every table of a database file (definitions, indexes, records; not the engine's
// own tables) into an empty server database, in one transaction of the server: either
// everything arrives or nothing remains there. Records keep their counter values.
class DatabaseCopy
{
public:
    // Reads the tables to copy. Throws ExchangeError, before anything is written, when
    // the target already holds tables or a table has a field the copy cannot carry.
    DatabaseCopy(engine::Database source, engine::Database target);

    const QList<engine::TableDef> &tables() const { return m_tables; }
    qint64 records(); // of all tables together

    // Copies, reporting records done of all. Throws ExchangeCancelled when progress
    // says stop, ExchangeError for a value the server's field does not take (naming the
    // table, record and field), EngineError for the server's own failures; the server
    // database is then as empty as before. Returns the records copied.
    qint64 run(const csvtransfer::Progress &progress = {});

private:
    void copyTable(const engine::TableDef &table,
                   qint64 &done,
                   qint64 total,
                   const csvtransfer::Progress &progress);

    engine::Database m_source;
    engine::Database m_target;
    QList<engine::TableDef> m_tables;
};
