#pragma once

#include "platform/engine/Database.h"
#include "platform/engine/Recordset.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>

class BoundTextBox;
class QLabel;
class QToolButton;

// The data connection control: a database name and a record source (a table name or
// a SELECT text), opened by refresh(), with a navigation bar (first, previous, next,
// last and a caption) that can be hidden. Entry boxes bound to it by field name show
// the current record; what the user typed is written back before the record set
// moves. A write that fails is reported, the move is not made, and the typed text
// stays in the boxes.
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
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Opens the database and the record source afresh and shows the first record.
    // With both names empty it releases the connection. Throws EngineError; after a
    // failure the control is closed and its boxes are empty.
    void refresh();
    // Clears the database name and record source and refreshes: nothing stays open.
    void release();

    bool isOpen() const { return m_recordset.has_value(); }
    // The open database (also when the record source is empty) and record set.
    engine::Database &database();
    engine::Recordset &recordset(); // throws NoCurrentRecord-free EngineError when closed

    // Navigation, as the bar's buttons do it. Each writes pending edits first and
    // throws EngineError when that write fails (then nothing moved).
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

    // Writes what the user typed into the current or new record; does nothing when
    // nothing was typed and no new record is pending.
    void updateRecord();
    // Drops the pending new record and typed changes; shows the record again.
    void cancelEdits();
    // Starts a new, empty record: the boxes empty, nothing stored until written.
    void addNew();
    // Deletes the current record; throws NoCurrentRecord when there is none.
    void deleteCurrent();
    bool isAddingNew() const;

    // Bound boxes register themselves here (BoundTextBox::setDataSource).
    void attach(BoundTextBox *box);
    void detach(BoundTextBox *box);
    // Shows the current record's values in every bound box.
    void showCurrentRecord();

signals:
    // After the record set opened, moved, or the boxes were reloaded.
    void repositioned();

private:
    void navigate(void (engine::Recordset::*move)(), bool fallBack);
    QList<QPointer<BoundTextBox>> m_boxes;
    QString m_databaseName;
    QString m_recordSource;
    bool m_readOnly = false;
    std::optional<engine::Database> m_database;
    std::optional<engine::Recordset> m_recordset;
    bool m_addingNew = false;
    QLabel *m_caption = nullptr;
    QToolButton *m_first = nullptr, *m_previous = nullptr, *m_next = nullptr, *m_last = nullptr;
};
