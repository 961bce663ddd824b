#pragma once

#include "platform/frame/Form.h"
#include "state/AppState.h"

#include <QLocale>
#include <QStringList>
#include <array>

class BoundTextBox;
class DataControl;
class QAction;
class QLabel;
class QPushButton;
class QWidget;

// The record window: one record at a time, 48 field slots on three pages of 16.
class LiveRecords;

class Form5 : public Form
{
    Q_OBJECT
public:
    static constexpr int Slots = 48;

    Form5();
    ~Form5() override;
    void load() override;

    // Laid out when entry box 0 is visible.
    bool isLaidOut() const;
    // Lays the slots out for FieldCount fields of FieldNames (hiding and unbinding the
    // rest) and shows the Next Page buttons the field count asks for. Only text fields
    // limit typing, to their size; a value loaded from the record is never cut. What was
    // typed is written first (throws EngineError, changing nothing, when that fails):
    // boxes bound to other fields would drop it. False when that write was refused for a
    // record changed meanwhile and the user chose: the command ends there.
    bool layoutSlots();
    // The same for the fields of source: a join's are the table's and then the second
    // table's, named "Customers.Name".
    bool layoutSlots(const QString &source);
    // Lays the slots out for RecordSource and shows its records, keeping the caption:
    // a join made or ended from the window's own menu.
    void showRecordSource();
    // The slots show a join: the fields after the table's own are the second table's.
    bool showsJoin() const { return m_joined; }
    // Add Record after the caption is set: bind to CurrentTable, lay out, start a new
    // record, cursor into box 1, disable this window's own Add Record item. The slots
    // are laid out again whenever they were laid out for other fields, so no box stays
    // bound to a field the table lacks.
    void beginAddRecord();
    QAction *addRecordAction() const;

    // The commands of this window's own menu.
    void addRecord();
    void browse();
    void change();
    // "No Current Record" only when there is none; any other refusal (a lock, a
    // read-only file) goes to the general error handling.
    void deleteRecord();
    // Checks the typed values, then stores the record and starts a new one. An empty
    // numeric box is stored as the 0 the check puts in its place; with nothing typed
    // (or a window never bound) nothing is stored and nothing is reported.
    void saveChange();
    // Ctrl+Z: the box's typing, the record's, then the table's last stored change.
    void undo(BoundTextBox *box = nullptr); // the box Ctrl+Z was pressed in
    // Close (and the close button) writes what was typed first. A refused write is
    // reported; then the user chooses between keeping the window open with the text and
    // letting the text go, so nothing is lost silently and nothing traps the window.
    void closeWindow();
    // Exit and the main window's close: the same for the record window, if loaded.
    // False when the user keeps the typing, so the program must not end.
    static bool storeBeforeExit();
    void chooseTable();
    void deleteTable();

    DataControl *Data1 = nullptr;
    std::array<QLabel *, Slots> Label3 {};
    std::array<BoundTextBox *, Slots> Text1 {};
    QWidget *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;
    QPushButton *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr;
    // "Look-up: 3 of 4" beside the bar while it shows the look-up in force.
    QLabel *lookupNote = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeRequested() override;

private:
    void buildMenu();
    // Field name, type and size of each field to show, to tell whether a layout fits.
    struct SlotField
    {
        QString name;
        int type = 0;
        int size = 0;
        bool operator==(const SlotField &) const = default;
    };
    QList<SlotField> wantedLayout(const QString &source) const;
    void clearSlot(int i);
    void clearSlotsAndPages();
    void bindData(const QString &source);
    void noteBoundTable();
    // The table the window's records came from was deleted: it shows none of it any more.
    void forgetDeletedTable(const QString &database, const QString &table);
    void followChangedTable(const QString &database, const QString &table);
    void showPage(QWidget *page);
    // Writes what was typed; on failure reports it and asks the question (Yes drops the
    // typing). True when nothing typed is left unstored.
    bool storeTyping(const QString &question);
    void bringPageToFront(int slot);
    bool focusNextBox(int slot);
    // The boxes take the width the window has beyond its own.
    void widenSlots();
    void backgroundDoubleClick();
    void showSplash();
    void showLookupNote();
    void sayJoinedFieldReadOnly(int slot);

    QAction *m_addRecord = nullptr;
    LiveRecords *m_live = nullptr;
    QString m_mergeNote; // what the latest save merged with another user's change
    QList<SlotField> m_laidOut;
    QLocale m_laidOutLocale; // the default locale when the slots were laid out
    // The fields the slots are laid out for. Save Change checks by these: the shared
    // field state follows the current table, which another window may change meanwhile.
    std::array<QString, AppState::FieldSlots> m_fieldNames;
    std::array<qint16, AppState::FieldSlots> m_fieldTypes {};
    qint16 m_fieldCount = 0;
    bool m_joined = false;
    int m_ownFieldCount = 0; // of the slots, the current table's; a join's come after
    // Where the records shown come from (a look-up's table too).
    QString m_boundDatabase;
    QString m_boundTable;
    int m_widenedBy = 0; // pixels
};
