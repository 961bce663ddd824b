#pragma once

#include "engine/Database.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Join Tables: a second table of the current database, the field of each that must match,
// and whether only the records with a match show or every record of the current table.
// O.K. makes the join the record source, so the record window shows the table's fields and
// then the second table's; No Join makes the table the source again.
class JoinTablesWindow : public QDialog
{
    Q_OBJECT
public:
    explicit JoinTablesWindow(QWidget *parent = nullptr);

    // The command: the guards, then the window over the main window.
    static void run();
    // The join in force: the record source joins the current table with another.
    static std::optional<engine::Database::JoinDef> inForce();
    // Makes source the record source and shows it where the old one was shown; false when
    // the record window's typing could not be stored (nothing changed then).
    static bool apply(const QString &source);

    QComboBox *OtherTable = nullptr;
    QComboBox *OwnField = nullptr;
    QComboBox *OtherField = nullptr;
    QLabel *OtherFieldLabel = nullptr;
    QRadioButton *MatchedOnly = nullptr;
    QRadioButton *AllRecords = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *NoJoinButton = nullptr;
    QPushButton *CancelButton = nullptr;

    engine::Database::JoinDef chosen() const;

private:
    void fillOtherFields();
    void confirm();
    void endJoin();

    QString m_database;
    QString m_table;
    QList<engine::FieldDef> m_ownFields;
    QList<engine::FieldDef> m_otherFields;
};
