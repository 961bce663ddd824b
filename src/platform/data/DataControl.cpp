#include "DataControl.h"

#include "DatabaseHolders.h"

#include "BoundTextBox.h"
#include "LookupChoices.h"
#include "engine/EngineError.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/TextFit.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

using engine::EngineError;
using engine::ErrorCode;

namespace {

QToolButton *makeButton(QWidget *parent, const char *name, const QString &text, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFocusPolicy(Qt::NoFocus); // the boxes keep the focus; keys move too
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The bar is often given a height below a tool button's own hint.
    // Narrow enough to leave the caption room in a bar of about 1935 twips.
    button->setMinimumSize(button->fontMetrics().horizontalAdvance(QStringLiteral(">|")) + 4, 8);
    button->setFixedWidth(button->minimumWidth());
    return button;
}

// A move on an empty set has nowhere to go; anything else is the engine's to report.
template<typename Move> void moveIfAny(engine::Recordset &set, Move move)
{
    if (set.bof() && set.eof())
        return;
    (set.*move)();
}

// Whether text is shape with other digits: shape holds every digit as 0.
bool hasShape(const QString &text, const QString &shape)
{
    if (text.size() != shape.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c.isDigit() ? QChar(u'0') : c) != shape[i])
            return false;
    }
    return true;
}

// Read-ahead slices between events: short, so typing and moves are answered at once.
constexpr int ReadAheadMs = 8;
const QEvent::Type ReadAheadEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

// A command of the control during which the record set may wait for ids; the read between
// events goes on after it.
class WaitForRecords
{
public:
    explicit WaitForRecords(DataControl &control)
        : m_control(control)
        , m_wait(std::in_place, control.m_reading)
    { }
    ~WaitForRecords()
    {
        m_wait.reset(); // the progress bar goes first
        m_control.scheduleReadAhead();
    }
    WaitForRecords(const WaitForRecords &) = delete;
    WaitForRecords &operator=(const WaitForRecords &) = delete;

private:
    DataControl &m_control;
    std::optional<ReadProgress::Wait> m_wait;
};

namespace {
// Every control, for the changes one of them makes to a table others show.
QList<DataControl *> &allControls()
{
    static QList<DataControl *> controls;
    return controls;
}
} // namespace

DataControl::DataControl(QWidget *parent)
    : QWidget(parent)
    , m_reading(this)
{
    allControls().append(this);
    auto *bar = new QHBoxLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    m_first = makeButton(this, "firstRecord", QStringLiteral("|<"), tr("First record"));
    m_previous = makeButton(this, "previousRecord", QStringLiteral("<"), tr("Previous record"));
    m_next = makeButton(this, "nextRecord", QStringLiteral(">"), tr("Next record"));
    m_last = makeButton(this, "lastRecord", QStringLiteral(">|"), tr("Last record"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_caption->setMinimumSize(0, 0);
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_caption, 1);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    DatabaseHolders::add(this,
                         {[this](const QString &file) { return letGoOf(file); },
                          [this](const QString &file) { openAgain(file); }});

    if (parent) {
        // Beside the bar rather than in it: the bar is too narrow for its caption and the
        // place as well.
        m_position = new QLabel(parent);
        m_position->setObjectName(QStringLiteral("recordPosition"));
        m_position->setProperty(textfit::PlacedBySibling, true);
        m_position->setAccessibleName(tr("Record position"));
        m_position->setTextFormat(Qt::PlainText); // never markup; spares the check on each move
        m_position->hide();
    }
    connect(m_first, &QToolButton::clicked, this, [this] { runCommand([this] { moveFirst(); }); });
    connect(m_previous, &QToolButton::clicked, this,
            [this] { runCommand([this] { movePrevious(); }); });
    connect(m_next, &QToolButton::clicked, this, [this] { runCommand([this] { moveNext(); }); });
    connect(m_last, &QToolButton::clicked, this, [this] { runCommand([this] { moveLast(); }); });
    m_readAhead = new QTimer(this);
    m_readAhead->setInterval(0);
    connect(m_readAhead, &QTimer::timeout, this, &DataControl::readAheadStep);
    updateButtons();
}

DataControl::~DataControl()
{
    allControls().removeOne(this);
    delete m_position.data();
    // Boxes may outlive the control; they hold a guarded pointer back to it.
    close();
}

QString DataControl::caption() const
{
    return m_caption->text();
}

void DataControl::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    setAccessibleName(caption);
}

