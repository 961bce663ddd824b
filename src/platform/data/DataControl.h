#pragma once

#include "ReadProgress.h"
#include "engine/Database.h"
#include "engine/Recordset.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class BoundTextBox;
class LookupChoices;
namespace engine {
class EngineError;
}
class QLabel;
class QTimer;
class QToolButton;

// The data connection control: a database name and a record source (a table name or
// a SELECT text), opened by refresh(), with a navigation bar (first, previous, next,
// last and a caption) that can be hidden. Entry boxes bound to it by field name show
// the current record; what the user typed is written back before the record set
// moves. A write that fails is reported, the move is not made, and the typed text
// stays in the boxes.
//
// Writing: only boxes the user edited are written. An existing record is changed by
// edit(), setText for each edited box, update(); a new record (addNew) is stored only
// when a box holds typed text, and dropped otherwise. A move the engine refuses shows
// whatever record is current afterwards (or none). Boxes are read-only where nothing
// could be written: an auto-increment or non-updatable field, a read-only connection,
// bytes of another tool's file in a text or number field ("(binary data)"),
// and while there is no current record and no new record (after a deletion or a refused
// move, on an empty set); they are empty then.
//
// The bar's buttons move like the old control: Next on the last record and Previous
// on the first stay there; the programmatic moves do the same. They are named
// firstRecord, previousRecord, nextRecord and lastRecord (the label: caption), take
// no focus, and are disabled while no record set is open. From a bound box the keys
// Ctrl+Home, Ctrl+PgUp, Ctrl+PgDown and Ctrl+End do the same (BoundTextBox).
//
// A write refused because another program or user changed the record meanwhile (the
// write would overwrite their change) is not thrown: its message asks whether to show the
// stored record (the typing dropped) or go back to the typing, and the command that wanted
// the write (a move, a refresh, a new record) ends there, moving nothing.
// On a server, another user's changes to other fields are merged with the typing, and a
// field both changed asks which value to keep (mergeWithStored). The record is held
// against other writers from its reading to the merged write, so a writer that never
// pauses cannot make the merge give up; nobody is held while the user is asked.
//
// Big sets: the record set reads its ids in slices. The rest is read between events once
// the set is open and the window has painted its first record; a move, count or look-up
// that waits for ids lets events run between slices and, after a moment, shows a progress
// bar with Cancel (a cancelled wait moves nothing; a cancelled look-up opens before its
// first match).
class DataControl : public QWidget
{
    Q_OBJECT
public:
    explicit DataControl(QWidget *parent = nullptr);
    ~DataControl() override;

    QString caption() const;
    void setCaption(const QString &caption);

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name) { m_databaseName = name; }
    QString recordSource() const { return m_recordSource; }
    void setRecordSource(const QString &source) { m_recordSource = source; }
    // Opens the file for reading only from the next refresh on.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    // Writes pending edits of the open set (throws, changing nothing, when that
    // fails), then opens the database and the record source afresh and shows the
    // first record. An empty record source opens the database only; both names empty
    // release the connection. Throws EngineError; after a failure to open, the
    // control is closed and its boxes are empty. False when the write was refused for a
    // record changed meanwhile: nothing was opened.
    bool refresh();
    // Clears the database name and record source and refreshes: nothing stays open.
    bool release();

    bool isOpen() const { return m_recordset.has_value(); }
    bool hasDatabase() const { return m_database.has_value(); }
    // The open database (also when the record source is empty) and record set; each
    // throws EngineError (NotOpen) when there is none.
    engine::Database &database();
    engine::Recordset &recordset();

    // Navigation, as the bar's buttons do it. Each writes pending edits first and
    // throws EngineError when that write fails (then nothing moved). Without an open
    // record set they do nothing.
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();
    // The number of records in the open set (0 without one), exact; waits with progress
    // for the ids not read yet. Throws EngineError (ReadCancelled).
    int recordCount();

    // Writes what the user typed into the current or new record; does nothing when
    // nothing was typed and no new record is pending. Throws EngineError when the
    // write fails; the typed text stays. False when the record had been changed by
    // another program or user and the user chose (the stored record, or the typing).
    bool updateRecord();
    // Drops the pending new record and typed changes; shows the record again.
    void cancelEdits();
    // Takes back everything typed into the record: the boxes show it as stored again. A
    // new record stays pending, empty, so it is stored only if typed into afresh.
    void undoTyping();
    // Writes pending edits, then starts a new, empty record: the boxes empty, nothing
    // stored until written. Throws NotUpdatable on a closed or read-only set. False, with
    // no new record, as updateRecord.
    bool addNew();
    // Deletes the current record; throws NoCurrentRecord when there is none (also
    // while a new record is pending, which is kept). The boxes then show no record,
    // read-only, until the next move.
    void deleteCurrent();
    bool isAddingNew() const { return m_addingNew; }
    // True when a box was edited or a new record is pending.
    bool hasPendingChanges() const;
    // True when a box was edited.
    bool hasTyping() const;

    // Bound boxes register themselves here (BoundTextBox::setDataSource); attaching
    // an attached box again rebinds it to its current field.
    void attach(BoundTextBox *box);
    void detach(BoundTextBox *box);
    // Shows the current record's values in every bound box.
    void showCurrentRecord();
    // The choices of a box bound to a look-up field: it shows and takes their texts, and
    // a text none of them has is refused at the write. nullptr for any other box.
    LookupChoices *lookupFor(const BoundTextBox *box) const;

    // A record of the open set's table stored, added or deleted: every other control on
    // that table of that database follows (announce). A changed record shows as stored
    // where no typing holds it; an added one joins the sets on the same source; a deleted
    // one leaves every set, its row with it.
    enum class Change { Stored, Added, Deleted };
    void announce(Change change, qint64 id);

    // Where the user is, shown beside the bar: "Record 3 of 10", "New record", or
    // empty while no record set is open.
    QString positionText() const;

