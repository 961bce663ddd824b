#pragma once

#include "platform/frame/Form.h"

#include <array>

class DataControl;
class Grid;
class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QPushButton;

// The table definition editor.
class Form10 : public Form
{
    Q_OBJECT
public:
    static constexpr int MaxFields = 47;
    static constexpr int ListRows = 2; // entries the type and indexed lists show at once

    Form10();
    void load() override;

    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Text1 = nullptr; // field name
    QListWidget *List2 = nullptr; // field types
    QLineEdit *Text2 = nullptr; // field length
    QListWidget *List1 = nullptr; // indexed: Yes, No
    // In the length box's place for a look-up field: the other table and the field shown.
    QComboBox *LookupIn = nullptr;
    Grid *Grid1 = nullptr;
    QLineEdit *Text3 = nullptr; // confirmation
    QPushButton *Command1 = nullptr; // Add Fields
    QPushButton *Command2 = nullptr; // Save Fields
    QPushButton *Command3 = nullptr; // Exit
    DataControl *Data1 = nullptr;

    // The database and name of the table to define, as the create-table window checked
    // them; without them the current database and table.
    void setNewTable(const QString &database, const QString &table);

    void addFields();
    // Run when the indexed list loses the focus.
    void acceptField();
    void saveFields();
    // Asks before fields that were typed but not saved are thrown away.
    void exitWindow();
    void deleteTable();

    bool isStarted() const { return m_started; }
    int fieldCount() const { return m_fieldCount; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeRequested() override;

private:
    QString targetDatabase() const;
    QString targetTable() const;
    bool hasUnsavedFields() const;
    bool mayDiscard();
    void buildMenu();
    void refuse(const QString &text, const QString &title, QWidget *focus);
    // Only a Text field takes a typed length; every other type shows its size, read-only.
    void showLengthForType();
    // Every field of the database's tables that have a counter, as "Customers: Name".
    void fillLookupChoices();

    QString m_database;
    QString m_table;
    bool m_saved = false;
    bool m_started = false;
    bool m_accepting
        = false; // a message box or focus move of the acceptance must not start it again
    int m_fieldCount = 0;
    // Positions 1 to 47; position 0 is the table's own "ID".
    std::array<QString, MaxFields + 1> m_names;
    std::array<QString, MaxFields + 1> m_typeNames;
    std::array<qint16, MaxFields + 1> m_lengths {};
    std::array<bool, MaxFields + 1> m_indexed {};
    std::array<QString, MaxFields + 1> m_lookupTables; // empty for any other type
    std::array<QString, MaxFields + 1> m_lookupShows;
};