void DataControl::scheduleReadAhead()
{
    if (m_recordset && !m_recordset->idsComplete() && !m_reading.waiting()) {
        // Started behind the paints already asked for (queued at the same low priority):
        // a slice run first would hold the record just opened off the screen.
        if (!m_readAhead->isActive() && !m_readAheadQueued) { // restarting a timer costs
            m_readAheadQueued = true;
            QCoreApplication::postEvent(this, new QEvent(ReadAheadEvent), Qt::LowEventPriority);
        }
    } else
        m_readAhead->stop();
}

bool DataControl::event(QEvent *event)
{
    if (event->type() != ReadAheadEvent)
        return QWidget::event(event);
    m_readAheadQueued = false;
    if (m_recordset && !m_recordset->idsComplete() && !m_reading.waiting()
        && !m_readAhead->isActive())
        m_readAhead->start();
    return true;
}

void DataControl::readAheadStep()
{
    if (m_reading.betweenSlices() || m_reading.waiting())
        return; // a command's own read is under way; it starts the timer again after
    if (!m_recordset) {
        m_readAhead->stop();
        return;
    }
    try {
        if (m_recordset->readAhead(ReadAheadMs)) {
            m_readAhead->stop();
            updatePosition(); // the count is known now
        }
    } catch (const EngineError &) {
        // The table went away or is locked: the next move reports it.
        m_readAhead->stop();
    }
}

int DataControl::recordCount()
{
    if (!m_recordset)
        return 0;
    WaitForRecords wait(*this);
    return m_recordset->recordCount();
}

void DataControl::close()
{
    m_readAhead->stop();
    dropLookups();
    m_recordset.reset(); // before the database: the set holds the file's connection too
    m_database.reset();
    m_fields.clear();
    bindFields();
    m_addingNew = false;
}

bool DataControl::letGoOf(const QString &file)
{
    if (!m_database || m_database->isServer()
        || QFileInfo(m_database->filePath()).canonicalFilePath()
            != QFileInfo(file).canonicalFilePath())
        return true;
    // The typing is stored first, so it is in the copy kept of the file as it was.
    if (!writePending())
        return false;
    m_resumeAt = m_recordset && m_recordset->hasCurrent() ? m_recordset->absolutePosition() : -1;
    close();
    showCurrentRecord();
    updateButtons();
    m_letGo = true;
    return true;
}

void DataControl::openAgain(const QString &)
{
    if (!m_letGo)
        return;
    m_letGo = false;
    try {
        refresh();
        if (m_recordset && m_resumeAt > 0) {
            moveAndShow([this] { m_recordset->setAbsolutePosition(m_resumeAt); });
            if (!m_recordset->hasCurrent())
                moveAndShow([this] { m_recordset->moveLast(); });
        }
    } catch (const EngineError &) {
        // The file as restored may lack the table: the control stays closed, boxes empty.
        close();
        showCurrentRecord();
        updateButtons();
    }
    emit repositioned();
}