signals:
    // After the record set opened, moved, or the boxes were reloaded.
    void repositioned();
    // A save wrote over another user's change to other fields of the record; for the
    // status bar.
    void mergedWithOthers(const QString &text);
    // Another control changed a record of this set's table (announce); position is where
    // the set took it in or let it go, -1 when it did neither.
    void followed(DataControl::Change change, int position);

protected:
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void follow(Change change, qint64 id, bool sameSource);
    void updatePosition();
    void placePosition();
    int positionWidth(); // of the position's text, in pixels
    friend class WaitForRecords;
    void readAheadStep();
    void scheduleReadAhead();
    void navigate(void (engine::Recordset::*move)(), bool fallBack);
    // Runs a move of the set; whatever it did, refused or cancelled, the boxes then show
    // where the set is. Errors other than a cancelled wait pass on.
    void moveAndShow(const std::function<void()> &move);
    // False when the write was refused for a record changed meanwhile and the user chose.
    bool writePending();
    void settleChangedRecord(const engine::EngineError &error);
    // After a save refused because another user changed the record: their changes to
    // other fields are kept and the typing written over them; a field both changed asks
    // which to keep. False when the user went back to the typing.
    bool mergeWithStored(const QList<BoundTextBox *> &changed);
    void close();
    // While a file is replaced under the control (DatabaseHolders): lets go of it, keeping
    // the names and the place, then opens it again there.
    bool letGoOf(const QString &file);
    void openAgain(const QString &file);
    bool m_letGo = false;
    int m_resumeAt = -1;
    // A bound box and the index of its field in m_fields (-1: none), worked out when
    // the box is attached and when a set opens, not on every move.
    struct Binding
    {
        QPointer<BoundTextBox> box;
        int field = -1;
        // Bound to no field and left blank and read-only by showIn: a move passes it over
        // without touching the box until a text is set into it (wake), since a record
        // window's 44 unused slots were most of the memory a move touched.
        bool idle = false;
    };
    void showIn(Binding &binding, bool writable);
    QString storedText(const Binding &binding) const; // as showIn shows it
    void makeIdle(Binding &binding);
    void wake(); // a text set into an idle box: shown again on the next move
    int findField(const BoundTextBox *box) const;
    void bindFields();
    // The field a box writes to, or nullptr when the open set lacks it.
    const engine::FieldDef *boundField(const BoundTextBox *box) const;
    const engine::FieldDef *fieldOf(const Binding &binding) const
    {
        return binding.field >= 0 ? &m_fields[binding.field] : nullptr;
    }
    // Whether any box could write now; a box also needs a field it can write.
    bool writable() const;
    static bool canWrite(const engine::FieldDef *field);
    void updateButtons();
    void loadLookups();
    void fitCompleter(const Binding &binding);
    void dropLookups();
    // The record ID a look-up box's text names; throws ConstraintFailed for none.
    QVariant lookupValue(const BoundTextBox *box, LookupChoices &choices) const;

    QList<Binding> m_boxes;
    QString m_databaseName;
    QString m_recordSource;
    bool m_readOnly = false;
    std::optional<engine::Database> m_database;
    std::optional<engine::Recordset> m_recordset;
    QList<engine::FieldDef> m_fields; // of the open set, read once at refresh
    QHash<int, LookupChoices *> m_lookups; // by field index, for the bound look-up fields
    bool m_addingNew = false;
    QTimer *m_readAhead = nullptr;
    bool m_readAheadQueued = false;
    ReadProgress m_reading; // the record set's waits for ids
    QLabel *m_caption = nullptr;
    QPointer<QLabel> m_position; // a sibling of the control, beside its bar
    QString m_positionShape; // the text last measured, its digits as 0
    QFont m_positionFont;
    int m_positionWidth = 0;
    QHash<QString, int> m_positionWidths; // by shape, in m_positionFont
    QChar m_widestDigit; // null until measured
    QFont m_gapFont; // the control's font when m_gap was measured
    int m_gap = -1; // not measured yet
    QToolButton *m_first = nullptr, *m_previous = nullptr, *m_next = nullptr, *m_last = nullptr;
};
