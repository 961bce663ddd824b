#pragma once

#include "engine/Database.h"
#include "engine/Recordset.h"

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <optional>

class QTimer;

// While a look-up is the record source, how many records it takes of how many in its
// table ("Look-up: 3 of 4"), for the status bar and the record window's bar. Both counts
// are read between events, in short slices, so a big table never holds the window up:
// until a count is in, it shows as "...". Where the record window shows the look-up, its
// own record set (read between events as well) gives the count of matches.
class LookupCount : public QObject
{
    Q_OBJECT
public:
    static LookupCount &instance();

    // A look-up or an order is in force: RecordSource is a statement, not the current
    // table. The note then says what it is ("Look-up: 3 of 4, sorted by Name").
    static bool inForce();
    // "Look-up: 3 of 4", or empty while no look-up is in force.
    QString text() const { return m_text; }
    // The look-up being counted.
    QString source() const { return m_source; }
    // The counts again, from the records as they are now (after a record was stored or
    // deleted).
    void recount();

signals:
    void changed();

private:
    LookupCount();
    void restart();
    void step();
    // Takes the counts of the sets whose ids are all read.
    void collect();
    void publish();
    // The record window's set when it shows this look-up, or nullptr.
    const engine::Recordset *shownSet() const;

    QString m_database;
    QString m_table;
    QString m_source;
    std::optional<engine::Recordset> m_matches; // own, while no window shows the look-up
    std::optional<engine::Recordset> m_whole;
    int m_matchCount = -1; // -1: not known yet
    int m_wholeCount = -1;
    bool m_failed = false;
    bool m_picks = false; // the source has criteria, not only an order
    QString m_order; // the source's order, described; empty: record-id order
    QString m_joinedWith; // the second table of a join in force
    QString m_wholeSource; // what the look-up picks from: the table, or the join
    QString m_text;
    QTimer *m_timer = nullptr;
};

// Show All Records: the whole current table becomes the record source again, and the
// windows showing the look-up show the table.
void ShowAllRecords();
