#include "LiveRecords.h"

#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "platform/data/DataControl.h"

#include <QApplication>

namespace {
// Notifications that come close together (a script's changes) make one reading.
constexpr int GatherMs = 15;
// A reading refused while the connection is busy is tried again after this.
constexpr int RetryMs = 300;
} // namespace

LiveRecords::LiveRecords(DataControl *data, QWidget *window)
    : QObject(window)
    , m_data(data)
    , m_window(window)
{
    m_soon.setSingleShot(true);
    m_soon.setInterval(GatherMs);
    connect(&m_soon, &QTimer::timeout, this, &LiveRecords::reread);
    connect(qApp, &QApplication::focusChanged, this, &LiveRecords::focusChanged);
}

LiveRecords::~LiveRecords() = default;

void LiveRecords::follow()
{
    if (!m_data || !m_data->isOpen() || !m_data->hasDatabase()) {
        m_watch.reset();
        m_table.clear();
        return;
    }
    const QString database = m_data->database().filePath();
    const QString table = m_data->recordset().tableName();
    if (database == m_database && table == m_table)
        return;
    m_database = database;
    m_table = table;
    m_watch.reset();
    if (!m_data->database().isServer() || table.isEmpty())
        return;
    try {
        m_watch = m_data->database().watchChanges(table, [this] { schedule(); });
    } catch (const engine::EngineError &) {
        // Not told, then: the focus check stands in.
    }
}

void LiveRecords::schedule()
{
    if (!m_soon.isActive())
        m_soon.start(GatherMs);
}

void LiveRecords::focusChanged(QWidget *old, QWidget *now)
{
    if (m_watch || !m_window || !now || m_window->isAncestorOf(old) || !m_window->isAncestorOf(now))
        return;
    if (m_data && m_data->isOpen() && m_data->hasDatabase() && m_data->database().isServer())
        schedule();
}

void LiveRecords::reread()
{
    if (m_rereading || !m_data || !m_window || !m_window->isVisible() || !m_data->isOpen())
        return;
    if (m_data->isAddingNew() || m_data->hasPendingChanges())
        return; // being typed into: the save that follows checks the stored record
    m_rereading = true;
    try {
        const int position = m_data->recordset().absolutePosition();
        if (m_data->refresh() && position > 0) {
            engine::Recordset &records = m_data->recordset();
            try {
                records.setAbsolutePosition(position);
            } catch (const engine::EngineError &) {
                records.moveLast(); // the records after it were deleted
            }
            if (!records.hasCurrent() && records.recordCount() > 0)
                records.moveLast();
            m_data->showCurrentRecord();
        }
    } catch (const engine::EngineError &) {
        m_soon.start(RetryMs); // the connection was busy or gone: the next try tells
    }
    m_rereading = false;
}
