#include "LookupCount.h"

#include "Form5.h"

#include "engine/EngineError.h"
#include "platform/data/DataControl.h"
#include "platform/data/DatabaseHolders.h"
#include "platform/frame/FormRegistry.h"
#include "reports/Form11.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"
#include "state/SortOrder.h"

#include <QTimer>

namespace {
// Slices as short as the record window's own read-ahead, so typing and moves are
// answered at once while the counts come in.
constexpr int SliceMs = 8;

// A wait for ids gives up at once: the ids come in slices between events instead.
bool neverWait(int)
{
    return false;
}
} // namespace

LookupCount &LookupCount::instance()
{
    static LookupCount count;
    return count;
}

LookupCount::LookupCount()
{
    m_timer = new QTimer(this);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &LookupCount::step);
    // Another table or database: its record source is the table, or nothing.
    connect(&CurrentPlace::instance(), &CurrentPlace::recordSourceChanged, this,
            &LookupCount::restart);
    // Its own sets hold the file; after a safety copy is restored it counts afresh.
    DatabaseHolders::add(this,
                         {[this](const QString &) {
                              m_timer->stop();
                              m_matches.reset();
                              m_whole.reset();
                              return true;
                          },
                          [this](const QString &) { restart(); }});
}

bool LookupCount::inForce()
{
    const AppState &s = appState();
    return !s.RecordSource.isEmpty() && !s.CurrentTable.isEmpty()
        && s.RecordSource != s.CurrentTable;
}

void LookupCount::recount()
{
    restart();
}

void LookupCount::restart()
{
    m_timer->stop();
    m_timer->setInterval(0);
    m_matches.reset();
    m_whole.reset();
    m_matchCount = m_wholeCount = -1;
    m_failed = false;
    m_source.clear();
    m_order.clear();
    m_joinedWith.clear();
    m_picks = false;
    if (inForce()) {
        const AppState &s = appState();
        m_database = s.CurrentDatabase;
        m_table = s.CurrentTable;
        m_source = s.RecordSource;
        m_order = SortOrder::of(m_source).describe();
        m_picks = SortOrder::picks(m_source, m_table);
        m_wholeSource = m_table;
        if (auto join = engine::Database::parseJoin(m_source)) {
            // Counted against the join without its criteria.
            m_joinedWith = join->otherTable;
            join->condition.clear();
            m_wholeSource = engine::Database::joinSource(*join);
            m_picks = SortOrder::withoutOrder(m_source, m_table) != m_wholeSource;
        }
        try {
            // The look-up's own set, where no window shows it, opens with the first step:
            // two openings at once would hold the window up twice as long.
            if (m_picks)
                m_whole
                    = engine::Database::open(m_database).openRecordset(m_wholeSource, neverWait);
        } catch (const engine::EngineError &) {
            // A statement the engine refuses is reported where it is opened to be shown.
            m_failed = true;
        }
    }
    // A small table is read whole as its set opens: counted at once, without a slice more.
    if (!m_source.isEmpty() && !m_failed && m_picks) {
        collect();
        if (m_matchCount < 0 || m_wholeCount < 0)
            m_timer->start();
    }
    publish();
}

void LookupCount::collect()
{
    if (const engine::Recordset *shown = shownSet()) {
        // The window reads its ids between events itself, and its count follows what is
        // stored and deleted there.
        m_matches.reset();
        m_matchCount = shown->idsComplete() ? shown->recordCount() : -1;
    } else if (m_matches && m_matches->idsComplete()) {
        m_matchCount = m_matches->recordCount();
        m_matches.reset();
    }
    if (m_whole && m_whole->idsComplete()) {
        m_wholeCount = m_whole->recordCount();
        m_whole.reset();
    }
}

const engine::Recordset *LookupCount::shownSet() const
{
    const Form5 *records = Forms::ifLoaded<Form5>();
    if (!records || !records->Data1->isOpen() || records->Data1->recordSource() != m_source
        || records->Data1->databaseName() != m_database)
        return nullptr;
    return &records->Data1->recordset();
}

void LookupCount::step()
{
    try {
        // One slice per event, the matches first.
        if (m_matchCount < 0 && !shownSet()) {
            // Counted without the order: the count is the same, and needs no sort.
            if (!m_matches)
                m_matches
                    = engine::Database::open(m_database)
                          .openRecordset(SortOrder::withoutOrder(m_source, m_table), neverWait);
            else
                m_matches->readAhead(SliceMs);
        } else if (m_whole) {
            m_whole->readAhead(SliceMs);
        }
        collect();
    } catch (const engine::EngineError &) {
        // The table went away or is locked: the look-up is still in force, uncounted.
        m_failed = true;
        m_matches.reset();
        m_whole.reset();
    }
    if (m_failed || (m_matchCount >= 0 && m_wholeCount >= 0))
        m_timer->stop();
    else // only the window's own read is waited for: looked at now and then
        m_timer->setInterval(m_matchCount < 0 && !m_whole && shownSet() ? 50 : 0);
    publish();
}

void LookupCount::publish()
{
    QString text;
    if (!m_source.isEmpty()) {
        const auto count = [](int n) { return n < 0 ? QStringLiteral("...") : QString::number(n); };
        if (!m_joinedWith.isEmpty())
            text = m_picks && !m_failed
                ? tr("Joined with %1, look-up: %2 of %3")
                      .arg(m_joinedWith, count(m_matchCount), count(m_wholeCount))
                : tr("Joined with %1").arg(m_joinedWith);
        else if (m_picks)
            text = m_failed ? tr("Look-up")
                            : tr("Look-up: %1 of %2").arg(count(m_matchCount), count(m_wholeCount));
        if (!m_order.isEmpty())
            text = text.isEmpty() ? tr("Sorted by %1").arg(m_order)
                                  : tr("%1, sorted by %2").arg(text, m_order);
    }
    CurrentPlace::setLookupNote(text);
    if (text != m_text) {
        m_text = text;
        emit changed();
    }
}

void ShowAllRecords()
{
    if (!DatabaseAndTableGuard())
        return;
    AppState &s = appState();
    const QString lookup = s.RecordSource;
    if (!LookupCount::inForce())
        return;
    Form5 *records = Forms::ifLoaded<Form5>();
    DataControl *shown
        = records && records->Data1->recordSource() == lookup ? records->Data1 : nullptr;
    // What was typed into a record of the look-up is stored first; refused, it keeps the
    // look-up in force.
    if (shown && !shown->updateRecord())
        return;
    s.RecordSource = s.CurrentTable;
    LookupCount::instance().recount();
    if (shown) {
        shown->setRecordSource(s.CurrentTable);
        shown->refresh();
    }
    Form11 *reports = Forms::ifLoaded<Form11>();
    if (reports && reports->Data1->recordSource() == lookup) {
        reports->Data1->setRecordSource(s.CurrentTable);
        reports->Data1->refresh();
    }
}