bool DataControl::refresh()
{
    if (!writePending())
        return false;
    // Held until the new one is open: the same file then keeps its connection (and
    // SQLite its schema) instead of closing and opening it again.
    const std::optional<engine::Database> previous = m_database;
    close();
    WaitForRecords wait(*this);
    try {
        if (!m_databaseName.isEmpty()) {
            m_database = engine::Database::open(m_databaseName,
                                                m_readOnly ? engine::Database::Access::ReadOnly
                                                           : engine::Database::Access::ReadWrite);
            if (!m_recordSource.isEmpty()) {
                m_recordset = m_database->openRecordset(m_recordSource, m_reading.handler());
                m_fields = m_recordset->fields();
                bindFields(); // the set opens on its first record (before it, when cancelled)
                loadLookups();
            }
        } else if (!m_recordSource.isEmpty()) {
            throw EngineError(ErrorCode::InvalidPath,
                              tr("No database is named for \"%1\".").arg(m_recordSource));
        }
    } catch (...) {
        close();
        showCurrentRecord();
        updateButtons();
        throw;
    }
    showCurrentRecord();
    updateButtons();
    emit repositioned();
    return true;
}

bool DataControl::release()
{
    if (!writePending())
        return false;
    m_databaseName.clear();
    m_recordSource.clear();
    return refresh();
}

engine::Database &DataControl::database()
{
    if (!m_database)
        throw EngineError(ErrorCode::NotOpen, tr("The data connection has no database open."));
    return *m_database;
}

engine::Recordset &DataControl::recordset()
{
    if (!m_recordset)
        throw EngineError(ErrorCode::NotOpen, tr("The data connection has no records open."));
    return *m_recordset;
}

void DataControl::moveFirst()
{
    navigate(&engine::Recordset::moveFirst, false);
}
void DataControl::movePrevious()
{
    navigate(&engine::Recordset::movePrevious, true);
}
void DataControl::moveNext()
{
    navigate(&engine::Recordset::moveNext, true);
}
void DataControl::moveLast()
{
    navigate(&engine::Recordset::moveLast, false);
}

void DataControl::navigate(void (engine::Recordset::*move)(), bool fallBack)
{
    if (!m_recordset || !writePending())
        return;
    WaitForRecords wait(*this);
    engine::Recordset &set = *m_recordset;
    moveAndShow([&] {
        moveIfAny(set, move);
        // Past either end the bar stays on the last or first record, as the old control did.
        if (fallBack && set.eof())
            moveIfAny(set, &engine::Recordset::moveLast);
        else if (fallBack && set.bof())
            moveIfAny(set, &engine::Recordset::moveFirst);
    });
}

void DataControl::moveAndShow(const std::function<void()> &move)
{
    try {
        move();
    } catch (const EngineError &error) {
        // A refused move (a lock held by another program) may leave the set elsewhere
        // or nowhere: the boxes must show that, or an edit typed next would have no
        // record to go to. A cancelled wait moved nothing and needs no message.
        showCurrentRecord();
        emit repositioned();
        if (error.code() == ErrorCode::ReadCancelled)
            return;
        throw;
    } catch (...) {
        showCurrentRecord();
        emit repositioned();
        throw;
    }
    showCurrentRecord();
    emit repositioned();
}

bool DataControl::hasPendingChanges() const
{
    return m_addingNew || hasTyping();
}

bool DataControl::hasTyping() const
{
    for (const Binding &b : m_boxes)
        if (b.box && b.box->isDataChanged() && b.field >= 0)
            return true;
    return false;
}

