#pragma once

#include "engine/Database.h"
#include "engine/Definitions.h"
#include "platform/frame/Form.h"

#include <QPointer>

class Grid;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Changes the fields of a table that holds records: the editor of Define Table over the
// table's fields, where fields are added, renamed, resized, retyped and removed and
// indexes added or removed. Nothing is written before Save, which keeps a safety copy
// and changes the table in one step.
class ChangeTable : public Form
{
    Q_OBJECT
public:
    ChangeTable();

    // Reads the table's fields into the grid; any unsaved edits are dropped.
    void openTable(const QString &database, const QString &table);
    // The window whose menu ran the command, minimised meanwhile, and the state it had:
    // it comes back after a Save to show the changed fields, not after Exit or Cancel.
    void setCaller(Form *caller, Form::State before);

    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr; // field name
    QListWidget *List2 = nullptr; // field types
    QLineEdit *Text2 = nullptr; // field length
    QListWidget *List1 = nullptr; // indexed: Yes, No
    Grid *Grid1 = nullptr;
    QPushButton *Command1 = nullptr; // Add Field
    QPushButton *Command4 = nullptr; // Change Field
    QPushButton *Command5 = nullptr; // Remove Field
    QPushButton *Command2 = nullptr; // Save
    QPushButton *Command3 = nullptr; // Exit

    void addField();
    void changeField(); // the chosen row takes what the entry row shows
    void removeField();
    void save();
    void exitWindow();

    // The grid row chosen (1 = first field), 0 for none.
    int chosenRow() const { return m_chosen; }
    void chooseRow(int row);
    bool hasUnsavedEdits() const { return m_edited; }

protected:
    void closeRequested() override;

private:
    struct Row
    {
        engine::FieldDef def;
        QString from; // the field it was; empty for a new one
        bool indexed = false;
        QString indexName;
    };
    void buildMenu();
    void fillGrid();
    void showLengthForType();
    void refuse(const QString &text, const QString &title, QWidget *focus);
    // The field the entry row describes, or nothing after a message. except: the row the
    // name may repeat (the one being changed).
    bool readEntry(Row &row, int except);
    bool mayDiscard();
    // Lines naming what uses a field Save is to remove, for the question before it.
    QStringList usersOfRemoved(const QStringList &removed,
                               const QList<engine::Database::SavedLookup> &saved,
                               bool current) const;
    // After Save: the report's fields follow; lines naming what was renamed where.
    QStringList followChange(const QStringList &removed,
                             const QList<std::pair<QString, QString>> &renamed);
    // The record source as the changed table reads it: criteria naming a removed field
    // dropped, its sort keys left out, renamed fields renamed; the table when nothing is left.
    QString followingSource(const QString &source,
                            const QStringList &removed,
                            const QList<std::pair<QString, QString>> &renamed) const;
    int inReport(const QString &field) const; // 1.. in the report's fields, 0 when not

    QString m_database;
    QString m_table;
    QList<engine::FieldDef> m_counters; // kept as they are, first
    QList<Row> m_rows;
    QList<engine::IndexDef> m_otherIndexes; // on counter fields: kept as they are
    int m_chosen = 0;
    bool m_edited = false;
    QPointer<Form> m_caller;
    Form::State m_callerState = Form::State::Normal;
};
