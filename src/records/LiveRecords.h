#pragma once

#include "engine/Database.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class DataControl;

// Keeps the record window's record as other users leave it. On a server table the
// database tells of their changes (a notify trigger); elsewhere the record is read again
// whenever the window gets the focus back. The shown record is read again only while
// nothing is typed into it: a save of typing meets the engine's check of the stored
// record instead.
class LiveRecords : public QObject
{
    Q_OBJECT
public:
    LiveRecords(DataControl *data, QWidget *window);
    ~LiveRecords() override;

    // Follows the table the data control now shows (after each refresh of it).
    void follow();
    // True while the database tells of changes; false when the window checks on focus.
    bool told() const { return m_watch != nullptr; }

private:
    void schedule();
    void reread();
    void focusChanged(QWidget *old, QWidget *now);

    QPointer<DataControl> m_data;
    QPointer<QWidget> m_window;
    QString m_database, m_table;
    std::unique_ptr<engine::ChangeWatch> m_watch;
    QTimer m_soon;
    bool m_rereading = false;
};