bool DataControl::writePending()
{
    if (!m_recordset) {
        m_addingNew = false;
        return true;
    }
    engine::Recordset &set = *m_recordset;
    QList<BoundTextBox *> changed;
    for (const Binding &b : m_boxes)
        if (b.box && b.box->isDataChanged() && b.field >= 0)
            changed.append(b.box);

    // A new record nobody typed into, or whose boxes were all emptied again, is not stored.
    const auto empty = [](const BoundTextBox *box) { return box->text().isEmpty(); };
    if (m_addingNew && std::all_of(changed.cbegin(), changed.cend(), empty)) {
        m_addingNew = false;
        for (BoundTextBox *box : changed)
            box->showValue(QString());
        return true;
    }
    if (changed.isEmpty())
        return true;

    bool conflicted = false;
    try {
        if (m_addingNew)
            set.addNew();
        else
            set.edit();
        for (BoundTextBox *box : changed) {
            if (LookupChoices *choices = lookupFor(box))
                set.setValue(boundField(box)->name, lookupValue(box, *choices));
            else
                set.setText(boundField(box)->name, box->text());
        }
        set.update();
    } catch (const EngineError &error) {
        if (set.editMode() != engine::Recordset::EditMode::None)
            set.cancelUpdate();
        // Retried on every move, the write would be refused again and again: the user
        // settles it once.
        if (!m_addingNew && error.code() == ErrorCode::RecordChangedByAnotherUser && m_database
            && m_database->isServer()) {
            conflicted = true;
        } else if (!m_addingNew
                   && (error.code() == ErrorCode::RecordChanged
                       || error.code() == ErrorCode::RecordChangedByAnotherUser)) {
            settleChangedRecord(error);
            return false;
        } else {
            // The record, or its whole table, went away under the edit: say so once, then
            // let the user move on (otherwise no move, refresh or release could ever succeed).
            const bool tableGone = error.code() == ErrorCode::TableNotFound;
            if (tableGone
                || (!m_addingNew
                    && (error.code() == ErrorCode::RecordDeleted
                        || error.code() == ErrorCode::NoCurrentRecord))) {
                if (tableGone)
                    m_addingNew = false;
                for (BoundTextBox *box : changed)
                    box->showValue(box->text());
            }
            throw;
        }
    } catch (...) {
        if (set.editMode() != engine::Recordset::EditMode::None)
            set.cancelUpdate();
        throw;
    }
    if (conflicted && !mergeWithStored(changed))
        return false;
    const bool added = m_addingNew;
    m_addingNew = false;
    for (BoundTextBox *box : changed)
        box->showValue(box->text());
    announce(added ? Change::Added : Change::Stored, set.currentId());
    return true;
}

QString DataControl::storedText(const Binding &binding) const
{
    if (const auto lookup = m_lookups.constFind(binding.field); lookup != m_lookups.cend())
        return (*lookup)->label(m_recordset->value(fieldOf(binding)->name));
    return m_recordset->text(binding.field);
}

