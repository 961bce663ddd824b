#pragma once

#include "engine/Definitions.h"

#include "engine/History.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Deleted Records": what was deleted from a table (engine::History's bin), newest first,
// with when and the record's first fields; Restore puts the chosen ones back (each with its
// old id where no record has it now, else with a new one, which is said), Empty the Bin
// forgets them after a question.
class DeletedRecordsWindow : public QDialog
{
    Q_OBJECT
public:
    DeletedRecordsWindow(const QString &database, const QString &table, QWidget *parent = nullptr);

    QLabel *TableLabel = nullptr;
    QTreeWidget *DeletedList = nullptr;
    QPushButton *RestoreButton = nullptr;
    QPushButton *EmptyButton = nullptr;
    QPushButton *CloseButton = nullptr;

private:
    void fill();
    void restoreChosen();
    void emptyBin();

    QString m_database;
    QString m_table;
    QList<engine::FieldDef> m_shown; // the fields the list shows, after the id
    QList<engine::History::Change> m_deleted;
};