bool DataControl::mergeWithStored(const QList<BoundTextBox *> &changed)
{
    engine::Recordset &set = *m_recordset;
    if (set.currentId() < 0) {
        settleChangedRecord(EngineError(ErrorCode::RecordChangedByAnotherUser));
        return false;
    }
    // What the user chose for a field both changed, with the value of theirs it was chosen
    // against: a newer value of theirs is asked about again, never written over unseen.
    QHash<BoundTextBox *, QString> keptMine;
    QList<BoundTextBox *> keptTheirs;
    for (;;) {
        struct Conflict
        {
            BoundTextBox *box;
            QString name, theirs;
        };
        QList<Conflict> conflicts;
        QStringList merged;
        const auto judgeAndWrite = [&] {
            QList<BoundTextBox *> mine; // the boxes whose typing is written
            for (BoundTextBox *box : changed) {
                if (keptTheirs.contains(box))
                    continue;
                const int index = findField(box);
                const Binding *binding = nullptr;
                for (const Binding &b : m_boxes)
                    if (b.box == box)
                        binding = &b;
                const QString theirs = binding ? storedText(*binding) : box->loadedText();
                const QString typed = box->text();
                if (theirs == box->loadedText() || theirs == typed
                    || keptMine.value(box, typed) == theirs)
                    mine.append(box);
                else
                    conflicts.append(
                        {box, index >= 0 ? m_fields[index].name : box->dataField(), theirs});
            }
            if (!conflicts.isEmpty())
                return; // asked with the record let go, so the other user is not held
            for (const Binding &b : m_boxes) {
                if (!b.box || b.field < 0)
                    continue;
                if (!changed.contains(b.box.data()) && storedText(b) != b.box->loadedText())
                    merged.append(m_fields[b.field].name);
            }
            if (mine.isEmpty())
                return;
            set.edit();
            for (BoundTextBox *box : std::as_const(mine)) {
                if (LookupChoices *choices = lookupFor(box))
                    set.setValue(boundField(box)->name, lookupValue(box, *choices));
                else
                    set.setText(boundField(box)->name, box->text());
            }
            set.update();
        };
        try {
            WaitForRecords wait(*this);
            set.holdCurrent(judgeAndWrite);
        } catch (const EngineError &error) {
            if (set.editMode() != engine::Recordset::EditMode::None)
                set.cancelUpdate();
            if (error.code() == ErrorCode::RecordDeleted)
                for (BoundTextBox *box : changed)
                    box->showValue(box->text());
            throw;
        }
        if (conflicts.isEmpty()) {
            for (BoundTextBox *box : std::as_const(keptTheirs)) {
                for (const Binding &b : m_boxes)
                    if (b.box == box)
                        box->showValue(storedText(b));
            }
            if (!merged.isEmpty())
                emit mergedWithOthers(tr("Merged with another user's change to %1")
                                          .arg(merged.join(QStringLiteral(", "))));
            return true;
        }
        for (const Conflict &c : std::as_const(conflicts)) {
            const QString typed = c.box->text();
            const int answer
                = MsgBox(tr("%1 was changed by another user while you typed.\n\nYours: %2\nTheirs: "
                            "%3\nBoth started from: %4\n\nYes keeps yours, No keeps theirs, Cancel "
                            "goes back to your typing.")
                             .arg(c.name, typed, c.theirs, c.box->loadedText()),
                         MsgBoxStyle::YesNoCancel | MsgBoxStyle::DefaultButton2);
            if (answer == MsgBoxAnswer::Cancel)
                return false;
            if (answer == MsgBoxAnswer::Yes) {
                keptMine.insert(c.box, c.theirs);
            } else {
                keptMine.remove(c.box);
                keptTheirs.append(c.box);
            }
        }
    }
}

void DataControl::announce(Change change, qint64 id)
{
    if (!m_recordset || id < 0)
        return;
    const QString table = m_recordset->tableName();
    if (table.isEmpty())
        return;
    // A follower may close or open a control of its own: walk a copy, guarded.
    QList<QPointer<DataControl>> others;
    for (DataControl *c : std::as_const(allControls()))
        if (c != this)
            others.append(c);
    for (const QPointer<DataControl> &c : std::as_const(others))
        if (c && c->m_recordset && c->m_databaseName == m_databaseName
            && c->m_recordset->tableName().compare(table, Qt::CaseInsensitive) == 0)
            try {
                c->follow(change, id, c->m_recordSource == m_recordSource);
            } catch (const EngineError &) {
                // The write itself was done; a follower that cannot read the record now
                // (a lock) shows it when it moves there again.
            }
}

void DataControl::follow(Change change, qint64 id, bool sameSource)
{
    engine::Recordset &set = *m_recordset;
    const bool current = set.hasCurrent() && set.currentId() == id;
    int position = -1;
    // Typing held for the record stays: its write meets the change as any other's would.
    const bool typing = current && hasPendingChanges();
    switch (change) {
    case Change::Stored:
        if (current && !typing && !m_addingNew) {
            const int at = set.knownPosition();
            if (at >= 0)
                moveAndShow([&] { set.setAbsolutePosition(at); });
        }
        break;
    case Change::Added:
        if (sameSource)
            position = set.takeIn(id);
        if (position >= 0)
            updatePosition();
        break;
    case Change::Deleted:
        if (typing)
            break;
        position = set.letGo(id);
        if (current && !m_addingNew) {
            showCurrentRecord();
            emit repositioned();
        } else if (position >= 0) {
            updatePosition();
        }
        break;
    }
    emit followed(change, position);
}

void DataControl::settleChangedRecord(const EngineError &error)
{
    const QString text = tr("Error # %1\n\"%2\"\n\n%3")
                             .arg(error.number())
                             .arg(error.text(),
                                  tr("Yes shows the stored record (your typing is dropped); "
                                     "No goes back to your typing."));
    // No, the default, loses nothing.
    if (MsgBox(text, MsgBoxStyle::YesNo | MsgBoxStyle::StopIcon | MsgBoxStyle::DefaultButton2)
        != MsgBoxAnswer::Yes)
        return;
    // Moving onto the record again reads what is stored now, and the next edit starts
    // from that.
    engine::Recordset &set = *m_recordset;
    moveAndShow([&] {
        WaitForRecords wait(*this);
        if (set.hasCurrent())
            set.setAbsolutePosition(set.absolutePosition());
    });
}

bool DataControl::updateRecord()
{
    if (!hasPendingChanges())
        return true;
    if (!writePending())
        return false;
    // The stored record in its stored form; a new record is current once stored.
    showCurrentRecord();
    emit repositioned();
    return true;
}

void DataControl::cancelEdits()
{
    m_addingNew = false;
    if (m_recordset && m_recordset->editMode() != engine::Recordset::EditMode::None)
        m_recordset->cancelUpdate();
    showCurrentRecord();
}

void DataControl::undoTyping()
{
    if (m_recordset && m_recordset->editMode() != engine::Recordset::EditMode::None)
        m_recordset->cancelUpdate();
    showCurrentRecord();
}

bool DataControl::addNew()
{
    if (!m_recordset || m_readOnly || !m_recordset->updatable())
        throw EngineError(ErrorCode::NotUpdatable, m_recordSource);
    if (!writePending())
        return false;
    m_addingNew = true;
    showCurrentRecord();
    emit repositioned();
    return true;
}

void DataControl::deleteCurrent()
{
    if (!m_recordset || m_addingNew || !m_recordset->hasCurrent())
        throw EngineError(ErrorCode::NoCurrentRecord);
    const qint64 id = m_recordset->currentId();
    m_recordset->deleteCurrent();
    // Nothing is current now: the boxes empty, and nothing can be typed until a move.
    showCurrentRecord();
    emit repositioned();
    announce(Change::Deleted, id);
}

void DataControl::attach(BoundTextBox *box)
{
    if (!box)
        return;
    auto it = std::find_if(m_boxes.begin(), m_boxes.end(),
                           [box](const Binding &b) { return b.box == box; });
    if (it == m_boxes.end())
        it = m_boxes.insert(m_boxes.end(), Binding {box, -1});
    it->field = findField(box);
    it->idle = false;
    fitCompleter(*it);
    disconnect(box, &QLineEdit::textChanged, this, &DataControl::wake);
    if (box->isDataChanged()) // bound again to the same field: keep what was typed
        box->setReadOnly(!(writable() && canWrite(fieldOf(*it))));
    else
        showIn(*it, writable());
}

void DataControl::detach(BoundTextBox *box)
{
    m_boxes.removeIf([box](const Binding &b) { return !b.box || b.box == box; });
    if (box)
        disconnect(box, &QLineEdit::textChanged, this, &DataControl::wake);
}

void DataControl::wake()
{
    // Connected while idle only, so that shown boxes cost no call on their changes.
    for (Binding &b : m_boxes)
        if (b.idle && b.box == sender()) {
            b.idle = false;
            disconnect(b.box, &QLineEdit::textChanged, this, &DataControl::wake);
        }
}

void DataControl::showCurrentRecord()
{
    // A box goes from the list when it is destroyed (it detaches itself); idle ones are not
    // looked at here.
    m_boxes.removeIf([](const Binding &b) { return !b.idle && !b.box; });
    const bool canWriteNow = writable();
    for (Binding &b : m_boxes)
        if (!b.idle)
            showIn(b, canWriteNow);
    updatePosition();
}

QString DataControl::positionText() const
{
    if (!m_recordset)
        return {};
    if (m_addingNew)
        return tr("New record");
    // Never read ids for the bar: on a big set the count arrives once they are read.
    const int position = m_recordset->knownPosition();
    const QString where = position < 0 ? QStringLiteral("-") : QString::number(position + 1);
    if (!m_recordset->idsComplete())
        return tr("Record %1 of ...").arg(where);
    const int count = m_recordset->recordCount();
    if (count == 0)
        return tr("No records");
    return tr("Record %1 of %2").arg(where).arg(count);
}

void DataControl::updatePosition()
{
    if (!m_position)
        return;
    m_position->setText(positionText());
    placePosition();
}

void DataControl::placePosition()
{
    if (!m_position || m_position->parentWidget() != parentWidget())
        return;
    if (m_gap < 0 || font() != m_gapFont) {
        m_gapFont = font();
        m_gap = fontMetrics().averageCharWidth();
    }
    const int width = positionWidth() + m_gap;
    // Beside the bar on its reading side: left of it in a right-to-left window.
    const QRect place(isRightToLeft() ? x() - m_gap - width : geometry().right() + 1 + m_gap, y(),
                      width, height());
    if (m_position->geometry() != place) { // most moves leave it where it is
        // Fixed, so that a new text asks the window for no layout on every move.
        m_position->setFixedSize(place.size());
        m_position->move(place.topLeft());
    }
    m_position->setVisible(isVisibleTo(parentWidget()) && !m_position->text().isEmpty());
    if (parentWidget()->children().constLast() != m_position)
        m_position->raise();
}

int DataControl::positionWidth()
{
    // Shaping the text was a sixth of a move's cost. A text that differs from one measured
    // before only in its digits keeps its width: it is measured with every digit as the
    // font's widest, so any digits fit. The few shapes a bar shows in turn ("Record 1 of
    // ...", "Record 1 of 10", nothing) are each measured once.
    const QString text = m_position->text();
    if (m_widestDigit.isNull() || m_position->font() != m_positionFont) {
        m_positionFont = m_position->font();
        m_positionWidths.clear();
        const QFontMetrics metrics = m_position->fontMetrics();
        m_widestDigit = u'0';
        for (char16_t d = u'1'; d <= u'9'; ++d)
            if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(m_widestDigit))
                m_widestDigit = QChar(d);
    } else if (hasShape(text, m_positionShape)) {
        return m_positionWidth;
    }
    QString shape = text;
    for (QChar &c : shape)
        if (c.isDigit())
            c = u'0';
    auto known = m_positionWidths.constFind(shape);
    if (known == m_positionWidths.cend()) {
        if (m_positionWidths.size() >= 16) // shapes come back; a runaway of them need not stay
            m_positionWidths.clear();
        QString wide = shape;
        wide.replace(u'0', m_widestDigit);
        known = m_positionWidths.insert(shape, m_position->fontMetrics().horizontalAdvance(wide));
    }
    m_positionShape = shape;
    m_positionWidth = *known;
    return m_positionWidth;
}

void DataControl::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placePosition();
}

void DataControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePosition();
}

void DataControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placePosition();
}

void DataControl::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_position && !isVisibleTo(parentWidget()))
        m_position->hide();
}

void DataControl::makeIdle(Binding &binding)
{
    binding.idle = true;
    connect(binding.box, &QLineEdit::textChanged, this, &DataControl::wake, Qt::UniqueConnection);
}

void DataControl::showIn(Binding &binding, bool writable)
{
    binding.idle = false;
    if (!binding.box)
        return;
    const engine::FieldDef *field = fieldOf(binding);
    // Most slots of a record window are bound to no field: blank and read-only already,
    // they need nothing on a move.
    if (!field && binding.box->isBlank() && binding.box->isReadOnly()) {
        makeIdle(binding);
        return;
    }
    QString text;
    bool bytes = false;
    if (field && !m_addingNew && m_recordset->hasCurrent()) {
        try {
            if (const auto lookup = m_lookups.constFind(binding.field); lookup != m_lookups.cend())
                text = (*lookup)->label(m_recordset->value(field->name));
            else
                text = m_recordset->text(binding.field);
            // Bytes of another tool's file in a text or number field: shown by name, and
            // the engine refuses to write over them, so the box takes no typing.
            bytes = text == QLatin1String("(binary data)") && field->type != engine::Binary
                && field->type != engine::LongBinary
                && m_recordset->value(field->name).typeId() == QMetaType::QByteArray;
        } catch (const EngineError &) {
            // A record that vanished under us shows as empty; the next move reports it.
        }
    }
    // A change of read-only repaints the cursor, which measures the box's text: made
    // while the box is blank, it measures none.
    const bool readOnly = !(writable && canWrite(field)) || bytes;
    if (text.isEmpty()) {
        binding.box->showValue(text);
        binding.box->setReadOnly(readOnly);
        if (!field && readOnly)
            makeIdle(binding);
    } else {
        binding.box->setReadOnly(readOnly);
        binding.box->showValue(text);
    }
}

void DataControl::loadLookups()
{
    for (const Binding &b : std::as_const(m_boxes))
        fitCompleter(b);
}

void DataControl::fitCompleter(const Binding &b)
{
    if (!b.box)
        return;
    const engine::FieldDef *field = fieldOf(b);
    if (!field || !field->isLookup() || !m_database) {
        if (b.box->completer())
            b.box->setCompleter(nullptr);
        return;
    }
    LookupChoices *&choices = m_lookups[b.field];
    if (!choices)
        choices = new LookupChoices(*m_database, *field, this);
    b.box->setCompleter(choices->completer());
}

void DataControl::dropLookups()
{
    for (const Binding &b : std::as_const(m_boxes))
        if (b.box && b.field >= 0 && m_lookups.contains(b.field))
            b.box->setCompleter(nullptr);
    qDeleteAll(m_lookups);
    m_lookups.clear();
}

LookupChoices *DataControl::lookupFor(const BoundTextBox *box) const
{
    for (const Binding &b : m_boxes)
        if (b.box == box)
            return m_lookups.value(b.field, nullptr);
    return nullptr;
}

QVariant DataControl::lookupValue(const BoundTextBox *box, LookupChoices &choices) const
{
    auto id = choices.idOf(box->text());
    if (!id) {
        choices.reload(); // a record added to the other table since
        id = choices.idOf(box->text());
    }
    if (!id)
        throw EngineError(
            ErrorCode::ConstraintFailed,
            tr("%1: \"%2\" is not in the table %3; choose one of the list.")
                .arg(choices.field().name, box->text().trimmed(), choices.field().lookupTable));
    return *id;
}

int DataControl::findField(const BoundTextBox *box) const
{
    if (!m_recordset)
        return -1;
    const QString name = box->dataField();
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DataControl::bindFields()
{
    for (Binding &b : m_boxes) {
        b.field = b.box ? findField(b.box) : -1;
        if (b.idle && b.box)
            disconnect(b.box, &QLineEdit::textChanged, this, &DataControl::wake);
        b.idle = false;
    }
}

const engine::FieldDef *DataControl::boundField(const BoundTextBox *box) const
{
    for (const Binding &b : m_boxes)
        if (b.box == box)
            return fieldOf(b);
    return nullptr;
}

bool DataControl::writable() const
{
    return m_recordset && !m_readOnly && m_recordset->updatable()
        && (m_addingNew || m_recordset->hasCurrent());
}

bool DataControl::canWrite(const engine::FieldDef *field)
{
    return field && field->isUpdatable() && !field->isAutoIncrement();
}

void DataControl::updateButtons()
{
    const bool open = isOpen();
    for (QToolButton *button : {m_first, m_previous, m_next, m_last})
        button->setEnabled(open);
}
